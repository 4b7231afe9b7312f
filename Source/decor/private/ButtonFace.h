#pragma once

#include <tavernwick/decor/QBtn.h>

namespace tavernwick {

/// Paints the face and the hot-track frame, and returns the room for glyph, caption and guide. `hot` says
/// whether a flat button shows its face.
QRect PaintButtonFace(TCanvas& canvas, const TQBtn& button, bool hot);

} // namespace tavernwick
