#pragma once

#include <QSemaphore>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace tavernwick::test {

/// Keeps every thread of Qt's global pool busy for as long as it lives, as an application's own background
/// work may. Waiting for the user-interface thread, each thread asks it for something through a blocking
/// queued connection, which it answers only once its event loop runs again.
class BusyGlobalPool
{
public:
    enum Waiting { OnASemaphore, OnTheUiThread };

    explicit BusyGlobalPool(Waiting waiting);
    ~BusyGlobalPool();

    BusyGlobalPool(const BusyGlobalPool&) = delete;
    BusyGlobalPool& operator=(const BusyGlobalPool&) = delete;

private:
    int m_threads;
    QSemaphore m_started;
    QSemaphore m_release;
};

/// Ends the test program with a message when it is not gone within the time: for work that would otherwise
/// never return.
class Deadline
{
public:
    Deadline(int seconds, const char* what);
    ~Deadline();

    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

private:
    std::mutex m_lock;
    std::condition_variable m_gone;
    bool m_done = false;
    std::thread m_watch;
};

} // namespace tavernwick::test
