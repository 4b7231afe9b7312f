/*
 * Docks panels to the sides of their parent, wraps a panel around its contents and paints its
 * border, bevels and caption. Setters and events lead to two passes: AlignPanelsOf places the
 * aligned siblings in one parent, and WrapContents moves a panel's children and sets its size.
 * Both can cause the very events that start them, so each has a guard against running inside
 * itself. Event filters on the parent and the children start them again when something else moves.
 */
#include <tavernwick/platform/controls/Panel.h>

#include <tavernwick/platform/graphics/Edge.h>

#include <QScopedValueRollback>

#include <algorithm>

namespace tavernwick {
namespace {

QRect DrawBevel(TCanvas& canvas, const QRect& rect, TBevelCut cut, int width)
{
    if (cut == bvNone)
        return rect;
    return cut == bvRaised ? Frame3D(canvas, rect, clBtnHighlight, clBtnShadow, width)
                           : Frame3D(canvas, rect, clBtnShadow, clBtnHighlight, width);
}

/// Sides are served in the order of TAlign, and on one side the panel nearest to it comes first.
std::pair<TAlign, int> AlignOrder(const TCustomPanel* panel)
{
    const QRect place = panel->geometry();
    // The far sides are negated so that the outermost panel gets the smallest key: bottoms at 99
    // and 59 give -99 and -59, and the one at 99 is served first.
    const int distances[] = {0, place.top(), -place.bottom(), place.left(), -place.right(), 0};
    return {panel->GetAlign(), distances[qBound(alNone, panel->GetAlign(), alClient)]};
}

/// Cuts the panel's place off the free area.
QRect TakePlace(QRect& free, const TCustomPanel& panel)
{
    const QRect all = free;
    switch (panel.GetAlign()) {
    case alTop:
        free.setTop(all.top() + panel.height());
        return {all.left(), all.top(), all.width(), panel.height()};
    case alBottom:
        free.setBottom(all.bottom() - panel.height());
        return {all.left(), BottomEdge(free), all.width(), panel.height()};
    case alLeft:
        free.setLeft(all.left() + panel.width());
        return {all.left(), all.top(), panel.width(), all.height()};
    case alRight:
        free.setRight(all.right() - panel.width());
        return {RightEdge(free), all.top(), panel.width(), all.height()};
    // A client panel cuts nothing off, so several of them get the same place and overlap.
    default:
        return all;
    }
}

void AlignPanelsOf(const QWidget* parent)
{
    // Placing a panel sends it Move and Resize events, which lead back here through Realign; a
    // call for the same parent must then end at once.
    static const QWidget* aligning = nullptr;
    if (!parent || parent->layout() || parent == aligning)
        return;
    const QScopedValueRollback busy(aligning, parent);

    auto panels = parent->findChildren<TCustomPanel*>(Qt::FindDirectChildrenOnly);
    panels.removeIf(
        [](const TCustomPanel* panel) { return panel->GetAlign() == alNone || panel->isHidden(); });
    std::ranges::stable_sort(panels, {}, AlignOrder);
    QRect free = parent->contentsRect();
    for (TCustomPanel* panel : std::as_const(panels))
        panel->setGeometry(TakePlace(free, *panel));
}

bool ChangesLayout(const QEvent* event)
{
    const QEvent::Type type = event->type();
    return type == QEvent::Resize || type == QEvent::Move || type == QEvent::ShowToParent ||
           type == QEvent::HideToParent || type == QEvent::ContentsRectChange;
}

} // namespace

TCustomPanel::TCustomPanel(QWidget* parent) : TCustomControl(parent)
{
    UseOwnColor(clBtnFace, QPalette::Window);
    resize(m_wantedSize);
    LookChanged();
}

void TCustomPanel::SetAlign(TAlign align)
{
    m_align = KnownOr(*this, "Align", align, m_align);
    // Realign does nothing for alNone, so the siblings are told here to take up the room that this
    // panel gives back.
    if (m_align == alNone)
        AlignPanelsOf(parentWidget());
    Realign();
}

void TCustomPanel::SetWidth(int width)
{
    // Asked anew for the same size, a layout would stretch the panel and a fitted field shrink it, for ever.
    if (std::exchange(m_wantedSize.rwidth(), width) != width)
        updateGeometry();
    resize(width, height());
    Realign();
}

void TCustomPanel::SetHeight(int height)
{
    if (std::exchange(m_wantedSize.rheight(), height) != height)
        updateGeometry();
    resize(width(), height);
    Realign();
}

QSize TCustomPanel::sizeHint() const
{
    return layout() ? TCustomControl::sizeHint() : m_wantedSize;
}

void TCustomPanel::LookChanged()
{
    const int bevels = (m_bevelOuter != bvNone) + (m_bevelInner != bvNone);
    // A 3D border of 2, a BorderWidth of 3 and two bevels of 1 make 7 on each side, plus the
    // padding. The margins come first, because WrapContents moves the children to the contentsRect
    // they leave.
    setContentsMargins(m_padding + (BorderThickness() + m_borderWidth + bevels * m_bevelWidth));
    WrapContents();
    update();
}

void TCustomPanel::Realign()
{
    if (m_align == alNone || !parentWidget())
        return;
    parentWidget()->installEventFilter(this);
    AlignPanelsOf(parentWidget());
}

void TCustomPanel::WrapContents()
{
    if (!m_autoSize || m_wrapping || layout())
        return;
    const QScopedValueRollback busy(m_wrapping, true);

    const auto contents = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Hidden children do not count here, but they are shifted by the same offset, so the
    // arrangement holds. With margins of 1, a lone child of 80 by 20 at (10, 5) moves to (1, 1)
    // and the panel becomes 82 by 22.
    const QRect used = childrenRect();
    for (QWidget* child : contents) {
        child->installEventFilter(this);
        if (!child->isWindow() && !used.isEmpty())
            child->move(child->pos() + contentsRect().topLeft() - used.topLeft());
    }
    if (!used.isEmpty()) {
        const QSize size = used.size().grownBy(contentsMargins());
        SetWidth(size.width());
        SetHeight(size.height());
    }
}

void TCustomPanel::Paint(TPainterCanvas& canvas)
{
    if (m_borderStyle == bsSingle && m_ctl3D)
        DrawEdge(canvas, rect(), {TEdge::Sunken, TEdge::Sunken});
    else if (m_borderStyle == bsSingle)
        canvas.FrameRect(rect(), clWindowFrame);

    QRect area = Shrunk(rect(), BorderThickness());
    PaintBackground(canvas, area);
    area = Shrunk(DrawBevel(canvas, area, m_bevelOuter, m_bevelWidth), m_borderWidth);
    area = DrawBevel(canvas, area, m_bevelInner, m_bevelWidth);

    // A text 13 high in an area of 39 starts 13 below its top. The padding plays no part: the
    // caption keeps to the middle between the bevels.
    area.setTop(area.top() + (area.height() - canvas.TextHeight()) / 2);
    area.setHeight(canvas.TextHeight());
    canvas.FontColor = palette().color(QPalette::Active, QPalette::WindowText);
    canvas.DrawText(area, m_caption, VisualAlignment(m_alignment, layoutDirection()),
                    {.Prefix = true, .ExpandTabs = true});
}

void TCustomPanel::PaintBackground(TPainterCanvas& canvas, const QRect& area)
{
    canvas.FillRect(area, GetColor());
}

bool TCustomPanel::event(QEvent* event)
{
    if (ChangesLayout(event) || event->type() == QEvent::ParentChange)
        Realign();
    if (ChangesLayout(event) || event->type() == QEvent::ChildPolished)
        WrapContents();
    return TCustomControl::event(event);
}

bool TCustomPanel::eventFilter(QObject* watched, QEvent* event)
{
    // A filter stays behind when the panel or a child changes its parent, so both branches check
    // who the parent is now.
    if (ChangesLayout(event) && watched == parent() && m_align != alNone)
        AlignPanelsOf(parentWidget());
    else if (ChangesLayout(event) && watched->parent() == this)
        WrapContents();
    return false;
}

void TPanel::SetPaddingSide(void (QMargins::*setSide)(int), int width)
{
    // A width of -3 becomes 0, and the other three sides keep their values.
    QMargins padding = GetPadding();
    (padding.*setSide)(qBound(0, width, QWIDGETSIZE_MAX));
    SetPadding(padding);
}

} // namespace tavernwick
