/*
 * Feeds keys, pastes, drops and input method events to fields on a real window, and compares the
 * text, the logged events and the field that has the focus. A typical test adds fields with a
 * set-up string such as "ntInteger max=99", sets a value, shows the form with one field focused,
 * sends the input and clicks the next field. The click makes the field check and format what it
 * holds, and a value it refuses keeps the focus there. The clipboard is shared by the tests, so a
 * test that pastes fills it first.
 */
#include "Fields.h"

#include <tavernwick/common/NumberText.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMenu>

using namespace tavernwick;
using namespace tavernwick::test;

class TypingTest : public QObject
{
    Q_OBJECT

private slots:
    // Here typed is the text while the field still has the focus, and left the text after the
    // click on the next field. For "1a2,3+4.5 6" that is 12345 and then 12,345: keys that do not
    // fit the kind are dropped, and the comma comes on leaving. With len=5 a kana counts as two,
    // so あい takes four, う no longer fits and x fills the last place.
    void keysInTextAndErrorOut_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        QTest::addColumn<TErrorType>("error");

        // A row without a sixth value expects erNone. A new numeric row needs a max: a bare
        // ntInteger refuses 5 with erMaxValue.
        struct Case {
            const char *setUp, *before, *keys, *typed, *left;
            TErrorType error = erNone;
        };
        // clang-format off
        const Case cases[] = {
            {"ntInteger max=99999", "", "1a2,3+4.5 6", "12345", "12,345"},
            {"ntInteger max=999 min=-99", "", "--4-2", "-42", "-42"},
            {"ntInteger max=999 min=-99", "-12", "-45", "-45", "-45"},
            {"ntInteger max=999 min=-99 right", "12", "-{Ctrl+Home}", "12", "12"},
            {"ntInteger max=999 min=-99 MoveFullChar", "12", "{Home}-", "-12", "-12"},
            {"ntInteger", "", "5", "5", "5", erMaxValue},
            {"ntInteger max=99 min=10", "", "5", "5", "5", erMinValue},
            {"ntInteger max=99 min=10", "", "0", "0", ""},
            {"ntInteger max=99 ZeroDisp", "7", "0", "0", "0"},
            {"ntInteger max=99 Need", "", "", "", "", erNeeded},
            {"ntInteger max=99 Need right", "", "", "", "", erNeeded},
            {"ntInteger max=9223372036854775807", "", "999999999999999999", "999999999999999999", "999,999,999,999,999,999"},
            {"ntInteger max=9223372036854775807 min=-9223372036854775808", "", "-5", "-5", "-5"},
            {"ntExtend fp=2 max=100000", "", "1234.5.", "1234.5", "1,234.50"},
            {"ntExtend nocomma fp=2 max=100000", "", "1234.5", "1234.5", "1234.50"},
            {"ntCurrency fp=4 max=999999999999", "", "123456789012.3456", "123456789012.3456", "123,456,789,012.3456"},
            {"ntCurrency fp=2 max=9999 right FirstPressClear", "1234", "5.5", "5.5", "5.50"},
            {"ntCurrency fp=2 max=9999 right FirstPressClear", "1234", ".", ".", ""},
            {"ntCurrency fp=2 max=9999 right", "12", "{Home}3", "123", "123.00"},
            {"ntCurrency fp=2 max=9999 right", "12", "{Del}3", "3", "3.00"},
            {"ntCurrency fp=2 max=9999", "1.5", "77{Esc}", "1.5", "1.50"},
            {"ntZeroFillInteger max=99999", "", "4-2", "42", "00042"},
            {"ntZeroFillInteger max=99999 ZeroDisp", "42", "{Backspace}", "", ""},
            {"ntZeroFillInteger max=9999999999999999", "", "9999999999999998", "9999999999999998", "9999999999999998"},
            {"ntDateymd", "", "2009-2.3", "2009/2/3", "2009/02/03"},
            {"ntDateymd", "", "2009*02:31", "2009/02/31", "2009/02/31", erDate},
            {"ntDateymd", "", "2009/2", "2009/2", "2009/2", erDate},
            {"ntDateymd Need", "", "x", "", "", erNeeded},
            {"ntDateym", "", "2009+2", "2009/2", "2009/02"},
            {"ntTimehm", "", "9.5", "9:5", "09:05"},
            {"ntTimehm", "", "12", "12", "12:00"},
            {"ntTimehm", "", "25/00", "25:00", "25:00", erTime},
            {"ntTimehms", "", "1+2-3", "1:2:3", "01:02:03"},
            {"nocomma", "", "a,b-'", "ab-'", "ab-'"},
            {"len=5", "", "あいう😀x", "あいx", "あいx"},
            {"", "old", "new{Esc}", "old", "old"},
            {"right FirstPressClear", "old", "{Ctrl+C}{Ctrl+Z}", "old", "old"},
            {"right FirstPressClear len=3 MoveFullChar readOnly", "old", "x{Del}", "old", "old"},
        };
        // clang-format on
        for (const Case& c : cases)
            QTest::addRow("%s: %s", c.setUp, c.keys)
                << c.setUp << c.before << c.keys << c.typed << c.left << c.error;
    }

    void keysInTextAndErrorOut()
    {
        QFETCH(QString, setUp);
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(TErrorType, error);
        ChainForm form;
        auto* edit = form.AddEdit("edit", setUp);
        auto* next = form.AddEdit("next");
        edit->SetAsString(before);
        form.Show(edit);

        Type(keys);
        QTEST(edit->text(), "typed");
        Click(next);
        QTEST(edit->text(), "left");
        QCOMPARE(edit->GetErrorType(), error);
        QCOMPARE(form.FocusName(), error == erNone ? "next" : "edit");
    }

    // Types figures at the limits of the field and just inside them, then sets the same limits
    // from code. The longest figure still fits a 64-bit integer but lies beyond 2^53, where a
    // double no longer holds every whole number, so a detour through a double would show up as
    // changed digits.
    void bothLimitsCanBeTypedWhole()
    {
        for (const QString digits : {"999", "9999999999", "999999999999999", "999999999999999999"}) {
            // For 999 this is 998, and 998.99 is then the highest figure with two decimals below
            // the limit.
            const QString almost = digits.chopped(1) + "8";
            for (const QString kind : {"ntInteger", "ntExtend fp=2", "ntCurrency fp=2 nocomma"}) {
                const QString setUp = kind + " max=" + digits + " min=-" + digits;
                QStringList figures{digits, u'-' + digits};
                if (kind != "ntInteger")
                    figures << almost + ".99" << u'-' + almost + ".99";
                for (const QString& figure : figures) {
                    ChainForm form;
                    auto* edit = form.AddEdit("edit", setUp);
                    auto* next = form.AddEdit("next");
                    form.Show(edit);
                    Type(figure);
                    Click(next);
                    // The field may show the figure with commas or added zeros, so its value is
                    // normalized before the compare. The set-up stands on both sides to make a
                    // failure name its case.
                    QCOMPARE(setUp + u' ' + NormalizeNumber(edit->GetAsString()) + u' ' + form.FocusName(),
                             setUp + u' ' + figure + " next");
                }
                // A bare edit without a form: no key or change of focus takes part here, just the
                // setters and getters. The upper limit goes in as an integer and comes out as
                // text, the lower one the other way round.
                TQEdit edit;
                SetUp(&edit, setUp);
                edit.SetAsInteger(digits.toLongLong());
                QCOMPARE(NormalizeNumber(edit.GetAsString()), digits);
                edit.SetAsString(u'-' + digits);
                QCOMPARE(edit.GetAsInteger(), -digits.toLongLong());
            }
        }
    }

    // Under FirstPressClear a 7 replaces the whole value, while a separator key is added to it.
    // The six separator keys all give the sign of the kind: "*" turns "2026/12/30" into
    // "2026/12/30/" and "12:34:56" into "12:34:56:".
    void onlyADigitClearsADateOrATimeOnTheFirstPress()
    {
        for (const auto& [setUp, before] :
             {std::pair("ntDateymd", "2026/12/30"), {"ntTimehms", "12:34:56"}}) {
            for (const QString key : {"/", ":", "*", "+", "-", ".", "7"}) {
                ChainForm form;
                auto* edit = form.AddEdit("edit", setUp + QString(" right FirstPressClear len=12"));
                edit->SetAsString(before);
                form.Show(edit);
                Type(key);
                const QString separator = edit->GetNumericType() == ntDateymd ? "/" : ":";
                QCOMPARE(key + u' ' + edit->text(), key + u' ' + (key == "7" ? key : before + separator));
            }
        }
    }

    // Entering and leaving a field without editing must neither change its text nor log Modified.
    // An empty ntZeroFillInteger, for example, must stay empty and not turn into a zero or be held
    // back by min=1.
    void passingThroughChangesNoValue()
    {
        const std::pair<const char*, QStringList> cases[] = {
            {"ntInteger max=99999", {"", "12345"}},
            {"ntInteger max=99999 ZeroDisp", {"", "0", "12345"}},
            {"ntInteger max=99999 ZeroDisp Need", {"0"}},
            {"ntExtend fp=6 max=9", {"1.234567"}},
            {"ntZeroFillInteger max=999 min=1", {"", "7"}},
            {"ntZeroFillInteger max=999 ZeroDisp Need", {"0"}},
        };
        for (const auto& [setUp, values] : cases) {
            for (const QString alignment : {"", " right"}) {
                ChainForm form;
                auto* other = form.AddEdit("other");
                auto* edit = form.AddEdit("edit", setUp + alignment);
                form.Show(other);
                for (const QString& value : values) {
                    edit->SetAsString(value);
                    const QString shown = edit->text();
                    Type("{Right}{Left}{Right}{Esc}");
                    Click(other);
                    QVERIFY2(edit->text() == shown && form.FocusName() == "other" &&
                                 !form.TakeLog().contains("Modified"),
                             qPrintable(setUp + alignment + ": " + shown + " became " + edit->text()));
                }
            }
        }
    }

    // A refused paste leaves the old text whole; nothing is cut to fit. "99999" is refused against
    // max=999, and "1,5" because its comma does not stand before three digits, although "12,345"
    // is taken. "1.234" has one decimal too many for fp=2.
    void aPasteIsWhatTheClerkWouldHaveTyped_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("left"); // null when the paste is refused

        struct Case {
            const char *setUp, *before, *pasted, *left = nullptr;
        };
        const char* const integer = "ntInteger max=999 min=-999";
        const char* const amount = "ntCurrency fp=2 max=9999999";
        // clang-format off
        const Case cases[] = {
            {integer, "5", "12 ", "12"},
            {integer, "5", "\u3000１２３\t", "123"},
            {integer, "5", "\u221212", "-12"},
            {integer, "5", "\uFF0D12", "-12"},
            {integer, "5", "\u201012", "-12"},
            {integer, "5", "\u201312", "-12"},
            {integer, "5", "1 2"},
            {integer, "5", "1\u00A02"},
            {integer, "5", "1e2"},
            {integer, "5", "--5"},
            {integer, "5", "\u0661\u0662"},
            {integer, "5", "1.5"},
            {integer, "5", "12a"},
            {integer, "5", "99999"},
            {"ntInteger max=99999", "5", "12,345", "12,345"},
            {"ntInteger max=99999", "5", "1,5"},
            {amount, "5", "￥1,000"},
            {amount, "5", "１，０００．５", "1,000.50"},
            {amount, "5", "1.234"},
            {amount, "5", "1.2.3"},
            {"ntZeroFillInteger max=99999", "5", "4,2"},
            {"ntZeroFillInteger max=99999", "5", "１２", "00012"},
            {"ntDateymd", "2026/12/30", " ２０２４－０５－０６ ", "2024/05/06"},
            {"ntDateymd", "2026/12/30", "2024年5月6日"},
            {"ntTimehm", "12:00", "９．３０", "09:30"},
            {"nocomma", "old", "a,b"},
            {"", "old", "a\r\nb\tc", "a b c"},
        };
        // clang-format on
        for (const Case& c : cases) {
            QTest::addRow("%s: %s", c.setUp, c.pasted)
                << c.setUp << c.before << c.pasted << (c.left ? QString(c.left) : QString());
        }
    }

    void aPasteIsWhatTheClerkWouldHaveTyped()
    {
        QFETCH(QString, setUp);
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        QFETCH(QString, left);
        for (const QString keys : {"{Shift+Ins}", "{Ctrl+V}"}) {
            ChainForm form;
            auto* edit = form.AddEdit("edit", setUp);
            auto* next = form.AddEdit("next");
            edit->SetAsString(before);
            const QString committed = edit->text();
            form.Show(edit);
            QGuiApplication::clipboard()->setText(pasted);
            Type("{Ctrl+A}" + keys);
            Click(next);
            QCOMPARE(edit->text(), left.isNull() ? committed : left);
            // A refused paste counts as no edit: the log for "12a" is just edit.Exit next.Enter,
            // with no edit.Modified before it.
            QCOMPARE(form.TakeLog(), QString(left.isNull() ? "" : "edit.Modified ") + "edit.Exit next.Enter");
        }
    }

    // Text that cannot be read as a number must give an error on leaving, and must not overwrite a
    // value when it is set from code. A zero would pass max=999 unnoticed, so falling back to it
    // would silently lose the entry.
    void aTextThatIsNoNumberIsNeverTakenForZero()
    {
        for (const QString setUp :
             {"ntInteger max=999", "ntExtend fp=2 max=999", "ntZeroFillInteger max=999"}) {
            for (const QString text : {"12 x", "1e2", "--5", "4 2", "1,5"}) {
                ChainForm form;
                auto* edit = form.AddEdit("edit", setUp);
                auto* next = form.AddEdit("next");
                form.Show(edit);
                // setText puts the text in without the checks that keys and pastes go through. It
                // also resets the modified flag of a QLineEdit, so setModified has to come after
                // it to make the text count as the user's own.
                edit->setText(text);
                edit->setModified(true);
                Click(next);
                QCOMPARE(setUp + u' ' + edit->text() + u' ' + form.FocusName(),
                         setUp + u' ' + text + " edit");
                QCOMPARE(edit->GetErrorType(), erNotValue);
                edit->SetAsString("7");
                edit->SetAsString(text);
                QCOMPARE(edit->GetAsInteger(), 7);
            }
        }
    }

    void cutUndoAndPasteWorkInEveryKind()
    {
        for (const QString setUp :
             {"ntInteger max=99999", "ntZeroFillInteger max=99999", "ntDateymd", "ntTimehms"}) {
            ChainForm form;
            auto* edit = form.AddEdit("edit", setUp);
            form.Show(edit);
            Type("12{Ctrl+A}{Ctrl+X}");
            QCOMPARE(setUp + u' ' + QGuiApplication::clipboard()->text() + u'|' + edit->text(),
                     setUp + " 12|");
            // Undo brings 12 back, End drops any selection and puts the caret behind it, and the
            // paste adds the second 12. Without End the paste could replace the restored text.
            Type("{Ctrl+Z}{End}{Ctrl+V}");
            QCOMPARE(setUp + u' ' + edit->text(), setUp + " 1212");
        }
    }

    void theMenuPastesAsTheKeysDo()
    {
        ChainForm form;
        auto* edit = form.AddEdit("edit", "ntInteger max=999");
        form.Show(edit);
        edit->SetAsString("5");
        for (const auto& [pasted, shown] : {std::pair("12a", "5"), {"１２ ", "12"}}) {
            QGuiApplication::clipboard()->setText(pasted);
            edit->selectAll();
            QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, edit->rect().center(),
                                        edit->mapToGlobal(edit->rect().center()));
            // The menu opens without blocking, so control returns here while it is up and it can
            // be found as the active popup.
            QApplication::sendEvent(edit, &menuAsked);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            const QList<QAction*> actions = menu->actions();
            // The action is found by its shortcut, which QLineEdit puts behind a tab in the label,
            // because the words of the label change with the language.
            const auto paste = std::ranges::find_if(actions, [](QAction* action) {
                return action->text().endsWith(
                    "\t" + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText));
            });
            QVERIFY(paste != actions.end());
            (*paste)->trigger();
            // Triggering the action from code does not close the menu, and the next round must
            // find its own menu as the active popup.
            menu->close();
            QCOMPARE(edit->text(), shown);
        }
    }

    void aDroppedTextIsTakenAsAPasteIs()
    {
        const std::tuple<const char*, const char*, QString> cases[] = {
            // set-up, dropped, text after (null when the drop is refused)
            {"ntInteger max=999 min=-999", "\u2212１２ ", "-12"},
            {"ntInteger max=999", "1.5", QString()},
            {"ntInteger max=999", "12a", QString()},
            {"ntDateymd", "２０２４－０５－０６", "2024/05/06"},
            {"", "a\r\nb", "a b"},
        };
        for (const auto& [setUp, dropped, left] : cases) {
            ChainForm form;
            auto* edit = form.AddEdit("edit", setUp);
            auto* next = form.AddEdit("next");
            form.Show(edit);
            // Emptied first, so the text after a drop is the dropped text alone and a refused drop
            // leaves nothing.
            Type("{Ctrl+A}{Backspace}");
            const bool taken = DropText(edit, dropped);
            Click(next);
            QCOMPARE(QString(setUp) + u' ' + edit->text(),
                     QString(setUp) + u' ' + (left.isNull() ? "" : left));
            QCOMPARE(taken, !left.isNull());
        }
    }

    void aPasteGoesInAtTheCaret()
    {
        ChainForm form;
        auto* edit = form.AddEdit("edit", "ntExtend fp=2 max=99999");
        form.Show(edit);
        QGuiApplication::clipboard()->setText("５");
        // 12 and a paste give 125, then .3 makes 125.3 and the next paste 125.35. The one after
        // that would add a third decimal, which fp=2 refuses. After Home the last paste goes in
        // front: 5125.35.
        Type("12{Shift+Ins}.3{Shift+Ins}{Shift+Ins}{Home}{Shift+Ins}");
        QCOMPARE(edit->text(), "5125.35");
        // A figure that would be too long for the field is not cut.
        QGuiApplication::clipboard()->setText("12345678901");
        Type("{Ctrl+A}{Ctrl+V}");
        QCOMPARE(edit->text(), "5125.35");
        Type("{Ctrl+A}{Ctrl+X}");
        QCOMPARE(QGuiApplication::clipboard()->text() + u'|' + edit->text(), "5125.35|");
        Type("{Ctrl+Z}");
        QCOMPARE(edit->text(), "5125.35");
    }

    void aFullFieldMovesOn()
    {
        ChainForm form;
        auto* first = form.AddEdit("first", "len=3 MoveFullChar");
        form.AddEdit("hidden")->hide();
        auto* second = form.AddEdit("second", "MoveFullChar");
        first->SetAsString("old");
        form.Show(first);

        Type("ab~");
        QCOMPARE(form.FocusName(), "first");
        // The c fills first to abc; d and e go on to second, past the hidden field in between.
        Type("{Backspace}{Home}cde");
        QCOMPARE(first->text(), "abc");
        QCOMPARE(second->text(), "de");

        Click(first);
        first->selectAll();
        // The commit replaces the selected abc with as much as fits, 123. The rest, 45, goes to
        // second and takes the place of de.
        Compose({"12345"});
        QCOMPARE(first->text() + u'-' + second->text(), "123-45");
    }

    // The reading is the last kana stage before the conversion: やまだ for 山田. It is reported once
    // for each of the two commits, and an exception from the handler must not keep the text from
    // being taken.
    void theInputMethodGivesItsReading()
    {
        ChainForm form;
        auto* name = form.AddEdit("name", "len=8");
        form.AddEdit("next");
        QStringList readings;
        connect(name, &TQEdit::OnCompositionStr, [&](QObject*, const QString& reading) {
            readings << reading;
            throw Exception("swallowed");
        });
        form.Show(name);
        QVERIFY(!FComposission);

        Compose({"ｙ", "や", "やｍ", "やま", "やまｄ", "やまだ", "山田"});
        QVERIFY(FComposission);
        {
            // Another form opens and closes between the two compositions; the first field must
            // still report the reading of its second one.
            ChainForm dialog;
            dialog.Show(dialog.AddEdit("inDialog"));
        }
        Activate(form);
        Compose({"いちたろう", "一太郎"});
        QCOMPARE(readings, QStringList({"やまだ", "いちたろう"}));
        // Each of these characters counts as two, so len=8 holds four of the five committed and 郎
        // is left out.
        QCOMPARE(name->text(), "山田一太");
        QCOMPARE(form.TakeLog(), "");
    }

    void anAbandonedCompositionLeavesNoReading()
    {
        ChainForm form;
        auto* name = form.AddEdit("name");
        form.Log(name, &TQEdit::OnCompositionStr, "Reading");
        form.Show(name);

        // Three events: text being composed, an empty event that ends it without a commit, and a
        // plain commit of a space. The やま from the first must not be reported as the reading of
        // the last.
        QInputMethodEvent composing("やま", {}), abandoned, space;
        space.setCommitString("　");
        QApplication::sendEvent(name, &composing);
        QApplication::sendEvent(name, &abandoned);
        QTest::keyRelease(name, Qt::Key_Escape);
        QApplication::sendEvent(name, &space);
        QCOMPARE(name->text() + form.TakeLog(), "　");
    }

    // A composition starts with the whole value selected, and just a commit that the field accepts
    // may replace it. 1234 stays through the stages １ and １２, and also after the commit of １２ａ,
    // while a commit of １２ turns it into 12.
    void aCompositionTakesNothingAwayUntilItCommits_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QStringList>("stages");
        QTest::addColumn<QString>("committed"); // null when the composition is abandoned
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");

        const QString abandoned;
        const QStringList digits{"１", "１２"};
        // clang-format off
        QTest::newRow("full-width digits") << "ntInteger max=99999" << "1234" << digits << "１２" << "12" << "12";
        QTest::newRow("refused digits") << "ntInteger max=99999" << "1234" << digits << "１２ａ" << "1234" << "1,234";
        QTest::newRow("abandoned number") << "ntInteger max=99999" << "1234" << QStringList{"ｙ", "や"} << abandoned << "1234" << "1,234";
        QTest::newRow("half-width digits") << "ntInteger max=99999" << "1234" << QStringList{"５６"} << "56" << "56" << "56";
        QTest::newRow("mixed digits") << "ntInteger max=99999" << "1234" << QStringList{"１"} << "１2３" << "123" << "123";
        QTest::newRow("grouped digits") << "ntInteger max=99999" << "1234" << QStringList{"３"} << "３，０００" << "3000" << "3,000";
        QTest::newRow("decimals") << "ntExtend fp=2 max=9999" << "12.5" << digits << "１．５" << "1.5" << "1.50";
        QTest::newRow("too many decimals") << "ntExtend fp=2 max=9999" << "12.5" << digits << "１．５５５" << "12.5" << "12.50";
        QTest::newRow("code") << "ntZeroFillInteger max=99999" << "42" << digits << "１２" << "12" << "00012";
        QTest::newRow("date") << "ntDateymd" << "2026/12/30" << digits << "２０２６／１／５" << "2026/1/5" << "2026/01/05";
        QTest::newRow("abandoned date") << "ntDateym" << "2026/12" << QStringList{"に"} << abandoned << "2026/12" << "2026/12";
        QTest::newRow("time") << "ntTimehms" << "12:34:56" << digits << "１２：００" << "12:00" << "12:00:00";
        QTest::newRow("text") << "" << "old" << QStringList{"や", "やま", "山"} << "山" << "山" << "山";
        QTest::newRow("refused text") << "nocomma" << "old" << QStringList{"、"} << "," << "old" << "old";
        QTest::newRow("abandoned text") << "len=8" << "old" << QStringList{"や"} << abandoned << "old" << "old";
        // clang-format on
    }

    void aCompositionTakesNothingAwayUntilItCommits()
    {
        QFETCH(QString, setUp);
        QFETCH(QString, before);
        QFETCH(QStringList, stages);
        QFETCH(QString, committed);
        ChainForm form;
        auto* edit = form.AddEdit("edit", setUp);
        auto* next = form.AddEdit("next");
        edit->SetAsString(before);
        form.Show(edit);
        // Taken after Show, since a focused number field shows 1234 without the comma it has
        // elsewhere.
        const QString shown = edit->text();
        QCOMPARE(edit->selectedText(), shown);

        for (const QString& stage : stages) {
            ShowComposition(stage);
            QCOMPARE(edit->text(), shown);
        }
        if (committed.isNull()) {
            ShowComposition({});
            // The field gets just the release of the key, and must leave the selection as it was,
            // ready to be typed over.
            QTest::keyRelease(edit, Qt::Key_Escape);
            QCOMPARE(edit->selectedText(), shown);
        } else {
            CommitComposition(committed);
            QTest::keyRelease(edit, Qt::Key_Return);
        }
        QTEST(edit->text(), "typed");
        // A commit that is refused must not mark the field as modified, neither in the flag nor in
        // the log.
        const bool changed = edit->text() != shown;
        QCOMPARE(edit->isModified(), changed);
        Click(next);
        QTEST(edit->text(), "left");
        QCOMPARE(form.TakeLog(), QString(changed ? "edit.Modified " : "") + "edit.Exit next.Enter");
    }

    void aReadOnlyFieldTakesNoComposition()
    {
        ChainForm form;
        auto* edit = form.AddEdit("edit", "readOnly");
        auto* full = form.AddEdit("full", "len=2 MoveFullChar");
        auto* last = form.AddEdit("last", "readOnly");
        edit->setText("keep");
        last->setText("keep");
        form.Show(edit);
        // A read-only field answers that it takes no input method. The events below are sent all
        // the same, so the field has to ignore them too.
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QApplication::sendEvent(edit, &query);
        QVERIFY(!query.value(Qt::ImEnabled).toBool());

        Compose({"ｙ", "や", "やｍ", "やま", "やまｄ", "やまだ", "山田"});
        QCOMPARE(edit->text(), "keep");
        QVERIFY(!edit->isModified());
        // What a full field does not take goes on to the next, which takes none of it either.
        Click(full);
        // 12 fills full and 345 is carried on. The focus moves to last with it, though the text
        // does not go in.
        CommitComposition("12345");
        QCOMPARE(full->text() + u'-' + last->text(), "12-keep");
        QCOMPARE(form.FocusName(), "last");
        QVERIFY(!last->isModified());
    }

    void aCompositionThatTheFocusCutsShortIsNotShown()
    {
        ChainForm form;
        auto* edit = form.AddEdit("edit", "ntInteger max=99999");
        auto* twin = form.AddEdit("twin", "ntInteger max=99999");
        auto* other = form.AddEdit("other");
        edit->SetAsString("1234");
        twin->SetAsString("1234");
        form.Show(edit);
        for (const QString stage : {"ｙ", "や", "山田"})
            ShowComposition(stage);
        Click(other);
        QCOMPARE(edit->text(), "1,234");
        // Text being composed is drawn but is not part of text(), so a leftover would escape the
        // compare above. The twin holds the same value and has had no composition, so the two
        // pictures must match.
        QCOMPARE(edit->grab().toImage(), twin->grab().toImage());
        QCOMPARE(form.TakeLog(), "edit.Exit other.Enter");
    }

    void theInputMethodCanBeTurnedOff()
    {
        ChainForm form;
        auto* edit = form.AddEdit("edit", "readOnly");
        auto* combo = form.AddCombo("combo", csDropDownList);
        const auto composes = [](QWidget* field) {
            QInputMethodQueryEvent query(Qt::ImEnabled);
            QApplication::sendEvent(field, &query);
            return query.value(Qt::ImEnabled).toBool();
        };
        // Switched off while neither field can be typed into. Making them editable afterwards must
        // not turn the input method on again.
        edit->SetImeMode(imDisable);
        combo->SetImeMode(imDisable);
        edit->setReadOnly(false);
        combo->SetStyle(csDropDown);
        QCOMPARE(QList({composes(edit), composes(combo)}), QList({false, false}));
        edit->SetImeMode(imOpen);
        combo->SetImeMode(imOpen);
        QCOMPARE(QList({composes(edit), composes(combo)}), QList({true, true}));
    }

    void theLengthCutKeepsWholeCharacters()
    {
        const QString thumb = "👍🏽", flag = "🇯🇵", family = "👨\u200D👩\u200D👧", accented = "e\u0301";
        // What is over the limit is dropped in whole characters as a reader sees them. The flag is
        // four UTF-16 units: after ab it makes six against a length of 4, and half a flag must not
        // remain. Two accented letters are four units against 3, so one of them stays, with its
        // accent.
        const std::tuple<int, QString, QString, QString> cases[] = {
            // MaxLength, before, pasted or committed, after
            {3, "a", thumb, "a"},
            {5, "abc", thumb, "abc"},
            {4, "ab", flag, "ab"},
            {8, "a", family, "a"},
            {3, "", accented + accented, accented},
            {4, "あ", accented + "x", "あ" + accented + "x"},
        };
        for (const auto& [length, before, inserted, after] : cases) {
            for (const bool pasted : {true, false}) {
                ChainForm form;
                auto* edit = form.AddEdit("edit", "len=" + QString::number(length));
                auto* combo = form.AddCombo("combo");
                combo->SetMaxLength(length);
                for (QWidget* field : {static_cast<QWidget*>(edit), static_cast<QWidget*>(combo)}) {
                    QLineEdit* line = field == edit ? edit : combo->lineEdit();
                    form.Show(field);
                    line->setText(before);
                    // Makes sure that nothing is selected, so the insertion follows the text and
                    // does not replace it.
                    line->end(false);
                    QGuiApplication::clipboard()->setText(inserted);
                    pasted ? Type("{Shift+Ins}") : CommitComposition(inserted);
                    QCOMPARE(field->objectName() + u' ' + line->text(), field->objectName() + u' ' + after);
                }
            }
        }
    }

    void theCutRaisesNoSecondChange()
    {
        TQEdit edit;
        edit.SetMaxLength(4);
        QStringList changes;
        // The handler sees the uncut text once. The cut to あい, which counts as four, must follow
        // without a signal of its own.
        connect(&edit, &TQEdit::OnChange, [&] { changes << edit.text(); });
        edit.setText("あいう");
        QCOMPARE(changes, QStringList{"あいう"});
        QCOMPARE(edit.text(), "あい");
    }

    // A QDialog closes itself on an Escape that reaches it, so being visible afterwards shows that
    // the edit kept the key.
    void returnAndEscapeStayOutOfTheDialog()
    {
        QDialog dialog;
        auto* edit = new TQEdit(&dialog);
        int returns = 0;
        connect(edit, &QLineEdit::returnPressed, [&] { ++returns; });
        Activate(dialog);
        Type("a{Esc}{Return}");
        QVERIFY(dialog.isVisible());
        edit->SetReturnNext(false);
        Type("{Return}");
        QCOMPARE(returns, 1);
    }

    // A click sets the caret, so the text must not end up selected; Shift+Tab selects the whole
    // text, ready to be typed over.
    void entrySelectsAllUnlessByMouse()
    {
        ChainForm form;
        auto* a = form.AddEdit("a");
        auto* b = form.AddEdit("b");
        a->setText("one");
        b->setText("two");
        form.Show(a);
        Click(b);
        QCOMPARE(b->selectedText(), "");
        Type("{Shift+Tab}");
        QCOMPARE(a->selectedText(), "one");
    }
};

TAVERNWICK_TEST(TypingTest)
#include "TypingTest.moc"
