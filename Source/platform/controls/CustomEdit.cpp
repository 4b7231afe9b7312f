#include <tavernwick/platform/controls/CustomEdit.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QStyleOptionFrame>

namespace tavernwick {
namespace {

/// Qt names it only from 6.5 on; before, its shortcut tells it.
QAction* PasteActionOf(const QMenu& menu)
{
    const QString shortcut = u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    const QList<QAction*> actions = menu.actions();
    const auto found = std::ranges::find_if(actions, [&](const QAction* action) {
        return action->objectName() == u"edit-paste" || action->text().endsWith(shortcut);
    });
    return found == actions.end() ? nullptr : *found;
}

} // namespace

TCustomEdit::TCustomEdit(QWidget* parent) : WinControl(parent)
{
    UseOwnColor(clWindow, QPalette::Base);
    ColorThroughStyleOption();
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (CutsPastedText())
            m_rules.ApplyLimit(*this, m_length);
    });
    connect(this, &QLineEdit::textChanged, this, [this] {
        m_rules.ApplyCase(*this);
        m_length = text().size();
        Guarded([this] { Change(); });
    });
}

void TCustomEdit::SetCharCase(TEditCharCase charCase)
{
    m_rules.charCase = KnownOr(*this, "CharCase", charCase, m_rules.charCase);
    AssignText(text());
}

void TCustomEdit::SetMaxLength(int length)
{
    length = qMax(0, length);
    if (std::exchange(m_rules.maxLength, length) != length)
        DoSetMaxLength(length);
}

void TCustomEdit::AssignText(const QString& text)
{
    if (const QString inCase = m_rules.InCase(text); inCase != this->text())
        setText(inCase);
}

void TCustomEdit::Change()
{
    emit OnChange(this);
}

void TCustomEdit::FocusArrived(bool byMouse)
{
    m_composing.Forget();
    if (m_autoSelect && !byMouse)
        selectAll();
}

void TCustomEdit::DefaultKeyPress(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste))
        return PasteText(QGuiApplication::clipboard()->text());
    // Escape belongs to the field. Passed on, it would close a dialog with all that was typed into it.
    if (event->key() != Qt::Key_Escape)
        WinControl::DefaultKeyPress(event);
}

void TCustomEdit::PasteText(const QString& text)
{
    if (!isReadOnly())
        insert(text);
}

void TCustomEdit::contextMenuEvent(QContextMenuEvent* event)
{
    if (HandleContextMenu(event))
        return;
    // Qt's own menu, but its paste takes the way that the keys take.
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction* paste = PasteActionOf(*menu)) {
        paste->disconnect(this);
        connect(paste, &QAction::triggered, this,
                [this] { Guarded([this] { PasteText(QGuiApplication::clipboard()->text()); }); });
    }
    menu->popup(event->globalPos());
}

void TCustomEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt would put the window system's selection in as it stands.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() != Qt::MiddleButton || !clipboard->supportsSelection())
        return WinControl::mouseReleaseEvent(event);
    AfterQt(event, [&] {
        deselect();
        Guarded([&] { PasteText(clipboard->text(QClipboard::Selection)); });
    });
}

void TCustomEdit::dropEvent(QDropEvent* event)
{
    // Qt would put the text in as it stands.
    const QString dropped = event->mimeData()->text();
    if (dropped.isNull() || isReadOnly())
        return WinControl::dropEvent(event);
    const QString before = text();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    Guarded([&] { PasteText(dropped); });
    // A refused text stays where it came from, even when it was being moved.
    if (text() != before)
        event->acceptProposedAction();
    else
        event->ignore();
}

QVariant TCustomEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled && isReadOnly())
        return false;
    return WinControl::inputMethodQuery(query);
}

void TCustomEdit::DefaultInputMethod(QInputMethodEvent* event)
{
    // Qt's line edit would take a committed text even while it is read-only.
    if (isReadOnly())
        return;
    const QPointer<QObject> alive(this);
    m_composing.Before(*this, *event);
    WinControl::DefaultInputMethod(event);
    if (alive)
        m_composing.After(*this, *event);
}

void TCustomEdit::initStyleOption(QStyleOptionFrame* option) const
{
    WinControl::initStyleOption(option);
    // Qt asks for this at every turn of the caret, and a palette that is changed is copied.
    const QColor color = GetColor();
    if (option->palette.color(QPalette::Base) == color)
        return;
    if (m_colored.from != option->palette.cacheKey() || m_colored.color != color) {
        m_colored = {option->palette.cacheKey(), color, option->palette};
        m_colored.palette.setColor(QPalette::Base, color);
    }
    option->palette = m_colored.palette;
}

void TCustomEdit::focusInEvent(QFocusEvent* event)
{
    // For these reasons Qt would select the text, whatever AutoSelect says.
    const Qt::FocusReason reason = event->reason();
    const bool selects =
        reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    QFocusEvent neutral(event->type(), Qt::OtherFocusReason);
    WinControl::focusInEvent(selects ? &neutral : event);
}

void TCustomEdit::focusOutEvent(QFocusEvent* event)
{
    // Qt would go on showing a composition that the input method has not ended, as if it were in the text.
    if (m_composing.Pending()) {
        QInputMethodEvent withdraw;
        inputMethodEvent(&withdraw);
    }
    // Qt keeps the selection only when the whole window loses the focus.
    QFocusEvent keeping(event->type(), Qt::ActiveWindowFocusReason);
    WinControl::focusOutEvent(m_hideSelection ? event : &keeping);
}

} // namespace tavernwick
