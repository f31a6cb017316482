#pragma once

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace Vantora::Library {

// An io_context run by a fixed number of threads. A stopped pool is never restarted:
// handlers still queued at Stop are destroyed unrun.
class ThreadPool {
public:
    explicit ThreadPool(std::size_t threadCount);
    ~ThreadPool();

    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    void Start();
    void Stop();
    bool IsRunning() const { return m_running; }
    std::size_t ThreadCount() const { return m_threadCount; }

    boost::asio::io_context& ioContext() { return m_ioContext; }

private:
    using WorkGuard = boost::asio::executor_work_guard<boost::asio::io_context::executor_type>;

    std::vector<std::thread> m_threads;
    boost::asio::io_context m_ioContext;
    std::optional<WorkGuard> m_workGuard;
    bool m_running = false;
    std::size_t m_threadCount;
};

using ThreadPoolPtr = std::shared_ptr<ThreadPool>;

} // namespace Vantora::Library
