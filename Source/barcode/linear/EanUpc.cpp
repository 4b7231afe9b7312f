/*
 * Encodes EAN-8, EAN-13, UPC-A and UPC-E. The first three share one path: add the check digit,
 * then draw two halves around a centre guard. UPC-E is expanded to its 11-digit number to find the
 * check digit, which gets no bars but shows in the choice of number sets, as does the first digit
 * of EAN-13. One table of suppression rules serves both directions between the two UPC forms.
 */
#include <tavernwick/barcode/linear/private/Elements.h>

#include <algorithm>

// ISO/IEC 15420. Every module is an element of its own: 1 dark, 0 light.

namespace tavernwick::linear {
namespace {

constexpr std::string_view LeftGuard = "101";
constexpr std::string_view CentreGuard = "01010";
constexpr std::string_view RightGuard = "1010";
constexpr std::string_view UpcERightGuard = "0101010";

// Set C is the negative of set A, and set B is set C backward.
constexpr std::string_view NumberSetA[] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                           "0110001", "0101111", "0111011", "0110111", "0001011"};

// A digit that has no bars of its own shows in the number sets of six others.
constexpr std::string_view SetsByLeadingDigit[] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                                   "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};
constexpr std::string_view UpcESetsByCheckDigit[] = {"BBBAAA", "BBABAA", "BBAABA", "BBAAAB", "BABBAA",
                                                     "BAABBA", "BAAABB", "BABABA", "BABAAB", "BAABAB"};

void AppendDigits(std::string& elements, std::string_view digits, std::string_view sets)
{
    for (std::size_t i = 0; i < digits.size(); ++i) {
        std::string modules(NumberSetA[digits[i] - '0']);
        // Digit 0 is 0001101 in set A, 1110010 in set C and 0100111 in set B.
        if (sets[i] != 'A')
            std::ranges::transform(modules, modules.begin(), [](char m) { return m == '0' ? '1' : '0'; });
        if (sets[i] == 'B')
            std::ranges::reverse(modules);
        elements += modules;
    }
}

// EAN-8, UPC-A or EAN-13.
Barcode EncodeTwoHalves(std::string_view caption)
{
    Barcode code = WithCheckDigit(caption, caption);
    std::string_view digits = code.symbol;
    // EAN-8 has four digits in each half and uses just the first four letters.
    std::string_view leftSets = SetsByLeadingDigit[0];
    if (digits.size() == 13) {
        leftSets = SetsByLeadingDigit[digits.front() - '0'];
        digits.remove_prefix(1);
    }

    code.elements = LeftGuard;
    AppendDigits(code.elements, digits.substr(0, digits.size() / 2), leftSets);
    code.elements += CentreGuard;
    AppendDigits(code.elements, digits.substr(digits.size() / 2), "CCCCCC");
    code.elements += RightGuard;
    return code;
}

// A way to leave zeros out of a UPC number. A letter stands for the same character in both forms, n for any
// but 0.
struct Suppression {
    std::string_view a;
    std::string_view e;
    std::string_view xIsOneOf;
};

// At most one rule fits a number, in either form, so their order is free. The ranges of x keep the
// short form unique: 0120003 fits no rule, since it would expand to 01200000000, which shortens to
// 0120000.
constexpr Suppression Suppressions[] = {
    {"0abcdn0000x", "0abcdnx", "56789"},
    {"0abcn00000d", "0abcnd4", ""},
    {"0abx00000cd", "0abxcd3", "3456789"},
    {"0abx0000cde", "0abcdex", "012"},
};

bool Matches(std::string_view number, std::string_view form, std::string_view xIsOneOf)
{
    // The lengths must agree too, so a number of any other length fails here.
    return std::ranges::equal(number, form, [&](char ch, char place) {
        if (place == 'x')
            return xIsOneOf.find(ch) != xIsOneOf.npos;
        return place == 'n' ? ch != '0' : place >= 'a' || ch == place;
    });
}

std::string Convert(std::string_view number, std::string_view Suppression::*from,
                    std::string_view Suppression::*to)
{
    for (const Suppression& rule : Suppressions) {
        if (!Matches(number, rule.*from, rule.xIsOneOf))
            continue;
        std::string result(rule.*to);
        for (char& place : result) {
            // A letter is fetched from its place in the other form: 01210000345 fits the last rule
            // with x = 1 and becomes 0123451.
            if (place >= 'a')
                place = number[(rule.*from).find(place)];
        }
        return result;
    }
    return {};
}

} // namespace

Barcode EncodeJan(std::string_view caption, const Options&)
{
    if (!ConsistsOf(caption, Digits) || (caption.size() != 7 && caption.size() != 12))
        return {};
    return EncodeTwoHalves(caption);
}

Barcode EncodeUpc(std::string_view caption, const Options&)
{
    if (!ConsistsOf(caption, Digits))
        return {};
    if (caption.size() == 11)
        return EncodeTwoHalves(caption);

    // This also refuses a caption that has not 7 digits or does not start with 0.
    const std::string expanded = UPCE2A(caption);
    if (expanded.empty())
        return {};
    // The check digit is that of the expanded number, but the text shows the short one: 0123451
    // gives 01234514.
    Barcode code = WithCheckDigit(caption, expanded);
    code.elements = LeftGuard;
    // The leading 0 gets no bars.
    AppendDigits(code.elements, caption.substr(1), UpcESetsByCheckDigit[code.checkValue]);
    code.elements += UpcERightGuard;
    return code;
}

std::string UPCA2E(std::string_view a)
{
    return Convert(a, &Suppression::a, &Suppression::e);
}

std::string UPCE2A(std::string_view e)
{
    return Convert(e, &Suppression::e, &Suppression::a);
}

} // namespace tavernwick::linear
