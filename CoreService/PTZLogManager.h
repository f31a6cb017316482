#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include <memory>
#include <mutex>

namespace Vantora::Core {

class DatabaseManager;
class LogManager;

// Gathers the PTZ commands of a user into one audit entry per channel, flushed by a
// one-second timer on the log pool. The service starts it after the log database is open
// and stops it first thing at its own stop. Make it with std::make_shared.
class PTZLogManager : public std::enable_shared_from_this<PTZLogManager> {
public:
    PTZLogManager(std::shared_ptr<DatabaseManager> databaseManager, std::shared_ptr<LogManager> logManager,
                  boost::asio::io_context& logContext);
    ~PTZLogManager();
    PTZLogManager(const PTZLogManager&) = delete;
    PTZLogManager& operator=(const PTZLogManager&) = delete;

    void Start();
    // Cancels the timer; nothing re-arms it afterwards.
    void Stop();

private:
    void restartTimer();

    std::weak_ptr<DatabaseManager> m_databaseManager;
    std::weak_ptr<LogManager> m_logManager;
    std::mutex m_mutex; // the timer is armed from the log pool and cancelled from the stopping thread
    boost::asio::steady_timer m_timer;
    bool m_running = false;
};

} // namespace Vantora::Core
