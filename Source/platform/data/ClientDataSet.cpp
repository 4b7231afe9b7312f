/*
 * Keeps records in memory and edits them through a draft. Append and Edit fill m_draft, field
 * access goes to it while it exists, and Post moves it into m_records at the place that the index
 * order gives. Operations that change data begin with BeginChange, which posts a pending draft
 * first, so there is one draft at most. The order is a list of column numbers, worked out from the
 * index settings by OrderColumns and applied by Precedes.
 */
#include <tavernwick/platform/data/ClientDataSet.h>

#include <algorithm>

namespace tavernwick {

void TClientDataSet::CreateDataSet(std::vector<TFieldDef> definitions)
{
    if (GetActive())
        throw EDatabaseError(QStringLiteral("データセットは既に開かれています"));
    m_fieldDefs = std::move(definitions);
    Open();
}

void TClientDataSet::Append()
{
    BeginChange();
    Fire(BeforeInsert);
    Fire(BeforeScroll);
    // One value for each field definition. The new record stays out of m_records until Post.
    m_draft = Record(m_fieldDefs.size());
    m_appending = true;
    Fire(AfterInsert);
    Fire(AfterScroll);
}

void TClientDataSet::Edit()
{
    if (m_draft)
        return;
    if (IsEmpty())
        return Append();
    BeginChange();
    Fire(BeforeEdit);
    // Looked up after BeforeEdit, whose handlers may have moved or removed the record. The draft
    // is a copy; the stored record stays as it was until Post.
    if (const Record* record = Current()) {
        m_draft = *record;
        m_appending = false;
        Fire(AfterEdit);
    }
}

void TClientDataSet::Post()
{
    Draft();
    Fire(BeforePost);
    // Fetched anew, since a BeforePost handler may have altered the draft or ended the editing.
    Record record = std::move(Draft());
    m_draft.reset();

    // An edited record leaves its old place before the search, so it is not compared with its
    // former self. Without an order it goes back to the same place, and an appended one goes to
    // the end.
    auto place = m_appending ? m_records.end() : m_records.erase(m_records.begin() + Position());
    // Lands behind records with equal keys: 20 posted into 10, 20, 20, 30 gets index 3.
    if (!m_order.empty())
        place = std::ranges::upper_bound(m_records, record, std::bind_front(&TClientDataSet::Precedes, this));
    place = m_records.insert(place, std::move(record));
    SetPosition(int(place - m_records.begin()));
    Fire(AfterPost);
}

void TClientDataSet::Delete()
{
    BeginChange();
    Fire(BeforeDelete);
    Fire(BeforeScroll);
    // Checked once the handlers have run, so that the erase has a record even if they changed the
    // data.
    if (IsEmpty())
        throw EDatabaseError(QStringLiteral("削除するレコードがありません"));
    m_records.erase(m_records.begin() + Position());
    SetPosition(Position());
    Fire(AfterDelete);
    Fire(AfterScroll);
}

void TClientDataSet::AppendRecord(const std::vector<FieldValue>& values)
{
    Append();
    // A value that is refused, or a Post that fails, drops the draft before the error goes on.
    // Fields beyond the given values stay as Append made them.
    try {
        for (int i = 0; i < std::ssize(values); ++i)
            GetField(i).SetValue(values[i]);
        Post();
    } catch (...) {
        Cancel();
        throw;
    }
}

void TClientDataSet::Load()
{
    if (m_fieldDefs.empty())
        throw EDatabaseError(QStringLiteral("フィールドが定義されていません"));
    // SetOrder on a closed set only stores the names; they are resolved here, where an unknown one
    // throws.
    m_order = OrderColumns(m_indexName, m_indexFieldNames);
}

void TClientDataSet::Unload()
{
    // Drops an open draft without posting it.
    Cancel();
    TDataSet::Unload();
}

const TDataSet::Record* TClientDataSet::Current() const
{
    return m_draft ? &*m_draft : TDataSet::Current();
}

TDataSet::Record& TClientDataSet::Draft()
{
    return m_draft ? *m_draft : TDataSet::Draft();
}

void TClientDataSet::FinishEditing()
{
    if (m_draft)
        Post();
}

void TClientDataSet::BeginChange()
{
    RequireActive();
    if (m_readOnly)
        throw EDatabaseError(QStringLiteral("読み取り専用のデータセットは変更できません"));
    // Comes last, so a draft that cannot be posted stops the new change with its error.
    FinishEditing();
}

void TClientDataSet::SetOrder(const QString& indexName, const QString& fieldNames)
{
    if (GetActive()) {
        FinishEditing();
        // Throws for unknown names before the order or the stored names change. The draft was
        // posted above, under the old order.
        m_order = OrderColumns(indexName, fieldNames);
        // Stable, so records with equal keys keep their sequence.
        std::ranges::stable_sort(m_records, std::bind_front(&TClientDataSet::Precedes, this));
        SetPosition(0);
    }
    m_indexName = indexName;
    m_indexFieldNames = fieldNames;
}

std::vector<int> TClientDataSet::OrderColumns(const QString& indexName, const QString& fieldNames) const
{
    if (!indexName.isEmpty() && !IndexDefs.contains(indexName))
        throw EDatabaseError(QStringLiteral("インデックス '%1' が見つかりません").arg(indexName));

    std::vector<int> columns;
    // A named index wins over the field names. Empty parts are skipped, so an empty list gives no
    // columns and thus no order.
    const QString list = indexName.isEmpty() ? fieldNames : IndexDefs[indexName];
    for (const QString& name : list.split(u';', Qt::SkipEmptyParts)) {
        const auto found = std::ranges::find_if(m_fieldDefs, [&](const TFieldDef& definition) {
            return definition.Name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (found == m_fieldDefs.end())
            throw EDatabaseError(QStringLiteral("インデックスのフィールド '%1' が見つかりません").arg(name));
        columns.push_back(int(found - m_fieldDefs.begin()));
    }
    return columns;
}

bool TClientDataSet::Precedes(const Record& left, const Record& right) const
{
    // The first column that differs decides: with the order {1, 0}, (5, a) and (3, a) tie on
    // column 1, and 3 comes before 5. Equal records must give false, as sorting requires.
    for (const int column : m_order) {
        if (left[column] != right[column])
            return left[column] < right[column];
    }
    return false;
}

} // namespace tavernwick
