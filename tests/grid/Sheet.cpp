/*
 * Sets up a form's grid for tests and turns its cells and events into short strings. The
 * constructor stores the columns, then connects four of the grid's signals, each of which adds a
 * line to the log. Cells and Fill share one notation, bars between rows and commas between cells,
 * and both pass over column 0 and the fixed rows.
 */
#include "Sheet.h"

namespace tavernwick::test {

Sheet::Sheet(QString columns, int rows)
{
    FComposission = false;
    grid->setGeometry(10, 100, 500, 300);
    // The leading {} stands for column 0, which RowHeaders reads, so "{},{}" becomes "[{},{},{}]".
    grid->GetGridColumns().SetText("[{}," + columns.replace(u'\'', u'"') + "]");
    grid->SetRowCount(rows + 1);

    const auto logCell = [this](const char* event) {
        // Copies the pointer and not the text, so event must outlive the connection, as a literal
        // does.
        return [=, this](QObject*, int col, int row) {
            log << QString("%1(%2,%3)").arg(event).arg(col).arg(row);
        };
    };
    connect(grid, &TQDBGrid::OnModified, this, logCell("Modified"));
    connect(grid, &TQDBGrid::OnEditError, this, logCell("Error"));
    connect(grid, &TQDBGrid::OnAutoAppended, this, logCell("Appended"));
    connect(grid, &TQDBGrid::OnOutOfCells, this, [this](QObject*, crDirection direction) {
        log << QMetaEnum::fromType<crDirection>().valueToKey(direction);
    });
}

QString Sheet::Cells() const
{
    QStringList rows;
    for (int row = grid->GetFixedRows(); row < grid->GetRowCount(); ++row) {
        QStringList cells;
        for (int col = 1; col < grid->GetColCount(); ++col)
            cells << grid->GetCells(col, row);
        rows << cells.join(u',');
    }
    return rows.join(u'|');
}

void Sheet::Fill(const QString& cells)
{
    int row = grid->GetFixedRows();
    // An empty string splits into one empty text, so Fill("") still writes to the first data cell.
    for (const QString& line : cells.split(u'|')) {
        int col = 1;
        for (const QString& text : line.split(u','))
            grid->GetCellData(col++, row)->SetAsString(text);
        ++row;
    }
}

QString Sheet::RowHeaders() const
{
    QStringList headers;
    for (int row = grid->GetFixedRows(); row < grid->GetRowCount(); ++row)
        headers << grid->GetCells(0, row);
    return headers.join(u',');
}

void Sheet::DragTo(QPoint from, QPoint to) const
{
    // The window gets the events, hence the mapping from view to form. The button stays down until
    // Drop.
    QTest::mousePress(windowHandle(), Qt::LeftButton, {}, grid->viewport()->mapTo(this, from));
    QTest::mouseMove(windowHandle(), grid->viewport()->mapTo(this, to));
}

void Sheet::Drop(QPoint at) const
{
    QTest::mouseRelease(windowHandle(), Qt::LeftButton, {}, grid->viewport()->mapTo(this, at));
}

} // namespace tavernwick::test
