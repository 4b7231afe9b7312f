/*
 * Cuts the image for one button state out of a strip and places it beside a caption. GlyphImage
 * settles the transparency of the whole strip first, then copies one image from it and recolours
 * that for a disabled button. GlyphPosition centres the glyph across the line it shares with the
 * caption and leaves the distance along that line to GlyphMargin.
 */
#include <tavernwick/platform/graphics/Glyph.h>

#include <tavernwick/platform/graphics/Bitmap.h>

namespace tavernwick {

namespace {

QImage WithTransparency(const QImage& strip)
{
    const QImage image = strip.convertToFormat(QImage::Format_ARGB32);
    const std::span pixels(reinterpret_cast<const QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb));
    // A single pixel that is not fully opaque is enough to keep the strip's own transparency.
    if (std::ranges::any_of(pixels, [](QRgb pixel) { return qAlpha(pixel) < 255; }))
        return image;
    const TBitmap bitmap(image);
    return bitmap.ImageWithout(bitmap.TransparentColor()).convertToFormat(QImage::Format_ARGB32);
}

/// The dark pixels alone, as if pressed into the face.
QImage Embossed(const QImage& image)
{
    const auto isDark = [&](int x, int y) {
        return image.valid(x, y) && qAlpha(image.pixel(x, y)) >= 128 && qGray(image.pixel(x, y)) < 128;
    };
    const QRgb shadow = clBtnShadow.ToQColor().rgb();
    const QRgb highlight = clBtnHighlight.ToQColor().rgb();
    QImage result(image.size(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        // A dark pixel at (3, 3) gives shadow there and highlight at (4, 4), unless that one is
        // dark too. The rest stays transparent.
        for (int x = 0; x < image.width(); ++x)
            result.setPixel(x, y, isDark(x, y) ? shadow : isDark(x - 1, y - 1) ? highlight : 0);
    }
    return result;
}

/// A disabled image is drawn in grey and white, which stand for the system's shadow and highlight.
QImage InSystemColors(QImage image)
{
    const std::span pixels(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb));
    const QRgb shadow = clBtnShadow.ToQColor().rgb();
    const QRgb highlight = clBtnHighlight.ToQColor().rgb();
    // Only exact, opaque matches change, so blended pixels at the edges keep their colours.
    for (QRgb& pixel : pixels)
        pixel = pixel == qRgb(128, 128, 128) ? shadow : pixel == qRgb(255, 255, 255) ? highlight : pixel;
    return image;
}

/// The distance of the glyph from its edge, along the line on which glyph and caption stand.
int GlyphMargin(int length, int glyph, int caption, const TGlyphPlacement& placement)
{
    if (placement.Margin != -1)
        return Bounded(placement.Margin);
    const int spacing = caption == 0 ? 0 : Bounded(placement.Spacing);
    const int room = length - glyph - caption;
    // With 44 pixels of room, a spacing of 4 gives (44 - 4 + 1) / 2 = 20, while -1 gives 14, about
    // a third each for margin, spacing and far side.
    return spacing == -1 ? room / 3 : (room - spacing + 1) / 2;
}

} // namespace

QImage GlyphImage(const QImage& strip, int count, TButtonState state)
{
    // The count must not be 0. A strip with fewer columns than images gives an empty image.
    const int width = strip.width() / count;
    if (width == 0)
        return {};
    // The state doubles as the index: of two images, bsDisabled has the second, while bsDown falls
    // back to the first.
    const bool hasOwn = state < count;
    QImage image = WithTransparency(strip).copy(hasOwn ? state * width : 0, 0, width, strip.height());
    image.setDevicePixelRatio(1);
    if (state != bsDisabled)
        return image;
    return hasOwn ? InSystemColors(image) : Embossed(image);
}

QPoint GlyphPosition(const QRect& client, QSize glyph, QSize caption, const TGlyphPlacement& placement)
{
    const QSize room = client.size() - glyph;
    QPoint position((room.width() + 1) / 2, (room.height() + 1) / 2);
    if (placement.Layout == blGlyphLeft || placement.Layout == blGlyphRight) {
        const int margin = GlyphMargin(client.width(), glyph.width(), caption.width(), placement);
        position.setX(placement.Layout == blGlyphLeft ? margin : room.width() - margin);
    } else {
        const int margin = GlyphMargin(client.height(), glyph.height(), caption.height(), placement);
        position.setY(placement.Layout == blGlyphTop ? margin : room.height() - margin);
    }
    return client.topLeft() + position;
}

} // namespace tavernwick
