/*
 * Encodes text as code page 932 bytes, has the encoder turn these into a grid of modules, and
 * paints the grid into a bitmap that becomes the control's picture.
 */
#include <tavernwick/barcode/XQRImage.h>

#include <tavernwick/platform/system/Clipboard.h>
#include <tavernwick/platform/text/CodePage.h>

namespace tavernwick {
namespace {

constexpr int QuietZone = 4;

TBitmap DrawModules(const qr::ModuleGrid& modules, int cellSize)
{
    // The quiet zone counts on both sides: 21 modules at 2 pixels give (21 + 8) * 2 = 58 pixels.
    const int side = (modules.Size() + 2 * QuietZone) * cellSize;
    TBitmap bitmap(QSize(side, side));
    for (int row = 0; row < modules.Size() * cellSize; ++row) {
        const auto pixels = bitmap.ScanLine(QuietZone * cellSize + row);
        for (int x = 0; x < modules.Size(); ++x) {
            // Dividing by the cell size repeats a row of modules on cellSize scan lines: at size
            // 2, rows 6 and 7 both show module row 3.
            if (modules.IsDark(x, row / cellSize))
                std::ranges::fill(pixels.subspan((QuietZone + x) * cellSize, cellSize), qRgb(0, 0, 0));
        }
    }
    return bitmap;
}

} // namespace

bool TXQRImage::Encode(const QString& text)
{
    // A character that the code page lacks would be encoded as another, which a reader then reads back.
    const std::optional<QByteArray> bytes = ExactlyInCodePage932(text);
    const bool encoded = bytes && m_encoder.EncodeData(m_correctLevel, m_version, m_autoExpand, m_maskingNo,
                                                       bytes->toStdString());
    if (encoded)
        GetPicture().SetBitmap(DrawModules(m_encoder.GetModules(), m_cellSize));
    else
        GetPicture().SetBitmap(GetPicture().GetBitmap().Empty() ? TBitmap() : BlankBitmap(clWhite));
    return encoded;
}

void TXQRImage::CopyClipbord() const
{
    if (!GetPicture().GetBitmap().Empty())
        CopyToClipboard(GetPicture());
}

} // namespace tavernwick
