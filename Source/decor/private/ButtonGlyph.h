#pragma once

#include <tavernwick/decor/QBtn.h>

#include <array>
#include <optional>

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
    /// Drops the texts as laid out, whose sizes hold the screen's resolution.
    void ReleaseTexts() { m_caption = m_guide = {}; }

    /// Of glyph and caption side by side.
    QSize ContentSize() const;
    void PaintContent(TPainterCanvas& canvas, const QRect& client);

private:
    /// A text as last laid out. A button is painted far more often than its font or texts change.
    struct TKeptText {
        QFont Font;
        QString Text;
        std::optional<TTextBlock> Block;
    };
    static const TTextBlock& LaidOut(TKeptText& kept, const QFont& font, const QString& text);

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
    mutable TKeptText m_caption;
    mutable TKeptText m_guide;
};

} // namespace tavernwick
