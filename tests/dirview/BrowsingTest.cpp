/*
 * Drives a directory tree over scratch folders and compares its nodes, selection and events with
 * what lies on the disk. Input arrives as clicks and keys or through the view's methods. Results
 * are read as an outline, in which brackets hold the children of an opened node and + marks a
 * closed one that can be opened, and as a list of finds that pairs a folder with its matching
 * files. SetActive(true) builds the tree again even when the view is active, which several tests
 * use to apply new settings.
 */
#include "Tree.h"

#include <support/Designer.h>
#include <support/Input.h>
#include <support/Notices.h>
#include <support/Test.h>

#include <tavernwick/platform/Exception.h>

#include <QGuiApplication>
#include <QScopeGuard>

#include <sched.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace tavernwick;
using namespace tavernwick::test;
namespace fs = std::filesystem;

namespace {

// An index kept for a removed node crashes only later, and only by chance.
bool KeepsAnIndex(const QAbstractItemView& view)
{
    // persistentIndexList is protected. The using declaration makes its name public here, yet the
    // pointer formed from it is still one to a member of QAbstractItemModel, so it can be called
    // on a model of any class.
    struct Model : QAbstractItemModel {
        using QAbstractItemModel::persistentIndexList;
    };
    return !(view.model()->*&Model::persistentIndexList)().isEmpty();
}

/// As many patterns that match nothing, each of its own.
QString ManyPatterns(int count)
{
    QStringList patterns;
    for (int i = 0; i < count; ++i)
        patterns << QString("*.n%1").arg(i);
    return patterns.join(u';');
}

} // namespace

class BrowsingTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function, so an override cursor left behind fails the test that caused
    // it, even where a handler threw.
    void cleanup() { QVERIFY(!QGuiApplication::overrideCursor()); }

    void rootsFollowTheDriveType()
    {
        Tree tree({"a/"});
        // The letters are mapped out of order, and A leads to a folder that does not exist, like a
        // drive without a disk.
        const std::pair<char, TDriveKind> drives[] = {
            {'Z', dkRemote}, {'A', dkRemovable}, {'R', dkRamDisk}, {'E', dkCdRom}, {'D', dkFixed}};
        for (const auto& [letter, kind] : drives)
            MapDrive(letter, tree.drive.Path(letter == 'A' ? "no medium" : ""), kind);
        tree.view->SetActive(true);
        QCOMPARE(tree.Outline(), "[C:]+ [D:]+");

        const std::tuple<TDriveType, QString, int> kinds[] = {{dtDRIVE_REMOVABLE, "[A:]", 8},
                                                              {dtDRIVE_REMOTE, "[Z:]", 2},
                                                              {dtDRIVE_CDROM, "[E:]", 3},
                                                              {dtDRIVE_RAMDISK, "[R:]", 0}};
        for (const auto& [type, text, image] : kinds) {
            tree.view->SetDriveType(type);
            tree.view->SetActive(true);
            QCOMPARE(tree.Outline().remove(u'+'), text);
            QCOMPARE(tree.ImageOf(text), image);
        }

        tree.view->SetDriveType({});
        // A new drive type takes effect only when the tree is built again.
        QCOMPARE(tree.Outline(), "[R:]+");
        tree.view->SetActive(true);
        QCOMPARE(tree.Outline(), "");
        QVERIFY(tree.view->GetActive());
    }

    void switchingOffEmptiesTheTree()
    {
        Tree tree({"a/"});
        tree.ClickNode("[C:]");
        tree.view->SetActive(false);
        QCOMPARE(tree.Outline(), "");
        QVERIFY(!tree.view->GetActive());
        tree.view->SetSearchFile("*.*");
        QCOMPARE(tree.finds, QStringList());
    }

    void foldersLoadOneLevelAhead()
    {
        Tree tree({"b/deep/deeper/", "C/", "a/file", ".git/", "file"});
        tree.ClickButtonOf("[C:]");
        QCOMPARE(tree.Outline(), "[C:](.git a b+ C)");
        // Opening C: also reads the children of b, to know that b can be opened, but goes no
        // deeper: deep has a folder of its own on the disk and no node for it yet.
        QCOMPARE(tree.Node("b")->child(0)->childCount(), 0);

        tree.ClickButtonOf("b");
        QCOMPARE(tree.Outline(), "[C:](.git a b(deep+) C)");
        QCOMPARE((QList{tree.ImageOf("[C:]"), tree.ImageOf("a"), tree.ImageOf("b")}), (QList{0, 4, 5}));
        tree.ClickButtonOf("b");
        QCOMPARE(tree.ImageOf("b"), 4);
        QCOMPARE(tree.Node("b")->childCount(), 1);

        tree.view->SetAttributes(atDirectory);
        tree.view->AddFirst(tree.Node("[C:]"));
        QCOMPARE(tree.Outline(), "[C:](a b+ C)");
        tree.view->AddTree(tree.Node("a"), "C:\\b");
        QCOMPARE(tree.Node("a")->child(0)->text(0), "deep");
        tree.view->SetAttributes(atHidden | atArchive);
        tree.view->SetActive(true);
        QCOMPARE(tree.Outline(), "[C:]");
    }

    void selectingReportsTheFirstMatchOfEachPattern()
    {
        Tree tree({"data/b.txt", "data/A.TXT", "data/c.csv", "data/x;y", "empty/"});
        tree.view->SetSearchFile("*.none;*.txt;*.csv");
        tree.form.Log(tree.view, &TDirectoryView::OnChanging, "Changing");
        tree.form.Log(tree.view, &TDirectoryView::OnFind, "Find");
        tree.form.Log(tree.view, &TDirectoryView::OnChange, "Change");
        // Refusing the change has no effect: the logs below show the selection moving all the
        // same.
        connect(tree.view, &TDirectoryView::OnChanging,
                [](QObject*, TTreeNode*, bool& allow) { allow = false; });

        Type("{Tab}");
        QCOMPARE(tree.view->GetDirectory(), "C:\\");
        QCOMPARE(tree.form.TakeLog(), "view.Changing view.Change");
        Type("{Right}{Down}");
        QCOMPARE(tree.form.TakeLog(), "view.Changing view.Find view.Change");

        tree.view->SetSearchFile("\"x;y\";; *.csv");
        // Only the first of the two calls searches, as the second brings no change. The quotes
        // keep the semicolon inside the name, and neither the empty part nor the one that starts
        // with a blank adds a match.
        tree.view->SetSearchFile("\"x;y\";; *.csv");
        QCOMPARE(tree.form.TakeLog(), "view.Changing view.Find");
        QCOMPARE(tree.view->GetFileName(), "x;y");

        tree.ClickNode("empty");
        QCOMPARE(tree.view->GetDirectory(), "C:\\empty\\");
        QCOMPARE(tree.view->GetFileName(), "");
        QCOMPARE(tree.finds, (QStringList{"C:\\data\\|A.TXT;c.csv", "C:\\data\\|x;y"}));

        // Closing a folder moves the selection up from a node inside it.
        tree.ClickButtonOf("[C:]");
        QCOMPARE(tree.view->GetSelected(), tree.Node("[C:]"));
        QCOMPARE(tree.view->GetDirectory(), "C:\\");
    }

    void longPatternsFindTheirFirstMatch()
    {
        std::vector<std::string> entries = {"slips/a.txt", "slips/b.csv", "slips/z.csv",
                                            "slips/" + std::string(200, 'a'), "slips/old/y.csv"};
        for (int i = 0; i < 1000; ++i)
            entries.push_back("slips/n" + std::to_string(i) + ".dat");
        Tree tree(entries);
        // A ? may stand for no character, so 20000 of them still fit b.csv and 300 still fit
        // a.txt. The name of 200 letters fits the second pattern except for its final b, which
        // would take endless attempts if every split were tried. Matches come out in the order of
        // the patterns, with y.csv twice because two patterns reach it.
        const QStringList patterns = {
            QString("*?").repeated(20000) + ".csv",
            QString("*a").repeated(100) + "b",
            QString("?").repeated(300) + ".txt",
            QString(10000, u'x'),
            QString("*").repeated(10000) + "Z.CSV",
            "old\\*.csv",
            QStringList(5000, "*.none").join(u';'),
            ManyPatterns(2000),
            "..\\slips\\old\\Y.*",
        };
        tree.view->SetSearchFile(patterns.join(u';'));
        Type("{Tab}{Right}{Down}");
        QCOMPARE(tree.finds, QStringList{"C:\\slips\\|b.csv;a.txt;z.csv;y.csv;y.csv"});
    }

    void oddNamesLeadToTheirOwnFolder()
    {
        // Several names look like something else in a path: a drive, a separator, a quoted part or
        // a pattern. Two are single bytes that are not valid UTF-8 and must stay distinct, and "a"
        // and "A" differ only in case.
        const std::vector<std::string> names = {"[D:]", "a:b",  "a\\b", "a",   "\"a\"", "x\"y\"a",
                                                "*",    "\xFF", "\xFE", " a ", "A",     "line\nbreak"};
        Tree tree({"a/b/"});
        for (const std::string& name : names)
            tree.drive.Add({name + "/" + name + ".txt"});
        tree.view->SetSearchFile("*.txt");

        Type("{Tab}{Right}");
        std::vector<std::string> reached;
        for (size_t i = 0; i < names.size(); ++i) {
            Type("{Down}");
            const fs::path file = ToNativePath(tree.view->GetDirectory() + tree.view->GetFileName());
            reached.push_back(file.stem());
            QCOMPARE(file.parent_path(), tree.drive.Path(file.stem()));
            // The path that the view gives must lead back to the very same node.
            QCOMPARE(tree.view->ExpandDirectory(tree.view->GetDirectory()), tree.view->GetSelected());
        }
        QVERIFY(std::ranges::is_permutation(reached, names));
    }

    void reopeningFollowsTheDisk()
    {
        Tree tree({"b/x/y/", "d/x/", "f/"});
        tree.view->setCurrentItem(tree.view->ExpandDirectory("C:\\b\\x"));
        tree.form.Log(tree.view, &TDirectoryView::OnChanging, "Changing");
        tree.form.Log(tree.view, &TDirectoryView::OnChange, "Change");
        fs::remove_all(tree.drive.Path("d"));
        // The folder is gone by the time it is opened, so it loses its + and keeps the closed
        // image.
        tree.ClickButtonOf("d");
        QCOMPARE(tree.Outline(), "[C:](b(x+) d f)");
        QCOMPARE(tree.ImageOf("d"), 4);

        fs::remove_all(tree.drive.Path("b/x"));
        tree.drive.Add({"a/", "b/z/", "c/", "e/", "g/"});
        // Walking to g reads C: again: d disappears, the new folders are sorted in, and b, whose
        // opened child no longer exists, is closed but can be opened for z.
        QVERIFY(tree.view->ExpandDirectory("C:\\g"));
        QCOMPARE(tree.Outline(), "[C:](a b+ c e f g)");
        QCOMPARE(tree.ImageOf("b"), 4);
        QCOMPARE(tree.view->GetSelected(), nullptr);
        // The selected node went with its folder. OnChange alone reports that, and pending events
        // run first so that a late report is counted.
        QCoreApplication::processEvents();
        QCOMPARE(tree.form.TakeLog(), "view.Change");
    }

    void aSelectionOutOfSightComesBack()
    {
        Tree tree({"a/b/c/", "a/b/d/", "x/"});
        TTreeNode* const c = tree.view->ExpandDirectory("C:\\a\\b\\c");
        tree.view->ExpandDirectory("C:\\x");
        // Selecting a node in a closed branch opens the way to it.
        tree.view->setCurrentItem(c);
        QCOMPARE(tree.Outline(), "[C:](a(b(c d)) x)");

        // Expanding one path closes the other branches but keeps the selection, now hidden. The
        // keyboard then goes on from c to d rather than from the top.
        tree.view->ExpandDirectory("C:\\x");
        QCOMPARE(tree.Outline(), "[C:](a+ x)");
        Type("{Tab}{Down}");
        QCOMPARE(tree.view->GetDirectory(), "C:\\a\\b\\d\\");

        tree.view->collapseAll();
        QCOMPARE(tree.Outline(), "[C:]+");
        QCOMPARE(tree.view->GetDirectory(), "C:\\");
    }

    void noRemovedNodeIsKeptWhenAHandlerEmptiesTheTree()
    {
        Tree tree({"a/b/f"});
        const auto empty = [&] { tree.view->SetActive(false); };
        connect(tree.view, &QTreeWidget::itemCollapsed, empty);
        connect(tree.view, &TDirectoryView::OnFind, empty);

        // The last key closes a, and the handler empties the tree while the view is still dealing
        // with that node.
        Type("{Tab}{Right}{Down}{Right}{Left}");
        QCOMPARE(tree.Outline(), "");
        QVERIFY(!KeepsAnIndex(*tree.view));

        tree.view->SetActive(true);
        tree.view->SetSearchFile("f");
        // Here the tree is emptied from within the selection, when the search reports f.
        tree.view->setCurrentItem(tree.view->ExpandDirectory("C:\\a\\b"));
        QCOMPARE(tree.Outline(), "");
        QVERIFY(!KeepsAnIndex(*tree.view));
    }

    void anUnreadableFolderHasNoChildren()
    {
        Tree tree({"locked/secret/", "open/public/"});
        fs::permissions(tree.drive.Path(""), fs::perms::all);
        fs::permissions(tree.drive.Path("locked"), fs::perms::none);
        setfsuid(65534); // the superuser could read it all the same
        // Runs on an early return too. The user is restored first, because a stranger to the
        // folder may not change its permissions.
        const auto restore = qScopeGuard([&] {
            setfsuid(geteuid());
            fs::permissions(tree.drive.Path("locked"), fs::perms::all);
        });
        tree.ClickButtonOf("[C:]");
        QCOMPARE(tree.Outline(), "[C:](locked open+)");
    }

    void loopsOfLinksOpenOnlyStepByStep()
    {
        Tree tree({"a/b/"});
        fs::create_symlink("..", tree.drive.Path("a/up"));
        fs::create_symlink(".", tree.drive.Path("same"));
        Type("{Tab}*");
        QCOMPARE(tree.Outline(), "[C:](a(b up+) same+)");
        tree.view->SetActive(true);
        tree.view->expandAll();
        QCOMPARE(tree.Outline(), "[C:](a(b up+) same+)");
        // A path named in full passes through links that * and expandAll leave closed.
        tree.view->setCurrentItem(tree.view->ExpandDirectory("C:\\a\\up\\same\\a"));
        QCOMPARE(tree.view->GetDirectory(), "C:\\a\\up\\same\\a\\");
    }

    void theStarKeyStaysOnItsFileSystem()
    {
        Tree tree({"data/2026/april/", "mnt/usb/", "mnt/copy/", "zz/"});
        // Mounts that this process alone sees, and that go with it.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            QSKIP("Mounting needs the superuser");
        const std::string usb = tree.drive.Path("mnt/usb"), copy = tree.drive.Path("mnt/copy");
        QCOMPARE(mount("none", usb.c_str(), "tmpfs", 0, nullptr), 0);
        // Set up before the second mount, so that a failure there still undoes the first.
        const auto unmount = qScopeGuard([&] {
            umount2(usb.c_str(), MNT_DETACH);
            umount2(copy.c_str(), MNT_DETACH);
        });
        // The same file system a second time, at another place.
        QCOMPARE(mount(tree.drive.Path("data").c_str(), copy.c_str(), nullptr, MS_BIND, nullptr), 0);
        // Added after mounting, or the folders would lie hidden beneath usb. The copy has the same
        // device number as data, so that number alone does not show that a mount begins there.
        tree.drive.Add({"mnt/usb/photos/2025/"});

        Type("{Tab}*");
        QCOMPARE(tree.Outline(), "[C:](data(2026(april)) mnt(copy+ usb+) zz)");
        tree.view->collapseAll();
        tree.view->expandAll();
        QCOMPARE(tree.Outline(), "[C:](data(2026(april)) mnt(copy+ usb+) zz)");

        // Where it begins, the walk stays on the other one.
        tree.ClickNode("usb");
        Type("*");
        QCOMPARE(tree.Outline(), "[C:](data(2026(april)) mnt(copy+ usb(photos(2025))) zz)");
        tree.ClickButtonOf("copy");
        QCOMPARE(tree.Outline(), "[C:](data(2026(april)) mnt(copy(2026+) usb(photos(2025))) zz)");
    }

    void expandsAPathToItsNode()
    {
        Tree tree({"Usr/Share/doc/", "my files/", "files/"});
        const TTreeNode* share = tree.view->ExpandDirectory("C:\\Usr\\Share");
        QCOMPARE(tree.Outline(), "[C:](files my files Usr(Share+))");
        QCOMPARE(share, tree.Node("Share"));
        QCOMPARE(tree.view->ExpandDirectory("c:\\usr\\share\\"), share);
        QCOMPARE(tree.view->ExpandDirectory("C:\\\"my files\""), tree.Node("my files"));
        // Finding a node does not select it.
        QCOMPARE(tree.view->GetDirectory(), "");

        for (const char* path :
             {"C:\\", "C:", "C:\\Usr\\none\\doc", "C:\\Usr\\\\Share", "C:\\\"my \"files"}) {
            // Opened anew each time, so that finding C: closed is the work of the call that
            // failed.
            tree.Node("[C:]")->setExpanded(true);
            QCOMPARE(tree.view->ExpandDirectory(path), nullptr);
            QCOMPARE(tree.Outline(), "[C:]+");
        }
        for (const char* path : {"", "\\", "\\\\", "\\\\\\", "\\\\srv\\share\\a", "D:\\Usr", "Usr\\Share"})
            QCOMPARE(tree.view->ExpandDirectory(path), nullptr);
    }

    void handlersMayRebuildRedirectOrThrow()
    {
        Tree tree({"rebuild/f", "redirect/f", "refuse/f", "target/f", "throw/f"});
        Notices notices;
        tree.view->SetSearchFile("f");
        connect(tree.view, &TDirectoryView::OnChanging, [&](QObject*, TTreeNode* node) {
            if (node->text(0) == "redirect")
                tree.view->setCurrentItem(tree.Node("target"));
            else if (node->text(0) == "refuse")
                throw Exception("refused");
        });
        connect(tree.view, &TDirectoryView::OnFind, [&](QObject*, const QString& directory) {
            if (directory == "C:\\rebuild\\")
                tree.view->SetActive(true);
            else if (directory == "C:\\throw\\")
                throw Exception("thrown");
        });

        Type("{Tab}{Right}");
        // An exception from OnFind comes when the selection has already moved, one from OnChanging
        // before that, so refuse leaves throw selected. A redirect ends at the node that the
        // handler chose.
        const std::pair<QString, QString> steps[] = {
            {"throw", "throw"}, {"refuse", "throw"}, {"redirect", "target"}};
        for (const auto& [clicked, selected] : steps) {
            tree.ClickNode(clicked);
            QCOMPARE(tree.view->GetSelected(), tree.Node(selected));
            QCOMPARE(tree.view->GetDirectory(), "C:\\" + selected + "\\");
        }
        QCOMPARE(notices.exceptions, (QStringList{"thrown", "refused"}));
        // Comes last because the rebuilt tree is closed again and the other folders have no node
        // to click.
        tree.ClickNode("rebuild");
        QCOMPARE(tree.Outline(), "[C:]+");
    }

    void survivesDesignerAndLoadsFromItsForm()
    {
        const ScratchDrive drive({"a/x.csv", ".hidden/"});
        DesignedForm designed(StoredForm(StoredComponent("TDirectoryView", "view")));
        auto* inDesigner = designed.Find<TDirectoryView>("view");
        designed.Set(inDesigner, "Attributes", int(atDirectory | atArchive));
        designed.Set(inDesigner, "DriveType", int(dtDRIVE_FIXED | dtDRIVE_CDROM));
        designed.Set(inDesigner, "DomainList", QStringList{"sales"});
        designed.Set(inDesigner, "ImageSize", 99);
        designed.Set(inDesigner, "SearchFile", "*.csv");
        // In Designer the view takes the value but loads no drives, and the saved form does not
        // carry it.
        inDesigner->SetActive(true);
        QVERIFY(inDesigner->GetActive());
        QCOMPARE(inDesigner->topLevelItemCount(), 0);

        const auto form = LoadForm(designed.Save());
        auto* view = form->findChild<TDirectoryView*>("view");
        QVERIFY(!view->GetActive());
        QVERIFY(view->isHeaderHidden());
        QCOMPARE(view->GetDriveType(), dtDRIVE_FIXED | dtDRIVE_CDROM);
        QCOMPARE(view->GetDomainList().Lines(), QStringList{"SALES"});
        // The size of 99 is held to a limit of 64.
        QCOMPARE(view->iconSize(), QSize(64, 64));
        view->SetActive(true);
        // Only a is there, as the stored attributes leave out hidden folders.
        QCOMPARE(view->topLevelItem(0)->childCount(), 1);
        view->setCurrentItem(view->ExpandDirectory("C:\\a"));
        QCOMPARE(view->GetFileName(), "x.csv");
    }
};

TAVERNWICK_TEST(BrowsingTest)
#include "BrowsingTest.moc"
