/*
 * Draws one figure with the stored pen and brush, and passes context-menu requests on to
 * HandleContextMenu.
 */
#include <tavernwick/decor/Shape.h>

#include <tavernwick/decor/private/Figures.h>

namespace tavernwick {

TKvShape::TKvShape(QWidget* parent) : TGraphicControl(parent)
{
    resize(TKvShape::sizeHint());
}

void TKvShape::SetPen(TPen pen)
{
    pen.Width = std::max(pen.Width, 0);
    SetLook(m_pen, pen);
}

void TKvShape::Paint(TPainterCanvas& canvas)
{
    canvas.Pen = m_pen;
    canvas.Brush = m_brush;
    DrawFigure(canvas, m_shape, size());
}

void TKvShape::contextMenuEvent(QContextMenuEvent* event)
{
    const bool byKeyboard = event->reason() == QContextMenuEvent::Keyboard;
    // The position counts only for requests that are not from the keyboard; an ignored event goes
    // on to the parent widget.
    if (IsDesigning() || (!byKeyboard && !rect().contains(event->pos())))
        return event->ignore();
    QContextMenuEvent atCorner(QContextMenuEvent::Keyboard, {-1, -1}, mapToGlobal(QPoint()));
    event->setAccepted(HandleContextMenu(byKeyboard ? &atCorner : event));
}

} // namespace tavernwick
