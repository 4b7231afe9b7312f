#pragma once

#include <tavernwick/platform/graphics/PainterCanvas.h>

#include <functional>
#include <span>

namespace tavernwick {

/// An opaque picture with 24 bits of colour. Copies share their pixels until one changes.
class TBitmap
{
public:
    /// Called after every change. It stays with the object: copying and assigning leave it out.
    std::function<void()> OnChange;

    TBitmap() = default;
    /// White.
    explicit TBitmap(QSize size);
    /// What is translucent in the image lies on `background`.
    explicit TBitmap(const QImage& image, TColor background = clWhite);
    TBitmap(const TBitmap& other) : m_image(other.m_image) {}
    TBitmap& operator=(const TBitmap& other);

    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }
    QSize Size() const { return m_image.size(); }
    bool Empty() const { return m_image.isNull(); }

    /// Keeps the pixels that still fit; new ones are white. A side below 1, or a size that the memory cannot
    /// hold, empties the bitmap.
    void SetSize(QSize size);

    /// The pixels of a row. Call Changed after writing to them.
    std::span<QRgb> ScanLine(int row);
    std::span<const QRgb> ScanLine(int row) const;
    void Changed() const;

    /// The colour that drawing transparently leaves out: that of the bottom-left pixel.
    TColor TransparentColor() const;

    const QImage& Image() const { return m_image; }
    /// The image with every pixel of one colour fully transparent.
    QImage ImageWithout(TColor color) const;

private:
    friend class TBitmapCanvas;

    QImage m_image;
};

/// Draws on a bitmap, which must keep its size meanwhile and reports one change when the canvas ends.
class TBitmapCanvas : public TPainterCanvas
{
public:
    explicit TBitmapCanvas(TBitmap& bitmap) : TPainterCanvas(&bitmap.m_image), m_bitmap(bitmap) {}
    ~TBitmapCanvas() override;

private:
    TBitmap& m_bitmap;
};

} // namespace tavernwick
