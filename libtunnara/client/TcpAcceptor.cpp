#include "TcpAcceptor.h"

#include "DebugLog.h"
#include "Utility.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace tunnara {

TcpAcceptor::TcpAcceptor(void* vesko, std::string uid, std::string subID, int localPort, int devicePort)
    : m_vesko(vesko), m_clientManager(std::move(uid), std::move(subID)), m_localPort(localPort),
      m_devicePort(devicePort) {
    m_clientManager.SetVeskoHandle(vesko);
}

TcpAcceptor::~TcpAcceptor() {
    bool started;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        started = m_running || m_thread.joinable();
    }
    if (started) {
        Stop();
    }
}

bool TcpAcceptor::Start() {
    std::unique_lock<std::mutex> lock(m_mutex);
    VKLOG_APP("[SIP] TcpAcceptor::Start (+)");
    if (m_running) {
        VKLOG_ERR("[SIP][SOCK:%d] TcpProxyServer is already running!", m_listenSock);
        return false;
    }
    const int sock = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (sock < 0) {
        VKLOG_ERR("[SIP] Cannot create socket!");
        return false;
    }
    const int on = 1;
    if (::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on)) != 0) {
        VKLOG_ERR("[SIP] setsockopt(SO_REUSEADDR) failed (err:%d)", errno);
    }
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(m_localPort));
    // A port outside 16 bits would be cut down to some other port.
    if (m_localPort < 0 || m_localPort > 0xFFFF ||
        ::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
        const int err = (m_localPort < 0 || m_localPort > 0xFFFF) ? EINVAL : errno;
        VKLOG_ERR("[SIP] socket bind(%d) failed(errno:%d)", m_localPort, err);
        ::close(sock);
        return false;
    }
    if (::listen(sock, 100) != 0) {
        VKLOG_ERR("[SIP] Listen failed(errno:%d)", errno);
        ::close(sock);
        return false;
    }
    m_listenSock = sock;
    m_running = true;
    m_startRequested = false;
    m_threadRunning = false;
    try {
        m_thread = std::thread([this, sock] { acceptorThread(sock); });
    } catch (const std::system_error&) {
        VKLOG_ERR("[SIP] Cannot create the accept thread");
        m_running = false;
        m_listenSock = -1;
        ::close(sock);
        return false;
    }
    m_startRequested = true;
    m_cond.notify_all();
    m_cond.wait(lock, [this] { return m_threadRunning; });
    lock.unlock();
    if (!m_clientManager.Start()) {
        VKLOG_ERR("[SIP] Cannot start the client manager");
        Stop();
        return false;
    }
    VKLOG_APP("[SIP] TcpAcceptor::Start (-)");
    return true;
}

void TcpAcceptor::acceptorThread(int listenSock) {
    SetThreadName("TcpAcceptor");
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_cond.wait(lock, [this] { return m_startRequested; });
        m_threadRunning = true;
        m_cond.notify_all();
    }
    while (m_running) {
        sockaddr_in peer{};
        socklen_t len = sizeof(peer);
        const int sock = ::accept4(listenSock, reinterpret_cast<sockaddr*>(&peer), &len, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (sock < 0) {
            if (m_running && (errno == EINTR || errno == ECONNABORTED)) {
                continue;
            }
            VKLOG_ERR("[SIP] accept(%d) failed(%d) errno:%d", listenSock, -1, errno);
            break;
        }
        char text[INET_ADDRSTRLEN] = {0};
        inet_ntop(AF_INET, &peer.sin_addr, text, sizeof(text));
        VKLOG_APP("[SIP] New connection(sock:%d) from(%s:%d)", sock, text, ntohs(peer.sin_port));
        bool handed = false;
        try {
            handed = m_clientManager.AddConnectionInfo(sock, m_devicePort);
        } catch (...) {
            VKLOG_ERR("[SIP] Can't connect to a device(port:%d)", m_devicePort);
        }
        if (!handed) {
            Utility::CloseSocket(sock);
        }
    }
}

bool TcpAcceptor::Stop() {
    VKLOG_APP("[SIP]  TcpAcceptor::Stop (+)");
    int sock;
    std::thread worker;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
        sock = m_listenSock;
        m_listenSock = -1;
        worker.swap(m_thread);
    }
    if (sock >= 0) {
        // The pending accept fails at once; the number is given back only after the join,
        // so the thread never accepts on a socket that is reused meanwhile.
        ::shutdown(sock, SHUT_RDWR);
    }
    if (worker.joinable()) {
        worker.join();
    }
    if (sock >= 0) {
        ::close(sock);
    }
    m_clientManager.Stop();
    VKLOG_APP("[SIP]  TcpAcceptor::Stop (-)");
    return true;
}

} // namespace tunnara
