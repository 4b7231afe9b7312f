#include <tavernwick/platform/data/private/Sqlite.h>

#include <tavernwick/platform/data/SqlText.h>
#include <tavernwick/platform/data/private/SqlTokens.h>

#include <QScopeGuard>
#include <QSqlError>
#include <QSqlResult>

namespace tavernwick::sqlite {
namespace {

QString QuoteName(QString name)
{
    return u'"' + name.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

std::vector<QVariantList> Select(const QSqlDatabase& database, const QString& text)
{
    QSqlQuery result = RunStatement(database, text);
    return ReadRows(result);
}

/// The condition by which a trigger finds the row that set it off.
QString SameRow(const QSqlDatabase& database, const QString& table)
{
    QStringList parts;
    for (const auto& key :
         Select(database, "select name from pragma_table_info(" + QuoteSQL(table) + ") where pk"))
        parts << QStringLiteral("%1 is new.%1").arg(QuoteName(key[0].toString()));
    return parts.isEmpty() ? QStringLiteral("rowid = new.rowid") : parts.join(u" and ");
}

/// A name that no other table's trigger has. A renamed table takes its triggers along, under their old names.
QString FreeTriggerName(const QSqlDatabase& database, const QString& table, QString name)
{
    const QString taken = "select 1 from sqlite_master where tbl_name collate nocase <> " + QuoteSQL(table) +
                          " and name collate nocase = ";
    while (!Select(database, taken + QuoteSQL(name)).empty())
        name += u'_';
    return name;
}

/// The triggers are stored in the file, so the version advances whichever program changes the row.
void AddRowVersionTriggers(const QSqlDatabase& database, const QString& table, const QString& column)
{
    const QString version = QuoteName(column);
    const QString advance = QStringLiteral("begin update %1 set %2 = randomblob(8) where %3; end")
                                .arg(QuoteName(table), version, SameRow(database, table));
    const auto add = [&](const QString& event, const QString& condition) {
        const QString name = FreeTriggerName(database, table, table + u'_' + column + "_on_" + event);
        RunStatement(database, QStringLiteral("create trigger if not exists %1 after %2 on %3 %4 %5")
                                   .arg(QuoteName(name), event, QuoteName(table), condition, advance));
    };
    add("insert", {});
    add("update", QStringLiteral("when new.%1 is old.%1").arg(version));
    // The rows of a table that has only now got the column.
    RunStatement(
        database,
        QStringLiteral("update %1 set %2 = randomblob(8) where %2 is null").arg(QuoteName(table), version));
}

void KeepRowVersions(const QSqlDatabase& database)
{
    const auto columns =
        Select(database, "select t.name, c.name from sqlite_master t, pragma_table_info(t.name) c "
                         "where t.type = 'table' and lower(c.type) = 'rowversion'");
    for (const QVariantList& column : columns)
        AddRowVersionTriggers(database, column[0].toString(), column[1].toString());
}

/// Closing the connection finalizes the statements that were prepared on it.
bool IsPrepared(const QSqlQuery& query)
{
    const QVariant handle = query.result() ? query.result()->handle() : QVariant();
    return handle.metaType().flags().testFlag(QMetaType::IsPointer) &&
           *static_cast<void* const*>(handle.constData());
}

/// As many as a form uses: an insert, an update and a delete, and some more.
constexpr size_t KeptStatements = 8;

} // namespace

int Execute(const QSqlDatabase& database, const QString& text)
{
    const QString statement = Translate(database, text).statement;
    const int changed = RunStatement(database, statement).numRowsAffected();
    const auto begins = [&](QStringView words) { return statement.startsWith(words, Qt::CaseInsensitive); };
    if (begins(u"create table") || begins(u"alter table"))
        KeepRowVersions(database);
    return changed;
}

int PreparedChanges::Execute(const QSqlDatabase& database, const QString& text)
{
    const std::optional<Parameterized> parameterized = Parameterize(text);
    if (!parameterized)
        return sqlite::Execute(database, text);

    const QString key = QString::number(HandleOf(database)) + u'\n' + parameterized->key;
    auto found = std::ranges::find(m_recent, key, &Prepared::key);
    if (found != m_recent.end() && !IsPrepared(found->query)) {
        m_recent.erase(found);
        found = m_recent.end();
    }
    QSqlQuery once;
    QSqlQuery* query = &once;
    if (found == m_recent.end()) {
        const Translated translated = Translate(database, parameterized->tokens);
        once = QSqlQuery(database);
        once.setForwardOnly(true);
        if (!once.prepare(translated.statement))
            return sqlite::Execute(database, text); // which fails in the words that it always did
        if (translated.lasting) {
            m_recent.insert(m_recent.begin(), {key, std::move(once)});
            if (m_recent.size() > KeptStatements)
                m_recent.pop_back();
            query = &m_recent.front().query;
        }
    } else {
        std::rotate(m_recent.begin(), found, found + 1);
        query = &m_recent.front().query;
    }

    for (qsizetype i = 0; i < parameterized->values.size(); ++i)
        query->bindValue(int(i), parameterized->values[i]);
    const bool done = query->exec();
    const QSqlError error = query->lastError();
    const int changed = query->numRowsAffected();
    // A statement that is left running locks its table against a change of the schema.
    query->finish();
    if (!done)
        ThrowSqlError(error);
    return changed;
}

QStringList DeclaredTypes(const QSqlDatabase& database, const QString& select)
{
    // Qt's driver keeps the declarations to itself, but a view hands them on.
    QSqlQuery view(database);
    if (!view.exec("create temp view tavernwick_columns as " + select))
        return {};
    const auto drop = qScopeGuard([&] { view.exec("drop view temp.tavernwick_columns"); });

    QStringList types;
    for (const QVariantList& column :
         Select(database, "select type from pragma_table_info('tavernwick_columns')"))
        types << column[0].toString();
    return types;
}

QString StatementShape(const QString& select)
{
    QString shape;
    for (const SqlToken& token : ReadSqlTokens(select)) {
        if (token.IsName() || token.kind == SqlToken::Symbol)
            shape += u' ' + token.text;
    }
    return shape;
}

QString ResultShape(const QSqlDatabase& database, const QString& statementShape, QSqlQuery& schemaVersion)
{
    const auto run = [&] { return schemaVersion.exec() && schemaVersion.next(); };
    if (!run()) { // not yet prepared, or prepared on a connection that was closed since
        schemaVersion = QSqlQuery(database);
        schemaVersion.setForwardOnly(true);
        if (!schemaVersion.prepare("pragma schema_version") || !run())
            ThrowSqlError(schemaVersion.lastError());
    }
    const QString version = schemaVersion.value(0).toString();
    schemaVersion.finish();
    return database.connectionName() + u' ' + database.databaseName() + u' ' + version + statementShape;
}

} // namespace tavernwick::sqlite
