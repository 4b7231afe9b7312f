#pragma once

#include <tavernwick/barcode/qr/ModuleGrid.h>

#include <span>

namespace tavernwick::qr {

inline constexpr int MaskCount = 8;

/// The function patterns and the codewords of a symbol in their places, before a mask is chosen.
class UnmaskedSymbol
{
public:
    UnmaskedSymbol(int version, int level, std::span<const std::uint8_t> words);

    /// The finished symbol under a mask from 0 to 7, with the format information that names it.
    ModuleGrid FormatModule(int mask) const;

private:
    void SetFunctionModule();
    void SetFinderPattern(int column, int row);
    void SetAlignmentPattern(int column, int row);
    void SetVersionPattern();
    void SetCodeWordPattern(std::span<const std::uint8_t> words);
    void SetMaskingPattern(ModuleGrid& symbol, int mask) const;
    void SetFormatInfoPattern(ModuleGrid& symbol, int mask) const;
    void Reserve(int x, int y, bool dark = false);

    int m_version;
    int m_level;
    int m_size;
    ModuleGrid m_modules;
    ModuleGrid m_reserved; ///< dark where a function pattern lies
};

/// How hard the symbol is to read: long runs, blocks of one colour, false finders and imbalance all count.
int CountPenalty(const ModuleGrid& symbol);

} // namespace tavernwick::qr
