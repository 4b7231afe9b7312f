#include <tavernwick/barcode/qr/private/Segments.h>

#include <optional>

namespace tavernwick::qr {
namespace {

using enum Mode;

constexpr int nIndicatorLenNumeral[] = {10, 12, 14};
constexpr int nIndicatorLenAlphabet[] = {9, 11, 13};
constexpr int nIndicatorLen8Bit[] = {8, 16, 16};
constexpr int nIndicatorLenKanji[] = {8, 10, 12};

// -1 for a byte that is not alphanumeric.
constexpr auto AlphabetValues = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(-1);
    std::int8_t value = 0;
    for (const char ch : std::string_view("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:"))
        values[ch] = value++;
    return values;
}();

Mode ModeAt(std::string_view source, std::size_t at)
{
    if (at + 1 < source.size() && IsKanjiData(source[at], source[at + 1]))
        return Kanji;
    return IsNumeralData(source[at]) ? Numeric : IsAlphabetData(source[at]) ? Alphanumeric : Byte;
}

int SplitIntoRuns(std::string_view source, SegmentBuffer& runs)
{
    int count = 0;
    for (std::size_t at = 0; at < source.size();) {
        const Mode mode = ModeAt(source, at);
        const int length = mode == Kanji ? 2 : 1;
        if (count == 0 || runs[count - 1].mode != mode)
            runs[count++] = {mode, 0};
        runs[count - 1].length += length;
        at += length;
    }
    return count;
}

// Joins segments in place. The room that they give up is kept as a gap where the last one was removed, so
// that a pass from left to right takes linear time.
class Joiner
{
public:
    Joiner(SegmentBuffer& runs, int count, int group) : m_slots(runs), m_count(count), m_group(group) {}

    void JoinDigitsWithLetters()
    {
        for (int p = 0; p < m_count - 1;) {
            const bool mixed =
                (Is(p, Numeric) && Is(p + 1, Alphanumeric)) || (Is(p, Alphanumeric) && Is(p + 1, Numeric));
            if (mixed && PairCostAs(Alphanumeric, p) < Cost(p) + Cost(p + 1))
                JoinMixedPair(p);
            else
                ++p;
        }
    }

    void AbsorbIntoBytes()
    {
        const int header = GetBitLength(Byte, 0, m_group);
        for (int p = 0; p < m_count - 1;) {
            const int savedHeaders = Is(p - 1, Byte) + Is(p + 2, Byte);
            if (PairCostAs(Byte, p) - savedHeaders * header < Cost(p) + Cost(p + 1)) {
                if (Is(p - 1, Byte))
                    JoinPairAs(Byte, --p);
                if (Is(p + 2, Byte))
                    JoinPairAs(Byte, p + 1);
                JoinPairAs(Byte, p);
                p -= p > 0; // the longer segment may now be worth joining to the one before
            } else {
                ++p;
            }
        }
    }

    std::span<const Segment> Finish()
    {
        MoveGapTo(m_count);
        return {m_slots.data(), std::size_t(m_count)};
    }

private:
    // One half of the pair may do better still in a byte segment beside it.
    void JoinMixedPair(int p)
    {
        const int joined = PairCostAs(Alphanumeric, p);
        std::optional<int> leftward, rightward;
        if (Is(p - 1, Byte) && PairCostAs(Byte, p - 1) + Cost(p + 1) <= Cost(p - 1) + joined)
            leftward = PairCostAs(Byte, p - 1) + Cost(p + 1);
        if (Is(p + 2, Byte) && Cost(p) + PairCostAs(Byte, p + 1) <= joined + Cost(p + 2))
            rightward = Cost(p) + PairCostAs(Byte, p + 1);

        if (leftward && (!rightward || *leftward < *rightward)) {
            JoinPairAs(Byte, p - 1);
        } else if (rightward) {
            JoinPairAs(Byte, p + 1);
        } else {
            if (Is(p + 2, Alphanumeric))
                JoinPairAs(Alphanumeric, p + 1);
            JoinPairAs(Alphanumeric, p);
            if (Is(p - 1, Alphanumeric))
                JoinPairAs(Alphanumeric, p - 1);
        }
    }

    Segment At(int p) const { return m_slots[p < m_gapStart ? p : p + m_gapLength]; }
    bool Is(int p, Mode mode) const { return p >= 0 && p < m_count && At(p).mode == mode; }
    int Cost(int p) const { return GetBitLength(At(p).mode, At(p).length, m_group); }
    int PairLength(int p) const { return At(p).length + At(p + 1).length; }
    int PairCostAs(Mode mode, int p) const { return GetBitLength(mode, PairLength(p), m_group); }

    void JoinPairAs(Mode mode, int p)
    {
        MoveGapTo(p + 1);
        m_slots[p] = {mode, std::uint16_t(PairLength(p))};
        ++m_gapLength;
        --m_count;
    }

    void MoveGapTo(int p)
    {
        for (; m_gapStart < p; ++m_gapStart)
            m_slots[m_gapStart] = m_slots[m_gapStart + m_gapLength];
        for (; m_gapStart > p; --m_gapStart)
            m_slots[m_gapStart - 1 + m_gapLength] = m_slots[m_gapStart - 1];
    }

    SegmentBuffer& m_slots;
    int m_count;
    int m_group;
    int m_gapStart = 0;
    int m_gapLength = 0;
};

} // namespace

bool IsNumeralData(std::uint8_t ch)
{
    return ch >= '0' && ch <= '9';
}

bool IsAlphabetData(std::uint8_t ch)
{
    return AlphabetValues[ch] >= 0;
}

bool IsKanjiData(std::uint8_t lead, std::uint8_t trail)
{
    const int code = lead << 8 | trail;
    return trail >= 0x40 && ((code >= 0x8140 && code <= 0x9FFC) || (code >= 0xE040 && code <= 0xEBBF));
}

int AlphabetToBinaly(std::uint8_t ch)
{
    return AlphabetValues[ch];
}

int KanjiToBinaly(int code)
{
    const int offset = code - (code <= 0x9FFC ? 0x8140 : 0xC140);
    return (offset >> 8) * 0xC0 + (offset & 0xFF);
}

int IndicatorLength(Mode mode, int group)
{
    static constexpr const int* lengths[] = {nIndicatorLenNumeral, nIndicatorLenAlphabet, nIndicatorLen8Bit,
                                             nIndicatorLenKanji};
    return lengths[int(mode)][group];
}

int GetBitLength(Mode mode, int byteCount, int group)
{
    // Three digits take 10 bits, two letters 11 and the two bytes of a kanji 13; a shorter rest is rounded
    // up.
    static constexpr int bitsForSixBytes[] = {20, 33, 48, 39};
    return 4 + IndicatorLength(mode, group) + (byteCount * bitsForSixBytes[int(mode)] + 5) / 6;
}

std::span<const Segment> SplitIntoSegments(std::string_view source, int group, SegmentBuffer& buffer)
{
    Joiner joiner(buffer, SplitIntoRuns(source, buffer), group);
    joiner.JoinDigitsWithLetters();
    joiner.AbsorbIntoBytes();
    return joiner.Finish();
}

} // namespace tavernwick::qr
