#include <tavernwick/edit/ComboBox.h>

#include <tavernwick/platform/graphics/Edge.h>

#include <QStyleOption>

// The sizing and the painting.

namespace tavernwick {
namespace {

/// The room between the text and the button.
constexpr int TextMargin = 3;

TEdge::TRing RingOf(TBevelCut cut)
{
    return cut == bvLowered ? TEdge::Sunken : cut == bvRaised ? TEdge::Raised : TEdge::None;
}

TEdge EdgeOf(const TQComboBox::TBevel& bevel)
{
    const TEdge::TLook look = !bevel.Ctl3D           ? TEdge::Mono
                              : bevel.Kind == bkSoft ? TEdge::Soft
                              : bevel.Kind == bkFlat ? TEdge::Flat
                                                     : TEdge::Normal;
    return {RingOf(bevel.Outer), RingOf(bevel.Inner), look, bevel.Edges};
}

} // namespace

void TQComboBox::SetMaxLength(int length)
{
    TCstomComboBox::SetMaxLength(length);
    if (GetDisplayWidth() == 0)
        SetDisplayWidth(GetMaxLength());
}

void TQComboBox::SetDisplayWidth(int characters)
{
    TCstomComboBox::SetDisplayWidth(characters);
    UpdateBounds();
}

void TQComboBox::SetFlat(bool flat)
{
    SetAndFit(m_flat, flat);
    update();
}

void TQComboBox::SetBevel(const TBevel& bevel)
{
    SetAndFit(m_bevel, bevel);
    update();
}

/// Of both sides together.
int TQComboBox::FrameWidths() const
{
    return 2 * ((m_bevel.Inner != bvNone) + (m_bevel.Outer != bvNone));
}

void TQComboBox::FitVertically(TPanel& panel)
{
    if (GetVerticalAlign() == vaClient) {
        PlaceVertically();
    } else if (GetVerticalAlign() != vaNone && GetFitToParent()) {
        const int overhang = m_flat ? FrameWidths() / (m_themed ? 4 : 2) : 0;
        WrapPanelVertically(panel, height() - 2 * overhang);
        PlaceVertically(overhang);
    }
}

void TQComboBox::FitHorizontally(TPanel& panel)
{
    if (GetHorizontalAlign() == haClient) {
        PlaceHorizontally();
    } else if (GetHorizontalAlign() != haNone && GetFitToParent()) {
        const bool byCharacters = GetDisplayWidth() > 0;
        if (byCharacters)
            resize(CharactersWidth(GetDisplayWidth()) + ButtonWidth() + FrameWidths() + TextMargin, height());

        const int overhang = m_flat ? FrameWidths() / 2 : 0;
        const int themeAdjustment = !m_themed ? 0 : m_flat ? 1 : -1;
        const int hidden = m_hideButton ? ButtonWidth() + (m_flat && byCharacters) : 0;
        WrapPanelHorizontally(panel, width() - 2 * overhang + themeAdjustment - hidden, !byCharacters);
        PlaceHorizontally(overhang);
    }
}

void TQComboBox::paintEvent(QPaintEvent* event)
{
    TCstomComboBox::paintEvent(event);

    const bool overhangs = parentWidget() && geometry().contains(parentWidget()->rect(), true);
    const bool bevelled = m_bevel.Kind != bkNone;
    TPainterCanvas canvas(this);
    if ((m_flat || overhangs) && !bevelled)
        PaintFlatFrame(canvas);
    else if (!(m_flat || overhangs) && bevelled)
        PaintBevel(canvas);
}

void TQComboBox::PaintFlatFrame(TCanvas& canvas) const
{
    const QMargins inset =
        m_themed ? QMargins(2, 1, 2, 1) : QMargins(2, 2, GetStyle() == csDropDown ? 2 : 3, 2);
    canvas.FrameRect(rect().adjusted(0, 0, -ButtonWidth(), 0).marginsRemoved(inset), clBlack);
}

void TQComboBox::PaintBevel(TPainterCanvas& canvas) const
{
    canvas.FrameRect(rect(), GetColor());
    canvas.FrameRect(Shrunk(rect(), 1), GetColor());
    QRect button = DrawEdge(canvas, rect(), EdgeOf(m_bevel));
    if (GetStyle() == csSimple)
        return;

    button.setLeft(RightEdge(button) - ButtonWidth());
    canvas.FillRect(button, clBtnFace);
    canvas.FrameRect(button, clBtnShadow);
    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = Shrunk(button, 4);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &canvas.Painter(), this);
}

} // namespace tavernwick
