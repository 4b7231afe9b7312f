#include <tavernwick/platform/controls/RadioGroup.h>

#include <tavernwick/platform/system/Application.h>

#include <QButtonGroup>
#include <QRadioButton>
#include <QScopeGuard>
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
    // Qt lays a shown group out anew for each button that appears in it, which takes time in the square of
    // their number. Held back until all are there, the layout runs once, when Qt asks for it.
    layout()->setEnabled(false);
    const auto layOut = qScopeGuard([this] { layout()->setEnabled(true); });
    // The buttons are reached through a list of their own: the button group searches all its buttons for one.
    for (qsizetype i = 0; i < captions.size(); ++i)
        (i < std::ssize(m_radios) ? m_radios[i] : AddButton(int(i)))->setText(captions[i]);
    while (std::ssize(m_radios) > captions.size()) {
        QAbstractButton* surplus = m_radios.back();
        m_radios.pop_back();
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
    m_radios.push_back(button);
    // Qt would show it later, and then lay out the whole group for it.
    if (isVisible())
        button->show();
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
    for (qsizetype i = 0; i < std::ssize(m_radios); ++i)
        m_radios[i]->setChecked(i == m_itemIndex);
    m_buttons->setExclusive(true);
    PlaceTabStop();
}

/// The chosen button, or else the first, takes the group's place. Qt puts a new widget last in the window.
void TRadioGroup::PlaceTabStop()
{
    QAbstractButton* tabStop = m_radios.empty() ? nullptr : m_radios[qMax(0, GetItemIndex())];
    setFocusProxy(nullptr);
    QWidget* previous = this;
    for (QAbstractButton* button : m_radios) {
        button->setFocusPolicy(button == tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        setTabOrder(std::exchange(previous, button), button);
    }
    setFocusProxy(tabStop);
}

} // namespace tavernwick
