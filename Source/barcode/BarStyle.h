#pragma once

#include <tavernwick/barcode/BarcodeTypes.h>
#include <tavernwick/platform/graphics/Alignment.h>
#include <tavernwick/platform/graphics/Color.h>

#include <QFont>

namespace tavernwick::xbarcode {

/// Whether the symbology knows only narrow and wide elements, whose ratio may be chosen.
constexpr bool HasTwoWidths(TBarType type)
{
    return type >= btCODE39 && type <= btNEC;
}

/// The properties of TXBarImage that decide how its box looks.
struct BarStyle {
    struct Guide {
        QString text;
        TAlignment alignment = taCenter;
    };

    TBarType type = btNW7;
    int cellWidth = 1;
    int cellRatio = 20;
    int barHeight = 105;
    int marginLeft = 10, marginTop = 0, marginRight = 10, marginBottom = 0;
    int frame = 0;
    TColor cellColor = clBlack;
    bool showSymbol = true;
    QFont font;
    TColor fontColor = clBlack;
    Guide top, bottom;
};

} // namespace tavernwick::xbarcode
