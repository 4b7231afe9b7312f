/*
 * Indexes a form's controls by upper-cased column name in one pass, once for the first control of
 * each column and once for whole groups. Holds compares the names recorded in that pass with the
 * live controls, to tell whether the index still serves. GroupOf reads the help properties only
 * when asked, so a change to them needs no new index.
 */
#include <tavernwick/frontend/private/ControlIndex.h>

#include <tavernwick/edit/QEdit.h>

#include <algorithm>

namespace tavernwick::frontend {

ControlIndex::ControlIndex(const QWidget* owner, bool byHint) : m_owner(owner), m_byHint(byHint)
{
    for (QWidget* control : ComponentsOf(owner)) {
        const Named& named = m_named.emplace_back(NamesOf(control));
        const QString hint = named.toolTip.toUpper();
        const QString column = qobject_cast<const TXEdit*>(control) ? named.fieldName.toUpper() : hint;
        // `byHint` does not matter here. An edit with field CITY and tool tip TOWN is found under
        // CITY, though with `byHint` its group is TOWN.
        if (!column.isEmpty() && !m_first.contains(column))
            m_first.insert(column, control);

        const QString key = byHint && !hint.isEmpty() ? hint : column;
        if (!key.isEmpty())
            m_groups[key].append(control);
    }
}

bool ControlIndex::Holds(const QWidget* owner, bool byHint) const
{
    if (owner != m_owner || byHint != m_byHint)
        return false;
    const QList<QWidget*> controls = ComponentsOf(owner);
    // Equal sizes are what allow m_named[i] below; the comparison goes by position, so a changed
    // order fails too.
    if (controls.size() != m_named.size())
        return false;
    for (qsizetype i = 0; i < controls.size(); ++i) {
        // A control that is gone has left a null behind, also where a new one has taken its address.
        const Named& named = m_named[i];
        if (named.control != controls[i] || named.toolTip != controls[i]->toolTip())
            return false;
        const auto* edit = qobject_cast<const TXEdit*>(controls[i]);
        if (edit && edit->GetFieldName() != named.fieldName)
            return false;
    }
    return true;
}

ControlIndex::Named ControlIndex::NamesOf(QWidget* control)
{
    const auto* edit = qobject_cast<const TXEdit*>(control);
    return {control, control->toolTip(), edit ? edit->GetFieldName() : QString()};
}

Group ControlIndex::GroupOf(const QString& fieldName) const
{
    // The names are mostly in capitals already.
    const auto exact = m_groups.constFind(fieldName);
    const auto controls = exact != m_groups.cend() ? *exact : m_groups.value(fieldName.toUpper());
    if (controls.size() < 2)
        return {};
    Group group;
    for (const QPointer<QWidget>& control : controls) {
        // A control deleted since the index was made is skipped.
        if (control) {
            group.append({control, control->property("HelpKeyword").toString().toUpper(),
                          control->property("HelpContext").toInt()});
        }
    }
    // Stable, so members with the same index keep the order in which ComponentsOf gave them.
    std::ranges::stable_sort(group, {}, &Member::groupIndex);
    return group;
}

} // namespace tavernwick::frontend
