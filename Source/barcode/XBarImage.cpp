/*
 * Stores the properties of the barcode control and encodes its caption. Most setters go through
 * Change, which stores the value and repaints where the property matters for the present
 * symbology. Painting comes back to Calc, which fills m_code from the caption and m_options.
 * Painting also emits signals whose handlers may delete the control, so setters with several steps
 * check that it is still alive.
 */
#include <tavernwick/barcode/XBarImage.h>

#include <tavernwick/platform/text/CodePage.h>

namespace tavernwick {
namespace {

// By TBarType.
constexpr linear::Encoder* Encoders[] = {
    linear::EncodeJan,         linear::EncodeUpc,        linear::EncodeCode39,  linear::EncodeNw7,
    linear::EncodeInterleaved, linear::EncodeIndustrial, linear::EncodeIata,    linear::EncodeMatrix,
    linear::EncodeNec,         linear::EncodeCustomer,   linear::EncodeCode128, linear::EncodeCode93,
};

} // namespace

TXBarImage::TXBarImage(QWidget* parent)
    : TCustomImage(Placement::TopLeft, parent),
      m_onClipChange([this](QObject* sender) { ClipChangeHandler(sender); }),
      m_viewer([this] { ClipChange(); })
{
}

QString TXBarImage::GetCaption() const
{
    return m_caption;
}

void TXBarImage::SetCaption(const QString& caption)
{
    const QPointer<QObject> alive(this);
    ChangeCode();
    if (alive)
        Change(m_caption, caption);
    if (alive)
        ChangedCode();
}

void TXBarImage::SetCD(bool add)
{
    // The value is stored for every type, but repaints only where it counts: for btCODE39 to btNEC
    // without btIATA.
    Change(m_options.addCheck, add, HasTwoWidths(m_style.type) && m_style.type != btIATA);
}

void TXBarImage::SetStartChar(QChar ch)
{
    Change(m_options.startChar, EndCharacter(ch), m_style.type == btNW7 || m_style.type == btCODE128);
}

void TXBarImage::SetStopChar(QChar ch)
{
    Change(m_options.stopChar, EndCharacter(ch), m_style.type == btNW7);
}

void TXBarImage::SetSymbolCharCase(TSymbolCharCase charCase)
{
    // The case must be stored first, because EndCharacter reads it when the two setters below are
    // given their own characters again.
    m_charCase = KnownOr(*this, "SymbolCharCase", charCase, m_charCase);
    const QPointer<QObject> alive(this);
    SetStartChar(GetStartChar());
    if (alive)
        SetStopChar(GetStopChar());
    // The setters above paint only for some types, and SymbolCharCase is to repaint for all.
    if (alive)
        PaintBarcode();
}

void TXBarImage::SetAutoFit(bool fit)
{
    // The other settings are assigned directly, so that the picture is painted once, with all of
    // them in agreement.
    if (fit)
        m_transparent = false;
    else
        m_pictureType = ptBMP;
    Change(m_autoFit, fit);
}

void TXBarImage::SetAngle(int angle)
{
    if (angle == 0 || angle == 90 || angle == 180 || angle == 270)
        Change(m_angle, angle);
}

void TXBarImage::SetClearOption(bool clear)
{
    // Clears only when the option is newly set; after that, PaintBarcode clears after a failure.
    const bool wasSet = std::exchange(m_clearOption, clear);
    if (clear && !wasSet && !m_barValid)
        Clear();
}

void TXBarImage::SetTransparent(bool transparent)
{
    if (transparent) {
        m_autoFit = false;
        m_pictureType = ptBMP;
    }
    Change(m_transparent, transparent);
}

void TXBarImage::SetPictureType(TPictureType type)
{
    type = KnownOr(*this, "PictureType", type, m_pictureType);
    if (m_autoFit)
        Change(m_pictureType, type);
}

void TXBarImage::SetGuide(BarStyle::Guide& guide, const QString& text)
{
    Change(guide.text, text);
}

void TXBarImage::AlignGuide(BarStyle::Guide& guide, TAlignment alignment)
{
    Change(guide.alignment, alignment, !guide.text.isEmpty());
}

char TXBarImage::EndCharacter(QChar ch) const
{
    // With upper case, 'd' gives 'D' and 'x' gives 'A'.
    const QChar letter = QStringView(u"ABCDabcd").contains(ch) ? ch : QChar(u'A');
    return (m_charCase == scLowerCase ? letter.toLower() : letter.toUpper()).toLatin1();
}

QByteArray TXBarImage::Calc(TBarType type)
{
    // A character that the code page lacks would be drawn as another, which a reader then reads back.
    const std::optional<QByteArray> caption = ExactlyInCodePage932(m_caption);
    if (!caption || caption->isEmpty())
        return {};
    // Code 128 has no code set D. Its stand-in is a capital, which NW-7 puts back into the chosen case.
    if (type == btCODE128 && GetStartChar().toUpper() == u'D')
        m_options.startChar = 'A';
    else if (type == btNW7)
        m_options.startChar = EndCharacter(GetStartChar());

    // The table is indexed by the enum value, so its order must follow TBarType.
    linear::Barcode code = Encoders[type](caption->toStdString(), m_options);
    if (code.elements.empty())
        return {};
    // Replaced only on success: a failed Calc_ call leaves Symbol and CheckValue as they were.
    m_code = std::move(code);
    return QByteArray::fromStdString(m_code.elements);
}

void TXBarImage::RepaintConverted(std::string (*convert)(std::string_view))
{
    // A valid caption is one of digits.
    const std::string converted =
        m_style.type == btUPC && m_barValid ? convert(m_caption.toStdString()) : std::string();
    // A failed conversion keeps both caption and picture.
    if (converted.empty())
        m_barValid = false;
    else
        Change(m_caption, QString::fromStdString(converted));
}

} // namespace tavernwick
