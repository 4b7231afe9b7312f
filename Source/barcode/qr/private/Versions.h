#pragma once

#include <array>

// The forty versions of ISO/IEC 18004. Levels are 0 to 3 for L, M, Q and H.

namespace tavernwick::qr {

inline constexpr int MaxVersion = 40;
inline constexpr int LevelCount = 4;

/// The versions 1-9, 10-26 and 27-40 form groups that differ in the width of a segment's character count.
inline constexpr int GroupCount = 3;
inline constexpr std::array<int, GroupCount + 1> FirstVersionOfGroup{1, 10, 27, MaxVersion + 1};

constexpr int GroupOf(int version)
{
    return (version >= FirstVersionOfGroup[1]) + (version >= FirstVersionOfGroup[2]);
}

constexpr int ModuleCount(int version)
{
    return 4 * version + 17;
}

/// How the codewords are cut up for error correction. Where the data do not divide evenly, the last blocks
/// take one codeword more.
struct Blocks {
    int count;
    int correctionWords; ///< in each block
};

// clang-format off
inline constexpr Blocks BlockTable[MaxVersion][LevelCount] = {
    {{ 1,  7}, { 1, 10}, { 1, 13}, { 1, 17}}, // 1
    {{ 1, 10}, { 1, 16}, { 1, 22}, { 1, 28}},
    {{ 1, 15}, { 1, 26}, { 2, 18}, { 2, 22}},
    {{ 1, 20}, { 2, 18}, { 2, 26}, { 4, 16}},
    {{ 1, 26}, { 2, 24}, { 4, 18}, { 4, 22}}, // 5
    {{ 2, 18}, { 4, 16}, { 4, 24}, { 4, 28}},
    {{ 2, 20}, { 4, 18}, { 6, 18}, { 5, 26}},
    {{ 2, 24}, { 4, 22}, { 6, 22}, { 6, 26}},
    {{ 2, 30}, { 5, 22}, { 8, 20}, { 8, 24}},
    {{ 4, 18}, { 5, 26}, { 8, 24}, { 8, 28}}, // 10
    {{ 4, 20}, { 5, 30}, { 8, 28}, {11, 24}},
    {{ 4, 24}, { 8, 22}, {10, 26}, {11, 28}},
    {{ 4, 26}, { 9, 22}, {12, 24}, {16, 22}},
    {{ 4, 30}, { 9, 24}, {16, 20}, {16, 24}},
    {{ 6, 22}, {10, 24}, {12, 30}, {18, 24}}, // 15
    {{ 6, 24}, {10, 28}, {17, 24}, {16, 30}},
    {{ 6, 28}, {11, 28}, {16, 28}, {19, 28}},
    {{ 6, 30}, {13, 26}, {18, 28}, {21, 28}},
    {{ 7, 28}, {14, 26}, {21, 26}, {25, 26}},
    {{ 8, 28}, {16, 26}, {20, 30}, {25, 28}}, // 20
    {{ 8, 28}, {17, 26}, {23, 28}, {25, 30}},
    {{ 9, 28}, {17, 28}, {23, 30}, {34, 24}},
    {{ 9, 30}, {18, 28}, {25, 30}, {30, 30}},
    {{10, 30}, {20, 28}, {27, 30}, {32, 30}},
    {{12, 26}, {21, 28}, {29, 30}, {35, 30}}, // 25
    {{12, 28}, {23, 28}, {34, 28}, {37, 30}},
    {{12, 30}, {25, 28}, {34, 30}, {40, 30}},
    {{13, 30}, {26, 28}, {35, 30}, {42, 30}},
    {{14, 30}, {28, 28}, {38, 30}, {45, 30}},
    {{15, 30}, {29, 28}, {40, 30}, {48, 30}}, // 30
    {{16, 30}, {31, 28}, {43, 30}, {51, 30}},
    {{17, 30}, {33, 28}, {45, 30}, {54, 30}},
    {{18, 30}, {35, 28}, {48, 30}, {57, 30}},
    {{19, 30}, {37, 28}, {51, 30}, {60, 30}},
    {{19, 30}, {38, 28}, {53, 30}, {63, 30}}, // 35
    {{20, 30}, {40, 28}, {56, 30}, {66, 30}},
    {{21, 30}, {43, 28}, {59, 30}, {70, 30}},
    {{22, 30}, {45, 28}, {62, 30}, {74, 30}},
    {{24, 30}, {47, 28}, {65, 30}, {77, 30}},
    {{25, 30}, {49, 28}, {68, 30}, {81, 30}}, // 40
};
// clang-format on

struct VersionInfo {
    int totalWords = 0;
    std::array<int, LevelCount> dataWords{};
    std::array<Blocks, LevelCount> blocks{};
    int alignmentCount = 0;
    std::array<int, 7>
        alignment{}; ///< the rows, and equally the columns, on which alignment patterns are centred
};

/// The modules that the function patterns leave for codewords.
constexpr int DataModuleCount(int version, int alignmentCount)
{
    const int size = ModuleCount(version);
    int taken = 3 * 8 * 8 + 31 + 2 * (size - 16); // finders, format information, timing
    if (alignmentCount > 0)                       // none on the finders; some share a line with the timing
        taken += 25 * (alignmentCount * alignmentCount - 3) - 2 * 5 * (alignmentCount - 2);
    if (version >= 7)
        taken += 2 * 18;
    return size * size - taken;
}

constexpr VersionInfo DescribeVersion(int version)
{
    VersionInfo info;
    if (version > 1) {
        // From the far edge in equal, even steps; the step to the timing pattern takes what is left.
        const int steps = version / 7 + 1;
        const int last = ModuleCount(version) - 7;
        const int step = version == 32 ? 26 : 2 * ((last - 6 + 2 * steps - 1) / (2 * steps));
        info.alignmentCount = steps + 1;
        info.alignment[0] = 6;
        for (int i = 1; i <= steps; ++i)
            info.alignment[i] = last - (steps - i) * step;
    }
    info.totalWords = DataModuleCount(version, info.alignmentCount) / 8;
    for (int level = 0; level < LevelCount; ++level) {
        const Blocks blocks = info.blocks[level] = BlockTable[version - 1][level];
        info.dataWords[level] = info.totalWords - blocks.count * blocks.correctionWords;
    }
    return info;
}

/// By version; the first row is empty.
inline constexpr auto QR_VersonInfo = [] {
    std::array<VersionInfo, MaxVersion + 1> versions{};
    for (int version = 1; version <= MaxVersion; ++version)
        versions[version] = DescribeVersion(version);
    return versions;
}();

inline constexpr int MaxTotalWords = QR_VersonInfo[MaxVersion].totalWords;
inline constexpr int MaxDataWords = QR_VersonInfo[MaxVersion].dataWords[0];
static_assert(MaxTotalWords == 3706 && MaxDataWords == 2956);

} // namespace tavernwick::qr
