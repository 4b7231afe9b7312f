#pragma once

#include <tavernwick/platform/controls/CustomEdit.h>

namespace tavernwick {

/// The line in which a cell is edited. The focus stays on the grid, which hands it the events that are its
/// business: a change of focus would end a composition that began while the editor was closed.
class TInplaceEdit : public TCustomEdit
{
    Q_OBJECT

public:
    TInplaceEdit(QWidget& grid, QWidget* parent);

    /// Shows a text, selected as a whole.
    void Load(const QString& text);
    /// Whether the text is no longer the one that was loaded.
    bool HasTypedText() const { return text() != m_loaded; }
    /// For when the cell no longer holds that text: typing it again then is a change too.
    void ForgetLoadedText() { m_loaded.reset(); }
    bool IsAllSelected() const { return selectionLength() == text().size(); }
    /// Whether an input method is showing text that it has not committed yet.
    bool IsComposing() const { return m_composing; }

    // These take what has passed the grid's key stages.
    void TakeKey(QKeyEvent* event);
    void TakeInputMethod(QInputMethodEvent* event);
    void ShowCaret(bool shown);
    /// Makes the input method commit what it has.
    void EndComposition();

signals:
    /// The user has put text in, by typing or pasting, and not just taken some out.
    void TextInserted();
    /// The user pastes a text, which the grid decides about.
    void PasteRequested(const QString& text);

protected:
    void Change() override;
    void PasteText(const QString& text) override { emit PasteRequested(text); }

private:
    bool IsDeletion() const;

    std::optional<QString> m_loaded;
    QString m_previous;
    bool m_composing = false;
};

} // namespace tavernwick
