// Which characters a cell takes.

#include <tavernwick/grid/QDBGrid.h>

#include <tavernwick/common/Characters.h>
#include <tavernwick/grid/private/CellText.h>
#include <tavernwick/platform/system/Application.h>

namespace tavernwick {

namespace {

constexpr int LongestText = 65535;

bool IsOneOf(char32_t key, std::u32string_view keys)
{
    return keys.find(key) != keys.npos;
}

bool DecimalsAreFull(const ColumnRules& rules, const TInplaceEdit& editor)
{
    const qsizetype point = editor.text().indexOf(u'.');
    return point >= 0 && editor.GetSelStart() > point && editor.text().size() - point - 1 >= rules.decimals;
}

/// Filters a character for a number, a date or a time. The operators of the keypad all serve as the separator
/// of a date or time. Returns whether it is a sign or a point, which CheckChr has to look at.
bool FilterValueChar(const ColumnRules& rules, const TInplaceEdit& editor, char32_t& key)
{
    if (key >= U'0' && key <= U'9') {
        if (DecimalsAreFull(rules, editor))
            key = 0;
    } else if (rules.IsDate() && IsOneOf(key, U":/*+-.")) {
        key = U'/';
    } else if (rules.IsTime() && IsOneOf(key, U":*+-.")) {
        key = U':';
    } else if (IsOneOf(key, U":/")) {
        key = 0;
    } else if (!IsOneOf(key, U"-.\t")) {
        RejectChar(key);
    }
    return IsOneOf(key, U"-.");
}

} // namespace

void TQDBGrid::KeyPress(char32_t& key)
{
    if (!HasEditor())
        return;
    TStringGrid::KeyPress(key);

    TInplaceEdit& editor = GetInplaceEditor();
    const TGridColumn& column = CurrentColumn();
    if (key == vkBack || key == vkEscape)
        return editor.setModified(false);
    // Qt's editor does what they mean, and a paste passes its own filter.
    if (IsEditingShortcut(key))
        return;
    if (!GetEditorMode() || (key == vkReturn && column.GetExitKeys().testFlag(ekgReturn)))
        key = 0;
    if (key == 0)
        return;

    const int limit = column.GetMaxLength() > 0 ? column.GetMaxLength() : LongestText;
    const bool replacesAll = editor.hasSelectedText() && editor.IsAllSelected();
    // The rest of a character, such as an accent, belongs to it: the cut in half-width cells keeps or drops
    // all.
    const bool continues = ContinuesCharacter(editor.text().left(editor.GetSelStart()), key);
    if (editor.text().size() - editor.selectionLength() >= limit && !continues)
        RejectChar(key);
    else if (column.GetAlignment() == taRightJustify && editor.isReadOnly())
        key = 0;
    else if (column.GetNumericType() == ntgDontCare ||
             (FilterValueChar(column.GetRules(), editor, key) && !replacesAll))
        CheckChr(editor.text(), key);

    if (key != 0)
        emit OnChanged(this, GetCol(), GetRow());
    editor.setModified(false);
}

void TQDBGrid::CheckChr(const QString& text, char32_t& key)
{
    if (!HasEditor())
        return;
    const ColumnRules& rules = CurrentColumn().GetRules();
    if (!cell::AdmitsPunctuation(rules, key) && RejectChar(key))
        return;
    if (rules.kind == ntgDontCare || (text.contains(CharText(key)) && RejectChar(key)))
        return;
    if (key == U'-') {
        TInplaceEdit& editor = GetInplaceEditor();
        editor.setCursorPosition(editor.GetSelStart());
        if (editor.cursorPosition() != 0)
            RejectChar(key);
    }
}

/// A pasted text is what the clerk would have typed, but all of it or nothing: a refused one sounds as a
/// refused key does. A text is cut as it always is, but a figure too long for the cell is refused.
void TQDBGrid::PasteIntoEditor(const QString& text)
{
    TInplaceEdit& editor = GetInplaceEditor();
    const TGridColumn& column = CurrentColumn();
    if (editor.isReadOnly())
        return;
    const int limit = column.GetNumericType() == ntgDontCare ? 0 : column.GetMaxLength();
    const QString shown = editor.text();
    const int start = editor.GetSelStart();
    const std::optional<QString> typed = cell::Insertion(column.GetRules(), text, shown.left(start),
                                                         shown.mid(start + editor.selectionLength()), limit);
    if (!typed)
        return MessageBeep();
    editor.insert(*typed);
}

/// A figure that an input method commits is taken as a paste is, also before the editor has opened.
QString TQDBGrid::TakeCommitted(const QString& text)
{
    const TGridColumn& column = CurrentColumn();
    if (column.GetNumericType() == ntgDontCare || !HasEditor())
        return text;
    const TInplaceEdit& editor = GetInplaceEditor();
    const bool open = GetEditorMode();
    const QString shown = open ? editor.text() : QString();
    const int start = open ? editor.GetSelStart() : 0;
    const int end = open ? start + editor.selectionLength() : 0;
    const std::optional<QString> typed =
        cell::Insertion(column.GetRules(), text, shown.left(start), shown.mid(end), column.GetMaxLength());
    if (!typed)
        MessageBeep();
    return typed.value_or(QString());
}

/// A character of several code points that an input method commits goes in whole, or not at all.
bool TQDBGrid::HasRoomFor(const QString& characters) const
{
    const int limit = CurrentColumn().GetMaxLength();
    if (limit <= 0 || characters.toUcs4().size() < 2 || !GetEditorMode())
        return true;
    const TInplaceEdit& editor = GetInplaceEditor();
    const QString typed =
        QString(editor.text()).replace(editor.GetSelStart(), editor.selectionLength(), characters);
    return ShownWidth(typed) <= limit;
}

} // namespace tavernwick
