#pragma once

#include <tavernwick/platform/controls/Bevel.h>
#include <tavernwick/platform/controls/CustomControl.h>

namespace tavernwick::panel {
Q_NAMESPACE

enum TAlign : int { alNone, alTop, alBottom, alLeft, alRight, alClient };
Q_ENUM_NS(TAlign)

} // namespace tavernwick::panel

namespace tavernwick {
using namespace panel;

/// A container with a caption. From the outside in it has a border, an outer bevel, a band of BorderWidth, an
/// inner bevel and the padding; what is left is its contentsRect.
class TCustomPanel : public TCustomControl
{
    Q_OBJECT
    Q_PROPERTY(tavernwick::panel::TAlign Align READ GetAlign WRITE SetAlign)
    Q_PROPERTY(tavernwick::alignment::TAlignment Alignment READ GetAlignment WRITE SetAlignment)
    Q_PROPERTY(bool AutoSize READ GetAutoSize WRITE SetAutoSize)
    Q_PROPERTY(tavernwick::bevel::TBevelCut BevelInner READ GetBevelInner WRITE SetBevelInner)
    Q_PROPERTY(tavernwick::bevel::TBevelCut BevelOuter READ GetBevelOuter WRITE SetBevelOuter)
    Q_PROPERTY(int BevelWidth READ GetBevelWidth WRITE SetBevelWidth)
    Q_PROPERTY(int BorderWidth READ GetBorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(tavernwick::bevel::TBorderStyle BorderStyle READ GetBorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(QString Caption READ GetCaption WRITE SetCaption)
    Q_PROPERTY(bool Ctl3D READ GetCtl3D WRITE SetCtl3D)
    TAVERNWICK_COLOR_PROPERTIES
    TAVERNWICK_POPUP_MENU_PROPERTY

public:
    bool AcceptsControls() const override { return true; }

    /// The side of its parent that it sticks to, unless the parent has a layout.
    TAlign GetAlign() const { return m_align; }
    void SetAlign(TAlign align);
    /// Of the caption.
    TAlignment GetAlignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment)
    {
        SetLook(m_alignment, KnownOr(*this, "Alignment", alignment, m_alignment));
    }
    /// Whether it wraps itself tightly around its contents.
    bool GetAutoSize() const { return m_autoSize; }
    void SetAutoSize(bool wrap) { SetLook(m_autoSize, wrap); }
    TBevelCut GetBevelInner() const { return m_bevelInner; }
    void SetBevelInner(TBevelCut cut)
    {
        SetLook(m_bevelInner, KnownOr(*this, "BevelInner", cut, m_bevelInner));
    }
    TBevelCut GetBevelOuter() const { return m_bevelOuter; }
    void SetBevelOuter(TBevelCut cut)
    {
        SetLook(m_bevelOuter, KnownOr(*this, "BevelOuter", cut, m_bevelOuter));
    }
    int GetBevelWidth() const { return m_bevelWidth; }
    void SetBevelWidth(int width) { SetLook(m_bevelWidth, qBound(1, width, QWIDGETSIZE_MAX)); }
    int GetBorderWidth() const { return m_borderWidth; }
    void SetBorderWidth(int width) { SetLook(m_borderWidth, qBound(0, width, QWIDGETSIZE_MAX)); }
    TBorderStyle GetBorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TBorderStyle style)
    {
        SetLook(m_borderStyle, KnownOr(*this, "BorderStyle", style, m_borderStyle));
    }
    QString GetCaption() const { return m_caption; }
    void SetCaption(const QString& caption) { SetLook(m_caption, caption); }
    /// Whether a single border is a sunken edge, and not a plain line.
    bool GetCtl3D() const { return m_ctl3D; }
    void SetCtl3D(bool sunken) { SetLook(m_ctl3D, sunken); }
    QMargins GetPadding() const { return m_padding; }
    void SetPadding(QMargins padding) { SetLook(m_padding, padding); }

    /// Like resize, but a layout that manages the panel is asked for the size too.
    void SetWidth(int width);
    void SetHeight(int height);

    QSize sizeHint() const override;

protected:
    explicit TCustomPanel(QWidget* parent);

    void Paint(TPainterCanvas& canvas) override;
    /// Fills the area inside the border; the bevels and the caption are drawn over it.
    virtual void PaintBackground(TPainterCanvas& canvas, const QRect& area);

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class Value>
    void SetLook(Value& member, const Value& value)
    {
        if (std::exchange(member, value) != value)
            LookChanged();
    }
    void LookChanged();
    int BorderThickness() const { return m_borderStyle == bsNone ? 0 : m_ctl3D ? 2 : 1; }
    void Realign();
    void WrapContents();

    TAlign m_align = alNone;
    TAlignment m_alignment = taCenter;
    TBevelCut m_bevelInner = bvNone;
    TBevelCut m_bevelOuter = bvRaised;
    TBorderStyle m_borderStyle = bsNone;
    int m_bevelWidth = 1;
    int m_borderWidth = 0;
    QString m_caption;
    QMargins m_padding;
    QSize m_wantedSize{185, 41};
    bool m_autoSize = false;
    bool m_ctl3D = true;
    bool m_wrapping = false;
};

/// The plain panel. An edit or a combo box that is its child can fit itself into it.
class TPanel : public TCustomPanel
{
    Q_OBJECT
    Q_PROPERTY(int PaddingLeft READ GetPaddingLeft WRITE SetPaddingLeft)
    Q_PROPERTY(int PaddingTop READ GetPaddingTop WRITE SetPaddingTop)
    Q_PROPERTY(int PaddingRight READ GetPaddingRight WRITE SetPaddingRight)
    Q_PROPERTY(int PaddingBottom READ GetPaddingBottom WRITE SetPaddingBottom)
    TAVERNWICK_LOADING_ENDS

public:
    explicit TPanel(QWidget* parent = nullptr) : TCustomPanel(parent) {}

    // Designer cannot edit margins as one value.
    int GetPaddingLeft() const { return GetPadding().left(); }
    int GetPaddingTop() const { return GetPadding().top(); }
    int GetPaddingRight() const { return GetPadding().right(); }
    int GetPaddingBottom() const { return GetPadding().bottom(); }
    void SetPaddingLeft(int width) { SetPaddingSide(&QMargins::setLeft, width); }
    void SetPaddingTop(int width) { SetPaddingSide(&QMargins::setTop, width); }
    void SetPaddingRight(int width) { SetPaddingSide(&QMargins::setRight, width); }
    void SetPaddingBottom(int width) { SetPaddingSide(&QMargins::setBottom, width); }

private:
    void SetPaddingSide(void (QMargins::*setSide)(int), int width);
};

} // namespace tavernwick
