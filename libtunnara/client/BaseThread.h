#pragma once

// Worker thread of the local proxy: calls threadBody() again and again while running.
// Derived classes loop inside threadBody until they are stopped, and call Stop() in their
// destructors, before their own members go.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace tunnara {

class BaseThread {
public:
    BaseThread() = default;
    virtual ~BaseThread();
    BaseThread(const BaseThread&) = delete;
    BaseThread& operator=(const BaseThread&) = delete;

    // False when running already or when the thread cannot be created.
    bool Start();
    // Clears the running flag, wakes the body and joins the thread; true.
    bool Stop();
    // Clears the running flag and wakes the body without waiting for it.
    void RequestStop();
    bool IsRunning();
    void SetRunningState(bool running);

protected:
    virtual void threadBody() = 0;
    // Cuts a wait of the body short so that it sees the cleared flag at once.
    virtual void wake() {}
    void threadEntry();

    std::thread m_thread;
    std::condition_variable m_cond;
    std::mutex m_mutex;
    std::atomic<bool> m_running{false};
};

// Names the calling thread (cut to what the platform keeps).
void SetThreadName(const char* name);
// The low 32 bits of the calling thread's handle, as the pump threads put them in their names.
int ThreadTag();

} // namespace tunnara
