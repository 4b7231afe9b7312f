/*
 * Checks how Windows-style paths, drive letters and wildcard searches are laid over the native
 * file system. A ScratchDrive creates files in a folder of its own that is then reached as C:, and
 * its Mount replaces the table of mounted volumes, where @ stands for that folder. The tests turn
 * paths and drives into plain strings through Found and DriveList and compare them with literal
 * lists, so the order of results is checked along with their content.
 */
#include <support/ScratchDrive.h>
#include <support/Test.h>

#include <tavernwick/platform/Exception.h>
#include <tavernwick/platform/system/Drives.h>
#include <tavernwick/platform/system/FileSearch.h>

#include <sys/stat.h>

using namespace tavernwick;
using test::ScratchDrive;
namespace fs = std::filesystem;

namespace {

// Admits entries with any of these attributes, so a search with it hides none of the special
// kinds.
constexpr int AnyFile = faReadOnly | faHidden | faSysFile | faDirectory | faArchive;

// Describes a drive as letter, kind and last part of its folder, such as "D fixed my data".
// Leaving out the rest of the path keeps the location of the scratch folder out of the expected
// texts.
QStringList DriveList()
{
    // Indexed by drive.Kind, so the order must follow that of the enumeration.
    const char* const kinds[] = {"removable", "fixed", "remote", "cd", "ram"};
    QStringList list;
    for (const TDrive& drive : GetDrives())
        list << QString("%1 %2 %3").arg(drive.Letter).arg(kinds[drive.Kind], drive.Folder.filename().c_str());
    return list;
}

// Lists names in the order of the search and marks folders with a slash at the end.
QStringList Found(const QString& path, int mask = AnyFile)
{
    QStringList names;
    for (const TSearchRec& entry : FindFiles(path, mask))
        names << entry.Name + (entry.IsDirectory ? "/" : "");
    return names;
}

} // namespace

class FileSystemTest : public QObject
{
    Q_OBJECT

private slots:
    // Uses no ScratchDrive, so it looks at the machine's own root.
    void theRootFileSystemIsC()
    {
        QCOMPARE(ToNativePath("c:\\usr\\share\\").native(), "/usr/share/");
        QCOMPARE(FromNativePath("/"), "C:\\");
        QCOMPARE(Found("C:\\US?"), QStringList{"usr/"});
        for (const TDrive& drive : GetDrives())
            QVERIFY(drive.Folder != "/proc" && drive.Folder != "/sys");
    }

    void volumesGetLettersAndKinds()
    {
        const ScratchDrive drive({"my data/", "cd/", "ram/", "covered/", "hosts", "mapped/"});
        // E is taken before the volumes are read, so they must go round it: D, then F.
        MapDrive('E', drive.Path("mapped"), dkRemovable);
        // Five entries get no letter: proc, /dev/shm, the mount on the plain file hosts, and the
        // two on covered, where the later cgroup2 hides the disk beneath it. The rest take letters
        // in the order of the table. \040 is how a mount table writes a space.
        drive.Mount("proc /proc proc rw 0 0\n"
                    "/dev/test1 @/my\\040data ext4 rw 0 0\n"
                    "tmpfs /dev/shm tmpfs rw 0 0\n"
                    "/dev/test2 @/hosts ext4 rw 0 0\n"
                    "/dev/test3 @/covered ext4 rw 0 0\n"
                    "none @/covered cgroup2 rw 0 0\n"
                    "/dev/sr0 @/cd iso9660 ro 0 0\n"
                    "tmpfs @/ram tmpfs rw 0 0\n"
                    "host:/export /away nfs4 rw 0 0\n"
                    "/dev/test4 /media vfat rw 0 0\n");
        // The first entry, C, is skipped.
        QCOMPARE(DriveList().mid(1), (QStringList{"D fixed my data", "E removable mapped", "F cd cd",
                                                  "G ram ram", "H remote away", "I removable media"}));

        drive.Mount("other:/export /new nfs rw 0 0\n"
                    "tmpfs @/ram tmpfs rw 0 0\n");
        QCOMPARE(DriveList().mid(1), (QStringList{"E removable mapped", "G ram ram", "J remote new"}));
        QVERIFY(ToNativePath("D:\\").empty());
        QVERIFY_THROWS_EXCEPTION(Exception, MapDrive('1', "/"));
    }

    // Volumes start at D, which leaves 23 letters: mount0 gets D, mount22 gets Z, and the last
    // seven go without.
    void lettersEndAtZ()
    {
        const ScratchDrive drive;
        QByteArray table;
        for (int i = 0; i < 30; ++i)
            table += "host:/export /mount" + QByteArray::number(i) + " nfs rw 0 0\n";
        drive.Mount(table);
        QCOMPARE(DriveList().last(), "Z remote mount22");
    }

    void pathsConvertBothWays()
    {
        const ScratchDrive drive;
        // \134 is a backslash in the mount table, so the share is \\srv\Data.
        drive.Mount("\\134\\134srv\\134Data @/smb cifs rw 0 0\n");
        // The mapped folder lies inside C:, and a native path below it must turn into the M: form,
        // the closer of the two.
        MapDrive('M', drive.Path("deep/er/"));
        // "deep/erst" begins with the letters of "deep/er" but is another folder, so it stays on
        // C:. A colon inside a name is kept, and a slash at the end survives in both directions.
        const std::pair<QString, std::string> cases[] = {
            {"C:\\", ""},
            {"C:\\deep\\erst\\伝票.txt", "deep/erst/伝票.txt"},
            {"M:\\a:b\\", "deep/er/a:b/"},
            {"\\\\SRV\\DATA\\docs\\", "smb/docs/"},
        };
        for (const auto& [path, native] : cases) {
            QCOMPARE(ToNativePath(path).native(), drive.Path(native).native());
            QCOMPARE(FromNativePath(drive.Path(native)), path);
        }
        QCOMPARE(ToNativePath("\\\\srv\\data"), drive.Path("smb"));
        // /usr lies outside the scratch folder and has no drive, so the result is empty.
        QCOMPARE(FromNativePath("/usr"), "");
        // Incomplete, relative or unknown paths give an empty native path. DATA2 must not pass for
        // the share DATA, and a null character must not cut the path short at "C:\a".
        for (const QString& path : QStringList{"", "C", "Q:\\", "\\\\SRV", "\\\\SRV\\DATA2\\", "usr\\share",
                                               QString("C:\\a") + QChar::Null + "b"})
            QVERIFY2(ToNativePath(path).empty(), qPrintable(path));
    }

    // A name need not be valid text, yet going to QString and back must return the same bytes. If
    // undecodable bytes were all replaced by one character, the names 0xFF and 0xFE would become
    // the same.
    void everyNativeNameSurvives()
    {
        const std::vector<std::string> names = {
            "a\\b",         "\x93\xFA\x96\x7B", "\xFF",         "\xFE",
            "\xEF\xBF\xBD", "\xEF\xBB\xBFmark", "\xED\xB3\xBF", "cut\xE3\x81",
            "\xC0\xAF",     "\U0001F4FF\xFF",   "\U0001F45C",   "\xEF\xBB\xBF",
        };
        const ScratchDrive drive(names);
        std::vector<std::string> reached;
        for (const QString& name : Found("C:\\*.*"))
            reached.push_back(ToNativePath("C:\\" + name).filename());
        // The order does not matter here, but each name must be reached exactly once.
        QVERIFY(std::ranges::is_permutation(reached, names));
    }

    void wildcardsMatch()
    {
        const std::tuple<QString, QString, bool> cases[] = {
            {"Report.TXT", "r*.txt", true},
            {"a.txt.bak", "*.txt", false},
            {"README", "*.*", true},
            {"README", "readme.*", true},
            {"README", "*.", true},
            {"a.txt", "*.", false},
            {"a😀.c", "a?.c", true},
            {"a.c", "a??.c", true},
            {"abcd.c", "a??.c", false},
            {"a[1].c", "a[1].c", true},
            {"a", "", false},
            {"a", " a", false},
            {QString(200, u'a'), QString("*a").repeated(50) + "b", false},
            {"a.c", "a?c", false},
            {"a.b", "*?b", false},
            {"a.b", "?*b", true},
            {"a.bc", "*.?*?*?", true},
            {"", "?", true},
            // Long names and patterns, past what one machine word holds.
            {QString(99, u'a') + ".txt", QString("?").repeated(10000) + ".TXT", true},
            {QString(99, u'a') + ".txt", QString("?").repeated(98) + ".txt", false},
            {QString(130, u'x'), QString("*x").repeated(130), true},
            {QString(130, u'x'), QString("*x").repeated(131), false},
            {QString(130, u'x'), QString("*x").repeated(5000), false},
            {QString(70, u'x') + ".a.b", QString("*?").repeated(5000) + ".b", true},
            {QString(70, u'x') + ".a.b", QString("*?").repeated(5000) + ".c", false},
            {QString(10000, u'y'), QString(10000, u'Y'), true},
        };
        for (const auto& [name, pattern, matches] : cases)
            QVERIFY2(MatchesWildcards(name, pattern) == matches, qPrintable(name + " " + pattern));
    }

    void theMaskAdmitsSpecialEntries()
    {
        const ScratchDrive drive({"b.txt", "A.txt", "C.txt", ".hidden", ".cache/", "sub/x.csv"});
        QCOMPARE(mkfifo(drive.Path("pipe").c_str(), 0600), 0);
        // One link leads to a folder and counts as one; the other leads to itself, cannot be
        // resolved and is listed as a plain file.
        fs::create_symlink("sub", drive.Path("link"));
        fs::create_symlink("self", drive.Path("self"));

        const QStringList plain{"A.txt", "b.txt", "C.txt", "self"};
        QCOMPARE(Found("C:\\*.*", 0), plain);
        // .cache is missing because it is both hidden and a folder, and the mask must admit both.
        QCOMPARE(Found("C:\\*", faHidden), QStringList{".hidden"} + plain);
        QCOMPARE(Found("C:\\p*", faSysFile), QStringList{"pipe"});
        // No name here has an extension. The pipe fits the pattern too but is held back by the
        // mask.
        QCOMPARE(Found("C:\\*.", faDirectory), (QStringList{"link/", "self", "sub/"}));
        QCOMPARE(Found("C:\\.*"), (QStringList{".cache/", ".hidden"}));
        QCOMPARE(Found("C:\\link\\*.CSV"), QStringList{"x.csv"});
        // An empty pattern, a wildcard in the folder part, a pipe or endless link used as a
        // folder, an unknown drive and a path without a drive all give an empty list, not an
        // error.
        for (const char* path : {"C:\\", "C:\\s*\\*", "C:\\pipe\\*", "C:\\self\\*", "Q:\\*", "*"})
            QCOMPARE(Found(path), QStringList());
    }

    void aWalkFindsWhatEachPathFinds()
    {
        const ScratchDrive drive({"a/b/c/x.txt", "a/b/d/", "a/e.txt", "f/", "g h/ü/"});
        for (int i = 0; i < 20; ++i)
            drive.Add({"many/" + std::to_string(i) + "/y.csv"});
        fs::create_symlink("../../f", drive.Path("a/b/up"));
        fs::create_symlink("missing", drive.Path("a/dangling"));
        QCOMPARE(mkfifo(drive.Path("a/pipe").c_str(), 0600), 0);

        // Parents before children, as a walk goes, and then back to where it began.
        QStringList folders{"C:\\",          "C:\\a\\",        "C:\\a\\b\\",
                            "C:\\a\\b\\c\\", "C:\\a\\b\\up\\", "C:\\a\\b\\up\\..\\",
                            "C:\\a\\\\b\\",  "C:\\a/b\\",      "C:\\g h\\ü\\",
                            "C:\\many\\"};
        for (int i = 0; i < 20; ++i)
            folders << QString("C:\\many\\%1\\").arg(i);
        folders << "C:\\a\\b\\"
                << "C:\\a\\pipe\\"
                << "C:\\none\\"
                << "C:\\a\\";
        // Writes down the listing of each folder and the link and mount state of its entries, so
        // two runs can be compared as text.
        const auto look = [&] {
            QStringList seen;
            for (const QString& folder : folders) {
                seen << folder + ": " + Found(folder + "*").join(u' ');
                for (const TSearchRec& entry : FindFiles(folder + "*", AnyFile)) {
                    const QString path = folder + entry.Name;
                    seen << path + (IsLink(path) ? " link" : "") + (IsMountPoint(path) ? " mount" : "");
                }
            }
            return seen;
        };
        const QStringList alone = look();
        QVERIFY(alone.contains("C:\\a\\b\\up link"));
        // Going up from a link leads to the parent of its target. The link points to f, so the
        // result is the root; cancelling "up\.." in the text would have listed a\b instead.
        QVERIFY(alone.contains("C:\\a\\b\\up\\..\\: a/ f/ g h/ many/"));
        // Its presence is the sole difference between the two runs, and it must not change a
        // single answer.
        const TFolderWalk walk;
        QCOMPARE(look(), alone);
    }

    void namesSortAlphabeticallyWhateverTheirCase()
    {
        // The characters _ and [ lie between the upper-case and lower-case letters, so their place
        // before "ab" depends on comparing in lower case.
        QStringList names{"b", "B", "a", "A", "ab", "aB", "Ab", "a_", "a[",
                          "Ä", "ä", "é", "E", "e",  "𠮷", "",   "z9", "Z10"};
        QStringList expected = names;
        // Names equal but for case are ordered by their exact characters, so "A" comes before "a".
        // No two names tie, which leaves one possible order for both sorts.
        std::ranges::sort(expected, [](const QString& left, const QString& right) {
            const int order = left.compare(right, Qt::CaseInsensitive);
            return order != 0 ? order < 0 : left < right;
        });
        std::ranges::sort(names, FileNameLess);
        QCOMPARE(names, expected);
    }
};

TAVERNWICK_TEST(FileSystemTest)
#include "FileSystemTest.moc"
