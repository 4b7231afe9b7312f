/*
 * Converts between font heights in pixels and sizes in points at the screen's resolution, and
 * measures text with Qt's metrics.
 */
#include <tavernwick/platform/graphics/Font.h>

#include <tavernwick/platform/text/Numbers.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

namespace tavernwick {

namespace {

constexpr int PointsPerInch = 72;

/// The largest size whose line is no taller than asked.
QFont WithLineHeight(QFont font, int height)
{
    font.setPixelSize(height);
    // A guess in proportion: asked for 16 where 16 pixels make a line of 20, it is 256 / 20 + 2 =
    // 14, and the loop tries 13 first. Starting one above the quotient makes up for its rounding
    // down.
    int pixels = height * height / std::max(TextHeight(font), 1) + 2;
    do
        font.setPixelSize(--pixels);
    while (pixels > 1 && TextHeight(font) > height);
    return font;
}

} // namespace

int ScreenPixelsPerInch()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
}

int FontSizeToHeight(int size)
{
    return MulDiv(size, -ScreenPixelsPerInch(), PointsPerInch);
}

int FontHeightToSize(int height)
{
    return MulDiv(height, -PointsPerInch, ScreenPixelsPerInch());
}

int FontHeight(const QFont& font)
{
    if (font.pixelSize() > 0)
        return -font.pixelSize();
    // A font set in points has no pixel size. The result is at least one pixel high, as a height
    // of 0 would ask for the application's font.
    return -std::max(qRound(font.pointSizeF() * ScreenPixelsPerInch() / PointsPerInch), 1);
}

QFont WithHeight(QFont font, int height)
{
    // The limit also keeps the square in WithLineHeight within an int.
    height =
        height == 0 ? FontHeight(QGuiApplication::font()) : std::clamp(height, -MaxFontHeight, MaxFontHeight);
    if (height > 0)
        return WithLineHeight(font, height);
    font.setPixelSize(-height);
    return font;
}

QFont WithGothicFace(QFont font)
{
    font.setFamilies(
        {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic")});
    return font;
}

int TextWidth(const QFont& font, const QString& text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

int TextHeight(const QFont& font)
{
    return QFontMetrics(font).height();
}

} // namespace tavernwick
