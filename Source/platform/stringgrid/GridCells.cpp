/*
 * Stores rows of unequal length, where a cell past the end of its row reads as empty.
 */
#include <tavernwick/platform/stringgrid/GridCells.h>

#include <utility>

namespace tavernwick {

void GridCells::Resize(int columns, int rows)
{
    m_rows.resize(rows);
    // Growing needs no work on the rows, as they lengthen only when written.
    if (std::exchange(m_columns, columns) <= columns)
        return;
    for (std::vector<QString>& row : m_rows) {
        if (int(row.size()) > columns)
            row.resize(columns);
    }
}

const QString& GridCells::Get(int column, int row) const
{
    static const QString empty;
    return column < int(m_rows[row].size()) ? m_rows[row][column] : empty;
}

void GridCells::Set(int column, int row, const QString& text)
{
    std::vector<QString>& cells = m_rows[row];
    if (column >= int(cells.size()))
        cells.resize(column + 1);
    cells[column] = text;
}

void GridCells::MoveColumn(int from, int to)
{
    for (std::vector<QString>& row : m_rows) {
        if (int(row.size()) > qMin(from, to)) {
            // Both places must exist for the rotation. A row that ends before both has only empty
            // cells there and is skipped.
            row.resize(qMax<size_t>(row.size(), qMax(from, to) + 1));
            MoveElement(row, from, to);
        }
    }
}

} // namespace tavernwick
