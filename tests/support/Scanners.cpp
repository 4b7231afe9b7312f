/*
 * Checks barcodes with outside programs. Two readers get the image as a temporary greyscale file
 * and return what they decode, while the third program takes data on standard input and returns
 * the modules it would draw.
 */
#include "Scanners.h"

#include "Programs.h"

#include <QTemporaryFile>

namespace tavernwick::test {
namespace {

QByteArray Scan(const QString& program, const QStringList& options, const QImage& image)
{
    QTemporaryFile file;
    file.open();
    image.convertToFormat(QImage::Format_Grayscale8).save(&file, "PGM");
    // Closing flushes the image to disk before the other program reads it; the file itself lasts
    // until this function returns.
    file.close();
    return RunProgram(program, options + QStringList{file.fileName()});
}

} // namespace

QByteArray ScanWithZXing(const QImage& image, const QString& format)
{
    return Scan("ZXingReader", {"-bytes", "-noscale", "-format", format}, image);
}

QByteArray ScanWithZBar(const QImage& image)
{
    const QByteArray line = Scan("zbarimg", {"--quiet", "--nodbus", "-Supca.enable", "-Supce.enable"}, image);
    return line.left(line.size() - 1);
}

QList<QByteArray> ZintModules(const QString& symbology, const QByteArray& data, const QStringList& options)
{
    const QStringList arguments = QStringList{"--dump", "--binary", "--input=-", "-b", symbology} + options;
    QList<QByteArray> rows = RunProgram("zint", arguments, data).trimmed().split('\n');
    for (QByteArray& row : rows) {
        QByteArray modules;
        // Each hex digit stands for four modules, so 5 becomes 101 and is padded to 0101 to keep
        // its place in the row.
        for (const char digit : row.replace(' ', ""))
            modules += QByteArray::number(QByteArray(1, digit).toInt(nullptr, 16), 2).rightJustified(4, '0');
        row = modules;
    }
    return rows;
}

} // namespace tavernwick::test
