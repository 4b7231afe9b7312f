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

} // namespace

TAVERNWICK_BENCHMARK(dirview)
{
    {
        const test::ScratchDrive drive;
        for (int i = 0; i < 10000; ++i)
            drive.Add({"orders/customer " + std::to_string(i) + "/"});

        TDirectoryView view;
        view.show();
        // From an empty tree to the painted folder, so that no round profits from the nodes of the one
        // before.
        const auto expand = [&] {
            view.SetActive(true);
            view.ExpandDirectory("C:\\orders")->setExpanded(true);
            QCoreApplication::processEvents();
        };
        const auto find = [&] {
            test::RunProgram("find", {drive.Path("orders").c_str(), "-maxdepth", "2", "-type", "d"});
        };
        bench::Compare("Expanding a folder of 10,000 subfolders", expand, "find", find, 3);
    }
    {
        // The machine's own root file system, which /proc, /sys and the other mounts are not part of.
        TDirectoryView view;
        view.resize(240, 400);
        view.show();
        const auto expand = [&] {
            view.SetActive(true);
            if (!view.isActiveWindow())
                test::Activate(view);
            view.setFocus();
            view.setCurrentItem(view.topLevelItem(0));
            test::Type("*");
            QCoreApplication::processEvents();
        };
        const auto find = [] { test::RunProgram("find", {"/", "-xdev", "-type", "d"}); };
        bench::Compare("The * key on [C:]", expand, "find -xdev", find, 3);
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
