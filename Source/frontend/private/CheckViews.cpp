// Check boxes and radio buttons, alone and in groups, and check list boxes.

#include <tavernwick/frontend/private/View.h>

#include <tavernwick/common/FieldText.h>
#include <tavernwick/platform/controls/CheckListBox.h>
#include <tavernwick/platform/data/SqlText.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

#include <algorithm>

namespace tavernwick::frontend {
namespace {

// The width of the quint64 in which a check list's number is handled. Shifting by this much or
// more is undefined, so entries from 64 on are kept away from the shifts.
constexpr int NumberBits = 64;

QAbstractButton* AsCheckControl(QWidget* control)
{
    const bool checks = qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control);
    return checks ? static_cast<QAbstractButton*>(control) : nullptr;
}

bool IsRadio(const QAbstractButton* button)
{
    return qobject_cast<const QRadioButton*>(button);
}

/// Qt does not let the checked one of exclusive buttons be cleared.
void SetChecked(const QPointer<QAbstractButton>& button, bool checked)
{
    // Setting a button needs no detour, for exclusive buttons clear their neighbours themselves.
    if (checked)
        return button->setChecked(true);
    // Clearing the button runs its handlers, which may delete the button or its group. Hence the
    // weak pointers, tested again before exclusivity is restored.
    const QPointer<QButtonGroup> group =
        button->group() && button->group()->exclusive() ? button->group() : nullptr;
    const bool autoExclusive = button->autoExclusive();
    if (group)
        group->setExclusive(false);
    // Radio buttons without a group are exclusive among their siblings through this property, so
    // it has to be lifted as well.
    button->setAutoExclusive(false);
    button->setChecked(false);
    if (button)
        button->setAutoExclusive(autoExclusive);
    if (group)
        group->setExclusive(true);
}

QChar Mark(bool checked)
{
    return checked ? u'x' : u'-';
}

// Accepts 12 and -3.50; refuses +5, .5, 1e3 and a number with blanks around it.
bool IsPlainNumber(const QString& text)
{
    static const QRegularExpression form(R"(\A-?\d+(\.\d+)?\z)");
    return form.match(text).hasMatch();
}

class CheckView : public ViewOf<QAbstractButton>
{
public:
    using ViewOf::ViewOf;

    void Show(const Shown& value) override
    {
        // Only the low byte of the number decides: 257 and -1 tick the box, 256 and 0 do not. A
        // value that gives no whole number leaves it clear, and so does a text column that goes by
        // caption.
        const bool byCaption = m_column.Is(FieldClass::String) && m_column.integerType != itInteger;
        SetChecked(m_control, !byCaption && (WholeNumber(m_column, value).value_or(0) & 0xFF) != 0);
    }

    Literal Read() override
    {
        const bool checked = m_control->isChecked();
        const bool byCaption = m_column.integerType != itInteger;
        const QString caption = m_control->text();
        switch (m_column.Class()) {
        case FieldClass::String:
            return Literal::Sql(byCaption ? WithUnicodePrefix(m_column, QuoteSQL(caption))
                                          : QuoteSQL(checked ? "1" : "0"));
        case FieldClass::Numeric:
            if (!checked)
                return m_column.policy.empty;
            // A ticked radio button or boolean column gives 1 whatever the caption. For a check
            // box that goes by caption, a caption of 30 gives the code 30, while a word is
            // Unreadable.
            if (!byCaption || IsRadio(m_control) || m_column.type == ftBoolean)
                return Literal::Sql("1");
            return IsPlainNumber(caption) ? CodeLiteral(m_column, caption) : Unreadable;
        default:
            return LeftOut;
        }
    }

    std::optional<QString> ControlState() const override { return Mark(m_control->isChecked()); }
};

/// Check boxes or radio buttons of which each stands for one value.
class CheckGroupView : public View
{
public:
    CheckGroupView(const Column& column, const Group& group)
        : View(column), m_others(MakeSplitView(column, group))
    {
        // Positions count the members that are not buttons too: after a label in first place, two
        // radio buttons stand for 1 and 2 under itItemIndex. Read-only edits are not collected, so
        // Read does not look to them for a value of their own.
        for (int i = 0; i < group.size(); ++i) {
            if (QAbstractButton* button = AsCheckControl(group[i].control))
                m_choices.push_back({button, CodeOf(group[i], *button, i)});
            else if (auto* line = qobject_cast<QLineEdit*>(group[i].control); line && !line->isReadOnly())
                m_lines.push_back(line);
        }
    }

    void Show(const Shown& value) override
    {
        m_others->Show(value);
        bool decided = false;
        for (const auto& [button, code] : m_choices) {
            const bool matches = Matches(code, value);
            // A new record keeps the radio button that is on.
            if (!button || (IsRadio(button) && !matches && !m_column.hasRecord))
                continue;
            // When two radio buttons share a code, the first keeps the tick; without this the
            // later one would take it. Check boxes with the same code are all ticked.
            const bool checked = matches && !(decided && IsRadio(button));
            decided = decided || matches;
            SetChecked(button, checked);
        }
    }

    Literal Read() override
    {
        // An edit with a value of its own goes before the buttons, whatever is ticked.
        if (std::ranges::any_of(m_lines, std::bind_front(&CheckGroupView::HoldsOtherValue, this)))
            return m_others->Read();

        // Equal codes count once, so two ticked boxes that both stand for 3 still give 3, while
        // ticks on 3 and 4 are Unreadable.
        QStringList codes;
        for (const auto& [button, code] : m_choices) {
            if (button->isChecked() && !codes.contains(code))
                codes << code;
        }
        if (codes.size() > 1) // the column holds one value
            return Unreadable;
        if (!codes.isEmpty())
            return CodeLiteral(m_column, codes[0]);

        // Where a member stands for 0, that would come back as its tick, so no choice is none.
        const Literal& none = m_column.policy.empty;
        const auto isZero = [](const Choice& choice) { return ReadNumber(choice.code) == Decimal(); };
        // With an empty policy of 0, members 0 and 1 without a tick give null, while members 1 and
        // 2 give 0.
        return none == Literal::Sql("0") && std::ranges::any_of(m_choices, isZero) ? Null : none;
    }

    std::optional<QString> State() const override
    {
        // One mark per choice follows the state of the other members, so two buttons with the
        // second ticked add "-x". A button that is gone counts as clear, which keeps the marks in
        // their places.
        QString state = m_others->State().value_or(QString());
        for (const Choice& choice : m_choices)
            state += Mark(choice.button && choice.button->isChecked());
        return state;
    }

private:
    struct Choice {
        QPointer<QAbstractButton> button;
        QString code;
    };

    // Evaluated once, in the constructor, so a caption changed while the view exists does not
    // alter the code.
    QString CodeOf(const Member& member, const QAbstractButton& button, int position) const
    {
        switch (m_column.integerType) {
        case itInteger:
            return QString::number(member.groupIndex);
        case itItemIndex:
            return QString::number(position);
        case itValues:
            return member.groupName;
        case itValuesName:
            break;
        }
        return button.text();
    }

    bool Matches(const QString& code, const Shown& value) const
    {
        // Null ticks nothing, not even a member that stands for 0 or for an empty text.
        if (value.null)
            return false;
        // These codes come from QString::number, so the conversion cannot fail. A value without a
        // whole number is an empty optional and equals no code.
        if (m_column.integerType == itInteger || m_column.integerType == itItemIndex)
            return WholeNumber(m_column, value) == code.toLongLong();
        return StandsFor(code, m_column, value, Qt::CaseSensitive);
    }

    /// An edit beside the buttons takes a value for which none of them stands.
    bool HoldsOtherValue(const QLineEdit* line) const
    {
        // Compared as literals with the stored value: an edit that still holds it leaves the
        // decision to the buttons, and so does an empty one.
        return !line->text().isEmpty() && TextLiteral(m_column, line->text()) != StoredLiteral(m_column);
    }

    std::vector<Choice> m_choices;
    std::vector<QPointer<QLineEdit>> m_lines;
    ViewPointer m_others; ///< a label in the group shows the value's text
};

/// Each entry is one bit: of the number, or of the bytes from the lowest bit of the first on.
class CheckListView : public ViewOf<TCheckListBox>
{
public:
    using ViewOf::ViewOf;

    void Show(const Shown&) override
    {
        // Read leaves such columns out as well, so the list stays as it is.
        if (m_column.Is(FieldClass::DateTime) || m_column.Is(FieldClass::Other))
            return;
        const auto bytes = StoredBytes();
        const quint64 number = StoredBits();
        // The control is tested on each pass because a handler run by SetChecked may delete the
        // list.
        for (int i = 0; m_control && i < m_control->count(); ++i) {
            // Bytes and numbers are counted differently: the bytes 0x0102 tick entries 0 and 9,
            // the number 258 ticks entries 1 and 8. Entries beyond the stored bytes or beyond 64
            // bits are cleared.
            const bool set = bytes ? i / 8 < bytes->size() && (bytes->at(i / 8) >> i % 8 & 1)
                                   : i < NumberBits && (number >> i & 1);
            m_control->SetChecked(i, set);
        }
    }

    Literal Read() override
    {
        // An empty list says nothing about the bits, and writing it would replace the stored value
        // with a made-up one.
        if (m_control->count() == 0)
            return LeftOut;
        switch (m_column.Class()) {
        case FieldClass::Numeric:
            return AsNumber();
        case FieldClass::String:
            return Literal::Sql(QuoteSQL(BytesToHexText(AsBytes())));
        case FieldClass::Binary:
        case FieldClass::Blob:
            return Literal::Sql(BytesToHexText(AsBytes()));
        default:
            return LeftOut;
        }
    }

    std::optional<QString> ControlState() const override { return BytesToHexText(AsBytes()); }

private:
    /// A text column holds them in hexadecimal.
    std::optional<QByteArray> StoredBytes() const
    {
        if (const auto* bytes = std::get_if<QByteArray>(&m_column.stored))
            return *bytes;
        const auto* text = std::get_if<QString>(&m_column.stored);
        // Text without the prefix counts as no bytes. Show then falls back on StoredBits, which is
        // 0 for a text, and clears the entries.
        if (text && text->startsWith(u"0x"))
            return QByteArray::fromHex(text->mid(2).toLatin1());
        return {};
    }

    quint64 StoredBits() const
    {
        const auto* number = std::get_if<Decimal>(&m_column.stored);
        return number ? WholeNumber(m_column, {{}, *number}).value_or(0) : 0;
    }

    /// The bits for which the list has no entry stay as they are stored.
    Literal AsNumber() const
    {
        quint64 bits = StoredBits();
        for (int i = 0; i < m_control->count(); ++i) {
            const quint64 checked = m_control->GetChecked(i);
            // With 12 stored and two entries of which the first is ticked, bits 2 and 3 survive
            // and the result is 13. An entry past the 64th has no bit: clear it is ignored, ticked
            // it makes the value Unreadable.
            if (i < NumberBits)
                bits = (bits & ~(quint64(1) << i)) | checked << i;
            else if (checked)
                return Unreadable;
        }
        // The cast is signed, so a tick on entry 63 yields a negative number.
        return TextLiteral(m_column, QString::number(qint64(bits)));
    }

    QByteArray AsBytes() const
    {
        // Rounded up to whole bytes: 9 entries take 2, and the 7 bits left over stay 0. Unlike
        // AsNumber, this takes nothing from the stored value.
        QByteArray bytes((m_control->count() + 7) / 8, '\0');
        for (int i = 0; i < m_control->count(); ++i)
            bytes[i / 8] = char(bytes[i / 8] | m_control->GetChecked(i) << i % 8);
        return bytes;
    }
};

} // namespace

ViewPointer MakeCheckView(const Column& column, QWidget* control)
{
    if (QAbstractButton* button = AsCheckControl(control))
        return std::make_unique<CheckView>(column, button);
    return ViewIf<CheckListView, TCheckListBox>(column, control);
}

ViewPointer MakeCheckGroupView(const Column& column, const Group& group)
{
    // One button is enough to make it a check group; the group's other members are then served
    // through m_others.
    const bool checks =
        std::ranges::any_of(group, [](const Member& member) { return AsCheckControl(member.control); });
    return checks ? std::make_unique<CheckGroupView>(column, group) : nullptr;
}

} // namespace tavernwick::frontend
