#pragma once

#include <tavernwick/edit/KvTypeDef.h>
#include <tavernwick/platform/controls/WinControl.h>

#include <QLineEdit>

#include <array>
#include <memory>
#include <optional>

namespace tavernwick {

/// What the edit and the combo box share as members of a chain of fields: the links to their neighbours, the
/// moves along them, the bounce, and the commit that spreads through the chain.
///
/// A direction is the virtual-key code of its arrow. A link is weak, and may lead to any widget of the form;
/// setting one takes the field out of the tab order. A move crosses hidden, disabled and read-only fields.
class LinkedField
{
public:
    Q_DISABLE_COPY_MOVE(LinkedField)

    /// The edit or combo box that the widget is, or null.
    static LinkedField* Of(const QWidget* widget);

    QWidget* GetmvLeft() const { return LinkTowards(vkLeft); }
    QWidget* GetmvRight() const { return LinkTowards(vkRight); }
    QWidget* GetmvUp() const { return LinkTowards(vkUp); }
    QWidget* GetmvDown() const { return LinkTowards(vkDown); }
    void SetmvLeft(QWidget* target) { SetLink(vkLeft, target); }
    void SetmvRight(QWidget* target) { SetLink(vkRight, target); }
    void SetmvUp(QWidget* target) { SetLink(vkUp, target); }
    void SetmvDown(QWidget* target) { SetLink(vkDown, target); }

    /// Where the focus goes back to from a field that may not be clicked into: the field of the chain that
    /// was entered last. Setting it sets it for the whole chain.
    QWidget* GetmvUndefined() const { return m_bounce->target; }
    void SetmvUndefined(QWidget* target);
    /// The direction of the move that brings the focus in; 0 when it comes in some other way.
    Word GetmvDirection() const { return m_direction; }
    void SetmvDirection(Word direction) { m_direction = direction; }

    TExitKeys GetExitKeys() const { return m_exitKeys; }
    void SetExitKeys(TExitKeys keys)
    {
        m_exitKeys = KnownOr(*m_control.Widget(), "ExitKeys", keys, m_exitKeys);
    }
    TMoveKey GetMoveReturn() const { return m_moveReturn; }
    void SetMoveReturn(TMoveKey move)
    {
        m_moveReturn = KnownOr(*m_control.Widget(), "MoveReturn", move, m_moveReturn);
    }
    TMoveKey GetMoveFwdTab() const { return m_moveFwdTab; }
    void SetMoveFwdTab(TMoveKey move)
    {
        m_moveFwdTab = KnownOr(*m_control.Widget(), "MoveFwdTab", move, m_moveFwdTab);
    }
    TMoveKey GetMoveRevTab() const { return m_moveRevTab; }
    void SetMoveRevTab(TMoveKey move)
    {
        m_moveRevTab = KnownOr(*m_control.Widget(), "MoveRevTab", move, m_moveRevTab);
    }
    /// Whether the character of the Return key is swallowed, so that it cannot press a default button.
    bool GetReturnNext() const { return m_returnNext; }
    void SetReturnNext(bool swallow) { m_returnNext = swallow; }

    /// Passes a move in mvDirection on to the next field that can take the focus, if there is one.
    void DummyEnter();

    /// The commit counter. A field that is given a number other than its own commits and passes the number
    /// on.
    Word GetBroadCast() const { return m_broadCast; }
    void SetBroadCast(Word counter);

    // The links as a form stores them.
    QString GetmvLeftName() const { return Slot(vkLeft).GetName(); }
    QString GetmvRightName() const { return Slot(vkRight).GetName(); }
    QString GetmvUpName() const { return Slot(vkUp).GetName(); }
    QString GetmvDownName() const { return Slot(vkDown).GetName(); }
    void SetmvLeftName(const QString& name) { SetLinkName(vkLeft, name); }
    void SetmvRightName(const QString& name) { SetLinkName(vkRight, name); }
    void SetmvUpName(const QString& name) { SetLinkName(vkUp, name); }
    void SetmvDownName(const QString& name) { SetLinkName(vkDown, name); }

    /// A signal: a key has moved the focus out, or has met the end of the chain.
    virtual void OnMove(QObject* sender, Word direction) = 0;
    /// Signals, in this order: a changed value is being left. Clearing `accept` keeps the focus in the field.
    virtual void OnModified(QObject* sender) = 0;
    virtual void OnModifyEx(QObject* sender, bool& accept) = 0;

protected:
    /// Stopped: this field's exit refused the move, or a handler took away the field that the focus was going
    /// to, and the focus is back here, or in the next field when this one was taken away too.
    enum class Sent { Nowhere, ToTheLink, PastTheLink, Stopped };

    explicit LinkedField(WinControlCore& control);
    virtual ~LinkedField();

    /// Takes the present text as the committed one.
    virtual void Commit() = 0;
    /// The start of this field's own commit, and the spreading that ends it.
    void CountCommit() { ++m_broadCast; }
    void SpreadCommit();

    /// 0 for mkNone.
    static Word DirectionOf(TMoveKey move);
    /// Null for anything but a direction.
    QWidget* LinkTowards(Word direction) const;
    /// Whether the arrow key of a direction is among the ExitKeys.
    bool LeavesTowards(Word direction) const;
    /// Whether an arrow key is free to leave a line of text: the caret is at that end, or all is selected.
    static bool CaretLetsGo(const QLineEdit& line, Word direction, TShiftState shift);
    /// The direction of Return; 0 when it does not move.
    Word ReturnDirection() const { return m_exitKeys & ekReturn ? DirectionOf(m_moveReturn) : 0; }

    /// Gives the focus to the link, or has a link that cannot take it pass the move on.
    Sent SendFocus(Word direction);
    /// Reports the move; or, if the field still has the focus, leaves and enters it.
    void FinishMove(Word direction);
    /// Both of these. Consumes the key unless there was nowhere to go.
    void KeyStep(Word direction, Word& key);

    bool TabFollowsLink(TShiftState shift) const;
    /// Whether a link leads on from the field, which its links have taken out of the tab order for.
    bool IsLinked() const;
    void TabReleased(Word& key, TShiftState shift);

    /// The first step of every entry. A field that is read-only or not active hands the focus on; so does one
    /// without ekMouse that no move has entered. Any other becomes the mvUndefined of the links that
    /// `reaches` accepts. Returns whether the entry goes on.
    bool Admit(bool readOnly, bool (*reaches)(const QWidget*));
    /// Raises OnModified and OnModifyEx, and returns the answer.
    bool AskToModify();
    /// Takes the focus back from a move that this field's exit refuses. The move then ends there: the field
    /// is not left and entered once more, which would ask its handlers a second time.
    void RefuseExit();

    /// A field is handing the focus on during its own entry, so its exit is to do nothing.
    static bool ChainMoving;

private:
    using Pending = QList<QPointer<QWidget>>;

    /// Where a field bounces to. Fields that a change of it always reaches all together and nothing else,
    /// share one, so that the change is made once for the whole chain.
    struct Bounce {
        QPointer<QWidget> target;
        /// The state of the links when the fields that share this were found to be such a group; 0 for one
        /// field alone.
        quint64 links = 0;
    };

    const Link<QWidget>& Slot(Word direction) const { return m_links[direction - vkLeft]; }
    void SetLink(Word direction, QWidget* target);
    void SetLinkName(Word direction, const QString& name);
    static void SpreadCommit(Pending pending, Word counter);
    void PushLinks(Pending& pending) const;
    /// Gives the field a bounce target of its own, apart from any group.
    void SetOwnBounce(const QPointer<QWidget>& target, quint64 walk);
    /// Whether every field of a walk reaches the first of them.
    static bool ReachFirst(const QList<LinkedField*>& fields, quint64 walk);

    void PassThrough();
    bool HandOn(LinkedField& target);
    bool HasHandedOn() const { return m_handedOnInMove == MoveUnderWay(); }
    /// DummyEnter, with what became of the move.
    MoveOutcome Forward();

    WinControlCore& m_control;
    std::array<Link<QWidget>, 4> m_links;
    std::shared_ptr<Bounce> m_bounce = std::make_shared<Bounce>();
    quint64 m_walk = 0;  ///< the last spread of a bounce target that reached the field
    int m_walkIndex = 0; ///< the field's place in that spread
    std::optional<quint64> m_handedOnInMove;
    quint64 m_refusedExits = 0;
    TExitKeys m_exitKeys = ekReturn | ekRight | ekLeft | ekUp | ekDown | ekTab | ekMouse;
    TMoveKey m_moveReturn = mkRight;
    TMoveKey m_moveFwdTab = mkRight;
    TMoveKey m_moveRevTab = mkLeft;
    Word m_direction = 0;
    Word m_broadCast = 0;
    bool m_returnNext = true;
};

} // namespace tavernwick

/// The links to the neighbours, by name as a form stores them, and the links that Return and Tab follow: for
/// the declaration of a class that is a LinkedField.
#define TAVERNWICK_MOVEMENT_LINKS                                                                            \
    Q_PROPERTY(tavernwick::kvtypedef::TMoveKey MoveFwdTab READ GetMoveFwdTab WRITE SetMoveFwdTab)            \
    Q_PROPERTY(tavernwick::kvtypedef::TMoveKey MoveReturn READ GetMoveReturn WRITE SetMoveReturn)            \
    Q_PROPERTY(tavernwick::kvtypedef::TMoveKey MoveRevTab READ GetMoveRevTab WRITE SetMoveRevTab)            \
    Q_PROPERTY(QString mvLeft READ GetmvLeftName WRITE SetmvLeftName)                                        \
    Q_PROPERTY(QString mvRight READ GetmvRightName WRITE SetmvRightName)                                     \
    Q_PROPERTY(QString mvUp READ GetmvUpName WRITE SetmvUpName)                                              \
    Q_PROPERTY(QString mvDown READ GetmvDownName WRITE SetmvDownName)
