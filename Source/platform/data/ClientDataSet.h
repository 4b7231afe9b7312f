#pragma once

#include <tavernwick/platform/data/DataSet.h>

#include <QMap>

#include <optional>

namespace tavernwick {

/// An editable dataset that lives in memory alone. Closing it drops its records.
///
///     TClientDataSet items;
///     items.CreateDataSet({{"ID", ftInteger}, {"NAME", ftWideString, 40}});
///     items.AppendRecord({Decimal(7), QString("緑茶")});
class TClientDataSet : public TDataSet
{
    Q_OBJECT

public:
    explicit TClientDataSet(QObject* parent = nullptr) : TDataSet(parent) {}

    /// Opens the dataset, which must be closed, with these fields and no records.
    void CreateDataSet(std::vector<TFieldDef> definitions);

    /// A read-only dataset refuses Append, Edit and Delete.
    bool GetReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }

    /// Begins a new record, all null. Post, or moving on, stores it.
    void Append();
    /// Begins to change the current record; in an empty dataset, a new one.
    void Edit();
    void Post();
    void Cancel() { m_draft.reset(); }
    void Delete();
    /// Appends and posts a record with these values in its first fields.
    void AppendRecord(const std::vector<FieldValue>& values);

    // The records are kept in ascending order of a list of fields, such as "Y;X". The list is given directly,
    // or by its name among the index definitions; either way clears the other.

    const QString& GetIndexFieldNames() const { return m_indexFieldNames; }
    void SetIndexFieldNames(const QString& fieldNames) { SetOrder({}, fieldNames); }
    const QString& GetIndexName() const { return m_indexName; }
    void SetIndexName(const QString& name) { SetOrder(name, {}); }
    /// Lists of fields, by name.
    QMap<QString, QString> IndexDefs;

private:
    void Load() override;
    void Unload() override;
    const Record* Current() const override;
    Record& Draft() override;
    void FinishEditing() override;

    void BeginChange();
    void SetOrder(const QString& indexName, const QString& fieldNames);
    std::vector<int> OrderColumns(const QString& indexName, const QString& fieldNames) const;
    bool Precedes(const Record& left, const Record& right) const;

    std::optional<Record> m_draft;
    bool m_appending = false;
    bool m_readOnly = false;
    QString m_indexFieldNames;
    QString m_indexName;
    std::vector<int> m_order;
};

} // namespace tavernwick
