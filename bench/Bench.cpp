/*
 * Runs registered benchmarks and prints how long a piece of work takes beside a peer. Benchmarks
 * enter a table before main starts, and main runs those named on the command line, or all of them,
 * in the order of their names. A missed goal is only printed and does not alter the exit code.
 */
#include "Bench.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <limits>
#include <map>

namespace tavernwick::bench {
namespace {

constexpr qint64 RoundMSecs = 60;

std::map<QString, void (*)()>& Benchmarks()
{
    // Built on first use, because other source files register during static initialization, whose
    // order across files is not fixed.
    static std::map<QString, void (*)()> benchmarks;
    return benchmarks;
}

double MicrosecondsEach(const Work& work)
{
    QElapsedTimer timer;
    timer.start();
    int runs = 0;
    do {
        work();
        ++runs;
    } while (timer.elapsed() < RoundMSecs);
    // Divides the time really spent, not the 60 ms: work of 25 ms runs three times, and 75 ms / 3
    // gives 25,000 us.
    return timer.nsecsElapsed() / 1000.0 / runs;
}

} // namespace

void Compare(const QString& what, const Work& ours, const QString& peerName, const Work& peer,
             std::optional<double> goal, int rounds)
{
    double bestOurs = std::numeric_limits<double>::max();
    double bestPeer = bestOurs;
    for (int round = 0; round < rounds; ++round) {
        // The minimum is kept because disturbances only add time.
        bestOurs = qMin(bestOurs, MicrosecondsEach(ours));
        bestPeer = qMin(bestPeer, MicrosecondsEach(peer));
    }
    Report(what, bestOurs, peerName, bestPeer, "us", goal);
}

void Report(const QString& what, double ours, const QString& peerName, double peer, const char* unit,
            std::optional<double> goal)
{
    const double ratio = ours / peer;
    const QString against =
        goal ? QString::asprintf(", goal %5.2f%s", *goal, ratio > *goal ? "  MISSED" : "") : "";
    std::printf("%-44s %11.1f %-3s | %-26s %11.1f %-3s | ratio %5.2f%s\n", qPrintable(what), ours, unit,
                qPrintable(peerName), peer, unit, ratio, qPrintable(against));
    // Shows each result at once, even when the output goes to a pipe.
    std::fflush(stdout);
}

Work Repeated(int times, Work work)
{
    return [times, work = std::move(work)] {
        for (int i = 0; i < times; ++i)
            work();
    };
}

bool Register(const char* name, void (*run)())
{
    return Benchmarks().emplace(name, run).second;
}

} // namespace tavernwick::bench

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const auto& benchmarks = tavernwick::bench::Benchmarks();

    const QStringList wanted = QApplication::arguments().mid(1);
    for (const QString& name : wanted) {
        // All names are checked before anything runs, so a misspelt one does not surface midway.
        if (!benchmarks.contains(name)) {
            std::fprintf(stderr, "No benchmark %s\n", qPrintable(name));
            return 1;
        }
    }
    for (const auto& [name, run] : benchmarks) {
        if (wanted.isEmpty() || wanted.contains(name))
            run();
    }
}
