#include <tavernwick/platform/data/private/Sqlite.h>

#include <tavernwick/platform/data/Field.h>
#include <tavernwick/platform/data/SqlText.h>
#include <tavernwick/platform/data/private/SqlTokens.h>

#include <QLocale>

#include <algorithm>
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
std::optional<Rewrite> RewriteTableName(const QSqlDatabase& database, Tokens tokens, bool tableExpected)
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
    const QString prefix = IsAttached(database, tokens[0]) ? tokens[0].text + u'.' : QString();
    return Rewrite{prefix + tokens[table].text, table + 1};
}

/// SQLite keeps a number as a 64-bit integer or as a double. The sign is a token of its own, which the
/// message must not leave out.
QString RewriteNumber(const QString& text, bool stored, QStringView sign)
{
    const auto number = Decimal::Parse(text);
    if (!number)
        return text;
    const qsizetype decimals = number->FractionDigits().size();
    if (decimals == 0 && *number <= Decimal(quint64(1) << 63))
        return text;
    if (stored &&
        Decimal::Parse(QString::number(text.toDouble(), 'e', QLocale::FloatingPointShortest)) != number)
        throw EDatabaseError(QStringLiteral("%1%2 は桁数が多すぎて、正確に保存できません").arg(sign, text));

    // From five decimals on, SQLite's own reading can miss the nearest double. Dividing exact values cannot.
    if (decimals >= 5 && decimals <= 22 && number->Digits().size() <= 15)
        return QStringLiteral("(%1/1e%2)").arg(number->Digits()).arg(decimals);
    return text;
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
        return RewriteNumber(token.text, stored, IsSign(before) ? u"-" : u"");
    default:
        return token.text;
    }
}

} // namespace

QString Translate(const QSqlDatabase& database, const QString& text)
{
    const std::vector<SqlToken> all = ReadSqlTokens(text);
    Tokens tokens = WithoutSemicolons(all);
    const bool formatOnly = TakeFormatOnly(tokens);
    const bool stores = !tokens.empty() && IsOneOf(tokens[0], {u"insert", u"update"});

    QString statement;
    for (bool tableExpected = false; !tokens.empty();) {
        Rewrite rewrite;
        if (StartsWith(tokens, {u"getdate", u"(", u")"}))
            rewrite = {"(strftime('%Y/%m/%d %H:%M:%f', 'now', 'localtime'))", 3};
        else if (const auto name = RewriteTableName(database, tokens, tableExpected))
            rewrite = *name;
        else
            rewrite = {RewriteToken(Tokens(all).first(tokens.data() - all.data()), tokens[0], stores)};

        if (tokens[0].spaced && !statement.isEmpty())
            statement += u' ';
        statement += rewrite.text;
        tableExpected = IsOneOf(tokens[0], {u"from", u"into", u"update", u"join", u"table"});
        tokens = tokens.subspan(rewrite.length);
    }
    return formatOnly ? "select * from (" + statement + ") limit 0" : statement;
}

} // namespace tavernwick::sqlite
