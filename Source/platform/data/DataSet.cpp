/*
 * Keeps the cursor and the life cycle that datasets share, while a derived class supplies
 * definitions and records through Load. Fields hold no values of their own: they come back to
 * ValueAt, which reads whichever record Current gives. Open has to load before it builds the
 * fields, since these follow m_fieldDefs, and Close sets them aside for the next Open.
 */
#include <tavernwick/platform/data/DataSet.h>

#include <algorithm>
#include <span>

namespace tavernwick {

void TDataSet::Open()
{
    if (m_active)
        return;
    Fire(BeforeOpen);
    // m_active is still false here, so a Load that throws leaves the dataset closed.
    Load();
    if (m_closedFields.size() == m_fieldDefs.size() &&
        std::ranges::equal(m_closedFields, m_fieldDefs, {}, &TField::m_definition)) {
        // Fields as new, made once for a dataset that is opened again and again on the same columns.
        m_fields.swap(m_closedFields);
        m_fieldsByName.swap(m_closedByName);
        for (const auto& field : m_fields) {
            field->m_displayLabel = field->GetFieldName();
            field->m_displayFormat.clear();
        }
    }
    m_closedFields.clear();
    m_closedByName.clear();
    // After a reuse the span is empty; otherwise m_fields is, and every definition gets a new
    // field.
    for (const TFieldDef& definition : std::span(m_fieldDefs).subspan(m_fields.size())) {
        m_fields.push_back(std::unique_ptr<TField>(new TField(this, GetFieldCount(), definition)));
        // Of duplicate names such as ID and id, the first column keeps the entry; the later one is
        // reached by index.
        if (!FindField(definition.Name))
            m_fieldsByName.insert(definition.Name.toUpper(), m_fields.back().get());
    }
    SetPosition(0);
    m_active = true;
    Fire(AfterOpen);
    Fire(AfterScroll);
}

void TDataSet::Close()
{
    if (!m_active)
        return;
    Fire(BeforeClose);
    m_active = false;
    m_closedByName = std::exchange(m_fieldsByName, {});
    m_closedFields = std::exchange(m_fields, {});
    Unload();
    Fire(AfterClose);
}

TField& TDataSet::GetField(int index) const
{
    CheckIndex(index, GetFieldCount());
    return *m_fields[index];
}

TField* TDataSet::FindField(const QString& name) const
{
    // The names are kept in capitals, as they are mostly asked for.
    if (TField* field = m_fieldsByName.value(name))
        return field;
    return m_fieldsByName.value(name.toUpper());
}

TField& TDataSet::FieldByName(const QString& name) const
{
    if (TField* field = FindField(name))
        return *field;
    throw EDatabaseError(QStringLiteral("フィールド '%1' が見つかりません").arg(name));
}

const TDataSet::Record* TDataSet::Current() const
{
    return IsEmpty() ? nullptr : &m_records[m_position];
}

TDataSet::Record& TDataSet::Draft()
{
    throw EDatabaseError(QStringLiteral("データセットは編集中ではありません"));
}

void TDataSet::RequireActive() const
{
    if (!m_active)
        throw EDatabaseError(QStringLiteral("データセットが開かれていません"));
}

void TDataSet::Fire(const Handler& handler)
{
    if (const Handler copy = handler) // a handler may replace itself
        copy(*this);
}

void TDataSet::SetPosition(int position)
{
    // With no records the upper bound is -1, and the outer qMax makes it 0.
    m_position = qMax(0, qMin(position, GetRecordCount() - 1));
    m_pastEnd = false;
}

const FieldValue& TDataSet::ValueAt(int index) const
{
    static const FieldValue null;
    const Record* record = Current();
    return record ? (*record)[index] : null;
}

void TDataSet::MoveTo(int position)
{
    RequireActive();
    FinishEditing();
    Fire(BeforeScroll);
    SetPosition(position);
    // Set after SetPosition, which clears it. With 3 records, Next on index 2 asks for 3: the
    // cursor stays on 2 and Eof turns true.
    m_pastEnd = position >= GetRecordCount();
    Fire(AfterScroll);
}

} // namespace tavernwick
