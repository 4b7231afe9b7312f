/*
 * Fills the places of a format pattern from a list of arguments. Run copies plain text and calls
 * FillPlace at each percent sign; that reads the options, and Convert fetches the argument and
 * writes it. All of them consume the same rest of the pattern from the front, and m_next tracks
 * the argument due. Any mismatch ends in Fail, which throws.
 */
#include <tavernwick/platform/text/Format.h>

#include <tavernwick/platform/Exception.h>
#include <tavernwick/platform/text/Numbers.h>

namespace tavernwick {
namespace {

/// Widths beyond this are mistakes, and would only exhaust the memory.
constexpr int LargestCount = 65535;
/// To QString, a length that neither fills nor cuts.
constexpr int NoPrecision = -1;

class Formatter
{
public:
    Formatter(const QString& pattern, std::initializer_list<FormatArgument> arguments)
        : m_pattern(pattern), m_rest(pattern), m_arguments(arguments)
    {
    }

    QString Run()
    {
        QString text;
        while (!m_rest.isEmpty()) {
            const QChar unit = TakeUnit();
            if (unit != u'%' || Take(u'%'))
                text += unit;
            else
                text += FillPlace();
        }
        return text;
    }

private:
    QString FillPlace()
    {
        // The first number is a width unless a colon shows it to be an index. In "%1:-8.3f" the 1
        // selects the second argument, then come left alignment, width 8 and precision 3. A minus
        // at the very start rules out an index.
        bool leftAligned = Take(u'-');
        int width = TakeCount();
        if (!leftAligned && Take(u':')) {
            // Later places without an index go on from here.
            m_next = width;
            leftAligned = Take(u'-');
            width = TakeCount();
        }
        // A period without digits means precision 0, which differs from no precision.
        const int precision = Take(u'.') ? TakeCount() : NoPrecision;
        const QString text = Convert(TakeUnit().toLower(), precision);
        return leftAligned ? text.leftJustified(width) : text.rightJustified(width);
    }

    QString Convert(QChar type, int precision)
    {
        switch (type.unicode()) {
        case u'd': {
            const Decimal value = Next<qint64>();
            // The zeros are filled in before the sign is added: -5 with precision 3 gives "-005".
            // Going through Decimal lets the lowest qint64 lose its sign without overflow.
            const QString digits = value.Abs().ToString().rightJustified(precision, u'0');
            return value.IsNegative() ? u'-' + digits : digits;
        }
        case u'x':
            // A negative number shows its two's complement, so -1 gives sixteen F.
            return QString::number(quint64(Next<qint64>()), 16).toUpper().rightJustified(precision, u'0');
        case u'f':
        case u'n':
            return NextNumber().ToFixed(precision == NoPrecision ? 2 : precision, type == u'n');
        case u'g':
            // A precision of 0 counts as none.
            return FloatToStr(NextNumber().RoundedToDigits(precision > 0 ? precision : LargestCount));
        case u's':
            return Next<QString>().left(precision);
        default:
            Fail();
        }
    }

    template <class Value>
    const Value* Peek() const
    {
        return m_next < m_arguments.size() ? std::get_if<Value>(&std::data(m_arguments)[m_next].value)
                                           : nullptr;
    }

    template <class Value>
    Value Next()
    {
        // Null both when the arguments have run out and when the next one is of another type.
        const Value* value = Peek<Value>();
        if (!value)
            Fail();
        ++m_next;
        return *value;
    }

    // Integers are accepted where any number will do, but %d and %x do not take a Decimal.
    Decimal NextNumber() { return Peek<qint64>() ? Decimal(Next<qint64>()) : Next<Decimal>(); }

    QChar TakeUnit()
    {
        // Reached when the pattern breaks off inside a place, as in "50%".
        if (m_rest.isEmpty())
            Fail();
        const QChar unit = m_rest.front();
        m_rest = m_rest.mid(1);
        return unit;
    }

    // Consumes the unit only if it matches. The comparison after TakeUnit always holds; the call
    // is there to advance.
    bool Take(QChar unit) { return m_rest.startsWith(unit) && TakeUnit() == unit; }

    int TakeCount()
    {
        int count = 0;
        while (!m_rest.isEmpty() && IsDigit(m_rest.front())) {
            count = count * 10 + TakeUnit().digitValue();
            // Checked after each digit, so the count cannot overflow however long the number is.
            if (count > LargestCount)
                Fail();
        }
        return count;
    }

    [[noreturn]] void Fail() const
    {
        throw EConvertError(QStringLiteral("書式 '%1' が正しくないか、引数と合いません").arg(m_pattern));
    }

    // The pattern and the array behind the arguments belong to the caller and must outlive the
    // Formatter.
    const QString& m_pattern;
    QStringView m_rest;
    std::initializer_list<FormatArgument> m_arguments;
    size_t m_next = 0;
};

} // namespace

QString Format(const QString& pattern, std::initializer_list<FormatArgument> arguments)
{
    // Arguments that no place uses are ignored.
    return Formatter(pattern, arguments).Run();
}

} // namespace tavernwick
