#pragma once

// Session back-end for tests: every session is a pair of in-memory byte pipes to a
// DeviceEmulator, with configurable chunking and write acceptance.

#include "BytePipe.h"
#include "DeviceEmulator.h"
#include "LinkoraSdkClient.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tunnaratest {

class PipeBackend : public tavosip::LkSdkCB {
public:
    struct Options {
        int dataSessions = 1;
        int acceptPerCall = 0;    // bytes wrSession takes per call; 0 takes all
        int toDeviceChunk = 0;    // chunk sizes of both pipe directions; 0 hands over all
        int toClientChunk = 0;
        int firstSid = 0;
        int failOpens = 0;        // this many openSession calls throw
        bool connects = true;     // connectSipSystem succeeds
    };

    // A wrSession or closeSession call, in the order they happened.
    struct Event {
        bool close;
        int sid;
        std::string bytes;
    };

    explicit PipeBackend(DeviceEmulator& emulator) : PipeBackend(emulator, Options{}) {}
    PipeBackend(DeviceEmulator& emulator, Options options);
    ~PipeBackend() override;

    SipType_t type() const override { return SIP_TYPE_PIVRA; }
    void initSipSystem() override {}
    bool connectSipSystem() override;
    bool isConnected() override { return m_connected; }
    int openSession(const std::string& uid) override;
    int rdSession(int, char*, int) override { return 0; }
    int wrSession(int sid, const char* data, int len) override;
    void closeSession(int sid) override;
    int connectionType(int sid) override;
    int getDataSessionCount() override { return m_options.dataSessions; }
    bool isBusy(int) override { return false; }
    bool isAlive(int id) override;
    void registDataCB(int sid, tavosip::DataCB_t callback, void* context) override;
    void registPeerClose(int sid, tavosip::PeerCloseCB_t callback, void* context) override;

    // Test controls.
    void failWrites(int sid, bool fail);
    void reportPeerClose(int sid);
    void holdToClient(int sid, bool hold);
    bool waitToClientIdle(int sid);
    int connectCalls() const { return m_connectCalls; }
    bool waitForConnectCalls(int n);
    std::vector<int> sessionIds();
    std::string written(int sid);
    std::vector<Event> events();
    bool hasDataCallback(int sid);

private:
    struct Session {
        int sid;
        std::unique_ptr<BytePipe> toDevice;
        std::unique_ptr<BytePipe> toClient;
        bool open = true;
        bool failWrites = false;
        std::string written;
    };
    struct Callback {
        tavosip::DataCB_t data = nullptr;
        void* dataContext = nullptr;
        tavosip::PeerCloseCB_t peerClose = nullptr;
        void* peerContext = nullptr;
        bool peerCloseReported = false;
    };

    void deliverToClient(int sid, const char* data, int len);

    DeviceEmulator& m_emulator;
    Options m_options;
    std::mutex m_lock;
    std::map<int, std::shared_ptr<Session>> m_sessions;
    std::vector<std::shared_ptr<Session>> m_closed;
    std::map<int, Callback> m_callbacks;
    std::vector<Event> m_events;
    int m_nextSid;
    int m_failOpens;
    std::atomic<bool> m_connected{false};
    std::atomic<int> m_connectCalls{0};
    std::condition_variable m_connectCond;
};

} // namespace tunnaratest
