// Edits, labels, panels, memos and grid cells, and a text that is split over several of them.

#include <tavernwick/frontend/private/View.h>

#include <tavernwick/common/Characters.h>
#include <tavernwick/common/NumberText.h>
#include <tavernwick/common/Split.h>
#include <tavernwick/edit/QEdit.h>
#include <tavernwick/frontend/StatementLayout.h>
#include <tavernwick/grid/QDBGrid.h>
#include <tavernwick/platform/controls/Panel.h>
#include <tavernwick/platform/data/SqlText.h>
#include <tavernwick/platform/text/Blanks.h>
#include <tavernwick/platform/text/Numbers.h>

#include <QLabel>
#include <QPlainTextEdit>

namespace tavernwick::frontend {
namespace {

// Any text control

/// Each line break as CR LF.
QString WithBreaks(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\n', QLatin1String("\r\n"));
}

/// A break stands only where the clerk typed one.
QString MemoText(const QPlainTextEdit& memo)
{
    // toPlainText would turn no-break spaces into spaces.
    QString text = memo.document()->toRawText();
    return WithBreaks(text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n'));
}

void PutText(QWidget* control, const QString& text)
{
    if (const QPointer edit = qobject_cast<TXEdit*>(control)) {
        // An edit that refuses a text goes back to its committed one, which is the previous record's.
        if (edit->GetNumericType() != ntDontCare)
            edit->Clear();
        // An edit does not cut a date to its length while the OnChange of another is running.
        if (edit && edit->GetIsDateTime() && edit->GetMaxLength() > 0)
            edit->SetAsString(text.left(edit->GetMaxLength()));
        else if (edit)
            edit->SetAsString(text);
    } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
        if (line->text() != text || line->isUndoAvailable())
            line->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        if (label->textFormat() == Qt::AutoText) // a stored "<b>" is no markup
            label->setTextFormat(Qt::PlainText);
        label->setText(text);
    } else if (auto* panel = qobject_cast<TPanel*>(control)) {
        panel->SetCaption(text);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        // The same text again would only move the caret to the start and lay every line out anew.
        if (MemoText(*memo) != WithBreaks(text) || memo->document()->isUndoAvailable())
            memo->setPlainText(text);
    }
}

/// The text as it stands, a memo's with CR LF for each break. Nothing for any other control.
std::optional<QString> VisibleText(const QWidget* control)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(control))
        return line->text();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* panel = qobject_cast<const TPanel*>(control))
        return panel->GetCaption();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control))
        return MemoText(*memo);
    return {};
}

/// A numeric edit writes its number differently while it has the focus, and that is no change.
std::optional<QString> TextState(const QWidget* control)
{
    const auto* edit = qobject_cast<const TXEdit*>(control);
    if (!edit || !edit->GetIsNumeric())
        return VisibleText(control);
    const auto number = edit->GetIsNull() ? Decimal() : ReadTypedNumber(edit->text());
    if (!number)
        return edit->text();
    // A zero may differ from a blank.
    return number->IsZero() ? edit->PeekAsString() : number->ToString();
}

/// The edit's AsString, except where that would give nothing for something: a number out of range counts as
/// typed, and so does one too long for the edit's own arithmetic. One with more decimals than the edit keeps
/// goes as the edit rounds it, as it then shows it. Nothing for an impossible date or time.
std::optional<QString> CommittedText(TXEdit& edit)
{
    const QString typed = edit.text();
    const auto number = ReadTypedNumber(typed);
    const bool numeric = edit.GetIsNumeric() && !IsBlank(typed);
    if (numeric && (!number || (edit.GetNumericType() == ntZeroFillInteger && !TryStrToInt64(typed))))
        return typed;

    const bool moment = edit.GetIsDateTime() && !IsBlank(typed);
    const QString text = edit.GetAsString();
    if (text.isEmpty() && moment)
        return {};
    const bool rounded = numeric && number->FractionDigits().size() > edit.GetfpLength();
    return text.isEmpty() && numeric && !number->IsZero() && !rounded ? number->ToString() : text;
}

class PlainTextView : public ViewOf<QWidget>
{
public:
    using ViewOf::ViewOf;

    void Show(const Shown& value) override { PutText(m_control, value.text); }
    Literal Read() override { return TextLiteral(m_column, *VisibleText(m_control)); }
    std::optional<QString> ControlState() const override { return TextState(m_control); }
};

class MemoView : public PlainTextView
{
public:
    using PlainTextView::PlainTextView;

    Literal Read() override
    {
        const QString text = *VisibleText(m_control);
        return TextLiteral(m_column,
                           m_column.Is(FieldClass::String) ? ToStoredText(m_column, text) : FullTrim(text));
    }
};

class EditView : public ViewOf<TXEdit>
{
public:
    using ViewOf::ViewOf;

    void Show(const Shown& value) override
    {
        if (m_control->GetIsDateTime() && m_column.Is(FieldClass::DateTime)) {
            // The moment itself: the DisplayFormat could give the edit a text that it refuses.
            m_control->Clear();
            if (!m_control || !value.moment)
                return;
            // The edit takes a day up to 1900/01/01 as its blank date, but a stored one is a date like any
            // other.
            const ValueRules rules{.kind = m_control->GetNumericType()};
            if (rules.IsDate() && !(*value.moment > BlankDate))
                PutText(m_control, rules.WriteDateTime(*value.moment));
            else
                m_control->SetAsDateTime(*value.moment);
            return;
        }
        if (!m_column.Is(FieldClass::Numeric) || m_control->GetNumericType() == ntDontCare)
            return PutText(m_control, value.text);
        if (m_control->GetIsDateTime()) {
            m_control->Clear(); // it ignores a number that is no date
            if (!m_control || m_column.IsNull())
                return;
        }
        m_control->SetAsFloat(value.number);
    }

    Literal Read() override
    {
        const auto text = CommittedText(*m_control);
        if (!text || !m_control)
            return Unreadable;
        if (m_column.policy.zeroIsNull && m_control->GetIsNumeric() && m_control->GetIsNull() &&
            m_column.IsNull())
            return Null; // a blank code reads as zeros
        if (m_control->GetIsDateTime() && !text->isEmpty()) {
            if (m_column.Is(FieldClass::DateTime))
                return DateLiteral(m_column, Moment());
            if (m_column.Is(FieldClass::Numeric))
                return TextLiteral(m_column, Decimal(m_control->GetAsFloat()).ToString());
        }
        return TextLiteral(m_column, *text);
    }

    std::optional<QString> ControlState() const override { return TextState(m_control); }

private:
    /// A date edit shows no time of day, so a changed date keeps the stored one.
    TDateTime Moment() const
    {
        const TDateTime moment = m_control->GetAsDateTime();
        const auto stored = m_column.StoredMoment();
        if (!stored || m_control->GetNumericType() != ntDateymd)
            return moment;
        return EncodeDateTime(DecodeDateTime(moment).date, DecodeDateTime(*stored).time);
    }
};

class CellView : public ViewOf<TQDBGrid>
{
public:
    CellView(const Column& column, TQDBGrid* grid, int gridColumn, TGridRow row)
        : ViewOf(column, grid), m_col(gridColumn), m_row(grid->GetCellData(gridColumn, row)->GetRow())
    {
    }

    void Show(const Shown& value) override
    {
        if (m_col == 0 && m_control->GetFixedCols() > 0) // the row headings
            return;
        const auto moment = m_column.StoredMoment();
        const QString text =
            m_control->StoredValueText(m_col, moment ? *moment : m_column.stored, value.text);
        Cell().SetAsString({}); // a cell keeps its text when it refuses another
        if (!m_control)
            return;
        // A date or time cell takes the moment itself, as an edit does.
        if (m_column.Is(FieldClass::DateTime) && m_control->GetGridColumns()[m_col].GetRules().IsMoment()) {
            if (value.moment)
                Cell().SetAsDateTime(*value.moment);
            return;
        }
        Cell().SetAsString(text);
    }

    Literal Read() override
    {
        const auto state = ControlState();
        if (!state)
            return Unreadable;
        const ColumnRules& rules = m_control->GetGridColumns()[m_col].GetRules();
        const QString& text = *state;
        if (rules.IsNumeric() && !IsBlank(text) && !ReadTypedNumber(text))
            return TextLiteral(m_column, text);
        // A text being typed has yet to pass the check of leaving the cell.
        const auto read = m_control->ReadCellText(m_col, text, IsBeingTyped() && !IsBlank(text));
        if (!read)
            return Unreadable;
        if (rules.IsNumeric() || rules.kind == ntgDontCare || !m_column.Is(FieldClass::DateTime) ||
            IsBlank(read->text))
            return TextLiteral(m_column, read->text);
        return read->moment ? DateLiteral(m_column, *read->moment) : Unreadable;
    }

    /// Nothing in the title row, for which the grid has only an error text.
    std::optional<QString> ControlState() const override
    {
        if (m_row == 0 && m_control->GetFixedRows() > 0)
            return {};
        return IsBeingTyped() ? m_control->GetInplaceEditor().text() : m_control->GetCells(m_col, m_row);
    }

    int Row() const override { return m_row; }

private:
    /// The editor's text reaches the cell only when the editor closes, which a shortcut does not make it do.
    bool IsBeingTyped() const
    {
        return m_control->GetEditorMode() && m_control->GetInplaceEditor().HasTypedText() &&
               m_control->GetCol() == m_col && m_control->GetRow() == m_row;
    }

    TCellData& Cell() const { return *m_control->GetCellData(m_col, m_row); }

    int m_col;
    int m_row;
};

/// One text in several controls: cut at the separator or, without one, by each member's groupName as a
/// length.
class SplitView : public View
{
public:
    SplitView(const Column& column, const Group& group) : View(column), m_group(group) {}

    void Show(const Shown& value) override
    {
        const QStringList pieces = Split(value.text);
        for (int i = 0; i < m_group.size(); ++i)
            PutText(m_group[i].control, pieces.value(i));
    }

    Literal Read() override
    {
        QStringList pieces;
        for (const Member& member : m_group) {
            auto* edit = qobject_cast<TXEdit*>(member.control);
            const auto piece = edit ? CommittedText(*edit) : VisibleText(member.control).value_or(QString());
            if (!piece)
                return Unreadable;
            if (!piece->isEmpty())
                pieces << *piece;
        }
        return Quote(pieces.join(m_column.separator));
    }

    std::optional<QString> State() const override
    {
        QString state;
        for (const Member& member : m_group)
            state += QuoteSQL(TextState(member.control).value_or(QString())) + u',';
        return state;
    }

private:
    QStringList Split(QString text) const
    {
        QStringList pieces;
        if (!m_column.separator.isEmpty()) {
            Line_GetS(text, m_column.separator, pieces);
            return pieces;
        }
        for (const Member& member : m_group) {
            pieces << CharCopy(text, 1, TryStrToInt(member.groupName).value_or(0));
            text.remove(0, pieces.last().size());
        }
        return pieces;
    }

    /// The server converts the text to the column's type, so it must be one that converts.
    Literal Quote(const QString& text) const
    {
        if (text.isEmpty())
            return m_column.policy.empty;
        const Literal plain =
            m_column.Is(FieldClass::Numeric) ? CodeLiteral(m_column, text) : Literal::Sql(text);
        if (plain.IsRefused() || (m_column.Is(FieldClass::DateTime) && !ReadSqlDateTime(text)))
            return Unreadable;
        return Literal::Sql(WithUnicodePrefix(m_column, QuoteSQL(plain.Text())));
    }

    const Group m_group;
};

} // namespace

ViewPointer MakeTextView(const Column& column, QWidget* control)
{
    if (ViewPointer edit = ViewIf<EditView, TXEdit>(column, control))
        return edit;
    if (ViewPointer memo = ViewIf<MemoView, QPlainTextEdit>(column, control))
        return memo;
    return VisibleText(control) ? std::make_unique<PlainTextView>(column, control) : nullptr;
}

ViewPointer MakeCellView(const Column& column, QWidget* control, TGridRow row)
{
    auto* grid = qobject_cast<TQDBGrid*>(control);
    const int gridColumn = grid && !column.name.isEmpty() ? grid->GetFieldNameIndex(column.name) : -1;
    return gridColumn >= 0 ? std::make_unique<CellView>(column, grid, gridColumn, row) : nullptr;
}

ViewPointer MakeSplitView(const Column& column, const Group& group)
{
    return std::make_unique<SplitView>(column, group);
}

} // namespace tavernwick::frontend
