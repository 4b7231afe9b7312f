/*
 * Lets an event handler take away the very field the focus is moving to, then checks where the
 * focus lands and what was logged. Desk builds the window, links the fields and empties its log
 * last, so a test reads just the events that its own keys caused. A test connects the handler
 * first, then types, then takes its readings. Both tests collect bad combinations as text and
 * verify the list at the end, so one run reports the whole table.
 */
#include "Fields.h"

#include <QDialog>
#include <QPushButton>

#include <functional>

using namespace tavernwick;
using namespace tavernwick::test;

namespace {

/// Two linked fields, a third one and an OK button, on a plain form or in a dialog where OK is the default
/// button. Every key that leaves a leads to b. The field a is an edit or a combo box.
struct Desk {
    std::unique_ptr<QWidget> window;
    QWidget elsewhere; // another window, never shown
    QWidget* a;
    // A handler may destroy b. The QPointer then reads null, which the handler and the checks test
    // before they use it.
    QPointer<TQEdit> b;
    TQEdit* c;
    QPushButton* ok;
    QStringList log;
    bool accepted = false;

    Desk(bool dialog, bool combo) : window(dialog ? new QDialog : new QWidget)
    {
        window->resize(300, 200);
        if (combo)
            a = Field<TQComboBox>("a", 10);
        else
            a = Field<TQEdit>("a", 10);
        b = Field<TQEdit>("b", 40);
        // Qt chains the focus in the order of creation, so c comes right after b and is the next
        // stop when a and b are both gone.
        c = Field<TQEdit>("c", 70);
        ok = new QPushButton("OK", window.get());
        ok->setGeometry(10, 100, 80, 24);
        QObject::connect(ok, &QPushButton::clicked, [this] { log << "ok.Clicked"; });
        if (auto* box = qobject_cast<QDialog*>(window.get())) {
            ok->setDefault(true);
            QObject::connect(box, &QDialog::accepted, [this] { accepted = true; });
            QObject::connect(ok, &QPushButton::clicked, box, &QDialog::accept);
        }
        LinkedField::Of(a)->SetmvRight(b);
        LinkedField::Of(a)->SetmvLeft(b);
        LinkedField::Of(a)->SetmvDown(b);
        b->SetmvLeft(a);
        a->setFocus();
        Activate(*window);
        // The log starts with a already entered. If the focus ends up back in a, each later a.Exit
        // is matched by an a.Enter, and the two counts can be compared directly.
        log.clear();
    }

    // The slots that write the log are connected here, before a test adds its own handler. Qt
    // calls slots in the order they were connected, so an event is in the log before a handler can
    // destroy its sender.
    template <class Kind>
    Kind* Field(const QString& name, int top)
    {
        auto* field = new Kind(window.get());
        field->setObjectName(name);
        field->setGeometry(10, top, 150, 24);
        const auto note = [this, name](const QString& what) {
            return [this, what, name] { log << name + what; };
        };
        QObject::connect(field, &Kind::OnEnter, note(".Enter"));
        QObject::connect(field, &Kind::OnExit, note(".Exit"));
        QObject::connect(field, &Kind::OnMove, note(".Move"));
        return field;
    }

    int Count(const QString& event) const { return int(log.count(event)); }
    /// Connects a handler to a's OnExit or OnMove.
    void OnA(const QString& event, const std::function<void()>& handler)
    {
        if (auto* combo = qobject_cast<TQComboBox*>(a))
            event == "Exit" ? QObject::connect(combo, &TQComboBox::OnExit, handler)
                            : QObject::connect(combo, &TQComboBox::OnMove, handler);
        else
            event == "Exit" ? QObject::connect(static_cast<TQEdit*>(a), &TQEdit::OnExit, handler)
                            : QObject::connect(static_cast<TQEdit*>(a), &TQEdit::OnMove, handler);
    }

    bool AHasTheFocus() const
    {
        const QWidget* focus = window->focusWidget();
        return focus == a || a->isAncestorOf(focus);
    }

    QString AText() const
    {
        const auto* combo = qobject_cast<const TQComboBox*>(a);
        return combo ? combo->GetText() : static_cast<const TQEdit*>(a)->text();
    }
};

} // namespace

class TakenTargetTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs 264 desks. An edit has 17 pairs of move and handler: 7 with a.Exit, 7 with b.Enter and
    // 3 with a.Move (Return, Right and Down). A combo has 16, as its Return reports no move. That
    // makes 33 pairs, times 4 ways of taking, times form and dialog.
    void aHandlerThatTakesTheTargetAwayLeavesTheFocusInTheFieldBeingLeft()
    {
        const char* moves[] = {"{Return}", "{Tab}", "{Shift+Tab}", "{Right}", "{Down}", "SetFocus", "Click"};
        const char* handlers[] = {"a.Exit", "b.Enter", "a.Move"};
        const char* takings[] = {"hides", "disables", "destroys", "reparents"};
        QStringList failures;
        for (const auto& [dialog, combo] :
             {std::pair(false, false), {true, false}, {false, true}, {true, true}}) {
            for (const QString move : moves) {
                for (const QString handler : handlers) {
                    // Only the arrows report a move, and in an edit Return too.
                    if (handler == "a.Move" && !move.contains("Right") && !move.contains("Down") &&
                        (combo || !move.contains("Return")))
                        continue;
                    for (const QString taking : takings) {
                        Desk desk(dialog, combo);
                        const auto takeAway = [&desk, taking] {
                            if (desk.b)
                                TakeAway(desk.b, taking, &desk.elsewhere);
                        };
                        if (handler == "b.Enter")
                            connect(desk.b, &TQEdit::OnEnter, takeAway);
                        else
                            desk.OnA(handler.mid(2), takeAway);

                        // The digit goes in before the move, so that a is left with changed text
                        // and the last check can tell whether that text survived.
                        Type("5");
                        if (move == "SetFocus")
                            desk.b->SetFocus();
                        else if (move == "Click")
                            Click(desk.b);
                        else
                            Type(move);
                        const QString row = QStringList{dialog ? "dialog" : "form", combo ? "combo" : "edit",
                                                        move, handler, taking}
                                                .join(' ');
                        // Events and moves are read before the extra Return, because in an edit
                        // that key can report a move of its own.
                        const QString events = desk.log.join(' ');
                        const int moved = desk.Count("a.Move");
                        // Probes the state after the broken-off move: this Return must find a
                        // still in charge and must not reach the OK button. The focus is checked
                        // after it.
                        Type("{Return}");
                        // With {Right} and the handler on a.Exit or b.Enter, b is gone before the
                        // move is reported and the count must be 0. With the handler on a.Move the
                        // event is logged first, so the count is 1. A destroyed b may have had no
                        // chance to log its exit, so its balance is checked just while it exists.
                        const std::pair<bool, const char*> checks[] = {
                            {desk.AHasTheFocus() && (combo || ApplicationComponent == desk.a),
                             "a has the focus"},
                            {moved == (handler == "a.Move" ? 1 : 0), "a move is reported"},
                            {desk.Count("a.Enter") == desk.Count("a.Exit"), "a is entered after each exit"},
                            {!desk.b || desk.Count("b.Enter") == desk.Count("b.Exit"),
                             "b is left after each entry"},
                            {!desk.accepted && !desk.log.contains("ok.Clicked"), "OK is not pressed"},
                            {desk.AText() == "5", "a keeps its text"},
                        };
                        for (const auto& [passed, what] : checks) {
                            if (!passed)
                                failures << row + ": not " + what + ": " + events;
                        }
                    }
                }
            }
        }
        for (const QString& failure : std::as_const(failures))
            qWarning("%s", qPrintable(failure));
        QVERIFY(failures.isEmpty());
    }

    void aHandlerThatTakesAwayBothFieldsSendsTheFocusOnToTheNextField()
    {
        // The order of the window goes on from where a stood, also when a is gone from it.
        QStringList failures;
        for (const QString move : {"{Return}", "{Tab}", "{Right}"}) {
            for (const QString handler : {"a.Exit", "b.Enter", "a.Move"}) {
                if (handler == "a.Move" && move == "{Tab}")
                    continue;
                for (const QString taking : {"hides", "destroys", "reparents"}) {
                    Desk desk(true, false);
                    // Desk keeps a as a plain pointer, which would dangle once the handler
                    // destroys the field; this one turns null.
                    const QPointer<QWidget> a = desk.a;
                    const auto takeAway = [&desk, &a, taking] {
                        for (QWidget* field : {a.data(), static_cast<QWidget*>(desk.b)}) {
                            if (field)
                                TakeAway(field, taking, &desk.elsewhere);
                        }
                    };
                    if (handler == "b.Enter")
                        connect(desk.b, &TQEdit::OnEnter, takeAway);
                    else
                        desk.OnA(handler.mid(2), takeAway);
                    Type("5" + move);
                    // Read before the next Return, since that key may carry the focus on from c.
                    // The accepted flag is read after it, to see that Return did not press OK.
                    const QWidget* focus = desk.window->focusWidget();
                    const QString row = move + ' ' + handler + ' ' + taking + ": ";
                    Type("{Return}");
                    if (focus != desk.c || desk.accepted)
                        failures << row + (focus ? focus->objectName() : "none") + ' ' + desk.log.join(' ');
                }
            }
        }
        for (const QString& failure : std::as_const(failures))
            qWarning("%s", qPrintable(failure));
        QVERIFY(failures.isEmpty());
    }
};

TAVERNWICK_TEST(TakenTargetTest)
#include "TakenTargetTest.moc"
