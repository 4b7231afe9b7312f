#pragma once

#include <array>
#include <cstdint>

namespace tavernwick::qr {

/// A square of dark and light modules: x counts columns from the left, y rows from the top, both below
/// Size(). It is cut into upright strips in which each row is one word, so that one operation treats 64
/// columns.
class ModuleGrid
{
public:
    using Word = std::uint64_t;
    static constexpr int StripWidth = 64;
    static constexpr int MaxStrips = 3;

    /// Bit n of a row is the strip's column n. What lies outside the square is light, and must be left so.
    using Strip = std::array<Word, MaxStrips * StripWidth>;

    /// All light; the size is 0 to 177.
    explicit ModuleGrid(int size = 0) : m_size(size) {}

    int Size() const { return m_size; }
    bool IsDark(int x, int y) const { return m_strips[x / StripWidth][y] >> x % StripWidth & 1; }
    void Set(int x, int y, bool dark)
    {
        Word& row = m_strips[x / StripWidth][y];
        row = (row & ~(Word{1} << x % StripWidth)) | Word{dark} << x % StripWidth;
    }

    int StripCount() const { return (m_size + StripWidth - 1) / StripWidth; }
    Strip& Rows(int strip) { return m_strips[strip]; }
    const Strip& Rows(int strip) const { return m_strips[strip]; }

    /// The bits of a strip that stand for the columns left of `end`.
    static Word ColumnsBefore(int end, int strip)
    {
        const int count = end - strip * StripWidth;
        return count >= StripWidth ? ~Word{0} : (Word{1} << count) - 1;
    }

    /// With rows and columns exchanged.
    ModuleGrid Transposed() const;

    bool operator==(const ModuleGrid&) const = default;

private:
    int m_size;
    std::array<Strip, MaxStrips> m_strips{};
};

} // namespace tavernwick::qr
