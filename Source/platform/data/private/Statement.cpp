#include <tavernwick/platform/data/private/Statement.h>

#include <tavernwick/platform/data/Field.h>

#include <QSqlError>
#include <QSqlRecord>

namespace tavernwick {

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
    const int count = result.record().count();
    std::vector<QVariantList> rows;
    while (result.next()) {
        QVariantList& row = rows.emplace_back();
        for (int i = 0; i < count; ++i)
            row.append(result.value(i));
    }
    if (result.lastError().isValid())
        ThrowSqlError(result.lastError());
    return rows;
}

} // namespace tavernwick
