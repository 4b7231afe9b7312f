/*
 * Checks how input fields are linked into chains for the arrow and Return keys. Fields are named
 * by single letters and placed by geometry or by a layout, then SetMvChain links one container or
 * SetMvChains joins several by name. The resulting neighbours are read back as strings of letters,
 * and real windows show where the focus starts and goes.
 */
#include "Fields.h"

#include <tavernwick/edit/HalfWidth.h>

#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace tavernwick;
using namespace tavernwick::test;

namespace {

/// Adds a field for each letter, with a row for each word, last first so that only their places give the
/// order.
QWidget* AddContainer(Form& form, const QString& name, const QString& rows)
{
    auto* container = form.Add<TPanel>(name);
    const QStringList words = rows.split(u' ');
    for (qsizetype r = words.size() - 1; r >= 0; --r) {
        // Odd columns sit one pixel lower, so fields of a row need not align exactly. In "abxc de
        // fg", c lands at (280, 1) and d at (100, 30).
        for (qsizetype i = words[r].size() - 1; i >= 0; --i)
            form.Add<TQEdit>(words[r][i], container)->setGeometry(100 + 60 * i, 30 * r + i % 2, 50, 20);
    }
    return container;
}

/// For each named field the names of its left, right, up and down links.
QString Links(const Form& form, const QString& names)
{
    QStringList links;
    for (const QChar name : names) {
        const auto* field = form.findChild<TQEdit*>(name);
        // A missing link adds nothing, so a field outside the chain gives an empty string.
        links << field->GetmvLeftName() + field->GetmvRightName() + field->GetmvUpName() +
                     field->GetmvDownName();
    }
    return links.join(u' ');
}

} // namespace

class ChainBuilderTest : public QObject
{
    Q_OBJECT

private slots:
    void aShownFormGivesTheFocusToItsFirstField()
    {
        // What stands before the linked fields in the window's order; a tab stop comes first as in Qt.
        for (const QString before : {"", "label", "lineEdit"}) {
            for (const bool dialog : {false, true}) {
                const std::unique_ptr<QWidget> window(dialog ? new QDialog : new QWidget);
                auto* layout = new QFormLayout(window.get());
                if (before == "label")
                    layout->addRow(new QLabel("注文"));
                auto* plain = before == "lineEdit" ? new QLineEdit : nullptr;
                if (plain)
                    layout->addRow("メモ", plain);
                auto* a = new TQEdit;
                auto* b = new TQEdit;
                layout->addRow("品番", a);
                layout->addRow("数量", b);
                auto* ok = new QPushButton("OK");
                layout->addRow(ok);
                // In a dialog, Return would press the default button and close the window. The
                // checks at the end show that the field takes the key first and passes the focus
                // on.
                ok->setDefault(true);
                if (dialog)
                    connect(ok, &QPushButton::clicked, qobject_cast<QDialog*>(window.get()),
                            &QDialog::accept);
                SetMvChain(window.get());
                Activate(*window);
                const QString row = before + (dialog ? " dialog" : " form");
                const QWidget* focus = window->focusWidget();
                QCOMPARE(row + ": " + (focus ? focus->metaObject()->className() : "none"),
                         row + (plain ? ": QLineEdit" : ": tavernwick::TQEdit"));
                if (plain)
                    continue;
                QCOMPARE(ApplicationComponent, a);
                Type("7{Return}");
                QCOMPARE(a->text(), "7");
                QVERIFY(b->hasFocus() && window->isVisible());
            }
        }
    }

    void linksInReadingOrder()
    {
        Form form;
        QWidget* container = AddContainer(form, "panel", "abxc de fg");
        AddContainer(form, "other", "z");
        form.findChild<TQEdit*>("x")->setEnabled(false);
        QCOMPARE(SetMvChain(container)->objectName(), "g");
        // c links to b on its left because the disabled x is passed over. Up and down lead to the
        // first field of the neighbouring row, round the ends too: a has f above and d below. The
        // two trailing spaces stand for x and z, which have no links.
        QCOMPARE(Links(form, "abcdefgxz"), "gbfd acfd bdfd ceaf dfaf egda fada  ");
        QVERIFY(!form.findChild<TQEdit*>("a")->GetTabStop());
        QVERIFY(!SetMvChain(nullptr) && !SetMvChain(form.Add<TPanel>("empty")));
    }

    void joinsContainersIntoACycle()
    {
        Form form;
        AddContainer(form, "A", "ab cd");
        AddContainer(form, "B", "efg");
        AddContainer(form, "C", "h");
        TStringList names({"", "A", "B", "C", " "});
        QCOMPARE(SetMvChains(names, &form)->objectName(), "a");
        // Blank names are taken out of the caller's list, which leaves 3 of 5.
        QCOMPARE(names.GetCount(), 3);
        QCOMPARE(Links(form, "abcdefgh"), "hbhc achc bdae ceae dfch egch fhch gaea");

        names.Assign({"A", "missing", "B"});
        SetMvChains(names, &form);
        // Next to the missing name the containers close on themselves: d goes right to a, and e
        // goes left to g. The outer join remains, with g leading to a and a back to g.
        QCOMPARE(Links(form, "adeg"), "gbec caaa gfea faea");
    }

    void readsALayoutBeforeTheFormIsShownAndLogsItsLabels()
    {
        Form form;
        auto* log = form.Add<QPlainTextEdit>("MemLog");
        auto* box = form.Add<QWidget>("box");
        box->resize(300, 100);
        auto* layout = new QFormLayout(box);
        // Created before the edit but laid out below it, so creation order would give the wrong
        // chain. The form is not shown yet, so the layout has to be applied before the places are
        // read.
        auto* combo = form.Add<TQComboBox>(QString(50, u'c'), box);
        auto* edit = form.Add<TQEdit>("edit", box);
        edit->SetFieldName(" ガッコウ ");
        combo->setToolTip("ＮＯ－１");
        for (const auto& [name, field] :
             {std::pair<QString, QWidget*>("schoolLabel", edit), {"numberLabel", combo}}) {
            auto* label = form.Add<QLabel>(name, box);
            label->setText("caption");
            layout->addRow(label, field);
        }

        TStringList names({"box"});
        QCOMPARE(SetMvChains(names, &form), edit);
        QCOMPARE(edit->GetmvDown(), combo);
        // A line pairs the field's caption with the object name of its label. The edit gives its
        // field name, trimmed, and the combo box its tool tip, both in half width. The log is not
        // passed in, it is found on the form.
        QCOMPARE(log->toPlainText(), "[box]\nｶﾞｯｺｳ=schoolLabel\nNO-1=numberLabel\n");
    }

    // Voiced kana split in two, パ into ﾊ and ﾟ. 、 turns into a comma while ， stays as it is, and
    // so do ヴ, kanji, hiragana and the emoji outside the 16-bit range.
    void convertsToHalfWidth() { QCOMPARE(ToHalfWidth("パヂン、　￥～，。ヴ漢あ😀"), "ﾊﾟﾁﾞﾝ, \\~，｡ヴ漢あ😀"); }
};

TAVERNWICK_TEST(ChainBuilderTest)
#include "ChainBuilderTest.moc"
