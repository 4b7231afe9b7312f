/*
 * Switches the options of a directory view one by one and checks what changes on the screen, in
 * the outline or in the events. Looks are judged by grabbing the viewport and measuring where a
 * given colour or any ink appears, while behaviour is driven by typed keys and clicks. A test
 * builds its own tree on a scratch drive, so options do not carry over from one to the next.
 */
#include "Tree.h"

#include <support/Input.h>
#include <support/Pixels.h>
#include <support/Test.h>

#include <QApplication>
#include <QScrollBar>
#include <QToolTip>

using namespace tavernwick;
using namespace tavernwick::test;

namespace {

// The default area, with a width and height of -1, makes grab take the whole widget. Pictures
// share the viewport's coordinates with RectOf, so a node's rectangle can be cut out directly.
QImage Picture(const Tree& tree, const QRect& area = {0, 0, -1, -1})
{
    return tree.view->viewport()->grab(area).toImage();
}

} // namespace

class TreeOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void picturesAreScaledAndLetTheBackgroundThrough()
    {
        Tree tree({"a/"});
        const TColor folder = QColor("#f5c04a");
        // Cyan occurs in neither folder nor white, so white found in a node below could come only
        // from the picture's own background.
        tree.view->SetColor(QColor(Qt::cyan));
        tree.ClickButtonOf("[C:]");
        QVERIFY(BoundsOf(Picture(tree, tree.RectOf("[C:]")), folder).isNull());
        for (const int size : {16, 64}) {
            tree.view->SetImageSize(size);
            const QImage node = Picture(tree, tree.RectOf("a"));
            const int width = BoundsOf(node, folder).width();
            QVERIFY(width > size / 2 && width < size);
            QVERIFY(BoundsOf(node, clWhite).isNull());
        }
        // Sizes have a lower bound: 0 ends up as 8.
        tree.view->SetImageSize(0);
        QCOMPARE(tree.view->iconSize(), QSize(8, 8));
    }

    void highlightsTheNodeOrTheRow()
    {
        Tree tree({"a/"});
        QPalette palette = tree.view->palette();
        palette.setColor(QPalette::Highlight, Qt::red);
        tree.view->setPalette(palette);
        // The bounds of the red pixels, null when nothing is highlighted. Red is put into the
        // palette so that no other part of the tree can be mistaken for it.
        const auto highlighted = [&] { return BoundsOf(Picture(tree), QColor(Qt::red)); };

        tree.ClickNode("[C:]");
        // The highlight goes away with the focus until SetHideSelection(false). From there on the
        // focus stays on the edit, so the options alone account for the changes up to setFocus.
        tree.edit->setFocus();
        QVERIFY(highlighted().isNull());
        tree.view->SetHideSelection(false);
        QVERIFY(tree.RectOf("[C:]").contains(highlighted()) && highlighted().width() < 80);
        tree.view->SetRowSelect(true);
        QCOMPARE(highlighted().width(), tree.view->viewport()->width());
        tree.view->SetHideSelection(true);
        QVERIFY(highlighted().isNull());
        tree.view->setFocus();
        QVERIFY(!highlighted().isNull());
    }

    void linesAndButtonsCanBeLeftOut()
    {
        Tree tree({"a/", "b/"});
        tree.ClickButtonOf("[C:]");
        // Looks at the strip from the viewport's edge to the node's left side, where lines and
        // buttons are drawn. "a" has no children and so no button: without lines its strip is
        // empty, while that of "[C:]" still holds the button.
        const auto inkBefore = [&](const QString& text) {
            const QRect node = tree.RectOf(text);
            return !InkBounds(Picture(tree, {0, node.top(), node.left(), node.height()})).isNull();
        };
        QVERIFY(inkBefore("a"));
        tree.view->SetShowLines(false);
        QVERIFY(!inkBefore("a") && inkBefore("[C:]"));
        tree.view->SetShowButtons(false);
        QVERIFY(!inkBefore("[C:]"));
        // With buttons left out, a click at their place must not close the node.
        tree.ClickButtonOf("[C:]");
        QCOMPARE(tree.Outline(), "[C:](a b)");

        const QPoint origin = tree.view->viewport()->pos();
        tree.view->SetBorderWidth(5);
        QCOMPARE(tree.view->viewport()->pos(), origin + QPoint(5, 5));
    }

    void hoveringUnderlinesAndShowsCutTexts()
    {
        // The name is too wide for the view and looks like markup, so its tip has to be escaped or
        // Qt would take it for rich text.
        const std::string wide = "<b>" + std::string(80, 'w');
        Tree tree({"a/", wide + "/"});
        tree.ClickButtonOf("[C:]");
        const QImage plain = Picture(tree);
        QTest::mouseMove(
            tree.form.windowHandle(),
            tree.view->viewport()->mapTo(&tree.form, tree.RectOf("a").topLeft() + QPoint(24, 6)));
        QCOMPARE(Picture(tree), plain);
        tree.view->SetHotTrack(true);
        QVERIFY(Picture(tree) != plain);

        // The help event is sent straight to the viewport, which spares the wait for a hover.
        // QToolTip::text() is shared by the application and tells of a tip still in sight, so the
        // calls that expect none come first.
        const auto tipOf = [&](const QString& text) {
            const QPoint position = tree.RectOf(text).topLeft() + QPoint(30, 5);
            QHelpEvent help(QEvent::ToolTip, position, tree.view->viewport()->mapToGlobal(position));
            QApplication::sendEvent(tree.view->viewport(), &help);
            return QToolTip::text();
        };
        QCOMPARE(tipOf("a"), "");
        tree.view->SetToolTips(false);
        QCOMPARE(tipOf(wide.c_str()), "");
        tree.view->SetToolTips(true);
        QVERIFY(tipOf(wide.c_str()).contains("&lt;b&gt;www"));
    }

    void rowsSpanTheViewAndLongNamesScroll()
    {
        Tree tree({"z" + std::string(80, 'w') + "/"});
        // Added after the tree was built, and read when "[C:]" is opened. The hundred numbers sort
        // before the "z" name and push it out of sight, so the scroll bar has no range until {End}
        // brings the long row into view.
        for (int i = 100; i < 200; ++i)
            tree.drive.Add({std::to_string(i) + "/"});
        tree.ClickButtonOf("[C:]");
        const QScrollBar* across = tree.view->horizontalScrollBar();
        QTRY_COMPARE(tree.view->columnWidth(0), tree.view->viewport()->width());
        // x = 200 is far right of the short text "101", so the click counts only if the row spans
        // the view.
        Click(tree.view->viewport(), QPoint(200, tree.RectOf("101").center().y()));
        QCOMPARE(tree.view->GetDirectory(), "C:\\101\\");
        QCOMPARE(across->maximum(), 0);
        Type("{End}");
        QTRY_VERIFY(across->maximum() > 0);
    }

    void autoExpandFollowsTheSelection()
    {
        Tree tree({"a/b/c/", "x/y/"});
        tree.view->SetAutoExpand(true);
        Type("{Tab}{Down}{Down}");
        QCOMPARE(tree.Outline(), "[C:](a(b(c)) x+)");
        // Selecting x opens it and closes the branch that was left. A click on a button can still
        // close the selected node's parent.
        tree.ClickNode("x");
        QCOMPARE(tree.Outline(), "[C:](a+ x(y))");
        QCOMPARE(tree.view->GetDirectory(), "C:\\x\\");
        tree.ClickButtonOf("[C:]");
        QCOMPARE(tree.Outline(), "[C:]+");
    }

    void changeDelayWaitsForTheSelectionToRest()
    {
        Tree tree({"a/", "b/"});
        Type("{Tab}{Right}");
        QStringList changes;
        connect(tree.view, &TDirectoryView::OnChange,
                [&](QObject*, TTreeNode* node) { changes << node->text(0); });
        // The directory follows the selection at once and only the event waits. The move to "b"
        // restarts the wait, so "a" is never reported.
        tree.view->SetChangeDelay(30);
        tree.view->setCurrentItem(tree.Node("a"));
        tree.view->setCurrentItem(tree.Node("b"));
        QCOMPARE(tree.view->GetDirectory(), "C:\\b\\");
        QCOMPARE(changes, QStringList());
        QTRY_COMPARE(changes, QStringList{"b"});
    }

    void rightClicksAndEditingAreOffAtFirst()
    {
        Tree tree({"a/"});
        tree.form.Log(tree.view, &TDirectoryView::OnMouseDown, "MouseDown");
        // The event is sent although the click selects nothing.
        tree.ClickNode("[C:]", Qt::RightButton);
        QCOMPARE(tree.view->GetSelected(), nullptr);
        QCOMPARE(tree.form.TakeLog(), "view.MouseDown");
        tree.view->SetRightClickSelect(true);
        tree.ClickNode("[C:]", Qt::RightButton);
        QCOMPARE(tree.view->GetDirectory(), "C:\\");

        // Read-only is the initial state, so {F2} opens no editor and the name stays "a".
        Type("{Right}{Down}{F2}z{Return}");
        QCOMPARE(tree.Outline(), "[C:](a)");
        tree.view->SetReadOnly(false);
        Type("{F2}z{Return}");
        QTRY_COMPARE(tree.Outline(), "[C:](z)");
    }
};

TAVERNWICK_TEST(TreeOptionsTest)
#include "TreeOptionsTest.moc"
