#pragma once

#include <tavernwick/platform/controls/Component.h>

#include <QGroupBox>

#include <vector>

class QAbstractButton;
class QButtonGroup;

namespace tavernwick {

/// A group box that makes a radio button of each of its Items. It is one stop in the tab order.
class TRadioGroup : public QGroupBox, public Component
{
    Q_OBJECT
    TAVERNWICK_LOADING_BEGINS
    Q_PROPERTY(QStringList Items READ GetItems WRITE SetItems)
    Q_PROPERTY(int ItemIndex READ GetItemIndex WRITE SetItemIndex)
    TAVERNWICK_LOADING_ENDS

public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    /// The captions. The choice stays while there is a button at its place.
    const QStringList& GetItems() const { return m_items; }
    void SetItems(const QStringList& captions);
    /// The chosen button, or -1. An index without a button chooses none.
    int GetItemIndex() const { return m_itemIndex < m_items.size() ? m_itemIndex : -1; }
    void SetItemIndex(int index);

signals:
    /// The user or the program has changed the choice.
    void OnClick(QObject* sender);

private:
    QAbstractButton* AddButton(int index);
    void ShowChoice();
    void PlaceTabStop();

    QButtonGroup* m_buttons;
    std::vector<QAbstractButton*> m_radios; ///< by index
    QStringList m_items;
    int m_itemIndex = -1;
};

} // namespace tavernwick
