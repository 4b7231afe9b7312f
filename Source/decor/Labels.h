#pragma once

#include <tavernwick/common/TagSlots.h>
#include <tavernwick/platform/controls/Label.h>

namespace tavernwick::labels {
Q_NAMESPACE

enum TShadowType : int { stNone, stLeftTop, stRightTop, stLeftBottom, stRightBottom };
Q_ENUM_NS(TShadowType)

/// Counter-clockwise.
enum TVLabelAngle : int { va0, va90, va180, va270 };
Q_ENUM_NS(TVLabelAngle)

} // namespace tavernwick::labels

namespace tavernwick {
using namespace labels;

/// A label with a diagonal shadow, whose caption can be spread over its whole width. It never resizes itself,
/// and looks the same while disabled.
class TKvAVLabel : public TCustomLabel, public TagSlots<>
{
    Q_OBJECT
    Q_PROPERTY(bool AVPitch READ GetAVPitch WRITE SetAVPitch)
    Q_PROPERTY(bool JustFontSize READ GetJustFontSize WRITE SetJustFontSize)
    Q_PROPERTY(QColor ShadowColor READ GetShadowColor WRITE SetShadowColor)
    Q_PROPERTY(tavernwick::labels::TShadowType ShadowType READ GetShadowType WRITE SetShadowType)
    Q_PROPERTY(int ShadowWidth READ GetShadowWidth WRITE SetShadowWidth)
    Q_PROPERTY(bool ShowAccelChar READ GetShowAccelChar WRITE SetShowAccelChar)
    Q_PROPERTY(bool WordWrap READ GetWordWrap WRITE SetWordWrap)
    TAVERNWICK_TAGS(int)
    TAVERNWICK_LOADING_ENDS

public:
    explicit TKvAVLabel(QWidget* parent = nullptr);

    /// Even pitch: each character is centred in its share of the label's width.
    bool GetAVPitch() const { return m_evenPitch; }
    void SetAVPitch(bool even) { SetEqually(even); }
    void SetEqually(bool even) { SetLook(m_evenPitch, even); }
    /// At even pitch, whether the caption is drawn as large as fits. The font property stays as it is.
    bool GetJustFontSize() const { return m_justFontSize; }
    void SetJustFontSize(bool fit) { SetLook(m_justFontSize, fit); }
    /// There is no shadow in the colour of the text.
    TColor GetShadowColor() const { return m_shadowColor; }
    void SetShadowColor(TColor color) { SetLook(m_shadowColor, color); }
    TShadowType GetShadowType() const { return m_shadowType; }
    void SetShadowType(TShadowType type)
    {
        SetLook(m_shadowType, KnownOr(*this, "ShadowType", type, m_shadowType));
    }
    /// The distance in pixels; at even pitch, half of it.
    int GetShadowWidth() const { return m_shadowWidth; }
    void SetShadowWidth(int width) { SetLook(m_shadowWidth, width); }

    using TCustomLabel::GetShowAccelChar, TCustomLabel::SetShowAccelChar;
    using TCustomLabel::GetWordWrap, TCustomLabel::SetWordWrap;

protected:
    void PaintCaption(TCanvas& canvas) override;

private:
    void PaintBlock(TCanvas& canvas, QPoint shadow) const;
    void PaintEvenPitch(TCanvas& canvas, QPoint shadow) const;

    bool m_evenPitch = false;
    bool m_justFontSize = false;
    TColor m_shadowColor = clWhite;
    TShadowType m_shadowType = stNone;
    int m_shadowWidth = 0;
};

/// A label with a copy of its caption behind it at any offset.
class TKvPLabel : public TCustomLabel, public TagSlots<>
{
    Q_OBJECT
    Q_PROPERTY(bool AutoSize READ GetAutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool Linear READ GetLinear WRITE SetLinear)
    Q_PROPERTY(bool Shadow READ GetShadow WRITE SetShadow)
    Q_PROPERTY(QColor ShadowColor READ GetShadowColor WRITE SetShadowColor)
    Q_PROPERTY(int ShadowX READ GetShadowX WRITE SetShadowX)
    Q_PROPERTY(int ShadowY READ GetShadowY WRITE SetShadowY)
    TAVERNWICK_TAGS(int)
    TAVERNWICK_LOADING_ENDS

public:
    explicit TKvPLabel(QWidget* parent = nullptr) : TCustomLabel(parent) {}

    using TCustomLabel::GetAutoSize, TCustomLabel::SetAutoSize;

    /// Whether the edges of what it draws are softened.
    bool GetLinear() const { return m_linear; }
    void SetLinear(bool soften) { SetLook(m_linear, soften); }
    bool GetShadow() const { return m_shadow; }
    void SetShadow(bool show) { SetLook(m_shadow, show); }
    TColor GetShadowColor() const { return m_shadowColor; }
    void SetShadowColor(TColor color) { SetLook(m_shadowColor, color); }
    int GetShadowX() const { return m_shadowX; }
    void SetShadowX(int offset) { SetLook(m_shadowX, offset); }
    int GetShadowY() const { return m_shadowY; }
    void SetShadowY(int offset) { SetLook(m_shadowY, offset); }

protected:
    void Paint(TPainterCanvas& canvas) override;
    void PaintCaption(TCanvas& canvas) override;

private:
    QImage Softened(const QRect& part, TColor background);

    bool m_linear = false;
    bool m_shadow = true;
    TColor m_shadowColor = clWhite;
    int m_shadowX = 1;
    int m_shadowY = 1;
};

/// A label of one line that is turned by quarter turns; Alignment and Layout turn with it. It never resizes
/// itself, ignores the style of its font, and shows no caption while disabled.
class TKvVLabel : public TCustomLabel, public TagSlots<>
{
    Q_OBJECT
    Q_PROPERTY(tavernwick::labels::TVLabelAngle Angle READ GetAngle WRITE SetAngle)
    TAVERNWICK_TAGS(int)
    TAVERNWICK_LOADING_ENDS

public:
    explicit TKvVLabel(QWidget* parent = nullptr);

    TVLabelAngle GetAngle() const { return m_angle; }
    void SetAngle(TVLabelAngle angle);

    QSize sizeHint() const override;

protected:
    void PaintCaption(TCanvas& canvas) override;

private:
    TVLabelAngle m_angle = va0;
};

} // namespace tavernwick
