/*
 * Runs a small TLS server for tests on one thread. The constructor loads the certificates, binds a
 * loopback port and starts serve(), which accepts one client at a time and, after the handshake,
 * hands a Connection to the script. What the script reads is also copied into that client's slot
 * of m_received under m_mutex, from which Received() returns a copy.
 */
#include "ScriptedTlsPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Vantora::Test {

// Bytes beyond the empty line stay in m_pending, so two requests that arrive in one read come back
// from two calls. A close, error or timeout before the empty line gives an empty string, though
// the bytes read so far are already recorded.
std::string ScriptedTlsPeer::Connection::ReadRequest() {
    char chunk[4096];
    for (;;) {
        const auto end = m_pending.find("\r\n\r\n");
        if (end != std::string::npos) {
            std::string request = m_pending.substr(0, end + 4);
            m_pending.erase(0, end + 4);
            return request;
        }
        const int got = SSL_read(m_ssl, chunk, sizeof(chunk));
        if (got <= 0) {
            return {};
        }
        m_pending.append(chunk, static_cast<std::size_t>(got));
        std::lock_guard<std::mutex> lock(*m_mutex);
        m_received->append(chunk, static_cast<std::size_t>(got));
    }
}

bool ScriptedTlsPeer::Connection::Write(const std::string& bytes) {
    return SSL_write(m_ssl, bytes.data(), static_cast<int>(bytes.size())) == static_cast<int>(bytes.size());
}

ScriptedTlsPeer::ScriptedTlsPeer(std::vector<Identity> identities, Script script) : m_script(std::move(script)) {
    // OpenSSL writes with plain send(): a client that has already gone must not end the test.
    ::signal(SIGPIPE, SIG_IGN);
    // An empty list counts as not loaded: the thread then never starts, and serve() can rely on at
    // least one context.
    bool loaded = !identities.empty();
    for (const auto& identity : identities) {
        SSL_CTX* context = SSL_CTX_new(TLS_server_method());
        m_contexts.push_back(context);
        loaded = loaded && context != nullptr &&
                 SSL_CTX_use_certificate_file(context, identity.certFile.c_str(), SSL_FILETYPE_PEM) == 1 &&
                 SSL_CTX_use_PrivateKey_file(context, identity.keyFile.c_str(), SSL_FILETYPE_PEM) == 1;
    }
    m_listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // The zeroed address asks for port 0, so the system picks a free one and getsockname reports
    // which.
    if (!loaded || m_listenFd < 0 || ::bind(m_listenFd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(m_listenFd, 8) != 0 ||
        ::getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        return;
    }
    m_port = ntohs(address.sin_port);
    m_ok = true;
    m_thread = std::thread([this] { serve(); });
}

ScriptedTlsPeer::~ScriptedTlsPeer() {
    // The thread polls for 50 ms at a time to notice this flag. The join therefore waits for that
    // poll or for the running script, and must come before the socket and contexts are released.
    m_stopping = true;
    if (m_thread.joinable()) {
        m_thread.join();
    }
    if (m_listenFd >= 0) {
        ::close(m_listenFd);
    }
    for (SSL_CTX* context : m_contexts) {
        SSL_CTX_free(context);
    }
}

std::vector<std::string> ScriptedTlsPeer::Received() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

void ScriptedTlsPeer::serve() {
    for (int index = 0; !m_stopping; ) {
        pollfd ready{m_listenFd, POLLIN, 0};
        if (::poll(&ready, 1, 50) <= 0) {
            continue;
        }
        const int fd = ::accept(m_listenFd, nullptr, nullptr);
        if (fd < 0) {
            continue;
        }
        timeval bound{10, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof(bound));
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof(bound));
        std::size_t slot = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_received.emplace_back();
            slot = m_received.size() - 1;
        }
        // With two identities, connections 0, 1, 2 and 3 use contexts 0, 1, 1 and 1.
        const std::size_t which = std::min<std::size_t>(static_cast<std::size_t>(index), m_contexts.size() - 1);
        SSL* ssl = SSL_new(m_contexts[which]);
        SSL_set_fd(ssl, fd);
        if (SSL_accept(ssl) == 1) {
            // The pointer into m_received stays valid while the script runs, as only this thread
            // adds slots and only between connections.
            Connection connection;
            connection.m_ssl = ssl;
            connection.m_mutex = &m_mutex;
            // Recorded straight into the connection's slot, under the peer's lock.
            connection.m_received = &m_received[slot];
            m_script(connection, index);
            SSL_shutdown(ssl);
        }
        SSL_free(ssl);
        ::close(fd);
        // Counted after a failed handshake too, so index keeps matching the slot number.
        ++index;
    }
}

} // namespace Vantora::Test
