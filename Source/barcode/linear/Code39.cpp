/*
 * Encodes a caption as Code 39, with an optional check character. A character's position in
 * Code39Characters serves both as the row of its widths and as its value in the check sum. The
 * start pattern, the characters, the check and the stop pattern are appended in the order they are
 * drawn, and a caption with a foreign character gives an empty result.
 */
#include <tavernwick/barcode/linear/private/Elements.h>

// ISO/IEC 16388.

namespace tavernwick::linear {
namespace {

constexpr std::string_view Widths[] = {
    "111221211", "211211112", "112211112", "212211111", "111221112", "211221111", "112221111", "111211212",
    "211211211", "112211211", "211112112", "112112112", "212112111", "111122112", "211122111", "112122111",
    "111112212", "211112211", "112112211", "111122211", "211111122", "112111122", "212111121", "111121122",
    "211121121", "112121121", "111111222", "211111221", "112111221", "111121221", "221111112", "122111112",
    "222111111", "121121112", "221121111", "122121111", "121111212", "221111211", "122111211", "121212111",
    "121211121", "121112121", "111212121",
};
static_assert(std::size(Widths) == Code39Characters.size());

constexpr std::string_view StartStopWidths = "121121211";

} // namespace

Barcode EncodeCode39(std::string_view caption, const Options& options)
{
    if (!ConsistsOf(caption, Code39Characters))
        return {};

    Barcode code;
    AppendCharacter(code.elements, StartStopWidths);
    std::size_t sum = 0;
    for (const char ch : caption) {
        const std::size_t value = Code39Characters.find(ch);
        AppendCharacter(code.elements, Widths[value]);
        sum += value;
    }
    if (options.addCheck) {
        // Values 42 and 5 sum to 47 and give 47 % 43 = 4.
        code.checkValue = int(sum % 43);
        AppendCharacter(code.elements, Widths[code.checkValue]);
        // The check is drawn even when the text leaves it out.
        if (options.showCheck)
            code.checkText = Code39Characters[code.checkValue];
    }
    AppendCharacter(code.elements, StartStopWidths);
    code.symbol = '*' + std::string(caption) + code.checkText + '*';
    return code;
}

} // namespace tavernwick::linear
