/*
 * Registers the bevel and border enumerations with Qt's meta-object system, so their values can be
 * looked up by name.
 */
#pragma once

#include <QObject>

namespace tavernwick::bevel {
Q_NAMESPACE

enum TBevelCut : int { bvNone, bvLowered, bvRaised };
Q_ENUM_NS(TBevelCut)

enum TBevelKind : int { bkNone, bkTile, bkSoft, bkFlat };
Q_ENUM_NS(TBevelKind)

enum TBorderStyle : int { bsNone, bsSingle };
Q_ENUM_NS(TBorderStyle)

} // namespace tavernwick::bevel

namespace tavernwick {
using namespace bevel;
}
