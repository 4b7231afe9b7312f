/*
 * Edits one cell's text on behalf of the grid, which passes in keys, input method events and caret
 * changes while keeping the focus itself.
 */
#include <tavernwick/platform/stringgrid/InplaceEdit.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace tavernwick {

TInplaceEdit::TInplaceEdit(QWidget& grid, QWidget* parent) : TCustomEdit(parent)
{
    hide();
    setFrame(false);
    setMaxLength(INT_MAX); // Qt's default would cut a long cell
    setFocusPolicy(Qt::NoFocus);
    setFocusProxy(&grid);
    SetHideSelection(false);
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (!IsDeletion())
            emit TextInserted();
    });
}

void TInplaceEdit::Load(const QString& text)
{
    EndComposition();
    setText(text);
    m_loaded = this->text(); // in the editor's letter case, which is not the user's doing
    selectAll();
}

void TInplaceEdit::TakeKey(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste))
        return PasteText(QGuiApplication::clipboard()->text());
    QLineEdit::keyPressEvent(event);
}

void TInplaceEdit::TakeInputMethod(QInputMethodEvent* event)
{
    m_composing = !event->preeditString().isEmpty();
    DefaultInputMethod(event);
}

void TInplaceEdit::ShowCaret(bool shown)
{
    // The focus never really moves, so the line edit is told of a change by an event made up for
    // it.
    QFocusEvent change(shown ? QEvent::FocusIn : QEvent::FocusOut);
    shown ? focusInEvent(&change) : focusOutEvent(&change);
}

void TInplaceEdit::EndComposition()
{
    if (!m_composing)
        return;
    QGuiApplication::inputMethod()->commit();
    // An empty event clears the preedit text and `m_composing`, even if the commit brought no
    // event.
    QInputMethodEvent nothing;
    TakeInputMethod(&nothing);
}

void TInplaceEdit::Change()
{
    m_previous = text();
    TCustomEdit::Change();
}

bool TInplaceEdit::IsDeletion() const
{
    const QString now = text();
    // A deletion leaves a start and an end of the old text around the cursor: "abcd" to "ad" with
    // the cursor at 1 is one, "axd" with it at 2 is not.
    return now.size() <= m_previous.size() && m_previous.startsWith(now.left(cursorPosition())) &&
           m_previous.endsWith(now.mid(cursorPosition()));
}

} // namespace tavernwick
