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

/// How a pressed face is filled: with the gradient the other way round, in the down colour as a concentric
/// face, or plainly in the down colour.
enum class DownLook : std::uint8_t { Reversed, Concentric, Plain };

DownLook DownLookOf(const TQBtn& button)
{
    if (!button.GetGradient())
        return DownLook::Plain;
    if (!button.GetUseDownColor())
        return DownLook::Reversed;
    return button.GetGradientType() == qbtn::gtDual ? DownLook::Plain : DownLook::Concentric;
}

/// What the face looks like before a latched face is filled again and the hot-track frame is drawn.
enum FaceState : std::uint8_t {
    Raised,               ///< with the frame of a push button
    RaisedThin,           ///< with a thin edge
    RaisedGradient,       ///< the gradient, inside a thin edge if dual
    RaisedGradientThin,   ///< the same, the edge drawn over the gradient
    Sunken,               ///< pressed, not dual, without a thin bevel
    SunkenReversed,       ///< the same, the gradient reversed
    SunkenFramed,         ///< pressed, dual, without a thin bevel: in a pushed frame
    SunkenFramedReversed, ///< the same, the gradient reversed
    SunkenThin,           ///< pressed with a thin bevel
    FlatDown,             ///< flat, shown, pressed
    FlatDownReversed,     ///< the same, the gradient reversed
    FlatUp,               ///< flat, shown, not pressed
    FlatUpGradient,       ///< the same with a gradient
    FlatHidden,           ///< flat, at rest, transparent
    FlatPlain,            ///< flat, at rest, without a gradient
    FlatGradient,         ///< flat, at rest, with a gradient
    FlatLatched,          ///< flat, at rest, latched with a concentric gradient
    FaceStateCount
};

/// One step of painting a face. A gradient covers the whole button; the rest keep to the area of the state.
enum Step : std::uint8_t {
    NoStep,
    RaisedFrame,      ///< the frame of a push button, filled with the face colour
    SunkenFrame,      ///< the same, pushed
    ThinEdge,         ///< a dual face's edge of one pixel, filled with the face colour unless transparent
    UpFill,           ///< the gradient from the rim, or from the sides to the middle
    UpFillBesideEdge, ///< the same, leaving the shaded side of a dual face's edge in sight
    DownFill,         ///< the pressed face, as DownLook says
    ColorFill,        ///< the button's Color
};

/// Rectangles of a button, from its own.
enum class Area : std::uint8_t {
    Whole,
    Grown,         ///< by one pixel all round, past the button's own
    LessRing,      ///< less one pixel all round
    LessSides,     ///< less one pixel at the left and at the right
    LessSidesRing, ///< less one pixel at the left and at the right, then one all round
    InFrame,       ///< inside the frame of a push button
    InFrameGrown,  ///< that, grown by one pixel all round
};

struct FaceRule {
    FaceState state;
    std::array<Step, 2> steps;
    Area area; ///< where an edge and a plain fill go
    Area room; ///< what is left for glyph, caption and guide
};

// clang-format off
constexpr std::array<FaceRule, FaceStateCount> FaceRules = {{
    {Raised,               {RaisedFrame,      NoStep},           Area::Whole,     Area::InFrame},
    {RaisedThin,           {ThinEdge,         NoStep},           Area::Whole,     Area::Whole},
    {RaisedGradient,       {ThinEdge,         UpFillBesideEdge}, Area::Whole,     Area::Whole},
    {RaisedGradientThin,   {UpFillBesideEdge, ThinEdge},         Area::Whole,     Area::Whole},
    {Sunken,               {DownFill,         NoStep},           Area::Whole,     Area::Grown},
    {SunkenReversed,       {DownFill,         NoStep},           Area::Whole,     Area::Whole},
    {SunkenFramed,         {SunkenFrame,      DownFill},         Area::InFrame,   Area::InFrameGrown},
    {SunkenFramedReversed, {SunkenFrame,      DownFill},         Area::InFrame,   Area::InFrame},
    {SunkenThin,           {DownFill,         ThinEdge},         Area::LessRing,  Area::Whole},
    {FlatDown,             {DownFill,         ThinEdge},         Area::Whole,     Area::LessRing},
    {FlatDownReversed,     {DownFill,         ThinEdge},         Area::LessSides, Area::LessSidesRing},
    {FlatUp,               {ThinEdge,         NoStep},           Area::Whole,     Area::LessRing},
    {FlatUpGradient,       {ThinEdge,         UpFillBesideEdge}, Area::Whole,     Area::LessRing},
    {FlatHidden,           {NoStep,           NoStep},           Area::Whole,     Area::LessRing},
    {FlatPlain,            {ColorFill,        NoStep},           Area::Whole,     Area::LessRing},
    {FlatGradient,         {UpFill,           NoStep},           Area::LessSides, Area::LessSidesRing},
    {FlatLatched,          {DownFill,         NoStep},           Area::LessSides, Area::LessSidesRing},
}};
// clang-format on

static_assert([] {
    for (std::size_t state = 0; state < FaceRules.size(); ++state) {
        if (FaceRules[state].state != state)
            return false;
    }
    return true;
}());

QRect AreaOf(const QRect& whole, Area area)
{
    switch (area) {
    case Area::Whole:
        return whole;
    case Area::Grown:
        return Shrunk(whole, -1);
    case Area::LessRing:
        return Shrunk(whole, 1);
    case Area::LessSides:
        return whole.adjusted(1, 0, -1, 0);
    case Area::LessSidesRing:
        return whole.adjusted(2, 1, -2, -1);
    case Area::InFrame:
        return InsidePushButton(whole);
    case Area::InFrameGrown:
        return Shrunk(InsidePushButton(whole), -1);
    }
    return whole;
}

/// The settings of a button that its face depends on, read once.
struct FaceLook {
    bool flat, gradient, dual, thinBevel, transparent;
    DownLook down;
    TColor start, end; ///< of the gradient, already swapped when it is inverted
};

FaceLook FaceLookOf(const TQBtn& button)
{
    const bool inverted = button.GetInvertGradient();
    return {.flat = button.GetFlat(),
            .gradient = button.GetGradient(),
            .dual = button.GetGradientType() == qbtn::gtDual,
            .thinBevel = button.GetThinBevel(),
            .transparent = button.GetTransparent(),
            .down = DownLookOf(button),
            .start = inverted ? button.GetGradientEndColor() : button.GetGradientStartColor(),
            .end = inverted ? button.GetGradientStartColor() : button.GetGradientEndColor()};
}

FaceState FaceStateOf(const FaceLook& look, bool pressed, bool flatShown)
{
    const bool reversed = look.down == DownLook::Reversed;
    if (!look.flat && pressed) {
        if (look.thinBevel)
            return SunkenThin;
        if (look.dual)
            return reversed ? SunkenFramedReversed : SunkenFramed;
        return reversed ? SunkenReversed : Sunken;
    }
    if (!look.flat) {
        if (look.gradient)
            return look.thinBevel ? RaisedGradientThin : RaisedGradient;
        return look.thinBevel ? RaisedThin : Raised;
    }
    if (flatShown && pressed)
        return reversed ? FlatDownReversed : FlatDown;
    if (flatShown)
        return look.gradient ? FlatUpGradient : FlatUp;
    if (look.transparent)
        return FlatHidden;
    if (!look.gradient)
        return FlatPlain;
    // A concentric face shows that it is latched even at rest.
    return pressed && !look.dual ? FlatLatched : FlatGradient;
}

/// One painting of a face: the rectangles first, from the rule of its state, then the steps of that rule.
class FacePainter
{
public:
    FacePainter(TCanvas& canvas, const TQBtn& button)
        : m_canvas(canvas), m_button(button), m_look(FaceLookOf(button)), m_pressed(button.IsPressed())
    {
    }

    QRect Paint(bool flatShown)
    {
        const FaceRule& rule = FaceRules[FaceStateOf(m_look, m_pressed, flatShown)];
        const QRect area = AreaOf(m_button.rect(), rule.area);
        const QRect room = AreaOf(m_button.rect(), rule.room);
        for (const Step step : rule.steps)
            Run(step, area);
        if (m_button.GetState() == bsExclusive)
            FillLatched(room);
        if (m_button.GetHotTrack())
            DrawTrackFrame();
        return m_button.GetGuideVisible() ? Shrunk(room, 1) : room;
    }

private:
    void Run(Step step, const QRect& area)
    {
        switch (step) {
        case NoStep:
            break;
        case RaisedFrame:
        case SunkenFrame:
            DrawPushButton(m_canvas, m_button.rect(), step == SunkenFrame);
            break;
        case ThinEdge:
            DrawThinEdge(area);
            break;
        case UpFill:
            FillGradient(m_look.start, m_look.end);
            break;
        case UpFillBesideEdge:
            FillGradient(m_look.start, m_look.end,
                         m_button.GetGradientDirection() == gdVertical ? QMargins(0, 0, 1, 0)
                                                                       : QMargins(0, 0, 0, 1));
            break;
        case DownFill:
            FillDown(area);
            break;
        case ColorFill:
            m_canvas.FillRect(area, m_button.GetColor());
            break;
        }
    }

    void FillDown(const QRect& area)
    {
        const TColor color = m_button.GetDownColor();
        switch (m_look.down) {
        case DownLook::Reversed:
            return FillGradient(m_look.end, m_look.start);
        case DownLook::Concentric:
            return FillGradient(color, color);
        case DownLook::Plain:
            return m_canvas.FillRect(area, color);
        }
    }

    /// A latched face is filled once more, over what is left for the content: reversed, or else plainly.
    void FillLatched(const QRect& room)
    {
        if (m_look.down == DownLook::Reversed)
            FillGradient(m_look.end, m_look.start);
        else
            m_canvas.FillRect(room, m_button.GetDownColor());
    }

    void FillGradient(TColor outer, TColor inner, QMargins trim = {})
    {
        if (m_look.dual)
            DualGradientFill(m_canvas, m_button.rect() - trim, outer, inner, m_button.GetGradientDirection());
        else
            FillRoundGradient(m_canvas, Outline(), outer, inner, m_button.GetGradientRatio());
    }

    /// A concentric face has no edge, whose corners would stick out.
    void DrawThinEdge(const QRect& area)
    {
        if (!m_look.dual)
            return;
        const TEdge edge = m_pressed ? TEdge{.Outer = TEdge::Sunken} : TEdge{.Inner = TEdge::Raised};
        const QRect middle = DrawEdge(m_canvas, area, edge);
        if (!m_look.transparent)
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
        const int curve = m_look.dual ? 0 : m_button.GetCurve();
        return {m_button.rect(), {curve, curve}};
    }

    TCanvas& m_canvas;
    const TQBtn& m_button;
    const FaceLook m_look;
    const bool m_pressed;
};

} // namespace

QRect PaintButtonFace(TCanvas& canvas, const TQBtn& button, bool flatShown)
{
    return FacePainter(canvas, button).Paint(flatShown);
}

} // namespace tavernwick
