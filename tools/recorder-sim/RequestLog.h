#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

namespace RecorderSim {

// One request as the device saw it. Targets are logged with password values masked;
// Authorization values and bodies are never logged.
struct RequestRecord {
    std::uint64_t connection = 0;  // numbered from 1 in the order connections were accepted
    bool tls = false;
    std::string method;
    std::string target;
    bool authorised = false;       // the request carried a valid Authorization
    std::string outcome;           // the status ("200", "401", ...), or "stream", "silent", "dropped"

    // "#<connection> <http|https> <METHOD> <target> <auth|noauth> <outcome>"
    std::string Line() const;
    // "<METHOD> <target> <auth|noauth>": what the client sent, for comparing wire sequences.
    std::string Wire() const;
};

class RequestLog {
public:
    // `file` (optional) receives every line as it is added.
    explicit RequestLog(const std::string& file = {});

    bool fileOk() const { return m_fileOk; }
    void Add(const RequestRecord& record);
    std::vector<RequestRecord> Records() const;
    std::vector<std::string> Lines() const;
    std::size_t Size() const;
    void Clear();
    // Waits until at least `count` records are held; false when the time runs out first.
    bool WaitFor(std::size_t count, std::chrono::milliseconds timeout) const;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<RequestRecord> m_records;
    std::ofstream m_file;
    bool m_fileOk = true;
};

} // namespace RecorderSim
