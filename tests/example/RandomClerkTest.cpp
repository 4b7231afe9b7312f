#include <OrderForm.h>

#include <support/Databases.h>
#include <support/Form.h>
#include <support/Input.h>
#include <support/Notices.h>
#include <support/Test.h>

#include <tavernwick/decor/KvStdCtrls.h>
#include <tavernwick/decor/QBtn.h>
#include <tavernwick/edit/QEdit.h>
#include <tavernwick/grid/GridText.h>
#include <tavernwick/grid/QDBGrid.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QMessageBox>
#include <QSqlQuery>
#include <QTimer>

#include <map>
#include <random>

using namespace tavernwick;
using namespace tavernwick::test;

// Two clerks type into the example on one database with keys, input-method commits and clicks, and answer its
// questions at random. After every action the database is read whole and held against what the acting clerk's
// screen showed before it: an order is stored only by a save and as it was shown, removed only by a yes to
// the question, and never over a save that the clerk had not seen; and what was typed is not thrown away
// without a question.

namespace {

/// An order as the database holds it, or as a screen shows it in the database's terms.
struct Order {
    QString revision; // empty for an order that the screen begins
    QStringList head;
    QStringList lines;

    QString Text() const { return head.join(u'|') + " / " + lines.join(u" / "); }
};

using Orders = std::map<qint64, Order>;

/// What an action may do to the database and the screen.
struct Intent {
    bool saving = false;
    bool leaving = false; // the order on the screen, for another or none
    bool deleting = false;
};

QString Day(const QString& text)
{
    return text.left(10).replace(u'-', u'/');
}

/// A figure as the grid reads a cell, blank as zero.
QString Figure(const QString& text)
{
    return QString::number(qint64(CommaStrToFloat(text)));
}

/// What the clerk did in one action, and what the screen showed before it.
struct Step {
    Intent intent;
    std::pair<qint64, Order> shown, shownAfter;
    /// Whether the stored order of that number is the one that the screen was given: a number that is deleted
    /// and taken again starts at the same revision.
    bool sameOrder;
    /// What the screen shows of a new order that nothing was typed into.
    Order blank;
    bool said, askedNothing;
    QStringList told;
};

/// The first thing wrong with how the database changed in one step; empty when nothing is.
QString Judge(const Orders& before, const Orders& after, const Step& step)
{
    std::vector<qint64> changed, removed;
    for (const auto& [number, order] : after) {
        if (!before.count(number) || before.at(number).Text() != order.Text() ||
            before.at(number).revision != order.revision)
            changed.push_back(number);
    }
    for (const auto& [number, order] : before) {
        if (!after.count(number))
            removed.push_back(number);
    }
    if (!removed.empty()) {
        if (!step.intent.deleting || !step.said || removed.size() != 1 || !changed.empty() ||
            removed[0] != step.shown.first)
            return QString("Order %1 was removed without a yes to its question about order %2")
                .arg(removed[0])
                .arg(step.shown.first);
        if (!step.sameOrder || before.at(removed[0]).revision != step.shown.second.revision)
            return "A delete removed a save that the clerk had not seen";
    }
    if (step.intent.leaving && step.askedNothing &&
        step.shownAfter.second.Text() != step.shown.second.Text()) {
        const auto& [number, shown] = step.shown;
        const Order* kept =
            shown.revision.isEmpty() ? &step.blank
            : step.sameOrder && before.count(number) && before.at(number).revision == shown.revision
                ? &before.at(number)
                : nullptr;
        if (kept && (kept->head != shown.head || kept->lines != shown.lines))
            return QString("What was typed was thrown away without a question.\nShown:  %1\nStored: %2")
                .arg(shown.Text(), kept->Text());
    }
    if (changed.empty())
        return {};
    if (!step.intent.saving || !(step.askedNothing || step.said) || changed.size() != 1)
        return "An order was stored without a save";
    const auto& [shownNumber, shown] = step.shown;
    const qint64 number = changed[0];
    if (shown.revision.isEmpty()) { // a new order
        if (before.count(number))
            return "A new order was stored over another";
        if (number != shownNumber &&
            (step.told.isEmpty() || !step.told.last().contains(QString::number(number))))
            return "A new order moved to another number without a word";
    } else {
        if (number != shownNumber)
            return "A save stored another order than the one shown";
        if (before.count(number) && (!step.sameOrder || before.at(number).revision != shown.revision))
            return "A save went over another clerk's save";
    }
    const Order& stored = after.at(number);
    if (stored.head != shown.head || stored.lines != shown.lines)
        return QString("What was stored is not what the screen showed.\nShown:  %1\nStored: %2")
            .arg(shown.Text(), stored.Text());
    return {};
}

class Clerk
{
public:
    Clerk(const QSqlDatabase& database, std::mt19937& random) : m_database(database), m_random(random)
    {
        Open();
    }

    template <class T>
    T* Field(const char* name)
    {
        return m_form->findChild<T*>(name);
    }

    /// What the screen shows, as it would be stored: a week's delivery for a line without a due date, lines
    /// numbered in order.
    std::pair<qint64, Order> Shown()
    {
        const QStringList parts = Field<TQEdit>("orderDate")->text().split(u'/');
        const QDate ordered =
            parts.size() == 3 ? QDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt()) : QDate();
        Order order;
        order.revision = Field<TQEdit>("revision")->text();
        order.head << (ordered.isValid() ? ordered.toString("yyyy/MM/dd") : "no date " + parts.join(u'/'))
                   << Field<TQEdit>("customer")->text() << Field<TQEdit>("reading")->text()
                   << Field<QComboBox>("payment")->currentText() << Field<TQEdit>("folder")->text();
        TQDBGrid& grid = *Field<TQDBGrid>("grid");
        const auto textOf = [&](const char* title, int row) {
            const int col = grid.GetFieldIndex(title);
            return grid.GetEditorMode() && grid.GetCursor() == QPoint(col, row)
                       ? grid.GetInplaceEditor().text()
                       : grid.GetCells(col, row);
        };
        for (int row = 1; row < grid.GetRowCount(); ++row) {
            const QString item = textOf("品名", row), quantity = Figure(textOf("数量", row)),
                          price = Figure(textOf("単価", row)), due = textOf("納期", row).trimmed();
            if (item.trimmed().isEmpty() && quantity == "0" && price == "0" && due.isEmpty())
                continue;
            const std::optional<TDateTime> dueDate = grid.GetEras().DateOf(due);
            const QString delivery = due.isEmpty() ? ordered.addDays(7).toString("yyyy/MM/dd")
                                     : dueDate     ? DecodeDateTime(*dueDate).date.toString("yyyy/MM/dd")
                                                   : "no date " + due;
            order.lines
                << QStringList{QString::number(order.lines.size() + 1), item, quantity, price, delivery}.join(
                       u'|');
        }
        return std::pair(m_number, order);
    }

    /// A new order as the form begins it.
    Order Blank()
    {
        Order blank;
        blank.head << QDate::currentDate().toString("yyyy/MM/dd") << ""
                   << "" << Field<QComboBox>("payment")->itemText(0) << "";
        return blank;
    }

    /// One action of a clerk, described for the log. Sets whether it may have saved or deleted.
    QString Act(Intent& intent)
    {
        const QString done = Do(intent);
        if (auto* number = Field<TQEdit>("number"); number->Compare())
            m_number = number->GetAsInteger();
        return done;
    }

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }

    /// When the order that the screen was last given was stored under its number, as the test counts time.
    int Born() const { return m_born; }
    /// Notes which stored order the screen now shows: when it shows another number or revision, or shows the
    /// stored one as it is, having read it again.
    void Note(const std::map<qint64, int>& born, const Orders& stored)
    {
        const auto [number, order] = Shown();
        const bool asStored = stored.count(number) && stored.at(number).revision == order.revision &&
                              stored.at(number).Text() == order.Text();
        if (std::pair(number, order.revision) != m_showing || asStored) {
            m_showing = {number, order.revision};
            m_born = born.count(number) ? born.at(number) : -1;
        }
    }

private:
    QString Do(Intent& intent)
    {
        Activate(*m_form); // as a window manager does after a question
        // Leaving a number that was typed turns to that order, which may save the one shown.
        intent.saving = Field<TQEdit>("number")->hasFocus();
        TQDBGrid& grid = *Field<TQDBGrid>("grid");
        const int choice = Pick(100);
        if (choice < 16) {
            const char* titles[] = {"品名", "数量", "単価", "納期"};
            const int col = grid.GetFieldIndex(titles[Pick(4)]);
            const int row = 1 + Pick(grid.GetRowCount() - 1);
            const QRect cell = grid.CellRect(col, row);
            if (cell.isEmpty())
                return "no click on a hidden cell";
            Click(&grid, cell.center());
            return QString("click cell %1,%2").arg(col).arg(row);
        }
        if (choice < 30) {
            const QString digits = QString::number(Pick(2) ? Pick(100) : Pick(20000));
            Type(digits);
            return "type " + digits;
        }
        if (choice < 36) {
            const QString due = QString("%1%2%3%4")
                                    .arg(4 + Pick(2))
                                    .arg(Pick(40), 2, 10, QChar(u'0'))
                                    .arg(Pick(14), 2, 10, QChar(u'0'))
                                    .arg(Pick(32), 2, 10, QChar(u'0'));
            Type(due);
            return "type " + due;
        }
        if (choice < 42) {
            static const char* const words[] = {"tea", "Cup", "pot", "x", "a b"};
            const QString word = words[Pick(5)];
            Type(word.contains(u' ') ? "a{Space}b" : word);
            return "type " + word;
        }
        if (choice < 48) {
            // Full-width figures too, as an input method in full-width mode commits them.
            static const char* const words[] = {"煎茶", "玉露",       "急須",           "ほうじ茶", "𠮷野",
                                                "１２", "３，０００", "５０８０６０１", "２"};
            const QString word = QString::fromUtf8(words[Pick(std::size(words))]);
            CommitComposition(word);
            return "commit " + word;
        }
        if (choice < 70) {
            static const char* const keys[] = {"Return", "Return",    "Return", "Tab",   "Shift+Tab",
                                               "Down",   "Up",        "Left",   "Right", "Escape",
                                               "Delete", "Backspace", "Ctrl+A", "F2"};
            const QString key = keys[Pick(std::size(keys))];
            Type("{" + key + "}");
            return key;
        }
        if (choice < 76) {
            static const char* const fields[] = {"customer", "reading", "orderDate"};
            const char* name = fields[Pick(3)];
            Click(Field<TQEdit>(name));
            if (!Field<TQEdit>(name)->hasFocus())
                return QString("click %1, which a question kept from the focus").arg(name);
            Type("{Ctrl+A}");
            if (name == fields[2]) {
                const QString date = QString("2026/%1/%2").arg(1 + Pick(13)).arg(1 + Pick(31));
                Type(date);
                return QString("date ") + date;
            }
            static const QStringList names[] = {{"さとう", "佐藤"}, {"やまだ", "山田"}, {"すずき", "鈴木"}};
            const QStringList& stages = names[Pick(3)];
            Compose(stages);
            return QString("compose %1 into %2").arg(stages.last(), name);
        }
        if (choice < 79) {
            // Leaving the grid can give a refused cell back its old text, so the click is an action of its
            // own.
            auto* field = Field<TQEdit>("number");
            if (!field->hasFocus()) {
                Click(field);
                return "click the number";
            }
            const QString number = QString::number(1 + Pick(6));
            Type("{Ctrl+A}" + number + "{Return}");
            intent.saving = intent.leaving = true;
            return "turn to " + number;
        }
        if (choice < 88) {
            intent.saving = true;
            return Command("F12", "saveButton");
        }
        if (choice < 93) {
            intent.saving = intent.leaving = true;
            return Command("F5", "newButton");
        }
        if (choice < 95) {
            intent.deleting = true;
            return Command("F8", "deleteButton");
        }
        if (choice < 97) {
            intent.leaving = true; // to the stored order
            Type("{F6}");
            return "F6";
        }
        intent.saving = intent.leaving = true;
        if (m_form->close()) {
            m_form.reset();
            Open();
            return "close, and open again";
        }
        return "close, and stay";
    }

    /// A command by its function key or by its button, which leaves the focus where it is.
    QString Command(const QString& key, const char* button)
    {
        if (Pick(2)) {
            Type("{" + key + "}");
            return key;
        }
        Click(Field<TQBtn>(button));
        return QString("click ") + button;
    }

    void Open()
    {
        m_form = std::make_unique<OrderForm>(m_database);
        Activate(*m_form);
        m_number = Field<TQEdit>("number")->GetAsInteger();
    }

    QSqlDatabase m_database;
    std::mt19937& m_random;
    std::unique_ptr<OrderForm> m_form;
    /// The number of the order on the screen: a number being typed is not it yet.
    qint64 m_number = 0;
    std::pair<qint64, QString> m_showing;
    int m_born = -1;
};

} // namespace

class RandomClerkTest : public QObject
{
    Q_OBJECT

    std::optional<ScratchDatabase> m_database;
    QSqlDatabase m_reader;

    Orders Stored()
    {
        Orders orders;
        QSqlQuery query(m_reader);
        query.exec("select ID, REVISION, ORDERED, CUSTOMER, READING, PAYMENT, FOLDER from ORDERS");
        while (query.next()) {
            Order& order = orders[query.value(0).toLongLong()];
            order.revision = query.value(1).toString();
            order.head << Day(query.value(2).toString());
            for (int col = 3; col <= 6; ++col)
                order.head << query.value(col).toString();
        }
        query.exec("select ID, LINE, ITEM, QUANTITY, PRICE, DUE from ORDER_LINES order by ID, LINE");
        while (query.next()) {
            orders[query.value(0).toLongLong()].lines
                << QStringList{query.value(1).toString(), query.value(2).toString(),
                               Figure(query.value(3).toString()), Figure(query.value(4).toString()),
                               Day(query.value(5).toString())}
                       .join(u'|');
        }
        return orders;
    }

private slots:
    void initTestCase() { TranslateQtTexts(); }

    void cleanup()
    {
        m_reader = {};
        m_database.reset();
    }

    void storesOnlyWhatTheScreenShowedWhenTheClerkSaved_data()
    {
        QTest::addColumn<ScratchDatabase::Engine>("engine");
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed : {1U, 2U, 3U})
            QTest::addRow("SQLite, seed %u", seed) << ScratchDatabase::SQLite << seed;
        QTest::addRow("MariaDB, seed 5") << ScratchDatabase::MariaDB << 5U;
    }
    void storesOnlyWhatTheScreenShowedWhenTheClerkSaved()
    {
        constexpr int Actions = 500;
        QFETCH(ScratchDatabase::Engine, engine);
        QFETCH(unsigned, seed);
        m_database.emplace(engine);
        if (engine ==
            ScratchDatabase::MariaDB) { // whose tables the example cannot make, for want of rowversion
            m_database->CreateTable("ORDERS", "ID int primary key, ORDERED date, REVISION int, CUSTOMER "
                                              "nvarchar(40), READING nvarchar(80), PAYMENT nvarchar(10), "
                                              "FOLDER nvarchar(200)");
            m_database->CreateTable("ORDER_LINES",
                                    "ID int, LINE int, ITEM nvarchar(40), QUANTITY int, PRICE int, DUE date");
        }
        std::mt19937 random(seed);
        Notices notices;
        Clerk first(m_database->NewClient(), random), second(m_database->NewClient(), random);
        m_reader = m_database->NewClient();
        QVERIFY(m_reader.open());

        // Every question is answered at random, as a clerk in a hurry does.
        QStringList answers;
        bool said = false; // a yes to a question, or 保存
        QTimer answering;
        connect(&answering, &QTimer::timeout, this, [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(window);
                if (!box || !box->isVisible())
                    continue;
                const QList<QAbstractButton*> buttons = box->buttons();
                QAbstractButton* button = buttons[first.Pick(buttons.size())];
                answers << box->text() + u' ' + button->text();
                said = said || box->standardButton(button) == QMessageBox::Save ||
                       box->standardButton(button) == QMessageBox::Yes;
                button->click();
            }
        });
        answering.start(0);

        QStringList log;
        int saves = 0, deletes = 0;
        Orders before = Stored();
        std::map<qint64, int> born; // when each stored number was last taken
        for (const auto& [number, order] : before)
            born[number] = 0;
        for (Clerk* clerk : {&first, &second})
            clerk->Note(born, before);
        for (int action = 0; action < Actions; ++action) {
            Clerk& clerk = first.Pick(4) == 0 ? second : first;
            const std::pair<qint64, Order> shown = clerk.Shown();
            answers.clear();
            said = false;
            const int messages = notices.messages.size();
            Intent intent;
            log << QString("%1 %2: %3")
                       .arg(action)
                       .arg(&clerk == &first ? "first" : "second")
                       .arg(clerk.Act(intent));
            if (!answers.isEmpty())
                log.last() += " (" + answers.join(", ") + ')';
            const Orders after = Stored();
            const Step step{intent,
                            shown,
                            clerk.Shown(),
                            born.count(shown.first) && clerk.Born() == born.at(shown.first),
                            clerk.Blank(),
                            said,
                            answers.isEmpty(),
                            notices.messages.mid(messages)};
            QString problem = Judge(before, after, step);
            for (const QString& error : notices.exceptions) {
                if (error.contains("UNIQUE", Qt::CaseInsensitive) ||
                    error.contains("Duplicate", Qt::CaseInsensitive))
                    problem = "The clerk was refused a number: " + error;
            }
            if (!problem.isEmpty())
                QFAIL(qPrintable(QString("Seed %1, after\n%2\n%3").arg(seed).arg(log.join(u'\n'), problem)));
            saves += int(std::count_if(after.begin(), after.end(), [&](const auto& order) {
                return !before.count(order.first) || before.at(order.first).revision != order.second.revision;
            }));
            deletes += int(std::count_if(before.begin(), before.end(),
                                         [&](const auto& order) { return !after.count(order.first); }));
            for (const auto& [number, order] : after) {
                if (!before.count(number))
                    born[number] = action + 1;
            }
            for (Clerk* each : {&first, &second})
                each->Note(born, after);
            before = after;
        }
        qInfo("%d actions: %d saves, %d deletes", Actions, saves, deletes);
    }
};

TAVERNWICK_TEST(RandomClerkTest)
#include "RandomClerkTest.moc"
