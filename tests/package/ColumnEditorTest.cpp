/*
 * Tests the editor of a grid's columns through its own widgets. Each test puts a grid on a form,
 * opens a TCollectionEditor on the grid's columns and finds the editor's buttons, fields and notes
 * by object name. What the tests do in the editor is then checked in the grid as well as in the
 * editor, since both work on the same collection.
 */
#include <support/Form.h>
#include <support/Input.h>
#include <support/Test.h>

#include <tavernwick/grid/QDBGrid.h>
#include <tavernwick/platform/collections/CollectionEditor.h>

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>

using namespace tavernwick;
using namespace tavernwick::test;

class ColumnEditorTest : public QObject
{
    Q_OBJECT

private slots:
    void theButtonsSpeakDesignersLanguage_data()
    {
        QTest::addColumn<QLocale::Language>("language");
        QTest::addColumn<QString>("buttons");
        QTest::newRow("English") << QLocale::English << "Add Remove Up Down";
        QTest::newRow("German, which the library has not") << QLocale::German << "Add Remove Up Down";
        QTest::newRow("Japanese") << QLocale::Japanese << "追加 削除 上へ 下へ";
    }
    void theButtonsSpeakDesignersLanguage()
    {
        QFETCH(QLocale::Language, language);
        QFETCH(QString, buttons);
        // A default-constructed QLocale is a copy of the current default, so this must come before
        // setDefault.
        const QLocale before;
        QLocale::setDefault(QLocale(language));
        // QCOMPARE returns from the function when it fails. The guard restores the locale even
        // then, so that later tests do not run in this language.
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        Form form;
        auto* grid = form.Add<TQDBGrid>("grid");
        TCollectionEditor editor(grid->GetGridColumns());
        QStringList shown;
        for (const char* name : {"add", "remove", "up", "down"})
            shown << editor.findChild<QAbstractButton*>(name)->text();
        QCOMPARE(shown.join(u' '), buttons);
    }

    void whatAChangeOfKindResetsIsShownBelowIt()
    {
        Form form;
        auto* grid = form.Add<TQDBGrid>("grid");
        grid->setProperty("GridColumns", R"([{},{"NumericType":"ntgZeroFillInteger","MaxValue":9999}])");
        TCollectionEditor editor(grid->GetGridColumns());
        Activate(editor);
        // Row 1 is the second column, the one stored with a MaxValue of 9999.
        editor.findChild<QListWidget*>()->setCurrentRow(1);
        const auto note = [&](const char* property) {
            auto* label = editor.findChild<QLabel*>(QString(property) + "Note");
            // A hidden label counts as no note, whatever text it still holds. A child is visible
            // only while its window is, so the editor has to be on the screen.
            return label->isVisible() ? label->text() : QString();
        };

        editor.findChild<QWidget*>("NumericType")->setFocus();
        Type("{Down}"); // to ntgExtend
        // The new kind replaces the 9999 by the largest 32-bit integer, and the note must name
        // both numbers.
        QCOMPARE(grid->GetGridColumns()[1].GetMaxValue(), 2147483647);
        QVERIFY2(note("NumericType").contains("MaxValue は 9999 から 2147483647 に"),
                 qPrintable(note("NumericType")));

        // A change of another property must take the old note away and leave none of its own.
        editor.findChild<QWidget*>("Width")->setFocus();
        Type("{Ctrl+A}90{Return}");
        QCOMPARE(note("NumericType"), "");
        QCOMPARE(note("Width"), "");
    }

    void removingEveryColumnLeavesTheGridOneColumnWithItsItem()
    {
        Form form;
        auto* grid = form.Add<TQDBGrid>("grid");
        grid->setProperty("GridColumns", R"([{"Text":"first"},{"Text":"second"}])");
        TCollectionEditor editor(grid->GetGridColumns());
        Activate(editor);
        auto* list = editor.findChild<QListWidget*>();
        // Of two columns the first click leaves "second". The next two clicks each remove the last
        // column, and the count must still be 1 in the grid, the collection and the list.
        for (const int remaining : {1, 1, 1}) {
            list->setCurrentRow(0);
            Click(editor.findChild<QWidget*>("remove"));
            QCOMPARE(grid->GetColCount(), remaining);
            QCOMPARE(grid->GetGridColumns().GetCount(), remaining);
            QCOMPARE(list->count(), remaining);
        }
        // An empty text shows that the column left is a new one and not "second", which the count
        // alone would not tell.
        QCOMPARE(grid->GetGridColumns()[0].GetText(), "");

        // An empty list set as a property must also leave the collection and the grid with equal
        // counts.
        grid->setProperty("GridColumns", "[]");
        QCOMPARE(grid->GetGridColumns().GetCount(), grid->GetColCount());
    }
};

TAVERNWICK_TEST(ColumnEditorTest)
#include "ColumnEditorTest.moc"
