#include <tavernwick/platform/graphics/PainterCanvas.h>

#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>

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

namespace {

/// Whether the painter draws on 32-bit pixels, where an opaque image lands exactly as rectangles of its
/// colours would. On grey or 16-bit pixels, for one, Qt turns an image's colours into others than a brush's.
bool OnTrueColour(QPaintEngine& engine)
{
    const QPaintDevice* device = engine.paintDevice();
    if (!device)
        return false;
    if (device->devType() == QInternal::Pixmap)
        return static_cast<const QPixmap*>(device)->depth() == 32;
    if (device->devType() != QInternal::Image)
        return false;
    const QImage::Format format = static_cast<const QImage*>(device)->format();
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

void TPainterCanvas::PaintBands(const QRect& rect, std::span<const TColor> colors, Qt::Orientation along)
{
    if (!m_painter.isActive())
        return;
    // The bands are put into an image, which is drawn many times sooner than they are one by one. That gives
    // the same pixels only on 32-bit pixels, painted over without blending, at whole pixels and unscaled;
    // elsewhere each band is a rectangle of its own.
    const QTransform& transform = m_painter.deviceTransform();
    const bool wholePixels = transform.type() <= QTransform::TxTranslate &&
                             transform.dx() == int(transform.dx()) && transform.dy() == int(transform.dy());
    if (!wholePixels || m_painter.opacity() != 1 || m_painter.paintEngine()->type() != QPaintEngine::Raster ||
        m_painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        !OnTrueColour(*m_painter.paintEngine()))
        return TCanvas::PaintBands(rect, colors, along);

    QImage bands(rect.size(), QImage::Format_RGB32);
    if (bands.isNull())
        return TCanvas::PaintBands(rect, colors, along);
    const qsizetype stride = bands.bytesPerLine() / sizeof(QRgb);
    auto* const pixels = reinterpret_cast<QRgb*>(bands.bits());
    for (qsizetype i = 0; i < std::ssize(colors); ++i) {
        const QRgb rgb = colors[i].ToQColor().rgb();
        if (along == Qt::Vertical)
            std::fill_n(pixels + i * stride, rect.width(), rgb);
        else
            pixels[i] = rgb;
    }
    for (int y = 1; along == Qt::Horizontal && y < rect.height(); ++y)
        std::copy_n(pixels, rect.width(), pixels + y * stride);
    m_painter.drawImage(rect.topLeft(), bands);
}

} // namespace tavernwick
