#pragma once

// Collects the tunnel logger's lines through its callback while it lives; restores the
// unconfigured logger afterwards.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace tunnaratest {

class LogCapture {
public:
    explicit LogCapture(int mask = 0x3FF);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines();
    int count(const std::string& fragment);
    bool contains(const std::string& fragment) { return count(fragment) > 0; }
    bool waitFor(const std::string& fragment, std::chrono::milliseconds bound = std::chrono::seconds(10));
    // Until at least n lines hold the fragment.
    bool waitForCount(const std::string& fragment, int n, std::chrono::milliseconds bound = std::chrono::seconds(10));

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<std::string> m_lines;
};

} // namespace tunnaratest
