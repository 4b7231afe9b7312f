/*
 * Records the exits, entries and clicks of small forms as a text log and compares their order. The
 * cases move the focus by Tab, mouse and program, while exit handlers refuse the move, open a
 * message box, throw or delete the target. Others check that message boxes and menus do not count
 * as leaving, that a hold affects one window, and how a panel's events surround those of its
 * contents.
 */
#include <support/Form.h>
#include <support/Input.h>
#include <support/Notices.h>
#include <support/Test.h>

#include <tavernwick/platform/Exception.h>
#include <tavernwick/platform/controls/CustomEdit.h>
#include <tavernwick/platform/controls/Panel.h>

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

using namespace tavernwick;
using namespace tavernwick::test;

namespace {

struct TwoEdits : Form {
    TCustomEdit* a = LogFocus(Add<TCustomEdit>("a"));
    // Guarded, because an exit handler may delete this edit; the pointer then reads as null
    // instead of dangling.
    QPointer<TCustomEdit> b = LogFocus(Add<TCustomEdit>("b"));
    QPushButton* button = Add<QPushButton>("button");

    TwoEdits()
    {
        Log(button, &QPushButton::clicked, "Clicked");
        // The tests' first logs begin with what happens after this, so the entry into a on showing
        // must not be left in the log.
        Show(a);
    }
};

void ShowAndDismissMessageBox()
{
    QMessageBox box(QMessageBox::NoIcon, {}, "?");
    // exec() does not return until the box is closed, so the key has to be queued beforehand. The
    // zero timer fires inside the box's own event loop, where Return presses the default button.
    QTimer::singleShot(0, &box, [&] {
        Activate(box);
        Type("{Return}");
    });
    box.exec();
}

} // namespace

class FocusTest : public QObject
{
    Q_OBJECT

private slots:
    void exitComesBeforeEntry()
    {
        TwoEdits form;
        Type("{Tab}");
        QCOMPARE(form.TakeLog(), "a.Exit b.Enter");
        Click(form.button);
        QCOMPARE(form.TakeLog(), "b.Exit button.Clicked");
        form.a->setFocus();
        QCOMPARE(form.TakeLog(), "a.Enter");
    }

    void takingTheFocusBackEndsTheMove()
    {
        TwoEdits form;
        const auto refusal = connect(form.a, &TCustomEdit::OnExit, form.a, [&] { form.a->SetFocus(); });
        // Each move starts with the focus in a, which the refusal of the previous one has kept
        // there. The log must show neither an entry nor, for the button, a click: a refused move
        // cancels the click that caused it.
        const std::function<void()> moves[] = {
            [] { Type("{Tab}"); },
            [&] { Click(form.b); },
            [&] { Click(form.button); },
            [&] { form.button->setFocus(); },
        };
        for (const auto& move : moves) {
            move();
            QCOMPARE(form.TakeLog(), "a.Exit");
            QCOMPARE(QApplication::focusWidget(), form.a);
        }
        disconnect(refusal);
        Click(form.button);
        QCOMPARE(form.TakeLog(), "a.Exit button.Clicked");
    }

    void aMessageBoxWhileLeavingChangesNothing()
    {
        for (const bool refuse : {true, false}) {
            TwoEdits form;
            connect(form.a, &TCustomEdit::OnExit, form.a, [&] {
                ShowAndDismissMessageBox();
                if (refuse)
                    form.a->SetFocus();
            });
            Click(form.b);
            // The message box has taken the activation away from the form, which needs it back
            // before the focus is checked.
            Activate(form);
            QCOMPARE(form.TakeLog(), refuse ? "a.Exit" : "a.Exit b.Enter");
            QCOMPARE(form.FocusName(), refuse ? "a" : "b");
        }
    }

    void otherWindowsAndMenusAreNotLeaving()
    {
        TwoEdits form;
        Type("12");
        ShowAndDismissMessageBox();
        Activate(form);

        QMenuBar bar(&form);
        QMenu* menu = bar.addMenu("&File");
        menu->addAction("Open");
        bar.show();
        bar.setFocus(Qt::MenuBarFocusReason);
        QVERIFY(form.a->Focused());
        form.a->setFocus(Qt::MenuBarFocusReason);
        menu->popup({});
        menu->close();

        Activate(form);
        Type("3");
        QCOMPARE(form.TakeLog(), "");
        // The 3 lands behind the 12 only if coming back neither selected the text nor moved the
        // cursor; a selection would have been overwritten.
        QCOMPARE(form.a->text(), "123");
    }

    // A hold keeps back the exits and entries of its own window, and no other's.
    void aHoldKeepsToItsWindow()
    {
        TwoEdits first, second;
        Activate(first);
        {
            const FocusHold hold(second.a);
            first.b->setFocus();
            QCOMPARE(first.TakeLog(), "a.Exit b.Enter");
        }
        {
            // The move from b to a happens at once, but its log stays empty until the block ends
            // and the hold is destroyed. Then both events arrive in their usual order.
            const FocusHold hold(first.a);
            first.a->setFocus();
            QCOMPARE(first.TakeLog(), "");
        }
        QCOMPARE(first.TakeLog(), "b.Exit a.Enter");
        QCOMPARE(second.TakeLog(), "");
    }

    void containersAreEnteredAndLeftAroundTheirContents()
    {
        Form form;
        auto* outside = form.LogFocus(form.Add<TCustomEdit>("outside"));
        auto* panel = form.LogFocus(form.Add<TPanel>("panel"));
        form.LogFocus(form.Add<TCustomEdit>("a", panel));
        form.LogFocus(form.Add<TCustomEdit>("b", panel));
        form.Log(panel, &TPanel::OnKeyDown, "KeyDown");
        form.Show(outside);
        // Tab goes from outside to a, then to b, then round to outside. The panel is entered and
        // left once, not between a and b, and F5 typed in a must not show up as the panel's
        // OnKeyDown.
        Type("{Tab}{F5}{Tab}{Tab}");
        QCOMPARE(form.TakeLog(),
                 "outside.Exit panel.Enter a.Enter a.Exit b.Enter b.Exit panel.Exit outside.Enter");
    }

    void handlersMayThrowOrDeleteTheTarget()
    {
        for (const bool byMouse : {true, false}) {
            Notices notices;
            TwoEdits form;
            connect(form.a, &TCustomEdit::OnExit, form.a, [&] {
                delete form.b;
                throw Exception("失敗");
            });
            byMouse ? Click(form.b) : Type("{Tab}");
            QCOMPARE(notices.exceptions, QStringList{"失敗"});
            // The exit from a counts although its target was deleted and the handler threw, so
            // clicking a enters it anew.
            Click(form.a);
            QCOMPARE(form.TakeLog(), "a.Exit a.Enter");
        }
    }
};

TAVERNWICK_TEST(FocusTest)
#include "FocusTest.moc"
