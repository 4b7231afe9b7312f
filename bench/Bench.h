#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace tavernwick::bench {

using Work = std::function<void()>;

/// Times both in alternating rounds, and prints the best time of each with their ratio and the most that the
/// ratio is meant to be. A floor that nothing can beat is given no goal. A ratio that is judged closely takes
/// more rounds, whose best times vary less.
void Compare(const QString& what, const Work& ours, const QString& peerName, const Work& peer,
             std::optional<double> goal, int rounds = 7);

/// Prints a pair of figures that were measured in some other way.
void Report(const QString& what, double ours, const QString& peerName, double peer, const char* unit,
            std::optional<double> goal);

/// The work done so many times over, as one piece of work: the peer of a work that is so many times larger.
Work Repeated(int times, Work work);

bool Register(const char* name, void (*run)());

} // namespace tavernwick::bench

/// Heads the body of a benchmark, which `scripts/bench name` runs alone.
#define TAVERNWICK_BENCHMARK(name)                                                                           \
    static void Run_##name();                                                                                \
    static const bool registered_##name = tavernwick::bench::Register(#name, Run_##name);                    \
    static void Run_##name()
