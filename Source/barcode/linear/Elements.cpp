/*
 * Turns runs of widths into the element digits that the encoders collect, and computes the check
 * digit that the EAN, UPC and two-of-five encoders share.
 */
#include <tavernwick/barcode/linear/private/Elements.h>

namespace tavernwick::linear {

void AppendWidths(std::string& elements, std::string_view widths)
{
    bool bar = true;
    for (const char width : widths) {
        // Width 2 gives '3' as a bar and '2' as a space.
        elements += char('0' + 2 * (width - '1') + bar);
        bar = !bar;
    }
}

void AppendCharacter(std::string& elements, std::string_view widths)
{
    AppendWidths(elements, widths);
    elements += '0';
}

Barcode WithCheckDigit(std::string_view digits, std::string_view checked)
{
    int sum = 0;
    // The last digit must weigh 3 whatever the length.
    int weight = checked.size() % 2 == 1 ? 3 : 1;
    for (const char digit : checked) {
        sum = (sum + weight * (digit - '0')) % 10;
        weight = 4 - weight;
    }

    Barcode code;
    code.checkValue = (10 - sum) % 10;
    code.checkText = Digits[code.checkValue];
    code.symbol = std::string(digits) + code.checkText;
    return code;
}

} // namespace tavernwick::linear
