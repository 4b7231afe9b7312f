#pragma once

#include <tavernwick/platform/text/Decimal.h>

#include <initializer_list>
#include <variant>

namespace tavernwick {

/// One argument of Format: an integer, another number or a text.
struct FormatArgument {
    template <std::integral Integer>
    FormatArgument(Integer integer) : value(static_cast<qint64>(integer))
    {
    }
    template <std::floating_point Float>
    FormatArgument(Float number) : value(Decimal(number))
    {
    }
    FormatArgument(Currency amount) : value(Decimal(amount)) {}
    FormatArgument(const Decimal& number) : value(number) {}
    FormatArgument(const QString& text) : value(text) {}
    FormatArgument(const char* utf8) : value(QString::fromUtf8(utf8)) {}

    std::variant<qint64, Decimal, QString> value;
};

/// Fills the places `%[index:][-][width][.precision]type` of a pattern; `%%` is a percent sign.
///
/// | type | argument    | precision                                            |
/// |------|-------------|------------------------------------------------------|
/// | d, x | integer     | least number of digits; x is upper-case hexadecimal  |
/// | f, n | any number  | decimals, 2 unless given; n has thousands separators |
/// | g    | any number  | most significant digits                              |
/// | s    | text        | greatest length                                      |
///
/// Throws EConvertError when the pattern is malformed or does not fit the arguments.
QString Format(const QString& pattern, std::initializer_list<FormatArgument> arguments);

/// Writes a number after a mask such as "#,##0.00": `0` is a digit that always shows, `#` one that shows when
/// it is significant, `,` asks for thousands separators, `E+0` and `E-0` for an exponent. Other characters,
/// and all between quotes, are copied. After a `;` may follow a mask for negative values, then one for zero.
/// An empty mask gives FloatToStr.
QString FormatFloat(const QString& mask, const Decimal& value);

} // namespace tavernwick
