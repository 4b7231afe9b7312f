#pragma once

#include <tavernwick/barcode/XBarCode.h>

namespace tavernwick::test {

inline QImage ImageOf(const TCustomImage& image)
{
    return image.GetPicture().GetBitmap().Image();
}

/// A barcode that sizes itself, and logs its events. Those that come from watching the clipboard end in "!".
class FittedBar : public TXBarImage
{
public:
    explicit FittedBar(TBarType type, const QString& caption = {}, QWidget* parent = nullptr)
        : TXBarImage(parent)
    {
        SetAutoFit(true);
        SetBarType(type);
        SetCaption(caption);
        Log(&TXBarImage::OnChangeCode, "change");
        Log(&TXBarImage::OnPaintBar, "paint");
        Log(&TXBarImage::OnPaintedBar, "painted");
        Log(&TXBarImage::OnChangedCode, "changed");
    }

    /// Large and clear enough for any reader.
    void MakeScannable()
    {
        SetCellWidth(2);
        SetBarMarginLeft(30);
        SetBarMarginRight(30);
    }

    QString TakeLog() { return std::exchange(m_log, {}).join(u' '); }

private:
    void Log(void (TXBarImage::*signal)(QObject*, bool), const QString& name)
    {
        connect(this, signal, [this, name](QObject*, bool watch) { m_log << name + (watch ? "!" : ""); });
    }

    QStringList m_log;
};

} // namespace tavernwick::test
