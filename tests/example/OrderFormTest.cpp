#include <OrderForm.h>

#include <support/Databases.h>
#include <support/Form.h>
#include <support/Input.h>
#include <support/Notices.h>
#include <support/Test.h>

#include <tavernwick/edit/QEdit.h>
#include <tavernwick/grid/QDBGrid.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

using namespace tavernwick;
using namespace tavernwick::test;

class OrderFormTest : public QObject
{
    Q_OBJECT

    std::optional<ScratchDatabase> m_database;

    QString LinesOf(const QString& customer)
    {
        return m_database->Rows(
            "select READING, PAYMENT, ITEM, QUANTITY, PRICE from ORDERS join ORDER_LINES using (ID) "
            "where CUSTOMER = N'" +
            customer + "'");
    }

private slots:
    void init()
    {
        QFETCH(ScratchDatabase::Engine, engine);
        m_database.emplace(engine);
        // The example's own tables need a type rowversion, which MariaDB lacks.
        if (engine == ScratchDatabase::MariaDB) {
            m_database->CreateTable("ORDERS",
                                    "ID int primary key, ORDERED date, REVISION int, CUSTOMER nvarchar(40), "
                                    "READING nvarchar(80), PAYMENT nvarchar(10), FOLDER nvarchar(200)");
            m_database->CreateTable("ORDER_LINES",
                                    "ID int, LINE int, ITEM nvarchar(40), QUANTITY int, PRICE int, DUE date");
        }
    }

    void cleanup() { m_database.reset(); }

    void anOrderIsTypedSavedAndDeleted_data() { ScratchDatabase::TestOnEachEngine(); }
    void anOrderIsTypedSavedAndDeleted()
    {
        OrderForm form(m_database->NewClient());
        Activate(form);
        Type("{F5}");
        Compose({"さとう", "佐藤"});
        Compose({"しょうてん", "商店"});
        Type("{Return}{Return}{Shift+Down}{Return}");
        Compose({"まっちゃ", "抹茶"});
        Type("{Return}2{Return}1500{F12}");
        QCOMPARE(LinesOf("佐藤商店"), "さとうしょうてん|銀行振込|抹茶|2|1500");
        QVERIFY(form.findChild<TQDBGrid*>()->GetField("納期", 1).startsWith(u'5')); // 令和

        const QString ofThisOrder = " where ID = " + form.findChild<TQEdit*>("number")->text();
        QTimer::singleShot(0, &form,
                           [&] { form.findChild<QMessageBox*>()->button(QMessageBox::Yes)->click(); });
        Type("{F8}");
        QCOMPARE(m_database->Rows("select ID from ORDERS" + ofThisOrder +
                                  " union select ID from ORDER_LINES" + ofThisOrder),
                 "");
    }

    void theSecondClerkIsToldAndKeepsWhatWasTyped_data() { ScratchDatabase::TestOnEachEngine(); }
    void theSecondClerkIsToldAndKeepsWhatWasTyped()
    {
        Notices notices;
        OrderForm first(m_database->NewClient());
        Activate(first);
        Type("{F5}shop{Return}{Return}{Return}tea{Return}1{Return}100{F12}");

        OrderForm second(m_database->NewClient());
        for (const auto& [form, quantity] : {std::pair(&first, "2"), {&second, "30"}}) {
            Activate(*form);
            auto* grid = form->findChild<TQDBGrid*>();
            Click(grid, grid->CellRect(2, 1).center());
            Type(QString("{Ctrl+A}%1{F12}").arg(quantity));
        }
        QCOMPARE(notices.exceptions.size(), 1);
        QVERIFY(notices.exceptions[0].contains("表示中に修正された"));
        QCOMPARE(LinesOf("shop"), "|掛売り|tea|2|100");
        QCOMPARE(second.findChild<TQDBGrid*>()->GetField("数量", 1), "30");
        QCOMPARE(second.findChild<TQEdit*>("total")->text(), "3,000");
    }
};

TAVERNWICK_TEST(OrderFormTest)
#include "OrderFormTest.moc"
