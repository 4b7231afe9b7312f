#pragma once

#include <tavernwick/platform/controls/Panel.h>

namespace tavernwick::fitting {
Q_NAMESPACE

enum THorizontalAlign : int { haNone, haLeft, haCenter, haRight, haClient };
Q_ENUM_NS(THorizontalAlign)

enum TVerticalAlign : int { vaNone, vaTop, vaCenter, vaBottom, vaClient };
Q_ENUM_NS(TVerticalAlign)

} // namespace tavernwick::fitting

namespace tavernwick {
using namespace fitting;

/// What the edit and the combo box share in their looks: the colour of their state, and their place in a
/// parent TPanel, which serves as their frame. With any other parent nothing is sized.
class FittedField
{
public:
    Q_DISABLE_COPY_MOVE(FittedField)

    // While it has the focus, while it could have it, and while it cannot. At run time a new colour shows at
    // the next change of the focus or UpdateColor.
    TColor GetActiveColor() const { return m_activeColor; }
    void SetActiveColor(TColor color) { SetAndFit(m_activeColor, color); }
    TColor GetInActiveColor() const { return m_inActiveColor; }
    void SetInActiveColor(TColor color) { SetAndFit(m_inActiveColor, color); }
    TColor GetDisabledColor() const { return m_disabledColor; }
    void SetDisabledColor(TColor color) { SetAndFit(m_disabledColor, color); }
    /// Applies the colour of the present state.
    void UpdateColor();

    /// Whether the field sizes the panel around itself, and gives it its colour.
    bool GetFitToParent() const { return m_fitToParent; }
    void SetFitToParent(bool fit) { SetAndFit(m_fitToParent, fit); }
    THorizontalAlign GetHorizontalAlign() const { return m_horizontalAlign; }
    void SetHorizontalAlign(THorizontalAlign align)
    {
        SetAndFit(m_horizontalAlign,
                  KnownOr(*m_control.Widget(), "HorizontalAlign", align, m_horizontalAlign));
    }
    TVerticalAlign GetVerticalAlign() const { return m_verticalAlign; }
    void SetVerticalAlign(TVerticalAlign align)
    {
        SetAndFit(m_verticalAlign, KnownOr(*m_control.Widget(), "VerticalAlign", align, m_verticalAlign));
    }

    /// The size of the panel that the last sizing found or asked for.
    int GetRequiredWidth() const { return m_required.width(); }
    int GetRequiredHeight() const { return m_required.height(); }
    TPanel* GetParentPanel() const { return qobject_cast<TPanel*>(m_control.Widget()->parent()); }
    /// The part of the parent inside its border, bevels and padding.
    QRect CalcParentClientRect() const;

    /// Sizes and places the field and its panel. Whatever can change the result calls this.
    void UpdateBounds();

protected:
    FittedField(WinControlCore& control, THorizontalAlign horizontal, TVerticalAlign vertical);
    virtual ~FittedField() = default;

    virtual void FitVertically(TPanel& panel) = 0;
    virtual void FitHorizontally(TPanel& panel) = 0;
    /// Whether a change of the focus colours the panel too.
    virtual bool ColorsPanel() const = 0;

    /// Place the field by its alignment, `overhang` pixels beyond the usable part of the panel.
    void PlaceVertically(int overhang = 0);
    void PlaceHorizontally(int overhang = 0);
    /// Record the size that the panel needs around so many pixels of the field, and give it that size unless
    /// its Align decides.
    void WrapPanelVertically(TPanel& panel, int height);
    void WrapPanelHorizontally(TPanel& panel, int width, bool whateverItsAlign = false);
    /// The width of so many half-width characters or digits.
    int CharactersWidth(int count) const;

    void ShowEntered();
    void ShowLeft();
    /// Once a stored form has arrived: the size and the colour that the field had in Designer.
    void ShowLoaded();

    template <class Value>
    void SetAndFit(Value& member, Value value)
    {
        member = value;
        UpdateBounds();
    }

    QSize m_required{0, 0};

private:
    /// Calls UpdateBounds when the field or its panel changes.
    struct Watcher : QObject {
        explicit Watcher(FittedField& field) : field(field) {}
        bool eventFilter(QObject* watched, QEvent* event) override;
        FittedField& field;
    };

    void ApplyColor(TColor color, bool toPanelToo);
    void ShowRestingColor();

    WinControlCore& m_control;
    Watcher m_watcher{*this};
    TColor m_activeColor = 0xF9E0D0;
    TColor m_inActiveColor = clWindow;
    TColor m_disabledColor = 0xF0FBFF;
    THorizontalAlign m_horizontalAlign;
    TVerticalAlign m_verticalAlign;
    bool m_fitToParent = false;
};

} // namespace tavernwick
