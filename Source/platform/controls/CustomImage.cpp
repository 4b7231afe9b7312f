#include <tavernwick/platform/controls/CustomImage.h>

namespace tavernwick {
namespace {

constexpr QSize ImageSize(105, 105);

} // namespace

TCustomImage::TCustomImage(Placement placement, QWidget* parent) : Control(parent), m_placement(placement)
{
    resize(ImageSize);
    m_picture.OnChange = [this] {
        updateGeometry();
        update();
    };
}

QSize TCustomImage::sizeHint() const
{
    return m_picture.Empty() ? ImageSize : m_picture.Size();
}

TBitmap TCustomImage::BlankBitmap(TColor color) const
{
    // A layout may squeeze the control to nothing for a while, and what is drawn meanwhile must not fail.
    const QSize covering = size().expandedTo({1, 1});
    TBitmap bitmap(IsDrawableSize(covering) ? covering : QSize());
    TBitmapCanvas(bitmap).FillRect(rect(), color);
    return bitmap;
}

void TCustomImage::paintEvent(QPaintEvent*)
{
    TPainterCanvas canvas(this);
    const QSize spare = m_placement == Placement::Center ? size() - m_picture.Size() : QSize(0, 0);
    m_picture.Draw(canvas, {spare.width() / 2, spare.height() / 2});
    if (IsDesigning()) {
        // Otherwise an empty image could not be found on the form.
        canvas.Pen.Style = psDash;
        canvas.Brush.Style = bsClear;
        canvas.Rectangle(rect());
    }
}

} // namespace tavernwick
