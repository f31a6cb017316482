#pragma once

#include "HttpSession.h"
#include "ThreadPool.h"
#include "WaitUntil.h"

#include "LogCapture.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace Vantora::Test {

// Every reply a session hands to one callback, in order. Shared with the callback so that
// it outlives late completions.
class Replies {
public:
    static std::shared_ptr<Replies> Make() { return std::make_shared<Replies>(); }

    static Device::HttpSession::Callback Into(const std::shared_ptr<Replies>& replies) {
        return [replies](const std::shared_ptr<Device::HttpResponse>& response) { replies->Add(*response); };
    }

    void Add(const Device::HttpResponse& response) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_all.push_back(response);
        m_changed.notify_all();
    }

    // Waits (bounded) until `count` final replies have arrived.
    bool WaitFinals(std::size_t count = 1, std::chrono::seconds bound = std::chrono::seconds(30)) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return WaitUntil(m_changed, lock, [&] { return finalsLocked() >= count; }, bound);
    }

    // Waits (bounded) until `count` replies of any kind have arrived.
    bool WaitAny(std::size_t count, std::chrono::seconds bound = std::chrono::seconds(30)) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return WaitUntil(m_changed, lock, [&] { return m_all.size() >= count; }, bound);
    }

    std::vector<Device::HttpResponse> All() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_all;
    }

    Device::HttpResponse Final(std::size_t index = 0) {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& r : m_all) {
            if (!r.intermediate && index-- == 0) {
                return r;
            }
        }
        return {};
    }

    std::size_t Finals() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return finalsLocked();
    }

private:
    std::size_t finalsLocked() const {
        std::size_t n = 0;
        for (const auto& r : m_all) {
            n += r.intermediate ? 0 : 1;
        }
        return n;
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Device::HttpResponse> m_all;
};

// A device I/O pool and one session on it.
class SessionHarness {
public:
    SessionHarness() : m_pool(2) {
        m_pool.Start();
        session = std::make_shared<Device::HttpSession>(m_pool.ioContext());
    }
    ~SessionHarness() {
        session.reset();
        m_pool.Stop();
    }
    SessionHarness(const SessionHarness&) = delete;
    SessionHarness& operator=(const SessionHarness&) = delete;

    void Connect(unsigned short port, const std::string& user = "admin", const std::string& password = "secret",
                 bool ssl = false) {
        session->SetConnection("127.0.0.1", port, user, password, ssl, 10);
    }

    boost::asio::io_context& context() { return m_pool.ioContext(); }

    std::shared_ptr<Device::HttpSession> session;

private:
    Library::ThreadPool m_pool;
};

} // namespace Vantora::Test
