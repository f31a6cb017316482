#include "TcpServiceRelay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace tunnaratest {

namespace {

constexpr int kIdleBoundMs = 10000;

// Waits for readability within the bound; false on time-out.
bool WaitReadable(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    int r;
    do {
        r = ::poll(&p, 1, ms);
    } while (r < 0 && errno == EINTR);
    return r > 0;
}

} // namespace

int ConnectLoopback(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return -1;
    }
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool SendAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string ReadBytes(int fd, size_t count) {
    std::string out;
    char buf[65536];
    while (out.size() < count && WaitReadable(fd, kIdleBoundMs)) {
        const ssize_t n = ::recv(fd, buf, sizeof(buf), 0);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        out.append(buf, static_cast<size_t>(n));
    }
    return out;
}

std::string ReadToEnd(int fd) {
    return ReadBytes(fd, static_cast<size_t>(-1));
}

bool WaitForClose(int fd) {
    char buf[65536];
    while (WaitReadable(fd, kIdleBoundMs)) {
        const ssize_t n = ::recv(fd, buf, sizeof(buf), 0);
        if (n == 0 || (n < 0 && errno == ECONNRESET)) {
            return true;
        }
        if (n < 0 && errno != EINTR) {
            return false;
        }
    }
    return false;
}

TcpServiceRelay::TcpServiceRelay(DeviceEmulator& emulator, std::map<int, int> portMap)
    : m_emulator(emulator), m_portMap(std::move(portMap)) {}

TcpServiceRelay::~TcpServiceRelay() {
    std::vector<std::shared_ptr<Connection>> all;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        all = m_all;
        m_live.clear();
    }
    for (auto& connection : all) {
        {
            std::lock_guard<std::mutex> lock(connection->lock);
            connection->stop = true;
        }
        connection->cond.notify_all();
        ::shutdown(connection->fd, SHUT_RDWR);
    }
    for (auto& connection : all) {
        if (connection->reader.joinable()) {
            connection->reader.join();
        }
        if (connection->writer.joinable()) {
            connection->writer.join();
        }
        ::close(connection->fd);
    }
}

int TcpServiceRelay::opened() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_opened;
}

bool TcpServiceRelay::open(int link, int chid, int port, long serial) {
    auto target = m_portMap.find(port);
    if (target == m_portMap.end()) {
        return false;
    }
    const int fd = ConnectLoopback(target->second);
    if (fd < 0) {
        return false;
    }
    auto connection = std::make_shared<Connection>();
    connection->fd = fd;
    connection->serial = serial;
    std::lock_guard<std::mutex> lock(m_lock);
    m_live[{link, chid}] = connection;
    m_all.push_back(connection);
    ++m_opened;
    connection->reader = std::thread([this, connection, link, chid] { pump(connection, link, chid); });
    connection->writer = std::thread([connection] { drain(connection); });
    return true;
}

void TcpServiceRelay::data(int link, int chid, const std::string& body) {
    std::shared_ptr<Connection> connection;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        auto it = m_live.find({link, chid});
        if (it == m_live.end()) {
            return;
        }
        connection = it->second;
    }
    {
        std::lock_guard<std::mutex> lock(connection->lock);
        connection->out.push_back(body);
    }
    connection->cond.notify_all();
}

void TcpServiceRelay::drain(std::shared_ptr<Connection> connection) {
    std::unique_lock<std::mutex> lock(connection->lock);
    for (;;) {
        connection->cond.wait(lock, [&] { return connection->stop || connection->endOfRequest || !connection->out.empty(); });
        if (connection->stop) {
            return;
        }
        if (connection->out.empty()) {
            // The client closed its side: the server sees the end of the request.
            ::shutdown(connection->fd, SHUT_WR);
            return;
        }
        std::string bytes = std::move(connection->out.front());
        connection->out.pop_front();
        lock.unlock();
        const bool sent = SendAll(connection->fd, bytes);
        lock.lock();
        if (!sent) {
            return;
        }
    }
}

void TcpServiceRelay::closed(int link, int chid) {
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_live.find({link, chid});
    if (it == m_live.end()) {
        return;
    }
    // Its answer still comes back until the server closes.
    {
        std::lock_guard<std::mutex> connectionLock(it->second->lock);
        it->second->endOfRequest = true;
    }
    it->second->cond.notify_all();
    m_live.erase(it);
}

void TcpServiceRelay::pump(std::shared_ptr<Connection> connection, int link, int chid) {
    char buf[16384];
    for (;;) {
        const ssize_t n = ::recv(connection->fd, buf, sizeof(buf), 0);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        if (!m_emulator.sendData(link, chid, std::string(buf, static_cast<size_t>(n)), connection->serial)) {
            break;
        }
    }
    m_emulator.closeChannel(link, chid, connection->serial);
}

LoopbackEchoServer::LoopbackEchoServer() {
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof(addr);
    if (m_listen >= 0 && ::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0 &&
        ::listen(m_listen, 128) == 0 && ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len) == 0) {
        m_port = ntohs(addr.sin_port);
        m_acceptor = std::thread([this] { acceptLoop(); });
    }
}

LoopbackEchoServer::~LoopbackEchoServer() {
    if (m_listen >= 0) {
        ::shutdown(m_listen, SHUT_RDWR);
    }
    if (m_acceptor.joinable()) {
        m_acceptor.join();
    }
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (int fd : m_fds) {
            ::shutdown(fd, SHUT_RDWR);
        }
    }
    for (auto& t : m_threads) {
        t.join();
    }
    for (int fd : m_fds) {
        ::close(fd);
    }
    if (m_listen >= 0) {
        ::close(m_listen);
    }
}

void LoopbackEchoServer::acceptLoop() {
    for (;;) {
        const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            return;
        }
        std::lock_guard<std::mutex> lock(m_lock);
        m_fds.push_back(fd);
        m_threads.emplace_back([fd] {
            char buf[65536];
            for (;;) {
                const ssize_t n = ::recv(fd, buf, sizeof(buf), 0);
                if (n < 0 && errno == EINTR) {
                    continue;
                }
                if (n <= 0 || !SendAll(fd, std::string(buf, static_cast<size_t>(n)))) {
                    break;
                }
            }
            ::shutdown(fd, SHUT_WR);
        });
    }
}

} // namespace tunnaratest
