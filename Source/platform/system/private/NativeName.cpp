/*
 * Converts native file names to QString and back without losing a byte. DecodeName tries the whole
 * name as UTF-8 and goes character by character only if that fails, writing an escape for each
 * byte that does not fit. EncodeName finds those escapes with IsEscape and turns them back into
 * their bytes.
 */
#include <tavernwick/platform/system/private/NativeName.h>

#include <QStringDecoder>

#include <algorithm>
#include <bit>

namespace tavernwick {
namespace {

constexpr char16_t EscapeBase = 0xDC00;

bool MayNeedEscape(char byte)
{
    return byte == '\\' || uchar(byte) >= 0x80;
}

bool IsEscape(QStringView name, qsizetype index)
{
    const char16_t unit = name[index].unicode();
    // The second half of a real pair can look like an escape: U+1F480 is D83D DC80.
    const bool endsPair = index > 0 && name[index - 1].isHighSurrogate();
    return (unit & 0xFF00) == EscapeBase && MayNeedEscape(char(unit)) && !endsPair;
}

/// Null unless the bytes are well-formed UTF-8 without a backslash.
QString DecodePlain(std::string_view bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder(QByteArrayView(bytes));
    return decoder.hasError() || text.contains(u'\\') ? QString() : text;
}

} // namespace

QString DecodeName(std::string_view bytes)
{
    QString name = DecodePlain(bytes);
    if (!name.isEmpty())
        return name;

    while (!bytes.empty()) {
        const uchar first = uchar(bytes.front());
        // The leading one bits of the first byte give the length of its sequence: 0xE3 has three.
        // If the sequence does not decode, only its first byte is escaped and the next is tried
        // afresh, so "a", 0xFF, "b" becomes a, U+DCFF, b.
        const std::string_view sequence = bytes.substr(0, std::max(1, std::countl_one(first)));
        const QString character = DecodePlain(sequence);
        name += character.isEmpty() ? QString(QChar(EscapeBase + first)) : character;
        bytes.remove_prefix(character.isEmpty() ? 1 : sequence.size());
    }
    return name;
}

std::string EncodeName(QStringView name)
{
    QByteArray bytes;
    qsizetype start = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (IsEscape(name, i)) {
            // The low byte of the escape is the original byte.
            bytes += name.sliced(start, i - start).toUtf8() + char(name[i].unicode());
            start = i + 1;
        }
    }
    return (bytes + name.sliced(start).toUtf8()).toStdString();
}

} // namespace tavernwick
