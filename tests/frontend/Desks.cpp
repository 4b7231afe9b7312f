/*
 * Supplies the forms that the front end tests work on: ColumnDesk with a single column in memory,
 * and TableDesk with a real table on its own connection. Both bind late, when Item() or Load()
 * first finds the front end without items, so a control added after that has to be attached with
 * SetControl.
 */
#include "Desks.h"

#include <support/Input.h>

namespace tavernwick::test {

TQEdit* Desk::BindEdit(const QString& column, TNumericType kind)
{
    auto* edit = Add<TQEdit>(column);
    edit->SetFieldName(column);
    edit->SetNumericType(kind);
    if (edit->GetIsNumeric())
        edit->SetMaxValue(9'999'999);
    return edit;
}

ColumnDesk::ColumnDesk(TFieldType type)
{
    m_record.CreateDataSet({{"V", type}});
    frontEnd.SetDataSet(&m_record);
    frontEnd.SetQuery(&m_unconnected);
    frontEnd.SetTableName("T");
}

TDBFrontEndItem& ColumnDesk::Item()
{
    if (frontEnd.GetItemCount() == 0) {
        frontEnd.SetAutoSetup(true);
        // Added after the automatic setup, so that item 0, which this method returns, is the one
        // for V.
        frontEnd.GetItems().Add().SetFieldName("VERSION");
        frontEnd.SetExclusiveField("VERSION");
        frontEnd.SetKey("V");
    }
    return frontEnd.GetItems()[0];
}

void ColumnDesk::Store(const FieldValue& value)
{
    // The appended record becomes the current one, and earlier records stay in the data set.
    m_record.AppendRecord({value});
    Item();
}

void ColumnDesk::Fetch(const FieldValue& value, TGridRow row)
{
    Store(value);
    frontEnd.Fetch(row);
}

QString ColumnDesk::Literal()
{
    const QString literal = Item().GetSQLStringNew();
    // The query has no connection, so Post cannot succeed here, and other failures are ignored.
    // The literal is appended to "refused" so that a test expecting the bare word also proves the
    // literal empty.
    return FailureOf([this] { frontEnd.Post(); }) == "Vの値が正しくありません。" ? "refused" + literal
                                                                                 : literal;
}

TableDesk::TableDesk(ScratchDatabase& database, const QString& table) : connection(database.NewClient())
{
    record.SetConnection(&connection);
    writer.SetConnection(&connection);
    frontEnd.SetDataSet(&record);
    frontEnd.SetQuery(&writer);
    frontEnd.SetTableName(table);
}

void TableDesk::Load(const QString& condition)
{
    record.SetSQL("select * from " + frontEnd.GetTableName() + " where " + condition);
    record.Open();
    // Runs once, after Open, when the record's columns are known.
    if (frontEnd.GetItemCount() == 0) {
        frontEnd.SetAutoSetup(true);
        frontEnd.SetKey("ID");
        frontEnd.SetExclusiveField("VERSION");
    }
    frontEnd.Fetch();
}

QString TableDesk::Statement()
{
    // A single line of the SQL may itself contain line breaks, hence the second replacement.
    return writer.GetSQL().Lines().join(u'|').replace("\r\n", "|");
}

void Retype(QWidget* control, const QString& keys)
{
    Activate(*control->window());
    control->setFocus();
    // With empty keys this just clears the control.
    Type("{Ctrl+A}{Del}" + keys);
}

QString FailureOf(const std::function<void()>& action)
{
    // Catches the library's own Exception alone, and others pass through to the test.
    try {
        action();
        return "no failure";
    } catch (const Exception& error) {
        return error.GetMessage();
    }
}

} // namespace tavernwick::test
