/*
 * Runs a one-second timer that arms itself again after each expiry until Stop is called. Start,
 * Stop and the wait handler share m_running and the timer under m_mutex.
 */
#include "PTZLogManager.h"

#include "LogManager.h"
#include "database/DatabaseManager.h"

#include "Logging.h"

#include <chrono>

namespace Vantora::Core {
namespace {
constexpr const char* kPrefix = "[SERVICE] ";
} // namespace

PTZLogManager::PTZLogManager(std::shared_ptr<DatabaseManager> databaseManager, std::shared_ptr<LogManager> logManager,
                             boost::asio::io_context& logContext)
    : m_databaseManager(std::move(databaseManager)), m_logManager(std::move(logManager)), m_timer(logContext) {}

PTZLogManager::~PTZLogManager() = default;

void PTZLogManager::Start() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_running = true;
    restartTimer();
}

void PTZLogManager::Stop() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_running = false;
    m_timer.cancel();
}

// Called with m_mutex held.
void PTZLogManager::restartTimer() {
    m_timer.expires_after(std::chrono::seconds(1));
    // The weak pointer keeps a pending wait from prolonging the object's life; the handler returns
    // if the object is gone.
    m_timer.async_wait([weak = weak_from_this()](const boost::system::error_code& error) {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        std::lock_guard<std::mutex> lock(self->m_mutex);
        // A wait that expired just before the cancel arrives without an error, so m_running has to
        // be checked too.
        if (error || !self->m_running) {
            VLOG_INFO(kPrefix, "PTZLogManager::restartTimer is stoppted.");
            return;
        }
        self->restartTimer();
    });
}

} // namespace Vantora::Core
