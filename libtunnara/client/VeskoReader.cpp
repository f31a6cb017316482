#include "VeskoReader.h"

#include "DebugLog.h"
#include "TavoUtil.h"
#include "Utility.h"
#include "Vesko.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

namespace tunnara {

namespace {
constexpr int kReadChunk = 10000;
}

VeskoReader::VeskoReader(void* vesko) : ProxyClients(false), m_vesko(vesko), m_ring(kRingSize) {
    Start();
}

VeskoReader::~VeskoReader() {
    Stop();
}

void VeskoReader::threadBody() {
    char name[32];
    std::snprintf(name, sizeof(name), "VskRead:%d", ThreadTag());
    SetThreadName(name);
    while (IsRunning()) {
        const std::vector<std::pair<int, int>> copied = aliveClients();
        if (copied.empty()) {
            tavoutil::msleep(1);
            continue;
        }
        for (const auto& entry : copied) {
            if (!IsRunning()) {
                break;
            }
            if (!veskoRead(entry.first, entry.second)) {
                recordOutcome(entry.first, entry.second, false);
            }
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
            VKLOG_RAW("[SIP][SOCK:%d SID:%d ID:%d CH:%d] : [NVR] >>>>>>>>>> [Proxy]            [Web] SIZE:%d", sock, id,
                      sid, ch, n);
            if (m_ring.put(buffer, n) < n) {
                VKLOG_WRN("[SOCK:%d] Receiving Buffer is full!! size:%d", sock, m_ring.capacity());
            }
        } else if (n == 0) {
            if (m_ring.empty()) {
                tavoutil::msleep(1);
                return true;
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
    }
    return true;
}

} // namespace tunnara
