/*
 * Tests radio groups and check list boxes with real key strokes and with changes made by the
 * program. Some forms first pass through Designer, so that stored items and indexes are covered as
 * well; others are built in code. The radio group is watched through its child QRadioButtons,
 * whose checked state, focus and position must agree with the group's item index and item list.
 */
#include <support/Designer.h>
#include <support/Form.h>
#include <support/Input.h>
#include <support/Test.h>

#include <tavernwick/platform/controls/CheckListBox.h>
#include <tavernwick/platform/controls/RadioGroup.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>

using namespace tavernwick;
using namespace tavernwick::test;

class ChoiceControlsTest : public QObject
{
    Q_OBJECT

    /// The form as Designer saves it again.
    static std::unique_ptr<QWidget> ThroughDesigner(const QString& widgets)
    {
        // The temporary designed form is gone after this statement. What the tests get is built
        // from the saved text alone, so a property that Designer loses is missing here.
        auto form = LoadForm(DesignedForm(StoredForm(widgets)).Save());
        Activate(*form);
        return form;
    }

private slots:
    void aRadioGroupFollowsKeysAndTheProgram()
    {
        // ItemIndex is stored ahead of Items, so the index 1 has to survive until there are
        // buttons to check.
        const auto form = ThroughDesigner(StoredComponent(
            "TRadioGroup", "size",
            Stored("ItemIndex", "number", "1") +
                Stored("Items", "stringlist", "<string>大</string><string>中</string><string>小</string>")));
        auto* group = form->findChild<TRadioGroup*>();
        const auto buttons = group->findChildren<QRadioButton*>();
        QCOMPARE(ComponentsOf(form.get()), QList<QWidget*>{group});
        QVERIFY(buttons[1]->isChecked());

        QSignalSpy clicks(group, &TRadioGroup::OnClick);
        buttons[1]->setFocus();
        Type("{Down}");
        QCOMPARE(group->GetItemIndex(), 2);
        // Three items have the indexes 0 to 2, so 3 selects nothing and reads back as -1. This
        // change raises OnClick too: with the one from the Down key that makes two.
        group->SetItemIndex(3);
        QCOMPARE(group->GetItemIndex(), -1);
        // Looks at the button itself, since QRadioButton ignores setChecked(false) on the checked
        // button of an exclusive set.
        QVERIFY(!buttons[2]->isChecked());
        QCOMPARE(clicks.size(), 2);
    }

    void aRadioGroupKeepsItsPlaceInTheTabOrder()
    {
        Form form;
        auto* before = form.Add<QLineEdit>("before");
        auto* group = form.Add<TRadioGroup>("group");
        auto* after = form.Add<QLineEdit>("after");
        // The buttons are created after the last edit, and Qt appends new widgets to the end of
        // the focus chain. The group has to move them to its own place, or Tab would go from the
        // first edit straight to the last.
        group->SetItems({"大", "中", "小"}); // last, as in generated code
        group->SetItemIndex(1);
        const auto buttons = group->findChildren<QRadioButton*>();
        form.Show(before);
        Type("{Tab}");
        QVERIFY(buttons[1]->hasFocus());
        Type("{Tab}");
        QVERIFY(after->hasFocus());
        Type("{Shift+Tab}{Shift+Tab}");
        QVERIFY(before->hasFocus());

        // The order is now before, after, group, and the buttons must follow the group. Tab counts
        // the group as one stop and wraps from it to the first edit, while Up moves within it from
        // index 1 to 0.
        QWidget::setTabOrder(after, group);
        Type("{Tab}");
        QVERIFY(after->hasFocus());
        Type("{Tab}{Up}");
        QCOMPARE(group->GetItemIndex(), 0);
        Type("{Tab}");
        QVERIFY(before->hasFocus());
        Type("{Tab}");
        QVERIFY(after->hasFocus());
        group->setFocus();
        QVERIFY(buttons[0]->hasFocus());
    }

    void aClickMayReplaceTheItems()
    {
        Form form;
        auto* group = form.Add<TRadioGroup>("group");
        group->SetItems({"大", "中", "小"});
        group->SetItemIndex(1);
        // Connected after SetItemIndex(1), because a change of index by the program raises OnClick
        // too and would replace the items before the key is typed.
        connect(group, &TRadioGroup::OnClick, this, [&] { group->SetItems({"並"}); });
        form.Show(group->findChildren<QRadioButton*>()[1]);
        Type("{Down}");
        QCOMPARE(group->GetItemIndex(), -1);
    }

    void newItemsReuseTheButtonsInOrder()
    {
        Form form;
        auto* group = form.Add<TRadioGroup>("group");
        group->SetItems({"a", "b", "c"});
        group->SetItemIndex(1);
        const auto captions = [&] {
            QStringList shown;
            for (const QRadioButton* button : group->findChildren<QRadioButton*>())
                shown << button->text() + (button->isChecked() ? "*" : "");
            return shown.join(u' ');
        };
        // The selection belongs to the position, not the caption: b at index 1 was checked, so e
        // is now. The single item h leaves no index 1, and the selection is dropped.
        group->SetItems({"d", "e", "f", "g"});
        QCOMPARE(captions(), "d e* f g");
        group->SetItems({"h"});
        // Surplus buttons are deleted later, and findChildren would still list them until their
        // DeferredDelete events are delivered.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(captions(), "h");
        QCOMPARE(group->GetItemIndex(), -1);
        group->SetItems({"i", "j"});
        group->SetItemIndex(1);
        QCOMPARE(captions(), "i j*");
        form.Show(group);
        QVERIFY(group->findChildren<QRadioButton*>()[1]->hasFocus());
    }

    /// A shown group lays its buttons out once they are all there, but shows and places every one of them.
    void aShownGroupShowsItsNewButtonsOneBelowTheOther()
    {
        Form form;
        auto* group = form.Add<TRadioGroup>("group");
        group->resize(120, 200);
        form.Show(group);
        for (const QStringList& items :
             {QStringList{"a", "b", "c"}, QStringList{"d"}, QStringList{"e", "f", "g", "h"}}) {
            group->SetItems(items);
            // The first call delivers the pending layout requests. Qt holds back deferred
            // deletions of the current loop level unless they are asked for by type, hence the
            // second.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const QList<QRadioButton*> buttons = group->findChildren<QRadioButton*>();
            QCOMPARE(buttons.size(), items.size());
            for (qsizetype i = 0; i < buttons.size(); ++i) {
                QVERIFY2(buttons[i]->isVisible() && buttons[i]->height() > 0, qPrintable(buttons[i]->text()));
                if (i > 0)
                    QVERIFY(buttons[i]->y() >= buttons[i - 1]->geometry().bottom());
            }
        }
    }

    void everyEntryOfACheckListBoxCanBeTicked()
    {
        const auto form = ThroughDesigner(StoredComponent(
            "TCheckListBox", "days", {}, "<item>" + Stored("text", "string", "月") + "</item>"));
        auto* list = form->findChild<TCheckListBox*>();
        list->addItems({"火", "水"});
        list->setFocus();
        list->setCurrentRow(0);
        // A space ticks row 0, two steps down skip row 1, and the second space ticks row 2. Row 0
        // comes from the stored form, the others from addItems.
        Type(" {Down}{Down} ");
        QCOMPARE(list->count(), 3);
        QVERIFY(list->GetChecked(0) && !list->GetChecked(1) && list->GetChecked(2));
    }
};

TAVERNWICK_TEST(ChoiceControlsTest)
#include "ChoiceControlsTest.moc"
