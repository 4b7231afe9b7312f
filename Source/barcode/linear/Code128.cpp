/*
 * Encodes a caption as Code 128. The caption is cut into tokens, each a single character or a name
 * in angle brackets, and each token is looked up in the code set in force at that point.
 * SetTracker follows the changes of set, and must see a token only after it has been looked up,
 * because a token that changes the set belongs to the old one. A token that the current set lacks
 * makes the whole result empty.
 */
#include <tavernwick/barcode/linear/private/Elements.h>

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

// ISO/IEC 15417.

namespace tavernwick::linear {
namespace {

enum CodeSet { SetA, SetB, SetC };

constexpr int ValueCount = 103;
// An index into Widths. The starts lie beyond the 103 values that data and the check can take.
constexpr int StartA = 103; // followed by the starts of sets B and C

constexpr std::string_view Widths[] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232",
};
static_assert(std::size(Widths) == ValueCount + 3);

// Unlike the rows of Widths it has seven widths, so that the symbol ends with a bar.
constexpr std::string_view StopWidths = "2331112";

// What a caption calls the last values of each set. Stored captions rely on the spelling ENO.
constexpr std::string_view NamesInSetA[] = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENO", "ACK",  "BEL",  "BS",    "HT",    "LF",    "VT",   "FF",
    "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3",  "DC4",  "NAK",   "SYN",   "ETB",   "CAN",  "EM",
    "SUB", "ESC", "FS",  "GS",  "RS",  "US",  "FNC3", "FNC2", "SHIFT", "CODEC", "CODEB", "FNC4", "FNC1",
};
constexpr std::string_view NamesInSetB[] = {"DEL", "FNC3", "FNC2", "SHIFT", "CODEC", "FNC4", "CODEA", "FNC1"};
constexpr std::string_view NamesInSetC[] = {"CODEB", "CODEA", "FNC1"};
constexpr std::span<const std::string_view> Names[] = {NamesInSetA, NamesInSetB, NamesInSetC};

std::string TokenOf(CodeSet set, int value)
{
    // The names fill the end of the range: set C has 3, so they begin at 100, and 0 to 99 are
    // digit pairs.
    const int firstNamed = ValueCount - int(Names[set].size());
    if (value >= firstNamed)
        return std::string(Names[set][value - firstNamed]);
    if (set == SetC)
        return {Digits[value / 10], Digits[value % 10]};
    return {char(' ' + value)};
}

// -1 if the set lacks the token.
int FindCode128Value(CodeSet set, const std::string& token)
{
    for (int value = 0; value < ValueCount; ++value) {
        if (TokenOf(set, value) == token)
            return value;
    }
    return -1;
}

// Takes the first token off the caption. A bracket at the very end gives an empty one.
std::string TakeToken(std::string_view& caption)
{
    const char first = caption.front();
    caption.remove_prefix(1);
    if (first != '<' && first != '>')
        return {first};
    if (caption.empty())
        return {};

    const bool escaped = first == '>' || caption.front() == '<';
    // The search for the closing bracket skips one character, so a name has at least one. Without
    // a closing bracket the rest of the caption is the name, and the minimum below keeps the
    // removal within the caption.
    std::string token(caption.substr(0, escaped ? 1 : caption.find('>', 1)));
    caption.remove_prefix(std::min(token.size() + !escaped, caption.size()));
    // An escaped character stays as it is, while <ht> is read as HT.
    if (!escaped)
        std::ranges::transform(token, token.begin(), ToUpper);
    return token;
}

// The token as a caption would write it.
std::string Written(const std::string& token)
{
    // Doubling keeps a bracket from opening a name when the text is read as a caption again.
    if (token == "<" || token == ">")
        return token + token;
    return token.size() > 1 ? '<' + token + '>' : token;
}

// Follows which set the next token is read in.
class SetTracker
{
public:
    explicit SetTracker(CodeSet start) : m_current(start) {}

    CodeSet Current() const { return m_current; }

    void Pass(const std::string& token)
    {
        // Only sets A and B have SHIFT, which lends the other of the two to the next token. The
        // last letter of a CODE token names the new set.
        if (token == "SHIFT")
            m_beforeShift = std::exchange(m_current, m_current == SetA ? SetB : SetA);
        else if (token.starts_with("CODE"))
            m_current = CodeSet(token.back() - 'A');
        else
            m_current = std::exchange(m_beforeShift, std::nullopt).value_or(m_current);
    }

private:
    CodeSet m_current;
    std::optional<CodeSet> m_beforeShift;
};

} // namespace

Barcode EncodeCode128(std::string_view caption, const Options& options)
{
    const int startSet = ToUpper(options.startChar) - 'A';
    if (caption.empty() || startSet < SetA || startSet > SetC)
        return {};

    Barcode code;
    AppendWidths(code.elements, Widths[StartA + startSet]);
    SetTracker sets{CodeSet(startSet)};
    std::size_t sum = StartA + startSet;
    std::size_t weight = 0;
    for (std::string_view rest = caption; !rest.empty();) {
        const std::string token = TakeToken(rest);
        const int value = FindCode128Value(sets.Current(), token);
        if (value < 0)
            return {};
        AppendWidths(code.elements, Widths[value]);
        // The start value counts once, and the weights of the tokens begin at 1. The remainder
        // taken at each step keeps the sum small: AB in set A goes from 103 to 33 to 101.
        sum = (sum + value * ++weight) % ValueCount;
        sets.Pass(token);
    }
    code.checkValue = int(sum);
    AppendWidths(code.elements, Widths[code.checkValue]);
    AppendWidths(code.elements, StopWidths);

    code.symbol = caption;
    if (options.showCheck) {
        // Named in the set in force after the last token: 101 is <FNC4> in set A but <CODEA> in
        // set B.
        code.checkText = Written(TokenOf(sets.Current(), code.checkValue));
        code.symbol = options.startChar + code.symbol + code.checkText;
    }
    return code;
}

} // namespace tavernwick::linear
