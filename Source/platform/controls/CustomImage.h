#pragma once

#include <tavernwick/platform/controls/Control.h>
#include <tavernwick/platform/graphics/Picture.h>

namespace tavernwick {

/// A control that shows a picture pixel for pixel, and follows its changes. It starts 105 pixels square, and
/// asks a layout for the picture's size.
class TCustomImage : public Control<QWidget>
{
    Q_OBJECT
    TAVERNWICK_LOADING_BEGINS
    TAVERNWICK_POPUP_MENU_PROPERTY
    Q_PROPERTY(tavernwick::TPicture Picture READ GetPicture WRITE SetPicture STORED false DESIGNABLE false)

public:
    TPicture& GetPicture() { return m_picture; }
    const TPicture& GetPicture() const { return m_picture; }
    void SetPicture(const TPicture& picture) { m_picture = picture; }

    QSize sizeHint() const override;

signals:
    TAVERNWICK_CONTROL_EVENTS

protected:
    enum class Placement { TopLeft, Center };

    TCustomImage(Placement placement, QWidget* parent);

    /// A bitmap of the control's size in one colour; empty if that size is out of all reason.
    TBitmap BlankBitmap(TColor color) const;

    void paintEvent(QPaintEvent* event) override;

private:
    Placement m_placement;
    TPicture m_picture;
};

} // namespace tavernwick
