#pragma once

#include <tavernwick/platform/text/DateTime.h>
#include <tavernwick/platform/text/Decimal.h>

namespace tavernwick {

class TQDBGrid;

/// Reads and writes one cell of a grid as a typed value. A grid has a single one, which each GetCellData
/// points at another cell, so use it at once.
///
/// While it points outside the grid, writing does nothing, and reading gives an empty text, 0 or 1900-01-01.
class TCellData
{
public:
    /// Starts at the grid's current cell.
    explicit TCellData(TQDBGrid& grid);
    Q_DISABLE_COPY_MOVE(TCellData)

    // -1 outside the grid.
    int GetCol() const;
    int GetRow() const;
    void SetCol(int col);
    void SetRow(int row);

    /// As the grid's GetField and SetField.
    QString GetAsString() const;
    void SetAsString(const QString& text);

    // Only a numeric column has numbers. One that is written keeps four decimals, or the column's own when it
    // has more.
    long double GetAsFloat() const;
    void SetAsFloat(long double value);
    qint64 GetAsInteger() const;
    void SetAsInteger(qint64 value) { SetNumber(value); }
    Currency GetAsCurrency() const;
    void SetAsCurrency(Currency value) { SetNumber(value); }

    /// As the grid's GetDate.
    TDateTime GetAsDateTime() const;
    /// A numeric column takes the day number, a text column the date and time, an era column nothing.
    void SetAsDateTime(TDateTime value);

private:
    bool IsValid() const { return GetCol() >= 0 && GetRow() >= 0; }
    void SetNumber(const Decimal& value);

    TQDBGrid& m_grid;
    int m_col;
    int m_row;
};

} // namespace tavernwick
