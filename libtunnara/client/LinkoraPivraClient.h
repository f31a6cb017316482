#pragma once

// Session back-end of the tunnel core on the peer-connection SDK: one SDK handle connected
// to the IoT hub, one connector (peer connection) per device uid, and one data channel per
// session; a session id is the sid that the SDK handed out for its channel.

#include "LinkoraSdkClient.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <shared_mutex>
#include <string>
#include <thread>
#include <vector>

namespace tunnaratest {
struct PivraClientProbe;
}

namespace tavosip {

class LinkoraPivraClient : public LkSdkCB {
public:
    // Bounds of the waits for the SDK's reports; every back-end copies the defaults.
    struct Settings {
        int hubStateWaitSec = 10;   // the hub's state after the broker accepted the connection
        int peerStateWaitSec = 75;  // the peer up or given up (the SDK gives up after 60 s)
        int closeWaitSec = 5;       // a channel's CLOSED, a device's disconnection
    };
    static Settings defaultSettings();
    static void setDefaultSettings(const Settings& settings);

    explicit LinkoraPivraClient(const std::map<std::string, std::string>& config);
    ~LinkoraPivraClient() override;

    SipType_t type() const override { return SIP_TYPE_PIVRA; }
    void initSipSystem() override;
    bool connectSipSystem() override;
    bool isConnected() override;
    // Throws EXC_SESSION_OPEN_FAIL, EXC_PEER_CONNECT_FAIL or EXC_CHANNEL_OPEN_FAIL.
    int openSession(const std::string& uid) override;
    int rdSession(int sid, char* buf, int len) override;
    int wrSession(int sid, const char* data, int len) override;
    void closeSession(int sid) override;
    int connectionType(int sid) override;
    int getDataSessionCount() override { return 1; }
    bool isBusy(int id) override;
    bool isAlive(int id) override;
    void registDataCB(int sid, DataCB_t callback, void* context) override;
    void registPeerClose(int sid, PeerCloseCB_t callback, void* context) override;

    void setSipConnectionState(bool connected);
    bool isValidSession(int sid);
    std::map<std::string, std::vector<int>> getSessionIDs();
    // No peer close is reported after this returns; the owner calls it before the tunnel
    // core that registered the callbacks goes away.
    void stopPeerCloseReports();

private:
    // Tests play the SDK's reports in an order that the network does not guarantee.
    friend struct ::tunnaratest::PivraClientProbe;

    struct Connector {
        void* handle = nullptr;
        bool connected = false;
        bool reported = false;  // a state report came since the connect began
    };
    struct DataCallback {
        DataCB_t callback = nullptr;
        void* context = nullptr;
    };
    struct PeerClose {
        PeerCloseCB_t callback = nullptr;
        void* context = nullptr;
        int sid = -1;
    };
    // Lets SDK callbacks in only while the back-end lives; its destructor closes it.
    struct Gate {
        std::shared_mutex lock;
        LinkoraPivraClient* client = nullptr;
    };

    // Connector table; callers hold the peer lock.
    void addConnector(const std::string& uid, void* connector);
    void delConnector(const std::string& uid);
    bool setConnectionState(const std::string& uid, bool connected);
    bool getConnectionState(const std::string& uid);

    void onHubState(int state);
    void onPeerState(const std::string& uid, int state);
    void onChannelState(int sid, int state);
    void onMessage(int sid, const char* data, int len);
    // Forgets every session of a connector that is being given up, reporting their peer close.
    void forgetSessionsOf(void* connector);
    void queuePeerClose(int sid);
    void notifyLoop();
    void waitDisconnected(const std::string& uid, void* connector);

    const Settings m_settings;
    std::shared_ptr<Gate> m_gate;

    // Serialises opens and closes of sessions (they wait for the SDK) and the handle's life.
    std::mutex m_clientLock;
    std::map<std::string, std::string> m_config;
    void* m_sdk = nullptr;

    std::mutex m_hubLock;
    std::condition_variable m_hubCond;
    bool m_hubConnected = false;
    uint64_t m_hubReports = 0;

    std::mutex m_peerLock;
    std::condition_variable m_peerCond;
    std::map<std::string, Connector> m_connectors;
    // Opens that have entered the wait for their device's report (counted under m_peerLock,
    // which the report needs, so that a probe knows the wait is there).
    std::atomic<int> m_peerStateWaits{0};

    // Sessions and the ids by uid: shared for lookups and SDK calls on a session, exclusive
    // for changes, so that no call reaches a connector that is being given up.
    std::shared_mutex m_tableLock;
    std::map<int, void*> m_sessions;
    std::map<std::string, std::vector<int>> m_sessionIds;

    std::mutex m_closeLock;
    std::condition_variable m_closeCond;
    std::set<int> m_closedSids;

    std::mutex m_callbackLock;
    std::map<int, DataCallback> m_dataCallbacks;
    std::map<int, PeerClose> m_peerCloses;

    // Peer closes are reported on a thread of their own: the core tears its device down in
    // the callback, which must not run on an SDK thread or under a lock of this back-end.
    std::mutex m_notifyLock;
    std::condition_variable m_notifyCond;
    std::deque<PeerClose> m_notifyQueue;
    bool m_notifyStop = false;
    std::thread m_notifier;
};

} // namespace tavosip
