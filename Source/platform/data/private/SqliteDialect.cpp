#include <tavernwick/platform/data/private/Sqlite.h>

#include <tavernwick/platform/data/Field.h>
#include <tavernwick/platform/data/SqlText.h>
#include <tavernwick/platform/data/private/SqlTokens.h>

#include <QLocale>

#include <algorithm>
#include <cctype>
#include <span>

namespace tavernwick::sqlite {
namespace {

using Tokens = std::span<const SqlToken>;
using Words = std::initializer_list<QStringView>;

/// What stands for the first so many tokens.
struct Rewrite {
    QString text;
    size_t length = 1;
};

bool StartsWith(Tokens tokens, Words words)
{
    return tokens.size() >= words.size() &&
           std::ranges::equal(tokens.first(words.size()), words, &SqlToken::Is);
}

bool IsOneOf(const SqlToken& token, Words words)
{
    return std::ranges::any_of(words, [&](QStringView word) { return token.Is(word); });
}

Tokens WithoutSemicolons(Tokens tokens)
{
    while (StartsWith(tokens, {u";"}))
        tokens = tokens.subspan(1);
    while (!tokens.empty() && tokens.back().Is(u";"))
        tokens = tokens.first(tokens.size() - 1);
    return tokens;
}

/// Takes "set fmtonly on" and "set fmtonly off" from around the statement, and tells whether they were there.
bool TakeFormatOnly(Tokens& tokens)
{
    if (!StartsWith(tokens, {u"set", u"fmtonly", u"on"}))
        return false;
    tokens = tokens.subspan(3);
    if (tokens.size() >= 3 && StartsWith(tokens.last(3), {u"set", u"fmtonly", u"off"}))
        tokens = tokens.first(tokens.size() - 3);
    tokens = WithoutSemicolons(tokens);
    return true;
}

QString Unquoted(const SqlToken& name)
{
    return name.kind == SqlToken::QuotedName ? name.text.mid(1, name.text.size() - 2) : name.text;
}

bool IsAttached(const QSqlDatabase& database, const SqlToken& name)
{
    const QString known = "select 1 from pragma_database_list where name collate nocase = ";
    return RunStatement(database, known + QuoteSQL(Unquoted(name))).next();
}

/// SQLite has no schemas, so that part of a table's name goes. So does the database, unless one of that name
/// is attached. Where no table is expected, only "dbo" or an empty schema tells such a name from a column's.
std::optional<Rewrite> RewriteTableName(const QSqlDatabase& database, Tokens tokens, bool tableExpected,
                                        bool& lasting)
{
    const auto isName = [&](size_t i) { return i < tokens.size() && tokens[i].IsName(); };
    const auto isDot = [&](size_t i) { return i < tokens.size() && tokens[i].Is(u"."); };
    const auto isDbo = [&](size_t i) {
        return Unquoted(tokens[i]).compare(u"dbo", Qt::CaseInsensitive) == 0;
    };
    if (!isName(0) || !isDot(1))
        return {};

    size_t table = 0;
    if (isDot(2) && isName(3))
        table = 3;
    else if (isName(2) && isDot(3) && isName(4) && (tableExpected || isDbo(2)))
        table = 4;
    else if (isName(2) && isDbo(0))
        return Rewrite{tokens[2].text, 3};
    else
        return {};
    lasting = false;
    const QString prefix = IsAttached(database, tokens[0]) ? tokens[0].text + u'.' : QString();
    return Rewrite{prefix + tokens[table].text, table + 1};
}

/// How a literal is written for SQLite, and the value that a parameter can take in its place with the same
/// effect, where there is one.
struct LiteralForm {
    QString text;
    /// The text with ? for the value.
    QString pattern = {};
    QVariant value = {};
};

/// SQLite keeps a number as a 64-bit integer or as a double. The sign is a token of its own, which the
/// message must not leave out.
LiteralForm RewriteNumber(const QString& text, bool stored, QStringView sign)
{
    // Most are whole numbers that clearly fit.
    if (text.size() <= 18 && std::ranges::all_of(text, IsDigit))
        return {text, QStringLiteral("?"), text.toLongLong()};
    const auto number = Decimal::Parse(text);
    if (!number)
        return {text};
    static const Decimal beyondInt64(quint64(1) << 63);
    const qsizetype decimals = number->FractionDigits().size();
    const bool whole = std::ranges::all_of(text, IsDigit);
    if (decimals == 0 && *number <= beyondInt64) {
        if (whole && *number < beyondInt64)
            return {text, QStringLiteral("?"), number->ToInt64().value_or(0)};
        return {text};
    }
    if (stored &&
        Decimal::Parse(QString::number(text.toDouble(), 'e', QLocale::FloatingPointShortest)) != number)
        throw EDatabaseError(QStringLiteral("%1%2 は桁数が多すぎて、正確に保存できません").arg(sign, text));

    // From five decimals on, SQLite's own reading can miss the nearest double. Dividing exact values cannot.
    if (decimals >= 5 && decimals <= 22 && number->Digits().size() <= 15) {
        const QString divisor = QStringLiteral("/1e%1)").arg(decimals);
        return {u'(' + number->Digits() + divisor, "(?" + divisor, number->Digits().toLongLong()};
    }
    // Below that it reads the nearest double, as toDouble does, at least for up to 15 digits.
    const bool plain = !text.contains(u'e', Qt::CaseInsensitive);
    if (plain && decimals <= 4 && number->IntegerDigits().size() + decimals <= 15)
        return {text, QStringLiteral("?"), text.toDouble()};
    return {text};
}

/// Whether the token, a minus, stands before a number as its sign and not between two values.
bool IsSign(Tokens before)
{
    if (before.empty() || !before.back().Is(u"-"))
        return false;
    if (before.size() == 1)
        return true;
    const SqlToken& operand = before[before.size() - 2];
    return operand.kind == SqlToken::Symbol && !operand.Is(u")");
}

QString RewriteToken(Tokens before, const SqlToken& token, bool stored)
{
    switch (token.kind) {
    case SqlToken::String:
        return token.text.mid(token.text.indexOf(u'\''));
    case SqlToken::Binary:
        return (token.text.size() % 2 ? "X'0" : "X'") + token.text.mid(2) + u'\'';
    case SqlToken::Number:
        return RewriteNumber(token.text, stored, IsSign(before) ? u"-" : u"").text;
    default:
        return token.text;
    }
}

/// SQLite's limit was 999 for a long time; so many literals are seldom sent twice anyway.
constexpr qsizetype MostParameters = 999;

/// A parameter, and the value that it must take, that has the literal's effect wherever SQLite takes one.
std::optional<LiteralForm> ParameterFor(Tokens before, const SqlToken& token, bool stored)
{
    switch (token.kind) {
    case SqlToken::String: {
        const QStringView quoted = QStringView(token.text).mid(token.text.indexOf(u'\''));
        if (quoted.size() < 2 || !quoted.endsWith(u'\''))
            return {};
        // Inside, each quote is doubled, or the string was left open.
        QString text;
        text.reserve(quoted.size() - 2);
        for (qsizetype i = 1; i < quoted.size() - 1; ++i) {
            if (quoted[i] == u'\'' && (++i == quoted.size() - 1 || quoted[i] != u'\''))
                return {};
            text += quoted[i];
        }
        // A null string would be bound as null.
        return LiteralForm{token.text, QStringLiteral("?"), text.isNull() ? QStringLiteral("") : text};
    }
    case SqlToken::Binary: {
        QByteArray digits = token.text.mid(2).toLatin1();
        if (!std::ranges::all_of(digits, [](char digit) { return std::isxdigit(uchar(digit)); }))
            return {};
        if (digits.size() % 2)
            digits.prepend('0');
        const QByteArray bytes = QByteArray::fromHex(digits);
        return LiteralForm{token.text, QStringLiteral("?"), bytes.isNull() ? QByteArray("", 0) : bytes};
    }
    case SqlToken::Number:
        if (LiteralForm form = RewriteNumber(token.text, stored, IsSign(before) ? u"-" : u"");
            form.value.isValid())
            return form;
        return {};
    default:
        return {};
    }
}

} // namespace

Translated Translate(const QSqlDatabase& database, const std::vector<SqlToken>& all)
{
    Tokens tokens = WithoutSemicolons(all);
    const bool formatOnly = TakeFormatOnly(tokens);
    const bool stores = !tokens.empty() && IsOneOf(tokens[0], {u"insert", u"update"});

    Translated translated;
    QString& statement = translated.statement;
    for (bool tableExpected = false; !tokens.empty();) {
        Rewrite rewrite;
        if (StartsWith(tokens, {u"getdate", u"(", u")"}))
            rewrite = {"(strftime('%Y/%m/%d %H:%M:%f', 'now', 'localtime'))", 3};
        else if (const auto name = RewriteTableName(database, tokens, tableExpected, translated.lasting))
            rewrite = *name;
        else
            rewrite = {RewriteToken(Tokens(all).first(tokens.data() - all.data()), tokens[0], stores)};

        if (tokens[0].spaced && !statement.isEmpty())
            statement += u' ';
        statement += rewrite.text;
        tableExpected = IsOneOf(tokens[0], {u"from", u"into", u"update", u"join", u"table"});
        tokens = tokens.subspan(rewrite.length);
    }
    if (formatOnly)
        statement = "select * from (" + statement + ") limit 0";
    return translated;
}

Translated Translate(const QSqlDatabase& database, const QString& text)
{
    return Translate(database, ReadSqlTokens(text));
}

std::optional<Parameterized> Parameterize(const QString& text)
{
    Parameterized result{ReadSqlTokens(text)};
    const Tokens statement = WithoutSemicolons(result.tokens);
    if (statement.empty() || !IsOneOf(statement[0], {u"insert", u"update", u"delete"}))
        return {};
    // A parameter of the statement's own (SQLite reads ?, :a, @a, #a and $a as one) would be counted among
    // those for the literals. A second statement, a select or a position in an ORDER BY would not take a
    // parameter as they take a literal.
    const auto unsuited = [](const SqlToken& token) {
        const bool parameterLike =
            token.kind == SqlToken::Word &&
            (token.text.contains(u'@') || token.text.contains(u'#') || token.text.startsWith(u'$'));
        return parameterLike || IsOneOf(token, {u";", u"select", u"?", u":"});
    };
    if (std::ranges::any_of(statement, unsuited))
        return {};

    const bool stores = IsOneOf(statement[0], {u"insert", u"update"});
    result.key.reserve(text.size());
    for (auto token = result.tokens.begin(); token != result.tokens.end(); ++token) {
        if (auto form = ParameterFor(Tokens(result.tokens.begin(), token), *token, stores)) {
            *token = {SqlToken::Parameter, form->pattern, token->spaced};
            result.values << form->value;
        }
        if (token->spaced)
            result.key += u' ';
        // No statement holds U+0000, so it tells where each token ends.
        result.key += token->text;
        result.key += QChar::Null;
    }
    if (result.values.size() > MostParameters)
        return {};
    return result;
}

} // namespace tavernwick::sqlite
