/*
 * Checks CopyCds, which fills a client data set in memory with the structure and rows of an open
 * query. The first test follows a successful copy, which replaces the old structure, fires no
 * events and leaves the query on its row. The second breaks off at a bad row and checks what has
 * been put back.
 */
#include <support/Databases.h>
#include <support/Test.h>

#include <tavernwick/frontend/CopyCds.h>

using namespace tavernwick;

class CopyCdsTest : public QObject
{
    Q_OBJECT

private slots:
    void aQueryBecomesAnEditableSnapshot()
    {
        test::ScratchDatabase database(test::ScratchDatabase::MariaDB);
        database.CreateTable("T", "ID bigint auto_increment primary key, NAME nvarchar(9)");
        // 9007199254740993 is 2^53 + 1, which a double cannot hold. A copy that went through one
        // would end in 2.
        database.Run("insert into T (ID, NAME) values (9007199254740993, N'緑茶'), (2, null), (1, '')");
        TADOQuery source;
        source.SetConnection(&database.Connection());
        source.SetSQL("select * from T order by ID desc");

        TClientDataSet dest;
        // The old field, index and read-only flag would each get in the way of a copy that did not
        // deal with them.
        dest.CreateDataSet({{"OLD", ftInteger}});
        dest.IndexDefs["ByOld"] = "OLD";
        dest.SetIndexName("ByOld");
        dest.SetReadOnly(true);
        int events = 0;
        dest.BeforeClose = dest.AfterOpen = dest.BeforeInsert = dest.AfterPost =
            dest.AfterScroll = [&](TDataSet&) { ++events; };
        // The source is not open yet, so the copy declines and leaves the target as it was.
        QVERIFY(!CopyCds(source, dest));
        QVERIFY(dest.FindField("OLD"));

        source.Open();
        // Row 2 is neither the first nor the last, so a position that was not restored would show.
        source.Next();
        QCOMPARE(source.GetField(0).GetDataType(), ftAutoInc);
        QVERIFY(CopyCds(source, dest));
        QCOMPARE(events, 0);
        QCOMPARE(source.GetRecNo(), 2);
        QCOMPARE(dest.GetRecordCount(), 3);
        QVERIFY(dest.IndexDefs.isEmpty());

        dest.First();
        // One scroll event shows that the handlers are back in place.
        QCOMPARE(events, 1);
        // The key becomes a plain integer, so that it can be edited below.
        QCOMPARE(dest.GetField(0).GetDataType(), ftInteger);
        QCOMPARE(dest.GetField(0).GetAsInteger(), 9007199254740993);
        QCOMPARE(dest.GetField(1).GetDisplayLabel(), "NAME");
        dest.Next();
        QVERIFY(dest.FieldByName("NAME").IsNull());
        dest.Edit();
        dest.GetField(0).SetAsInteger(5);
        dest.Post();

        source.SetSQL("select * from T where ID = 0");
        source.Open();
        QVERIFY(CopyCds(source, dest));
        // No rows is still a success: the target is open with its structure. VERSION is the third
        // field.
        QVERIFY(dest.GetActive() && dest.IsEmpty() && dest.GetFieldCount() == 3);
    }

    void aFailurePutsTheHandlersAndThePositionBack()
    {
        test::ScratchDatabase database;
        database.Run("create table T (N int)");
        // SQLite accepts text in an int column, so the copy fails at the second row with the first
        // already posted.
        database.Run("insert into T values (1), ('no number'), (3)");
        TADOQuery source;
        source.SetConnection(&database.Connection());
        source.SetSQL("select * from T");
        source.Open();
        source.SetRecNo(3);

        TClientDataSet dest;
        dest.AfterPost = [](TDataSet&) {};
        QVERIFY_THROWS_EXCEPTION(EConvertError, CopyCds(source, dest));
        QCOMPARE(dest.GetRecordCount(), 1);
        QCOMPARE(source.GetRecNo(), 3);
        QVERIFY(dest.AfterPost);
    }
};

TAVERNWICK_TEST(CopyCdsTest)
#include "CopyCdsTest.moc"
