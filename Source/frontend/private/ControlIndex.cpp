#include <tavernwick/frontend/private/ControlIndex.h>

#include <tavernwick/edit/QEdit.h>

#include <algorithm>

namespace tavernwick::frontend {

ControlIndex::ControlIndex(const QWidget* owner, bool byHint)
{
    for (QWidget* control : ComponentsOf(owner)) {
        const auto* edit = qobject_cast<const TXEdit*>(control);
        const QString hint = control->toolTip().toUpper();
        const QString column = edit ? edit->GetFieldName().toUpper() : hint;
        if (!column.isEmpty() && !m_first.contains(column))
            m_first.insert(column, control);

        const QString key = byHint && !hint.isEmpty() ? hint : column;
        if (!key.isEmpty())
            m_groups[key].append(control);
    }
}

Group ControlIndex::GroupOf(const QString& fieldName) const
{
    const auto controls = m_groups.value(fieldName.toUpper());
    if (controls.size() < 2)
        return {};
    Group group;
    for (const QPointer<QWidget>& control : controls) {
        if (control) {
            group.append({control, control->property("HelpKeyword").toString().toUpper(),
                          control->property("HelpContext").toInt()});
        }
    }
    std::ranges::stable_sort(group, {}, &Member::groupIndex);
    return group;
}

} // namespace tavernwick::frontend
