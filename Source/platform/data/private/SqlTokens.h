#pragma once

#include <QString>

#include <vector>

namespace tavernwick {

struct SqlToken {
    enum Kind {
        Word,       ///< a keyword or a bare name
        QuotedName, ///< [name] or "name"
        String,     ///< with its quotes, and its prefix if it has one
        Binary,     ///< 0x and hexadecimal digits
        Number,
        Symbol,    ///< any other character
        Parameter, ///< a ? that stands for a literal taken out of the statement, or an expression of it
    };

    Kind kind = Symbol;
    QString text;
    /// Whether blanks or a comment stand before it.
    bool spaced = false;
    /// Where it begins in the text.
    qsizetype position = 0;

    bool Is(QStringView word) const { return text.compare(word, Qt::CaseInsensitive) == 0; }
    bool IsName() const { return kind == Word || kind == QuotedName; }
};

/// Cuts Transact-SQL into its tokens, without blanks and comments. Whatever is left open runs to the end.
std::vector<SqlToken> ReadSqlTokens(QStringView text);

} // namespace tavernwick
