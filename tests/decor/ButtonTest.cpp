/*
 * Drives TQBtn with mouse, keyboard and setters, and checks its state, its signals and where the
 * focus is. Before each test init builds a form with an edit and the buttons a and b, and cleanup
 * destroys it. The mouse helpers send events to the form's window, so Qt itself picks the widget
 * that receives them. Signals are written to the form's log as name and event, and a test compares
 * what TakeLog returns with the expected order.
 */
#include "Looks.h"

#include <support/Form.h>
#include <support/Input.h>

#include <tavernwick/decor/QBtn.h>

#include <QDialog>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalSpy>

using namespace tavernwick;
using namespace tavernwick::test;

class ButtonTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Form> form;
    // The form owns these widgets; init sets the pointers anew for each test. A test that deletes
    // a button leaves its pointer dangling until then.
    QLineEdit* edit = nullptr;
    TQBtn* a = nullptr;
    TQBtn* b = nullptr;

    // Logging is connected here, before a test can add its own handlers. Qt calls slots in the
    // order of connection, so a click is logged even if a later handler deletes the button.
    TQBtn* AddButton(const QString& name)
    {
        auto* button = form->Add<TQBtn>(name);
        form->Log(button, &TQBtn::OnClick, "Click");
        form->Log(button, &TQBtn::OnDblClick, "DblClick");
        return button;
    }

    QWindow* Window() const { return form->windowHandle(); }
    // Points are relative to a. Adding pos() gives window coordinates only while a is a direct
    // child of the form.
    void MoveTo(QPoint at) { QTest::mouseMove(Window(), a->pos() + at); }
    void Press(QPoint at = {5, 5}) { QTest::mousePress(Window(), Qt::LeftButton, {}, a->pos() + at); }
    void Release(QPoint at = {5, 5}) { QTest::mouseRelease(Window(), Qt::LeftButton, {}, a->pos() + at); }
    QString Latched() const { return QString(a->GetDown() ? "a" : "") + (b->GetDown() ? "b" : ""); }

private slots:
    void init()
    {
        form = std::make_unique<Form>();
        edit = form->Add<QLineEdit>("edit");
        a = AddButton("a");
        b = AddButton("b");
        form->Show(edit);
        // Starts with the pointer away from a, since hovering changes how a button looks.
        MoveTo({300, 300});
    }

    void cleanup() { form.reset(); }

    void aClickLeavesTheFocusWhereItIs()
    {
        form->Log(a, &TQBtn::OnMouseDown, "MouseDown");
        form->Log(a, &TQBtn::OnMouseUp, "MouseUp");
        Click(a);
        QCOMPARE(form->TakeLog(), "a.MouseDown a.MouseUp a.Click");
        QCOMPARE(a->GetState(), bsUp);
        // The middle button is reported going down and up, but makes no click.
        Click(a, {}, Qt::MiddleButton);
        QCOMPARE(form->TakeLog(), "a.MouseDown a.MouseUp");
        // The buttons are no tab stops either, so Tab comes round to the edit again.
        Type("{Tab}");
        QCOMPARE(form->FocusName(), "edit");
    }

    void aContainerDoesNotGetTheFocusEither()
    {
        auto* area = form->Add<QScrollArea>("area");
        // This makes a a child of the area, which would itself accept the focus for a click on it.
        area->setWidget(a);
        area->show();
        Click(a, QPoint(5, 5));
        QCOMPARE(form->TakeLog(), "a.Click");
        QCOMPARE(form->FocusName(), "edit");
        Type("{Tab}");
        QCOMPARE(form->FocusName(), "area");
        QVERIFY(!a->focusProxy());
    }

    void aPressThatOpensADialogDoesNotStick()
    {
        QDialog dialog(form.get());
        // The connection lasts for one signal; otherwise the middle click below would open the
        // dialog again.
        connect(a, &TQBtn::OnMouseDown, &dialog, &QDialog::open, Qt::SingleShotConnection);
        Press();
        QCOMPARE(a->GetState(), bsUp);
        Release();
        dialog.close();
        // A press left pending could be completed by this click, so the log must stay empty.
        Click(a, {}, Qt::MiddleButton);
        QCOMPARE(form->TakeLog(), "");
    }

    void draggingOutLetsGo()
    {
        Press();
        QCOMPARE(At(Look(*a), 70, 12), clWhite);
        // The button is 25 pixels high, so y 25 is just outside and y 24 the last row inside.
        // Coming back in presses it again, as the mouse button is still held.
        MoveTo({5, 25});
        QCOMPARE(a->GetState(), bsUp);
        MoveTo({5, 24});
        QCOMPARE(a->GetState(), bsDown);
        Release({150, 5});
        QCOMPARE(a->GetState(), bsUp);

        Press();
        // Disabling drops the press for good: the release after enabling again makes no click.
        a->setEnabled(false);
        a->setEnabled(true);
        Release();
        QCOMPARE(form->TakeLog(), "");
    }

    void theFrameAndAFlatFaceTrackTheMouse()
    {
        a->SetFlat(true);
        // At rest a flat button has just its grey frame, and what lies behind shows through within
        // it.
        QCOMPARE(BoundsOf(Look(*a), Behind), Shrunk(a->rect(), 1));
        QCOMPARE(At(Look(*a), 0, 0), TColor(0x808080));
        MoveTo({5, 5});
        QVERIFY(a->GetOnTrack());
        QCOMPARE(BoundsOf(Look(*a), Behind), QRect());
        QCOMPARE(At(Look(*a), 0, 0), TColor(0x00C6FF));
        Press();
        QCOMPARE(At(Look(*a), 0, 0), TColor(0x808080));
        Release();
        MoveTo({300, 5});
        QVERIFY(!a->GetOnTrack());
        QCOMPARE(At(Look(*a), 5, 5), Behind);
    }

    // Dual, from red at the top and bottom to blue in the middle, without a frame. Pressed is held down by
    // the mouse; latched is down in a group, with the mouse elsewhere.
    void aPressedFaceWithAThinBevelOrFlat()
    {
        const TColor shadow = Resolved(clBtnShadow), light = Resolved(clBtnHighlight);
        const struct {
            bool flat, latched, useDownColor;
            std::initializer_list<std::pair<QPoint, TColor>> pixels;
        } cases[] = {
            // A thin bevel: the down colour inside a sunken edge one pixel in; latching fills it all again.
            {false,
             false,
             true,
             {{{0, 0}, Behind}, {{1, 1}, shadow}, {{58, 38}, light}, {{30, 20}, clWhite}}},
            {false, true, true, {{{0, 0}, clWhite}, {{1, 1}, clWhite}, {{58, 38}, clWhite}}},
            // The reversed gradient fills the whole button, and when latched covers the edge too.
            {false, false, false, {{{0, 0}, Blue}, {{1, 1}, shadow}, {{58, 38}, light}, {{30, 20}, Red}}},
            {false, true, false, {{{0, 0}, Blue}, {{1, 20}, Red}, {{58, 20}, Red}}},
            // Flat and shown: the edge on the button's rim, or one pixel in at the sides when reversed.
            {true, false, true, {{{0, 0}, shadow}, {{59, 39}, light}, {{1, 1}, clWhite}}},
            {true, false, false, {{{0, 20}, Red}, {{1, 20}, shadow}, {{1, 0}, shadow}, {{58, 39}, light}}},
        };
        // The points in the table are for this size: (59, 39) is the last pixel, and (30, 20) lies
        // in the middle.
        a->resize(60, 40);
        a->SetHotTrack(false);
        a->SetGradientStartColor(Red);
        a->SetGradientEndColor(Blue);
        for (const auto& c : cases) {
            a->SetFlat(c.flat);
            a->SetThinBevel(!c.flat);
            a->SetUseDownColor(c.useDownColor);
            // Again the group goes before the latch, since SetDown has no effect in group 0.
            a->SetGroupIndex(c.latched ? 1 : 0);
            a->SetDown(c.latched);
            if (!c.latched)
                Press();
            QCOMPARE(a->GetState(), c.latched ? bsExclusive : bsDown);
            const QImage look = Look(*a);
            // A failure reports the point and the index of the case, which is the distance of c
            // from the start of the array.
            for (const auto& [at, color] : c.pixels)
                QVERIFY2(At(look, at.x(), at.y()) == color,
                         qPrintable(QDebug::toString(at) + QStringLiteral(" %1").arg(&c - cases)));
            if (!c.latched)
                Release({300, 300});
        }
    }

    void aGroupLatchesOneAtATime()
    {
        // Still without a group, so this must do nothing.
        a->SetDown(true);
        QCOMPARE(Latched(), "");
        auto* stranger = form->Add<TQBtn>("stranger");
        stranger->SetGroupIndex(2);
        stranger->SetDown(true);
        a->SetGroupIndex(1);
        b->SetGroupIndex(1);

        // Clicking b releases a. The second click on b leaves it latched, because one of the group
        // has to stay down, yet it is still reported.
        Click(a);
        Click(b);
        Click(b);
        QCOMPARE(Latched(), "b");
        QCOMPARE(form->TakeLog(), "a.Click b.Click b.Click");
        b->setEnabled(false);
        QCOMPARE(b->GetState(), bsDisabled);
        b->setEnabled(true);
        QCOMPARE(b->GetState(), bsExclusive);

        // Set on a, this holds for b too as they share a group, so b can now be released. The
        // stranger in group 2 keeps its own setting and its latch.
        a->SetAllowAllUp(true);
        Click(b);
        QCOMPARE(Latched(), "");
        QVERIFY(stranger->GetDown() && !stranger->GetAllowAllUp());
    }

    void onlyALatchedButtonKnowsDoubleClicks()
    {
        QTest::mouseDClick(Window(), Qt::LeftButton, {}, a->geometry().center());
        QCOMPARE(form->TakeLog(), "a.Click a.Click");
        // The first click latches b, so the second press finds it down and is reported as a double
        // click, before the click that its release brings. Without a group, a gives two plain
        // clicks.
        b->SetGroupIndex(1);
        QTest::mouseDClick(Window(), Qt::LeftButton, {}, b->geometry().center());
        QCOMPARE(form->TakeLog(), "b.Click b.DblClick b.Click");
    }

    void theAcceleratorClicksEvenAHiddenButton()
    {
        a->SetCaption("保存(&S)");
        b->SetCaption("&search");
        a->hide();
        // The plain s is text for the edit, and the next two combinations match no button. Alt+S
        // then reaches b, whatever the case of the letter in its caption; once b is disabled, the
        // hidden a gets it.
        Type("s{Alt+X}{Ctrl+Alt+S}{Alt+S}");
        QCOMPARE(form->TakeLog(), "b.Click");
        b->setEnabled(false);
        Type("{Alt+S}");
        QCOMPARE(form->TakeLog(), "a.Click");
        QCOMPARE(edit->text(), "s");

        // Shortcuts belong to their own window: with this form in front, Alt+S must not click a.
        Form other;
        other.Show(other.Add<QLineEdit>("other"));
        Type("{Alt+S}");
        QCOMPARE(form->TakeLog(), "");
    }

    void someSettersPaintAtOnce()
    {
        struct CountingButton : TQBtn {
            using TQBtn::TQBtn;
            void Paint(TPainterCanvas&) override { ++paints; }
            int paints = 0;
        };
        auto* button = form->Add<CountingButton>("button");
        button->show();
        // Waits for the first paint, so that the counts below come from the setters. Of their four
        // calls, two paints happen before control returns, and one more comes with the event loop.
        QTRY_COMPARE(button->paints, 1);
        button->SetCurve(9);
        button->SetCurve(9);
        button->SetGuideFontSize(12);
        button->SetFlat(true);
        QCOMPARE(button->paints, 3);
        QTRY_COMPARE(button->paints, 4);
    }

    void aHandlerMayDeleteTheButton()
    {
        a->SetGroupIndex(1);
        connect(a, &TQBtn::OnClick, [](QObject* sender) { delete sender; });
        // Deleted on mouse up, b never gets to its click. The button must not touch its own
        // members after a signal whose handler has deleted it.
        connect(b, &TQBtn::OnMouseUp, [](QObject* sender) { delete sender; });
        Click(a);
        Click(b);
        QCOMPARE(form->TakeLog(), "a.Click");
        QVERIFY(!form->findChild<TQBtn*>());
    }

    void followsAnAction()
    {
        QPixmap icon(8, 8);
        icon.fill(Qt::transparent);
        QPainter(&icon).fillRect(0, 4, 4, 4, Red.ToQColor());
        auto action = std::make_unique<QAction>(icon, "&Open");
        const QSignalSpy triggers(action.get(), &QAction::triggered);
        auto* button = form->Add<TQBtn>("button");
        button->show();
        button->SetAction(action.get());
        QCOMPARE(button->GetCaption(), "&Open");
        QCOMPARE(BoundsOf(Look(*button), Red).size(), QSize(4, 4));
        Click(button);
        QCOMPARE(triggers.count(), 1);

        // A caption of the button's own is kept, while tip, enabled state and visibility go on
        // following the action.
        button->SetCaption("own");
        action->setEnabled(false);
        action->setToolTip("tip");
        action->setVisible(false);
        QCOMPARE(button->GetCaption() + button->toolTip(), "owntip");
        QVERIFY(!button->isEnabled() && button->isHidden());

        // A glyph that is already there is not replaced by the action's icon.
        a->SetGlyph(QPixmap(3, 3));
        a->SetAction(action.get());
        QCOMPARE(a->GetGlyph().size(), QSize(3, 3));
        a->Click();
        QCOMPARE(form->TakeLog(), "a.Click");

        // The button doesn't own the action, so it has to forget it when it is destroyed and still
        // accept a click.
        action.reset();
        button->Click();
        QVERIFY(!button->GetAction());
    }
};

TAVERNWICK_TEST(ButtonTest)
#include "ButtonTest.moc"
