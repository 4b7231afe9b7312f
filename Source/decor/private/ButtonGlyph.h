#pragma once

#include <tavernwick/decor/QBtn.h>

#include <array>

namespace tavernwick {

/// Keeps the glyph of a button and paints what lies on its face: glyph, caption and guide.
class TButtonGlyph
{
public:
    explicit TButtonGlyph(const TQBtn& owner) : m_owner(owner) {}

    QPixmap GetGlyph() const { return m_strip; }
    /// A strip of square images also sets their number.
    void SetGlyph(const QPixmap& strip);
    int GetNumGlyphs() const { return m_count; }
    void SetNumGlyphs(int count);

    /// Drops the images made for the states, which hold system colours.
    void ReleaseImages() { m_images = {}; }

    /// Of glyph and caption side by side.
    QSize ContentSize() const;
    void PaintContent(TPainterCanvas& canvas, const QRect& client);

private:
    QSize GlyphSize() const;
    TButtonLayout Layout() const;
    QRect CaptionRect(const QRect& client, int height) const;

    void PaintGlyph(TPainterCanvas& canvas, const QRect& client, QSize caption);
    void PaintGuide(TCanvas& canvas, const QRect& client, int captionHeight) const;
    void PaintCaptionText(TCanvas& canvas, const QRect& rect, const TTextBlock& text,
                          TAlignment alignment) const;
    void DrawEvenPitchText(TCanvas& canvas, const QRect& rect) const;

    const TQBtn& m_owner;
    QPixmap m_strip;
    int m_count = 1;
    /// By TButtonState; null until first painted.
    std::array<QImage, 4> m_images;
};

} // namespace tavernwick
