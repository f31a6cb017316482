#pragma once

#include "LogRecords.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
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
// command came for 5 s (a check runs about once a second). Stop hands every entry still open
// to the log manager before it returns, so a service stop loses none. Own it by a
// std::shared_ptr; its work runs on its strand on the log pool.
class PTZLogManager : public std::enable_shared_from_this<PTZLogManager> {
public:
    static constexpr std::int64_t IDLE_MSEC = 5000;

    PTZLogManager(DatabaseManager& databaseManager, LogManager& logManager, boost::asio::io_context& ioContext,
                  std::chrono::steady_clock::duration checkPeriod = std::chrono::seconds(1));

    void Start();
    // Ends the checks and writes the open entries; waits at most 10 s for the strand.
    void Stop();
    void AddLog(const std::string& sessionID, const std::string& userName, const std::string& host,
                const std::string& deviceID, const std::string& channelID);

private:
    void restartTimer();
    void check();
    void handOver(const AuditLog& log);

    DatabaseManager& m_databaseManager;
    LogManager& m_logManager;
    boost::asio::strand<boost::asio::io_context::executor_type> m_strand;
    boost::asio::steady_timer m_timer; // armed and cancelled on m_strand only
    std::chrono::steady_clock::duration m_checkPeriod;
    bool m_stopped = false; // m_strand only
    std::map<std::string, AuditLog> m_ptzLogs;
};

} // namespace Vantora::Core
