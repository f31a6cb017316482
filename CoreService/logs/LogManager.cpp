/*
 * Collects audit, event and system log records in memory and writes them to a SQLite log database
 * in batches, on a timer, early when an event queue grows long, and once more while closing. A
 * commit passes through two strands: the memory strand takes the whole queue, and the database
 * strand, the one place where rows are written or searched, stores it. While missing indexes are
 * built on another context, writes wait in a list on the database strand and searches go ahead.
 * Objects must be owned by a shared_ptr, because posted work finds its way back through weak
 * pointers. Open comes before any record is accepted, and Close blocks until the last batches are
 * stored or its deadline passes.
 */
#include "LogManager.h"

#include "database/LogDatabase.h"
#include "database/LogDatabaseException.h"

#include "ConstantTables.h"
#include "Logging.h"
#include "OwnerOnly.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QStringList>

#include <boost/asio/bind_executor.hpp>
#include <boost/asio/post.hpp>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <limits>
#include <utility>

namespace Vantora::Core {
namespace {

constexpr const char* kPrefix = "[LogManager] ";
// What Close waits in all for its steps: a held lock costs its bound once, not once a step.
constexpr auto kCloseWait = std::chrono::seconds(10);
// A fresh queue gets room for as many records as the batch just taken, up to this many, so
// that a steady stream of records does not grow it one reallocation after another.
constexpr std::size_t kMaxReservedRecords = 4096;

template <class Row>
std::shared_ptr<std::vector<Row>> FreshQueue(std::size_t lastBatch) {
    // A queue that held 300 rows is replaced by one with room for 300, and one that held 10000 by
    // one with room for 4096. The cap limits only the reservation, as the vector still grows past
    // it.
    auto queue = std::make_shared<std::vector<Row>>();
    queue->reserve(std::min(lastBatch, kMaxReservedRecords));
    return queue;
}

// Shared between a waiting Close step and the work it waits for. The flag stays set, so work that
// ends before the wait begins is not missed, and shared ownership keeps the mutex alive for work
// that ends after the waiter has given up.
struct CloseSignal {
    std::mutex mutex;
    std::condition_variable condition;
    bool done = false;
};

// a - b without wrapping below the smallest time.
std::int64_t SaturatingMinus(std::int64_t a, std::int64_t b) {
    // Tests before subtracting, since signed overflow is undefined. With a = min + 5 and b = 10
    // the test is min + 5 < min + 10, so the result is min. b must not be negative, or min + b
    // would itself overflow.
    if (a < std::numeric_limits<std::int64_t>::min() + b) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return a - b;
}

void WriteString(AuditJsonWriter& writer, const char* key, const std::string& value) {
    // The length is passed explicitly, so a value with an embedded zero byte is written whole. It
    // is clamped before the cast because SizeType may be narrower than size_t, and a bare cast
    // would wrap to a wrong length.
    writer.Key(key);
    writer.String(value.data(), static_cast<rapidjson::SizeType>(std::min<std::size_t>(
                                    value.size(), std::numeric_limits<rapidjson::SizeType>::max())));
}

void WriteOperationType(AuditJsonWriter& writer, AuditLogOperationType type) {
    writer.Key("operationType");
    writer.String(AuditLogOperationTypeText(type));
}

void WriteSuccess(AuditJsonWriter& writer, bool isSuccess) {
    writer.Key("isSuccess");
    writer.Bool(isSuccess);
}

// The RowId and RowOf overloads hide that audit rows are queued by value and event rows by shared
// pointer, so that WriteBatch serves both. The pointer forms need a non-null row, which
// AddEventLog and AddSystemLog ensure before queueing.
const std::string& RowId(const AuditLog& log) {
    return log.auditLogID;
}
const std::string& RowId(const std::shared_ptr<EventLog>& log) {
    return log->eventLogID;
}

const AuditLog& RowOf(const AuditLog& log) {
    return log;
}
const EventLog& RowOf(const std::shared_ptr<EventLog>& log) {
    return *log;
}

// Writes one batch in one transaction, through one insert prepared for the whole batch.
// When that fails, one bad row must not cost the others: the batch is written again row by
// row and only the rows that fail are dropped, each with its id in the log. A lock held by
// another connection refuses no row: the rows from the first one it stopped are handed back
// (the returned index) for the next commit.
template <class Table, class Rows>
std::size_t WriteBatch(LogDatabase& database, Table& table, const Rows& rows, const char* operation,
                       const char* kind) {
    // The returned index is where the unwritten rest begins. With five rows, where row 1 is
    // refused and a lock stops row 3, rows 0 and 2 are stored, row 1 is dropped and 3 is returned,
    // so rows 3 and 4 go back to the queue. A return of rows.size() means nothing is to be kept.
    try {
        database.Transaction();
        // Lives inside the try block, so the prepared insert is destroyed before the handler rolls
        // back.
        typename Table::Inserter inserter(table);
        for (const auto& row : rows) {
            inserter.Save(RowOf(row));
        }
        database.Commit();
        return rows.size();
    } catch (const LogDatabaseException& e) {
        database.Rollback();
        VLOG_ERROR(kPrefix, "{}() is failed. Error={}", operation, e.what());
        if (e.IsLock()) {
            VLOG_WARN(kPrefix, "The {} log database is locked: {} rows kept for the next commit.", kind, rows.size());
            // The rollback undid the whole batch, so index 0 keeps all of it without storing a row
            // twice. Going on row by row would only meet the same lock again.
            return 0;
        }
    }
    // Prepared inside the loop's try block, so that a failing preparation is handled like a
    // failing row. Once made, it is reused for the rows that follow.
    std::unique_ptr<typename Table::Inserter> inserter;
    std::size_t stored = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        try {
            // Each row gets its own transaction here, so rolling back a bad row leaves the rows
            // before it committed.
            database.Transaction();
        } catch (const LogDatabaseException& e) {
            if (e.IsLock()) {
                VLOG_WARN(kPrefix, "The {} log database is locked: {} rows kept for the next commit.", kind,
                          rows.size() - i);
                return i;
            }
            VLOG_ERROR(kPrefix, "The {} log batch is dropped ({} of {} rows stored). Error={}", kind, stored,
                       rows.size(), e.what());
            // A transaction that cannot start for a reason other than a lock is no fault of one
            // row, so the rest is given up. Returning the full size keeps the caller from queueing
            // it again.
            return rows.size();
        }
        try {
            if (!inserter) {
                inserter = std::make_unique<typename Table::Inserter>(table);
            }
            inserter->Save(RowOf(row));
            database.Commit();
            ++stored;
        } catch (const LogDatabaseException& e) {
            database.Rollback();
            if (e.IsLock()) {
                VLOG_WARN(kPrefix, "The {} log database is locked: {} rows kept for the next commit.", kind,
                          rows.size() - i);
                return i;
            }
            VLOG_ERROR(kPrefix, "Dropped the {} log row id={}. Error={}", kind, RowId(row), e.what());
        }
    }
    VLOG_INFO(kPrefix, "{} of {} {} log rows stored one by one.", stored, rows.size(), kind);
    return rows.size();
}

// Puts the rows from `first` on back in front of `queue`, in their order.
template <class Queue, class Batch>
void Requeue(Queue& queue, const Batch& batch, std::size_t first) {
    // With a batch of five and first = 3, the last two rows go in front of those queued meanwhile.
    // When first equals the batch size, the queue is left as it is.
    if (first < batch.size()) {
        queue.insert(queue.begin(), batch.begin() + static_cast<std::ptrdiff_t>(first), batch.end());
    }
}

} // namespace

// Handed through the work of one step of Close; the step is over when the last copy goes,
// whether its work ran or was dropped unrun (a stopped pool then cannot stall Close).
struct LogManager::Completion {
    explicit Completion(std::shared_ptr<CloseSignal> signal) : signal(std::move(signal)) {}
    ~Completion() {
        {
            // The flag changes under the waiter's mutex; otherwise it could change between the
            // waiter's test and its sleep, and the notification would be lost.
            std::lock_guard<std::mutex> lock(signal->mutex);
            signal->done = true;
        }
        signal->condition.notify_all();
    }
    // A copied object would signal in its own destructor while the work still runs. Only the
    // shared_ptr around it may be copied.
    Completion(const Completion&) = delete;
    Completion& operator=(const Completion&) = delete;

    std::shared_ptr<CloseSignal> signal;
};

// One build of the indexes an earlier file lacks. `stop` and `running` are shared with the
// thread that builds one index; the rest is fixed when the work is made.
struct LogManager::IndexWork {
    // The build works from its own copy of the path and not through the manager's LogDatabase, so
    // it can run outside the database strand and even outlive the manager.
    QString path;
    std::vector<LogIndex> indexes;
    // Atomic because a running build polls it without the mutex. It is still set under the mutex,
    // so that testing it and setting `running` form one step against Close.
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable idle;
    bool running = false; // under mutex: an index is being built
};

// Both strands run on ioContext: the memory strand orders the timer and the commits, the database
// strand everything that touches the open database. Without an indexContext the index build runs
// on ioContext too and occupies one of its threads for as long as it lasts.
LogManager::LogManager(boost::asio::io_context& ioContext, std::chrono::steady_clock::duration commitPeriod,
                       boost::asio::io_context* indexContext)
    : m_memoryStrand(boost::asio::make_strand(ioContext.get_executor())),
      m_databaseStrand(boost::asio::make_strand(ioContext.get_executor())),
      m_logDatabase(std::make_shared<LogDatabase>()),
      m_auditLogs(std::make_shared<std::vector<AuditLog>>()),
      m_eventLogs(std::make_shared<std::vector<std::shared_ptr<EventLog>>>()),
      m_systemLogs(std::make_shared<std::vector<std::shared_ptr<EventLog>>>()),
      m_commitTimer(ioContext),
      m_commitPeriod(commitPeriod),
      m_indexContext(indexContext ? *indexContext : ioContext) {}

LogManager::~LogManager() = default;

// Returns false, with nothing armed and records still refused, when the SQLite driver, the folder
// or the database is not available. The running flag is set last, so no record is accepted before
// the timer and the holding of writes are in place.
bool LogManager::Open() {
    VLOG_DEBUG(kPrefix, "Open a database");
    bool hasSqlite = false;
    for (const QString& driver : QSqlDatabase::drivers()) {
        VLOG_INFO(kPrefix, "{}", driver.toStdString());
        hasSqlite = hasSqlite || driver == QLatin1String("QSQLITE");
    }
    if (!hasSqlite) {
        VLOG_ERROR(kPrefix, "Not supported a SQLite Driver.");
        return false;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    VLOG_DEBUG(kPrefix, "database path = {}", folder.toStdString());
    if (folder.isEmpty() || !Library::MakeOwnerOnlyFolder(QFile::encodeName(folder).toStdString())) {
        VLOG_ERROR(kPrefix, "Failed to create a database directory. path={}", folder.toStdString());
        return false;
    }
    if (!m_logDatabase->Open(folder)) {
        VLOG_ERROR(kPrefix, "Failed to open the log database.");
        return false;
    }
    // Read before any work is posted to the database strand, while no other thread uses the
    // database.
    std::vector<LogIndex> missing = m_logDatabase->MissingIndexes();
    std::lock_guard<std::recursive_mutex> lock(m_runningMutex);
    // No handler runs yet: the timer is armed here once, afterwards only on its strand.
    m_timerStopped = false;
    restartTimer();
    if (!missing.empty()) {
        startIndexBuild(std::move(missing));
    }
    m_isRunning = true;
    return true;
}

// ---- indexes of an earlier file ----------------------------------------------------------

void LogManager::startIndexBuild(std::vector<LogIndex> indexes) {
    // The work is known in two places: m_indexWork lets Close stop it, and m_holdingWork, touched
    // on the database strand alone, tells whether writes must wait.
    auto work = std::make_shared<IndexWork>();
    work->path = m_logDatabase->Path();
    work->indexes = std::move(indexes);
    m_indexWork = work;
    VLOG_INFO(kPrefix,
              "Building {} indexes of the log database in the background: the searches read whole tables "
              "until they are built.",
              work->indexes.size());
    std::weak_ptr<LogManager> weak = shared_from_this();
    // Ahead of every write posted after Open, so none of them meets the build's lock.
    boost::asio::post(m_databaseStrand, [weak, work] {
        if (const auto self = weak.lock()) {
            self->m_holdingWork = work;
        }
    });
    buildIndex(work, 0);
}

// Builds one index on the index context and reports back on the database strand, which starts the
// next one. The chain holds the manager weakly during the long build, so a build does not keep it
// alive.
void LogManager::buildIndex(const IndexWorkPtr& work, std::size_t next) {
    std::weak_ptr<LogManager> weak = shared_from_this();
    boost::asio::post(m_indexContext, [weak, work, next] {
        {
            std::lock_guard<std::mutex> lock(work->mutex);
            if (work->stop) {
                return; // Close lets the writes go itself
            }
            // Set under the same lock as the test of `stop`: Close either finds the build running
            // and waits for it, or the build finds the stop and never starts.
            work->running = true;
        }
        const auto start = std::chrono::steady_clock::now();
        std::string error;
        const LogDatabase::IndexBuild outcome =
            LogDatabase::BuildIndex(work->path, work->indexes[next], work->stop, error);
        const auto milliseconds =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        {
            std::lock_guard<std::mutex> lock(work->mutex);
            work->running = false;
        }
        // Sent before the result is posted, so Close waits for the build itself and not for the
        // database strand to handle its outcome.
        work->idle.notify_all();
        const auto self = weak.lock();
        if (!self) {
            return;
        }
        boost::asio::post(self->m_databaseStrand, [weak, work, next, outcome, error, milliseconds] {
            if (const auto owner = weak.lock()) {
                owner->indexBuilt(work, next, static_cast<int>(outcome), error, milliseconds);
            }
        });
    });
}

// Runs on the database strand, so it can use m_holdingWork and m_heldWrites without a lock.
void LogManager::indexBuilt(const IndexWorkPtr& work, std::size_t built, int outcome, const std::string& error,
                            std::int64_t milliseconds) {
    const char* name = work->indexes[built].name;
    switch (static_cast<LogDatabase::IndexBuild>(outcome)) {
    case LogDatabase::IndexBuild::Built:
        VLOG_INFO(kPrefix, "Built the log database's index {} in {} ms.", name, milliseconds);
        break;
    case LogDatabase::IndexBuild::Stopped:
        VLOG_INFO(kPrefix, "Stopped building the log database's index {}: it is built at the next start.", name);
        break;
    case LogDatabase::IndexBuild::Failed:
        VLOG_ERROR(kPrefix,
                   "Failed to create the index {} of a log database: {}. The searches read whole tables "
                   "until a next start builds it.",
                   name, error);
        break;
    }
    // Without this test a late report would start another index, or release writes on behalf of a
    // build that is no longer the current one.
    if (m_holdingWork != work) {
        return; // stopped by Close, which let the writes go
    }
    // One index that fails does not keep the others from being built.
    const bool more = static_cast<LogDatabase::IndexBuild>(outcome) != LogDatabase::IndexBuild::Stopped &&
                      built + 1 < work->indexes.size() && !work->stop;
    // With three indexes, built = 1 gives 2 < 3 and index 2 follows; built = 2 gives 3 < 3, so the
    // writes are released for good. A stopped build ends the chain at once.
    if (more) {
        // The writes held during this index go first, the next index behind them.
        std::vector<std::function<void()>> held = std::exchange(m_heldWrites, {});
        // m_holdingWork stays set, so writes arriving later are held for the next index. The held
        // functions write directly and do not pass through writeOrHold, so they are not put back
        // in the list.
        for (auto& write : held) {
            write();
        }
        buildIndex(work, built + 1);
        return;
    }
    releaseHeldWrites();
}

void LogManager::stopIndexBuild(std::chrono::steady_clock::time_point deadline) {
    // Taking the pointer out makes a second Close find nothing to stop. After an Open that had no
    // index to build it is null as well.
    const IndexWorkPtr work = std::exchange(m_indexWork, nullptr);
    if (!work) {
        return;
    }
    {
        std::unique_lock<std::mutex> lock(work->mutex);
        work->stop = true;
        // The unfinished index stops within a few thousand steps of the database.
        if (!work->idle.wait_until(lock, deadline, [&] { return !work->running; })) {
            VLOG_ERROR(kPrefix, "The log database's index build has not stopped in time.");
        }
    }
    // Posted even when the wait timed out, and ahead of Close's final batches. The writes held so
    // far therefore reach the database first, in the order they came.
    std::weak_ptr<LogManager> weak = shared_from_this();
    boost::asio::post(m_databaseStrand, [weak, work] {
        const auto self = weak.lock();
        // The comparison skips the release when indexBuilt has already done it.
        if (self && self->m_holdingWork == work) {
            self->releaseHeldWrites();
        }
    });
}

// Must be called on the database strand, which guards the list in place of a mutex. Searches do
// not pass through here, so they run during a build but do not find the rows still held.
void LogManager::writeOrHold(std::function<void()> write) {
    if (m_holdingWork) {
        m_heldWrites.push_back(std::move(write));
        return;
    }
    write();
}

void LogManager::releaseHeldWrites() {
    // Held writes are run in order of arrival, so a database close that was held as well still
    // comes after the batches in front of it.
    m_holdingWork.reset();
    std::vector<std::function<void()>> held = std::exchange(m_heldWrites, {});
    for (auto& write : held) {
        write();
    }
}

void LogManager::restartTimer() {
    // The timer fires once per call and is armed again after the commits are posted, so one
    // pending wait exists at a time. Binding the handler to the memory strand keeps it from
    // running beside Close's cancel.
    m_commitTimer.expires_after(m_commitPeriod);
    std::weak_ptr<LogManager> weak = shared_from_this();
    m_commitTimer.async_wait(boost::asio::bind_executor(m_memoryStrand, [weak](const boost::system::error_code& error) {
        const auto self = weak.lock();
        if (!self) {
            return;
        }
        if (error == boost::asio::error::operation_aborted) {
            VLOG_INFO(kPrefix, "Timer for AuditLog is aborted.");
            return;
        }
        if (self->m_timerStopped) {
            return; // expired just before Close cancelled it: Close commits instead
        }
        // Null stands for a commit nobody waits for.
        self->commitAuditLog(nullptr);
        self->commitEventLog(nullptr);
        self->commitSystemLog(nullptr);
        self->reportDroppedRows();
        self->restartTimer();
    }));
}

// Blocks the caller while the strands do the work, so it must not run on a thread they need: with
// a single pool thread calling it, each step would sit undone until the deadline. All steps share
// that one deadline.
void LogManager::Close() {
    std::lock_guard<std::mutex> oneClose(m_closeMutex);
    m_closeTimedOut = false;
    {
        // Every record accepted before this point is in its queue already, so the final
        // commits below take it along.
        std::lock_guard<std::recursive_mutex> lock(m_runningMutex);
        m_isRunning = false;
    }
    std::weak_ptr<LogManager> weak = shared_from_this();
    // Timer and flag belong to the memory strand. This handler is posted before the final commits,
    // so the timer cannot start another round behind them.
    boost::asio::post(m_memoryStrand, [weak] {
        if (const auto self = weak.lock()) {
            self->m_timerStopped = true;
            self->m_commitTimer.cancel();
        }
    });
    const auto deadline = std::chrono::steady_clock::now() + kCloseWait;
    // Before the commits below: their writes must not wait behind a build.
    stopIndexBuild(deadline);
    waitForCloseStep("audit", deadline, [this](const CompletionPtr& done) { commitAuditLog(done); });
    waitForCloseStep("event", deadline, [this](const CompletionPtr& done) { commitEventLog(done); });
    waitForCloseStep("system", deadline, [this](const CompletionPtr& done) { commitSystemLog(done); });
    reportDroppedRows();
    // The close runs behind every batch already handed to the database strand.
    waitForCloseStep("close", deadline, [this, weak](const CompletionPtr& done) {
        boost::asio::post(m_databaseStrand, [weak, done] {
            if (const auto self = weak.lock()) {
                // Passing through writeOrHold keeps the close behind any writes still held. The
                // raw pointer avoids a cycle, since the list that may store this function belongs
                // to the manager itself.
                self->writeOrHold([self = self.get(), done] { self->m_logDatabase->Close(); });
            }
        });
    });
}

void LogManager::waitForCloseStep(const char* what, std::chrono::steady_clock::time_point deadline,
                                  const std::function<void(const CompletionPtr&)>& step) {
    auto signal = std::make_shared<CloseSignal>();
    // The temporary pointer dies at the end of this statement, leaving only the copies inside
    // posted work. A commit that finds its queue empty drops its copy on return, which ends the
    // step at once.
    step(std::make_shared<Completion>(signal));
    std::unique_lock<std::mutex> lock(signal->mutex);
    // The predicate covers both a step that finished before the wait and a spurious wake-up. On
    // timeout the posted work is not cancelled and may still run later.
    if (!signal->condition.wait_until(lock, deadline, [&] { return signal->done; })) {
        // Logged once: the steps after the first one late find the deadline passed.
        if (!m_closeTimedOut) {
            VLOG_ERROR(kPrefix, "LogManager has timed out in the Close method.");
        }
        m_closeTimedOut = true;
        VLOG_DEBUG(kPrefix, "Close step not finished: {}", what);
    }
}

bool LogManager::IsRunning() const {
    std::lock_guard<std::recursive_mutex> lock(m_runningMutex);
    return m_isRunning;
}

bool LogManager::Delete() {
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/" + LogDatabase::FILENAME;
    bool removed = true;
    // The journal files go too: a stale write-ahead log would be replayed into a new file.
    for (const QString& file : {path, path + "-wal", path + "-shm"}) {
        // A file that does not exist counts as removed. One that cannot be deleted makes the
        // result false but does not stop the others from being tried.
        if (QFile::exists(file) && !QFile::remove(file)) {
            VLOG_ERROR(kPrefix, "Failed to delete a log database file. path={}", file.toStdString());
            removed = false;
        }
    }
    return removed;
}

// ---- queues ------------------------------------------------------------------------------

void LogManager::SaveAuditLogInMemory(const AuditLog& log) {
    // Held from the test to the append, so Close cannot clear the flag in between and leave a
    // record behind its final commit.
    std::lock_guard<std::recursive_mutex> lock(m_runningMutex);
    if (!m_isRunning) {
        VLOG_WARN(kPrefix, "SaveAuditLogInMemory is canceled");
        return;
    }
    queueAuditLog(log);
}

void LogManager::queueAuditLog(AuditLog log) {
    // m_queueMutex is taken inside m_runningMutex and never the other way round; keep that order
    // to avoid a deadlock. Audit records count towards the backlog but are not refused when it is
    // full, unlike event and system rows.
    std::lock_guard<std::mutex> queue(m_queueMutex);
    m_auditLogs->push_back(std::move(log));
}

void LogManager::AddEventLog(const std::shared_ptr<EventLog>& log) {
    std::lock_guard<std::recursive_mutex> lock(m_runningMutex);
    if (!m_isRunning) {
        VLOG_WARN(kPrefix, "AddEventLog is canceled");
        return;
    }
    if (!log) {
        return;
    }
    // The pointer is queued, not a copy of the record. The database strand reads it later without
    // a lock, so the caller must not change the record after handing it over.
    queueEventLog(log, false);
}

void LogManager::AddSystemLog(const std::shared_ptr<EventLog>& log) {
    std::lock_guard<std::recursive_mutex> lock(m_runningMutex);
    if (!m_isRunning) {
        VLOG_WARN(kPrefix, "AddSystemLog is canceled");
        return;
    }
    if (!log) {
        return;
    }
    queueEventLog(log, true);
}

void LogManager::queueEventLog(const std::shared_ptr<EventLog>& log, bool system) {
    {
        std::lock_guard<std::mutex> queue(m_queueMutex);
        // Counts the batches already taken but not yet written, too. Otherwise a slow or held
        // database would empty the queues on paper while memory went on growing.
        const std::size_t backlog =
            m_auditLogs->size() + m_eventLogs->size() + m_systemLogs->size() + m_writingRows;
        // At the limit the newcomer is dropped and the older rows stay. It is only counted here,
        // because a log line for each dropped row would add to the load.
        if (backlog >= MAX_BACKLOG_ROWS) {
            ++m_droppedRows;
            return;
        }
        EventBatch& rows = system ? m_systemLogs : m_eventLogs;
        rows->push_back(log);
        // The flag, one for each of the two queues, lets a single early commit be pending. Without
        // it every row past the threshold would post another one until the first had run.
        if (rows->size() < EARLY_COMMIT_ROWS || m_earlyCommit[system]) {
            return;
        }
        m_earlyCommit[system] = true;
    }
    // Posted behind the caller's own appends: the long queue goes as one batch.
    commitEvents(system, nullptr);
}

std::size_t LogManager::Backlog() const {
    std::lock_guard<std::mutex> queue(m_queueMutex);
    return m_auditLogs->size() + m_eventLogs->size() + m_systemLogs->size() + m_writingRows;
}

void LogManager::reportDroppedRows() {
    std::uint64_t dropped = 0;
    {
        std::lock_guard<std::mutex> queue(m_queueMutex);
        // Reading and resetting in one step under the lock reports each dropped row once, even
        // when the timer and Close both come here.
        dropped = std::exchange(m_droppedRows, 0);
    }
    if (dropped != 0) {
        VLOG_ERROR(kPrefix, "{} event and system log rows dropped: the log database does not take rows as fast "
                            "as they come",
                   dropped);
    }
}

// Commits run on the memory strand, as the timer does: a timer's commit and Close's never
// interleave, so no batch reaches the database strand behind Close's final close.
void LogManager::commitAuditLog(const CompletionPtr& done) {
    std::weak_ptr<LogManager> weak = shared_from_this();
    boost::asio::post(m_memoryStrand, [weak, done] {
        const auto self = weak.lock();
        if (!self) {
            return;
        }
        AuditBatch batch;
        {
            std::lock_guard<std::mutex> lock(self->m_queueMutex);
            if (self->m_auditLogs->empty()) {
                return; // an empty queue costs no transaction
            }
            // Only pointers are swapped under the lock, so threads adding records never wait for
            // the database. The old vector becomes the batch and has no other writer from then on.
            batch = std::exchange(self->m_auditLogs, FreshQueue<AuditLog>(self->m_auditLogs->size()));
            // Done under the lock that empties the queue, so the backlog never seems to shrink
            // while the rows are merely on their way.
            self->m_writingRows += batch->size();
        }
        boost::asio::post(self->m_databaseStrand, [weak, batch = std::move(batch), done] {
            if (const auto owner = weak.lock()) {
                // The batch and `done` travel inside the function, so a held write also holds up
                // the Close step waiting for it. The raw owner pointer is valid because the
                // function runs at once or from the manager's own list.
                owner->writeOrHold([owner = owner.get(), batch, done] { owner->writeAuditBatch(batch); });
            }
        });
    });
}

void LogManager::commitEventLog(const CompletionPtr& done) {
    commitEvents(false, done);
}

void LogManager::commitSystemLog(const CompletionPtr& done) {
    commitEvents(true, done);
}

// Serves both event queues; `system` picks the queue here and the table in writeEventBatch.
void LogManager::commitEvents(bool system, const CompletionPtr& done) {
    std::weak_ptr<LogManager> weak = shared_from_this();
    boost::asio::post(m_memoryStrand, [weak, system, done] {
        const auto self = weak.lock();
        if (!self) {
            return;
        }
        EventBatch batch;
        {
            std::lock_guard<std::mutex> lock(self->m_queueMutex);
            EventBatch& queue = system ? self->m_systemLogs : self->m_eventLogs;
            // Cleared before the test for an empty queue. If a timer's commit has already taken
            // the rows, the early commit finds nothing, and a flag left set would block all later
            // early commits.
            self->m_earlyCommit[system] = false;
            if (queue->empty()) {
                return;
            }
            batch = std::exchange(queue, FreshQueue<std::shared_ptr<EventLog>>(queue->size()));
            self->m_writingRows += batch->size();
        }
        boost::asio::post(self->m_databaseStrand, [weak, batch = std::move(batch), system, done] {
            if (const auto owner = weak.lock()) {
                owner->writeOrHold(
                    [owner = owner.get(), batch, system, done] { owner->writeEventBatch(batch, system); });
            }
        });
    });
}

void LogManager::writeAuditBatch(const AuditBatch& batch) {
    LogDatabase& database = *m_logDatabase;
    const std::size_t first = WriteBatch(database, database.auditLogTable, *batch, "CommitAuditLog", "audit");
    std::lock_guard<std::mutex> lock(m_queueMutex);
    // Reduced by the whole batch, after which the kept rows count as queued again. With five rows
    // and first = 3, m_writingRows falls by 5 and the queue grows by 2, under one lock, so the
    // backlog drops by exactly 3.
    m_writingRows -= batch->size();
    Requeue(*m_auditLogs, *batch, first);
}

void LogManager::writeEventBatch(const EventBatch& batch, bool system) {
    LogDatabase& database = *m_logDatabase;
    const std::size_t first =
        system ? WriteBatch(database, database.systemLogTable, *batch, "commitSystemLog", "system")
               : WriteBatch(database, database.eventLogTable, *batch, "commitEventLog", "event");
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_writingRows -= batch->size();
    // The returned rows skip the backlog limit: they were accepted once and are not dropped for
    // having met a lock.
    Requeue(system ? *m_systemLogs : *m_eventLogs, *batch, first);
}

void LogManager::AddDeletedDevice(const std::shared_ptr<DeletedDevice>& device) {
    if (!device) {
        return;
    }
    std::weak_ptr<LogManager> weak = shared_from_this();
    boost::asio::post(m_databaseStrand, [weak, device] {
        const auto owner = weak.lock();
        if (!owner) {
            return;
        }
        owner->writeOrHold([self = owner.get(), device] {
            LogDatabase& database = *self->m_logDatabase;
            try {
                // The device and its channels are stored together or not at all. A failure, a lock
                // included, is logged and not tried again, unlike the queued log rows.
                database.Transaction();
                database.deletedDeviceTable.Save(*device);
                for (const auto& entry : device->channels) {
                    // Channels are saved with the device's createTime, the same time its own row
                    // carries.
                    database.deletedChannelTable.Save(device->createTime, entry.second);
                }
                database.Commit();
            } catch (const LogDatabaseException& e) {
                database.Rollback();
                VLOG_ERROR(kPrefix, "AddDeletedDevice() is failed. Error={}", e.what());
            }
        });
    });
}

// ---- searches and retention --------------------------------------------------------------

template <class Request, class Response, class ReadRows>
void LogManager::search(const std::shared_ptr<Request>& request, const ResponseHandler& callback,
                        const char* failureText, ReadRows readRows) {
    // Reads what is committed: rows still queued or held are not found. When the manager is gone
    // before the work runs, the callback is not called at all.
    std::weak_ptr<LogManager> weak = shared_from_this();
    boost::asio::post(m_databaseStrand, [weak, request, callback, failureText, readRows] {
        const auto self = weak.lock();
        if (!self) {
            return;
        }
        auto response = std::make_shared<Response>();
        response->deletedDevices = std::make_shared<DeletedDeviceMap>();
        LogDatabase& database = *self->m_logDatabase;
        if (!request) {
            // A null request still gets an answer, with this code, an empty device map and,
            // through allocate below, an empty row list. The readers can therefore use the request
            // without testing it.
            response->errorCode = InvalidRequest;
        } else {
            try {
                database.deletedDeviceTable.GetAll(response->deletedDevices);
                for (auto& entry : *response->deletedDevices) {
                    database.deletedChannelTable.Get(entry.second.deviceID, entry.second.channels);
                }
                readRows(database, request, *response);
                response->errorCode = NoError;
            } catch (const LogDatabaseException& e) {
                VLOG_ERROR(kPrefix, "{}() is failed. Error={}", failureText, e.what());
                // Rows read before the failure are discarded, so a partial result cannot pass for
                // a complete one.
                readRows.clear(*response);
                response->errorCode = LogDatabaseError;
            }
        }
        readRows.allocate(*response);
        // Runs on the database strand, so a slow callback delays the writes and searches behind
        // it. A null callback discards the response.
        if (callback) {
            callback(response);
        }
    });
}

namespace {

// How each search reads its rows into its response, and empties them after a failure.
template <class Response, class Row, std::shared_ptr<std::vector<Row>> Response::*Rows, class Read>
struct RowReader {
    // The member pointer Rows, fixed at compile time, names the response field to fill, so one
    // reader type fits all three searches.
    Read read;

    template <class Request>
    void operator()(LogDatabase& database, const std::shared_ptr<Request>& request, Response& response) const {
        allocate(response);
        read(database, request, response.*Rows);
    }
    void clear(Response& response) const {
        // The list may not exist yet, as the deleted-device tables are read first and can throw
        // before the rows are reached.
        allocate(response);
        (response.*Rows)->clear();
    }
    void allocate(Response& response) const {
        if (!(response.*Rows)) {
            response.*Rows = std::make_shared<std::vector<Row>>();
        }
    }
};

// Response, Row and Rows are named by the caller while Read is deduced, since a lambda's type
// cannot be written out.
template <class Response, class Row, std::shared_ptr<std::vector<Row>> Response::*Rows, class Read>
RowReader<Response, Row, Rows, Read> MakeReader(Read read) {
    return RowReader<Response, Row, Rows, Read>{std::move(read)};
}

} // namespace

void LogManager::GetAuditLog(const std::shared_ptr<GetAuditLogRequest>& request, const ResponseHandler& callback) {
    search<GetAuditLogRequest, GetAuditLogResponse>(
        request, callback, "GetAuditLog",
        MakeReader<GetAuditLogResponse, AuditLog, &GetAuditLogResponse::auditLogs>(
            [](LogDatabase& database, const std::shared_ptr<GetAuditLogRequest>& r,
               std::shared_ptr<std::vector<AuditLog>>& rows) { database.auditLogTable.Get(r->from, r->to, rows); }));
}

void LogManager::GetEventLog(const std::shared_ptr<GetEventLogRequest>& request, const ResponseHandler& callback) {
    search<GetEventLogRequest, GetEventLogResponse>(
        request, callback, "GetEventLog",
        MakeReader<GetEventLogResponse, EventLog, &GetEventLogResponse::eventLogs>(
            [](LogDatabase& database, const std::shared_ptr<GetEventLogRequest>& r,
               std::shared_ptr<std::vector<EventLog>>& rows) { database.eventLogTable.Get(r, rows); }));
}

// System log rows have the same type as event rows; what sets them apart is the table they are
// read from.
void LogManager::GetSystemLog(const std::shared_ptr<GetSystemLogRequest>& request, const ResponseHandler& callback) {
    search<GetSystemLogRequest, GetSystemLogResponse>(
        request, callback, "GetSystemLog",
        MakeReader<GetSystemLogResponse, EventLog, &GetSystemLogResponse::systemLogs>(
            [](LogDatabase& database, const std::shared_ptr<GetSystemLogRequest>& r,
               std::shared_ptr<std::vector<EventLog>>& rows) { database.systemLogTable.Get(r, rows); }));
}

void LogManager::RemoveTo(std::int64_t time) {
    std::weak_ptr<LogManager> weak = shared_from_this();
    boost::asio::post(m_databaseStrand, [weak, time] {
        const auto owner = weak.lock();
        if (!owner) {
            return;
        }
        owner->writeOrHold([self = owner.get(), time] {
            LogDatabase& database = *self->m_logDatabase;
            // Deleted devices and channels get an earlier cut-off, so they outlast the log rows by
            // the margin. The subtraction saturates because a very small `time` would otherwise
            // wrap to a huge cut-off and remove everything.
            const std::int64_t deletedCutOff = SaturatingMinus(time, DELETED_DEVICE_MARGIN_MSEC);
            try {
                // All five tables are trimmed in one transaction, so a failure leaves every one of
                // them as it was.
                database.Transaction();
                database.deletedDeviceTable.RemoveTo(deletedCutOff);
                database.deletedChannelTable.RemoveTo(deletedCutOff);
                database.auditLogTable.RemoveTo(time);
                database.eventLogTable.RemoveTo(time);
                database.systemLogTable.RemoveTo(time);
                database.Commit();
            } catch (const LogDatabaseException& e) {
                database.Rollback();
                VLOG_ERROR(kPrefix, "RemoveTo() is failed. Error={}", e.what());
                return;
            }
            const std::int64_t now = NowUtcMsec();
            // A difference equal to the interval does not yet count. After the clock is set back
            // the difference is negative, and no vacuum runs until the time has caught up.
            // m_lastVacuumTime needs no lock, being used on the database strand.
            if (SaturatingMinus(now, self->m_lastVacuumTime) > VACUUM_INTERVAL_MSEC) {
                self->m_lastVacuumTime = now; // a failing vacuum waits for the next interval
                // Comes after the commit because SQLite refuses to vacuum inside an open
                // transaction.
                database.Vacuum();
            }
        });
    });
}

// ---- audit-record writers ----------------------------------------------------------------

template <class WriteDetail>
void LogManager::addAuditLog(const std::string& sessionID, const std::string& userName, const std::string& host,
                             const std::string& actionType, std::int32_t itemType, const std::string& itemID,
                             const std::string& parentID, WriteDetail&& writeDetail) {
    // Held until the record is queued, so Close cannot slip in while it is being built.
    // writeDetail runs under this lock and before the return, which is why the callers' lambdas
    // may capture by reference.
    std::lock_guard<std::recursive_mutex> lock(m_runningMutex);
    if (!m_isRunning) {
        VLOG_WARN(kPrefix, "LogManager is stopped.");
        return;
    }
    AuditLog log;
    log.auditLogID = NewAuditId();
    log.sessionID = sessionID;
    log.userName = userName;
    log.host = host;
    log.actionType = actionType;
    // The time of the action, not of the commit, which may follow much later.
    log.createTime = NowUtcMsec();
    log.itemType = itemType;
    log.itemID = itemID;
    log.parentID = parentID;
    rapidjson::StringBuffer buffer;
    AuditJsonWriter writer(buffer);
    writer.StartObject();
    // Adds only keys and values, since the braces are written around it. WriteSuccess with true,
    // for example, yields {"isSuccess":true}.
    writeDetail(writer);
    writer.EndObject();
    log.actionDetail.assign(buffer.GetString(), buffer.GetSize());
    queueAuditLog(std::move(log));
}

namespace {
// The item type tells how itemID and parentID are to be read: with kNoItem both are empty, with
// kDeviceItem itemID is the device, and with kChannelItem itemID is the channel and parentID its
// device.
constexpr std::int32_t kNoItem = 0;
constexpr std::int32_t kDeviceItem = 1;
constexpr std::int32_t kChannelItem = 2;
} // namespace

void LogManager::AddBackupSettingsAuditLog(const std::string& sessionID, const std::string& userName,
                                           const std::string& host, bool isSuccess) {
    addAuditLog(sessionID, userName, host, AuditLogTypeNames::BackupSettings, kNoItem, {}, {},
                [&](AuditJsonWriter& w) { WriteSuccess(w, isSuccess); });
}

void LogManager::AddRestoreSettingsAuditLog(const std::string& sessionID, const std::string& userName,
                                            const std::string& host, bool isSuccess) {
    addAuditLog(sessionID, userName, host, AuditLogTypeNames::RestoreSettings, kNoItem, {}, {},
                [&](AuditJsonWriter& w) { WriteSuccess(w, isSuccess); });
}

void LogManager::AddInitializeSettingsAuditLog(const std::string& sessionID, const std::string& userName,
                                               const std::string& host, bool isSuccess) {
    addAuditLog(sessionID, userName, host, AuditLogTypeNames::InitializeSettings, kNoItem, {}, {},
                [&](AuditJsonWriter& w) { WriteSuccess(w, isSuccess); });
}

// Two users are involved: userName goes into the record as the one who acted, while
// changedUserName goes into the detail under the key "userName".
void LogManager::AddUserAuditLog(const std::string& sessionID, const std::string& userName, const std::string& host,
                                 AuditLogOperationType type, const std::string& changedUserName) {
    addAuditLog(sessionID, userName, host, AuditLogTypeNames::UserSettings, kNoItem, {}, {}, [&](AuditJsonWriter& w) {
        WriteOperationType(w, type);
        WriteString(w, "userName", changedUserName);
    });
}

void LogManager::AddUserGroupAuditLog(const std::string& sessionID, const std::string& userName,
                                      const std::string& host, AuditLogOperationType type,
                                      const std::string& userGroupName) {
    addAuditLog(sessionID, userName, host, AuditLogTypeNames::UserGroupSettings, kNoItem, {}, {},
                [&](AuditJsonWriter& w) {
                    WriteOperationType(w, type);
                    WriteString(w, "userGroupName", userGroupName);
                });
}

void LogManager::AddEventRulesAuditLog(const std::string& sessionID, const std::string& userName,
                                       const std::string& host, AuditLogOperationType type,
                                       const std::string& eventRuleName) {
    addAuditLog(sessionID, userName, host, AuditLogTypeNames::EventRuleSettings, kNoItem, {}, {},
                [&](AuditJsonWriter& w) {
                    WriteOperationType(w, type);
                    WriteString(w, "eventRuleName", eventRuleName);
                });
}

void LogManager::AddScheduleAuditLog(const std::string& sessionID, const std::string& userName, const std::string& host,
                                     AuditLogOperationType type, const std::string& scheduleName) {
    addAuditLog(sessionID, userName, host, AuditLogTypeNames::ScheduleSettings, kNoItem, {}, {},
                [&](AuditJsonWriter& w) {
                    WriteOperationType(w, type);
                    WriteString(w, "scheduleName", scheduleName);
                });
}

// The device is identified by itemID alone, so the detail holds just the operation type.
void LogManager::AddDeviceAuditLog(const std::string& sessionID, const std::string& userName, const std::string& host,
                                   AuditLogOperationType type, const std::string& deviceID) {
    addAuditLog(sessionID, userName, host, AuditLogTypeNames::DeviceSettings, kDeviceItem, deviceID, {},
                [&](AuditJsonWriter& w) { WriteOperationType(w, type); });
}

void LogManager::AddDeviceStatusAuditLog(const std::string& sessionID, const std::string& userName,
                                         const std::string& host, AuditLogOperationType type,
                                         const std::string& deviceID) {
    addAuditLog(sessionID, userName, host, AuditLogTypeNames::DeviceStatus, kDeviceItem, deviceID, {},
                [&](AuditJsonWriter& w) { WriteOperationType(w, type); });
}

void LogManager::AddChannelAuditLog(const std::string& sessionID, const std::string& userName, const std::string& host,
                                    AuditLogOperationType type, const std::string& deviceID,
                                    const std::string& channelID) {
    // The ids change places here: the channel comes first as the item, then the device as its
    // parent.
    addAuditLog(sessionID, userName, host, AuditLogTypeNames::ChannelSettings, kChannelItem, channelID, deviceID,
                [&](AuditJsonWriter& w) { WriteOperationType(w, type); });
}

void LogManager::AddMediaAuditLog(const std::string& sessionID, const std::string& userName, const std::string& host,
                                  Device::StreamType streamType, std::int64_t startUtcTimeMsec,
                                  std::int64_t endUtcTimeMsec, std::uint32_t trackID, const std::string& deviceID,
                                  const std::string& channelID, bool isSuccess) {
    // Stays null for a stream type the switch does not list, in which case an error is logged and
    // no record is written.
    const std::string* actionType = nullptr;
    bool withTrack = true;
    switch (streamType) {
    case Device::LiveHigh:
    case Device::LiveLow:
        actionType = &AuditLogTypeNames::WatchingLive;
        // Live records carry no track id; playback and export records do.
        withTrack = false;
        break;
    case Device::PlaybackHigh:
    case Device::PlaybackLow:
        actionType = &AuditLogTypeNames::WatchingPlayback;
        break;
    case Device::BackupHigh:
    case Device::BackupLow:
        actionType = &AuditLogTypeNames::ExportingVideo;
        break;
    }
    if (!actionType) {
        VLOG_ERROR(kPrefix, "Unkown action type of audit.");
        return;
    }
    addAuditLog(sessionID, userName, host, *actionType, kChannelItem, channelID, deviceID, [&](AuditJsonWriter& w) {
        w.Key("startUtcTimeMsec");
        w.Int64(startUtcTimeMsec);
        w.Key("endUtcTimeMsec");
        w.Int64(endUtcTimeMsec);
        if (withTrack) {
            w.Key("trackID");
            w.Uint(trackID);
        }
        // Success is left unsaid, so a reader must take a missing key as no failure reported. A
        // failed export from 1000 to 5000 on track 2 gives
        // {"startUtcTimeMsec":1000,"endUtcTimeMsec":5000,"trackID":2,"isSuccess":false}; failed
        // live or playback views get no such key. Comparing addresses is enough, because
        // actionType points at the named constant itself.
        if (!isSuccess && actionType == &AuditLogTypeNames::ExportingVideo) {
            w.Key("isSuccess");
            w.Bool(false);
        }
    });
}

} // namespace Vantora::Core
