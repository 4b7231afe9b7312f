/*
 * Checks that the numeric settings of a TQEdit keep one another in range and survive being saved
 * and loaded. Limits() turns the settings into one line of text, which both tests compare. The
 * first test applies words in sequence through SetUp, and the second works on a designed form.
 */
#include "Fields.h"

#include <support/Designer.h>

using namespace tavernwick;
using namespace tavernwick::test;

namespace {

// Writes one sign for each of the five low bits of the character types, lowest first: with only
// bits 0 and 2 set the result ends in [.,].
QString Limits(const TQEdit& edit)
{
    QString signs;
    for (int bit = 0; bit < 5; ++bit)
        signs += edit.GetCharTypes() & TCharType(1 << bit) ? QString(".-,'q"[bit]) : QString();
    return QString("%1..%2 len=%3 fp=%4 [%5]")
        .arg(edit.GetMinValue())
        .arg(edit.GetMaxValue())
        .arg(edit.GetMaxLength())
        .arg(edit.GetfpLength())
        .arg(signs);
}

} // namespace

class PropertiesTest : public QObject
{
    Q_OBJECT

private slots:
    // Words apply from left to right, so their order matters. With a minimum of 10, max=5 is
    // raised to 10 and a message appears, giving 10..10. An fp of 11 or -1 leaves the earlier 3 in
    // place. For a maximum of 1000000 and fp=2, the length 12 is that of "1,000,000.00".
    void settersConstrainOneAnother()
    {
        struct Case {
            const char *setUp, *limits, *message = "";
        };
        const Case cases[] = {
            {"", "0..0 len=0 fp=0 [.-,'q]"},
            {"max=5 ntDateymd", "0..0 len=10 fp=0 []"},
            {"ntTimehms ntDontCare", "0..0 len=0 fp=0 []"},
            {"ntExtend fp=2 ntCurrency", "0..0 len=0 fp=2 [.-,]"},
            {"ntExtend fp=2 ntInteger", "0..0 len=0 fp=0 [-,]"},
            {"ntInteger max=99 min=-5 ntZeroFillInteger", "0..99 len=2 fp=0 []"},
            {"ntInteger fp=3", "0..0 len=0 fp=0 [-,]"},
            {"ntExtend len=4 fp=3 fp=11 fp=-1", "0..0 len=9 fp=3 [.-,]"},
            {"ntExtend fp=3 fp=0", "0..0 len=0 fp=0 [-,]"},
            {"ntCurrency fp=2 max=1000000", "0..1000000 len=12 fp=2 [.,]"},
            {"ntCurrency fp=2 max=1000000 min=-5", "-5..1000000 len=10 fp=2 [.-,]"},
            {"ntCurrency min=-1000 max=5", "-1000..5 len=7 fp=0 [.-,]"},
            {"ntInteger max=99 min=10 max=5", "10..10 len=2 fp=0 [-,]", "最大値が最小値を下回っています"},
            {"ntExtend max=9 min=10", "9..9 len=1 fp=0 [.,]", "最小値が最大値を上回っています"},
            {"ntZeroFillInteger min=-1", "0..0 len=0 fp=0 []", "ZeroFillInteger にはマイナスは使えません"},
        };
        for (const Case& c : cases) {
            // Made anew for each row, so rows without a message also prove that none was shown.
            Notices notices;
            TQEdit edit;
            QCOMPARE(c.setUp + (": " + Limits(*SetUp(&edit, c.setUp))), c.setUp + QString(": ") + c.limits);
            QCOMPARE(notices.messages.join(""), c.message);
        }
    }

    void aDesignedFormComesBackTheSame()
    {
        DesignedForm designed(StoredForm(StoredComponent("TQEdit", "price") +
                                         StoredComponent("TQEdit", "code") +
                                         StoredComponent("TQComboBox", "unit")));
        auto* price = designed.Find<TQEdit>("price");
        auto* code = designed.Find<TQEdit>("code");
        designed.Set(price, "NumericType", ntCurrency);
        designed.Set(price, "fpLength", 2);
        designed.Set(price, "MaxValue", 1000000LL);
        designed.Set(price, "Alignment", taRightJustify);
        designed.Set(price, "mvRight", "unit");
        designed.Set(code, "NumericType", ntZeroFillInteger);
        designed.Set(code, "MaxValue", 999LL);
        designed.Set(code, "MinValue", 1LL);
        // Renames the target after price was linked to it by its old name; the saved form has to
        // refer to the new one.
        designed.Find<TQComboBox>("unit")->setObjectName("renamed");
        const QString saved = designed.Save();
        // Loading and saving again must give the same text, so no setter may alter a stored value
        // on the way in.
        QCOMPARE(DesignedForm(saved).Save(), saved);

        const auto form = LoadForm(saved);
        const auto* loaded = form->findChild<TQEdit*>("price");
        QCOMPARE(Limits(*loaded), "0..1000000 len=12 fp=2 [.,]");
        QCOMPARE(Limits(*form->findChild<TQEdit*>("code")), "1..999 len=3 fp=0 []");
        QCOMPARE(loaded->GetmvRight(), form->findChild<TQComboBox*>("renamed"));
        QVERIFY(loaded->GetmvRight() && !loaded->GetTabStop() && !loaded->GetAutoSelect());
    }
};

TAVERNWICK_TEST(PropertiesTest)
#include "PropertiesTest.moc"
