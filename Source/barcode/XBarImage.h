#pragma once

#include <tavernwick/barcode/BarStyle.h>
#include <tavernwick/barcode/linear/Encoders.h>
#include <tavernwick/common/TagSlots.h>
#include <tavernwick/platform/controls/CustomImage.h>
#include <tavernwick/platform/system/Clipboard.h>

namespace tavernwick {
namespace xbarcode {
class BarDrawing;
}

/// Draws a linear barcode of its caption into its picture, as a bitmap or a metafile. Setting a property that
/// bears on the picture paints it anew. A caption that cannot be encoded raises nothing: BarValid turns false
/// and the previous picture stays, unless ClearOption is set.
///
/// Its caption is encoded in code page 932: a caption that the code page cannot hold as it stands cannot be
/// encoded either. The guide texts keep what they were given, but are drawn as the code page holds them: any
/// other character shows as "?".
class TXBarImage : public TCustomImage, public TagSlots<>
{
    Q_OBJECT
    Q_PROPERTY(int Angle READ GetAngle WRITE SetAngle)
    Q_PROPERTY(bool AutoFit READ GetAutoFit WRITE SetAutoFit)
    Q_PROPERTY(tavernwick::xbarcode::TBarType BarType READ GetBarType WRITE SetBarType)
    Q_PROPERTY(int BarHeight READ GetBarHeight WRITE SetBarHeight)
    Q_PROPERTY(int BarLeft READ GetBarLeft WRITE SetBarLeft)
    Q_PROPERTY(int BarTop READ GetBarTop WRITE SetBarTop)
    Q_PROPERTY(int BarWidth READ GetBarWidth STORED false)
    Q_PROPERTY(int BarMarginBottom READ GetBarMarginBottom WRITE SetBarMarginBottom)
    Q_PROPERTY(int BarMarginLeft READ GetBarMarginLeft WRITE SetBarMarginLeft)
    Q_PROPERTY(int BarMarginRight READ GetBarMarginRight WRITE SetBarMarginRight)
    Q_PROPERTY(int BarMarginTop READ GetBarMarginTop WRITE SetBarMarginTop)
    Q_PROPERTY(QColor BorderColor READ GetBorderColor WRITE SetBorderColor)
    Q_PROPERTY(QString Caption READ GetCaption WRITE SetCaption)
    Q_PROPERTY(bool CD READ GetCD WRITE SetCD)
    Q_PROPERTY(QColor CellColor READ GetCellColor WRITE SetCellColor)
    Q_PROPERTY(int CellRatio READ GetCellRatio WRITE SetCellRatio)
    Q_PROPERTY(int CellWidth READ GetCellWidth WRITE SetCellWidth)
    Q_PROPERTY(int Frame READ GetFrame WRITE SetFrame)
    Q_PROPERTY(QString GuideBottom READ GetGuideBottom WRITE SetGuideBottom)
    Q_PROPERTY(tavernwick::alignment::TAlignment GuideBottomAlignment READ GetGuideBottomAlignment WRITE
                   SetGuideBottomAlignment)
    Q_PROPERTY(QString GuideTop READ GetGuideTop WRITE SetGuideTop)
    Q_PROPERTY(tavernwick::alignment::TAlignment GuideTopAlignment READ GetGuideTopAlignment WRITE
                   SetGuideTopAlignment)
    Q_PROPERTY(QChar StartChar READ GetStartChar WRITE SetStartChar)
    Q_PROPERTY(QChar StopChar READ GetStopChar WRITE SetStopChar)
    Q_PROPERTY(QString Symbol READ GetSymbol STORED false)
    Q_PROPERTY(
        tavernwick::xbarcode::TSymbolCharCase SymbolCharCase READ GetSymbolCharCase WRITE SetSymbolCharCase)
    Q_PROPERTY(bool SymbolCdDisp READ GetSymbolCdDisp WRITE SetSymbolCdDisp)
    Q_PROPERTY(bool SymbolDisp READ GetSymbolDisp WRITE SetSymbolDisp)
    Q_PROPERTY(QFont SymbolFont READ GetSymbolFont WRITE SetSymbolFont)
    Q_PROPERTY(QColor SymbolFontColor READ GetSymbolFontColor WRITE SetSymbolFontColor)
    TAVERNWICK_TAGS(int)
    TAVERNWICK_LOADING_ENDS

    Q_PROPERTY(bool BarDebug READ GetBarDebug WRITE SetBarDebug STORED false DESIGNABLE false)
    Q_PROPERTY(bool BarEnabled READ GetBarEnabled WRITE SetBarEnabled STORED false DESIGNABLE false)
    Q_PROPERTY(bool BarValid READ GetBarValid STORED false DESIGNABLE false)
    Q_PROPERTY(int CheckValue READ GetCheckValue STORED false DESIGNABLE false)
    Q_PROPERTY(bool ClearOption READ GetClearOption WRITE SetClearOption STORED false DESIGNABLE false)
    Q_PROPERTY(bool ClipWatch READ GetClipWatch WRITE SetClipWatch STORED false DESIGNABLE false)
    Q_PROPERTY(bool Transparent READ GetTransparent WRITE SetTransparent STORED false DESIGNABLE false)
    Q_PROPERTY(tavernwick::xbarcode::TPictureType PictureType READ GetPictureType WRITE SetPictureType
                   STORED false DESIGNABLE false)

public:
    using ClipHandler = std::function<void(QObject* sender)>;

    explicit TXBarImage(QWidget* parent = nullptr);

    // What is encoded

    QString GetCaption() const;
    void SetCaption(const QString& caption);
    TBarType GetBarType() const { return m_style.type; }
    void SetBarType(TBarType type) { Change(m_style.type, KnownOr(*this, "BarType", type, m_style.type)); }
    /// Whether a check character is added where the symbology leaves that open.
    bool GetCD() const { return m_options.addCheck; }
    void SetCD(bool add);
    /// The ends of an NW-7 barcode: A to D, in the case of SymbolCharCase; anything else becomes A. StartChar
    /// also names the code set in which Code 128 starts.
    QChar GetStartChar() const { return QLatin1Char(m_options.startChar); }
    void SetStartChar(QChar ch);
    QChar GetStopChar() const { return QLatin1Char(m_options.stopChar); }
    void SetStopChar(QChar ch);
    TSymbolCharCase GetSymbolCharCase() const { return m_charCase; }
    void SetSymbolCharCase(TSymbolCharCase charCase);

    // The outcome of the last painting

    bool GetBarValid() const { return m_barValid; }
    /// The text under the bars.
    QString GetSymbol() const { return QString::fromStdString(m_code.symbol); }
    /// -1 without a check character. For Code 93 the first plus 100 times the second.
    int GetCheckValue() const { return m_code.checkValue; }
    /// The check characters as they stand in Symbol; empty if they do not.
    QString GetCDC() const { return QString::fromStdString(m_code.checkText); }
    /// The wider of bars and text.
    int GetBarWidth() const { return m_barWidth; }

    // Size and place, in pixels. The box is the bars and their text with the margins round them.

    /// Whether the control takes the size of the barcode. Clears Transparent; without it PictureType is
    /// ptBMP.
    bool GetAutoFit() const { return m_autoFit; }
    void SetAutoFit(bool fit);
    /// Turns a bitmap clockwise: 0, 90, 180 or 270. Other values are ignored.
    int GetAngle() const { return m_angle; }
    void SetAngle(int angle);
    /// The box's top-left corner.
    int GetBarLeft() const { return m_corner.x(); }
    void SetBarLeft(int left) { Change(m_corner.rx(), left); }
    int GetBarTop() const { return m_corner.y(); }
    void SetBarTop(int top) { Change(m_corner.ry(), top); }
    /// Of bars and text together. Painting raises it if it is too small; a customer barcode sets its own.
    int GetBarHeight() const { return m_style.barHeight; }
    void SetBarHeight(int height) { Change(m_style.barHeight, height, m_style.type != btCUSTOMER); }
    int GetBarMarginLeft() const { return m_style.marginLeft; }
    void SetBarMarginLeft(int margin) { Change(m_style.marginLeft, std::max(margin, 0)); }
    int GetBarMarginTop() const { return m_style.marginTop; }
    void SetBarMarginTop(int margin) { Change(m_style.marginTop, std::max(margin, 0)); }
    int GetBarMarginRight() const { return m_style.marginRight; }
    void SetBarMarginRight(int margin) { Change(m_style.marginRight, std::max(margin, 0)); }
    int GetBarMarginBottom() const { return m_style.marginBottom; }
    void SetBarMarginBottom(int margin) { Change(m_style.marginBottom, std::max(margin, 0)); }
    /// The narrowest element: 1 to 10.
    int GetCellWidth() const { return m_style.cellWidth; }
    void SetCellWidth(int width) { Change(m_style.cellWidth, TCellWidth.Clamp(width)); }
    /// Wide to narrow in tenths, 20 to 30, for btCODE39 to btNEC.
    int GetCellRatio() const { return m_style.cellRatio; }
    void SetCellRatio(int ratio)
    {
        Change(m_style.cellRatio, TCellRatio.Clamp(ratio), HasTwoWidths(m_style.type));
    }
    /// The width of a frame inside the box, 0 to 100; bearer bars for btITF. Painting lowers it if it is too
    /// wide.
    int GetFrame() const { return m_style.frame; }
    void SetFrame(int width) { Change(m_style.frame, TFrameWidth.Clamp(width)); }

    // Colours and texts

    /// The background.
    TColor GetBorderColor() const { return m_borderColor; }
    void SetBorderColor(TColor color) { Change(m_borderColor, color); }
    /// The bars and the frame.
    TColor GetCellColor() const { return m_style.cellColor; }
    void SetCellColor(TColor color) { Change(m_style.cellColor, color); }
    /// Whether Symbol is drawn.
    bool GetSymbolDisp() const { return m_style.showSymbol; }
    void SetSymbolDisp(bool show) { Change(m_style.showSymbol, show); }
    /// Whether Symbol includes the check characters of Code 39, NW-7, Code 128 and Code 93.
    bool GetSymbolCdDisp() const { return m_options.showCheck; }
    void SetSymbolCdDisp(bool show) { Change(m_options.showCheck, show); }
    /// For Symbol and the guide texts.
    const QFont& GetSymbolFont() const { return m_style.font; }
    void SetSymbolFont(const QFont& font) { Change(m_style.font, font, &font != &m_style.font); }
    TColor GetSymbolFontColor() const { return m_style.fontColor; }
    void SetSymbolFontColor(TColor color) { Change(m_style.fontColor, color); }
    /// Free texts at the top and bottom of the box. They take no room of their own: give them margins.
    QString GetGuideTop() const { return m_style.top.text; }
    void SetGuideTop(const QString& text) { SetGuide(m_style.top, text); }
    QString GetGuideBottom() const { return m_style.bottom.text; }
    void SetGuideBottom(const QString& text) { SetGuide(m_style.bottom, text); }
    TAlignment GetGuideTopAlignment() const { return m_style.top.alignment; }
    void SetGuideTopAlignment(TAlignment alignment)
    {
        AlignGuide(m_style.top, KnownOr(*this, "GuideTopAlignment", alignment, m_style.top.alignment));
    }
    TAlignment GetGuideBottomAlignment() const { return m_style.bottom.alignment; }
    void SetGuideBottomAlignment(TAlignment alignment)
    {
        AlignGuide(m_style.bottom,
                   KnownOr(*this, "GuideBottomAlignment", alignment, m_style.bottom.alignment));
    }

    // Painting

    /// While false, nothing is painted; turning it on paints once.
    bool GetBarEnabled() const { return m_barEnabled; }
    void SetBarEnabled(bool enabled) { Change(m_barEnabled, enabled, !m_barEnabled); }
    /// Painting only encodes.
    bool GetBarDebug() const { return m_barDebug; }
    void SetBarDebug(bool debug) { m_barDebug = debug; }
    /// Whether the picture is emptied while there is no valid barcode.
    bool GetClearOption() const { return m_clearOption; }
    void SetClearOption(bool clear);
    /// Draws over the picture's bitmap without clearing it first. Clears AutoFit.
    bool GetTransparent() const { return m_transparent; }
    void SetTransparent(bool transparent);
    /// A metafile needs AutoFit to be set first.
    TPictureType GetPictureType() const { return m_pictureType; }
    void SetPictureType(TPictureType type);

    /// A bitmap painted without AutoFit also shows a hidden control, unless that is a window.
    virtual void PaintBarcode();
    virtual void RepaintBarcode() { PaintBarcode(); }
    /// Empties the picture.
    virtual void Clear();
    /// Turns the bitmap and the control clockwise by 90, 180 or 270 degrees.
    void RotateBitmap(int angle);

    /// Change the caption of a valid UPC barcode to the other form, without OnChangeCode and OnChangedCode.
    /// If there is none, BarValid turns false.
    virtual void RepaintUPCA2E() { RepaintConverted(linear::UPCA2E); }
    virtual void RepaintUPCE2A() { RepaintConverted(linear::UPCE2A); }
    static QByteArray UPCA2E(const QByteArray& a)
    {
        return QByteArray::fromStdString(linear::UPCA2E(a.toStdString()));
    }
    static QByteArray UPCE2A(const QByteArray& e)
    {
        return QByteArray::fromStdString(linear::UPCE2A(e.toStdString()));
    }

    // The elements of the caption in one symbology, or none. Success also sets Symbol and CheckValue.

    QByteArray Calc_JAN() { return Calc(btJAN); }
    QByteArray Calc_UPC() { return Calc(btUPC); }
    QByteArray Calc_CODE39() { return Calc(btCODE39); }
    QByteArray Calc_NW7() { return Calc(btNW7); }
    QByteArray Calc_ITF() { return Calc(btITF); }
    QByteArray Calc_CTF() { return Calc(btCTF); }
    QByteArray Calc_IATA() { return Calc(btIATA); }
    QByteArray Calc_MATRIX() { return Calc(btMATRIX); }
    QByteArray Calc_NEC() { return Calc(btNEC); }
    QByteArray Calc_CUSTOMER() { return Calc(btCUSTOMER); }
    QByteArray Calc_CODE128() { return Calc(btCODE128); }
    QByteArray Calc_CODE93() { return Calc(btCODE93); }

    // The clipboard

    /// A valid barcode goes in the format of PictureType; otherwise the picture goes as it is.
    virtual void CopyClipbord();
    /// Takes the first line of the clipboard's text, up to 256 characters, if that is new and not empty.
    virtual void PasteFromClipboard();
    /// Whether OnClipChange is called: once at the start, then at each change of the clipboard.
    bool GetClipWatch() const { return m_clipWatch; }
    void SetClipWatch(bool watch);
    /// ClipChangeHandler, until it is replaced.
    ClipHandler GetOnClipChange() const { return m_onClipChange; }
    void SetOnClipChange(ClipHandler handler);
    /// Pastes, except what the clipboard held when ClipWatch was set.
    void ClipChangeHandler(QObject* sender);

signals:
    // `watch` tells whether the caption comes from watching the clipboard.
    void OnChangeCode(QObject* sender, bool watch);
    void OnPaintBar(QObject* sender, bool watch);
    void OnPaintedBar(QObject* sender, bool watch);
    void OnChangedCode(QObject* sender, bool watch);

protected:
    virtual void ChangeCode() { emit OnChangeCode(this, m_watch); }
    virtual void PaintBar() { emit OnPaintBar(this, m_watch); }
    virtual void PaintedBar() { emit OnPaintedBar(this, m_watch); }
    virtual void ChangedCode() { emit OnChangedCode(this, m_watch); }
    virtual void ClipChange();

    void Loaded() override { PaintBarcode(); }
    void Resize() override;

private:
    template <class T>
    void Change(T& setting, const T& value, bool repaint = true)
    {
        setting = value;
        if (repaint)
            PaintBarcode();
    }

    void SetGuide(BarStyle::Guide& guide, const QString& text);
    void AlignGuide(BarStyle::Guide& guide, TAlignment alignment);
    char EndCharacter(QChar ch) const;
    QByteArray Calc(TBarType type);
    void RepaintConverted(std::string (*convert)(std::string_view));
    void UpdateClip();

    bool Regenerate();
    bool DrawFitted(const xbarcode::BarDrawing& drawing);
    bool DrawInPlace(const xbarcode::BarDrawing& drawing);
    TBitmap Background() const;

    QString m_caption; ///< as given
    linear::Options m_options;
    TSymbolCharCase m_charCase = scLowerCase;
    linear::Barcode m_code;

    BarStyle m_style;
    TColor m_borderColor = clWhite;
    QPoint m_corner;
    int m_angle = 0;
    int m_barWidth = 0;
    TPictureType m_pictureType = ptBMP;
    bool m_autoFit = false;
    bool m_transparent = false;
    bool m_barEnabled = true;
    bool m_barDebug = false;
    bool m_clearOption = false;
    bool m_barValid = false;
    bool m_cutOff = false; ///< the control was too small for the barcode that it shows

    bool m_clipWatch = false;
    bool m_skipFirstDraw = false;
    bool m_watch = false;
    ClipHandler m_onClipChange;
    ClipboardViewer m_viewer;
};

} // namespace tavernwick
