// The system log conversion pass (SystemLogThread) on 100,000 records of eight 64-channel
// recorders held in the bridge's cache (six of them cached, two removed), against a loop of
// only its date formatting and text building ("vs_format_loop" is the pass's time over the
// loop's). "lookup_ms" times one cache look-up of a record's device per record, alone, so
// the share of the look-ups in the pass shows.
#include "ScriptedCoreService.h"
#include "TemporaryHome.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "QLocaleManager.h"
#include "ViewModel/EventLog/EventLogThread.h"
#include "ViewModel/SystemLog/SystemLogThread.h"

#include "ServiceEvents.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <spdlog/spdlog.h>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using Vantora::Core::EventLog;

constexpr std::int64_t kTime = 1767225600000;
constexpr int kRecorders = 8;
// Recorders 0 to 5 go into the cache and 6 and 7 into the deleted map, so this must not exceed
// kRecorders. Records cycle through all eight, so of 100,000 records 25,000 name a removed
// recorder.
constexpr int kCachedRecorders = 6;
constexpr int kChannels = 64;

double seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::string RecorderID(int index) { return "recorder-" + std::to_string(index); }

// The type cycles over four and the recorder over eight, so a recorder has one type throughout.
// Record 13, for example, belongs to recorder-5, is a SystemEvent.FanError with SystemID 1, and
// lies 3,250 ms before kTime.
std::shared_ptr<std::vector<EventLog>> Records(int count) {
    static const char* const types[] = {"SystemEvent.HDDFull", "SystemEvent.FanError",
                                        "SystemEvent.CoreService.DeviceDisconnectedWithError",
                                        "SystemEvent.CoreService.DeviceConnected"};
    auto records = std::make_shared<std::vector<EventLog>>();
    records->reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        EventLog record;
        record.eventLogID = std::to_string(i);
        // Record 0 is the newest and each further one is 250 ms older. The product is computed as
        // int before it is widened: 100,000 records reach 25,000,000, far below the limit.
        record.serviceUtcTimeMsec = kTime - i * 250;
        record.type = types[i % 4];
        record.isDevice = true;
        record.deviceID = RecorderID(i % kRecorders);
        // There must be at least one parameter here, because the anchor loop reads begin() without
        // a test for an empty map.
        record.parameters.sourceParameters = {{"SystemID", std::to_string(i % 4)}};
        records->push_back(std::move(record));
    }
    return records;
}

// Covers just the indexes that Recorders() leaves out, so a device ID is in one of the two sets
// and not in both.
std::shared_ptr<Vantora::Core::DeletedDeviceMap> Deleted() {
    auto deleted = std::make_shared<Vantora::Core::DeletedDeviceMap>();
    for (int d = kCachedRecorders; d < kRecorders; ++d) {
        Vantora::Core::DeletedDevice device;
        device.deviceID = RecorderID(d);
        device.name = "Removed " + std::to_string(d);
        (*deleted)[device.deviceID] = device;
    }
    return deleted;
}

// Builds the event that main emits through the scripted service to fill the cache. It has to be
// delivered before the benchmark runs.
std::shared_ptr<Vantora::Core::FullInfoEvent> Recorders() {
    auto info = std::make_shared<Vantora::Core::FullInfoEvent>();
    for (int d = 0; d < kCachedRecorders; ++d) {
        Vantora::Device::Device device;
        device.deviceID = RecorderID(d);
        device.name = "Recorder " + std::to_string(d);
        device.model = "NVR-64";
        for (int c = 0; c < kChannels; ++c) {
            Vantora::Device::Device::Channel channel;
            channel.deviceID = device.deviceID;
            channel.channelID = std::to_string(c);
            channel.name = "Camera " + std::to_string(c) + " of " + device.name;
            channel.channelName = channel.name;
            // Keyed by channel ID, so the IDs must differ for the device to end up with the 64
            // channels that the probe in BM_SystemLogPass expects.
            device.channels[channel.channelID] = channel;
        }
        info->devices[device.deviceID] = device;
        Vantora::Device::DeviceStatus status;
        status.deviceID = device.deviceID;
        info->devicesStatus[device.deviceID] = status;
    }
    return info;
}

void BM_SystemLogPass(benchmark::State& state) {
    const auto records = Records(static_cast<int>(state.range(0)));
    const auto deleted = Deleted();
    QCoreServiceDatabase* db = QCoreServiceManager::Instance()->DB();
    Vantora::Device::Device probe;
    // Without this test an event that never reached the cache would still give figures, but for
    // look-ups that miss. Recorder 0 stands for the whole set.
    if (!db->FindDevice(RecorderID(0), probe) || probe.channels.size() != kChannels) {
        state.SkipWithError("the recorders are not in the cache");
        return;
    }
    double product = 0;
    double anchor = 0;
    double lookup = 0;
    for (auto _ : state) {
        {
            // A new object for each iteration. Its construction comes before the clock starts and
            // its destruction after the time is added, so neither counts in product.
            SystemLogThread thread;
            std::atomic<bool> done{false};
            // Connected without a context object, the lambda runs directly in the thread that
            // emits the signal. That matters because this thread runs no event loop while it
            // waits, and it is why the flag is atomic.
            QObject::connect(&thread, &SystemLogThread::processCompleted, [&](auto&&...) { done = true; });
            const Clock::time_point start = Clock::now();
            thread.process(deleted, records);
            while (!done) {
                std::this_thread::yield();
            }
            product += seconds(start);
        }

        Clock::time_point start = Clock::now();
        // The snapshot is taken once per iteration, inside the timed part, and then serves all the
        // records.
        const QLocaleManager::DateTimeSnapshot dates = QLocaleManager::Instance()->dateTimeSnapshot();
        QVector<QVector<QVariant>> rows;
        rows.reserve(static_cast<int>(records->size()));
        for (const EventLog& record : *records) {
            rows.append({dates.dateTimeFromMsec(record.serviceUtcTimeMsec), QString::fromStdString(record.deviceID),
                         QString::fromStdString(record.type),
                         QStringLiteral("HDD (%1)").arg(QString::fromStdString(record.parameters.sourceParameters.begin()->second))});
        }
        benchmark::DoNotOptimize(rows.size());
        anchor += seconds(start);

        start = Clock::now();
        Vantora::Device::Device device;
        int found = 0;
        for (const EventLog& record : *records) {
            // Counting the hits gives the look-ups a result that is used, and one device object
            // takes every answer.
            found += db->FindDevice(record.deviceID, device) ? 1 : 0;
        }
        benchmark::DoNotOptimize(found);
        lookup += seconds(start);
    }
    // The sums are in seconds over all iterations: 3 s over 10 iterations is reported as 300 ms.
    // The ratio needs no such division, since both sums cover the same iterations.
    const double iterations = static_cast<double>(state.iterations());
    state.counters["product_ms"] = product * 1000 / iterations;
    state.counters["anchor_ms"] = anchor * 1000 / iterations;
    state.counters["lookup_ms"] = lookup * 1000 / iterations;
    if (anchor > 0) {
        state.counters["vs_format_loop"] = product / anchor;
    }
}
// The benchmark's own time spans the pass, the anchor and the look-ups together, so the counters
// are the figures to compare. Real time is used because CPU time would by default leave out work
// done on other threads.
BENCHMARK(BM_SystemLogPass)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    // Done before the application object and the singletons exist, so that whatever they look up
    // under the home directory is already the temporary one.
    if (!Vantora::Test::UseTemporaryHome(home)) {
        return 2;
    }
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Vantora");
    QCoreApplication::setApplicationName("VantoraViewer");
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    spdlog::set_level(spdlog::level::warn);
    EventLogThread::registerQml();
    QLocaleManager::Instance()->setLocale("English");

    auto service = std::make_shared<Vantora::Test::ScriptedCoreService>();
    QCoreServiceManager* bridge = QCoreServiceManager::CreateInstance(service);
    bridge->Start();
    QObject receiver;
    bridge->Login("admin", "x", &receiver, nullptr);
    // The event is emitted only once the bridge has asked for the event service, which follows the
    // login.
    service->WaitCalls("StartEventService", 1);
    service->Emit(Recorders());
    service->Drain();
    // No event loop runs in main, so events posted to this thread are delivered by hand before the
    // benchmark reads the cache.
    QCoreApplication::sendPostedEvents();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    bridge->Stop();
    // Delivers what stopping the bridge may have posted while the instance still exists; Release
    // comes after it.
    QCoreApplication::sendPostedEvents();
    QCoreServiceManager::Release();
    return 0;
}
