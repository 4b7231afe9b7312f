/*
 * Feeds cells by keys, paste, drop and input method, and checks what is accepted, how it is stored
 * and what is reported. Typed characters are judged one at a time, while a pasted, dropped or
 * committed text is taken or refused as a whole, apart from a cut to MaxLength, and a refusal
 * costs one beep. Leaving the cell checks and formats the text, and a changed value is logged as
 * Modified. Many sheets get a second column so that {Return} has somewhere to go.
 */
#include "Sheet.h"

#include <QClipboard>

using namespace tavernwick;
using namespace tavernwick::test;

class GridTypingTest : public QObject
{
    Q_OBJECT

private slots:
    // Seven characters of "-1,2a3.4-/:+" leave nothing in the editor but five beeps sound, so two
    // are dropped in silence. A limit of 999 stops typing at three digits: "1234" gives "123".
    // Dates and times turn other separators into their own, so "2024-5.6" is held as "2024/5/6"
    // and padded on leaving. MaxLength counts a kana as two, so "あいう" is cut to "あい" at 4.
    void aCellTakesTheCharactersOfItsKindAndFormatsThem()
    {
        const QString decimal = "{'NumericType':'ntgExtend','fpLength':2}";
        const std::tuple<QString, QString, QString, int, QString> cases[] = {
            // column, keys, editor, beeps, cell after leaving
            {"{'NumericType':'ntgInteger'}", "-1,2a3.4-/:+", "-1234", 5, "-1,234"},
            {"{'NumericType':'ntgInteger','CharTypes':''}", "-1234", "1234", 1, "1234"},
            {"{'NumericType':'ntgInteger','MaxValue':999,'MinValue':0}", "1234", "123", 1, "123"},
            {"{'NumericType':'ntgInteger','ZeroDisp':true}", "1{Backspace}", "", 0, "0"},
            {"{'NumericType':'ntgZeroFillInteger'}", "12", "12", 0, "00012"},
            {decimal, "1500", "1500", 0, "1,500.00"},
            {decimal, "1.2.34{Home}5-", "51.23", 2, "51.23"},
            {"{'NumericType':'ntgDateymd'}", "2024-5.6", "2024/5/6", 0, "2024/05/06"},
            {"{'NumericType':'ntgDateym'}", "2024:5", "2024/5", 0, "2024/05"},
            {"{'NumericType':'ntgTimehm'}", "9/*5", "9:5", 0, "09:05"},
            {"{'NumericType':'ntgTimehms'}", "9+5-1", "9:5:1", 0, "09:05:01"},
            {"{'NumericType':'ntgWareki'}", "4010108x", "4010108", 1, "4010108"},
            {"{'CharTypes':'ctgMinus','CharCase':'ecUpperCase'}", "a--'\",.", "A--", 4, "A--"},
            {"{'MaxLength':4}", "あいう", "あい", 0, "あい"},
            {"{'MaxLength':3}", "a😀😀", "a😀", 1, "a😀"},
        };
        for (const auto& [column, keys, typed, beeps, text] : cases) {
            Sheet sheet(column);
            sheet.Open();
            Type(keys);
            QCOMPARE(sheet.EditorText(), typed);
            QCOMPARE(sheet.notices.beeps, beeps);
            Type("{Return}");
            QCOMPARE(sheet.grid->GetCells(1, 1), text);
        }
    }

    // A paste is tidied before it is judged: outer blanks go, full-width digits become plain ones,
    // and U+2212 or U+2013 counts as a minus. Commas must group the digits properly, so an amount
    // takes "1,000.5" while "1,5" is refused. In a text column a line break or a tab becomes one
    // space.
    void aPasteIsWhatTheClerkWouldHaveTyped()
    {
        const QString integer = "{'NumericType':'ntgInteger','MaxValue':999,'MinValue':-999}";
        const QString amount = "{'NumericType':'ntgCurrency','fpLength':2,'MaxValue':9999999}";
        const QString code = "{'NumericType':'ntgZeroFillInteger'}";
        const QString text = "{'CharTypes':'ctgMinus'}";
        const QString refused;
        const std::tuple<QString, QString, QString, QString> cases[] = {
            // column, cell before, pasted, cell after leaving (null when the paste is refused)
            {integer, "5", "12 ", "12"},
            {integer, "5", "\u3000１２３\n", "123"},
            {integer, "5", "\u221212", "-12"},
            {integer, "5", "\u201312", "-12"},
            {integer, "5", "1 2", refused},
            {integer, "5", "1e2", refused},
            {integer, "5", "--5", refused},
            {integer, "5", "\u0661", refused},
            {integer, "5", "1.5", refused},
            {integer, "5", "1,5", refused},
            {integer, "5", "99999", refused},
            {amount, "5", "￥1,000", refused},
            {amount, "5", "1,000.5", "1,000.50"},
            {amount, "5", "1.234", refused},
            {code, "5", "4,2", refused},
            {code, "5", "１２", "00012"},
            {"{'NumericType':'ntgDateymd'}", "2026/12/30", "２０２４－０５－０６", "2024/05/06"},
            {"{'NumericType':'ntgTimehm'}", "12:00", "9/30", refused},
            {"{'NumericType':'ntgWareki'}", "5081231", "５０８０６０１", "5080601"},
            {text, "old", "a-b\r\nc\td", "a-b c d"},
            {text, "old", "a,b", refused},
        };
        for (const auto& [column, before, pasted, left] : cases) {
            for (const QString keys : {"{Shift+Ins}", "{Ctrl+V}"}) {
                Sheet sheet(column + ",{}");
                sheet.Fill(before);
                sheet.Open();
                // Read after Open, when the old value already has the form of its column: a
                // refused paste leaves "00005" in the zero-filled column, not the "5" that was
                // filled in.
                const QString formatted = sheet.grid->GetOldData();
                QGuiApplication::clipboard()->setText(pasted);
                Type(keys);
                QCOMPARE(sheet.notices.beeps, left.isNull() ? 1 : 0);
                Type("{Return}");
                const QString kept = sheet.grid->GetCells(1, 1);
                QCOMPARE(kept, left.isNull() ? formatted : left);
                // A refused paste is no error of the cell, so {Return} still moves on.
                QCOMPARE(sheet.grid->GetCol(), 2);
                QCOMPARE(sheet.TakeLog(), left.isNull() || left == before ? "" : "Modified(1,1)");
            }
        }
    }

    void aDroppedTextIsTakenAsAPasteIs()
    {
        const std::tuple<QString, QString, QString> cases[] = {
            // column, dropped, cell after leaving (null when the drop is refused)
            {"{'NumericType':'ntgInteger','MaxValue':999,'MinValue':-999}", "\u2212１２ ", "-12"},
            {"{'NumericType':'ntgInteger','MaxValue':999}", "1.5", QString()},
            {"{'NumericType':'ntgWareki'}", "５０８０６０１", "5080601"},
            {"{}", "a\r\nb", "a b"},
        };
        for (const auto& [column, dropped, left] : cases) {
            Sheet sheet(column + ",{}");
            sheet.Open();
            // Drops go to the editor widget, so it is opened first.
            Type("{F2}");
            const bool taken = DropText(&sheet.grid->GetInplaceEditor(), dropped);
            QCOMPARE(sheet.notices.beeps, left.isNull() ? 1 : 0);
            Type("{Return}");
            QCOMPARE(column + u' ' + sheet.grid->GetCells(1, 1), column + u' ' + (left.isNull() ? "" : left));
            QCOMPARE(taken, !left.isNull());
        }
    }

    // The limit is built from nines, for 15 digits thirteen of them and ".99". Sign and point must
    // not use up room for digits, so each figure goes in without a beep and is accepted on
    // leaving. Commas are removed before comparing because the stored cell is grouped.
    void bothLimitsCanBeTypedWhole()
    {
        // A whole column takes ten digits at most, and any other eighteen, its decimals among them.
        for (const int digits : {3, 10, 15, 18}) {
            for (const QString kind : {"ntgInteger", "ntgExtend", "ntgCurrency"}) {
                const bool whole = kind == "ntgInteger";
                if (whole && digits > 10)
                    continue;
                const QString limit = whole ? QString(digits, u'9') : QString(digits - 2, u'9') + ".99";
                const QString column =
                    QString("{'NumericType':'%1','fpLength':%2,'MaxValue':%3,'MinValue':-%3}")
                        .arg(kind, whole ? "0" : "2", limit);
                for (const QString& figure : {limit, u'-' + limit}) {
                    Sheet sheet(column + ",{}");
                    sheet.Open();
                    Type(figure + "{Return}");
                    QCOMPARE(column + u' ' + sheet.grid->GetCells(1, 1).remove(u',') + u' ' +
                                 QString::number(sheet.grid->GetCol()),
                             column + u' ' + figure + " 2");
                    QCOMPARE(sheet.notices.beeps, 0);
                }
            }
        }
    }

    void cutUndoAndPasteWorkInEveryKind()
    {
        for (const QString kind : {"ntgInteger", "ntgZeroFillInteger", "ntgDateymd", "ntgWareki"}) {
            Sheet sheet(QString("{'NumericType':'%1'},{}").arg(kind));
            sheet.Open();
            // The cut leaves "12" on the clipboard and the editor empty; undo brings the text
            // back, and pasting it at the end makes "1212".
            Type("12{Ctrl+A}{Ctrl+X}");
            QCOMPARE(kind + u' ' + QGuiApplication::clipboard()->text() + u'|' + sheet.EditorText(),
                     kind + " 12|");
            Type("{Ctrl+Z}{End}{Ctrl+V}");
            QCOMPARE(kind + u' ' + sheet.EditorText(), kind + " 1212");
            QCOMPARE(sheet.notices.beeps, 0);
        }
    }

    void aTextThatIsNoNumberIsNeverTakenForZero()
    {
        for (const QString column :
             {"{'NumericType':'ntgInteger'}", "{'NumericType':'ntgZeroFillInteger'}"}) {
            for (const QString text : {"12 x", "1e2", "--5", "1,5"}) {
                Sheet sheet(column + ",{}");
                // SetCells stores the text unchecked. Opening and leaving the cell without typing
                // still checks it: the cursor stays in column 1 and the text is neither cleared
                // nor turned into 0.
                sheet.grid->SetCells(1, 1, text);
                sheet.Open();
                Type("{F2}{Return}");
                QCOMPARE(sheet.grid->GetCells(1, 1) + u' ' + QString::number(sheet.grid->GetCol()),
                         text + " 1");
                QCOMPARE(sheet.grid->GetErrorType(), ergNotValue);
            }
        }
    }

    // The cut falls between whole visible characters. The thumb with its skin tone is two code
    // points but counts as two, like a kana, so it fits after "a" at MaxLength 3 and not at 2. An
    // e with a combining accent counts as one.
    void theLengthCutKeepsWholeCharacters()
    {
        const QString thumb = "👍🏽", accented = "e\u0301";
        const std::tuple<int, QString, QString> cases[] = {
            // MaxLength, pasted or committed, cell
            {2, "a" + thumb, "a"},
            {3, "a" + thumb, "a" + thumb},
            {3, "ab🇯🇵", "ab"},
            {1, accented + "x", accented},
            {4, "あ" + accented + "x", "あ" + accented + "x"},
        };
        for (const auto& [length, inserted, cell] : cases) {
            for (const bool pasted : {true, false}) {
                Sheet sheet(QString("{'MaxLength':%1},{}").arg(length));
                sheet.Open();
                QGuiApplication::clipboard()->setText(inserted);
                pasted ? Type("{Shift+Ins}") : CommitComposition(inserted);
                Type("{Return}");
                QCOMPARE(sheet.grid->GetCells(1, 1), cell);
            }
        }
    }

    // The rejected text stays in the cell as typed, "4" and not "00004", and Error is logged
    // without Modified. The needed cell fails by being empty when the cursor tries to leave it.
    void aWrongValueNamesItsError()
    {
        const std::tuple<QString, QString, TQErrorType> cases[] = {
            {"{'NumericType':'ntgExtend','fpLength':1,'MaxValue':0.1}", "0.2", ergMaxValue},
            {"{'NumericType':'ntgZeroFillInteger','MinValue':5}", "4", ergMinValue},
            {"{'NumericType':'ntgDateymd'}", "2024/13/1", ergDate},
            {"{'NumericType':'ntgTimehm'}", "1:2:3", ergTime},
            {"{'NumericType':'ntgDateym','Need':true}", "", ergDataNeed},
        };
        for (const auto& [column, keys, error] : cases) {
            Sheet sheet(column);
            sheet.Open();
            Type(keys + "{Down}");
            QCOMPARE(sheet.grid->GetErrorType(), error);
            QCOMPARE(sheet.Cells(), keys + "|");
            QCOMPARE(sheet.TakeLog(), "Error(1,1)");
        }
    }

    void anAmountIsEditedWithoutSeparatorsAndEscapeRestoresIt()
    {
        Sheet sheet("{'NumericType':'ntgInteger'}");
        sheet.Fill("|1234567");
        sheet.Open();
        int changes = 0;
        connect(sheet.grid, &TQDBGrid::OnChanged, [&] { ++changes; });
        // On entry the cell drops its separators while GetOldData keeps the formatted text, and
        // this swap must not raise OnChanged.
        Type("{Down}");
        QCOMPARE(sheet.grid->GetCells(1, 2), "1234567");
        QCOMPARE(sheet.grid->GetOldData(), "1,234,567");
        QCOMPARE(changes, 0);

        Type("89");
        // Reset after the typing, so that {Esc} alone accounts for the one change. The escaped
        // "89" is absent from the log as well, which holds just the later "5".
        changes = 0;
        Type("{Esc}");
        QCOMPARE(changes, 1);
        QCOMPARE(sheet.EditorText(), "1,234,567");
        Type("{Up}{Down}5{Up}");
        QCOMPARE(sheet.Cells(), "|5");
        QCOMPARE(sheet.TakeLog(), "Modified(1,2)");
    }

    void passingThroughChangesNothing()
    {
        Sheet sheet("{'NumericType':'ntgInteger'},{'CharCase':'ecUpperCase','MaxLength':2},{}");
        sheet.Fill("-2147483648,lower");
        sheet.Open();
        // "lower" breaks both rules of its column, yet opening and leaving it untouched changes
        // nothing. The first edit below applies the upper case but leaves "LOWE" over MaxLength;
        // the paste is then cut to two characters.
        Type("{F2}{Return}{F2}{Return}");
        QCOMPARE(sheet.Cells(), "-2,147,483,648,lower,|,,");
        QCOMPARE(sheet.TakeLog(), "");

        Type("{Left}{F2}{End}{Backspace}");
        QCOMPARE(sheet.EditorText(), "LOWE");
        QGuiApplication::clipboard()->setText("xyz");
        Type("{Ctrl+A}{Ctrl+V}");
        QCOMPARE(sheet.EditorText(), "XY");
    }

    void aHandlerThatWritesAnotherCellLeavesTheTypingAlone()
    {
        Sheet sheet("{'NumericType':'ntgInteger'},{'Text':'sum','NumericType':'ntgInteger'}");
        sheet.Fill("|1000");
        // Runs at each change while the editor is open and writes into the same row. If that write
        // reset the editor, the caret or typed digits would be lost; 1000 with 23 at its end must
        // give 100,023.
        connect(sheet.grid, &TQDBGrid::OnChanged, [&] { sheet.grid->SetValueField("sum", -1, Currency()); });
        sheet.Open();
        Type("{Down}{F2}{End}23{Return}");
        QCOMPARE(sheet.grid->GetCells(1, 2), "100,023");
    }

    void deleteEmptiesAClosedOrRightAlignedCell()
    {
        Sheet sheet("{},{},{'Alignment':'taRightJustify'},{}");
        sheet.Fill("abc,abc,abc,abc");
        sheet.Open();
        // {Del} empties the closed first cell, takes just the "a" from the open second one, and
        // empties the right-aligned third although its editor is open with the caret at the start.
        Type("{Del}{Return}{F2}{Home}{Del}{Return}{F2}{Home}{Del}{Return}");
        sheet.Release(Qt::Key_Delete);
        // A read-only editor has to hold back deleting as well as typing, so the fourth cell keeps
        // "abc".
        sheet.grid->GetInplaceEditor().setReadOnly(true);
        Type("{Del}{Backspace}x{Return}");
        QCOMPARE(sheet.Cells(), ",bc,,abc|,,,");
    }

    void whatDeleteHasEmptiedCountsAsTyped()
    {
        Sheet sheet("{}", 3);
        sheet.Fill("1|2|3");
        sheet.Open();
        // Row 1 is emptied and logged. In row 2 the retyped "2" equals the old value, so nothing
        // is logged, and in row 3 {Esc} brings back the "3".
        Type("{Del}{Down}{Del}2{Down}{Del}{Esc}");
        QCOMPARE(sheet.Cells(), "|2|3");
        Type("{Up}{Down}{Del}");
        Click(sheet.after);
        QCOMPARE(sheet.Cells(), "|2|");
        QCOMPARE(sheet.TakeLog(), "Modified(1,1) Modified(1,3)");
    }

    void anArrowInsideAnAmountMovesOnlyTheCaret()
    {
        Sheet sheet("{'NumericType':'ntgInteger','ExitKeys':'ekgReturn'}");
        sheet.Fill("|1234");
        sheet.Open();
        // {Left} goes from the end to just before the 4, so the 5 makes 12354; had it left the
        // cell, the digit would have gone elsewhere.
        Type("{Down}{F2}{End}{Left}5{Up}");
        QCOMPARE(sheet.grid->GetCells(1, 2), "12,354");
    }

    void aCompositionOpensTheEditorAndItsReturnDoesNotMove()
    {
        Sheet sheet("{'ImeMode':'imOpen'},{'NumericType':'ntgInteger'}");
        sheet.Fill("old");
        sheet.Open();
        QVERIFY(sheet.grid->testAttribute(Qt::WA_InputMethodEnabled));
        ShowComposition("ｙ");
        QVERIFY(sheet.grid->GetEditorMode());
        QCOMPARE(QGuiApplication::focusObject(), sheet.grid); // a change of focus would end the composition
        // Input methods place their candidate window by this rectangle, so it has to lie in the
        // cell being composed in.
        QVERIFY(sheet.grid->CellRect(1, 1).contains(
            sheet.grid->inputMethodQuery(Qt::ImCursorRectangle).toRect().center()));
        // The release of a key that the input method used must not count as a move: both
        // compositions below still land in column 1.
        sheet.Release(Qt::Key_Tab); // picks a candidate

        Compose({"やまだ", "山田"});
        Compose({"たろう", "太郎"});
        QCOMPARE(sheet.grid->GetCol(), 1);
        Type("{Return}");
        QCOMPARE(sheet.Cells(), "山田太郎,|,");
        QVERIFY(!sheet.grid->testAttribute(Qt::WA_InputMethodEnabled));
    }

    // The old 1,234 must outlast the preview and give way to an accepted commit alone. Full-width
    // "１２" becomes 12, while "１２ａ" is refused as a whole, its digits included.
    void aCompositionTakesNothingAwayUntilItCommits()
    {
        const std::tuple<QStringList, QString, QString> cases[] = {
            // stages, committed (null when abandoned), cell after leaving
            {{"ｙ", "や"}, {}, "1,234"}, {{"１", "１２"}, "１２", "12"}, {{"１", "１２"}, "１２ａ", "1,234"},
            {{"１２"}, "12", "12"},      {{"𠮷"}, "𠮷", "1,234"}, // beyond what one UTF-16 unit holds
        };
        for (const auto& [stages, committed, cell] : cases) {
            Sheet sheet("{'ImeMode':'imOpen','NumericType':'ntgInteger'},{}");
            sheet.Fill("1234");
            sheet.Open();
            for (const QString& stage : stages)
                ShowComposition(stage);
            committed.isNull() ? ShowComposition({}) : CommitComposition(committed);
            Type("{Tab}");
            QCOMPARE(sheet.Cells(), cell + ",|,");
            QCOMPARE(sheet.TakeLog(), cell == "12" ? "Modified(1,1)" : "");
        }
    }

    void committedTextIsFilteredLikeTyping()
    {
        Sheet sheet("{'NumericType':'ntgInteger','ImeMode':'imOpen'}");
        sheet.Open();
        Compose({"1あ2"});
        // Text and beep count are joined: "1" is an empty editor and one beep, since the "あ" costs
        // the whole commit. "30001" below is "3000" with the count still at 1.
        QCOMPARE(sheet.EditorText() + QString::number(sheet.notices.beeps), "1");
        Compose({"３，０００"});
        QCOMPARE(sheet.EditorText() + QString::number(sheet.notices.beeps), "30001");
    }

    void aDisplayOnlyCellUnderTheCursorTakesNothing()
    {
        Sheet sheet("{'Stay':false}");
        sheet.Fill("kept");
        sheet.Open();
        // The sheet has no column open to input, so the cursor rests on a closed one; neither
        // typing, {F2} nor {Del} may change its text.
        Type("a{F2}{Del}{Return}");
        QCOMPARE(sheet.Cells(), "kept|");
    }
};

TAVERNWICK_TEST(GridTypingTest)
#include "GridTypingTest.moc"
