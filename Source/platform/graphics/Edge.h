#pragma once

#include <tavernwick/platform/graphics/Canvas.h>

namespace tavernwick {

inline constexpr Qt::Edges AllSides = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;

/// A border of up to two rings, each one pixel wide, in the system's colours.
struct TEdge {
    enum TRing { None, Raised, Sunken };
    /// Soft has the strongest colours outside; Flat and Mono show no relief.
    enum TLook { Normal, Soft, Flat, Mono };

    TRing Outer = None;
    TRing Inner = None;
    TLook Look = Normal;
    Qt::Edges Sides = AllSides;
};

// Each draws just inside the rectangle and returns what is left of it.

QRect DrawEdge(TCanvas& canvas, QRect rect, const TEdge& edge);

/// `width` rings. The top-right and bottom-left corners have the colour of the bottom and right.
QRect Frame3D(TCanvas& canvas, QRect rect, TColor topLeft, TColor bottomRight, int width = 1);

/// The frame of a push button, filled with the face colour.
QRect DrawPushButton(TCanvas& canvas, const QRect& rect, bool pushed);
/// What DrawPushButton would leave of the rectangle, drawing nothing.
QRect InsidePushButton(const QRect& rect);

/// Text as a disabled control shows it: in the shadow colour, over a highlight one pixel further down and
/// right.
void DrawEmbossedText(TCanvas& canvas, const QRect& rect, const TTextBlock& text, TAlignment alignment);

} // namespace tavernwick
