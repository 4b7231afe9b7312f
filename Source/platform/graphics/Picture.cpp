/*
 * Keeps a picture from holding a bitmap and a metafile at once, and reports changes through
 * OnChange.
 */
#include <tavernwick/platform/graphics/Picture.h>

#include <QScopedValueRollback>

namespace tavernwick {

TPicture::TPicture()
{
    m_bitmap.OnChange = [this] {
        m_metafile = {};
        if (OnChange)
            OnChange();
    };
}

TPicture& TPicture::operator=(const TPicture& other)
{
    // Going through the setters reports the change to this object's own OnChange.
    if (other.m_metafile.Empty())
        SetBitmap(other.m_bitmap);
    else
        SetMetafile(other.m_metafile);
    return *this;
}

void TPicture::SetMetafile(TMetafile metafile)
{
    {
        // Otherwise emptying the bitmap would run the constructor's handler and call OnChange
        // while the picture is still half changed.
        const QScopedValueRollback<std::function<void()>> quietly(m_bitmap.OnChange, nullptr);
        m_bitmap = {};
    }
    m_metafile = std::move(metafile);
    if (OnChange)
        OnChange();
}

void TPicture::Draw(TPainterCanvas& canvas, QPoint topLeft) const
{
    if (m_metafile.Empty())
        canvas.Painter().drawImage(topLeft, m_bitmap.Image());
    else
        m_metafile.Play(canvas, topLeft);
}

} // namespace tavernwick
