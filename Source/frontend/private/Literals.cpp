#include <tavernwick/frontend/private/Literals.h>

#include <tavernwick/common/FieldText.h>
#include <tavernwick/common/NumberText.h>
#include <tavernwick/frontend/StatementLayout.h>
#include <tavernwick/platform/data/SqlText.h>

#include <QRegularExpression>

namespace tavernwick::frontend {
namespace {

/// With zeroIsNull, a stored date before this day (1902-09-26) counts as none.
constexpr TDateTime FirstRealDate = 1000;

/// The most digits of a fixed-point literal that SQL Server reads; it refuses more.
constexpr qsizetype MostFixedPointDigits = 38;
/// MariaDB clips a longer one to DECIMAL(65) with only a warning. No fixed-point column holds more.
constexpr qsizetype MostDecimalDigits = 65;

/// A number beyond a fixed-point literal, as 1E308 or 5E-324 in a float column, takes an exponent, which
/// every server reads as a float: a float column keeps it, and any other refuses it as out of range. Up to 65
/// digits, a decimal column keeps its figures exact.
QString NumberLiteral(const Column& column, const Decimal& number)
{
    const qsizetype digits = number.IntegerDigits().size() + number.FractionDigits().size();
    if (digits <= (column.type == ftFloat ? MostFixedPointDigits : MostDecimalDigits))
        return number.ToString();
    const QString& significant = number.Digits();
    const QString mantissa =
        significant.size() > 1 ? significant.left(1) + u'.' + significant.mid(1) : significant;
    return (number.IsNegative() ? "-" : "") + mantissa + u'E' + QString::number(number.Exponent());
}

QString QuotedDate(TDateTime moment)
{
    return QuoteSQL(FormatDateTime(FullDateMask, moment));
}

QString QuotedText(const Column& column, const QString& text)
{
    return WithUnicodePrefix(column, QuoteSQL(text));
}

bool CountsAsZero(const Column& column)
{
    if (const auto* moment = std::get_if<TDateTime>(&column.stored))
        return column.type != ftTime && *moment < FirstRealDate;
    return column.stored == FieldValue(Decimal()) || column.stored == FieldValue(false);
}

/// Fetch shows nothing of these, so an empty control says nothing about them.
bool HoldsUnseenValue(const Column& column)
{
    return !column.IsNull() &&
           (column.type == ftVarBytes || column.Is(FieldClass::Blob) || column.Is(FieldClass::Other));
}

Literal NumberFromText(const Column& column, const QString& text, bool zeroIsNull)
{
    const QString word = text.toLower();
    const bool flag = column.type == ftBoolean;
    const auto number = ReadNumber(flag && word == u"true" ? "1" : flag && word == u"false" ? "0" : text);
    // The server would round or cut off the decimals for which the column has no room, without a word.
    if (!number || (column.scale && number->FractionDigits().size() > *column.scale))
        return Unreadable;
    // What the servers make of another number differs.
    if (flag && !number->IsZero() && *number != Decimal(1))
        return Unreadable;
    return number->IsZero() && zeroIsNull ? Null : Literal::Sql(NumberLiteral(column, *number));
}

Literal DateFromText(const Column& column, const QString& text)
{
    if (text.toUpper() == u"GETDATE()")
        return Literal::Sql(text);
    auto moment = TryStrToDateTime(text);
    if (!moment)
        moment = ReadSqlDateTime(text);
    return moment ? DateLiteral(column, *moment) : Unreadable;
}

bool IsBinaryText(const QString& text)
{
    static const QRegularExpression form(R"(\A0x[0-9A-Fa-f]+\z)");
    return form.match(text).hasMatch();
}

/// A text read by the column's class, with `empty` for one that is empty and `zeroIsNull` for a zero.
Literal ReadText(const Column& column, const QString& text, bool zeroIsNull, const Literal& empty)
{
    const QString value = column.Is(FieldClass::String) ? text : FullTrim(text);
    if (value.isEmpty())
        return empty;

    switch (column.Class()) {
    case FieldClass::String:
        return Literal::Sql(QuotedText(column, value));
    case FieldClass::Numeric:
        return NumberFromText(column, value, zeroIsNull);
    case FieldClass::DateTime:
        return DateFromText(column, value);
    // A binary column takes the text as the control gives it, and a text that is no hexadecimal number counts
    // as an empty control. A blob column has no such rule: it takes hexadecimal digits, trimmed as a number
    // is, and refuses any other text, so that Post fails rather than write less than the clerk typed.
    case FieldClass::Binary:
        return IsBinaryText(text) ? Literal::Sql(text) : empty;
    case FieldClass::Blob:
        return IsBinaryText(value) ? Literal::Sql(value) : Unreadable;
    case FieldClass::Other:
        break;
    }
    return LeftOut;
}

} // namespace

QString WithUnicodePrefix(const Column& column, const QString& quoted)
{
    // A long text may be a wide one, which the ODBC drivers do not tell apart.
    return column.unicode || column.type == ftWideString || column.type == ftMemo ? u'N' + quoted : quoted;
}

QString ToStoredText(const Column& column, const QString& text)
{
    return column.type == ftMemo ? text : ToStoredLineBreaks(text);
}

QString ExactLiteral(const Column& column)
{
    if (const auto* text = std::get_if<QString>(&column.stored))
        return QuotedText(column, *text);
    if (const auto* number = std::get_if<Decimal>(&column.stored))
        return NumberLiteral(column, *number);
    if (const auto* moment = std::get_if<TDateTime>(&column.stored))
        return QuotedDate(*moment);
    if (const auto* bytes = std::get_if<QByteArray>(&column.stored))
        return BytesToHexText(*bytes);
    if (const auto* state = std::get_if<bool>(&column.stored))
        return *state ? "1" : "0";
    return {};
}

Literal StoredLiteral(const Column& column)
{
    if (column.policy.zeroIsNull && (column.IsNull() || CountsAsZero(column)))
        return Null;
    if (column.IsNull()) {
        const Literal& empty = column.policy.empty;
        return empty.IsLeftOut() && !column.Is(FieldClass::Other) ? Null : empty;
    }
    if (const auto* text = std::get_if<QString>(&column.stored))
        return Literal::Sql(QuotedText(column, ToStoredText(column, *text)));
    return Literal::Sql(ExactLiteral(column));
}

std::optional<Decimal> ReadNumber(const QString& text)
{
    // A comma anywhere else, as in "1,5", is more likely a slip than a separator.
    return ReadFigure(FullTrim(text), {.exponent = true});
}

Policy PolicyOf(const Column& column, bool zeroIsNull)
{
    const auto unselected = [&](bool asNull) { return asNull && !HoldsUnseenValue(column) ? Null : LeftOut; };
    const auto empty = [&](bool asNull) {
        // Not the server's blank date, nor the day that the column held.
        if (column.Is(FieldClass::DateTime))
            return Null;
        if (!asNull && column.Is(FieldClass::String))
            return Literal::Sql("''");
        if (!asNull && column.Is(FieldClass::Numeric))
            return Literal::Sql("0");
        return unselected(asNull);
    };
    return {.zeroIsNull = zeroIsNull,
            .empty = empty(zeroIsNull),
            .unselected = unselected(zeroIsNull),
            .blankCode = empty(false)};
}

Literal TextLiteral(const Column& column, const QString& text)
{
    return ReadText(column, text, column.policy.zeroIsNull, column.policy.empty);
}

Literal CodeLiteral(const Column& column, const QString& code)
{
    return code.isEmpty() ? TextLiteral(column, code)
                          : ReadText(column, code, false, column.policy.blankCode);
}

Literal DateLiteral(const Column& column, TDateTime moment)
{
    const bool timeAlone = moment >= 0 && moment < 1;
    if (timeAlone && column.type == ftDate)
        return Unreadable;
    if (const auto stored = column.StoredMoment(); stored && timeAlone)
        moment = EncodeDateTime(DecodeDateTime(*stored).date, DecodeDateTime(moment).time);
    return Literal::Sql(QuotedDate(moment));
}

Written Decide(const Column& column, bool untouched, const std::function<Literal()>& read)
{
    const Literal stored = StoredLiteral(column);
    // A control may have rounded, cut or refused what Fetch gave it, and a list may have had no entry for it.
    // That is no change by the clerk. But a new record takes what the form shows, and so does a null column,
    // unless an empty control stands for null.
    const bool fillsNull = column.IsNull() && !column.policy.zeroIsNull;
    if (untouched && column.hasRecord && !fillsNull)
        return {stored, false};
    const Literal literal = read();
    if (literal.IsRefused() || literal.IsLeftOut())
        return {literal, true};
    if (column.IsNull() && literal.IsNull())
        return {literal, false};
    return {literal, fillsNull || literal != stored};
}

} // namespace tavernwick::frontend
