#pragma once

#include <tavernwick/platform/data/Field.h>

#include <QHash>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace tavernwick {

/// The handlers of a dataset. One that is called before a step stops it by throwing.
struct TDataSetEvents {
    using Handler = std::function<void(TDataSet& sender)>;

    Handler BeforeOpen, AfterOpen;
    Handler BeforeClose, AfterClose;
    Handler BeforeScroll, AfterScroll;
    Handler BeforeInsert, AfterInsert;
    Handler BeforeEdit, AfterEdit;
    Handler BeforePost, AfterPost;
    Handler BeforeDelete, AfterDelete;
};

/// Records with a cursor on one of them. The records are held in memory, so an open dataset locks nothing.
/// Moving in a closed dataset throws EDatabaseError.
class TDataSet : public QObject, public TDataSetEvents
{
    Q_OBJECT

public:
    bool GetActive() const { return m_active; }
    /// Puts the cursor on the first record. Does nothing to a dataset that is open.
    void Open();
    void Close();

    const std::vector<TFieldDef>& GetFieldDefs() const { return m_fieldDefs; }
    /// A closed dataset has no fields.
    int GetFieldCount() const { return int(m_fields.size()); }
    TField& GetField(int index) const;
    /// The first field of that name, whatever the case, or null.
    TField* FindField(const QString& name) const;
    /// Throws EDatabaseError where FindField gives null.
    TField& FieldByName(const QString& name) const;

    int GetRecordCount() const { return int(m_records.size()); }
    bool IsEmpty() const { return m_records.empty(); }
    /// Whether there is no record, or Next has run into the end. The last record is then still the current
    /// one.
    bool Eof() const { return m_pastEnd || IsEmpty(); }
    void First() { MoveTo(0); }
    void Next() { MoveTo(m_position + 1); }
    /// The number of the current record, from 1; 0 when there is none.
    int GetRecNo() const { return IsEmpty() ? 0 : m_position + 1; }
    void SetRecNo(int number) { MoveTo(qMax(1, number) - 1); }

protected:
    using Record = std::vector<FieldValue>;

    explicit TDataSet(QObject* parent) : QObject(parent) {}

    /// Fills m_fieldDefs and m_records.
    virtual void Load() = 0;
    /// The record that the fields show, if any.
    virtual const Record* Current() const;
    /// The record that the fields write to. Throws unless one is being edited.
    virtual Record& Draft();
    /// Called before the cursor moves.
    virtual void FinishEditing() {}
    /// Called as the dataset closes.
    virtual void Unload() { m_records.clear(); }

    void RequireActive() const;
    void Fire(const Handler& handler);
    /// Places the cursor without any event.
    void SetPosition(int position);
    int Position() const { return m_position; }

    std::vector<TFieldDef> m_fieldDefs;
    std::vector<Record> m_records;

private:
    friend class TField;
    const FieldValue& ValueAt(int index) const;
    void MoveTo(int position);

    std::vector<std::unique_ptr<TField>> m_fields;
    QHash<QString, TField*> m_fieldsByName;
    /// Those of the dataset when it was closed, for the next Open.
    std::vector<std::unique_ptr<TField>> m_closedFields;
    QHash<QString, TField*> m_closedByName;
    int m_position = 0;
    bool m_pastEnd = false;
    bool m_active = false;
};

} // namespace tavernwick
