#pragma once

// The proxied connections one pump thread serves, by local socket, and whether each is
// still alive.

#include <ctime>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace tunnara {

struct ProxyClientEntry {
    int id = -1;
    timespec accessTime{};
    bool alive = false;
};

class ProxyClients {
public:
    // `tracked`: the access time is stamped on every add and outcome, and adds and removals
    // are logged; otherwise the access time stays zero.
    explicit ProxyClients(bool tracked) : m_tracked(tracked) {}

    bool AddClient(int sock, int id);
    bool DelClient(int sock);
    int Size();
    bool CheckSocket(int sock);
    bool IsAlive(int sock);
    timespec GetAccessTime(int sock);

protected:
    // Socket and id of every live client, taken under the lock.
    std::vector<std::pair<int, int>> aliveClients();
    // Records the outcome of a pumping step, when the client is still listed.
    void recordOutcome(int sock, int id, bool alive);

    std::mutex m_lock;
    std::map<int, ProxyClientEntry> m_clients;

private:
    const bool m_tracked;
};

} // namespace tunnara
