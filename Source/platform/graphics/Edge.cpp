#include <tavernwick/platform/graphics/Edge.h>

#include <QScopedValueRollback>

namespace tavernwick {

namespace {

struct TRingColors {
    TColor TopLeft;
    TColor BottomRight;
};

TRingColors RingColors(const TEdge& edge, bool inner)
{
    // By look, then outer or inner, then raised or sunken.
    static constexpr TRingColors relief[2][2][2] = {
        {{{cl3DLight, cl3DDkShadow}, {clBtnShadow, clBtnHighlight}},
         {{clBtnHighlight, clBtnShadow}, {cl3DDkShadow, cl3DLight}}},
        {{{clBtnHighlight, cl3DDkShadow}, {cl3DDkShadow, clBtnHighlight}},
         {{cl3DLight, clBtnShadow}, {clBtnShadow, cl3DLight}}},
    };
    if (edge.Look == TEdge::Normal || edge.Look == TEdge::Soft)
        return relief[edge.Look][inner][(inner ? edge.Inner : edge.Outer) == TEdge::Sunken];

    const bool second = inner && edge.Outer != TEdge::None;
    const TColor color =
        edge.Look == TEdge::Flat ? (second ? clBtnFace : clBtnShadow) : (second ? clWindow : clWindowFrame);
    return {color, color};
}

/// An empty rectangle has no ring and keeps its place.
QRect InsideRing(const QRect& rect, Qt::Edges sides)
{
    if (rect.isEmpty())
        return rect;
    const auto has = [&](Qt::Edge side) { return int(sides.testFlag(side)); };
    return rect.adjusted(has(Qt::LeftEdge), has(Qt::TopEdge), -has(Qt::RightEdge), -has(Qt::BottomEdge));
}

QRect DrawRing(TCanvas& canvas, const QRect& rect, TRingColors colors, Qt::Edges sides)
{
    if (rect.isEmpty())
        return rect;
    const auto side = [&](Qt::Edge which, QPoint first, QPoint last, TColor color) {
        if (sides & which)
            canvas.FillRect({first, last}, color);
    };
    side(Qt::LeftEdge, rect.topLeft(), rect.bottomLeft(), colors.TopLeft);
    side(Qt::TopEdge, rect.topLeft(), rect.topRight(), colors.TopLeft);
    side(Qt::RightEdge, rect.topRight(), rect.bottomRight(), colors.BottomRight);
    side(Qt::BottomEdge, rect.bottomLeft(), rect.bottomRight(), colors.BottomRight);
    return InsideRing(rect, sides);
}

} // namespace

QRect DrawEdge(TCanvas& canvas, QRect rect, const TEdge& edge)
{
    if (edge.Outer != TEdge::None)
        rect = DrawRing(canvas, rect, RingColors(edge, false), edge.Sides);
    if (edge.Inner != TEdge::None)
        rect = DrawRing(canvas, rect, RingColors(edge, true), edge.Sides);
    return rect;
}

QRect Frame3D(TCanvas& canvas, QRect rect, TColor topLeft, TColor bottomRight, int width)
{
    for (int ring = 0; ring < width && !rect.isEmpty(); ++ring)
        rect = DrawRing(canvas, rect, {topLeft, bottomRight}, AllSides);
    return rect;
}

QRect DrawPushButton(TCanvas& canvas, const QRect& rect, bool pushed)
{
    const TEdge::TRing ring = pushed ? TEdge::Sunken : TEdge::Raised;
    const QRect interior = DrawEdge(canvas, rect, {ring, ring, TEdge::Soft});
    canvas.FillRect(interior, clBtnFace);
    return interior;
}

QRect InsidePushButton(const QRect& rect)
{
    return InsideRing(InsideRing(rect, AllSides), AllSides);
}

void DrawEmbossedText(TCanvas& canvas, const QRect& rect, const TTextBlock& text, TAlignment alignment)
{
    const QScopedValueRollback highlight(canvas.FontColor, clBtnHighlight);
    canvas.DrawText(rect.translated(1, 1), text, alignment);
    canvas.FontColor = clBtnShadow;
    canvas.DrawText(rect, text, alignment);
}

} // namespace tavernwick
