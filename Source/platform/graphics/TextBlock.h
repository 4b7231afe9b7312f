#pragma once

#include <QFont>
#include <QSize>

#include <vector>

namespace tavernwick {

struct TTextFormat {
    /// Lines also break between words. A word that is wider than the block stays whole.
    bool WordBreak = false;
    /// "&" underlines the next character, and "&&" stands for "&".
    bool Prefix = false;
    /// There is a tab stop every eight average characters.
    bool ExpandTabs = false;
};

/// A text cut into lines, at CR, LF or both, and measured. Lay it out once to both place and draw it.
class TTextBlock
{
public:
    struct TLine {
        QString Text;
        int Width = 0;
        /// The index of the underlined character, or -1.
        qsizetype Accelerator = -1;
    };

    /// `width` matters only to WordBreak. An empty text is one empty line.
    TTextBlock(const QFont& font, const QString& text, TTextFormat format = {}, int width = 0);

    int Width() const { return m_width; }
    int Height() const { return m_lineHeight * int(m_lines.size()); }
    QSize Size() const { return {Width(), Height()}; }
    int LineHeight() const { return m_lineHeight; }
    const std::vector<TLine>& Lines() const { return m_lines; }

private:
    std::vector<TLine> m_lines;
    int m_width = 0;
    int m_lineHeight = 0;
};

} // namespace tavernwick
