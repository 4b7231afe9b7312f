#pragma once

#include <QString>

namespace tavernwick::frontend {

/// What Post makes of a value: the text of an SQL literal, null, or nothing at all, either because the column
/// is left out of the statement or because the column cannot take the control's value, which makes Post fail.
class Literal
{
public:
    enum class Kind : std::uint8_t { Refused, LeftOut, Null, Sql };

    explicit Literal(Kind kind) : m_kind(kind) {}
    /// Never empty, and never the word null.
    static Literal Sql(QString text)
    {
        Literal literal(Kind::Sql);
        literal.m_text = std::move(text);
        return literal;
    }

    Kind GetKind() const { return m_kind; }
    bool IsRefused() const { return m_kind == Kind::Refused; }
    bool IsLeftOut() const { return m_kind == Kind::LeftOut; }
    bool IsNull() const { return m_kind == Kind::Null; }
    /// As a statement has it: null is the word null; nothing is empty.
    QString Text() const { return m_kind == Kind::Null ? QStringLiteral("null") : m_text; }

    bool operator==(const Literal&) const = default;

private:
    Kind m_kind;
    QString m_text;
};

inline const Literal Unreadable{Literal::Kind::Refused};
inline const Literal LeftOut{Literal::Kind::LeftOut};
inline const Literal Null{Literal::Kind::Null};

/// What a column writes where a control shows no value, settled once for each column.
struct Policy {
    /// ZeroAndNullIsNull: a zero, and a date before 1902-09-26, is the same as null.
    bool zeroIsNull = false;
    /// For a control that is empty.
    Literal empty = LeftOut;
    /// For a list in which nothing is selected.
    Literal unselected = LeftOut;
    /// For the code of a chosen entry that is blank: there a zero is a value like any other.
    Literal blankCode = LeftOut;
};

} // namespace tavernwick::frontend
