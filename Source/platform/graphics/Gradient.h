#pragma once

#include <tavernwick/platform/graphics/Canvas.h>

namespace tavernwick::gradient {
Q_NAMESPACE

enum TGradientDirection : int { gdHorizontal, gdVertical };
Q_ENUM_NS(TGradientDirection)

} // namespace tavernwick::gradient

namespace tavernwick {
using namespace gradient;

/// The left column or top row has `start`, the right column or bottom row `end`.
void GradientFill(TCanvas& canvas, const QRect& rect, TColor start, TColor end, TGradientDirection direction);

/// From `outer` to `middle` over the first half and back over the second, which gets an odd pixel.
void DualGradientFill(TCanvas& canvas, const QRect& rect, TColor outer, TColor middle,
                      TGradientDirection direction);

} // namespace tavernwick
