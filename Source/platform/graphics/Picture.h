#pragma once

#include <tavernwick/platform/graphics/Bitmap.h>
#include <tavernwick/platform/graphics/Metafile.h>

namespace tavernwick {

/// Holds a bitmap, a metafile or nothing. Whichever it does not hold reads as empty.
class TPicture
{
public:
    /// Called after every change. It stays with the object: copying and assigning leave it out.
    std::function<void()> OnChange;

    TPicture();
    TPicture(const TPicture& other) : TPicture() { *this = other; }
    TPicture& operator=(const TPicture& other);

    /// Changing the bitmap, in place or by SetBitmap, discards the metafile.
    TBitmap& GetBitmap() { return m_bitmap; }
    const TBitmap& GetBitmap() const { return m_bitmap; }
    void SetBitmap(const TBitmap& bitmap) { m_bitmap = bitmap; }

    const TMetafile& GetMetafile() const { return m_metafile; }
    void SetMetafile(TMetafile metafile);

    bool Empty() const { return m_bitmap.Empty() && m_metafile.Empty(); }
    void Clear() { SetBitmap({}); }
    QSize Size() const { return m_metafile.Empty() ? m_bitmap.Size() : m_metafile.Size(); }

    void Draw(TPainterCanvas& canvas, QPoint topLeft) const;

private:
    TBitmap m_bitmap;
    TMetafile m_metafile;
};

/// Whether a picture of this size is within reason: not empty, with sides that fit 16 bits, and with no more
/// pixels than 128 MB hold.
constexpr bool IsDrawableSize(QSize size)
{
    constexpr int maxSide = 32'000;
    constexpr int maxArea = 1 << 25;
    return !size.isEmpty() && size.width() <= maxSide && size.height() <= maxSide &&
           size.width() * size.height() <= maxArea;
}

} // namespace tavernwick
