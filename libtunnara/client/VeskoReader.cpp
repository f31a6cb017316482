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

VeskoReader::VeskoReader(void* vesko) : m_vesko(vesko), m_ring(kRingSize) {
    Start();
}

VeskoReader::~VeskoReader() {
    Stop();
}

bool VeskoReader::AddClient(int sock, int id) {
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_clients.count(sock)) {
        VKLOG_FAT("SOCK:%d already exist!!", sock);
        return false;
    }
    ProxyClientEntry entry;
    entry.id = id;
    entry.alive = true;
    m_clients[sock] = entry;
    return true;
}

bool VeskoReader::DelClient(int sock) {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_clients.erase(sock) > 0;
}

int VeskoReader::Size() {
    std::lock_guard<std::mutex> lock(m_lock);
    return static_cast<int>(m_clients.size());
}

bool VeskoReader::CheckSocket(int sock) {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_clients.count(sock) > 0;
}

bool VeskoReader::IsAlive(int sock) {
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_clients.find(sock);
    return it != m_clients.end() && it->second.alive;
}

timespec VeskoReader::GetAccessTime(int sock) {
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_clients.find(sock);
    return it == m_clients.end() ? timespec{} : it->second.accessTime;
}

void VeskoReader::threadBody() {
    char name[32];
    std::snprintf(name, sizeof(name), "VskRead:%d", ThreadTag());
    SetThreadName(name);
    while (IsRunning()) {
        std::vector<std::pair<int, int>> copied;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            for (const auto& entry : m_clients) {
                if (entry.second.alive) {
                    copied.emplace_back(entry.first, entry.second.id);
                }
            }
        }
        if (copied.empty()) {
            tavoutil::msleep(1);
            continue;
        }
        for (const auto& entry : copied) {
            if (!IsRunning()) {
                break;
            }
            if (!veskoRead(entry.first, entry.second)) {
                std::lock_guard<std::mutex> lock(m_lock);
                auto it = m_clients.find(entry.first);
                if (it != m_clients.end()) {
                    it->second.id = entry.second;
                    it->second.accessTime = timespec{};
                    it->second.alive = false;
                }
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
