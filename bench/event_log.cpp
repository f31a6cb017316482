// The event log search, each step paired with its anchor in the same iteration ("vs_*" is
// the product's time over the anchor's):
// - GetEventLog through the bridge over the real service on log.sqlite files of 100,000 and
//   1,000,000 rows, and 10,000,000 with VANTORA_BENCH_LARGE set (a searched day of 1,000 to
//   300,000 rows), against the same query through the sqlite3 C API ("vs_sqlite3"), and
//   against that query with the parameters' JSON read by RapidJSON into the records, as the
//   service must ("vs_sqlite3_json"). The files are seeded without the service's indexes, as
//   an earlier version left them: the service builds them after its start, and the searches
//   are timed once they are there;
// - the login (the service's start, then Login through the bridge) on an earlier version's
//   file of 1,000,000 rows (10,000,000 with VANTORA_BENCH_LARGE), against the same login on
//   the same rows in a file that has its indexes ("vs_indexed_file");
// - the conversion pass (EventLogThread) against a loop of only its date formatting and
//   text building;
// - the filter step (channel, type and description) on 100,000 rows against std::copy_if
//   over entries split beforehand;
// - the CSV export of 100,000 rows against one buffered write of the same bytes.
// The table's records come from the scripted service through the process-wide bridge.
#include "BenchLoad.h"
#include "EarlierLogSchema.h"
#include "RecorderSimSetup.h"
#include "ScriptedCoreService.h"
#include "TemporaryHome.h"

#include "QCoreServiceManager.h"
#include "QLocaleManager.h"
#include "ViewModel/EventLog/EventLogThread.h"
#include "ViewModel/EventLog/EventLogViewModel.h"

#include "CoreService.h"
#include "ServiceRequests.h"

#include <rapidjson/document.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <spdlog/spdlog.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <numeric>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using Vantora::Core::EventLog;

// Milliseconds since the Unix epoch, used from two sides: Records counts back from it, so the
// scripted records end here, while Seed, QueryDirectly and the bridge's request take it as the
// first millisecond of the searched day. Moving it moves them together.
constexpr std::int64_t kTime = 1767225600000;

double seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

using Vantora::Bench::LoadAverage;

// Record i is built from remainders, so the data is the same in each run and newest first. For i =
// 5 the time is kTime - 1250, the type "Tampering", the device "d5", the channel "5", Port "1" and
// State "true". As 16 is a multiple of 8, a channel number fixes its device: channel 9 occurs with
// d1 and with no other device.
std::shared_ptr<std::vector<EventLog>> Records(int count) {
    auto records = std::make_shared<std::vector<EventLog>>();
    records->reserve(static_cast<std::size_t>(count));
    static const char* const types[] = {"MotionDetection", "AlarmInput", "Tampering"};
    for (int i = 0; i < count; ++i) {
        EventLog record;
        record.eventLogID = std::to_string(i);
        // The product is computed in int before it is widened: 300,000 records reach back
        // 75,000,000 ms, which fits, but some 8.6 million records would overflow it.
        record.serviceUtcTimeMsec = kTime - i * 250;
        record.type = types[i % 3];
        record.deviceID = "d" + std::to_string(i % 8);
        record.channelID = std::to_string(i % 16);
        record.parameters.sourceParameters = {{"Port", std::to_string(i % 4)}};
        record.parameters.dataParameters = {{"State", i % 2 ? "true" : "false"}};
        records->push_back(std::move(record));
    }
    return records;
}

// Names devices d0 to d3, each with channels 0 to 15, while Records spreads its rows over d0 to
// d7. So half of the records have a device in this map and the other half do not, and a pass over
// them meets both cases.
std::shared_ptr<Vantora::Core::DeletedDeviceMap> Deleted() {
    auto deleted = std::make_shared<Vantora::Core::DeletedDeviceMap>();
    for (int d = 0; d < 4; ++d) {
        Vantora::Core::DeletedDevice device;
        device.deviceID = "d" + std::to_string(d);
        device.name = "Recorder " + std::to_string(d);
        for (int c = 0; c < 16; ++c) {
            device.channels[std::to_string(c)] = {device.deviceID, std::to_string(c), "Camera " + std::to_string(c)};
        }
        (*deleted)[device.deviceID] = device;
    }
    return deleted;
}

std::shared_ptr<Vantora::Test::ScriptedCoreService> g_service;
// The records the scripted service hands out. Its handler in main reads this pointer at the time
// of a request, so Searched must set it before it searches, and BM_EventLogFilter builds its
// entries from the same vector.
std::shared_ptr<std::vector<EventLog>> g_answer;

// Runs the GUI thread's events until `done` or 120 s.
template <typename Done>
void Pump(Done done) {
    // The deadline keeps a lost reply from hanging the run. Pump does not tell which of the two
    // ended it, so callers look at their own flag or answer afterwards.
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(120);
    while (!done() && Clock::now() < deadline) {
        // Without WaitForMoreEvents this returns at once when nothing is pending, so the loop
        // polls instead of sleeping. That adds little delay to the timed requests, at the price of
        // a busy core.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// An earlier version's file with its version table: the service builds the indexes after its start.
const std::string kSchema = std::string(Vantora::Test::kEarlierVersionTable) + Vantora::Test::kEarlierLogTables;

// One day in milliseconds. The searched window runs from kTime to kTime + kDay - 1, both ends
// included.
constexpr std::int64_t kDay = 86400000;

// A log.sqlite of `fileRows` rows in the service's schema, `dayRows` of them on the day from
// kTime on and the rest on the days before. Written without a journal and without syncs: a
// file of ten million rows takes seconds, not minutes.
bool Seed(const std::string& file, int fileRows, int dayRows) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        return false;
    }
    // The page cache of 262,144 KiB (the minus sign makes it KiB rather than pages) and the one
    // transaction around the inserts keep SQLite from writing at each row. Each step runs only if
    // the one before it succeeded, and `ok` carries the first failure down to the return.
    bool ok = sqlite3_exec(db, "PRAGMA journal_mode=OFF;PRAGMA synchronous=OFF;PRAGMA cache_size=-262144", nullptr,
                           nullptr, nullptr) == SQLITE_OK &&
              sqlite3_exec(db, kSchema.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK &&
              sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* insert = nullptr;
    // The literal 1 fills the seventh column, the one QueryDirectly reads as isStart, so the
    // seventh bound value lands in the eighth column, the parameters. The statement gives no
    // column names and so depends on the column order of kSchema.
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO T_EVENT_LOG VALUES (?,?,?,?,?,?,1,?)", -1, &insert, nullptr) == SQLITE_OK;
    const std::string parameters =
        R"({"sourceParameters":[{"name":"Port","value":"1"}],"dataParameters":[{"name":"State","value":"true"}]})";
    static const char* const devices[] = {"d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7"};
    static const char* const channels[] = {"0", "1", "2",  "3",  "4",  "5",  "6",  "7",
                                           "8", "9", "10", "11", "12", "13", "14", "15"};
    char id[32];
    for (int i = 0; ok && i < fileRows; ++i) {
        const bool inDay = i < dayRows;
        // Day rows are spread evenly: with 1,000 of them, row 0 is at kTime, row 1 at kTime +
        // 86,399 and row 999 at kTime + 86,313,599, still inside the day. The others go back from
        // kTime - 1 over the ten days before, so none touches the window and a day's search must
        // find exactly dayRows rows. The arithmetic is 64-bit, since kDay times a row number is
        // far beyond an int.
        const std::int64_t time = inDay ? kTime + (kDay - 1) * i / std::max(dayRows, 1)
                                        : kTime - 1 - (std::int64_t(i - dayRows) * 10 * kDay) / std::max(fileRows - dayRows, 1);
        const int idSize = std::snprintf(id, sizeof id, "row-%d", i);
        // SQLITE_STATIC makes SQLite read the caller's memory instead of copying it. That holds
        // here because `id` is rewritten only after the previous row was stepped and reset, and
        // the other texts outlive the loop.
        sqlite3_bind_text(insert, 1, id, idSize, SQLITE_STATIC);
        sqlite3_bind_int64(insert, 2, time);
        sqlite3_bind_int64(insert, 3, time - 5);
        sqlite3_bind_text(insert, 4, i % 3 ? "MotionDetection" : "AlarmInput", -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 5, devices[i % 8], -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 6, channels[i % 16], -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 7, parameters.c_str(), static_cast<int>(parameters.size()), SQLITE_STATIC);
        // The reset makes the statement ready for the next row's values. A failed step clears
        // `ok`, which ends the loop and also skips the COMMIT.
        ok = sqlite3_step(insert) == SQLITE_DONE && sqlite3_reset(insert) == SQLITE_OK;
    }
    // Also reached when an earlier step failed and `insert` is still null, which sqlite3_finalize
    // accepts as a no-op.
    sqlite3_finalize(insert);
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// The parameters' JSON into the two maps with RapidJSON's document, as a reader of the C API
// would take them.
void ParseParameters(const char* text, EventLog::Parameters& parameters) {
    rapidjson::Document document;
    document.Parse(text);
    // Text that is not a JSON object leaves both maps as they were, and the row is still counted.
    if (document.HasParseError() || !document.IsObject()) {
        return;
    }
    // Reads one array of name and value pairs: {"name":"Port","value":"1"} under
    // "sourceParameters" becomes sourceParameters["Port"] = "1". A missing key, a value that is no
    // array, or a pair whose name or value is absent or not a string is passed over. When a name
    // occurs twice, the later value wins.
    const auto read = [&](const char* key, std::map<std::string, std::string>& entries) {
        const auto member = document.FindMember(key);
        if (member == document.MemberEnd() || !member->value.IsArray()) {
            return;
        }
        for (const auto& entry : member->value.GetArray()) {
            const auto name = entry.FindMember("name");
            const auto value = entry.FindMember("value");
            if (name != entry.MemberEnd() && value != entry.MemberEnd() && name->value.IsString() &&
                value->value.IsString()) {
                // GetString points into the document, which ends with this function; the
                // assignment copies the text into the map's own strings.
                entries[name->value.GetString()] = value->value.GetString();
            }
        }
    };
    read("sourceParameters", parameters.sourceParameters);
    read("dataParameters", parameters.dataParameters);
}

// The service's day query through the C API, every column read; the parameters kept as
// their text, or read into the maps when `parse`.
std::size_t QueryDirectly(const std::string& file, bool parse) {
    // Opening and closing the connection are part of this function and so part of the anchor's
    // time.
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT * FROM [T_EVENT_LOG] WHERE CREATE_TIME>=? AND CREATE_TIME<=? "
                       "ORDER BY CREATE_TIME DESC, ROWID DESC",
                       -1, &query, nullptr);
    // The same inclusive bounds as the from and to of the request in
    // BM_GetEventLogThroughTheBridge. They must change together, or the two sides would read
    // different rows.
    sqlite3_bind_int64(query, 1, kTime);
    sqlite3_bind_int64(query, 2, kTime + kDay - 1);
    std::vector<EventLog> rows;
    while (sqlite3_step(query) == SQLITE_ROW) {
        EventLog log;
        // A NULL column becomes an empty string, since std::string must not be built from a null
        // pointer. The copy is needed because SQLite's text is valid only until the next step.
        const auto text = [query](int column) {
            const unsigned char* value = sqlite3_column_text(query, column);
            return value ? std::string(reinterpret_cast<const char*>(value)) : std::string();
        };
        log.eventLogID = text(0);
        log.serviceUtcTimeMsec = sqlite3_column_int64(query, 1);
        log.deviceUtcTimeMsec = sqlite3_column_int64(query, 2);
        log.type = text(3);
        log.deviceID = text(4);
        log.channelID = text(5);
        log.isStart = sqlite3_column_int(query, 6) != 0;
        if (parse) {
            ParseParameters(reinterpret_cast<const char*>(sqlite3_column_text(query, 7)), log.parameters);
        } else {
            // Keeps the cost of fetching and copying the text in this variant, so that the two
            // variants differ by the JSON reading and the filling of the maps.
            log.parameters.sourceParameters["raw"] = text(7);
        }
        rows.push_back(std::move(log));
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    return rows.size();
}

// The searches' indexes the file holds, through the C API.
int IndexCount(const std::string& file) {
    sqlite3* db = nullptr;
    // Stays -1 when the file cannot be opened or the query gives no row. That never equals
    // kSearchIndexes, so WaitForIndexes takes such a moment as "not yet" and asks again.
    int count = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE type='index' AND name LIKE 'IX_%'", -1,
                               &query, nullptr) == SQLITE_OK &&
            sqlite3_step(query) == SQLITE_ROW) {
            count = sqlite3_column_int(query, 0);
        }
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return count;
}

// WaitForIndexes compares for equality, so this must be the exact number of indexes in the
// finished file whose names match IndexCount's pattern. With one index more or fewer, the wait
// would run to its deadline and the benchmark would report an error.
constexpr int kSearchIndexes = 5;

// Waits until the service has built the file's indexes, at most 300 s.
bool WaitForIndexes(const std::string& file) {
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(300);
    while (IndexCount(file) != kSearchIndexes) {
        if (Clock::now() > deadline) {
            return false;
        }
        // Keeps the bridge's events flowing on this thread while the service works.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

// The service's data folder under XDG_DATA_HOME, for as long as it lives.
class DataHome {
public:
    // The old value is saved in the initializer list, before the body overwrites the variable. The
    // folder is asked for after that, because QStandardPaths derives it from XDG_DATA_HOME at the
    // time of the call.
    DataHome() : m_previous(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
        folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        QDir().mkpath(folder);
    }
    // Puts back what was there before, so nested objects must end in the reverse order of their
    // creation. In BM_LoginOnAnEarlierLogFile each `home` ends inside the loop and hands the
    // variable back to `prepared`.
    ~DataHome() { qputenv("XDG_DATA_HOME", m_previous); }
    // A copy would restore the variable a second time, at a moment when another folder may be in
    // use.
    DataHome(const DataHome&) = delete;
    DataHome& operator=(const DataHome&) = delete;

    std::string LogFile() const { return QDir(folder).filePath("log.sqlite").toStdString(); }

    QString folder;

private:
    QTemporaryDir m_home;
    QByteArray m_previous;
};

// Starts the service on the data folder and logs in as the administrator: the seconds from
// the start to the login's answer, or a negative figure when the login failed. The first
// run's set-up, when asked, runs before the clock starts; the service is stopped after.
double StartAndLogIn(const DataHome& home, bool setUp, bool waitForIndexes) {
    // Declared before the bridge, so it outlives the bridge that is given it as the receiver of
    // replies.
    QObject receiver;
    QCoreServiceManager bridge(std::make_shared<Vantora::Core::CoreService>(),
                               QDir(home.folder).filePath("viewer.ini"));
    // The set-up run returns from here, so waitForIndexes has no effect on it. It gives 0 for
    // success, and callers test for a negative value rather than for zero.
    if (setUp) {
        bridge.Start();
        std::shared_ptr<Vantora::ResponseBase> answer;
        bridge.RequestToCoreService(&Vantora::Core::ICoreService::SetupService, &receiver,
                                    Vantora::Test::RecorderSimSetup::SetupRequest(),
                                    [&](const QCoreServiceReplyPtr& reply) { answer = reply->responseData; });
        Pump([&] { return answer != nullptr; });
        bridge.Stop();
        // Delivers what was posted to this thread's objects up to the stop, while the receiver and
        // the bridge still exist.
        QCoreApplication::sendPostedEvents();
        return answer && !answer->isFailed() ? 0 : -1;
    }
    // The clock covers the service's start as well as the login, so work that holds up either one
    // shows in the figure. Building the bridge is left out.
    const Clock::time_point start = Clock::now();
    bridge.Start();
    std::shared_ptr<Vantora::ResponseBase> answer;
    bridge.Login(QString::fromStdString(Vantora::Test::RecorderSimSetup::kAdminID),
                 QString::fromStdString(Vantora::Test::RecorderSimSetup::kAdminPassword), &receiver,
                 [&](const QCoreServiceReplyPtr& reply) { answer = reply->responseData; });
    Pump([&] { return answer != nullptr; });
    // Taken before the wait for the indexes: a caller that asks for the wait gets them built, but
    // their building time after the login is not in the result.
    const double elapsed = seconds(start);
    // `answer` is still null when Pump ran into its deadline, which counts as a failed login.
    const bool ok = answer && !answer->isFailed() && (!waitForIndexes || WaitForIndexes(home.LogFile()));
    bridge.Stop();
    QCoreApplication::sendPostedEvents();
    return ok ? elapsed : -1;
}

// Copies every file of one data folder into another, the log file's journals apart.
bool CopyFolder(const QString& from, const QString& to) {
    for (const QString& name : QDir(from).entryList(QDir::Files)) {
        // The prefix matches the log file itself as well as names such as log.sqlite-wal, so the
        // target gets no log at all and the caller puts in the one it wants to measure.
        if (name.startsWith(QLatin1String("log.sqlite"))) {
            continue;
        }
        // QFile::copy refuses to overwrite, so a file already in the target has to go first.
        QFile::remove(QDir(to).filePath(name));
        if (!QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name))) {
            return false;
        }
    }
    return true;
}

void BM_LoginOnAnEarlierLogFile(benchmark::State& state) {
    const int fileRows = static_cast<int>(state.range(0));
    // The administrator set up once; an earlier file and the same file once the service has
    // given it its indexes.
    DataHome prepared;
    QTemporaryDir files;
    const std::string earlier = QDir(files.path()).filePath("earlier.sqlite").toStdString();
    const std::string indexed = QDir(files.path()).filePath("indexed.sqlite").toStdString();
    // The set-up must come first: it creates the administrator's account in the data folder, which
    // the later passes copy to be able to log in.
    if (StartAndLogIn(prepared, true, false) < 0 || !Seed(earlier, fileRows, 1000)) {
        state.SkipWithError("preparing the data folder failed");
        return;
    }
    // The set-up run may have left a log of its own. It must be gone because QFile::copy does not
    // overwrite, and a leftover -wal or -shm would be taken as belonging to the new file.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        QFile::remove(QString::fromStdString(prepared.LogFile() + suffix));
    }
    // The order of the three conditions matters: the file without indexes is put in place, the
    // service runs on it until the indexes are there and is stopped, and then the result is copied
    // out as the anchor's file.
    if (!QFile::copy(QString::fromStdString(earlier), QString::fromStdString(prepared.LogFile())) ||
        StartAndLogIn(prepared, false, true) < 0 ||
        !QFile::copy(QString::fromStdString(prepared.LogFile()), QString::fromStdString(indexed))) {
        state.SkipWithError("indexing the earlier file failed");
        return;
    }
    double product = 0;
    double anchor = 0;
    for (auto _ : state) {
        // Starting at -1 lets a failed copy, which leaves the inner loop early, show up below in
        // the same way as a failed login.
        double figures[2] = {-1, -1};
        for (int pass = 0; pass < 2; ++pass) {
            // A new folder for each pass, because the service changes the file it runs on: once it
            // had indexed the earlier file, a second login would no longer measure the earlier
            // state. Copying is outside the figures, as StartAndLogIn times itself.
            DataHome home;
            if (!CopyFolder(prepared.folder, home.folder) ||
                !QFile::copy(QString::fromStdString(pass == 0 ? earlier : indexed),
                             QString::fromStdString(home.LogFile()))) {
                break;
            }
            figures[pass] = StartAndLogIn(home, false, false);
        }
        if (figures[0] < 0 || figures[1] < 0) {
            state.SkipWithError("a login failed");
            break;
        }
        product += figures[0];
        anchor += figures[1];
    }
    // At least 1, so that a run that was stopped by an error does not divide by zero. The sums are
    // in seconds: 0.6 s over 3 iterations gives 200 ms.
    const double iterations = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["product_ms"] = product * 1000 / iterations;
    state.counters["anchor_ms"] = anchor * 1000 / iterations;
    if (anchor > 0) {
        state.counters["vs_indexed_file"] = product / anchor;
    }
    state.counters["load_1min"] = LoadAverage();
}
// The count is fixed because the library would otherwise choose it from the iteration's whole
// time, which includes copying two large files.
BENCHMARK(BM_LoginOnAnEarlierLogFile)->Arg(1000000)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GetEventLogThroughTheBridge(benchmark::State& state) {
    const int fileRows = static_cast<int>(state.range(0));
    const int dayRows = static_cast<int>(state.range(1));
    QTemporaryDir data;
    // The service takes its data folder from the environment when it starts.
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(folder);
    const std::string file = QDir(folder).filePath("log.sqlite").toStdString();
    // The file has to be complete before the bridge starts, because the service opens it from this
    // folder.
    if (!Seed(file, fileRows, dayRows)) {
        state.SkipWithError("seeding failed");
        qputenv("XDG_DATA_HOME", previous);
        return;
    }
    QObject receiver;
    {
        QCoreServiceManager bridge(std::make_shared<Vantora::Core::CoreService>(), QDir(folder).filePath("viewer.ini"));
        bridge.Start();
        // Turns the asynchronous request into a call that waits: it sends, runs the events until
        // the reply has come, and returns the answer, or null after Pump's deadline. A timing
        // around it therefore covers the way there and back as well as the service's work.
        const auto ask = [&](QCoreServiceManager::Operation operation, const std::shared_ptr<Vantora::RequestBase>& request) {
            std::shared_ptr<Vantora::ResponseBase> answer;
            bridge.RequestToCoreService(operation, &receiver, request,
                                        [&](const QCoreServiceReplyPtr& reply) { answer = reply->responseData; });
            Pump([&] { return answer != nullptr; });
            return answer;
        };
        ask(&Vantora::Core::ICoreService::SetupService, Vantora::Test::RecorderSimSetup::SetupRequest());
        bool loggedIn = false;
        bridge.Login(QString::fromStdString(Vantora::Test::RecorderSimSetup::kAdminID),
                     QString::fromStdString(Vantora::Test::RecorderSimSetup::kAdminPassword), &receiver,
                     [&](const QCoreServiceReplyPtr&) { loggedIn = true; });
        Pump([&] { return loggedIn; });
        // Without this wait the first searches could run on a file still being indexed, and their
        // times would mix the search with the building. QueryDirectly reads the same file, so both
        // sides find the same indexes.
        if (!WaitForIndexes(file)) {
            state.SkipWithError("the service did not build the file's indexes");
            bridge.Stop();
            qputenv("XDG_DATA_HOME", previous);
            return;
        }

        double product = 0;
        double anchor = 0;
        double anchorWithJson = 0;
        for (auto _ : state) {
            auto request = std::make_shared<Vantora::Core::GetEventLogRequest>();
            request->from = kTime;
            request->to = kTime + kDay - 1;
            request->allChannel = true;
            request->allEvent = true;
            Clock::time_point start = Clock::now();
            const auto answer = std::static_pointer_cast<Vantora::Core::GetEventLogResponse>(
                ask(&Vantora::Core::ICoreService::GetEventLog, request));
            product += seconds(start);
            // Seed puts exactly dayRows rows into the window, so another number means the service
            // did different work from the anchors and the comparison would be worthless.
            if (!answer || answer->isFailed() || !answer->eventLogs ||
                answer->eventLogs->size() != static_cast<std::size_t>(dayRows)) {
                state.SkipWithError("the service did not answer the day's rows");
                break;
            }
            start = Clock::now();
            benchmark::DoNotOptimize(QueryDirectly(file, false));
            anchor += seconds(start);
            start = Clock::now();
            benchmark::DoNotOptimize(QueryDirectly(file, true));
            anchorWithJson += seconds(start);
        }
        const double iterations = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
        state.counters["product_ms"] = product * 1000 / iterations;
        state.counters["anchor_ms"] = anchor * 1000 / iterations;
        state.counters["anchor_json_ms"] = anchorWithJson * 1000 / iterations;
        if (anchor > 0) {
            state.counters["vs_sqlite3"] = product / anchor;
            state.counters["vs_sqlite3_json"] = product / anchorWithJson;
        }
        state.counters["load_1min"] = LoadAverage();
        // The bridge is stopped and, at the end of this block, destroyed before the environment is
        // restored and the temporary folder removed.
        bridge.Stop();
        QCoreApplication::sendPostedEvents();
    }
    qputenv("XDG_DATA_HOME", previous);
}
BENCHMARK(BM_GetEventLogThroughTheBridge)
    ->Args({100000, 1000})
    ->Args({100000, 100000})
    ->Args({1000000, 1000})
    ->Args({1000000, 300000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A busy site's 30 days: registered only when asked for, its file takes a while to seed.
const bool g_largeRegistered = [] {
    // The lambda runs while the program's globals are initialized, before main, so the
    // registrations are in place when the benchmarks are run. The bool gives it a place to run.
    if (Vantora::Bench::LargeSizesAsked()) {
        benchmark::RegisterBenchmark("BM_GetEventLogThroughTheBridge", BM_GetEventLogThroughTheBridge)
            ->Args({10000000, 1000})
            ->Args({10000000, 300000})
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark("BM_LoginOnAnEarlierLogFile", BM_LoginOnAnEarlierLogFile)
            ->Arg(10000000)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    return true;
}();

void BM_EventLogPass(benchmark::State& state) {
    const auto records = Records(static_cast<int>(state.range(0)));
    const auto deleted = Deleted();
    double product = 0;
    double anchor = 0;
    for (auto _ : state) {
        {
            EventLogThread thread;
            // Atomic because the connection has no context object: the lambda runs directly in the
            // thread that emits the signal, which need not be this one. It also means that no
            // event loop is needed, and the loop below can simply wait for the flag.
            std::atomic<bool> done{false};
            QObject::connect(&thread, &EventLogThread::processCompleted, [&](auto&&...) { done = true; });
            const Clock::time_point start = Clock::now();
            thread.process(deleted, records);
            while (!done) {
                std::this_thread::yield();
            }
            product += seconds(start);
        }
        const Clock::time_point start = Clock::now();
        // One snapshot serves all rows, so the loop pays for formatting dates and not for fetching
        // the locale's settings again for each row.
        const QLocaleManager::DateTimeSnapshot dates = QLocaleManager::Instance()->dateTimeSnapshot();
        QVector<QVector<QVariant>> rows;
        rows.reserve(static_cast<int>(records->size()));
        for (const EventLog& record : *records) {
            // Record 1 gives "Port=1 , State=true".
            QString description;
            for (const auto& [k, v] : record.parameters.sourceParameters) {
                description += QString::fromStdString(k) + "=" + QString::fromStdString(v);
            }
            for (const auto& [k, v] : record.parameters.dataParameters) {
                description += " , " + QString::fromStdString(k) + "=" + QString::fromStdString(v);
            }
            rows.append({dates.dateTimeFromMsec(record.serviceUtcTimeMsec), QString::fromStdString(record.channelID),
                         QString::fromStdString(record.type), description});
        }
        benchmark::DoNotOptimize(rows.size());
        anchor += seconds(start);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["product_ms"] = product * 1000 / iterations;
    state.counters["anchor_ms"] = anchor * 1000 / iterations;
    if (anchor > 0) {
        state.counters["vs_format_loop"] = product / anchor;
    }
}
BENCHMARK(BM_EventLogPass)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A model showing `count` records of the scripted service.
std::unique_ptr<EventLogViewModel> Searched(int count) {
    // Set before the search, as the scripted service answers with whatever g_answer holds when the
    // request arrives.
    g_answer = Records(count);
    auto model = std::make_unique<EventLogViewModel>();
    bool finished = false;
    QObject::connect(model.get(), &EventLogViewModel::searchFinished, [&] { finished = true; });
    model->search(QDateTime::fromMSecsSinceEpoch(0), QDateTime::fromMSecsSinceEpoch(kTime), true, {}, true, {});
    Pump([&] { return finished; });
    return model;
}

// One record's texts, converted once so that the anchor's loop does not pay for it. Device and
// channel stay apart and are joined in the filter's condition.
struct Entry {
    QString device, channel, type, description;
};

void BM_EventLogFilter(benchmark::State& state) {
    const auto model = Searched(static_cast<int>(state.range(0)));
    std::vector<Entry> entries;
    for (const EventLog& record : *g_answer) {
        entries.push_back({QString::fromStdString(record.deviceID), QString::fromStdString(record.channelID),
                           QString::fromStdString(record.type),
                           EventLogThread::getDescription(record.parameters)});
    }
    // The four pairs are channels 1, 3, 5 and 9 of the 16 that Records makes, and two of its three
    // types are asked for, so 8 of each 48 records pass these two conditions. Their numbers are
    // odd, so their State is "true". Pairs that Records never makes, such as d1_2, would leave
    // nothing to keep.
    const QStringList channels{"d1_1", "d3_3", "d5_5", "d1_9"};
    double product = 0;
    double anchor = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        model->filter(channels, {"MotionDetection", "AlarmInput"}, "state=true");
        benchmark::DoNotOptimize(model->rowCount());
        product += seconds(start);
        // Clears the filter outside the timing, so that the next iteration again starts from the
        // full list.
        model->filter({}, {}, "");

        start = Clock::now();
        // The anchor collects row numbers instead of copying entries. Allocating and filling both
        // vectors is part of its time.
        std::vector<int> kept;
        std::vector<int> rows(entries.size());
        std::iota(rows.begin(), rows.end(), 0);
        std::copy_if(rows.begin(), rows.end(), std::back_inserter(kept), [&](int row) {
            const Entry& e = entries[static_cast<std::size_t>(row)];
            return channels.contains(e.device + "_" + e.channel) && (e.type == "MotionDetection" || e.type == "AlarmInput") &&
                   e.description.contains("state=true", Qt::CaseInsensitive);
        });
        benchmark::DoNotOptimize(kept.size());
        anchor += seconds(start);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["product_ms"] = product * 1000 / iterations;
    state.counters["anchor_ms"] = anchor * 1000 / iterations;
    if (anchor > 0) {
        state.counters["vs_copy_if"] = product / anchor;
    }
}
BENCHMARK(BM_EventLogFilter)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EventLogExport(benchmark::State& state) {
    const auto model = Searched(static_cast<int>(state.range(0)));
    QTemporaryDir dir;
    double product = 0;
    double anchor = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        const bool written = model->exportCSV(dir.path(), "product.csv");
        product += seconds(start);
        if (!written) {
            state.SkipWithError("export failed");
            break;
        }
        // Reads back what the product wrote, outside both timings, so that the anchor writes the
        // same number of bytes.
        QFile exported(dir.filePath("product.csv"));
        exported.open(QIODevice::ReadOnly);
        const QByteArray bytes = exported.readAll();

        start = Clock::now();
        QFile anchorFile(dir.filePath("anchor.csv"));
        anchorFile.open(QIODevice::WriteOnly);
        anchorFile.write(bytes);
        // Inside the timing, because closing flushes QFile's buffer; without it, part of the write
        // could be left out.
        anchorFile.close();
        anchor += seconds(start);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["product_ms"] = product * 1000 / iterations;
    state.counters["anchor_ms"] = anchor * 1000 / iterations;
    if (anchor > 0) {
        state.counters["vs_one_write"] = product / anchor;
    }
}
BENCHMARK(BM_EventLogExport)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // Declared first and so destroyed last, after the application object and everything that may
    // still use the folder.
    QTemporaryDir home;
    if (!Vantora::Test::UseTemporaryHome(home)) {
        return 2;
    }
    QCoreApplication app(argc, argv);
    // Both names become part of the path that QStandardPaths gives for AppLocalDataLocation, so
    // they must be set before a benchmark works out its data folder.
    QCoreApplication::setOrganizationName("Vantora");
    QCoreApplication::setApplicationName("VantoraViewer");
    // The sort-and-filter step's debug lines are off, so the step's own work is measured.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    spdlog::set_level(spdlog::level::warn);
    EventLogThread::registerQml();
    QLocaleManager::Instance()->setLocale("English");

    g_service = std::make_shared<Vantora::Test::ScriptedCoreService>();
    // The request is not looked at: whatever the range or filter, the answer is the current
    // g_answer, shared and not copied, with a newly built device map. That keeps searching out of
    // the filter and export benchmarks.
    g_service->Answer("GetEventLog", [](const std::shared_ptr<Vantora::RequestBase>&) {
        auto response = std::make_shared<Vantora::Core::GetEventLogResponse>();
        response->eventLogs = g_answer;
        response->deletedDevices = Deleted();
        return std::vector<std::shared_ptr<Vantora::ResponseBase>>{response};
    });
    // The process-wide bridge must be there before Searched creates a model. The benchmarks on the
    // real service build their own bridge and do not use this one.
    QCoreServiceManager* bridge = QCoreServiceManager::CreateInstance(g_service);
    bridge->Start();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // Stop first, then deliver what is still posted, then release the bridge, and drop this
    // program's own reference to the service last. This happens while the application object still
    // exists, not during the destruction of globals.
    bridge->Stop();
    QCoreApplication::sendPostedEvents();
    QCoreServiceManager::Release();
    g_service.reset();
    return 0;
}
