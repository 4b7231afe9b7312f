/*
 * Runs Decide over every combination of loaded or new record, touched or untouched control, null
 * or filled column and zeroIsNull, and crosses each with the five things a control can give. For
 * each pair it checks the literal that comes back, the written flag and how often the control was
 * read. The expectations stand in one table, so a change to the rules of Decide shows up as a
 * change of single words there.
 */
#include <support/Test.h>

#include <tavernwick/frontend/private/Literals.h>

using namespace tavernwick;
using namespace tavernwick::frontend;

namespace {

/// What Decide gives: the stored literal, not written; the control's value refused; the column left out; or
/// the control's literal, written or skipped.
enum Outcome { Keeps, Refuses, LeavesOut, Writes, Skips };

/// What the control gives: nothing it can read, an empty literal, null, the stored literal, another value.
enum Read { ReadsNothing, Empty, ReadsNull, ReadsStored, ReadsOther, ReadCount };

// PolicyOf takes the column itself, so the policy is set last, once type, stored value and record
// flag are in place. The stored 5 differs from the 7 that stands for another value below.
Column IntegerColumn(bool record, bool null, bool zeroIsNull)
{
    Column column{};
    column.name = "N";
    column.type = ftInteger;
    column.stored = null ? FieldValue() : FieldValue(Decimal(5));
    column.hasRecord = record;
    column.policy = PolicyOf(column, zeroIsNull);
    return column;
}

} // namespace

class WhatPostWritesTest : public QObject
{
    Q_OBJECT

private slots:
    void oneTableDecidesEachColumn()
    {
        // Each row lists its outcomes in the order of Read. In the rows with a null column and
        // zeroIsNull off, Null is skipped while the stored literal is written, so StoredLiteral
        // must give something other than Null there.
        const struct {
            bool record, untouched, null, zeroIsNull;
            std::array<Outcome, ReadCount> outcomes; // by Read
        } cases[] = {
            // An untouched control of a loaded record is not even read, unless its null column is to be
            // filled.
            {true, true, false, false, {Keeps, Keeps, Keeps, Keeps, Keeps}},
            {true, true, false, true, {Keeps, Keeps, Keeps, Keeps, Keeps}},
            {true, true, true, false, {Refuses, LeavesOut, Skips, Writes, Writes}},
            {true, true, true, true, {Keeps, Keeps, Keeps, Keeps, Keeps}},
            {true, false, false, false, {Refuses, LeavesOut, Writes, Skips, Writes}},
            {true, false, false, true, {Refuses, LeavesOut, Writes, Skips, Writes}},
            {true, false, true, false, {Refuses, LeavesOut, Skips, Writes, Writes}},
            {true, false, true, true, {Refuses, LeavesOut, Skips, Skips, Writes}},
            // A new record takes what the form shows, touched or not.
            {false, true, false, false, {Refuses, LeavesOut, Writes, Skips, Writes}},
            {false, true, false, true, {Refuses, LeavesOut, Writes, Skips, Writes}},
            {false, true, true, false, {Refuses, LeavesOut, Skips, Writes, Writes}},
            {false, true, true, true, {Refuses, LeavesOut, Skips, Skips, Writes}},
            {false, false, false, false, {Refuses, LeavesOut, Writes, Skips, Writes}},
            {false, false, false, true, {Refuses, LeavesOut, Writes, Skips, Writes}},
            {false, false, true, false, {Refuses, LeavesOut, Skips, Writes, Writes}},
            {false, false, true, true, {Refuses, LeavesOut, Skips, Skips, Writes}},
        };
        for (const auto& c : cases) {
            const Column column = IntegerColumn(c.record, c.null, c.zeroIsNull);
            const Literal stored = StoredLiteral(column);
            for (int read = 0; read < ReadCount; ++read) {
                // The order must match Read, because read is the index: ReadsOther, for example,
                // is 4 and picks Literal::Sql("7").
                const Literal given = std::array<Literal, ReadCount>{Unreadable, LeftOut, Null, stored,
                                                                     Literal::Sql("7")}[read];
                // Counting the calls catches both a control read for a Keeps and one read twice
                // for any other outcome.
                int reads = 0;
                const Written decided = Decide(column, c.untouched, [&] {
                    ++reads;
                    return given;
                });
                const QString name =
                    QStringLiteral("record %1, untouched %2, null %3, zeroIsNull %4, read %5")
                        .arg(c.record)
                        .arg(c.untouched)
                        .arg(c.null)
                        .arg(c.zeroIsNull)
                        .arg(read);
                const Outcome outcome = c.outcomes[read];
                QVERIFY2(reads == (outcome == Keeps ? 0 : 1), qPrintable(name));
                // Refuses, Writes and Skips all hand back the literal that was read, so a refused
                // value comes back as Unreadable.
                const Literal expected = outcome == Keeps ? stored : outcome == LeavesOut ? LeftOut : given;
                QVERIFY2(decided.literal == expected, qPrintable(name));
                // Written is also true for Refuses and LeavesOut. The flag alone does not mean
                // that there is a value to store; the literal has to be looked at too.
                QVERIFY2(decided.written == (outcome != Keeps && outcome != Skips), qPrintable(name));
            }
        }
    }
};

TAVERNWICK_TEST(WhatPostWritesTest)
#include "WhatPostWritesTest.moc"
