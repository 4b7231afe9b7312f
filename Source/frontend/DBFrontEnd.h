#pragma once

#include <tavernwick/frontend/CopyCds.h>
#include <tavernwick/frontend/DBFrontEndItems.h>
#include <tavernwick/frontend/StatementLayout.h>
#include <tavernwick/platform/controls/Component.h>
#include <tavernwick/platform/data/Query.h>
#include <tavernwick/platform/data/SqlText.h>

namespace tavernwick {

/// Connects the controls of a form, or one row of a grid, to one table. Fetch shows the current record of a
/// dataset; Post and Delete write to the table with SQL statements, and never touch the dataset. A row
/// version keeps them from overwriting what someone else has changed.
///
/// It is an icon in Designer and invisible at run time. See docs/frontend.md.
class TDBFrontEnd : public QWidget, public Component, public CollectionOwner, public TagSlots<>
{
    Q_OBJECT
    TAVERNWICK_LOADING_BEGINS
    Q_PROPERTY(int Tag READ GetTag WRITE SetTag)
    Q_PROPERTY(bool AutoTranBegin READ GetAutoTranBegin WRITE SetAutoTranBegin)
    Q_PROPERTY(bool AutoTranEnd READ GetAutoTranEnd WRITE SetAutoTranEnd)
    Q_PROPERTY(bool AutoSetup READ GetAutoSetup WRITE SetAutoSetup STORED false)
    Q_PROPERTY(QString DatabaseName READ GetDatabaseName WRITE SetDatabaseName)
    Q_PROPERTY(QString DataSet READ GetDataSetName WRITE SetDataSetName)
    Q_PROPERTY(QString Dbo READ GetDbo WRITE SetDbo)
    Q_PROPERTY(QString ExclusiveField READ GetExclusiveField WRITE SetExclusiveField)
    Q_PROPERTY(QString FullName READ GetFullName STORED false)
    Q_PROPERTY(QString Items READ GetItemsText WRITE SetItemsText)
    Q_PROPERTY(QString Key READ GetKey WRITE SetKey)
    Q_PROPERTY(QStringList Keys READ GetKeys WRITE SetKeys)
    Q_PROPERTY(QString LastErrorMessage READ GetLastErrorMessage STORED false)
    Q_PROPERTY(QString Query READ GetQueryName WRITE SetQueryName)
    Q_PROPERTY(QString QueryBDE READ GetQueryBDEName WRITE SetQueryBDEName)
    Q_PROPERTY(int Row READ GetRow WRITE SetRow STORED false)
    Q_PROPERTY(QString TableName READ GetTableName WRITE SetTableName)
    Q_PROPERTY(double ThresholdDate READ GetThresholdDate WRITE SetThresholdDate)
    TAVERNWICK_TAGS(int)
    Q_PROPERTY(int ItemCount READ GetItemCount STORED false)
    TAVERNWICK_LOADING_ENDS

public:
    explicit TDBFrontEnd(QWidget* parent = nullptr);

    // The three operations. EACH RETURNS FALSE, ALSO WHEN IT SUCCEEDS. A failure throws frontend::PFault or
    // the database's own Exception, and is recorded in LastErrorMessage.

    /// Shows the current record. The items that are bound to a grid fill the given row of it, which must be
    /// one of its data rows; -1 is its current row.
    bool Fetch(TGridRow row = -1);
    /// Inserts a row when the record has no row version, as in an empty dataset; otherwise updates the
    /// columns that changed. Afterwards open the dataset again, for the new version, and Fetch.
    ///
    /// While a Fetch is under way, and after one that failed until another succeeds, Post and Delete refuse:
    /// the controls then hold parts of two records.
    bool Post();
    /// Deletes the record's row. Does nothing when the record has no row version.
    bool Delete();

    /// Of the most recent failure. A success does not clear it.
    const QString& GetLastErrorMessage() const { return m_lastErrorMessage; }

    // Weak links. A form stores the name of a child object of the form, which the program may create later.

    TDataSet* GetDataSet() const { return m_dataSet.Get(); }
    void SetDataSet(TDataSet* dataSet) { m_dataSet.Set(dataSet); }
    QString GetDataSetName() const { return m_dataSet.GetName(); }
    void SetDataSetName(const QString& name) { m_dataSet.SetName(name); }
    /// Runs the statements. Assigning one kind of query clears the other.
    TADOQuery* GetQuery() const { return m_query.Get(); }
    void SetQuery(TADOQuery* query);
    QString GetQueryName() const { return m_query.GetName(); }
    void SetQueryName(const QString& name);
    TQuery* GetQueryBDE() const { return m_queryBDE.Get(); }
    void SetQueryBDE(TQuery* query);
    QString GetQueryBDEName() const { return m_queryBDE.GetName(); }
    void SetQueryBDEName(const QString& name);

    /// The table as the statements name it: DatabaseName.Dbo.TableName, or TableName alone while DatabaseName
    /// is empty.
    QString GetFullName() const;
    const QString& GetDatabaseName() const { return m_databaseName; }
    void SetDatabaseName(const QString& name) { m_databaseName = name; }
    const QString& GetDbo() const { return m_dbo; }
    void SetDbo(const QString& schema) { m_dbo = schema; }
    const QString& GetTableName() const { return m_tableName; }
    void SetTableName(const QString& name) { m_tableName = name; }

    TDBFrontEndItems& GetItems() { return m_items; }
    int GetItemCount() const { return m_items.GetCount(); }
    QString GetItemsText() const { return m_items.GetText(); }
    void SetItemsText(const QString& text);
    /// The first item with exactly that FieldName, or null.
    TDBFrontEndItem* FindField(const QString& name) const;
    /// An action: true replaces the items by one for each field of the dataset, if that is open.
    bool GetAutoSetup() const { return false; }
    void SetAutoSetup(bool rebuild);
    /// From now on the controls are looked for in `owner`, and not on the whole form. With `byHint`, an edit
    /// that has a tool tip joins the group that this names, and not that of its FieldName.
    void SetObject(QWidget* owner, bool byHint);

    // These name items. A name that no item has is recorded in LastErrorMessage and changes nothing.

    /// The key columns, separated by ";". Setting it fills Keys.
    const QString& GetKey() const { return m_key; }
    void SetKey(const QString& names);
    const QStringList& GetKeys() const { return m_keys; }
    void SetKeys(const QStringList& names);
    /// The column that holds the row version. Any name is taken while there are no items.
    const QString& GetExclusiveField() const { return m_exclusiveField; }
    void SetExclusiveField(const QString& name);

    /// Whether Post and Delete begin a transaction, after rolling back one that is open.
    bool GetAutoTranBegin() const { return m_autoTranBegin; }
    void SetAutoTranBegin(bool begin) { m_autoTranBegin = begin; }
    /// Whether they commit after a success. After a failure the transaction is the caller's to end.
    bool GetAutoTranEnd() const { return m_autoTranEnd; }
    void SetAutoTranEnd(bool commit) { m_autoTranEnd = commit; }

    /// The grid row that Post reads, -1 for the current one. The default, 0, is the title row, which Post
    /// refuses as it refuses a row that the grid lacks.
    TGridRow GetRow() const { return m_row; }
    void SetRow(TGridRow row) { m_row = qMax(-1, row); }
    /// Fetch shows an earlier date as empty. At first 1900-01-01.
    TDateTime GetThresholdDate() const { return m_thresholdDate; }
    void SetThresholdDate(TDateTime date) { m_thresholdDate = date; }
    int GetTag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }

    TCollection& GetCollection() override { return m_items; }
    QString GetCollectionProperty() const override { return QStringLiteral("Items"); }
    void setVisible(bool visible) override { QWidget::setVisible(visible && IsDesigning()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class TDBFrontEndItem;
    struct Statement;

    /// Lists the controls as they are now, and binds the items that are waiting for one.
    std::shared_ptr<const frontend::ControlIndex> IndexControls();

    /// Records the action's failure and passes it on.
    void Recorded(const std::function<void()>& action);
    /// Records the action's failure and ends there.
    void Quietly(const std::function<void()>& action);
    void Record(const Exception& error);
    void RequireItems(const QStringList& names) const;
    void RequireOpenDataSet() const;
    /// A row of the item's grid that is no data row of it, other than -1 for its current row, is refused.
    void RequireGridRow(const frontend::ControlIndex& index, const TDBFrontEndItem& item, TGridRow row) const;

    /// Checks the settings for Post and Delete, and returns the item of the row version.
    const TDBFrontEndItem& RequireWritable() const;
    void CollectColumns(TStringList& columns);
    QString WhereClause(const TDBFrontEndItem& version) const;
    void Execute(const Statement& statement);

    TDBFrontEndItems m_items{*this};
    Link<TDataSet> m_dataSet{this};
    Link<TADOQuery> m_query{this};
    Link<TQuery> m_queryBDE{this};
    QPointer<QWidget> m_scope;
    /// Shared with an operation that is under way while a control's handler starts another.
    std::shared_ptr<const frontend::ControlIndex> m_index;
    QString m_databaseName, m_dbo, m_tableName;
    QString m_key;
    QStringList m_keys;
    QString m_exclusiveField;
    QString m_lastErrorMessage;
    TDateTime m_thresholdDate = EncodeDateTime(QDate(1900, 1, 1));
    TGridRow m_row = 0;
    int m_tag = 0;
    int m_fetchesUnderWay = 0;
    bool m_fetchFailed = false;
    bool m_autoTranBegin = false;
    bool m_autoTranEnd = false;
    bool m_byHint = false;
};

namespace frontend {
/// Puts TDBFrontEnd on the palette.
void Register();
} // namespace frontend

} // namespace tavernwick
