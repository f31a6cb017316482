// The event log search's client side on 100,000 and 300,000 records, each step paired with
// its anchor in the same iteration ("vs_*" is the product's time over the anchor's):
// - the conversion pass (EventLogThread) against a loop of only its date formatting and
//   text building;
// - the filter step (channel, type and description) on 100,000 rows against std::copy_if
//   over entries split beforehand;
// - the CSV export of 100,000 rows against one buffered write of the same bytes.
// The records come from the scripted service through the real bridge.
#include "ScriptedCoreService.h"
#include "TemporaryHome.h"

#include "QCoreServiceManager.h"
#include "QLocaleManager.h"
#include "ViewModel/EventLog/EventLogThread.h"
#include "ViewModel/EventLog/EventLogViewModel.h"

#include "ServiceRequests.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTimer>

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
using Vantora::Core::EventLog;

constexpr std::int64_t kTime = 1767225600000;

double seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::shared_ptr<std::vector<EventLog>> Records(int count) {
    auto records = std::make_shared<std::vector<EventLog>>();
    records->reserve(static_cast<std::size_t>(count));
    static const char* const types[] = {"MotionDetection", "AlarmInput", "Tampering"};
    for (int i = 0; i < count; ++i) {
        EventLog record;
        record.eventLogID = std::to_string(i);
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
std::shared_ptr<std::vector<EventLog>> g_answer;

// Runs the GUI thread's events until `done` or 120 s.
template <typename Done>
void Pump(Done done) {
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(120);
    while (!done() && Clock::now() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

void BM_EventLogPass(benchmark::State& state) {
    const auto records = Records(static_cast<int>(state.range(0)));
    const auto deleted = Deleted();
    double product = 0;
    double anchor = 0;
    for (auto _ : state) {
        {
            EventLogThread thread;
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
        const QLocaleManager::DateTimeSnapshot dates = QLocaleManager::Instance()->dateTimeSnapshot();
        QVector<QVector<QVariant>> rows;
        rows.reserve(static_cast<int>(records->size()));
        for (const EventLog& record : *records) {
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
    g_answer = Records(count);
    auto model = std::make_unique<EventLogViewModel>();
    bool finished = false;
    QObject::connect(model.get(), &EventLogViewModel::searchFinished, [&] { finished = true; });
    model->search(QDateTime::fromMSecsSinceEpoch(0), QDateTime::fromMSecsSinceEpoch(kTime), true, {}, true, {});
    Pump([&] { return finished; });
    return model;
}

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
    const QStringList channels{"d1_1", "d3_3", "d5_5", "d1_9"};
    double product = 0;
    double anchor = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        model->filter(channels, {"MotionDetection", "AlarmInput"}, "state=true");
        benchmark::DoNotOptimize(model->rowCount());
        product += seconds(start);
        model->filter({}, {}, "");

        start = Clock::now();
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
        QFile exported(dir.filePath("product.csv"));
        exported.open(QIODevice::ReadOnly);
        const QByteArray bytes = exported.readAll();

        start = Clock::now();
        QFile anchorFile(dir.filePath("anchor.csv"));
        anchorFile.open(QIODevice::WriteOnly);
        anchorFile.write(bytes);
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
    QTemporaryDir home;
    if (!Vantora::Test::UseTemporaryHome(home)) {
        return 2;
    }
    QCoreApplication app(argc, argv);
    // The sort-and-filter step's debug lines are off, so the step's own work is measured.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    spdlog::set_level(spdlog::level::warn);
    EventLogThread::registerQml();
    QLocaleManager::Instance()->setLocale("English");

    g_service = std::make_shared<Vantora::Test::ScriptedCoreService>();
    g_service->Answer("GetEventLog", [](const std::shared_ptr<Vantora::RequestBase>&) {
        auto response = std::make_shared<Vantora::Core::GetEventLogResponse>();
        response->eventLogs = g_answer;
        response->deletedDevices = Deleted();
        return std::vector<std::shared_ptr<Vantora::ResponseBase>>{response};
    });
    QCoreServiceManager* bridge = QCoreServiceManager::CreateInstance(g_service);
    bridge->Start();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    bridge->Stop();
    QCoreApplication::sendPostedEvents();
    QCoreServiceManager::Release();
    g_service.reset();
    return 0;
}
