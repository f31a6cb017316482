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

} // namespace tavosip
