/*
 * Simulates keyboard, input method, mouse and drag input. Keys and clicks enter at the window, so
 * Qt finds the receiving widget itself; compositions go to the focus widget and drops to the given
 * one. A window must therefore be active, with a widget in focus, before anything is typed.
 */
#include <support/Input.h>

#include <QApplication>
#include <QMimeData>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace tavernwick::test {
namespace {

void Stroke(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers)
{
    QTest::sendKeyEvent(QTest::Click, QGuiApplication::focusWindow(), key, text, modifiers);
}

void StrokeNamed(const QString& name)
{
    const QKeyCombination stroke = QKeySequence(name)[0];
    QVERIFY2(stroke.key() != Qt::Key_unknown, qPrintable("No key " + name));
    // A keyboard's Shift+Tab arrives in Qt as Key_Backtab with Shift still set, while QKeySequence
    // spells it as Tab with Shift.
    const bool backtab = stroke.key() == Qt::Key_Tab && stroke.keyboardModifiers() & Qt::ShiftModifier;
    Stroke(backtab ? Qt::Key_Backtab : stroke.key(), {}, stroke.keyboardModifiers());
}

} // namespace

void Type(const QString& keys)
{
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys[i] == u'{') {
            // In "{Tab}" at index 0 the brace closes at 4, so three characters from index 1 are
            // the name. Each opening brace needs a closing one.
            const qsizetype end = keys.indexOf(u'}', i);
            StrokeNamed(keys.mid(i + 1, end - i - 1));
            i = end;
        } else {
            // A character outside the basic plane takes two code units and must arrive as one
            // text.
            const QString text = keys.mid(i, keys[i].isHighSurrogate() ? 2 : 1);
            // Qt's key codes for printable ASCII equal the uppercase characters: "a" gives Key_A.
            // Other characters carry only their text.
            Stroke(keys[i].unicode() < 0x7F ? Qt::Key(keys[i].toUpper().unicode()) : Qt::Key_unknown, text,
                   {});
            i += text.size() - 1;
        }
    }
}

void ShowComposition(const QString& text)
{
    QInputMethodEvent composing(text, {});
    QApplication::sendEvent(QApplication::focusWidget(), &composing);
}

void CommitComposition(const QString& text)
{
    // The commit carries no composing text, so it also ends the composition on display.
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(QApplication::focusWidget(), &commit);
}

// Needs at least one stage, since the last is what gets committed.
void Compose(const QStringList& stages)
{
    for (const QString& stage : stages)
        ShowComposition(stage);
    CommitComposition(stages.last());
    QTest::keyRelease(QGuiApplication::focusWindow(), Qt::Key_Return);
}

void Click(QWidget* widget, std::optional<QPoint> position, Qt::MouseButton button)
{
    // The click goes to the window, so the point must be in its coordinates.
    const QPoint inWindow = widget->mapTo(widget->window(), position.value_or(widget->rect().center()));
    QTest::mouseClick(widget->window()->windowHandle(), button, {}, inWindow);
}

bool DropText(QWidget* widget, const QString& text)
{
    QMimeData data;
    data.setText(text);
    const QPointF at = widget->rect().center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(widget, &enter);
    // A refused entry ends the drag: the widget gets neither move nor drop.
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(widget, &move);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(widget, &drop);
    return drop.isAccepted();
}

} // namespace tavernwick::test
