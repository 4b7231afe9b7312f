#pragma once

#include <QImage>
#include <QObject>

namespace tavernwick::glyph {
Q_NAMESPACE

enum TButtonLayout : int { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
Q_ENUM_NS(TButtonLayout)

/// In the order of the images in a glyph. bsDown is held down by the mouse, bsExclusive latched.
enum TButtonState : int { bsUp, bsDisabled, bsDown, bsExclusive };
Q_ENUM_NS(TButtonState)

} // namespace tavernwick::glyph

namespace tavernwick {
using namespace glyph;

/// The image for a state, out of a strip of `count` images side by side. A state without an image of its own
/// gets the first, embossed for bsDisabled. A strip without any transparency loses the colour of its
/// bottom-left pixel.
QImage GlyphImage(const QImage& strip, int count, TButtonState state);

struct TGlyphPlacement {
    TButtonLayout Layout = blGlyphLeft;
    /// From the edge to the glyph; -1 centres glyph and caption together.
    int Margin = -1;
    /// From the glyph to the caption; -1 makes it as wide as a centring margin.
    int Spacing = 4;
};

/// The top-left corner of a glyph that shares `client` with a caption.
QPoint GlyphPosition(const QRect& client, QSize glyph, QSize caption, const TGlyphPlacement& placement);

} // namespace tavernwick
