#pragma once

#include <tavernwick/platform/controls/WinControl.h>
#include <tavernwick/platform/graphics/PainterCanvas.h>

namespace tavernwick {

/// A control that draws itself and never takes the focus; a click on it leaves the focus where it is. Its
/// parent shows wherever it draws nothing.
class TGraphicControl : public Control<QWidget>
{
    Q_OBJECT
    TAVERNWICK_LOADING_BEGINS

signals:
    TAVERNWICK_CONTROL_EVENTS

protected:
    explicit TGraphicControl(QWidget* parent);

    virtual void Paint(TPainterCanvas& canvas) = 0;
    void paintEvent(QPaintEvent* event) override;

    /// Stores a value that shows. Returns whether it differs, in which case the control will be repainted.
    template <class Value>
    bool SetLook(Value& member, const Value& value)
    {
        if (std::exchange(member, value) == value)
            return false;
        update();
        return true;
    }
};

/// A control that draws itself, and that the focus can be in.
class TCustomControl : public WinControl<QWidget>
{
    Q_OBJECT
    TAVERNWICK_LOADING_BEGINS

signals:
    TAVERNWICK_WINCONTROL_EVENTS

protected:
    explicit TCustomControl(QWidget* parent) : WinControl(parent) {}

    virtual void Paint(TPainterCanvas& canvas) = 0;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tavernwick
