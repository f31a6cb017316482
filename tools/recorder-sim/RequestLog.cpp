/*
 * Keeps the simulator's requests in memory and, if a file was named, also as text lines. One mutex
 * guards the list and the writing, and Add wakes threads blocked in WaitFor, so a test can wait
 * for traffic and then read a snapshot.
 */
#include "RequestLog.h"

namespace RecorderSim {

std::string RequestRecord::Line() const {
    return "#" + std::to_string(connection) + (tls ? " https " : " http ") + Wire() + " " + outcome;
}

std::string RequestRecord::Wire() const {
    return method + " " + target + (authorised ? " auth" : " noauth");
}

RequestLog::RequestLog(const std::string& file) {
    // Without a file name m_fileOk stays true: having no file is not a failure.
    if (!file.empty()) {
        m_file.open(file, std::ios::out | std::ios::trunc);
        m_fileOk = m_file.is_open();
    }
}

void RequestLog::Add(const RequestRecord& record) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_records.push_back(record);
        if (m_file.is_open()) {
            m_file << record.Line() << '\n';
            // Flushed per record so the file is current while the simulator still runs.
            m_file.flush();
        }
    }
    m_changed.notify_all();
}

std::vector<RequestRecord> RequestLog::Records() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_records;
}

std::vector<std::string> RequestLog::Lines() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> out;
    out.reserve(m_records.size());
    for (const auto& r : m_records) {
        out.push_back(r.Line());
    }
    return out;
}

std::size_t RequestLog::Size() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_records.size();
}

// Empties memory only; lines already in the file stay, and WaitFor counts from zero again.
void RequestLog::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_records.clear();
}

bool RequestLog::WaitFor(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate is checked before sleeping and after each wake-up, so records added earlier
    // count.
    return m_changed.wait_for(lock, timeout, [&] { return m_records.size() >= count; });
}

} // namespace RecorderSim
