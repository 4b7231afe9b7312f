#pragma once

#include <QObject>

#include <algorithm>

namespace tavernwick::xbarcode {
Q_NAMESPACE

/// About 7, 15, 25 and 30 per cent of a symbol may be lost.
enum TQRLevel : int { qrLevel0L, qrLevel1M, qrLevel2Q, qrLevel3H };
Q_ENUM_NS(TQRLevel)

/// linear/Encoders.h says what each symbology accepts.
enum TBarType : int {
    btJAN,
    btUPC,
    btCODE39,
    btNW7,
    btITF, ///< interleaved two of five
    btCTF, ///< industrial two of five
    btIATA,
    btMATRIX,
    btNEC,
    btCUSTOMER, ///< Japan Post
    btCODE128,
    btCODE93,
};
Q_ENUM_NS(TBarType)

enum TPictureType : int { ptBMP, ptEMF, ptWMF };
Q_ENUM_NS(TPictureType)

enum TSymbolCharCase : int { scUpperCase, scLowerCase };
Q_ENUM_NS(TSymbolCharCase)

/// The values that a property takes. Its setter moves any other to the nearer end.
struct TRange {
    int Min, Max;

    constexpr int Clamp(int value) const { return std::clamp(value, Min, Max); }
};

inline constexpr TRange TMaskingNo{-1, 7};
inline constexpr TRange TCellSize{1, 20};
inline constexpr TRange TQRVersion{0, 40};
inline constexpr TRange TCellWidth{1, 10};
inline constexpr TRange TCellRatio{20, 30};
inline constexpr TRange TFrameWidth{0, 100};

} // namespace tavernwick::xbarcode

namespace tavernwick {
using namespace xbarcode;
}
