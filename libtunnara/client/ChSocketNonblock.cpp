/*
 * Moves bytes to and from the channel's two rings under m_lock; read and write return 0 instead of
 * waiting when nothing can be moved.
 */
#include "ChSocketNonblock.h"

#include "LinkoraSdkClient.h"

namespace tavosip {

int ChSocketNonblock::read(char* buf, int len) {
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_state == STATE_CLOSED) {
        return ERR_CHANNEL_CLOSED;
    }
    if (m_in.empty()) {
        // A closing channel still hands out what is buffered and reports closed only once the ring
        // is empty.
        return m_state == STATE_CLOSING ? ERR_CHANNEL_CLOSED : 0;
    }
    if (!buf || len <= 0) {
        return 0;
    }
    // Taken before get() makes room, or the wake-up below would be missed.
    const bool wasFull = m_in.full();
    const int n = m_in.get(buf, len);
    if (wasFull) {
        m_inCond.notify_all();
    }
    return n;
}

int ChSocketNonblock::write(const char* data, int len) {
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_state != STATE_OPEN) {
        return ERR_CHANNEL_NOT_OPEN;
    }
    if (!data || len <= 0 || m_out.full()) {
        return 0;
    }
    return m_out.put(data, len);
}

int ChSocketNonblock::onDataArrived(const char* data, int len) {
    std::unique_lock<std::mutex> lock(m_lock);
    if (m_state != STATE_OPEN) {
        return ERR_CHANNEL_NOT_OPEN;
    }
    return copyToMidiumBuffer(lock, data, len);
}

} // namespace tavosip
