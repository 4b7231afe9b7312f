#pragma once

#include <tavernwick/barcode/BarcodeTypes.h>
#include <tavernwick/barcode/qr/XQRCode.h>
#include <tavernwick/common/TagSlots.h>
#include <tavernwick/platform/controls/CustomImage.h>

namespace tavernwick {

/// Shows the QR Code of its caption in the middle of the control, with a quiet zone of four modules. Setting
/// any of the properties below encodes the caption anew.
class TXQRImage : public TCustomImage, public TagSlots<>
{
    Q_OBJECT
    Q_PROPERTY(bool AutoExpand READ GetAutoExpand WRITE SetAutoExpand)
    Q_PROPERTY(QString Caption READ GetCaption WRITE SetCaption)
    Q_PROPERTY(tavernwick::xbarcode::TQRLevel CorrectLevel READ GetCorrectLevel WRITE SetCorrectLevel)
    Q_PROPERTY(int MaskingNo READ GetMaskingNo WRITE SetMaskingNo)
    Q_PROPERTY(int CellSize READ GetCellSize WRITE SetCellSize)
    Q_PROPERTY(int QRVersion READ GetQRVersion WRITE SetQRVersion)
    TAVERNWICK_TAGS(int)
    TAVERNWICK_LOADING_ENDS

public:
    explicit TXQRImage(QWidget* parent = nullptr) : TCustomImage(Placement::Center, parent) {}

    /// Whether a caption that does not fit QRVersion takes a larger version.
    bool GetAutoExpand() const { return m_autoExpand; }
    void SetAutoExpand(bool expand) { Change(m_autoExpand, expand); }

    /// It is encoded in code page 932. One that the code page cannot hold as it stands is not encoded at all.
    QString GetCaption() const { return m_caption; }
    void SetCaption(const QString& caption) { Change(m_caption, caption); }

    TQRLevel GetCorrectLevel() const { return m_correctLevel; }
    void SetCorrectLevel(TQRLevel level)
    {
        Change(m_correctLevel, KnownOr(*this, "CorrectLevel", level, m_correctLevel));
    }

    /// 0 to 7, or -1 for the mask that is easiest to read.
    int GetMaskingNo() const { return m_maskingNo; }
    void SetMaskingNo(int mask) { Change(m_maskingNo, TMaskingNo.Clamp(mask)); }

    /// The pixels on each side of a module: 1 to 20.
    int GetCellSize() const { return m_cellSize; }
    void SetCellSize(int pixels) { Change(m_cellSize, TCellSize.Clamp(pixels)); }

    /// 1 to 40, or 0 for the smallest that holds the caption.
    int GetQRVersion() const { return m_version; }
    void SetQRVersion(int version) { Change(m_version, TQRVersion.Clamp(version)); }

    /// Draws the symbol of any text with the current settings; the caption stays as it is. If the text is
    /// empty, does not fit or holds a character that code page 932 lacks, the result is false and a picture
    /// that showed anything turns white.
    bool Encode(const QString& text);

    /// Puts the bitmap, if there is one, on the clipboard.
    void CopyClipbord() const;

private:
    template <class T>
    void Change(T& setting, const T& value)
    {
        setting = value;
        Encode(m_caption);
    }

    bool m_autoExpand = true;
    TXQRCode m_encoder;
    QString m_caption;
    TQRLevel m_correctLevel = qrLevel1M;
    int m_maskingNo = -1;
    int m_cellSize = 2;
    int m_version = 0;
};

} // namespace tavernwick
