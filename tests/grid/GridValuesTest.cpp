/*
 * Reads and writes cells by column title, by cell accessor and from a dataset, and checks both the
 * value and the text that comes with it. Many failures come back as fixed texts such as "Invalid
 * Row", while a few calls throw. Data rows count from 1, and -1 stands for the cursor's row. The
 * last tests convert between dates and era codes, which have one digit for the era and two each
 * for year, month and day.
 */
#include "Sheet.h"

#include <tavernwick/platform/data/ClientDataSet.h>
#include <tavernwick/platform/text/Numbers.h>

#include <QPushButton>

using namespace tavernwick;
using namespace tavernwick::test;

class GridValuesTest : public QObject
{
    Q_OBJECT

    static QString Titled(const QString& kind, const QString& more = {})
    {
        // more is put straight after the quoted kind, so it has to begin with a comma.
        return "{'Text':'Value','NumericType':'" + kind + "'" + more + "}";
    }
    // Takes real calendar dates, since the result is dereferenced without a check.
    static TDateTime Day(int year, int month, int day) { return *TryEncodeDate(year, month, day); }

private slots:
    // SetField returns the stored text or an error text, and GetField reads numbers back without
    // separators. MaxValue 9 does not stop 1234.5 here, and a refused value leaves the cell empty.
    // The long amount is the largest that a signed 64-bit count of ten-thousandths can hold.
    void aTextIsWrittenInTheFormOfItsColumn()
    {
        const std::tuple<QString, QString, QString, QString> cases[] = {
            // column, value, result, read back
            {Titled("ntgExtend", ",'fpLength':2,'MaxValue':9"), "1234.5", "1,234.50", "1234.50"},
            {Titled("ntgCurrency", ",'fpLength':4"), "922,337,203,685,477.5807", "922,337,203,685,477.5807",
             "922337203685477.5807"},
            {Titled("ntgInteger", ",'ZeroDisp':true"), " ", "", "0"},
            {Titled("ntgInteger"), "12 x", "Invalid Format", ""},
            {Titled("ntgZeroFillInteger"), "4,2", "Invalid Format", ""},
            {Titled("ntgExtend"), FloatToStr(Decimal(1.5e20L)), "150,000,000,000,000,000,000",
             "150000000000000000000"},
            {Titled("ntgZeroFillInteger"), "2.5", "00002", "00002"},
            {Titled("ntgDateymd"), "2024/2/29", "2024/02/29", "2024/02/29"},
            {Titled("ntgDateymd"), "2023/2/29", "Invalid Date Format", ""},
            {Titled("ntgTimehm"), "25:00", "Invalid Time Format", ""},
            {Titled("ntgDontCare"), " 1,2 ", " 1,2 ", " 1,2 "},
        };
        for (const auto& [column, value, result, read] : cases) {
            Sheet sheet(column);
            QCOMPARE(sheet.grid->SetField("VALUE", 2, value), result);
            QCOMPARE(sheet.grid->GetField("value", 2), read);
        }
    }

    void failuresComeAsTexts()
    {
        // Both columns are titled "Value" and the lookup takes the first, which has no number
        // kind, hence "Invalid Value Field". Where row and title are both wrong, the row is
        // reported.
        Sheet sheet(Titled("ntgDontCare") + "," + Titled("ntgDateym"));
        TQDBGrid& grid = *sheet.grid;
        QString text;
        QCOMPARE(grid.GetField("Value", 0), "Invalid Row");
        QCOMPARE(grid.SetField("none", 3, "x"), "Invalid Row");
        QCOMPARE(grid.SetDatabase(3), "Invalid Row");
        QCOMPARE(grid.SetField("none", 1, "x"), "Invalid Field Name");
        QCOMPARE(grid.SetValueField("Value", 1, {}), "Invalid Value Field");
        QVERIFY(grid.GetFloat("Value", 1, text) == 0 && text == "Invalid Value Field");
        QVERIFY(grid.GetDate("none", 1, text) == 0 && text == "Invalid Field Name");
        QVERIFY(!grid.GetColumn("none") && !grid.GetCellDataAs("none", 1));
        QCOMPARE(grid.CheckDate("2024/5", 2), "2024/05");
        QCOMPARE(grid.CheckDate("2024/13", 2), "Bad Format");
        QCOMPARE(grid.CheckTime("2024/5", 2), "Bad Format");
        QCOMPARE(grid.CheckDate("2024/5", 3), "Bad Column");
    }

    // The default and ROUND raise halves, so 2.5 gives 3 and -2.5 gives -2; ROUNDUP goes to the
    // whole number above, Trunc towards zero. 2.4999995 must give 2, so it may not be rounded to
    // fewer decimals first.
    void integersAreRoundedAsAsked()
    {
        Sheet sheet(Titled("ntgExtend"));
        // clang-format off
        const std::tuple<QString, QString, qint64> cases[] = {
            {"2.5", "ROUND", 3},
            {"-2.5", "", -2},
            {"2.1", "roundup", 3},
            {"2.0", "ROUNDUP", 2},
            {"-2.1", "ROUNDUP", -2},
            {"-2.7", "Trunc", -2},
            {"2.4999995", "", 2},
            {"-2.5000001", "", -3},
            {"2.0000001", "ROUNDUP", 3},
            {"9,999,999,999", "", 9999999999},
        };
        // clang-format on
        for (auto [text, mode, number] : cases) {
            // mode goes in as the kind of rounding and comes out as the text of the number, which
            // is why the loop copies each case.
            sheet.grid->SetCells(1, 2, text);
            QCOMPARE(sheet.grid->GetInteger("Value", 2, mode), number);
            QCOMPARE(mode, QString::number(number));
        }
    }

    // A TDateTime counts days from 1899/12/30, so 2 is 1900/01/01 and 0.75 is 18:00. An unreadable
    // date gives -1 and an empty one 2, though the year-and-month column adds "Invalid Format" to
    // it. 7010501 fails because the table has no era 7.
    void datesAndTimesAreRead()
    {
        const std::tuple<QString, QString, TDateTime, QString> cases[] = {
            {"ntgDateym", "2024/05", Day(2024, 5, 1), "2024/05"},
            {"ntgDateym", "", 2, "Invalid Format"},
            {"ntgDateymd", "", 2, "1900/01/01"},
            {"ntgDateymd", "soon", -1, "Invalid Format"},
            {"ntgTimehm", "18:00", 0.75, "18:00:00"},
            {"ntgTimehms", "", 0, "00:00:00"},
            {"ntgWareki", "4010501", Day(1989, 5, 1), "平成 1年 5月 1日"},
            {"ntgWareki", "7010501", -1, "Invalid Format"},
            {"ntgInteger", "1", -1, "Not Date Field"},
        };
        for (const auto& [kind, cell, value, valueText] : cases) {
            Sheet sheet(Titled(kind));
            sheet.grid->SetCells(1, 1, cell);
            QString text;
            QCOMPARE(sheet.grid->GetDate("Value", -1, text), value);
            QCOMPARE(text, valueText);
        }
    }

    void aCellHoldsSeveralParts()
    {
        Sheet sheet(Titled("ntgDontCare"));
        TQDBGrid& grid = *sheet.grid;
        // Parts are split at semicolons and counted from 0; the quotes keep "b;c" together as part
        // 1. Its replacement x needs no quotes, so they go. Writing past the end gives a text,
        // while reading with a negative index throws.
        grid.SetField("Value", 1, "a;\"b;c\";d");
        QCOMPARE(grid.GetIndexedField("Value", 1, 1), "b;c");
        QCOMPARE(grid.SetIndexedField("Value", "x", 1, 3), "Invalid Index");
        QCOMPARE(grid.SetIndexedField("Value", "x", 1, 1), "x");
        QCOMPARE(grid.GetOldData(), "a;x;d");
        QVERIFY_THROWS_EXCEPTION(EListError, grid.GetIndexedField("Value", 1, -1));
    }

    void theAccessorReachesItsOwnColumnWhateverTheTitles()
    {
        Sheet sheet("{},{'NumericType':'ntgInteger'},{'NumericType':'ntgExtend','fpLength':5},"
                    "{'NumericType':'ntgTimehm'},{'NumericType':'ntgWareki'}");
        TQDBGrid& grid = *sheet.grid;
        const TDateTime evening = Day(2024, 5, 1) + 0.75;
        for (int col = 1; col <= 5; ++col)
            grid.GetCellData(col, 2)->SetAsDateTime(evening);
        // One moment takes the form of each column: 45413.75 days become 45,413 in the integer
        // column, without the fraction, and 18:00 in the time column. The era column stays empty.
        QCOMPARE(sheet.Cells(), ",,,,|2024/05/01 18:00:00,45,413,45,413.75000,18:00,");

        TCellData* cell = grid.GetCellData(3, -1);
        cell->SetAsFloat(1.23456);
        QCOMPARE(cell->GetAsString(), "1.23456");
        // An amount keeps four decimals and Scaled() counts ten-thousandths, so 1.23456 rounds to
        // 12346.
        QCOMPARE(cell->GetAsCurrency().Scaled(), 12346);
        cell->SetAsInteger(9999999999);
        QCOMPARE(cell->GetAsInteger(), 9999999999);
        // Row 3 does not exist and falls back to the cursor's row 1, whereas row 0 is answered
        // with an error text.
        QCOMPARE(grid.GetCellData(2, 3)->GetRow(), 1);
        QCOMPARE(grid.GetCellData(2, 0)->GetAsString(), "Invalid Row");

        grid.GetCellData(5, 2);
        // Column 3 goes while the pointer to its accessor is still held. The accessor has to
        // outlast the column and answer with column -1 and empty values, 2 being the empty date.
        grid.SetColCount(3);
        cell->SetAsString("lost");
        QVERIFY(cell->GetCol() == -1 && cell->GetAsString().isEmpty() && cell->GetAsDateTime() == 2);
    }

    // Fifteen nines fit the column but exceed 922,337,203,685,477.5807, the most an amount holds.
    // GetCurrency answers with 0 and an error text, the accessor with an exception, and GetFloat
    // still reads the figure.
    void aFigureBeyondAnAmountIsReportedAsNoAmount()
    {
        Sheet sheet(Titled("ntgInteger", ",'MaxValue':1000000000000000"));
        sheet.grid->SetField("Value", 1, "999999999999999");
        QString valueText;
        QCOMPARE(sheet.grid->GetCurrency("Value", 1, valueText).Scaled(), 0);
        QCOMPARE(valueText, "Invalid Format");
        QCOMPARE(double(sheet.grid->GetFloat("Value", 1, valueText)), 999999999999999.0);
        QCOMPARE(valueText, "999999999999999");
        QVERIFY_THROWS_EXCEPTION(EConvertError, sheet.grid->GetCellData(1, 1)->GetAsCurrency());
    }

    // Written values are rounded, while typing simply takes no digit past the column's decimals.
    // 1.23499 first becomes 1.2350 and then 1.24, where a single step would give 1.23.
    void aNumberKeepsEveryDecimalOfItsColumn()
    {
        const std::tuple<int, long double, QString, QString, QString> cases[] = {
            // decimals, written, cell, typed, cell after leaving
            {0, 1.5L, "2", "15", "15"},
            {2, 1.23499L, "1.24", "1.234", "1.23"},       // four decimals first, as for an amount
            {4, 1.23456L, "1.2346", "1.23456", "1.2345"}, // the fifth decimal is not typed
            {5, 1.23456L, "1.23456", "1.23456", "1.23456"},
            {6, 1234.567891L, "1,234.567891", "1234.567891", "1,234.567891"},
            {6, 0.000001L, "0.000001", "0.000001", "0.000001"},
            {10, -0.0000000001L, "-0.0000000001", "-0.0000000001", "-0.0000000001"},
        };
        for (const auto& [decimals, value, written, typed, left] : cases) {
            Sheet sheet(QString("{'NumericType':'ntgExtend','fpLength':%1,'MinValue':-9999,'MaxValue':9999}")
                            .arg(decimals));
            TCellData& cell = *sheet.grid->GetCellData(1, 2);
            cell.SetAsFloat(value);
            QCOMPARE(sheet.grid->GetCells(1, 2), written);
            QCOMPARE(Decimal(cell.GetAsFloat()), Decimal::Parse(QString(written).remove(u',')));

            sheet.Open();
            Type(typed + "{Down}");
            QCOMPARE(sheet.grid->GetErrorType(), ergNone);
            QCOMPARE(sheet.grid->GetCells(1, 1), left);
        }
        // Rounded to four decimals, limit and figure would both be 0 and the excess would go
        // unnoticed.
        Sheet sheet("{'NumericType':'ntgExtend','fpLength':6,'MaxValue':0.000001}");
        sheet.Open();
        Type("0.000002{Down}");
        QCOMPARE(sheet.grid->GetErrorType(), ergMaxValue);
    }

    void aRowIsLoadedFromTheDatasetsOfItsColumns()
    {
        Sheet sheet(
            "{'FieldName':'QTY','NumericType':'ntgInteger'},{'FieldName':'AT','NumericType':'ntgTimehm'},"
            "{'FieldName':'AT','NumericType':'ntgDateymd'},{'FieldName':'V'},{'FieldName':'none'},{}");
        auto data = std::make_unique<TClientDataSet>();
        data->CreateDataSet({{"QTY", ftInteger}, {"AT", ftTime}, {"V", ftBytes, 2}});
        data->AppendRecord({QString("1200"), QString("12:00"), QByteArray("\x01\xAB")});
        for (TGridColumn* column : sheet.grid->GetGridColumns().GetItems())
            column->SetDataSet(data.get());
        // Field names are matched in exact case, unlike titles, and of the two AT columns the
        // first is found.
        QCOMPARE(sheet.grid->GetFieldNameIndex("AT"), 2);
        QCOMPARE(sheet.grid->GetFieldNameIndex("at"), -1);

        // Loading replaces the whole row: the unknown field and the column without one both lose
        // their "old". The time has no date to show in the third column, which stays empty.
        sheet.Fill("|,,,,old,old");
        QCOMPARE(sheet.grid->SetDatabase(2), "");
        QCOMPARE(sheet.Cells(), ",,,,,|1,200,12:00,,0x01AB,,");
        // The dataset goes before the columns that point to it. Loading again must not reach for
        // it, and leaves the row empty.
        data.reset();
        sheet.grid->SetDatabase(2);
        QVERIFY(sheet.grid->IsGridEmpty());
    }

    void aDateLoadsIntoAnEraCellAsItsCode()
    {
        Sheet sheet("{'Text':'due','FieldName':'DUE','NumericType':'ntgWareki','Width':200},{'Width':200}",
                    1);
        auto data = std::make_unique<TClientDataSet>();
        data->CreateDataSet({{"DUE", ftDateTime}});
        data->AppendRecord({FieldValue(std::in_place_type<TDateTime>, Day(2026, 12, 30) + 0.75)});
        sheet.Column(1).SetDataSet(data.get());
        auto* load = sheet.Add<QPushButton>("load");
        connect(load, &QPushButton::clicked, [&] { sheet.grid->SetDatabase(1); });
        sheet.Open();
        Click(load);
        QCOMPARE(sheet.Cells(), "5081230,");
        QString text;
        QCOMPARE(sheet.grid->GetDate("due", 1, text), Day(2026, 12, 30));
        QCOMPARE(text, "令和 8年12月30日");

        // The second column holds the era text itself at the same width, so equal pictures show
        // that a code is drawn as that text.
        sheet.grid->SetCells(2, 1, text);
        const auto shot = [&](int col) { return sheet.grid->viewport()->grab(sheet.grid->CellRect(col, 1)); };
        QCOMPARE(shot(1).toImage(), shot(2).toImage());
    }

    void erasConvertBothWays()
    {
        TQDBGrid grid;
        QCOMPARE(grid.GetGStrings().GetCount(), 18);
        QCOMPARE(grid.GetGStrings().GetValue("1G"), QString::number(Day(1868, 9, 8)));
        QCOMPARE(grid.GetGStrings().GetValue("5G"), QString::number(Day(2019, 5, 1)));
        // The time of day does not push a date into the next era: 0.9 of a day into 1989/1/7 is
        // still era 3. The year has two digits, so 2117 is year 99 of era 5 and 2118 gets no code.
        const std::pair<TDateTime, QString> codes[] = {
            {Day(1868, 9, 7), ""}, // before the first era
            {Day(1868, 9, 8), "1010908"},
            {Day(1989, 1, 7) + 0.9, "3640107"},
            {Day(1989, 1, 8), "4010108"},
            {Day(2019, 4, 30), "4310430"},
            {Day(2019, 5, 1), "5010501"},
            {Day(2117, 12, 31), "5991231"},
            {Day(2118, 1, 1), ""}, // 100 years into the last era
            {1e300, ""},
        };
        for (const auto& [date, code] : codes)
            QCOMPARE(grid.DateToWareki(date), code);

        // A month 13 and a year 0 are no dates; a year past the era's end is.
        for (const char* noDate : {"4011301", "5000101", "4000108"}) {
            QString code = noDate;
            QCOMPARE(grid.WarekiToDate(code, ""), EraTable::NoDate);
            QCOMPARE(code, noDate);
        }
        // Year 32 of era 4 counts on from 1988 to 2020, although era 5 had begun by then.
        QString code = "4320101";
        QCOMPARE(grid.WarekiToDate(code, ""), Day(2020, 1, 1));
        QCOMPARE(code, "平成32年 1月 1日");
        code = "4010108";
        // The throw must leave code as it was, since the next line converts it again. That format
        // takes the era name, the year and 年 in this order, and its outer blanks are trimmed.
        QVERIFY_THROWS_EXCEPTION(EConvertError, grid.WarekiToDate(code, "%d"));
        QCOMPARE(grid.WarekiToDate(code, " %s%.2d%s "), Day(1989, 1, 8));
        QCOMPARE(code, "平成01年");
    }

    void theEraTableCanBeEdited()
    {
        TQDBGrid grid;
        TStringList& table = grid.GetGStrings();
        // The lines go in one by one, so the table has to bear an era that is not complete yet.
        // 2039 is the year before year 1, which makes 2040/04/01 the code 6010401.
        for (const char* line : {"6=次", "6S=2039", "6G=2040/04/01"})
            table.Add(line);
        QCOMPARE(grid.DateToWareki(Day(2040, 3, 31)), "5220331");
        QCOMPARE(grid.DateToWareki(Day(2040, 4, 1)), "6010401");
        // A blank name takes era 1 out of use, so its dates have no code.
        table.SetValue("1", " ");
        QCOMPARE(grid.DateToWareki(Day(1900, 1, 1)), "");

        QVERIFY_THROWS_EXCEPTION(EConvertError, table.SetValue("6G", "spring"));
        // A start one month later gives 2040/04/01 back to era 5 as year 22, so edits count from
        // the next conversion on.
        table.SetValue("6G", "2040/05/01");
        QCOMPARE(grid.DateToWareki(Day(2040, 4, 1)), "5220401");
    }
};

TAVERNWICK_TEST(GridValuesTest)
#include "GridValuesTest.moc"
