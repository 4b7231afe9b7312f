#pragma once

#include <tavernwick/platform/graphics/Canvas.h>

#include <QPainter>

namespace tavernwick {

/// The canvas on a widget, while it handles a paint event, or on an image. It starts with the widget's font.
class TPainterCanvas : public TCanvas
{
public:
    explicit TPainterCanvas(QPaintDevice* device);

    QRect ClipRect() const override;

    /// For what the canvas does not offer, such as images, clipping and the widget style.
    QPainter& Painter() { return m_painter; }

protected:
    void PaintRect(const QRect& rect, const TBrush& brush) override;
    void PaintWideLine(QPoint from, QPoint to) override;
    void PaintText(const TTextRun& run) override;
    void PaintBands(const QRect& rect, std::span<const TColor> colors, Qt::Orientation along) override;

private:
    QPainter m_painter;
};

} // namespace tavernwick
