/*
 * Corrects a QLineEdit around the user's typing. TypingRules measures and rewrites the text after
 * a change, passing every rewrite through ReplaceQuietly so that the line's own signals stay
 * silent. ComposingSelection brackets each input-method event: Before sets the selection aside
 * when a composition starts and brings it back ahead of a commit, and After brings it back when
 * the composition is emptied.
 */
#include <tavernwick/platform/controls/TypingRules.h>

#include <tavernwick/platform/controls/Keys.h>

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTextBoundaryFinder>

namespace tavernwick {
namespace {

void ReplaceQuietly(QLineEdit& line, const QString& text, qsizetype caret)
{
    const QSignalBlocker quiet(line);
    const bool modified = line.isModified();
    // Assigning the text moves the caret to the end, clears the modified flag and empties the undo
    // history; the first two are put back below.
    line.setText(text);
    line.setCursorPosition(int(caret));
    line.setModified(modified);
}

} // namespace

bool TypingRules::HasRoomFor(const QLineEdit& line, const QString& characters) const
{
    // With a limit of 5, a full line with 2 units selected has room for one more: 5 - 2 + 1 = 4.
    return maxLength <= 0 || line.text().size() - line.selectionLength() + characters.size() <= maxLength;
}

QString TypingRules::InCase(const QString& text) const
{
    return charCase == ecUpperCase ? text.toUpper() : charCase == ecLowerCase ? text.toLower() : text;
}

void TypingRules::ApplyCase(QLineEdit& line) const
{
    if (const QString text = InCase(line.text()); text != line.text())
        ReplaceQuietly(line, text, line.cursorPosition());
}

void TypingRules::ApplyLimit(QLineEdit& line, qsizetype previousLength) const
{
    QString text = line.text();
    // A line that was already over the limit keeps its length: with a limit of 5 and 8 units
    // before, inserting 2 gives an excess of 10 - 8 = 2, not 5.
    const qsizetype excess = text.size() - qMax<qsizetype>(maxLength, previousLength);
    if (maxLength <= 0 || excess <= 0)
        return;
    // Inserting XYZ after the c of "abcde" with a limit of 5 gives an excess of 3 and a caret at
    // 6, so units 3 to 5 go and the caret returns to 3. If 3 fell inside a character, more than
    // the excess would go.
    const qsizetype end = line.cursorPosition();
    // Back to where a character as the user sees it begins: a letter keeps its accents, an emoji its
    // modifiers.
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    boundaries.setPosition(qMax<qsizetype>(0, end - excess));
    const qsizetype first = boundaries.isAtBoundary() ? boundaries.position()
                                                      : qMax<qsizetype>(0, boundaries.toPreviousBoundary());
    ReplaceQuietly(line, text.remove(first, end - first), first);
}

void ComposingSelection::Before(QLineEdit& line, const QInputMethodEvent& event)
{
    // The selection must be back before Qt inserts the commit, which then replaces it.
    if (!event.commitString().isEmpty())
        return Restore(line);
    if (event.preeditString().isEmpty())
        return;
    if (line.hasSelectedText()) {
        const int start = line.selectionStart();
        const int end = line.selectionEnd();
        const int caret = line.cursorPosition();
        // The anchor is the end away from the caret: for a selection from 2 to 5 with the caret at
        // 2 it is 5, and Restore selects -3 units from there.
        m_kept = Selection{line.text(), caret == start ? end : start, caret};
        // Qt shows the composition at the caret.
        line.deselect();
    } else if (!m_composing) {
        // Only a new composition drops what was kept. Later events of the same one also find
        // nothing selected, because the first deselected it.
        m_kept.reset();
    }
    m_composing = true;
}

void ComposingSelection::After(QLineEdit& line, const QInputMethodEvent& event)
{
    // An empty text also comes just before a commit, which then finds the selection as it was.
    if (event.commitString().isEmpty() && event.preeditString().isEmpty())
        Restore(line);
}

void ComposingSelection::Forget()
{
    m_kept.reset();
    m_composing = false;
}

void ComposingSelection::Restore(QLineEdit& line)
{
    m_composing = false;
    const std::optional<Selection> kept = std::exchange(m_kept, std::nullopt);
    // Positions mean something only in the text they were taken from, so a line that has changed
    // since gets no selection.
    if (kept && kept->text == line.text())
        line.setSelection(kept->anchor, kept->caret - kept->anchor);
}

} // namespace tavernwick
