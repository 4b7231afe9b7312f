#pragma once

#include <QRect>

#include <algorithm>

// An edge lies between pixels: the right and bottom edges are just outside a rectangle, one further on than
// QRect::right() and QRect::bottom().

namespace tavernwick {

constexpr QRect RectFromEdges(int left, int top, int right, int bottom)
{
    return {left, top, right - left, bottom - top};
}

constexpr int RightEdge(const QRect& rect)
{
    return rect.right() + 1;
}

constexpr int BottomEdge(const QRect& rect)
{
    return rect.bottom() + 1;
}

/// A distance that a property gave, cut to what still reaches past the largest widget but cannot overflow a
/// sum.
constexpr int Bounded(int distance)
{
    return std::clamp(distance, -(1 << 26), 1 << 26);
}

/// Moves every side inward; outward for a negative distance.
constexpr QRect Shrunk(const QRect& rect, int distance)
{
    return rect.adjusted(distance, distance, -distance, -distance);
}

} // namespace tavernwick
