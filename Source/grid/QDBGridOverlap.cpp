// Strokes that overlap. Return, Delete and Tab do their work on the release, but a fast typist has begun the
// next key or composition by then, and means it to follow that work.

#include <tavernwick/grid/QDBGrid.h>

#include <QCoreApplication>

namespace tavernwick {

namespace {

bool BeginsInput(const QEvent& event)
{
    if (event.type() == QEvent::InputMethod) {
        const auto& input = static_cast<const QInputMethodEvent&>(event);
        return !input.preeditString().isEmpty() || !input.commitString().isEmpty();
    }
    // A key that is a shortcut shows itself only by the second of these.
    return (event.type() == QEvent::KeyPress || event.type() == QEvent::ShortcutOverride) &&
           !static_cast<const QKeyEvent&>(event).isAutoRepeat();
}

} // namespace

bool TQDBGrid::event(QEvent* event)
{
    if (event->type() == QEvent::InputMethod && m_committedMeanwhile) {
        *m_committedMeanwhile += static_cast<QInputMethodEvent*>(event)->commitString();
        return true;
    }
    if (BeginsInput(*event)) {
        m_justEntered = false;
        if (m_held.key != 0 && FinishHeldKeyBefore(event))
            return true;
        if (IsTabPress(event) && !GetOptions().testFlag(goTabs))
            m_held = {vkTab, ShiftStateOf(*static_cast<QKeyEvent*>(event))}; // in case the focus stays
    }
    return TStringGrid::event(event);
}

/// Returns whether that has disposed of the input too. It follows the focus, and a composition that the move
/// has cut short gives way to what it committed.
bool TQDBGrid::FinishHeldKeyBefore(QEvent* input)
{
    m_committedMeanwhile.emplace();
    Guarded([this] { FinishHeldKey(); });
    QInputMethodEvent commit;
    commit.setCommitString(std::exchange(m_committedMeanwhile, std::nullopt).value_or(QString()));

    const bool cutShort = !commit.commitString().isEmpty();
    if (Focused() && !cutShort)
        return false;
    if (QWidget* receiver = FocusOf(window()))
        QCoreApplication::sendEvent(receiver, cutShort ? &commit : input);
    return true;
}

} // namespace tavernwick
