#include <tavernwick/platform/stringgrid/GridCells.h>

#include <utility>

namespace tavernwick {

void GridCells::Resize(int columns, int rows)
{
    m_rows.resize(rows);
    if (std::exchange(m_columns, columns) == columns)
        return;
    for (std::vector<QString>& row : m_rows) {
        if (!row.empty())
            row.resize(columns);
    }
}

const QString& GridCells::Get(int column, int row) const
{
    static const QString empty;
    return m_rows[row].empty() ? empty : m_rows[row][column];
}

void GridCells::Set(int column, int row, const QString& text)
{
    m_rows[row].resize(m_columns);
    m_rows[row][column] = text;
}

void GridCells::MoveColumn(int from, int to)
{
    for (std::vector<QString>& row : m_rows) {
        if (!row.empty())
            MoveElement(row, from, to);
    }
}

} // namespace tavernwick
