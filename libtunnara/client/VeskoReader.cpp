#include "VeskoReader.h"

#include "DebugLog.h"
#include "TavoUtil.h"
#include "Utility.h"
#include "Vesko.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <set>
#include <vector>

namespace tunnara {

namespace {
constexpr int kReadChunk = 10000;
// A closing tunnel connection wakes no waiter: it is looked at again after this long at most.
constexpr std::chrono::milliseconds kIdleBound(20);
}

VeskoReader::VeskoReader(void* vesko) : ProxyClients(false), m_vesko(vesko), m_ring(kRingSize) {
    Start();
}

VeskoReader::~VeskoReader() {
    Stop();
}

bool VeskoReader::AddClient(int sock, int id) {
    const bool added = ProxyClients::AddClient(sock, id);
    m_ready.nofify();
    return added;
}

void VeskoReader::wake() {
    m_ready.nofify();
}

void VeskoReader::waitForTunnelBytes(const std::vector<std::pair<int, int>>& clients) {
    // Cleared before the check: bytes that arrive after it notify the waiter, which then
    // does not wait at all.
    m_ready.reset();
    std::set<int> readIds;
    for (const auto& entry : clients) {
        readIds.insert(entry.second);
    }
    std::set<int> writeIds;
    if (!IsRunning() || (!readIds.empty() && Vesko_Select(m_vesko, readIds, writeIds, -1) > 0)) {
        return;
    }
    m_ready.waitFor(kIdleBound);
}

void VeskoReader::threadBody() {
    char name[32];
    std::snprintf(name, sizeof(name), "VskRead:%d", ThreadTag());
    SetThreadName(name);
    while (IsRunning()) {
        const std::vector<std::pair<int, int>> copied = aliveClients();
        bool moved = false;
        for (const auto& entry : copied) {
            if (!IsRunning()) {
                break;
            }
            m_moved = false;
            if (!veskoRead(entry.first, entry.second)) {
                recordOutcome(entry.first, entry.second, false);
            }
            moved = moved || m_moved;
        }
        // Bytes still in the ring wait for the local socket instead (SendSocket's poll).
        if (!moved && m_ring.empty()) {
            waitForTunnelBytes(copied);
        }
    }
}

bool VeskoReader::veskoRead(int sock, int id) {
    const int sid = static_cast<int>(static_cast<unsigned>(id) >> 16);
    const int ch = id & 0xFF;
    if (!m_ring.full()) {
        char buffer[kReadChunk];
        const int want = std::min(kReadChunk, m_ring.capacity() - m_ring.size());
        const int n = Vesko_Read(m_vesko, id, buffer, want);
        if (n > 0) {
            m_moved = true;
            VKLOG_RAW("[SIP][SOCK:%d SID:%d ID:%d CH:%d] : [NVR] >>>>>>>>>> [Proxy]            [Web] SIZE:%d", sock, id,
                      sid, ch, n);
            if (m_ring.put(buffer, n) < n) {
                VKLOG_WRN("[SOCK:%d] Receiving Buffer is full!! size:%d", sock, m_ring.capacity());
            }
        } else if (n == 0) {
            if (m_ring.empty()) {
                return true;  // nothing to move: the thread body waits for bytes
            }
        } else if (m_ring.empty()) {
            VKLOG_APP("[SIP][SOCK:%d SID:%d ID:%d CH:%d] Disconnected from NVR(%d)", sock, id, sid, ch, n);
            return false;
        }
    }
    while (!m_ring.empty()) {
        char* front = nullptr;
        const int len = m_ring.front(front);
        const int sent = Utility::SendSocket(sock, front, len);
        if (sent == 0) {
            return true;
        }
        if (sent < 0) {
            VKLOG_ERR("[SIP][SOCK:%d SID:%d ID:%d CH:%d] write failed(ret:%d, err:%d)", sock, id, sid, ch, sent, errno);
            return false;
        }
        VKLOG_RAW("[SIP][SOCK:%d SID:%d ID:%d CH:%d] : [NVR]            [Proxy] >>>>>>>>>> [Web] SIZE:%d", sock, id,
                  sid, ch, sent);
        m_ring.pop(sent);
        m_moved = true;
    }
    return true;
}

} // namespace tunnara
