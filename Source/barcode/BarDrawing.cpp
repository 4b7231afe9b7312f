/*
 * Measures a linear barcode and paints it together with its text, frame and guide texts. LayOut
 * turns away overlong input, then lets the constructor measure everything and correct the bar
 * height and frame, and hands out the drawing only if its box can be drawn. Draw paints from those
 * stored measurements and changes none of them. DrawnRotated always draws upright: it turns the
 * background back, paints, and turns the result forward.
 */
#include <tavernwick/barcode/private/BarDrawing.h>

#include <tavernwick/platform/graphics/Picture.h>
#include <tavernwick/platform/text/CodePage.h>

namespace tavernwick::xbarcode {
namespace {

constexpr int LeastBarHeight = 6;

// Each third of a customer barcode is this many cells high.
constexpr int CellsPerThird = 2;

// Longer element strings and texts are not even measured: no picture is that wide.
constexpr qsizetype MaxElements = 32'000;
constexpr qsizetype MaxTextLength = 16'000;

// Where the box lies before the whole surface is turned.
QPoint UprightOrigin(QSize box, QSize surface, QPoint corner, int angle)
{
    // The space left beyond the box on the turned surface. For a box of 50 by 20 at corner (30,
    // 10), turned by 90 on a surface of 200 by 100, it is 150 by 40. The upright origin is then
    // (10, 150), which leaves 30 pixels below the box, and the turn makes these the left offset.
    const QSize beyond = surface - Rotated(box, angle) - QSize(corner.x(), corner.y());
    switch (angle) {
    case 90:
        return {corner.y(), beyond.width()};
    case 180:
        return {beyond.width(), beyond.height()};
    case 270:
        return {beyond.height(), corner.x()};
    default:
        return corner;
    }
}

} // namespace

std::optional<BarDrawing> BarDrawing::LayOut(const linear::Barcode& code, const BarStyle& style)
{
    // A hidden symbol counts as length 0, because showSymbol multiplies its size. The guide texts
    // count in either case.
    const qsizetype longestText = std::max(
        {qsizetype(code.symbol.size()) * style.showSymbol, style.top.text.size(), style.bottom.text.size()});
    if (std::ssize(code.elements) > MaxElements || longestText > MaxTextLength)
        return std::nullopt;
    // The lengths must be checked before this, since the constructor measures the texts and walks
    // through the elements.
    BarDrawing drawing(code, style);
    if (!IsDrawableSize(drawing.BoxSize()))
        return std::nullopt;
    return drawing;
}

BarDrawing::BarDrawing(const linear::Barcode& code, const BarStyle& style)
    : m_elements(code.elements), m_symbol(style.showSymbol ? QString::fromStdString(code.symbol) : QString()),
      m_style(style), m_margins(Bounded(style.marginLeft), Bounded(style.marginTop),
                                Bounded(style.marginRight), Bounded(style.marginBottom))
{
    m_symbolWidth = TextWidth(style.font, m_symbol);
    const int symbolHeight = m_symbol.isEmpty() ? 0 : TextHeight(style.font);
    if (style.type == btCUSTOMER)
        m_bars = {WidthCUSTOMER(), 3 * CellsPerThird * style.cellWidth};
    else
        m_bars = {WidthOfElements(), std::max(Bounded(style.barHeight) - symbolHeight, LeastBarHeight)};
    m_barWidth = std::max(m_bars.width(), m_symbolWidth);
    m_style.barHeight = m_bars.height() + symbolHeight;

    const QRect frame = FrameRect();
    // Opposite bands must not meet. A frame rectangle of 100 by 40 allows at most 19, which leaves
    // two rows free. The clamp needs style.frame to be zero or more.
    m_style.frame = std::clamp(std::min(frame.width(), frame.height()) / 2 - 1, 0, style.frame);
}

int BarDrawing::ElementWidth(char element) const
{
    const int cells = linear::CellCount(element);
    const int pixels = cells * m_style.cellWidth;
    // The ratio is in tenths and an element of two cells already counts as 20 of them. With
    // cellWidth 2 and ratio 30, its 4 pixels become 6, three times the narrow width. The division
    // comes last and rounds down: cellWidth 1 with ratio 25 still gives 2.
    return cells > 1 && HasTwoWidths(m_style.type) ? pixels * m_style.cellRatio / 20 : pixels;
}

int BarDrawing::WidthOfElements() const
{
    int width = 0;
    for (const char element : m_elements)
        width += ElementWidth(element);
    return width;
}

// From one cell before the first bar to the end of the last.
int BarDrawing::WidthCUSTOMER() const
{
    // For "00102" this is 4 - 2 + 2 = 4 cells. DrawCUSTOMER puts the first bar at cell 1 and the
    // last at cell 3, so the drawing ends exactly at this width.
    return int(m_elements.find_last_not_of('0') - m_elements.find_first_not_of('0') + 2) * m_style.cellWidth;
}

int BarDrawing::GuideHeight(const BarStyle::Guide& guide) const
{
    return guide.text.isEmpty() ? 0 : TextHeight(m_style.font);
}

// For interleaved two of five it makes the bearer bars, which touch the ends of the bars.
QRect BarDrawing::FrameRect() const
{
    const QSize box = BoxSize();
    if (m_style.type == btITF)
        return {0, m_margins.top(), box.width(), m_bars.height()};
    // Other types are framed between the two guide texts; an empty guide gives up no height.
    return RectFromEdges(0, GuideHeight(m_style.top), box.width(),
                         box.height() - GuideHeight(m_style.bottom));
}

void BarDrawing::Draw(TCanvas& canvas, QPoint origin) const
{
    canvas.Brush = {m_style.cellColor};
    canvas.Font = m_style.font;
    canvas.FontColor = m_style.fontColor;

    // Centres the bars or the symbol in the wider of the two: a text of 40 under bars of 100
    // starts 30 pixels in.
    const auto centred = [&](int width, int top) {
        return origin + QPoint(m_margins.left() + (m_barWidth - width) / 2, m_margins.top() + top);
    };
    if (m_style.type == btCUSTOMER)
        DrawCUSTOMER(canvas, centred(m_bars.width(), 0));
    else
        DrawBars(canvas, centred(m_bars.width(), 0));
    canvas.TextOut(centred(m_symbolWidth, m_bars.height()), m_symbol);
    DrawFrame(canvas, FrameRect().translated(origin));
    DrawGuide(canvas, m_style.top, origin);
    DrawGuide(canvas, m_style.bottom, origin + QPoint(0, BoxSize().height() - GuideHeight(m_style.bottom)));
}

// Dark elements side by side become one area, or a seam would show between them when a metafile is scaled.
void BarDrawing::DrawBars(TCanvas& canvas, QPoint topLeft) const
{
    // Starts without width and grows with each dark element, until a gap paints it.
    QRect bar(topLeft, QSize(0, m_bars.height()));
    for (const char element : m_elements) {
        if (linear::IsBar(element)) {
            bar.setWidth(bar.width() + ElementWidth(element));
        } else {
            canvas.FillRect(bar);
            // The next area starts empty behind the gap. With bars of 2 and 1 from x = 10 and then
            // a gap of 3, 10 to 13 is filled and the next area starts at 16.
            bar = {RightEdge(bar) + ElementWidth(element), bar.top(), 0, bar.height()};
        }
    }
    // No gap follows a closing bar, so the last area is still unpainted here.
    canvas.FillRect(bar);
}

// Every bar has the middle third. The first element is a gap that lies outside the width.
void BarDrawing::DrawCUSTOMER(TCanvas& canvas, QPoint topLeft) const
{
    const int cell = m_style.cellWidth;
    const int third = CellsPerThird * cell;
    int left = -cell;
    for (const char element : m_elements) {
        if (const int thirds = element - '0') {
            // Bit 4 adds the upper third and bit 1 the lower. With a cell of 2 pixels, a third is
            // 4 high: '6' runs from 0 to 8, '3' from 4 to 12, '7' from 0 to 12 and '2' from 4 to
            // 8.
            const int top = thirds & 4 ? 0 : third;
            const int bottom = thirds & 1 ? 3 * third : 2 * third;
            canvas.FillRect(RectFromEdges(left, top, left + cell, bottom).translated(topLeft));
        }
        left += cell;
    }
}

void BarDrawing::DrawFrame(TCanvas& canvas, const QRect& rect) const
{
    // The bands lie inside the rectangle, so a frame never enlarges the box.
    const int band = m_style.frame;
    canvas.FillRect({rect.left(), rect.top(), rect.width(), band});
    canvas.FillRect({rect.left(), BottomEdge(rect) - band, rect.width(), band});
    canvas.FillRect({rect.left(), rect.top(), band, rect.height()});
    canvas.FillRect({RightEdge(rect) - band, rect.top(), band, rect.height()});
}

void BarDrawing::DrawGuide(TCanvas& canvas, const BarStyle::Guide& guide, QPoint topLeft) const
{
    // Such as the code page holds it.
    const QString text = FromCodePage932(ToCodePage932(guide.text));
    // A text wider than the box has no spare room and starts at the left edge, whatever its
    // alignment. The width is measured in the canvas's font, so Draw must set that first.
    const int spare = std::max(BoxSize().width() - canvas.TextWidth(text), 0);
    canvas.TextOut(topLeft + QPoint(AlignedOffset(guide.alignment, spare), 0), text);
}

TBitmap Rotated(const TBitmap& bitmap, int angle)
{
    return TBitmap(bitmap.Image().transformed(QTransform().rotate(angle)));
}

QSize Rotated(QSize size, int angle)
{
    // Only a quarter turn to either side swaps width and height.
    return angle % 180 == 0 ? size : size.transposed();
}

TBitmap DrawnRotated(const BarDrawing& drawing, const TBitmap& background, QPoint corner, int angle)
{
    TBitmap upright = Rotated(background, (360 - angle) % 360);
    {
        // The inner block ends the canvas before the bitmap that it paints on is read again.
        TBitmapCanvas canvas(upright);
        drawing.Draw(canvas, UprightOrigin(drawing.BoxSize(), background.Size(), corner, angle));
    }
    return Rotated(upright, angle);
}

} // namespace tavernwick::xbarcode
