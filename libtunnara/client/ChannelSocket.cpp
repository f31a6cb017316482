#include "ChannelSocket.h"

#include "DebugLog.h"
#include "NotifyWaiting.h"

#include <chrono>

namespace tavosip {

std::mutex ChannelSocket::ms_staticLock;
std::set<NotifyWaiting*> ChannelSocket::ms_rdwrWaiting;

namespace {
constexpr auto kInRoomWait = std::chrono::seconds(10);
}

ChannelSocket::ChannelSocket(int chid, int capacity) : m_in(capacity), m_out(capacity), m_chid(chid) {}

ChannelSocket::~ChannelSocket() = default;

void ChannelSocket::close() {
    std::lock_guard<std::mutex> lock(m_lock);
    m_state = STATE_CLOSED;
    m_outRoom.notify_all();
    m_inCond.notify_all();
}

void ChannelSocket::setClosing() {
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_state == STATE_CLOSED) {
        VKLOG_DBG("Channel(%d) was already closed(%d)!", m_chid, STATE_CLOSED);
        return;
    }
    m_state = STATE_CLOSING;
    m_closingSeen = true;
    m_outRoom.notify_all();
    m_inCond.notify_all();
}

bool ChannelSocket::isOpen() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_state == STATE_OPEN;
}

bool ChannelSocket::isClosed() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_state == STATE_CLOSED;
}

bool ChannelSocket::isCloseReady() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_state == STATE_CLOSING && m_in.empty();
}

bool ChannelSocket::inEmpty() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_in.empty();
}

bool ChannelSocket::outFull() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_out.full();
}

int ChannelSocket::outSize() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_out.size();
}

int ChannelSocket::outCapacity() {
    return m_out.capacity();
}

int ChannelSocket::outFront(char*& p) {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_out.front(p);
}

void ChannelSocket::outPop(int n) {
    std::lock_guard<std::mutex> lock(m_lock);
    const bool wasFull = m_out.full();
    m_out.pop(n);
    if (wasFull) {
        m_outRoom.notify_all();
        if (m_wrNotice) {
            std::lock_guard<std::mutex> staticLock(ms_staticLock);
            wakeWaitersLocked();
            m_wrNotice = false;
        }
    }
}

bool ChannelSocket::wasClosing() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_closingSeen;
}

bool ChannelSocket::claimCloseNotice() {
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_closeNoticeClaimed) {
        return false;
    }
    m_closeNoticeClaimed = true;
    return true;
}

int ChannelSocket::copyToMidiumBuffer(std::unique_lock<std::mutex>& lock, const char* data, int len) {
    int stored = 0;
    while (stored < len) {
        if (m_in.full()) {
            m_inCond.wait_for(lock, kInRoomWait);
            if (m_state != STATE_OPEN) {
                return stored;
            }
            if (m_in.full()) {
                VKLOG_FAT("[CHID:%d] m_fifoIn->full. packet drop!", m_chid);
                return stored;
            }
        }
        const int n = m_in.put(data + stored, len - stored);
        if (m_rdNotice) {
            std::lock_guard<std::mutex> staticLock(ms_staticLock);
            wakeWaitersLocked();
            m_rdNotice = false;
        }
        stored += n;
        m_inCond.notify_all();
    }
    return stored;
}

bool ChannelSocket::rdCheckAndRegisterNotify() {
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_in.empty()) {
        return true;
    }
    m_rdNotice = true;
    return false;
}

bool ChannelSocket::wrCheckAndRegisterNotify() {
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_out.full()) {
        return true;
    }
    m_wrNotice = true;
    return false;
}

void ChannelSocket::registWaiting(NotifyWaiting* waiting) {
    std::lock_guard<std::mutex> lock(ms_staticLock);
    if (waiting) {
        ms_rdwrWaiting.insert(waiting);
    }
}

void ChannelSocket::unregistWaiting(NotifyWaiting* waiting) {
    std::lock_guard<std::mutex> lock(ms_staticLock);
    ms_rdwrWaiting.erase(waiting);
}

void ChannelSocket::wakeWaitersLocked() {
    for (NotifyWaiting* waiting : ms_rdwrWaiting) {
        waiting->nofify();
    }
}

void ChannelSocket::_notifyAvailable() {
    std::lock_guard<std::mutex> lock(ms_staticLock);
    wakeWaitersLocked();
}

} // namespace tavosip
