#pragma once

#include <QObject>

namespace tavernwick::bevel {
Q_NAMESPACE

enum TBevelCut { bvNone, bvLowered, bvRaised };
Q_ENUM_NS(TBevelCut)

enum TBevelKind { bkNone, bkTile, bkSoft, bkFlat };
Q_ENUM_NS(TBevelKind)

enum TBorderStyle { bsNone, bsSingle };
Q_ENUM_NS(TBorderStyle)

} // namespace tavernwick::bevel

namespace tavernwick {
using namespace bevel;
}
