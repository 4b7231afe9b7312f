#pragma once

#include <tavernwick/common/TagSlots.h>
#include <tavernwick/grid/ColumnRules.h>
#include <tavernwick/grid/EraTable.h>
#include <tavernwick/platform/collections/Collection.h>
#include <tavernwick/platform/controls/InputMethod.h>
#include <tavernwick/platform/controls/Link.h>
#include <tavernwick/platform/controls/TypingRules.h>
#include <tavernwick/platform/data/DataSet.h>
#include <tavernwick/platform/graphics/Alignment.h>
#include <tavernwick/platform/graphics/Font.h>

namespace tavernwick {

class TGridColumns;
class TQDBGrid;

/// Describes one column of a TQDBGrid, fixed or not: its title, the values that it takes, and its look.
class TGridColumn : public TCollectionItem, public TagSlots<>
{
    Q_OBJECT
    Q_PROPERTY(tavernwick::alignment::TAlignment Alignment READ GetAlignment WRITE SetAlignment)
    Q_PROPERTY(bool AutoSelect READ GetAutoSelect WRITE SetAutoSelect)
    Q_PROPERTY(int AutoSequence READ GetAutoSequence WRITE SetAutoSequence)
    Q_PROPERTY(bool AutoSize READ GetAutoSize WRITE SetAutoSize)
    Q_PROPERTY(QColor CellColor READ GetCellColor WRITE SetCellColor)
    Q_PROPERTY(QColor CellFontColor READ GetCellFontColor WRITE SetCellFontColor)
    Q_PROPERTY(int CellFontSize READ GetCellFontSize WRITE SetCellFontSize STORED false)
    Q_PROPERTY(int CellFontHeight READ GetCellFontHeight WRITE SetCellFontHeight)
    Q_PROPERTY(tavernwick::typing::TEditCharCase CharCase READ GetCharCase WRITE SetCharCase)
    Q_PROPERTY(QString DataSet READ GetDataSetName WRITE SetDataSetName)
    Q_PROPERTY(tavernwick::kvtypedef::TQExitKeys ExitKeys READ GetExitKeys WRITE SetExitKeys)
    Q_PROPERTY(tavernwick::kvtypedef::TQExitKeys FixedKeys READ GetFixedKeys WRITE SetFixedKeys)
    Q_PROPERTY(QString FieldName READ GetFieldName WRITE SetFieldName)
    Q_PROPERTY(QColor FixedFontColor READ GetFixedFontColor WRITE SetFixedFontColor)
    Q_PROPERTY(int FixedFontSize READ GetFixedFontSize WRITE SetFixedFontSize STORED false)
    Q_PROPERTY(int FixedFontHeight READ GetFixedFontHeight WRITE SetFixedFontHeight)
    Q_PROPERTY(QString FixedText READ GetFixedText WRITE SetFixedText)
    Q_PROPERTY(QColor FontColor READ GetFontColor WRITE SetFontColor)
    Q_PROPERTY(int FontSize READ GetFontSize WRITE SetFontSize STORED false)
    Q_PROPERTY(int FontHeight READ GetFontHeight WRITE SetFontHeight)
    Q_PROPERTY(int Gap READ GetGap WRITE SetGap)
    Q_PROPERTY(bool IsDateTime READ IsDateTime STORED false)
    Q_PROPERTY(bool IsNumeric READ IsNumeric STORED false)
    Q_PROPERTY(tavernwick::alignment::TTextLayout Layout READ GetLayout WRITE SetLayout)
    Q_PROPERTY(QString Mask READ GetMask WRITE SetMask)
    Q_PROPERTY(bool SupressConmma READ GetSupressConmma WRITE SetSupressConmma)
    Q_PROPERTY(int Tag READ GetTag WRITE SetTag)
    TAVERNWICK_INTEGER_TAGS(int)
    TAVERNWICK_FLOAT_TAGS
    Q_PROPERTY(QString TagString READ GetTagString WRITE SetTagString)
    TAVERNWICK_STRING_TAGS
    Q_PROPERTY(tavernwick::kvtypedef::TQNumericType NumericType READ GetNumericType WRITE SetNumericType)
    Q_PROPERTY(int fpLength READ GetfpLength WRITE SetfpLength)
    Q_PROPERTY(double MaxValue READ GetMaxValue WRITE SetMaxValue)
    Q_PROPERTY(double MinValue READ GetMinValue WRITE SetMinValue)
    Q_PROPERTY(int MaxLength READ GetMaxLength WRITE SetMaxLength)
    Q_PROPERTY(tavernwick::kvtypedef::TQCharTypes CharTypes READ GetCharTypes WRITE SetCharTypes)
    Q_PROPERTY(tavernwick::input_method::TImeMode ImeMode READ GetImeMode WRITE SetImeMode)
    Q_PROPERTY(QStringList Lookup READ GetLookup WRITE SetLookup)
    Q_PROPERTY(bool Need READ GetNeed WRITE SetNeed)
    Q_PROPERTY(bool Stay READ GetStay WRITE SetStay)
    Q_PROPERTY(QString Text READ GetText WRITE SetText)
    Q_PROPERTY(bool TimeStamp READ GetTimeStamp WRITE SetTimeStamp)
    Q_PROPERTY(
        tavernwick::alignment::TAlignment TitleAlignment READ GetTitleAlignment WRITE SetTitleAlignment)
    Q_PROPERTY(int Width READ GetWidth WRITE SetWidth)
    Q_PROPERTY(bool WordWrap READ GetWordWrap WRITE SetWordWrap)
    Q_PROPERTY(bool ZeroDisp READ GetZeroDisp WRITE SetZeroDisp)
    Q_PROPERTY(QString MaskOriginal READ GetMaskOriginal STORED false)

public:
    explicit TGridColumn(TGridColumns& columns);

    /// Copies another column, apart from what names it (Text, FieldName, the tags), AutoSize, FixedKeys, Gap,
    /// Layout, Mask and SupressConmma.
    void Assign(const TCollectionItem& source) override;
    QString GetDisplayName() const override;

    // The value. Set NumericType first: it resets the range, the length and the characters. A limit that
    // cannot be is refused or corrected with a message box.

    const ColumnRules& GetRules() const { return m_rules; }
    TQNumericType GetNumericType() const { return m_rules.kind; }
    void SetNumericType(TQNumericType value)
    {
        m_rules.SetKind(KnownOr(*this, "NumericType", value, m_rules.kind));
    }
    bool IsNumeric() const { return m_rules.IsNumeric(); }
    bool IsDateTime() const { return m_rules.IsMoment() || m_rules.kind == ntgWareki; }
    /// The decimals of ntgExtend and ntgCurrency, up to 10.
    int GetfpLength() const { return m_rules.decimals; }
    void SetfpLength(int value) { m_rules.SetDecimals(value); }
    long double GetMaxValue() const { return m_rules.maxValue; }
    void SetMaxValue(long double value);
    long double GetMinValue() const { return m_rules.minValue; }
    void SetMinValue(long double value);
    /// In half-width cells; 0 for no limit. Setting the range sets it too.
    int GetMaxLength() const { return m_rules.maxLength; }
    void SetMaxLength(int value) { SetShown(m_rules.maxLength, value); }
    TQCharTypes GetCharTypes() const { return m_rules.chars; }
    void SetCharTypes(TQCharTypes value)
    {
        m_rules.SetChars(KnownOr(*this, "CharTypes", value, m_rules.chars));
    }
    /// Whether a blank number becomes a zero, and zeros are drawn.
    bool GetZeroDisp() const { return m_rules.showsZero; }
    void SetZeroDisp(bool value) { m_rules.showsZero = value; }
    /// Whether the cursor cannot leave a blank cell.
    bool GetNeed() const { return m_need; }
    void SetNeed(bool value) { m_need = value; }
    /// Asks for TCellData's text without thousands separators, which is how it gives every number.
    bool GetSupressConmma() const { return m_supressConmma; }
    void SetSupressConmma(bool value) { m_supressConmma = value; }

    // The keyboard.

    /// Whether the cursor stops here. A column where it does not is display-only.
    bool GetStay() const { return m_stay; }
    void SetStay(bool value);
    /// Without it, pressing Return on a closed editor opens it, and only the release moves on.
    bool GetAutoSelect() const { return m_autoSelect; }
    void SetAutoSelect(bool value) { m_autoSelect = value; }
    /// The keys that run the cursor through the rows, append one and report the edges.
    TQExitKeys GetExitKeys() const { return m_exitKeys; }
    void SetExitKeys(TQExitKeys value) { m_exitKeys = KnownOr(*this, "ExitKeys", value, m_exitKeys); }
    /// The other keys first put OldData back into the cell.
    TQExitKeys GetFixedKeys() const { return m_fixedKeys; }
    void SetFixedKeys(TQExitKeys value) { m_fixedKeys = KnownOr(*this, "FixedKeys", value, m_fixedKeys); }
    TEditCharCase GetCharCase() const { return m_charCase; }
    void SetCharCase(TEditCharCase value) { m_charCase = KnownOr(*this, "CharCase", value, m_charCase); }
    TImeMode GetImeMode() const { return m_imeMode; }
    void SetImeMode(TImeMode value) { m_imeMode = KnownOr(*this, "ImeMode", value, m_imeMode); }

    // The title.

    const QString& GetText() const { return m_text; }
    void SetText(const QString& value) { SetShown(m_text, value); }
    TAlignment GetTitleAlignment() const { return m_titleAlignment; }
    void SetTitleAlignment(TAlignment value)
    {
        SetShown(m_titleAlignment, KnownOr(*this, "TitleAlignment", value, m_titleAlignment));
    }
    TColor GetFontColor() const { return m_fontColor; }
    void SetFontColor(TColor value) { SetShown(m_fontColor, value); }
    int GetFontHeight() const { return m_fontHeight; }
    void SetFontHeight(int value) { SetShown(m_fontHeight, value); }
    int GetFontSize() const { return FontHeightToSize(m_fontHeight); }
    void SetFontSize(int value);

    // The data cells.

    int GetWidth() const { return m_width; }
    void SetWidth(int value) { SetShown(m_width, value); }
    /// Whether it takes the width that the others leave. At most one column does.
    bool GetAutoSize() const { return m_autoSize; }
    void SetAutoSize(bool value);
    /// The number of the first data row, or -1. Only a fixed column 0 numbers the rows.
    int GetAutoSequence() const { return m_autoSequence; }
    void SetAutoSequence(int value) { SetShown(m_autoSequence, value); }
    TAlignment GetAlignment() const { return m_alignment; }
    void SetAlignment(TAlignment value)
    {
        SetShown(m_alignment, KnownOr(*this, "Alignment", value, m_alignment));
    }
    TTextLayout GetLayout() const { return m_layout; }
    void SetLayout(TTextLayout value) { SetShown(m_layout, KnownOr(*this, "Layout", value, m_layout)); }
    /// An indent for the texts, in pixels.
    int GetGap() const { return m_gap; }
    void SetGap(int value) { m_gap = value; }
    /// Whether the title wraps, and the data texts break at the grid's WordWrapChar.
    bool GetWordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool value) { SetShown(m_wordWrap, value); }
    TColor GetCellColor() const { return m_cellColor; }
    void SetCellColor(TColor value) { SetShown(m_cellColor, value); }
    TColor GetCellFontColor() const { return m_cellFontColor; }
    void SetCellFontColor(TColor value) { SetShown(m_cellFontColor, value); }
    int GetCellFontHeight() const { return m_cellFontHeight; }
    void SetCellFontHeight(int value) { SetShown(m_cellFontHeight, value); }
    int GetCellFontSize() const { return FontHeightToSize(m_cellFontHeight); }
    void SetCellFontSize(int value);
    /// How a value is drawn: a mask for FormatFloat or FormatDateTime, or for an era date a Format pattern.
    const QString& GetMask() const { return m_mask; }
    void SetMask(const QString& value) { SetShown(m_mask, value); }
    QString GetMaskOriginal() const { return EraTable::DefaultMask; }
    /// A cell that holds the number of a line is drawn as that line.
    TStringList& GetLookup() { return m_lookup; }
    const TStringList& GetLookup() const { return m_lookup; }
    void SetLookup(const QStringList& lines) { m_lookup.Assign(lines); }

    // A display-only column. While Stay is set, these are refused.

    /// Drawn in every row in place of the cells.
    const QString& GetFixedText() const { return m_fixedText; }
    void SetFixedText(const QString& value);
    /// The fixed font applies to FixedText, unless CellFontColor is black.
    TColor GetFixedFontColor() const { return m_fixedFontColor; }
    void SetFixedFontColor(TColor value);
    int GetFixedFontHeight() const { return m_fixedFontHeight; }
    void SetFixedFontHeight(int value);
    int GetFixedFontSize() const { return FontHeightToSize(m_fixedFontHeight); }
    void SetFixedFontSize(int value);

    // The database.

    TDataSet* GetDataSet() const { return m_dataSet.Get(); }
    void SetDataSet(TDataSet* value) { m_dataSet.Set(value); }
    QString GetDataSetName() const { return m_dataSet.GetName(); }
    void SetDataSetName(const QString& name) { m_dataSet.SetName(name); }
    const QString& GetFieldName() const { return m_fieldName; }
    void SetFieldName(const QString& value) { m_fieldName = value; }
    /// A display-only column with it does not keep a row from being null.
    bool GetTimeStamp() const { return m_timeStamp; }
    void SetTimeStamp(bool value) { m_timeStamp = value; }

    int GetTag() const { return m_tag; }
    void SetTag(int value) { m_tag = value; }
    const QString& GetTagString() const { return m_tagString; }
    void SetTagString(const QString& value) { m_tagString = value; }

protected:
    void Loaded() override { SetStay(m_stay); }
    bool IsAlwaysStored(const QMetaProperty& property) const override;

private:
    /// Sets what the grid shows.
    template <class Value>
    void SetShown(Value& member, const Value& value)
    {
        if (std::exchange(member, value) != value)
            Changed();
    }
    /// A form brings the fixed text and font before it brings Stay.
    bool TakesFixedLook() const { return !m_stay || IsLoading(); }
    TGridColumns& Columns() const;

    static constexpr int DefaultFontHeight = -17;

    ColumnRules m_rules;
    bool m_need = false;
    bool m_supressConmma = true;

    bool m_stay = true;
    bool m_autoSelect = true;
    TQExitKeys m_exitKeys = ekgReturn | ekgRight | ekgLeft | ekgUp | ekgDown | ekgTab;
    TQExitKeys m_fixedKeys = ekgReturn | ekgTab;
    TEditCharCase m_charCase = ecNormal;
    TImeMode m_imeMode = imClose;

    QString m_text;
    TAlignment m_titleAlignment = taCenter;
    TColor m_fontColor = clBlack;
    int m_fontHeight = DefaultFontHeight;

    int m_width = 64;
    bool m_autoSize = false;
    int m_autoSequence = -1;
    TAlignment m_alignment = taLeftJustify;
    TTextLayout m_layout = tlCenter;
    int m_gap = 0;
    bool m_wordWrap = false;
    TColor m_cellColor = clWindow;
    TColor m_cellFontColor = clBlack;
    int m_cellFontHeight = DefaultFontHeight;
    QString m_mask;
    TStringList m_lookup;

    QString m_fixedText;
    TColor m_fixedFontColor = clBlack;
    int m_fixedFontHeight = DefaultFontHeight;

    Link<TDataSet> m_dataSet;
    QString m_fieldName;
    bool m_timeStamp = false;
    int m_tag = 0;
    QString m_tagString;
};

/// The columns of a grid: item i describes column i. Adding or deleting one changes the grid's ColCount.
class TGridColumns : public CollectionOf<TGridColumn>
{
public:
    explicit TGridColumns(TQDBGrid& grid) : m_grid(grid) {}

    TQDBGrid& GetOwner() const { return m_grid; }

protected:
    std::unique_ptr<TCollectionItem> CreateItem() override { return std::make_unique<TGridColumn>(*this); }
    void Update(TCollectionItem* item) override;

private:
    TQDBGrid& m_grid;
};

} // namespace tavernwick
