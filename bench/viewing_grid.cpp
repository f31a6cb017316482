// The viewing grid live, in a real window on an Xvfb display over the real bridge and service,
// with one channel of the recorder simulator playing a 1080p H.264 clip (made by ffmpeg from
// testsrc2 in a temporary folder, looped by the simulator). The service fans the one RTSP
// stream out to every tile, and each tile decodes it with its own decoder.
//
// BM_GridLiveTiles1080p/16,36,64: over a window once every tile plays and the guide lines
// have hidden (5 s; the environment variable VANTORA_BENCH_GRID_WINDOW_S sets another), the
// process CPU time per shown frame, the frames shown per tile and second and the frames
// dropped (the stream's 25 per tile and second that no tile showed), against as many
// concurrent `ffmpeg -i clip -f null -` decodes at ffmpeg's steady rate: each decodes the
// clip once and, in a second round, the clip repeated five times; the difference of the two
// rounds over the frames between them is ffmpeg's CPU per frame without its start-up
// ("cpu_ratio": ours per shown frame over that; "media_ratio": the media threads' CPU alone,
// decoding to the surface's frame, over that). CPU per shown frame falls as frames are
// dropped (the window's drawing is shared by fewer of them), so the ratio holds only beside
// the rate actually shown ("frames_per_tile_s", "dropped_frames"); "cpu_ratio_decoded" is
// ours per decoded frame (every picture a tile's frame source delivered), and the drops are
// split into those never decoded ("dropped_before_decode") and those decoded but not shown
// ("dropped_after_decode"). Beside them the CPU per shown frame of the media, render, GUI
// and other threads and the render threads' CPU per window frame drawn
// ("render_ms_per_display_frame": Mesa's software rasteriser on Xvfb, which the anchor does
// not have).
//
// BM_DropToFirstPicture: one channel dropped onto an empty grid until its first picture is
// presented, against `ffmpeg -rtsp_transport tcp -i URL -frames:v 1 -f null -` on the same
// channel of the same simulator (its wall time from start to exit), one after the other in
// each iteration ("ratio": our median over ffmpeg's). That anchor counts ffmpeg's process
// start and its stream analysis (half a second of probing by default) on its side only: a
// second one runs trimmed, with -probesize 32 and -analyzeduration 0, which opens the stream
// and decodes its first frame without the analysis ("ratio_trimmed").
//
// BM_GridLiveTilesSoak/16: 16 tiles for VANTORA_BENCH_SOAK_MINUTES minutes (at least 20 to
// tell a leak), the heap in use and the resident set sampled every 10 s; the slopes are
// fitted over the samples after the first minute. Registered only when that variable is set,
// so the brief run of every benchmark skips it.
#include "BenchLoad.h"
#include "PeerProcess.h"
#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "RtspTestServer.h"
#include "TemporaryHome.h"
#include "TestPaths.h"
#include "XvfbDisplay.h"

#include "Base/FrameSourceBase.h"
#include "Player/VantoraMediaPlayer.h"
#include "VantoraLanguageResources.h"
#include "VantoraStyleResources.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariantMap>

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Vantora;
using Media::VantoraMediaPlayer;
using Clock = std::chrono::steady_clock;

constexpr int kClipFrames = 75;   // three seconds at 25 frames a second
constexpr int kLongRepeats = 5;   // the anchor's long round: the clip five times over
constexpr double kStreamRate = 25;

double EnvSeconds(const char* name, double fallback) {
    const char* text = std::getenv(name);
    const double value = text != nullptr ? std::atof(text) : 0;
    return value > 0 ? value : fallback;
}

// Runs the event loop until `done` holds (checked every 10 ms) or the bound has passed. The
// GUI thread sleeps between events, as in the program: a loop spinning on processEvents()
// would be counted as the grid's CPU.
bool Pump(const std::function<bool()>& done, std::chrono::milliseconds bound) {
    const auto deadline = Clock::now() + bound;
    QEventLoop loop;
    QTimer check;
    bool result = false;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done()) {
            result = true;
            loop.quit();
        } else if (Clock::now() > deadline) {
            loop.quit();
        }
    });
    if (done()) {
        return true;
    }
    check.start(10);
    loop.exec();
    return result;
}

void PumpFor(std::chrono::milliseconds span) {
    QEventLoop loop;
    QTimer::singleShot(span, &loop, &QEventLoop::quit);
    loop.exec();
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

using Vantora::Bench::LoadAverage;

// CPU seconds of this process's threads by kind, from /proc/self/task: the media threads
// (the pool's decoding loops), the scene graph's rendering (its render thread and Mesa's
// llvmpipe threads), the GUI thread and all others (the service, Qt's helpers).
struct ThreadCpu {
    double media = 0;
    double render = 0;
    double gui = 0;
    double other = 0;

    static ThreadCpu Now() {
        ThreadCpu out;
        const double tick = double(sysconf(_SC_CLK_TCK));
        const QString self = QString::number(getpid());
        for (const QString& tid : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile file(QStringLiteral("/proc/self/task/") + tid + QStringLiteral("/stat"));
            if (!file.open(QIODevice::ReadOnly)) {
                continue;
            }
            const QByteArray line = file.readAll();
            const int open = line.indexOf('(');
            const int close = line.lastIndexOf(')');
            if (open < 0 || close < open) {
                continue;
            }
            const QByteArray name = line.mid(open + 1, close - open - 1);
            const QList<QByteArray> fields = line.mid(close + 2).split(' ');
            if (fields.size() < 13) {
                continue;
            }
            // Fields after the name start at the state (3rd field): utime and stime are 14th and 15th.
            const double seconds = (fields[11].toDouble() + fields[12].toDouble()) / tick;
            if (tid == self) {
                out.gui += seconds;
            } else if (name.startsWith("Thread (pooled)")) {
                out.media += seconds;
            } else if (name.startsWith("llvmpipe") || name.startsWith("QSGRenderThread")) {
                out.render += seconds;
            } else {
                out.other += seconds;
            }
        }
        return out;
    }
};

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
        // An Annex B stream repeated byte for byte is the same stream, longer.
        longClip = dir.file("clip-1080p-long.h264");
        {
            const std::string bytes = Test::ReadFile(clip);
            std::ofstream out(longClip, std::ios::binary);
            for (int i = 0; i < kLongRepeats; ++i) {
                out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            }
        }
        if (!recorder.Start({"--channels", "1", "--rtsp-port", "0", "--rtsp-clip", clip})) {
            throw std::runtime_error("recorder simulator: " + recorder.error());
        }
        rtspPort = recorder.rtspPort();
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

    // The live URL of the channel with a fresh session key, as the device client opens it.
    std::string liveUrl() {
        const std::string user = Test::RecorderSimSetup::kSimUser + ":" + Test::RecorderSimSetup::kSimPassword;
        const std::string command = "curl -s --digest -u " + user + " 'http://127.0.0.1:" +
                                    std::to_string(recorder.port()) +
                                    "/qjx-cgi/media.cgi?msubmenu=sessionkey&action=view'";
        std::string reply;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[256];
            while (fgets(buffer, sizeof(buffer), pipe) != nullptr) {
                reply += buffer;
            }
            pclose(pipe);
        }
        const auto at = reply.find("SessionKey=");
        if (at == std::string::npos) {
            throw std::runtime_error("no session key from the simulator: " + reply);
        }
        std::string key = reply.substr(at + 11);
        key.erase(key.find_last_not_of("\r\n ") + 1);
        return "rtsp://" + user + "@127.0.0.1:" + std::to_string(rtspPort) + "/LiveChannel/0/media.smp/session=" + key;
    }

    // Until the simulator serves no RTSP session: the next open starts a stream of its own.
    bool waitForNoStream() { return recorder.Control("wait-rtsp-sessions 0 30000").rfind("OK", 0) == 0; }

    QTemporaryDir home;
    Test::XvfbDisplay display;
    std::unique_ptr<QGuiApplication> app;
    Test::TempDir dir;
    std::string clip;
    std::string longClip;
    unsigned short rtspPort = 0;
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

// The children's CPU seconds of `count` concurrent runs of `args` (argv without "ffmpeg");
// the longest wall time of one in `wall` when asked for.
double RunFfmpegs(const std::vector<std::string>& args, int count, double* wall = nullptr) {
    std::vector<std::string> full = {"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error"};
    full.insert(full.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : full) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    const double before = CpuSeconds(RUSAGE_CHILDREN);
    const auto start = Clock::now();
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            execvp("ffmpeg", argv.data());
            _exit(127);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            throw std::runtime_error("ffmpeg failed");
        }
    }
    if (wall != nullptr) {
        *wall = std::chrono::duration<double>(Clock::now() - start).count();
    }
    return CpuSeconds(RUSAGE_CHILDREN) - before;
}

struct FfmpegRate {
    double steadyPerFrame = 0;  // CPU seconds per frame without the start-up
    double startup = 0;         // CPU seconds of one process's start-up and end
};

// `count` concurrent decodes of the clip, then of the long clip: the difference is the steady
// decoding of (kLongRepeats - 1) clips per process.
FfmpegRate FfmpegSteadyRate(const World& w, int count) {
    const double shortRound = RunFfmpegs({"-i", w.clip, "-f", "null", "-"}, count);
    const double longRound = RunFfmpegs({"-i", w.longClip, "-f", "null", "-"}, count);
    FfmpegRate rate;
    rate.steadyPerFrame = (longRound - shortRound) / double(count * (kLongRepeats - 1) * kClipFrames);
    rate.startup = shortRound / count - rate.steadyPerFrame * kClipFrames;
    return rate;
}

// A grid window with `tiles` live tiles of the channel, every one playing once open() is true.
class LiveGrid {
public:
    bool open(World& w, int tiles, std::string& error) {
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/"));
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->resize(1280, 720);
        m_view->setSource(QUrl::fromLocalFile(w.gridQml));
        m_grid = m_view->rootObject();
        if (m_grid == nullptr) {
            error = "the grid did not load";
            return false;
        }
        m_view->show();
        QObject::connect(m_view.get(), &QQuickWindow::frameSwapped, m_view.get(), [this] { ++m_swapped; },
                         Qt::DirectConnection);
        QVariantList entries;
        for (int i = 0; i < tiles; ++i) {
            entries.append(QVariantMap{{"itemTypeId", 0}, {"itemId", w.deviceID}, {"subId", QStringLiteral("1")}});
        }
        m_openedAt = Clock::now();
        QMetaObject::invokeMethod(m_grid, "addOpenItems", Q_ARG(QVariant, entries), Q_ARG(QVariant, false),
                                  Q_ARG(QVariant, -1), Q_ARG(QVariant, -1));
        for (const QVariant& tile : m_grid->property("gridItems").toList()) {
            m_players.push_back(tile.value<QObject*>()->property("player").value<VantoraMediaPlayer*>());
        }
        if (static_cast<int>(m_players.size()) != tiles) {
            error = "not every tile was made";
            return false;
        }
        for (VantoraMediaPlayer* p : m_players) {
            m_connections.push_back(QObject::connect(p, &VantoraMediaPlayer::positionChanged, [this] { ++m_shown; }));
            // Counted where the frame source hands the decoded picture on, on its media thread.
            m_connections.push_back(QObject::connect(
                p, &VantoraMediaPlayer::mediaSourceChanged, p, [this, p] { followSource(p->mediaSource()); },
                Qt::DirectConnection));
            followSource(p->mediaSource());
            m_connections.push_back(QObject::connect(p, &VantoraMediaPlayer::firstVideoFrame, [this] {
                if (++m_first == static_cast<int>(m_players.size())) {
                    m_allFirstAt = Clock::now();
                }
                if (m_first == 1) {
                    m_firstAt = Clock::now();
                }
            }));
        }
        const bool playing = Pump(
            [&] {
                for (VantoraMediaPlayer* p : m_players) {
                    if (p->status() != VantoraMediaPlayer::Loaded || p->position() == 0) {
                        return false;
                    }
                }
                return true;
            },
            std::chrono::seconds(120));
        if (!playing) {
            error = "not every tile played";
            return false;
        }
        return true;
    }

    // Until the grid is as it stays without a pointer: its guide lines, a full-window shader
    // beneath the tiles, hide 5 s after the last fit and fade out in 400 ms.
    bool settle() {
        const bool hidden = Pump([&] { return !m_grid->property("gridLineVisible").toBool(); }, std::chrono::seconds(15));
        PumpFor(std::chrono::milliseconds(500));
        return hidden;
    }

    // The seconds from the open to the first picture presented by the first tile.
    double firstPictureSeconds() {
        Pump([&] { return m_first > 0; }, std::chrono::seconds(30));
        return m_first > 0 ? std::chrono::duration<double>(m_firstAt - m_openedAt).count() : -1;
    }

    long long shown() const { return m_shown; }
    // Pictures the tiles' frame sources decoded and handed on.
    long long decoded() const { return m_decoded.load(); }
    // Frames the window's scene graph rendered and swapped.
    long long displayFrames() const { return m_swapped.load(); }
    const std::vector<VantoraMediaPlayer*>& players() const { return m_players; }

    void close() {
        for (const auto& c : m_connections) {
            QObject::disconnect(c);
        }
        m_connections.clear();
        if (m_grid != nullptr) {
            QMetaObject::invokeMethod(m_grid, "cleanUp");
        }
        // The tiles fade out, close their players and go.
        PumpFor(std::chrono::milliseconds(500));
        m_players.clear();
        m_grid = nullptr;
        m_view.reset();
        QCoreApplication::processEvents();
    }
    ~LiveGrid() { close(); }

private:
    void followSource(Media::FrameSourceBase* source) {
        if (source == nullptr || m_followed.contains(source)) {
            return;
        }
        m_followed.insert(source);
        m_connections.push_back(QObject::connect(source, &Media::FrameSourceBase::newVideoFrame, source,
                                                 [this] { ++m_decoded; }, Qt::DirectConnection));
    }

    std::unique_ptr<QQuickView> m_view;
    QQuickItem* m_grid = nullptr;
    std::vector<VantoraMediaPlayer*> m_players;
    std::vector<QMetaObject::Connection> m_connections;
    long long m_shown = 0;
    std::atomic<long long> m_decoded{0};
    QSet<Media::FrameSourceBase*> m_followed;
    std::atomic<long long> m_swapped{0};
    int m_first = 0;
    Clock::time_point m_openedAt;
    Clock::time_point m_firstAt;
    Clock::time_point m_allFirstAt;
};

void BM_GridLiveTiles1080p(benchmark::State& state) {
    const int tiles = static_cast<int>(state.range(0));
    const double window = EnvSeconds("VANTORA_BENCH_GRID_WINDOW_S", 5);
    World& w = world();
    std::vector<double> ours;
    std::vector<double> theirs;
    std::vector<double> ratios;
    std::vector<double> startups;
    std::vector<double> rates;
    std::vector<double> dropped;
    std::vector<double> displayRates;
    std::vector<double> media, render, gui, other;
    std::vector<double> renderPerDisplay;  // the scene graph's CPU per rendered window frame
    std::vector<double> mediaRatios;
    std::vector<double> decodedRates, droppedBeforeDecode, droppedAfterDecode, decodedRatios;
    const double load = LoadAverage();
    for (auto _ : state) {
        double cpu = 0;
        double seconds = 0;
        long long frames = 0;
        long long decodedFrames = 0;
        {
            LiveGrid grid;
            std::string error;
            if (!grid.open(w, tiles, error)) {
                state.SkipWithError(error.c_str());
                return;
            }
            if (!grid.settle()) {
                state.SkipWithError("the guide lines did not hide");
                return;
            }
            const long long shownBefore = grid.shown();
            const long long decodedBefore = grid.decoded();
            const long long displayBefore = grid.displayFrames();
            const ThreadCpu threadsBefore = ThreadCpu::Now();
            const double before = CpuSeconds(RUSAGE_SELF);
            QElapsedTimer elapsed;
            elapsed.start();
            PumpFor(std::chrono::milliseconds(static_cast<long long>(window * 1000)));
            seconds = elapsed.nsecsElapsed() / 1e9;
            cpu = CpuSeconds(RUSAGE_SELF) - before;
            const ThreadCpu threadsAfter = ThreadCpu::Now();
            frames = grid.shown() - shownBefore;
            decodedFrames = grid.decoded() - decodedBefore;
            if (frames > 0) {
                media.push_back((threadsAfter.media - threadsBefore.media) / double(frames));
                render.push_back((threadsAfter.render - threadsBefore.render) / double(frames));
                gui.push_back((threadsAfter.gui - threadsBefore.gui) / double(frames));
                other.push_back((threadsAfter.other - threadsBefore.other) / double(frames));
            }
            displayRates.push_back(double(grid.displayFrames() - displayBefore) / seconds);
            if (grid.displayFrames() > displayBefore) {
                renderPerDisplay.push_back((threadsAfter.render - threadsBefore.render) /
                                           double(grid.displayFrames() - displayBefore));
            }
        }
        if (frames == 0) {
            state.SkipWithError("no frame shown");
            return;
        }
        const FfmpegRate anchor = FfmpegSteadyRate(w, tiles);
        ours.push_back(cpu / double(frames));
        theirs.push_back(anchor.steadyPerFrame);
        ratios.push_back(ours.back() / theirs.back());
        if (!media.empty()) {
            mediaRatios.push_back(media.back() / theirs.back());  // decode to surface alone
        }
        startups.push_back(anchor.startup);
        rates.push_back(double(frames) / tiles / seconds);
        dropped.push_back(std::max(0.0, kStreamRate * tiles * seconds - double(frames)));
        decodedRates.push_back(double(decodedFrames) / tiles / seconds);
        droppedBeforeDecode.push_back(std::max(0.0, kStreamRate * tiles * seconds - double(decodedFrames)));
        droppedAfterDecode.push_back(std::max(0.0, double(decodedFrames - frames)));
        if (decodedFrames > 0) {
            decodedRatios.push_back(cpu / double(decodedFrames) / theirs.back());
        }
    }
    state.counters["cpu_ms_per_frame"] = 1000 * Median(ours);
    state.counters["ffmpeg_steady_cpu_ms_per_frame"] = 1000 * Median(theirs);
    state.counters["ffmpeg_startup_cpu_ms"] = 1000 * Median(startups);
    state.counters["cpu_ratio"] = Median(ratios);
    state.counters["frames_per_tile_s"] = Median(rates);
    state.counters["dropped_frames"] = Median(dropped);
    state.counters["cpu_ratio_decoded"] = Median(decodedRatios);
    state.counters["decoded_frames_per_tile_s"] = Median(decodedRates);
    state.counters["dropped_before_decode"] = Median(droppedBeforeDecode);
    state.counters["dropped_after_decode"] = Median(droppedAfterDecode);
    state.counters["display_frames_per_s"] = Median(displayRates);
    state.counters["media_ms_per_frame"] = 1000 * Median(media);
    state.counters["render_ms_per_frame"] = 1000 * Median(render);
    state.counters["render_ms_per_display_frame"] = 1000 * Median(renderPerDisplay);
    state.counters["media_ratio"] = Median(mediaRatios);
    state.counters["gui_ms_per_frame"] = 1000 * Median(gui);
    state.counters["other_ms_per_frame"] = 1000 * Median(other);
    state.counters["load_1min"] = load;
}

// Arg 0: the channel streams to no other tile, so the service opens its stream afresh; arg 1:
// another window shows the channel already, and the new tile joins that stream wherever it is
// between two key frames.
void BM_DropToFirstPicture(benchmark::State& state) {
    const bool joined = state.range(0) == 1;
    World& w = world();
    std::vector<double> ours;
    std::vector<double> theirs;
    std::vector<double> trimmed;
    for (auto _ : state) {
        if (!w.waitForNoStream()) {
            state.SkipWithError("the simulator still streams");
            return;
        }
        {
            std::string error;
            LiveGrid watching;
            if (joined && !watching.open(w, 1, error)) {
                state.SkipWithError(error.c_str());
                return;
            }
            LiveGrid grid;
            if (!grid.open(w, 1, error)) {
                state.SkipWithError(error.c_str());
                return;
            }
            ours.push_back(grid.firstPictureSeconds());
        }
        if (!w.waitForNoStream()) {
            state.SkipWithError("the simulator still streams");
            return;
        }
        double wall = 0;
        RunFfmpegs({"-rtsp_transport", "tcp", "-i", w.liveUrl(), "-frames:v", "1", "-f", "null", "-"}, 1, &wall);
        theirs.push_back(wall);
        if (!w.waitForNoStream()) {
            state.SkipWithError("the simulator still streams");
            return;
        }
        RunFfmpegs({"-probesize", "32", "-analyzeduration", "0", "-rtsp_transport", "tcp", "-i", w.liveUrl(),
                    "-frames:v", "1", "-f", "null", "-"},
                   1, &wall);
        trimmed.push_back(wall);
    }
    state.counters["first_picture_ms"] = 1000 * Median(ours);
    state.counters["first_picture_max_ms"] = 1000 * *std::max_element(ours.begin(), ours.end());
    state.counters["ffmpeg_first_frame_ms"] = 1000 * Median(theirs);
    state.counters["ffmpeg_trimmed_first_frame_ms"] = 1000 * Median(trimmed);
    state.counters["ratio"] = Median(ours) / Median(theirs);
    state.counters["ratio_trimmed"] = Median(ours) / Median(trimmed);
    state.counters["load_1min"] = LoadAverage();
}

// Bytes the allocator has handed out and not taken back, over every arena.
double HeapMB() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

double RssMB() {
    long pages = 0;
    long resident = 0;
    std::ifstream in("/proc/self/statm");
    in >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Least-squares slope of (minute, value) pairs.
double Slope(const std::vector<std::pair<double, double>>& points) {
    if (points.size() < 2) {
        return 0;
    }
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& [x, y] : points) {
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double n = double(points.size());
    const double d = n * sxx - sx * sx;
    return d == 0 ? 0 : (n * sxy - sx * sy) / d;
}

void BM_GridLiveTilesSoak(benchmark::State& state) {
    const int tiles = static_cast<int>(state.range(0));
    const double minutes = EnvSeconds("VANTORA_BENCH_SOAK_MINUTES", 20);
    World& w = world();
    for (auto _ : state) {
        const double heapBeforeOpen = HeapMB();
        LiveGrid grid;
        std::string error;
        if (!grid.open(w, tiles, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        std::vector<std::pair<double, double>> heap;
        std::vector<std::pair<double, double>> rss;
        const auto start = Clock::now();
        const long long shownBefore = grid.shown();
        double heapAtMinute = 0;
        double rssAtMinute = 0;
        double elapsed = 0;
        int maxQueue = 0;
        while (elapsed < minutes) {
            PumpFor(std::chrono::seconds(10));
            elapsed = std::chrono::duration<double, std::ratio<60>>(Clock::now() - start).count();
            const double h = HeapMB();
            const double r = RssMB();
            // The deepest frame queue of the tiles: frames held because a tile is behind.
            int deepest = 0;
            for (VantoraMediaPlayer* p : grid.players()) {
                deepest = std::max(deepest, p->videoBufferingCount());
            }
            maxQueue = std::max(maxQueue, deepest);
            std::fprintf(stderr, "soak %.2f min: heap %.1f MB, rss %.1f MB, deepest queue %d\n", elapsed, h, r,
                         deepest);
            if (elapsed < 1) {
                heapAtMinute = h;
                rssAtMinute = r;
                continue;
            }
            heap.emplace_back(elapsed, h);
            rss.emplace_back(elapsed, r);
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.counters["heap_MB_at_1min"] = heapAtMinute;
        state.counters["heap_MB_end"] = heap.empty() ? 0 : heap.back().second;
        state.counters["heap_slope_MB_per_min"] = Slope(heap);
        state.counters["rss_MB_at_1min"] = rssAtMinute;
        state.counters["rss_MB_end"] = rss.empty() ? 0 : rss.back().second;
        state.counters["rss_slope_MB_per_min"] = Slope(rss);
        state.counters["frames_per_tile_s"] = double(grid.shown() - shownBefore) / tiles / seconds;
        state.counters["max_queue"] = maxQueue;
        // What the tiles held goes with them: the heap after the close against before the open.
        grid.close();
        state.counters["heap_MB_before_open"] = heapBeforeOpen;
        state.counters["heap_MB_after_close"] = HeapMB();
    }
}

// Registered only when asked for: it runs for many minutes.
const bool g_soakRegistered = [] {
    if (std::getenv("VANTORA_BENCH_SOAK_MINUTES") != nullptr) {
        benchmark::RegisterBenchmark("BM_GridLiveTilesSoak", BM_GridLiveTilesSoak)
            ->Arg(16)
            ->Iterations(1)
            ->Unit(benchmark::kSecond)
            ->UseRealTime();
    }
    return true;
}();

} // namespace

BENCHMARK(BM_GridLiveTiles1080p)->Arg(16)->Arg(36)->Arg(64)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DropToFirstPicture)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
