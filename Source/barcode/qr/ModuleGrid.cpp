#include <tavernwick/barcode/qr/ModuleGrid.h>

#include <algorithm>

namespace tavernwick::qr {
namespace {

using Word = ModuleGrid::Word;
constexpr int TileSize = ModuleGrid::StripWidth;

// Exchanges the upper right and lower left quarters of the tile, then those of each quarter, and so on.
template <int Half = TileSize / 2>
void TransposeTile(Word* rows)
{
    constexpr Word leftHalves = ~Word{0} / ((Word{1} << Half) + 1);
    for (int top = 0; top < TileSize; top += 2 * Half) {
        for (int y = top; y < top + Half; ++y) {
            const Word difference = (rows[y] >> Half ^ rows[y + Half]) & leftHalves;
            rows[y] ^= difference << Half;
            rows[y + Half] ^= difference;
        }
    }
    if constexpr (Half > 1)
        TransposeTile<Half / 2>(rows);
}

} // namespace

ModuleGrid ModuleGrid::Transposed() const
{
    ModuleGrid result(m_size);
    for (int across = 0; across < StripCount(); ++across) {
        for (int down = 0; down < StripCount(); ++down) {
            Word* tile = &result.m_strips[down][across * TileSize];
            std::copy_n(&m_strips[across][down * TileSize], TileSize, tile);
            TransposeTile(tile);
        }
    }
    return result;
}

} // namespace tavernwick::qr
