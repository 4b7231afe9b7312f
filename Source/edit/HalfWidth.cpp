#include <tavernwick/edit/HalfWidth.h>

namespace tavernwick {
namespace {

// In corresponding order.
constexpr QStringView FullWidthChars = u"　”’、￥。「」ヲァィゥェォャュョッー"
                                       u"アイウエオカキクケコサシスセソタチツテトナニヌネノ"
                                       u"ハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
constexpr QStringView HalfWidthChars = u" \"',\\｡｢｣ｦｧｨｩｪｫｬｭｮｯｰ"
                                       u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉ"
                                       u"ﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜﾝﾞﾟ";
static_assert(FullWidthChars.size() == HalfWidthChars.size());

// In Unicode a voiced katakana follows its plain one, and a semi-voiced one follows the voiced.
constexpr QStringView Voiced = u"ガギグゲゴザジズゼゾダヂヅデドバビブベボ";
constexpr QStringView SemiVoiced = u"パピプペポ";

/// Japanese keyboards type other signs in place of these four, and those are in the table.
constexpr QStringView Unconverted = u"＂＇，＼";
constexpr char16_t FullWidthOffset = u'！' - u'!';

QString HalfWidthOf(QChar unit)
{
    if (const qsizetype index = FullWidthChars.indexOf(unit); index >= 0)
        return HalfWidthChars[index];
    if (Voiced.contains(unit))
        return HalfWidthOf(QChar(unit.unicode() - 1)) + u'ﾞ';
    if (SemiVoiced.contains(unit))
        return HalfWidthOf(QChar(unit.unicode() - 2)) + u'ﾟ';
    if (unit >= u'！' && unit <= u'～' && !Unconverted.contains(unit))
        return QChar(unit.unicode() - FullWidthOffset);
    return unit;
}

} // namespace

QString ToHalfWidth(const QString& text)
{
    QString converted;
    for (const QChar unit : text)
        converted += HalfWidthOf(unit);
    return converted;
}

} // namespace tavernwick
