/*
 * Runs the combo box's items in two forms that share one model: Qt's popup, and a permanent view
 * that ShowSimpleList puts below the line of text. Return in the popup and a click in the
 * permanent view both go through Choose, whose textActivated ends in Chosen, just as Qt's own
 * choices do. SetUpList makes the connections, the delegate and the event filter that this depends
 * on. Owner drawing happens twice, in the delegate for the popup's rows and in paintEvent for the
 * closed field, and DrawsItems decides for both.
 */
#include <tavernwick/platform/controls/CustomComboBox.h>

#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QStyledItemDelegate>

// The list: dropping it down, choosing from it, and drawing it.

namespace tavernwick {

class TCustomComboBox::ItemDelegate : public QStyledItemDelegate
{
public:
    explicit ItemDelegate(TCustomComboBox* combo) : QStyledItemDelegate(combo), m_combo(combo) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!m_combo->DrawsItems())
            return QStyledItemDelegate::paint(painter, option, index);
        // The handler may change pen, font or clipping; without the save and restore, that would
        // carry over into the next row.
        painter->save();
        m_combo->GuardedPaint(
            [&] { emit m_combo->OnDrawItem(m_combo, *painter, index.row(), option.rect, option.state); });
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (m_combo->m_style >= csOwnerDrawFixed)
            size.setHeight(m_combo->m_itemHeight);
        // The handler gets the height by reference, already set to m_itemHeight, so a row that it
        // leaves alone keeps that height.
        if (m_combo->m_style == csOwnerDrawVariable)
            m_combo->GuardedPaint([&] { emit m_combo->OnMeasureItem(m_combo, index.row(), size.rheight()); });
        return size;
    }

private:
    TCustomComboBox* m_combo;
};

TCustomComboBox::~TCustomComboBox()
{
    // The model outlives this part of the object.
    disconnect(model(), nullptr, this, nullptr);
}

void TCustomComboBox::SetUpList()
{
    setItemDelegate(new ItemDelegate(this));
    view()->installEventFilter(this);
    // Qt's last word on a choice: a handler of the move that follows may destroy the combo box, and Qt must
    // be done with it by then.
    connect(this, &QComboBox::textActivated, this, &TCustomComboBox::Chosen);

    // The text must be noted before the insertion, because Qt's selection of the first item
    // overwrites it.
    connect(model(), &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this] { m_textBeforeItems = GetText(); });
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                // Qt selects the first item that a combo box gets.
                if (last - first + 1 == count()) {
                    // The new rows are all there are, so the list was empty before: three items
                    // added to none give first 0, last 2 and a count of 3. Qt's selection is
                    // undone and the earlier text put back.
                    setCurrentIndex(-1);
                    SetText(m_textBeforeItems);
                }
                SetSorted(m_sorted);
            });
}

void TCustomComboBox::SetSorted(bool sorted)
{
    // Turning sorting off leaves the items in their present order. SetUpList calls this after each
    // insertion to sort new items in.
    m_sorted = sorted;
    if (sorted)
        model()->sort(modelColumn());
}

bool TCustomComboBox::GetDroppedDown() const
{
    return view()->isVisible();
}

void TCustomComboBox::showPopup()
{
    const QPointer<QObject> alive(this);
    // A simple list has no popup. The handler of OnDropDown may destroy the combo box, so alive is
    // tested after it has run and before the base is touched.
    if (m_style != csSimple && Guarded([this] { DropDown(); }) && alive)
        WinControl::showPopup();
}

void TCustomComboBox::DropDown()
{
    emit OnDropDown(this);
}

void TCustomComboBox::Choose(int index)
{
    SetItemIndex(index);
    // Replaces whatever was typed, even if the item was the current one already.
    setEditText(itemText(index));
    const QPointer<QObject> alive(this);
    // Qt emits these two only for choices made through its own list, so they are emitted by hand.
    // A handler of the first may destroy the combo box.
    emit activated(index);
    if (alive)
        emit textActivated(itemText(index));
}

void TCustomComboBox::Chosen()
{
    if (ReportSelection())
        Guarded([this] { Click(); });
}

bool TCustomComboBox::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == lineEdit() && type == QEvent::MouseButtonDblClick)
        Guarded([this] { DblClick(); });
    else if (watched == view() && type == QEvent::Hide)
        Guarded([this] { emit OnCloseUp(this); });
    else if (watched == view() && (type == QEvent::KeyPress || type == QEvent::ShortcutOverride))
        return HandleListKey(static_cast<QKeyEvent*>(event));
    return false;
}

/// The dropped list has the keyboard, but its keys are the combo box's. Returns whether the key is dealt
/// with.
bool TCustomComboBox::HandleListKey(QKeyEvent* event)
{
    Word key = VirtualKeyOf(*event);
    // Qt would choose before the press itself arrives, and the next field would get that press too.
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepting the override makes Return arrive as an ordinary key press, which the branch
        // below handles.
        event->setAccepted(key == vkReturn);
        return key == vkReturn;
    }
    if (key == vkReturn) {
        // Both values are read before hidePopup, since hiding the view runs OnCloseUp. With no
        // current item and nothing selected in the list, the typed text stands and Return merely
        // closes the list.
        const int index = view()->currentIndex().row();
        const bool typedOtherText =
            lineEdit() && currentIndex() < 0 && !view()->selectionModel()->hasSelection();
        hidePopup();
        if (index >= 0 && !typedOtherText)
            Choose(index);
        return true;
    }
    // The list moves its highlight only if KeyDown succeeded and left the key nonzero.
    if (key == vkUp || key == vkDown)
        return !Guarded([&] { KeyDown(key, ShiftStateOf(*event)); }) || key == 0;
    // Escape and keys without text, such as Page Down, stay with the list; typed characters go to
    // the combo box.
    if (key == vkEscape || TypedText(*event).isEmpty())
        return false;
    keyPressEvent(event);
    return true;
}

void TCustomComboBox::ShowSimpleList(bool shown)
{
    if (!shown) {
        delete std::exchange(m_simpleList, nullptr);
    } else if (!m_simpleList) {
        m_simpleList = new QListView(this);
        m_simpleList->setFocusPolicy(Qt::NoFocus);
        m_simpleList->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_simpleList->setModel(model());
        const auto follow = [this] {
            m_simpleList->setCurrentIndex(model()->index(currentIndex(), modelColumn()));
        };
        // With the view as context, the connection ends when the view is deleted, so follow never
        // meets a null m_simpleList.
        connect(this, &QComboBox::currentIndexChanged, m_simpleList, follow);
        connect(m_simpleList, &QListView::clicked, this,
                [this](const QModelIndex& index) { Choose(index.row()); });
        follow();
        m_simpleList->show();
    }
    QResizeEvent same(size(), size());
    QComboBox::resizeEvent(&same); // places the line of text
    PlaceSimpleList();
}

void TCustomComboBox::PlaceSimpleList()
{
    if (m_simpleList)
        m_simpleList->setGeometry(rect().adjusted(0, sizeHint().height(), 0, 0));
}

void TCustomComboBox::resizeEvent(QResizeEvent* event)
{
    // The list goes first, because initStyleOption takes the height of the line from the list's
    // top.
    PlaceSimpleList();
    WinControl::resizeEvent(event);
}

int TCustomComboBox::ButtonWidth() const
{
    QStyleOptionComboBox option;
    // The base version is named on purpose: the override calls ButtonWidth, and the two would
    // recurse without end.
    QComboBox::initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this).width();
}

void TCustomComboBox::initStyleOption(QStyleOptionComboBox* option) const
{
    QComboBox::initStyleOption(option);
    if (m_simpleList) {
        // The line takes the top, and its button lies beyond the right edge.
        option->rect.setSize({width() + ButtonWidth(), qMin(height(), m_simpleList->y())});
    }
    if (DrawsItems())
        option->currentText.clear();
}

bool TCustomComboBox::DrawsItems() const
{
    // The comparison relies on the owner-draw styles coming last in the enumeration. Without a
    // handler, Qt draws the items as text.
    return m_style >= csOwnerDrawFixed && Assigned(&TCustomComboBox::OnDrawItem);
}

void TCustomComboBox::paintEvent(QPaintEvent* event)
{
    WinControl::paintEvent(event);
    if (!DrawsItems() || currentIndex() < 0)
        return;
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    QPainter painter(this);
    // Confines the handler to the field, so that it cannot paint over the frame or the arrow.
    painter.setClipRect(field);
    GuardedPaint([&] { emit OnDrawItem(this, painter, currentIndex(), field, option.state); });
}

} // namespace tavernwick
