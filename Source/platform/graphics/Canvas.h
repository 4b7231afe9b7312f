#pragma once

#include <tavernwick/platform/graphics/Alignment.h>
#include <tavernwick/platform/graphics/Font.h>
#include <tavernwick/platform/graphics/PenAndBrush.h>
#include <tavernwick/platform/graphics/Rect.h>
#include <tavernwick/platform/graphics/TextBlock.h>

#include <span>

namespace tavernwick {

/// A surface to draw on in whole pixels: no shape is smoothed, a line leaves out its end point, and a
/// rectangle covers exactly the pixels of its QRect. Text never has a background.
///
/// A kind of surface supplies the pure virtual functions; all else is made of them.
class TCanvas
{
public:
    TPen Pen;
    TBrush Brush;
    QFont Font;
    TColor FontColor = clWindowText;

    virtual ~TCanvas() = default;

    /// Nothing outside it shows, so nothing outside it needs drawing.
    virtual QRect ClipRect() const = 0;

    void FillRect(const QRect& rect) { FillRect(rect, Brush); }
    void FillRect(const QRect& rect, TColor color) { FillRect(rect, TBrush{color}); }
    void FillRect(const QRect& rect, const TBrush& brush);
    /// The outermost pixels of the rectangle.
    void FrameRect(const QRect& rect, TColor color);
    /// One colour for each row of the rectangle from the top, or with Qt::Horizontal for each column from the
    /// left.
    void FillBands(const QRect& rect, std::span<const TColor> colors, Qt::Orientation along);

    void Line(QPoint from, QPoint to);
    /// Outlined with the pen and filled with the brush.
    void Rectangle(const QRect& rect);

    int TextWidth(const QString& text) const { return tavernwick::TextWidth(Font, text); }
    int TextHeight() const { return tavernwick::TextHeight(Font); }

    /// One line as it stands, unclipped, turned counter-clockwise by `degrees` about its top-left corner
    /// `at`.
    void TextOut(QPoint at, const QString& text, int degrees = 0);
    /// Lines from the top of the rectangle down, each aligned by itself, and clipped to the rectangle.
    void DrawText(const QRect& rect, const QString& text, TAlignment alignment = taLeftJustify,
                  TTextFormat format = {});
    /// The same for a text that was laid out in Font.
    void DrawText(const QRect& rect, const TTextBlock& block, TAlignment alignment = taLeftJustify);

protected:
    struct TTextRun {
        QPoint TopLeft;
        QString Text;
        int Degrees = 0;
        /// Null when the text needs no clipping.
        QRect Clip = {};
    };

    /// The rectangle is not empty and the brush not clear.
    virtual void PaintRect(const QRect& rect, const TBrush& brush) = 0;
    /// With Pen, which is wider than one pixel, and with round ends.
    virtual void PaintWideLine(QPoint from, QPoint to) = 0;
    /// In Font and FontColor.
    virtual void PaintText(const TTextRun& run) = 0;
    /// There is a colour for each band. By default each band is a rectangle of its own.
    virtual void PaintBands(const QRect& rect, std::span<const TColor> colors, Qt::Orientation along);

private:
    void ThinLine(QPoint from, QPoint to);
    void Underline(QPoint topLeft, const TTextBlock::TLine& line, const QRect& clip);
};

} // namespace tavernwick
