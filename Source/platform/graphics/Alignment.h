#pragma once

#include <QObject>

namespace tavernwick::alignment {
Q_NAMESPACE

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
Q_ENUM_NS(TAlignment)

enum TTextLayout { tlTop, tlCenter, tlBottom };
Q_ENUM_NS(TTextLayout)

constexpr Qt::Alignment ToQtAlignment(TAlignment alignment)
{
    return alignment == taCenter         ? Qt::AlignHCenter
           : alignment == taRightJustify ? Qt::AlignRight
                                         : Qt::AlignLeft;
}

} // namespace tavernwick::alignment

namespace tavernwick {
using namespace alignment;
}
