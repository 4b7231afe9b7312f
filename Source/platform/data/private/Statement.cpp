#include <tavernwick/platform/data/private/Statement.h>

#include <tavernwick/platform/data/Field.h>

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>

namespace tavernwick {
namespace {

/// A decimal keeps its digits only as text, but a driver may round a double when it makes a text of it.
QSql::NumericalPrecisionPolicy OdbcPrecision(const QSqlField& column)
{
    constexpr int OdbcFloat = 6;
    constexpr int OdbcDouble = 8;
    const bool isDouble = column.typeID() == OdbcFloat || column.typeID() == OdbcDouble;
    return isDouble ? QSql::LowPrecisionDouble : QSql::HighPrecision;
}

} // namespace

quintptr HandleOf(const QSqlDatabase& database)
{
    return quintptr(database.driver()->handle().value<void*>());
}

void ThrowSqlError(const QSqlError& error)
{
    const QString text = error.databaseText().trimmed().isEmpty() ? error.text() : error.databaseText();
    throw EDatabaseError(error.isValid() ? text.trimmed()
                                         : QStringLiteral("データベースの操作に失敗しました"));
}

QSqlQuery RunStatement(const QSqlDatabase& database, const QString& text)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!query.exec(text))
        ThrowSqlError(query.lastError());
    return query;
}

std::vector<QVariantList> ReadRows(QSqlQuery& result)
{
    const QSqlRecord columns = result.record();
    const bool odbc = result.driver()->inherits("QODBCDriver");
    std::vector<QVariantList> rows;
    while (result.next()) {
        QVariantList& row = rows.emplace_back();
        for (int i = 0; i < columns.count(); ++i) {
            if (odbc) // other drivers would drop their result
                result.setNumericalPrecisionPolicy(OdbcPrecision(columns.field(i)));
            row.append(result.value(i));
        }
    }
    if (result.lastError().isValid())
        ThrowSqlError(result.lastError());
    return rows;
}

} // namespace tavernwick
