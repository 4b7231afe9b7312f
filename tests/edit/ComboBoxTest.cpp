/*
 * Checks a combo box as a link in a chain of fields: which keys it uses itself, which ones pass
 * the focus on, and which events come out in what order. Tests type, click or compose text on a
 * shown form, then compare the text, the item index and the log of "name.Event" words. Further
 * tests cover handlers that destroy the box or refuse its value, read-only boxes, input method
 * compositions and painting.
 */
#include "Fields.h"

#include <support/Pixels.h>

#include <QApplication>
#include <QListView>
#include <QPainter>

using namespace tavernwick;
using namespace tavernwick::test;

namespace {

// Members are initialised in the order of their declaration, so the fields are added as a, c, b,
// and that makes a the left and b the right neighbour of the combo box. Keep the order when adding
// members.
struct ComboBetweenEdits : ChainForm {
    TQEdit* a = AddEdit("a");
    TQComboBox* combo;
    TQEdit* b;

    explicit ComboBetweenEdits(TComboBoxStyle style = csDropDown)
        : combo(AddCombo("c", style)), b(AddEdit("b"))
    {
        Show(combo);
    }
};

} // namespace

class ComboBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void keysInTextAndEventsOut()
    {
        struct Case {
            TComboBoxStyle style;
            const char *keys, *text;
            int index;
            const char* events;
        };
        // Typing completes to the first item that fits: "ko" gives Kobe, and a further "x"
        // replaces the completed rest but keeps the capital K. Shift+Down steps through the items
        // with the list closed, Ctrl+Down opens and closes it, and closing it that way takes
        // nothing over. The number after Move goes with the arrow: 37 left, 39 right, 40 down.
        const Case cases[] = {
            {csDropDown, "", "", -1, ""},
            {csDropDown, "ko", "Kobe", 1, ""},
            {csDropDown, "kox", "Kox", -1, ""},
            {csDropDown, "ko{Return}", "Kobe", 1, ""}, // only removes the selection
            {csDropDown, "x{Return}", "x", -1, "c.Modified c.Exit b.Enter"},
            {csDropDown, "x{Right}", "x", -1, "c.Modified c.Exit b.Enter c.Move39"},
            {csDropDown, "xy{Left}{Esc}{Left}", "", -1, "c.Exit a.Enter c.Move37"},
            {csDropDown, "{Tab}", "", -1, "c.Exit b.Enter"},
            {csDropDown, "{Shift+Up}", "", -1, ""},
            {csDropDown, "{Shift+Down}{Shift+Down}{Alt+Down}", "Kobe", 1, ""},
            {csDropDown, "{Ctrl+Down}{Down}{Ctrl+Down}", "", -1, ""},
            {csDropDown, "{Shift+Down}{Ctrl+Down}{Down}{Return}", "Kobe", 1,
             "c.Click c.Modified c.Exit b.Enter"},
            {csDropDownList, "ko", "Kobe", 1, ""},
            {csDropDownList, "k{Esc}", "", -1, ""},
            {csDropDownList, "k{Left}", "Kyoto", 0, "c.Modified c.Exit a.Enter c.Move37"},
            {csDropDownList, "{Down}", "Kyoto", 0, "c.Move40 c.Click c.Modified c.Exit b.Enter"},
        };
        for (const Case& c : cases) {
            // A fresh form for each case, so neither text nor modified state carries over.
            ComboBetweenEdits form(c.style);
            Type(c.keys);
            const QString outcome("%1: '%2' %3 %4");
            // The keys are part of both strings, so a failure names its case.
            QCOMPARE(outcome.arg(c.keys, form.combo->GetText())
                         .arg(form.combo->GetItemIndex())
                         .arg(form.TakeLog()),
                     outcome.arg(c.keys, c.text).arg(c.index).arg(c.events));
            QVERIFY(!form.combo->GetDroppedDown());
        }
    }

    void aClickedItemMovesOn()
    {
        for (const TComboBoxStyle style : {csDropDownList, csSimple}) {
            ComboBetweenEdits form(style);
            form.combo->resize(150, style == csSimple ? 100 : 24);
            form.b->move(300, 0);
            form.Log(form.combo, &TQComboBox::OnDropDown, "DropDown");
            form.Log(form.combo, &TQComboBox::OnCloseUp, "CloseUp");
            form.Log(form.combo, &TQComboBox::OnSelect, "Select");
            form.combo->SetDroppedDown(true);
            // A simple combo box shows its list inside itself. The search is limited to direct
            // children so that it cannot return the view of the popup, which lies deeper.
            QAbstractItemView* list = style == csSimple
                                          ? form.combo->findChild<QListView*>({}, Qt::FindDirectChildrenOnly)
                                          : form.combo->view();
            Click(list->viewport(), list->visualRect(list->model()->index(2, 0)).center());
            QCOMPARE(form.combo->GetText(), "東京");
            // The simple style has nothing to open or close, so those two events are missing. The
            // rest is the same: the choice is reported first, then the change, then the move to b.
            QCOMPARE(form.TakeLog(), QString(style == csSimple ? "" : "c.DropDown c.CloseUp ") +
                                         "c.Select c.Click c.Modified c.Exit b.Enter");
        }
    }

    void aHandlerMayDestroyTheComboBoxThatItLeaves()
    {
        // "click" chooses the third item with the mouse.
        const std::tuple<TComboBoxStyle, QString, const char*> cases[] = {
            {csDropDownList, "{Down}", "c.Move40 c.Click c.Modified c.Exit b.Enter"},
            {csDropDown, "{Down}", "c.Move40 c.Click c.Modified c.Exit b.Enter"},
            {csDropDown, "{Shift+Down}{Ctrl+Down}{Down}{Return}", "c.Click c.Modified c.Exit b.Enter"},
            {csDropDown, "x{Return}", "c.Modified c.Exit b.Enter"},
            {csDropDownList, "k{Left}", "c.Modified c.Exit a.Enter"},
            {csDropDownList, "click", "c.Click c.Modified c.Exit b.Enter"},
        };
        for (const auto& [style, keys, events] : cases) {
            ComboBetweenEdits form(style);
            const QPointer<TQComboBox> combo = form.combo;
            // Deletes the sender in the middle of its own signal. Slots run in the order of
            // connection, so the log has noted c.Exit by then. The focus change must still finish
            // without touching the box: b.Enter follows, while the c.Move37 that "k{Left}" gives
            // elsewhere has no sender left.
            connect(combo, &TQComboBox::OnExit, [&combo] { delete combo; });
            if (keys == "click") {
                combo->SetDroppedDown(true);
                QAbstractItemView* list = combo->view();
                Click(list->viewport(), list->visualRect(list->model()->index(2, 0)).center());
            } else {
                Type(keys);
            }
            QVERIFY(!combo);
            QCOMPARE(keys + ": " + form.TakeLog(), keys + ": " + events);
            Activate(form); // the list was a window of its own
            Type("5");
            // The field that received the focus must still take input.
            QCOMPARE(qobject_cast<TQEdit*>(form.focusWidget())->text(), "5");
        }
    }

    void composesOverItsSelectionWithinItsLimit()
    {
        ComboBetweenEdits form;
        form.combo->SetMaxLength(3);
        form.combo->SetMaxLength(4);
        // The first limit also sets the display width, and raising the limit to 4 leaves it at 3.
        QCOMPARE(form.combo->GetDisplayWidth(), 3);
        Compose({"とう", "東"});
        // Composing 東 completes to 東京 with 京 selected. The next composition replaces that part: 東
        // + 北地方一円 has 6 characters and is cut to the limit of 4, 東北地方, which is no item.
        QCOMPARE(form.combo->GetText(), "東京");
        Compose({"ほくちほう", "北地方一円"});
        QCOMPARE(form.combo->GetText(), "東北地方");
        QCOMPARE(form.combo->GetItemIndex(), -1);
        QVERIFY(form.combo->GetModify());

        form.combo->Clear();
        QVERIFY(!form.combo->GetModify());
        // Clear empties the text and the modified state but keeps the items.
        QCOMPARE(form.combo->count(), 3);
    }

    void aCompositionTakesNothingAwayUntilItCommits()
    {
        // A null string stands for a composition that is given up, the other for one that commits.
        for (const QString& committed : {QString(), QString("大阪")}) {
            ChainForm form;
            auto* combo = form.AddCombo("c");
            form.AddEdit("next");
            combo->SetItemIndex(2);
            form.Show(combo);
            QCOMPARE(combo->lineEdit()->selectedText(), "東京");

            for (const QString stage : {"お", "おお", "大阪"}) {
                ShowComposition(stage);
                QCOMPARE(combo->GetText(), "東京");
            }
            committed.isNull() ? ShowComposition({}) : CommitComposition(committed);
            // Giving up brings the old selection back and the box leaves without Modified. A
            // commit replaces the selected text and leaves nothing selected.
            QCOMPARE(combo->lineEdit()->selectedText(), committed.isNull() ? "東京" : "");
            Type("{Tab}");
            QCOMPARE(combo->GetText(), committed.isNull() ? "東京" : "大阪");
            QCOMPARE(form.TakeLog(), QString(committed.isNull() ? "" : "c.Modified ") + "c.Exit next.Enter");
        }
    }

    void aCompositionThatTheFocusCutsShortIsNotShown()
    {
        ChainForm form;
        auto* combo = form.AddCombo("c");
        // Never touched, so it shows what an empty box without the focus looks like. Leftovers of
        // the composition would make the two pictures differ.
        auto* twin = form.AddCombo("twin");
        auto* next = form.AddEdit("next");
        form.Show(combo);
        for (const QString stage : {"お", "おお", "大阪"})
            ShowComposition(stage);
        Click(next);
        QCOMPARE(combo->GetText(), "");
        QCOMPARE(combo->grab().toImage(), twin->grab().toImage());
        QCOMPARE(form.TakeLog(), "c.Exit next.Enter");
    }

    void typingMayDropTheSortedList()
    {
        ComboBetweenEdits form;
        form.combo->SetSorted(true);
        form.combo->addItem("Kochi");
        // Sorted, the items begin Kobe, Kochi, Kyoto, so the new one goes in at 1 and not at the
        // end.
        QCOMPARE(form.combo->itemText(1), "Kochi");
        form.combo->SetAutoDropDown(true);
        Type("koc");
        QVERIFY(form.combo->GetDroppedDown());
        // With the list open, one Return takes the item and moves on, whereas with the list closed
        // it would first just remove the selection. The comparison joins the text "Kochi" and the
        // focused field "b".
        Type("{Return}");
        QCOMPARE(form.combo->GetText() + form.FocusName(), "Kochib");
    }

    void aRefusalKeepsTheFocusOnce()
    {
        ComboBetweenEdits form;
        connect(form.combo, &TQComboBox::OnModifyEx, [](QObject*, bool& accept) { accept = false; });
        Type("x{Tab}");
        // The last "c" is the name of the focused field. Exit is reported although the focus
        // stays. The second Tab goes through without another Modified, as the text has not changed
        // since the refusal.
        QCOMPARE(form.TakeLog() + form.FocusName(), "c.Modified c.Exitc");
        Type("{Tab}");
        QCOMPARE(form.TakeLog(), "c.Exit b.Enter");
    }

    void readOnlyHandsOnOrKeepsTheFocus()
    {
        ComboBetweenEdits form;
        form.combo->SetReadOnly(true);
        SetUp(form.b, "ntInteger max=9999")->SetAsInteger(1234);
        form.a->SetFocus();
        // Drops the events of the set-up and of moving the focus to a.
        form.log.clear();
        Type("{Right}");
        // The read-only box passes the focus on in the direction of travel. It does so before its
        // own Enter goes out, so b.Enter stands before c.Enter.
        QCOMPARE(form.TakeLog(), "a.Exit b.Enter c.Enter a.Move39");
        QCOMPARE(form.b->selectedText(), "1234");

        // Without a left neighbour there is nowhere to pass the focus on to, so the box keeps it
        // when entered from b, and the typed "k" changes nothing.
        form.combo->SetmvLeft(nullptr);
        Type("{Left}k");
        QCOMPARE(form.TakeLog(), "b.Exit c.Enter b.Move37");
        QCOMPARE(form.combo->GetText(), "");
    }

    void composingLeavesAReadOnlyTextAlone()
    {
        ChainForm form;
        auto* combo = form.AddCombo("c");
        combo->SetItemIndex(1);
        combo->SetReadOnly(true);
        form.Show(combo);
        Compose({"とう", "東"});
        QCOMPARE(combo->GetText(), "Kobe");
    }

    void theWheelChangesOnlyAFocusedOne()
    {
        ChainForm form;
        auto* edit = form.Add<TQEdit>("edit");
        auto* combo = form.Add<TQComboBox>("combo");
        combo->addItems({"Kyoto", "Kobe"});
        form.Show(edit);
        const auto scroll = [&] {
            const QPoint place = combo->geometry().center();
            QWheelEvent wheel(place, form.mapToGlobal(place), {}, {0, -120}, {}, {}, Qt::NoScrollPhase,
                              false);
            // Marked as coming from the system and sent to the window, not to the box, so that Qt
            // finds the widget under the pointer as with a real wheel.
            QSpontaneKeyEvent::setSpontaneous(&wheel);
            qApp->notify(form.windowHandle(), &wheel);
        };
        scroll();
        // The focus has not moved and the text is empty, so the joined string is just "edit".
        QCOMPARE(form.FocusName() + combo->GetText(), "edit");
        combo->SetFocus();
        scroll();
        QCOMPARE(combo->GetText(), "Kyoto");
    }

    void paintsItsFramesAndItems()
    {
        TQComboBox combo;
        combo.resize(100, 24);
        combo.SetFlat(true);
        const QRect frame = BoundsOf(combo.grab().toImage(), clBlack);
        // The black frame starts at (2, 1), ends at row 22 of 24 and stops short of x = 90, so it
        // leaves out the right end of the box.
        QVERIFY(frame.topLeft() == QPoint(2, 1) && frame.bottom() == 22 && frame.right() < 90);

        combo.SetFlat(false);
        combo.SetBevel({.Kind = bkTile});
        QCOMPARE(combo.grab().toImage().pixel(50, 0), clBtnShadow.ToQColor().rgb());

        combo.SetStyle(csOwnerDrawVariable);
        combo.addItems({"a", "b"});
        combo.SetItemIndex(1);
        // The height comes in with its default and the handler adds to it: item 1 adds 10 and ends
        // at 26.
        connect(&combo, &TQComboBox::OnMeasureItem,
                [](QObject*, int index, int& height) { height += 10 * index; });
        connect(&combo, &TQComboBox::OnDrawItem, [](QObject*, QPainter& painter, int index, QRect rect) {
            painter.fillRect(rect, index ? Qt::red : Qt::blue);
        });
        QCOMPARE(combo.grab().toImage().pixelColor(30, 12), Qt::red);
        QCOMPARE(combo.view()->sizeHintForRow(1), 26);
    }
};

TAVERNWICK_TEST(ComboBoxTest)
#include "ComboBoxTest.moc"
