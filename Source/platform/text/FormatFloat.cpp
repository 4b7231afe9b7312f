/*
 * Writes a decimal number after a mask of up to three sections parted by `;`, for positive,
 * negative and zero values. Each section is read into a list of pieces together with counts of its
 * digit places. The section is then chosen by the sign of the value and by whether it would show
 * as zero, and its pieces are filled in order with the digits of the rounded magnitude. Without a
 * usable section the number gets its plain text.
 */
#include <tavernwick/platform/text/Format.h>

#include <tavernwick/platform/text/Numbers.h>
#include <tavernwick/platform/text/private/QuotedRun.h>

#include <QList>

namespace tavernwick {
namespace {

struct Piece {
    enum Kind { Literal, IntegerDigit, Period, FractionDigit, Exponent } kind;
    QStringView text;
};

/// The part of a mask that serves one sign.
struct Section {
    QList<Piece> pieces;
    qsizetype integerPlaces = 0;
    qsizetype integerZeros = 0; ///< the places from the first `0` to the period
    qsizetype fractionPlaces = 0;
    qsizetype fractionZeros = 0; ///< the places from the period to the last `0`
    bool hasPeriod = false;
    bool thousands = false;
    bool scientific = false;

    void AddPlace(bool alwaysShown)
    {
        pieces.append(Piece{hasPeriod ? Piece::FractionDigit : Piece::IntegerDigit, {}});
        if (hasPeriod) {
            ++fractionPlaces;
            if (alwaysShown)
                fractionZeros = fractionPlaces;
        } else {
            ++integerPlaces;
            // Once a `0` has been seen, each later place counts as well: `#0##` makes 3, so that 5
            // is padded to `005`.
            if (alwaysShown || integerZeros > 0)
                ++integerZeros;
        }
    }
};

/// The length of the `E+00` at the front of a mask, or 0.
qsizetype ExponentLength(QStringView mask)
{
    if (mask.size() < 2 || mask[0].toUpper() != u'E' || (mask[1] != u'+' && mask[1] != u'-'))
        return 0;
    qsizetype length = 2;
    while (length < mask.size() && mask[length] == u'0')
        ++length;
    return length;
}

QList<Section> ReadSections(QStringView mask)
{
    QList<Section> sections(1);
    for (qsizetype i = 0; i < mask.size(); ++i) {
        Section& section = sections.last();
        const QChar unit = mask[i];
        if (unit == u';') {
            sections.append(Section());
        } else if (unit == u'0' || unit == u'#') {
            section.AddPlace(unit == u'0');
        } else if (unit == u',') {
            // A comma anywhere in the section turns grouping on; its own position has no effect
            // and it is not written.
            section.thousands = true;
        } else if (unit == u'.') {
            if (!std::exchange(section.hasPeriod, true))
                section.pieces.append(Piece{Piece::Period, {}});
        } else if (const qsizetype length = ExponentLength(mask.mid(i))) {
            section.scientific = true;
            section.pieces.append(Piece{Piece::Exponent, mask.mid(i, length)});
            i += length - 1;
        } else {
            section.pieces.append(
                Piece{Piece::Literal, IsQuote(unit) ? TakeQuotedRun(mask, i) : mask.mid(i, 1)});
        }
    }
    return sections;
}

QString ExponentText(QStringView pattern, qsizetype exponent)
{
    const char* sign = exponent < 0 ? "-" : pattern[1] == u'+' ? "+" : "";
    return pattern[0] + QString(sign) +
           QString::number(qAbs(exponent)).rightJustified(pattern.size() - 2, u'0');
}

QString Write(const Section& section, Decimal magnitude)
{
    qsizetype exponent = 0;
    if (section.scientific && !magnitude.IsZero()) {
        // Rounding comes before the exponent is taken, because it may carry into a new digit:
        // under `0.00E+00`, 9.999 becomes 10.0 and is written as `1.00E+01`, not `10.00E+00`.
        magnitude =
            magnitude.RoundedToDigits(qMax<qsizetype>(1, section.integerPlaces + section.fractionPlaces));
        exponent = magnitude.Exponent() + 1 - section.integerPlaces;
    }
    magnitude = magnitude.Shifted(-exponent).Rounded(section.fractionPlaces);
    const QString integer = magnitude.IntegerDigits().rightJustified(section.integerZeros, u'0');
    const QString fraction = magnitude.FractionDigits().leftJustified(section.fractionZeros, u'0');

    QString text;
    qsizetype integerLeft = integer.size();
    // The first place takes all the digits that the mask has no place for.
    const auto writeIntegerUntil = [&](qsizetype left) {
        // With 1234567 and `#,##0`, the first of the four places writes until 3 digits are left,
        // giving `1,234,`, and the others add one digit each. A number shorter than the mask
        // writes nothing at the first places.
        while (integerLeft > left) {
            text += integer[integer.size() - integerLeft--];
            if (section.thousands && integerLeft > 0 && integerLeft % 3 == 0)
                text += u',';
        }
    };
    qsizetype placesLeft = section.integerPlaces;
    qsizetype fractionWritten = 0;
    for (const Piece& piece : section.pieces) {
        switch (piece.kind) {
        case Piece::Literal:
            text += piece.text;
            break;
        case Piece::IntegerDigit:
            writeIntegerUntil(--placesLeft);
            break;
        case Piece::Period:
            // Writes the integer digits even where the mask has no place for them, as in `.00`.
            writeIntegerUntil(0);
            // Under `0.##` a whole number has no fraction digits, so it shows no period either.
            if (!fraction.isEmpty())
                text += u'.';
            break;
        case Piece::FractionDigit:
            // Past the last digit this adds an empty text, which is how unused `#` places vanish.
            text += fraction.mid(fractionWritten++, 1);
            break;
        case Piece::Exponent:
            text += ExponentText(piece.text, exponent);
            break;
        }
    }
    return text;
}

} // namespace

QString FormatFloat(const QString& mask, const Decimal& value)
{
    const QList<Section> sections = ReadSections(mask);
    const auto given = [&](qsizetype i) { return i < sections.size() && !sections[i].pieces.isEmpty(); };
    const auto showsAsZero = [&](const Section& section) {
        // -0.004 under `0.00` counts as zero, so it gets neither a minus nor the negative section.
        // A scientific section keeps the leading digits of a small value, so there only a true
        // zero counts.
        return value.IsZero() || (!section.scientific && value.Rounded(section.fractionPlaces).IsZero());
    };

    qsizetype chosen = value.IsNegative() && given(1) ? 1 : 0;
    const bool zero = given(chosen) ? showsAsZero(sections[chosen]) : value.IsZero();
    if (zero)
        chosen = given(2) ? 2 : 0;
    if (!given(chosen))
        return FloatToStr(value);

    const QString text = Write(sections[chosen], zero ? Decimal() : value.Abs());
    // The magnitude was written without a sign. A negative section brings its own marks, as
    // `0;(0)` turns -5 into `(5)`, so the minus is added only when the first section stands in for
    // it.
    return value.IsNegative() && !zero && chosen == 0 ? u'-' + text : text;
}

} // namespace tavernwick
