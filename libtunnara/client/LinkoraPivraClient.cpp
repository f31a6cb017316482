#include "LinkoraPivraClient.h"

#include "DebugLog.h"
#include "ServerDeviceCB.h"
#include "TavoUtil.h"
#include "pivra_wrapper/PivraConnector.h"
#include "pivra_wrapper/PivraWrapper.h"
#include "pivra_wrapper/PivraWrapperLog.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace tavosip {

namespace {

constexpr int kChannelOpen = 1;
constexpr int kChannelClosed = 3;
constexpr int kConnected = 1;
constexpr int kDisconnected = 2;

std::mutex gSettingsLock;
LinkoraPivraClient::Settings gDefaultSettings;

const char kFrame[] = "=================================================";

// The PIVRA functions write their lines through the tunnel logger, under its level mask.
void PrintSdkLine(int level, const char* function, int line, const char* message) {
    VeskoLogger::LogPrint(static_cast<VeskoLogger::eVESKO_LOG_LEVEL>(level), function, line, "%s", message);
}

int SdkMask() {
    return VeskoLogger::LogGetLevel();
}

void InstallSdkLogger() {
    pivrawrapper::SetTunnelLogger(&PrintSdkLine, &SdkMask);
}

// Installed at load, so that embedders calling the PIVRA functions directly log as well.
const struct SdkLoggerAtLoad {
    SdkLoggerAtLoad() { InstallSdkLogger(); }
} gSdkLoggerAtLoad;

} // namespace

LinkoraPivraClient::Settings LinkoraPivraClient::defaultSettings() {
    std::lock_guard<std::mutex> lock(gSettingsLock);
    return gDefaultSettings;
}

void LinkoraPivraClient::setDefaultSettings(const Settings& settings) {
    std::lock_guard<std::mutex> lock(gSettingsLock);
    gDefaultSettings = settings;
}

LinkoraPivraClient::LinkoraPivraClient(const std::map<std::string, std::string>& config)
    : m_settings(defaultSettings()), m_gate(std::make_shared<Gate>()), m_config(config) {
    m_gate->client = this;
    InstallSdkLogger();
    m_notifier = std::thread([this] { notifyLoop(); });
}

LinkoraPivraClient::~LinkoraPivraClient() {
    stopPeerCloseReports();
    {
        // Waits for callbacks in progress; later ones find no back-end.
        std::unique_lock<std::shared_mutex> lock(m_gate->lock);
        m_gate->client = nullptr;
    }
    if (m_sdk) {
        PIVRA_Finalize(m_sdk);
        m_sdk = nullptr;
    }
}

void LinkoraPivraClient::stopPeerCloseReports() {
    {
        std::lock_guard<std::mutex> lock(m_notifyLock);
        m_notifyStop = true;
        m_notifyQueue.clear();
    }
    m_notifyCond.notify_all();
    if (m_notifier.joinable() && m_notifier.get_id() != std::this_thread::get_id()) {
        m_notifier.join();
    }
}

void LinkoraPivraClient::notifyLoop() {
    std::unique_lock<std::mutex> lock(m_notifyLock);
    for (;;) {
        m_notifyCond.wait(lock, [this] { return m_notifyStop || !m_notifyQueue.empty(); });
        if (m_notifyStop) {
            return;
        }
        const PeerClose report = m_notifyQueue.front();
        m_notifyQueue.pop_front();
        lock.unlock();
        VKLOG_INF("[sid:%d] peer closed", report.sid);
        report.callback(report.sid, report.context);
        lock.lock();
    }
}

void LinkoraPivraClient::queuePeerClose(int sid) {
    PeerClose report;
    {
        std::lock_guard<std::mutex> lock(m_callbackLock);
        auto it = m_peerCloses.find(sid);
        if (it == m_peerCloses.end()) {
            return;
        }
        report = it->second;
        report.sid = sid;
        m_peerCloses.erase(it);  // at most once per session
    }
    {
        std::lock_guard<std::mutex> lock(m_notifyLock);
        if (m_notifyStop) {
            return;
        }
        m_notifyQueue.push_back(report);
    }
    m_notifyCond.notify_all();
}

// ---- connector table -------------------------------------------------------------------

void LinkoraPivraClient::addConnector(const std::string& uid, void* connector) {
    auto it = m_connectors.find(uid);
    if (it != m_connectors.end() && it->second.handle) {
        VKLOG_FAT("Already Exist UID:%s", uid.c_str());
    }
    // A report that came while the connect was under way stays.
    Connector& entry = m_connectors[uid];
    entry.handle = connector;
}

void LinkoraPivraClient::delConnector(const std::string& uid) {
    auto it = m_connectors.find(uid);
    if (it == m_connectors.end()) {
        VKLOG_FAT("Already Deleted UID:%s", uid.c_str());
        return;
    }
    m_connectors.erase(it);
}

bool LinkoraPivraClient::setConnectionState(const std::string& uid, bool connected) {
    auto it = m_connectors.find(uid);
    if (it == m_connectors.end()) {
        return false;
    }
    it->second.connected = connected;
    it->second.reported = true;
    return true;
}

bool LinkoraPivraClient::getConnectionState(const std::string& uid) {
    auto it = m_connectors.find(uid);
    if (it == m_connectors.end()) {
        VKLOG_ERR("Not exist uid:%s", uid.c_str());
        return false;
    }
    return it->second.connected;
}

// ---- signalling system -----------------------------------------------------------------

void LinkoraPivraClient::initSipSystem() {
    VKLOG_INF("(+)");
    std::lock_guard<std::mutex> lock(m_clientLock);
    if (m_sdk) {
        PIVRA_Finalize(m_sdk);
        m_sdk = nullptr;
    }
    std::map<std::string, std::string> config = m_config;
    m_sdk = PIVRA_Initialize(config, {}, {});
    setSipConnectionState(false);
}

void LinkoraPivraClient::setSipConnectionState(bool connected) {
    {
        std::lock_guard<std::mutex> lock(m_hubLock);
        m_hubConnected = connected;
    }
    m_hubCond.notify_all();
}

void LinkoraPivraClient::onHubState(int state) {
    {
        std::lock_guard<std::mutex> lock(m_hubLock);
        m_hubConnected = state == kConnected;
        ++m_hubReports;
    }
    m_hubCond.notify_all();
}

bool LinkoraPivraClient::connectSipSystem() {
    VKLOG_INF("(+)");
    std::lock_guard<std::mutex> client(m_clientLock);
    if (!m_sdk) {
        VKLOG_ERR("PIVRA is not initalized.");
        return false;
    }
    uint64_t seen;
    {
        std::lock_guard<std::mutex> lock(m_hubLock);
        seen = m_hubReports;
    }
    // The report may come before the call returns: it is counted, not lost, and no lock
    // that the report needs is held here.
    auto gate = m_gate;
    const bool started = PIVRA_ConnectIotHub(
        m_sdk,
        [gate](const std::string&, eCONNECTION_STATE state, void*) {
            std::shared_lock<std::shared_mutex> lock(gate->lock);
            if (gate->client) {
                gate->client->onHubState(static_cast<int>(state));
            }
        },
        this);
    if (!started) {
        VKLOG_ERR("PIVRA_ConnectIotHub failed.");
        return false;
    }
    VKLOG_WRN("Wait IotHub Connection(+)");
    bool connected;
    {
        std::unique_lock<std::mutex> lock(m_hubLock);
        m_hubCond.wait_for(lock, std::chrono::seconds(m_settings.hubStateWaitSec),
                           [&] { return m_hubReports != seen; });
        connected = m_hubConnected;
    }
    VKLOG_WRN("Wait IotHub Connection(-)");
    return connected;
}

bool LinkoraPivraClient::isConnected() {
    std::lock_guard<std::mutex> lock(m_hubLock);
    return m_hubConnected;
}

// ---- sessions --------------------------------------------------------------------------

void LinkoraPivraClient::onPeerState(const std::string& uid, int state) {
    void* connector = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_peerLock);
        if (setConnectionState(uid, state == kConnected)) {
            connector = m_connectors[uid].handle;
        }
    }
    // Every opener waits for its own device's report, so waking all of them is harmless.
    m_peerCond.notify_all();
    if (state == kDisconnected && connector) {
        // The peer is gone: the tunnel core learns it for every session it carried.
        std::vector<int> sids;
        {
            std::shared_lock<std::shared_mutex> lock(m_tableLock);
            for (const auto& entry : m_sessions) {
                if (entry.second == connector) {
                    sids.push_back(entry.first);
                }
            }
        }
        for (int sid : sids) {
            queuePeerClose(sid);
        }
    }
}

void LinkoraPivraClient::onChannelState(int sid, int state) {
    switch (state) {
    case 0: VKLOG_ERR("[sid:%d] PivraDataChannelState::CONNECTING", sid); break;
    case 1: VKLOG_ERR("[sid:%d] PivraDataChannelState::OPEN", sid); break;
    case 2: VKLOG_ERR("[sid:%d] PivraDataChannelState::CLOSING", sid); break;
    case 3: VKLOG_ERR("[sid:%d] PivraDataChannelState::CLOSED", sid); break;
    default: VKLOG_ERR("[sid:%d] PivraDataChannelState::UnknownState({})", sid); break;
    }
    if (state != kChannelClosed) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_closeLock);
        m_closedSids.insert(sid);
    }
    m_closeCond.notify_all();
    // Closed by the remote end or the network; a close of our own unregistered first.
    queuePeerClose(sid);
}

void LinkoraPivraClient::onMessage(int sid, const char* data, int len) {
    DataCallback target;
    {
        std::lock_guard<std::mutex> lock(m_callbackLock);
        auto it = m_dataCallbacks.find(sid);
        if (it == m_dataCallbacks.end()) {
            return;
        }
        target = it->second;
    }
    if (target.callback == &ServerDeviceCB::ctrlCB) {
        VKLOG_INF("[sid:%d] CtrlCB(%.*s)", sid, std::max(len, 0), data ? data : "");
    } else {
        VKLOG_INF("[sid:%d] DataCB(len:%d)", sid, len);
    }
    // Outside every lock: the core's callbacks take their own.
    target.callback(sid, data, len, target.context);
}

void LinkoraPivraClient::forgetSessionsOf(void* connector) {
    std::vector<int> sids;
    {
        std::unique_lock<std::shared_mutex> lock(m_tableLock);
        for (auto it = m_sessions.begin(); it != m_sessions.end();) {
            if (it->second == connector) {
                sids.push_back(it->first);
                it = m_sessions.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& entry : m_sessionIds) {
            auto& list = entry.second;
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [&](int sid) { return std::find(sids.begin(), sids.end(), sid) != sids.end(); }),
                       list.end());
        }
    }
    for (int sid : sids) {
        queuePeerClose(sid);
    }
}

void LinkoraPivraClient::waitDisconnected(const std::string& uid, void* connector) {
    std::unique_lock<std::mutex> lock(m_peerLock);
    VKLOG_FAT("Delete hConnector:%p", connector);
    PIVRA_DisconnectDevice(connector);
    // A peer that is down already reports nothing more.
    const bool reported = m_peerCond.wait_for(lock, std::chrono::seconds(m_settings.closeWaitSec), [&] {
        auto it = m_connectors.find(uid);
        return it == m_connectors.end() || it->second.handle != connector || !it->second.connected;
    });
    if (!reported) {
        VKLOG_ERR("PIVRA_DisconnectDevice(uid:%s) timeout", uid.c_str());
    }
    auto it = m_connectors.find(uid);
    if (it != m_connectors.end() && it->second.handle == connector) {
        m_connectors.erase(it);
    }
}

int LinkoraPivraClient::openSession(const std::string& uid) {
    VKLOG_INF("UID:%s (+)", uid.c_str());
    std::lock_guard<std::mutex> client(m_clientLock);
    if (!m_sdk) {
        VKLOG_ERR("PIVRA is not initalized.");
        throw EXC_SESSION_OPEN_FAIL;
    }
    void* connector = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_peerLock);
        auto it = m_connectors.find(uid);
        if (it != m_connectors.end()) {
            connector = it->second.handle;
        }
    }
    const bool connectedHere = connector == nullptr;
    if (connectedHere) {
        {
            // Entered before the connect, so that an early report of this device is kept.
            std::lock_guard<std::mutex> lock(m_peerLock);
            m_connectors[uid] = Connector{};
        }
        VKLOG_INF("[UID:%s] PIVRA_ConnectDevice (+)", uid.c_str());
        auto gate = m_gate;
        connector = PIVRA_ConnectDevice(
            m_sdk, uid,
            [gate](const std::string& peerId, eCONNECTION_STATE state, void*) {
                std::shared_lock<std::shared_mutex> lock(gate->lock);
                if (gate->client) {
                    gate->client->onPeerState(peerId, static_cast<int>(state));
                }
            },
            this);
        VKLOG_INF("[UID:%s] PIVRA_ConnectDevice (-)", uid.c_str());
        std::unique_lock<std::mutex> lock(m_peerLock);
        if (!connector) {
            VKLOG_ERR("PIVRA_ConnectDevice failed(deviceID:%s)", uid.c_str());
            m_connectors.erase(uid);
            throw EXC_PEER_CONNECT_FAIL;
        }
        addConnector(uid, connector);
        ++m_peerStateWaits;
        VKLOG_WRN("wait PeerConnection state(+)");
        // Only this device's report ends the wait; the SDK reports a give-up, the bound
        // covers a report that never comes.
        m_peerCond.wait_for(lock, std::chrono::seconds(m_settings.peerStateWaitSec), [&] {
            auto it = m_connectors.find(uid);
            return it == m_connectors.end() || it->second.reported;
        });
        VKLOG_WRN("wait PeerConnection state(-)");
        if (!getConnectionState(uid)) {
            VKLOG_ERR("Can't connect peer(%s), connState:%d", uid.c_str(), kDisconnected);
            lock.unlock();
            VKLOG_WRN("PIVRA_DisconnectDevice (+)");
            PIVRA_DisconnectDevice(connector);
            VKLOG_WRN("PIVRA_DisconnectDevice (-)");
            lock.lock();
            auto it = m_connectors.find(uid);
            if (it != m_connectors.end() && it->second.handle == connector) {
                delConnector(uid);
            }
            throw EXC_PEER_CONNECT_FAIL;
        }
        lock.unlock();  // the kind can take a while; peer reports must not wait for it
        const int kind = PIVRA_GetConnectionType(connector);
        if (kind == 0 || kind == 1) {
            VKLOG_INF("%s", kFrame);
            VKLOG_INF("# [UID:%s] CONNECTION TYPE: %s", uid.c_str(), kind == 0 ? "P2P" : "RELAY");
            VKLOG_INF("%s", kFrame);
        } else {
            VKLOG_ERR("# [UID:%s] CONNECTION TYPE: UNKNOWN(%d)", uid.c_str(), kind);
        }
    }

    std::string label;
    {
        std::lock_guard<std::mutex> lock(m_peerLock);
        label = uid.substr(0, 1000) + ":" + std::to_string(m_connectors.size());
    }
    VKLOG_INF("[UID:%s] PIVRA_OpenChannel chName:%s (+)", uid.c_str(), label.c_str());
    auto gate = m_gate;
    const int sid = PIVRA_OpenChannel(
        connector, label,
        [gate](int channel, const char* data, int len, void*) {
            std::shared_lock<std::shared_mutex> lock(gate->lock);
            if (gate->client) {
                gate->client->onMessage(channel, data, len);
            }
        },
        [gate](int channel, const std::string&, pivrasdk::PivraDataChannelState state, void*) {
            std::shared_lock<std::shared_mutex> lock(gate->lock);
            if (gate->client) {
                gate->client->onChannelState(channel, static_cast<int>(state));
            }
        },
        this);
    if (sid < 0) {
        VKLOG_ERR("PIVRA_OpenChannel failed(chName:%s), ret:%d", label.c_str(), sid);
        // The connector goes; sessions that shared it go with it, their peer is lost.
        forgetSessionsOf(connector);
        PIVRA_DisconnectDevice(connector);
        std::lock_guard<std::mutex> lock(m_peerLock);
        auto it = m_connectors.find(uid);
        if (it != m_connectors.end() && it->second.handle == connector) {
            m_connectors.erase(it);
        }
        throw EXC_CHANNEL_OPEN_FAIL;
    }
    {
        std::lock_guard<std::mutex> lock(m_closeLock);
        m_closedSids.erase(sid);  // a sid handed out again
    }
    {
        // Nothing registered for an earlier session of this sid may reach the new one.
        std::lock_guard<std::mutex> lock(m_callbackLock);
        m_dataCallbacks.erase(sid);
        m_peerCloses.erase(sid);
    }
    {
        std::unique_lock<std::shared_mutex> lock(m_tableLock);
        if (m_sessions.emplace(sid, connector).second) {
            m_sessionIds[uid].push_back(sid);
        }
    }
    return sid;
}

int LinkoraPivraClient::rdSession(int, char*, int) {
    VKLOG_WRN("LinkoraPivraClient::rdSession is not used!");
    return 0;
}

int LinkoraPivraClient::wrSession(int sid, const char* data, int len) {
    int ret = -1;
    bool ending = false;
    {
        // Shared: writers of other sessions go on, the connector cannot go meanwhile.
        std::shared_lock<std::shared_mutex> lock(m_tableLock);
        auto it = m_sessions.find(sid);
        if (it != m_sessions.end()) {
            ret = PIVRA_WriteChannel(it->second, sid, data, len);
            // A channel that is closing or closed refuses every write: that is no full buffer
            // to wait out, and a caller that retried on 0 would spin for ever.
            ending = ret == 0 && PIVRA_GetChannelState(it->second, sid) > kChannelOpen;
        }
    }
    if (ret < 0) {
        VKLOG_FAT("PIVRA_WriteChannel(sid:%d) failed", sid);
        return ret;
    }
    if (ret > 0) {
        return len;
    }
    if (ending || !isValidSession(sid)) {
        VKLOG_ERR("PIVRA_WriteChannel(sid:%d) on a channel that is gone", sid);
        return -1;
    }
    tavoutil::msleep(100);
    VKLOG_WRN("[SID:%d] WoudlBlock", sid);
    return 0;
}

bool LinkoraPivraClient::isValidSession(int sid) {
    std::shared_lock<std::shared_mutex> lock(m_tableLock);
    return m_sessions.count(sid) > 0;
}

void LinkoraPivraClient::closeSession(int sid) {
    VKLOG_INF("SID:%d (+)", sid);
    std::lock_guard<std::mutex> client(m_clientLock);
    void* connector = nullptr;
    {
        std::shared_lock<std::shared_mutex> lock(m_tableLock);
        auto it = m_sessions.find(sid);
        if (it != m_sessions.end()) {
            connector = it->second;
        }
    }
    if (!connector) {
        VKLOG_WRN("sid(%d) is already closed.", sid);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_callbackLock);
        m_peerCloses.erase(sid);  // our own close is no peer close
    }
    if (PIVRA_CloseChannel(connector, sid)) {
        std::unique_lock<std::mutex> lock(m_closeLock);
        if (!m_closeCond.wait_for(lock, std::chrono::seconds(m_settings.closeWaitSec),
                                  [&] { return m_closedSids.count(sid) > 0; })) {
            VKLOG_ERR("[sid:%d] CloseChannel timeout!!", sid);
        }
        m_closedSids.erase(sid);
    } else {
        VKLOG_ERR("PIVRA_CloseChannel(sid:%d) failed", sid);
    }
    bool stillUsed = false;
    {
        std::unique_lock<std::shared_mutex> lock(m_tableLock);
        m_sessions.erase(sid);
        for (auto& entry : m_sessionIds) {
            auto& list = entry.second;
            list.erase(std::remove(list.begin(), list.end(), sid), list.end());
        }
        for (auto it = m_sessionIds.begin(); it != m_sessionIds.end();) {
            it = it->second.empty() ? m_sessionIds.erase(it) : std::next(it);
        }
        for (const auto& entry : m_sessions) {
            stillUsed = stillUsed || entry.second == connector;
        }
    }
    {
        std::lock_guard<std::mutex> lock(m_callbackLock);
        m_dataCallbacks.erase(sid);
    }
    if (!stillUsed) {
        std::string uid;
        {
            std::lock_guard<std::mutex> lock(m_peerLock);
            for (const auto& entry : m_connectors) {
                if (entry.second.handle == connector) {
                    uid = entry.first;
                }
            }
        }
        if (!uid.empty()) {
            waitDisconnected(uid, connector);
            tavoutil::msleep(100);
        }
    }
    VKLOG_INF("SID:%d (-)", sid);
}

int LinkoraPivraClient::connectionType(int sid) {
    std::shared_lock<std::shared_mutex> lock(m_tableLock);
    auto it = m_sessions.find(sid);
    if (it == m_sessions.end() || PIVRA_GetChannelState(it->second, sid) == kChannelClosed) {
        return 0;
    }
    switch (PIVRA_GetConnectionType(it->second)) {
    case 0: return 1;
    case 1: return 2;
    default: return 0;
    }
}

bool LinkoraPivraClient::isAlive(int id) {
    const int sid = static_cast<int>(static_cast<unsigned>(id) >> 16);
    std::shared_lock<std::shared_mutex> lock(m_tableLock);
    auto it = m_sessions.find(sid);
    if (it == m_sessions.end()) {
        VKLOG_WRN("Not found sid(%d)", sid);
        return false;
    }
    return PIVRA_GetChannelState(it->second, sid) == kChannelOpen;
}

bool LinkoraPivraClient::isBusy(int id) {
    const int sid = static_cast<int>(static_cast<unsigned>(id) >> 16);
    std::shared_lock<std::shared_mutex> lock(m_tableLock);
    auto it = m_sessions.find(sid);
    if (it == m_sessions.end()) {
        VKLOG_WRN("Not found sid(%d)", sid);
        return false;
    }
    return PIVRA_IsBusy(it->second, sid);
}

void LinkoraPivraClient::registDataCB(int sid, DataCB_t callback, void* context) {
    if (!callback) {
        std::lock_guard<std::mutex> lock(m_callbackLock);
        m_dataCallbacks.erase(sid);
        return;
    }
    if (!isValidSession(sid)) {
        return;
    }
    // The channel forwards every message here from its opening on; this table says where
    // it goes, and a message without an entry is dropped.
    if (callback == &ServerDeviceCB::ctrlCB) {
        VKLOG_DBG("PIVRA_SetRecvMessageCB(sid:%d, ctrlMessageCB)", sid);
    } else {
        VKLOG_DBG("PIVRA_SetRecvMessageCB(sid:%d,dataMessageCB)", sid);
    }
    std::lock_guard<std::mutex> lock(m_callbackLock);
    m_dataCallbacks[sid] = DataCallback{callback, context};
}

void LinkoraPivraClient::registPeerClose(int sid, PeerCloseCB_t callback, void* context) {
    VKLOG_FAT("sid:%d peerCloseCB:%p context:%p", sid, reinterpret_cast<void*>(callback), context);
    std::lock_guard<std::mutex> lock(m_callbackLock);
    if (!callback) {
        // The core no longer wants it: it is never called after this.
        m_peerCloses.erase(sid);
        return;
    }
    m_peerCloses.emplace(sid, PeerClose{callback, context, sid});  // the first registration stays
}

std::map<std::string, std::vector<int>> LinkoraPivraClient::getSessionIDs() {
    std::shared_lock<std::shared_mutex> lock(m_tableLock);
    return m_sessionIds;
}

} // namespace tavosip
