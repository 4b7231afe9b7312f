// Which characters a cell takes.

#include <tavernwick/grid/QDBGrid.h>

namespace tavernwick {

namespace {

constexpr int LongestText = 65535;

constexpr std::pair<char32_t, TQCharType> OptionalChars[] = {
    {U'"', ctgDQuoted}, {U'\'', ctgQuoted}, {U',', ctgConmma}, {U'-', ctgMinus}, {U'.', ctgPeriod},
};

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
    if (!GetEditorMode() || (key == vkReturn && column.GetExitKeys().testFlag(ekgReturn)))
        key = 0;
    if (key == 0)
        return;

    const int limit = column.GetMaxLength() > 0 ? column.GetMaxLength() : LongestText;
    const bool replacesAll = editor.hasSelectedText() && editor.IsAllSelected();
    if (editor.text().size() - editor.selectionLength() >= limit)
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
    for (const auto& [character, type] : OptionalChars) {
        if (key == character && !rules.chars.testFlag(type) && RejectChar(key))
            return;
    }
    if (rules.kind == ntgDontCare || (text.contains(CharText(key)) && RejectChar(key)))
        return;
    if (key == U'-') {
        TInplaceEdit& editor = GetInplaceEditor();
        editor.setCursorPosition(editor.GetSelStart());
        if (editor.cursorPosition() != 0)
            RejectChar(key);
    }
}

} // namespace tavernwick
