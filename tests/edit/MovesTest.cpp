/*
 * Sends keys and clicks to forms of linked fields and checks where the focus ends, which events
 * were logged and which links remain. ChainForm links its fields left and right as they are added,
 * and the tests then rewire, hide, disable or delete some of them. TakeLog() empties the log as it
 * returns it, so each comparison covers only the events since the last one. Several tests also
 * check ApplicationComponent, a global that has to agree with the field in use.
 */
#include "Fields.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QRandomGenerator>

using namespace tavernwick;
using namespace tavernwick::test;

class MovesTest : public QObject
{
    Q_OBJECT

private slots:
    // The number after Move is the key code of the direction: 37 left, 38 up, 39 right, 40 down.
    // Up and Down have no link here, so they log a Move without an Exit. In the row with
    // {Tab}{Return}, c has no right neighbour and is entered again. A value of 99 exceeds the
    // maximum of 50, so it logs an Error and b is not left until Esc has restored 12.
    void eventsComeInOrder()
    {
        // Each row starts in b, between a and c.
        const std::pair<const char*, const char*> cases[] = {
            {"5{Return}", "b.Modified b.Exit c.Enter b.Move39"},
            {"{Return}{Return}", "b.Exit c.Enter b.Move39"}, // the first only removes the selection
            {"{Left}", "b.Exit a.Enter b.Move37"},
            {"{End}{Left}{Right}{Right}", "b.Exit c.Enter b.Move39"},
            {"{Shift+Right}", ""},
            {"{Home}{Shift+Left}", "b.Exit a.Enter b.Move37"},
            {"{Up}{Down}", "b.Move38 b.Move40"},
            {"{Tab}", "b.Exit c.Enter"},
            {"{Shift+Tab}", "b.Exit a.Enter"},
            {"{Tab}{Return}", "b.Exit c.Enter c.Exit c.Enter"},
            {"99{Return}", "b.Error"},
            {"99{Tab}", "b.Error"},
            {"99{Return}{Esc}{Tab}", "b.Error b.Exit c.Enter"},
        };
        for (const auto& [keys, events] : cases) {
            ChainForm form;
            form.AddEdit("a");
            auto* b = form.AddEdit("b", "ntInteger max=50");
            form.AddEdit("c");
            b->SetAsInteger(12);
            form.Show(b);
            Type(keys);
            // The keys stand on both sides so that a failed comparison names its row.
            QCOMPARE(keys + (": " + form.TakeLog()), keys + QString(": ") + events);
        }
    }

    void exitKeysAndMoveSettingsDecide()
    {
        ChainForm form;
        auto* a = form.AddEdit("a", "ntDateymd KeyPreview");
        auto* below = form.AddEdit("below");
        connect(a, &TQEdit::OnKeyDown, [&](QObject*, Word& key) { form.log << QString::number(key); });
        a->SetmvDown(below);
        // Cuts the link that AddEdit made to the next field, which leaves Down as the only way to
        // "below".
        a->SetmvRight(nullptr);
        a->SetExitKeys(ekMouse);
        form.Show(a);

        Type("2009/2/3");
        // OnKeyDown also logged the typed digits and slashes, which are of no interest here.
        form.log.clear();
        Type("{Down}{Return}");
        QCOMPARE(a->text(), "2009/02/03");
        a->SetExitKeys(ekReturn);
        a->SetMoveReturn(mkDown);
        Type("{Return}");
        // The first 40 and 13 come from keys that may not leave the field. The second Return moves
        // by way of Down, and its own 13 is logged only after the move it caused.
        QCOMPARE(form.TakeLog(), "40 13 a.Modified a.Exit below.Enter a.Move40 13");
        QCOMPARE(below->GetmvDirection(), vkDown);
    }

    void aRefusedChangeIsAskedAgainAndCanBeCancelled()
    {
        ChainForm form;
        auto* a = form.AddEdit("a", "ntInteger max=9999");
        auto* total = form.AddEdit("total", "ntInteger max=99999");
        a->SetAsInteger(7);
        Notices notices;
        // The handler changes another field of the chain, shows a message and refuses, all while
        // the value is being committed. The count in total shows how often it was asked.
        connect(a, &TQEdit::OnModifyEx, [&](QObject*, bool& accept) {
            total->SetAsInteger(total->GetAsInteger() + 1);
            ShowMessage("その値は使えません");
            accept = false;
        });
        form.Show(a);

        // One Return asks once.
        Type("1234{Return}");
        QCOMPARE(form.TakeLog(), "a.Modified");
        QCOMPARE(notices.messages.size(), 1);
        QCOMPARE(total->GetAsInteger(), 1);
        // The click tries to leave with the refused value still in the field, so the handler is
        // asked a second time and the focus stays in a.
        Click(total);
        QCOMPARE(form.TakeLog(), "a.Modified");
        QCOMPARE(ApplicationComponent, a);
        // Esc brings back 7, which is no change any more, so Tab leaves without a further
        // Modified.
        Type("{Esc}{Tab}");
        QCOMPARE(a->text(), "7");
        QCOMPARE(form.TakeLog(), "a.Exit total.Enter");
    }

    // The release is sent from inside OnExit, while the press that caused the exit is still being
    // handled. A button that took the press after its release would stay down, waiting for a
    // release that has already gone by.
    void aPressThatEndsDuringTheExitLeavesNoButtonDown()
    {
        ChainForm form;
        auto* a = form.AddEdit("a");
        auto* button = form.Add<QPushButton>("button");
        const QPoint place = button->geometry().center();
        // As when the handler shows a message box.
        connect(a, &TQEdit::OnExit,
                [&] { QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, place); });
        form.Show(a);
        QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, place);
        QVERIFY(button->hasFocus() && !button->isDown());
    }

    // A move passes over disabled, read-only and hidden fields until one can take it. If none is
    // found, the starting field is exited and entered again.
    void aMoveCrossesFieldsThatCannotTakeIt()
    {
        ChainForm form;
        auto* a = form.AddEdit("a");
        form.AddEdit("disabled")->setEnabled(false);
        form.AddEdit("readOnly", "readOnly");
        form.AddCombo("hidden")->hide();
        auto* b = form.AddEdit("b");
        auto* last = form.AddEdit("last");
        auto* button = form.Add<QPushButton>("button");
        last->SetmvRight(button);
        last->setEnabled(false);
        form.Show(a);

        Type("{Right}");
        QCOMPARE(form.FocusName(), "b");
        QCOMPARE(b->GetmvDirection(), vkRight);
        form.log.clear();
        Type("{Right}");
        // The disabled field leads on to a button, but the move does not end there and b is
        // entered again. Once b is linked to the button directly, Return reaches it.
        QCOMPARE(form.TakeLog(), "b.Exit b.Enter");
        b->SetmvRight(button);
        Type("{Return}");
        QCOMPARE(form.FocusName(), "button");
    }

    void aReadOnlyFieldHandsOnWithoutEvents()
    {
        ChainForm form;
        auto* a = form.AddEdit("a");
        auto* invalid = form.AddEdit("invalid", "ntInteger readOnly");
        form.AddEdit("b");
        invalid->setText("5");
        form.Show(a);
        Type("{Right}");
        // The read-only field in between logs neither Enter, Exit nor Modified, although its text
        // was set from code.
        QCOMPARE(form.TakeLog(), "a.Exit b.Enter a.Move39");
    }

    void aReadOnlyFieldNeverTrapsTheFocus()
    {
        ChainForm form;
        auto* a = form.AddEdit("a");
        auto* total = form.AddEdit("total", "ntInteger max=99 readOnly");
        total->SetmvRight(form.Add<QPushButton>("button"));
        // 100 is above the maximum of 99, an error the user cannot correct in a read-only field.
        // The move must go on to the button all the same, and the error stays recorded.
        total->SetAsInteger(100);
        form.Show(a);
        Type("{Return}");
        QCOMPARE(form.FocusName(), "button");
        QCOMPARE(total->GetErrorType(), erMaxValue);
    }

    void aClickBouncesOffAFieldWithoutTheMouseKey()
    {
        ChainForm form;
        auto* a = form.AddEdit("a");
        form.AddEdit("between");
        auto* b = form.AddEdit("b");
        b->SetExitKeys(b->GetExitKeys().setFlag(ekMouse, false));
        form.Show(a);
        Click(b);
        // The refused click still costs a an Exit and an Enter, but b logs nothing. Only the mouse
        // is shut out, as the keys reach b below.
        QCOMPARE(form.TakeLog(), "a.Exit a.Enter");
        Type("{Right}{Right}");
        QCOMPARE(form.FocusName(), "b");
    }

    // With a, b and c linked in a circle and none of them editable, a move has to stop by itself.
    // Among read-only fields it ends in c, the last one before the circle repeats; among disabled
    // ones start keeps the focus.
    void ringsEndAMove()
    {
        for (const char* property : {"readOnly", "enabled"}) {
            ChainForm form;
            auto* start = form.AddEdit("start");
            TQEdit* ring[] = {form.AddEdit("a"), form.AddEdit("b"), form.AddEdit("c")};
            ring[2]->SetmvRight(ring[0]);
            // The comparison gives true for readOnly and false for enabled, so one loop makes the
            // ring either read-only or disabled.
            for (TQEdit* field : ring)
                field->setProperty(property, property[0] == 'r');
            form.Show(start);
            Type("{Right}");
            QCOMPARE(form.FocusName(), property[0] == 'r' ? "c" : "start");
        }
    }

    void aCommitReachesTheChainOnce()
    {
        ChainForm form;
        auto* a = form.AddEdit("a");
        auto* combo = form.AddCombo("combo");
        auto* b = form.AddEdit("b", "ntDateymd");
        b->SetmvRight(a);
        combo->SetText("typed");
        b->setText("2009/2/3");
        // Updating a also commits the fields linked to it: the combo box takes over its text and b
        // writes its date in full as 2009/02/03. Since b leads back to a, the commit has to stop
        // there instead of going round again.
        a->Update();
        QCOMPARE(combo->GetCancelBuff(), "typed");
        QCOMPARE(b->GetCancelBuff(), "2009/02/03");
        QCOMPARE(QList({a->GetBroadCast(), combo->GetBroadCast(), b->GetBroadCast()}),
                 QList<Word>({1, 1, 1}));
    }

    void nothingPointsAtADestroyedField()
    {
        ChainForm form;
        auto* a = form.AddEdit("a");
        auto* b = form.AddEdit("b");
        auto* c = form.AddEdit("c");
        // Deletes b after Return has started the commit but before the move reaches it, so b must
        // not be used below.
        connect(a, &TQEdit::OnModified, [&] { delete b; });
        form.Show(a);
        Type("x{Return}");
        QVERIFY(!a->GetmvRight() && !c->GetmvLeft());

        auto* d = form.AddEdit("d");
        // A child added to a form that is already visible stays hidden in Qt until it is shown,
        // and a hidden one would not get the focus.
        d->show();
        d->SetFocus();
        QCOMPARE(c->GetmvUndefined(), d);
        // Deletes the field while it has the focus and is both the bounce target of c and
        // ApplicationComponent; both must become null.
        delete d;
        QVERIFY(!c->GetmvUndefined() && !ApplicationComponent);
    }

    // The row "-a-b" on Modified deletes both fields during the commit, so no Exit of a follows
    // and c is entered. With "-b" alone, a is exited and entered again. None of the rows logs a
    // Move.
    void aMoveWhoseHandlerTakesFieldsAwayEndsInALiveField()
    {
        // What the handler does to the field being left (a) and to the one that the move goes to (b): "-"
        // destroys it, "^" hides it, "~" disables it. Up leads to a hidden field and on to none. Where the
        // move cannot end, the field being left keeps the focus; where that one is gone as well, the next
        // field in the form's order takes it.
        const std::tuple<const char*, const char*, QString, const char*> cases[] = {
            {"Modified", "-b", "7{Return}", "a: a.Modified a.Exit a.Enter"},
            {"Modified", "-b", "7{Right}", "a: a.Modified a.Exit a.Enter"},
            {"Modified", "-b", "7{Tab}", "a: a.Modified a.Exit a.Enter"},
            {"Exit", "-b", "{End}{Return}", "a: a.Exit a.Enter"},
            {"Exit", "-b", "{Down}", "a: a.Exit a.Enter"},
            {"Exit", "-b", "7{Tab}", "a: a.Modified a.Exit a.Enter"},
            {"Exit", "-b", "1234", "a: a.Modified a.Exit a.Enter"}, // it fills up and moves on
            {"Exit", "^b", "7{Down}", "a: a.Modified a.Exit a.Enter"},
            {"Modified", "~b", "7{Down}", "a: a.Modified a.Exit a.Enter"},
            {"Modified", "-a-b", "7{Return}", "c: a.Modified c.Enter"},
            {"Exit", "-a-b", "7{Down}", "c: a.Modified a.Exit c.Enter"},
            {"Exit", "-a-b", "7{Tab}", "c: a.Modified a.Exit c.Enter"},
            {"Exit", "-a-b", "1234", "c: a.Modified a.Exit c.Enter"},
            {"Exit", "~a-b", "7{Return}", "c: a.Modified a.Exit c.Enter"},
            {"Modified", "-a", "7{Up}", "b: a.Modified b.Enter"},
            {"Exit", "-a", "{Escape}{Up}", "b: a.Exit b.Enter"},
            {"Exit", "~a", "7{Up}", "b: a.Modified a.Exit b.Enter"},
        };
        for (const auto& [handler, taken, keys, events] : cases) {
            ChainForm form;
            // These pointers turn null when a handler deletes the field. The handler can run again
            // on a later exit and skips what is already gone.
            QPointer<TQEdit> a = form.AddEdit("a", "ntInteger max=9999 MoveFullChar");
            QPointer<TQEdit> b = form.AddEdit("b");
            form.AddEdit("c");
            TQEdit* hidden = form.AddEdit("d");
            hidden->hide();
            a->SetmvDown(b);
            a->SetmvUp(hidden);
            const auto takeAway = [&a, &b, taken = QString(taken)] {
                for (TQEdit* field : {a.data(), b.data()}) {
                    if (!field)
                        continue;
                    if (taken.contains("-" + field->objectName()))
                        delete field;
                    else if (taken.contains("~" + field->objectName()))
                        field->setEnabled(false);
                    else if (taken.contains("^" + field->objectName()))
                        field->hide();
                }
            };
            QString(handler) == "Modified" ? connect(a, &TQEdit::OnModified, takeAway)
                                           : connect(a, &TQEdit::OnExit, takeAway);
            form.Show(a);
            Type(keys);
            const QString focus = form.FocusName();
            QCOMPARE(keys + " " + taken + ": " + focus + ": " + form.TakeLog(),
                     keys + " " + taken + ": " + events);
            // Checks that the global follows the focus even when the field it named was deleted or
            // disabled in the middle of a move.
            QCOMPARE(ApplicationComponent, form.focusWidget());
            // The remaining field must still accept input. After "1234" one Backspace can empty a
            // only if its whole text was selected on return.
            Type("{Backspace}5{Return}");
            QCOMPARE(form.findChild<TQEdit*>(focus)->text(), "5");
        }
    }

    // A click makes the clicked field the bounce target of the fields its links lead to. After
    // Click(b) all four hold b. Once c no longer leads to d, clicking c changes the ring alone and
    // d keeps b.
    void aBounceTargetReachesTheFieldsLinkedNowAndNoOthers()
    {
        ChainForm form;
        auto* a = form.AddEdit("a");
        auto* b = form.AddEdit("b");
        auto* c = form.AddEdit("c");
        auto* d = form.AddEdit("d");
        c->SetmvRight(a); // a ring of a, b and c, and d one way from c
        a->SetmvLeft(c);
        d->SetmvLeft(nullptr);
        c->SetmvDown(d);
        // Captures a by reference because it is set to null below, and a null field is then listed
        // as "-".
        const auto bounces = [&a, b, c, d] {
            QStringList targets;
            for (const TQEdit* field : {a, b, c, d})
                targets << (field && field->GetmvUndefined() ? field->GetmvUndefined()->objectName() : "-");
            return targets.join(' ');
        };
        form.Show(a);
        Click(b);
        QCOMPARE(bounces(), "b b b b");
        c->SetmvDown(nullptr);
        Click(a);
        Click(c);
        QCOMPARE(bounces(), "c c c b");
        // Take c out of the ring.
        for (TQEdit* field : {a, b})
            field->SetmvRight(field == a ? b : nullptr);
        // Together with the loop above, this leaves a and b linked to each other and c on its own,
        // so the next click in a changes only those two.
        a->SetmvLeft(nullptr);
        c->SetmvLeft(nullptr);
        c->SetmvRight(nullptr);
        Click(a);
        QCOMPARE(bounces(), "a a c b");
        // exchange() sets a to null before the delete, so bounces() never touches the destroyed
        // field. The target that b held was a, so it must be cleared too.
        delete std::exchange(a, nullptr);
        QCOMPARE(bounces(), "- - c b");
    }

    // The links are given by name only, the first before b even exists, and the form is destroyed
    // without being shown. The pointer turning null proves that b went with it.
    void aFormWhoseLinksWereNeverUsedCanBeDestroyed()
    {
        auto form = std::make_unique<ChainForm>();
        form->Add<TQEdit>("a")->SetmvRightName("b");
        const QPointer<TQEdit> b = form->Add<TQEdit>("b");
        b->SetmvLeftName("a");
        form.reset();
        QVERIFY(!b);
    }

    // Only fields 0, 2500 and 4999 can take a move. The first Right crosses 2499 read-only fields
    // and the second 2498 disabled ones, so a walk that called itself for each field would go
    // thousands of calls deep. The last lines check that a change at the far end reaches the first
    // field.
    void aVeryLongChainNeedsNoDeepStack()
    {
        QWidget form;
        QList<TQEdit*> fields;
        for (int i = 0; i < 5000; ++i) {
            fields << new TQEdit(&form);
            fields[i]->setReadOnly(i > 0 && i < 2500);
            fields[i]->setEnabled(i <= 2500 || i == 4999);
            if (i > 0) {
                fields[i - 1]->SetmvRight(fields[i]);
                fields[i]->SetmvLeft(fields[i - 1]);
            }
        }
        // The form is not active yet; Qt remembers the field and gives it the focus on activation.
        fields[0]->setFocus();
        Activate(form);
        Type("{Right}");
        QVERIFY(fields[2500]->hasFocus());
        Type("{Right}");
        QVERIFY(fields[4999]->hasFocus());
        fields[4999]->SetAsString("x");
        QCOMPARE(fields[0]->GetBroadCast(), 1);
    }

    void randomUseNeverLeavesAnInvalidFieldBehind()
    {
        Notices notices;
        ChainForm form;
        QList<TQEdit*> edits;
        // The setup words double as object names, so a log entry tells what kind of field it came
        // from.
        for (const char* setUp :
             {"len=6 MoveFullChar", "ntInteger max=999 min=-9",
              "ntCurrency fp=2 max=9999 right FirstPressClear", "ntZeroFillInteger max=999 ZeroDisp",
              "readOnly", "ntDateymd", "ntTimehm MoveFullChar"})
            edits << form.AddEdit(setUp, setUp);
        QList<QWidget*> fields(edits.begin(), edits.end());
        fields << form.AddCombo("combo") << form.AddCombo("list", csDropDownList);
        SetMvChain(&form);

        // A fixed seed repeats the same steps on every run. The handlers below draw from the same
        // generator, so a change in how often they run shifts all later steps.
        QRandomGenerator random(2026);
        const auto pick = [&](const auto& list) { return list[random.bounded(int(list.size()))]; };
        for (TQEdit* edit : edits) {
            // Runs at the moment a field is left, whichever key, click or assignment caused it,
            // and requires that no error remains.
            connect(edit, &TQEdit::OnExit, [edit] { QCOMPARE(edit->GetErrorType(), erNone); });
            connect(edit, &TQEdit::OnModifyEx, [&](QObject*, bool& accept) {
                // Refuses one change in eight and, independently, throws in one of eight.
                accept = random.bounded(8) > 0;
                if (random.bounded(8) == 0)
                    throw Exception("handler");
            });
        }
        // Return and Esc are listed twice to come up twice as often as the other keys.
        const QStringList keys{"1",           "2",      "0",           "9",           "-",           ".",
                               "/",           "あ",     "😀",           "{Return}",    "{Return}",    "{Tab}",
                               "{Shift+Tab}", "{Left}", "{Right}",     "{Up}",        "{Down}",      "{Esc}",
                               "{Esc}",       "{Del}",  "{Backspace}", "{Ctrl+Down}", "{Shift+Down}"};
        // Includes input that is awkward to convert or show: 400 nines, half of a surrogate pair,
        // a null character and a line break.
        const QStringList texts{
            "",       "0",   "12", "-1.5", "2009/2/3", "9:30", "1e9", QString(400, u'9'), QChar(0xD800),
            QChar(0), "a\nb"};
        form.Show(edits[0]);
        for (int step = 0; step < 4000; ++step) {
            // Values 4 to 15 type a key, so three steps in four are key presses.
            switch (random.bounded(16)) {
            case 0:
                Click(pick(fields), QPoint(5, 5));
                break;
            case 1:
                pick(edits)->SetAsString(pick(texts));
                break;
            case 2:
                QGuiApplication::clipboard()->setText(pick(texts));
                Type("{Shift+Ins}");
                break;
            case 3:
                // The focused field is left alone. Any other is disabled with a chance of one in
                // four and enabled otherwise, so fields come back into use.
                if (QWidget* field = pick(fields); !field->hasFocus())
                    field->setEnabled(random.bounded(4) > 0);
                break;
            default:
                Type(pick(keys));
            }
            QVERIFY(fields.contains(form.focusWidget()));
        }
        // Guards against a run that proves nothing because the focus hardly moved or hardly any
        // value was rejected.
        QVERIFY(form.log.filter("Exit").size() > 300 && form.log.filter("Error").size() > 30);
        // An exception with any other text would raise the total but not the count.
        QCOMPARE(notices.exceptions.count("handler"), notices.exceptions.size());
    }
};

TAVERNWICK_TEST(MovesTest)
#include "MovesTest.moc"
