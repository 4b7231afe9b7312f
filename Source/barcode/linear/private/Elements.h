#pragma once

#include <tavernwick/barcode/linear/Encoders.h>

namespace tavernwick::linear {

inline constexpr std::string_view Digits = "0123456789";

/// In the order of their values, in Code 93 as well.
inline constexpr std::string_view Code39Characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";

constexpr char ToUpper(char ch)
{
    return ch >= 'a' && ch <= 'z' ? char(ch - 'a' + 'A') : ch;
}

/// False for an empty text too.
constexpr bool ConsistsOf(std::string_view text, std::string_view characters)
{
    return !text.empty() && text.find_first_not_of(characters) == text.npos;
}

/// Appends a bar, a space, a bar and so on, each as many cells wide as its digit in `widths` says.
void AppendWidths(std::string& elements, std::string_view widths);

/// The same, and the narrow space that parts one character from the next.
void AppendCharacter(std::string& elements, std::string_view widths);

/// A barcode without elements as yet, whose text is the digits and their modulo 10 check digit. That is
/// computed over `checked`, with the weights 3 and 1 in turn from the right.
Barcode WithCheckDigit(std::string_view digits, std::string_view checked);

} // namespace tavernwick::linear
