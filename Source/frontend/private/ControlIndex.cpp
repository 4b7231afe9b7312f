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
        if (!key.isEmpty()) {
            m_groups[key].append({control, control->property("HelpKeyword").toString().toUpper(),
                                  control->property("HelpContext").toInt()});
        }
    }
}

Group ControlIndex::GroupOf(const QString& fieldName) const
{
    Group group = m_groups.value(fieldName.toUpper());
    if (group.size() > 1)
        std::ranges::stable_sort(group, {}, &Member::groupIndex);
    return group;
}

} // namespace tavernwick::frontend
