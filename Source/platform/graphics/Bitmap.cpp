#include <tavernwick/platform/graphics/Bitmap.h>

#include <tavernwick/platform/Exception.h>

namespace tavernwick {

namespace {

QImage OnBackground(const QImage& image, QSize size, TColor background)
{
    QImage result(size, QImage::Format_RGB32);
    result.fill(background.ToQColor());
    if (!result.isNull() && !image.isNull())
        QPainter(&result).drawImage(image.rect(), image);
    return result;
}

} // namespace

TBitmap::TBitmap(QSize size) : m_image(OnBackground({}, size, clWhite)) {}

TBitmap::TBitmap(const QImage& image, TColor background)
    : m_image(image.hasAlphaChannel() ? OnBackground(image, image.size(), background)
                                      : image.convertToFormat(QImage::Format_RGB32))
{
    m_image.setDevicePixelRatio(1);
}

TBitmap& TBitmap::operator=(const TBitmap& other)
{
    m_image = other.m_image;
    Changed();
    return *this;
}

void TBitmap::SetSize(QSize size)
{
    if (size == Size())
        return;
    m_image = OnBackground(m_image, size, clWhite);
    Changed();
}

std::span<QRgb> TBitmap::ScanLine(int row)
{
    CheckIndex(row, Height());
    return {reinterpret_cast<QRgb*>(m_image.scanLine(row)), size_t(Width())};
}

std::span<const QRgb> TBitmap::ScanLine(int row) const
{
    CheckIndex(row, Height());
    return {reinterpret_cast<const QRgb*>(m_image.scanLine(row)), size_t(Width())};
}

void TBitmap::Changed() const
{
    if (OnChange)
        OnChange();
}

TColor TBitmap::TransparentColor() const
{
    return Empty() ? clWhite : TColor(m_image.pixelColor(0, Height() - 1));
}

QImage TBitmap::ImageWithout(TColor color) const
{
    QImage image = m_image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const std::span pixels(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb));
    std::ranges::replace(pixels, color.ToQColor().rgb(), QRgb(0));
    return image;
}

TBitmapCanvas::~TBitmapCanvas()
{
    if (Painter().isActive())
        Painter().end();
    m_bitmap.Changed();
}

} // namespace tavernwick
