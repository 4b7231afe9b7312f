/*
 * Encodes a caption as Code 93. The caption is first read into a list of values, two check values
 * are appended to that list, and the whole list is then drawn between the start and stop patterns.
 * Working on values lets a shift, three characters in the caption, count as one symbol in the
 * checks and the bars.
 */
#include <tavernwick/barcode/linear/private/Elements.h>

#include <vector>

// AIM USS-93.

namespace tavernwick::linear {
namespace {

// The values that follow those of Code39Characters.
constexpr std::string_view Shifts[] = {"<$>", "<%>", "</>", "<+>"};

constexpr std::string_view Widths[] = {
    "131112", "111213", "111312", "111411", "121113", "121212", "121311", "111114", "131211", "141111",
    "211113", "211212", "211311", "221112", "221211", "231111", "112113", "112212", "112311", "122112",
    "132111", "111123", "111222", "111321", "121122", "131121", "212112", "212211", "211122", "211221",
    "221121", "222111", "112122", "112221", "122121", "123111", "121131", "311112", "311211", "321111",
    "112131", "113121", "211131", "121221", "312111", "311121", "122211",
};
constexpr int ValueCount = std::size(Widths);
static_assert(ValueCount == Code39Characters.size() + std::size(Shifts));

constexpr std::string_view StartWidths = "111141";
// Six widths begin with a bar and end with a space, so characters join without a gap. The seventh
// width here closes the symbol with a bar.
constexpr std::string_view StopWidths = "1111411";

// The value as a caption writes it.
std::string_view Written(std::size_t value)
{
    const std::size_t plainCount = Code39Characters.size();
    return value < plainCount ? Code39Characters.substr(value, 1) : Shifts[value - plainCount];
}

// None if any of the caption stands for no value.
std::vector<int> ReadValues(std::string_view caption)
{
    std::vector<int> values;
    while (!caption.empty()) {
        int value = 0;
        // A<B is refused whole: at '<' the search runs through all values without a match.
        while (!caption.starts_with(Written(value))) {
            if (++value == ValueCount)
                return {};
        }
        values.push_back(value);
        caption.remove_prefix(Written(value).size());
    }
    return values;
}

// The weights count up from the right, and start again after the greatest.
int AppendCheck(std::vector<int>& values, std::size_t greatestWeight)
{
    std::size_t sum = 0;
    for (std::size_t i = 0; i < values.size(); ++i)
        sum += values[values.size() - 1 - i] * (i % greatestWeight + 1);
    return values.emplace_back(int(sum % ValueCount));
}

} // namespace

Barcode EncodeCode93(std::string_view caption, const Options& options)
{
    std::vector<int> values = ReadValues(caption);
    if (values.empty())
        return {};
    // The second check covers the first, so the order matters. Values 1, 2, 3 give c = 3*1 + 2*2 +
    // 1*3 = 10, then k = 10*1 + 3*2 + 2*3 + 1*4 = 26.
    const int c = AppendCheck(values, 20);
    const int k = AppendCheck(values, 15);

    Barcode code;
    AppendWidths(code.elements, StartWidths);
    for (const int value : values)
        AppendWidths(code.elements, Widths[value]);
    AppendWidths(code.elements, StopWidths);

    // Each is below 47, so both can be told apart in one number: 10 and 26 give 2610.
    code.checkValue = c + 100 * k;
    code.symbol = caption;
    if (options.showCheck) {
        code.checkText.append(Written(c)).append(Written(k));
        code.symbol = '(' + code.symbol + code.checkText + ')';
    }
    return code;
}

} // namespace tavernwick::linear
