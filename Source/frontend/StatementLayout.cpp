/*
 * Lays out name=literal entries as an insert or update whose parts line up by half-width cells.
 * FormatSQLStatement makes a Cell of each named entry, and Lines joins the cells into parallel
 * upper and lower lines. An insert puts the lower lines, its values, below the upper ones; an
 * update uses the upper lines alone.
 */
#include <tavernwick/frontend/StatementLayout.h>

#include <tavernwick/common/Characters.h>
#include <tavernwick/platform/text/Blanks.h>

namespace tavernwick {
namespace {

/// Enough of the fill to cover so many cells.
QString Filling(int cells, QChar fill)
{
    // Rounds up, so a fill two cells wide covers 5 cells with 3 characters and overshoots by one.
    // Text already wider than its column gets no fill.
    const int each = HalfWidthUnitLength(fill);
    return QString(qMax(0, cells + each - 1) / each, fill);
}

/// One column: in an insert a name and the value below it, in an update the assignment alone.
struct Cell {
    QString upper;
    QString lower;
    int width;
};

Cell InsertCell(const QString& name, const QString& value, bool wrapped)
{
    const int width = qMax(HalfWidthUnitLength(name), HalfWidthUnitLength(value));
    // Literals without a quote, such as numbers, align right, but only in a wrapped layout.
    const bool rightAligned = wrapped && !value.contains(u'\'');
    return {wrapped ? PadCenterWidth(name, width) : PadRightWidth(name, width),
            rightAligned ? PadLeftWidth(value, width) : PadRightWidth(value, width), width};
}

/// Sets cells into lines. The lower lines break where the upper ones do.
struct Lines {
    void Add(const Cell& cell, int limit)
    {
        const QString comma = upper.isEmpty() ? "" : ",";
        // A new line opens only when another cell arrives, so no empty line trails the last one.
        if (full) {
            upper.append(QString());
            lower.append(QString());
            used = 0;
        }
        upper.last() += comma + cell.upper;
        lower.last() += comma + cell.lower;
        // With a limit of 20, a cell of 8 leaves room; a second of 11 makes 8 + 1 + 11 = 20 and
        // closes the line. A limit of 0 closes it after each cell.
        full = used + comma.size() + cell.width >= limit;
        used += HalfWidthUnitLength(comma + cell.upper);
    }

    QStringList upper;
    QStringList lower;
    int used = 0;
    bool full = true;
};

void Enclose(QStringList& lines, const QString& opening)
{
    lines.first().prepend(opening);
    lines.last().append(u')');
}

} // namespace

QString FullTrim(const QString& text)
{
    const auto isSpace = [](QChar unit) { return IsBlank(unit) || unit == u'\u3000'; };
    QStringView rest = text;
    while (!rest.isEmpty() && isSpace(rest.front()))
        rest = rest.mid(1);
    while (!rest.isEmpty() && isSpace(rest.back()))
        rest.chop(1);
    return rest.toString();
}

QString PadRightWidth(const QString& text, int width, QChar fill)
{
    const QString trimmed = Trim(text);
    return trimmed + Filling(width - HalfWidthUnitLength(trimmed), fill);
}

QString PadLeftWidth(const QString& text, int width, QChar fill)
{
    const QString trimmed = Trim(text);
    return Filling(width - HalfWidthUnitLength(trimmed), fill) + trimmed;
}

QString PadCenterWidth(const QString& text, int width, QChar fill)
{
    const QString trimmed = Trim(text);
    // An odd cell goes to the right: a text of 2 in a width of 5 gets 1 before it and 2 after.
    const QString indented = Filling((width - HalfWidthUnitLength(trimmed)) / 2, fill) + trimmed;
    return indented + Filling(width - HalfWidthUnitLength(indented), fill);
}

QString FormatSQLStatement(const TStringList& columns, bool insert, const QString& tableName, int width)
{
    Lines lines;
    for (const QString& entry : columns.Lines()) {
        // An entry without an equals sign, or with nothing before it, has no name and is skipped.
        const QString name = entry.left(qMax(0, entry.indexOf(u'=')));
        if (name.isEmpty())
            continue;
        lines.Add(insert ? InsertCell(name, columns.GetValue(name), width > 0)
                         : Cell{entry, {}, HalfWidthUnitLength(entry)},
                  width);
    }
    if (lines.upper.isEmpty())
        return {};

    QStringList statement = lines.upper;
    if (insert) {
        // Both openings are seven characters long, which keeps the names above their values.
        Enclose(statement, "      (");
        Enclose(lines.lower, "values(");
        statement << JoinLines(lines.lower);
    }
    if (const QString table = FullTrim(tableName); !table.isEmpty())
        statement.prepend(insert ? "insert into " + table : "update " + table + " set");
    return JoinLines(statement);
}

} // namespace tavernwick
