/*
 * Ties a column to the control that shows it and carries the value both ways. SetFieldName and
 * Loaded only mark an item as seeking a control; GetControl has the form indexed while that mark
 * stands, and TakeControl clears it. Fetch shows the stored value through a view and records value
 * and control state by row. Decided compares the present pair with those records, so that Decide
 * knows whether the control was touched before it chooses what to write.
 */
#include <tavernwick/frontend/DBFrontEndItems.h>

#include <tavernwick/frontend/DBFrontEnd.h>
#include <tavernwick/frontend/private/View.h>

#include <algorithm>

namespace tavernwick {

using namespace frontend;

TDBFrontEndItem::TDBFrontEndItem(TDBFrontEndItems& items)
    : TCollectionItem(items), m_frontEnd(items.GetOwner()), m_control(&m_frontEnd)
{
}

QWidget* TDBFrontEndItem::GetControl() const
{
    if (m_seeksControl)
        m_frontEnd.IndexControls();
    return m_control.Get();
}

void TDBFrontEndItem::SetControl(QWidget* control)
{
    // An explicit choice, null included, ends a pending search, which would otherwise overwrite it
    // later.
    m_seeksControl = false;
    m_control.Set(control);
}

QString TDBFrontEndItem::GetControlName() const
{
    GetControl();
    return m_control.GetName();
}

void TDBFrontEndItem::SetControlName(const QString& name)
{
    m_seeksControl = false;
    m_control.SetName(name);
}

void TDBFrontEndItem::SetFieldName(const QString& name)
{
    const TDataSet* dataSet = m_frontEnd.GetDataSet();
    const bool binds = !IsLoading() && dataSet && dataSet->GetActive();
    // Asked before m_fieldName changes: GetControl may finish a pending search, and that search
    // goes by the old name. A control found this way stays with the item under its new name.
    const bool unbound = binds && !GetControl();
    m_fieldName = FullTrim(name);
    m_seeksControl = unbound && !m_fieldName.isEmpty();
    if (binds)
        SetField(GetField());
}

void TDBFrontEndItem::Loaded()
{
    // Designer has no open dataset with which the item could have been bound before it was stored.
    m_seeksControl = !m_fieldName.isEmpty() && m_control.GetName().isEmpty();
    // A format stored with the form takes precedence over the field's default.
    if (m_displayFormat.isEmpty())
        SetField(GetField());
}

void TDBFrontEndItem::TakeControl(const ControlIndex& index)
{
    // A search that finds nothing also ends here, since SetControl(null) clears the mark.
    if (m_seeksControl)
        SetControl(index.FindBoundControl(m_fieldName));
}

TField* TDBFrontEndItem::GetField() const
{
    const TDataSet* dataSet = m_frontEnd.GetDataSet();
    return dataSet && !m_fieldName.isEmpty() ? dataSet->FindField(m_fieldName) : nullptr;
}

void TDBFrontEndItem::SetField(const TField* field)
{
    if (field)
        m_displayFormat = DefaultDisplayFormat(*field);
}

void TDBFrontEndItem::SetText(const QString& text)
{
    if (std::exchange(m_text, text) != text)
        Changed();
}

QString TDBFrontEndItem::GetDisplayName() const
{
    return m_text.isEmpty() ? TCollectionItem::GetDisplayName() : m_text;
}

QString TDBFrontEndItem::GetSQLString() const
{
    return GetField() ? StoredLiteral(Describe()).Text() : QString();
}

QString TDBFrontEndItem::GetSQLStringNew() const
{
    return GetValid() ? Decided(*m_frontEnd.IndexControls()).literal.Text() : QString();
}

Column TDBFrontEndItem::Describe() const
{
    const TField* field = GetField();
    Column column{.name = m_fieldName,
                  .type = field ? std::optional(field->GetDataType()) : std::nullopt,
                  .scale = field ? ScaleOf(*field) : std::nullopt,
                  .stored = field ? field->GetValue() : FieldValue(),
                  .hasRecord = field && !field->GetDataSet()->IsEmpty(),
                  .integerType = m_integerType,
                  .indexOffset = m_indexOffset,
                  .separator = m_valuesSeparator,
                  .unicode = m_unicode,
                  .policy = {}};
    column.policy = PolicyOf(column, m_zeroAndNullIsNull);
    return column;
}

void TDBFrontEndItem::Fetch(const ControlIndex& index, TGridRow row)
{
    if (!m_shown)
        m_shown = std::make_shared<ShownCache>();
    // A copy, for a handler of the control may fetch again.
    const Shown shown = m_shown->Of(GetField(), m_displayFormat, m_frontEnd.GetThresholdDate());
    // Taken before the handlers run, so the value recorded below is the one from before Show.
    const Column column = Describe();
    const auto view = MakeView(column, GetControl(), index.GroupOf(m_fieldName), row);
    if (!view)
        return;
    // A handler may delete this item. Until the check after Show only locals are used;
    // m_fetchedByRow must not be touched once the pointer is null.
    const QPointer<QObject> alive(this); // the control's handlers run
    view->Show(shown);
    if (const auto state = alive ? view->State() : std::nullopt)
        m_fetchedByRow.insert(view->Row(), {column.stored, *state});
}

Written TDBFrontEndItem::Decided(const ControlIndex& index) const
{
    const Column column = Describe();
    const auto view = MakeView(column, GetControl(), index.GroupOf(m_fieldName), m_frontEnd.GetRow());
    if (!view)
        return {LeftOut, false};
    const auto state = view->State();
    // Both halves must match: if the stored value has changed since Fetch, the control counts as
    // touched even when its state is the same. A view without a state counts as touched too.
    const bool untouched = state && WasFetched({column.stored, *state}, view->Row());
    return Decide(column, untouched, [&] { return view->Read(); });
}

bool TDBFrontEndItem::WasFetched(const Fetched& now, int row) const
{
    // The row may have moved in its grid since.
    return m_fetchedByRow.value(row) == now ||
           std::find(m_fetchedByRow.begin(), m_fetchedByRow.end(), now) != m_fetchedByRow.end();
}

} // namespace tavernwick
