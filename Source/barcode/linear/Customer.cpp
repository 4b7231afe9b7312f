#include <tavernwick/barcode/linear/private/Elements.h>

#include <algorithm>
#include <numeric>
#include <vector>

// Japan Post's customer barcode. Its bars are long (7), ascending (6), descending (3) or short (2).

namespace tavernwick::linear {
namespace {

constexpr std::size_t SlotCount = 20;

// The digits have their own values. After the hyphen come the control characters CC1 to CC8.
constexpr int Hyphen = 10;
constexpr int CC1 = 11;
constexpr int Filler = 14;

constexpr std::string_view Bars[] = {
    "722", "772", "736", "376", "763", "727", "367", "673", "637", "277",
    "272", "362", "326", "632", "236", "623", "263", "227", "777",
};
constexpr int ValueCount = std::size(Bars);

constexpr std::string_view StartBars = "073";
constexpr std::string_view StopBars = "370";

constexpr std::string_view Characters = "0123456789- ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// A letter takes two slots, and is left out when only one remains.
std::vector<int> FillSlots(std::string_view caption)
{
    std::vector<int> values;
    for (const char ch : caption.substr(0, SlotCount)) {
        if (ch < 'A')
            values.push_back(ch == ' ' ? Filler : ch == '-' ? Hyphen : ch - '0');
        else if (values.size() + 2 <= SlotCount)
            values.insert(values.end(), {CC1 + (ch - 'A') / 10, (ch - 'A') % 10});
        else
            break;
    }
    values.resize(SlotCount, Filler);
    return values;
}

void AppendBars(std::string& elements, std::string_view bars)
{
    for (const char bar : bars)
        elements += {bar, '0'};
}

} // namespace

Barcode EncodeCustomer(std::string_view caption, const Options&)
{
    if (!ConsistsOf(caption, Characters))
        return {};

    const std::vector<int> values = FillSlots(caption);
    Barcode code;
    code.checkValue = (ValueCount - std::reduce(values.begin(), values.end()) % ValueCount) % ValueCount;

    AppendBars(code.elements, StartBars);
    for (const int value : values)
        AppendBars(code.elements, Bars[value]);
    AppendBars(code.elements, Bars[code.checkValue]);
    AppendBars(code.elements, StopBars);

    code.checkText = Characters[std::min(code.checkValue, CC1)]; // a space for any control character
    code.symbol = caption;
    code.symbol.resize(std::max(caption.size(), SlotCount), ' ');
    code.symbol += code.checkText;
    return code;
}

} // namespace tavernwick::linear
