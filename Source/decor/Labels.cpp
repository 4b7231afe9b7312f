/*
 * Paints three kinds of label by overriding steps of the base label. The first draws its caption
 * either as a laid-out block or character by character at even pitch. The second can render itself
 * off screen and soften the result, and the third draws one line at a quarter turn. Where there is
 * a shadow, it is painted before the text in a font colour that is swapped in and rolled back.
 */
#include <tavernwick/decor/Labels.h>

#include <tavernwick/common/Characters.h>
#include <tavernwick/common/Resample.h>
#include <tavernwick/decor/private/LabelGeometry.h>

#include <QScopedValueRollback>

namespace tavernwick {

namespace {

/// The translucent image that gives these two pictures when it lies on black and on white.
QImage Unblended(const QImage& onBlack, const QImage& onWhite)
{
    QImage image(onBlack.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb ink = onBlack.pixel(x, y);
            // On black a pixel shows only its ink, on white also what the ink lets through, so the
            // difference is the transparency: 64 on black and 191 on white give 255 - 127 = 128.
            // One channel is enough, as both backgrounds are grey.
            const int cover = 255 - std::max(qGreen(onWhite.pixel(x, y)) - qGreen(ink), 0);
            // Rounding may leave a channel above the cover, which a premultiplied pixel must not
            // have.
            const int alpha = std::max({cover, qRed(ink), qGreen(ink), qBlue(ink)});
            image.setPixel(x, y, qRgba(qRed(ink), qGreen(ink), qBlue(ink), alpha));
        }
    }
    return image;
}

QFont Plain(QFont font)
{
    constexpr int LongestFaceName = 31;
    if (font.family().size() > LongestFaceName)
        font.setFamily(font.family().left(LongestFaceName));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

} // namespace

TKvAVLabel::TKvAVLabel(QWidget* parent) : TCustomLabel(parent)
{
    SetAutoSize(false);
    SetShowAccelChar(false);
}

void TKvAVLabel::PaintCaption(TCanvas& canvas)
{
    // Compared as resolved colours, so a system colour equals a plain one that looks the same. A
    // null offset then switches the shadow off in both paths.
    const bool distinct = canvas.FontColor.ToQColor() != m_shadowColor.ToQColor();
    const QPoint shadow = distinct ? ShadowOffset(m_shadowType, m_shadowWidth) : QPoint();
    if (m_evenPitch)
        PaintEvenPitch(canvas, shadow);
    else
        PaintBlock(canvas, shadow);
}

void TKvAVLabel::PaintBlock(TCanvas& canvas, QPoint shadow) const
{
    // Text and shadow are laid out once, in the room that both have, so that they break at the same words.
    const TShadowedRects room = ShadowedRects(rect(), shadow, GetAlignment(), GetLayout());
    const TTextBlock text(canvas.Font, GetCaption(),
                          {.WordBreak = GetWordWrap(), .Prefix = GetShowAccelChar()},
                          std::min(room.Text.width(), room.Shadow.width()));
    const int top = AlignedOffset(GetLayout(), height() - text.Height());
    if (!shadow.isNull()) {
        // The rollback restores the text colour at the end of this block, before the caption is
        // drawn on top.
        const QScopedValueRollback shaded(canvas.FontColor, m_shadowColor);
        canvas.DrawText(room.Shadow.adjusted(0, top, 0, 0), text, GetAlignment());
    }
    canvas.DrawText(room.Text.adjusted(0, top, 0, 0), text, GetAlignment());
}

// Gives each character a share of the label in proportion to its own width. ShowAccelChar and
// WordWrap have no effect here.
void TKvAVLabel::PaintEvenPitch(TCanvas& canvas, QPoint shadow) const
{
    const QString caption = GetCaption();
    if (m_justFontSize)
        canvas.Font = FittedFont(canvas.Font, caption, size());
    // Measured after the font is fitted, because the shares depend on it; an empty caption would
    // divide by zero.
    const int total = canvas.TextWidth(caption);
    if (total == 0)
        return;

    const auto scaled = [&](int textWidth) { return double(textWidth) * width() / total; };
    // Halves away from zero, so that a shadow of 1 stays visible: 3 gives 2 and -3 gives -2.
    const QPoint halfShadow = shadow - QPoint(shadow.x() / 2, shadow.y() / 2);
    const int top = AlignedOffset(GetLayout(), height() - canvas.TextHeight());
    QString before;
    for (const QString& character : Characters(caption)) {
        const int own = canvas.TextWidth(character);
        // In a label 200 wide, with a caption 100 wide, a character of 20 that follows another of
        // 20 gets the share from 40 to 80 and is drawn at 10 + 40 = 50. A label narrower than its
        // caption makes the margin negative, and the characters overlap.
        const QPoint at(int((scaled(own) - own) / 2 + scaled(canvas.TextWidth(before))), top);
        if (!shadow.isNull()) {
            const QScopedValueRollback shaded(canvas.FontColor, m_shadowColor);
            canvas.TextOut(at + halfShadow, character);
        }
        canvas.TextOut(at, character);
        before += character;
    }
}

void TKvPLabel::Paint(TPainterCanvas& canvas)
{
    if (!m_linear)
        return TCustomLabel::Paint(canvas);

    // Softening reaches one pixel, so this much gives the same result as the whole label would.
    const QRect part = Shrunk(canvas.ClipRect(), -1) & rect();
    // ResampleBitmap throws for an empty bitmap.
    if (part.isEmpty())
        return;
    // A transparent label is rendered a second time, on black, to work out how much of the parent
    // shows through.
    const QImage onWhite = Softened(part, clWhite);
    canvas.Painter().drawImage(part,
                               GetTransparent() ? Unblended(Softened(part, clBlack), onWhite) : onWhite);
}

QImage TKvPLabel::Softened(const QRect& part, TColor background)
{
    TBitmap sharp(part.size());
    {
        // The inner block ends the canvas before the bitmap is read.
        TBitmapCanvas canvas(sharp);
        canvas.Painter().translate(-part.topLeft());
        canvas.FillRect(part, background);
        // The base is named explicitly, since the override would call this method again without
        // end.
        TCustomLabel::Paint(canvas);
    }
    return ResampleBitmap(sharp, part.width(), part.height()).Image();
}

void TKvPLabel::PaintCaption(TCanvas& canvas)
{
    const TTextBlock text = LaidOut(width());
    const QPoint offset(Bounded(m_shadowX), Bounded(m_shadowY));
    QRect place = rect().translated(0, AlignedOffset(GetLayout(), height() - text.Height()));
    if (m_shadow) {
        // With ShadowY at 4, the text moves up by 4 and the shadow lands where the text would have
        // been centred.
        if (GetLayout() == tlCenter)
            place.translate(0, -offset.y());
        const QScopedValueRollback shaded(canvas.FontColor, m_shadowColor);
        DoDrawText(canvas, place.translated(offset), text);
    }
    DoDrawText(canvas, place, text);
}

TKvVLabel::TKvVLabel(QWidget* parent) : TCustomLabel(parent)
{
    SetAutoSize(false);
    SetShowAccelChar(false);
}

void TKvVLabel::SetAngle(TVLabelAngle angle)
{
    if (SetLook(m_angle, KnownOr(*this, "Angle", angle, m_angle)))
        updateGeometry();
}

QSize TKvVLabel::sizeHint() const
{
    const QSize upright = TCustomLabel::sizeHint();
    // A quarter turn swaps width and height, which is why SetAngle has the layout ask again.
    return m_angle == va90 || m_angle == va270 ? upright.transposed() : upright;
}

void TKvVLabel::PaintCaption(TCanvas& canvas)
{
    if (!isEnabled())
        return;
    // Set before measuring, so that the origin is worked out from the font that is drawn.
    canvas.Font = Plain(canvas.Font);
    const QSize text(canvas.TextWidth(GetCaption()), canvas.TextHeight());
    // The angles are numbered 0 to 3 in quarter turns, so va270 gives 270 degrees; their order
    // matters.
    canvas.TextOut(TurnedTextOrigin(m_angle, size(), text, GetAlignment(), GetLayout()), GetCaption(),
                   90 * m_angle);
}

} // namespace tavernwick
