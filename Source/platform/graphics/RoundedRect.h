#pragma once

#include <tavernwick/platform/graphics/Canvas.h>

namespace tavernwick {

/// A rectangle whose corners are the quarters of an ellipse.
struct TRoundedRect {
    QRect Bounds;
    /// The width and height of that ellipse. What exceeds the bounds is ignored.
    QSize Corner = {0, 0};

    static TRoundedRect Ellipse(const QRect& bounds) { return {bounds, bounds.size()}; }
};

void FillRoundedRect(TCanvas& canvas, const TRoundedRect& figure, const TBrush& brush);
/// The pen runs along the outermost pixels of the figure.
void OutlineRoundedRect(TCanvas& canvas, const TRoundedRect& figure, const TPen& pen);

} // namespace tavernwick
