#pragma once

#include "LogRecords.h"
#include "ServiceClock.h"
#include "ServiceTimer.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/strand.hpp>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Vantora::Core {

class DatabaseManager;
class LogManager;

// Merges the PTZ commands one login session gives one channel into a single "PTZ Control"
// audit entry spanning the first to the last command, handed to the log manager once no
// command came for 5 s (a check runs about once a second). A run still open when its login
// ends (EndSession) or the manager stops is handed over then, so none is lost. Own it by a
// std::shared_ptr; its work runs on its strand on the log pool, its times and its timer come
// from the clock.
class PTZLogManager : public std::enable_shared_from_this<PTZLogManager> {
public:
    static constexpr std::int64_t IDLE_MSEC = 5000;
    static constexpr std::chrono::milliseconds CHECK_PERIOD{1000};

    // Without a clock, the system's wall clock and a steady timer.
    PTZLogManager(DatabaseManager& databaseManager, LogManager& logManager, boost::asio::io_context& ioContext,
                  std::shared_ptr<const ServiceClock> clock = nullptr);
    PTZLogManager(const PTZLogManager&) = delete;
    PTZLogManager& operator=(const PTZLogManager&) = delete;

    void Start();
    // Ends the checks and writes the open entries; waits at most 10 s for the strand.
    // Commands reported afterwards are collected, never written.
    void Stop();
    void AddLog(const std::string& sessionID, const std::string& userName, const std::string& host,
                const std::string& deviceID, const std::string& channelID);
    // The login ended: its open entries are handed over now instead of after the idle time.
    void EndSession(const std::string& sessionID);

private:
    void restartTimer();
    void check();
    void handOver(const AuditLog& log);

    DatabaseManager& m_databaseManager;
    LogManager& m_logManager;
    std::shared_ptr<const ServiceClock> m_clock;
    boost::asio::strand<boost::asio::io_context::executor_type> m_strand;
    std::unique_ptr<ServiceTimer> m_timer; // armed and cancelled on m_strand only
    bool m_stopped = false;                // m_strand only
    std::map<std::string, AuditLog> m_ptzLogs;
};

} // namespace Vantora::Core
