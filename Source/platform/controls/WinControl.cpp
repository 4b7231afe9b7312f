#include <tavernwick/platform/controls/WinControl.h>

#include <QCoreApplication>
#include <QTextBoundaryFinder>

namespace tavernwick {
namespace {

struct CommitEvent : QInputMethodEvent {
    explicit CommitEvent(const QString& text) { setCommitString(text); }
};

/// Lives while a key is handled. A handler may give the focus elsewhere with Qt's own setFocus while another
/// handler destroys the widget that it goes to; Qt does not survive that in the middle of its setFocus, so
/// the exits and entries that it causes run once it has returned. The focus comes back to the control if
/// they take away where it went.
struct KeyHandling {
    explicit KeyHandling(QWidget* control) : fallback(control), hold(control) {}
    const FocusFallback fallback;
    const FocusHold hold;
};

} // namespace

WinControlCore::WinControlCore(QWidget* widget) : ControlCore(widget)
{
    WatchFocus();
}

WinControlCore::~WinControlCore()
{
    ForgetFocusOf(Widget());
}

bool WinControlCore::Focused() const
{
    const QWidget* focus = FocusOf(Widget()->window());
    return focus == Widget() || (focus && !AcceptsControls() && Widget()->isAncestorOf(focus));
}

void WinControlCore::SetTabStop(bool stop)
{
    const int policy = Widget()->focusPolicy();
    Widget()->setFocusPolicy(stop ? Qt::FocusPolicy(policy | Qt::StrongFocus) : Qt::ClickFocus);
}

void WinControlCore::SetImeMode(TImeMode mode)
{
    m_imeMode = KnownOr(*Widget(), "ImeMode", mode, m_imeMode);
    ApplyImeMode(*Widget(), m_imeMode);
}

void WinControlCore::DoEnter()
{
    emit OnEnter(Widget());
}

void WinControlCore::DoExit()
{
    emit OnExit(Widget());
}

void WinControlCore::KeyDown(Word& key, TShiftState shift)
{
    emit OnKeyDown(Widget(), key, shift);
}

void WinControlCore::KeyPress(char32_t& key)
{
    emit OnKeyPress(Widget(), key);
}

void WinControlCore::KeyUp(Word& key, TShiftState shift)
{
    emit OnKeyUp(Widget(), key, shift);
}

bool WinControlCore::IsTabPress(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& press = *static_cast<const QKeyEvent*>(event);
    return VirtualKeyOf(press) == vkTab && !(ShiftStateOf(press) & (ssCtrl | ssAlt));
}

/// The character as KeyPress leaves it; 0 when it is refused or the control is gone.
char32_t WinControlCore::Filter(char32_t character)
{
    const QPointer<QWidget> alive(Widget());
    const bool passed = Guarded([&] { KeyPress(character); }) && alive && character != 0;
    return passed && (IsControlCharacter(character) || HasRoomFor(CharText(character))) ? character : 0;
}

void WinControlCore::HandleKeyPress(QKeyEvent* event)
{
    if (IsBystander())
        return DefaultKeyPress(event);

    const QPointer<QWidget> alive(Widget());
    const KeyHandling handling(Widget());
    event->accept();
    Word key = VirtualKeyOf(*event);
    const TShiftState shift = ShiftStateOf(*event);
    if (!Guarded([&] { KeyDown(key, shift); }) || !alive || key == 0)
        return;
    if (IsTabPress(event) && WantsTab(shift))
        return;

    const QList<uint> typed = TypedText(*event).toUcs4();
    if (typed.isEmpty())
        return DefaultKeyPress(event);
    for (const char32_t character : typed) {
        const char32_t passed = alive ? Filter(character) : 0;
        if (passed == character && typed.size() == 1) {
            DefaultKeyPress(event);
        } else if (passed != 0) {
            QKeyEvent changed(QEvent::KeyPress, 0, Qt::NoModifier, CharText(passed));
            DefaultKeyPress(&changed);
        }
    }
}

void WinControlCore::HandleKeyRelease(QKeyEvent* event)
{
    // A key that is held down repeats its press only.
    if (IsBystander() || event->isAutoRepeat())
        return DefaultKeyRelease(event);

    const QPointer<QWidget> alive(Widget());
    const KeyHandling handling(Widget());
    event->accept();
    Word key = VirtualKeyOf(*event);
    if (Guarded([&] { KeyUp(key, ShiftStateOf(*event)); }) && alive && key != 0)
        DefaultKeyRelease(event);
}

void WinControlCore::HandleInputMethod(QInputMethodEvent* event)
{
    if (event->commitString().isEmpty())
        return DefaultInputMethod(event);

    const QPointer<QWidget> alive(Widget());
    event->accept();
    QInputMethodEvent withdraw;
    withdraw.setCommitString({}, event->replacementStart(), event->replacementLength());
    DefaultInputMethod(&withdraw);
    if (alive)
        TypeCommitted(TakeCommitted(event->commitString()));
    if (alive && !event->preeditString().isEmpty() && Focused()) {
        QInputMethodEvent next(event->preeditString(), event->attributes());
        DefaultInputMethod(&next);
    }
}

void WinControlCore::TypeCommitted(const QString& text)
{
    const QPointer<QWidget> alive(Widget());
    const QPointer<QWidget> window(Widget()->window());
    const bool hadFocus = Focused();
    QString rest = text;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    bool stopped = false;
    for (qsizetype start = 0, end; start < text.size() && !stopped; start = end) {
        end = graphemes.toNextBoundary() < 0 ? text.size() : graphemes.position();
        // A character as the user sees it goes in whole or not at all: no emoji without its modifier.
        const QString grapheme = text.mid(start, end - start);
        if (grapheme.toUcs4().size() > 1 && !HasRoomFor(grapheme)) {
            rest.remove(0, grapheme.size());
            continue;
        }
        bool refused = false;
        for (const char32_t character : grapheme.toUcs4()) {
            rest.remove(0, QChar::requiresSurrogates(character) ? 2 : 1);
            // What follows a refused letter, such as its accent, goes with it.
            if (refused)
                continue;
            if (const char32_t passed = Filter(character)) {
                CommitEvent commit(CharText(passed));
                DefaultInputMethod(&commit);
            } else {
                refused = true;
            }
            if ((stopped = !alive || (hadFocus && !Focused())))
                break;
        }
    }
    // When a full field has moved on, the rest goes where further typing would.
    if (QWidget* next = window && !rest.isEmpty() ? FocusOf(window) : nullptr) {
        CommitEvent commit(rest);
        QCoreApplication::sendEvent(next, &commit);
    }
}

} // namespace tavernwick
