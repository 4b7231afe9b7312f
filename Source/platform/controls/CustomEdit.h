#pragma once

#include <tavernwick/platform/controls/TypingRules.h>
#include <tavernwick/platform/controls/WinControl.h>

#include <QLineEdit>

namespace tavernwick {

/// QLineEdit as a control: the base of the validated edit and of the grid's in-place editor. It publishes
/// nothing, so that a derived class decides in which order its properties are stored.
class TCustomEdit : public WinControl<QLineEdit>
{
    Q_OBJECT
    TAVERNWICK_LOADING_BEGINS

public:
    explicit TCustomEdit(QWidget* parent = nullptr);

    /// Whether the whole text is selected when the focus comes by key or by program.
    bool GetAutoSelect() const { return m_autoSelect; }
    void SetAutoSelect(bool select) { m_autoSelect = select; }
    TEditCharCase GetCharCase() const { return m_rules.charCase; }
    void SetCharCase(TEditCharCase charCase);
    /// Whether the selection goes when the focus does.
    bool GetHideSelection() const { return m_hideSelection; }
    void SetHideSelection(bool hide) { m_hideSelection = hide; }
    /// The most UTF-16 units that the user can enter; 0 for no limit.
    int GetMaxLength() const { return m_rules.maxLength; }
    void SetMaxLength(int length);

    /// The start of the selection, or the caret when there is none.
    int GetSelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    /// Like setText, except that an equal text changes nothing: not the caret, the selection or isModified.
    void AssignText(const QString& text);
    virtual void Clear() { AssignText({}); }

signals:
    TAVERNWICK_WINCONTROL_EVENTS
    void OnChange(QObject* sender);

protected:
    /// After every change of the text, by the user or by the program.
    virtual void Change();
    /// After MaxLength has changed.
    virtual void DoSetMaxLength(int) {}
    /// Whether a pasted text is cut to MaxLength.
    virtual bool CutsPastedText() const { return true; }
    /// A text that the user pastes, by key, from the menu, with the middle button or by dropping it. Here it
    /// goes in as it is.
    virtual void PasteText(const QString& text);

    void FocusArrived(bool byMouse) override;
    bool HasRoomFor(const QString& characters) const override
    {
        return m_rules.HasRoomFor(*this, characters);
    }
    void DefaultKeyPress(QKeyEvent* event) override;
    void DefaultInputMethod(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void initStyleOption(QStyleOptionFrame* option) const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TypingRules m_rules;
    ComposingSelection m_composing;
    qsizetype m_length = 0;
    bool m_autoSelect = true;
    bool m_hideSelection = true;
    /// The palette that the colour is painted with, made from Qt's palette of the widget.
    struct Colored {
        qint64 from = 0;
        QColor color;
        QPalette palette;
    };
    mutable Colored m_colored;
};

} // namespace tavernwick
