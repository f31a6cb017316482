#include "PTZLogManager.h"

#include "AuditLogDetail.h"
#include "LogManager.h"

#include "ChannelKey.h"
#include "ConstantTables.h"
#include "JsonArchiveReader.h"
#include "Logging.h"

#include <boost/asio/post.hpp>

#include <condition_variable>
#include <mutex>
#include <utility>

namespace Vantora::Core {
namespace {

constexpr const char* kNoPrefix = "";

struct Times {
    std::int64_t start = 0;
    std::int64_t end = 0;
};

// The two times live only in the entry's detail text.
Times ReadTimes(const std::string& detail) {
    Times times;
    Library::JsonArchiveReader reader(detail.c_str());
    reader.EnterObject();
    reader.SelectMember("startUtcTimeMsec").ReadInt64(times.start);
    reader.SelectMember("endUtcTimeMsec").ReadInt64(times.end);
    return times;
}

std::string WriteTimes(const Times& times) {
    rapidjson::StringBuffer buffer;
    AuditJsonWriter writer(buffer);
    writer.StartObject();
    writer.Key("startUtcTimeMsec");
    writer.Int64(times.start);
    writer.Key("endUtcTimeMsec");
    writer.Int64(times.end);
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

} // namespace

PTZLogManager::PTZLogManager(DatabaseManager& databaseManager, LogManager& logManager,
                             boost::asio::io_context& ioContext, std::shared_ptr<const ServiceClock> clock)
    : m_databaseManager(databaseManager),
      m_logManager(logManager),
      m_clock(clock ? std::move(clock) : std::make_shared<ServiceClock>()),
      m_strand(boost::asio::make_strand(ioContext.get_executor())),
      m_timer(m_clock->MakeTimer(ioContext)) {}

void PTZLogManager::Start() {
    std::weak_ptr<PTZLogManager> weak = shared_from_this();
    boost::asio::post(m_strand, [weak] {
        if (const auto self = weak.lock()) {
            self->m_stopped = false;
            self->restartTimer();
        }
    });
}

void PTZLogManager::Stop() {
    struct Done {
        std::mutex mutex;
        std::condition_variable condition;
        bool done = false;
    };
    auto done = std::make_shared<Done>();
    std::weak_ptr<PTZLogManager> weak = shared_from_this();
    // The cancel runs on the strand, so it never races the re-arm at the end of a check.
    boost::asio::post(m_strand, [weak, done] {
        if (const auto self = weak.lock()) {
            self->m_stopped = true;
            self->m_timer->Cancel();
            // Runs still open are written now: the log manager closes right after.
            for (const auto& entry : std::exchange(self->m_ptzLogs, {})) {
                self->handOver(entry.second);
            }
        }
        std::lock_guard<std::mutex> lock(done->mutex);
        done->done = true;
        done->condition.notify_all();
    });
    std::unique_lock<std::mutex> lock(done->mutex);
    if (!done->condition.wait_for(lock, std::chrono::seconds(10), [&] { return done->done; })) {
        VLOG_ERROR(kNoPrefix, "PTZLogManager::Stop timed out; open PTZ entries are not written.");
    }
}

void PTZLogManager::AddLog(const std::string& sessionID, const std::string& userName, const std::string& host,
                           const std::string& deviceID, const std::string& channelID) {
    std::weak_ptr<PTZLogManager> weak = shared_from_this();
    boost::asio::post(m_strand, [weak, sessionID, userName, host, deviceID, channelID] {
        const auto self = weak.lock();
        if (!self) {
            return;
        }
        const std::string key = sessionID + "_" + Library::ChannelKey::join(deviceID, channelID);
        const std::int64_t now = self->m_clock->NowUtcMsec();
        const auto found = self->m_ptzLogs.find(key);
        if (found == self->m_ptzLogs.end()) {
            VLOG_DEBUG(kNoPrefix, "PTZLogManager::AddLog : Add, sessionID({}),userName({}),host({}),channel({},{})",
                       sessionID, userName, host, deviceID, channelID);
            AuditLog log;
            log.auditLogID = NewAuditId();
            log.sessionID = sessionID;
            log.userName = userName;
            log.host = host;
            log.actionType = AuditLogTypeNames::PTZControl;
            log.createTime = now;
            log.itemType = 2;
            log.itemID = channelID;
            log.parentID = deviceID;
            log.actionDetail = WriteTimes({now, now});
            self->m_ptzLogs.emplace(key, std::move(log));
            return;
        }
        VLOG_DEBUG(kNoPrefix, "PTZLogManager::AddLog : Update, sessionID({}),userName({}),host({}),channel({},{})",
                   sessionID, userName, host, deviceID, channelID);
        Times times = ReadTimes(found->second.actionDetail);
        times.end = now;
        found->second.actionDetail = WriteTimes(times);
    });
}

void PTZLogManager::EndSession(const std::string& sessionID) {
    std::weak_ptr<PTZLogManager> weak = shared_from_this();
    boost::asio::post(m_strand, [weak, sessionID] {
        const auto self = weak.lock();
        if (!self || self->m_stopped) {
            return; // after Stop nothing more is written
        }
        for (auto it = self->m_ptzLogs.begin(); it != self->m_ptzLogs.end();) {
            if (it->second.sessionID != sessionID) {
                ++it;
                continue;
            }
            self->handOver(it->second);
            it = self->m_ptzLogs.erase(it);
        }
    });
}

void PTZLogManager::restartTimer() {
    m_timer->ExpiresAfter(CHECK_PERIOD);
    std::weak_ptr<PTZLogManager> weak = shared_from_this();
    // The wait ends on a thread of the log pool; the check itself runs on the strand.
    m_timer->AsyncWait([weak](const boost::system::error_code& error) {
        const auto self = weak.lock();
        if (!self) {
            return;
        }
        if (error) {
            VLOG_INFO(kNoPrefix, "PTZLogManager::restartTimer is stoppted.");
            return;
        }
        boost::asio::post(self->m_strand, [weak] {
            if (const auto manager = weak.lock(); manager && !manager->m_stopped) {
                manager->check();
            }
        });
    });
}

void PTZLogManager::check() {
    const auto now = static_cast<std::uint64_t>(m_clock->NowUtcMsec());
    for (auto it = m_ptzLogs.begin(); it != m_ptzLogs.end();) {
        const Times times = ReadTimes(it->second.actionDetail);
        // Unsigned: an end in the future (the clock was set back) counts as long idle.
        if (now - static_cast<std::uint64_t>(times.end) < static_cast<std::uint64_t>(IDLE_MSEC)) {
            ++it;
            continue;
        }
        handOver(it->second);
        it = m_ptzLogs.erase(it);
    }
    restartTimer();
}

void PTZLogManager::handOver(const AuditLog& log) {
    m_logManager.SaveAuditLogInMemory(log);
}

} // namespace Vantora::Core
