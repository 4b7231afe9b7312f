/*
 * Checks the panel's drawing, alignment, mouse events and passage through Designer, along with the
 * functions that list and find a form's components. Expected pixels, margins and rectangles are
 * written out as numbers, so a change in a default such as the outer bevel shows up here. The
 * Designer test sets properties, saves, and loads the result both in Designer and as a plain form.
 */
#include <support/Designer.h>
#include <support/Form.h>
#include <support/Input.h>
#include <support/Test.h>

#include <tavernwick/platform/controls/Panel.h>

#include <QComboBox>
#include <QLabel>

using namespace tavernwick;
using namespace tavernwick::test;

class PanelTest : public QObject
{
    Q_OBJECT

private slots:
    void drawsItsBevelsAroundItsContents()
    {
        TPanel panel;
        panel.SetColor(0x0000FF);
        panel.SetBevelInner(bvLowered);
        panel.SetBorderWidth(2);
        panel.SetPadding({1, 2, 3, 4});
        // Each side is its padding plus 4: one pixel for each bevel and two for the border. On the
        // left that gives 1 + 2 + 1 + 1 = 5, the five pixels compared below.
        QCOMPARE(panel.contentsMargins(), QMargins(5, 6, 7, 8));

        const QImage image = panel.grab().toImage();
        const TColor fromTheLeft[] = {clBtnHighlight, 0x0000FF, 0x0000FF, clBtnShadow, 0x0000FF};
        for (int x = 0; x < 5; ++x)
            QCOMPARE(image.pixel(x, 20), fromTheLeft[x].ToQColor().rgb());
    }

    void sticksToItsParentOrWrapsItsContents()
    {
        Form form;
        auto* client = form.Add<TPanel>("client");
        auto* top = form.Add<TPanel>("top");
        auto* right = form.Add<TPanel>("right");
        auto* wrapper = form.Add<TPanel>("wrapper");
        auto* label = form.Add<QLabel>("label", wrapper);
        client->SetAlign(alClient);
        top->SetAlign(alTop);
        right->SetAlign(alRight);
        wrapper->SetAutoSize(true);
        form.Show();

        form.resize(400, 300);
        label->setGeometry(30, 30, 50, 20);
        // The layout may come only with later events, so this check waits for it. Top takes 24 of
        // the 300 in height, leaving 276; right takes 150 of the 400 in width, leaving 250 for the
        // client, although that was added first.
        QTRY_COMPARE(top->geometry(), QRect(0, 0, 400, 24));
        QCOMPARE(right->geometry(), QRect(250, 24, 150, 276));
        QCOMPARE(client->geometry(), QRect(0, 24, 250, 276));
        // The label's 50 by 20 plus a one-pixel bevel on each side. The label itself is moved from
        // (30, 30) to just inside the bevel.
        QCOMPARE(wrapper->size(), QSize(52, 22));
        QCOMPARE(label->pos(), QPoint(1, 1));
    }

    void reportsTheMouse()
    {
        Form form;
        auto* panel = form.Add<TPanel>("panel");
        form.Log(panel, &TPanel::OnMouseDown, "Down");
        form.Log(panel, &TPanel::OnClick, "Click");
        form.Log(panel, &TPanel::OnMouseUp, "Up");
        form.Show();
        Click(panel);
        QCOMPARE(form.TakeLog(), "panel.Down panel.Click panel.Up");

        // Connected after the logging handler, so the click is still logged. The panel is gone
        // when OnClick returns, and no OnMouseUp may follow.
        connect(panel, &TPanel::OnClick, [panel] { delete panel; });
        Click(panel);
        QCOMPARE(form.TakeLog(), "panel.Down panel.Click");
    }

    void aFormsComponentsLeaveOutInnerWidgets()
    {
        Form form;
        auto* panel = form.Add<TPanel>("panel");
        auto* combo = form.Add<QComboBox>("combo", panel);
        combo->setEditable(true);
        auto* label = form.Add<QLabel>("label");
        // The editable combo box has a line edit of its own, which must not be listed. Nested
        // components come directly after their container, so combo stands before label.
        QCOMPARE(ComponentsOf(&form), QList<QWidget*>({panel, combo, label}));
        QCOMPARE(OwnerOf(combo), &form);
        QCOMPARE(FindComponent(combo, "label"), label);
    }

    void survivesDesigner()
    {
        DesignedForm designed(StoredForm("<widget class='tavernwick::TPanel' name='panel'/>"));
        auto* panel = designed.Find<TPanel>("panel");
        QVERIFY(panel->IsDesigning());
        QCOMPARE(OwnerOf(panel), designed.Form());
        designed.Set(panel, "BevelOuter", bvLowered);
        designed.Set(panel, "Color", QColor(Qt::red));
        const QString saved = designed.Save();
        QVERIFY(saved.contains("LoadingBegins") && saved.contains("LoadingEnds"));
        QCOMPARE(DesignedForm(saved).Save(), saved);

        const auto form = LoadForm(saved);
        panel = form->findChild<TPanel*>();
        QVERIFY(!panel->IsDesigning() && !panel->IsLoading());
        QCOMPARE(panel->GetBevelOuter(), bvLowered);
        // TColor keeps red in the lowest byte, so Qt's red reads as 0x0000FF.
        QCOMPARE(panel->GetColor(), TColor(0x0000FF));
    }
};

TAVERNWICK_TEST(PanelTest)
#include "PanelTest.moc"
