#include "BaseThread.h"

#include "TavoUtil.h"

#include <pthread.h>

#include <cstdint>
#include <cstring>
#include <system_error>

namespace tunnara {

BaseThread::~BaseThread() {
    // A derived class stops its thread before its members go; this only catches a miss.
    m_running = false;
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

bool BaseThread::Start() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_running || m_thread.joinable()) {
        return false;
    }
    // Set before the thread exists, so that a Stop right after Start is never missed.
    m_running = true;
    try {
        m_thread = std::thread([this] { threadEntry(); });
    } catch (const std::system_error&) {
        m_running = false;
        return false;
    }
    return true;
}

void BaseThread::RequestStop() {
    m_running = false;
    wake();
}

bool BaseThread::Stop() {
    RequestStop();
    std::thread worker;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        worker.swap(m_thread);
    }
    if (worker.joinable()) {
        worker.join();
    }
    return true;
}

bool BaseThread::IsRunning() {
    return m_running;
}

void BaseThread::SetRunningState(bool running) {
    m_running = running;
}

void BaseThread::threadEntry() {
    while (m_running) {
        threadBody();
        if (m_running) {
            tavoutil::msleep(1);
        }
    }
}

void SetThreadName(const char* name) {
    char cut[16] = {0};
    std::strncpy(cut, name, sizeof(cut) - 1);
    pthread_setname_np(pthread_self(), cut);
}

int ThreadTag() {
    return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(pthread_self())));
}

} // namespace tunnara
