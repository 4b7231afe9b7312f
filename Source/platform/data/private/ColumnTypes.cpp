#include <tavernwick/platform/data/private/ColumnTypes.h>

#include <tavernwick/platform/data/SqlText.h>

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QSqlField>
#include <QSqlRecord>

#include <algorithm>

namespace tavernwick {
namespace {

constexpr int RowVersionSize = 8;

/// By the SQL data type identifiers of ODBC 2 and 3.
std::optional<TFieldType> OdbcType(int code)
{
    static const QHash<int, TFieldType> types{
        {1, ftString},      // CHAR
        {12, ftString},     // VARCHAR
        {-11, ftString},    // GUID
        {-8, ftWideString}, // WCHAR
        {-9, ftWideString}, // WVARCHAR
        {-1, ftMemo},       // LONGVARCHAR
        {-10, ftMemo},      // WLONGVARCHAR
        {-6, ftWord},       // TINYINT
        {5, ftSmallint},    // SMALLINT
        {4, ftInteger},     // INTEGER
        {-5, ftLargeint},   // BIGINT
        {2, ftBCD},         // NUMERIC
        {3, ftBCD},         // DECIMAL
        {6, ftFloat},       // FLOAT
        {7, ftFloat},       // REAL
        {8, ftFloat},       // DOUBLE
        {9, ftDate},        // DATE
        {10, ftTime},       // TIME
        {11, ftDateTime},   // TIMESTAMP
        {91, ftDate},       // TYPE_DATE
        {92, ftTime},       // TYPE_TIME
        {-154, ftTime},     // SQL Server's TIME2
        {93, ftDateTime},   // TYPE_TIMESTAMP
        {-2, ftBytes},      // BINARY
        {-3, ftVarBytes},   // VARBINARY
        {-4, ftBlob},       // LONGVARBINARY
        {-7, ftBoolean},    // BIT
    };
    return types.contains(code) ? std::optional(types[code]) : std::nullopt;
}

/// By the first word of the declaration. TEXT is SQLite's ordinary string, so it is no memo here.
std::optional<TFieldType> DeclaredType(const QString& word)
{
    static const QHash<QString, TFieldType> types{
        {"char", ftString},
        {"varchar", ftString},
        {"uniqueidentifier", ftString},
        {"nchar", ftWideString},
        {"nvarchar", ftWideString},
        {"text", ftWideString},
        {"ntext", ftMemo},
        {"clob", ftMemo},
        {"tinyint", ftWord},
        {"smallint", ftSmallint},
        {"int", ftInteger},
        {"integer", ftInteger},
        {"bigint", ftLargeint},
        {"decimal", ftBCD},
        {"numeric", ftBCD},
        {"money", ftCurrency},
        {"smallmoney", ftCurrency},
        {"float", ftFloat},
        {"real", ftFloat},
        {"double", ftFloat},
        {"date", ftDate},
        {"time", ftTime},
        {"datetime", ftDateTime},
        {"datetime2", ftDateTime},
        {"smalldatetime", ftDateTime},
        {"binary", ftBytes},
        {"rowversion", ftBytes},
        {"varbinary", ftVarBytes},
        {"blob", ftBlob},
        {"image", ftBlob},
        {"bit", ftBoolean},
        {"boolean", ftBoolean},
    };
    return types.contains(word) ? std::optional(types[word]) : std::nullopt;
}

TFieldType TypeOfValues(const std::vector<QVariantList>& rows, int column)
{
    static const QHash<int, TFieldType> types{
        {QMetaType::Int, ftInteger},  {QMetaType::LongLong, ftLargeint},   {QMetaType::Double, ftFloat},
        {QMetaType::QDate, ftDate},   {QMetaType::QTime, ftTime},          {QMetaType::QDateTime, ftDateTime},
        {QMetaType::Bool, ftBoolean}, {QMetaType::QByteArray, ftVarBytes},
    };
    for (const QVariantList& row : rows) {
        if (!row[column].isNull())
            return types.value(row[column].typeId(), ftWideString);
    }
    return ftWideString;
}

std::optional<TFieldDef> DefineByOdbc(const QSqlField& column)
{
    const auto type = OdbcType(column.typeID());
    if (!type)
        return {};
    const bool counted = column.isAutoValue() && IsIntegerType(*type);
    // Qt gives no decimals as -1.
    const int scale = *type == ftBCD ? qMax(0, column.precision()) : -1;
    return TFieldDef{column.name(), counted ? ftAutoInc : *type, qMax(0, column.length()), counted, scale};
}

std::optional<TFieldDef> DefineByDeclaration(const QString& name, const QString& declaration)
{
    const qsizetype bracket = declaration.indexOf(u'(');
    const QString word = declaration.left(bracket).section(u' ', 0, 0).toLower();
    const auto type = DeclaredType(word);
    if (!type)
        return {};
    if (word == u"rowversion")
        return TFieldDef{name, *type, RowVersionSize, true};
    const QString bounds = bracket < 0 ? QString() : declaration.mid(bracket + 1).chopped(1);
    const int size = bounds.section(u',', 0, 0).toInt();
    // decimal(18) has no decimals, and a decimal without bounds has as many as SQLite keeps.
    const int scale = *type == ftBCD && !bounds.isEmpty() ? bounds.section(u',', 1, 1).trimmed().toInt() : -1;
    return TFieldDef{name, *type, size, false, scale};
}

/// The forms that SQLite's date and time functions read besides ours: a date followed by blanks or "T" and a
/// time, an hour up to 24, any digits of a fraction, and a zone, "Z" or an offset. A time alone counts from
/// day 0 as SQLite's does from 2000-01-01, so 24:00 is day 1. A moment with a zone is given in the program's
/// local time.
std::optional<TDateTime> ReadSqliteMoment(const QString& text)
{
    static const QRegularExpression form(QStringLiteral(
        R"(\A(?:(\d{4})-(\d\d)-(\d\d)[\sT]*)?)"
        R"((?:(\d\d):(\d\d)(?::(\d\d)(?:\.(\d+))?)?\s*(?:([Zz])|([-+])(\d\d):(\d\d))?)?\s*\z)"));
    const QRegularExpressionMatch parts = form.match(text);
    const bool dated = parts.hasCaptured(1);
    if (!parts.hasMatch() || (!dated && !parts.hasCaptured(4)))
        return std::nullopt;
    const auto number = [&](int part) { return parts.captured(part).toInt(); };
    const QDate firstDay(2000, 1, 1);
    const QDate day = dated ? QDate(number(1), number(2), number(3)) : firstDay;
    const int hour = number(4), minute = number(5), second = number(6);
    const int zoneHours = number(10), zoneMinutes = number(11);
    if (!day.isValid() || hour > 24 || minute > 59 || second > 59 || zoneHours > 14 || zoneMinutes > 59)
        return std::nullopt;

    // The clock as written, counted in UTC, where no day lacks an hour.
    const qint64 milliseconds = qRound64(("0." + parts.captured(7)).toDouble() * 1000);
    QDateTime moment = QDateTime(day, QTime(0, 0), Qt::UTC)
                           .addMSecs(((hour * 60 + minute) * 60 + second) * 1000 + milliseconds);
    if (parts.hasCaptured(8) || parts.hasCaptured(9)) {
        const int offset = (zoneHours * 60 + zoneMinutes) * 60;
        moment = moment.addSecs(parts.captured(9) == u"-" ? offset : -offset).toLocalTime();
    }
    const QDate shown =
        dated ? moment.date() : DecodeDateTime(0).date.addDays(firstDay.daysTo(moment.date()));
    return EncodeDateTime(shown, moment.time());
}

/// A Julian day number, which SQLite's date functions also read, as julianday('now') writes it. Only a day of
/// the years 1 to 9999 is taken: a smaller figure is rather a count of days of some other program.
std::optional<TDateTime> ReadJulianDay(const QString& text)
{
    static const QRegularExpression form(QStringLiteral(R"(\A\s*(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?\s*\z)"));
    bool read = false;
    const double day = form.match(text).hasMatch() ? text.trimmed().toDouble(&read) : 0;
    constexpr qint64 DayLength = 86'400'000;
    // Milliseconds from the midnight that begins the day, as SQLite rounds them.
    const qint64 milliseconds = read && day < 1e7 ? qint64(day * DayLength + 0.5) + DayLength / 2 : -1;
    const QDate date = milliseconds < 0 ? QDate() : QDate::fromJulianDay(milliseconds / DayLength);
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        return std::nullopt;
    return EncodeDateTime(date, QTime::fromMSecsSinceStartOfDay(int(milliseconds % DayLength)));
}

/// Our own forms first, then SQLite's.
std::optional<TDateTime> ReadStoredMoment(const QString& text)
{
    if (const auto moment = ReadSqlDateTime(text))
        return moment;
    const auto moment = ReadSqliteMoment(text);
    return moment ? moment : ReadJulianDay(text);
}

/// A moment finer than a millisecond stays the server's text, which a statement can give back whole.
bool IsFinerThanMilliseconds(const QString& text)
{
    static const QRegularExpression fraction(QStringLiteral(R"(:\d\d\.\d{3}0*[1-9]\d*\s*\z)"));
    return fraction.match(text).hasMatch() && ReadSqlDateTime(text);
}

FieldValue FromText(const QString& text, TFieldType type)
{
    const bool number = ClassOf(type) == FieldClass::Numeric;
    const bool moment = ClassOf(type) == FieldClass::DateTime;
    if ((number || moment) && text.isEmpty())
        return {};
    if (const auto value = number ? Decimal::Parse(text) : std::nullopt)
        return *value;
    if (moment && IsFinerThanMilliseconds(text))
        return text;
    if (const auto value = moment ? ReadStoredMoment(text) : std::nullopt)
        return *value;
    return text;
}

FieldValue FromMoment(QDate date, QTime time)
{
    return date.isValid() && time.isValid() ? FieldValue(EncodeDateTime(date, time)) : FieldValue();
}

} // namespace

std::vector<TFieldDef> DefineFields(const QSqlRecord& columns, const std::vector<QVariantList>& rows,
                                    bool odbc, const QStringList& declaredTypes)
{
    std::vector<TFieldDef> definitions;
    for (int i = 0; i < columns.count(); ++i) {
        const QString name = columns.fieldName(i);
        const auto known =
            odbc ? DefineByOdbc(columns.field(i)) : DefineByDeclaration(name, declaredTypes.value(i));
        definitions.push_back(known ? *known : TFieldDef{name, TypeOfValues(rows, i)});
    }
    return definitions;
}

bool DeclaresAll(const QStringList& declaredTypes, int count)
{
    return declaredTypes.size() == count &&
           std::ranges::all_of(declaredTypes, [](const QString& declaration) {
               return DefineByDeclaration({}, declaration).has_value();
           });
}

FieldValue ToFieldValue(const QVariant& value, TFieldType type)
{
    if (value.isNull())
        return {};
    if (type == ftBoolean)
        return value.toBool();
    if (type == ftWord && value.typeId() == QMetaType::UInt) // Qt takes every TINYINT for unsigned
        return Decimal(qint32(value.toUInt()));
    switch (value.typeId()) {
    case QMetaType::QByteArray:
        return value.toByteArray();
    case QMetaType::QDate:
        return FromMoment(value.toDate(), QTime(0, 0));
    case QMetaType::QTime:
        return FromMoment(DecodeDateTime(0).date, value.toTime());
    case QMetaType::QDateTime:
        return FromMoment(value.toDateTime().date(), value.toDateTime().time());
    default: // A double becomes its shortest digits here.
        return FromText(value.toString(), type);
    }
}

} // namespace tavernwick
