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

    /// Bit n of a row is the strip's column n. What lies outside the square is light, and must be left so, up
    /// to the end of its tile of 64 rows; the rows past it are not kept.
    using Strip = std::array<Word, MaxStrips * StripWidth>;

    /// All light; the size is 0 to 177.
    explicit ModuleGrid(int size = 0);
    /// A small symbol fills a fraction of the room, and only that is copied.
    ModuleGrid(const ModuleGrid& other);
    ModuleGrid& operator=(const ModuleGrid& other);

    constexpr int Size() const { return m_size; }
    bool IsDark(int x, int y) const { return m_strips[x / StripWidth][y] >> x % StripWidth & 1; }
    void Set(int x, int y, bool dark)
    {
        Word& row = m_strips[x / StripWidth][y];
        row = (row & ~(Word{1} << x % StripWidth)) | Word{dark} << x % StripWidth;
    }

    constexpr int StripCount() const { return (m_size + StripWidth - 1) / StripWidth; }
    constexpr Strip& Rows(int strip) { return m_strips[strip]; }
    constexpr const Strip& Rows(int strip) const { return m_strips[strip]; }

    /// The bits of a strip that stand for the columns left of `end`.
    static constexpr Word ColumnsBefore(int end, int strip)
    {
        const int count = end - strip * StripWidth;
        return count >= StripWidth ? ~Word{0} : (Word{1} << count) - 1;
    }

    /// With rows and columns exchanged.
    ModuleGrid Transposed() const;

    bool operator==(const ModuleGrid& other) const;

private:
    struct Unset {
    };
    ModuleGrid(int size, Unset) : m_size(size) {}

    /// The rows of each strip that are kept: whole tiles of 64 rows, which the square lies in.
    int UsedRows() const { return StripCount() * StripWidth; }
    void CopyFrom(const ModuleGrid& other);

    int m_size;
    std::array<Strip, MaxStrips> m_strips; ///< beyond the used strips and rows, never read
};

} // namespace tavernwick::qr
