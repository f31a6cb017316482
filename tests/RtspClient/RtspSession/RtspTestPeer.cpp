#include "RtspTestPeer.h"

#include "LogSinkHub.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace Vantora::Test {

PeerConnection::PeerConnection(int fd) : m_fd(fd) {
    const int one = 1;
    ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
}

PeerConnection::~PeerConnection() { Close(); }

void PeerConnection::Close() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

bool PeerConnection::Fill(std::chrono::steady_clock::time_point deadline) {
    if (m_fd < 0 || m_eof) {
        return false;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
        return false;
    }
    pollfd pfd{m_fd, POLLIN, 0};
    if (::poll(&pfd, 1, static_cast<int>(left.count())) <= 0) {
        return false;
    }
    char chunk[65536];
    const ssize_t n = ::recv(m_fd, chunk, sizeof(chunk), 0);
    if (n <= 0) {
        m_eof = true;
        return false;
    }
    m_buffer.append(chunk, static_cast<std::size_t>(n));
    return true;
}

std::string PeerConnection::ReadUntil(const std::string& delimiter, std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (true) {
        const auto pos = m_buffer.find(delimiter);
        if (pos != std::string::npos) {
            std::string out = m_buffer.substr(0, pos + delimiter.size());
            m_buffer.erase(0, pos + delimiter.size());
            return out;
        }
        if (!Fill(deadline)) {
            return {};
        }
    }
}

std::string PeerConnection::ReadExactly(std::size_t count, std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (m_buffer.size() < count) {
        if (!Fill(deadline)) {
            break;
        }
    }
    std::string out = m_buffer.substr(0, std::min(count, m_buffer.size()));
    m_buffer.erase(0, out.size());
    return out;
}

std::string PeerConnection::ReadMessage(std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    std::string header = ReadUntil("\r\n\r\n", bound);
    if (header.empty()) {
        return {};
    }
    const std::string length = HeaderValue(header, "Content-Length");
    if (!length.empty() && header.rfind("POST ", 0) != 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        header += ReadExactly(std::stoul(length), std::max(left, std::chrono::milliseconds(1)));
    }
    return header;
}

bool PeerConnection::WaitClosed(std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!m_eof) {
        if (!Fill(deadline) && !m_eof) {
            return false;
        }
    }
    return true;
}

void PeerConnection::Send(const std::string& bytes) {
    std::size_t sent = 0;
    while (m_fd >= 0 && sent < bytes.size()) {
        const ssize_t n = ::send(m_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return;
        }
        sent += static_cast<std::size_t>(n);
    }
}

void PeerConnection::SendByteByByte(const std::string& bytes) {
    for (char c : bytes) {
        Send(std::string(1, c));
    }
}

ScriptedPeer::ScriptedPeer() {
    m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const int one = 1;
    ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    ::listen(m_fd, 8);
    socklen_t len = sizeof(addr);
    ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
}

ScriptedPeer::~ScriptedPeer() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

std::string ScriptedPeer::Url(const std::string& path) const {
    return "rtsp://127.0.0.1:" + std::to_string(m_port) + path;
}

std::unique_ptr<PeerConnection> ScriptedPeer::Accept(std::chrono::milliseconds bound) {
    pollfd pfd{m_fd, POLLIN, 0};
    if (::poll(&pfd, 1, static_cast<int>(bound.count())) <= 0) {
        return nullptr;
    }
    const int fd = ::accept(m_fd, nullptr, nullptr);
    if (fd < 0) {
        return nullptr;
    }
    return std::make_unique<PeerConnection>(fd);
}

RecordingProxy::RecordingProxy(unsigned short targetPort) : m_target(targetPort) {
    m_thread = std::thread([this] { Run(); });
}

RecordingProxy::~RecordingProxy() {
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
    std::unique_ptr<PeerConnection> client;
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

class LogCapture::Sink : public spdlog::sinks::base_sink<std::mutex> {
public:
    bool WaitFor(const std::string& text, std::size_t occurrences, std::chrono::milliseconds bound) {
        std::unique_lock<std::mutex> lock(m_textMutex);
        return m_cv.wait_for(lock, bound, [&] { return CountOf(m_text, text) >= occurrences; });
    }
    std::string Text() {
        std::lock_guard<std::mutex> lock(m_textMutex);
        return m_text;
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        std::string line;
        if (msg.source.funcname != nullptr) {
            line += msg.source.funcname;
        }
        line.append(msg.payload.data(), msg.payload.size());
        line += '\n';
        std::lock_guard<std::mutex> lock(m_textMutex);
        m_text += line;
        m_cv.notify_all();
    }
    void flush_() override {}

private:
    std::mutex m_textMutex;
    std::condition_variable m_cv;
    std::string m_text;
};

LogCapture::LogCapture() : m_sink(std::make_shared<Sink>()), m_oldLevel(spdlog::default_logger()->level()) {
    // The console keeps showing warnings only, so that per-packet trace lines stay out of it.
    for (auto& sink : spdlog::default_logger()->sinks()) {
        if (!IsLogSinkHub(*sink)) {
            sink->set_level(spdlog::level::warn);
        }
    }
    AttachLogSink(m_sink);
    spdlog::default_logger()->set_level(spdlog::level::debug);
}

LogCapture::~LogCapture() {
    DetachLogSink(m_sink);
    for (auto& sink : spdlog::default_logger()->sinks()) {
        if (!IsLogSinkHub(*sink)) {
            sink->set_level(spdlog::level::trace);
        }
    }
    spdlog::default_logger()->set_level(m_oldLevel);
}

bool LogCapture::WaitFor(const std::string& text, std::size_t occurrences, std::chrono::milliseconds bound) {
    return m_sink->WaitFor(text, occurrences, bound);
}

std::size_t LogCapture::Count(const std::string& text) { return CountOf(m_sink->Text(), text); }

std::string LogCapture::Text() { return m_sink->Text(); }

std::size_t CountOf(const std::string& text, const std::string& needle) {
    std::size_t count = 0;
    for (auto pos = text.find(needle); pos != std::string::npos; pos = text.find(needle, pos + needle.size())) {
        ++count;
    }
    return count;
}

std::string HeaderValue(const std::string& message, const std::string& name) {
    std::string lowered = message;
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string key = "\n" + name + ":";
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto pos = lowered.find(key);
    if (pos == std::string::npos) {
        return {};
    }
    auto start = pos + key.size();
    while (start < message.size() && message[start] == ' ') {
        ++start;
    }
    const auto end = message.find("\r\n", start);
    return message.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string Reply(int status, int cSeq, const std::string& headers, const std::string& body) {
    std::string text = "RTSP/1.0 " + std::to_string(status) + (status == 200 ? " OK" : " Failure") + "\r\n";
    text += "CSeq: " + std::to_string(cSeq) + "\r\n" + headers;
    if (!body.empty()) {
        text += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    }
    return text + "\r\n" + body;
}

} // namespace Vantora::Test
