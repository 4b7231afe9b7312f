#pragma once

#include <tavernwick/common/TagSlots.h>
#include <tavernwick/platform/controls/Accelerator.h>
#include <tavernwick/platform/controls/CustomControl.h>
#include <tavernwick/platform/graphics/Glyph.h>
#include <tavernwick/platform/graphics/Gradient.h>

#include <QAction>

#include <memory>

namespace tavernwick::qbtn {
Q_NAMESPACE

/// gtNormal runs in rings from the rim to the centre, gtDual from two opposite edges to the middle.
enum TGradientType : int { gtNormal, gtDual };
Q_ENUM_NS(TGradientType)

/// Puts the button on the palette.
void Register();

} // namespace tavernwick::qbtn

namespace tavernwick {

class TButtonGlyph;

/// From 1 up.
using TPositiveInt = int;
/// From 1 to 4.
using TNumGlyphs = int;

/// A button with a gradient face that never takes the focus, so a click leaves the field being typed in
/// alone. A handler may delete it.
class TQBtn : public TGraphicControl, public AcceleratorTarget, public IntegerTags<int>, public StringTags
{
    Q_OBJECT
    // A form sets them in this order: each after those that its setter reads, and before those that it
    // changes.
    Q_PROPERTY(bool AllowAllUp READ GetAllowAllUp WRITE SetAllowAllUp)
    Q_PROPERTY(int GroupIndex READ GetGroupIndex WRITE SetGroupIndex)
    Q_PROPERTY(bool Down READ GetDown WRITE SetDown)
    Q_PROPERTY(bool AVPitch READ GetAVPitch WRITE SetAVPitch)
    Q_PROPERTY(QString Caption READ GetCaption WRITE SetCaption)
    Q_PROPERTY(int Curve READ GetCurve WRITE SetCurve)
    Q_PROPERTY(QColor DownColor READ GetDownColor WRITE SetDownColor)
    Q_PROPERTY(bool Flat READ GetFlat WRITE SetFlat)
    Q_PROPERTY(QPixmap Glyph READ GetGlyph WRITE SetGlyph)
    Q_PROPERTY(int NumGlyphs READ GetNumGlyphs WRITE SetNumGlyphs)
    Q_PROPERTY(bool Gradient READ GetGradient WRITE SetGradient)
    Q_PROPERTY(QColor GradientStartColor READ GetGradientStartColor WRITE SetGradientStartColor)
    Q_PROPERTY(tavernwick::qbtn::TGradientType GradientType READ GetGradientType WRITE SetGradientType)
    Q_PROPERTY(tavernwick::gradient::TGradientDirection GradientDirection READ GetGradientDirection WRITE
                   SetGradientDirection)
    Q_PROPERTY(QColor GradientEndColor READ GetGradientEndColor WRITE SetGradientEndColor)
    Q_PROPERTY(int GradientRatio READ GetGradientRatio WRITE SetGradientRatio)
    Q_PROPERTY(QString Guide READ GetGuide WRITE SetGuide)
    Q_PROPERTY(QString GuideBase READ GetGuideBase WRITE SetGuideBase)
    Q_PROPERTY(int GuideFontHeight READ GetGuideFontHeight WRITE SetGuideFontHeight)
    Q_PROPERTY(int GuideFontSize READ GetGuideFontSize WRITE SetGuideFontSize STORED false)
    Q_PROPERTY(QString GuideSpace READ GetGuideSpace WRITE SetGuideSpace)
    Q_PROPERTY(bool GuideVisible READ GetGuideVisible WRITE SetGuideVisible)
    Q_PROPERTY(bool HotTrack READ GetHotTrack WRITE SetHotTrack)
    Q_PROPERTY(bool InvertGradient READ GetInvertGradient WRITE SetInvertGradient)
    Q_PROPERTY(tavernwick::glyph::TButtonLayout Layout READ GetLayout WRITE SetLayout)
    Q_PROPERTY(int Margin READ GetMargin WRITE SetMargin)
    Q_PROPERTY(QColor OffTrackColor READ GetOffTrackColor WRITE SetOffTrackColor)
    Q_PROPERTY(bool OnTrack READ GetOnTrack STORED false)
    Q_PROPERTY(QColor OnTrackColor READ GetOnTrackColor WRITE SetOnTrackColor)
    Q_PROPERTY(int Spacing READ GetSpacing WRITE SetSpacing)
    Q_PROPERTY(bool ThinBevel READ GetThinBevel WRITE SetThinBevel)
    Q_PROPERTY(bool Transparent READ GetTransparent WRITE SetTransparent)
    Q_PROPERTY(bool UseDownColor READ GetUseDownColor WRITE SetUseDownColor)
    Q_PROPERTY(int VerticalMargin READ GetVerticalMargin WRITE SetVerticalMargin)
    Q_PROPERTY(QString Action READ GetActionName WRITE SetActionName)
    TAVERNWICK_POPUP_MENU_PROPERTY
    TAVERNWICK_INTEGER_TAGS(int)
    Q_PROPERTY(QString TagString READ GetTagString WRITE SetTagString)
    TAVERNWICK_STRING_TAGS
    TAVERNWICK_LOADING_ENDS

public:
    explicit TQBtn(QWidget* parent = nullptr);
    ~TQBtn() override;

    /// Raises OnClick if that has a handler, and otherwise triggers the action.
    void Click() override;

    void ConditionalCaption(const QString& caption, const QString& guide);
    void ConditionalCaption(const QString& captionTrue, const QString& guideTrue, const QString& captionFalse,
                            const QString& guideFalse, bool condition);

    TButtonState GetState() const;
    /// Held down or latched.
    bool IsPressed() const { return GetState() == bsDown || GetState() == bsExclusive; }

    /// It follows the action's text, tool tip, enabled state and visibility, and takes its icon unless it has
    /// a glyph.
    QAction* GetAction() const { return m_action.Get(); }
    void SetAction(QAction* action);
    QString GetActionName() const { return m_action.GetName(); }
    void SetActionName(const QString& name);

    /// Whether a click releases the latched button of the group. All its members share the value.
    bool GetAllowAllUp() const { return m_allowAllUp; }
    void SetAllowAllUp(bool allow);
    /// Buttons with the same parent and index latch in turn; 0 is no group.
    int GetGroupIndex() const { return m_groupIndex; }
    void SetGroupIndex(int index);
    /// Whether it is latched, which only a member of a group can be.
    bool GetDown() const { return m_down; }
    void SetDown(bool down);

    /// Even pitch: the caption fills the width, a full-width character taking twice the room.
    bool GetAVPitch() const { return m_evenPitch; }
    void SetAVPitch(bool on) { SetLookNow(m_evenPitch, on); }
    /// "&" marks the accelerator.
    QString GetCaption() const { return m_caption; }
    void SetCaption(const QString& text);
    /// The size of the corner ellipse of a gtNormal face.
    TPositiveInt GetCurve() const { return m_curve; }
    void SetCurve(TPositiveInt pixels) { SetLookNow(m_curve, std::max(pixels, 1)); }
    TColor GetDownColor() const { return m_downColor; }
    void SetDownColor(TColor color) { SetLookNow(m_downColor, color); }
    /// Whether the face stands out only under the mouse.
    bool GetFlat() const { return m_flat; }
    void SetFlat(bool on) { SetLook(m_flat, on); }
    /// Images side by side for up, disabled, down and latched. Square ones set NumGlyphs.
    QPixmap GetGlyph() const;
    void SetGlyph(const QPixmap& strip);
    TNumGlyphs GetNumGlyphs() const;
    void SetNumGlyphs(TNumGlyphs count);

    bool GetGradient() const { return m_gradient; }
    void SetGradient(bool on) { SetLook(m_gradient, on); }
    /// While the two colours are still the usual ones of the old type, they become those of the new.
    qbtn::TGradientType GetGradientType() const { return m_gradientType; }
    void SetGradientType(qbtn::TGradientType type);
    /// Of a gtDual face.
    TGradientDirection GetGradientDirection() const { return m_gradientDirection; }
    void SetGradientDirection(TGradientDirection direction)
    {
        SetLook(m_gradientDirection, KnownOr(*this, "GradientDirection", direction, m_gradientDirection));
    }
    TColor GetGradientEndColor() const { return m_gradientEndColor; }
    void SetGradientEndColor(TColor color) { SetLook(m_gradientEndColor, color); }
    /// How many times sooner than its centre a gtNormal face reaches the end colour.
    TPositiveInt GetGradientRatio() const { return m_gradientRatio; }
    void SetGradientRatio(TPositiveInt ratio) { SetLook(m_gradientRatio, std::max(ratio, 1)); }
    TColor GetGradientStartColor() const { return m_gradientStartColor; }
    void SetGradientStartColor(TColor color) { SetLook(m_gradientStartColor, color); }

    /// A small text in the corner, such as the name of a key.
    QString GetGuide() const { return m_guide; }
    void SetGuide(const QString& text) { SetLook(m_guide, text); }
    /// Unless empty, it and GuideSpace precede Guide.
    QString GetGuideBase() const { return m_guideBase; }
    void SetGuideBase(const QString& text) { SetLook(m_guideBase, text); }
    /// In pixels; see Font.h for the sign.
    int GetGuideFontHeight() const { return m_guideFontHeight; }
    void SetGuideFontHeight(int pixels) { SetLookNow(m_guideFontHeight, pixels); }
    /// The same in points.
    int GetGuideFontSize() const { return FontHeightToSize(m_guideFontHeight); }
    void SetGuideFontSize(int points);
    QString GetGuideSpace() const { return m_guideSpace; }
    void SetGuideSpace(const QString& text) { SetLook(m_guideSpace, text); }
    bool GetGuideVisible() const { return m_guideVisible; }
    void SetGuideVisible(bool on) { SetLookNow(m_guideVisible, on); }

    /// Whether it has a frame, in OnTrackColor under the mouse and OffTrackColor otherwise.
    bool GetHotTrack() const { return m_hotTrack; }
    void SetHotTrack(bool on) { SetLook(m_hotTrack, on); }
    bool GetInvertGradient() const { return m_invertGradient; }
    void SetInvertGradient(bool on) { SetLook(m_invertGradient, on); }
    TButtonLayout GetLayout() const { return m_layout; }
    void SetLayout(TButtonLayout layout) { SetLook(m_layout, KnownOr(*this, "Layout", layout, m_layout)); }
    /// From the edge to glyph, caption and guide. -1 centres the glyph; less is ignored.
    int GetMargin() const { return m_margin; }
    void SetMargin(int pixels);
    TColor GetOffTrackColor() const { return m_offTrackColor; }
    void SetOffTrackColor(TColor color) { SetLook(m_offTrackColor, color); }
    /// Whether the mouse is over it.
    bool GetOnTrack() const { return m_onTrack; }
    TColor GetOnTrackColor() const { return m_onTrackColor; }
    void SetOnTrackColor(TColor color) { SetLook(m_onTrackColor, color); }
    /// From the glyph to the caption, when Margin is -1.
    int GetSpacing() const { return m_spacing; }
    void SetSpacing(int pixels) { SetLook(m_spacing, pixels); }
    bool GetThinBevel() const { return m_thinBevel; }
    void SetThinBevel(bool on) { SetLook(m_thinBevel, on); }
    /// Whether the parent shows where the face is not filled.
    bool GetTransparent() const { return m_transparent; }
    void SetTransparent(bool on) { SetLook(m_transparent, on); }
    /// Whether a pressed face has DownColor, and not the gradient reversed.
    bool GetUseDownColor() const { return m_useDownColor; }
    void SetUseDownColor(bool on) { SetLook(m_useDownColor, on); }
    /// From the top or bottom edge to caption and guide.
    int GetVerticalMargin() const { return m_verticalMargin; }
    void SetVerticalMargin(int pixels) { SetLook(m_verticalMargin, pixels); }

    QString GetTagString() const { return m_tagString; }
    void SetTagString(const QString& text) { m_tagString = text; }

    /// 60 by 40, or what caption and glyph need.
    QSize sizeHint() const override;

protected:
    void Paint(TPainterCanvas& canvas) override;
    void Loaded() override { FollowAction(true); }
    bool event(QEvent* event) override;

    bool ClicksWithMouse() const override { return false; }
    /// The second press of a double click is a press like any other; MouseDown raises the event when it is
    /// due.
    void DblClick() override {}
    void MouseDown(Qt::MouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(Qt::MouseButton button, TShiftState shift, int x, int y) override;
    void MouseEnter() override;
    void MouseLeave() override;

private:
    static constexpr TColor DualEndColor = 0xE6F8FF;

    /// The left button went down on the button and has not been released.
    enum class Drag { None, Inside, Outside };
    struct ActionValues;

    template <class Value>
    void SetLookNow(Value& member, const Value& value)
    {
        if (std::exchange(member, value) != value)
            repaint();
    }

    QString AcceleratorCaption() const override { return IsDesigning() ? QString() : m_caption; }
    void Accelerate() override { Click(); }

    bool IsInside(int x, int y) const;
    void EndLostDrag(TShiftState shift);
    void UpdateExclusive();
    void FollowAction(bool keepOwnValues);
    void ActionChange(const QAction& action, ActionValues& taken);

    std::unique_ptr<TButtonGlyph> m_glyph;
    Drag m_drag = Drag::None;
    Link<QAction> m_action{this};
    QMetaObject::Connection m_actionChanges;
    QString m_tagString;

    bool m_allowAllUp = false;
    int m_groupIndex = 0;
    bool m_down = false;
    bool m_evenPitch = false;
    QString m_caption;
    TPositiveInt m_curve = 3;
    TColor m_downColor = clWhite;
    bool m_flat = false;
    bool m_gradient = true;
    qbtn::TGradientType m_gradientType = qbtn::gtDual;
    TGradientDirection m_gradientDirection = gdVertical;
    TColor m_gradientEndColor = DualEndColor;
    TPositiveInt m_gradientRatio = 7;
    TColor m_gradientStartColor = clBtnShadow;
    QString m_guide;
    QString m_guideBase;
    int m_guideFontHeight = -11;
    QString m_guideSpace;
    bool m_guideVisible = true;
    bool m_hotTrack = true;
    bool m_invertGradient = false;
    TButtonLayout m_layout = blGlyphLeft;
    int m_margin = 2;
    TColor m_offTrackColor = 0x808080;
    bool m_onTrack = false;
    TColor m_onTrackColor = 0x00C6FF;
    int m_spacing = 4;
    bool m_thinBevel = false;
    bool m_transparent = true;
    bool m_useDownColor = true;
    int m_verticalMargin = 2;
};

} // namespace tavernwick
