#pragma once

#include <QString>

namespace tavernwick {

/// The text with full-width letters, digits, signs and katakana in their half-width forms. A voiced katakana
/// becomes two characters.
QString ToHalfWidth(const QString& text);

} // namespace tavernwick
