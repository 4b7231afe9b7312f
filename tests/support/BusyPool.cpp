/*
 * Occupies Qt's global thread pool for a test, and aborts the program when work outlasts its time.
 * Semaphores count the pool's threads in and let them go; a watching thread sleeps on a condition
 * variable until the deadline's destructor wakes it.
 */
#include <support/BusyPool.h>

#include <QCoreApplication>
#include <QThreadPool>

namespace tavernwick::test {

BusyGlobalPool::BusyGlobalPool(Waiting waiting) : m_threads(QThreadPool::globalInstance()->maxThreadCount())
{
    for (int i = 0; i < m_threads; ++i) {
        QThreadPool::globalInstance()->start([this, waiting] {
            m_started.release();
            if (waiting == OnTheUiThread)
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(), [] {}, Qt::BlockingQueuedConnection);
            else
                m_release.acquire();
        });
    }
    // Returns only once each task holds a thread, so later work has to queue.
    m_started.acquire(m_threads);
}

BusyGlobalPool::~BusyGlobalPool()
{
    m_release.release(m_threads);
    // Tasks blocked on the user-interface thread end only if it handles their calls, so waiting
    // alternates with event processing.
    while (!QThreadPool::globalInstance()->waitForDone(10))
        QCoreApplication::processEvents();
}

// The thread uses the lock, condition and flag at once; m_watch is declared last so that they
// exist first.
Deadline::Deadline(int seconds, const char* what)
    : m_watch([this, seconds, what] {
          std::unique_lock lock(m_lock);
          if (!m_gone.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_done; }))
              qFatal("%s did not end within %d s", what, seconds);
      })
{
}

Deadline::~Deadline()
{
    {
        const std::lock_guard lock(m_lock);
        m_done = true;
    }
    m_gone.notify_all();
    m_watch.join();
}

} // namespace tavernwick::test
