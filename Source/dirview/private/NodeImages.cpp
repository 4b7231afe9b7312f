#include <tavernwick/dirview/private/NodeImages.h>

#include <tavernwick/common/Resample.h>

namespace tavernwick::dirview {

QList<QImage> LoadNodeImages(int size)
{
    QList<QImage> images;
    for (int i = 0; i <= RemovableDriveImage; ++i) {
        const TBitmap stored(QImage(QString::asprintf(":/tavernwick/dirview/BITMAP%.2d", i)));
        if (stored.Empty())
            return {};
        images.append(ResampleBitmap(stored, size, size).ImageWithout(clWhite));
    }
    return images;
}

} // namespace tavernwick::dirview
