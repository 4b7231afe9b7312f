/*
 * Picks a version and a segmentation together, turns the segments into interleaved codewords, and
 * then applies a mask. The segments of a Fit are a view into the SegmentBuffer of EncodeData, so
 * that buffer has to outlive the Fit. The members change only once a fit has been accepted, so a
 * refused call leaves the last symbol in place.
 */
#include <tavernwick/barcode/qr/XQRCode.h>

#include <tavernwick/barcode/qr/private/Codewords.h>
#include <tavernwick/barcode/qr/private/Placement.h>

#include <algorithm>
#include <optional>

namespace tavernwick {
namespace {

using namespace qr;

struct Fit {
    int version;
    std::span<const Segment> segments;
};

// The smallest version from `least` on that holds the source. The best segments differ from group to group.
std::optional<Fit> GetEncodeVersion(int level, int least, std::string_view source, SegmentBuffer& buffer)
{
    for (int group = GroupOf(least); group < GroupCount; ++group) {
        const auto segments = SplitIntoSegments(source, group, buffer);
        int bits = 0;
        for (const Segment segment : segments)
            bits += GetBitLength(segment.mode, segment.length, group);

        // A least of 0 starts at version 1, and a least of 12 starts its group at 12 instead of
        // 10.
        const int first = std::max(least, FirstVersionOfGroup[group]);
        for (int version = first; version < FirstVersionOfGroup[group + 1]; ++version) {
            if (bits <= 8 * QR_VersonInfo[version].dataWords[level])
                return Fit{version, segments};
        }
    }
    return std::nullopt;
}

UnmaskedSymbol BuildSymbol(int level, const Fit& fit, std::string_view source)
{
    const VersionInfo& info = QR_VersonInfo[fit.version];
    std::array<std::uint8_t, MaxDataWords> dataBuffer;
    std::array<std::uint8_t, MaxTotalWords> wordBuffer;
    // The buffers have room for version 40. Version 1 at level 0 uses 19 data words and 26 words
    // in all.
    const auto data = std::span(dataBuffer).first(info.dataWords[level]);
    const auto words = std::span(wordBuffer).first(info.totalWords);

    EncodeSourceData(source, fit.segments, GroupOf(fit.version), data);
    Interleave(data, info.blocks[level], words);
    return {fit.version, level, words};
}

// Of equally good masks, the first.
int BestMask(const UnmaskedSymbol& symbol)
{
    std::array<int, MaskCount> penalties;
    for (int mask = 0; mask < MaskCount; ++mask)
        penalties[mask] = CountPenalty(symbol.FormatModule(mask));
    return int(std::ranges::min_element(penalties) - penalties.begin());
}

} // namespace

bool TXQRCode::EncodeData(int level, int version, bool autoExpand, int maskNo, std::string_view src,
                          int srcLen)
{
    const bool inRange = level >= 0 && level < LevelCount && version >= 0 && version <= MaxVersion &&
                         maskNo >= -1 && maskNo < MaskCount && srcLen <= std::ssize(src);
    // substr cuts a length beyond the end short, so this may run before inRange is tested.
    const std::string_view source = srcLen > 0 ? src.substr(0, srcLen) : src;
    if (!inRange || source.empty() || source.size() > MaxSourceLength)
        return false;

    SegmentBuffer buffer;
    const std::optional<Fit> fit = GetEncodeVersion(level, version, source, buffer);
    // The search runs on past the requested version, so a different result means that the data did
    // not fit there.
    if (!fit || (version != 0 && fit->version != version && !autoExpand))
        return false;

    const UnmaskedSymbol symbol = BuildSymbol(level, *fit, source);
    m_version = fit->version;
    m_maskNo = maskNo >= 0 ? maskNo : BestMask(symbol);
    m_modules = symbol.FormatModule(m_maskNo);
    return true;
}

} // namespace tavernwick
