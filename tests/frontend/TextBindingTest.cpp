/*
 * Checks the way of a value between a column, the control bound to it and the SQL literal that
 * would be posted. Each slot sets up a ColumnDesk for a column of one field class and binds
 * controls to it. Fetch brings a stored value into the control; typing or a setter changes the
 * control, and Literal reads it back. Formats, separators and thresholds are set before the fetch
 * that depends on them. GetDifferent tells whether the control counts as changed against the
 * stored value.
 */
#include "Desks.h"

#include <support/Input.h>
#include <support/Test.h>

#include <tavernwick/grid/QDBGrid.h>
#include <tavernwick/platform/controls/Panel.h>

#include <QLabel>
#include <QPlainTextEdit>

using namespace tavernwick;
using namespace tavernwick::test;

// In the tables of cases the word "refused" is what Literal gives for a text that the column or
// the edit cannot accept. Field names are matched without regard to case, so "v" and "V" bind to
// the same column.
class TextBindingTest : public QObject
{
    Q_OBJECT

    /// A grid whose column 1 shows V.
    static TQDBGrid* BindGrid(Desk& desk, TQNumericType kind)
    {
        auto* grid = desk.Bind<TQDBGrid>("V");
        TGridColumns& columns = grid->GetGridColumns();
        // Column 1 must exist before it is configured below; column 0 is left alone because it is
        // a fixed one unless a test changes that.
        while (columns.GetCount() < 2)
            columns.Add();
        columns[1].SetFieldName("V");
        columns[1].SetNumericType(kind);
        grid->SetRowCount(4);
        return grid;
    }

private slots:
    void aStoredValueIsShownAndQuotedByItsClass()
    {
        // The literal comes from the stored value and not from the text shown: 1234.5 appears as
        // 1,235 under "#,##0" but is still quoted as 1234.5. 9007199254740993 is 2^53+1, which a
        // double cannot hold, so it shows that large integers stay exact. Strings turn line breaks
        // into \v in the literal, whereas a memo keeps them as they are. A bare time lies on
        // 1899/12/30, day zero of the date count.
        const struct {
            TFieldType type;
            QString stored, format, shown, literal, nullableLiteral;
        } cases[] = {
            {ftString, "O'Neil", "<%s>", "<O'Neil>", "'O''Neil'", "'O''Neil'"},
            {ftWideString, "a\vb\r\nc", "", "a\r\nb\r\nc", "N'a\vb\vc'", "N'a\vb\vc'"},
            {ftFloat, "1234.5", "", "1234.5", "1234.5", "1234.5"},
            {ftCurrency, "1234.5", "#,##0", "1,235", "1234.5", "1234.5"},
            {ftInteger, "0", "", "0", "0", "null"},
            {ftInteger, "", "#", "", "0", "null"},
            {ftLargeint, "9007199254740993", "", "9007199254740993", "9007199254740993", "9007199254740993"},
            {ftDateTime, "2009/11/5 9:30", "yyyy/mm/dd\\nhh:nn", "2009/11/05\n09:30",
             "'2009/11/05 09:30:00.000'", "'2009/11/05 09:30:00.000'"},
            {ftDate, "1901/1/1", "", "1901/01/01 00:00:00.000", "'1901/01/01 00:00:00.000'", "null"},
            {ftDate, "1899/12/31", "", "", "'1899/12/31 00:00:00.000'", "null"},
            {ftDate, "", "", "", "null", "null"},
            {ftTime, "9:30", "hh:nn", "09:30", "'1899/12/30 09:30:00.000'", "'1899/12/30 09:30:00.000'"},
            {ftBytes, "\x01J", "", "0x014A", "0x014A", "0x014A"},
            {ftVarBytes, "J", "", "", "0x4A", "0x4A"},
            {ftMemo, "a\vb\r\n", "", "a\vb\r\n", "N'a\vb\r\n'", "N'a\vb\r\n'"},
            {ftBoolean, "1", "", "1", "1", "1"},
            {ftBoolean, "0", "", "0", "0", "null"},
            {ftBoolean, "", "", "0", "0", "null"},
        };
        for (const auto& [type, stored, format, shown, literal, nullableLiteral] : cases) {
            ColumnDesk desk(type);
            auto* line = desk.Bind<QLineEdit>("v");
            // Leaves a text in the control beforehand, so that the rows that expect an empty text
            // prove that the fetch clears it.
            line->setText("previous");
            desk.Item().SetDisplayFormat(format);
            desk.Fetch(stored);
            QCOMPARE(line->text(), shown);
            QCOMPARE(desk.Item().GetSQLString(), literal);
            // Only the switch changes here, with no new fetch: a stored 0 that was quoted as 0 now
            // gives null. A value that has merely been fetched must not count as a change under
            // either setting.
            desk.Item().SetZeroAndNullIsNull(true);
            QCOMPARE(desk.Item().GetSQLString(), nullableLiteral);
            QVERIFY2(!desk.Item().GetDifferent(), qPrintable(stored));
        }
    }

    void aTextIsReadByTheColumnsClassOrRefused()
    {
        // Commas are accepted where they group thousands, so "1,5" is refused while
        // "-1,234,567.89…" is read with all its decimals. getdate() passes unquoted only when it
        // is the whole text. An empty date is null under both settings, but an empty integer is 0
        // until zeros count as null.
        const std::tuple<TFieldType, QString, QString, QString> cases[] = {
            // type, text, literal, with ZeroAndNullIsNull if that differs
            {ftString, " it's ", "' it''s '", {}},
            {ftWideString, "", "''", "null"},
            {ftBCD, " -1,234,567.8901234567890123", "-1234567.8901234567890123", {}},
            {ftInteger, "0", "0", "null"},
            {ftInteger, "", "0", "null"},
            {ftInteger, "1.5", "refused", {}},
            {ftFloat, "1,5", "refused", {}},
            {ftFloat, "1 or 1=1", "refused", {}},
            {ftDateTime, "getdate()", "getdate()", {}},
            {ftDateTime, "getdate() --", "refused", {}},
            {ftDateTime, "2009/2/3 4:05", "'2009/02/03 04:05:00.000'", {}},
            {ftDateTime, "2009/2/30", "refused", {}},
            {ftDateTime, "", "null", {}},
            {ftDate, "12:30", "refused", {}},
            {ftBytes, "0x01ab", "0x01ab", {}},
            {ftBytes, "0x01; drop", "", "null"},
            {ftMemo, " note ", "N' note '", {}},
            {ftBoolean, "True", "1", {}},
            {ftBoolean, "0", "0", "null"},
            {ftBoolean, "2", "refused", {}},
            {ftBoolean, "perhaps", "refused", {}},
            {ftBCD, "1.2345", "1.2345", {}}, // the column takes any number of decimals
        };
        for (const auto& [type, text, literal, nullableLiteral] : cases) {
            ColumnDesk desk(type);
            auto* line = desk.Bind<QLineEdit>("V");
            auto* edit = desk.BindEdit("other");
            auto* label = desk.Add<QLabel>("label");
            auto* panel = desk.Add<TPanel>("panel");
            line->setText(text);
            edit->setText(text);
            label->setText(text);
            panel->SetCaption(text);
            // One item is pointed at each control in turn, so the literal has to depend on the
            // column's class and not on the kind of widget that holds the text.
            for (QWidget* control : QWidgetList{line, edit, label, panel}) {
                desk.Item().SetControl(control);
                desk.Item().SetZeroAndNullIsNull(false);
                QCOMPARE(desk.Literal(), literal);
                desk.Item().SetZeroAndNullIsNull(true);
                QCOMPARE(desk.Literal(), nullableLiteral.isEmpty() ? literal : nullableLiteral);
            }
        }
    }

    void anEditGivesTheValueOfItsKind()
    {
        // The edit's kind checks the text first, then the column's class decides the form:
        // 2009/2/30 is refused even for a string column. A date in an integer column becomes its
        // day number counted from 1899/12/30, which makes 2009/7/6 the number 40000. Zeros are
        // filled in for a string, 42 becoming 0000042, but not for an integer, and a year and
        // month stand for the first day.
        const std::tuple<TNumericType, TFieldType, QString, QString> cases[] = {
            {ntCurrency, ftCurrency, "1,234", "1234"},
            {ntCurrency, ftString, "1,234", "'1234'"},
            {ntInteger, ftLargeint, "9007199254740993", "9007199254740993"}, // beyond its range
            {ntInteger, ftInteger, "0", "null"},
            {ntInteger, ftInteger, "12a", "refused"},
            {ntInteger, ftDate, "12", "refused"},
            {ntZeroFillInteger, ftString, "42", "'0000042'"},
            {ntZeroFillInteger, ftInteger, "1,234", "1234"},
            {ntDateymd, ftDate, "2009/2/3", "'2009/02/03 00:00:00.000'"},
            {ntDateymd, ftDate, "2009/2/30", "refused"},
            {ntDateymd, ftString, "2009/2/30", "refused"},
            {ntDateym, ftDateTime, "2009/2", "'2009/02/01 00:00:00.000'"},
            {ntDateymd, ftInteger, "2009/7/6", "40000"},
            {ntTimehm, ftTime, "9:5", "'1899/12/30 09:05:00.000'"},
        };
        for (const auto& [kind, type, text, literal] : cases) {
            ColumnDesk desk(type);
            TQEdit* edit = desk.BindEdit("V", kind);
            desk.Item().SetZeroAndNullIsNull(true);
            edit->setText(text);
            QCOMPARE(desk.Literal(), literal);
            // Reading a bad number must leave the text in the edit, so that the clerk can correct
            // it instead of typing it again.
            if (literal == "refused" && type == ftInteger)
                QCOMPARE(edit->text(), text);
        }
    }

    void whatAnEditCannotShowIsNotPostedUntilItIsChanged()
    {
        // An edit may show less than the column holds: 1234.25 appears as 1,234 and "soon" in a
        // date edit as nothing. Taking that text for a change would overwrite the stored value on
        // the next post. Once a date is typed, the hidden part is kept, so 2010/1/2 is joined to
        // the stored 09:30.
        const struct {
            TNumericType kind;
            TFieldType type;
            QString earlier, stored, shown, typed, literal;
        } cases[] = {
            {ntDateymd, ftString, "2009/11/05", "soon", "", "2010/1/2", "'2010/01/02'"},
            {ntDateymd, ftDateTime, "2001/1/1", "2009/11/5 9:30", "2009/11/05", "2010/1/2",
             "'2010/01/02 09:30:00.000'"},
            {ntInteger, ftString, "5", "99999999", "", "7", "'7'"},
            {ntInteger, ftFloat, "5", "1234.25", "1,234", "7", "7"},
            {ntDontCare, ftFloat, "5", "1234.25", "1234.25", "7", "7"},
        };
        for (const auto& [kind, type, earlier, stored, shown, typed, literal] : cases) {
            ColumnDesk desk(type);
            TQEdit* edit = desk.BindEdit("V", kind);
            auto* neighbour = desk.Add<QLineEdit>("neighbour");
            // Puts the focus on another control first, so that setFocus below really enters the
            // edit.
            desk.Show(neighbour);
            desk.Item().SetZeroAndNullIsNull(true);
            desk.Fetch(earlier);
            // The second fetch replaces a value that could be shown, so an edit that kept the
            // earlier text would fail the comparison.
            desk.Fetch(stored);
            QCOMPARE(edit->text(), shown);
            edit->setFocus();
            QVERIFY(!desk.Item().GetDifferent());
            Retype(edit, typed);
            QCOMPARE(desk.Literal(), literal);
        }
    }

    void aZeroAndABlankAreTwoCodes()
    {
        ColumnDesk desk(ftString);
        TQEdit* edit = desk.BindEdit("V", ntInteger);
        // With zeros displayed, "0" and an empty text are distinct in a string column.
        // ZeroAndNullIsNull stays off, which is why the emptied edit gives '' and not null.
        edit->SetZeroDisp(true);
        desk.Fetch(QString(""));
        Retype(edit, "0");
        QCOMPARE(desk.Literal(), "'0'");
        desk.Fetch(QString("0"));
        Retype(edit, "");
        QCOMPARE(desk.Literal(), "''");
    }

    void aNullCodeIsNotFilledWithZeros()
    {
        ColumnDesk desk(ftString);
        desk.BindEdit("V", ntZeroFillInteger);
        desk.Item().SetZeroAndNullIsNull(true);
        // Fetches a null; filling it up with zeros would turn a missing code into a real one.
        desk.Fetch({});
        QCOMPARE(desk.Literal(), "null");
    }

    void aDateArrivesWhenAnotherEditsChangeFetches()
    {
        ColumnDesk desk(ftDate);
        TQEdit* date = desk.BindEdit("V", ntDateymd);
        auto* search = desk.Add<TQEdit>("search");
        // The fetch runs inside the change signal of another edit, so the date has to arrive while
        // the key typed into search is still being handled.
        connect(search, &TQEdit::OnChange, this, [&] { desk.Fetch(QString("2009/2/3")); });
        Retype(search, "1");
        QCOMPARE(date->text(), "2009/02/03");
    }

    // Days before 1899/12/30 have negative numbers, 1899/12/01 being -29, and must not be taken
    // for an empty date. The threshold has to be lowered before the fetch, since it decides what
    // is shown.
    void aDayUpTo1900IsShownOnceTheThresholdAllowsIt()
    {
        const struct {
            TNumericType kind;
            QString stored, shown;
        } cases[] = {
            {ntDateymd, "1899/12/01", "1899/12/01"}, {ntDateymd, "1900/01/01", "1900/01/01"},
            {ntDateymd, "1868/11/11", "1868/11/11"}, {ntDateym, "1899/12/01", "1899/12"},
            {ntDateymd, "1900/01/02", "1900/01/02"},
        };
        for (const auto& [kind, stored, shown] : cases) {
            ColumnDesk desk(ftDate);
            TQEdit* edit = desk.BindEdit("V", kind);
            desk.frontEnd.SetThresholdDate(-693593); // 0001/01/01
            desk.Fetch(stored);
            QCOMPARE(edit->text(), shown);
            QVERIFY(!desk.Item().GetDifferent());
        }
    }

    void aChangedTimeKeepsTheStoredDay()
    {
        ColumnDesk desk(ftDateTime);
        TQEdit* edit = desk.BindEdit("V", ntTimehm);
        desk.Item().SetDisplayFormat("hh:nn");
        desk.Fetch(QString("2009/11/5 9:30"));
        QCOMPARE(edit->text(), "09:30");
        // The edit holds only a time, so the day of the literal has to come from the fetched
        // value: 18:00 is joined to 2009/11/05.
        Retype(edit, "18:00");
        QCOMPARE(desk.Literal(), "'2009/11/05 18:00:00.000'");
    }

    void aMemoHoldsLinesAndNoBreakThatWasNotTyped()
    {
        ColumnDesk desk(ftString);
        auto* memo = desk.Bind<QPlainTextEdit>("V");
        desk.Fetch(QString("one\vtwo"));
        QCOMPARE(memo->toPlainText(), "one\ntwo");
        memo->moveCursor(QTextCursor::End);
        desk.frontEnd.Fetch(); // the same again leaves the caret where it is
        // Seven is the end of "one\ntwo", 3+1+3 characters. Setting the text again would have
        // moved the caret back to the start.
        QCOMPARE(memo->textCursor().position(), 7);
        desk.Store(QString("a\r\nb"));
        Retype(memo, "a{Return}b");
        // A stored \r\n and a typed Return are the same break, so typing the same lines again is
        // no change. The literal of a string column then writes each break as \v.
        QVERIFY(!desk.Item().GetDifferent());
        Type("{Return}c");
        QCOMPARE(desk.Literal(), "'a\vb\vc'");
    }

    // The controls are joined by their position in the group, not by the order of binding: the
    // label with position 3 is bound first and still gets the last part.
    void aTextIsSplitOverItsGroup()
    {
        ColumnDesk desk(ftString);
        auto* last = desk.Bind<QLabel>("V", 3, "4");
        TQEdit* first = desk.BindEdit("v");
        first->setProperty("HelpKeyword", "2");
        desk.Item().SetValuesSeparator("-");
        // Bound after the item was first used, to show that a control which joins the group late
        // still gets its part.
        auto* middle = desk.Bind<QLineEdit>("V", 2, "4"); // later than the item
        const auto shown = [&] { return first->text() + '|' + middle->text() + '|' + last->text(); };

        desk.Fetch(QString("03-1234-5678"));
        QCOMPARE(shown(), "03|1234|5678");
        // An empty part disappears together with its separator, so the literal is 03-5678 and not
        // 03--5678.
        Retype(middle, "");
        QCOMPARE(desk.Literal(), "'03-5678'");
        desk.Fetch(QString("110"));
        QCOMPARE(shown(), "110||");

        // Without a separator each part takes its own length, here 2, 4 and 4. The lengths count
        // whole characters, so the emoji, two UTF-16 units, is one and the first part is "😀3".
        desk.Item().SetValuesSeparator("");
        desk.Fetch(QString("😀31234<b>"));
        QCOMPARE(shown(), "😀3|1234|<b>");
        // A label in automatic format could take "<b>" for markup and hide it.
        QCOMPARE(last->textFormat(), Qt::PlainText);
        Retype(first, "06");
        QCOMPARE(desk.Literal(), "'061234<b>'");
    }

    void aSplitDateMustBeOne()
    {
        // Without a position the parts follow the order of binding, so parts[2] is the day. The
        // parts are joined before they are read: 2009/02/30 is refused although each part is a
        // plausible number.
        ColumnDesk desk(ftDate);
        const QList<QLineEdit*> parts{desk.Bind<QLineEdit>("V"), desk.Bind<QLineEdit>("V"),
                                      desk.Bind<QLineEdit>("V")};
        desk.Item().SetValuesSeparator("/");
        desk.Item().SetDisplayFormat("yyyy/mm/dd");
        desk.Fetch(QString("2009/2/3"));
        Retype(parts[2], "28");
        QCOMPARE(desk.Literal(), "'2009/02/28'");
        Retype(parts[2], "30");
        QCOMPARE(desk.Literal(), "refused");
    }

    void aSplitNumberIsReadAsAnyOther()
    {
        ColumnDesk desk(ftInteger);
        const QList<QLineEdit*> parts{desk.Bind<QLineEdit>("V"), desk.Bind<QLineEdit>("V")};
        desk.Item().SetValuesSeparator(",");
        desk.Item().SetDisplayFormat("#,##0");
        // The format gives "1,234", which the separator splits into "1" and "234"; a 2 in the
        // first part therefore reads back as 2234.
        desk.Fetch(Decimal(1234));
        Retype(parts[0], "2");
        QCOMPARE(desk.Literal(), "'2234'");
        Retype(parts[0], "2.5");
        // The emptied second part drops out and leaves 2.5, which an integer column refuses just
        // as it would from a single control.
        Retype(parts[1], "");
        QCOMPARE(desk.Literal(), "refused");
    }

    // The literal is read while the cell's editor is still open, without a key that would commit
    // the text. 1234567890 fits a 32-bit integer, whose limit is 2147483647, and 9999999999 does
    // not.
    void aCellCountsWhileItIsStillBeingTyped()
    {
        ColumnDesk desk(ftInteger);
        TQDBGrid* grid = BindGrid(desk, ntgInteger);
        desk.frontEnd.SetRow(-1);
        desk.Show(grid);
        desk.Fetch(Decimal(5));
        Type("12");
        QCOMPARE(desk.Literal(), "12");
        Type("34567890");
        QCOMPARE(desk.Literal(), "1234567890");
        Type("{Ctrl+A}9999999999"); // beyond the column's range
        QCOMPARE(desk.Literal(), "refused");
        desk.Fetch(Decimal(7));
        // Leaving the cell closes its editor. The refused text must not be written back over the 7
        // that was fetched meanwhile.
        Type("{Down}{Up}");
        QCOMPARE(grid->GetCells(1, 1), "7");
    }

    void aCellIsReadByTheColumnsClass()
    {
        // An era code holds one digit for the era, then year, month and day: 4 01 05 01 is
        // 1989/05/01. It is converted only for a date column; a string column keeps the code.
        // Unlike a date edit, a date cell gives an integer column no day number but is refused.
        const std::tuple<TQNumericType, TFieldType, QString, QString> cases[] = {
            {ntgCurrency, ftLargeint, "9,007,199,254,740,993", "9007199254740993"},
            {ntgZeroFillInteger, ftInteger, "n/a", "refused"},
            {ntgDontCare, ftInteger, "1,200", "1200"},
            {ntgDontCare, ftString, "Invalid Row", "'Invalid Row'"},
            {ntgDateym, ftDate, "2009/02", "'2009/02/01 00:00:00.000'"},
            {ntgDateymd, ftDate, "2009/02/30", "refused"},
            {ntgDateymd, ftInteger, "2009/02/03", "refused"},
            {ntgWareki, ftDate, "4010501", "'1989/05/01 00:00:00.000'"},
            {ntgWareki, ftString, "4010501", "'4010501'"},
        };
        for (const auto& [kind, type, text, literal] : cases) {
            ColumnDesk desk(type);
            BindGrid(desk, kind)->SetCells(1, 2, text);
            // Called only for its effect, so that the desk has an item when Post runs.
            desk.Item();
            // Until SetRow is called the row is 0, which Post rejects. Row 2 is then chosen
            // because the text was put there.
            QCOMPARE(FailureOf([&] { desk.frontEnd.Post(); }), "ｸﾞﾘｯﾄﾞの行:0は存在しません。");
            desk.frontEnd.SetRow(2);
            QCOMPARE(desk.Literal(), literal);
        }
    }

    void aDateComesIntoAnEraCellAsItsCode()
    {
        ColumnDesk desk(ftDate);
        TQDBGrid* grid = BindGrid(desk, ntgWareki);
        // The opposite direction of the era code: the date itself is fetched and the cell receives
        // the seven digits.
        desk.Fetch(StrToDateTime("1989/05/01"), 2);
        QCOMPARE(grid->GetCells(1, 2), "4010501");
    }

    void fetchFillsOneRowOfAGrid()
    {
        ColumnDesk desk(ftString);
        TQDBGrid* grid = BindGrid(desk, ntgDateymd);
        desk.Fetch(QString("2009/2/3"), 2);
        // Row -1 names no fixed row; here the value lands in row 1, and row 2 must keep what it
        // got before.
        desk.Fetch(QString("2010/4/5"), -1);
        QCOMPARE(grid->GetCells(1, 1) + ' ' + grid->GetCells(1, 2), "2010/04/05 2009/02/03");

        desk.Fetch(QString("soon"), 2);
        QCOMPARE(grid->GetCells(1, 2), "");
        desk.frontEnd.SetRow(2);
        // The cell is blank because "soon" is no date, yet the stored text must not count as
        // changed.
        QVERIFY(!desk.Item().GetDifferent());

        // Column 0 now carries the field too, but a fetch leaves it alone while it is a fixed
        // column. With no fixed columns the same fetch fills it.
        grid->GetGridColumns()[0].SetFieldName("V");
        desk.Fetch(QString("heading"), 3);
        QVERIFY(grid->GetCells(0, 3) != "heading");
        grid->SetFixedCols(0);
        desk.Fetch(QString("data"), 3);
        QCOMPARE(grid->GetCells(0, 3), "data");
    }
};

TAVERNWICK_TEST(TextBindingTest)
#include "TextBindingTest.moc"
