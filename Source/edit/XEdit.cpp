#include <tavernwick/edit/XEdit.h>

#include <tavernwick/common/Limits.h>
#include <tavernwick/platform/text/Format.h>

// The properties that constrain one another, and the sizing.

namespace tavernwick {
namespace {

constexpr int MostDecimals = 10;
/// The room around the text, on both sides together.
constexpr int TextMargins = 4;
constexpr int BorderWidths = 2;

} // namespace

TXEdit::TXEdit(QWidget* parent)
    : TCustomEdit(parent), LinkedField(static_cast<WinControlCore&>(*this)),
      FittedField(*this, haNone, vaNone)
{
    setFrame(false);
    FComposission = false;
}

TXEdit::~TXEdit()
{
    const QWidget* const related[] = {this,         GetmvUndefined(), GetmvLeft(),
                                      GetmvRight(), GetmvUp(),        GetmvDown()};
    if (std::ranges::count(related, ApplicationComponent.data()) > 0)
        ApplicationComponent = nullptr;
}

void TXEdit::SetNumericType(TNumericType kind)
{
    kind = KnownOr(*this, "NumericType", kind, m_rules.kind);
    if (kind == m_rules.kind)
        return;
    const ValueRules next{.kind = kind};

    TCharTypes kept;
    if (kind == ntDontCare || next.HasDecimals())
        kept |= ctPeriod;
    if (kind != ntZeroFillInteger && !next.IsDateTime())
        kept |= ctMinus | ctConmma;

    if (!next.IsNumeric()) {
        m_rules.minValue = m_rules.maxValue = 0;
        SetMaxLength(next.IsDateTime() ? int(next.WriteDateTime(0).size()) : 0);
    } else if (kind == ntZeroFillInteger) {
        // A form stores the minimum before the kind.
        m_rules.minValue = IsLoading() ? qMax<qint64>(0, m_rules.minValue) : 0;
    }

    // Both still under the rules of the old kind.
    SetCharTypes(m_rules.charTypes & kept);
    if (!(m_rules.charTypes & ctPeriod) && !IsLoading())
        SetfpLength(0);
    m_rules.kind = kind;
}

void TXEdit::SetCharTypes(TCharTypes types)
{
    types = KnownOr(*this, "CharTypes", types, m_rules.charTypes);
    TCharTypes open;
    if (m_rules.kind == ntDontCare)
        open = ValueRules().charTypes;
    if (m_rules.IsNumeric())
        open |= ctMinus | ctConmma;
    if (m_rules.HasDecimals() && (!(types & ctPeriod) || m_rules.decimals > 0))
        open |= ctPeriod;

    const bool losesPeriod = m_rules.HasDecimals() && m_rules.charTypes & ctPeriod && !(types & ctPeriod);
    m_rules.charTypes = (m_rules.charTypes & ~open) | (types & open);
    if (losesPeriod && !IsLoading())
        m_rules.decimals = 0;
}

void TXEdit::SetfpLength(int decimals)
{
    if (decimals == m_rules.decimals || decimals < 0 || decimals > MostDecimals)
        return;
    if (decimals == 0) {
        SetCharTypes(m_rules.charTypes & ~TCharTypes(ctPeriod));
        m_rules.decimals = 0;
    } else if (m_rules.HasDecimals() || IsLoading()) {
        if (GetMaxLength() != 0 && GetMaxLength() < decimals + 2)
            SetMaxLength(GetMaxLength() + decimals + 2);
        // Every figure of the range, with all of its decimals, can still be typed.
        if (GetMaxLength() != 0 && !IsLoading())
            SetMaxLength(qMax(GetMaxLength(), LengthOfRange(m_rules.minValue, m_rules.maxValue, decimals)));
        m_rules.decimals = decimals;
        SetCharTypes(m_rules.charTypes | ctPeriod);
    } else {
        m_rules.decimals = 0;
    }
}

void TXEdit::SetMaxValue(qint64 value)
{
    if (std::exchange(m_rules.maxValue, value) == value || !m_rules.IsNumeric())
        return;
    const bool conflict = value < m_rules.minValue;
    if (conflict) {
        m_rules.maxValue = m_rules.minValue;
        ShowMessage(MaximumBelowMinimum);
    }
    if (conflict || !m_rules.HasDecimals())
        return SetMaxLength(LengthOfRange(m_rules.minValue, m_rules.maxValue, 0));

    const QString mask = m_rules.charTypes & ctConmma ? "#,###" : "#";
    ReserveRoomForDecimals(
        qMax(FormatFloat(mask, value).size(), FormatFloat(u'-' + mask, m_rules.minValue).size()));
}

void TXEdit::SetMinValue(qint64 value)
{
    if (std::exchange(m_rules.minValue, value) == value || !m_rules.IsNumeric())
        return;
    if (value > m_rules.maxValue) {
        m_rules.minValue = m_rules.maxValue;
        ShowMessage(MinimumAboveMaximum);
    } else if (m_rules.kind == ntZeroFillInteger && value < 0) {
        m_rules.minValue = 0;
        ShowMessage(NegativeZeroFill);
    } else if (m_rules.HasDecimals()) {
        ReserveRoomForDecimals(LengthOfRange(m_rules.minValue, m_rules.maxValue, 0));
    }
    // The minimum may be the longer limit to type.
    if (!m_rules.HasDecimals() && GetMaxLength() != 0)
        SetMaxLength(qMax(GetMaxLength(), LengthOfRange(m_rules.minValue, m_rules.maxValue, 0)));
}

/// Sets the length limit and the minus sign of a kind with decimals after one of its limits has changed.
void TXEdit::ReserveRoomForDecimals(qsizetype integerLength)
{
    SetCharTypes(TCharTypes(m_rules.charTypes).setFlag(ctMinus, m_rules.minValue < 0));
    const int decimals = m_rules.decimals > 0 ? m_rules.decimals + 1 : 0;
    SetMaxLength(qMax(int(integerLength) + decimals,
                      LengthOfRange(m_rules.minValue, m_rules.maxValue, m_rules.decimals)));
}

void TXEdit::DoSetMaxLength(int length)
{
    if (m_displayWidth == 0 && !IsLoading())
        SetDisplayWidth(length);
}

void TXEdit::SetAlignment(TAlignment alignment)
{
    alignment = KnownOr(*this, "Alignment", alignment, m_alignment);
    if (std::exchange(m_alignment, alignment) == alignment)
        return;
    SetAutoSelect(alignment != taRightJustify);
    setAlignment(ToQtAlignment(alignment) | Qt::AlignVCenter);
    UpdateBounds();
}

void TXEdit::SetBorderStyle(TBorderStyle style)
{
    setFrame(style == bsSingle);
    UpdateBounds();
}

void TXEdit::FitVertically(TPanel& panel)
{
    if (GetVerticalAlign() == vaClient) {
        resize(width(), CalcParentClientRect().height());
    } else {
        if (m_autoSize && !hasFrame())
            resize(width(), TextMargins + TextHeight(font()));
        m_required.setHeight(height());
        if (GetFitToParent())
            WrapPanelVertically(panel, height());
    }
    PlaceVertically();
}

/// A width that follows the length limit also has room for the separators, which that limit does not count.
int TXEdit::ShownCharacters() const
{
    if (m_displayWidth != GetMaxLength() || !m_rules.IsQuantity() || !(m_rules.charTypes & ctConmma))
        return m_displayWidth;
    return qMax(m_displayWidth, int(Decimal(m_rules.maxValue).ToFixed(m_rules.decimals, true).size()));
}

void TXEdit::FitHorizontally(TPanel& panel)
{
    if (GetHorizontalAlign() != haClient) {
        if (m_displayWidth > 0)
            resize(TextMargins + CharactersWidth(ShownCharacters()) + BorderWidths, height());
        m_required.setWidth(width());
        if (GetFitToParent())
            WrapPanelHorizontally(panel, width());
    }
    PlaceHorizontally();
}

} // namespace tavernwick
