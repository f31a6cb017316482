// The audit log search, each step paired with its anchor in the same iteration ("vs_*" is
// the product's time over the anchor's):
// - the conversion pass (AuditLogThread) over 100,000 records of mixed types against a loop
//   that only parses the same details with RapidJSON and builds the texts;
// - the four-filter step on 100,000 rows, with Qt's "default" debug output off and on (the
//   user test writes a line per row and entry), against std::copy_if over entries taken
//   beforehand.
// The table's records come from the scripted service through the process-wide bridge.
#include "ScriptedCoreService.h"
#include "TemporaryHome.h"

#include "QCoreServiceManager.h"
#include "QLocaleManager.h"
#include "ViewModel/EventLog/EventLogThread.h"
#include "ViewModel/SystemAdministration/AuditLogThread.h"
#include "ViewModel/SystemAdministration/AuditLogViewModel.h"

#include "ServiceRequests.h"

#include <rapidjson/document.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <spdlog/spdlog.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iterator>
#include <memory>
#include <numeric>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using Vantora::Core::AuditLog;

// Milliseconds since the epoch: the creation time of record 0, which is the newest, and the upper
// end of the searched range.
constexpr std::int64_t kTime = 1767225600000;

double seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Records of six types in turn, with the details the service writes for them.
std::shared_ptr<std::vector<AuditLog>> Records(int count) {
    // Everything derives from the index, so two calls with the same count give equal records and
    // runs stay comparable.
    auto records = std::make_shared<std::vector<AuditLog>>();
    records->reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        AuditLog log;
        log.userName = i % 5 == 0 ? "Service" : "user" + std::to_string(i % 9);
        // Each record is 250 ms older than the one before, so the list runs newest first; 100,000
        // records reach back 24,999,750 ms, just under seven hours.
        log.createTime = kTime - i * 250;
        const std::string channel = std::to_string(i % 16);
        // Channel and device both follow the index, so the channel number modulo 8 equals the
        // device number: record 9 gets device d1 and channel 9. The channel filters in
        // BM_AuditLogFilter depend on these pairs.
        const std::string device = "d" + std::to_string(i % 8);
        switch (i % 6) {
        case 0:
            log.actionType = "Device Status";
            log.itemType = 1;
            log.itemID = device;
            log.actionDetail = "{\n    \"operationType\": \"Disconnect\"\n}";
            break;
        case 1:
            log.actionType = "User Login";
            log.actionDetail = "{\n    \"isSuccess\": true,\n    \"startUtcTimeMsec\": 1767222000000,\n"
                               "    \"endUtcTimeMsec\": 1767225540000\n}";
            break;
        case 2:
            log.actionType = "User Settings";
            log.actionDetail = "{\n    \"operationType\": \"Added\",\n    \"userName\": \"user7\"\n}";
            break;
        case 3:
            log.actionType = "Watching Live";
            log.itemType = 2;
            log.parentID = device;
            log.itemID = channel;
            log.actionDetail = "{\n    \"startUtcTimeMsec\": 1767222000000,\n    \"endUtcTimeMsec\": 1767225540000\n}";
            break;
        case 4:
            log.actionType = "Watching Playback";
            log.itemType = 2;
            log.parentID = device;
            log.itemID = channel;
            log.actionDetail = "{\n    \"startUtcTimeMsec\": 1767222000000,\n    \"endUtcTimeMsec\": 1767225540000,\n"
                               "    \"trackID\": 2\n}";
            break;
        default:
            log.actionType = "Backup Settings";
            log.actionDetail = "{\n    \"isSuccess\": false\n}";
            break;
        }
        records->push_back(std::move(log));
    }
    return records;
}

// Covers d0 to d3 with channels 0 to 15, while Records names d0 to d7. Records about a device thus
// come in both kinds: those whose device is in this map and those whose device is not.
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
// What the scripted service answers to GetAuditLog. The handler in main reads it when a request
// arrives, so it has to be set before the search starts; the filter benchmark reads the same
// records again to build its entries.
std::shared_ptr<std::vector<AuditLog>> g_answer;

// Runs the Qt event loop by hand until `done` holds, as nothing here calls exec(). It gives up
// after 120 seconds without telling the caller. With no event pending, processEvents returns at
// once, so this is a busy wait.
template <typename Done>
void Pump(Done done) {
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(120);
    while (!done() && Clock::now() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// Looks the key up under one fixed context; Qt returns the key itself when no translation is
// found.
QString tr(const char* key) { return QCoreApplication::translate("VantoraLinguist", key); }

// The anchor of a pass: each detail parsed by RapidJSON and its row's texts built, without
// the readers' member-by-member rules, the scopes or the orders.
std::size_t ParseAndBuild(const std::vector<AuditLog>& records) {
    // Taken once per pass and used for every row, so the date format is not looked up again for
    // each record.
    const QLocaleManager::DateTimeSnapshot dates = QLocaleManager::Instance()->dateTimeSnapshot();
    QVector<QVector<QVariant>> rows;
    rows.reserve(static_cast<int>(records.size()));
    for (const AuditLog& log : records) {
        rapidjson::Document detail;
        detail.Parse(log.actionDetail.c_str());
        QString description;
        // Text that fails to parse leaves the fresh document null, so the description stays empty.
        // Of the six record types, login, live and playback have a start time and take the first
        // branch, device status and user settings take the second, and backup takes the last.
        if (detail.IsObject()) {
            if (detail.HasMember("startUtcTimeMsec") && detail["startUtcTimeMsec"].IsInt64()) {
                // Only the start time is checked. RapidJSON asserts when a missing member is read,
                // so a detail with a start time must have an end time as well, as those from
                // Records do.
                description = tr("User watched live video from %1 to %2.")
                                  .arg(dates.dateTimeFromMsec(detail["startUtcTimeMsec"].GetInt64()),
                                       dates.dateTimeFromMsec(detail["endUtcTimeMsec"].GetInt64()));
            } else if (detail.HasMember("operationType") && detail["operationType"].IsString()) {
                description = tr("Device is updated.") + QString::fromUtf8(detail["operationType"].GetString());
            } else {
                description = tr("System configuration failed to back up.");
            }
        }
        rows.append({dates.dateTimeFromMsec(log.createTime), QString::fromStdString(log.userName),
                     QString::fromStdString(log.itemID), tr(log.actionType.c_str()), description});
    }
    return static_cast<std::size_t>(rows.size());
}

void BM_AuditLogPass(benchmark::State& state) {
    const auto records = Records(static_cast<int>(state.range(0)));
    const auto deleted = Deleted();
    double product = 0;
    double anchor = 0;
    for (auto _ : state) {
        {
            // A new worker for each iteration. It is built and connected before the clock starts,
            // and its destructor runs after the time has been added, so neither counts in
            // product_ms.
            AuditLogThread thread;
            std::atomic<bool> done{false};
            // Connected without a context object, the lambda runs directly in the thread that
            // emits the signal. That is why the flag is atomic, and why the wait below needs no
            // event processing.
            QObject::connect(&thread, &AuditLogThread::processCompleted, [&](auto&&...) { done = true; });
            const Clock::time_point start = Clock::now();
            thread.process(deleted, records);
            while (!done) {
                std::this_thread::yield();
            }
            product += seconds(start);
        }
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(ParseAndBuild(*records));
        anchor += seconds(start);
    }
    const double iterations = static_cast<double>(state.iterations());
    // Means per iteration, from seconds to milliseconds. The ratio divides the two sums, so slow
    // iterations weigh more than they would in a mean of ratios.
    state.counters["product_ms"] = product * 1000 / iterations;
    state.counters["anchor_ms"] = anchor * 1000 / iterations;
    if (anchor > 0) {
        state.counters["vs_rapidjson_loop"] = product / anchor;
    }
}
BENCHMARK(BM_AuditLogPass)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Gives a view model filled through the bridge, which main must have started. The service's
// handler ignores the request and returns all of g_answer, so the time range does not select the
// records.
std::unique_ptr<AuditLogViewModel> Searched(int count) {
    g_answer = Records(count);
    auto model = std::make_unique<AuditLogViewModel>();
    bool finished = false;
    QObject::connect(model.get(), &AuditLogViewModel::searchFinished, [&] { finished = true; });
    model->search(QDateTime::fromMSecsSinceEpoch(0), QDateTime::fromMSecsSinceEpoch(kTime));
    Pump([&] { return finished; });
    return model;
}

// One row's filter inputs, fetched before timing so that the anchor's loop pays for comparisons
// and not for model reads.
struct Entry {
    QString user, type, description;
    int itemType;
    std::string parent, item;
};

// Swallows the debug lines, so that with the output on their making is measured, not the terminal.
void Discard(QtMsgType, const QMessageLogContext&, const QString&) {}

void BM_AuditLogFilter(benchmark::State& state) {
    const bool debugOn = state.range(1) != 0;
    const auto model = Searched(static_cast<int>(state.range(0)));
    std::vector<Entry> entries;
    for (int row = 0; row < model->rowCount(); ++row) {
        // Pairs row n with record n, which holds only while the unfiltered model shows the records
        // in the order of the answer. Otherwise an entry would mix the texts of one record with
        // the ids of another.
        const AuditLog& log = (*g_answer)[static_cast<std::size_t>(row)];
        // The type comes from the record, not from the table, so it is compared untranslated with
        // the names in `types`.
        entries.push_back({model->data(model->index(row, 1)).toString(), QString::fromStdString(log.actionType),
                           model->data(model->index(row, 4)).toString(), log.itemType, log.parentID, log.itemID});
    }
    // Record 3 meets the first three filters: user3, d3_3, Watching Live. Record 9 matches channel
    // d1_9 but belongs to user0 and is dropped.
    const QStringList users{"user1", "user3", "user5", "user7"};
    const QStringList channels{"d1_1", "d3_3", "d5_5", "d1_9", "d2"};
    const QStringList types{"Watching Live", "Watching Playback", "Device Status"};
    const QString description = "VIDEO";
    // setFilterRules replaces the rules set by the previous call, so this overrides the one from
    // main until the end of the benchmark. The search above still ran with debug output off.
    QLoggingCategory::setFilterRules(debugOn ? QStringLiteral("default.debug=true") : QStringLiteral("default.debug=false"));
    const QtMessageHandler previous = qInstallMessageHandler(Discard);
    double product = 0;
    double anchor = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        model->filter(users, channels, types, description);
        benchmark::DoNotOptimize(model->rowCount());
        product += seconds(start);
        // Clears the filters after the time is taken, so that the next iteration again starts from
        // all rows.
        model->filter({}, {}, {}, "");

        start = Clock::now();
        std::vector<int> kept;
        // The anchor also yields row numbers, so making the index list and growing the result are
        // part of its time.
        std::vector<int> rows(entries.size());
        std::iota(rows.begin(), rows.end(), 0);
        std::copy_if(rows.begin(), rows.end(), std::back_inserter(kept), [&](int row) {
            const Entry& e = entries[static_cast<std::size_t>(row)];
            // A record with item type 1 is a device and matches by its own id, such as "d2";
            // others match by parent and item joined, such as "d3_3". The joined text is built for
            // every row that did not match by id, before the user is tested.
            const bool channel =
                (e.itemType == 1 && channels.contains(QString::fromStdString(e.item))) ||
                channels.contains(QString::fromStdString(e.parent) + "_" + QString::fromStdString(e.item));
            return users.contains(e.user) && channel && types.contains(e.type) &&
                   e.description.contains(description, Qt::CaseInsensitive);
        });
        benchmark::DoNotOptimize(kept.size());
        anchor += seconds(start);
    }
    // Puts back the handler and the rule from main, so that the next run prepares its model under
    // the same conditions.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    const double iterations = static_cast<double>(state.iterations());
    state.counters["product_ms"] = product * 1000 / iterations;
    state.counters["anchor_ms"] = anchor * 1000 / iterations;
    if (anchor > 0) {
        state.counters["vs_copy_if"] = product / anchor;
    }
}
// The first argument is the row count, the second turns debug output on (1) or off (0).
BENCHMARK(BM_AuditLogFilter)
    ->ArgNames({"rows", "debug"})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    // Comes before anything that could read or write files under the home directory; without a
    // temporary home, the program ends with 2.
    if (!Vantora::Test::UseTemporaryHome(home)) {
        return 2;
    }
    QCoreApplication app(argc, argv);
    // Qt derives its default settings and data paths from these names, so they are set before the
    // managers are first used.
    QCoreApplication::setOrganizationName("Vantora");
    QCoreApplication::setApplicationName("VantoraViewer");
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    spdlog::set_level(spdlog::level::warn);
    EventLogThread::registerQml();
    AuditLogThread::registerQml();
    // Fixed, so that the texts and dates built by both sides do not vary with the machine's
    // language.
    QLocaleManager::Instance()->setLocale("English");

    g_service = std::make_shared<Vantora::Test::ScriptedCoreService>();
    g_service->Answer("GetAuditLog", [](const std::shared_ptr<Vantora::RequestBase>&) {
        auto response = std::make_shared<Vantora::Core::GetAuditLogResponse>();
        // Read at the time of the call, so each search gets the records that Searched has just
        // stored.
        response->auditLogs = g_answer;
        response->deletedDevices = Deleted();
        return std::vector<std::shared_ptr<Vantora::ResponseBase>>{response};
    });
    QCoreServiceManager* bridge = QCoreServiceManager::CreateInstance(g_service);
    bridge->Start();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Order matters: stop the bridge, deliver what it has already posted while the application and
    // the bridge still exist, then release it, and drop the service behind it last.
    bridge->Stop();
    QCoreApplication::sendPostedEvents();
    QCoreServiceManager::Release();
    g_service.reset();
    return 0;
}
