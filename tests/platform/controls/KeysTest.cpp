/*
 * Follows key strokes and input method text through the edit control. The first tests log or alter
 * keys in the handlers for key down, key press and key up, then look at the resulting text;
 * another sets a length limit against typing, pasting and the program's own setText. The last
 * feeds composition stages straight to the tracker that works out a reading.
 */
#include <support/Form.h>
#include <support/Input.h>
#include <support/Test.h>

#include <tavernwick/platform/controls/CustomEdit.h>

#include <QClipboard>
#include <QGuiApplication>

using namespace tavernwick;
using namespace tavernwick::test;

namespace {

TCustomEdit* AddLoggedEdit(Form& form, const QString& name)
{
    auto* edit = form.Add<TCustomEdit>(name);
    const auto log = [&form, name](const char* stage, uint key) {
        form.log << name + stage + QString::number(key);
    };
    QObject::connect(edit, &TCustomEdit::OnKeyDown, [log](QObject*, Word& key) { log(".Down", key); });
    QObject::connect(edit, &TCustomEdit::OnKeyPress, [log](QObject*, char32_t& key) { log(".Press", key); });
    QObject::connect(edit, &TCustomEdit::OnKeyUp, [log](QObject*, Word& key) { log(".Up", key); });
    return edit;
}

} // namespace

class KeysTest : public QObject
{
    Q_OBJECT

private slots:
    void aStrokeHasThreeStagesAndItsReleaseFollowsTheFocus()
    {
        Form form;
        auto* a = AddLoggedEdit(form, "a");
        auto* b = AddLoggedEdit(form, "b");
        // Connected after the logging handlers, so the log still sees 13 before the key is set to
        // 0. Zeroing it suppresses the key press, and since b now has the focus, the release is
        // logged there.
        connect(a, &TCustomEdit::OnKeyDown, [&](QObject*, Word& key) {
            if (key == vkReturn) {
                b->SetFocus();
                key = 0;
            }
        });
        form.Show(a);
        Type("x{Del}{Return}");
        QCOMPARE(form.TakeLog(), "a.Down88 a.Press120 a.Up88 a.Down46 a.Up46 a.Down13 b.Up13");
    }

    void typedAndCommittedTextPassTheSameFilter()
    {
        Form form;
        auto* edit = form.Add<TCustomEdit>("edit");
        QList<char32_t> seen;
        connect(edit, &TCustomEdit::OnKeyPress, [&](QObject*, char32_t& key) {
            seen << key;
            key = key == U'x' || key == U'田' ? 0 : key == U'*' ? U'/' : key;
        });
        form.Show(edit);
        Type("ax*");
        // Only the last string is committed, and the filter sees nothing of the earlier stages. It
        // gets whole code points: 𠮷 takes two UTF-16 units but arrives as one key.
        Compose({"ｙ", "よしだ", "𠮷田*"});
        QCOMPARE(edit->text(), "a/𠮷/");
        QVERIFY(seen == QList({U'a', U'x', U'*', U'𠮷', U'田', U'*'}));
    }

    void theLimitBindsTheUserButNotTheProgram()
    {
        Form form;
        auto* edit = form.Add<TCustomEdit>("edit");
        edit->SetMaxLength(4);
        edit->SetCharCase(ecUpperCase);
        form.Show(edit);
        // After ABC one unit is left. The emoji needs two and is refused whole, then d fits and e
        // does not.
        Type("abc😀de");
        QCOMPARE(edit->text(), "ABCD");

        QGuiApplication::clipboard()->setText("x😀y");
        // This leaves AB with the cursor between them and room for two units. The x goes in, the
        // emoji no longer fits, and the paste ends there: y is not inserted either.
        Type("{Backspace}{Backspace}{Left}{Ctrl+V}");
        QCOMPARE(edit->text(), "AXB");

        // Six characters exceed the limit of four but are kept, in upper case. Backspace takes
        // away one, without cutting the rest down to four.
        edit->setText("longer");
        Type("{Backspace}");
        QCOMPARE(edit->text(), "LONGE");
    }

    void theReadingIsTheTextBeforeItsConversion()
    {
        const std::pair<QStringList, QString> cases[] = {
            {{"ｙ", "や", "やｍ", "やま", "やまｄ", "やまだ", "山田"}, "やまだ"},
            {{"やまだ", "山田", "ヤマダ"}, "やまだ"},
            {{"やまだ", "やま", "山", ""}, "やま"},
            {{"け", "けｎ", "健"}, "けん"},
            {{"ほし", "★"}, "ほし"},
            {{"コ", "コー", "コード"}, "コード"},
            {{}, ""},
        };
        // One tracker serves all cases, so each commit must clear the reading. The last case, with
        // no stages, would otherwise return コード. A trailing ｎ counts as ん, which turns けｎ into けん.
        ReadingTracker tracker;
        for (const auto& [stages, reading] : cases) {
            for (const QString& stage : stages)
                QCOMPARE(tracker.Follow({stage, {}}), "");
            QInputMethodEvent commit;
            commit.setCommitString("字");
            QCOMPARE(tracker.Follow(commit), reading);
        }
    }
};

TAVERNWICK_TEST(KeysTest)
#include "KeysTest.moc"
