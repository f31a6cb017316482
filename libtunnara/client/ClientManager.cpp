#include "ClientManager.h"

#include "DebugLog.h"
#include "LinkoraSdkClient.h"
#include "TcpReader.h"
#include "Utility.h"
#include "VeskoReader.h"

#include <chrono>
#include <utility>
#include <vector>

namespace tunnara {

namespace {

constexpr long kClientIdleWarnSec = 60;

int SidOf(int id) {
    return static_cast<int>(static_cast<unsigned>(id) >> 16);
}

} // namespace

ClientManager::ClientManager(std::string uid, std::string subID) : m_uid(std::move(uid)), m_subID(std::move(subID)) {}

ClientManager::~ClientManager() {
    Stop();
}

void ClientManager::SetVeskoHandle(void* vesko) {
    m_vesko = vesko;
}

bool ClientManager::Start() {
    return BaseThread::Start();
}

void ClientManager::wake() {
    std::lock_guard<std::mutex> lock(m_lock);
    m_wakeCond.notify_all();
}

bool ClientManager::Stop() {
    BaseThread::Stop();
    removeAll();
    return true;
}

bool ClientManager::AddConnectionInfo(int sock, int devicePort) {
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_pending.count(sock)) {
        VKLOG_FAT("Already exist SOCK:%d devicePort:%d", sock, devicePort);
        return false;
    }
    m_pending[sock] = devicePort;
    m_wakeCond.notify_all();
    return true;
}

bool ClientManager::addClient(int sock, int id) {
    auto tcp = std::make_shared<TcpReader>(m_vesko);
    auto vesko = std::make_shared<VeskoReader>(m_vesko);
    if (!tcp->IsRunning() || !vesko->IsRunning()) {
        return false;  // a pump thread could not be created; the readers go with this scope
    }
    tcp->AddClient(sock, id);
    vesko->AddClient(sock, id);
    m_tcpReaders.emplace(sock, tcp);
    m_veskoReaders.emplace(sock, vesko);
    return true;
}

bool ClientManager::delClient(int sock, int id) {
    std::shared_ptr<TcpReader> tcp;
    std::shared_ptr<VeskoReader> vesko;
    if (auto it = m_tcpReaders.find(sock); it != m_tcpReaders.end()) {
        tcp = std::move(it->second);
        m_tcpReaders.erase(it);
    }
    if (auto it = m_veskoReaders.find(sock); it != m_veskoReaders.end()) {
        vesko = std::move(it->second);
        m_veskoReaders.erase(it);
    }
    const bool both = tcp && vesko;
    if (tcp) {
        tcp->DelClient(sock);
        tcp->RequestStop();
    }
    if (vesko) {
        vesko->DelClient(sock);
        vesko->RequestStop();
    }
    // The pumps end before the socket and the connection id are given back: the next
    // accept may reuse the socket number.
    tcp.reset();
    vesko.reset();
    Utility::CloseSIP(m_vesko, id);
    Utility::CloseSocket(sock);
    return both;
}

std::shared_ptr<TcpReader> ClientManager::getTcpReader(int sock) {
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_tcpReaders.find(sock);
    return it == m_tcpReaders.end() ? nullptr : it->second;
}

std::shared_ptr<VeskoReader> ClientManager::getVeskoReader(int sock) {
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_veskoReaders.find(sock);
    return it == m_veskoReaders.end() ? nullptr : it->second;
}

void ClientManager::removeAll() {
    std::lock_guard<std::mutex> lock(m_lock);
    // Every pump is told first and joined afterwards, so the stops overlap.
    for (auto& entry : m_tcpReaders) {
        entry.second->RequestStop();
    }
    for (auto& entry : m_veskoReaders) {
        entry.second->RequestStop();
    }
    m_tcpReaders.clear();
    m_veskoReaders.clear();
    for (const auto& entry : mSockToSid) {
        Utility::CloseSocket(entry.first);
        Utility::CloseSIP(m_vesko, entry.second);
    }
    mSockToSid.clear();
    // Accepted sockets whose tunnel was never opened would otherwise stay open.
    for (const auto& entry : m_pending) {
        Utility::CloseSocket(entry.first);
    }
    m_pending.clear();
}

void ClientManager::threadBody() {
    SetThreadName("ClientManager");
    std::unique_lock<std::mutex> lock(m_lock);
    while (IsRunning()) {
        m_wakeCond.wait_for(lock, std::chrono::seconds(1), [this] { return !IsRunning() || !m_pending.empty(); });
        if (!IsRunning()) {
            VKLOG_APP("ProxyServer is closing...");
            return;
        }
        openPending();
        VKLOG_APP("mSockToSid.size : %d", static_cast<int>(mSockToSid.size()));
        for (auto& entry : m_tcpReaders) {
            entry.second->Print();
        }
        checkClients();
    }
}

void ClientManager::openPending() {
    std::map<int, int> pending;
    pending.swap(m_pending);
    for (const auto& entry : pending) {
        const int sock = entry.first;
        const int devicePort = entry.second;
        int id = -1;
        try {
            id = Utility::OpenSIP(m_vesko, m_uid, m_subID, devicePort);
        } catch (tavosip::Exception_t code) {
            VKLOG_ERR("OpenSIP(UID:%s devicePort:%d) failed(exception:%d)", m_uid.c_str(), devicePort,
                      static_cast<int>(code));
            Utility::CloseSocket(sock);
            continue;
        } catch (...) {
            VKLOG_ERR("OpenSIP(UID:%s devicePort:%d) failed(exception)", m_uid.c_str(), devicePort);
            Utility::CloseSocket(sock);
            continue;
        }
        if (id < 0) {
            VKLOG_ERR("OpenSIP(UID:%s devicePort:%d) failed(ret:%d)", m_uid.c_str(), devicePort, id);
            Utility::CloseSocket(sock);
            continue;
        }
        VKLOG_APP("[SOCK:%d SID:%d ID:%d CH:%d DevicePort:%d] NEW CONNECTION", sock, id, SidOf(id), id & 0xFF,
                  devicePort);
        bool added = false;
        try {
            added = addClient(sock, id);
        } catch (...) {
            added = false;
        }
        if (!added) {
            VKLOG_ERR("[SOCK:%d SID:%d ID:%d CH:%d] Can't start the pumps", sock, id, SidOf(id), id & 0xFF);
            m_tcpReaders.erase(sock);
            m_veskoReaders.erase(sock);
            Utility::CloseSIP(m_vesko, id);
            Utility::CloseSocket(sock);
            continue;
        }
        mSockToSid[sock] = id;
    }
}

void ClientManager::checkClients() {
    timespec now{};
    Utility::GetTime(now);
    for (auto it = mSockToSid.begin(); it != mSockToSid.end();) {
        const int sock = it->first;
        const int id = it->second;
        auto tcpIt = m_tcpReaders.find(sock);
        auto veskoIt = m_veskoReaders.find(sock);
        TcpReader* tcp = tcpIt == m_tcpReaders.end() ? nullptr : tcpIt->second.get();
        VeskoReader* vesko = veskoIt == m_veskoReaders.end() ? nullptr : veskoIt->second.get();
        if (!tcp || !vesko) {
            VKLOG_FAT("[SOCK:%d SID:%d ID:%d CH:%d] Can't find reader(tcp:%p vesko:%p)", sock, id, SidOf(id), id & 0xFF,
                      static_cast<void*>(tcp), static_cast<void*>(vesko));
            ++it;
            continue;
        }
        if (tcp->IsAlive(sock) && vesko->IsAlive(sock)) {
            if (now.tv_sec - tcp->GetAccessTime(sock).tv_sec > kClientIdleWarnSec) {
                VKLOG_WRN("[SOCK:%d SID:%d ID:%d CH:%d] CLIENT may be dead.", sock, id, SidOf(id), id & 0xFF);
            }
            VKLOG_RAW("[SOCK:%d SID:%d ID:%d CH:%d] ALIVE tcp:%d  sip:%d", sock, id, SidOf(id), id & 0xFF, 1, 1);
            ++it;
            continue;
        }
        VKLOG_APP("[SOCK:%d SID:%d ID:%d CH:%d] CLOSE CONNECTION", sock, id, SidOf(id), id & 0xFF);
        if (!delClient(sock, id)) {
            VKLOG_ERR("delClient(sock:%d, sid:%d) failed", sock, id);
        }
        it = mSockToSid.erase(it);
    }
}

} // namespace tunnara
