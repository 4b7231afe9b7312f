#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace tavernwick::qr {

/// No symbol holds more bytes than this, and this many only if all are digits.
inline constexpr int MaxSourceLength = 7089;

enum class Mode : std::uint8_t { Numeric, Alphanumeric, Byte, Kanji };

struct Segment {
    Mode mode;
    std::uint16_t length; ///< in bytes, of which a kanji has two
};

bool IsNumeralData(std::uint8_t ch);
bool IsAlphabetData(std::uint8_t ch);
bool IsKanjiData(std::uint8_t lead, std::uint8_t trail);

/// The value, 0 to 44, of a character for which IsAlphabetData holds.
int AlphabetToBinaly(std::uint8_t ch);

/// The 13-bit value of a Shift_JIS code for which IsKanjiData holds.
int KanjiToBinaly(int code);

/// The width of the character count in a group of versions.
int IndicatorLength(Mode mode, int group);

/// The bits that a segment takes in a group of versions, its header included.
int GetBitLength(Mode mode, int byteCount, int group);

/// Room for the segments of any source, since each holds at least one byte.
using SegmentBuffer = std::array<Segment, MaxSourceLength>;

/// Cuts a source of at most MaxSourceLength bytes into runs of one mode, and joins neighbours where that
/// saves bits in the group of versions. The result lies in the buffer.
std::span<const Segment> SplitIntoSegments(std::string_view source, int group, SegmentBuffer& buffer);

} // namespace tavernwick::qr
