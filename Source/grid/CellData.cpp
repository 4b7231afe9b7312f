/*
 * Points at one grid cell by column and row, and passes typed reads and writes on to the grid. The
 * position is checked again at each access, because the grid may have shrunk since it was set.
 * Numbers are written through SetNumber, while a date becomes a number or a text by the rules of
 * its column.
 */
#include <tavernwick/grid/CellData.h>

#include <tavernwick/common/NumberText.h>
#include <tavernwick/grid/QDBGrid.h>

#include <cmath>

namespace tavernwick {

namespace {

int InsideOrNone(int index, int count)
{
    return index >= 0 && index < count ? index : -1;
}

} // namespace

TCellData::TCellData(TQDBGrid& grid) : m_grid(grid), m_col(grid.GetCol()), m_row(grid.GetRow()) {}

int TCellData::GetCol() const
{
    return m_grid.HasColumn(m_col) ? m_col : -1;
}

int TCellData::GetRow() const
{
    return InsideOrNone(m_row, m_grid.GetRowCount());
}

void TCellData::SetCol(int col)
{
    m_col = m_grid.HasColumn(col) ? col : -1;
}

void TCellData::SetRow(int row)
{
    // A row outside is stored as -1 and stays outside even if the grid grows later.
    m_row = InsideOrNone(row, m_grid.GetRowCount());
}

QString TCellData::GetAsString() const
{
    return IsValid() ? m_grid.GetFieldAt(m_col, m_row) : QString();
}

void TCellData::SetAsString(const QString& text)
{
    if (IsValid())
        m_grid.SetFieldAt(m_col, m_row, text);
}

long double TCellData::GetAsFloat() const
{
    QString text;
    return IsValid() ? m_grid.GetNumberAt(m_col, m_row, text).ToFloat().value_or(0) : 0;
}

void TCellData::SetAsFloat(long double value)
{
    // The check must come first, as m_col may be -1 and is used as an index below.
    if (IsValid())
        SetNumber(CountedDecimals(Decimal(value), m_grid.GetGridColumns()[m_col].GetfpLength()));
}

qint64 TCellData::GetAsInteger() const
{
    QString mode;
    return IsValid() ? m_grid.GetIntegerAt(m_col, m_row, mode) : 0;
}

Currency TCellData::GetAsCurrency() const
{
    QString text;
    return IsValid() ? AmountOf(m_grid.GetNumberAt(m_col, m_row, text)) : Currency();
}

void TCellData::SetNumber(const Decimal& value)
{
    if (IsValid())
        m_grid.SetNumberAt(m_col, m_row, value);
}

TDateTime TCellData::GetAsDateTime() const
{
    QString text;
    return IsValid() ? m_grid.GetDateAt(m_col, m_row, text) : BlankDate;
}

void TCellData::SetAsDateTime(TDateTime value)
{
    if (!IsValid())
        return;
    // With a whole kind, 45000.75 is written as 45000, and the time of day is lost. Other numeric
    // kinds keep the .75, as far as their decimals allow.
    const ColumnRules& rules = m_grid.GetGridColumns()[m_col].GetRules();
    if (rules.IsNumeric())
        SetAsFloat(rules.IsWhole() ? std::trunc(value) : value);
    else if (rules.kind == ntgDontCare)
        SetAsString(FormatDateTime(WholeMomentMask, value));
    else if (rules.kind != ntgWareki)
        SetAsString(FormatDateTime(MomentMask(rules.Form()), value));
}

} // namespace tavernwick
