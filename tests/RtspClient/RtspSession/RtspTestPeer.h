#pragma once

#include "LogCapture.h"
#include "ScriptedTcpPeer.h"
#include "ThreadPool.h"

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
    ScriptedTcpPeer m_listen;
    unsigned short m_target;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::string m_clientBytes;
    std::string m_serverBytes;
    std::thread m_thread;
};

// A value handed over from a callback, waited for with a bound. Copies share one store:
// callbacks capture the latch by value, so one that a client runs after the test has left the
// latch's scope (a request timing out during the close, say) still has somewhere to put it.
template <typename T>
class Latch {
public:
    void Set(T value) const {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->values.push_back(std::move(value));
        m_state->cv.notify_all();
    }
    // The n-th value (0-based) once it is there.
    std::optional<T> Wait(std::size_t index = 0, std::chrono::milliseconds bound = 15s) const {
        std::unique_lock<std::mutex> lock(m_state->mutex);
        if (!WaitUntil(
                m_state->cv, lock, [&] { return m_state->values.size() > index; }, bound)) {
            return std::nullopt;
        }
        return m_state->values[index];
    }
    std::size_t Count() const {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        return m_state->values.size();
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable cv;
        std::vector<T> values;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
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
// An RTSP reply with CSeq, the given extra header lines and body.
std::string Reply(int status, int cSeq, const std::string& headers = {}, const std::string& body = {});

} // namespace Vantora::Test
