#pragma once

#include "AuditLogDetail.h"

#include "DeviceRecords.h"
#include "LogRecords.h"
#include "ServiceRecords.h"
#include "ServiceRequests.h"

#include "database/LogIndex.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Vantora::Core {

class LogDatabase;

// The only user of "log.sqlite". Audit, event and system log records are queued in memory
// and written every commit period (10 s), one transaction per kind, and once more at Close;
// callers never wait for the database. Removed devices, the log searches and the retention
// run against the database too. The queues sit under one lock; two strands on the log pool:
// one for the commit timer and the commits, one for every use of the database (Close's final close
// included, so a late batch never meets a connection being closed). Own it by a
// std::shared_ptr: handlers hold weak references.
//
// A file of an earlier version lacks the searches' indexes. Open leaves them to a build in the
// background, one index at a time on a connection of its own, so that the start and the login
// never wait for it: meanwhile the searches answer from the tables as they are, and the writes
// wait in memory (a build holds the file's write lock), each index letting the writes held
// behind it go before the next one starts. Close stops the build; its unfinished index rolls
// back and the next Open builds what is left.
class LogManager : public std::enable_shared_from_this<LogManager> {
public:
    static constexpr std::chrono::steady_clock::duration DEFAULT_COMMIT_PERIOD = std::chrono::seconds(10);
    // Removed devices outlive the log rows at the retention cut-off by this much.
    static constexpr std::int64_t DELETED_DEVICE_MARGIN_MSEC = 120000;
    static constexpr std::int64_t VACUUM_INTERVAL_MSEC = 604800000; // 7 days
    // An event or system queue this long is written at once, without waiting for the period.
    static constexpr std::size_t EARLY_COMMIT_ROWS = 4096;
    // Rows waiting (queued or being written) beyond which event and system rows are dropped,
    // counted and logged: only reached when the database stops taking rows. Audit rows are
    // always kept.
    static constexpr std::size_t MAX_BACKLOG_ROWS = 65536;

    // The index builds run on `indexContext`, by default on `ioContext`.
    explicit LogManager(boost::asio::io_context& ioContext,
                        std::chrono::steady_clock::duration commitPeriod = DEFAULT_COMMIT_PERIOD,
                        boost::asio::io_context* indexContext = nullptr);
    ~LogManager();
    LogManager(const LogManager&) = delete;
    LogManager& operator=(const LogManager&) = delete;

    // Opens the log database in the application-local data folder and starts the commit
    // timer; records are accepted from then on. The indexes the file lacks are built after.
    bool Open();
    // Stops accepting records and any index build, writes what is queued and closes the
    // database, waiting at most 10 s for all of it. The log pool must still run.
    void Close();
    bool IsRunning() const;
    // Deletes the log database file (not while it is open).
    bool Delete();

    void SaveAuditLogInMemory(const AuditLog& log);
    void AddEventLog(const std::shared_ptr<EventLog>& log);
    void AddSystemLog(const std::shared_ptr<EventLog>& log);
    void AddDeletedDevice(const std::shared_ptr<DeletedDevice>& device);
    // Rows of every kind accepted and not yet written (or dropped by a failed write).
    std::size_t Backlog() const;

    // Searches answer once on a log-pool thread, from committed rows only, with every
    // removed device beside the rows; a database failure answers LogDatabaseError.
    void GetAuditLog(const std::shared_ptr<GetAuditLogRequest>& request, const ResponseHandler& callback);
    void GetEventLog(const std::shared_ptr<GetEventLogRequest>& request, const ResponseHandler& callback);
    void GetSystemLog(const std::shared_ptr<GetSystemLogRequest>& request, const ResponseHandler& callback);
    // Deletes log rows at or before the cut-off (removed devices two minutes earlier) and
    // compacts the database at most once a week.
    void RemoveTo(std::int64_t time);

    // Audit-record writers: the acting user's session id, name and host, then the item.
    void AddBackupSettingsAuditLog(const std::string& sessionID, const std::string& userName, const std::string& host,
                                   bool isSuccess);
    void AddRestoreSettingsAuditLog(const std::string& sessionID, const std::string& userName, const std::string& host,
                                    bool isSuccess);
    void AddInitializeSettingsAuditLog(const std::string& sessionID, const std::string& userName,
                                       const std::string& host, bool isSuccess);
    void AddUserAuditLog(const std::string& sessionID, const std::string& userName, const std::string& host,
                         AuditLogOperationType type, const std::string& changedUserName);
    void AddUserGroupAuditLog(const std::string& sessionID, const std::string& userName, const std::string& host,
                              AuditLogOperationType type, const std::string& userGroupName);
    void AddEventRulesAuditLog(const std::string& sessionID, const std::string& userName, const std::string& host,
                               AuditLogOperationType type, const std::string& eventRuleName);
    void AddScheduleAuditLog(const std::string& sessionID, const std::string& userName, const std::string& host,
                             AuditLogOperationType type, const std::string& scheduleName);
    void AddDeviceAuditLog(const std::string& sessionID, const std::string& userName, const std::string& host,
                           AuditLogOperationType type, const std::string& deviceID);
    void AddDeviceStatusAuditLog(const std::string& sessionID, const std::string& userName, const std::string& host,
                                 AuditLogOperationType type, const std::string& deviceID);
    void AddChannelAuditLog(const std::string& sessionID, const std::string& userName, const std::string& host,
                            AuditLogOperationType type, const std::string& deviceID, const std::string& channelID);
    // Stream types 1-2 "Watching Live", 3-4 "Watching Playback", 5-6 "Exporting Video". An
    // export whose file could not be made (`isSuccess` false) says so in a fourth member,
    // "isSuccess" false, after "trackID"; a good export's detail keeps its three members.
    void AddMediaAuditLog(const std::string& sessionID, const std::string& userName, const std::string& host,
                          Device::StreamType streamType, std::int64_t startUtcTimeMsec, std::int64_t endUtcTimeMsec,
                          std::uint32_t trackID, const std::string& deviceID, const std::string& channelID,
                          bool isSuccess = true);

private:
    using AuditBatch = std::shared_ptr<std::vector<AuditLog>>;
    using EventBatch = std::shared_ptr<std::vector<std::shared_ptr<EventLog>>>;
    using Strand = boost::asio::strand<boost::asio::io_context::executor_type>;
    struct Completion;
    using CompletionPtr = std::shared_ptr<Completion>;
    struct IndexWork;
    using IndexWorkPtr = std::shared_ptr<IndexWork>;

    void restartTimer();
    void commitAuditLog(const CompletionPtr& done);
    void commitEventLog(const CompletionPtr& done);
    void commitSystemLog(const CompletionPtr& done);
    // Hands the queued rows to the database strand as one batch.
    void commitEvents(bool system, const CompletionPtr& done);
    void writeAuditBatch(const AuditBatch& batch);
    void writeEventBatch(const EventBatch& batch, bool system);
    // Queues a finished audit record; the caller holds m_runningMutex and saw it running.
    void queueAuditLog(AuditLog log);
    // Queues an event or system row, or drops and counts it beyond MAX_BACKLOG_ROWS; a long
    // queue is handed to a commit at once. The caller holds m_runningMutex and saw it running.
    void queueEventLog(const std::shared_ptr<EventLog>& log, bool system);
    // Logs the rows dropped since the last report.
    void reportDroppedRows();
    // Builds, checks and queues one writer's entry.
    template <class WriteDetail>
    void addAuditLog(const std::string& sessionID, const std::string& userName, const std::string& host,
                     const std::string& actionType, std::int32_t itemType, const std::string& itemID,
                     const std::string& parentID, WriteDetail&& writeDetail);
    template <class Request, class Response, class ReadRows>
    void search(const std::shared_ptr<Request>& request, const ResponseHandler& callback, const char* failureText,
                ReadRows readRows);
    // Runs one step of Close and waits for it, at most 10 s.
    // Waits for one step of Close until the deadline all of its steps share.
    void waitForCloseStep(const char* what, std::chrono::steady_clock::time_point deadline,
                          const std::function<void(const CompletionPtr&)>& step);
    // Starts the build of the indexes the file lacks; writes are held from here on.
    void startIndexBuild(std::vector<LogIndex> indexes);
    // Builds the index `next` of the work on the index context.
    void buildIndex(const IndexWorkPtr& work, std::size_t next);
    // On m_databaseStrand after each index: logs it, lets the held writes go, starts the next.
    void indexBuilt(const IndexWorkPtr& work, std::size_t built, int outcome, const std::string& error,
                    std::int64_t milliseconds);
    // Stops the build, waits until no index is being built (at most until the deadline) and lets
    // the writes go.
    void stopIndexBuild(std::chrono::steady_clock::time_point deadline);
    // On m_databaseStrand: runs a write at once, or holds it while an index is being built.
    void writeOrHold(std::function<void()> write);
    void releaseHeldWrites();

    Strand m_memoryStrand;
    Strand m_databaseStrand;
    std::shared_ptr<LogDatabase> m_logDatabase;
    // The queues: a record is appended under the lock, without a hand-off per record; a
    // commit takes the whole queue at once.
    mutable std::mutex m_queueMutex;
    AuditBatch m_auditLogs;
    EventBatch m_eventLogs;
    EventBatch m_systemLogs;
    std::size_t m_writingRows = 0;            // under m_queueMutex: handed to the database strand
    bool m_earlyCommit[2] = {false, false};   // under m_queueMutex: event, system commit posted
    std::uint64_t m_droppedRows = 0;          // under m_queueMutex: since the last report
    boost::asio::steady_timer m_commitTimer; // armed and cancelled on m_memoryStrand only
    std::chrono::steady_clock::duration m_commitPeriod;
    bool m_timerStopped = false; // m_memoryStrand only
    mutable std::recursive_mutex m_runningMutex;
    std::mutex m_closeMutex; // one Close at a time
    bool m_closeTimedOut = false; // under m_closeMutex
    bool m_isRunning = false;
    std::int64_t m_lastVacuumTime = 0; // m_databaseStrand only
    boost::asio::io_context& m_indexContext;
    IndexWorkPtr m_indexWork;                        // Open and Close only
    IndexWorkPtr m_holdingWork;                      // m_databaseStrand only: holds the writes back
    std::vector<std::function<void()>> m_heldWrites; // m_databaseStrand only, in their order
};

} // namespace Vantora::Core
