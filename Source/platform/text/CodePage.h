#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tavernwick {

/// The text in code page 932 (Shift_JIS), with "?" for each character that it lacks.
QByteArray ToCodePage932(const QString& text);

/// The text in code page 932, or nothing when the code page cannot hold it as it stands: when a character
/// would become "?" or another character.
std::optional<QByteArray> ExactlyInCodePage932(const QString& text);

/// The text that the bytes stand for, with U+FFFD where they stand for none.
QString FromCodePage932(const QByteArray& bytes);

} // namespace tavernwick
