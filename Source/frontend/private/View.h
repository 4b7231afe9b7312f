#pragma once

#include <tavernwick/frontend/private/ControlIndex.h>
#include <tavernwick/frontend/private/Literals.h>

#include <memory>

namespace tavernwick::frontend {

/// The way in which one class of control shows a column, in both directions.
class View
{
public:
    virtual ~View() = default;

    virtual void Show(const Shown& value) = 0;
    /// The control's value.
    virtual Literal Read() = 0;
    /// A text that changes when, and only when, the user changes the value. Nothing when there is none to be
    /// had.
    virtual std::optional<QString> State() const = 0;
    /// The grid row; 0 for any other control.
    virtual int Row() const { return 0; }

protected:
    explicit View(const Column& column) : m_column(column) {}

    const Column m_column;
};

/// The view of a single control, which the control's own handlers may destroy while it is being filled.
template <class Widget>
class ViewOf : public View
{
public:
    ViewOf(const Column& column, Widget* control) : View(column), m_control(control) {}

    std::optional<QString> State() const final { return m_control ? ControlState() : std::nullopt; }

protected:
    virtual std::optional<QString> ControlState() const = 0;

    const QPointer<Widget> m_control;
};

using ViewPointer = std::unique_ptr<View>;

/// A view of that class if the control is of the class that it shows, or null.
template <class ViewClass, class Widget>
ViewPointer ViewIf(const Column& column, QWidget* control)
{
    auto* widget = qobject_cast<Widget*>(control);
    return widget ? std::make_unique<ViewClass>(column, widget) : nullptr;
}

/// The view of the group if there is one, otherwise of the control. Null for a control of a class
/// that shows no column.
ViewPointer MakeView(const Column& column, QWidget* control, const Group& group, TGridRow row);

// Each of these is null for a control, or a group, of another kind.
ViewPointer MakeTextView(const Column& column, QWidget* control);
ViewPointer MakeCellView(const Column& column, QWidget* control, TGridRow row);
ViewPointer MakeListView(const Column& column, QWidget* control);
ViewPointer MakeCheckView(const Column& column, QWidget* control);
ViewPointer MakeCheckGroupView(const Column& column, const Group& group);
/// Never null.
ViewPointer MakeSplitView(const Column& column, const Group& group);

/// The whole number for which a column's value stands: a text column's is read from the text. Nothing when
/// that is no number, or the number exceeds 64 bits.
std::optional<qint64> WholeNumber(const Column& column, const Shown& value);

/// Whether an entry's text stands for the value. A number also matches other spellings of itself.
bool StandsFor(const QString& entry, const Column& column, const Shown& value,
               Qt::CaseSensitivity sensitivity);

} // namespace tavernwick::frontend
