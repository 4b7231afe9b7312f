#include "Bench.h"

#include <support/Form.h>
#include <support/Input.h>
#include <support/Programs.h>
#include <support/ScratchDrive.h>

#include <tavernwick/dirview/DirectoryView.h>

#include <QCoreApplication>

using namespace tavernwick;

namespace {

/// A tree of C:, with the selection on its first folder.
class SearchedTree
{
public:
    explicit SearchedTree(const QString& searchFile)
    {
        m_view.SetSearchFile(searchFile);
        m_view.resize(240, 400);
        m_view.SetActive(true);
        m_view.show();
        test::Activate(m_view);
        m_view.setFocus();
        m_view.setCurrentItem(m_view.ExpandDirectory("C:\\april"));
    }

    /// Down to the next folder and up again, and each one searched.
    void Move()
    {
        if (!m_view.isActiveWindow())
            test::Activate(m_view);
        test::Type("{Down}{Up}");
        QCoreApplication::processEvents();
    }

private:
    TDirectoryView m_view;
};

/// A shown tree of C:. Each round starts from an empty tree, so that none profits from the nodes of the one
/// before.
class ShownTree
{
public:
    ShownTree()
    {
        m_view.resize(240, 400);
        m_view.show();
    }

    /// Opens the folder, and paints it.
    void Expand(const QString& path)
    {
        m_view.SetActive(true);
        m_view.ExpandDirectory(path)->setExpanded(true);
        QCoreApplication::processEvents();
    }

    /// Opens the folder and all below it with the * key, and paints it.
    void ExpandAll(const QString& path)
    {
        m_view.SetActive(true);
        if (!m_view.isActiveWindow())
            test::Activate(m_view);
        m_view.setFocus();
        m_view.setCurrentItem(m_view.ExpandDirectory(path));
        test::Type("*");
        QCoreApplication::processEvents();
    }

private:
    TDirectoryView m_view;
};

void AddFolders(const test::ScratchDrive& drive, const std::string& folder, int count)
{
    for (int i = 0; i < count; ++i)
        drive.Add({folder + "/customer " + std::to_string(i) + "/"});
}

/// A chain of so many folders, each in the one before.
void AddChain(const test::ScratchDrive& drive, const std::string& folder, int depth)
{
    std::string path = folder;
    for (int i = 0; i < depth; ++i)
        path += "/d";
    drive.Add({path + "/"});
}

/// About 17,000 folders, six levels deep at most, with a file in each folder of the last level.
void AddDeepTree(const test::ScratchDrive& drive, const std::string& folder, int level = 0)
{
    const int branches = level < 4 ? 8 : 3;
    for (int i = 0; i < branches; ++i) {
        const std::string child = folder + "/level " + std::to_string(level) + " no. " + std::to_string(i);
        if (level < 4)
            AddDeepTree(drive, child, level + 1);
        else
            drive.Add({child + "/file.txt"});
    }
}

} // namespace

TAVERNWICK_BENCHMARK(dirview)
{
    {
        const test::ScratchDrive drive;
        AddFolders(drive, "orders", 10000);
        ShownTree view;
        const auto find = [&] {
            test::RunProgram("find", {drive.Path("orders").c_str(), "-maxdepth", "2", "-type", "d"});
        };
        bench::Compare(
            "Expanding a folder of 10,000 subfolders", [&] { view.Expand("C:\\orders"); }, "find", find, 3);
    }
    {
        // Ten of the smaller folders hold as many as the large one, so that the ratio is per folder. Each is
        // alone in its parent, which is listed on the way.
        const test::ScratchDrive drive;
        AddFolders(drive, "a/large", 50000);
        AddFolders(drive, "b/small", 5000);
        ShownTree large, small;
        bench::Compare(
            "Expanding a folder of 50,000 subfolders", [&] { large.Expand("C:\\a\\large"); },
            "10 of 5,000 subfolders", bench::Repeated(10, [&] { small.Expand("C:\\b\\small"); }), 1.3, 11);
    }
    {
        const test::ScratchDrive drive;
        AddDeepTree(drive, "deep");
        AddChain(drive, "long", 400);
        AddChain(drive, "short", 100);
        ShownTree view;
        const auto find = [&] { test::RunProgram("find", {drive.Path("deep").c_str(), "-type", "d"}); };
        bench::Compare(
            "The * key on 17,000 folders, 6 deep", [&] { view.ExpandAll("C:\\deep"); }, "find", find, 3);

        ShownTree shortChain;
        bench::Compare(
            "The * key on a chain of 400 folders", [&] { view.ExpandAll("C:\\long"); },
            "4 chains of 100 folders", bench::Repeated(4, [&] { shortChain.ExpandAll("C:\\short"); }), 1.5);
    }
    {
        // Four patterns of 100,000 characters in all, which match late or never, against four short ones.
        const QString patterns = QString("*?").repeated(10000) + ';' + QString("*o").repeated(10000) + "x;" +
                                 QString("?").repeated(30000) + ".csv;" + QString("order ").repeated(5000);
        const test::ScratchDrive drive;
        for (int i = 0; i < 1000; ++i) {
            const std::string file = "/order " + std::to_string(i) + (i % 2 ? ".csv" : ".txt");
            drive.Add({"april" + file, "may" + file});
        }
        SearchedTree heavy(patterns.left(100000));
        SearchedTree light("*.csv;*.txt;order 1*;?.none");
        bench::Compare(
            "Selecting a folder, 100,000 characters of patterns", [&] { heavy.Move(); }, "of 30 characters",
            [&] { light.Move(); }, 3);

        // Each of 2,000 patterns against each name: find does that work for both folders.
        QStringList many, findArguments = {drive.Path("april").c_str(), drive.Path("may").c_str(),
                                           "-maxdepth", "1", "-false"};
        for (int i = 0; i < 2000; ++i) {
            many << QString("*.n%1").arg(i);
            findArguments << "-o"
                          << "-iname" << many.last();
        }
        SearchedTree manyPatterns(many.join(u';'));
        bench::Compare(
            "Selecting a folder, 2,000 patterns", [&] { manyPatterns.Move(); }, "find -iname",
            [&] { test::RunProgram("find", findArguments); }, 2);
    }
}
