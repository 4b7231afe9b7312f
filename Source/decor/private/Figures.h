#pragma once

#include <tavernwick/decor/Shape.h>

namespace tavernwick {

/// Draws a figure of that size at the origin, with the pen and brush of the canvas.
void DrawFigure(TCanvas& canvas, TKvShapeType shape, QSize size);

} // namespace tavernwick
