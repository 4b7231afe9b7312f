#pragma once

#include <QImage>
#include <QList>

namespace tavernwick::dirview {

/// Positions among the nine pictures.
enum NodeImage {
    FixedDriveImage = 0,
    NetworkImage = 2,
    CdRomImage = 3,
    ClosedFolderImage = 4,
    OpenFolderImage = 5,
    RemovableDriveImage = 8,
};

/// The pictures at so many pixels a side, transparent where they are white. None if any is missing or broken.
QList<QImage> LoadNodeImages(int size);

} // namespace tavernwick::dirview
