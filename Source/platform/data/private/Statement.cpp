#include <tavernwick/platform/data/private/Statement.h>

#include <tavernwick/platform/data/Field.h>

#include <QLibrary>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>

#include <charconv>

namespace tavernwick {
namespace {

constexpr int OdbcReal = 7; // a float of four bytes

/// A decimal keeps its digits only as text, but a driver may round a double when it makes a text of it.
QSql::NumericalPrecisionPolicy OdbcPrecision(const QSqlField& column)
{
    constexpr int OdbcFloat = 6;
    constexpr int OdbcDouble = 8;
    const bool isDouble = column.typeID() == OdbcFloat || column.typeID() == OdbcDouble;
    return isDouble ? QSql::LowPrecisionDouble : QSql::HighPrecision;
}

/// Qt reads a timestamp to the millisecond, and a time of day to the second. A column that holds finer
/// fractions is read as its text instead, which keeps every digit: a row version compares equal only whole.
bool HoldsFineMoments(const QSqlField& column)
{
    constexpr int OdbcTime = 10, OdbcTimestamp = 11, OdbcTypeTime = 92, OdbcTypeTimestamp = 93;
    const int type = column.typeID();
    if (type == OdbcTime || type == OdbcTypeTime)
        return column.precision() > 0;
    return (type == OdbcTimestamp || type == OdbcTypeTimestamp) && column.precision() > 3;
}

constexpr long OdbcNullData = -1;

/// Reads the column of the current row into the buffer as the C type, and returns the length of the value or
/// OdbcNullData; nothing where the driver cannot. Qt then finds the column read, and gives null for it.
std::optional<long> ReadOdbcData(const QSqlQuery& result, int column, short type, void* buffer, long size)
{
    // The ODBC call itself, from the library that Qt's driver has loaded. Qt has read the columns before it.
    using GetData =
        short (*)(void* statement, unsigned short column, short type, void* buffer, long size, long* length);
    static const auto getData = reinterpret_cast<GetData>(QLibrary::resolve("odbc", 2, "SQLGetData"));
    constexpr short SqlSuccess = 0, SqlSuccessWithInfo = 1;
    void* statement = result.result()->handle().value<void*>();
    long length = 0;
    if (!getData || !statement)
        return std::nullopt;
    const short status = getData(statement, column + 1, type, buffer, size, &length);
    if (status != SqlSuccess && status != SqlSuccessWithInfo)
        return std::nullopt;
    return length;
}

/// The value of the column in the current row as the driver writes it; nothing where it cannot.
std::optional<QVariant> ReadOdbcText(const QSqlQuery& result, int column)
{
    constexpr short SqlCChar = 1;
    char text[64] = {};
    const auto length = ReadOdbcData(result, column, SqlCChar, text, sizeof text);
    if (!length)
        return std::nullopt;
    if (*length == OdbcNullData)
        return QVariant(QMetaType::fromType<QString>());
    return QString::fromLatin1(text, qBound<long>(0, *length, sizeof text - 1));
}

/// Qt reads a real as a text as long as the column's display, so that 123456.7 comes as 123457. Its figure is
/// the shortest that gives the same real again, as 0.1 and not 0.100000001490116.
std::optional<QVariant> ReadOdbcReal(const QSqlQuery& result, int column)
{
    constexpr short SqlCFloat = 7;
    float value = 0;
    const auto length = ReadOdbcData(result, column, SqlCFloat, &value, sizeof value);
    if (!length)
        return std::nullopt;
    if (*length == OdbcNullData)
        return QVariant(QMetaType::fromType<QString>());
    char figure[32];
    const char* end = std::to_chars(figure, std::end(figure), value).ptr;
    return QString::fromLatin1(figure, end - figure);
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
        row.reserve(columns.count());
        for (int i = 0; i < columns.count(); ++i) {
            if (odbc) // other drivers would drop their result
                result.setNumericalPrecisionPolicy(OdbcPrecision(columns.field(i)));
            std::optional<QVariant> read;
            if (odbc && HoldsFineMoments(columns.field(i)))
                read = ReadOdbcText(result, i);
            else if (odbc && columns.field(i).typeID() == OdbcReal)
                read = ReadOdbcReal(result, i);
            row.append(read ? *read : result.value(i));
        }
    }
    if (result.lastError().isValid())
        ThrowSqlError(result.lastError());
    return rows;
}

} // namespace tavernwick
