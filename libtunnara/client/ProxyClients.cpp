#include "ProxyClients.h"

#include "DebugLog.h"
#include "Utility.h"

namespace tunnara {

bool ProxyClients::AddClient(int sock, int id) {
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_clients.count(sock)) {
        VKLOG_FAT("SOCK:%d already exist!!", sock);
        return false;
    }
    ProxyClientEntry entry;
    entry.id = id;
    entry.alive = true;
    if (m_tracked) {
        Utility::GetTime(entry.accessTime);
    }
    m_clients[sock] = entry;
    if (m_tracked) {
        VKLOG_DBG("[SOCK:%d] ADD", sock);
    }
    return true;
}

bool ProxyClients::DelClient(int sock) {
    std::lock_guard<std::mutex> lock(m_lock);
    const size_t erased = m_clients.erase(sock);
    if (m_tracked) {
        VKLOG_DBG("[SOCK:%d] DEL  eraseCnt:%d", sock, static_cast<int>(erased));
    }
    return erased > 0;
}

int ProxyClients::Size() {
    std::lock_guard<std::mutex> lock(m_lock);
    return static_cast<int>(m_clients.size());
}

bool ProxyClients::CheckSocket(int sock) {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_clients.count(sock) > 0;
}

bool ProxyClients::IsAlive(int sock) {
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_clients.find(sock);
    return it != m_clients.end() && it->second.alive;
}

timespec ProxyClients::GetAccessTime(int sock) {
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_clients.find(sock);
    return it == m_clients.end() ? timespec{} : it->second.accessTime;
}

std::vector<std::pair<int, int>> ProxyClients::aliveClients() {
    std::vector<std::pair<int, int>> alive;
    std::lock_guard<std::mutex> lock(m_lock);
    for (const auto& entry : m_clients) {
        if (entry.second.alive) {
            alive.emplace_back(entry.first, entry.second.id);
        }
    }
    return alive;
}

void ProxyClients::recordOutcome(int sock, int id, bool alive) {
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_clients.find(sock);
    if (it != m_clients.end()) {
        it->second.id = id;
        if (m_tracked) {
            Utility::GetTime(it->second.accessTime);
        } else {
            it->second.accessTime = timespec{};
        }
        it->second.alive = alive;
    }
}

} // namespace tunnara
