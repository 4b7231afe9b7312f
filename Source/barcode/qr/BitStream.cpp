#include <tavernwick/barcode/qr/private/Codewords.h>

#include <algorithm>

namespace tavernwick::qr {
namespace {

class BitStream
{
public:
    explicit BitStream(std::span<std::uint8_t> words) : m_words(words) {}

    // Appends a value that fits into at most 16 bits, the highest first.
    void SetBitStream(unsigned value, int bits)
    {
        m_pending = m_pending << bits | value;
        for (m_pendingBits += bits; m_pendingBits >= 8; m_pendingBits -= 8)
            m_words[m_written++] = std::uint8_t(m_pending >> (m_pendingBits - 8));
    }

    void Finish()
    {
        SetBitStream(0, std::min(4, FreeBits())); // the terminator
        SetBitStream(0, FreeBits() % 8);
        for (bool first = true; FreeBits() > 0; first = !first)
            SetBitStream(first ? 0xEC : 0x11, 8);
    }

private:
    int FreeBits() const { return 8 * int(m_words.size() - m_written) - m_pendingBits; }

    std::span<std::uint8_t> m_words;
    std::size_t m_written = 0;
    std::uint32_t m_pending = 0;
    int m_pendingBits = 0;
};

void WriteDigits(BitStream& stream, std::string_view digits)
{
    for (std::size_t at = 0; at < digits.size(); at += 3) {
        const std::string_view group = digits.substr(at, 3);
        unsigned value = 0;
        for (const char digit : group)
            value = 10 * value + (digit - '0');
        stream.SetBitStream(value, 3 * int(group.size()) + 1);
    }
}

void WriteLetters(BitStream& stream, std::string_view letters)
{
    for (; letters.size() >= 2; letters.remove_prefix(2))
        stream.SetBitStream(45 * AlphabetToBinaly(letters[0]) + AlphabetToBinaly(letters[1]), 11);
    if (!letters.empty())
        stream.SetBitStream(AlphabetToBinaly(letters[0]), 6);
}

void WriteBytes(BitStream& stream, std::string_view bytes)
{
    for (const std::uint8_t byte : bytes)
        stream.SetBitStream(byte, 8);
}

void WriteKanji(BitStream& stream, std::string_view pairs)
{
    for (; !pairs.empty(); pairs.remove_prefix(2))
        stream.SetBitStream(KanjiToBinaly(std::uint8_t(pairs[0]) << 8 | std::uint8_t(pairs[1])), 13);
}

struct ModeFormat {
    unsigned indicator;
    int bytesPerCharacter;
    void (*write)(BitStream&, std::string_view);
};

constexpr ModeFormat ModeFormats[] = {
    {0b0001, 1, WriteDigits},
    {0b0010, 1, WriteLetters},
    {0b0100, 1, WriteBytes},
    {0b1000, 2, WriteKanji},
};

} // namespace

void EncodeSourceData(std::string_view source, std::span<const Segment> segments, int group,
                      std::span<std::uint8_t> words)
{
    BitStream stream(words);
    for (const auto [mode, length] : segments) {
        const ModeFormat& format = ModeFormats[int(mode)];
        stream.SetBitStream(format.indicator, 4);
        stream.SetBitStream(length / format.bytesPerCharacter, IndicatorLength(mode, group));
        format.write(stream, source.substr(0, length));
        source.remove_prefix(length);
    }
    stream.Finish();
}

} // namespace tavernwick::qr
