#pragma once

#include <tavernwick/common/TagSlots.h>
#include <tavernwick/edit/FittedField.h>
#include <tavernwick/edit/LinkedField.h>
#include <tavernwick/platform/controls/CustomComboBox.h>

namespace tavernwick {

/// A combo box with a length limit and a width in characters, both of which a derived class can follow.
class TCstomComboBox : public TCustomComboBox
{
    Q_OBJECT
    Q_PROPERTY(int DisplayWidth READ GetDisplayWidth WRITE SetDisplayWidth)
    Q_PROPERTY(int MaxLength READ GetMaxLength WRITE SetMaxLength)

public:
    explicit TCstomComboBox(QWidget* parent = nullptr) : TCustomComboBox(parent) {}

    /// The most UTF-16 units that the user can enter; 0 for no limit.
    int GetMaxLength() const { return m_maxLength; }
    virtual void SetMaxLength(int length) { SetTextLimit(m_maxLength = qMax(0, length)); }
    /// The width in a panel, in half-width characters.
    int GetDisplayWidth() const { return m_displayWidth; }
    virtual void SetDisplayWidth(int characters) { m_displayWidth = qMax(0, characters); }

private:
    int m_maxLength = 0;
    int m_displayWidth = 0;
};

/// A combo box that joins the chain of fields. Up and Down move along the links; with Shift they step through
/// the items, and with Ctrl they open and close the list. Choosing an item moves on as Return does.
///
/// It commits, and with it the whole chain, whenever it is entered or left.
class TQComboBox : public TCstomComboBox, public LinkedField, public FittedField, public TagSlots<qint64>
{
    Q_OBJECT
    Q_PROPERTY(QColor ActiveColor READ GetActiveColor WRITE SetActiveColor)
    Q_PROPERTY(QColor DisabledColor READ GetDisabledColor WRITE SetDisabledColor)
    Q_PROPERTY(QColor InActiveColor READ GetInActiveColor WRITE SetInActiveColor)
    Q_PROPERTY(tavernwick::kvtypedef::TExitKeys ExitKeys READ GetExitKeys WRITE SetExitKeys)
    Q_PROPERTY(bool ReturnNext READ GetReturnNext WRITE SetReturnNext)
    TAVERNWICK_MOVEMENT_LINKS
    Q_PROPERTY(bool ReadOnly READ GetReadOnly WRITE SetReadOnly)
    Q_PROPERTY(tavernwick::kvtypedef::TMoveKey MoveOnClick READ GetMoveOnClick WRITE SetMoveOnClick)
    Q_PROPERTY(int RequiredHeight READ GetRequiredHeight STORED false)
    Q_PROPERTY(int RequiredWidth READ GetRequiredWidth STORED false)
    Q_PROPERTY(bool RuntimeThemes READ GetRuntimeThemes STORED false)
    Q_PROPERTY(bool Themed READ GetThemed STORED false)
    TAVERNWICK_TAGS(qlonglong)
    Q_PROPERTY(bool Flat READ GetFlat WRITE SetFlat)
    Q_PROPERTY(bool FitToParent READ GetFitToParent WRITE SetFitToParent)
    Q_PROPERTY(bool HideButton READ GetHideButton WRITE SetHideButton)
    Q_PROPERTY(tavernwick::fitting::THorizontalAlign HorizontalAlign READ GetHorizontalAlign WRITE
                   SetHorizontalAlign)
    Q_PROPERTY(tavernwick::fitting::TVerticalAlign VerticalAlign READ GetVerticalAlign WRITE SetVerticalAlign)
    TAVERNWICK_LOADING_ENDS

public:
    /// A frame that the combo box draws in place of the style's.
    struct TBevel {
        TBevelKind Kind = bkNone;
        TBevelCut Inner = bvRaised;
        TBevelCut Outer = bvLowered;
        Qt::Edges Edges = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;
        bool Ctl3D = true;
    };

    explicit TQComboBox(QWidget* parent = nullptr);

    /// A read-only combo box swallows typed characters, and hands the focus on when it is entered.
    bool GetReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    /// Kept for the forms that store it. Choosing an item follows MoveReturn.
    TMoveKey GetMoveOnClick() const { return m_moveOnClick; }
    void SetMoveOnClick(TMoveKey move) { m_moveOnClick = KnownOr(*this, "MoveOnClick", move, m_moveOnClick); }

    /// Whether the frame lies under the edges of the fitted panel, and a plain line takes its place.
    bool GetFlat() const { return m_flat; }
    void SetFlat(bool flat);
    /// Whether the drop-down button lies beyond the edge of the fitted panel.
    bool GetHideButton() const { return m_hideButton; }
    void SetHideButton(bool hide) { SetAndFit(m_hideButton, hide); }
    const TBevel& GetBevel() const { return m_bevel; }
    void SetBevel(const TBevel& bevel);
    /// Whether, at its creation, the widget style was another than the classic "Windows".
    bool GetThemed() const { return m_themed; }
    /// Whether an edit counts its selection in characters, and not in bytes.
    bool GetRuntimeThemes() const;

    /// While DisplayWidth is 0 it takes this length too.
    void SetMaxLength(int length) override;
    void SetDisplayWidth(int characters) override;

    /// The committed text, which Escape brings back.
    QString GetCancelBuff() const { return m_cancelBuff; }
    void SetCancelBuff(const QString& text) { m_cancelBuff = text; }
    /// Whether its text, or else that of its mvUndefined, differs from the committed one.
    bool GetModify() const;
    /// Commits this combo box and every field that its links reach.
    void Update() override;
    /// Empties the text and the committed text. The items stay.
    void Clear();

signals:
    void OnModified(QObject* sender) override;
    void OnModifyEx(QObject* sender, bool& accept) override;
    void OnMove(QObject* sender, tavernwick::Word direction) override;

protected:
    void Click() override;
    void DefaultInputMethod(QInputMethodEvent* event) override;
    void DoEnter() override;
    void DoExit() override;
    void DropDown() override;
    void KeyDown(Word& key, TShiftState shift) override;
    void KeyPress(char32_t& key) override;
    void KeyUp(Word& key, TShiftState shift) override;
    void Loaded() override { ShowLoaded(); }
    bool WantsTab(TShiftState shift) const override { return TabFollowsLink(shift); }
    bool TakesFirstFocus() const override { return IsLinked(); }

    void paintEvent(QPaintEvent* event) override;

private:
    void Commit() override { m_cancelBuff = GetText(); }
    void FitVertically(TPanel& panel) override;
    void FitHorizontally(TPanel& panel) override;
    bool ColorsPanel() const override { return false; }

    void MoveOn(Word direction, Word& key);
    void StepThroughList(Word& key, TShiftState shift);

    int FrameWidths() const;
    void PaintFlatFrame(TCanvas& canvas) const;
    void PaintBevel(TPainterCanvas& canvas) const;

    QString m_cancelBuff;
    TBevel m_bevel;
    TMoveKey m_moveOnClick = mkRight;
    bool m_readOnly = false;
    bool m_flat = false;
    bool m_hideButton = false;
    bool m_themed;
};

} // namespace tavernwick
