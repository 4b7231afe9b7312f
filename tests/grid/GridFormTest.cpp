/*
 * Checks how column settings travel between stored text, a live grid, the collection editor and
 * the form designer. Settings are written as JSON with single quotes for legibility, and these
 * become double quotes before use. A grid comes from a loaded form, from a Sheet or from a
 * designed form, and is then read back through its getters and its GridColumns property. Where a
 * Notices object is present it gathers messages and exceptions, so that a test can count them or
 * demand that there were none.
 */
#include "Sheet.h"

#include <support/Designer.h>

#include <tavernwick/platform/collections/CollectionEditor.h>
#include <tavernwick/platform/data/ClientDataSet.h>

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <QUndoStack>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionManager>

using namespace tavernwick;
using namespace tavernwick::test;

class GridFormTest : public QObject
{
    Q_OBJECT

    static QString GridForm(QString columns, const QString& before = {})
    {
        // Whatever is passed in before is stored ahead of GridColumns, so the other properties
        // come first in the form text.
        return StoredForm(StoredComponent(
            "TQDBGrid", "grid", before + Stored("GridColumns", "string", columns.replace(u'\'', u'"'))));
    }

    // Each input of the editor is found by the name of the property it edits, so the name given
    // must match a child widget exactly. The keys go to whatever has the focus, hence the focus is
    // set first.
    static void Enter(QWidget& editor, const QString& property, const QString& keys)
    {
        editor.findChild<QWidget*>(property)->setFocus();
        Type(keys);
    }

    static void Press(QWidget& editor, const QString& button)
    {
        Click(editor.findChild<QPushButton*>(button));
    }

private slots:
    void aStoredGridComesBackWhole()
    {
        const Notices notices;
        const auto form =
            LoadForm(GridForm("[{'AutoSequence':1},{},{'Stay':false,'FixedText':'円','FixedFontHeight':-9,'"
                              "FixedFontColor':'#ff0000'},"
                              "{'fpLength':2,'MaxLength':0,'MaxValue':0,'NumericType':'ntgCurrency','DataSet'"
                              ":'items','ExitKeys':''}]",
                              Stored("RowCount", "number", "3") + Stored("FixedCols", "number", "2")));
        // The data set is created after the form was loaded, so the stored name 'items' can't be
        // resolved while loading. The column has to find the object later, when GetDataSet is
        // asked.
        auto* items = new TClientDataSet(form.get());
        items->setObjectName("items");
        TQDBGrid& grid = *form->findChild<TQDBGrid*>();
        QCOMPARE(grid.GetFixedCols(), 2);
        QCOMPARE(grid.GetCells(0, 2), "2");
        // Columns 0 and 1 are fixed and column 2 has Stay off, so the first cell that can take the
        // cursor is in column 3.
        QCOMPARE(grid.GetCursor(), QPoint(3, 1));

        // The first round checks what loading produced. Then the property is written back with its
        // own value, and the second round checks that nothing was lost on the way out and in
        // again.
        for (int round = 0; round < 2; ++round) {
            const TGridColumns& columns = grid.GetGridColumns();
            QCOMPARE(columns[2].GetFixedText(), "円");
            QCOMPARE(columns[2].GetFixedFontHeight(), -9);
            // The text has red in its first two digits, while TColor has red in its lowest byte,
            // so '#ff0000' becomes 0x0000FF.
            QCOMPARE(columns[2].GetFixedFontColor(), TColor(0x0000FF));
            QCOMPARE(columns[2].GetCellColor(), clWindow);
            QCOMPARE(columns[3].GetfpLength(), 2);
            // Zero limits and an empty set of exit keys are real settings and must not be replaced
            // by defaults.
            QVERIFY(columns[3].GetMaxValue() == 0 && columns[3].GetMaxLength() == 0 &&
                    !columns[3].GetExitKeys());
            QCOMPARE(columns[3].GetDataSet(), items);
            grid.setProperty("GridColumns", grid.property("GridColumns"));
        }
        QCOMPARE(notices.messages + notices.exceptions, QStringList());
    }

    void aSavedTextReadsBackTheSame()
    {
        const Notices notices;
        // The settings in each text bear on one another: a minimum above the maximum, as with 10
        // and 5, a negative minimum beside various CharTypes, or a NumericType that comes after a
        // limit. Setting one may therefore alter another, depending on the order.
        const QString stored[] = {
            "[{'NumericType':'ntgInteger','CharTypes':'ctgMinus','MinValue':10,'MaxValue':5}]",
            "[{'NumericType':'ntgExtend','MinValue':-5,'MaxValue':-10,'fpLength':3}]",
            "[{'NumericType':'ntgZeroFillInteger','CharTypes':'ctgMinus|ctgConmma','MinValue':-3}]",
            "[{'MaxValue':5,'NumericType':'ntgCurrency','MinValue':7,'CharTypes':''}]",
        };
        for (QString text : stored) {
            TQDBGrid grid;
            TGridColumns& columns = grid.GetGridColumns();
            columns.SetText(text.replace(u'\'', u'"'));
            // The first reading may adjust the settings, so the saved text is compared with its
            // own second saving and not with the text put in.
            const QString saved = columns.GetText();
            columns.SetText(saved);
            QCOMPARE(columns.GetText(), saved);
        }
    }

    void eraCellsFollowTheDefaultTableOrTheOneStoredWithTheForm()
    {
        const QString column = "[{},{'Text':'due','NumericType':'ntgWareki','Width':200}]";
        const QString heisei = "<string>1=明治</string><string>2=大正</string><string>3=昭和</string>"
                               "<string>4=平成</string><string>1S=1867</string><string>2S=1911</string>"
                               "<string>3S=1925</string><string>4S=1988</string><string>1G=-11435</string>"
                               "<string>2G=4595</string><string>3G=9856</string><string>4G=32516</string>"
                               "<string>年=年</string><string>月=月</string><string>日=日</string>";
        // The fields are the stored table, the typed code, the code got back from the date, and
        // the text shown. A code is one digit for the era, then two each for year, month and day.
        // With the stored table of four eras 4381230 stays in era 4, as there is no fifth to move
        // it to.
        const std::tuple<QString, QString, QString, QString> cases[] = {
            {"", "5081230", "5081230", "令和 8年12月30日"},
            {"", "4310501", "5010501", "平成31年 5月 1日"}, // an old code still reads right
            {heisei, "4381230", "4381230", "平成38年12月30日"},
        };
        for (const auto& [stored, typed, code, shown] : cases) {
            // With no stored table the property is left out altogether, so the grid falls back on
            // its default one.
            const auto form =
                LoadForm(GridForm(column, stored.isEmpty() ? "" : Stored("GStrings", "stringlist", stored)));
            TQDBGrid& grid = *form->findChild<TQDBGrid*>();
            Activate(*form);
            grid.SetFocus();
            Type(typed + "{Return}");
            QString text;
            // The date and the shown text come from the same call, the text through the last
            // argument.
            const TDateTime date = grid.GetDate("due", 1, text);
            QCOMPARE(text, shown);
            QCOMPARE(grid.DateToWareki(date), code);
        }
    }

    void malformedSettingsAreReportedAndLoseNoCell()
    {
        Sheet sheet;
        sheet.Fill("a,b|c,d");
        const QVariant columns = sheet.grid->property("GridColumns");
        // These range from broken JSON and wrong nesting to unknown names, wrong types, a number
        // out of range and a set in which only one of two keys exists.
        QStringList texts = {"[{}",
                             "{}",
                             "[1]",
                             "[{'Widht':1}]",
                             "[{'Width':'wide'}]",
                             "[{'Width':1e99}]",
                             "[{'NumericType':'ntgNone'}]",
                             "[{'CellColor':'?'}]",
                             "[{'ExitKeys':'ekgUp|x'}]"};
        for (QString& text : texts)
            sheet.grid->setProperty("GridColumns", text.replace(u'\'', u'"'));
        sheet.grid->setProperty("GStrings", QStringList{"1=A", "1G=never"});
        // Each text gives one exception and the bad GStrings list gives one more, so the nine
        // texts here make ten.
        QCOMPARE(sheet.notices.exceptions.size(), texts.size() + 1);
        // A refused text must leave the old columns whole, with no part of it applied.
        QCOMPARE(sheet.grid->property("GridColumns"), columns);
        QCOMPARE(sheet.Cells(), "a,b|c,d");
    }

    void theEditorAddsRemovesReordersAndSets()
    {
        Sheet sheet("{'Text':'first'}");
        const QString before = sheet.grid->GetGridColumns().GetText();
        // The editor changes the grid's own columns as it goes, which is why they can be checked
        // below before it is closed.
        TCollectionEditor editor(sheet.grid->GetGridColumns());
        Activate(editor);
        Press(editor, "add");
        Enter(editor, "Text", "price{Return}");
        Enter(editor, "NumericType", "{Down}");
        QCOMPARE(editor.findChild<QLineEdit*>("MaxValue")->text(), "2147483647");
        // The chosen type holds whole numbers, so 99.5 is cut to 99 and not rounded up.
        Enter(editor, "MaxValue", "{Ctrl+A}99.5{Return}");
        QCOMPARE(editor.findChild<QLineEdit*>("MaxValue")->text(), "99");
        Enter(editor, "Need", " ");
        // One click on the first box takes one key out of the set; the five keys expected below
        // don't include ekgReturn.
        editor.findChild<QWidget*>("ExitKeys")->findChild<QCheckBox*>()->click();
        Enter(editor, "Lookup", "a{Return}b");
        // No Return follows, so pressing "up" has to take the width over before it moves the
        // column.
        Enter(editor, "Width", "{Ctrl+A}90");
        Press(editor, "up");

        const TGridColumn& column = sheet.Column(1);
        QCOMPARE(sheet.grid->GetCells(1, 0) + sheet.grid->GetCells(2, 0), "pricefirst");
        QCOMPARE(sheet.grid->GetColWidths(1), 90);
        QVERIFY(column.GetNeed() && column.GetExitKeys() == (ekgRight | ekgLeft | ekgUp | ekgDown | ekgTab));
        QCOMPARE(column.GetLookup().Lines(), (QStringList{"a", "b"}));

        // After the column is moved back, the two removals take it and 'first' away, leaving just
        // the fixed column. Rejecting must then rebuild the columns from the state at opening.
        Press(editor, "down");
        Press(editor, "remove");
        Press(editor, "remove");
        QCOMPARE(sheet.grid->GetGridColumns().GetCount(), 1);
        editor.reject();
        QCOMPARE(sheet.grid->GetGridColumns().GetText(), before);
        QCOMPARE(sheet.grid->GetFixedCols(), 1);
    }

    void designerOpensTheEditorSavesAndUndoes()
    {
        const Notices notices;
        DesignedForm designed(GridForm("[{},{'NumericType':'ntgInteger'}]"));
        auto* grid = designed.Find<TQDBGrid>("grid");
        // A limit of -3e9 lies below the smallest 32-bit integer, which the designer refuses with
        // a message.
        grid->GetGridColumns()[1].SetMinValue(-3e9);
        QCOMPARE(notices.messages, QStringList{"設計時には-2147483648～2147483647しか指定できません。"});

        auto* menu = qt_extension<QDesignerTaskMenuExtension*>(FormEditor()->extensionManager(), grid);
        QVERIFY(menu);
        // The timer is set before the action is triggered, because the editor has to be open when
        // this code looks for it among the children of the form window.
        QTimer::singleShot(0, [&] {
            auto& editor = *designed.Window()->findChild<TCollectionEditor*>();
            Activate(editor);
            Press(editor, "add");
            Enter(editor, "Text", "備考");
            editor.accept();
        });
        menu->preferredEditAction()->trigger();

        // The columns are saved as a string marked as not to be translated.
        QVERIFY(designed.Save().contains("notr=\"true\">[{"));
        const auto form = LoadForm(designed.Save());
        QCOMPARE(form->findChild<TQDBGrid*>()->GetFieldIndex("備考"), 2);
        QCOMPARE(form->findChild<TQDBGrid*>()->GetOptions(), grid->GetOptions());
        // All that was done in the editor counts as one step, so a single undo brings back the two
        // columns.
        designed.Window()->commandHistory()->undo();
        QCOMPARE(grid->GetColCount(), 2);
    }
};

TAVERNWICK_TEST(GridFormTest)
#include "GridFormTest.moc"
