/*
 * Connects a dataset's current record to the controls of a form, and keeps the settings that name
 * its items. Fetch checks the dataset, lists the controls, binds the items to them, checks the
 * grid row and only then lets each item fill its control. Handlers may run meanwhile, start
 * another Fetch or destroy this object, so the nesting is counted and the object's survival is
 * tested. Failures are recorded in m_lastErrorMessage: an operation passes them on, while a setter
 * for a name ends there and keeps its old value.
 */
#include <tavernwick/frontend/DBFrontEnd.h>

#include <tavernwick/common/Split.h>
#include <tavernwick/frontend/private/ControlIndex.h>
#include <tavernwick/grid/QDBGrid.h>
#include <tavernwick/platform/controls/Registry.h>
#include <tavernwick/platform/system/Application.h>
#include <tavernwick/platform/text/Format.h>

#include <QPainter>
#include <QScopeGuard>
#include <QStyle>
#include <qdrawutil.h>

namespace tavernwick {

using namespace frontend;

namespace {

constexpr int IconSide = 28;

/// Only the two ends of the whole list are trimmed.
QStringList SplitKey(const QString& key)
{
    QStringList names;
    Line_GetS(key, QStringLiteral(";"), names);
    return SplitLines(FullTrim(JoinLines(names)));
}

} // namespace

TDBFrontEnd::TDBFrontEnd(QWidget* parent) : QWidget(parent), Component(this)
{
    setFixedSize(IconSide, IconSide);
}

bool TDBFrontEnd::Fetch(TGridRow row)
{
    const QPointer<QObject> alive(this); // the controls' handlers run
    // The record is whole only when the outermost Fetch is done and none inside it, for a handler may fetch
    // again, has failed. A Fetch without an open dataset changes nothing; one that refuses its row has found
    // a record that the controls then do not show.
    const bool outermost = m_fetchesUnderWay++ == 0;
    // Runs on success and on failure alike, but must not touch the counter once a handler has
    // destroyed this object.
    const auto finished = qScopeGuard([&] {
        if (alive)
            --m_fetchesUnderWay;
    });
    bool found = false;
    try {
        Recorded([&] {
            RequireOpenDataSet();
            const auto index = IndexControls();
            found = true;
            // All items are checked before the first control is filled, so a refused row leaves
            // the form as it was.
            for (const TDBFrontEndItem* item : m_items.GetItems())
                RequireGridRow(*index, *item, row);
            // An inner Fetch must not clear the flag, or its success would hide the failure of
            // another inner one whose exception a handler swallowed.
            if (outermost)
                m_fetchFailed = false;
            // Both conditions are evaluated again for each item, since the handler of the previous
            // one may have removed items or destroyed this object.
            for (int i = 0; alive && i < m_items.GetCount(); ++i)
                m_items[i].Fetch(*index, row);
        });
    } catch (...) {
        // A failure before the record was found has changed no control, and so leaves the flag as
        // it was.
        if (alive && found)
            m_fetchFailed = true;
        throw;
    }
    return false;
}

void TDBFrontEnd::SetQuery(TADOQuery* query)
{
    m_query.Set(query);
    // Only a real query displaces the other kind; assigning null clears this link alone.
    if (query)
        m_queryBDE.Set(nullptr);
}

void TDBFrontEnd::SetQueryName(const QString& name)
{
    m_query.SetName(name);
    if (!name.isEmpty())
        m_queryBDE.Set(nullptr);
}

void TDBFrontEnd::SetQueryBDE(TQuery* query)
{
    m_queryBDE.Set(query);
    if (query)
        m_query.Set(nullptr);
}

void TDBFrontEnd::SetQueryBDEName(const QString& name)
{
    m_queryBDE.SetName(name);
    if (!name.isEmpty())
        m_query.Set(nullptr);
}

QString TDBFrontEnd::GetFullName() const
{
    // Without a database name the schema is dropped too. "Shop", "dbo" and "Orders" give
    // "Shop.dbo.Orders"; an empty table name gives an empty result.
    if (m_tableName.isEmpty() || m_databaseName.isEmpty())
        return m_tableName;
    return m_databaseName + u'.' + m_dbo + u'.' + m_tableName;
}

void TDBFrontEnd::SetItemsText(const QString& text)
{
    // Designer shows what is recorded. At run time a form without its bindings must not pass for a sound one.
    const auto assign = [&] { m_items.SetText(text); };
    if (IsDesigning())
        Quietly(assign);
    else
        Guarded([&] { Recorded(assign); });
}

TDBFrontEndItem* TDBFrontEnd::FindField(const QString& name) const
{
    for (TDBFrontEndItem* item : m_items.GetItems()) {
        if (item->GetFieldName() == name)
            return item;
    }
    return nullptr;
}

void TDBFrontEnd::SetAutoSetup(bool rebuild)
{
    const TDataSet* dataSet = GetDataSet();
    if (!rebuild || !dataSet || !dataSet->GetActive())
        return;
    m_items.Clear();
    for (const TFieldDef& definition : dataSet->GetFieldDefs()) {
        TDBFrontEndItem& item = m_items.Add();
        item.SetFieldName(definition.Name);
        item.SetText(item.GetFieldName());
    }
    // Binds the new items to their controls now, without waiting for the next Fetch.
    IndexControls();
}

void TDBFrontEnd::SetObject(QWidget* owner, bool byHint)
{
    if (!owner)
        return;
    m_scope = owner;
    m_byHint = byHint;
}

void TDBFrontEnd::SetKey(const QString& names)
{
    if (names == m_key)
        return;
    Quietly([&] {
        const QStringList keys = SplitKey(names);
        // Throws before either member is assigned, so m_key and m_keys keep their values when a
        // name is unknown.
        RequireItems(keys);
        m_keys = keys;
        m_key = names;
    });
}

void TDBFrontEnd::SetKeys(const QStringList& names)
{
    Quietly([&] {
        RequireItems(names);
        m_keys = names;
    });
}

void TDBFrontEnd::SetExclusiveField(const QString& name)
{
    if (name == m_exclusiveField)
        return;
    Quietly([&] {
        // An empty name switches the setting off and needs no item.
        if (!name.isEmpty() && m_items.GetCount() > 0)
            RequireItems({name});
        m_exclusiveField = name;
    });
}

void TDBFrontEnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    qDrawWinButton(&painter, rect(), palette(), false, &palette().button());
    // Only Designer shows it, and there the plugin has brought the palette's bitmaps.
    style()->drawItemPixmap(&painter, rect(), Qt::AlignCenter, QPixmap(":/tavernwick/palette/TDBFRONTEND"));
}

std::shared_ptr<const ControlIndex> TDBFrontEnd::IndexControls()
{
    // m_scope becomes null when its widget is destroyed, and the search then returns to the owner
    // of this component.
    const QWidget* owner = m_scope ? m_scope.data() : OwnerOf(this);
    if (!m_index || !m_index->Holds(owner, m_byHint))
        m_index = std::make_shared<const ControlIndex>(owner, m_byHint);
    // The index is replaced and never altered, and this copy keeps it alive if a handler causes
    // m_index to be replaced during the caller's loop.
    const std::shared_ptr<const ControlIndex> index = m_index;
    for (TDBFrontEndItem* item : m_items.GetItems())
        item->TakeControl(*index);
    return index;
}

void TDBFrontEnd::Recorded(const std::function<void()>& action)
{
    const QPointer<QObject> alive(this);
    try {
        action();
    } catch (const Exception& error) {
        // The action may have destroyed this object, in which case there is nowhere to store the
        // message. Exceptions of other types pass through unrecorded.
        if (alive)
            Record(error);
        throw;
    }
}

void TDBFrontEnd::Quietly(const std::function<void()>& action)
{
    // The exception also skips the rest of the action. Callers therefore check first and assign
    // last.
    try {
        action();
    } catch (const Exception& error) {
        Record(error);
    }
}

void TDBFrontEnd::Record(const Exception& error)
{
    m_lastErrorMessage = error.GetMessage();
    if (IsDesigning())
        ShowMessage(m_lastErrorMessage);
}

void TDBFrontEnd::RequireItems(const QStringList& names) const
{
    // Stops at the first unknown name; an empty list passes.
    for (const QString& name : names) {
        if (!FindField(name))
            throw frontend::PFault(Format("ﾌｨｰﾙﾄﾞ名:%sは存在しません。", {name}));
    }
}

void TDBFrontEnd::RequireGridRow(const ControlIndex& index, const TDBFrontEndItem& item, TGridRow row) const
{
    if (row < 0)
        return; // the grid's current row
    // The grid would take any other row for its current one, and so another record's.
    const auto* grid = qobject_cast<const TQDBGrid*>(item.GetControl());
    // Applies only when the grid has a column for the field and the index has no group for it.
    // With one fixed row and a row count of 5, rows 1 to 4 pass, while 0 and 5 are refused.
    if (grid && grid->GetFieldNameIndex(item.GetFieldName()) >= 0 &&
        index.GroupOf(item.GetFieldName()).isEmpty() &&
        (row < grid->GetFixedRows() || row >= grid->GetRowCount()))
        throw frontend::PFault(Format("ｸﾞﾘｯﾄﾞの行:%dは存在しません。", {row}));
}

void TDBFrontEnd::RequireOpenDataSet() const
{
    // Has to come before the test for an open dataset, which uses the pointer.
    if (!GetDataSet())
        throw frontend::PFault("ﾃﾞｰﾀｾｯﾄｺﾝﾎﾟｰﾈﾝﾄが割り当てられていません。");
    if (!GetDataSet()->GetActive())
        throw frontend::PFault("ﾃﾞｰﾀｾｯﾄｺﾝﾎﾟｰﾈﾝﾄがｱｸﾃｨﾌﾞではありません。");
}

void frontend::Register()
{
    RegisterComponents(ComponentPage, {Describe<TDBFrontEnd>(
                                          "tavernwick/frontend/DBFrontEnd.h",
                                          "Fetches a record into the form, and posts the form to a table")});
}

} // namespace tavernwick
