#include <tavernwick/decor/private/ButtonFace.h>

#include <tavernwick/platform/graphics/Edge.h>
#include <tavernwick/platform/graphics/RoundedRect.h>
#include <tavernwick/platform/text/Numbers.h>

namespace tavernwick {

namespace {

/// Rings from the outside in. `ratio` times as quickly as needed to reach `centre` in the last ring.
void FillRoundGradient(TCanvas& canvas, const TRoundedRect& face, TColor rim, TColor centre, int ratio)
{
    if (face.Bounds.isEmpty())
        return;
    const int rings = int(Round(std::min(face.Bounds.width(), face.Bounds.height()) / 2.0 + 0.5));
    const QColor from = rim;
    const QColor to = centre;
    QColor painted;
    for (int ring = 0; ring <= rings && painted != to; ++ring) {
        const auto channel = [&](int first, int last) {
            const float step = float(last - first) / rings * ratio;
            const float reach = std::abs(last - first);
            return first + int(std::clamp(ring * step, -reach, reach));
        };
        const QColor color(channel(from.red(), to.red()), channel(from.green(), to.green()),
                           channel(from.blue(), to.blue()));
        if (std::exchange(painted, color) != color)
            FillRoundedRect(canvas, {Shrunk(face.Bounds, ring), face.Corner}, {color});
    }
}

/// One painting of a face. Gradients always cover the whole button; plain fills and edges keep to the room
/// that the steps before them have left.
class FacePainter
{
public:
    FacePainter(TCanvas& canvas, const TQBtn& button) : m_canvas(canvas), m_button(button)
    {
        if (button.GetInvertGradient())
            std::swap(m_start, m_end);
    }

    QRect Paint(bool hot)
    {
        if (m_button.GetFlat())
            PaintFlat(hot);
        else if (m_pressed)
            PaintPressed();
        else
            PaintUp();
        if (m_button.GetState() == bsExclusive)
            FillLatched();
        if (m_button.GetHotTrack())
            DrawTrackFrame();
        return m_button.GetGuideVisible() ? Shrunk(m_room, 1) : m_room;
    }

private:
    void PaintUp()
    {
        if (m_gradient) {
            DrawThinEdge();
            FillUpBesideEdge();
        }
        if (m_button.GetThinBevel())
            DrawThinEdge();
        else if (!m_gradient)
            m_room = DrawPushButton(m_canvas, m_room, false);
    }

    void PaintPressed()
    {
        if (m_button.GetThinBevel()) {
            m_room = Shrunk(m_room, 1);
            FillDown();
            DrawThinEdge();
        } else {
            if (m_dual)
                m_room = DrawPushButton(m_canvas, m_room, true);
            if (m_reverses)
                m_room = Shrunk(m_room, 1);
            FillDown();
        }
        m_room = Shrunk(m_room, -1);
    }

    void PaintFlat(bool hot)
    {
        if (hot && m_pressed) {
            if (m_reverses)
                m_room.adjust(1, 0, -1, 0);
            FillDown();
            DrawThinEdge();
        } else if (hot) {
            DrawThinEdge();
            if (m_gradient)
                FillUpBesideEdge();
        } else if (!m_button.GetTransparent()) {
            FillAtRest();
        }
        m_room = Shrunk(m_room, 1);
    }

    void FillAtRest()
    {
        if (!m_gradient)
            return m_canvas.FillRect(m_room, m_button.GetColor());
        m_room.adjust(1, 0, -1, 0);
        if (m_pressed && !m_dual)
            FillDown();
        else
            FillGradient(m_start, m_end);
    }

    /// A dual gradient leaves the shaded side of the edge in sight.
    void FillUpBesideEdge()
    {
        FillGradient(m_start, m_end,
                     m_button.GetGradientDirection() == gdVertical ? QMargins(0, 0, 1, 0)
                                                                   : QMargins(0, 0, 0, 1));
    }

    void FillDown()
    {
        const TColor color = m_button.GetDownColor();
        if (m_reverses)
            FillGradient(m_end, m_start);
        else if (m_gradient && !m_dual)
            FillGradient(color, color);
        else
            m_canvas.FillRect(m_room, color);
    }

    void FillLatched()
    {
        if (m_reverses)
            FillGradient(m_end, m_start);
        else
            m_canvas.FillRect(m_room, m_button.GetDownColor());
    }

    void FillGradient(TColor outer, TColor inner, QMargins trim = {})
    {
        if (m_dual)
            DualGradientFill(m_canvas, m_button.rect() - trim, outer, inner, m_button.GetGradientDirection());
        else
            FillRoundGradient(m_canvas, Outline(), outer, inner, m_button.GetGradientRatio());
    }

    /// A concentric face has no edge, whose corners would stick out.
    void DrawThinEdge()
    {
        if (!m_dual)
            return;
        const TEdge edge = m_pressed ? TEdge{.Outer = TEdge::Sunken} : TEdge{.Inner = TEdge::Raised};
        const QRect middle = DrawEdge(m_canvas, m_room, edge);
        if (!m_button.GetTransparent())
            m_canvas.FillRect(middle, clBtnFace);
    }

    void DrawTrackFrame()
    {
        const bool tracking = m_button.GetOnTrack() && m_button.GetState() != bsDown;
        const TColor color = tracking ? m_button.GetOnTrackColor() : m_button.GetOffTrackColor();
        OutlineRoundedRect(m_canvas, Outline(), {color});
    }

    TRoundedRect Outline() const
    {
        const int curve = m_dual ? 0 : m_button.GetCurve();
        return {m_button.rect(), {curve, curve}};
    }

    TCanvas& m_canvas;
    const TQBtn& m_button;
    const bool m_pressed = m_button.IsPressed();
    const bool m_gradient = m_button.GetGradient();
    const bool m_dual = m_button.GetGradientType() == qbtn::gtDual;
    /// Whether pressing shows the gradient the other way round.
    const bool m_reverses = m_gradient && !m_button.GetUseDownColor();
    TColor m_start = m_button.GetGradientStartColor();
    TColor m_end = m_button.GetGradientEndColor();
    QRect m_room = m_button.rect();
};

} // namespace

QRect PaintButtonFace(TCanvas& canvas, const TQBtn& button, bool hot)
{
    return FacePainter(canvas, button).Paint(hot);
}

} // namespace tavernwick
