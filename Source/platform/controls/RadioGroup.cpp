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
    connect(m_buttons, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        if (checked)
            Guarded([&] { SetItemIndex(index); });
    });
}

void TRadioGroup::SetItems(const QStringList& captions)
{
    m_items = captions;
    m_itemIndex = GetItemIndex();
    qDeleteAll(m_buttons->buttons());
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QRadioButton(captions[i], this);
        layout()->addWidget(button);
        m_buttons->addButton(button, i);
    }
    ShowChoice();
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
}

} // namespace tavernwick
