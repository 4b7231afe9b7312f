#pragma once

#include <string>
#include <string_view>

namespace tavernwick::linear {

/// A linear barcode, apart from any drawing. All of it is empty when the caption cannot be encoded.
struct Barcode {
    /// One digit for each element, from the left: see IsBar and CellCount. In a customer barcode each element
    /// is one cell wide instead, and its bits 4, 2 and 1 darken the top, middle and bottom third.
    std::string elements;
    std::string symbol;    ///< the text for people to read
    std::string checkText; ///< the check characters as they stand in `symbol`, if they do
    int checkValue = -1;
};

constexpr bool IsBar(char element)
{
    return (element - '0') % 2 == 1;
}

constexpr int CellCount(char element)
{
    return (element - '0') / 2 + 1;
}

struct Options {
    bool addCheck = false;  ///< where the check character is optional
    bool showCheck = false; ///< in the text of Code 39, NW-7, Code 128 and Code 93; the others always show it
    char startChar = 'a';   ///< of NW-7: A to D in either case. For Code 128 the first code set: A to C.
    char stopChar = 'a';    ///< of NW-7
};

using Encoder = Barcode(std::string_view caption, const Options& options);

/// EAN-8 from 7 digits, EAN-13 from 12.
Encoder EncodeJan;
/// UPC-E from 7 digits, UPC-A from 11.
Encoder EncodeUpc;
/// Digits, capitals, the space and -.$/+%
Encoder EncodeCode39;
/// Digits, A to D and -$:/.+
Encoder EncodeNw7;

/// The two-of-five family, for digits. Interleaved takes a leading zero where that makes their number even;
/// IATA always has a check digit.
/// @{
Encoder EncodeInterleaved;
Encoder EncodeIndustrial;
Encoder EncodeIata;
Encoder EncodeMatrix;
Encoder EncodeNec;
/// @}

/// Japan Post's customer barcode: digits, capitals, the hyphen and the space, cut off after 20 places.
Encoder EncodeCustomer;
/// The caption names control characters, changes of code set and the digit pairs of set C in angle brackets:
/// "A<HT><CODEC><12>". The brackets themselves are doubled.
Encoder EncodeCode128;
/// The characters of Code 39, and the four shifts written <$>, <%>, </> and <+>.
Encoder EncodeCode93;

/// The 7-digit form of an 11-digit UPC number, both without check digit; empty if it has none.
std::string UPCA2E(std::string_view a);
/// The reverse; empty for a form that UPCA2E never gives.
std::string UPCE2A(std::string_view e);

} // namespace tavernwick::linear
