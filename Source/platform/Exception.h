#pragma once

#include <QString>

#include <stdexcept>

namespace tavernwick {

/// The base of everything that the library throws.
class Exception : public std::runtime_error
{
public:
    explicit Exception(const QString& message = {}) : runtime_error(message.toStdString()), m_message(message)
    {
    }

    const QString& GetMessage() const { return m_message; }

private:
    QString m_message;
};

/// A text or a value cannot be converted, or a pattern does not fit its arguments.
class EConvertError : public Exception
{
public:
    using Exception::Exception;
};

/// An index lies outside its list.
class EListError : public Exception
{
public:
    using Exception::Exception;
};

/// Throws EListError unless 0 <= index < count.
inline void CheckIndex(qsizetype index, qsizetype count)
{
    if (index < 0 || index >= count)
        throw EListError(QStringLiteral("インデックスが範囲を超えています (%1)").arg(index));
}

} // namespace tavernwick
