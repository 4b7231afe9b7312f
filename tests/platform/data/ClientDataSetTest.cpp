/*
 * Exercises the in-memory data set: conversion of written text to the field's type, refusal of
 * invalid changes, and sorting by index. Each test creates its own columns and records, then reads
 * the values back through the fields or as one joined column. The refusal test gathers its
 * failures first and checks at the end that the one record is still as it was.
 */
#include <support/Test.h>

#include <tavernwick/common/FieldText.h>
#include <tavernwick/platform/data/ClientDataSet.h>

using namespace tavernwick;

class ClientDataSetTest : public QObject
{
    Q_OBJECT

    static QString Column(TDataSet& data, const QString& name)
    {
        // Moves the cursor and leaves it at Eof, so a caller that goes on to edit has to position
        // it again.
        QStringList values;
        for (data.First(); !data.Eof(); data.Next())
            values << data.FieldByName(name).GetAsString();
        return values.join(' ');
    }

private slots:
    void fieldsConvertToTheirTypeAndKeepEveryDigit()
    {
        const std::tuple<TFieldType, QString, QString, QString> cases[] = {
            // type, written, read, as FieldValueText
            {ftString, "O'Neil ", "O'Neil ", "O'Neil "},
            {ftWideString, "山田", "山田", ""},
            {ftLargeint, "9223372036854775807", "9223372036854775807", "9223372036854775807"},
            {ftBCD, "12345678901234567890.1230", "12345678901234567890.123", ""},
            {ftCurrency, " -0.5", "-0.5", "-0.5"},
            {ftInteger, "", "", ""},
            {ftDate, "2009/11/5", "2009/11/05", ""},
            {ftTime, "9:30", "09:30:00", ""},
            {ftBytes, "A", QString("A") + QChar(0), "0x4100"},
            {ftVarBytes, "A", "A", ""},
            {ftBoolean, "1", "True", ""},
        };
        for (const auto& [type, written, read, text] : cases) {
            TClientDataSet data;
            // The size 2 pads ftBytes, so A reads back with a zero byte and as 0x4100, while
            // ftVarBytes keeps its single byte. It does not cut the ftBCD value, which retains
            // three decimals.
            data.CreateDataSet({{"V", type, 2}});
            QCOMPARE(FieldValueText(&data, "V"), "");
            data.AppendRecord({written});
            QCOMPARE(data.FieldByName("v").GetAsString(), read);
            QCOMPARE(FieldValueText(&data, "V"), text);
            QCOMPARE(FieldValueText(&data, "missing"), "");
            // Past the only record FieldValueText gives an empty text, while FieldToText still
            // reads that record.
            data.Next();
            QCOMPARE(FieldValueText(&data, "V"), "");
            QCOMPARE(FieldToText(&data, "V"), text);
        }
    }

    void aRefusedChangeLeavesTheRecordsAlone()
    {
        TClientDataSet data;
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, data.Append());
        data.CreateDataSet({{"N", ftInteger}, {"FIXED", ftInteger, 0, true}});
        data.AppendRecord({Decimal(1)});
        // Neither failed append may leave a record behind or keep the data set in an editing
        // state: SetAsInteger below must be refused because no edit is open.
        QVERIFY_THROWS_EXCEPTION(EConvertError, data.AppendRecord({QString("x")}));
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, data.AppendRecord({Decimal(2), Decimal(2)}));
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, data.FieldByName("N").SetAsInteger(3));
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, data.FieldByName("missing"));
        data.Edit();
        data.FieldByName("N").SetAsInteger(4);
        data.Cancel();
        data.SetReadOnly(true);
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, data.Delete());
        QCOMPARE(Column(data, "N"), "1");
    }

    void anIndexKeepsTheRecordsInOrder()
    {
        TClientDataSet data;
        data.CreateDataSet({{"X", ftInteger}, {"Y", ftInteger}, {"NAME", ftString}});
        data.AppendRecord({Decimal(10), Decimal(2), QString("a")});
        data.AppendRecord({Decimal(9), Decimal(2), QString("b")});
        // Field names match regardless of case, and values compare as numbers: with Y equal, 9
        // comes before 10, which as text would be the other way round.
        data.SetIndexFieldNames("y;x");
        data.AppendRecord({Decimal(50), Decimal(1), QString("c")});
        QCOMPARE(Column(data, "NAME"), "c b a");

        data.First();
        data.Edit();
        data.FieldByName("Y").SetAsInteger(3);
        data.Post();
        // With Y raised to 3, c moves from first to last place on Post, and the cursor goes with
        // it. Record numbers start at 1.
        QCOMPARE(data.GetRecNo(), 3);

        data.IndexDefs["ByName"] = "NAME";
        data.SetIndexName("ByName");
        // Choosing the index has moved the cursor to its first record, so a is deleted and not c,
        // which was current before.
        data.Delete();
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, data.SetIndexFieldNames("Z"));
        QCOMPARE(Column(data, "NAME"), "b c");
    }
};

TAVERNWICK_TEST(ClientDataSetTest)
#include "ClientDataSetTest.moc"
