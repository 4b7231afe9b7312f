/*
 * Splits a text at its line ends, resolves prefixes and tabs in each piece, and measures what is
 * left. The constructor drives this: ReadParagraph gives the text as shown, and BreakWords cuts
 * only those paragraphs that are too wide, with Slice measuring each attempt. The resolving has to
 * come first, since widths and accelerator indexes refer to the resolved text.
 */
#include <tavernwick/platform/graphics/TextBlock.h>

#include <QFontMetrics>
#include <QTextBoundaryFinder>

namespace tavernwick {

namespace {

using TLine = TTextBlock::TLine;

/// Resolves the prefixes and tabs of a text that has no line ends.
TLine ReadParagraph(const QString& source, TTextFormat format, const QFontMetrics& metrics)
{
    if (!(format.Prefix && source.contains('&')) && !source.contains('\t'))
        return {source};

    TLine line;
    for (qsizetype i = 0; i < source.size(); ++i) {
        if (format.Prefix && source[i] == '&') {
            // A lone "&" at the very end has nothing to underline and is dropped.
            if (++i == source.size())
                break;
            // The index is taken before the character is added: "a&bc" gives "abc" with
            // accelerator 1. A later prefix replaces an earlier one.
            if (source[i] != '&')
                line.Accelerator = line.Text.size();
        }
        if (source[i] != '\t') {
            line.Text += source[i];
        } else if (format.ExpandTabs) {
            const int stop = std::max(8 * metrics.horizontalAdvance('x'), 1);
            // A text that ends exactly on a stop moves on to the next one. With stops every 48
            // pixels, a 50 pixel text has a gap of 46, which 6 pixel spaces fill with 7.
            const int gap = stop - metrics.horizontalAdvance(line.Text) % stop;
            line.Text += QString(std::max(gap / std::max(metrics.horizontalAdvance(' '), 1), 1), ' ');
        }
    }
    return line;
}

/// The units from `start` up to `end`, without the spaces that a break swallows.
TLine Slice(const TLine& paragraph, qsizetype start, qsizetype end, const QFontMetrics& metrics)
{
    while (end > start && paragraph.Text[end - 1] == ' ')
        --end;
    const QString text = paragraph.Text.mid(start, end - start);
    const bool underlined = paragraph.Accelerator >= start && paragraph.Accelerator < end;
    return {text, metrics.horizontalAdvance(text), underlined ? paragraph.Accelerator - start : -1};
}

void BreakWords(const TLine& paragraph, int width, const QFontMetrics& metrics, std::vector<TLine>& lines)
{
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, paragraph.Text);
    qsizetype start = 0;
    qsizetype end = 0;
    for (qsizetype next = breaks.toNextBoundary(); next > 0; next = breaks.toNextBoundary()) {
        // Trailing spaces do not count here, so they cannot force a break. Without `end > start`,
        // a wide first word would leave an empty line before it.
        if (end > start && Slice(paragraph, start, next, metrics).Width > width) {
            lines.push_back(Slice(paragraph, start, end, metrics));
            start = end;
        }
        end = next;
    }
    lines.push_back(Slice(paragraph, start, end, metrics));
}

} // namespace

TTextBlock::TTextBlock(const QFont& font, const QString& text, TTextFormat format, int width)
{
    const QFontMetrics metrics(font);
    m_lineHeight = metrics.height();

    const auto isLineEnd = [](QChar unit) { return unit == '\r' || unit == '\n'; };
    qsizetype start = 0;
    // The body runs once even for an empty text, so there is a line for the maximum below. "a\n"
    // stays one line, because `start` then equals the size.
    do {
        const qsizetype end = std::find_if(text.begin() + start, text.end(), isLineEnd) - text.begin();
        TLine paragraph = ReadParagraph(text.mid(start, end - start), format, metrics);
        paragraph.Width = metrics.horizontalAdvance(paragraph.Text);
        if (format.WordBreak && paragraph.Width > width)
            BreakWords(paragraph, width, metrics, m_lines);
        else
            m_lines.push_back(std::move(paragraph));
        start = end + (QStringView(text).mid(end).startsWith(u"\r\n") ? 2 : 1);
    } while (start < text.size());

    m_width = std::ranges::max(m_lines, {}, &TLine::Width).Width;
}

} // namespace tavernwick
