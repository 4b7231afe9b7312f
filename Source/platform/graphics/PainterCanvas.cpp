#include <tavernwick/platform/graphics/PainterCanvas.h>

#include <QPaintEngine>
#include <QPainterPath>

namespace tavernwick {

TPainterCanvas::TPainterCanvas(QPaintDevice* device)
{
    // An empty image cannot be painted on; the canvas then only measures.
    if (device->width() > 0 && device->height() > 0 && m_painter.begin(device))
        Font = m_painter.font();
}

QRect TPainterCanvas::ClipRect() const
{
    if (!m_painter.isActive())
        return {};
    if (m_painter.hasClipping())
        return m_painter.clipBoundingRect().toAlignedRect();
    // The part of a widget that is being repainted, in the pixels of its window.
    if (const QRegion exposed = m_painter.paintEngine()->systemClip(); !exposed.isEmpty())
        return m_painter.deviceTransform().inverted().mapRect(QRectF(exposed.boundingRect())).toAlignedRect();
    return m_painter.worldTransform().inverted().mapRect(m_painter.window());
}

void TPainterCanvas::PaintRect(const QRect& rect, const TBrush& brush)
{
    static constexpr Qt::BrushStyle styles[] = {Qt::SolidPattern, Qt::NoBrush,         Qt::HorPattern,
                                                Qt::VerPattern,   Qt::FDiagPattern,    Qt::BDiagPattern,
                                                Qt::CrossPattern, Qt::DiagCrossPattern};
    if (!m_painter.isActive())
        return;
    if (brush.Style != bsSolid)
        m_painter.fillRect(rect & ClipRect(), QBrush(brush.Color.ToQColor(), styles[brush.Style]));
    else if (!brush.Pattern.isNull())
        m_painter.fillRect(rect & ClipRect(), QBrush(brush.Pattern));
    else
        m_painter.fillRect(rect, brush.Color.ToQColor());
}

void TPainterCanvas::PaintWideLine(QPoint from, QPoint to)
{
    if (!m_painter.isActive())
        return;
    // The line runs through the middle of its pixels; an even width has the extra one above and to the left.
    const QPointF middle = Pen.Width % 2 ? QPointF(0.5, 0.5) : QPointF();
    QPainterPath line(from + middle);
    line.lineTo(to + middle);
    const QPainterPathStroker stroker(QPen(Qt::black, Pen.Width, Qt::SolidLine, Qt::RoundCap));
    m_painter.fillPath(stroker.createStroke(line), Pen.Color.ToQColor());
}

void TPainterCanvas::PaintText(const TTextRun& run)
{
    if (!m_painter.isActive())
        return;
    if (m_painter.font() != Font)
        m_painter.setFont(Font);
    m_painter.setPen(FontColor.ToQColor());
    const QPoint toBaseline(0, QFontMetrics(Font).ascent());
    if (run.Degrees == 0 && run.Clip.isNull())
        return m_painter.drawText(run.TopLeft + toBaseline, run.Text);

    m_painter.save();
    if (!run.Clip.isNull())
        m_painter.setClipRect(run.Clip, Qt::IntersectClip);
    m_painter.translate(run.TopLeft);
    m_painter.rotate(-run.Degrees);
    m_painter.drawText(toBaseline, run.Text);
    m_painter.restore();
}

} // namespace tavernwick
