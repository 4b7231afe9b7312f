#pragma once

#include <QStringList>

#include <functional>

namespace tavernwick {

/// Cuts a text at CR, LF and CR LF. A break at the very end starts no further line.
QStringList SplitLines(const QString& text);
/// The lines, each followed by CR LF.
QString JoinLines(const QStringList& lines);

/// Lines of text that tell their owner of each change, and that can serve as a table of name=value pairs.
/// An index outside the list throws EListError.
class TStringList
{
public:
    TStringList() = default;
    explicit TStringList(const QStringList& lines) : m_lines(lines) {}
    Q_DISABLE_COPY_MOVE(TStringList)

    const QStringList& Lines() const { return m_lines; }
    /// Lets a list be published as a QStringList.
    operator const QStringList&() const { return m_lines; }
    int GetCount() const { return int(m_lines.size()); }
    const QString& operator[](int index) const;

    /// Replaces all lines, as one change.
    void Assign(const QStringList& lines);
    void Clear() { Assign({}); }
    int Add(const QString& line);
    void Put(int index, const QString& line);
    void Delete(int index);

    QString GetText() const { return JoinLines(m_lines); }
    void SetText(const QString& text) { Assign(SplitLines(text)); }

    /// The first line with that name before its "=", whatever the case, or -1.
    int IndexOfName(const QString& name) const;
    /// Empty for an unknown name.
    QString GetValue(const QString& name) const;
    /// An empty value removes the line.
    void SetValue(const QString& name, const QString& value);

    std::function<void()> OnChange;

private:
    void Changed();

    QStringList m_lines;
};

} // namespace tavernwick
