/*
 * Carries out the column setters that do more than store a value, and passes changes on to the
 * grid. Limits go through ColumnRules, which may answer with a message for the user. Changes to
 * the look go through SetShown, which reports only real ones. TGridColumns::Update then refreshes
 * one column or all of them.
 */
#include <tavernwick/grid/GridColumn.h>

#include <tavernwick/grid/QDBGrid.h>

namespace tavernwick {

TGridColumn::TGridColumn(TGridColumns& columns) : TCollectionItem(columns), m_dataSet(&columns.GetOwner()) {}

TGridColumns& TGridColumn::Columns() const
{
    return static_cast<TGridColumns&>(GetCollection());
}

QString TGridColumn::GetDisplayName() const
{
    return m_text.isEmpty() ? TCollectionItem::GetDisplayName() : m_text;
}

bool TGridColumn::IsAlwaysStored(const QMetaProperty& property) const
{
    // NumericType, which is read before them, gives these other defaults.
    static const QByteArrayList names = {"MaxValue", "MinValue", "MaxLength"};
    // With a numeric type set, a limit equal to the plain default must still be written out, or
    // reading NumericType back would leave that type's own limit in place.
    return m_rules.kind != ntgDontCare && names.contains(property.name());
}

void TGridColumn::SetMaxValue(long double value)
{
    const long double before = m_rules.maxValue;
    if (const QString complaint = m_rules.SetMaxValue(value, Columns().GetOwner().IsDesigning());
        !complaint.isEmpty())
        ShowMessage(complaint);
    else if (m_rules.maxValue != before)
        Changed();
}

void TGridColumn::SetMinValue(long double value)
{
    if (const QString complaint = m_rules.SetMinValue(value, Columns().GetOwner().IsDesigning());
        !complaint.isEmpty())
        ShowMessage(complaint);
}

// Turning it on clears the fixed text through SetShown, because SetFixedText refuses once m_stay
// is true. Loaded calls this again, which drops a text that was read in before Stay.
void TGridColumn::SetStay(bool value)
{
    m_stay = value;
    if (m_stay)
        SetShown(m_fixedText, {});
}

void TGridColumn::SetAutoSize(bool value)
{
    // Leaves early so that setting false on a column without it does not take it from the column
    // that has it.
    if (value == m_autoSize)
        return;
    // Clears the flag everywhere, this column included, which keeps it on one column at most.
    for (TGridColumn* column : Columns().GetItems())
        column->m_autoSize = false;
    m_autoSize = value;
    if (!Columns().GetOwner().IsDesigning())
        Changed();
}

void TGridColumn::SetFixedText(const QString& value)
{
    if (TakesFixedLook())
        SetShown(m_fixedText, value);
}

void TGridColumn::SetFixedFontColor(TColor value)
{
    if (TakesFixedLook())
        SetShown(m_fixedFontColor, value);
}

void TGridColumn::SetFixedFontHeight(int value)
{
    if (TakesFixedLook())
        SetShown(m_fixedFontHeight, value);
}

// Several heights round to one size, so setting the size that a font has must not move its height.

void TGridColumn::SetFontSize(int value)
{
    if (value != GetFontSize())
        SetFontHeight(FontSizeToHeight(value));
}

void TGridColumn::SetCellFontSize(int value)
{
    if (value != GetCellFontSize())
        SetCellFontHeight(FontSizeToHeight(value));
}

void TGridColumn::SetFixedFontSize(int value)
{
    if (value != GetFixedFontSize())
        SetFixedFontHeight(FontSizeToHeight(value));
}

void TGridColumn::Assign(const TCollectionItem& source)
{
    const auto* other = qobject_cast<const TGridColumn*>(&source);
    if (!other)
        return TCollectionItem::Assign(source);

    // The setters each report their own change, so they run inside one bracket of the collection.
    Columns().InBracket([&] {
        SetAlignment(other->m_alignment);
        SetAutoSelect(other->m_autoSelect);
        SetAutoSequence(other->m_autoSequence);
        // Copying true would take the automatic width away from another column of this collection,
        // perhaps from the source itself.
        SetAutoSize(false);
        SetCellColor(other->m_cellColor);
        SetCellFontColor(other->m_cellFontColor);
        SetCellFontHeight(other->m_cellFontHeight);
        SetCharCase(other->m_charCase);
        SetDataSet(other->GetDataSet());
        SetExitKeys(other->m_exitKeys);
        SetFixedFontColor(other->m_fixedFontColor);
        SetFixedFontHeight(other->m_fixedFontHeight);
        SetFixedText(other->m_fixedText);
        SetFontColor(other->m_fontColor);
        SetFontHeight(other->m_fontHeight);
        SetImeMode(other->m_imeMode);
        SetLookup(other->m_lookup);
        m_rules = other->m_rules; // as a whole, since each of their setters would reset the others
        SetNeed(other->m_need);
        SetStay(other->m_stay);
        // The title is emptied, not kept, so the copy falls back on the inherited display name
        // until it gets a text.
        SetText({});
        SetTimeStamp(other->m_timeStamp);
        SetTitleAlignment(other->m_titleAlignment);
        SetWidth(other->m_width);
        SetWordWrap(other->m_wordWrap);
    });
}

void TGridColumns::Update(TCollectionItem* item)
{
    // A null item means that the collection changed as a whole.
    item ? m_grid.UpdateColumn(item->GetIndex()) : m_grid.UpdateColumns();
}

} // namespace tavernwick
