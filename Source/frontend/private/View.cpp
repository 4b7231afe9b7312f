/*
 * Finds the view for a control or group by asking one maker after another until one returns a
 * view, and matches a column's value with whole numbers and entry texts.
 */
#include <tavernwick/frontend/private/View.h>

namespace tavernwick::frontend {

ViewPointer MakeView(const Column& column, QWidget* control, const Group& group, TGridRow row)
{
    if (!group.isEmpty()) {
        // What is no check group falls to the split view, so a group never ends in null.
        ViewPointer checks = MakeCheckGroupView(column, group);
        return checks ? std::move(checks) : MakeSplitView(column, group);
    }
    // A check list box is a list box too, so the check controls come first.
    for (const auto make : {MakeTextView, MakeCheckView, MakeListView}) {
        if (ViewPointer view = make(column, control))
            return view;
    }
    return MakeCellView(column, control, row);
}

std::optional<qint64> WholeNumber(const Column& column, const Shown& value)
{
    const auto number = column.Is(FieldClass::String) ? ReadNumber(value.text) : value.number;
    return number ? number->Truncated().ToInt64() : std::nullopt;
}

bool StandsFor(const QString& entry, const Column& column, const Shown& value,
               Qt::CaseSensitivity sensitivity)
{
    // "007" stands for a numeric 7, while a null column matches by its text alone.
    return entry.compare(value.text, sensitivity) == 0 ||
           (column.Is(FieldClass::Numeric) && !column.IsNull() && ReadNumber(entry) == value.number);
}

} // namespace tavernwick::frontend
