// Strokes that overlap. Return, Delete and Tab do their work on the release, but a fast typist has begun the
// next key or composition by then, and means it to follow that work.

#include <tavernwick/grid/QDBGrid.h>

#include <QCoreApplication>

namespace tavernwick {

namespace {

/// What is to reach the field that has the focus once a held key's work is done: what the input method
/// committed meanwhile. But where a composition began as the cursor moved and that field takes no input
/// method, it is that composition as a plain text: it is over even though nothing was committed, and the key
/// meant a plain digit or letter.
QString TextCutShort(const QEvent& input, const QString& committed, const QWidget& receiver)
{
    if (input.type() != QEvent::InputMethod || receiver.testAttribute(Qt::WA_InputMethodEnabled))
        return committed;
    const auto& begun = static_cast<const QInputMethodEvent&>(input);
    return (begun.commitString() + begun.preeditString()).normalized(QString::NormalizationForm_KC);
}

} // namespace

/// Returns whether that has disposed of the input too, which goes wherever the focus is afterwards.
bool TQDBGrid::FinishHeldKeyBefore(QEvent* input)
{
    const QString committed =
        m_strokes.Finish([this](Strokes::Held held) { Guarded([&] { FinishHeldKey(held); }); });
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
