#include "Fields.h"

#include <QDialog>
#include <QPushButton>

using namespace tavernwick;
using namespace tavernwick::test;

namespace {

/// Two linked fields and an OK button, on a plain form or in a dialog where OK is the default button. Every
/// key that leaves a leads to b.
struct Desk {
    std::unique_ptr<QWidget> window;
    QWidget elsewhere; // another window, never shown
    TQEdit* a;
    QPointer<TQEdit> b;
    QPushButton* ok;
    QStringList log;
    bool accepted = false;

    explicit Desk(bool dialog) : window(dialog ? new QDialog : new QWidget)
    {
        window->resize(300, 200);
        a = Field("a", 10);
        b = Field("b", 40);
        ok = new QPushButton("OK", window.get());
        ok->setGeometry(10, 100, 80, 24);
        QObject::connect(ok, &QPushButton::clicked, [this] { log << "ok.Clicked"; });
        if (auto* box = qobject_cast<QDialog*>(window.get())) {
            ok->setDefault(true);
            QObject::connect(box, &QDialog::accepted, [this] { accepted = true; });
            QObject::connect(ok, &QPushButton::clicked, box, &QDialog::accept);
        }
        a->SetmvRight(b);
        a->SetmvLeft(b);
        a->SetmvDown(b);
        b->SetmvLeft(a);
        a->setFocus();
        Activate(*window);
        log.clear();
    }

    TQEdit* Field(const QString& name, int top)
    {
        auto* field = new TQEdit(window.get());
        field->setObjectName(name);
        field->setGeometry(10, top, 150, 24);
        const auto note = [this, name](const QString& what) {
            return [this, what, name] { log << name + what; };
        };
        QObject::connect(field, &TQEdit::OnEnter, note(".Enter"));
        QObject::connect(field, &TQEdit::OnExit, note(".Exit"));
        QObject::connect(field, &TQEdit::OnMove, note(".Move"));
        return field;
    }

    int Count(const QString& event) const { return int(log.count(event)); }
};

} // namespace

class TakenTargetTest : public QObject
{
    Q_OBJECT

private slots:
    void aHandlerThatTakesTheTargetAwayLeavesTheFocusInTheFieldBeingLeft()
    {
        const char* moves[] = {"{Return}", "{Tab}", "{Shift+Tab}", "{Right}", "{Down}", "SetFocus", "Click"};
        const char* handlers[] = {"a.Exit", "b.Enter", "a.Move"};
        const char* takings[] = {"hides", "disables", "destroys", "reparents"};
        QStringList failures;
        for (const bool dialog : {false, true}) {
            for (const QString move : moves) {
                for (const QString handler : handlers) {
                    if (handler == "a.Move" && !move.contains("Return") && !move.contains("Right") &&
                        !move.contains("Down"))
                        continue; // such a move is not reported
                    for (const QString taking : takings) {
                        Desk desk(dialog);
                        const auto takeAway = [&desk, taking] {
                            if (!desk.b)
                                return;
                            if (taking == "hides")
                                desk.b->hide();
                            else if (taking == "disables")
                                desk.b->setEnabled(false);
                            else if (taking == "destroys")
                                delete desk.b;
                            else
                                desk.b->setParent(&desk.elsewhere);
                        };
                        if (handler == "a.Exit")
                            connect(desk.a, &TQEdit::OnExit, takeAway);
                        else if (handler == "b.Enter")
                            connect(desk.b, &TQEdit::OnEnter, takeAway);
                        else
                            connect(desk.a, &TQEdit::OnMove, takeAway);

                        Type("5");
                        if (move == "SetFocus")
                            desk.b->SetFocus();
                        else if (move == "Click")
                            Click(desk.b);
                        else
                            Type(move);
                        const QString row =
                            QStringList{dialog ? "dialog" : "form", move, handler, taking}.join(' ');
                        const QString events = desk.log.join(' ');
                        Type("{Return}");
                        const std::pair<bool, const char*> checks[] = {
                            {ApplicationComponent == desk.a && desk.a->hasFocus(), "a has the focus"},
                            {desk.Count("a.Move") == (handler == "a.Move" ? 1 : 0), "a move is reported"},
                            {desk.Count("a.Enter") == desk.Count("a.Exit"), "a is entered after each exit"},
                            {!desk.b || desk.Count("b.Enter") == desk.Count("b.Exit"),
                             "b is left after each entry"},
                            {!desk.accepted && !desk.log.contains("ok.Clicked"), "OK is not pressed"},
                            {desk.a->text() == "5", "a keeps its text"},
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
};

TAVERNWICK_TEST(TakenTargetTest)
#include "TakenTargetTest.moc"
