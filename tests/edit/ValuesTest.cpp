/*
 * Checks how a TQEdit turns the text it shows into numbers, amounts, dates and strings, and how
 * values written to it come back as text. Tables of cases drive the larger tests: SetUp applies a
 * set-up string, a value goes in as text, as a property or as typed keys, and the results are
 * compared. The tests with a ChainForm add the focus, since leaving a field changes its text and
 * may log a change. The last test takes its text from the fields of a data set.
 */
#include "Fields.h"

#include <tavernwick/platform/data/ClientDataSet.h>

using namespace tavernwick;
using namespace tavernwick::test;

class ValuesTest : public QObject
{
    Q_OBJECT

private slots:
    void readsInEveryForm()
    {
        struct Case {
            const char *setUp, *text, *asString;
            double asFloat;
            qint64 asInteger;
            // The rows for numbers and plain text leave this out: their date-time must read as -1.
            double asDateTime = -1;
        };
        // In the ntExtend rows a half goes towards positive infinity: 1234.5 reads as 1235, but
        // -2.5 as -2. Day 0 is 1899/12/30, so an empty or impossible date reads as 2, which is
        // 1900/01/01, and 1900/02 as 2 + 31 = 33. With IntegerResult the digits themselves are the
        // number, 18:00:00 giving 180000, while the date-time stays 0.75.
        const Case cases[] = {
            {"ntExtend fp=1 max=9999", "1,234.5", "1234.5", 1234.5, 1235},
            {"ntExtend fp=1 min=-9", "-2.5", "-2.5", -2.5, -2},
            {"ntInteger max=9", "10", "", 10, 10},
            {"ntZeroFillInteger max=99999", "", "00000", 0, 0},
            {"ntZeroFillInteger max=99999 Need", "", "", 0, 0},
            {"ntZeroFillInteger max=9999999999999999", "9007199254740993", "9007199254740993",
             9007199254740993.0, 9007199254740993},
            {"", "1.5", "1.5", 1.5, 0},
            {"ntDateymd", "", "", 2, 2, 2},
            {"ntDateymd", "2009/02/31", "", 2, 2, 2},
            {"ntDateymd LocalSQLDate", "2009/7/6", "07/06/2009", 40000, 40000, 40000},
            {"ntDateymd IntegerResult", "2009/07/06", "20090706", 20090706, 20090706, 40000},
            {"ntDateym", "1900/02", "1900/02", 33, 33, 33},
            {"ntTimehm", "12:00", "12:00", 0.5, 0, 0.5},
            {"ntTimehms IntegerResult", "18:00:00", "180000", 180000, 180000, 0.75},
        };
        for (const Case& c : cases) {
            TQEdit edit;
            SetUp(&edit, c.setUp)->setText(c.text);
            // 9007199254740993 is 2^53 + 1, which a double cannot hold. Both sides round alike
            // here, so it is the integer and the string that prove no digit was lost.
            QCOMPARE(double(edit.GetAsFloat()), c.asFloat);
            QCOMPARE(edit.GetAsInteger(), c.asInteger);
            QCOMPARE(edit.GetAsDateTime(), c.asDateTime);
            // An amount has room for fifteen whole digits only, and a value beyond them is no amount of 0.
            if (c.asFloat < 1e14)
                QCOMPARE(edit.GetAsCurrency().Scaled(), qint64(c.asFloat * 10000));
            else
                QVERIFY_THROWS_EXCEPTION(EConvertError, edit.GetAsCurrency());
            QCOMPARE(edit.GetAsString(), c.asString);
        }
    }

    // GetInteger uses its argument both ways: the rounding mode goes in and the result comes out
    // as text. ROUNDUP goes towards positive infinity (-1.5 gives -1), TRUNC towards zero (-1.9
    // gives -1), and an unknown mode still takes 0.5 to 1.
    void roundsAndReports()
    {
        TQEdit edit;
        SetUp(&edit, "ntExtend");
        const std::tuple<const char*, const char*, int> cases[] = {
            {"1.0001", "roundup", 2}, {"1", "ROUNDUP", 1}, {"-1.5", "ROUNDUP", -1},
            {"-1.9", "TRUNC", -1},    {"0.5", "other", 1}, {"-2.5001", "ROUND", -3},
        };
        for (const auto& [text, mode, result] : cases) {
            edit.setText(text);
            // Set again for each row, because the call replaces the mode with the number.
            QString report = mode;
            QCOMPARE(edit.GetInteger(&report), result);
            QCOMPARE(report, QString::number(result));
        }
        // A field counts every decimal that it shows.
        SetUp(&edit, "fp=6");
        // Were the text first rounded to four decimals, 1.000001 would become 1 and stay there,
        // and 2.499999 would become 2.5 and end as 3.
        for (const auto& [text, mode, result] :
             {std::tuple("1.000001", "ROUNDUP", 2), {"2.499999", "ROUND", 2}}) {
            edit.setText(text);
            QString report = mode;
            QCOMPARE(edit.GetInteger(&report), result);
        }
        QString report;
        edit.setText("1,234.50");
        // The left side of && runs first, so the report compared is the one that this call wrote.
        QVERIFY(edit.GetFloat(&report) == 1234.5 && report == "1234.5");
        QVERIFY(edit.GetDate(&report) == -1 && report == "Invalid Format");
        SetUp(&edit, "ntDateymd")->setText("2009/7/6");
        QVERIFY(edit.GetDate(&report) == 40000 && report == "2009/07/06");
        QVERIFY(edit.GetCurrency(&report) == Currency() && report == "Not Value Field");
    }

    // Writes through the named properties. The way in matters: 1234567 over a maximum of 99999 is
    // shown with erMaxValue when written as AsInteger, but leaves the old 1 when written as
    // AsString. A date-time written to an integer field is cut, 40000.9 giving 40,000, and len=4
    // has room for two kana, each counting as two.
    void writesAndCommits()
    {
        struct Case {
            const char *setUp, *property;
            QVariant value;
            const char* text;
            TErrorType error = erNone;
        };
        // 9223372036854775807 ten-thousandths, or 922,337,203,685,477.5807: nineteen digits, which
        // a detour through a double would spoil.
        const QVariant largest = QVariant::fromValue(Currency::FromScaled(INT64_MAX));
        // Each edit shows 1 before.
        const Case cases[] = {
            {"ntExtend fp=2 max=10000", "AsFloat", 1234.5, "1,234.50"},
            {"ntExtend fp=2", "AsFloat", 1234.5, "1234.5", erMaxValue},
            {"ntExtend fp=6 max=99999", "AsFloat", 1234.567891, "1,234.567891"},
            {"ntExtend fp=10 max=9 nocomma", "AsString", "0.0000000001", "0.0000000001"},
            {"ntExtend fp=6 max=1", "AsString", "1.000001", "1.000000"},
            {"ntCurrency fp=4 max=9223372036854775807", "AsCurrency", largest, "922,337,203,685,477.5807"},
            {"ntInteger max=99999", "AsInteger", 12345, "12,345"},
            {"ntInteger max=99999", "AsInteger", 1234567, "1234567", erMaxValue},
            {"ntInteger max=99999", "AsString", "1234567", "1"},
            {"ntInteger max=99999", "AsDateTime", 40000.9, "40,000"},
            {"ntInteger max=9 ZeroDisp", "AsString", "0", "0"},
            {"ntInteger max=9 ZeroDisp", "AsString", "", ""},
            {"", "AsInteger", 5, "1"},
            {"", "AsDateTime", 1.5, "1899/12/31 12:00:00"},
            {"len=4", "AsString", "あいう", "あい"},
            {"ntDateymd", "AsFloat", 40000, "2009/07/06"},
            {"ntDateym", "AsInteger", 40000, "2009/07"},
            {"ntDateymd", "AsString", "2009/07/06 12:00:00", "2009/07/06"},
            {"ntDateymd IntegerResult", "AsInteger", 20091105, "2009/11/05"},
            {"ntDateym IntegerResult", "AsString", "200911", "2009/11"},
            {"ntTimehms", "AsDateTime", 40000.75, "18:00:00"},
            {"ntTimehm", "AsInteger", 1200, ""},
        };
        for (const Case& c : cases) {
            TQEdit edit;
            SetUp(&edit, c.setUp)->SetText("1");
            // True means only that the property exists and took the type. It holds as well for a
            // value that the field refuses, so the text has to be compared too.
            QVERIFY(edit.setProperty(c.property, c.value));
            QCOMPARE(edit.text(), c.text);
            QCOMPARE(edit.GetErrorType(), c.error);
            QVERIFY(edit.Compare());
        }
    }

    // Types into a focused field, reads its values there, then leaves it and looks at what
    // remains. The amount keeps four decimals, so 1234.567892 counts as 12345679 ten-thousandths.
    // Surplus decimals are cut in an ntExtend field, 2.0000005 leaving 2.000000, but rounded in an
    // ntCurrency field, 1.23456789 leaving 1.234568.
    void keepsEveryDecimalThatItAdmits()
    {
        struct Case {
            const char *setUp, *before, *keys, *left;
            TErrorType error;
            // asFloat and currency are read before the field is left, asString after. In the two
            // rows out of range the refused text stays visible, yet asString is empty and no
            // change is logged.
            const char *asString, *asFloat;
            qint64 currency;
            bool modified;
        };
        // clang-format off
        const Case cases[] = {
            {"ntExtend fp=6 max=9", "", "0.000001", "0.000001", erNone, "0.000001", "0.000001", 0, true},
            {"ntExtend fp=6 max=99999", "1234.567891", "1234.567892", "1,234.567892", erNone, "1234.567892", "1234.567892", 12345679, true},
            {"ntExtend fp=6 max=99999", "1234.567891", "1234.567891", "1,234.567891", erNone, "1234.567891", "1234.567891", 12345679, false},
            {"ntExtend fp=6 max=1 min=-1", "", "1.000001", "1.000001", erMaxValue, "", "1.000001", 10000, false},
            {"ntExtend fp=6 max=1 min=-1", "", "-1.000001", "-1.000001", erMinValue, "", "-1.000001", -10000, false},
            {"ntExtend fp=10 max=9 nocomma", "", "3.1415926535", "3.1415926535", erNone, "3.1415926535", "3.1415926535", 31416, true},
            // Decimals beyond the field's own, typed into a longer field
            {"ntExtend fp=6 max=9 len=12", "", "2.0000005", "2.000000", erNone, "2.000000", "2", 20000, true},
            {"ntExtend fp=6 max=9 len=12", "", "0.0000004", "", erNone, "", "0", 0, false},
            {"ntCurrency fp=6 max=9 len=12", "", "1.23456789", "1.234568", erNone, "1.234568", "1.234568", 12346, true},
        };
        // clang-format on
        for (const Case& c : cases) {
            ChainForm form;
            auto* edit = form.AddEdit("edit", c.setUp);
            auto* next = form.AddEdit("next");
            edit->SetAsString(c.before);
            form.Show(edit);
            Type(c.keys);
            // Put before both sides of a comparison, so that a failure names its row.
            const QString typed = QString("%1 %2: ").arg(c.setUp, c.keys);
            QCOMPARE(typed + Decimal(edit->GetAsFloat()).ToString(), typed + c.asFloat);
            QCOMPARE(edit->GetAsCurrency().Scaled(), c.currency);
            Click(next);
            QCOMPARE(typed + edit->text(), typed + c.left);
            QCOMPARE(edit->GetErrorType(), c.error);
            QCOMPARE(typed + edit->GetAsString(), typed + c.asString);
            QCOMPARE(form.TakeLog().contains("Modified"), c.modified);
        }
    }

    void aFigureBeyondAnAmountIsReportedAsNoAmount()
    {
        Notices notices;
        TQEdit edit;
        SetUp(&edit, "ntInteger max=1000000000000000")->SetAsString("999999999999999");
        QString bare;
        QCOMPARE(double(edit.GetFloat(&bare)), 999999999999999.0);
        QCOMPARE(bare, "999999999999999");
        QVERIFY_THROWS_EXCEPTION(EConvertError, edit.GetCurrency(&bare));
        // Read as a property, the same failure does not throw: the value is 0 and the message goes
        // to the notices.
        QCOMPARE(edit.property("AsCurrency").value<Currency>().Scaled(), 0);
        QCOMPARE(notices.exceptions, {"999999999999999 は通貨の範囲を超えています"});
    }

    void aValueWithMoreDigitsThanAFloatKeepsThemAll()
    {
        TQEdit edit;
        TQComboBox combo;
        combo.SetmvUndefined(&edit);
        // Twenty-two digits, where a double keeps about sixteen. Near 123456789012 neighbouring
        // doubles lie some 0.000015 apart, so the change of the last decimal below would not show
        // in one.
        SetUp(&edit, "ntExtend fp=10 max=999999999999 min=-999999999999")
            ->SetAsFloat(*Decimal::Parse(u"-123456789012.1234567891"));
        QCOMPARE(edit.text(), "-123,456,789,012.1234567891");
        QCOMPARE(edit.GetAsString(), "-123456789012.1234567891");
        QVERIFY(!combo.GetModify());
        edit.setText("-123456789012.1234567892");
        QVERIFY(combo.GetModify());
    }

    void aFocusedNumberShowsBare()
    {
        ChainForm form;
        auto* edit = form.AddEdit("edit", "ntCurrency fp=2 max=9999");
        form.Show(edit);
        edit->SetAsFloat(1234.5);
        // With the focus there are no commas and no padded decimal; GetCancel brings both back.
        QCOMPARE(edit->text(), "1234.5");
        edit->GetCancel();
        QCOMPARE(edit->text(), "1,234.50");
    }

    void loadsFromADataSet()
    {
        auto data = std::make_unique<TClientDataSet>();
        data->CreateDataSet(
            {{"PRICE", ftCurrency}, {"AT", ftDateTime}, {"VERSION", ftBytes, 2}, {"RATE", ftFloat}});
        // 40000.75 is 2009/07/06 at 18:00, so the one field AT serves the date row and the time
        // row below.
        data->AppendRecord(
            {Decimal(1234), 40000.75, QByteArray("\x01\xAB"), *Decimal::Parse(u"1234.567891")});
        const std::tuple<const char*, const char*, const char*> cases[] = {
            {"ntInteger max=9999", "PRICE", "1,234"},
            {"ntDateymd", "AT", "2009/07/06"},
            {"ntTimehm", "AT", "18:00"},
            {"", "VERSION", "0x01AB"},
            {"ntExtend fp=6 max=9999 nocomma", "RATE", "1234.567891"},
            {"", "", ""},
        };
        for (const auto& [setUp, field, text] : cases) {
            TQEdit edit;
            // The old text keeps the row without a field name honest: its empty result cannot be
            // mere leftover.
            SetUp(&edit, setUp)->setText("1");
            edit.SetDataSet(data.get());
            edit.SetFieldName(field);
            QCOMPARE(edit.SetDatabase(), text);
        }

        TQEdit edit;
        edit.setText("old");
        edit.SetDataSet(data.get());
        edit.SetFieldName("MISSING");
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, edit.SetDatabase());
        // The edit outlives its data set here and must then give empty text instead of reaching
        // for the freed object.
        data.reset();
        QCOMPARE(edit.SetDatabase(), "");
    }
};

TAVERNWICK_TEST(ValuesTest)
#include "ValuesTest.moc"
