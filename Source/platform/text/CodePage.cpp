/*
 * Converts text to and from code page 932. Both directions copy ASCII unchanged and pass the rest
 * to a converter kept per thread, with half-width katakana computed directly when decoding.
 * ExactlyInCodePage932 runs both directions and accepts only text that survives the round trip.
 */
#include <tavernwick/platform/text/CodePage.h>

#include <QList>
#include <QStringConverter>

// Qt's converter permutes three control characters and has substitutes of its own, so it only sees the
// characters beyond ASCII, one at a time.

namespace tavernwick {
namespace {

constexpr char ConverterName[] = "Shift_JIS";

bool IsLeadByte(uchar byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool IsTrailByte(uchar byte)
{
    // The range overlaps ASCII, so a byte such as 0x5C is a character of its own or half of one,
    // depending on what precedes it.
    return byte >= 0x40 && byte <= 0xFC && byte != 0x7F;
}

} // namespace

QByteArray ToCodePage932(const QString& text)
{
    thread_local QStringEncoder encoder(ConverterName);
    QByteArray bytes;
    for (const char32_t character : text.toUcs4()) {
        if (character < 0x80) {
            bytes += char(character);
            continue;
        }
        const QByteArray code =
            character > 0xFFFF ? QByteArray() : QByteArray(encoder(QString(QChar(character))));
        // These are taken as substitutes. A genuine 0x7F or 0x1A in the text was already copied by
        // the ASCII branch.
        const bool lacking = code.isEmpty() || code == "\xFC\xFC" || code == "\x7F" || code == "\x1A";
        bytes += lacking ? QByteArray("?") : code;
    }
    return bytes;
}

std::optional<QByteArray> ExactlyInCodePage932(const QString& text)
{
    QByteArray bytes = ToCodePage932(text);
    if (FromCodePage932(bytes) != text)
        return std::nullopt;
    return bytes;
}

QString FromCodePage932(const QByteArray& bytes)
{
    thread_local QStringDecoder decoder(ConverterName);
    QString text;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar byte = bytes[i];
        if (byte < 0x80) {
            text += QChar(byte);
        } else if (byte >= 0xA1 && byte <= 0xDF) {
            // Half-width katakana are in the same order in both sets: 0xB1 gives U+FF71.
            text += QChar(0xFF61 + byte - 0xA1);
        } else if (IsLeadByte(byte) && i + 1 < bytes.size() && IsTrailByte(bytes[i + 1])) {
            // `i++` hands over the index of the lead byte and skips the trail byte.
            text += QString(decoder(bytes.mid(i++, 2)));
        } else {
            // Only this one byte is given up. After a lead byte without a valid trail byte, the
            // next is read on its own, so a line feed there is kept.
            text += QChar::ReplacementCharacter;
        }
    }
    return text;
}

} // namespace tavernwick
