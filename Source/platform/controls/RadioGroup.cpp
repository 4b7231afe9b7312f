#include <tavernwick/platform/controls/RadioGroup.h>

#include <tavernwick/platform/system/Application.h>

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tavernwick {

TRadioGroup::TRadioGroup(QWidget* parent)
    : QGroupBox(parent), Component(this), m_buttons(new QButtonGroup(this))
{
    new QVBoxLayout(this);
    resize(185, 105);
    setFocusPolicy(Qt::TabFocus);
    connect(m_buttons, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        if (checked)
            Guarded([&] { SetItemIndex(index); });
    });
}

void TRadioGroup::SetItems(const QStringList& captions)
{
    m_items = captions;
    m_itemIndex = GetItemIndex();
    for (int i = 0; i < captions.size(); ++i)
        (m_buttons->button(i) ? m_buttons->button(i) : AddButton(i))->setText(captions[i]);
    for (int i = int(captions.size()); QAbstractButton* surplus = m_buttons->button(i); ++i) {
        m_buttons->removeButton(surplus);
        surplus->hide();
        surplus->deleteLater(); // its own click may have led here
    }
    ShowChoice();
}

QAbstractButton* TRadioGroup::AddButton(int index)
{
    auto* button = new QRadioButton(this);
    layout()->addWidget(button);
    m_buttons->addButton(button, index);
    return button;
}

void TRadioGroup::SetItemIndex(int index)
{
    // Generated code sets the captions last, because they are translated.
    if (index < 0 || (index >= m_items.size() && !IsLoading()))
        index = -1;
    if (std::exchange(m_itemIndex, index) == index)
        return;
    ShowChoice();
    if (!IsLoading())
        emit OnClick(this);
}

void TRadioGroup::ShowChoice()
{
    // An exclusive group would not let the last choice be cleared.
    m_buttons->setExclusive(false);
    for (QAbstractButton* button : m_buttons->buttons())
        button->setChecked(m_buttons->id(button) == m_itemIndex);
    m_buttons->setExclusive(true);
    PlaceTabStop();
}

/// The chosen button, or else the first, takes the group's place. Qt puts a new widget last in the window.
void TRadioGroup::PlaceTabStop()
{
    QAbstractButton* tabStop = m_buttons->button(qMax(0, GetItemIndex()));
    setFocusProxy(nullptr);
    QWidget* previous = this;
    for (QAbstractButton* button : m_buttons->buttons()) {
        button->setFocusPolicy(button == tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        setTabOrder(std::exchange(previous, button), button);
    }
    setFocusProxy(tabStop);
}

} // namespace tavernwick
