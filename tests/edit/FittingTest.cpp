/*
 * Places a TQEdit or TQComboBox in a panel, changes a property, a font or the panel's size, and
 * compares the resulting geometry, text position or colour with fixed numbers. Each test builds
 * its own form, so no widget state passes from one test to the next. Most checks read the widgets
 * directly, while the colour test also grabs the painted pixels.
 */
#include "Fields.h"

#include <support/Designer.h>

#include <QGroupBox>
#include <QVBoxLayout>

using namespace tavernwick;
using namespace tavernwick::test;

class FittingTest : public QObject
{
    Q_OBJECT

private slots:
    void alignsInsideThePanel()
    {
        Form form;
        auto* panel = form.Add<TPanel>("panel");
        auto* edit = form.Add<TQEdit>("edit", panel);
        panel->SetPadding({2, 2, 2, 2});
        edit->SetAutoSize(false);
        edit->resize(40, 20);
        form.Show();

        // With a padding of 2 the fields start at 3, so 100 x 60 leaves 94 x 54 inside. The right
        // edge gives x = 100 - 3 - 40 = 57. The centred row is half the spare room, (94 - 40) / 2
        // = 27 and (54 - 20) / 2 = 17, with no inset added. The client row must stay last, because
        // it changes the edit's own size.
        const std::tuple<THorizontalAlign, TVerticalAlign, QRect> cases[] = {
            {haLeft, vaBottom, {3, 37, 40, 20}},
            {haCenter, vaCenter, {27, 17, 40, 20}},
            {haRight, vaTop, {57, 3, 40, 20}},
            {haClient, vaClient, {3, 3, 94, 54}},
        };
        for (const auto& [horizontal, vertical, place] : cases) {
            // Moves the panel away from 100 x 60, since Qt sends no resize event for an unchanged
            // size and the last step would then test nothing.
            panel->resize(150, 40);
            edit->SetHorizontalAlign(horizontal);
            edit->SetVerticalAlign(vertical);
            panel->resize(100, 60);
            QCOMPARE(edit->geometry(), place);
        }
    }

    void wrapsThePanelAroundItsCharacters()
    {
        Form form;
        auto* panel = form.Add<TPanel>("panel");
        auto* edit = form.Add<TQEdit>("edit", panel);
        edit->setFont(WithHeight(WithGothicFace(edit->font()), -16));
        edit->SetFitToParent(true);
        edit->SetMaxLength(10);
        // The second length must not widen the edit: the width still comes from the first one, 10
        // characters of 8 pixels plus 6, or 86.
        edit->SetMaxLength(12);
        QCOMPARE(edit->width(), 10 * 8 + 6);
        QCOMPARE(panel->size(), edit->size() + QSize(2, 2));

        form.Show();
        // An aligned panel takes its width from the form, so from here only its height follows the
        // edit.
        panel->SetAlign(alTop);
        edit->setFont(WithHeight(edit->font(), -32));
        QCOMPARE(panel->size(), QSize(form.width(), edit->height() + 2));
        QCOMPARE(edit->GetRequiredWidth(), 10 * 16 + 8);
        QVERIFY(edit->height() >= 32);

        auto* box = form.Add<QGroupBox>("box");
        edit->setParent(box);
        // In a parent that is not a TPanel, a display width of 1 must not shrink the edit: 10 * 16
        // + 6 = 166 remains.
        edit->SetDisplayWidth(1);
        QCOMPARE(edit->width(), 10 * 16 + 6);
    }

    void theLargestValueShowsWhole()
    {
        Form form;
        for (const auto& [setUp, value] :
             {std::pair("ntDateymd", "2009/12/28"), {"ntInteger max=99999", "99,999"}}) {
            auto* edit = SetUp(form.Add<TQEdit>("edit", form.Add<TPanel>("panel")), setUp);
            edit->SetAsString(value);
            edit->grab(); // scrolls the text to the caret at its end
            // Takes the text from the character at the left edge onwards. Had "99,999" scrolled by
            // one character, this would give "9,999".
            QCOMPARE(edit->text().mid(edit->cursorPositionAt({2, 5})), value);
        }
    }

    void aFittedPanelLetsItsLayoutComeToRest()
    {
        struct CountingForm : Form {
            bool event(QEvent* event) override
            {
                // Counts the layout requests that reach the form. If the edit and its panel kept
                // resizing each other, the number would grow with the rounds below instead of
                // staying under 10.
                requests += event->type() == QEvent::LayoutRequest;
                return Form::event(event);
            }
            int requests = 0;
        } form;
        auto* panel = form.Add<TPanel>("panel");
        SetUp(form.Add<TQEdit>("edit", panel), "len=10 FitToParent");
        (new QVBoxLayout(&form))->addWidget(panel);
        form.Show();
        form.resize(700, 500);
        for (int round = 0; round < 50; ++round)
            QCoreApplication::processEvents();
        QVERIFY(form.requests < 10);
    }

    void aFlatComboBoxHidesItsFrameAndButton()
    {
        Form form;
        auto* panel = form.Add<TPanel>("panel");
        auto* combo = form.Add<TQComboBox>("combo", panel);
        combo->SetFitToParent(true);
        combo->SetDisplayWidth(6);
        QCOMPARE(combo->pos(), QPoint(1, 1));
        QCOMPARE(panel->size(), combo->size() + QSize(1, 2));

        combo->SetFlat(true);
        // At x = -1, in a panel one pixel narrower than the combo box, the left column is clipped
        // away while the right edges still meet.
        QCOMPARE(combo->pos(), QPoint(-1, 0));
        QCOMPARE(panel->size(), combo->size() + QSize(-1, 0));
        combo->SetHideButton(true);
        // The button is hidden by clipping: the combo box stays more than 10 pixels wider than the
        // panel that shows it.
        QVERIFY(panel->width() < combo->width() - 10);
    }

    void coloursFollowTheState()
    {
        Form form;
        auto* panel = form.Add<TPanel>("panel");
        auto* edit = form.Add<TQEdit>("edit", panel);
        auto* combo = form.Add<TQComboBox>("combo");
        edit->SetFitToParent(true);
        edit->SetInActiveColor(0x00FF00);
        // Before the form is shown, the inactive colour has no effect on the current one.
        QCOMPARE(edit->GetColor(), clWindow);
        const auto shown = [](QWidget* field) { return TColor(field->grab().toImage().pixelColor(20, 10)); };

        form.Show(edit);
        QCOMPARE(shown(edit), TColor(0xF9E0D0));
        QCOMPARE(panel->GetColor(), TColor(0xF9E0D0));
        Type("{Tab}");
        QCOMPARE(shown(edit), TColor(0x00FF00));
        QCOMPARE(shown(combo), TColor(0xF9E0D0));
        panel->setEnabled(false);
        // Disabling the panel disables the edit in it as well, and both must then show the same
        // disabled colour.
        UpdateColor(&form);
        QCOMPARE(shown(edit), TColor(0xF0FBFF));
        QCOMPARE(panel->GetColor(), TColor(0xF0FBFF));
    }

    void designerShowsTheRestingColourAndSoDoesTheLoadedForm()
    {
        DesignedForm designed(
            StoredForm(StoredComponent("TPanel", "panel", {}, StoredComponent("TQEdit", "edit"))));
        auto* edit = designed.Find<TQEdit>("edit");
        designed.Set(edit, "InActiveColor", QColor(Qt::red));
        // TColor keeps red in its lowest byte, so Qt::red reads back as 0x0000FF. In the designer
        // the inactive colour applies at once.
        QCOMPARE(edit->GetColor(), TColor(0x0000FF));
        QCOMPARE(LoadForm(designed.Save())->findChild<TQEdit*>()->GetColor(), TColor(0x0000FF));
        designed.Set(edit, "enabled", false);
        QCOMPARE(edit->GetColor(), TColor(0xF0FBFF));
    }
};

TAVERNWICK_TEST(FittingTest)
#include "FittingTest.moc"
