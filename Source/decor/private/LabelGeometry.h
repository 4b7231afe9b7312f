#pragma once

#include <tavernwick/decor/Labels.h>

namespace tavernwick {

/// Null for no shadow.
QPoint ShadowOffset(TShadowType type, int width);

struct TShadowedRects {
    QRect Text;
    QRect Shadow;
};

/// Parts text and shadow by taking the offset off one rectangle or the other, so that neither leaves the
/// label.
TShadowedRects ShadowedRects(const QRect& client, QPoint offset, TAlignment alignment, TTextLayout layout);

/// The font at the size at which the text fills the width. Growing also stops once the text is taller than
/// the room, and shrinking at one pixel.
QFont FittedFont(const QFont& font, const QString& text, QSize room);

/// Where the corner lies that is the text's top-left before it is turned.
QPoint TurnedTextOrigin(TVLabelAngle angle, QSize client, QSize text, TAlignment alignment,
                        TTextLayout layout);

} // namespace tavernwick
