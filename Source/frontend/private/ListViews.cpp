// Combo boxes, list boxes and radio groups.

#include <tavernwick/frontend/private/View.h>

#include <tavernwick/common/Split.h>
#include <tavernwick/platform/controls/RadioGroup.h>
#include <tavernwick/platform/data/SqlText.h>

#include <QComboBox>
#include <QListWidget>

#include <algorithm>

namespace tavernwick::frontend {
namespace {

bool UsesParts(const Column& column)
{
    return column.integerType == itValues || column.integerType == itValuesName;
}

// A string column with itItemIndex does not count here: combo and list boxes then treat the entry
// as plain text, while a radio group still writes its position.
bool UsesPosition(const Column& column)
{
    return column.integerType == itItemIndex && column.Is(FieldClass::Numeric);
}

/// The part of an entry that stands for it in the column, if the entry has one.
std::optional<QString> CodeOf(const QString& entry, const Column& column)
{
    QStringList parts;
    // With ";" as separator, "Smith;12" gives "12" under itValues and "Smith" under itValuesName.
    // An entry with too few parts has no code.
    const int part = column.integerType == itValues ? 1 : 0;
    return Line_GetS(entry, column.separator, parts) > part ? std::optional(parts[part]) : std::nullopt;
}

/// The index for which a number stands, from -1 for no entry; nothing when it is out of range.
std::optional<int> IndexAt(std::optional<qint64> number, const Column& column, qsizetype count)
{
    const qint64 offset = column.indexOffset;
    // With offset 1 and three entries, 0 gives -1, 1 to 3 give 0 to 2, and 4 gives nothing. The
    // check also keeps the cast to int within range.
    if (!number || *number < offset - 1 || *number >= offset + count)
        return {};
    return int(*number - offset);
}

QString PositionText(int index, const Column& column)
{
    // Widened before the addition, so a large offset cannot overflow an int. Index -1 gives the
    // number just before the first entry.
    return QString::number(qint64(index) + column.indexOffset);
}

/// The number of a chosen entry, which the column must be able to hold: a flag takes no 2.
Literal PositionLiteral(int index, const Column& column)
{
    // Read as a code, so position 0 is written as 0 even where zeroIsNull would turn a typed zero
    // into null.
    return CodeLiteral(column, PositionText(index, column));
}

/// The entry of a combo box or a list box that stands for the value, or -1.
int FindEntry(const QStringList& entries, const Column& column, const Shown& value)
{
    // Settled first, so that a null is not matched through its empty text or a number left at 0.
    if (value.null)
        return -1;
    // Here -1 covers both the number before the first entry and one out of range.
    if (UsesPosition(column))
        return IndexAt(WholeNumber(column, value), column, entries.size()).value_or(-1);
    const bool byPart = UsesParts(column);
    for (int i = 0; i < entries.size(); ++i) {
        const auto code = byPart ? CodeOf(entries[i], column) : entries[i];
        // The first match wins. Codes must agree in case, whole entries need not, and an entry
        // without a code is passed over.
        if (code && StandsFor(*code, column, value, byPart ? Qt::CaseSensitive : Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

Literal EntryLiteral(const QString& entry, const Column& column)
{
    // An empty entry is an empty control, not an entry that lacks its code; only the latter is
    // refused below.
    if (!UsesParts(column) || entry.isEmpty())
        return TextLiteral(column, entry);
    const auto code = CodeOf(entry, column);
    return code ? CodeLiteral(column, *code) : Unreadable;
}

QStringList Entries(const QAbstractItemModel& model, int modelColumn)
{
    QStringList entries;
    for (int row = 0; row < model.rowCount(); ++row)
        entries << model.index(row, modelColumn).data().toString();
    return entries;
}

// Reads from the text in the box, which the user may have typed, and turns to an index only for a
// column that holds positions.
class ComboView : public ViewOf<QComboBox>
{
public:
    using ViewOf::ViewOf;

    void Show(const Shown& value) override
    {
        const int index = FindEntry(Entries(*m_control->model(), m_control->modelColumn()), m_column, value);
        const bool takesText = !UsesParts(m_column) && !UsesPosition(m_column);
        // A plain text column shows its value even when no entry matches it. The other kinds show
        // the entry found, or nothing for index -1.
        const QString text = takesText ? value.text : m_control->itemText(index);
        m_control->setCurrentIndex(index);
        // setCurrentIndex emits signals, and a handler may have deleted the combo box by now.
        if (m_control)
            m_control->setEditText(text);
    }

    Literal Read() override
    {
        const QString text = m_control->currentText();
        if (UsesPosition(m_column)) {
            const int index = Index();
            // Typed text that matches no entry has no position, so it is refused instead of being
            // taken for an empty box.
            if (index < 0 && !text.isEmpty())
                return Unreadable;
            // For an empty box with offset 1 this is 0, which is written unless zeroIsNull holds.
            // With offset 0 it is -1, which a flag refuses, so null is written.
            const Literal position = PositionLiteral(index, m_column);
            // No entry is the number before the first, unless the column cannot hold that.
            return index < 0 && (m_column.policy.zeroIsNull || position.IsRefused()) ? Null : position;
        }
        return text.isEmpty() ? Empty() : EntryLiteral(text, m_column);
    }

    std::optional<QString> ControlState() const override
    {
        // Index and text together tell apart two entries with the same text, and two typed texts
        // that match no entry.
        return QString::number(Index()) + u' ' + m_control->currentText();
    }

private:
    /// Qt's own index stays behind while the user types.
    int Index() const
    {
        const QString text = m_control->currentText();
        const int index = m_control->currentIndex();
        // The current index is preferred while its text still fits, which keeps the right one
        // among entries with equal texts; findText would give the first.
        return m_control->itemText(index) == text ? index : m_control->findText(text);
    }

    Literal Empty() const
    {
        if (m_column.type == ftBytes)
            return Null;
        // An empty box of codes counts as nothing chosen, so it does not take the 0 that PolicyOf
        // may set for an empty number.
        if (m_column.Is(FieldClass::Numeric) && UsesParts(m_column))
            return m_column.policy.unselected;
        // Built with the column's prefix so that it equals what StoredLiteral makes of a stored
        // empty text; otherwise Decide would see a change where there is none.
        if (m_column.Is(FieldClass::String) && !m_column.policy.zeroIsNull)
            return Literal::Sql(WithUnicodePrefix(m_column, QuoteSQL({})));
        return m_column.policy.empty;
    }
};

class ListBoxView : public ViewOf<QListWidget>
{
public:
    using ViewOf::ViewOf;

    void Show(const Shown& value) override
    {
        const int index = FindEntry(Entries(*m_control->model(), 0), m_column, value);
        m_control->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    }

    Literal Read() override
    {
        const int index = Index();
        if (index < 0)
            return m_column.policy.unselected;
        if (UsesPosition(m_column) && m_control->selectionMode() == QAbstractItemView::SingleSelection)
            return PositionLiteral(index, m_column);
        return EntryLiteral(m_control->item(index)->text(), m_column);
    }

    std::optional<QString> ControlState() const override
    {
        const QListWidgetItem* entry = m_control->item(Index());
        // With nothing selected the state is an empty string, not a missing one.
        return entry ? QString::number(Index()) + u' ' + entry->text() : QString();
    }

private:
    /// A list that gets the focus makes its first row the current one without selecting it.
    int Index() const
    {
        const QList<QListWidgetItem*> selected = m_control->selectedItems();
        if (selected.isEmpty())
            return -1;
        // The current row counts only if it is selected; otherwise the first of the selected
        // entries stands for the list.
        return selected.contains(m_control->currentItem()) ? m_control->currentRow()
                                                           : m_control->row(selected[0]);
    }
};

class RadioGroupView : public ViewOf<TRadioGroup>
{
public:
    using ViewOf::ViewOf;

    /// Where no button stands for the value, the previous record's choice goes. A new record keeps it.
    void Show(const Shown& value) override
    {
        // Nothing and -1 differ here: nothing leaves a new record's choice alone, while -1 clears
        // the buttons in that case too.
        const auto index = ButtonFor(value);
        if (index || m_column.hasRecord)
            m_control->SetItemIndex(index.value_or(-1));
    }

    Literal Read() override
    {
        const int index = m_control->GetItemIndex();
        // Dates, binary data and the rest are left out of the statement whatever button is chosen.
        if (!m_column.Is(FieldClass::String) && !m_column.Is(FieldClass::Numeric))
            return LeftOut;
        if (index < 0)
            return m_column.policy.unselected;
        // The whole caption is the code; unlike the entries of the other lists, it is not split at
        // a separator.
        if (m_column.integerType == itValues)
            return CodeLiteral(m_column, m_control->GetItems()[index]);
        // A string column stores the position as quoted text: with offset 1, the second button
        // gives '2'.
        if (m_column.Is(FieldClass::String))
            return Literal::Sql(QuoteSQL(PositionText(index, m_column)));
        return PositionLiteral(index, m_column);
    }

    std::optional<QString> ControlState() const override
    {
        return QString::number(m_control->GetItemIndex());
    }

private:
    /// None stands for null.
    std::optional<int> ButtonFor(const Shown& value) const
    {
        const QStringList captions = m_control->GetItems();
        if (value.null)
            return {};
        // With offset 1 a stored 0 gives -1, the deliberate state of no button, while a number
        // beyond the last button gives nothing.
        if (m_column.integerType != itValues)
            return IndexAt(WholeNumber(m_column, value), m_column, captions.size());
        const auto found = std::ranges::find_if(captions, [&](const QString& caption) {
            return StandsFor(caption, m_column, value, Qt::CaseSensitive);
        });
        return found != captions.end() ? std::optional(int(found - captions.begin())) : std::nullopt;
    }
};

} // namespace

// Tries the three kinds in turn and returns the first view made. The last result is passed on
// untested, so the caller must allow for a null pointer.
ViewPointer MakeListView(const Column& column, QWidget* control)
{
    if (ViewPointer combo = ViewIf<ComboView, QComboBox>(column, control))
        return combo;
    if (ViewPointer list = ViewIf<ListBoxView, QListWidget>(column, control))
        return list;
    return ViewIf<RadioGroupView, TRadioGroup>(column, control);
}

} // namespace tavernwick::frontend
