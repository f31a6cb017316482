#include "NotifyWaiting.h"

#include "ChannelSocket.h"

#include <chrono>

namespace tavosip {

NotifyWaiting::NotifyWaiting() {
    ChannelSocket::registWaiting(this);
}

NotifyWaiting::~NotifyWaiting() {
    ChannelSocket::unregistWaiting(this);
}

void NotifyWaiting::nofify() {
    std::lock_guard<std::mutex> lock(m_lock);
    m_notified = true;
    m_cond.notify_all();
}

bool NotifyWaiting::wait(int seconds) {
    std::unique_lock<std::mutex> lock(m_lock);
    if (m_notified) {
        return true;
    }
    if (seconds < 0) {
        return false;
    }
    if (seconds == 0) {
        m_cond.wait(lock, [this] { return m_notified; });
        return true;
    }
    return m_cond.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_notified; });
}

bool NotifyWaiting::waitFor(std::chrono::milliseconds bound) {
    std::unique_lock<std::mutex> lock(m_lock);
    const bool notified = m_cond.wait_for(lock, bound, [this] { return m_notified; });
    m_notified = false;
    return notified;
}

void NotifyWaiting::reset() {
    std::lock_guard<std::mutex> lock(m_lock);
    m_notified = false;
}

} // namespace tavosip
