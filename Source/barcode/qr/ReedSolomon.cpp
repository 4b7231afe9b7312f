#include <tavernwick/barcode/qr/private/Codewords.h>

#include <algorithm>

namespace tavernwick::qr {
namespace {

constexpr int MaxDegree = 30;

// The powers of the generator of GF(256) under x^8 + x^4 + x^3 + x^2 + 1; twice round, so that the sum of two
// logarithms needs no reducing.
constexpr auto byExpToInt = [] {
    std::array<std::uint8_t, 2 * 255> powers{};
    int power = 1;
    for (std::uint8_t& entry : powers) {
        entry = std::uint8_t(power);
        power = power << 1 ^ (power & 0x80 ? 0x11D : 0);
    }
    return powers;
}();

constexpr auto byIntToExp = [] {
    std::array<std::uint8_t, 256> logarithms{};
    for (int exponent = 0; exponent < 255; ++exponent)
        logarithms[byExpToInt[exponent]] = std::uint8_t(exponent);
    return logarithms;
}();

// By degree, the logarithms of the generator polynomial's coefficients, from the second highest power down.
constexpr auto byRSExp = [] {
    std::array<std::array<std::uint8_t, MaxDegree>, MaxDegree + 1> generators{};
    std::array<std::uint8_t, MaxDegree + 1> product{1};
    for (int degree = 1; degree <= MaxDegree; ++degree) {
        for (int i = degree; i > 0; --i) {
            product[i] ^= byExpToInt[byIntToExp[product[i - 1]] + degree - 1];
            generators[degree][i - 1] = byIntToExp[product[i]];
        }
    }
    return generators;
}();

} // namespace

void GetRSCodeWord(std::span<const std::uint8_t> data, std::span<std::uint8_t> correction)
{
    const std::size_t degree = correction.size();
    const auto& generator = byRSExp[degree];
    std::array<std::uint8_t, MaxDegree + 1> rest{};
    for (const std::uint8_t word : data) {
        if (const int factor = word ^ rest[0]) {
            const std::uint8_t* timesFactor = &byExpToInt[byIntToExp[factor]];
            for (std::size_t i = 0; i < degree; ++i)
                rest[i] = rest[i + 1] ^ timesFactor[generator[i]];
        } else {
            std::shift_left(rest.begin(), rest.end(), 1);
        }
    }
    std::copy_n(rest.begin(), degree, correction.begin());
}

void Interleave(std::span<const std::uint8_t> data, Blocks blocks, std::span<std::uint8_t> words)
{
    const int dataWords = int(data.size());
    const int shortLength = dataWords / blocks.count;
    const int shortCount = blocks.count - dataWords % blocks.count;
    std::array<std::uint8_t, MaxDegree> buffer;
    const auto correction = std::span(buffer).first(blocks.correctionWords);

    for (int b = 0; b < blocks.count; ++b) {
        const bool isLong = b >= shortCount;
        const auto block = data.first(shortLength + isLong);
        data = data.subspan(block.size());

        for (int i = 0; i < shortLength; ++i)
            words[i * blocks.count + b] = block[i];
        if (isLong)
            words[shortLength * blocks.count + b - shortCount] = block.back();

        GetRSCodeWord(block, correction);
        for (int i = 0; i < blocks.correctionWords; ++i)
            words[dataWords + i * blocks.count + b] = correction[i];
    }
}

} // namespace tavernwick::qr
