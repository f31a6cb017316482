/*
 * Relays one loopback connection between a client and a server port while recording both
 * directions, and supplies text helpers for the RTSP tests. The constructor starts a thread that
 * accepts the client, connects to the server and then copies bytes both ways until either side
 * ends or the destructor asks it to stop. The recorded strings are shared with the test's thread,
 * so a mutex guards each append and each read.
 */
#include "RtspTestPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace Vantora::Test {

RecordingProxy::RecordingProxy(unsigned short targetPort) : m_target(targetPort) {
    m_thread = std::thread([this] { Run(); });
}

RecordingProxy::~RecordingProxy() {
    // Run rereads the flag after each wait of at most 100 ms; the join keeps the members alive
    // until the thread is done with them.
    m_stop = true;
    m_thread.join();
}

std::string RecordingProxy::ClientBytes() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_clientBytes;
}

std::string RecordingProxy::ServerBytes() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_serverBytes;
}

void RecordingProxy::Run() {
    std::unique_ptr<ScriptedTcpPeer::Connection> client;
    while (!m_stop && !client) {
        client = m_listen.Accept(100ms);
    }
    if (!client) {
        return;
    }
    const int clientFd = client->fd();
    const int serverFd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(m_target);
    if (::connect(serverFd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
        ::close(serverFd);
        return;
    }
    char chunk[65536];
    bool open = true;
    while (!m_stop && open) {
        pollfd fds[2] = {{clientFd, POLLIN, 0}, {serverFd, POLLIN, 0}};
        if (::poll(fds, 2, 100) <= 0) {
            continue;
        }
        for (int i = 0; i < 2 && open; ++i) {
            if ((fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
                continue;
            }
            const ssize_t n = ::recv(fds[i].fd, chunk, sizeof(chunk), 0);
            if (n <= 0) {
                open = false;
                break;
            }
            {
                // Recorded before it is forwarded, so bytes that have reached the receiver are
                // already in the record.
                std::lock_guard<std::mutex> lock(m_mutex);
                (i == 0 ? m_clientBytes : m_serverBytes).append(chunk, static_cast<std::size_t>(n));
            }
            const int to = i == 0 ? serverFd : clientFd;
            std::size_t sent = 0;
            while (sent < static_cast<std::size_t>(n)) {
                const ssize_t w = ::send(to, chunk + sent, static_cast<std::size_t>(n) - sent, MSG_NOSIGNAL);
                if (w <= 0) {
                    open = false;
                    break;
                }
                sent += static_cast<std::size_t>(w);
            }
        }
    }
    ::close(serverFd);
}

std::size_t CountOf(const std::string& text, const std::string& needle) {
    std::size_t count = 0;
    // Matches do not overlap: "aa" is found once in "aaa". The needle must not be empty, or the
    // position would not move on.
    for (auto pos = text.find(needle); pos != std::string::npos; pos = text.find(needle, pos + needle.size())) {
        ++count;
    }
    return count;
}

// `headers` is inserted as it stands, so each line in it must bring its own CRLF.
std::string Reply(int status, int cSeq, const std::string& headers, const std::string& body) {
    std::string text = "RTSP/1.0 " + std::to_string(status) + (status == 200 ? " OK" : " Failure") + "\r\n";
    text += "CSeq: " + std::to_string(cSeq) + "\r\n" + headers;
    if (!body.empty()) {
        text += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    }
    return text + "\r\n" + body;
}

} // namespace Vantora::Test
