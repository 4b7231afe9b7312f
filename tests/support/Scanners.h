#pragma once

#include <QImage>

namespace tavernwick::test {

/// The bytes that zxing-cpp reads in the image, looking for one format such as "QRCode" or "Code128".
QByteArray ScanWithZXing(const QImage& image, const QString& format);

/// What zbar reads in the image, as "EAN-13:4901234567894".
QByteArray ScanWithZBar(const QImage& image);

/// The modules that zint draws for the data, a string of 0 and 1 for each row. Light ones may follow its end.
QList<QByteArray> ZintModules(const QString& symbology, const QByteArray& data,
                              const QStringList& options = {});

} // namespace tavernwick::test
