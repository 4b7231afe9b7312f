/*
 * Measures and paints what lies on a button's face, reading the button's properties at each paint.
 * PaintContent first gets the caption's layout, because its size places both glyph and caption,
 * and then paints glyph, caption and guide in that order. Costly results are kept between paints:
 * an image for each state, dropped when the strip or its count is set, and the last layout of
 * caption and guide, replaced when font or wording differs.
 */
#include <tavernwick/decor/private/ButtonGlyph.h>

#include <tavernwick/common/Characters.h>
#include <tavernwick/platform/graphics/Edge.h>

namespace tavernwick {

namespace {

constexpr int MaxGlyphs = 4;
constexpr TTextFormat CaptionFormat{.Prefix = true};

} // namespace

void TButtonGlyph::SetGlyph(const QPixmap& strip)
{
    m_strip = strip;
    if (!strip.isNull() && strip.width() % strip.height() == 0) {
        const int squares = strip.width() / strip.height();
        // A strip of 64 by 16 holds 4 glyphs. One of 80 by 16 would hold 5, over the limit, and
        // counts as a single picture. A strip whose width is no multiple of its height keeps the
        // count set before.
        m_count = squares <= MaxGlyphs ? squares : 1;
    }
    ReleaseImages();
}

void TButtonGlyph::SetNumGlyphs(int count)
{
    // GlyphSize divides by the count, so it must not fall below 1.
    if (count < 1)
        return;
    m_count = std::min(count, MaxGlyphs);
    ReleaseImages();
}

/// A picture made for a dense screen has more pixels than it covers.
QSize TButtonGlyph::GlyphSize() const
{
    return QSize(m_strip.width() / m_count, m_strip.height()) / m_strip.devicePixelRatio();
}

QSize TButtonGlyph::ContentSize() const
{
    const QSize caption = TTextBlock(m_owner.font(), m_owner.GetCaption(), CaptionFormat).Size();
    return {GlyphSize().width() + caption.width(), std::max(GlyphSize().height(), caption.height())};
}

const TTextBlock& TButtonGlyph::LaidOut(TKeptText& kept, const QFont& font, const QString& text)
{
    // The reference returned points into `kept` and holds until a call replaces the entry. Caption
    // and guide have one each, so that painting one does not push out the other.
    if (!kept.Block || kept.Text != text || kept.Font != font)
        kept = {font, text, TTextBlock(font, text, CaptionFormat)};
    return *kept.Block;
}

void TButtonGlyph::PaintContent(TPainterCanvas& canvas, const QRect& client)
{
    const TTextBlock& caption = LaidOut(m_caption, canvas.Font, m_owner.GetCaption());
    const QSize captionSize = m_owner.GetCaption().isEmpty() ? QSize(0, 0) : caption.Size();
    if (!m_strip.isNull())
        PaintGlyph(canvas, client, captionSize);

    const QRect rect = CaptionRect(client, caption.Height());
    if (m_owner.GetAVPitch())
        DrawEvenPitchText(canvas, rect);
    else
        PaintCaptionText(canvas, rect, caption, taCenter);

    // Comes last, since PaintGuide leaves its own font height in the canvas.
    if (m_owner.GetGuideVisible())
        PaintGuide(canvas, client, captionSize.height());
}

TButtonLayout TButtonGlyph::Layout() const
{
    const TButtonLayout layout = m_owner.GetLayout();
    if (!m_owner.isRightToLeft())
        return layout;
    return layout == blGlyphLeft ? blGlyphRight : layout == blGlyphRight ? blGlyphLeft : layout;
}

/// The caption hangs from the top of this rectangle.
QRect TButtonGlyph::CaptionRect(const QRect& client, int height) const
{
    const TButtonLayout layout = Layout();
    const bool hasGlyph = !m_strip.isNull();
    const bool hasGuide = m_owner.GetGuideVisible();
    const bool stacked = layout == blGlyphTop || layout == blGlyphBottom;
    const int centredTop = client.top() + (client.height() - height) / 2;
    // With nothing to make way for, the caption is centred over the full width. A guide without a
    // glyph matters only in the stacked layouts, where it takes the edge opposite the caption.
    if (!hasGlyph && !(stacked && hasGuide))
        return {client.left(), centredTop, client.width(), height};

    QRect rect = client;
    const int verticalMargin = Bounded(m_owner.GetVerticalMargin());
    if (layout == blGlyphTop) {
        rect.setTop(BottomEdge(client) - height - verticalMargin);
    } else if (layout == blGlyphBottom) {
        rect.setTop(client.top() + verticalMargin);
    } else {
        const int taken = GlyphSize().width() + Bounded(m_owner.GetMargin());
        rect -= layout == blGlyphLeft ? QMargins(taken, 0, 0, 0) : QMargins(0, 0, taken, 0);
        // The guide is at the top here, so the caption beside the glyph drops to the bottom edge.
        rect.setTop(hasGuide ? BottomEdge(client) - height : centredTop);
    }
    return rect;
}

void TButtonGlyph::PaintGlyph(TPainterCanvas& canvas, const QRect& client, QSize caption)
{
    const TButtonState state = m_owner.GetState();
    QImage& image = m_images[state];
    if (image.isNull())
        image = GlyphImage(m_strip.toImage(), m_count, state);

    QPoint position =
        GlyphPosition(client, GlyphSize(), caption, {Layout(), m_owner.GetMargin(), m_owner.GetSpacing()});
    if (m_owner.IsPressed())
        position += QPoint(1, 1);
    // At a pixel ratio of 2, a glyph 32 pixels wide is scaled into a place 16 wide.
    const QRect place(position, GlyphSize());
    if (!m_owner.GetTransparent() && state != bsExclusive)
        canvas.FillRect(place, clBtnFace);
    canvas.Painter().drawImage(place, image);
}

void TButtonGlyph::PaintGuide(TCanvas& canvas, const QRect& client, int captionHeight) const
{
    const QString base = m_owner.GetGuideBase();
    const QString text =
        base.isEmpty() ? m_owner.GetGuide() : base + m_owner.GetGuideSpace() + m_owner.GetGuide();
    if (text.isEmpty())
        return;
    canvas.Font = WithHeight(canvas.Font, m_owner.GetGuideFontHeight());
    const TTextBlock& guide = LaidOut(m_guide, canvas.Font, text);

    const int verticalMargin = Bounded(m_owner.GetVerticalMargin());
    QRect rect = client.adjusted(Bounded(m_owner.GetMargin()), verticalMargin, 0, 0);
    if (Layout() == blGlyphBottom) {
        const bool besideGlyph = !m_strip.isNull() && captionHeight > 0;
        // In this layout the caption hangs at the top, so the guide goes to the bottom. With the
        // bottom edge at 40, a margin of 2 and a caption 12 high beside a glyph, it starts at 26.
        rect.setTop(BottomEdge(client) - (besideGlyph ? captionHeight : guide.Height()) - verticalMargin);
    }
    PaintCaptionText(canvas, rect, guide, VisualAlignment(taLeftJustify, m_owner.layoutDirection()));
}

void TButtonGlyph::PaintCaptionText(TCanvas& canvas, const QRect& rect, const TTextBlock& text,
                                    TAlignment alignment) const
{
    if (m_owner.GetState() == bsDisabled)
        DrawEmbossedText(canvas, rect, text, alignment);
    else
        canvas.DrawText(rect, text, alignment);
}

/// Each character is centred in a cell that is as wide as its share of the half-width cells.
void TButtonGlyph::DrawEvenPitchText(TCanvas& canvas, const QRect& rect) const
{
    const QString caption = m_owner.GetCaption();
    const int margin = Bounded(m_owner.GetMargin());
    const double unit = double(rect.width() - 2 * margin) / std::max(HalfWidthUnitLength(caption), 1);
    int position = 0;
    for (const QString& character : Characters(caption)) {
        const int cells = HalfWidthUnitLength(character);
        // Each left edge is cut to whole pixels from the running position, so that rounding does
        // not add up. A width of 100, margins of 5 and four characters of one cell give a unit of
        // 22.5 and edges at 5, 27, 50 and 72.
        const int left = int(unit * position) + rect.left() + margin;
        const QRect cell = RectFromEdges(left, rect.top(), int(unit * cells + left), BottomEdge(rect));
        canvas.DrawText(cell, character, taCenter, CaptionFormat);
        position += cells;
    }
}

} // namespace tavernwick
