/*
 * Records drawing calls as steps and plays them back onto another canvas. TMetafileCanvas accepts
 * what can be kept as a fill or a text and throws at the rest. Play repeats the steps in the order
 * recorded, so later ones cover earlier ones.
 */
#include <tavernwick/platform/graphics/Metafile.h>

#include <tavernwick/platform/Exception.h>
#include <tavernwick/platform/text/Numbers.h>

namespace tavernwick {
namespace {

int ToHundredthsOfMillimetre(int pixels)
{
    return MulDiv(pixels, 2540, ScreenPixelsPerInch());
}

[[noreturn]] void RefuseRecord()
{
    throw Exception(QStringLiteral("この描画はメタファイルに記録できません"));
}

} // namespace

int TMetafile::MMWidth() const
{
    return ToHundredthsOfMillimetre(m_size.width());
}

int TMetafile::MMHeight() const
{
    return ToHundredthsOfMillimetre(m_size.height());
}

void TMetafile::Play(TCanvas& canvas, QPoint origin) const
{
    for (const TRecord& record : m_records) {
        if (const auto* fill = std::get_if<TFill>(&record)) {
            canvas.FillRect(fill->Rect.translated(origin), fill->Color);
        } else {
            const auto& text = std::get<TText>(record);
            // The canvas keeps the font and colour of the last text afterwards.
            canvas.Font = text.Font;
            canvas.FontColor = text.Color;
            canvas.TextOut(text.TopLeft + origin, text.Text);
        }
    }
}

void TMetafileCanvas::PaintRect(const QRect& rect, const TBrush& brush)
{
    if (brush.Style != bsSolid || !brush.Pattern.isNull())
        RefuseRecord();
    // Fills are cut to the size at the time of recording, so enlarging the metafile later does not
    // bring the lost part back.
    if (rect.intersects(ClipRect()))
        m_metafile.Add(TMetafile::TFill{rect & ClipRect(), brush.Color});
}

void TMetafileCanvas::PaintWideLine(QPoint, QPoint)
{
    RefuseRecord();
}

void TMetafileCanvas::PaintText(const TTextRun& run)
{
    if (run.Degrees != 0 || !run.Clip.isNull())
        RefuseRecord();
    // Unlike a fill, a text is kept whole even where it runs past the edge.
    m_metafile.Add(TMetafile::TText{run.TopLeft, run.Text, Font, FontColor});
}

} // namespace tavernwick
