#pragma once

#include "ThreadPool.h"

#include <spdlog/sinks/base_sink.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Vantora::Test {

using namespace std::chrono_literals;

// One accepted loopback connection, read and written with bounded blocking calls.
class PeerConnection {
public:
    explicit PeerConnection(int fd);
    ~PeerConnection();
    PeerConnection(const PeerConnection&) = delete;
    PeerConnection& operator=(const PeerConnection&) = delete;

    // One RTSP/HTTP message: the header block and Content-Length body bytes. Empty on
    // time-out or when the client closed.
    std::string ReadMessage(std::chrono::milliseconds bound = 10s);
    // Exactly `count` bytes, or fewer on time-out or close.
    std::string ReadExactly(std::size_t count, std::chrono::milliseconds bound = 10s);
    // Bytes up to and including `delimiter`.
    std::string ReadUntil(const std::string& delimiter, std::chrono::milliseconds bound = 10s);
    // True when the client closed the connection within the bound.
    bool WaitClosed(std::chrono::milliseconds bound = 10s);

    void Send(const std::string& bytes);
    // One byte per write, so the client's reader sees every split.
    void SendByteByByte(const std::string& bytes);
    void Close();
    int fd() const { return m_fd; }

private:
    bool Fill(std::chrono::steady_clock::time_point deadline);
    int m_fd;
    std::string m_buffer;
    bool m_eof = false;
};

// A loopback TCP listener standing in for a device with a scripted conversation.
class ScriptedPeer {
public:
    ScriptedPeer();
    ~ScriptedPeer();
    unsigned short port() const { return m_port; }
    std::string Url(const std::string& path) const;
    std::unique_ptr<PeerConnection> Accept(std::chrono::milliseconds bound = 10s);

private:
    int m_fd = -1;
    unsigned short m_port = 0;
};

// Forwards one client connection to a server on loopback and keeps what the client sent.
class RecordingProxy {
public:
    explicit RecordingProxy(unsigned short targetPort);
    ~RecordingProxy();
    unsigned short port() const { return m_listen.port(); }
    std::string Url(const std::string& path) const { return m_listen.Url(path); }
    std::string ClientBytes();
    std::string ServerBytes();

private:
    void Run();
    ScriptedPeer m_listen;
    unsigned short m_target;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::string m_clientBytes;
    std::string m_serverBytes;
    std::thread m_thread;
};

// A value handed over from a callback, waited for with a bound.
template <typename T>
class Latch {
public:
    void Set(T value) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_values.push_back(std::move(value));
        m_cv.notify_all();
    }
    // The n-th value (0-based) once it is there.
    std::optional<T> Wait(std::size_t index = 0, std::chrono::milliseconds bound = 15s) {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_cv.wait_for(lock, bound, [&] { return m_values.size() > index; })) {
            return std::nullopt;
        }
        return m_values[index];
    }
    std::size_t Count() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_values.size();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<T> m_values;
};

// Captures the default logger's lines for one test (level debug).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    bool WaitFor(const std::string& text, std::size_t occurrences = 1, std::chrono::milliseconds bound = 15s);
    std::size_t Count(const std::string& text);
    std::string Text();

private:
    class Sink;
    std::shared_ptr<Sink> m_sink;
    spdlog::level::level_enum m_oldLevel;
};

// The io_context the clients of a test run on.
class ClientThreads {
public:
    explicit ClientThreads(std::size_t threads = 2) : m_pool(threads) { m_pool.Start(); }
    ~ClientThreads() { m_pool.Stop(); }
    boost::asio::io_context& io() { return m_pool.ioContext(); }

private:
    Library::ThreadPool m_pool;
};

// Counts occurrences of `needle` in `text`.
std::size_t CountOf(const std::string& text, const std::string& needle);
// The value of header `name` (case-insensitive) in one message, or empty.
std::string HeaderValue(const std::string& message, const std::string& name);
// An RTSP reply with CSeq, the given extra header lines and body.
std::string Reply(int status, int cSeq, const std::string& headers = {}, const std::string& body = {});

} // namespace Vantora::Test
