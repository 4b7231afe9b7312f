#include <tavernwick/platform/data/Query.h>

#include <tavernwick/platform/data/private/ColumnTypes.h>
#include <tavernwick/platform/data/private/SqlTokens.h>
#include <tavernwick/platform/data/private/Sqlite.h>

#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>

namespace tavernwick {
namespace {

/// No driver carries U+0000 or half of a surrogate pair: it would cut the statement short or store another
/// character.
void RequireWellFormed(const QString& text)
{
    if (text.contains(QChar::Null) || !text.isValidUtf16())
        throw EDatabaseError(QStringLiteral("データベースに保存できない文字が含まれています"));
}

/// Some servers read a backslash in a string as an escape, which could end the string early; SQL Server drops
/// one before a line break. So the server is asked to echo the backslashes that the text needs.
void RequirePlainBackslashes(const QSqlDatabase& server, const QString& text)
{
    if (!text.contains(u'\\'))
        return;
    const bool endsLine = text.contains(u"\\\r") || text.contains(u"\\\n");
    const QString sample = endsLine ? QStringLiteral("\\\\\r\n.") : QStringLiteral("\\\\.");
    QSqlQuery echo = RunStatement(server, "select '" + sample + u'\'');
    if (!echo.next() || echo.value(0).toString() != sample)
        throw EDatabaseError(QStringLiteral("このデータベースには \\ をそのまま保存できません"));
}

/// MariaDB reads N'…' as utf8mb3, which lacks the characters beyond the BMP, such as 𠮷. Asked once for each
/// connection.
bool IsMariaDb(const QSqlDatabase& server)
{
    static QHash<std::pair<QString, quintptr>, bool> known;
    const std::pair key(server.connectionName(), HandleOf(server));
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    bool mariaDb = false;
    try {
        QSqlQuery version = RunStatement(server, QStringLiteral("select @@version"));
        mariaDb = version.next() && version.value(0).toString().contains(u"MariaDB", Qt::CaseInsensitive);
    } catch (const EDatabaseError&) {
        // a server that has no such variable
    }
    return known[key] = mariaDb;
}

/// A text of SQL Server's N'…' is one of the full character set on MariaDB.
QString WithNationalStrings(const QSqlDatabase& server, const QString& text)
{
    if (!text.contains(u"N'", Qt::CaseInsensitive) || !IsMariaDb(server))
        return text;
    QString translated = text;
    const std::vector<SqlToken> tokens = ReadSqlTokens(text);
    for (auto token = tokens.rbegin(); token != tokens.rend(); ++token) {
        if (token->kind == SqlToken::String && token->text.front() != u'\'')
            translated.replace(token->position, 1, QStringLiteral("_utf8mb4"));
    }
    return translated;
}

QSqlQuery RunOnServer(const QSqlDatabase& server, const QString& text)
{
    RequirePlainBackslashes(server, text);
    return RunStatement(server, WithNationalStrings(server, text));
}

} // namespace

TCustomQuery::TCustomQuery(QObject* parent)
    : TDataSet(parent), m_changes(std::make_unique<sqlite::PreparedChanges>())
{
    m_sql.OnChange = [this] { Close(); };
}

TCustomQuery::~TCustomQuery() = default;

void TCustomQuery::ExecSQL()
{
    Close();
    m_rowsAffected = -1;
    const QSqlDatabase& database = Connect();
    const QString text = m_sql.GetText();
    m_rowsAffected = sqlite::Drives(database) ? m_changes->Execute(database, text)
                                              : RunOnServer(database, text).numRowsAffected();
}

void TCustomQuery::Load()
{
    const QSqlDatabase& database = Connect();
    const bool embedded = sqlite::Drives(database);
    if (embedded && m_translatedText != m_sql.GetText()) {
        const sqlite::Translated translated = sqlite::Translate(database, m_sql.GetText());
        m_translation = translated.statement;
        m_translationShape = sqlite::StatementShape(m_translation);
        m_translatedText = translated.lasting ? std::optional(m_sql.GetText()) : std::nullopt;
    }
    const QString text = embedded ? m_translation : m_sql.GetText();
    // A prepared statement must not outlive a change of the schema: Qt would read the old columns. On another
    // connection the question of the schema's state is prepared anew, as on first use.
    if (embedded && HandleOf(database) != m_schemaHandle) {
        m_schemaVersion = QSqlQuery();
        m_schemaHandle = HandleOf(database);
    }
    const QString shape =
        embedded ? sqlite::ResultShape(database, m_translationShape, m_schemaVersion) : QString();
    QSqlQuery onServer;
    QSqlQuery& result =
        embedded ? RunPrepared(database, text, shape) : (onServer = RunOnServer(database, text));
    if (!result.isSelect())
        throw EDatabaseError(QStringLiteral("この SQL 文は結果を返しません"));

    const QSqlRecord columns = result.record();
    const std::vector<QVariantList> rows = ReadRows(result);
    result.finish();
    if (!embedded) {
        m_fieldDefs = DefineFields(columns, rows, database.driverName() == u"QODBC", {});
    } else if (const QStringList& declared = DeclaredTypes(database, text, shape); m_definedShape != shape) {
        // Columns that are typed by their values alone may be typed otherwise the next time.
        m_fieldDefs = DefineFields(columns, rows, false, declared);
        m_definedShape = DeclaresAll(declared, columns.count()) ? shape : QString();
    }
    m_records.clear();
    for (const QVariantList& row : rows) {
        Record& record = m_records.emplace_back();
        for (int i = 0; i < row.size(); ++i)
            record.push_back(ToFieldValue(row[i], m_fieldDefs[i].DataType));
    }
}

QSqlQuery& TCustomQuery::RunPrepared(const QSqlDatabase& database, const QString& text, const QString& shape)
{
    const QString key = QString::number(HandleOf(database)) + u'\n' + shape + u'\n' + text;
    if (key == m_preparedKey && m_prepared.exec())
        return m_prepared;
    m_preparedKey.clear();
    m_prepared = QSqlQuery(database);
    m_prepared.setForwardOnly(true);
    m_prepared.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (m_prepared.prepare(text) && m_prepared.exec()) {
        m_preparedKey = key;
        return m_prepared;
    }
    // Run at once, it fails in the words that it always did.
    m_prepared = RunStatement(database, text);
    return m_prepared;
}

const QSqlDatabase& TCustomQuery::Connect()
{
    RequireWellFormed(m_sql.GetText());
    TCustomConnection* connection = FindConnection();
    if (!connection)
        throw EDatabaseError(QStringLiteral("クエリーに接続が割り当てられていません"));
    connection->Open();
    return connection->GetSqlDatabase();
}

const QStringList& TCustomQuery::DeclaredTypes(const QSqlDatabase& database, const QString& select,
                                               const QString& shape)
{
    if (shape != m_resultShape) {
        m_declaredTypes = sqlite::DeclaredTypes(database, select);
        m_resultShape = shape;
    }
    return m_declaredTypes;
}

void TQuery::SetDatabaseName(const QString& name)
{
    if (std::exchange(m_databaseName, name) != name)
        m_database = nullptr;
}

TCustomConnection* TQuery::FindConnection()
{
    if (!m_database)
        m_database = TDatabase::Find(m_databaseName);
    return m_database;
}

} // namespace tavernwick
