#pragma once

// Thread of one proxy server that pairs every accepted local socket with a tunnel
// connection, starts its two pumps, watches the pairs and closes the dead ones.

#include "BaseThread.h"

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace tunnara {

class TcpReader;
class VeskoReader;

class ClientManager : public BaseThread {
public:
    ClientManager(std::string uid, std::string subID);
    ~ClientManager() override;

    void SetVeskoHandle(void* vesko);
    bool Start();
    // Ends the thread, then closes every connection, pending ones included.
    bool Stop();

    bool AddConnectionInfo(int sock, int devicePort);
    bool addClient(int sock, int id);
    bool delClient(int sock, int id);
    std::shared_ptr<TcpReader> getTcpReader(int sock);
    std::shared_ptr<VeskoReader> getVeskoReader(int sock);
    void removeAll();

protected:
    void threadBody() override;
    void wake() override;

private:
    void openPending();
    void checkClients();

    std::mutex m_lock;
    std::map<int, int> m_pending;    // local socket -> device port
    std::map<int, int> mSockToSid;   // local socket -> connection id
    std::condition_variable m_wakeCond;
    std::map<int, std::shared_ptr<TcpReader>> m_tcpReaders;
    std::map<int, std::shared_ptr<VeskoReader>> m_veskoReaders;
    std::string m_uid;
    std::string m_subID;
    void* m_vesko = nullptr;
};

} // namespace tunnara
