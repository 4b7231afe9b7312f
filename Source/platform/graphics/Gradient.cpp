/*
 * Fills a rectangle with one colour per row or column, mixed linearly between two ends; the dual
 * fill is two such gradients back to back.
 */
#include <tavernwick/platform/graphics/Gradient.h>

#include <QVarLengthArray>

namespace tavernwick {

void GradientFill(TCanvas& canvas, const QRect& rect, TColor start, TColor end, TGradientDirection direction)
{
    if (rect.isEmpty())
        return;
    const QRgb from = start.ToQColor().rgb();
    const QRgb to = end.ToQColor().rgb();
    const auto colorAt = [&](int step, int length) {
        // The last step reaches the end colour exactly: of 5 steps from 0 to 100, step 1 gives 25.
        // A single pixel gets the start colour.
        const double share = double(step) / std::max(length - 1, 1);
        const auto mix = [share](int a, int b) { return quint32(qRound(a + (b - a) * share)); };
        return TColor(mix(qBlue(from), qBlue(to)) << 16 | mix(qGreen(from), qGreen(to)) << 8 |
                      mix(qRed(from), qRed(to)));
    };

    // Only bands within the clip are mixed, but their steps count from the full rectangle, so a
    // partial repaint matches the rest.
    const QRect shown = rect & canvas.ClipRect();
    QVarLengthArray<TColor, 256> colors;
    if (direction == gdVertical) {
        for (int y = shown.top(); y <= shown.bottom(); ++y)
            colors.append(colorAt(y - rect.top(), rect.height()));
    } else {
        for (int x = shown.left(); x <= shown.right(); ++x)
            colors.append(colorAt(x - rect.left(), rect.width()));
    }
    canvas.FillBands(shown, colors, direction == gdVertical ? Qt::Vertical : Qt::Horizontal);
}

void DualGradientFill(TCanvas& canvas, const QRect& rect, TColor outer, TColor middle,
                      TGradientDirection direction)
{
    QRect first = rect;
    QRect second = rect;
    if (direction == gdVertical) {
        // Of 5 rows the first half gets 2. A single row leaves it empty, and the second half draws
        // the middle colour.
        first.setHeight(rect.height() / 2);
        second.setTop(BottomEdge(first));
    } else {
        first.setWidth(rect.width() / 2);
        second.setLeft(RightEdge(first));
    }
    GradientFill(canvas, first, outer, middle, direction);
    GradientFill(canvas, second, middle, outer, direction);
}

} // namespace tavernwick
