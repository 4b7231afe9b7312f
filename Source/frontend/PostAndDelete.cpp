// The statements of TDBFrontEnd, and the transaction around them.

#include <tavernwick/frontend/DBFrontEnd.h>

#include <tavernwick/frontend/private/ControlIndex.h>
#include <tavernwick/frontend/private/Literals.h>
#include <tavernwick/platform/text/Blanks.h>
#include <tavernwick/platform/text/Format.h>

#include <QScopeGuard>

namespace tavernwick {

using namespace frontend;

struct TDBFrontEnd::Statement {
    QString comment;
    QString body;  ///< empty when there is nothing to write
    QString where; ///< empty for an insert
    /// The message for a count of affected rows other than one.
    QString (*wrongCount)(const QString& table, int count);
    QString rehearsed; ///< the message in Designer, where nothing is kept
};

namespace {

constexpr int LineWidth = 2048;

void Require(bool met, const char* message)
{
    if (!met)
        throw PFault(message);
}

/// A record that was never stored has no row version.
bool IsNew(const TDBFrontEndItem& version)
{
    return !version.GetField() || version.GetField()->IsNull();
}

QString WrongPostCount(const QString& table, int count)
{
    if (count == 0)
        return Format("更新しようとした%sが見つかりません。\r表示中に修正された可能性があります。", {table});
    return Format("更新しようとした%sが%d件ありました", {table, count});
}

QString WrongDeleteCount(const QString& table, int count)
{
    return Format("%sの削除件数が%d件でした。", {table, count});
}

QStringList WithWhere(QStringList lines, const QString& where)
{
    return where.isEmpty() ? lines : lines << where;
}

/// Such a query knows its database only once it has run, so it is opened on a select that fetches no rows.
TDatabase* DiscoverDatabase(TQuery& query, const QString& table, const QString& where)
{
    if (!query.GetDatabase()) {
        const QStringList select{Format("-- %s TDatabase取得", {table}), "set fmtonly on",
                                 "select * from " + table};
        query.GetSQL().Assign(WithWhere(select, where) << "set fmtonly off");
        try {
            query.Open();
        } catch (const EDatabaseError&) {
            // A server other than SQL Server, such as MariaDB, may not know fmtonly. Running the batch has
            // found the database all the same, which is all that it was for: what the statement then meets is
            // reported by the statement.
            if (!query.GetDatabase())
                throw;
        }
    }
    return query.GetDatabase();
}

} // namespace

bool TDBFrontEnd::Post()
{
    Recorded([this] {
        const TDBFrontEndItem& version = RequireWritable();
        const bool insert = IsNew(version);
        const QString where = insert ? QString() : WhereClause(version);
        TStringList columns;
        CollectColumns(columns);
        Execute({.comment = Format("-- %s 書き込み", {GetFullName()}),
                 .body = Trim(FormatSQLStatement(columns, insert, GetFullName(), LineWidth)),
                 .where = where,
                 .wrongCount = WrongPostCount,
                 .rehearsed = "登録は成功しましたが、ロールバックします。"});
    });
    return false;
}

bool TDBFrontEnd::Delete()
{
    Recorded([this] {
        const TDBFrontEndItem& version = RequireWritable();
        if (IsNew(version))
            return;
        Execute({.comment = Format("-- %s 削除", {GetFullName()}),
                 .body = "delete from " + GetFullName(),
                 .where = WhereClause(version),
                 .wrongCount = WrongDeleteCount,
                 .rehearsed = "削除は成功しましたが、ロールバックします。"});
    });
    return false;
}

const TDBFrontEndItem& TDBFrontEnd::RequireWritable() const
{
    Require(!GetFullName().isEmpty(), "ﾃｰﾌﾞﾙ名が割り当てられていません。");
    RequireOpenDataSet();
    Require(GetQuery() || GetQueryBDE(), "ｸｴﾘｰｺﾝﾎﾟｰﾈﾝﾄが割り当てられていません。");
    Require(!m_exclusiveField.isEmpty(), "排他制御用ﾌｨｰﾙﾄﾞが割り当てられていません。");
    Require(!m_key.isEmpty(), "ｲﾝﾃﾞｯｸｽﾌｨｰﾙﾄﾞが割り当てられていません。");
    const TDBFrontEndItem* version = FindField(m_exclusiveField);
    Require(version, "排他制御用ﾌｨｰﾙﾄﾞが見つかりません。");
    Require(m_fetchesUnderWay == 0 && !m_fetchFailed, "ﾚｺｰﾄﾞの読み込みが完了していません。");
    return *version;
}

void TDBFrontEnd::CollectColumns(TStringList& columns)
{
    const auto index = IndexControls();
    for (int i = 0; i < m_items.GetCount(); ++i) {
        const TDBFrontEndItem& item = m_items[i];
        const QString name = item.GetFieldName();
        if (name == m_exclusiveField || item.GetFetchOnly() || !item.GetValid())
            continue;
        RequireGridRow(*index, item, m_row);
        const Written entry = item.Decided(*index);
        if (entry.literal.IsRefused())
            throw PFault(Format("%sの値が正しくありません。", {name}));
        if (entry.written) // an empty text takes out an entry of the same name
            columns.SetValue(name, entry.literal.Text());
    }
}

QString TDBFrontEnd::WhereClause(const TDBFrontEndItem& version) const
{
    Require(!m_keys.isEmpty(), "更新ｷｰが空です。");
    QStringList conditions;
    for (const QString& name : m_keys + QStringList{version.GetFieldName()}) {
        const TDBFrontEndItem* item = FindField(name);
        const QString literal = item ? ExactLiteral(item->Describe()) : QString();
        if (literal.isEmpty())
            throw PFault(Format("更新ｷｰ(%s)が空です。", {name}));
        conditions << name + " = " + literal;
    }
    return "where " + conditions.join(u" and ");
}

void TDBFrontEnd::Execute(const Statement& statement)
{
    TQuery* named = GetQueryBDE();
    TCustomQuery* query = named ? static_cast<TCustomQuery*>(named) : GetQuery();
    Require(query, "ｸｴﾘｰｺﾝﾎﾟｰﾈﾝﾄが割り当てられていません。");
    TCustomConnection* connection = nullptr;
    if (named)
        connection = DiscoverDatabase(*named, GetFullName(), statement.where);
    else
        connection = GetQuery()->GetConnection();
    Require(connection, "ｸｴﾘｰｺﾝﾎﾟｰﾈﾝﾄに接続が割り当てられていません。");
    query->GetSQL().Assign(WithWhere({statement.comment, statement.body}, statement.where));

    const bool rehearsal = IsDesigning();
    if (m_autoTranBegin || rehearsal) {
        connection->Rollback();
        connection->StartTransaction();
    }
    connection->Open();
    const auto endRehearsal = qScopeGuard([&] {
        if (rehearsal)
            connection->Rollback();
    });

    if (!statement.body.isEmpty()) {
        query->ExecSQL();
        if (query->GetRowsAffected() != 1)
            throw PFault(statement.wrongCount(GetFullName(), query->GetRowsAffected()));
    }
    if (rehearsal)
        throw PFault(statement.rehearsed);
    if (m_autoTranEnd && connection->InTransaction()) {
        const auto unlessCommitted = qScopeGuard([&] { connection->Rollback(); });
        connection->Commit();
    }
}

} // namespace tavernwick
