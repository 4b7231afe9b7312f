#include <tavernwick/barcode/qr/private/Placement.h>

#include <tavernwick/barcode/qr/private/Versions.h>

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace tavernwick::qr {
namespace {

using Word = ModuleGrid::Word;

// The row, and the column, of the timing patterns.
constexpr int Timing = 6;

constexpr bool MaskInverts(int mask, int x, int y)
{
    const int rests[MaskCount] = {
        (y + x) % 2,
        y % 2,
        x % 3,
        (y + x) % 3,
        (y / 2 + x / 3) % 2,
        y * x % 2 + y * x % 3,
        (y * x % 2 + y * x % 3) % 2,
        ((y + x) % 2 + y * x % 3) % 2,
    };
    return rests[mask] == 0;
}

// Every mask repeats after this many rows.
constexpr int MaskPeriod = 12;

// By mask, strip and row.
constexpr auto MaskRows = [] {
    std::array<std::array<std::array<Word, MaskPeriod>, ModuleGrid::MaxStrips>, MaskCount> rows{};
    for (int mask = 0; mask < MaskCount; ++mask) {
        for (int y = 0; y < MaskPeriod; ++y) {
            for (int x = 0; x < ModuleCount(MaxVersion); ++x) {
                rows[mask][x / ModuleGrid::StripWidth][y] |= Word{MaskInverts(mask, x, y)}
                                                             << x % ModuleGrid::StripWidth;
            }
        }
    }
    return rows;
}();

// The data followed by the remainder of their division by the generator polynomial.
constexpr unsigned WithBchCode(unsigned data, unsigned generator)
{
    const auto width = std::bit_width(generator);
    const unsigned shifted = data << (width - 1);
    unsigned rest = shifted;
    while (std::bit_width(rest) >= width)
        rest ^= generator << (std::bit_width(rest) - width);
    return shifted | rest;
}

// By level and mask.
constexpr auto FormatWords = [] {
    constexpr unsigned levelBits[LevelCount] = {0b01, 0b00, 0b11, 0b10};
    std::array<std::array<unsigned, MaskCount>, LevelCount> words{};
    for (int level = 0; level < LevelCount; ++level) {
        for (int mask = 0; mask < MaskCount; ++mask)
            words[level][mask] = WithBchCode(levelBits[level] << 3 | mask, 0x537) ^ 0x5412;
    }
    return words;
}();

// Finder and alignment patterns are square rings round their centre.
int Ring(int dx, int dy)
{
    return std::max(std::abs(dx), std::abs(dy));
}

} // namespace

UnmaskedSymbol::UnmaskedSymbol(int version, int level, std::span<const std::uint8_t> words)
    : m_version(version), m_level(level), m_size(ModuleCount(version)), m_modules(m_size), m_reserved(m_size)
{
    SetFunctionModule();
    SetCodeWordPattern(words);
}

ModuleGrid UnmaskedSymbol::FormatModule(int mask) const
{
    ModuleGrid symbol = m_modules;
    SetMaskingPattern(symbol, mask);
    SetFormatInfoPattern(symbol, mask);
    return symbol;
}

void UnmaskedSymbol::SetFunctionModule()
{
    SetFinderPattern(3, 3);
    SetFinderPattern(m_size - 4, 3);
    SetFinderPattern(3, m_size - 4);

    // Room for the format information.
    Reserve(8, 8);
    for (int i = 0; i < 8; ++i) {
        for (const int along : {i, m_size - 1 - i}) {
            Reserve(along, 8);
            Reserve(8, along);
        }
    }
    Reserve(8, m_size - 8, true);

    if (m_version >= 7)
        SetVersionPattern();

    const VersionInfo& info = QR_VersonInfo[m_version];
    const auto centres = std::span(info.alignment).first(info.alignmentCount);
    for (const int row : centres) {
        for (const int column : centres)
            SetAlignmentPattern(column, row);
    }

    for (int i = 8; i < m_size - 8; ++i) {
        Reserve(i, Timing, i % 2 == 0);
        Reserve(Timing, i, i % 2 == 0);
    }
}

// The outermost ring is the separator.
void UnmaskedSymbol::SetFinderPattern(int column, int row)
{
    for (int y = std::max(row - 4, 0); y <= std::min(row + 4, m_size - 1); ++y) {
        for (int x = std::max(column - 4, 0); x <= std::min(column + 4, m_size - 1); ++x) {
            const int ring = Ring(x - column, y - row);
            Reserve(x, y, ring != 2 && ring != 4);
        }
    }
}

void UnmaskedSymbol::SetAlignmentPattern(int column, int row)
{
    if (m_reserved.IsDark(column, row))
        return;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx)
            Reserve(column + dx, row + dy, Ring(dx, dy) != 1);
    }
}

void UnmaskedSymbol::SetVersionPattern()
{
    const unsigned word = WithBchCode(m_version, 0x1F25);
    for (int bit = 0; bit < 18; ++bit) {
        Reserve(m_size - 11 + bit % 3, bit / 3, word >> bit & 1);
        Reserve(bit / 3, m_size - 11 + bit % 3, word >> bit & 1);
    }
}

// In pairs of columns from the right, upward and downward in turn. The modules are light until a bit is set.
void UnmaskedSymbol::SetCodeWordPattern(std::span<const std::uint8_t> words)
{
    const std::size_t bits = 8 * words.size();
    std::size_t bit = 0;
    bool upward = true;
    for (int right = m_size - 1; right > 0; right -= 2, upward = !upward) {
        if (right == Timing)
            --right;
        for (int step = 0; step < m_size; ++step) {
            const int y = upward ? m_size - 1 - step : step;
            for (const int x : {right, right - 1}) {
                const int shift = x % ModuleGrid::StripWidth;
                if (m_reserved.Rows(x / ModuleGrid::StripWidth)[y] >> shift & 1)
                    continue;
                if (bit == bits)
                    return;
                // Without a branch on the bit, which no processor can foresee.
                const Word dark = words[bit / 8] >> (7 - bit % 8) & 1;
                m_modules.Rows(x / ModuleGrid::StripWidth)[y] |= dark << shift;
                ++bit;
            }
        }
    }
}

void UnmaskedSymbol::SetMaskingPattern(ModuleGrid& symbol, int mask) const
{
    for (int strip = 0; strip < symbol.StripCount(); ++strip) {
        const Word inside = ModuleGrid::ColumnsBefore(m_size, strip);
        for (int y = 0; y < m_size; ++y)
            symbol.Rows(strip)[y] ^=
                MaskRows[mask][strip][y % MaskPeriod] & inside & ~m_reserved.Rows(strip)[y];
    }
}

// One copy runs down column 8 and the other leftward along row 8, both stepping over the timing patterns.
void UnmaskedSymbol::SetFormatInfoPattern(ModuleGrid& symbol, int mask) const
{
    const unsigned word = FormatWords[m_level][mask];
    const auto pastTiming = [](int position) { return position + (position >= Timing); };
    for (int bit = 0; bit < 15; ++bit) {
        const bool dark = word >> bit & 1;
        symbol.Set(8, bit < 8 ? pastTiming(bit) : m_size - 15 + bit, dark);
        symbol.Set(bit < 8 ? m_size - 1 - bit : pastTiming(14 - bit), 8, dark);
    }
}

void UnmaskedSymbol::Reserve(int x, int y, bool dark)
{
    m_modules.Set(x, y, dark);
    m_reserved.Set(x, y, true);
}

} // namespace tavernwick::qr
