#include <OrderForm.h>

#include <support/Form.h>
#include <support/Input.h>
#include <support/Notices.h>
#include <support/Programs.h>
#include <support/Test.h>

#include <tavernwick/edit/QEdit.h>
#include <tavernwick/grid/QDBGrid.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

using namespace tavernwick;
using namespace tavernwick::test;

class OrderFormTest : public QObject
{
    Q_OBJECT

    std::optional<QTemporaryDir> m_folder;

    QSqlDatabase Connect()
    {
        static int count = 0;
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", QString::number(++count));
        database.setDatabaseName(m_folder->filePath("orders"));
        return database;
    }

    QString Select(const QString& query)
    {
        return RunProgram("sqlite3", {m_folder->filePath("orders"), query}).trimmed();
    }

private slots:
    void init() { m_folder.emplace(); }

    void aNewOrderIsTypedSavedAndDeleted()
    {
        OrderForm form(Connect());
        Activate(form);
        Type("{F5}");
        Compose({"さとう", "佐藤"});
        Compose({"しょうてん", "商店"});
        Type("{Return}{Return}{Shift+Down}{Return}");
        Compose({"まっちゃ", "抹茶"});
        Type("{Return}2{Return}1500{F12}");
        QCOMPARE(form.findChild<TQEdit*>("total")->text(), "3,000");
        QCOMPARE(Select("select CUSTOMER, READING, PAYMENT, ITEM, QUANTITY, PRICE from ORDERS join "
                        "ORDER_LINES using (ID) where ID = 2"),
                 "佐藤商店|さとうしょうてん|銀行振込|抹茶|2|1500");
        QVERIFY(form.findChild<TQDBGrid*>()->GetField("納期", 1).startsWith(u'5'));

        QTimer::singleShot(0, &form,
                           [&] { form.findChild<QMessageBox*>()->button(QMessageBox::Yes)->click(); });
        Type("{F8}");
        QCOMPARE(Select("select ID from ORDERS union select ID from ORDER_LINES"), "1");
    }

    void theSecondClerkIsToldAndKeepsWhatWasTyped()
    {
        Notices notices;
        OrderForm first(Connect());
        OrderForm second(Connect());
        for (OrderForm* form : {&first, &second}) {
            Activate(*form);
            form->findChild<TQDBGrid*>()->SetFocus();
            Type(form == &first ? "first{F12}" : "second{F12}");
            QCOMPARE(notices.exceptions.size(), form == &first ? 0 : 1);
        }
        QCOMPARE(Select("select ITEM from ORDER_LINES where LINE = 1"), "first");
        QCOMPARE(second.findChild<TQDBGrid*>()->GetField("品名", 1), "second");
        QVERIFY2(notices.exceptions[0].contains("表示中に修正された"), qPrintable(notices.exceptions[0]));
    }
};

TAVERNWICK_TEST(OrderFormTest)
#include "OrderFormTest.moc"
