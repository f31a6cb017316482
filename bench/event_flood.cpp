// A recorder's event flood through the service: BM_DeviceEventFlood/N pushes N motion
// toggles of 16 channels from four device threads into a started engine with a logged-in
// user, and waits until each channel's last start has reached the user. The anchor is what
// the same events cost when each waits as a job of its own (a std::function holding it in a
// queue), as one post per event onto the request strand did. Counters: the engine's peak
// heap growth over the anchor's (`heap_ratio`, far below 1 when the flood is bounded), both
// in MB, the events pushed per second and the panel entries the user received.
//
// BM_ProgramEventFloodSoak: the release program itself, logged in automatically on an Xvfb
// display with the recorder simulator registered, while the simulator floods motion toggles
// of its 16 channels (VANTORA_BENCH_FLOOD_PARTS parts a second, every part toggling every
// channel; 2000 by default, 32,000 events a second) for VANTORA_BENCH_FLOOD_SECONDS (30),
// then for VANTORA_BENCH_FLOOD_AFTER_SECONDS (60) more. Counters: the program's resident set
// before (`rss_start_MB`), its peak (`rss_peak_MB`) and at the end (`rss_after_MB`), and
// `rss_after_over_start`, near 1 when the memory the flood took has gone back. Registered only
// when VANTORA_BENCH_FLOOD_SECONDS is set, so the brief run of every benchmark skips it.
#include "CoreService.h"
#include "DummyDevice.h"
#include "EventFlood.h"
#include "HeapInUse.h"
#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TemporaryHome.h"
#include "TestPaths.h"
#include "XvfbDisplay.h"

#include "QLocalSettings.h"

#include "DeviceEvents.h"
#include "DeviceRequests.h"
#include "ServiceEvents.h"
#include "ServiceRequests.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <boost/asio/post.hpp>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Vantora;
using namespace Vantora::Core;

constexpr const char* kDevice = "flood-recorder";
constexpr int kChannels = 16;
constexpr int kThreads = 4;
constexpr std::int64_t kFinalTime = 4000000000000;
// The heap is read this seldom: reading it walks the allocator's lists.
constexpr std::int64_t kNoteEvery = 32768;
const std::string kPassword = "Fl00d!bench-pass";

// One application for the run, in a home of its own (no user file is touched).
void EnsureApplication() {
    struct Application {
        Application() {
            Test::UseTemporaryHome(home);
            spdlog::set_level(spdlog::level::warn);
            app = std::make_unique<QCoreApplication>(argc, argv.data());
            QCoreApplication::setOrganizationName("Vantora");
            QCoreApplication::setApplicationName("VantoraViewer");
        }
        QTemporaryDir home;
        int argc = 1;
        std::string name = "bench_event_flood";
        std::vector<char*> argv{name.data(), nullptr};
        std::unique_ptr<QCoreApplication> app;
    };
    static Application* application = new Application(); // alive past the run's static destructors
    (void)application;
}

// A connected 16-channel recorder that sends up whatever the benchmark gives it.
class FloodDevice : public Device::DummyDevice {
public:
    FloodDevice(boost::asio::io_context& context, const std::string& deviceID)
        : DummyDevice(context, deviceID, Device::Vxapi), m_context(context) {}

    void DeviceConnect(const std::shared_ptr<RequestBase>&, const ResponseHandler& callback) override {
        auto connected = std::make_shared<Device::DeviceConnectResponse>();
        Device::Device& device = connected->device;
        device.deviceID = kDevice;
        device.model = "FLOOD-16";
        device.macAddress = "00:16:6c:00:05:01";
        device.deviceType = Device::Recorder;
        device.connectInfo.host = "127.0.0.1";
        connected->deviceStatus.deviceID = kDevice;
        connected->deviceStatus.status = Device::Connected;
        connected->deviceProfileInfo.deviceID = kDevice;
        for (int i = 1; i <= kChannels; ++i) {
            Device::Device::Channel channel;
            channel.deviceID = kDevice;
            channel.channelID = std::to_string(i);
            device.channels[channel.channelID] = channel;
        }
        boost::asio::post(m_context, [callback, connected] { callback(connected); });
    }
    void SetDeviceEventHandler(const Device::DeviceEventHandler& handler) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_handler = handler;
    }
    Device::DeviceEventHandler Handler() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_handler;
    }

private:
    boost::asio::io_context& m_context;
    std::mutex m_mutex;
    Device::DeviceEventHandler m_handler;
};

std::shared_ptr<ResponseBase> Call(ICoreService& service,
                                   void (ICoreService::*operation)(const std::shared_ptr<RequestBase>&,
                                                                   const ResponseHandler&),
                                   const std::shared_ptr<RequestBase>& request) {
    request->userID = "admin";
    auto answer = std::make_shared<std::promise<std::shared_ptr<ResponseBase>>>();
    auto future = answer->get_future();
    (service.*operation)(request, [answer](const std::shared_ptr<ResponseBase>& response) {
        answer->set_value(response);
    });
    if (future.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        throw std::runtime_error("the service did not answer");
    }
    return future.get();
}

class FloodedService {
public:
    FloodedService() {
        EnsureApplication();
        CoreService::Options options;
        options.deviceClientFactory = [this](CoreService& service, const std::string& deviceID) {
            auto device = std::make_shared<FloodDevice>(service.deviceIoContext(), deviceID);
            m_device = device;
            return device;
        };
        m_service = std::make_shared<CoreService>(std::move(options));
        m_service->Start();
        auto setup = std::make_shared<SetupServiceRequest>();
        setup->password = kPassword;
        Call(*m_service, &ICoreService::SetupService, setup);
        auto login = std::make_shared<LoginRequest>();
        login->password = kPassword;
        if (Call(*m_service, &ICoreService::Login, login)->errorCode != NoError) {
            throw std::runtime_error("login failed");
        }
        auto add = std::make_shared<AddDeviceRequest>();
        add->deviceID = kDevice;
        add->connectionInfo.host = "127.0.0.1";
        if (Call(*m_service, &ICoreService::AddDevice, add)->errorCode != NoError) {
            throw std::runtime_error("the device was not added");
        }
        auto start = std::make_shared<StartEventServiceRequest>();
        start->eventHandler = m_panel.Handler();
        Call(*m_service, &ICoreService::StartEventService, start);
    }
    ~FloodedService() { m_service->Stop(); }

    Device::DeviceEventHandler Handler() {
        const auto device = m_device.lock();
        return device ? device->Handler() : Device::DeviceEventHandler();
    }
    std::size_t Panels() const { return m_panel.Count(); }
    // Until every channel's final start has reached the user.
    bool WaitForFinals(std::int64_t round) const {
        return m_panel.WaitForLatest(
            kChannels, [round](int channel) { return kFinalTime + round * 100 + channel; }, std::chrono::minutes(5));
    }

private:
    Test::PanelTally m_panel;
    std::weak_ptr<FloodDevice> m_device;
    std::shared_ptr<CoreService> m_service;
};

void BM_DeviceEventFlood(benchmark::State& state) {
    const std::int64_t events = state.range(0);
    FloodedService service;
    const Device::DeviceEventHandler send = service.Handler();
    if (!send) {
        state.SkipWithError("no device client");
        return;
    }
    double productPeakMB = 0;
    double anchorPeakMB = 0;
    double pushSeconds = 0;
    std::int64_t round = 0;
    for (auto _ : state) {
        ++round;
        // The anchor: every event held as a job of its own until a strand would take it.
        {
            const std::size_t before = Test::HeapInUse();
            std::size_t peak = before;
            std::mutex mutex;
            std::deque<std::function<void()>> jobs;
            Test::FloodMotion(
                kDevice, kChannels, kThreads, events,
                [&](const std::shared_ptr<Device::DeviceAlarmEvent>& event) {
                    std::lock_guard<std::mutex> lock(mutex);
                    jobs.emplace_back([event] { benchmark::DoNotOptimize(event->data); });
                },
                [&] {
                    std::lock_guard<std::mutex> lock(mutex);
                    peak = std::max(peak, Test::HeapInUse());
                },
                kNoteEvery);
            anchorPeakMB = std::max(anchorPeakMB, static_cast<double>(peak - before) / (1 << 20));
        }
        const std::size_t before = Test::HeapInUse();
        std::atomic<std::size_t> peak{before};
        const auto note = [&peak] {
            const std::size_t now = Test::HeapInUse();
            std::size_t seen = peak.load();
            while (now > seen && !peak.compare_exchange_weak(seen, now)) {
            }
        };
        const auto begin = std::chrono::steady_clock::now();
        Test::FloodMotion(kDevice, kChannels, kThreads, events, send, note, kNoteEvery);
        pushSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        for (int channel = 1; channel <= kChannels; ++channel) {
            send(Test::MotionToggle(kDevice, channel, true, kFinalTime + round * 100 + channel));
        }
        if (!service.WaitForFinals(round)) {
            state.SkipWithError("the last states did not reach the user");
            return;
        }
        note();
        productPeakMB = std::max(productPeakMB, static_cast<double>(peak.load() - before) / (1 << 20));
    }
    state.counters["heap_peak_MB"] = productPeakMB;
    state.counters["anchor_heap_peak_MB"] = anchorPeakMB;
    state.counters["heap_ratio"] = anchorPeakMB > 0 ? productPeakMB / anchorPeakMB : 0;
    state.counters["events_per_s"] =
        pushSeconds > 0 ? static_cast<double>(events) * static_cast<double>(round) / pushSeconds : 0;
    state.counters["panel_entries"] = static_cast<double>(service.Panels());
}

BENCHMARK(BM_DeviceEventFlood)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

double EnvNumber(const char* name, double fallback) {
    const char* text = std::getenv(name);
    const double value = text != nullptr ? std::atof(text) : 0;
    return value > 0 ? value : fallback;
}

// The resident set of a process, in MB; 0 when it is gone.
double ResidentMB(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
        }
    }
    return 0;
}

// The program's data folder made ready as a person leaves it: set up, the simulator
// registered, the licence agreed and the login saved for the automatic login.
bool PrepareProgramData(const QString& home, const Test::RecorderSimProcess& recorder, std::string& error) {
    EnsureApplication();
    const QByteArray formerData = qgetenv("XDG_DATA_HOME");
    const QString formerOrganization = QCoreApplication::organizationName();
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + "/data"));
    QCoreApplication::setOrganizationName("Marqen Stavlor");
    bool ok = false;
    {
        auto service = std::make_shared<CoreService>();
        service->Start();
        auto setup = Test::RecorderSimSetup::SetupRequest();
        Call(*service, &ICoreService::SetupService, setup);
        auto login = Test::RecorderSimSetup::AdminLogin();
        if (Call(*service, &ICoreService::Login, login)->errorCode != NoError) {
            error = "the administrator's login failed";
        } else if (Call(*service, &ICoreService::AddDevice, Test::RecorderSimSetup::AddRecorderRequest(recorder))
                       ->errorCode != NoError) {
            error = "the simulator could not be registered";
        } else {
            ok = true;
        }
        service->Stop();
    }
    if (ok) {
        QLocalSettings settings(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
                                    "/viewer_settings.ini",
                                QSettings::IniFormat, nullptr);
        settings.loadSetting();
        settings.setLicenseAgreed();
        settings.setLoginId(QString::fromStdString(Test::RecorderSimSetup::kAdminID));
        settings.setId(QString::fromStdString(Test::RecorderSimSetup::kAdminID));
        settings.setPassword(QString::fromStdString(Test::RecorderSimSetup::kAdminPassword));
        settings.setSavePassword(true);
        settings.setAutoLogin(true);
        settings.saveSetting();
    }
    qputenv("XDG_DATA_HOME", formerData);
    QCoreApplication::setOrganizationName(formerOrganization);
    return ok;
}

void BM_ProgramEventFloodSoak(benchmark::State& state) {
    const int floodSeconds = static_cast<int>(EnvNumber("VANTORA_BENCH_FLOOD_SECONDS", 30));
    const int afterSeconds = static_cast<int>(EnvNumber("VANTORA_BENCH_FLOOD_AFTER_SECONDS", 60));
    const int parts = static_cast<int>(EnvNumber("VANTORA_BENCH_FLOOD_PARTS", 2000));
    constexpr int kSimChannels = 16;
    double start = 0;
    double peak = 0;
    double after = 0;
    for (auto _ : state) {
        Test::TempDir dir;
        Test::RecorderSimProcess recorder;
        std::string error;
        Test::RecorderSimSetup::Options options;
        options.channels = kSimChannels;
        options.rtsp = false;
        if (!Test::RecorderSimSetup::StartRecorder(recorder, dir, options, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        QTemporaryDir home;
        if (!PrepareProgramData(home.path(), recorder, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        Test::XvfbDisplay display;
        if (!display.Start()) {
            state.SkipWithError(display.error().c_str());
            return;
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_DATA_HOME", home.path() + "/data");
        env.insert("XDG_CONFIG_HOME", home.path() + "/config");
        env.insert("XDG_CACHE_HOME", home.path() + "/cache");
        env.insert("XDG_RUNTIME_DIR", home.path());
        env.insert("DISPLAY", QString::fromStdString(display.display()));
        env.insert("QT_QPA_PLATFORM", "xcb");
        QProcess program;
        program.setProcessEnvironment(env);
        program.setStandardOutputFile(home.path() + "/stdout.txt");
        program.setStandardErrorFile(home.path() + "/stderr.txt");
        program.start(QStringLiteral(VANTORA_VIEWER_PROGRAM), QStringList());
        if (!program.waitForStarted(10000) || !recorder.WaitForEventStreams(1, std::chrono::seconds(120))) {
            state.SkipWithError("the program did not connect the simulator");
            return;
        }
        // Logged in, with the user's event service started: the events reach the window.
        const auto loggedIn = [&] {
            QFile console(home.path() + "/stdout.txt");
            return console.open(QIODevice::ReadOnly) && console.readAll().contains("Start FullInfoEvent for user=admin");
        };
        for (int i = 0; i < 120 && !loggedIn() && program.state() == QProcess::Running; ++i) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        if (!loggedIn()) {
            state.SkipWithError("the program did not log in");
            return;
        }
        // Past the start, the automatic login and the first window's allocations.
        const auto sampleFor = [&](int seconds, double& maximum) {
            std::vector<double> samples;
            for (int i = 0; i < seconds && program.state() == QProcess::Running; ++i) {
                std::this_thread::sleep_for(std::chrono::seconds(1));
                samples.push_back(ResidentMB(program.processId()));
                maximum = std::max(maximum, samples.back());
            }
            return samples;
        };
        double ignored = 0;
        sampleFor(20, ignored);
        std::vector<double> before = sampleFor(5, ignored);
        std::sort(before.begin(), before.end());
        start = before.empty() ? 0 : before[before.size() / 2];
        peak = start;
        if (recorder.Control("flood MotionDetection " + std::to_string(kSimChannels) + " " + std::to_string(parts) +
                             " " + std::to_string(floodSeconds)) != "OK") {
            state.SkipWithError("the simulator refused the flood");
            return;
        }
        sampleFor(floodSeconds, peak);
        std::vector<double> end = sampleFor(afterSeconds, peak);
        if (program.state() != QProcess::Running || end.size() < 5) {
            state.SkipWithError("the program ended during the flood");
            return;
        }
        std::vector<double> last(end.end() - 5, end.end());
        std::sort(last.begin(), last.end());
        after = last[2];
        program.kill();
        program.waitForFinished(10000);
    }
    state.counters["rss_start_MB"] = start;
    state.counters["rss_peak_MB"] = peak;
    state.counters["rss_after_MB"] = after;
    state.counters["rss_after_over_start"] = start > 0 ? after / start : 0;
    state.counters["flood_events_per_s"] = static_cast<double>(parts) * kSimChannels;
}

const bool kSoakRegistered = [] {
    if (std::getenv("VANTORA_BENCH_FLOOD_SECONDS") != nullptr) {
        benchmark::RegisterBenchmark("BM_ProgramEventFloodSoak", BM_ProgramEventFloodSoak)
            ->Unit(benchmark::kSecond)
            ->Iterations(1)
            ->UseRealTime();
    }
    return true;
}();

} // namespace
