#include <tavernwick/platform/controls/CustomComboBox.h>

#include <QAbstractItemView>
#include <QLineEdit>

// The text and the typing. The list is in CustomComboBoxList.cpp.

namespace tavernwick {
namespace {

bool IsPrintable(const QString& text)
{
    return !text.isEmpty() && text[0].category() != QChar::Other_Control;
}

} // namespace

TCustomComboBox::TCustomComboBox(QWidget* parent) : WinControl(parent)
{
    UseOwnColor(clWindow, QPalette::Base);
    setMaxVisibleItems(8);
    setInsertPolicy(NoInsert);
    setFocusPolicy(Qt::StrongFocus); // Qt's default lets the wheel take the focus, and then change the value
    SetUpList();
    SetStyle(csDropDown);
}

void TCustomComboBox::SetStyle(TComboBoxStyle style)
{
    style = m_style = KnownOr(*this, "Style", style, m_style);
    const bool hasLine = style == csDropDown || style == csSimple;
    if (hasLine != isEditable()) {
        const Qt::FocusPolicy policy = focusPolicy();
        setEditable(hasLine);
        setFocusPolicy(policy);
        if (hasLine)
            SetUpLine();
    }
    ShowSimpleList(style == csSimple);

    // Styles paint a combo box without a line of text as a button.
    SetColorRole(hasLine ? QPalette::Base : QPalette::Button);
}

void TCustomComboBox::SetUpLine()
{
    // Qt would complete, and choose the matching item as the focus leaves, at moments of its own.
    setCompleter(nullptr);
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);

    lineEdit()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        if (m_typing)
            m_editedByTyping = true;
        else
            Edited(m_length, false);
    });
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        m_rules.ApplyCase(*lineEdit());
        m_length = lineEdit()->text().size();
    });
}

void TCustomComboBox::SetCharCase(TEditCharCase charCase)
{
    m_rules.charCase = KnownOr(*this, "CharCase", charCase, m_rules.charCase);
    if (lineEdit())
        m_rules.ApplyCase(*lineEdit());
}

void TCustomComboBox::SetItemIndex(int index)
{
    setCurrentIndex(index);
    view()->setCurrentIndex(model()->index(index, modelColumn()));
}

void TCustomComboBox::SetText(const QString& text)
{
    if (text == GetText() && (currentIndex() < 0 || itemText(currentIndex()) == text))
        return;
    setCurrentIndex(findText(text));
    setEditText(text);
}

bool TCustomComboBox::HasRoomFor(const QString& characters) const
{
    return !lineEdit() || m_rules.HasRoomFor(*lineEdit(), characters);
}

void TCustomComboBox::FocusArrived(bool byMouse)
{
    m_selection.Forget();
    if (lineEdit() && !byMouse)
        lineEdit()->selectAll();
}

void TCustomComboBox::DefaultKeyPress(QKeyEvent* event)
{
    const bool printable = IsPrintable(event->text()) && !(event->modifiers() & Qt::AltModifier);
    if (printable && m_autoDropDown && !GetDroppedDown())
        showPopup();
    if (!lineEdit() && printable && m_autoComplete && (event->key() != Qt::Key_Space || !m_search.isEmpty()))
        Search(event->text());
    else
        Typing(printable, [&] { WinControl::DefaultKeyPress(event); });
}

void TCustomComboBox::DefaultInputMethod(QInputMethodEvent* event)
{
    m_composing = !event->preeditString().isEmpty();
    const bool commits = !event->commitString().isEmpty();
    if (!lineEdit() && commits && m_autoComplete)
        Search(event->commitString());
    else
        Typing(commits, [&] {
            const QPointer<QLineEdit> line(lineEdit());
            if (line)
                m_selection.Before(*line, *event);
            WinControl::DefaultInputMethod(event);
            if (line)
                m_selection.After(*line, *event);
        });
}

void TCustomComboBox::focusOutEvent(QFocusEvent* event)
{
    // As in an edit, a composition that the input method has not ended is given up with the focus.
    if (m_composing) {
        QInputMethodEvent withdraw;
        inputMethodEvent(&withdraw);
    }
    WinControl::focusOutEvent(event);
}

/// Lets Qt handle an event, and then deals with what that did to the line of text.
template <class QtHandling>
void TCustomComboBox::Typing(bool completes, QtHandling qtHandling)
{
    if (!lineEdit())
        return qtHandling();

    const QPointer<QObject> alive(this);
    const qsizetype length = m_length;
    m_typing = true;
    qtHandling();
    if (!alive)
        return;
    m_typing = false;
    if (std::exchange(m_editedByTyping, false))
        Edited(length, completes);
}

void TCustomComboBox::Edited(qsizetype previousLength, bool completes)
{
    QLineEdit& line = *lineEdit();
    m_rules.ApplyLimit(line, previousLength);

    const QString typed = line.text();
    const bool searches = completes && m_autoComplete && line.cursorPosition() == typed.size();
    if (const int found = searches ? findText(typed, Qt::MatchStartsWith) : -1; found >= 0) {
        SetItemIndex(found);
        setEditText(itemText(found));
        line.setSelection(int(line.text().size()), int(typed.size() - line.text().size()));
        return FoundByTyping();
    }
    // Selecting an item sets the text, and that would end a composition.
    if (!m_composing)
        MatchItemToText();
    Guarded([this] { emit OnChange(this); });
}

void TCustomComboBox::Search(const QString& typed)
{
    if (!m_sinceSearch.isValid() || m_sinceSearch.hasExpired(m_autoCompleteDelay))
        m_search.clear();
    m_sinceSearch.start();
    m_search += typed;
    if (const int found = findText(m_search, Qt::MatchStartsWith); found >= 0 && found != currentIndex()) {
        SetItemIndex(found);
        FoundByTyping();
    }
}

void TCustomComboBox::FoundByTyping()
{
    const QPointer<QObject> alive(this);
    if (m_autoCloseUp)
        hidePopup();
    if (alive)
        ReportSelection();
}

/// Raises OnChange and OnSelect. Returns whether both ran to their end and the combo box still exists.
bool TCustomComboBox::ReportSelection()
{
    const QPointer<QObject> alive(this);
    const bool completed = Guarded([&] {
        emit OnChange(this);
        if (alive)
            emit OnSelect(this);
    });
    return completed && alive;
}

void TCustomComboBox::MatchItemToText()
{
    const QString text = GetText();
    if (const int index = findText(text); index != currentIndex()) {
        const int caret = lineEdit()->cursorPosition();
        setCurrentIndex(index);
        setEditText(text);
        lineEdit()->setCursorPosition(caret);
    }
}

void TCustomComboBox::wheelEvent(QWheelEvent* event)
{
    // Scrolling across a form must not change its values.
    Focused() ? WinControl::wheelEvent(event) : event->ignore();
}

} // namespace tavernwick
