#pragma once

#include <support/Databases.h>
#include <support/Form.h>

#include <tavernwick/edit/QEdit.h>
#include <tavernwick/frontend/DBFrontEnd.h>

namespace tavernwick::test {

/// A form with a front end on it.
class Desk : public Form
{
public:
    /// Adds a control that names a column. An edit is given its kind and room for any figure.
    template <class T>
    T* Bind(const QString& column, int helpContext = 0, const QString& helpKeyword = {})
    {
        T* control = Add<T>(column);
        control->setToolTip(column);
        control->setProperty("HelpContext", helpContext);
        control->setProperty("HelpKeyword", helpKeyword);
        return control;
    }
    TQEdit* BindEdit(const QString& column, TNumericType kind = ntDontCare);

    TDBFrontEnd frontEnd{this};
};

/// A record in memory with the one column V.
class ColumnDesk : public Desk
{
public:
    explicit ColumnDesk(TFieldType type);

    /// Binds on first use, so add the controls before.
    TDBFrontEndItem& Item();
    /// Stores the value without showing it. An empty text is null, except in a text column.
    void Store(const FieldValue& value);
    void Fetch(const FieldValue& value, TGridRow row = -1);
    /// SQLStringNew, or "refused" where Post refuses the control's value.
    QString Literal();

private:
    TClientDataSet m_record;
    TADOQuery m_unconnected;
};

/// A clerk's own connection to a table that has the key ID and the row version VERSION.
class TableDesk : public Desk
{
public:
    TableDesk(ScratchDatabase& database, const QString& table);

    /// Reads and shows the rows that meet the condition. Binds on first use.
    void Load(const QString& condition);
    /// The writer's statement, with "|" for each line break.
    QString Statement();

    TADOConnection connection;
    TADOQuery record, writer;
};

/// Types over whatever the control holds.
void Retype(QWidget* control, const QString& keys);

/// The message of the exception that the action throws, or "no failure".
QString FailureOf(const std::function<void()>& action);

} // namespace tavernwick::test
