#pragma once

#include <tavernwick/barcode/qr/private/Segments.h>
#include <tavernwick/barcode/qr/private/Versions.h>

namespace tavernwick::qr {

/// Fills all the words with the segments of the source, the terminator and padding. The segments must fit.
void EncodeSourceData(std::string_view source, std::span<const Segment> segments, int group,
                      std::span<std::uint8_t> words);

/// Computes the Reed-Solomon codewords of one block, as many as `correction` holds: at most 30.
void GetRSCodeWord(std::span<const std::uint8_t> data, std::span<std::uint8_t> correction);

/// Cuts the data into blocks, and fills `words` with their codewords in turn, then with their correction.
void Interleave(std::span<const std::uint8_t> data, Blocks blocks, std::span<std::uint8_t> words);

} // namespace tavernwick::qr
