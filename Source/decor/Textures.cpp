/*
 * Fills panels and labels with a brush made from their colour and texture, and repaints them when
 * the texture changes.
 */
#include <tavernwick/decor/Textures.h>

#include <QScopedValueRollback>

namespace tavernwick {

Textured::Textured(QWidget* control)
{
    m_texture.OnChange = [control] { control->update(); };
}

void TTextureCustomPanel::Paint(TPainterCanvas& canvas)
{
    TCustomPanel::Paint(canvas);
    // The rollback restores the pointer even if a handler throws.
    const QScopedValueRollback painting(m_canvas, &canvas);
    emit OnPaint(this);
}

void TTextureCustomPanel::PaintBackground(TPainterCanvas& canvas, const QRect& area)
{
    // Without this, Qt would align the tiles to the painter's origin instead of the area's corner.
    canvas.Painter().setBrushOrigin(area.topLeft());
    canvas.FillRect(area, BackgroundBrush(GetColor()));
}

void TTextureCustomPanel::resizeEvent(QResizeEvent* event)
{
    if (!GetFullRepaint()) {
        // With margins of 2, growing from 100x50 to 120x50 keeps 96x46 at (2, 2); the old right
        // edge is repainted.
        const QRect kept(QPoint(), size().boundedTo(event->oldSize()));
        update(GetCaption().isEmpty() ? QRegion(rect()) - (kept - contentsMargins()) : rect());
    }
    TCustomPanel::resizeEvent(event);
}

void TCustomTextureLabel::PaintBackground(TCanvas& canvas)
{
    canvas.FillRect(rect(), BackgroundBrush(GetColor()));
}

} // namespace tavernwick
