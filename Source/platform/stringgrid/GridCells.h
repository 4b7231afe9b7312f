#pragma once

#include <QString>

#include <algorithm>
#include <vector>

namespace tavernwick {

/// Moves one element; those between the two places close up.
template <class T>
void MoveElement(std::vector<T>& elements, int from, int to)
{
    const auto at = [&](int index) { return elements.begin() + index; };
    if (from < to)
        std::rotate(at(from), at(from + 1), at(to + 1));
    else
        std::rotate(at(to), at(from), at(from + 1));
}

/// The texts of a grid. A row takes room for its cells up to the last one that was written, so that a long
/// grid that is written in one column stays small. The caller keeps the indexes inside.
class GridCells
{
public:
    /// Texts that fall outside are gone.
    void Resize(int columns, int rows);

    const QString& Get(int column, int row) const;
    void Set(int column, int row, const QString& text);
    void ClearRow(int row) { m_rows[row].clear(); }
    void MoveRow(int from, int to) { MoveElement(m_rows, from, to); }
    void MoveColumn(int from, int to);

private:
    std::vector<std::vector<QString>> m_rows;
    int m_columns = 0;
};

} // namespace tavernwick
