/*
 * Drives the order form as a clerk would, with keys, clicks and answers to message boxes, then
 * compares the screen, the status line and the rows in the database. Each row of a test gets a
 * fresh scratch database from init, on the engine named in its data, and each form gets a client
 * of its own, so two forms or a direct Run can play two clerks. Message boxes hold up the key or
 * click that raises them, so their answers are scheduled on timers beforehand. Among the subjects
 * are conflicting saves, a locked database, dates of earlier eras, and typed work that leaving the
 * order could lose.
 */
#include <OrderForm.h>

#include <support/Databases.h>
#include <support/Form.h>
#include <support/Input.h>
#include <support/Notices.h>
#include <support/Test.h>

#include <tavernwick/decor/KvStdCtrls.h>
#include <tavernwick/decor/QBtn.h>
#include <tavernwick/edit/QEdit.h>
#include <tavernwick/grid/QDBGrid.h>

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

// Lets the button be a column of test data; it must come at global scope, before the first
// addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

using namespace tavernwick;
using namespace tavernwick::test;

class OrderFormTest : public QObject
{
    Q_OBJECT

    std::optional<ScratchDatabase> m_database;

    // Finds the order by its customer, so a test need not know its number. Columns are joined by |
    // and an order that was not stored gives an empty string.
    QString LinesOf(const QString& customer)
    {
        return m_database->Rows(
            "select READING, PAYMENT, ITEM, QUANTITY, PRICE from ORDERS join ORDER_LINES using (ID) "
            "where CUSTOMER = N'" +
            customer + "'");
    }

    // Gives the lines in their stored order, separated by "; ". The due date is cut to its first
    // ten characters, which are the date without any time.
    QString LinesOf(qint64 order)
    {
        return m_database->Rows(
            QString("select LINE, ITEM, QUANTITY, PRICE, substr(DUE, 1, 10) from ORDER_LINES where ID = %1 "
                    "order by LINE")
                .arg(order));
    }

    /// Answers the next question that the form asks with the button, and keeps the question's text.
    static void AnswerTheQuestion(QWidget& form, QMessageBox::StandardButton answer, QStringList& asked)
    {
        auto* waiting = new QTimer(&form); // a click may deliver events before the question is shown
        // The timer fires again and again until a visible box turns up, so this may be called well
        // before the question. It must be called before the key that raises it, though, and the
        // list is held by reference and has to live until then.
        connect(waiting, &QTimer::timeout, &form, [&form, answer, &asked, waiting] {
            if (auto* box = form.findChild<QMessageBox*>(); box && box->isVisible()) {
                asked << box->text();
                waiting->deleteLater();
                box->button(answer)->click();
            }
        });
        waiting->start(0);
    }

    /// Leaves the order on the screen as the clerk can: F5, the button 新規, another number, or closing.
    static void Leave(QWidget& form, const QString& leaving, int another = 1)
    {
        if (leaving == "F5") {
            Type("{F5}");
        } else if (leaving == "新規") {
            Click(form.findChild<TQBtn*>("newButton"));
        } else if (leaving == "another number") {
            // Typing alone does not fetch the order; Return confirms the number. It should differ
            // from the number on the screen.
            Click(form.findChild<TQEdit*>("number"));
            Type(QString("{Ctrl+A}%1{Return}").arg(another));
        } else {
            // Any word not matched above ends here, so a misspelt one closes the form.
            form.close();
        }
    }

    // The due date that the form gives a line by itself: seven days after the order date,
    // 2026/04/01 giving 2026/04/08. The argument needs slashes; a date in another form gives an
    // empty string.
    static QString Ahead(const QString& ordered)
    {
        return QDate::fromString(ordered, "yyyy/MM/dd").addDays(7).toString("yyyy/MM/dd");
    }

    /// Answers the message boxes that the form shows next, one button each, and notes what each said and its
    /// details.
    static void Answer(QWidget& form, const QList<QMessageBox::StandardButton>& buttons, QStringList& said,
                       int tries = 200)
    {
        // Looks again every 5 ms, up to 200 times after the first look, so about a second for each
        // box. The list is held by reference and must outlive the last answer.
        QTimer::singleShot(5, &form, [&form, buttons, &said, tries] {
            QMessageBox* box = nullptr;
            // A box already answered can still be a child of the form, so only a visible one
            // counts.
            for (auto* shown : form.findChildren<QMessageBox*>())
                box = shown->isVisible() ? shown : box;
            // Giving up leaves a note in the list, so the comparison fails with a reason instead
            // of the test waiting for ever.
            if (!box)
                return tries > 0 ? Answer(form, buttons, said, tries - 1) : void(said << "no message");
            said << box->text() + u'|' + box->detailedText();
            // The list of buttons must not be empty. The next answer is scheduled only after this
            // click, with a full count of tries of its own.
            box->button(buttons[0])->click();
            if (buttons.size() > 1)
                Answer(form, buttons.mid(1), said);
        });
    }

    static QString Status(const QWidget& form)
    {
        return form.findChild<TTextureLabel*>("status")->GetCaption();
    }

private slots:
    // The captions of standard buttons, such as 変更を破棄, are compared in Japanese by
    // theClerkIsAskedBeforeTypedWorkIsLost.
    void initTestCase() { TranslateQtTexts(); }

    void init()
    {
        // Qt Test calls init before each row, so each test here needs a _data function with a
        // column named engine, even if it runs on one engine only.
        QFETCH(ScratchDatabase::Engine, engine);
        m_database.emplace(engine);
        // The example's own tables need a type rowversion, which MariaDB lacks.
        if (engine == ScratchDatabase::MariaDB) {
            // These tables start empty. Tests that rely on a stored first order therefore run on
            // SQLite alone.
            m_database->CreateTable("ORDERS",
                                    "ID int primary key, ORDERED date, REVISION int, CUSTOMER nvarchar(40), "
                                    "READING nvarchar(80), PAYMENT nvarchar(10), FOLDER nvarchar(200)");
            m_database->CreateTable("ORDER_LINES",
                                    "ID int, LINE int, ITEM nvarchar(40), QUANTITY int, PRICE int, DUE date");
        }
    }

    // The forms are locals of the test function and are gone by now, so no client is still in use
    // when the database goes.
    void cleanup() { m_database.reset(); }

    void anOrderIsTypedSavedAndDeleted_data() { ScratchDatabase::TestOnEachEngine(); }
    void anOrderIsTypedSavedAndDeleted()
    {
        OrderForm form(m_database->NewClient());
        Activate(form);
        Type("{F5}");
        // Each pair is a reading and the word it is converted to. The form collects the readings,
        // so the stored reading is さとう and しょうてん joined.
        Compose({"さとう", "佐藤"});
        Compose({"しょうてん", "商店"});
        // Two Returns lead past the reading to the payment, where Shift+Down moves from 掛売り, which
        // the other tests keep, to 銀行振込.
        Type("{Return}{Return}{Shift+Down}{Return}");
        Compose({"まっちゃ", "抹茶"});
        // F12 comes while the price is still in the cell's editor, so saving has to take that
        // value in first.
        Type("{Return}2{Return}1500{F12}");
        QCOMPARE(LinesOf("佐藤商店"), "さとうしょうてん|銀行振込|抹茶|2|1500");
        QVERIFY(form.findChild<TQDBGrid*>()->GetField("納期", 1).startsWith(u'5')); // 令和

        // Read while the order is on the screen, since it is needed after the deletion.
        const QString ofThisOrder = " where ID = " + form.findChild<TQEdit*>("number")->text();
        // Return, typed blind, keeps the order; only a yes deletes it.
        QTimer::singleShot(0, &form, [&] {
            // Sent to the box itself, so the default button answers, and that must not be Yes.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(form.findChild<QMessageBox*>(), &enter);
        });
        Type("{F8}");
        QCOMPARE(LinesOf("佐藤商店"), "さとうしょうてん|銀行振込|抹茶|2|1500");
        Activate(form); // which a window manager does once the question is gone
        QTimer::singleShot(0, &form,
                           [&] { form.findChild<QMessageBox*>()->button(QMessageBox::Yes)->click(); });
        Type("{F8}");
        // The union covers both tables: an order deleted without its lines would still show its
        // number here.
        QCOMPARE(m_database->Rows("select ID from ORDERS" + ofThisOrder +
                                  " union select ID from ORDER_LINES" + ofThisOrder),
                 "");
    }

    void theSecondClerkIsToldAndKeepsWhatWasTyped_data() { ScratchDatabase::TestOnEachEngine(); }
    // Both clerks hold revision 1 of the same order. The first saves a quantity of 2, which makes
    // it revision 2, so the second's save of 30 must be refused without touching the row or the
    // screen. Only after fetching again with F6 can the second save.
    void theSecondClerkIsToldAndKeepsWhatWasTyped()
    {
        Notices notices;
        OrderForm first(m_database->NewClient());
        Activate(first);
        Type("{F5}shop{Return}{Return}{Return}tea{Return}1{Return}100{F12}");

        // Opens on the order just saved. It has to be made before the first form saves again, or
        // it would fetch revision 2 and there would be no conflict.
        OrderForm second(m_database->NewClient());
        QStringList said;
        for (const auto& [form, quantity] : {std::pair(&first, "2"), {&second, "30"}}) {
            Activate(*form);
            auto* grid = form->findChild<TQDBGrid*>();
            // Column 2 is the quantity, row 1 the first line.
            Click(grid, grid->CellRect(2, 1).center());
            if (form == &second)
                Answer(*form, {QMessageBox::Ok}, said);
            Type(QString("{Ctrl+A}%1{F12}").arg(quantity));
        }
        // In words that name no table; the library's own text is in the details.
        QCOMPARE(said.size(), 1);
        QCOMPARE(said[0].section(u'|', 0, 0),
                 "保存できませんでした。\nこの受注は、表示している間にほかの人が変更したか削除"
                 "しました。\nF6 で保存されている受注を表示し直せます。");
        QVERIFY2(said[0].section(u'|', 1).contains("表示中に修正された"), qPrintable(said[0]));
        QCOMPARE(notices.exceptions, {});
        QCOMPARE(LinesOf("shop"), "|掛売り|tea|2|100");
        // The refused quantity is still in the grid, and the total follows it: 30 times 100 is
        // 3,000.
        QCOMPARE(second.findChild<TQDBGrid*>()->GetField("数量", 1), "30");
        QCOMPARE(second.findChild<TQEdit*>("total")->text(), "3,000");
        // The status line says so too, and the revision is the one that the second clerk fetched.
        QCOMPARE(Status(second),
                 "　保存できませんでした。この受注は、表示している間にほかの人が変更したか削除しました。");
        QCOMPARE(second.findChild<TQEdit*>("revision")->text(), "1");

        // F6 shows the stored order, once the clerk agrees to give up what was typed.
        said.clear();
        for (const auto answer : {QMessageBox::Cancel, QMessageBox::Discard}) {
            Activate(second); // which a window manager does once a message box is gone
            Answer(second, {answer}, said);
            Type("{F6}");
        }
        // The same question comes twice, as Cancel keeps the typed text and F6 has to ask again.
        // The | at the end stands before empty details.
        QCOMPARE(said, QStringList(2, "入力した内容を破棄して、保存されている受注を表示し直しますか。|"));
        // The quantity that the first clerk stored, now with its revision, which is why the save
        // below goes through.
        QCOMPARE(second.findChild<TQDBGrid*>()->GetField("数量", 1), "2");
        QCOMPARE(second.findChild<TQEdit*>("revision")->text(), "2");
        Activate(second);
        auto* grid = second.findChild<TQDBGrid*>();
        Click(grid, grid->CellRect(2, 1).center());
        Type("{Ctrl+A}30{F12}");
        QCOMPARE(LinesOf("shop"), "|掛売り|tea|30|100");
    }

    // One row has the order changed by someone else, two have the database locked. All run on
    // SQLite, whose own words, "database is locked", are expected in the details.
    void aStaleDeleteAndALockedDatabaseAreExplained_data()
    {
        QTest::addColumn<ScratchDatabase::Engine>("engine");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("details");
        const char* const changed =
            "この受注は、表示している間にほかの人が変更したか削除しました。\nF6 で保存されている受注を"
            "表示し直せます。";
        const char* const busy =
            "ほかの人がデータベースを使っています。\nしばらくしてから、もう一度お試しください。";
        QTest::newRow("stale delete")
            << ScratchDatabase::SQLite << "{F8}" << false << QString("削除できませんでした。\n") + changed
            << "ORDERSの削除件数が0件でした。";
        QTest::newRow("save when locked")
            << ScratchDatabase::SQLite << "{F12}" << true << QString("保存できませんでした。\n") + busy
            << "database is locked";
        QTest::newRow("delete when locked")
            << ScratchDatabase::SQLite << "{F8}" << true << QString("削除できませんでした。\n") + busy
            << "database is locked";
    }
    void aStaleDeleteAndALockedDatabaseAreExplained()
    {
        QFETCH(QString, keys);
        QFETCH(bool, locked);
        QFETCH(QString, text);
        QFETCH(QString, details);
        Notices notices;
        QSqlDatabase client = m_database->NewClient();
        // Waits one millisecond for a lock instead of the driver's much longer default. Options
        // count when a connection is opened, so they are set before the form gets the client.
        client.setConnectOptions("QSQLITE_BUSY_TIMEOUT=1");
        OrderForm form(client);
        Activate(form);
        auto* grid = form.findChild<TQDBGrid*>();
        Click(grid, grid->CellRect(2, 1).center());
        Type("{Ctrl+A}25{Return}");
        // Another clerk, meanwhile, has saved order 1 or is writing.
        m_database->Run(locked ? "begin exclusive" : "update ORDERS set REVISION = 2 where ID = 1");

        QStringList said;
        if (keys == "{F8}")
            Answer(form, {QMessageBox::Yes, QMessageBox::Ok}, said); // yes, delete it
        else
            Answer(form, {QMessageBox::Ok}, said);
        // Returns after the boxes have been answered, so the lock is held through the whole
        // attempt.
        Type(keys);
        if (locked)
            m_database->Run("rollback");
        // For F8 the list starts with the question whether to delete, so the failure is the last
        // entry.
        QCOMPARE(said.last().section(u'|', 0, 0), text);
        QCOMPARE(said.last().section(u'|', 1), details);
        QCOMPARE(notices.exceptions, {});
        // The table still has the old 24 and the screen the typed 25: the failure neither stored
        // nor lost anything.
        QCOMPARE(m_database->Rows("select count(*) from ORDER_LINES where ID = 1 and QUANTITY = 24"), "1");
        QCOMPARE(grid->GetField("数量", 1), "25");
    }

    void aDatabaseThatCannotBeReadIsExplainedAndTheScreenKept_data()
    {
        QTest::addColumn<ScratchDatabase::Engine>("engine");
        QTest::addColumn<QString>("leaving");
        QTest::addColumn<QString>("failure");
        QTest::newRow("F5") << ScratchDatabase::SQLite << "F5"
                            << "新しい受注を始められませんでした。";
        QTest::newRow("F6") << ScratchDatabase::SQLite << "F6"
                            << "受注を表示し直せませんでした。";
        QTest::newRow("another number") << ScratchDatabase::SQLite << "another number"
                                        << "受注を表示できませんでした。";
    }
    // Here the fetch fails, not the save. The form must explain it once and go on showing the
    // order it had, still tied to the revision it fetched then.
    void aDatabaseThatCannotBeReadIsExplainedAndTheScreenKept()
    {
        QFETCH(QString, leaving);
        QFETCH(QString, failure);
        Notices notices;
        QSqlDatabase client = m_database->NewClient();
        client.setConnectOptions("QSQLITE_BUSY_TIMEOUT=1");
        OrderForm form(client); // with the first order
        Activate(form);
        m_database->Run("begin exclusive"); // another clerk is saving
        QStringList said;
        // One answer is enough: nothing has been typed yet, so no question about saving comes
        // first.
        Answer(form, {QMessageBox::Ok}, said);
        // F6 is not among the ways that Leave knows, and would close the form there. The 2 below
        // is a number other than that of the order shown.
        if (leaving == "F6")
            Type("{F6}");
        else
            Leave(form, leaving, 2);
        m_database->Run("rollback");
        QCOMPARE(said,
                 QStringList{
                     failure +
                     "\nほかの人がデータベースを使っています。\nしばらくしてから、もう一度お試しください。|"
                     "database is locked"});
        QCOMPARE(notices.exceptions, {});
        // The text would do for the customer; GetAsString gives the number with its leading zeros.
        QCOMPARE(form.findChild<TQEdit*>("customer")->text() + u' ' +
                     form.findChild<TQEdit*>("number")->GetAsString(),
                 "山田茶舗 000001");

        // The order shown may have been changed meanwhile, so what is typed over it is not saved blind.
        m_database->Run("update ORDERS set REVISION = 2 where ID = 1");
        Activate(form);
        auto* grid = form.findChild<TQDBGrid*>();
        Click(grid, grid->CellRect(2, 1).center());
        said.clear();
        Answer(form, {QMessageBox::Ok}, said);
        Type("{Ctrl+A}25{F12}");
        // value(0) gives an empty string if no box was shown, so the comparison fails where
        // said[0] would stop the program.
        QCOMPARE(said.value(0).section(u'\n', 0, 1),
                 "保存できませんでした。\nこの受注は、表示している間にほかの人が変更したか削除しました。");
        QCOMPARE(m_database->Rows("select count(*) from ORDER_LINES where ID = 1 and QUANTITY = 24"), "1");
        QCOMPARE(notices.exceptions, {});
    }

    // A due date is typed as one digit for the era and two each for year, month and day: 5080231
    // is 5, 08, 02, 31, or 31 February of 令和8年. 5000101 fails for another reason, as an era has no
    // year 0.
    void aDueDateThatIsNoDateIsRefusedWithItsLine_data()
    {
        QTest::addColumn<ScratchDatabase::Engine>("engine");
        QTest::addColumn<QString>("due");
        QTest::newRow("SQLite, 令和8年2月31日") << ScratchDatabase::SQLite << "5080231";
        QTest::newRow("MariaDB, 令和8年2月31日") << ScratchDatabase::MariaDB << "5080231";
        QTest::newRow("SQLite, 令和0年1月1日") << ScratchDatabase::SQLite << "5000101";
    }
    void aDueDateThatIsNoDateIsRefusedWithItsLine()
    {
        QFETCH(QString, due);
        OrderForm form(m_database->NewClient());
        Activate(form);
        Type("{F5}shop{Return}{Return}{Return}tea{Return}1{Return}100{Return}" + due + "{Return}");
        const auto* grid = form.findChild<TQDBGrid*>();
        const auto* status = form.findChild<TTextureLabel*>("status");
        // The cursor stays on the refused cell, so the correction can be typed at once.
        QCOMPARE(grid->GetCursor(), QPoint(grid->GetFieldIndex("納期"), 1));
        QCOMPARE(status->GetCaption(), "　1 行目の納期は日付になっていません。");

        Type("{F12}");
        // The whole order is held back, not just the line with the wrong date.
        QCOMPARE(LinesOf("shop"), "");
        QCOMPARE(status->GetCaption(), "　1 行目の納期は日付になっていません。");
        Type("{Ctrl+A}5080228{F12}");
        QCOMPARE(LinesOf("shop"), "|掛売り|tea|1|100");
    }

    // Day 0 of a date-time value is 1899/12/30, so 1899/12/01 has the number -29 and the dates of
    // 1868 lie further below zero. A negative number must not pass for a missing date. The row
    // without a due date expects the form's own, seven days after the order date.
    void anEarlyDateIsShownAgainAndKept_data()
    {
        QTest::addColumn<ScratchDatabase::Engine>("engine");
        QTest::addColumn<QString>("ordered");
        QTest::addColumn<QString>("due");
        QTest::addColumn<QString>("stored"); // the order date and the line's due date
        QTest::newRow("due 明治元年") << ScratchDatabase::SQLite << "2026.4.1"
                                      << "1011111"
                                      << "2026/04/01|1868/11/11";
        QTest::newRow("due 明治35年") << ScratchDatabase::SQLite << "2026.4.1"
                                      << "1350925"
                                      << "2026/04/01|1902/09/25";
        QTest::newRow("ordered 1899, due 明治32年") << ScratchDatabase::SQLite << "1899.12.1"
                                                    << ""
                                                    << "1899/12/01|1899/12/08";
        QTest::newRow("MariaDB, due 明治元年") << ScratchDatabase::MariaDB << "2026.4.1"
                                               << "1011111"
                                               << "2026/04/01|1868/11/11";
    }
    void anEarlyDateIsShownAgainAndKept()
    {
        QFETCH(QString, ordered);
        QFETCH(QString, due);
        QFETCH(QString, stored);
        OrderForm form(m_database->NewClient());
        Activate(form);
        Type("{F5}");
        // F5 puts the cursor on the customer, so the order date has to be clicked first.
        Click(form.findChild<TQEdit*>("orderDate"));
        Type("{Ctrl+A}" + ordered + "{Return}shop{Return}{Return}{Return}tea{Return}1{Return}100{Return}" +
             due + "{F12}");
        const qint64 number = form.findChild<TQEdit*>("number")->GetAsInteger();
        const QString lines =
            QString(
                "select substr(ORDERED, 1, 10), substr(DUE, 1, 10) from ORDERS join ORDER_LINES using (ID) "
                "where ID = %1")
                .arg(number);
        // The engines write dates with different separators; with slashes on both, one expected
        // text serves.
        QCOMPARE(m_database->Rows(lines).replace(u'-', u'/'), stored);
        auto* grid = form.findChild<TQDBGrid*>();
        // Taken before the second save, to show that saving and showing again changes neither
        // date.
        const QString shown = form.findChild<TQEdit*>("orderDate")->text() + u'|' + grid->GetField("納期", 1);
        // Saved again after another change, the order keeps its dates.
        Click(grid, grid->CellRect(grid->GetFieldIndex("数量"), 1).center());
        Type("{Ctrl+A}2{F12}");
        QCOMPARE(m_database->Rows(lines).replace(u'-', u'/'), stored);
        QCOMPARE(form.findChild<TQEdit*>("orderDate")->text() + u'|' + grid->GetField("納期", 1), shown);
        QCOMPARE(shown.section(u'|', 0, 0), stored.section(u'|', 0, 0));
        // A date that the form filled in was never typed, so there is no text to compare it with.
        if (!due.isEmpty())
            QCOMPARE(shown.section(u'|', 1), due);
    }

    void aCorrectedFieldClearsItsMessage_data()
    {
        QTest::addColumn<ScratchDatabase::Engine>("engine");
        QTest::addColumn<QString>("field"); // or the column of the first line
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("message");
        QTest::newRow("order date") << ScratchDatabase::SQLite << "orderDate"
                                    << "2026.2.31"
                                    << "2026.2.28"
                                    << "受注日は 年/月/日 で入力してください。";
        QTest::newRow("due date that is no date") << ScratchDatabase::SQLite << "納期"
                                                  << "5080231"
                                                  << "5080228"
                                                  << "1 行目の納期は日付になっていません。";
        QTest::newRow("quantity that the grid refuses") << ScratchDatabase::SQLite << "数量"
                                                        << "-1"
                                                        << "1"
                                                        << "1 行目の数量が正しくありません。";
    }
    // A wrong entry puts its message in the status line and keeps the cursor in place, so the next
    // Ctrl+A selects the same entry. The corrected one must bring back the very text that stood
    // there before.
    void aCorrectedFieldClearsItsMessage()
    {
        QFETCH(QString, field);
        QFETCH(QString, wrong);
        QFETCH(QString, right);
        QFETCH(QString, message);
        OrderForm form(m_database->NewClient()); // with the first order
        Activate(form);
        const QString guide = Status(form);
        // The name is first looked up as an edit of the form; if there is none, it is the title of
        // a grid column.
        if (auto* edit = form.findChild<TQEdit*>(field)) {
            Click(edit);
        } else {
            auto* grid = form.findChild<TQDBGrid*>();
            Click(grid, grid->CellRect(grid->GetFieldIndex(field), 1).center());
        }
        Type("{Ctrl+A}" + wrong + "{Return}");
        QCOMPARE(Status(form), "　" + message);
        Type("{Ctrl+A}" + right + "{Return}");
        QCOMPARE(Status(form), guide);
    }

    // The row for a save has no arriving key, because F12 itself leads back to the customer. The
    // row for a fetch starts a new order and then calls up number 2, which is the one just saved.
    void aLineBeginsWithTheItemAfterF5ASaveAndAFetch_data()
    {
        QTest::addColumn<ScratchDatabase::Engine>("engine");
        QTest::addColumn<QString>("arriving");
        QTest::addColumn<QString>("fetched");
        QTest::newRow("after F5") << ScratchDatabase::SQLite << "{F5}"
                                  << "";
        QTest::newRow("after a save") << ScratchDatabase::SQLite << ""
                                      << "";
        QTest::newRow("after a fetch") << ScratchDatabase::SQLite << "{F5}"
                                       << "2";
    }
    // The grid must not remember the column in which the last order was left. If it did, the item
    // of the next order would be typed into the due date.
    void aLineBeginsWithTheItemAfterF5ASaveAndAFetch()
    {
        QFETCH(QString, arriving);
        QFETCH(QString, fetched);
        OrderForm form(m_database->NewClient());
        Activate(form);
        // The line is left in its last column, the due date.
        Type("{F5}first{Return}{Return}{Return}sencha{Return}3{Return}1200{Return}{F12}");
        QCOMPARE(LinesOf("first"), "|掛売り|sencha|3|1200");

        Type(arriving);
        if (!fetched.isEmpty()) {
            Click(form.findChild<TQEdit*>("number"));
            // Return takes away the selection of the date that is shown, then moves on.
            Type("{Ctrl+A}" + fetched + "{Return}{Return}{Return}");
        }
        // The three Returns pass the customer, the reading and the payment; what follows goes into
        // the first line.
        Type("{Ctrl+A}second{Return}{Return}{Return}tea{Return}4{Return}250{Return}");
        const auto* grid = form.findChild<TQDBGrid*>();
        QCOMPARE(grid->GetField("品名", 1) + u'|' + grid->GetField("数量", 1) + u'|' +
                     grid->GetField("単価", 1),
                 "tea|4|250");
    }

    void theClerkIsAskedBeforeTypedWorkIsLost_data()
    {
        QTest::addColumn<ScratchDatabase::Engine>("engine");
        QTest::addColumn<QString>("leaving");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<QString>("shown"); // the customer and number on the screen then, if it still shows
        QTest::addColumn<QString>("stored");
        // The new order has number 2. Discarded after F5, it was never stored, so the next blank
        // order is 000002 again; saved, it uses that number up and the next is 000003. A lone -
        // means that the form has closed.
        struct Case {
            const char *leaving, *name;
            QMessageBox::StandardButton answer;
            const char *shown, *stored;
        };
        const char* const saved = "|掛売り|tea|1|100";
        // clang-format off
        const Case cases[] = {
            {"F5", "go back", QMessageBox::Cancel, "shop 000002", ""},
            {"F5", "discard", QMessageBox::Discard, " 000002", ""},
            {"F5", "save", QMessageBox::Save, " 000003", saved},
            {"another number", "go back", QMessageBox::Cancel, "shop 000002", ""},
            {"another number", "discard", QMessageBox::Discard, "山田茶舗 000001", ""},
            {"another number", "save", QMessageBox::Save, "山田茶舗 000001", saved},
            {"closing", "go back", QMessageBox::Cancel, "shop 000002", ""},
            {"closing", "discard", QMessageBox::Discard, "-", ""},
            {"closing", "save", QMessageBox::Save, "-", saved},
        };
        // clang-format on
        for (const Case& c : cases) {
            QTest::addRow("%s, %s", c.leaving, c.name)
                << ScratchDatabase::SQLite << c.leaving << c.answer << c.shown << c.stored;
        }
    }
    // Three ways of leaving meet three answers. Cancel must keep the screen and the table as they
    // are, Discard must store nothing, and Save must store the order before the form moves on.
    void theClerkIsAskedBeforeTypedWorkIsLost()
    {
        QFETCH(QString, leaving);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        OrderForm form(m_database->NewClient());
        Activate(form);
        Type("{F5}shop{Return}{Return}{Return}tea{Return}1{Return}100");

        QStringList asked;
        // This looks for the box once only, at the next turn of the event loop. It is therefore
        // called directly before the key that raises the question; earlier, it might run before
        // there is a box.
        const auto answerTheQuestion = [&] {
            QTimer::singleShot(0, &form, [&] {
                auto* box = form.findChild<QMessageBox*>();
                asked << box->text();
                for (const auto button : {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
                    asked << box->button(button)->text();
                box->button(answer)->click();
            });
        };
        if (leaving == "F5") {
            answerTheQuestion();
            Type("{F5}");
        } else if (leaving == "another number") {
            Click(form.findChild<TQEdit*>("number"));
            // The number is typed before the answer is scheduled, as only the Return after it
            // asks.
            Type("{Ctrl+A}1");
            answerTheQuestion();
            Type("{Return}");
        } else {
            answerTheQuestion();
            form.close();
        }

        QCOMPARE(asked.join(u' '),
                 "この受注はまだ保存していません。保存しますか。 保存 変更を破棄 キャンセル");
        const auto text = [&](const char* field) { return form.findChild<TQEdit*>(field)->text(); };
        // The fields are read only while the form is visible, since after closing there is no
        // order on the screen to compare.
        QCOMPARE(form.isVisible() ? text("customer") + u' ' + text("number") : "-", shown);
        QCOMPARE(LinesOf("shop"), stored);
    }

    void aSavedDateHasTheFormOfTheSeededOnes_data()
    {
        QTest::addColumn<ScratchDatabase::Engine>("engine");
        QTest::newRow("SQLite") << ScratchDatabase::SQLite;
    }
    // SQLite compares these dates as text, so an order saved by the form is found together with a
    // stored one only if both are written alike. 5080408 is 2026/04/08 and 2026.4.1 is the date of
    // order 1.
    void aSavedDateHasTheFormOfTheSeededOnes()
    {
        OrderForm form(m_database->NewClient());
        Activate(form);
        Type("{F5}shop{Return}{Return}{Return}tea{Return}1{Return}100{Return}5080408{F12}");
        Click(form.findChild<TQEdit*>("orderDate"));
        Type("{Ctrl+A}2026.4.1{F12}");
        // One condition finds the seeded order and the saved one, as text compares in SQLite.
        QCOMPARE(m_database->Rows(
                     "select ID from ORDERS where ORDERED = (select ORDERED from ORDERS where ID = 2)"),
                 "1; 2");
        QCOMPARE(m_database->Rows("select ID, LINE from ORDER_LINES "
                                  "where DUE = (select DUE from ORDER_LINES where ID = 2) order by ID, LINE"),
                 "1|1; 1|2; 2|1");
    }

    void nothingIsAskedWhenNothingWasTyped_data()
    {
        QTest::addColumn<ScratchDatabase::Engine>("engine");
        QTest::newRow("SQLite") << ScratchDatabase::SQLite;
    }
    // Opening the editor changes the text from 2,160 to 2160 but not the value. A comparison of
    // texts would take that for typed work and ask.
    void nothingIsAskedWhenNothingWasTyped()
    {
        OrderForm form(m_database->NewClient()); // with the first order
        Activate(form);
        auto* grid = form.findChild<TQDBGrid*>();
        Click(grid, grid->CellRect(grid->GetFieldIndex("単価"), 2).center()); // 2,160, edited as 2160
        Type("{F2}");
        bool asked = false;
        // Should a question come after all, it is cancelled, so the test fails on the flag and
        // does not hang.
        QTimer::singleShot(0, &form, [&] {
            if (auto* box = form.findChild<QMessageBox*>())
                asked = true, box->button(QMessageBox::Cancel)->click();
        });
        Type("{F5}");
        QVERIFY(!asked);
        QCOMPARE(form.findChild<TQEdit*>("number")->text(), "000002");
    }

    // Each way of leaving is tried with a line begun in a new order and with a fifth line appended
    // to order 1.
    void aLineThatIsOnlyInTheEditorIsAskedAboutAndSaved_data()
    {
        QTest::addColumn<ScratchDatabase::Engine>("engine");
        QTest::addColumn<QString>("leaving");
        QTest::addColumn<bool>("newOrder");
        for (const char* leaving : {"F5", "新規", "another number", "closing"}) {
            QTest::addRow("a new order, %s", leaving) << ScratchDatabase::SQLite << leaving << true;
            QTest::addRow("a line appended to order 1, %s", leaving)
                << ScratchDatabase::SQLite << leaving << false;
        }
    }
    // The last text typed is in the cell's editor and not yet in the grid. The form has to count
    // it as unsaved work all the same, ask, and store it with the line.
    void aLineThatIsOnlyInTheEditorIsAskedAboutAndSaved()
    {
        QFETCH(QString, leaving);
        QFETCH(bool, newOrder);
        OrderForm form(m_database->NewClient());
        Activate(form);
        auto* grid = form.findChild<TQDBGrid*>();
        if (newOrder) {
            Type("{F5}");
            // Only the price is typed, so the line has neither item nor quantity and is stored
            // with an empty item and 0.
            Click(grid, grid->CellRect(grid->GetFieldIndex("単価"), 1).center());
            Type("73");
        } else {
            Click(grid, grid->CellRect(grid->GetFieldIndex("納期"), 4).center());
            // Return in the last column of the last line appends a line and moves to its item.
            Type("{Return}extra");
            QCOMPARE(grid->GetCursor(), QPoint(grid->GetFieldIndex("品名"), 5));
        }
        QVERIFY(grid->GetEditorMode());

        QStringList asked;
        AnswerTheQuestion(form, QMessageBox::Save, asked);
        // The number to go to is the other one: order 1 from the new order 2, and 2 from order 1.
        Leave(form, leaving, newOrder ? 1 : 2);
        QCOMPARE(asked, QStringList{"この受注はまだ保存していません。保存しますか。"});
        const QString ordered = m_database->Rows(
            QString("select substr(ORDERED, 1, 10) from ORDERS where ID = %1").arg(newOrder ? 2 : 1));
        // The line gets its due date as a line ended by Return does.
        if (newOrder)
            QCOMPARE(LinesOf(2), "1||0|73|" + Ahead(ordered));
        else
            QCOMPARE(LinesOf(1).split("; ").last(), "5|extra|0|0|" + Ahead(ordered));
    }

    // F8 has to deal with the open editor before it asks. When the answer is No, the text in it
    // must still be there for F12 to save.
    void aLineIsKeptWhenTheClerkKeepsTheOrderThatF8WouldDelete()
    {
        OrderForm form(m_database->NewClient());
        Activate(form);
        auto* grid = form.findChild<TQDBGrid*>();
        Click(grid, grid->CellRect(grid->GetFieldIndex("納期"), 4).center());
        Type("{Return}extra");
        QStringList asked;
        AnswerTheQuestion(form, QMessageBox::No, asked);
        Type("{F8}");
        QCOMPARE(asked, QStringList{"この受注を削除しますか。"});
        Activate(form);
        Type("{F12}");
        // The due date is seven days after the order date of order 1, 2026/04/01.
        QCOMPARE(LinesOf(1).split("; ").last(), "5|extra|0|0|2026/04/08");
    }
    void aLineIsKeptWhenTheClerkKeepsTheOrderThatF8WouldDelete_data()
    {
        QTest::addColumn<ScratchDatabase::Engine>("engine");
        QTest::newRow("SQLite") << ScratchDatabase::SQLite;
    }

    void aNumberBeingTypedIsNotTheOrderThatF8Deletes_data() { ScratchDatabase::TestOnEachEngine(); }
    // With 99 typed but not confirmed, the number on the screen is not that of the order shown. F8
    // must then delete neither, nor even ask, but tell the clerk to press Enter.
    void aNumberBeingTypedIsNotTheOrderThatF8Deletes()
    {
        OrderForm form(m_database->NewClient());
        Activate(form);
        Type("{F5}shop{F12}");
        const QString number = form.findChild<TQEdit*>("number")->text();
        Click(form.findChild<TQEdit*>("number"));
        QStringList asked;
        // Yes would delete the order, so a question that should not come would be seen in the list
        // and in the table.
        AnswerTheQuestion(form, QMessageBox::Yes, asked);
        Type("{Ctrl+A}99{F8}");
        QCOMPARE(asked, QStringList());
        QCOMPARE(m_database->Rows("select CUSTOMER from ORDERS where ID = " + number), "shop");
        QCOMPARE(form.findChild<TTextureLabel*>("status")->GetCaption(),
                 "　受注番号を Enter で確定してください。");
    }

    void aLineGetsItsDueDateWhateverKeyEndsIt_data()
    {
        QTest::addColumn<ScratchDatabase::Engine>("engine");
        QTest::addColumn<QString>("ending");
        QTest::newRow("F12") << ScratchDatabase::SQLite << "{F12}";
        QTest::newRow("Return, F12") << ScratchDatabase::SQLite << "{Return}{F12}";
        QTest::newRow("MariaDB, F12") << ScratchDatabase::MariaDB << "{F12}";
    }
    // The form fills in the due date when a line is ended, and F12 ends one as much as Return
    // does. The new order is dated today, so the expected date is today plus seven days.
    void aLineGetsItsDueDateWhateverKeyEndsIt()
    {
        QFETCH(QString, ending);
        OrderForm form(m_database->NewClient());
        Activate(form);
        Type("{F5}shop{Return}{Return}{Return}tea" + ending); // no cell of the line has been left
        QCOMPARE(LinesOf(form.findChild<TQEdit*>("number")->GetAsInteger()).replace(u'-', u'/'),
                 "1|tea|0|0|" + Ahead(QDate::currentDate().toString("yyyy/MM/dd")));
        auto* grid = form.findChild<TQDBGrid*>();
        // The grid shows the date in era form, so the expected text is built with the grid's own
        // conversion.
        QCOMPARE(grid->GetField("納期", 1),
                 grid->DateToWareki(EncodeDateTime(QDate::currentDate().addDays(7))));
    }

    void theLinesAreStoredWithTheNumbersThatTheFormShows_data()
    {
        QTest::addColumn<ScratchDatabase::Engine>("engine");
        QTest::newRow("SQLite") << ScratchDatabase::SQLite; // which has the first order
    }
    void theLinesAreStoredWithTheNumbersThatTheFormShows()
    {
        OrderForm form(m_database->NewClient()); // order 1, with four lines
        Activate(form);
        auto* grid = form.findChild<TQDBGrid*>();
        Click(grid, grid->CellRect(grid->GetFieldIndex("品名"), 2).center());
        Type("{Ctrl+A}{Delete}{Return}{Ctrl+A}{Delete}{Return}{Ctrl+A}{Delete}{Return}{Ctrl+A}{Delete}{F12}");
        QCOMPARE(m_database->Rows("select LINE, ITEM from ORDER_LINES where ID = 1 order by LINE"),
                 "1|煎茶 やぶきた 100g; 2|ほうじ茶 ティーバッグ; 3|常滑焼 急須");
        QStringList shown;
        // Row 0 holds the headings and column 0 the line numbers, so this reads what the clerk
        // sees after the save.
        for (int row = 1; row < grid->GetRowCount(); ++row)
            shown << grid->GetCells(0, row) + u'|' + grid->GetField("品名", row);
        QCOMPARE(shown.join("; "), "1|煎茶 やぶきた 100g; 2|ほうじ茶 ティーバッグ; 3|常滑焼 急須");
    }

    void aNewOrderWhoseNumberAnotherClerkTookIsSavedUnderTheNext_data()
    {
        QTest::addColumn<ScratchDatabase::Engine>("engine");
        QTest::addColumn<QString>("leaving");
        QTest::newRow("F12") << ScratchDatabase::SQLite << "F12";
        QTest::newRow("F5, save") << ScratchDatabase::SQLite << "F5";
        QTest::newRow("another number, save") << ScratchDatabase::SQLite << "another number";
        QTest::newRow("closing, save") << ScratchDatabase::SQLite << "closing";
        QTest::newRow("MariaDB, F12") << ScratchDatabase::MariaDB << "F12";
    }
    // Both forms ask for a new order before either saves, so both show the same number. The first
    // to save keeps it; the second must be stored under the next one, with all its lines, and say
    // so, whichever way the save comes about.
    void aNewOrderWhoseNumberAnotherClerkTookIsSavedUnderTheNext()
    {
        QFETCH(QString, leaving);
        Notices notices;
        OrderForm first(m_database->NewClient()), second(m_database->NewClient());
        for (OrderForm* form : {&first, &second}) {
            Activate(*form);
            Type("{F5}");
        }
        const qint64 taken = first.findChild<TQEdit*>("number")->GetAsInteger();
        // Makes sure that the numbers do clash, without which the rest would prove nothing.
        QCOMPARE(second.findChild<TQEdit*>("number")->GetAsInteger(), taken);
        Activate(first);
        Type("first{Return}{Return}{Return}tea{Return}1{Return}100{F12}");

        Activate(second);
        Type("second{Return}{Return}{Return}coffee{Return}2{Return}300");
        QStringList asked;
        if (leaving == "F12") {
            Type("{F12}");
        } else {
            AnswerTheQuestion(second, QMessageBox::Save, asked);
            Leave(second, leaving, 1);
        }
        const QString told = QString("受注番号 %1 はほかの人が先に使ったため、受注番号 %2 で保存しました。")
                                 .arg(taken)
                                 .arg(taken + 1);
        QCOMPARE(notices.exceptions, QStringList());
        // Told once, and as a message, not as an error.
        QCOMPARE(notices.messages, QStringList{told});
        // Starting from the contested number leaves out the orders that were there before. Both
        // must be found, each with its own line, so neither has overwritten the other.
        QCOMPARE(m_database->Rows(QString("select ID, CUSTOMER, ITEM, QUANTITY from ORDERS join ORDER_LINES "
                                          "using (ID) where ID >= %1 order by ID")
                                      .arg(taken)),
                 QString("%1|first|tea|1; %2|second|coffee|2").arg(taken).arg(taken + 1));
        // After the other ways of leaving, the second form shows something else or is closed; only
        // F12 stays on the order, now with its new number.
        if (leaving == "F12") {
            QCOMPARE(second.findChild<TQEdit*>("number")->GetAsInteger(), taken + 1);
            QCOMPARE(second.findChild<TTextureLabel*>("status")->GetCaption(), "　" + told);
        }
    }
};

TAVERNWICK_TEST(OrderFormTest)
#include "OrderFormTest.moc"
