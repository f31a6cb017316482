#pragma once

// One direction of an in-memory byte pipe: bytes written are handed, in order, to a sink
// on the pipe's own delivery thread, cut into chunks of a configurable size.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace tunnaratest {

class BytePipe {
public:
    using Sink = std::function<void(const char* data, int len)>;

    // chunk 0 hands over everything buffered at once; 1 one byte at a time.
    explicit BytePipe(Sink sink, int chunk = 0);
    ~BytePipe();
    BytePipe(const BytePipe&) = delete;
    BytePipe& operator=(const BytePipe&) = delete;

    void write(const char* data, int len);
    void setChunk(int chunk);
    // While held, bytes gather; release hands them over in one go (cut by the chunk size).
    void hold();
    void release();
    // Ends delivery; with drain, what is buffered is handed over first.
    void close(bool drain);
    // Waits until nothing is buffered and the sink is not running.
    bool waitIdle(int timeoutMs = 10000);
    bool onDeliveryThread() const { return std::this_thread::get_id() == m_thread.get_id(); }

private:
    void run();

    Sink m_sink;
    std::mutex m_lock;
    std::condition_variable m_cond;
    std::string m_buffer;
    int m_chunk;
    bool m_held = false;
    bool m_closing = false;
    bool m_drain = false;
    bool m_busy = false;
    std::thread m_thread;
};

} // namespace tunnaratest
