#include "tunnara.h"

#include "DebugLog.h"
#include "TcpAcceptor.h"
#include "Vesko.h"

#include <functional>
#include <mutex>
#include <set>
#include <tuple>

// The proxy-server handle.
struct TunnaraHandle_tag {
    TunnaraHandle_tag(void* vesko, const std::string& uidText, const std::string& subID, int localPort, int devicePort)
        : uid(uidText), mAcceptor(vesko, uidText, subID, localPort, devicePort) {}

    bool Init() {
        if (!mAcceptor.Start()) {
            VKLOG_ERR("mAcceptor.Start failed");
            return false;
        }
        return true;
    }

    void Finalize() { mAcceptor.Stop(); }

    std::string uid;
    tunnara::TcpAcceptor mAcceptor;
};

namespace {

// The port of the connection that keeps a tunnel's sessions open; no proxy may target it.
constexpr int kDummyPort = 55555;

struct SessionEntry {
    void* handle;
    int id;
    int refCount;
};

std::map<std::string, SessionEntry> Uid2Handle;
std::map<std::string, std::set<TunnaraHandle_tag*>> gServerList;
std::mutex mLock;

void proxy_Open(const std::string& uid) {
    std::lock_guard<std::mutex> lock(mLock);
    gServerList[uid];
}

// Caller holds mLock.
bool proxy_Close(const std::string& uid) {
    auto it = gServerList.find(uid);
    if (it != gServerList.end() && !it->second.empty()) {
        VKLOG_FAT("==============================");
        VKLOG_FAT("Remain TUNNARA Server(Cnt:%d)", static_cast<int>(it->second.size()));
        VKLOG_FAT("==============================");
        return false;
    }
    return true;
}

std::string proxy_getUID(void* handle) {
    std::lock_guard<std::mutex> lock(mLock);
    for (const auto& entry : Uid2Handle) {
        if (entry.second.handle == handle) {
            return entry.first;
        }
    }
    return std::string();
}

std::pair<void*, int> proxy_getSessionInfo(const std::string& uid) {
    std::lock_guard<std::mutex> lock(mLock);
    auto it = Uid2Handle.find(uid);
    if (it == Uid2Handle.end()) {
        VKLOG_ERR("UID(%s) was not found", uid.c_str());
        return {nullptr, 0};
    }
    return {it->second.handle, it->second.id};
}

// Caller holds mLock, so that two opens of one uid never both build a tunnel.
void* proxy_getSession(const std::string& uid, const std::map<std::string, std::string>& config) {
    void* handle = Vesko_OpenHandle(tavosip::LinkoraSdkClient::SIP_TYPE_PIVRA, config);
    if (!handle) {
        VKLOG_ERR("Vesko_OpenHandle failed");
        return nullptr;
    }
    int id;
    try {
        id = Vesko_OpenConnection(handle, uid.c_str(), kDummyPort, false, false);
    } catch (...) {
        Vesko_CloseHandle(handle);
        throw;
    }
    if (id < 0) {
        VKLOG_ERR("Vesko_OpenConnection(UID:%s, devPort:%d, udp, false) failed", uid.c_str(), kDummyPort);
        Vesko_CloseHandle(handle);
        return nullptr;
    }
    Uid2Handle[uid] = SessionEntry{handle, id, 1};
    return handle;
}

// Caller holds mLock. The remaining reference count, 0 when the tunnel closed, -1 unknown.
int proxy_releaseSession(const std::string& uid) {
    auto it = Uid2Handle.find(uid);
    if (it == Uid2Handle.end()) {
        VKLOG_ERR("UID(%s) was not ound", uid.c_str());
        return -1;
    }
    if (--it->second.refCount > 0) {
        return it->second.refCount;
    }
    Vesko_CloseConnection(it->second.handle, it->second.id);
    Vesko_CloseHandle(it->second.handle);
    Uid2Handle.erase(it);
    return 0;
}

TunnaraHandle_tag* proxy_StartServer(void* handle, const std::string& uid, const std::string& subID, int localPort,
                                     int devicePort) {
    std::lock_guard<std::mutex> lock(mLock);
    // The tunnel may have closed since its uid was looked up.
    auto session = Uid2Handle.find(uid);
    if (session == Uid2Handle.end() || session->second.handle != handle) {
        VKLOG_ERR("Not found UID (hVesko:%p)", handle);
        return nullptr;
    }
    auto* proxy = new TunnaraHandle_tag(handle, uid, subID, localPort, devicePort);
    if (!proxy->Init()) {
        VKLOG_ERR("hProxy->Init() failed.");
        delete proxy;
        return nullptr;
    }
    gServerList[uid].insert(proxy);
    return proxy;
}

bool proxy_StopServer(void* handle) {
    std::lock_guard<std::mutex> lock(mLock);
    // Found by its address, never read through it: a handle stopped before is no longer here.
    TunnaraHandle_tag* proxy = nullptr;
    for (auto& entry : gServerList) {
        auto it = entry.second.find(static_cast<TunnaraHandle_tag*>(handle));
        if (it != entry.second.end()) {
            proxy = *it;
            entry.second.erase(it);
            break;
        }
    }
    if (!proxy) {
        VKLOG_FAT("Not found UID:%s", "");
        return false;
    }
    proxy->Finalize();
    delete proxy;
    return true;
}

bool proxy_isAlive(const std::string& uid) {
    std::lock_guard<std::mutex> lock(mLock);
    auto it = Uid2Handle.find(uid);
    if (it == Uid2Handle.end()) {
        VKLOG_ERR("UID(%s) was not found", uid.c_str());
        return false;
    }
    if (!it->second.handle) {
        VKLOG_ERR("Not Initialized.");
        return false;
    }
    return Vesko_IsAlive(it->second.handle, it->second.id);
}

bool proxy_reconnectSIP(const std::string& uid) {
    std::lock_guard<std::mutex> lock(mLock);
    auto it = Uid2Handle.find(uid);
    if (it == Uid2Handle.end()) {
        VKLOG_ERR("UID(%s) was not found", uid.c_str());
        return false;
    }
    if (!it->second.handle) {
        VKLOG_ERR("Not Initialized.");
        return false;
    }
    Vesko_CloseConnection(it->second.handle, it->second.id);
    const int id = Vesko_OpenConnection(it->second.handle, uid.c_str(), kDummyPort, false, false);
    if (id < 0) {
        VKLOG_ERR("Vesko_OpenConnection(UID:%s, devPort:%d, udp) faield", uid.c_str(), kDummyPort);
        return false;
    }
    it->second.id = id;
    return true;
}

} // namespace

void TUNNARA_SetLogLevel(const std::string& logPath, int levelMask, void (*callback)(char*)) {
    std::function<void(char*)> sink;
    if (callback) {
        sink = callback;
    }
    VeskoLogger::LogSetLevel(logPath.c_str(), levelMask, sink);
}

void* TUNNARA_Open(const std::string& uid, const std::map<std::string, std::string>& config) {
    VKLOG_INF("TUNNARA_Open(uid:%s) (+)", uid.c_str());
    void* result = nullptr;
    {
        std::lock_guard<std::mutex> lock(mLock);
        auto it = Uid2Handle.find(uid);
        if (it != Uid2Handle.end()) {
            result = it->second.handle;
            ++it->second.refCount;
        } else {
            result = proxy_getSession(uid, config);
        }
    }
    if (result) {
        proxy_Open(uid);
        VKLOG_INF("TUNNARA_Open hVesko:%p (-)", result);
    } else {
        VKLOG_ERR("proxy_getSession failed");
    }
    return result;
}

bool TUNNARA_Close(void* handle) {
    VKLOG_INF("hVesko:%p (+)", handle);
    if (!handle) {
        VKLOG_ERR("Not initialized");
        return false;
    }
    const std::string uid = proxy_getUID(handle);
    int outcome;
    {
        // One hold for the check and the release: a server started in between would
        // otherwise outlive its tunnel.
        std::lock_guard<std::mutex> lock(mLock);
        if (!proxy_Close(uid)) {
            return false;
        }
        outcome = proxy_releaseSession(uid);
    }
    VKLOG_INF("uid(%s) ret:%d (-)", uid.c_str(), outcome);
    return outcome == 0;
}

void* TUNNARA_StartServer(void* handle, const std::string& subID, int localPort, int devicePort) {
    VKLOG_INF("hVesko:%p subID:%s localPort:%d devPort (+)", handle, subID.c_str(), localPort);
    const std::string uid = proxy_getUID(handle);
    if (uid.empty()) {
        VKLOG_ERR("Not found UID (hVesko:%p)", handle);
        return nullptr;
    }
    if (devicePort == kDummyPort) {
        VKLOG_ERR("devPort:%d is reserved for TUNNARA dummy port.", devicePort);
        return nullptr;
    }
    if (devicePort <= 0 || devicePort > 0xFFFF) {
        VKLOG_ERR("devPort:%d is out of range.", devicePort);
        return nullptr;
    }
    TunnaraHandle_tag* proxy = proxy_StartServer(handle, uid, subID, localPort, devicePort);
    VKLOG_INF("hVesko:%p uid:%s hProxy:%p (-)", handle, uid.c_str(), static_cast<void*>(proxy));
    return proxy;
}

bool TUNNARA_StopServer(void* proxy) {
    VKLOG_INF("hProxy:%p (+)", proxy);
    if (!proxy) {
        VKLOG_ERR("Invalid arg");
        return false;
    }
    const bool ret = proxy_StopServer(proxy);
    VKLOG_INF("hProxy:%p ret:%d (-)", proxy, ret ? 1 : 0);
    return ret;
}

int TUNNARA_GetConnectionType(void* handle) {
    const std::string uid = proxy_getUID(handle);
    if (uid.empty()) {
        VKLOG_ERR("[hVesko:%p] uid is empty", handle);
        return -1;
    }
    const auto session = proxy_getSessionInfo(uid);
    if (session.second < 0) {
        VKLOG_ERR("[hVesko:%p uid:%s] First SID:%d is invalid", handle, uid.c_str(), session.second);
        return -1;
    }
    switch (Vesko_GetConnectionType(handle, session.second)) {
    case 1: return 0;
    case 2: return 1;
    default: return -1;
    }
}

bool TUNNARA_GetDeviceInfo(const std::string& uid, const std::string& subID, std::string& info) {
    VKLOG_INF("uid:%s subID:%s (+)", uid.c_str(), subID.c_str());
    const auto session = proxy_getSessionInfo(uid);
    if (!session.first) {
        VKLOG_ERR("LK_HANDLE is nullptr");
        return false;
    }
    const bool ok = Vesko_GetDeviceInfo(session.first, session.second, subID.c_str(), info);
    VKLOG_INF("uid:%s devInfo:%s (-)", uid.c_str(), info.c_str());
    return ok;
}

bool TUNNARA_IsAlive(const std::string& uid) {
    return proxy_isAlive(uid);
}

bool TUNNARA_Reconnect(const std::string& uid) {
    VKLOG_INF("uid:%s (+)", uid.c_str());
    const bool ret = proxy_reconnectSIP(uid);
    VKLOG_INF("uid:%s ret:%d (-)", uid.c_str(), ret ? 1 : 0);
    return ret;
}
