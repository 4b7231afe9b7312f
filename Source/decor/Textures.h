#pragma once

#include <tavernwick/platform/controls/Label.h>
#include <tavernwick/platform/controls/Panel.h>
#include <tavernwick/platform/graphics/Bitmap.h>

namespace tavernwick {

/// A background picture that is repeated from the top-left corner. While it is empty, Color is the
/// background.
class Textured
{
public:
    QPixmap GetTexture() const { return QPixmap::fromImage(m_texture.Image()); }
    /// Takes a copy, in which anything translucent lies on white.
    void SetTexture(const QPixmap& texture) { m_texture = TBitmap(texture.toImage()); }
    /// For drawing on the texture itself. Every change repaints the control.
    TBitmap& TextureBitmap() { return m_texture; }

protected:
    explicit Textured(QWidget* control);

    TBrush BackgroundBrush(TColor color) const { return {color, bsSolid, m_texture.Image()}; }

private:
    TBitmap m_texture;
};

/// A panel on a texture. TTexturePanel is the one to place on a form.
class TTextureCustomPanel : public TCustomPanel, public Textured
{
    Q_OBJECT

public:
    /// Whether resizing repaints all of it, and not just the edges and what is new. With a caption it always
    /// does.
    bool GetFullRepaint() const { return !testAttribute(Qt::WA_StaticContents); }
    void SetFullRepaint(bool full) { setAttribute(Qt::WA_StaticContents, !full); }

    /// For a handler of OnPaint; null at any other time.
    TPainterCanvas* GetCanvas() const { return m_canvas; }

signals:
    /// The panel has been painted, caption and all.
    void OnPaint(QObject* sender);

protected:
    explicit TTextureCustomPanel(QWidget* parent) : TCustomPanel(parent), Textured(this) {}

    void Paint(TPainterCanvas& canvas) override;
    void PaintBackground(TPainterCanvas& canvas, const QRect& area) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TPainterCanvas* m_canvas = nullptr;
};

class TTexturePanel : public TTextureCustomPanel
{
    Q_OBJECT
    Q_PROPERTY(bool FullRepaint READ GetFullRepaint WRITE SetFullRepaint)
    Q_PROPERTY(QPixmap Texture READ GetTexture WRITE SetTexture)
    TAVERNWICK_LOADING_ENDS

public:
    explicit TTexturePanel(QWidget* parent = nullptr) : TTextureCustomPanel(parent) {}
};

/// A label on a texture. TTextureLabel is the one to place on a form.
class TCustomTextureLabel : public TCustomLabel, public Textured
{
    Q_OBJECT

protected:
    explicit TCustomTextureLabel(QWidget* parent) : TCustomLabel(parent), Textured(this) {}

    void PaintBackground(TCanvas& canvas) override;
};

class TTextureLabel : public TCustomTextureLabel
{
    Q_OBJECT
    Q_PROPERTY(bool AutoSize READ GetAutoSize WRITE SetAutoSize)
    Q_PROPERTY(QString FocusControl READ GetFocusControlName WRITE SetFocusControlName)
    Q_PROPERTY(bool ShowAccelChar READ GetShowAccelChar WRITE SetShowAccelChar)
    Q_PROPERTY(QPixmap Texture READ GetTexture WRITE SetTexture)
    Q_PROPERTY(bool WordWrap READ GetWordWrap WRITE SetWordWrap)
    TAVERNWICK_LOADING_ENDS

public:
    explicit TTextureLabel(QWidget* parent = nullptr) : TCustomTextureLabel(parent) {}

    using TCustomLabel::GetAutoSize, TCustomLabel::SetAutoSize;
    using TCustomLabel::GetFocusControl, TCustomLabel::SetFocusControl;
    using TCustomLabel::GetShowAccelChar, TCustomLabel::SetShowAccelChar;
    using TCustomLabel::GetWordWrap, TCustomLabel::SetWordWrap;
};

} // namespace tavernwick
