#include <tavernwick/barcode/qr/private/Placement.h>

#include <algorithm>
#include <bit>

// Each rule looks down 64 columns at a time. Rows are scored as the columns of the transposed symbol.

namespace tavernwick::qr {
namespace {

using Word = ModuleGrid::Word;
using Strip = ModuleGrid::Strip;

// std::popcount is a library call unless the build targets a processor that has the instruction, so the
// score comes in two builds, and the loader picks one. The rules are forced inline into both.
#if defined(__x86_64__) && defined(__GLIBC__)
#define COUNTS_BITS __attribute__((target_clones("popcnt", "default")))
#else
#define COUNTS_BITS
#endif

constexpr int RunWeight = 3;      ///< a run of five modules of one colour; each further one adds 1
constexpr int BlockWeight = 3;    ///< each 2 x 2 block of one colour
constexpr int FinderWeight = 40;  ///< each pattern in a line that a reader could take for a finder
constexpr int BalanceWeight = 10; ///< each full 5 % by which the share of light modules misses half

// A run of five or more costs RunWeight, and 1 for each further module: 1 for each five in a line, and the
// rest of the weight for the first.
[[gnu::always_inline]] constexpr int RunPenalty(const Strip& rows, int size, Word columns)
{
    int penalty = 0;
    Word fivesAbove = 0;
    for (int y = 0; y + 5 <= size; ++y) {
        const Word* r = &rows[y];
        const Word fives = columns & ~((r[0] ^ r[1]) | (r[0] ^ r[2]) | (r[0] ^ r[3]) | (r[0] ^ r[4]));
        penalty += std::popcount(fives) + (RunWeight - 1) * std::popcount(fives & ~fivesAbove);
        fivesAbove = fives;
    }
    return penalty;
}

// The proportions of a finder, with a light module at one end and four at the other. The margin is light.
[[gnu::always_inline]] constexpr int FalseFinderPenalty(const Strip& rows, int size)
{
    constexpr int Margin = 4;
    std::array<Word, Strip().size() + Margin> padded;
    std::fill_n(padded.begin(), Margin, Word{0});
    std::copy_n(rows.begin(), size, padded.begin() + Margin);
    std::fill_n(padded.begin() + Margin + size, Margin, Word{0});

    int count = 0;
    for (int y = 0; y + 7 <= size; ++y) {
        const Word* r = &padded[Margin + y];
        const Word finders = ~r[-1] & r[0] & ~r[1] & r[2] & r[3] & r[4] & ~r[5] & r[6] & ~r[7];
        count += std::popcount(finders & ~((r[-2] | r[-3] | r[-4]) & (r[8] | r[9] | r[10])));
    }
    return FinderWeight * count;
}

[[gnu::always_inline]] constexpr int ColumnPenalty(const ModuleGrid& symbol)
{
    const int size = symbol.Size();
    int penalty = 0;
    for (int strip = 0; strip < symbol.StripCount(); ++strip) {
        penalty += RunPenalty(symbol.Rows(strip), size, ModuleGrid::ColumnsBefore(size, strip));
        penalty += FalseFinderPenalty(symbol.Rows(strip), size);
    }
    return penalty;
}

// The columns in which a module differs from the one on its right.
[[gnu::always_inline]] constexpr Word Edges(const ModuleGrid& symbol, int strip, int y)
{
    const Word row = symbol.Rows(strip)[y];
    const Word next = strip + 1 < symbol.StripCount() ? symbol.Rows(strip + 1)[y] : 0;
    return row ^ (row >> 1 | next << (ModuleGrid::StripWidth - 1));
}

[[gnu::always_inline]] constexpr int BlockPenalty(const ModuleGrid& symbol)
{
    int count = 0;
    for (int strip = 0; strip < symbol.StripCount(); ++strip) {
        const Strip& rows = symbol.Rows(strip);
        const Word columns = ModuleGrid::ColumnsBefore(symbol.Size() - 1, strip);
        for (int y = 0; y + 1 < symbol.Size(); ++y) {
            const Word mixed =
                Edges(symbol, strip, y) | Edges(symbol, strip, y + 1) | (rows[y] ^ rows[y + 1]);
            count += std::popcount(columns & ~mixed);
        }
    }
    return BlockWeight * count;
}

// The share of light modules is cut to a whole percent before it is compared with half, and the distance is
// cut to whole steps of 5 %. Other encoders compare the exact share, and so score some symbols differently: a
// 21 x 21 symbol with 199 light modules of 441 (45.1 %) costs 10 here, 0 there. Keep the cut: the score
// chooses the mask, and a "correction" would change the mask, and so the modules, of symbols that forms
// and printed labels already hold.
constexpr int BalancePenalty(int light, int all)
{
    const int offHalf = 50 - 100 * light / all;
    return BalanceWeight * ((offHalf < 0 ? -offHalf : offHalf) / 5);
}
static_assert(BalancePenalty(199, 21 * 21) == BalanceWeight);

[[gnu::always_inline]] constexpr int BalancePenalty(const ModuleGrid& symbol)
{
    const int all = symbol.Size() * symbol.Size();
    int light = all;
    for (int strip = 0; strip < symbol.StripCount(); ++strip) {
        for (int y = 0; y < symbol.Size(); ++y)
            light -= std::popcount(symbol.Rows(strip)[y]);
    }
    return BalancePenalty(light, all);
}

} // namespace

COUNTS_BITS int CountPenalty(const ModuleGrid& symbol)
{
    return ColumnPenalty(symbol) + ColumnPenalty(symbol.Transposed()) + BlockPenalty(symbol) +
           BalancePenalty(symbol);
}

} // namespace tavernwick::qr
