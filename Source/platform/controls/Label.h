#pragma once

#include <tavernwick/platform/controls/Accelerator.h>
#include <tavernwick/platform/controls/CustomControl.h>

namespace tavernwick {

/// A caption on a plain background, in the palette's WindowText colour and embossed while disabled.
class TCustomLabel : public TGraphicControl, public AcceleratorTarget
{
    Q_OBJECT
    Q_PROPERTY(tavernwick::alignment::TAlignment Alignment READ GetAlignment WRITE SetAlignment)
    Q_PROPERTY(QString Caption READ GetCaption WRITE SetCaption)
    TAVERNWICK_COLOR_PROPERTIES
    Q_PROPERTY(tavernwick::alignment::TTextLayout Layout READ GetLayout WRITE SetLayout)
    TAVERNWICK_POPUP_MENU_PROPERTY
    Q_PROPERTY(bool Transparent READ GetTransparent WRITE SetTransparent)

public:
    TAlignment GetAlignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment)
    {
        SetLook(m_alignment, KnownOr(*this, "Alignment", alignment, m_alignment));
    }
    QString GetCaption() const { return m_caption; }
    void SetCaption(const QString& caption);
    TTextLayout GetLayout() const { return m_layout; }
    void SetLayout(TTextLayout layout) { SetLook(m_layout, KnownOr(*this, "Layout", layout, m_layout)); }
    /// Whether the parent shows in place of the background.
    bool GetTransparent() const { return m_transparent; }
    void SetTransparent(bool transparent) { SetLook(m_transparent, transparent); }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return m_wordWrap; }
    int heightForWidth(int width) const override { return LaidOut(width).Height(); }

protected:
    explicit TCustomLabel(QWidget* parent);

    // Each kind of label makes public those of these that it honours.

    /// Whether it takes the size of its caption, unless a layout manages it. A right-justified label keeps
    /// its right edge.
    bool GetAutoSize() const { return m_autoSize; }
    void SetAutoSize(bool fit) { SetExtent(m_autoSize, fit); }
    /// The control that the accelerator gives the focus to.
    QWidget* GetFocusControl() const { return m_focusControl.Get(); }
    void SetFocusControl(QWidget* control) { m_focusControl.Set(control); }
    QString GetFocusControlName() const { return m_focusControl.GetName(); }
    void SetFocusControlName(const QString& name) { m_focusControl.SetName(name); }
    /// Whether "&" marks an accelerator.
    bool GetShowAccelChar() const { return m_showAccelChar; }
    void SetShowAccelChar(bool show) { SetExtent(m_showAccelChar, show); }
    bool GetWordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool wrap) { SetExtent(m_wordWrap, wrap); }

    void Paint(TPainterCanvas& canvas) override;
    /// Not called while Transparent.
    virtual void PaintBackground(TCanvas& canvas);
    /// The canvas has the label's font and its colour.
    virtual void PaintCaption(TCanvas& canvas);
    void DoDrawText(TCanvas& canvas, const QRect& rect, const TTextBlock& text) const;
    TTextBlock LaidOut(int width) const;

    void Loaded() override { AdjustBounds(); }
    void changeEvent(QEvent* event) override;

private:
    QString AcceleratorCaption() const override;
    void Accelerate() override;

    void SetExtent(bool& member, bool value);
    void AdjustBounds();
    void FitTo(QSize size);

    QString m_caption;
    TAlignment m_alignment = taLeftJustify;
    TTextLayout m_layout = tlTop;
    bool m_autoSize = true;
    bool m_showAccelChar = true;
    bool m_transparent = false;
    bool m_wordWrap = false;
    Link<QWidget> m_focusControl{this};
};

} // namespace tavernwick
