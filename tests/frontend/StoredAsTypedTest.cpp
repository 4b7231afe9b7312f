#include "Desks.h"

#include <support/Input.h>
#include <support/Test.h>

#include <tavernwick/grid/QDBGrid.h>
#include <tavernwick/platform/controls/RadioGroup.h>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace tavernwick;
using namespace tavernwick::test;

namespace {

enum Kind { Line, Memo, Extend4, Extend6, Dateymd, Timehm, Timehms, Check, Combo, List, Radios, Pair, Cell };

/// A control of that kind, bound to the column V.
QWidget* BindControl(Desk& desk, Kind kind)
{
    switch (kind) {
    case Line:
        return desk.Bind<QLineEdit>("V");
    case Memo:
        return desk.Bind<QPlainTextEdit>("V");
    case Extend4:
    case Extend6: {
        TQEdit* edit = desk.BindEdit("V", ntExtend);
        edit->SetfpLength(kind == Extend4 ? 4 : 6);
        return edit;
    }
    case Dateymd:
        return desk.BindEdit("V", ntDateymd);
    case Timehm:
        return desk.BindEdit("V", ntTimehm);
    case Timehms:
        return desk.BindEdit("V", ntTimehms);
    case Check:
        return desk.Bind<QCheckBox>("V", 5, "FLAG"); // a group of one is a plain binding
    case Combo: {
        auto* combo = desk.Bind<QComboBox>("V");
        combo->addItems({"甲", "乙", "丙"});
        return combo;
    }
    case List: {
        auto* list = desk.Bind<QListWidget>("V");
        list->addItems({"甲", "乙", "丙"});
        return list;
    }
    case Radios: {
        auto* group = desk.Bind<TRadioGroup>("V");
        group->SetItems({"甲", "乙", "丙"});
        return group;
    }
    case Pair: // two buttons that stand for 0 and 1
        desk.Bind<QRadioButton>("V", 1);
        return desk.Bind<QRadioButton>("V", 0);
    case Cell: { // a time of day
        auto* grid = desk.Bind<TQDBGrid>("V");
        grid->SetColCount(2);
        grid->GetGridColumns()[1].SetFieldName("V");
        grid->GetGridColumns()[1].SetNumericType(ntgTimehms);
        desk.frontEnd.SetRow(1);
        return grid;
    }
    }
    return nullptr;
}

/// What the clerk sees: the text, the tick, or the number of the chosen entry.
QString Seen(QWidget* control)
{
    if (auto* line = qobject_cast<QLineEdit*>(control))
        return line->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        return memo->toPlainText();
    if (auto* box = qobject_cast<QAbstractButton*>(control))
        return box->isChecked() ? "ticked" : "unticked";
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return QString::number(combo->currentIndex());
    if (auto* grid = qobject_cast<TQDBGrid*>(control))
        return grid->GetCells(1, 1);
    if (auto* list = qobject_cast<QListWidget*>(control))
        return QString::number(list->selectedItems().isEmpty() ? -1 : list->currentRow());
    return QString::number(static_cast<TRadioGroup*>(control)->GetItemIndex());
}

/// A table with the key ID and the column V, which holds `stored` in the row ID = 1.
struct Table : ScratchDatabase {
    Table(Engine engine, QString declared, const QString& stored) : ScratchDatabase(engine)
    {
        // The servers name their long texts differently.
        declared.replace("{long text}", engine == SQLite ? "ntext" : "longtext");
        CreateTable("T", "ID int, V " + declared);
        Run("insert into T (ID, V) values (1, " + stored + ")");
    }

    QString Stored(int id = 1) { return Rows("select V from T where ID = " + QString::number(id)); }
};

struct Trip {
    QString declared, stored;
    Kind kind;
    QString seen;
    /// Typed over the control's text, or pressed on a choice.
    QString keys;
    /// Composed through an input method, and committed, after the keys.
    QStringList composed;
    /// What the column holds afterwards; and if Post must fail, the start of its message.
    QString result, failure = {};
    /// Where a server differs.
    std::optional<QString> resultOnSqlite = {}, failureOnSqlite = {};
};

const QString Refused = "Vの値が正しくありません。";

} // namespace

class StoredAsTypedTest : public QObject
{
    Q_OBJECT

private slots:
    void whatTheClerkTypesIsStoredExactlyOrRefused_data() { ScratchDatabase::TestOnEachEngine(); }
    void whatTheClerkTypesIsStoredExactlyOrRefused()
    {
        QFETCH(ScratchDatabase::Engine, engine);
        const bool sqlite = engine == ScratchDatabase::SQLite;
        const Trip trips[] = {
            // decimals for which the column has no room
            {"decimal(18,4)", "1234.5678", Line, "1234.5678", "0.0001", {}, "0.0001"},
            {"decimal(18,4)", "1234.5678", Line, "1234.5678", "1.23456", {}, "1234.5678", Refused},
            {"decimal(18,4)", "1234.5678", Extend6, "1234.5678", "1.23456", {}, "1234.5678", Refused},
            {"decimal(18,4)", "1234.5678", Extend4, "1234.5678", "12.5", {}, "12.5"},
            // the edit keeps four decimals, and shows both as it stores them
            {"decimal(18,6)", "0.5", Extend4, "0.5", "1.23456", {}, "1.2346"},
            {"decimal(18,6)", "0.5", Extend4, "0.5", "0.00001", {}, "0"},
            {"decimal(18,6)", "1234.567891", Extend6, "1234.567891", "0.000001", {}, "0.000001"},
            {"decimal(18)", "7", Line, "7", "7.5", {}, "7", Refused},
            {"decimal(38,4)",
             "0",
             Line,
             "",
             "-12345678901234.5678",
             {},
             "-12345678901234.5678",
             {},
             "0",
             "-12345678901234.5678 は桁数が多すぎて"},
            // a flag, both ways
            {"bit", "1", Check, "ticked", " ", {}, "False"},
            {"bit", "0", Check, "unticked", " ", {}, "True"},
            {"bit", "1", Line, "1", "0", {}, "False"},
            {"bit", "1", Radios, "1", "{Up}", {}, "False"},
            {"bit", "0", Radios, "0", "{Down}{Down}", {}, "False", Refused},
            {"bit", "null", Pair, "unticked", "", {}, "null"}, // no choice is none
            {"int", "null", Pair, "unticked", "", {}, "null"},
            // an emptied date is none
            {"date", "'2009-11-05'", Dateymd, "2009/11/05", "", {}, "null"},
            {"datetime", "'2009-11-05 09:30:00'", Line, "2009/11/05 09:30:00.000", "", {}, "null"},
            {"date not null", "'2009-11-05'", Dateymd, "2009/11/05", "", {}, "2009/11/05", "*"},
            {"datetime",
             "'2009-11-05 09:30:15'",
             Dateymd,
             "2009/11/05",
             "2010/1/2",
             {},
             "2010/01/02 9:30:15"},
            // a time of day in a time edit
            {"time", "'12:34:56'", Timehms, "12:34:56", "08:09:10", {}, "08:09:10"},
            {"time", "'12:34:56'", Timehm, "12:34", "8:09", {}, "08:09:00"},
            {"time", "'12:34:56'", Cell, "12:34:56", "08:09:10", {}, "08:09:10"},
            {"datetime", "'2009-11-05 09:30:00'", Cell, "09:30:00", "18:00:00", {}, "2009/11/05 18:00:00"},
            // a long text is a text, with the breaks that the clerk typed
            {"{long text}", "N'寿司'", Memo, "寿司", "", {"すし", "寿司"}, "寿司"},
            {"{long text}", "N'寿司'", Memo, "寿司", "a{Return}b{Return}", {}, "a\r\nb\r\n"},
            {"{long text}", "N'寿司'", Line, "寿司", "", {"天ぷら"}, "天ぷら"},
        };
        for (const Trip& trip : trips) {
            const QString row = trip.declared + " " + trip.stored + " " + trip.keys + trip.composed.join("");
            Table table(engine, trip.declared, trip.stored);
            TableDesk desk(table, "T");
            QWidget* control = BindControl(desk, trip.kind);
            desk.Show(control);
            desk.Load("ID = 1");
            QVERIFY2(Seen(control) == trip.seen, qPrintable(row + ": " + Seen(control)));

            if (qobject_cast<QCheckBox*>(control)) {
                control->setFocus();
                Type(trip.keys);
            } else {
                Retype(control, trip.keys);
            }
            if (!trip.composed.isEmpty())
                Compose(trip.composed);
            const QString failure = FailureOf([&] { desk.frontEnd.Post(); });
            const QString expected = sqlite ? trip.failureOnSqlite.value_or(trip.failure) : trip.failure;
            if (expected.isEmpty())
                QVERIFY2(failure == "no failure", qPrintable(row + ": " + failure));
            else if (expected != "*")
                QVERIFY2(failure.startsWith(expected), qPrintable(row + ": " + failure));
            else
                QVERIFY2(failure != "no failure", qPrintable(row));
            const QString result = sqlite ? trip.resultOnSqlite.value_or(trip.result) : trip.result;
            QVERIFY2(table.Stored() == result, qPrintable(row + ": " + table.Stored()));
        }
    }

    void aNullStaysNullAndChoosesNothing_data() { ScratchDatabase::TestOnEachEngine(); }
    void aNullStaysNullAndChoosesNothing()
    {
        QFETCH(ScratchDatabase::Engine, engine);
        const std::tuple<QString, QString, Kind, TIntegerType, QString, bool> cases[] = {
            // the column, the value of the other record, the control, how a list stands for the value, and
            // whether a zero is null
            {"int", "1", Combo, itItemIndex, "-1", true},
            {"int", "2", Radios, itItemIndex, "-1", true},
            {"int", "1", List, itItemIndex, "-1", true},
            {"nvarchar(9)", "N'乙'", Combo, itInteger, "-1", true},
            {"nvarchar(9)", "'1'", Check, itInteger, "unticked", true},
            {"bit", "1", Check, itInteger, "unticked", true},
            {"int", "5", Line, itInteger, "", true},
            {"decimal(18,4)", "5", Extend4, itInteger, "0", true},
            {"date", "'2009-11-05'", Dateymd, itInteger, "", true},
            {"{long text}", "N'寿司'", Memo, itInteger, "", true},
            // no position stands for none that a flag could hold
            {"bit", "1", Combo, itItemIndex, "-1", false},
        };
        for (const auto& [declared, other, kind, mode, seen, nullable] : cases) {
            Table table(engine, declared, other);
            table.Run("insert into T (ID) values (2)");
            TableDesk desk(table, "T");
            QWidget* control = BindControl(desk, kind);
            desk.Show(control);
            desk.Load("ID = 1");
            desk.frontEnd.FindField("V")->SetZeroAndNullIsNull(nullable);
            desk.frontEnd.FindField("V")->SetIntegerType(mode);
            desk.Load("ID = 1");
            desk.Load("ID = 2");
            QVERIFY2(Seen(control) == seen, qPrintable(declared + ": " + Seen(control)));
            QCOMPARE(FailureOf([&] { desk.frontEnd.Post(); }), "no failure");
            QVERIFY2(!desk.Statement().contains("V="), qPrintable(declared + ": " + desk.Statement()));
            QCOMPARE(table.Stored(2), "null");
        }
    }
};

TAVERNWICK_TEST(StoredAsTypedTest)
#include "StoredAsTypedTest.moc"
