/*
 * Encodes digits in five variants of two-of-five, where two of the five widths of a digit are
 * wide. A Variant holds the start and stop patterns and the function that draws the digits. Encode
 * takes the same steps for each: check the caption, add the check digit if wanted, then draw the
 * text with that digit included.
 */
#include <tavernwick/barcode/linear/private/Elements.h>

#include <array>

namespace tavernwick::linear {
namespace {

using DigitWidths = std::array<std::string_view, 10>;

// ISO/IEC 16390.
constexpr DigitWidths StandardWidths{"11221", "21112", "12112", "22111", "11212",
                                     "21211", "12211", "11122", "21121", "12121"};
constexpr DigitWidths NecWidths{"22111", "11122", "11212", "11221", "12112",
                                "12121", "12211", "21112", "21121", "21211"};

void AppendBarsAndSpaces(std::string& elements, std::string_view bars, std::string_view spaces)
{
    for (std::size_t i = 0; i < bars.size(); ++i)
        AppendWidths(elements, std::string{bars[i], spaces[i]});
}

void AppendInterleaved(std::string& elements, std::string_view digits)
{
    // Needs an even number of digits. The first of a pair sets the bars and the second the spaces:
    // 12 pairs 21112 with 12112 and gives 3012101032.
    for (; !digits.empty(); digits.remove_prefix(2))
        AppendBarsAndSpaces(elements, StandardWidths[digits[0] - '0'], StandardWidths[digits[1] - '0']);
}

void AppendInBars(std::string& elements, std::string_view digits)
{
    // The spaces are all narrow: 1 gives 3010101030.
    for (const char digit : digits)
        AppendBarsAndSpaces(elements, StandardWidths[digit - '0'], "11111");
}

// The table is a template parameter so that both tables give functions that fit appendDigits.
template <const DigitWidths& Widths>
void AppendInBarsAndSpaces(std::string& elements, std::string_view digits)
{
    for (const char digit : digits)
        AppendCharacter(elements, Widths[digit - '0']);
}

struct Variant {
    std::string_view start; // as elements
    void (*appendDigits)(std::string& elements, std::string_view digits);
    std::string_view stop;
};

constexpr Variant Interleaved{"1010", AppendInterleaved, "301"};
constexpr Variant Industrial{"303010", AppendInBars, "30103"};
constexpr Variant Iata{"1010", AppendInBars, "301"};
constexpr Variant Matrix{"301010", AppendInBarsAndSpaces<StandardWidths>, "30101"};
constexpr Variant Nec{"3030", AppendInBarsAndSpaces<NecWidths>, "123"};

Barcode Encode(const Variant& variant, std::string_view digits, bool addCheck)
{
    if (!ConsistsOf(digits, Digits))
        return {};

    Barcode code;
    // This replaces the whole Barcode, so the elements must come after it.
    if (addCheck)
        code = WithCheckDigit(digits, digits);
    else
        code.symbol = digits;
    code.elements = variant.start;
    variant.appendDigits(code.elements, code.symbol);
    code.elements += variant.stop;
    return code;
}

} // namespace

Barcode EncodeInterleaved(std::string_view caption, const Options& options)
{
    // The check digit counts towards the length: 12 with a check becomes 012 and then 0123. The
    // zero leaves the check digit as it was, since the weights are fixed from the right. An empty
    // caption gets none, or it would be encoded as 0.
    const bool needsZero = !caption.empty() && (caption.size() + options.addCheck) % 2 == 1;
    return Encode(Interleaved, std::string(needsZero ? 1 : 0, '0').append(caption), options.addCheck);
}

Barcode EncodeIndustrial(std::string_view caption, const Options& options)
{
    return Encode(Industrial, caption, options.addCheck);
}

Barcode EncodeIata(std::string_view caption, const Options&)
{
    return Encode(Iata, caption, true);
}

Barcode EncodeMatrix(std::string_view caption, const Options& options)
{
    return Encode(Matrix, caption, options.addCheck);
}

Barcode EncodeNec(std::string_view caption, const Options& options)
{
    return Encode(Nec, caption, options.addCheck);
}

} // namespace tavernwick::linear
