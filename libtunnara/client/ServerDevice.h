#pragma once

// The library's link to one remote device: a control session running the text control
// protocol on channel 0, data sessions carrying the channels, and a heartbeat.

#include "ChParser.h"
#include "LkSession.h"

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace tavosip {

class ChannelSocket;
class ClientAgent;
class LinkoraSdkClient;
class MyDataSession;
class SSessionReader;

class ServerDevice {
public:
    // Waits and sizes of a device; every device copies the defaults when it is built.
    struct Settings {
        int replyWaitSec = 15;   // keyed replies ("ctrl", "data", "chid")
        int itemWaitSec = 3;     // "request get" replies
        int heartbeatSec = 5;
        int ringCapacity = 2000000;
        int queueLimit = 1500;
    };
    static Settings defaultSettings();
    static void setDefaultSettings(const Settings& settings);

    static constexpr int kMaxChannelsPerSession = 255;
    static constexpr int kMaxReplyText = 200;
    static constexpr int kMaxClientReply = -5999;

    // Opens the sessions; throws EXC_SESSION_OPEN_FAIL when fewer than two opened.
    ServerDevice(LinkoraSdkClient& client, const std::string& uid, ClientAgent* agent);
    virtual ~ServerDevice();
    ServerDevice(const ServerDevice&) = delete;
    ServerDevice& operator=(const ServerDevice&) = delete;

    virtual std::shared_ptr<SSessionReader> createSessionReader(int sid) = 0;

    int connect(std::string subID, int port, bool tcp, bool blocking);
    void disconnect(int key);
    int read(int key, char* buf, int len);
    int write(int key, const char* data, int len);
    void chkReadReady(std::set<int>& keys);
    void chkWriteReady(std::set<int>& keys);
    bool empty();
    int size();
    void getDeviceItem(std::string item, std::string subID, std::string& out);
    std::set<int> getPeerSID();
    void closeCtrlSession();
    int writeSessionAll(int sid, const char* data, int len);
    int processResponse(const char* data, int len);
    void startHeartbeatThread();

    const std::string& uid() const { return m_uid; }
    LinkoraSdkClient& client() { return m_client; }
    ClientAgent* agent() { return m_agent; }
    int controlSessionId() const { return m_ctrlSession.sid(); }
    int controlPeerSessionId() const { return m_ctrlSession.peerSid(); }

protected:
    void initSessions();
    int _getMinChannelSession();
    void _writeChannel(int sid, int chid, const std::string& text);
    void _writeCmd(const std::string& text);
    int _getRespValue(const std::string& key, int seconds);
    std::string _getRespValue(int seconds);
    void _onRespReady();
    void _clearResponse();
    void _delChannel(int sid, int chid);
    void _delChannel(int sid, const std::shared_ptr<ChannelSocket>& socket);
    void _delAllChannels();
    void _sendHeartbeat();
    std::shared_ptr<MyDataSession> _dataSession(int sid);

    class _RespParser : public ChParserC {
    public:
        explicit _RespParser(ServerDevice* device) : ChParserC(0), m_device(device) {}

        int m_sid = -1;
        std::string m_text;     // guarded by the device's response lock
        size_t m_frameStart = 0;

    protected:
        int _xferData(const char* data, int len) override;
        void _onHeaderComplete(int chid, int len) override;
        void _onXferComplete() override;

    private:
        ServerDevice* m_device;
    };

    LinkoraSdkClient& m_client;
    ClientAgent* m_agent;
    LkSession m_ctrlSession;
    std::map<int, std::shared_ptr<MyDataSession>> m_dataSessions;
    std::string m_uid;
    std::mutex m_channelLock;
    std::mutex m_writeLock;
    // One control exchange (command and its reply) at a time, so that concurrent callers
    // never take one another's reply.
    std::mutex m_exchangeLock;
    // Keeps a reply-wait reset out of a parse in progress.
    std::mutex m_parserLock;
    std::map<int, std::shared_ptr<ChannelSocket>> m_channels;
    bool m_respReady = false;
    std::mutex m_respLock;
    std::condition_variable m_respCond;
    _RespParser m_respParser;
    Settings m_settings;
    bool m_hbStop = false;
    std::thread m_hbThread;
    std::mutex m_hbLock;
    std::condition_variable m_hbCond;
    std::set<LkSession> m_openedSessions;
};

} // namespace tavosip
