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
            double asDateTime = -1;
        };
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
            QCOMPARE(double(edit.GetAsFloat()), c.asFloat);
            QCOMPARE(edit.GetAsInteger(), c.asInteger);
            QCOMPARE(edit.GetAsDateTime(), c.asDateTime);
            QCOMPARE(edit.GetAsCurrency().Scaled(), c.asFloat < 1e14 ? qint64(c.asFloat * 10000) : 0);
            QCOMPARE(edit.GetAsString(), c.asString);
        }
    }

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
            QString report = mode;
            QCOMPARE(edit.GetInteger(&report), result);
            QCOMPARE(report, QString::number(result));
        }
        QString report;
        edit.setText("1,234.50");
        QVERIFY(edit.GetFloat(&report) == 1234.5 && report == "1234.5");
        QVERIFY(edit.GetDate(&report) == -1 && report == "Invalid Format");
        SetUp(&edit, "ntDateymd")->setText("2009/7/6");
        QVERIFY(edit.GetDate(&report) == 40000 && report == "2009/07/06");
        QVERIFY(edit.GetCurrency(&report) == Currency() && report == "Not Value Field");
    }

    void writesAndCommits()
    {
        struct Case {
            const char *setUp, *property;
            QVariant value;
            const char* text;
            TErrorType error = erNone;
        };
        const QVariant largest = QVariant::fromValue(Currency::FromScaled(INT64_MAX));
        // Each edit shows 1 before.
        const Case cases[] = {
            {"ntExtend fp=2 max=10000", "AsFloat", 1234.5, "1,234.50"},
            {"ntExtend fp=2", "AsFloat", 1234.5, "1234.5", erMaxValue},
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
            QVERIFY(edit.setProperty(c.property, c.value));
            QCOMPARE(edit.text(), c.text);
            QCOMPARE(edit.GetErrorType(), c.error);
            QVERIFY(edit.Compare());
        }
    }

    void aFocusedNumberShowsBare()
    {
        ChainForm form;
        auto* edit = form.AddEdit("edit", "ntCurrency fp=2 max=9999");
        form.Show(edit);
        edit->SetAsFloat(1234.5);
        QCOMPARE(edit->text(), "1234.5");
        edit->GetCancel();
        QCOMPARE(edit->text(), "1,234.50");
    }

    void loadsFromADataSet()
    {
        auto data = std::make_unique<TClientDataSet>();
        data->CreateDataSet({{"PRICE", ftCurrency}, {"AT", ftDateTime}, {"VERSION", ftBytes, 2}});
        data->AppendRecord({Decimal(1234), 40000.75, QByteArray("\x01\xAB")});
        const std::tuple<const char*, const char*, const char*> cases[] = {
            {"ntInteger max=9999", "PRICE", "1,234"},
            {"ntDateymd", "AT", "2009/07/06"},
            {"ntTimehm", "AT", "18:00"},
            {"", "VERSION", "0x01AB"},
            {"", "", ""},
        };
        for (const auto& [setUp, field, text] : cases) {
            TQEdit edit;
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
        data.reset();
        QCOMPARE(edit.SetDatabase(), "");
    }
};

TAVERNWICK_TEST(ValuesTest)
#include "ValuesTest.moc"
