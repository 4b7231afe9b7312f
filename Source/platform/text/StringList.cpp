/*
 * Splits and joins text by lines, and keeps a list of lines that reports its changes. Each edit
 * checks its index, alters the list and only then calls Changed, so a handler sees the finished
 * state. The name=value calls work through the same edits.
 */
#include <tavernwick/platform/text/StringList.h>

#include <tavernwick/platform/Exception.h>

namespace tavernwick {

QStringList SplitLines(const QString& text)
{
    // CR LF goes first, or it would count as two breaks.
    QStringList lines = QString(text).replace("\r\n", "\n").replace(u'\r', u'\n').split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString JoinLines(const QStringList& lines)
{
    return lines.isEmpty() ? QString() : lines.join("\r\n") + "\r\n";
}

const QString& TStringList::operator[](int index) const
{
    CheckIndex(index, m_lines.size());
    return m_lines[index];
}

void TStringList::Assign(const QStringList& lines)
{
    m_lines = lines;
    Changed();
}

int TStringList::Add(const QString& line)
{
    // Taken before Changed, whose handler may itself edit the list.
    const int index = GetCount();
    m_lines.append(line);
    Changed();
    return index;
}

void TStringList::Put(int index, const QString& line)
{
    CheckIndex(index, m_lines.size());
    m_lines[index] = line;
    Changed();
}

void TStringList::Delete(int index)
{
    CheckIndex(index, m_lines.size());
    m_lines.removeAt(index);
    Changed();
}

int TStringList::IndexOfName(const QString& name) const
{
    for (int i = 0; i < m_lines.size(); ++i) {
        // The first `=` must stand right after the name, so `Name` does not find `Names=1`, and a
        // name that contains `=` finds nothing.
        if (m_lines[i].indexOf(u'=') == name.size() && m_lines[i].startsWith(name, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

QString TStringList::GetValue(const QString& name) const
{
    const int index = IndexOfName(name);
    return index < 0 ? QString() : m_lines[index].mid(name.size() + 1);
}

void TStringList::SetValue(const QString& name, const QString& value)
{
    const int index = IndexOfName(name);
    if (value.isEmpty()) {
        // Removing an unknown name changes nothing and calls no handler.
        if (index >= 0)
            Delete(index);
    } else if (index >= 0) {
        Put(index, name + u'=' + value);
    } else {
        Add(name + u'=' + value);
    }
}

void TStringList::Changed()
{
    // Called on a copy, because a handler may replace itself while it edits the list.
    if (const auto handler = OnChange)
        handler();
}

} // namespace tavernwick
