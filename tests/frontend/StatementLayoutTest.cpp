/*
 * Compares whole generated statements, and single padded or trimmed strings, with the text
 * expected. Widths count cells: a full-width character takes two, a half-width one takes one.
 */
#include <support/Test.h>

#include <tavernwick/frontend/StatementLayout.h>

using namespace tavernwick;

class StatementLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void namesStandAboveTheirValues()
    {
        const TStringList columns({"CODE=12", "=skipped", "NAME='a=b 緑茶'", "商品名=1", "X=null"});
        // A line breaks before the next column once it already holds the given width, so it may
        // run over. In the update, CODE and NAME fill 7+1+15=23 cells: width 23 breaks there,
        // width 24 still takes 商品名.
        const std::tuple<bool, int, QStringList> cases[] = {
            {true,
             2048,
             {"insert into T", "      (CODE,   NAME   ,商品名, X  )", "values(  12,'a=b 緑茶',     1,null)",
              ""}},
            {true,
             15,
             {"insert into T", "      (CODE,   NAME   ", ",商品名, X  )", "values(  12,'a=b 緑茶'",
              ",     1,null)", ""}},
            {true,
             0,
             {"insert into T", "      (CODE", ",NAME      ", ",商品名", ",X   )", "values(12  ",
              ",'a=b 緑茶'", ",1     ", ",null)", ""}},
            {false, 2048, {"update T set", "CODE=12,NAME='a=b 緑茶',商品名=1,X=null"}},
            {false, 24, {"update T set", "CODE=12,NAME='a=b 緑茶',商品名=1", ",X=null"}},
            {false, 23, {"update T set", "CODE=12,NAME='a=b 緑茶'", ",商品名=1,X=null"}},
        };
        for (const auto& [insert, width, lines] : cases)
            QCOMPARE(FormatSQLStatement(columns, insert, "　T ", width), JoinLines(lines));
        QCOMPARE(FormatSQLStatement(TStringList({"=1", "bare"}), true, "T", 80), "");
    }

    void paddingCountsHalfWidthCells()
    {
        QCOMPARE(PadCenterWidth(" あa ", 8), "  あa   ");
        // One cell plus a two-cell filler makes 3, still under 4, so a second filler follows and
        // the result is 5 wide.
        QCOMPARE(PadLeftWidth("ｱ", 4, u'＊'), "＊＊ｱ");
        QCOMPARE(PadRightWidth(" long ", 2), "long");
        QCOMPARE(FullTrim("　 \t　a　b \r\n　 "), "a　b");
    }
};

TAVERNWICK_TEST(StatementLayoutTest)
#include "StatementLayoutTest.moc"
