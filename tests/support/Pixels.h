#pragma once

#include <tavernwick/platform/graphics/Color.h>

#include <QImage>

namespace tavernwick::test {

/// The smallest rectangle around the pixels of a colour; null when there are none.
QRect BoundsOf(const QImage& image, TColor color);
/// The same around the pixels of every other colour.
QRect InkBounds(const QImage& image, TColor background = clWhite);

} // namespace tavernwick::test
