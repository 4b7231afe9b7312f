#include <tavernwick/platform/graphics/Canvas.h>

#include <QFontMetrics>

namespace tavernwick {

void TCanvas::FillRect(const QRect& rect, const TBrush& brush)
{
    if (!rect.isEmpty() && brush.Style != bsClear)
        PaintRect(rect, brush);
}

void TCanvas::FillBands(const QRect& rect, std::span<const TColor> colors, Qt::Orientation along)
{
    if (!rect.isEmpty())
        PaintBands(rect, colors, along);
}

void TCanvas::PaintBands(const QRect& rect, std::span<const TColor> colors, Qt::Orientation along)
{
    for (int i = 0; i < std::ssize(colors); ++i) {
        if (along == Qt::Vertical)
            PaintRect({rect.left(), rect.top() + i, rect.width(), 1}, {colors[i]});
        else
            PaintRect({rect.left() + i, rect.top(), 1, rect.height()}, {colors[i]});
    }
}

void TCanvas::FrameRect(const QRect& rect, TColor color)
{
    if (rect.isEmpty())
        return;
    const TBrush brush{color};
    PaintRect({rect.topLeft(), rect.topRight()}, brush);
    PaintRect({rect.bottomLeft(), rect.bottomRight()}, brush);
    PaintRect({rect.topLeft(), rect.bottomLeft()}, brush);
    PaintRect({rect.topRight(), rect.bottomRight()}, brush);
}

void TCanvas::Line(QPoint from, QPoint to)
{
    if (Pen.Style == psClear)
        return;
    if (Pen.Width > 1)
        PaintWideLine(from, to);
    else if (from != to)
        ThinLine(from, to);
}

void TCanvas::ThinLine(QPoint from, QPoint to)
{
    const QPoint delta = to - from;
    const int steps = std::max(std::abs(delta.x()), std::abs(delta.y()));
    const auto pixel = [&](int step) { return from + delta * (double(step) / steps); };
    const TBrush ink{Pen.Color};
    if (Pen.Style == psSolid && (delta.x() == 0 || delta.y() == 0))
        return PaintRect(QRect::span(from, pixel(steps - 1)), ink);

    const QRect clip = ClipRect();
    for (int step = 0; step < steps; ++step) {
        if (const QPoint at = pixel(step); clip.contains(at) && Pen.Marks(step))
            PaintRect({at, at}, ink);
    }
}

void TCanvas::Rectangle(const QRect& rect)
{
    if (rect.isEmpty())
        return;
    FillRect(rect);
    if (Pen.Width <= 1 && Pen.Style == psSolid)
        return FrameRect(rect, Pen.Color);
    Line(rect.topLeft(), rect.topRight());
    Line(rect.topRight(), rect.bottomRight());
    Line(rect.bottomRight(), rect.bottomLeft());
    Line(rect.bottomLeft(), rect.topLeft());
}

void TCanvas::TextOut(QPoint at, const QString& text, int degrees)
{
    if (!text.isEmpty())
        PaintText({at, text, degrees});
}

void TCanvas::DrawText(const QRect& rect, const QString& text, TAlignment alignment, TTextFormat format)
{
    if (!text.isEmpty())
        DrawText(rect, TTextBlock(Font, text, format, rect.width()), alignment);
}

void TCanvas::DrawText(const QRect& rect, const TTextBlock& block, TAlignment alignment)
{
    if (rect.isEmpty())
        return;
    int top = rect.top();
    for (const TTextBlock::TLine& line : block.Lines()) {
        if (top > rect.bottom())
            break;
        const QRect box(rect.left() + AlignedOffset(alignment, rect.width() - line.Width), top, line.Width,
                        block.LineHeight());
        // Clipping is slow, and most texts fit.
        if (!line.Text.isEmpty())
            PaintText({box.topLeft(), line.Text, 0, rect.contains(box) ? QRect() : rect});
        if (line.Accelerator >= 0)
            Underline(box.topLeft(), line, rect);
        top += block.LineHeight();
    }
}

void TCanvas::Underline(QPoint topLeft, const TTextBlock::TLine& line, const QRect& clip)
{
    const QFontMetrics metrics(Font);
    const int left = metrics.horizontalAdvance(line.Text.left(line.Accelerator));
    const int right = metrics.horizontalAdvance(line.Text.left(line.Accelerator + 1));
    const int top = std::min(metrics.ascent() + 1, metrics.height() - 1);
    FillRect(RectFromEdges(left, top, right, top + 1).translated(topLeft) & clip, FontColor);
}

} // namespace tavernwick
