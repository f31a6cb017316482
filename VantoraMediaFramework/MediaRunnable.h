#pragma once

#include <QRunnable>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace Vantora::Media {

// The base of every media thread: a polling loop on MediaThreadPool calling loopTask() until
// stop(). Not deleted by the pool; its owner stops it before deleting what loopTask uses.
class MediaRunnable : public QRunnable {
public:
    MediaRunnable();
    ~MediaRunnable() override;
    MediaRunnable(const MediaRunnable&) = delete;
    MediaRunnable& operator=(const MediaRunnable&) = delete;

    // Starts on a free pool thread, or waits in the pool's queue when none is free.
    void start();
    // Returns once the loop has left. A runnable still waiting in the pool's queue is taken
    // back out of it, so that it never runs after its owner is gone.
    void stop();

    void run() override;
    bool isRunning() const { return m_running.load(); }

protected:
    // One short pass of the owner's work.
    virtual void loopTask() = 0;
    // Cuts a pause of loopTask short; stop() calls it once the loop is told to end.
    virtual void wakeLoop() {}

private:
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_stopRequested{false};
    std::condition_variable m_condition;
    std::mutex m_mutex;
    bool m_pending = false;  // handed to the pool and not yet ended or taken back
};

} // namespace Vantora::Media
