#pragma once

#include <tavernwick/barcode/BarStyle.h>
#include <tavernwick/barcode/linear/Encoders.h>
#include <tavernwick/platform/graphics/Bitmap.h>

#include <optional>

namespace tavernwick::xbarcode {

/// A barcode laid out upright in its box: the bars over the symbol's text, with the margins round them, in
/// which the frame and the guide texts lie.
class BarDrawing
{
public:
    /// None if the box would be too large for a picture.
    static std::optional<BarDrawing> LayOut(const linear::Barcode& code, const BarStyle& style);

    QSize BoxSize() const { return QSize(m_barWidth, m_style.barHeight).grownBy(m_margins); }
    /// The wider of bars and text.
    int BarWidth() const { return m_barWidth; }
    /// The style's, but at least enough for the text and a few rows of bars.
    int BarHeight() const { return m_style.barHeight; }
    /// The style's, but no more than leaves room inside it.
    int Frame() const { return m_style.frame; }

    /// Draws all but the background, with the box's top-left corner at `origin`.
    void Draw(TCanvas& canvas, QPoint origin) const;

private:
    BarDrawing(const linear::Barcode& code, const BarStyle& style);

    int ElementWidth(char element) const;
    int WidthOfElements() const;
    int WidthCUSTOMER() const;
    int GuideHeight(const BarStyle::Guide& guide) const;
    QRect FrameRect() const;

    void DrawBars(TCanvas& canvas, QPoint topLeft) const;
    void DrawCUSTOMER(TCanvas& canvas, QPoint topLeft) const;
    void DrawFrame(TCanvas& canvas, const QRect& rect) const;
    void DrawGuide(TCanvas& canvas, const BarStyle::Guide& guide, QPoint topLeft) const;

    std::string m_elements;
    QString m_symbol; ///< empty if it is not shown
    BarStyle m_style;
    QMargins m_margins;
    QSize m_bars;
    int m_symbolWidth = 0;
    int m_barWidth = 0;
};

/// Turned clockwise by 0, 90, 180 or 270 degrees.
TBitmap Rotated(const TBitmap& bitmap, int angle);
QSize Rotated(QSize size, int angle);

/// Draws over the background so that the box, turned clockwise by `angle`, has its top-left corner at
/// `corner`.
TBitmap DrawnRotated(const BarDrawing& drawing, const TBitmap& background, QPoint corner, int angle);

} // namespace tavernwick::xbarcode
