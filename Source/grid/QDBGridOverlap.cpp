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

/// What has become of a composition that began just as the cursor moved; empty when it goes on. Where the
/// input method is off, it is over even if nothing was committed, and the key meant a plain digit or letter.
QString TextCutShort(const QEvent& input, const QString& committed, const QWidget& receiver)
{
    if (input.type() != QEvent::InputMethod || receiver.testAttribute(Qt::WA_InputMethodEnabled))
        return committed;
    const auto& begun = static_cast<const QInputMethodEvent&>(input);
    return (begun.commitString() + begun.preeditString()).normalized(QString::NormalizationForm_KC);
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

/// Returns whether that has disposed of the input too, which goes wherever the focus is afterwards.
bool TQDBGrid::FinishHeldKeyBefore(QEvent* input)
{
    m_committedMeanwhile.emplace();
    Guarded([this] { FinishHeldKey(); });
    const QString committed = *std::exchange(m_committedMeanwhile, std::nullopt);
    QWidget* receiver = FocusOf(window());
    if (!receiver)
        return true;

    QInputMethodEvent commit;
    commit.setCommitString(TextCutShort(*input, committed, *receiver));
    if (!commit.commitString().isEmpty())
        QCoreApplication::sendEvent(receiver, &commit);
    else if (receiver != this)
        QCoreApplication::sendEvent(receiver, input);
    else
        return false;
    return true;
}

} // namespace tavernwick
