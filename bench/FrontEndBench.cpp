/*
 * Times how TDBFrontEnd reads a row into line edits and posts one changed value, against
 * QDataWidgetMapper and against plain QSqlQuery statements. Each side works on its own WideRecord,
 * and so on its own database, and has to be bound or mapped before its first round. Two further
 * comparisons put 500 items beside 50, to see how the cost of binding grows.
 */
#include "Bench.h"

#include <tavernwick/frontend/DBFrontEnd.h>

#include <QDataWidgetMapper>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlTableModel>

using namespace tavernwick;

namespace {

/// A form of line edits, and in memory a table of one row with a column for each.
struct WideRecord {
    explicit WideRecord(int count) : connection(Database())
    {
        QStringList columns, names, values;
        for (int i = 0; i < count; ++i) {
            names << QStringLiteral("C%1").arg(i);
            columns << names.last() + (i % 2 ? " int" : " nvarchar(20)");
            values << (i % 2 ? "1234" : "N'緑茶'");
            // The form owns the edit. The tool tip carries the field name, which BindOneByOne
            // reads back.
            edits << new QLineEdit(&form);
            edits.last()->setToolTip(names.last());
        }
        writer.SetConnection(&connection);
        // ID and VERSION come after the C columns, so column i of the select belongs to edits[i].
        // Mapped and the bare round in the benchmark both count on that.
        writer.SetSQL("create table T (" + columns.join(u',') + ", ID int primary key, VERSION rowversion)");
        writer.ExecSQL();
        writer.SetSQL("insert into T (ID," + names.join(u',') + ") values (1," + values.join(u',') + ')');
        writer.ExecSQL();
        record.SetConnection(&connection);
        record.SetSQL("select * from T where ID = 1");
        record.Open();
    }

    static QSqlDatabase Database()
    {
        static int serial = 0;
        // Adding a name a second time would replace the earlier connection, and an in-memory
        // database lasts only as long as its connection.
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", QStringLiteral("wide%1").arg(++serial));
        database.setDatabaseName(":memory:");
        return database;
    }

    void Bind()
    {
        frontEnd.SetDataSet(&record);
        frontEnd.SetQuery(&writer);
        frontEnd.SetTableName("T");
        frontEnd.SetAutoSetup(true);
        frontEnd.SetKey("ID");
        frontEnd.SetExclusiveField("VERSION");
    }

    void BindOneByOne()
    {
        frontEnd.GetItems().Clear();
        for (const QLineEdit* edit : std::as_const(edits))
            frontEnd.GetItems().Add().SetFieldName(edit->toolTip());
        if (frontEnd.GetItems()[0].GetControl() != edits[0])
            qFatal("Not bound");
    }

    // Needs at least two edits. The counter gives a text other than the stored one in each round,
    // 1 over 1234 and then 2 over 1, so there is something to write.
    void ChangeOne() { edits[1]->setText(QString::number(++changes)); }

    // Members are destroyed in reverse order: frontEnd goes before the queries, they go before the
    // connection, and the form goes last.
    QWidget form;
    QList<QLineEdit*> edits;
    TADOConnection connection;
    TADOQuery record, writer;
    TDBFrontEnd frontEnd{&form};
    int changes = 0;
};

/// QDataWidgetMapper over QSqlTableModel, which reads the row into the edits and writes back what changed.
struct Mapped {
    explicit Mapped(WideRecord& record) : record(record), model(nullptr, record.connection.GetSqlDatabase())
    {
        model.setTable("T");
        model.setFilter("ID = 1");
        model.setEditStrategy(QSqlTableModel::OnManualSubmit);
        model.select();
        mapper.setModel(&model);
        mapper.setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
        for (int i = 0; i < record.edits.size(); ++i)
            mapper.addMapping(record.edits[i], i);
    }

    void Submit()
    {
        // A successful submitAll selects again and resets the model, so the mapper has to be put
        // back on the row, which also fills the edits.
        mapper.toFirst();
        record.ChangeOne();
        if (!mapper.submit() || !model.submitAll())
            qFatal("Not submitted");
    }

    WideRecord& record;
    QSqlTableModel model;
    QDataWidgetMapper mapper;
};

/// Both read the row again after writing it.
void Post(WideRecord& record)
{
    record.frontEnd.Fetch();
    record.ChangeOne();
    record.frontEnd.Post();
    record.record.Close();
    record.record.Open();
}

// The goal is our time as a share of the peer's, so 0.45 asks for less than half.
void CompareRounds(int fields, double goal)
{
    WideRecord ours(fields), theirs(fields);
    ours.Bind();
    Mapped mapped(theirs);
    // Judged to a few hundredths, so with more rounds than most.
    bench::Compare(
        QStringLiteral("Fetch, change and post %1 fields").arg(fields), [&] { Post(ours); },
        "QDataWidgetMapper", [&] { mapped.Submit(); }, goal, 15);
}

} // namespace

TAVERNWICK_BENCHMARK(frontend)
{
    CompareRounds(10, 0.6);
    CompareRounds(50, 0.45);
    CompareRounds(200, 0.45);

    WideRecord ours(50), floor(50), large(500);
    ours.Bind();
    large.Bind();

    // The least that the same round can cost: the select and the update of the one changed column, prepared
    // once, and the texts of all the edits set from the row.
    const QSqlDatabase database = floor.connection.GetSqlDatabase();
    QSqlQuery select(database), update(database);
    select.setForwardOnly(true);
    select.prepare("select * from T where ID = 1");
    update.prepare("update T set C1 = ? where ID = 1 and VERSION = ?");
    const auto bare = [&] {
        if (!select.exec() || !select.next())
            qFatal("Not selected");
        for (int i = 0; i < floor.edits.size(); ++i)
            floor.edits[i]->setText(select.value(i).toString());
        // Read before finish, which gives up the row but keeps the statement prepared for the next
        // round.
        const QVariant version = select.value("VERSION");
        select.finish();
        floor.ChangeOne();
        update.addBindValue(floor.edits[1]->text().toInt());
        update.addBindValue(version);
        // A version that no longer matched would update no row.
        if (!update.exec() || update.numRowsAffected() != 1)
            qFatal("Not updated");
    };
    bench::Compare("Fetch, change and post 50 fields", [&] { Post(ours); }, "QSqlQuery alone", bare, {});
    // With ten times the items, linear work comes to about 10 and quadratic work to about 100, so
    // 15 tells them apart.
    bench::Compare(
        "AutoSetup of 500 items", [&] { large.Bind(); }, "of 50", [&] { ours.Bind(); }, 15);
    bench::Compare(
        "Binding 500 items one by one", [&] { large.BindOneByOne(); }, "50", [&] { ours.BindOneByOne(); },
        15);
}
