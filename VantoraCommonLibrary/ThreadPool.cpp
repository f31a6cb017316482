#include "ThreadPool.h"

namespace Vantora::Library {

ThreadPool::ThreadPool(std::size_t threadCount)
    : m_workGuard(boost::asio::make_work_guard(m_ioContext)), m_threadCount(threadCount) {}

ThreadPool::~ThreadPool() {
    Stop();
    m_workGuard.reset();
}

void ThreadPool::Start() {
    if (m_running) {
        return;
    }
    m_running = true;
    m_threads.reserve(m_threadCount);
    for (std::size_t i = 0; i < m_threadCount; ++i) {
        m_threads.emplace_back([this] { m_ioContext.run(); });
    }
}

void ThreadPool::Stop() {
    if (!m_running) {
        return;
    }
    m_running = false;
    m_workGuard.reset();
    m_ioContext.stop();
    for (auto& thread : m_threads) {
        if (thread.joinable()) {
            thread.join();
        }
    }
    m_threads.clear();
}

} // namespace Vantora::Library
