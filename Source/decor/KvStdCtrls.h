#pragma once

#include <tavernwick/decor/Labels.h>
#include <tavernwick/decor/Shape.h>
#include <tavernwick/decor/Textures.h>

namespace tavernwick::kvstdctrls {

/// Puts the labels, the textured controls and the shape on the palette.
void Register();

} // namespace tavernwick::kvstdctrls
