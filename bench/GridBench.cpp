/*
 * Sets TQDBGrid beside QTableWidget for the time and memory of filling and for painting, then
 * beside smaller grids of its own kind to see how its cost grows with the rows. The Fill overloads
 * put the same texts into either widget, which lets the FillNew and ShowFilled templates serve
 * both.
 */
#include "Bench.h"

#include <tavernwick/grid/QDBGrid.h>

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>

#include <malloc.h>

using namespace tavernwick;

namespace {

constexpr int Columns = 10;
constexpr int ManyRows = 100000;

QString TextAt(int col, int row)
{
    // Unique for columns 1 to 10: column 10 of row 1 gives 20, and column 1 of row 2 gives 21.
    return QString::number(row * Columns + col);
}

void Fill(TQDBGrid& grid, int rows)
{
    // One more each way, as row 0 and column 0 get none of the texts.
    grid.SetColCount(Columns + 1);
    grid.SetRowCount(rows + 1);
    grid.GetGridColumns()[0].SetAutoSequence(1);
    for (int row = 1; row <= rows; ++row) {
        for (int col = 1; col <= Columns; ++col)
            grid.SetCells(col, row, TextAt(col, row));
    }
}

void Fill(QTableWidget& table, int rows)
{
    table.setColumnCount(Columns);
    table.setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < Columns; ++col)
            table.setItem(row, col, new QTableWidgetItem(TextAt(col + 1, row + 1)));
    }
}

double MegabytesInUse()
{
    // Large blocks are mapped outside the arena that uordblks counts, so hblkhd is added.
    const auto heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// Returns the megabytes that the filled widget took.
template <class Widget>
double FillNew()
{
    const double before = MegabytesInUse();
    Widget widget;
    Fill(widget, ManyRows);
    // Measured while the widget still lives, so its destruction does not lower the figure.
    return MegabytesInUse() - before;
}

// The returned work refers to the widget, which must outlive it. The pixmap is its own and is
// drawn over in each call.
template <class Widget>
bench::Work ShowFilled(Widget& widget, int rows)
{
    Fill(widget, rows);
    widget.resize(760, 600);
    widget.show();
    QCoreApplication::processEvents();
    // Unlike repaint, this is sure to reach the headers and the view inside the frame.
    return [&widget, screen = QPixmap(widget.size())]() mutable { widget.render(&screen); };
}

void AppendRows(int rows)
{
    TQDBGrid grid;
    grid.GetGridColumns()[0].SetAutoSequence(1);
    grid.GetGridColumns()[1].SetText("amount");
    grid.GetGridColumns()[1].SetNumericType(ntgInteger);
    grid.show();
    // Starts at 2, so 10,000 rows take 9,999 appends.
    for (int row = 2; row <= rows; ++row) {
        grid.AppendLine();
        grid.SetField("amount", row, TextAt(0, row));
    }
}

} // namespace

TAVERNWICK_BENCHMARK(grid)
{
    bench::Compare("grid: fill 100,000 x 10", FillNew<TQDBGrid>, "QTableWidget", FillNew<QTableWidget>, 0.5);
    bench::Report("grid: memory for them", FillNew<TQDBGrid>(), "QTableWidget", FillNew<QTableWidget>(), "MB",
                  0.5);

    TQDBGrid large;
    TQDBGrid small;
    QTableWidget table;
    table.horizontalHeader()->setDefaultSectionSize(large.GetDefaultColWidth() + 1);
    table.verticalHeader()->setDefaultSectionSize(large.GetDefaultRowHeight() + 1);
    const bench::Work paintLarge = ShowFilled(large, ManyRows);
    bench::Compare("grid: repaint a screenful", paintLarge, "QTableWidget", ShowFilled(table, ManyRows), 1);
    // A thousand times the rows, for a goal of at most a fifth more time.
    bench::Compare("grid: repaint with 100,000 rows", paintLarge, "with 100 rows", ShowFilled(small, 100),
                   1.2);

    bench::Compare(
        "grid: append and set 10,000 rows", [] { AppendRows(10000); }, "1,000 rows", [] { AppendRows(1000); },
        15);
}
