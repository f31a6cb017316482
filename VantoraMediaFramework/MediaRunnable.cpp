#include "MediaRunnable.h"

#include "Logging.h"
#include "MediaThreadPool.h"

#include <QThreadPool>

namespace Vantora::Media {

namespace {
// The runnable's lines carry no component tag.
constexpr const char* kTag = kNoTag;

int ActiveThreads(QThreadPool* pool) {
    return pool != nullptr ? pool->activeThreadCount() : 0;
}
} // namespace

MediaRunnable::MediaRunnable() {
    setAutoDelete(false);
}

MediaRunnable::~MediaRunnable() {
    if (!m_stopRequested.load()) {
        stop();
    }
}

void MediaRunnable::start() {
    QThreadPool* pool = MediaThreadPool::Instance();
    if (pool == nullptr || m_stopRequested.load()) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pending = true;
    }
    if (!pool->tryStart(this)) {
        VLOG_WARN(kTag, "MediaRunnable::start(), no more active thread, active={}", pool->activeThreadCount());
        pool->start(this, 0);
    }
    VLOG_DEBUG(kTag, "MediaRunnable::start(), active={}", pool->activeThreadCount());
}

void MediaRunnable::stop() {
    m_stopRequested = true;
    wakeLoop();
    QThreadPool* pool = MediaThreadPool::Instance();
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_pending && !m_running.load() && pool != nullptr && pool->tryTake(this)) {
        // Still queued: it will never run.
        m_pending = false;
    }
    // Taken by a pool thread but not yet in run(): wait for it too, run() ends at once.
    m_condition.wait(lock, [this] { return !m_pending; });
    VLOG_DEBUG(kTag, "MediaRunnable::stop() end, active={}", ActiveThreads(pool));
}

void MediaRunnable::run() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = true;
    }
    while (!m_stopRequested.load()) {
        loopTask();
    }
    // Notified under the lock: the owner may delete this the moment it sees the end.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_running = false;
    m_pending = false;
    m_condition.notify_one();
}

} // namespace Vantora::Media
