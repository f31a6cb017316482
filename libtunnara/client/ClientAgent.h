#pragma once

// Device registry behind one session-API handle: routes connections by id to the server
// device that owns them and keeps the back-end's signalling system connected.

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace tavosip {

class LinkoraSdkClient;
class ServerDevice;

class ClientAgent {
public:
    explicit ClientAgent(LinkoraSdkClient& client);
    virtual ~ClientAgent();
    ClientAgent(const ClientAgent&) = delete;
    ClientAgent& operator=(const ClientAgent&) = delete;

    virtual std::shared_ptr<ServerDevice> createServer(const std::string& uid) = 0;

    // The new connection id; throws Exception_t.
    int open(const std::string& uid, const std::string& subID, int port, bool isTCP, bool isBlockMode);
    int open(const std::string& uid, int port, bool isTCP, bool isBlockMode);
    void close(int id);
    int read(int id, char* buf, int len);
    int write(int id, const char* buf, int len);
    bool getDeviceItem(int id, std::string item, std::string subID, std::string& out);
    // Reduces both sets to the ready connections; returns how many remain in both.
    int select(std::set<int>& readIds, std::set<int>& writeIds, int timeoutSec);
    void removeServerDevice(const std::string& uid);

protected:
    void startKeepConnection();
    std::shared_ptr<ServerDevice> _findServerDevice(int id);
    void _classifyByDevice(const std::set<int>& ids, std::map<std::shared_ptr<ServerDevice>, std::set<int>>& out);
    bool _chkReadySessions(std::set<int>& readIds, std::set<int>& writeIds);
    void _keepConnection();

    LinkoraSdkClient& m_client;
    std::map<int, std::shared_ptr<ServerDevice>> m_devicesById;
    std::map<std::string, std::shared_ptr<ServerDevice>> m_devicesByUid;
    std::atomic<bool> m_stop{false};
    std::thread m_keepThread;
    std::condition_variable m_keepCond;
    std::mutex m_waitLock;
    std::mutex m_lock;
};

class ClientAgentCB : public ClientAgent {
public:
    explicit ClientAgentCB(LinkoraSdkClient& client) : ClientAgent(client) {}
    std::shared_ptr<ServerDevice> createServer(const std::string& uid) override;
};

} // namespace tavosip
