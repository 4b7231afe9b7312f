/*
 * Gives inserted list entries a check state, and checks an index before item() could return null
 * for it.
 */
#include <tavernwick/platform/controls/CheckListBox.h>

#include <tavernwick/platform/Exception.h>

namespace tavernwick {

TCheckListBox::TCheckListBox(QWidget* parent) : QListWidget(parent), Component(this) {}

bool TCheckListBox::GetChecked(int index) const
{
    CheckIndex(index, count());
    return item(index)->checkState() == Qt::Checked;
}

void TCheckListBox::SetChecked(int index, bool checked)
{
    CheckIndex(index, count());
    item(index)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// An entry without a state reads as unchecked, and writing that back stores it. An entry inserted
// as checked stays checked.
void TCheckListBox::rowsInserted(const QModelIndex& parent, int first, int last)
{
    QListWidget::rowsInserted(parent, first, last);
    // An entry shows a box once it has a state.
    for (int index = first; index <= last; ++index)
        SetChecked(index, GetChecked(index));
}

} // namespace tavernwick
