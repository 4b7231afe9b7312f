/*
 * Exercises the settings of TDBFrontEnd, which carries a record between a data set and the
 * controls of a form. Some tests load or design a whole form whose stored settings give the
 * queries by object name; others set up a front end by hand or on a ColumnDesk. They then call
 * Fetch, Post or Delete and look at the controls, the rows of a scratch database or the last error
 * message. That message stays readable after the exception that brought it, and a refused name
 * leaves the former setting in place.
 */
#include "Desks.h"

#include <support/Designer.h>
#include <support/Notices.h>
#include <support/Test.h>

#include <QLabel>

using namespace tavernwick;
using namespace tavernwick::test;

class FrontEndSettingsTest : public QObject
{
    Q_OBJECT

    static QString Text(const char* name, const QString& value) { return Stored(name, "string", value); }

    /// The front end stands before its controls. One of its items has a control stored, and one finds its
    /// own.
    static QString ItemForm()
    {
        // Single quotes stand for JSON's double ones until the replace below. PRICE names its
        // control because the plain QLineEdit called price carries no column name; ID is matched
        // through the TQEdit's FieldName.
        const QString items = "[{'FieldName':'ID'}, {'FieldName':'VERSION'},"
                              " {'FieldName':'PRICE','Control':'price','DisplayFormat':'#,##0'}]";
        return StoredForm(StoredComponent("TDBFrontEnd", "frontEnd",
                                          Text("DataSet", "record") + Text("ExclusiveField", "VERSION") +
                                              Text("Items", QString(items).replace(u'\'', u'"')) +
                                              Text("Key", "ID") + Text("Query", "writer") +
                                              Text("TableName", "ITEM")) +
                          StoredComponent("TQEdit", "id", Text("FieldName", "ID")) +
                          "<widget class='QLineEdit' name='price'/>");
    }

    /// Gives the form the queries that it names, and fetches.
    static TDBFrontEnd* Connect(QWidget* form, ScratchDatabase& database)
    {
        database.CreateTable("ITEM", "ID int, PRICE money");
        database.Run("insert into ITEM (ID, PRICE) values (7, 1200)");
        // The object names must be those in the stored form, for that is how the front end comes
        // by its queries. The form is their parent and deletes them. Both are open before Fetch,
        // which refuses a data set that is not active.
        for (const char* name : {"record", "writer"}) {
            auto* query = new TADOQuery(form);
            query->setObjectName(name);
            query->SetConnection(&database.Connection());
            query->SetSQL("select * from ITEM");
            query->Open();
        }
        auto* frontEnd = form->findChild<TDBFrontEnd*>();
        frontEnd->Fetch();
        return frontEnd;
    }

private slots:
    void aStoredFormWorksOnceItsQueriesExist()
    {
        // Declared before the form so that it outlives the form's queries, which point at its
        // connection.
        ScratchDatabase database;
        const auto form = LoadForm(DesignedForm(ItemForm()).Save());
        Activate(*form);
        TDBFrontEnd* frontEnd = Connect(form.get(), database);
        QVERIFY(!frontEnd->isVisible());
        QCOMPARE(frontEnd->GetKeys(), {"ID"});
        QCOMPARE(form->findChild<QLineEdit*>("id")->text(), "7");
        QCOMPARE(form->findChild<QLineEdit*>("price")->text(), "1,200");
        Retype(form->findChild<QLineEdit*>("price"), "1,300");
        frontEnd->Post();
        QCOMPARE(database.Rows("select ID, PRICE from ITEM"), "7|1300");
        QCOMPARE(frontEnd->GetLastErrorMessage(), "");
    }

    void inDesignerNothingIsKeptAndEveryFailureIsShown()
    {
        ScratchDatabase database;
        DesignedForm designed(ItemForm());
        TDBFrontEnd* frontEnd = Connect(designed.Form(), database);
        designed.Form()->window()->show();
        QVERIFY(frontEnd->isVisible());

        const Notices notices;
        // Outside the designer this setting commits. Here Post and Delete roll back in spite of it
        // and throw to say so, which is why the price is still 1200 at the end.
        frontEnd->SetAutoTranEnd(true);
        designed.Find<QLineEdit>("price")->setText("1");
        QVERIFY_THROWS_EXCEPTION(frontend::PFault, frontEnd->Post());
        QVERIFY_THROWS_EXCEPTION(frontend::PFault, frontEnd->Delete());
        designed.Set(frontEnd, "Key", "X");
        QCOMPARE(notices.messages,
                 (QStringList{"登録は成功しましたが、ロールバックします。",
                              "削除は成功しましたが、ロールバックします。", "ﾌｨｰﾙﾄﾞ名:Xは存在しません。"}));
        QVERIFY(!database.Connection().InTransaction());
        QCOMPARE(database.Rows("select PRICE from ITEM"), "1200");
    }

    void keysMustNameItems()
    {
        TDBFrontEnd frontEnd;
        // Accepted although no item is called X: there are no items yet to hold it against. Y is
        // refused further down.
        frontEnd.SetExclusiveField("X");
        frontEnd.GetItems().Add().SetFieldName("　 A 　");
        frontEnd.GetItems().Add().SetFieldName("B");
        // Blanks at both ends are trimmed, the wide Japanese space included, from an item's name
        // and from the key as a whole. Those next to the semicolon are kept: "A; B" looks for an
        // item called " B" and fails.
        frontEnd.SetKey(" A;B　");
        QCOMPARE(frontEnd.GetKeys(), (QStringList{"A", "B"}));
        QCOMPARE(frontEnd.GetLastErrorMessage(), "");

        frontEnd.SetKey("A; B");
        QCOMPARE(frontEnd.GetLastErrorMessage(), "ﾌｨｰﾙﾄﾞ名: Bは存在しません。");
        // Names are compared by case, so this is refused and the keys stay A and B.
        frontEnd.SetKeys({"a"});
        frontEnd.SetExclusiveField("Y");
        QCOMPARE(frontEnd.GetLastErrorMessage(), "ﾌｨｰﾙﾄﾞ名:Yは存在しません。");
        QCOMPARE(frontEnd.GetKey() + frontEnd.GetKeys().join("") + frontEnd.GetExclusiveField(), " A;B　ABX");
        frontEnd.SetKey("");
        QVERIFY(frontEnd.GetKeys().isEmpty());
    }

    void missingSettingsAreReportedInOrder()
    {
        TClientDataSet record;
        TADOQuery query;
        TDBFrontEnd frontEnd;
        const auto addItem = [&](const char* name) { frontEnd.GetItems().Add().SetFieldName(name); };
        // Each pair holds the message to expect now and the step that removes its cause, so the
        // table's order is the order of the checks. The step for the index field sets the key and
        // then empties the key list: the check for a missing index field passes, while the later
        // one for an empty update key still fails.
        const std::pair<QString, std::function<void()>> steps[] = {
            {"ﾃｰﾌﾞﾙ名が割り当てられていません。", [&] { frontEnd.SetTableName("T"); }},
            {"ﾃﾞｰﾀｾｯﾄｺﾝﾎﾟｰﾈﾝﾄが割り当てられていません。", [&] { frontEnd.SetDataSet(&record); }},
            {"ﾃﾞｰﾀｾｯﾄｺﾝﾎﾟｰﾈﾝﾄがｱｸﾃｨﾌﾞではありません。",
             [&] {
                 QVERIFY_THROWS_EXCEPTION(frontend::PFault, frontEnd.Fetch());
                 // VERSION comes first so that the single value appended below fills it and leaves
                 // ID null. That null brings the message about the key ID; the later record with
                 // ID 0 passes, since zero is not an empty key.
                 record.CreateDataSet({{"VERSION", ftInteger}, {"ID", ftInteger}});
                 record.AppendRecord({Decimal(0)});
             }},
            {"ｸｴﾘｰｺﾝﾎﾟｰﾈﾝﾄが割り当てられていません。", [&] { frontEnd.SetQuery(&query); }},
            {"排他制御用ﾌｨｰﾙﾄﾞが割り当てられていません。", [&] { frontEnd.SetExclusiveField("VERSION"); }},
            {"ｲﾝﾃﾞｯｸｽﾌｨｰﾙﾄﾞが割り当てられていません。",
             [&] { addItem("ID"), frontEnd.SetKey("ID"), frontEnd.SetKeys({}); }},
            {"排他制御用ﾌｨｰﾙﾄﾞが見つかりません。", [&] { addItem("VERSION"); }},
            {"更新ｷｰが空です。", [&] { frontEnd.SetKeys({"ID"}); }},
            {"更新ｷｰ(ID)が空です。",
             [&] {
                 record.AppendRecord({Decimal(0), Decimal(0)});
             }},
            {"ｸｴﾘｰｺﾝﾎﾟｰﾈﾝﾄに接続が割り当てられていません。", [] {}},
        };
        for (const auto& [message, mend] : steps) {
            QCOMPARE(FailureOf([&] { frontEnd.Post(); }), message);
            QCOMPARE(FailureOf([&] { frontEnd.Delete(); }), message);
            QCOMPARE(frontEnd.GetLastErrorMessage(), message);
            mend();
        }
    }

    void linksAreWeakAndTheQueriesExcludeEachOther()
    {
        ColumnDesk desk(ftString);
        auto* line = desk.Bind<QLineEdit>("V");
        QVERIFY(desk.Item().GetValid());
        // The item does not own its control and notices its end: it turns invalid, and the Fetch
        // below shows its text nowhere without failing.
        delete line;
        QVERIFY(!desk.Item().GetValid() && !desk.Item().GetDifferent());
        desk.Fetch(QString("shown nowhere"));
        {
            // Setting one kind of query drops the other, but setting null drops nothing. The link
            // to named clears itself when named is destroyed.
            TQuery named;
            desk.frontEnd.SetQueryBDE(&named);
            QVERIFY(!desk.frontEnd.GetQuery());
            desk.frontEnd.SetQuery(nullptr);
            QCOMPARE(desk.frontEnd.GetQueryBDE(), &named);
        }
        QVERIFY(!desk.frontEnd.GetQueryBDE());
    }

    void anItemTakesTheFirstControlThatNamesItsColumn()
    {
        ColumnDesk desk(ftFloat);
        auto* page = desk.Add<QWidget>("page");
        auto* hinted = desk.Add<TQEdit>("hinted", page);
        hinted->setToolTip("V");
        auto* inner = desk.Add<QLabel>("inner", page);
        inner->setToolTip("v");
        TQEdit* outer = desk.BindEdit("V");
        // hinted comes first but is a TQEdit with a mere tool tip, and is passed over. The label's
        // v matches V without regard to case, and outer comes after it.
        QCOMPARE(desk.Item().GetControl(), inner);
        QCOMPARE(desk.Item().GetDisplayName(), "V");
        QCOMPARE(desk.Item().GetDisplayFormat(), "#.##################");

        desk.Item().SetValuesSeparator(".");
        // Now only the page is searched, and there the TQEdit's tool tip counts too. 1.5 is split
        // at the separator into 1 for hinted and 5 for inner; outer lies elsewhere and stays
        // empty.
        desk.frontEnd.SetObject(page, true);
        desk.Fetch(Decimal(1.5));
        QCOMPARE(hinted->text() + '|' + inner->text() + '|' + outer->text(), "1|5|");
    }

    void aGroupIsOfTheControlsAsTheyAreNow()
    {
        ColumnDesk desk(ftString);
        auto* first = desk.Bind<QLineEdit>("V", 1);
        auto* second = desk.Bind<QLineEdit>("V", 2);
        desk.Item().SetValuesSeparator("-");
        const auto shown = [&](const QList<QLineEdit*>& parts) {
            QStringList texts;
            for (const QLineEdit* part : parts)
                texts << part->text();
            return texts.join(u'|');
        };
        desk.Fetch(QString("1-2-3"));
        QCOMPARE(shown({first, second}), "1|2");

        auto* third = desk.Bind<QLineEdit>("V", 3);
        desk.frontEnd.Fetch();
        QCOMPARE(shown({first, second, third}), "1|2|3");
        // With second out of the group the parts close up: third takes the part 2 although its own
        // number is 3. The number gives the order of the controls, not the part.
        second->setToolTip("other");
        second->clear();
        desk.frontEnd.Fetch();
        QCOMPARE(shown({first, second, third}), "1||2");
        TQEdit* edit = desk.BindEdit("other");
        edit->setProperty("HelpContext", 2);
        edit->SetFieldName("V");
        desk.frontEnd.Fetch();
        QCOMPARE(shown({first, edit, third}), "1|2|3");
        delete edit;
        // The value to write is joined from the controls that are left, with no empty part for the
        // deleted one.
        QCOMPARE(desk.Item().GetSQLStringNew(), "'1-3'");
    }

    void aControlsHandlerMayDeleteTheFrontEnd()
    {
        TClientDataSet record;
        record.CreateDataSet({{"A", ftString}, {"B", ftString}});
        record.AppendRecord({QString("a"), QString("b")});
        Desk desk;
        auto* first = desk.Bind<QLineEdit>("A");
        auto* second = desk.Bind<QLineEdit>("B");
        auto* frontEnd = new TDBFrontEnd(&desk);
        frontEnd->SetDataSet(&record);
        frontEnd->SetAutoSetup(true);
        // Showing "a" fires this while Fetch is still under way. Fetch has to notice that its
        // object is gone and stop, so second stays empty.
        connect(first, &QLineEdit::textChanged, this, [&] { delete frontEnd; });
        frontEnd->Fetch();
        QCOMPARE(first->text() + second->text(), "a");
    }

    void aFailingItemEndsFetchThere()
    {
        ColumnDesk desk(ftString);
        desk.Item().SetDisplayFormat("%d");
        QVERIFY_THROWS_EXCEPTION(EConvertError, desk.Fetch(QString("text")));
        QVERIFY(!desk.frontEnd.GetLastErrorMessage().isEmpty());
    }
};

TAVERNWICK_TEST(FrontEndSettingsTest)
#include "FrontEndSettingsTest.moc"
