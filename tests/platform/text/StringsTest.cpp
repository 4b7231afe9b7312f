/*
 * Checks trimming, the string list as a table of names and values, and the conversion to and from
 * code page 932. The list test is one sequence in which each step builds on the lines left by the
 * one before.
 */
#include <support/Test.h>

#include <tavernwick/platform/Exception.h>
#include <tavernwick/platform/text/Blanks.h>
#include <tavernwick/platform/text/CodePage.h>
#include <tavernwick/platform/text/StringList.h>

using namespace tavernwick;

class StringsTest : public QObject
{
    Q_OBJECT

private slots:
    void trimKeepsTheFullWidthSpace() { QCOMPARE(Trim("\x01 　a b\t\r\n"), "　a b"); }

    void listServesAsTableAndReportsChanges()
    {
        TStringList list;
        int changes = 0;
        list.OnChange = [&] { ++changes; };
        list.SetText("1S=a=b\r\n1=first\n1=second\rplain\r\n");
        QCOMPARE(list.GetCount(), 4);
        // Names match regardless of case, and only the first equals sign separates, so the value
        // keeps its own.
        QCOMPARE(list.GetValue("1s"), "a=b");
        QCOMPARE(list.GetValue("1"), "first");
        QCOMPARE(list.GetValue("plain"), "");

        // An empty value removes the first line of that name; "1=second" stays. With SetText, the
        // three calls make four changes.
        list.SetValue("1", "");
        list.SetValue("1S", "c");
        list.SetValue("年", "d");
        QCOMPARE(list.GetText(), "1S=c\r\n1=second\r\nplain\r\n年=d\r\n");
        QCOMPARE(changes, 4);
        QVERIFY_THROWS_EXCEPTION(EListError, list.Put(4, "x"));
    }

    void convertsCodePage932()
    {
        const QString text = QString("A\\~\x1A\x1C\x7Fｱ点①髙～") + QChar::Null;
        const QByteArray bytes = QByteArray::fromHex("415c7e1a1c7f b1 935f 8740 fbfc 8160 00");
        QCOMPARE(ToCodePage932(text).toHex(), bytes.toHex());
        QCOMPARE(FromCodePage932(bytes), text);
        // The emoji is a surrogate pair but yields one question mark, as does the lone surrogate.
        QCOMPARE(ToCodePage932(QString("é😀한") + QChar(0xD800) + "a"), "????a");
        QCOMPARE(FromCodePage932("\x93 \x93"), "\uFFFD \uFFFD");
    }
};

TAVERNWICK_TEST(StringsTest)
#include "StringsTest.moc"
