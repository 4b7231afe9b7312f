#include <support/Test.h>

#include <tavernwick/barcode/qr/XQRCode.h>
#include <tavernwick/barcode/qr/private/Placement.h>

#include <QRandomGenerator>

#include <algorithm>

using namespace tavernwick;
using qr::ModuleGrid;

namespace {

int PlainLinePenalty(const std::string& line)
{
    int penalty = 0;
    for (std::size_t start = 0, end = 0; start < line.size(); start = end) {
        end = std::min(line.find_first_not_of(line[start], start), line.size());
        if (end - start >= 5)
            penalty += 3 + int(end - start - 5);
    }
    const std::string padded = "...." + line + "....";
    for (std::size_t at = 0; at + 15 <= padded.size(); ++at) {
        const std::string_view window = std::string_view(padded).substr(at, 15);
        if (window.starts_with("....#.###.#.") || window.ends_with(".#.###.#...."))
            penalty += 40;
    }
    return penalty;
}

int PlainPenalty(const ModuleGrid& grid)
{
    const int size = grid.Size();
    int penalty = 0;
    int light = 0;
    for (int a = 0; a < size; ++a) {
        std::string row, column;
        for (int b = 0; b < size; ++b) {
            const bool dark = grid.IsDark(b, a);
            row += dark ? '#' : '.';
            column += grid.IsDark(a, b) ? '#' : '.';
            light += !dark;
            if (a > 0 && b > 0 && grid.IsDark(b - 1, a) == dark && grid.IsDark(b, a - 1) == dark &&
                grid.IsDark(b - 1, a - 1) == dark)
                penalty += 3;
        }
        penalty += PlainLinePenalty(row) + PlainLinePenalty(column);
    }
    return penalty + 10 * (std::abs(50 - 100 * light / (size * size)) / 5);
}

} // namespace

class MaskChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void penaltyEqualsOneCountedModuleByModule()
    {
        QRandomGenerator random(1);
        for (int size = 21; size <= 177; size += 4) {
            for (const int percentDark : {0, 30, 50, 64, 100}) {
                ModuleGrid grid(size);
                for (int i = 0; i < size * size; ++i)
                    grid.Set(i % size, i / size, random.bounded(100) < percentDark);
                QCOMPARE(qr::CountPenalty(grid), PlainPenalty(grid));
            }
        }
    }

    // Reckoned by hand: the first 199 modules in reading order light, the other 242 dark.
    void balanceCutsTheShareToAWholePercent()
    {
        ModuleGrid grid(21);
        for (int i = 199; i < 21 * 21; ++i)
            grid.Set(i % 21, i / 21, true);
        // Each run of a line costs 3 for its first five modules and 1 for each further one. Rows: nine light,
        // then one of 10 light and 11 dark, then eleven dark. Columns: ten of 10 light above 11 dark, then
        // eleven of 9 light above 12 dark.
        const int runs = 9 * 19 + (8 + 9) + 11 * 19 + 10 * (8 + 9) + 11 * (7 + 10);
        // Every 2 x 2 block but the 21 that the border between light and dark runs through.
        const int blocks = 3 * (20 * 20 - 21);
        // 199 of 441 is 45.1 %, cut to 45: one step of 5 % from half. On the exact share it would be none.
        const int balance = 10;
        QCOMPARE(qr::CountPenalty(grid), runs + blocks + balance);
    }

    void theFirstMaskWithTheLeastPenaltyWins()
    {
        int ties = 0;
        for (int number = 0; number < 300; ++number) {
            const std::string source = std::to_string(number);
            const int version = number < 40 ? number + 1 : 1;
            std::vector<TXQRCode> masked(qr::MaskCount);
            std::vector<int> penalties;
            for (int mask = 0; mask < qr::MaskCount; ++mask) {
                QVERIFY(masked[mask].EncodeData(number % 4, version, false, mask, source));
                penalties.push_back(PlainPenalty(masked[mask].GetModules()));
            }
            const auto least = std::ranges::min_element(penalties);
            ties += std::ranges::count(penalties, *least) > 1;

            TXQRCode chosen;
            QVERIFY(chosen.EncodeData(number % 4, version, false, -1, source));
            QCOMPARE(chosen.GetMaskNo(), least - penalties.begin());
            QVERIFY(chosen.GetModules() == masked[chosen.GetMaskNo()].GetModules());
        }
        QVERIFY(ties > 0);
    }
};

TAVERNWICK_TEST(MaskChoiceTest)
#include "MaskChoiceTest.moc"
