/*
 * Visits each pixel of an image and unites the chosen ones into one rectangle, either those of a
 * colour or those that differ from it.
 */
#include <support/Pixels.h>

namespace tavernwick::test {

namespace {

QRect Bounds(const QImage& image, TColor color, bool matching)
{
    const QRgb rgb = color.ToQColor().rgb();
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Alpha counts too: rgb() is opaque, so a translucent pixel differs from every colour.
            if ((image.pixel(x, y) == rgb) == matching)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

QRect BoundsOf(const QImage& image, TColor color)
{
    return Bounds(image, color, true);
}

QRect InkBounds(const QImage& image, TColor background)
{
    return Bounds(image, background, false);
}

} // namespace tavernwick::test
