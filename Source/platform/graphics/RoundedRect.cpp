#include <tavernwick/platform/graphics/RoundedRect.h>

#include <cmath>

// Figures are drawn row by row, which keeps them symmetrical, and only in the rows that show, which keeps
// huge ones quick.

namespace tavernwick {

namespace {

int RowsFromEdge(const QRect& bounds, int y)
{
    return std::min(y - bounds.top(), bounds.bottom() - y);
}

/// The pixels of the figure in a row; empty above and below it.
QRect Row(const TRoundedRect& figure, int y)
{
    const QRect& bounds = figure.Bounds;
    if (bounds.isEmpty() || RowsFromEdge(bounds, y) < 0)
        return {};

    // The ellipse passes through the middle of the outermost pixels, and takes in each pixel that it comes
    // within half a pixel of, across or down.
    const QSize corner = figure.Corner.boundedTo(bounds.size());
    const double radiusX = (corner.width() - 1) / 2.0;
    const double radiusY = (corner.height() - 1) / 2.0;
    const double rise = radiusY - RowsFromEdge(bounds, y);
    int inset = 0;
    if (rise > 0.5 && radiusX > 0) {
        const auto reach = [&](double at) { return radiusX * std::sqrt(1 - std::pow(at / radiusY, 2)); };
        inset = int(std::ceil(radiusX - std::max(reach(rise - 0.5), reach(rise) + 0.5)));
    }
    return {bounds.left() + inset, y, bounds.width() - 2 * inset, 1};
}

/// The pixels of a row that have the figure on all four sides.
QRect RowInterior(const TRoundedRect& figure, int y)
{
    const QRect narrower = Row(figure, y).adjusted(1, 0, -1, 0);
    if (narrower.isEmpty())
        return {};
    return narrower & Row(figure, y - 1).translated(0, 1) & Row(figure, y + 1).translated(0, -1);
}

/// Hands `draw` what remains of a row on either side of a hole in it.
void AroundHole(const QRect& row, const QRect& hole, const auto& draw)
{
    if (hole.isEmpty())
        return draw(row);
    draw(RectFromEdges(row.left(), row.top(), hole.left(), BottomEdge(row)));
    draw(RectFromEdges(RightEdge(hole), row.top(), RightEdge(row), BottomEdge(row)));
}

void ThinOutline(TCanvas& canvas, const TRoundedRect& figure, const TPen& pen)
{
    const QRect& bounds = figure.Bounds;
    const QRect shown = bounds & canvas.ClipRect();
    const auto draw = [&](const QRect& run) {
        if (pen.Style == psSolid)
            return canvas.FillRect(run, pen.Color);
        // Dashes are counted from the middle of the top and of the bottom.
        const QRect part = run & shown;
        for (int x = part.left(); x <= part.right(); ++x) {
            if (pen.Marks(std::abs(x - bounds.center().x()) + RowsFromEdge(bounds, run.top())))
                canvas.FillRect({x, run.top(), 1, 1}, pen.Color);
        }
    };
    for (int y = shown.top(); y <= shown.bottom(); ++y)
        AroundHole(Row(figure, y), RowInterior(figure, y), draw);
}

void WideOutline(TCanvas& canvas, const TRoundedRect& figure, const TPen& pen)
{
    const int before = pen.Width / 2;
    const int after = (pen.Width - 1) / 2;
    const QSize corner = figure.Corner.boundedTo(figure.Bounds.size());
    const TRoundedRect outer{figure.Bounds.adjusted(-before, -before, after, after),
                             corner + QSize(1, 1) * (pen.Width - 1)};
    const TRoundedRect inner{Shrunk(outer.Bounds, pen.Width), corner - QSize(1, 1) * (pen.Width + 1)};
    const QRect shown = outer.Bounds & canvas.ClipRect();
    for (int y = shown.top(); y <= shown.bottom(); ++y)
        AroundHole(Row(outer, y), Row(inner, y), [&](const QRect& run) { canvas.FillRect(run, pen.Color); });
}

} // namespace

void FillRoundedRect(TCanvas& canvas, const TRoundedRect& figure, const TBrush& brush)
{
    if (figure.Bounds.isEmpty())
        return;
    const QRect shown = figure.Bounds & canvas.ClipRect();
    const int curved = std::clamp(figure.Corner.height(), 0, figure.Bounds.height()) / 2;
    canvas.FillRect(figure.Bounds.adjusted(0, curved, 0, -curved), brush);
    for (int y = shown.top(); y <= shown.bottom(); ++y) {
        if (RowsFromEdge(figure.Bounds, y) < curved)
            canvas.FillRect(Row(figure, y), brush);
    }
}

void OutlineRoundedRect(TCanvas& canvas, const TRoundedRect& figure, const TPen& pen)
{
    if (figure.Bounds.isEmpty() || pen.Style == psClear)
        return;
    if (pen.Width > 1)
        WideOutline(canvas, figure, pen);
    else if (figure.Corner.isEmpty() && pen.Style == psSolid)
        canvas.FrameRect(figure.Bounds, pen.Color);
    else
        ThinOutline(canvas, figure, pen);
}

} // namespace tavernwick
