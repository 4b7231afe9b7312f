#pragma once

#include <tavernwick/decor/QBtn.h>

namespace tavernwick {

/// Paints the face and the hot-track frame, and returns the room for glyph, caption and guide. `flatShown`
/// says whether a flat button shows its face: while the mouse is over it or pressing it, and in Designer.
QRect PaintButtonFace(TCanvas& canvas, const TQBtn& button, bool flatShown);

} // namespace tavernwick
