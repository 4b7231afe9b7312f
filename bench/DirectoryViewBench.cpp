#include "Bench.h"

#include <support/Programs.h>
#include <support/ScratchDrive.h>

#include <tavernwick/dirview/DirectoryView.h>

#include <QCoreApplication>

using namespace tavernwick;

TAVERNWICK_BENCHMARK(dirview)
{
    const test::ScratchDrive drive;
    for (int i = 0; i < 10000; ++i)
        drive.Add({"orders/customer " + std::to_string(i) + "/"});

    TDirectoryView view;
    view.show();
    // From an empty tree to the painted folder, so that no round profits from the nodes of the one before.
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
