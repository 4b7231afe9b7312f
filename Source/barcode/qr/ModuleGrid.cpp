#include <tavernwick/barcode/qr/ModuleGrid.h>

#include <algorithm>

namespace tavernwick::qr {
namespace {

using Word = ModuleGrid::Word;
constexpr int TileSize = ModuleGrid::StripWidth;

// Exchanges the upper right and lower left quarters of the first `side` rows and columns, then those of each
// quarter, and so on. The rest of the tile must be light.
template <int Half>
void TransposeCorner(Word* rows, int side)
{
    constexpr Word leftHalves = ~Word{0} / ((Word{1} << Half) + 1);
    for (int top = 0; top < side; top += 2 * Half) {
        for (int y = top; y < top + Half; ++y) {
            const Word difference = (rows[y] >> Half ^ rows[y + Half]) & leftHalves;
            rows[y] ^= difference << Half;
            rows[y + Half] ^= difference;
        }
    }
    if constexpr (Half > 1)
        TransposeCorner<Half / 2>(rows, side);
}

// A symbol of up to 32 modules lies in the upper left quarter of its tile, and the other quarters stay light.
void TransposeTile(Word* rows, int size)
{
    constexpr int Quarter = TileSize / 2;
    if (size <= Quarter)
        TransposeCorner<Quarter / 2>(rows, Quarter);
    else
        TransposeCorner<Quarter>(rows, TileSize);
}

} // namespace

ModuleGrid::ModuleGrid(int size) : m_size(size)
{
    for (int strip = 0; strip < StripCount(); ++strip)
        std::fill_n(m_strips[strip].begin(), UsedRows(), Word{0});
}

ModuleGrid::ModuleGrid(const ModuleGrid& other) : m_size(other.m_size)
{
    CopyFrom(other);
}

ModuleGrid& ModuleGrid::operator=(const ModuleGrid& other)
{
    m_size = other.m_size;
    CopyFrom(other);
    return *this;
}

void ModuleGrid::CopyFrom(const ModuleGrid& other)
{
    for (int strip = 0; strip < StripCount(); ++strip)
        std::copy_n(other.m_strips[strip].begin(), UsedRows(), m_strips[strip].begin());
}

bool ModuleGrid::operator==(const ModuleGrid& other) const
{
    if (m_size != other.m_size)
        return false;
    for (int strip = 0; strip < StripCount(); ++strip) {
        if (!std::equal(m_strips[strip].begin(), m_strips[strip].begin() + UsedRows(),
                        other.m_strips[strip].begin()))
            return false;
    }
    return true;
}

ModuleGrid ModuleGrid::Transposed() const
{
    // Every used row of the result is written below.
    ModuleGrid result(m_size, Unset{});
    for (int across = 0; across < StripCount(); ++across) {
        for (int down = 0; down < StripCount(); ++down) {
            Word* tile = &result.m_strips[down][across * TileSize];
            std::copy_n(&m_strips[across][down * TileSize], TileSize, tile);
            TransposeTile(tile, m_size);
        }
    }
    return result;
}

} // namespace tavernwick::qr
