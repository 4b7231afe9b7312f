#include <tavernwick/platform/controls/CustomControl.h>

namespace tavernwick {

void TGraphicControl::paintEvent(QPaintEvent*)
{
    TPainterCanvas canvas(this);
    GuardedPaint([&] { Paint(canvas); });
}

void TCustomControl::paintEvent(QPaintEvent*)
{
    TPainterCanvas canvas(this);
    GuardedPaint([&] { Paint(canvas); });
}

} // namespace tavernwick
