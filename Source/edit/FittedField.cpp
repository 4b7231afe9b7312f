#include <tavernwick/edit/FittedField.h>

#include <tavernwick/edit/Activity.h>

#include <QScopedValueRollback>

namespace tavernwick {
namespace {

/// No widget is wider than this many characters, and their width stays within an int.
constexpr int MostCharacters = 32767;

} // namespace

FittedField::FittedField(WinControlCore& control, THorizontalAlign horizontal, TVerticalAlign vertical)
    : m_control(control), m_horizontalAlign(horizontal), m_verticalAlign(vertical)
{
    control.Widget()->installEventFilter(&m_watcher);
}

bool FittedField::Watcher::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::FontChange:
    case QEvent::ParentChange:
    case QEvent::ContentsRectChange:
    case QEvent::EnabledChange:
        field.UpdateBounds();
        break;
    default:
        break;
    }
    return false;
}

QRect FittedField::CalcParentClientRect() const
{
    const QWidget* parent = m_control.Widget()->parentWidget();
    return !parent ? QRect() : GetParentPanel() ? parent->contentsRect() : parent->rect();
}

void FittedField::UpdateBounds()
{
    // A field and its panel tell each other of every change of size.
    static bool fitting = false;
    TPanel* panel = GetParentPanel();
    if (fitting || !panel || m_control.IsLoading())
        return;
    const QScopedValueRollback busy(fitting, true);

    panel->installEventFilter(&m_watcher);
    m_required = panel->size();
    FitVertically(*panel);
    FitHorizontally(*panel);
    if (m_control.IsDesigning())
        ShowRestingColor();
    else if (m_fitToParent && ColorsPanel())
        panel->SetColor(m_control.GetColor());
}

void FittedField::PlaceVertically(int overhang)
{
    QWidget* field = m_control.Widget();
    const QRect usable = CalcParentClientRect();
    const int tops[] = {field->y(), usable.top() - overhang, (usable.height() - field->height()) / 2,
                        BottomEdge(usable) - field->height() + overhang, usable.top()};
    field->move(field->x(), tops[qBound(vaNone, m_verticalAlign, vaClient)]);
}

void FittedField::PlaceHorizontally(int overhang)
{
    QWidget* field = m_control.Widget();
    const QRect usable = CalcParentClientRect();
    if (m_horizontalAlign == haClient)
        field->resize(usable.width(), field->height());
    const int lefts[] = {field->x(), usable.left() - overhang, (usable.width() - field->width()) / 2,
                         RightEdge(usable) - field->width() + overhang, usable.left()};
    field->move(lefts[qBound(haNone, m_horizontalAlign, haClient)], field->y());
}

void FittedField::WrapPanelVertically(TPanel& panel, int height)
{
    panel.SetAutoSize(false);
    m_required.setHeight(height + panel.contentsMargins().top() + panel.contentsMargins().bottom());
    if (const TAlign align = panel.GetAlign(); align != alLeft && align != alRight && align != alClient)
        panel.SetHeight(m_required.height());
}

void FittedField::WrapPanelHorizontally(TPanel& panel, int width, bool whateverItsAlign)
{
    panel.SetAutoSize(false);
    m_required.setWidth(width + panel.contentsMargins().left() + panel.contentsMargins().right());
    const TAlign align = panel.GetAlign();
    if (whateverItsAlign || (align != alTop && align != alBottom && align != alClient))
        panel.SetWidth(m_required.width());
}

int FittedField::CharactersWidth(int count) const
{
    // The digits of a Latin face are wider than half-width cells, and a clipped figure reads as another.
    const QFont font = m_control.Widget()->font();
    count = qMin(count, MostCharacters);
    return qMax(TextWidth(WithGothicFace(font), QString(count, u'W')), TextWidth(font, QString(count, u'0')));
}

void FittedField::UpdateColor()
{
    const bool active = IsActiveChain(m_control.Widget(), true);
    ApplyColor(!active ? m_disabledColor : m_control.Focused() ? m_activeColor : m_inActiveColor, true);
}

void FittedField::ShowEntered()
{
    if (m_control.Focused())
        ApplyColor(m_activeColor, ColorsPanel());
}

void FittedField::ShowLeft()
{
    if (!m_control.Focused())
        ApplyColor(m_inActiveColor, ColorsPanel());
}

void FittedField::ShowLoaded()
{
    UpdateBounds();
    if (GetParentPanel())
        ShowRestingColor();
}

void FittedField::ShowRestingColor()
{
    ApplyColor(IsActiveChain(m_control.Widget(), true) ? m_inActiveColor : m_disabledColor, ColorsPanel());
}

void FittedField::ApplyColor(TColor color, bool toPanelToo)
{
    m_control.SetColor(color);
    if (TPanel* panel = GetParentPanel(); panel && m_fitToParent && toPanelToo)
        panel->SetColor(color);
}

} // namespace tavernwick
