#include "ChSocketBlock.h"

#include "LinkoraSdkClient.h"

#include <algorithm>
#include <cstring>

namespace tavosip {

int ChSocketBlock::read(char* buf, int len) {
    std::unique_lock<std::mutex> lock(m_lock);
    if (m_state == STATE_CLOSED) {
        return ERR_CHANNEL_CLOSED;
    }
    if (!buf || len <= 0) {
        return 0;
    }
    // A second reader waits until the first one has its bytes.
    m_inCond.wait(lock, [this] { return !m_readWaiting || m_state != STATE_OPEN || !m_in.empty(); });
    if (m_state == STATE_CLOSED) {
        return ERR_CHANNEL_CLOSED;
    }
    if (!m_in.empty()) {
        const bool wasFull = m_in.full();
        const int n = m_in.get(buf, len);
        if (wasFull) {
            m_inCond.notify_all();
        }
        return n;
    }
    if (m_state != STATE_OPEN) {
        return ERR_CHANNEL_CLOSED;
    }
    m_readWaiting = true;
    m_wait.next = buf;
    m_wait.wanted = len;
    m_wait.delivered = 0;
    // Bytes may also land in the ring (an arrival that waited there for room): they are
    // older than anything that could still come straight into this buffer.
    m_inCond.wait(lock, [this] { return m_wait.delivered > 0 || m_state != STATE_OPEN || !m_in.empty(); });
    int n = m_wait.delivered;
    m_wait = _WaitBuf{};
    m_readWaiting = false;
    if (n == 0 && !m_in.empty() && m_state != STATE_CLOSED) {
        n = m_in.get(buf, len);
    }
    m_inCond.notify_all();
    return n;
}

int ChSocketBlock::write(const char* data, int len) {
    if (!data || len <= 0) {
        return 0;
    }
    std::unique_lock<std::mutex> lock(m_lock);
    int stored = 0;
    while (stored < len) {
        if (m_state != STATE_OPEN) {
            return ERR_CHANNEL_NOT_OPEN;
        }
        if (m_out.full()) {
            m_outRoom.wait(lock);
            if (m_out.full()) {
                return stored;
            }
            continue;
        }
        stored += m_out.put(data + stored, len - stored);
    }
    return len;
}

int ChSocketBlock::onDataArrived(const char* data, int len) {
    std::unique_lock<std::mutex> lock(m_lock);
    if (m_state != STATE_OPEN) {
        return ERR_CHANNEL_NOT_OPEN;
    }
    // Straight into the waiting reader only when nothing older waits in the ring.
    if (m_readWaiting && m_wait.wanted > 0 && m_in.empty()) {
        const int n = std::min(len, m_wait.wanted);
        std::memcpy(m_wait.next, data, static_cast<size_t>(n));
        m_wait.next += n;
        m_wait.wanted -= n;
        m_wait.delivered += n;
        m_inCond.notify_all();
        return n;
    }
    return copyToMidiumBuffer(lock, data, len);
}

} // namespace tavosip
