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

/// Changes whenever a link of any field changes, or a field comes or goes.
quint64 linkState = 1;
/// Numbers the spreads of bounce targets.
quint64 walks = 0;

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
    ++linkState;
}

LinkedField::~LinkedField()
{
    SetmvUndefined(nullptr);
    Fields().remove(m_control.Widget());
    ++linkState;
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
    ++linkState;
    if (target)
        m_control.SetTabStop(false);
}

void LinkedField::SetLinkName(Word direction, const QString& name)
{
    m_links[direction - vkLeft].SetName(name);
    ++linkState;
    if (!name.isEmpty())
        m_control.SetTabStop(false);
}

void LinkedField::SetmvUndefined(QWidget* target)
{
    if (m_bounce->target == target)
        return;
    if (m_bounce->links == linkState) {
        m_bounce->target = target;
        return;
    }

    // The target spreads through the links to every field that does not hold it yet. Where it has reached
    // them all one by one, none holding it before, it has found the whole of a closed group; if each of them
    // leads back to this one, the next change of it there needs no walk.
    const QPointer<QWidget> weak(target);
    const quint64 walk = ++walks;
    QList<LinkedField*> reached{this};
    bool whole = true;
    SetOwnBounce(weak, walk);
    for (qsizetype i = 0; i < reached.size(); ++i) {
        for (const Link<QWidget>& link : reached[i]->m_links) {
            LinkedField* next = Of(link.Get());
            whole = whole && !link.IsPending();
            if (!next)
                continue;
            if (next->m_bounce->target == target) {
                whole = whole && next->m_walk == walk;
            } else if (next->m_bounce->links == linkState) {
                next->m_bounce->target = weak;
                whole = false;
            } else {
                next->SetOwnBounce(weak, walk);
                next->m_walkIndex = int(reached.size());
                reached.append(next);
            }
        }
    }
    if (whole && reached.size() > 1 && ReachFirst(reached, walk)) {
        const auto group = std::make_shared<Bounce>(Bounce{weak, linkState});
        for (LinkedField* field : std::as_const(reached))
            field->m_bounce = group;
    }
}

void LinkedField::SetOwnBounce(const QPointer<QWidget>& target, quint64 walk)
{
    if (m_bounce.use_count() > 1)
        m_bounce = std::make_shared<Bounce>();
    m_bounce->target = target;
    m_bounce->links = 0;
    m_walk = walk;
    m_walkIndex = 0;
}

bool LinkedField::ReachFirst(const QList<LinkedField*>& fields, quint64 walk)
{
    QList<QList<int>> from(fields.size());
    for (qsizetype i = 0; i < fields.size(); ++i) {
        for (const Link<QWidget>& link : fields[i]->m_links) {
            if (const LinkedField* next = Of(link.Get()); next && next->m_walk == walk)
                from[next->m_walkIndex].append(int(i));
        }
    }
    QList<bool> reaches(fields.size(), false);
    reaches[0] = true;
    qsizetype count = 1;
    for (QList<int> pending{0}; !pending.isEmpty();) {
        for (const int i : from[pending.takeLast()]) {
            if (!std::exchange(reaches[i], true)) {
                ++count;
                pending.append(i);
            }
        }
    }
    return count == fields.size();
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
    const QPointer<QWidget> alive(m_control.Widget());
    const quint64 refusedExits = m_refusedExits;
    if (IsActiveChain(link)) {
        outcome = MoveFocusTo(link);
    } else if (field) {
        outcome = field->Forward();
        sent = Sent::PastTheLink;
    } else {
        return Sent::Nowhere;
    }
    // A handler of the move may have destroyed this field.
    const bool refused = alive && m_refusedExits != refusedExits;
    return outcome == MoveOutcome::Rescued || refused ? Sent::Stopped : sent;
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
        LinkedField* back = Of(GetmvUndefined());
        return !(m_direction == 0 && back && IsActiveChain(GetmvUndefined()) && HandOn(*back));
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
    QWidget* link = moving ? LinkTowards(ArrowOf(m_direction)) : GetmvUndefined();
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
            field->SetmvUndefined(GetmvUndefined());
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

void LinkedField::RefuseExit()
{
    ++m_refusedExits;
    m_control.SetFocus();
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
