/*
 * Walks the steps of a metafile in order and passes them to the format's writer as fills and
 * characters, with the brush or font they need selected first.
 */
#include <tavernwick/platform/graphics/private/MetafileWriter.h>

#include <QFontInfo>
#include <QFontMetricsF>

namespace tavernwick {

void MetafileWriter::WriteDrawing(const TMetafile& metafile)
{
    for (const TMetafile::TRecord& record : metafile.Records())
        std::visit([this](const auto& step) { WriteRecord(step); }, record);
}

void MetafileWriter::WriteRecord(const TMetafile::TFill& fill)
{
    // Neighbouring fills of one colour share a brush; returning to an earlier colour creates a new
    // one.
    if (std::exchange(m_brushColor, fill.Color) != fill.Color) {
        CreateBrush(m_objectCount, fill.Color);
        SelectNewObject();
    }
    Fill(fill.Rect);
}

void MetafileWriter::WriteRecord(const TMetafile::TText& text)
{
    CreateFont(m_objectCount, text.Font, QFontInfo(text.Font).family());
    SelectNewObject();

    // Rounding the running total keeps the errors from adding up.
    const QFontMetricsF metrics(text.Font);
    QList<Character> characters;
    double end = 0;
    for (const char32_t code : text.Text.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        const double start = std::exchange(end, end + metrics.horizontalAdvance(character));
        // Three advances of 6.4 end at 6, 13 and 19, so they become 6, 7 and 6.
        characters.append({character, qRound(end) - qRound(start)});
    }
    Write(text.TopLeft + QPoint(0, qRound(metrics.ascent())), characters, text.Color);
}

} // namespace tavernwick
