/*
 * Producers append bytes to one shared buffer, and a single delivery thread swaps the whole buffer
 * out and passes it to the sink in chunks, so order is kept. One mutex guards the buffer and
 * flags, and one condition variable signals both new work and idleness. The thread starts in the
 * constructor and ends through close, which the destructor also calls.
 */
#include "BytePipe.h"

#include <algorithm>
#include <chrono>

namespace tunnaratest {

BytePipe::BytePipe(Sink sink, int chunk) : m_sink(std::move(sink)), m_chunk(chunk) {
    m_thread = std::thread([this] { run(); });
}

BytePipe::~BytePipe() {
    close(false);
    if (m_thread.joinable()) {
        // A thread can't join itself, so destruction from inside the sink detaches instead.
        if (onDeliveryThread()) {
            m_thread.detach();
        } else {
            m_thread.join();
        }
    }
}

void BytePipe::write(const char* data, int len) {
    if (len <= 0) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_closing) {
        return;
    }
    m_buffer.append(data, static_cast<size_t>(len));
    m_cond.notify_all();
}

void BytePipe::setChunk(int chunk) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_chunk = chunk;
}

void BytePipe::hold() {
    std::lock_guard<std::mutex> lock(m_lock);
    m_held = true;
}

void BytePipe::release() {
    std::lock_guard<std::mutex> lock(m_lock);
    m_held = false;
    m_cond.notify_all();
}

void BytePipe::close(bool drain) {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // The first close decides whether to drain; a later call returns at once and changes
        // nothing.
        if (m_closing) {
            return;
        }
        m_closing = true;
        m_drain = drain;
        // Clearing the hold lets held bytes still drain.
        m_held = false;
        m_cond.notify_all();
    }
    if (m_thread.joinable() && !onDeliveryThread()) {
        m_thread.join();
    }
}

bool BytePipe::waitIdle(int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_lock);
    // Held bytes count as idle, since nothing will move them until release.
    return m_cond.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                           [this] { return (m_buffer.empty() || m_held || m_closing) && !m_busy; });
}

void BytePipe::run() {
    std::unique_lock<std::mutex> lock(m_lock);
    for (;;) {
        m_cond.wait(lock, [this] { return (!m_buffer.empty() && !m_held) || m_closing; });
        // With drain, the loop delivers what is left and ends on the next pass; write refuses new
        // bytes by then.
        if (m_closing && (!m_drain || m_buffer.empty())) {
            m_buffer.clear();
            m_cond.notify_all();
            return;
        }
        std::string bytes;
        bytes.swap(m_buffer);
        const int chunk = m_chunk;
        m_busy = true;
        // The sink runs unlocked, so it may call write on this same pipe.
        lock.unlock();
        const int total = static_cast<int>(bytes.size());
        const int step = chunk > 0 ? chunk : total;
        // Ten bytes with chunk 4 arrive as 4, 4 and 2.
        for (int pos = 0; pos < total; pos += step) {
            m_sink(bytes.data() + pos, std::min(step, total - pos));
        }
        lock.lock();
        m_busy = false;
        m_cond.notify_all();
    }
}

} // namespace tunnaratest
