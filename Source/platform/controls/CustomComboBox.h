#pragma once

#include <tavernwick/platform/controls/TypingRules.h>
#include <tavernwick/platform/controls/WinControl.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QStyle>

class QListView;

namespace tavernwick::combo_box {
Q_NAMESPACE

enum TComboBoxStyle : int {
    csDropDown,          ///< a line of text and a list that drops down
    csSimple,            ///< a line of text above a list that always shows
    csDropDownList,      ///< only the items can be chosen
    csOwnerDrawFixed,    ///< the same, drawn by OnDrawItem at ItemHeight
    csOwnerDrawVariable, ///< the same, with heights from OnMeasureItem
};
Q_ENUM_NS(TComboBoxStyle)

} // namespace tavernwick::combo_box

namespace tavernwick {
using namespace combo_box;

/// QComboBox as a control. The items are Qt's own, but none is selected until somebody selects it.
///
/// Choosing an item raises OnChange, OnSelect and OnClick. An item found by typing raises no OnClick.
class TCustomComboBox : public WinControl<QComboBox>
{
    Q_OBJECT
    Q_CLASSINFO("Supersedes", "editable insertPolicy")
    TAVERNWICK_LOADING_BEGINS
    Q_PROPERTY(tavernwick::combo_box::TComboBoxStyle Style READ GetStyle WRITE SetStyle)
    Q_PROPERTY(bool AutoCloseUp READ GetAutoCloseUp WRITE SetAutoCloseUp)
    Q_PROPERTY(bool AutoComplete READ GetAutoComplete WRITE SetAutoComplete)
    Q_PROPERTY(int AutoCompleteDelay READ GetAutoCompleteDelay WRITE SetAutoCompleteDelay)
    Q_PROPERTY(bool AutoDropDown READ GetAutoDropDown WRITE SetAutoDropDown)
    Q_PROPERTY(tavernwick::typing::TEditCharCase CharCase READ GetCharCase WRITE SetCharCase)
    TAVERNWICK_COLOR_PROPERTIES
    Q_PROPERTY(tavernwick::input_method::TImeMode ImeMode READ GetImeMode WRITE SetImeMode)
    Q_PROPERTY(int ItemHeight READ GetItemHeight WRITE SetItemHeight)
    TAVERNWICK_POPUP_MENU_PROPERTY
    Q_PROPERTY(bool Sorted READ GetSorted WRITE SetSorted)

public:
    explicit TCustomComboBox(QWidget* parent = nullptr);
    ~TCustomComboBox() override;

    TComboBoxStyle GetStyle() const { return m_style; }
    void SetStyle(TComboBoxStyle style);
    /// Whether the list closes once typing has found an item.
    bool GetAutoCloseUp() const { return m_autoCloseUp; }
    void SetAutoCloseUp(bool close) { m_autoCloseUp = close; }
    /// Whether typing selects the first item that begins with what was typed.
    bool GetAutoComplete() const { return m_autoComplete; }
    void SetAutoComplete(bool complete) { m_autoComplete = complete; }
    /// Without a line of text: the milliseconds after which typing begins a new search.
    int GetAutoCompleteDelay() const { return m_autoCompleteDelay; }
    void SetAutoCompleteDelay(int delay) { m_autoCompleteDelay = qMax(0, delay); }
    /// Whether typing drops the list down.
    bool GetAutoDropDown() const { return m_autoDropDown; }
    void SetAutoDropDown(bool drop) { m_autoDropDown = drop; }
    TEditCharCase GetCharCase() const { return m_rules.charCase; }
    void SetCharCase(TEditCharCase charCase);
    /// For the owner-draw styles.
    int GetItemHeight() const { return m_itemHeight; }
    void SetItemHeight(int height) { m_itemHeight = qMax(1, height); }
    bool GetSorted() const { return m_sorted; }
    void SetSorted(bool sorted);

    // None of these setters raises an event.

    int GetItemIndex() const { return currentIndex(); }
    virtual void SetItemIndex(int index);
    QString GetText() const { return currentText(); }
    /// Also selects the item with that text, or none. Without a line of text, any other text is dropped.
    void SetText(const QString& text);

    bool GetDroppedDown() const;
    void SetDroppedDown(bool dropped) { dropped ? showPopup() : hidePopup(); }
    void showPopup() override;

signals:
    TAVERNWICK_WINCONTROL_EVENTS
    void OnChange(QObject* sender);
    void OnSelect(QObject* sender);
    void OnDropDown(QObject* sender);
    void OnCloseUp(QObject* sender);
    void OnDrawItem(QObject* sender, QPainter& painter, int index, QRect rect, QStyle::State state);
    void OnMeasureItem(QObject* sender, int index, int& height);

protected:
    /// The list is about to drop down.
    virtual void DropDown();
    /// The most UTF-16 units that the user can enter; 0 for no limit.
    void SetTextLimit(int length) { m_rules.maxLength = length; }
    /// The width of the drop-down button.
    int ButtonWidth() const;

    bool ClicksWithMouse() const override { return false; }
    bool HasRoomFor(const QString& characters) const override;
    void FocusArrived(bool byMouse) override;
    void DefaultKeyPress(QKeyEvent* event) override;
    void DefaultInputMethod(QInputMethodEvent* event) override;

    void initStyleOption(QStyleOptionComboBox* option) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    class ItemDelegate;

    void SetUpList();
    void SetUpLine();
    void ShowSimpleList(bool shown);
    void PlaceSimpleList();
    bool DrawsItems() const;
    bool HandleListKey(QKeyEvent* event);
    void Choose(int index);
    void Chosen();
    bool ReportSelection();

    template <class QtHandling>
    void Typing(bool completes, QtHandling qtHandling);
    void Edited(qsizetype previousLength, bool completes);
    void Search(const QString& typed);
    void FoundByTyping();
    void MatchItemToText();

    TComboBoxStyle m_style = csDropDown;
    TypingRules m_rules;
    ComposingSelection m_selection;
    int m_autoCompleteDelay = 500;
    int m_itemHeight = 16;
    bool m_autoCloseUp = false;
    bool m_autoComplete = true;
    bool m_autoDropDown = false;
    bool m_sorted = false;

    QListView* m_simpleList = nullptr;
    QString m_textBeforeItems;
    QString m_search;
    QElapsedTimer m_sinceSearch;
    qsizetype m_length = 0;
    bool m_typing = false;
    bool m_editedByTyping = false;
    bool m_composing = false;
};

} // namespace tavernwick
