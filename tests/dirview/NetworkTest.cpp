/*
 * Drives a directory view through network walks played back from a table, so that refusals, broken
 * connections and nested events come at known points. The shared network source is swapped for the
 * table before a test function and put back after it. Tests compare the collected shares or the
 * tree's outline with the table, and the names noted on opening show which branches the walk left
 * alone.
 */
#include "Tree.h"

#include <support/Test.h>

#include <tavernwick/platform/Exception.h>

#include <QGuiApplication>

#include <deque>

using namespace tavernwick;
using namespace tavernwick::test;

namespace {

using enum TNetResource::TDisplayType;
using enum TNetResource::TScope;
using enum TNetResource::TType;
using Batches = std::deque<std::vector<TNetResource>>;

/// Answers from a table of containers. An empty batch stands for a failure.
class ScriptedNetwork : public TNetwork
{
public:
    // A null container asks for the root, kept as "top". The name is noted before the lookup, so
    // \\refuses, which has no entry and yields null, still shows up in opened. The replay gets a
    // copy of the batches, so opening a container again starts from its first batch.
    std::unique_ptr<TNetEnumeration> Open(const TNetResource* container) override
    {
        const QString name = container ? container->RemoteName : "top";
        opened << name;
        if (whenOpened)
            whenOpened(name);
        return script.contains(name) ? std::make_unique<Replay>(script[name]) : nullptr;
    }

    std::map<QString, Batches> script{
        {"top",
         {{{Network, "other", Any, GlobalNet, "Other provider"}, {Network, "after other"}},
          {{Network, "smb"}}}},
        {"smb", {{{Domain, "Sales"}, {Domain, "Labs"}}}},
        {"Sales", {{{Server, "\\\\refuses"}, {Server, "\\\\fails"}}, {{Server, "\\\\files"}}}},
        {"\\\\fails", {{{Share, "\\\\fails\\early", Disk}}, {}}},
        {"\\\\files",
         {{{Share, "\\\\files\\printer", Print},
           {Share, "\\\\files\\old", Disk, Remembered},
           {Share, "", Disk},
           {Share, "\\\\files\\data", Disk, Connected}}}},
        {"Labs", {{{Share, "bare", Disk}, {Share, "\\\\lab\\runs", Disk}}}},
    };
    QStringList opened;
    std::function<void(const QString&)> whenOpened;

private:
    struct Replay : TNetEnumeration {
        explicit Replay(Batches batches) : left(std::move(batches)) {}

        std::vector<TNetResource> NextBatch() override
        {
            if (left.empty())
                return {};
            // Copied, because pop_front destroys the element. It is taken off before the throw, so
            // a failure is reported once.
            const auto batch = left.front();
            left.pop_front();
            return batch.empty() ? throw Exception("connection lost") : batch;
        }

        Batches left;
    };
};

} // namespace

class NetworkTest : public QObject
{
    Q_OBJECT

    const std::shared_ptr<TNetwork> mounted = NetworkSource();
    std::shared_ptr<ScriptedNetwork> network;

    /// Posts an event, once, when the walk has come as far as a server.
    void DuringTheWalk(const std::function<void()>& action)
    {
        // The action is queued, so it runs when the walk lets events through and not inside Open.
        // The flag lives in the closure: a second visit to \\fails posts nothing, a new call of
        // DuringTheWalk starts afresh.
        network->whenOpened = [this, action, posted = false](const QString& name) mutable {
            if (name == "\\\\fails" && !std::exchange(posted, true))
                QMetaObject::invokeMethod(this, action, Qt::QueuedConnection);
        };
    }

private slots:
    void init() { NetworkSource() = network = std::make_shared<ScriptedNetwork>(); }

    void cleanup()
    {
        // Read when the test object was built, before init first replaced the source.
        NetworkSource() = mounted;
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void collectsTheDiskShares()
    {
        TDirectoryView view;
        QStringList list{"kept"};
        // The result is the length of the list with "kept" counted, 1 + 4 = 5. The early share
        // stays although its server breaks off right after it.
        QCOMPARE(view.GetNetworkResource(list), 5);
        QCOMPARE(list, (QStringList{"kept", "\\\\FAILS\\EARLY", "\\\\FILES\\DATA", "BARE", "\\\\LAB\\RUNS"}));
        for (const char* passedOver : {"other", "after other", "\\\\files\\printer", "\\\\files\\old"})
            QVERIFY2(!network->opened.contains(passedOver), passedOver);

        // -2 stands for a container that could not be opened, -1 for a batch that threw.
        for (const auto& [name, result] : {std::pair{"\\\\refuses", -2}, std::pair{"\\\\fails", -1}}) {
            const TNetResource server{Server, name};
            QCOMPARE(view.GetNetworkResource(list, &server), result);
        }
    }

    void walksOnlyTheListedDomains()
    {
        Tree tree;
        tree.view->SetDomainList({"labs"});
        tree.view->SetDriveType(dtDRIVE_FIXED | dtDRIVE_SHAREFOLDER);
        tree.view->SetActive(true);
        QCOMPARE(tree.Outline(), "[C:] \\\\LAB\\RUNS");
        QCOMPARE(tree.ImageOf("\\\\LAB\\RUNS"), 2);
        QVERIFY(!network->opened.contains("Sales"));
    }

    void mountedSharesCanBeBrowsed()
    {
        NetworkSource() = mounted;
        Tree tree({"data/docs/a.txt", "pub/"});
        // Two nodes come of five mounts: //srv/data differs from the first just in case,
        // //srv/home/inner lies below a share, and nfs is no Windows share. \040 is the mount
        // table's escape for a space.
        tree.drive.Mount("//srv/Data @/data cifs rw,domain=sales,vers=3 0 0\n"
                         "//srv/data @/again cifs rw 0 0\n"
                         "//srv/home/inner @/part cifs rw,domain=sales 0 0\n"
                         "//fe80::1/my\\040files @/pub smb3 rw,domainauto 0 0\n"
                         "srv:/export @/nfs nfs rw 0 0\n");
        tree.view->SetDriveType(dtDRIVE_SHAREFOLDER);
        tree.view->SetSearchFile("*.txt");
        tree.view->SetActive(true);
        QCOMPARE(tree.Outline(), "\\\\SRV\\DATA+ \\\\FE80::1\\MY FILES");

        tree.view->setCurrentItem(tree.view->ExpandDirectory("\\\\srv\\data\\docs"));
        QCOMPARE(tree.finds, QStringList{"\\\\SRV\\DATA\\docs\\|a.txt"});
        QCOMPARE(tree.view->ExpandDirectory("\\\\srv\\data"), nullptr);

        // The mount without a domain name counts as "workgroup". //srv/data at /again has none
        // either but does not come up, so the first mount of a share decides.
        tree.view->SetDomainList({"workgroup"});
        tree.view->SetActive(true);
        QCOMPARE(tree.view->topLevelItemCount(), 1);
        tree.ClickNode("\\\\FE80::1\\MY FILES");
        QCOMPARE(ToNativePath(tree.view->GetDirectory()), tree.drive.Path("pub/"));
    }

    void aLaterBuildReplacesTheOneThatIsWalking()
    {
        for (const bool active : {true, false}) {
            Tree tree;
            DuringTheWalk([&] {
                QCOMPARE(*QGuiApplication::overrideCursor(), QCursor(Qt::WaitCursor));
                tree.view->SetDomainList({"labs"});
                tree.view->SetActive(active);
            });
            tree.view->SetDriveType(dtDRIVE_FIXED | dtDRIVE_SHAREFOLDER);
            tree.view->SetActive(true);
            // The outer SetActive(true) returns after the nested one and must neither add its own
            // nodes nor turn the view on again.
            QCOMPARE(tree.Outline(), active ? "[C:] \\\\LAB\\RUNS" : "");
            QCOMPARE(tree.view->GetActive(), active);
        }
    }

    void theViewMayBeDestroyedDuringTheWalk()
    {
        Tree tree;
        DuringTheWalk([&] { delete tree.view; });
        tree.view->SetDriveType(dtDRIVE_SHAREFOLDER);
        tree.view->SetActive(true);
        // Nothing was opened after \\fails, so the walk ended with its view.
        QCOMPARE(network->opened.last(), "\\\\fails");

        auto view = std::make_unique<TDirectoryView>();
        QStringList list;
        DuringTheWalk([&] { view.reset(); });
        // A walk cut short by the view's end returns -1 and leaves the caller's list untouched.
        QCOMPARE(view->GetNetworkResource(list), -1);
        QCOMPARE(list, QStringList());
    }
};

TAVERNWICK_TEST(NetworkTest)
#include "NetworkTest.moc"
