#pragma once

// Waiter of one select over channel sockets: registered while it lives, woken when a
// polled channel becomes readable or writable. Once notified it stays notified.

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace tavosip {

class NotifyWaiting {
public:
    NotifyWaiting();
    ~NotifyWaiting();
    NotifyWaiting(const NotifyWaiting&) = delete;
    NotifyWaiting& operator=(const NotifyWaiting&) = delete;

    void nofify();
    // 0 waits until notified; a negative value does not wait; true when notified.
    bool wait(int seconds);
    // Waits at most `bound`; true when notified. Clears the notice, so that one waiter that
    // lives long serves round after round.
    bool waitFor(std::chrono::milliseconds bound);
    void reset();

private:
    std::mutex m_lock;
    std::condition_variable m_cond;
    bool m_notified = false;
};

} // namespace tavosip
