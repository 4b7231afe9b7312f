/*
 * Draws closed figures, quarters of an ellipse and straight lines; only the closed ones use the
 * brush. DrawFigure caps the pen first, then hands closed shapes to DrawClosed, which fits their
 * box to the pen. The others take an arc from SectorCentre, lines from Lines, or both for a sector
 * with straight sides.
 */
#include <tavernwick/decor/private/Figures.h>

#include <tavernwick/platform/graphics/RoundedRect.h>

#include <QLine>

#include <optional>

namespace tavernwick {

namespace {

/// The box of a closed figure, moved inward so that the whole pen shows.
QRect ClosedBox(QSize size, int penWidth, bool square)
{
    // A size of 20 by 10 and a pen of 3 give a box from (1, 1) to (18, 8), and the pen reaches one
    // pixel beyond it on each side. A square in the same room gets a side of 8 and runs from (6,
    // 1) to (13, 8).
    QPoint topLeft(penWidth / 2, penWidth / 2);
    size -= QSize(1, 1) * std::max(penWidth - 1, 0);
    if (square) {
        const int side = std::min(size.width(), size.height());
        topLeft += QPoint((size.width() - side) / 2, (size.height() - side) / 2);
        size = {side, side};
    }
    // A pen that is wider than the figure turns the box inside out, and covers it.
    return QRect::span(topLeft, topLeft + QPoint(size.width() - 1, size.height() - 1));
}

void DrawClosed(TCanvas& canvas, TKvShapeType shape, QSize size)
{
    const bool square = shape == stcSquare || shape == stcRoundSquare || shape == stcCircle;
    const QRect box = ClosedBox(size, canvas.Pen.Width, square);
    if (shape == stcRectangle || shape == stcSquare)
        return canvas.Rectangle(box);

    const int corner = std::min(box.width(), box.height()) / 4;
    const TRoundedRect figure = shape == stcEllipse || shape == stcCircle
                                    ? TRoundedRect::Ellipse(box)
                                    : TRoundedRect{box, {corner, corner}};
    // The fill comes first, so that it cannot cover the inner half of the outline.
    FillRoundedRect(canvas, figure, canvas.Brush);
    OutlineRoundedRect(canvas, figure, canvas.Pen);
}

/// The corner on which the ellipse of a sector is centred.
std::optional<QPoint> SectorCentre(TKvShapeType shape, int w, int h)
{
    // clang-format off
    switch (shape) {
    case stcLTSector: case stcLTCSector: return QPoint(w, h);
    case stcLBSector: case stcLBCSector: return QPoint(w, 0);
    case stcRTSector: case stcRTCSector: return QPoint(0, h);
    case stcRBSector: case stcRBCSector: return QPoint(0, 0);
    default:                             return {};
    }
    // clang-format on
}

QList<QLine> Lines(TKvShapeType shape, int w, int h, int penWidth)
{
    // The single edge lines and the straight sides of sectors move in by the pen: a width of 20
    // and a pen of 3 put the right one at 17.
    const int right = w - penWidth;
    const int bottom = h - penWidth;
    // clang-format off
    switch (shape) {
    case stcVertLine:     return {{w / 2, 0, w / 2, h}};
    case stcHorLine:      return {{0, h / 2, w, h / 2}};
    case stcTopAndBottom: return {{0, 0, w, 0}, {0, h - 1, w, h - 1}};
    case stcRightAndLeft: return {{0, 0, 0, h}, {w - 1, 0, w - 1, h}};
    case stcLeftTop:      return {{0, 0, w, h}};
    case stcLeftBottom:   return {{0, h, w, 0}};
    case stcLTCSector:    return {{0, bottom, right, bottom}, {right, bottom, right, 0}};
    case stcLBCSector:    return {{0, 0, right, 0}, {right, 0, right, bottom}};
    case stcRTCSector:    return {{0, 0, 0, bottom}, {0, bottom, right, bottom}};
    case stcRBCSector:    return {{0, bottom, 0, 0}, {0, 0, right, 0}};
    case stcLeftLine:     return {{0, 0, 0, h}};
    case stcTopLine:      return {{0, 0, w, 0}};
    case stcRightLine:    return {{right, 0, right, h}};
    case stcBottomLine:   return {{0, bottom, w, bottom}};
    default:              return {};
    }
    // clang-format on
}

} // namespace

void DrawFigure(TCanvas& canvas, TKvShapeType shape, QSize size)
{
    const int w = size.width();
    const int h = size.height();
    // No pen can cover more than this one does.
    canvas.Pen.Width = std::min(canvas.Pen.Width, 2 * (w + h));
    // Relies on the closed shapes standing first in the enumeration, up to stcCircle.
    if (shape <= stcCircle)
        return DrawClosed(canvas, shape, size);

    // The ellipse has twice the figure's size, so that just one quarter of it lies over the
    // figure. For stcLBSector at 30 by 20 its box starts at (0, -20) and measures 60 by 40, which
    // leaves the lower left quarter.
    if (const auto centre = SectorCentre(shape, w, h))
        OutlineRoundedRect(canvas, TRoundedRect::Ellipse({*centre - QPoint(w, h), size * 2}), canvas.Pen);
    for (const QLine& line : Lines(shape, w, h, std::max(canvas.Pen.Width, 1)))
        canvas.Line(line.p1(), line.p2());
}

} // namespace tavernwick
