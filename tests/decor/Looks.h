#pragma once

#include <support/Pixels.h>
#include <support/Test.h>

#include <tavernwick/platform/graphics/Font.h>

namespace tavernwick::test {

inline constexpr TColor Red = 0x0000FF;
inline constexpr TColor Green = 0x00FF00;
inline constexpr TColor Blue = 0xFF0000;
/// What Look has behind the widget.
inline constexpr TColor Behind = 0x123456;

/// Unsmoothed, so that text has only its own colour. A half-width character is half as wide as `pixels`.
inline QFont SharpFont(int pixels = 20)
{
    QFont font = WithHeight(WithGothicFace({}), -pixels);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

/// What the widget paints, up to 500 pixels each way.
inline QImage Look(QWidget& widget)
{
    QImage image(widget.size().boundedTo({500, 500}).expandedTo({1, 1}), QImage::Format_RGB32);
    image.fill(Behind.ToQColor());
    widget.render(&image, {}, image.rect(), QWidget::DrawChildren);
    return image;
}

inline TColor At(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

/// A system colour as the plain colour that it paints.
inline TColor Resolved(TColor color)
{
    return color.ToQColor();
}

} // namespace tavernwick::test
