/*
 * Checks how a grid column keeps its settings consistent when one of them changes. Each test
 * builds a Sheet from column descriptions, changes a TGridColumn through its setters or properties
 * and reads back the settings that depend on it. Described columns count from 1, as column 0 is
 * the fixed one. Corrections that the user is told of are read from the messages the sheet
 * collects.
 */
#include "Sheet.h"

using namespace tavernwick;
using namespace tavernwick::test;

class ColumnRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void aKindResetsTheLimitsAndOnlyDropsCharacters()
    {
        Sheet sheet;
        TGridColumn& column = sheet.Column(1);
        // One column goes through all the steps, so their order matters. The limits are set afresh
        // by each kind, but characters are only taken away: the era column drops the minus, the
        // date column the comma, and the last step has neither although it is the same kind as the
        // first.
        const std::tuple<TQNumericType, int, double, double, TQCharTypes> steps[] = {
            {ntgInteger, 11, INT_MIN, INT_MAX, ctgMinus | ctgConmma},
            {ntgExtend, 12, INT_MIN, INT_MAX, ctgMinus | ctgConmma},
            {ntgWareki, 7, 0, 0, ctgConmma},
            {ntgZeroFillInteger, 5, 0, 99999, ctgConmma}, // an era column lets none of its characters change
            {ntgDateymd, 10, 0, 0, {}},
            {ntgInteger, 11, INT_MIN, INT_MAX, {}},
        };
        for (const auto& [kind, length, least, most, chars] : steps) {
            column.SetNumericType(kind);
            QCOMPARE(column.GetMaxLength(), length);
            QCOMPARE(double(column.GetMinValue()), least);
            QCOMPARE(double(column.GetMaxValue()), most);
            QCOMPARE(column.GetCharTypes(), chars);
        }
    }

    void decimalsAndThePeriodGoTogether()
    {
        Sheet sheet("{'NumericType':'ntgExtend','MaxLength':3},{'NumericType':'ntgInteger'}");
        TGridColumn& column = sheet.Column(1);
        // Without decimals the period does not stay.
        column.SetCharTypes(ctgPeriod);
        QCOMPARE(column.GetCharTypes(), TQCharTypes());
        column.SetfpLength(2);
        // 11 decimals are refused and the 2 remain. The length has grown from 3 to 14: ten digits,
        // minus, period and two decimals.
        column.SetfpLength(11);
        QCOMPARE(column.GetfpLength(), 2);
        QCOMPARE(column.GetMaxLength(), 14); // room for -2147483648.00
        QCOMPARE(column.GetCharTypes(), ctgPeriod);
        // A negative count removes the decimals' period as well.
        column.SetfpLength(-3);
        QCOMPARE(column.GetCharTypes(), TQCharTypes());
        column.SetfpLength(1);
        // The rule holds the other way round too: characters without the period set the decimals
        // back to 0.
        column.SetCharTypes(ctgMinus);
        QCOMPARE(column.GetfpLength(), 0);

        // An integer column takes no decimals at all.
        sheet.Column(2).SetfpLength(3);
        QCOMPARE(sheet.Column(2).GetfpLength(), 0);
    }

    void limitsAreCorrectedWithAMessage()
    {
        const QString integer = "{'NumericType':'ntgInteger'}";
        const QString zeroFilled = "{'NumericType':'ntgZeroFillInteger','MaxValue':999}";
        const QString decimal = "{'NumericType':'ntgExtend','fpLength':2,'MaxValue':100,'MinValue':10}";
        // Each row gives the column, the limit to set, its value, the limit and length that
        // result, and the message. Fractions are cut toward zero: 5.9 becomes 5, -3.7 becomes -3.
        // A maximum below the minimum becomes the minimum, and a minimum above the maximum becomes
        // the maximum. The length fits the longer limit with its decimals: -1000 with two decimals
        // is "-1000.00", 8 characters. A column without a numeric type keeps 0 and says nothing.
        const std::tuple<QString, const char*, double, double, int, QString> cases[] = {
            {integer, "MaxValue", 5.9, 5, 11, ""},
            {integer, "MaxValue", 9999999999, 9999999999, 11, ""},
            {integer, "MaxValue", 1e10, INT_MAX, 11, "絶対値が大きすぎます(Max10桁)"},
            {integer, "MinValue", -3.7, -3, 10, ""},
            {zeroFilled, "MaxValue", -1, 99999, 5, "ZeroFillInteger にはマイナスは使えません"},
            {zeroFilled, "MinValue", -1, 0, 3, "ZeroFillInteger にはマイナスは使えません"},
            {zeroFilled, "MinValue", 1000, 999, 3, "最小値が最大値を上回っています"},
            {decimal, "MaxValue", 5, 10, 5, "最大値が最小値を下回っています"},
            {decimal, "MaxValue", 1e18, 100, 6, "絶対値が大きすぎます(Max18桁)"},
            {decimal, "MinValue", -1000, -1000, 8, ""},
            {"{}", "MaxValue", 7, 0, 0, ""},
        };
        for (const auto& [column, limit, value, result, length, message] : cases) {
            Sheet sheet(column);
            // Setting by name lets one table serve both limits.
            sheet.Column(1).setProperty(limit, value);
            QCOMPARE(sheet.Column(1).property(limit).toDouble(), result);
            QCOMPARE(sheet.Column(1).GetMaxLength(), length);
            QCOMPARE(sheet.notices.messages.join(""), message);
        }
    }

    void theMinusFollowsTheMinimum()
    {
        Sheet sheet("{'NumericType':'ntgInteger','MinValue':0}");
        TGridColumn& column = sheet.Column(1);
        // With a minimum of 0 the minus is not accepted, and the quote is dropped as well.
        // Lowering the minimum to -1 then brings the minus back unasked.
        column.SetCharTypes(ctgMinus | ctgQuoted);
        QCOMPARE(column.GetCharTypes(), TQCharTypes());
        column.SetMinValue(-1);
        QCOMPARE(column.GetCharTypes(), ctgMinus);
    }

    void onlyADisplayOnlyColumnHasAFixedLook()
    {
        Sheet sheet;
        TGridColumn& column = sheet.Column(1);
        // While Stay is on, both setters have no effect and the height remains -17. Turning Stay
        // on again later also clears a text that was accepted.
        column.SetFixedText("円");
        column.SetFixedFontSize(30);
        QCOMPARE(column.GetFixedText(), "");
        QCOMPARE(column.GetFixedFontHeight(), -17);
        column.SetStay(false);
        column.SetFixedText("円");
        column.SetFixedFontSize(30);
        QCOMPARE(column.GetFixedText(), "円");
        QCOMPARE(column.GetFixedFontHeight(), FontSizeToHeight(30));
        column.SetStay(true);
        QCOMPARE(column.GetFixedText(), "");
    }

    void aCopyKeepsTheDecimalsButNotTheName()
    {
        Sheet source("{'Text':'単価','FieldName':'PRICE','NumericType':'ntgCurrency','fpLength':2,"
                     "'MaxValue':500,'AutoSize':true,'Lookup':['a']},{},{}");
        Sheet sheet;
        // The assignment also brings the number of columns: three described ones and the fixed one
        // make 4.
        sheet.grid->SetGridColumns(source.grid->GetGridColumns());
        QCOMPARE(sheet.grid->GetColCount(), 4);
        const TGridColumn& copy = sheet.Column(1);
        QCOMPARE(copy.GetfpLength(), 2);
        QCOMPARE(copy.GetCharTypes(), source.Column(1).GetCharTypes());
        QCOMPARE(double(copy.GetMaxValue()), 500.0);
        QCOMPARE(copy.GetLookup().Lines(), QStringList{"a"});
        // Title, field name and automatic size stay behind, although the source has all three.
        QVERIFY(copy.GetText().isEmpty() && copy.GetFieldName().isEmpty() && !copy.GetAutoSize());
    }
};

TAVERNWICK_TEST(ColumnRulesTest)
#include "ColumnRulesTest.moc"
