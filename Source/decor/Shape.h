#pragma once

#include <tavernwick/common/TagSlots.h>
#include <tavernwick/platform/controls/CustomControl.h>

namespace tavernwick::shapes {
Q_NAMESPACE

enum TKvShapeType : int {
    // Closed figures, which the brush fills.
    stcRectangle,
    stcSquare,
    stcRoundRect,
    stcRoundSquare,
    stcEllipse,
    stcCircle,
    // Lines through the middle, along two edges, and diagonals from the named corner.
    stcVertLine,
    stcHorLine,
    stcTopAndBottom,
    stcRightAndLeft,
    stcLeftTop,
    stcLeftBottom,
    // Quarter arcs that bulge towards the named corner.
    stcLTSector,
    stcLBSector,
    stcRTSector,
    stcRBSector,
    // The same, closed by their two radii.
    stcLTCSector,
    stcLBCSector,
    stcRTCSector,
    stcRBCSector,
    // Lines along one edge.
    stcLeftLine,
    stcTopLine,
    stcRightLine,
    stcBottomLine
};
Q_ENUM_NS(TKvShapeType)

} // namespace tavernwick::shapes

namespace tavernwick {
using namespace shapes;

/// A figure for framing and ruling a form. The parent shows wherever the figure is not.
class TKvShape : public TGraphicControl, public TagSlots<>
{
    Q_OBJECT
    Q_PROPERTY(tavernwick::shapes::TKvShapeType Shape READ GetShape WRITE SetShape)
    Q_PROPERTY(QColor PenColor READ GetPenColor WRITE SetPenColor)
    Q_PROPERTY(tavernwick::strokes::TPenStyle PenStyle READ GetPenStyle WRITE SetPenStyle)
    Q_PROPERTY(int PenWidth READ GetPenWidth WRITE SetPenWidth)
    Q_PROPERTY(QColor BrushColor READ GetBrushColor WRITE SetBrushColor)
    Q_PROPERTY(tavernwick::strokes::TBrushStyle BrushStyle READ GetBrushStyle WRITE SetBrushStyle)
    TAVERNWICK_POPUP_MENU_PROPERTY
    TAVERNWICK_TAGS(int)
    TAVERNWICK_LOADING_ENDS

public:
    explicit TKvShape(QWidget* parent = nullptr);

    TKvShapeType GetShape() const { return m_shape; }
    void SetShape(TKvShapeType shape) { SetLook(m_shape, KnownOr(*this, "Shape", shape, m_shape)); }
    TPen GetPen() const { return m_pen; }
    /// A negative width is taken as 0.
    void SetPen(TPen pen);
    TBrush GetBrush() const { return m_brush; }
    void SetBrush(const TBrush& brush) { SetLook(m_brush, brush); }

    // Pen and brush piece by piece, which is how Designer edits them.
    TColor GetPenColor() const { return m_pen.Color; }
    void SetPenColor(TColor color) { SetLook(m_pen.Color, color); }
    TPenStyle GetPenStyle() const { return m_pen.Style; }
    void SetPenStyle(TPenStyle style)
    {
        SetLook(m_pen.Style, KnownOr(*this, "PenStyle", style, m_pen.Style));
    }
    int GetPenWidth() const { return m_pen.Width; }
    void SetPenWidth(int width) { SetPen({m_pen.Color, width, m_pen.Style}); }
    TColor GetBrushColor() const { return m_brush.Color; }
    void SetBrushColor(TColor color) { SetLook(m_brush.Color, color); }
    TBrushStyle GetBrushStyle() const { return m_brush.Style; }
    void SetBrushStyle(TBrushStyle style)
    {
        SetLook(m_brush.Style, KnownOr(*this, "BrushStyle", style, m_brush.Style));
    }

    QSize sizeHint() const override { return {65, 65}; }

protected:
    void Paint(TPainterCanvas& canvas) override;
    /// For a request from the keyboard, OnContextPopup gets (-1, -1) and the menu opens at the top-left
    /// corner.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    TKvShapeType m_shape = stcRectangle;
    TPen m_pen;
    TBrush m_brush;
};

} // namespace tavernwick
