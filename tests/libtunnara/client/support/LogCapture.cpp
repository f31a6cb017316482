/*
 * Registers a callback with the logger that stores lines under a mutex and wakes waiting tests.
 * Queries and waits search the whole history collected so far, so a line logged before the wait
 * began satisfies it too.
 */
#include "LogCapture.h"

#include "DebugLog.h"

namespace tunnaratest {

LogCapture::LogCapture(int mask) {
    VeskoLogger::LogSetLevel(nullptr, mask, [this](char* line) {
        std::lock_guard<std::mutex> lock(m_lock);
        // Makes a string copy, so nothing here depends on the logger's buffer afterwards.
        m_lines.emplace_back(line);
        m_changed.notify_all();
    });
}

LogCapture::~LogCapture() {
    // The callback captured this, so it is replaced before the members it uses are destroyed.
    VeskoLogger::LogSetLevel(nullptr, 0, nullptr);
}

std::vector<std::string> LogCapture::lines() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_lines;
}

// Counts lines, not occurrences: a fragment found twice in one line adds one.
int LogCapture::count(const std::string& fragment) {
    std::lock_guard<std::mutex> lock(m_lock);
    int n = 0;
    for (const auto& line : m_lines) {
        if (line.find(fragment) != std::string::npos) {
            ++n;
        }
    }
    return n;
}

bool LogCapture::waitFor(const std::string& fragment, std::chrono::milliseconds bound) {
    std::unique_lock<std::mutex> lock(m_lock);
    return m_changed.wait_for(lock, bound, [&] {
        for (const auto& line : m_lines) {
            if (line.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    });
}

bool LogCapture::waitForCount(const std::string& fragment, int n, std::chrono::milliseconds bound) {
    std::unique_lock<std::mutex> lock(m_lock);
    return m_changed.wait_for(lock, bound, [&] {
        int seen = 0;
        for (const auto& line : m_lines) {
            // The comparison adds 1 or 0 per line.
            seen += line.find(fragment) != std::string::npos;
        }
        return seen >= n;
    });
}

} // namespace tunnaratest
