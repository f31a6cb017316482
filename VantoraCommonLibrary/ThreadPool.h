#pragma once

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace Vantora::Library {

// A fixed number of threads running io_contexts. A stopped pool is never restarted:
// handlers still queued at Stop are destroyed unrun.
//
// SharedContext: one io_context run by every thread (any thread may run any handler).
// ContextPerThread: one io_context per thread; ioContext() hands them out in turn, so the
// objects of one connection built on the context they were given complete all their reads
// on one thread, with no wake-up of another thread per completion.
class ThreadPool {
public:
    enum class Spread { SharedContext, ContextPerThread };

    explicit ThreadPool(std::size_t threadCount, Spread spread = Spread::SharedContext);
    ~ThreadPool();

    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    void Start();
    void Stop();
    // Stops every loop without joining: for a caller that runs on one of the pool's threads.
    void StopLoops();
    bool IsRunning() const { return m_running; }
    std::size_t ThreadCount() const { return m_threadCount; }
    bool RunningInThisThread() const;

    // SharedContext: the one context. ContextPerThread: the next context in turn.
    boost::asio::io_context& ioContext();

private:
    using WorkGuard = boost::asio::executor_work_guard<boost::asio::io_context::executor_type>;

    std::vector<std::thread> m_threads;
    std::vector<std::unique_ptr<boost::asio::io_context>> m_contexts;
    std::vector<WorkGuard> m_workGuards;
    std::atomic<std::size_t> m_next{0};
    bool m_running = false;
    std::size_t m_threadCount;
};

using ThreadPoolPtr = std::shared_ptr<ThreadPool>;

} // namespace Vantora::Library
