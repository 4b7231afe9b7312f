#include <tavernwick/edit/LinkedField.h>

#include <tavernwick/edit/Activity.h>

#include <QHash>
#include <QSet>

#include <algorithm>

#include <iterator>

// Whatever spreads through a chain does so in a loop: a chain may be thousands of fields long.

namespace tavernwick {
namespace {

constexpr Word LinkOrder[] = {vkLeft, vkRight, vkUp, vkDown};

/// Every entry visits the whole chain, and this is several times quicker than a dynamic_cast.
QHash<const QWidget*, LinkedField*>& Fields()
{
    static auto* fields = new QHash<const QWidget*, LinkedField*>; // outlives fields in static storage
    return *fields;
}

/// A move that Return started goes on to the right.
Word ArrowOf(Word direction)
{
    return direction == vkReturn ? Word(vkRight) : direction;
}

bool IsArrow(Word direction)
{
    return direction >= vkLeft && direction <= vkDown;
}

} // namespace

bool LinkedField::ChainMoving = false;

LinkedField::LinkedField(WinControlCore& control)
    : m_control(control), m_links{Link<QWidget>(control.Widget()), Link<QWidget>(control.Widget()),
                                  Link<QWidget>(control.Widget()), Link<QWidget>(control.Widget())}
{
    Fields().insert(control.Widget(), this);
}

LinkedField::~LinkedField()
{
    SetmvUndefined(nullptr);
    Fields().remove(m_control.Widget());
}

LinkedField* LinkedField::Of(const QWidget* widget)
{
    return Fields().value(widget);
}

Word LinkedField::DirectionOf(TMoveKey move)
{
    constexpr Word directions[] = {0, vkRight, vkLeft, vkUp, vkDown};
    return move < std::size(directions) ? directions[move] : 0;
}

QWidget* LinkedField::LinkTowards(Word direction) const
{
    return IsArrow(direction) ? Slot(direction).Get() : nullptr;
}

bool LinkedField::LeavesTowards(Word direction) const
{
    constexpr TExitKey keys[] = {ekLeft, ekUp, ekRight, ekDown};
    return IsArrow(direction) && m_exitKeys & keys[direction - vkLeft];
}

bool LinkedField::CaretLetsGo(const QLineEdit& line, Word direction, TShiftState shift)
{
    if (direction == vkUp || direction == vkDown)
        return true;
    if (line.hasSelectedText())
        return line.selectionLength() == line.text().size() && !(shift & ssShift);
    return line.cursorPosition() == (direction == vkLeft ? 0 : line.text().size());
}

void LinkedField::SetLink(Word direction, QWidget* target)
{
    m_links[direction - vkLeft].Set(target);
    if (target)
        m_control.SetTabStop(false);
}

void LinkedField::SetLinkName(Word direction, const QString& name)
{
    m_links[direction - vkLeft].SetName(name);
    if (!name.isEmpty())
        m_control.SetTabStop(false);
}

void LinkedField::SetmvUndefined(QWidget* target)
{
    if (m_undefined == target)
        return;
    const QPointer<QWidget> weak(target);
    m_undefined = weak;
    for (std::vector pending{this}; !pending.empty();) {
        const LinkedField* field = pending.back();
        pending.pop_back();
        for (const Link<QWidget>& link : field->m_links) {
            if (LinkedField* next = Of(link.Get()); next && next->m_undefined != target) {
                next->m_undefined = weak;
                pending.push_back(next);
            }
        }
    }
}

void LinkedField::SetBroadCast(Word counter)
{
    SpreadCommit({m_control.Widget()}, counter);
}

void LinkedField::SpreadCommit()
{
    Pending pending;
    PushLinks(pending);
    SpreadCommit(pending, m_broadCast);
}

// Committing raises OnChange, whose handler may delete any field.
void LinkedField::SpreadCommit(Pending pending, Word counter)
{
    while (!pending.isEmpty()) {
        const QPointer<QWidget> widget = pending.takeLast();
        if (LinkedField* field = Of(widget); field && std::exchange(field->m_broadCast, counter) != counter) {
            field->PushLinks(pending);
            field->Commit();
        }
    }
}

void LinkedField::PushLinks(Pending& pending) const
{
    for (auto direction = std::rbegin(LinkOrder); direction != std::rend(LinkOrder); ++direction) {
        if (QWidget* link = LinkTowards(*direction))
            pending.append(link);
    }
}

void LinkedField::DummyEnter()
{
    Forward();
}

MoveOutcome LinkedField::Forward()
{
    QSet<const LinkedField*> passed{this};
    for (const LinkedField* field = this;;) {
        QWidget* link = field->LinkTowards(ArrowOf(m_direction));
        LinkedField* next = Of(link);
        if (!next || next->HasHandedOn())
            return MoveOutcome::Refused;
        next->m_direction = m_direction;
        if (IsActiveChain(link))
            return MoveFocusTo(link);
        if (passed.contains(next))
            return MoveOutcome::Refused;
        passed.insert(next);
        field = next;
    }
}

LinkedField::Sent LinkedField::SendFocus(Word direction)
{
    QWidget* link = LinkTowards(direction);
    LinkedField* field = Of(link);
    if (field)
        field->m_direction = direction;
    MoveOutcome outcome;
    Sent sent = Sent::ToTheLink;
    if (IsActiveChain(link)) {
        outcome = MoveFocusTo(link);
    } else if (field) {
        outcome = field->Forward();
        sent = Sent::PastTheLink;
    } else {
        return Sent::Nowhere;
    }
    return outcome == MoveOutcome::Rescued ? Sent::Stopped : sent;
}

void LinkedField::FinishMove(Word direction)
{
    if (m_control.Focused())
        return LeaveAndEnterAgain(m_control.Widget());
    // A handler of the move may take away the field that it has reached.
    const FocusFallback fallback(m_control.Widget());
    emit OnMove(m_control.Widget(), direction);
}

void LinkedField::KeyStep(Word direction, Word& key)
{
    const QPointer<QWidget> alive(m_control.Widget());
    const Sent sent = SendFocus(direction);
    if (sent != Sent::Nowhere)
        key = 0;
    if (alive && sent != Sent::Stopped)
        FinishMove(direction);
}

bool LinkedField::IsLinked() const
{
    return std::any_of(m_links.begin(), m_links.end(), [](const Link<QWidget>& link) { return link.Get(); });
}

bool LinkedField::TabFollowsLink(TShiftState shift) const
{
    const QWidget* link = LinkTowards(DirectionOf(shift & ssShift ? m_moveRevTab : m_moveFwdTab));
    return m_exitKeys & ekTab && !m_control.GetTabStop() && (Of(link) || IsActiveChain(link));
}

void LinkedField::TabReleased(Word& key, TShiftState shift)
{
    // With Alt or Ctrl, the release ends a switch between windows or pages.
    if (key != vkTab || !(m_exitKeys & ekTab) || shift & (ssAlt | ssCtrl))
        return;
    if (m_control.GetTabStop())
        key = 0;

    const QPointer<QWidget> alive(m_control.Widget());
    const Sent sent = SendFocus(DirectionOf(shift & ssShift ? m_moveRevTab : m_moveFwdTab));
    if (sent != Sent::Nowhere)
        key = 0;
    if (sent == Sent::PastTheLink && alive && m_control.Focused())
        LeaveAndEnterAgain(alive);
}

bool LinkedField::Admit(bool readOnly, bool (*reaches)(const QWidget*))
{
    ChainMoving = false;
    if (FocusComesBack(m_control.Widget()))
        return true;
    if (readOnly || !IsActiveChain(m_control.Widget())) {
        PassThrough();
        return false;
    }
    if (!(m_exitKeys & ekMouse)) {
        LinkedField* back = Of(m_undefined);
        return !(m_direction == 0 && back && IsActiveChain(m_undefined) && HandOn(*back));
    }
    for (const Word direction : LinkOrder) {
        const QWidget* link = LinkTowards(direction);
        if (LinkedField* field = Of(link); field && reaches(link))
            field->SetmvUndefined(m_control.Widget());
    }
    return true;
}

void LinkedField::PassThrough()
{
    m_handedOnInMove = MoveUnderWay();
    const bool moving = IsArrow(ArrowOf(m_direction));
    QWidget* link = moving ? LinkTowards(ArrowOf(m_direction)) : m_undefined.data();
    LinkedField* field = Of(link);

    if (!field) {
        if (moving && IsActiveChain(link))
            MoveFocusTo(link);
    } else if (!IsActiveChain(link)) {
        field->m_direction = moving ? ArrowOf(m_direction) : Word(vkRight);
        field->DummyEnter();
    } else {
        if (moving) {
            field->m_direction = m_direction;
            field->SetmvUndefined(m_undefined);
        }
        HandOn(*field);
    }
}

/// Returns False when the target has had its turn in this move: a ring ends here.
bool LinkedField::HandOn(LinkedField& target)
{
    m_handedOnInMove = MoveUnderWay();
    if (target.HasHandedOn())
        return false;

    // The target's entry clears the flag, which in a very long run of fields comes only after this returns.
    const QPointer<QWidget> alive(m_control.Widget());
    ChainMoving = true;
    target.m_control.SetFocus();
    if (alive && m_control.Focused())
        ChainMoving = false;
    return true;
}

bool LinkedField::AskToModify()
{
    const QPointer<QWidget> alive(m_control.Widget());
    bool accept = true;
    emit OnModified(alive);
    if (alive)
        emit OnModifyEx(alive, accept);
    return accept;
}

} // namespace tavernwick
