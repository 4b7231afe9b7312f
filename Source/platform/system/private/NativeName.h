#pragma once

#include <QString>

#include <string>
#include <string_view>

// A native file name is a run of bytes, most often UTF-8. A backslash in it, or a byte that is not UTF-8,
// becomes the lone surrogate U+DC00 + byte, which no well-formed name holds. So no two names read alike.

namespace tavernwick {

QString DecodeName(std::string_view bytes);
std::string EncodeName(QStringView name);

} // namespace tavernwick
