#include <tavernwick/frontend/private/Literals.h>

#include <tavernwick/common/FieldText.h>
#include <tavernwick/frontend/StatementLayout.h>
#include <tavernwick/platform/data/SqlText.h>
#include <tavernwick/platform/text/CodePage.h>

#include <QRegularExpression>

namespace tavernwick::frontend {
namespace {

/// With zeroIsNull, a stored date before this day (1902-09-26) counts as none.
constexpr TDateTime FirstRealDate = 1000;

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
    return column.stored == FieldValue(Decimal());
}

/// Fetch shows nothing of these, so an empty control says nothing about them.
bool HoldsUnseenValue(const Column& column)
{
    return !column.IsNull() &&
           (column.type == ftVarBytes || column.Is(FieldClass::Blob) || column.Is(FieldClass::Other));
}

Literal NumberFromText(const Column& column, const QString& text)
{
    const auto number = ReadNumber(text);
    // The server would cut the fraction off without a word.
    if (!number || (IsIntegerType(*column.type) && !number->FractionDigits().isEmpty()))
        return Unreadable;
    return number->IsZero() && column.zeroIsNull ? Null : number->ToString();
}

Literal DateFromText(const Column& column, const QString& text)
{
    if (text.toUpper() == u"GETDATE()")
        return text;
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

Literal BooleanFromText(const QString& text)
{
    const QString word = text.toLower();
    if (word == u"1" || word == u"true")
        return "1";
    return word == u"0" || word == u"false" ? Literal("0") : Unreadable;
}

} // namespace

QString WithUnicodePrefix(const Column& column, const QString& quoted)
{
    return column.unicode || column.type == ftWideString ? u'N' + quoted : quoted;
}

QString ExactLiteral(const Column& column)
{
    if (const auto* text = std::get_if<QString>(&column.stored))
        return QuotedText(column, *text);
    if (const auto* number = std::get_if<Decimal>(&column.stored))
        return number->ToString();
    if (const auto* moment = std::get_if<TDateTime>(&column.stored))
        return QuotedDate(*moment);
    if (const auto* bytes = std::get_if<QByteArray>(&column.stored))
        return BytesToHexText(*bytes);
    return {};
}

QString StoredLiteral(const Column& column)
{
    if (column.zeroIsNull && (column.IsNull() || CountsAsZero(column)))
        return Null;
    if (column.IsNull()) {
        const QString empty = EmptyLiteral(column);
        return empty.isEmpty() && !column.Is(FieldClass::Other) ? Null : empty;
    }
    if (const auto* text = std::get_if<QString>(&column.stored)) {
        return column.type == ftMemo ? BytesToHexText(ToCodePage932(*text))
                                     : QuotedText(column, ToStoredLineBreaks(*text));
    }
    return ExactLiteral(column);
}

std::optional<Decimal> ReadNumber(const QString& text)
{
    // A comma anywhere else, as in "1,5", is more likely a slip than a separator.
    static const QRegularExpression grouped(R"(\A[-+]?\d{1,3}(,\d{3})++(\.\d*)?\z)");
    QString figure = FullTrim(text);
    if (figure.contains(u',') && grouped.match(figure).hasMatch())
        figure.remove(u',');
    return Decimal::Parse(figure);
}

QString UnselectedLiteral(const Column& column)
{
    return column.zeroIsNull && !HoldsUnseenValue(column) ? Null : LeftOut;
}

QString EmptyLiteral(const Column& column)
{
    if (!column.zeroIsNull && column.Is(FieldClass::String))
        return "''";
    if (!column.zeroIsNull && column.Is(FieldClass::Numeric))
        return "0";
    return UnselectedLiteral(column);
}

Literal TextLiteral(const Column& column, const QString& text)
{
    const bool keepsBlanks = column.Is(FieldClass::String) || column.type == ftMemo;
    const QString value = keepsBlanks ? text : FullTrim(text);
    if (value.isEmpty())
        return EmptyLiteral(column);

    switch (column.Class()) {
    case FieldClass::String:
        return QuotedText(column, value);
    case FieldClass::Numeric:
        return NumberFromText(column, value);
    case FieldClass::DateTime:
        return DateFromText(column, value);
    case FieldClass::Binary:
        return IsBinaryText(text) ? text : EmptyLiteral(column);
    case FieldClass::Blob:
        if (column.type == ftMemo) // it may be a wide one
            return u'N' + QuoteSQL(value);
        return IsBinaryText(value) ? Literal(value) : Unreadable;
    case FieldClass::Other:
        break;
    }
    return BooleanFromText(value);
}

Literal CodeLiteral(Column column, const QString& code)
{
    column.zeroIsNull = column.zeroIsNull && code.isEmpty();
    return TextLiteral(column, code);
}

Literal DateLiteral(const Column& column, TDateTime moment)
{
    const bool timeAlone = moment >= 0 && moment < 1;
    if (timeAlone && column.type == ftDate)
        return Unreadable;
    if (const auto* stored = std::get_if<TDateTime>(&column.stored); stored && timeAlone)
        moment = EncodeDateTime(DecodeDateTime(*stored).date, DecodeDateTime(moment).time);
    return QuotedDate(moment);
}

} // namespace tavernwick::frontend
