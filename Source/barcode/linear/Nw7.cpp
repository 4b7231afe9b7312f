/*
 * Encodes a caption as NW-7 between the start and stop letters of the options, using a character's
 * position in Characters both as its row of widths and as its check value.
 */
#include <tavernwick/barcode/linear/private/Elements.h>

// Also known as Codabar; JIS X 0503.

namespace tavernwick::linear {
namespace {

constexpr std::string_view Characters = "0123456789-$:/.+ABCD";

constexpr std::string_view Widths[] = {
    "1111122", "1111221", "1112112", "2211111", "1121121", "2111121", "1211112",
    "1211211", "1221111", "2112111", "1112211", "1122111", "2111212", "2121112",
    "2121211", "1121212", "1122121", "1212112", "1112122", "1112221",
};
static_assert(std::size(Widths) == Characters.size());

} // namespace

Barcode EncodeNw7(std::string_view caption, const Options& options)
{
    const std::string ends{ToUpper(options.startChar), ToUpper(options.stopChar)};
    if (!ConsistsOf(caption, Characters) || !ConsistsOf(ends, "ABCD"))
        return {};

    Barcode code;
    std::string drawn = ends.front() + std::string(caption) + ends.back();
    if (options.addCheck) {
        std::size_t sum = 0;
        for (const char ch : drawn)
            sum += Characters.find(ch);
        // The check raises the sum, start and stop included, to a multiple of 16. For 12 between
        // two A's the sum is 16 + 1 + 2 + 16 = 35, so the check is 13, a slash. The outer
        // remainder turns 16 into 0.
        code.checkValue = int(16 - sum % 16) % 16;
        drawn.insert(drawn.end() - 1, Characters[code.checkValue]);
        if (options.showCheck)
            code.checkText = Characters[code.checkValue];
    }
    for (const char ch : drawn)
        AppendCharacter(code.elements, Widths[Characters.find(ch)]);
    // The text keeps the letter case of the options.
    code.symbol = options.startChar + std::string(caption) + code.checkText + options.stopChar;
    return code;
}

} // namespace tavernwick::linear
