/*
 * Checks both directions of a choice: which entry or button a fetched value selects, and which SQL
 * literal the user's choice gives. A test makes a ColumnDesk for a field type, adds controls for
 * column V, sets how the item reads its entries, fetches a value and then changes the choice by
 * key, click or call. Literal() reports the outcome, with "refused" where Post rejects the value.
 * The controls must be added before the first call of Item(), Store(), Fetch() or Literal(), since
 * that call binds them.
 */
#include "Desks.h"

#include <support/Input.h>
#include <support/Test.h>

#include <tavernwick/platform/controls/CheckListBox.h>
#include <tavernwick/platform/controls/RadioGroup.h>

#include <QCheckBox>
#include <QRadioButton>

using namespace tavernwick;
using namespace tavernwick::test;

class ChoiceBindingTest : public QObject
{
    Q_OBJECT

    /// Fetch of `stored` chooses the second of three entries, and choosing the third gives `literal`.
    struct Choice {
        TIntegerType mode;
        TFieldType type;
        QStringList entries;
        QString stored, literal;
    };

    // Gives one mark per button in list order, so "-x-" means that the second of three alone is
    // ticked.
    static QString Ticks(const QList<QAbstractButton*>& buttons)
    {
        QString ticks;
        for (const QAbstractButton* button : buttons)
            ticks += button->isChecked() ? 'x' : '-';
        return ticks;
    }

    // Sends real key strokes, which need an active window and the focus. With empty keys it only
    // moves the focus.
    static void Press(QWidget* control, const QString& keys)
    {
        Activate(*control->window());
        control->setFocus();
        Type(keys);
    }

private slots:
    void aListWritesThePartThatFetchCompares()
    {
        const QStringList coded{"甲=5", "乙=0", "丙=07"};
        // With itInteger the entry's text counts: "B" finds "b" regardless of case, the quote in
        // "c'" is doubled, and "1,000" loses its comma in an integer column. With itItemIndex an
        // integer column holds position plus offset, so entry 1 is 1 + 10 = 11, whereas a text
        // column still holds the text. itValues takes the part after "=" and itValuesName the part
        // before it. "丙" has no "=", so as a value it is refused. In the bytes row, "B" is the
        // byte 0x42 and so finds the second name.
        const Choice cases[] = {
            {itInteger, ftWideString, {"a", "b", "c'"}, "B", "N'c'''"},
            {itInteger, ftInteger, {"5", "0", "1,000"}, "0", "1000"},
            {itItemIndex, ftInteger, coded, "11", "12"},
            {itItemIndex, ftString, {"a", "b", "c"}, "b", "'c'"},
            {itValues, ftInteger, coded, "0", "7"},
            {itValues, ftString, coded, "0", "'07'"},
            {itValues, ftInteger, {"甲=5", "乙=6", "丙"}, "6", "refused"},
            {itValuesName, ftString, coded, "乙", "'丙'"},
            {itValuesName, ftInteger, {"1=甲", "2=乙", "3=丙"}, "2", "3"},
            {itValuesName, ftBytes, {"0x41=A", "0x42=B", "0x43=C"}, "B", "0x43"},
        };
        for (const auto& [mode, type, entries, stored, literal] : cases) {
            ColumnDesk desk(type);
            auto* combo = desk.Bind<QComboBox>("V");
            // Added without a column name, so the automatic setup does not bind these two.
            // SetControl below hands the one item to each control in turn.
            auto* ours = desk.Add<TQComboBox>("ours");
            auto* list = desk.Add<QListWidget>("list");
            combo->addItems(entries);
            ours->addItems(entries);
            list->addItems(entries);
            desk.Item().SetIntegerType(mode);
            desk.Item().SetIndexOffset(10);
            for (QWidget* control : QWidgetList{combo, ours, list}) {
                desk.Item().SetControl(control);
                desk.Fetch(stored);
                // The match may be looser than equality, as with "B" and "b", yet a value that was
                // just fetched must not count as changed.
                QVERIFY(!desk.Item().GetDifferent());
                QCOMPARE(control == list ? list->currentRow()
                                         : static_cast<QComboBox*>(control)->currentIndex(),
                         1);
                control == ours ? ours->setCurrentIndex(2) : Press(control, "{Down}");
                QCOMPARE(desk.Literal(), literal);
            }
        }
    }

    void aValueOutsideTheListSelectsNothingAndSurvives()
    {
        ColumnDesk desk(ftInteger);
        auto* combo = desk.Bind<QComboBox>("V");
        combo->setEditable(true);
        combo->addItems({"a", "b", "c"});
        desk.Item().SetIntegerType(itItemIndex);
        // Entries 0 to 2 now stand for 1 to 3.
        desk.Item().SetIndexOffset(1);
        QString shown;
        // 3 selects entry 2, "c". 0 gives -1 and 4 gives 3, both outside the list. Each of these
        // follows a value that does select, so a choice left over would show in the text.
        for (const int stored : {3, 0, 1, 2, 4}) {
            desk.Fetch(Decimal(stored));
            shown += combo->currentText() + '|';
        }
        QCOMPARE(shown, "c||a|b||");
        // The combo shows nothing, but an untouched record must keep its 4.
        QCOMPARE(desk.Literal(), "4");

        // The record changes to 1 behind the empty combo, so the item now differs. No selection is
        // -1, and -1 + 1 gives 0, which the next setting turns into null.
        desk.Store(Decimal(1));
        QCOMPARE(desk.Literal(), "0");
        desk.Item().SetZeroAndNullIsNull(true);
        QCOMPARE(desk.Literal(), "null");
        // Typed text is looked up among the entries: "c" is entry 2, hence 3, while "z" is in no
        // entry.
        Retype(combo, "c");
        QCOMPARE(desk.Literal(), "3");
        Retype(combo, "z");
        QCOMPARE(desk.Literal(), "refused");

        auto* list = desk.Add<QListWidget>("list");
        list->addItems({"a", "b"});
        desk.Item().SetControl(list);
        desk.Fetch(Decimal(2));
        desk.Fetch({});
        // Focus alone makes the first row of a Qt item view current without selecting it. That
        // must not pass for a choice.
        Press(list, "");
        QCOMPARE(desk.Literal(), "null");
    }

    void aRadioGroupWritesWhatFetchReadsBack()
    {
        const QStringList sizes{"大", "中", "小"};
        // Unlike a list, a radio group writes its position plus offset to a text column too, here
        // as '12'. With itValues it writes the caption.
        const Choice cases[] = {
            {itInteger, ftInteger, sizes, "11", "12"},
            {itItemIndex, ftString, sizes, "11", "'12'"},
            {itValues, ftWideString, sizes, "中", "N'小'"},
        };
        for (const auto& [mode, type, entries, stored, literal] : cases) {
            ColumnDesk desk(type);
            auto* group = desk.Bind<TRadioGroup>("V");
            group->SetItems(entries);
            desk.Item().SetIntegerType(mode);
            desk.Item().SetIndexOffset(10);
            // Before a fetch no button is chosen, so there is nothing to write.
            QCOMPARE(desk.Literal(), "");
            desk.Fetch(stored);
            QCOMPARE(group->GetItemIndex(), 1);
            Press(group->findChildren<QRadioButton*>()[2], " ");
            QCOMPARE(desk.Literal(), literal);
        }
    }

    void thePreviousRecordsChoiceIsNeitherShownNorPosted()
    {
        // The same steps must give the same results for two separate radio buttons bound to V and
        // for one TRadioGroup.
        for (const bool loose : {false, true}) {
            ColumnDesk desk(ftString);
            if (loose)
                desk.Bind<QRadioButton>("V", 0, "A"), desk.Bind<QRadioButton>("V", 1, "B");
            else
                desk.Bind<TRadioGroup>("V")->SetItems({"A", "B"});
            const auto buttons = desk.findChildren<QAbstractButton*>();
            desk.Item().SetIntegerType(itValues);
            desk.Item().SetZeroAndNullIsNull(true);

            buttons[0]->click();
            desk.frontEnd.Fetch(); // without a record, the form's preset stays
            QCOMPARE(desk.Literal(), "'A'");
            // A record with a null, unlike no record at all, does clear the preset.
            desk.Fetch({});
            QCOMPARE(desk.Literal(), "null");

            // No button stands for "obsolete". If B stayed ticked, the next Post would write the
            // earlier record's value into this one.
            desk.Fetch(QString("B"));
            desk.Fetch(QString("obsolete"));
            QCOMPARE(Ticks(buttons), "--");
            // The unmatched value does not count as changed either.
            QVERIFY(!desk.Item().GetDifferent());
            buttons[1]->click();
            QCOMPARE(desk.Literal(), "'B'");
        }
    }

    void aTextTypedBesideTheButtonsOfAGroupIsPosted()
    {
        // An edit and two radio buttons bound to the same column act as one group. The help
        // context gives each button its value.
        ColumnDesk desk(ftInteger);
        auto* other = desk.Bind<QLineEdit>("V", 0);
        desk.Bind<QRadioButton>("V", 1);
        auto* second = desk.Bind<QRadioButton>("V", 2);
        desk.Fetch(Decimal(1));
        second->click();
        QCOMPARE(desk.Literal(), "2");
        desk.Fetch(Decimal(1));
        // The stored 1 belongs to the first button, but the typed text takes precedence. It comes
        // out quoted although the column is an integer.
        Retype(other, "7");
        QCOMPARE(desk.Literal(), "'7'");
    }

    void aSingleCheckBoxIsAFlag()
    {
        const struct {
            TIntegerType mode;
            TFieldType type;
            QString caption, stored;
            bool checked;
            // With itInteger the box stands for 1 and 0. 2 ticks it, but 256 does not, its low
            // eight bits being zero. With itValues the caption is the value of a ticked box, and
            // for an integer column it must be a number: "-8" passes, while "8, PRICE=0" would add
            // an assignment to the statement and is refused. A date column gets no literal at all.
            QString toggled;
        } cases[] = {
            {itInteger, ftInteger, "", "2", true, "0"},
            {itInteger, ftInteger, "", "256", false, "1"},
            {itInteger, ftWideString, "", "1", true, "'0'"},
            {itInteger, ftWideString, "", "0", false, "'1'"},
            {itValues, ftWideString, "済", "未", false, "N'済'"},
            {itValues, ftInteger, "-8", "0", false, "-8"},
            {itValues, ftInteger, "8, PRICE=0", "0", false, "refused"},
            {itInteger, ftBoolean, "", "0", false, "1"},
            {itInteger, ftDate, "", "2009/2/3", false, ""},
        };
        for (const auto& [mode, type, caption, stored, checked, toggled] : cases) {
            ColumnDesk desk(type);
            auto* box = desk.Bind<QCheckBox>("V");
            box->setText(caption);
            // Starts from the opposite state, so that Fetch has to change the box.
            box->setChecked(!checked);
            desk.Item().SetIntegerType(mode);
            desk.Fetch(stored);
            QCOMPARE(box->isChecked(), checked);
            QVERIFY(!desk.Item().GetDifferent());
            Press(box, " ");
            QCOMPARE(desk.Literal(), toggled);
        }
    }

    void aSingleRadioButtonIsClearedAlthoughItHasSiblings()
    {
        ColumnDesk desk(ftInteger);
        auto* button = desk.Bind<QRadioButton>("V");
        desk.Add<QRadioButton>("sibling");
        desk.Fetch(Decimal(1));
        QVERIFY(button->isChecked());
        desk.Fetch(Decimal(0));
        // Qt does not let setChecked(false) clear the checked button of an exclusive group. The
        // button must come out cleared and still exclusive, or the siblings would stop excluding
        // each other afterwards.
        QVERIFY(!button->isChecked() && button->autoExclusive());
    }

    void eachMemberOfAGroupStandsForOneValue()
    {
        // The value of a member is its help context, its position, its help keyword or its
        // caption, depending on the mode. Keywords are matched and written in upper case: "key30"
        // gives 'KEY30'.
        const Choice cases[] = {
            {itInteger, ftInteger, {}, "20", "30"},           {itInteger, ftString, {}, "20", "'30'"},
            {itItemIndex, ftInteger, {}, "1", "2"},           {itValues, ftString, {}, "KEY20", "'KEY30'"},
            {itValuesName, ftString, {}, "no.20", "'no.30'"},
        };
        for (const Choice& choice : cases) {
            for (const bool radio : {true, false}) {
                ColumnDesk desk(choice.type);
                QList<QAbstractButton*> members;
                // The buttons are created as 30, 20, 10 and prepended, so `members` runs 10, 20,
                // 30. Positions follow that order and not the order of creation: member 30 is
                // position 2. The lower-case "v" still finds column V.
                for (const int value : {30, 20, 10}) {
                    const QString keyword = "key" + QString::number(value);
                    members.prepend(
                        radio ? static_cast<QAbstractButton*>(desk.Bind<QRadioButton>("v", value, keyword))
                              : desk.Bind<QCheckBox>("v", value, keyword));
                    members[0]->setText("no." + QString::number(value));
                }
                // Fetch has to clear this tick as well as set its own.
                members[0]->setChecked(true);
                desk.Item().SetIntegerType(choice.mode);
                desk.Fetch(choice.stored);
                QCOMPARE(Ticks(members), "-x-");
                Press(members[2], " ");
                // Radio buttons exclude each other, but two ticked check boxes stand for two
                // values at once. The choice is refused until one is unticked.
                if (!radio) {
                    QCOMPARE(desk.Literal(), "refused");
                    Press(members[1], " ");
                }
                QCOMPARE(desk.Literal(), choice.literal);
            }
        }
    }

    void aGroupWithoutATickComesBackWithoutOne()
    {
        ColumnDesk desk(ftInteger);
        const QList<QAbstractButton*> members{desk.Bind<QCheckBox>("V", 0), desk.Bind<QCheckBox>("V", 1)};
        desk.Fetch(Decimal(1));
        Press(members[1], " ");
        QCOMPARE(desk.Literal(), "null"); // not a figure for which no member stands
        // The null must not tick the member that stands for 0.
        desk.Fetch({});
        QCOMPARE(Ticks(members), "--");
    }

    void eachEntryOfACheckListIsOneBit()
    {
        // "18" means entries 1 and 8, since 0x102 has bits 1 and 8 set. Entries 0 and 9 give
        // 0x201. Bit 60 has no entry among the ten and must survive the change. In byte columns
        // the first byte holds entries 0 to 7, so the same choice is written as 0x0102, and a
        // shorter or null value grows to two bytes. A text column holds that hex form as text.
        const std::tuple<TFieldType, FieldValue, QString, QString> cases[] = {
            // the entries that Fetch ticks, and the literal once entries 0 and 9 alone are
            {ftLargeint, Decimal((1LL << 60) + 0x102), "18", QString::number((1LL << 60) + 0x201)},
            {ftBytes, QByteArray("\x02\x01"), "18", "0x0102"},
            {ftVarBytes, QByteArray("\x02"), "1", "0x0102"},
            {ftBytes, {}, "", "0x0102"},
            {ftBlob, QByteArray("\x02\x01"), "18", "0x0102"},
            {ftWideString, QString("0x0201"), "18", "'0x0102'"},
            {ftWideString, {}, "", "'0x0102'"},
        };
        for (const auto& [type, stored, fetched, literal] : cases) {
            ColumnDesk desk(type);
            auto* list = desk.Bind<TCheckListBox>("V");
            // A list without entries gives no literal.
            QCOMPARE(desk.Literal(), "");
            list->addItems(QStringList(10, "entry"));
            // No case fetches entry 9, so this tick shows up in `ticked` if Fetch fails to clear
            // it.
            list->SetChecked(9, true);
            desk.Fetch(stored);
            QString ticked;
            for (int i = 0; i < list->count(); ++i) {
                // Each entry is read before the next line overwrites it with the new choice.
                ticked += list->GetChecked(i) ? QString::number(i) : "";
                list->SetChecked(i, i == 0 || i == 9);
            }
            QCOMPARE(ticked, fetched);
            QCOMPARE(desk.Literal(), literal);
        }
    }
};

TAVERNWICK_TEST(ChoiceBindingTest)
#include "ChoiceBindingTest.moc"
