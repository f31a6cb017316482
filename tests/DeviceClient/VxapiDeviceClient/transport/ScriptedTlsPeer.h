#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <openssl/ssl.h>

namespace Vantora::Test {

// A TLS server on 127.0.0.1 that presents a chosen certificate per connection, plays a
// script on each one and records every byte the client sent after the handshake, so that
// a test can tell whether anything (credentials above all) reached it. Connections are
// served one after the other; a read waits at most 10 s.
class ScriptedTlsPeer {
public:
    class Connection {
    public:
        // One request header (up to the empty line); empty when the client closed first.
        std::string ReadRequest();
        bool Write(const std::string& bytes);

    private:
        friend class ScriptedTlsPeer;
        SSL* m_ssl = nullptr;
        std::string m_pending;
        std::string* m_received = nullptr;
        std::mutex* m_mutex = nullptr;
    };

    struct Identity {
        std::string certFile;
        std::string keyFile;
    };
    using Script = std::function<void(Connection&, int index)>;

    // Connection i presents identities[i], the last one for every later connection.
    ScriptedTlsPeer(std::vector<Identity> identities, Script script);
    ~ScriptedTlsPeer();
    ScriptedTlsPeer(const ScriptedTlsPeer&) = delete;
    ScriptedTlsPeer& operator=(const ScriptedTlsPeer&) = delete;

    unsigned short port() const { return m_port; }
    // Whether the peer came up (certificates loaded, port bound).
    bool ok() const { return m_ok; }
    // What each accepted connection received, in accept order.
    std::vector<std::string> Received();

private:
    void serve();

    std::vector<SSL_CTX*> m_contexts;
    Script m_script;
    int m_listenFd = -1;
    unsigned short m_port = 0;
    bool m_ok = false;
    std::atomic<bool> m_stopping{false};
    std::mutex m_mutex;
    std::vector<std::string> m_received;
    std::thread m_thread;
};

} // namespace Vantora::Test
