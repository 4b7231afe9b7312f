/*
 * Two splitters with one signature: the first scans the text once and steps over quoted runs
 * whole, the second leaves the work to QString::split.
 */
#include <tavernwick/common/Split.h>

namespace tavernwick {

int Line_GetS(const QString& text, const QString& separator, QStringList& list)
{
    QStringList items(1);
    bool inPlainText = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'"') {
            const qsizetype closing = text.indexOf(u'"', i + 1);
            const qsizetype end = closing < 0 ? text.size() : closing;
            // An unclosed quote takes the rest of the text.
            items.last() += i + 1 == text.size() ? QString(QChar::Null) : text.mid(i + 1, end - i - 1);
            inPlainText = false;
            i = end;
        } else if (separator.size() == 1 && text[i] == separator[0]) {
            items.append(QString());
            inPlainText = false;
        } else {
            // With a comma as separator, "a"b gives b, but a"b" gives ab, since quoted runs are
            // appended.
            if (!inPlainText)
                items.last().clear();
            items.last() += text[i];
            inPlainText = true;
        }
    }
    list = items;
    return int(list.size());
}

int Line_GetCS(const QString& text, const QString& separator, QStringList& list)
{
    list = separator.isEmpty() ? QStringList{text} : text.split(separator);
    return int(list.size());
}

} // namespace tavernwick
