#pragma once

// The object behind a session-API handle: one session back-end and the client agent that
// drives it. The agent holds a reference to the back-end, so the back-end is built first
// and released last.

#include "LinkoraSdkClient.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct VeskoConfig;

namespace tavosip {
class ClientAgentCB;
}

class LinkoraClient {
public:
    using Config = std::map<std::string, std::string>;
    // Builds the back-end of type 0 from the configuration map. The default builds the
    // peer-connection back-end; an embedder's tests may put another transport here.
    using BackendFactory = std::function<std::unique_ptr<tavosip::LinkoraSdkClient>(const Config&)>;
    static BackendFactory SetBackendFactory(BackendFactory factory);

    // Other types than 0 throw the plain integer -1.
    LinkoraClient(tavosip::LinkoraSdkClient::SipType_t type, Config config);
    // Other types than 0 throw the plain integer -100.
    LinkoraClient(tavosip::LinkoraSdkClient::SipType_t type, const VeskoConfig* config);
    ~LinkoraClient();
    LinkoraClient(const LinkoraClient&) = delete;
    LinkoraClient& operator=(const LinkoraClient&) = delete;

    int open(std::string uid, std::string subID, int port, bool isTCP, bool isBlockMode);
    void close(int id);
    std::string getDeviceItem(int id, std::string item, std::string subID);
    // The same request, telling whether the device answered.
    bool getDeviceItem(int id, std::string item, std::string subID, std::string& out);
    int write(int id, const char* data, int len);
    int read(int id, char* buf, int len);
    int select(std::set<int>& readIds, std::set<int>& writeIds, int timeoutSec);
    std::map<std::string, std::vector<int>> getSessionIDs();
    int getConnectionType(int id);
    bool getTurnServerAddress(std::string& address);
    bool isAlive(int id);
    bool isBusy(int id);

    // The map a VeskoConfig stands for: every non-empty field under its key.
    static Config ToConfig(const VeskoConfig& config);

private:
    void build(Config config);

    tavosip::LinkoraSdkClient* m_client = nullptr;
    tavosip::ClientAgentCB* m_agent = nullptr;
};
