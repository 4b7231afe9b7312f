/*
 * Works out where a label's text and shadow go, which font size fills its width, and where turned
 * text starts. ShadowedRects takes an offset such as ShadowOffset gives, whose signs tell which of
 * text and shadow lies further right or down. No function keeps state between calls.
 */
#include <tavernwick/decor/private/LabelGeometry.h>

#include <algorithm>

namespace tavernwick {

QPoint ShadowOffset(TShadowType type, int width)
{
    const int x = type == stLeftTop || type == stLeftBottom ? -1 : 1;
    const int y = type == stLeftTop || type == stRightTop ? -1 : 1;
    return type == stNone || width <= 0 ? QPoint() : QPoint(x, y) * Bounded(width);
}

TShadowedRects ShadowedRects(const QRect& client, QPoint offset, TAlignment alignment, TTextLayout layout)
{
    // Along each axis, the later of the two gives up room at its start and the earlier at its end. The shares
    // depend on the edge that the text clings to.
    TShadowedRects rects{client, client};
    // With an offset of 4 to the right, left-aligned text keeps its place and the shadow starts 4
    // further in; right-aligned, the shadow keeps its place and the text ends 4 earlier. For a
    // shift of 0 the choice makes no difference, since nothing is taken off.
    const auto earlier = [&](int shift) -> QRect& { return shift > 0 ? rects.Text : rects.Shadow; };
    const auto later = [&](int shift) -> QRect& { return shift > 0 ? rects.Shadow : rects.Text; };

    const int across = std::abs(offset.x());
    const int left = alignment == taLeftJustify ? across : alignment == taCenter ? across / 2 : 0;
    later(offset.x()).adjust(left, 0, 0, 0);
    earlier(offset.x()).adjust(0, 0, left - across, 0);

    const int down = std::abs(offset.y());
    const int top = layout == tlTop ? down : layout == tlCenter ? down / 2 : 0;
    later(offset.y()).adjust(0, top, 0, 0);
    earlier(offset.y()).adjust(0, 0, 0, top - down);
    return rects;
}

QFont FittedFont(const QFont& font, const QString& text, QSize room)
{
    const auto widthAt = [&](int pixels) { return TextWidth(WithHeight(font, -pixels), text); };
    // The sizes from `from` below `to` hold up to some size and fail after it.
    const auto firstThatFails = [](int from, int to, const auto& holds) {
        // From 1 below 16, with 9 the last size to hold, this tries 8, 12, 10 and 9 and returns
        // 10. If all sizes hold it returns `to`, and for an empty range `from`.
        int low = from;
        for (int high = std::max(from, to); low < high;) {
            const int middle = low + (high - low) / 2;
            holds(middle) ? low = middle + 1 : high = middle;
        }
        return low;
    };

    int pixels = -FontHeight(font);
    if (widthAt(pixels) > room.width()) {
        pixels = firstThatFails(1, pixels, [&](int size) { return widthAt(size) <= room.width(); });
    } else {
        pixels = firstThatFails(pixels, std::min(2 * room.height(), MaxFontHeight), [&](int size) {
            return widthAt(size) < room.width() && TextHeight(WithHeight(font, -size)) <= room.height();
        });
    }
    // The search ends on the first size that fails, which can be one step too wide. A size at
    // which the text fills the width exactly, or at which only its height stopped the growth, is
    // kept.
    if (pixels > 1 && widthAt(pixels) > room.width())
        --pixels;
    return WithHeight(font, -pixels);
}

QPoint TurnedTextOrigin(TVLabelAngle angle, QSize client, QSize text, TAlignment alignment,
                        TTextLayout layout)
{
    const auto along = [&](int left, int centre, int right) {
        return alignment == taLeftJustify ? left : alignment == taCenter ? centre : right;
    };
    const auto across = [&](int top, int centre, int bottom) {
        return layout == tlTop ? top : layout == tlCenter ? centre : bottom;
    };
    const int w = client.width();
    const int h = client.height();
    const int length = text.width();
    const int line = text.height();
    switch (angle) {
    case va90:
        // The text runs upward from here. In a client of 40 by 100, a text of 60 by 10 centred
        // both ways starts at (15, 80) and ends at a height of 20.
        return {across(0, (w - line) / 2, w - line), along(h, (h + length) / 2, length)};
    case va180:
        return {along(w, (w + length) / 2, length), across(h, (h + line) / 2, line)};
    case va270:
        return {across(w, (w + line) / 2, line), along(0, (h - length) / 2, h - length)};
    default:
        return {along(0, (w - length) / 2, w - length), across(0, (h - line) / 2, h - line)};
    }
}

} // namespace tavernwick
