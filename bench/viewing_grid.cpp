// The viewing grid with 16, 36 and 64 live tiles of one channel of the recorder simulator,
// which plays a 1080p H.264 clip (made by ffmpeg from testsrc2 in a temporary folder), in a
// real window on an Xvfb display over the real bridge and service: the service fans the one
// RTSP stream out to every tile, and each tile decodes it with its own decoder. Measured over
// a fixed window once every tile plays: the process CPU time per shown frame and the frames
// shown per tile and second, against as many concurrent `ffmpeg -i clip -f null -` decodes
// of the clip file ("cpu_ratio": our CPU per shown frame over ffmpeg's per decoded frame).
#include "PeerProcess.h"
#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "RtspTestServer.h"
#include "TemporaryHome.h"
#include "TestPaths.h"
#include "XvfbDisplay.h"

#include "Player/VantoraMediaPlayer.h"
#include "VantoraLanguageResources.h"
#include "VantoraStyleResources.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVariantMap>

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Vantora;
using Media::VantoraMediaPlayer;
using Clock = std::chrono::steady_clock;

constexpr int kClipFrames = 75;  // three seconds at 25 frames a second
constexpr auto kWindow = std::chrono::seconds(2);

bool Pump(const std::function<bool()>& done, std::chrono::milliseconds bound) {
    const auto deadline = Clock::now() + bound;
    while (!done()) {
        if (Clock::now() > deadline) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// An X server, a GUI application, the simulator with one channel of the 1080p clip, and the
// service with the simulator registered; all gone at exit.
struct World {
    World() {
        spdlog::set_level(spdlog::level::warn);
        if (!Test::UseTemporaryHome(home)) {
            throw std::runtime_error("temporary home");
        }
        if (!display.Start()) {
            throw std::runtime_error(display.error());
        }
        ::setenv("DISPLAY", display.display().c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        static int argc = 1;
        static char arg0[] = "bench_viewing_grid";
        static char* argv[] = {arg0, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
        clip = dir.file("clip-1080p.h264");
        if (!Test::MakeMediaFile(clip, {"-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=25", "-t", "3", "-c:v",
                                        "libx264", "-preset", "veryfast", "-g", "25", "-bf", "0", "-pix_fmt",
                                        "yuv420p", "-x264-params", "slices=1", "-f", "h264"})) {
            throw std::runtime_error("ffmpeg could not make the clip");
        }
        if (!recorder.Start({"--channels", "1", "--rtsp-port", "0", "--rtsp-clip", clip})) {
            throw std::runtime_error("recorder simulator: " + recorder.error());
        }
        initVantoraStyleResources();
        initVantoraLanguageResources();
        VantoraMediaPlayer::registerQml();
        QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
        bridge = QCoreServiceManager::Instance();
        bridge->Start();
        if (!ask(&Core::ICoreService::SetupService, Test::RecorderSimSetup::SetupRequest())) {
            throw std::runtime_error("service set-up");
        }
        int answers = 0;
        bridge->Login(QString::fromStdString(Test::RecorderSimSetup::kAdminID),
                      QString::fromStdString(Test::RecorderSimSetup::kAdminPassword), &receiver,
                      [&](const QCoreServiceReplyPtr&) { ++answers; });
        if (!Pump([&] { return answers == 1; }, std::chrono::seconds(30))) {
            throw std::runtime_error("login");
        }
        auto add = Test::RecorderSimSetup::AddRecorderRequest(recorder);
        if (!ask(&Core::ICoreService::AddDevice, add)) {
            throw std::runtime_error("device registration");
        }
        deviceID = QString::fromStdString(add->deviceID);
        const bool online = Pump(
            [&] {
                Device::ChannelStatus status;
                return bridge->DB()->FindChannelStatus(add->deviceID, "1", status) &&
                       (status.status == 2 || status.status == 4);
            },
            std::chrono::seconds(60));
        if (!online) {
            throw std::runtime_error("the simulated channel did not come up");
        }
        gridQml = QDir(home.path()).filePath("grid.qml");
        QFile qml(gridQml);
        qml.open(QIODevice::WriteOnly);
        qml.write("import VantoraMediaFramework 1.0\nViewingGrid { width: 1280; height: 720; sleepModeDuration: 0 }\n");
    }
    ~World() {
        bridge->Stop();
        QCoreApplication::processEvents();
        QCoreServiceManager::Release();
        recorder.Stop();
        // The GUI application stays to the process's end: World goes with the exit handlers,
        // after Qt Quick's own statics, which the application's destructor would still use.
        (void)app.release();
    }

    bool ask(QCoreServiceManager::Operation operation, const std::shared_ptr<RequestBase>& request) {
        bool ok = false;
        bool done = false;
        bridge->RequestToCoreService(operation, &receiver, request, [&](const QCoreServiceReplyPtr& reply) {
            ok = reply->responseData->errorCode == NoError;
            done = true;
        });
        return Pump([&] { return done; }, std::chrono::seconds(30)) && ok;
    }

    QTemporaryDir home;
    Test::XvfbDisplay display;
    std::unique_ptr<QGuiApplication> app;
    Test::TempDir dir;
    std::string clip;
    Test::RecorderSimProcess recorder;
    QCoreServiceManager* bridge = nullptr;
    QObject receiver;
    QString deviceID;
    QString gridQml;
};

World& world() {
    static World w;
    return w;
}

double CpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The children's CPU seconds of `count` concurrent ffmpeg decodes of the clip.
double FfmpegCpuSeconds(const std::string& path, int count) {
    const double before = CpuSeconds(RUSAGE_CHILDREN);
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            execlp("ffmpeg", "ffmpeg", "-nostdin", "-loglevel", "error", "-i", path.c_str(), "-f", "null", "-",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            throw std::runtime_error("ffmpeg could not decode the clip");
        }
    }
    return CpuSeconds(RUSAGE_CHILDREN) - before;
}

void BM_GridLiveTiles1080p(benchmark::State& state) {
    const int tiles = static_cast<int>(state.range(0));
    World& w = world();
    double ours = 0;
    double theirs = 0;
    double shownPerTileSecond = 0;
    long long shown = 0;
    for (auto _ : state) {
        auto view = std::make_unique<QQuickView>();
        view->engine()->addImportPath(QStringLiteral("qrc:/"));
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(1280, 720);
        view->setSource(QUrl::fromLocalFile(w.gridQml));
        QQuickItem* grid = view->rootObject();
        if (grid == nullptr) {
            state.SkipWithError("the grid did not load");
            return;
        }
        view->show();
        QVariantList entries;
        for (int i = 0; i < tiles; ++i) {
            entries.append(QVariantMap{{"itemTypeId", 0}, {"itemId", w.deviceID}, {"subId", QStringLiteral("1")}});
        }
        QMetaObject::invokeMethod(grid, "addOpenItems", Q_ARG(QVariant, entries), Q_ARG(QVariant, false),
                                  Q_ARG(QVariant, -1), Q_ARG(QVariant, -1));
        std::vector<VantoraMediaPlayer*> players;
        for (const QVariant& tile : grid->property("gridItems").toList()) {
            players.push_back(tile.value<QObject*>()->property("player").value<VantoraMediaPlayer*>());
        }
        const bool playing = static_cast<int>(players.size()) == tiles && Pump(
            [&] {
                for (VantoraMediaPlayer* p : players) {
                    if (p->status() != VantoraMediaPlayer::Loaded || p->position() == 0) {
                        return false;
                    }
                }
                return true;
            },
            std::chrono::seconds(120));
        if (!playing) {
            state.SkipWithError("not every tile played");
            return;
        }
        long long frames = 0;
        std::vector<QMetaObject::Connection> counters;
        for (VantoraMediaPlayer* p : players) {
            counters.push_back(QObject::connect(p, &VantoraMediaPlayer::positionChanged, [&frames] { ++frames; }));
        }
        const double before = CpuSeconds(RUSAGE_SELF);
        QElapsedTimer elapsed;
        elapsed.start();
        Pump([] { return false; }, std::chrono::duration_cast<std::chrono::milliseconds>(kWindow));
        const double seconds = elapsed.elapsed() / 1000.0;
        const double cpu = CpuSeconds(RUSAGE_SELF) - before;
        for (const auto& c : counters) {
            QObject::disconnect(c);
        }
        QMetaObject::invokeMethod(grid, "cleanUp");
        // The tiles fade out, close their players and go.
        Pump([] { return false; }, std::chrono::milliseconds(500));
        view.reset();
        QCoreApplication::processEvents();
        if (frames == 0) {
            state.SkipWithError("no frame shown");
            return;
        }
        ours += cpu / double(frames);
        shown += frames;
        shownPerTileSecond += double(frames) / tiles / seconds;
        theirs += FfmpegCpuSeconds(w.clip, tiles) / double(tiles * kClipFrames);
    }
    const double n = double(state.iterations());
    state.counters["cpu_ms_per_frame"] = 1000 * ours / n;
    state.counters["ffmpeg_cpu_ms_per_frame"] = 1000 * theirs / n;
    state.counters["cpu_ratio"] = ours / theirs;
    state.counters["frames_per_tile_s"] = shownPerTileSecond / n;
    state.counters["frames"] = double(shown) / n;
}

} // namespace

BENCHMARK(BM_GridLiveTiles1080p)->Arg(16)->Arg(36)->Arg(64)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
