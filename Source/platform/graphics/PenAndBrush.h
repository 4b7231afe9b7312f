#pragma once

#include <tavernwick/platform/graphics/Color.h>

#include <QImage>
#include <QObject>

#include <string_view>

namespace tavernwick::strokes {
Q_NAMESPACE

enum TPenStyle : int { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
Q_ENUM_NS(TPenStyle)

enum TBrushStyle : int {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};
Q_ENUM_NS(TBrushStyle)

} // namespace tavernwick::strokes

namespace tavernwick {
using namespace strokes;

/// Draws lines and outlines. A width of 0 draws as 1; a wider pen is centred on the line and never dashed.
struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;

    /// Whether the style marks the pixel so far along a line.
    constexpr bool Marks(int step) const
    {
        // One character for every three pixels.
        constexpr std::string_view patterns[] = {"#", "######  ", "# ", "###  #  ", "### # # ", " "};
        return patterns[Style][step / 3 % patterns[Style].size()] == '#';
    }

    friend bool operator==(const TPen&, const TPen&) = default;
};

/// Fills areas.
struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
    /// Takes the place of a solid colour, repeated from the origin of the canvas.
    QImage Pattern = {};

    friend bool operator==(const TBrush&, const TBrush&) = default;
};

} // namespace tavernwick
