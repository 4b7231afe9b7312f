#pragma once

#include <tavernwick/platform/controls/Component.h>

#include <QListWidget>

namespace tavernwick {

/// A list in which every entry has a check box. The entries are QListWidget's own. An index outside the list
/// throws EListError.
class TCheckListBox : public QListWidget, public Component
{
    Q_OBJECT
    TAVERNWICK_LOADING_BEGINS
    TAVERNWICK_LOADING_ENDS

public:
    explicit TCheckListBox(QWidget* parent = nullptr);

    bool GetChecked(int index) const;
    void SetChecked(int index, bool checked);

protected:
    void rowsInserted(const QModelIndex& parent, int first, int last) override;
};

} // namespace tavernwick
