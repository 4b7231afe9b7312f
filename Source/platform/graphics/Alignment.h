#pragma once

#include <QObject>

namespace tavernwick::alignment {
Q_NAMESPACE

enum TAlignment : int { taLeftJustify, taRightJustify, taCenter };
Q_ENUM_NS(TAlignment)

enum TTextLayout : int { tlTop, tlCenter, tlBottom };
Q_ENUM_NS(TTextLayout)

constexpr Qt::Alignment ToQtAlignment(TAlignment alignment)
{
    return alignment == taCenter         ? Qt::AlignHCenter
           : alignment == taRightJustify ? Qt::AlignRight
                                         : Qt::AlignLeft;
}

/// Left and right change places where reading runs from right to left.
constexpr TAlignment VisualAlignment(TAlignment alignment, Qt::LayoutDirection direction)
{
    if (direction != Qt::RightToLeft || alignment == taCenter)
        return alignment;
    return alignment == taLeftJustify ? taRightJustify : taLeftJustify;
}

/// Where something starts that is `room` pixels smaller than its place. An odd pixel stays behind it.
constexpr int AlignedOffset(TAlignment alignment, int room)
{
    return alignment == taCenter ? room / 2 : alignment == taRightJustify ? room : 0;
}

constexpr int AlignedOffset(TTextLayout layout, int room)
{
    return layout == tlCenter ? room / 2 : layout == tlBottom ? room : 0;
}

} // namespace tavernwick::alignment

namespace tavernwick {
using namespace alignment;
}
