#pragma once

#include <tavernwick/common/TagSlots.h>
#include <tavernwick/edit/FittedField.h>
#include <tavernwick/edit/LinkedField.h>
#include <tavernwick/edit/ValueRules.h>
#include <tavernwick/platform/controls/CustomEdit.h>
#include <tavernwick/platform/data/DataSet.h>

namespace tavernwick {

/// A single-line edit that holds one value of a kind. It admits only the keys of that kind, validates and
/// formats its text when it is left, and keeps the focus while the text is invalid.
///
/// The committed text is the one from before the present editing: Escape brings it back, and OnModified
/// compares with it. The As… setters commit; Qt's setText does not.
class TXEdit : public TCustomEdit, public LinkedField, public FittedField, public TagSlots<qint64>
{
    Q_OBJECT
    Q_CLASSINFO("Supersedes", "alignment maxLength")
    Q_PROPERTY(QColor ActiveColor READ GetActiveColor WRITE SetActiveColor)
    Q_PROPERTY(tavernwick::alignment::TAlignment Alignment READ GetAlignment WRITE SetAlignment)
    Q_PROPERTY(tavernwick::Currency AsCurrency READ PeekAsCurrency WRITE StoreAsCurrency
                   STORED false DESIGNABLE false)
    Q_PROPERTY(double AsDateTime READ GetAsDateTime WRITE StoreAsDateTime STORED false DESIGNABLE false)
    Q_PROPERTY(double AsFloat READ GetAsFloat WRITE StoreAsFloat STORED false DESIGNABLE false)
    Q_PROPERTY(qlonglong AsInteger READ GetAsInteger WRITE StoreAsInteger STORED false DESIGNABLE false)
    Q_PROPERTY(QString AsString READ PeekAsString WRITE SetAsString STORED false DESIGNABLE false)
    Q_PROPERTY(tavernwick::kvtypedef::TCharTypes CharTypes READ GetCharTypes WRITE SetCharTypes)
    Q_PROPERTY(QString DataSet READ GetDataSetName WRITE SetDataSetName)
    Q_PROPERTY(QColor DisabledColor READ GetDisabledColor WRITE SetDisabledColor)
    Q_PROPERTY(tavernwick::kvtypedef::TErrorType ErrorType READ GetErrorType STORED false)
    Q_PROPERTY(tavernwick::kvtypedef::TExitKeys ExitKeys READ GetExitKeys WRITE SetExitKeys)
    Q_PROPERTY(QString FieldName READ GetFieldName WRITE SetFieldName)
    Q_PROPERTY(bool FirstPressClear READ GetFirstPressClear WRITE SetFirstPressClear)
    Q_PROPERTY(int fpLength READ GetfpLength WRITE SetfpLength)
    Q_PROPERTY(QColor InActiveColor READ GetInActiveColor WRITE SetInActiveColor)
    Q_PROPERTY(bool IntegerResult READ GetIntegerResult WRITE SetIntegerResult)
    Q_PROPERTY(bool IsDateTime READ GetIsDateTime STORED false)
    Q_PROPERTY(bool IsNull READ GetIsNull STORED false)
    Q_PROPERTY(bool IsNumeric READ GetIsNumeric STORED false)
    Q_PROPERTY(bool KeyPreview READ GetKeyPreview WRITE SetKeyPreview)
    Q_PROPERTY(qlonglong MaxValue READ GetMaxValue WRITE SetMaxValue)
    Q_PROPERTY(qlonglong MinValue READ GetMinValue WRITE SetMinValue)
    Q_PROPERTY(bool MoveFullChar READ GetMoveFullChar WRITE SetMoveFullChar)
    TAVERNWICK_MOVEMENT_LINKS
    Q_PROPERTY(bool Need READ GetNeed WRITE SetNeed)
    Q_PROPERTY(tavernwick::kvtypedef::TNumericType NumericType READ GetNumericType WRITE SetNumericType)
    Q_PROPERTY(bool SupressConmma READ GetSupressConmma WRITE SetSupressConmma)
    Q_PROPERTY(bool LocalSQLDate READ GetLocalSQLDate WRITE SetLocalSQLDate)
    Q_PROPERTY(int RequiredHeight READ GetRequiredHeight STORED false)
    Q_PROPERTY(int RequiredWidth READ GetRequiredWidth STORED false)
    Q_PROPERTY(bool ReturnNext READ GetReturnNext WRITE SetReturnNext)
    TAVERNWICK_TAGS(qlonglong)
    Q_PROPERTY(bool ZeroDisp READ GetZeroDisp WRITE SetZeroDisp)
    Q_PROPERTY(int DisplayWidth READ GetDisplayWidth WRITE SetDisplayWidth)
    Q_PROPERTY(bool FitToParent READ GetFitToParent WRITE SetFitToParent)
    Q_PROPERTY(tavernwick::fitting::THorizontalAlign HorizontalAlign READ GetHorizontalAlign WRITE
                   SetHorizontalAlign)
    Q_PROPERTY(tavernwick::fitting::TVerticalAlign VerticalAlign READ GetVerticalAlign WRITE SetVerticalAlign)

public:
    explicit TXEdit(QWidget* parent = nullptr);
    ~TXEdit() override;

    // The kind and its limits. Set the kind first: these setters adjust one another and MaxLength, and show a
    // message when the limits conflict.

    TNumericType GetNumericType() const { return m_rules.kind; }
    void SetNumericType(TNumericType kind);
    TCharTypes GetCharTypes() const { return m_rules.charTypes; }
    void SetCharTypes(TCharTypes types);
    /// The number of decimals, 0 to 10.
    int GetfpLength() const { return m_rules.decimals; }
    void SetfpLength(int decimals);
    /// At first 0, so that a numeric edit refuses every positive number until this is set.
    qint64 GetMaxValue() const { return m_rules.maxValue; }
    void SetMaxValue(qint64 value);
    qint64 GetMinValue() const { return m_rules.minValue; }
    void SetMinValue(qint64 value);
    /// Whether a number, date or time is required.
    bool GetNeed() const { return m_rules.need; }
    void SetNeed(bool need) { m_rules.need = need; }
    /// Whether a zero stays visible.
    bool GetZeroDisp() const { return m_rules.zeroDisp; }
    void SetZeroDisp(bool show) { m_rules.zeroDisp = show; }

    // The keyboard.

    /// Whether the first key typed into a right-aligned edit replaces its text.
    bool GetFirstPressClear() const { return m_firstPressClear; }
    void SetFirstPressClear(bool clear) { m_firstPressClear = clear; }
    /// Whether OnKeyDown and OnKeyUp also see the keys that the edit has consumed.
    bool GetKeyPreview() const { return m_keyPreview; }
    void SetKeyPreview(bool preview) { m_keyPreview = preview; }
    /// Whether the character that fills the edit to MaxLength moves on as Return would.
    bool GetMoveFullChar() const { return m_moveFullChar; }
    void SetMoveFullChar(bool move) { m_moveFullChar = move; }

    // The looks.

    TAlignment GetAlignment() const { return m_alignment; }
    /// Also turns AutoSelect off for right alignment, and on for any other.
    void SetAlignment(TAlignment alignment);
    /// Whether, in a panel and without a border, the height follows the font.
    bool GetAutoSize() const { return m_autoSize; }
    void SetAutoSize(bool follow) { SetAndFit(m_autoSize, follow); }
    /// A view of Qt's `frame`, which is off at first.
    TBorderStyle GetBorderStyle() const { return hasFrame() ? bsSingle : bsNone; }
    void SetBorderStyle(TBorderStyle style);
    /// The width in a panel, in half-width characters. While it is 0 it takes the next MaxLength.
    int GetDisplayWidth() const { return m_displayWidth; }
    void SetDisplayWidth(int characters) { SetAndFit(m_displayWidth, qMax(0, characters)); }

    // The value. A reader gives 0 for a text that it cannot read, and a setter that does not suit the kind
    // does nothing. GetAsCurrency raises EConvertError for a figure beyond the range of an amount. A number
    // in a date or time edit is a TDateTime, or with IntegerResult its digits: 20091105.

    Currency GetAsCurrency() const;
    void SetAsCurrency(Currency value) { AssignNumber(value, "#0.####"); }
    long double GetAsFloat() const;
    void SetAsFloat(long double value) { SetAsFloat(Decimal(value)); }
    /// The same with every digit of a value that no binary float holds exactly, such as a fetched decimal.
    void SetAsFloat(const Decimal& value) { AssignNumber(value, "#0.##########"); }
    qint64 GetAsInteger() const;
    void SetAsInteger(qint64 value);
    /// 2.0 for a blank or invalid date, 0.0 for such a time, and -1.0 for the other kinds.
    TDateTime GetAsDateTime() const { return GetDate(); }
    void SetAsDateTime(TDateTime value);
    /// Formats the text on the way. Empty when it is invalid.
    QString GetAsString();
    /// The same value, leaving the text alone. The property reads this, since Designer reads it at every
    /// turn.
    QString PeekAsString() const;
    /// An invalid text is not taken: the committed one comes back.
    void SetAsString(const QString& text);

    /// These also give the value's text, or else "Not Value Field" or "Invalid Format".
    Currency GetCurrency(QString* text = nullptr) const;
    long double GetFloat(QString* text = nullptr) const;
    TDateTime GetDate(QString* text = nullptr) const;
    /// `mode` comes in as "ROUND" (halves go up), "ROUNDUP" or "TRUNC", and goes out as the result's text.
    qint64 GetInteger(QString* mode = nullptr) const;

    bool GetIsDateTime() const { return m_rules.IsDateTime(); }
    bool GetIsNumeric() const { return m_rules.IsNumeric(); }
    bool GetIsNull() const;

    bool GetIntegerResult() const { return m_integerResult; }
    void SetIntegerResult(bool digits) { m_integerResult = digits; }
    /// Whether AsString gives a date as month/day/year.
    bool GetLocalSQLDate() const { return m_localSQLDate; }
    void SetLocalSQLDate(bool monthFirst) { m_localSQLDate = monthFirst; }
    /// Whether AsString leaves the thousands separators out.
    bool GetSupressConmma() const { return m_supressConmma; }
    void SetSupressConmma(bool suppress) { m_supressConmma = suppress; }

    // The database.

    QString GetFieldName() const { return m_fieldName; }
    void SetFieldName(const QString& name) { m_fieldName = name; }
    TDataSet* GetDataSet() const { return m_dataSet.Get(); }
    void SetDataSet(TDataSet* dataSet) { m_dataSet.Set(dataSet); }
    QString GetDataSetName() const { return m_dataSet.GetName(); }
    void SetDataSetName(const QString& name) { m_dataSet.SetName(name); }
    /// Loads the field FieldName of DataSet, or clears the edit when there is none to load, and returns the
    /// text. Throws when the open dataset has no such field.
    QString SetDatabase();

    // Validation and commit.

    /// Validates the text, and puts a valid one into its display form.
    TErrorType SetFormat();
    /// What the last commit or exit found.
    TErrorType GetErrorType() const { return m_errorType; }
    QString CheckDate(const QString& text) const { return m_rules.CheckDate(text); }
    QString CheckTime(const QString& text) const { return m_rules.CheckTime(text); }
    /// Whether the value equals the committed one.
    bool Compare() const { return m_rules.SameValue(text(), m_cancelBuff); }
    /// Commits this edit and every field that its links reach.
    void Update() override;
    /// Sets and commits a text that differs from the present one.
    void SetText(const QString& text);
    /// The committed text; a quantity without its separators.
    QString GetCancelBuff() const;
    /// Shows the committed text again.
    void GetCancel() { AssignText(m_cancelBuff); }
    /// Empties the text and the committed text, without a commit.
    void Clear() override;

signals:
    /// The reading, in kana, of the text that the input method has just committed.
    void OnCompositionStr(QObject* sender, const QString& value);
    /// The edit cannot be left; ErrorType says why.
    void OnEditError(QObject* sender);
    void OnModified(QObject* sender) override;
    void OnModifyEx(QObject* sender, bool& accept) override;
    void OnMove(QObject* sender, tavernwick::Word direction) override;

protected:
    void Change() override;
    void DoEnter() override;
    void DoExit() override;
    void DoSetMaxLength(int length) override;
    void FocusArrived(bool byMouse) override;
    void KeyDown(Word& key, TShiftState shift) override;
    void KeyPress(char32_t& key) override;
    void KeyUp(Word& key, TShiftState shift) override;
    void Loaded() override { ShowLoaded(); }
    void MouseUp(Qt::MouseButton button, TShiftState shift, int x, int y) override;
    bool WantsTab(TShiftState shift) const override { return TabFollowsLink(shift); }
    bool TakesFirstFocus() const override { return IsLinked(); }
    /// A number that is cut is another number. Whole, it is refused if it is too large.
    bool CutsPastedText() const override { return !m_rules.IsNumeric(); }
    void PasteText(const QString& text) override;
    QString TakeCommitted(const QString& text) override;

    void focusInEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // Qt's way in, from a form, Designer or setProperty: a value that cannot be shown, such as nan or a date
    // beyond the year 9999, goes to the application's exception handler and leaves the text as it was.
    Currency PeekAsCurrency() const;
    void StoreAsCurrency(Currency value);
    void StoreAsFloat(double value);
    void StoreAsDateTime(double value);
    void StoreAsInteger(qint64 value);

    void Commit() override;
    void FitVertically(TPanel& panel) override;
    void FitHorizontally(TPanel& panel) override;
    bool ColorsPanel() const override { return true; }

    void ReserveRoomForDecimals(qsizetype integerLength);
    int ShownCharacters() const;
    bool IsRightAligned() const { return m_alignment == taRightJustify; }
    void KeepCaretAtRight();
    void ShowForEditing();

    void ReturnPressed(Word& key);
    void ArrowPressed(Word& key, TShiftState shift);
    void Cancel();
    bool ClearOnFirstPress();
    bool ClearsOnFirstPress() const;
    std::optional<QString> Insertion(const QString& text, int maxLength) const;
    bool CheckChr(char32_t sign);
    bool FillsUp(char32_t character) const;
    void Advance();

    std::optional<Decimal> ReadNumber() const;
    void AssignNumber(const Decimal& value, const char* mask);

    ValueRules m_rules;
    QString m_cancelBuff;
    QString m_fieldName;
    Link<TDataSet> m_dataSet{this};
    ReadingTracker m_reading;
    TAlignment m_alignment = taLeftJustify;
    TErrorType m_errorType = erNone;
    int m_displayWidth = 0;
    bool m_autoSize = true;
    bool m_firstPressClear = false;
    bool m_integerResult = false;
    bool m_keyPreview = false;
    bool m_localSQLDate = false;
    bool m_moveFullChar = false;
    bool m_supressConmma = true;
    /// The last exit was refused, so the editing that began before it is still going on.
    bool m_exitRefused = false;
};

/// The edit of the palette. Its properties come after TXEdit's in a form, and so have the last word.
class TQEdit : public TXEdit
{
    Q_OBJECT
    Q_PROPERTY(bool AutoSelect READ GetAutoSelect WRITE SetAutoSelect)
    Q_PROPERTY(bool AutoSize READ GetAutoSize WRITE SetAutoSize)
    Q_PROPERTY(tavernwick::typing::TEditCharCase CharCase READ GetCharCase WRITE SetCharCase)
    TAVERNWICK_COLOR_PROPERTIES
    Q_PROPERTY(bool HideSelection READ GetHideSelection WRITE SetHideSelection)
    Q_PROPERTY(tavernwick::input_method::TImeMode ImeMode READ GetImeMode WRITE SetImeMode)
    Q_PROPERTY(int MaxLength READ GetMaxLength WRITE SetMaxLength)
    TAVERNWICK_POPUP_MENU_PROPERTY
    TAVERNWICK_LOADING_ENDS

public:
    explicit TQEdit(QWidget* parent = nullptr) : TXEdit(parent) {}
};

} // namespace tavernwick
