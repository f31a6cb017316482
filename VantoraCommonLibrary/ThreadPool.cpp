#include "ThreadPool.h"

namespace Vantora::Library {

ThreadPool::ThreadPool(std::size_t threadCount, Spread spread) : m_threadCount(threadCount) {
    if (spread == Spread::ContextPerThread && threadCount > 1) {
        for (std::size_t i = 0; i < threadCount; ++i) {
            // Hint 1: each context is run by exactly one thread.
            m_contexts.push_back(std::make_unique<boost::asio::io_context>(1));
        }
    } else {
        m_contexts.push_back(std::make_unique<boost::asio::io_context>());
    }
    for (auto& context : m_contexts) {
        m_workGuards.push_back(boost::asio::make_work_guard(*context));
    }
}

ThreadPool::~ThreadPool() {
    Stop();
    m_workGuards.clear();
}

boost::asio::io_context& ThreadPool::ioContext() {
    if (m_contexts.size() == 1) {
        return *m_contexts.front();
    }
    return *m_contexts[m_next.fetch_add(1, std::memory_order_relaxed) % m_contexts.size()];
}

bool ThreadPool::RunningInThisThread() const {
    for (const auto& context : m_contexts) {
        if (context->get_executor().running_in_this_thread()) {
            return true;
        }
    }
    return false;
}

void ThreadPool::Start() {
    if (m_running) {
        return;
    }
    m_running = true;
    m_threads.reserve(m_threadCount);
    for (std::size_t i = 0; i < m_threadCount; ++i) {
        boost::asio::io_context& context = *m_contexts[i % m_contexts.size()];
        m_threads.emplace_back([&context] { context.run(); });
    }
}

void ThreadPool::StopLoops() {
    for (auto& context : m_contexts) {
        context->stop();
    }
}

void ThreadPool::Stop() {
    if (!m_running) {
        return;
    }
    m_running = false;
    m_workGuards.clear();
    StopLoops();
    for (auto& thread : m_threads) {
        if (thread.joinable()) {
            thread.join();
        }
    }
    m_threads.clear();
}

} // namespace Vantora::Library
