// Live video of a simulated channel through the real service: the recorder simulator runs as
// a process, the service (on a temporary data folder) registers it through the bridge, and a
// media control's frame source turns its stream into video-buffer pictures; a dropped RTSP
// connection shows Failed_MediaDisconnected and then a reopen. A QML VideoOutput fed by a
// small test surface provider shows the pictures in a real window.
#include "PictureVariance.h"
#include "LogCapture.h"
#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"
#include "WaitUntil.h"

#include "MediaControl/CoreServiceMediaControl.h"
#include "MediaSource/CoreServiceFrameSource.h"
#include "VideoOutput/VantoraVideoBuffer.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "QLocalSettings.h"
#include "ServiceEvents.h"
#include "ServiceRequests.h"

#include <QAbstractVideoSurface>
#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickView>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QVideoSurfaceFormat>
#include <QtQml>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Vantora::Test {
namespace {

using Media::CoreServiceMediaControl;
using Media::FrameSourceBase;
using Media::MediaControlBase;

// Runs the GUI thread's events until `done` holds or the bound passes.
bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds bound = std::chrono::seconds(30)) {
    // Each poll first runs this thread's pending events, for 20 ms at most, and only then asks
    // `done`. Signals queued to the GUI thread are therefore delivered while a test waits; a plain
    // sleep would leave them in the queue and the condition would never change.
    return WaitUntil(
        [&] {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            return done();
        },
        bound);
}

// The simulator with four channels playing a 320 x 240 clip and a mu-law tone, registered
// with the service.
class LiveWorld : public ::testing::Environment {
public:
    // gtest calls this once before the first test. Each step waits for its reply before the next
    // request goes out, because login needs a service that is set up and the device needs a
    // logged-in user. A fatal assertion here keeps the tests from running.
    void SetUp() override {
        std::string error;
        RecorderSimSetup::Options options;
        options.simOptions = {"--rtsp-audio"};
        ASSERT_TRUE(RecorderSimSetup::StartRecorder(recorder, dir, options, error)) << error;
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        ASSERT_TRUE(QDir().mkpath(data));
        // A short reconnect period, so that the reopen after a drop comes within the test.
        {
            // The inner scope matters: QSettings writes the file at the latest when it is
            // destroyed, so the value is on disk before loadSetting() reads it below.
            QSettings ini(data + "/viewer_settings.ini", QSettings::IniFormat);
            ini.setValue("Main/MediaReconnectPeriod", 1);
        }
        QCoreServiceManager* bridge = QCoreServiceManager::Instance();
        ASSERT_NE(bridge, nullptr);
        bridge->Settings()->loadSetting();
        ASSERT_EQ(bridge->Settings()->mediaReconnectPeriod(), 1);
        bridge->Start();

        // Replies are kept in order of arrival. Since one request is outstanding at a time, index
        // 0 is the setup, 1 the login and 2 the added device.
        std::vector<QCoreServiceReplyPtr> replies;
        const auto keep = [&](const QCoreServiceReplyPtr& reply) { replies.push_back(reply); };
        bridge->RequestToCoreService(&Core::ICoreService::SetupService, &m_receiver, RecorderSimSetup::SetupRequest(),
                                     keep);
        ASSERT_TRUE(RunUntil([&] { return replies.size() == 1; }));
        ASSERT_EQ(replies[0]->responseData->errorCode, NoError);
        bridge->Login(QString::fromStdString(RecorderSimSetup::kAdminID),
                      QString::fromStdString(RecorderSimSetup::kAdminPassword), &m_receiver, keep);
        ASSERT_TRUE(RunUntil([&] { return replies.size() == 2; }));
        ASSERT_EQ(replies[1]->responseData->errorCode, NoError);
        auto add = RecorderSimSetup::AddRecorderRequest(recorder);
        bridge->RequestToCoreService(&Core::ICoreService::AddDevice, &m_receiver, add, keep);
        // The id is read from the request, not from the reply, so the wait below can already look
        // up the channel status with it.
        deviceID = add->deviceID;
        // The reply alone is not enough: the tests open channels at once, so this also waits until
        // the database holds a status of 2 or 4 for channel "1". That may take longer than a
        // reply, hence 60 s instead of the default 30.
        ASSERT_TRUE(RunUntil(
            [&] {
                Device::ChannelStatus status;
                return replies.size() == 3 && bridge->DB()->FindChannelStatus(deviceID, "1", status) &&
                       (status.status == 2 || status.status == 4);
            },
            std::chrono::seconds(60)));
        ASSERT_EQ(replies[2]->responseData->errorCode, NoError);
    }

    // The order counts: the bridge stops first, the events this leaves behind run while the
    // instance still exists, then the instance is released. The simulator goes last, so the
    // service doesn't lose its recorder while it is still running.
    void TearDown() override {
        if (QCoreServiceManager* bridge = QCoreServiceManager::Instance()) {
            bridge->Stop();
            QCoreApplication::processEvents();
            QCoreServiceManager::Release();
        }
        recorder.Stop();
    }

    RecorderSimProcess recorder;
    TempDir dir;
    std::string deviceID;

private:
    QObject m_receiver;
};

// Runs during static initialisation, before main(). gtest takes ownership of the environment and
// deletes it, so this pointer must not be deleted here.
LiveWorld* g_world = static_cast<LiveWorld*>(::testing::AddGlobalTestEnvironment(new LiveWorld));

// Returns a control that is set up but not opened, so that a test can connect its signals before
// the first one is emitted. The device id is filled in by SetUp(), so call this from test bodies
// only.
std::unique_ptr<CoreServiceMediaControl> LiveControl(const std::string& channel) {
    auto control = std::make_unique<CoreServiceMediaControl>();
    control->mediaParam.streamType = Media::VantoraMediaParam::LiveHigh;
    control->mediaParam.deviceId = QString::fromStdString(g_world->deviceID);
    control->mediaParam.channelId = QString::fromStdString(channel);
    return control;
}

TEST(LiveMediaEndToEnd, StreamBecomesPicturesAndADroppedConnectionReopens) {
    auto control = LiveControl("1");
    std::vector<MediaControlBase::Error> results;
    QObject::connect(control.get(), &MediaControlBase::openResult,
                     [&](MediaControlBase::Error error) { results.push_back(error); });
    int pictures = 0;
    QSize size;
    QVideoFrame::PixelFormat format = QVideoFrame::Format_Invalid;
    bool mapped = false;
    // With the control as context, a frame emitted on another thread is queued to the control's
    // thread. The counters are then touched by the test thread alone and need no lock.
    QObject::connect(control->source(), &FrameSourceBase::newVideoFrame, control.get(),
                     [&](QVideoFrame frame, qlonglong, bool) {
                         ++pictures;
                         size = frame.size();
                         format = frame.pixelFormat();
                         // bits() is only valid after a successful map(), so the order of the two
                         // operands matters. The frame is taken by value because map() is not
                         // const. Each picture overwrites `mapped`, so the check below sees the
                         // latest one.
                         mapped = frame.map(QAbstractVideoBuffer::ReadOnly) && frame.bits(0) != nullptr;
                         frame.unmap();
                     });
    std::vector<FrameSourceBase::PlayStatus> statuses;
    // The connection is queued, so an entry is the status at the time the lambda runs, not at the
    // time of the emit.
    QObject::connect(control->source(), &FrameSourceBase::statusChanged, control.get(),
                     [&] { statuses.push_back(control->source()->status.load()); }, Qt::QueuedConnection);

    control->open();
    // The open result and the pictures are separate signals, so the wait asks for both and assumes
    // no order between them.
    ASSERT_TRUE(RunUntil([&] { return !results.empty() && pictures >= 10; })) << pictures;
    EXPECT_EQ(results[0], MediaControlBase::NoError);
    EXPECT_EQ(size, QSize(320, 240));
    EXPECT_EQ(format, QVideoFrame::Format_YUV420P);
    EXPECT_TRUE(mapped);
    EXPECT_EQ(control->source()->status.load(), FrameSourceBase::Loaded);
    EXPECT_EQ(control->source()->videoCodec, "H.264");
    // Polled instead of compared at once, because ten pictures don't prove that any audio has
    // arrived yet.
    EXPECT_TRUE(RunUntil([&] { return control->source()->audioCodec == "G.711U"; }));

    // The recorder resets the connection: the stream is reported lost, then reopened after
    // the reconnect period, and pictures come again.
    const std::string mediaBefore = control->mediaId.toStdString();
    ASSERT_EQ(g_world->recorder.Control("drop-rtsp"), "OK");
    // The whole history is searched, not the current status: the reopen may already have replaced
    // the failure by the time this looks.
    ASSERT_TRUE(RunUntil([&] {
        return std::find(statuses.begin(), statuses.end(), FrameSourceBase::Failed_MediaDisconnected) != statuses.end();
    }));
    // A reopen reports through the same openResult signal as the first open, so its result is the
    // second entry.
    ASSERT_TRUE(RunUntil([&] { return results.size() >= 2; }));
    EXPECT_EQ(results[1], MediaControlBase::NoError);
    EXPECT_NE(control->mediaId.toStdString(), mediaBefore);
    // Counted from after the reopen was reported: with 60 pictures so far, the wait ends at 70,
    // and those ten can't be from before the drop.
    const int before = pictures;
    EXPECT_TRUE(RunUntil([&] { return pictures >= before + 10; }));
    EXPECT_EQ(control->source()->status.load(), FrameSourceBase::Loaded);
    // The control was declared before the variables its lambdas capture, so at the end of the
    // scope it would outlive them. Destroying it here ends the connections while the variables
    // still exist.
    control.reset();
    QCoreApplication::processEvents();
}

// A paused playback stream played again from another time: the device starts a new PLAY,
// and no picture of the old one is shown after the play.
TEST(LiveMediaEndToEnd, ReplayedPlaybackDropsTheOldPlaysFrames) {
    LogCapture log;
    auto control = LiveControl("3");
    const qint64 start = 1614834367000LL;  // 2021-03-04 05:06:07 UTC
    // One hour on, 1614837967000. The few pictures shown before the pause stay far below this, so
    // a single comparison tells the two plays apart.
    const qint64 later = start + 3600000;
    control->mediaParam.streamType = Media::VantoraMediaParam::PlaybackHigh;
    control->mediaParam.startTime = start;
    control->mediaParam.sessionId = QCoreServiceManager::CreateNewUUidQString();
    std::vector<MediaControlBase::Error> results;
    QObject::connect(control.get(), &MediaControlBase::openResult,
                     [&](MediaControlBase::Error error) { results.push_back(error); });
    std::vector<qint64> times;
    QObject::connect(control->source(), &FrameSourceBase::newVideoFrame, control.get(),
                     [&](const QVideoFrame&, qlonglong pts, bool) { times.push_back(pts); });
    control->open();
    ASSERT_TRUE(RunUntil([&] { return !results.empty() && times.size() >= 10; })) << times.size();
    EXPECT_EQ(results[0], MediaControlBase::NoError);
    EXPECT_GE(times.front(), start);
    EXPECT_LT(times.back(), later);

    control->pause();
    control->play(later);
    // The test runs no events of its own between pause() and this line. A picture of the old play
    // that arrives from now on gets index `before` or higher and fails the loop below.
    const std::size_t before = times.size();
    ASSERT_TRUE(RunUntil([&] { return times.size() >= before + 10; }));
    for (std::size_t i = before; i < times.size(); ++i) {
        EXPECT_GE(times[i], later) << i;
    }
    // The times alone would also pass if no old frame had been under way. The log line shows that
    // the sequence check really met the new play.
    EXPECT_TRUE(log.Contains("checkFrameCseq() receive new sequence frame"));
    control.reset();
    QCoreApplication::processEvents();
}

// ---- a VideoOutput on the control's source ---------------------------------------------------

// The least a VideoOutput needs: a surface it hands over, fed from a frame source.
class TestSurfaceProvider : public QObject {
    Q_OBJECT
    Q_PROPERTY(QAbstractVideoSurface* videoSurface READ videoSurface WRITE setVideoSurface)
public:
    // Queued, so present() runs from the event loop of the provider's thread, whichever thread
    // emits. The slot takes only the first of the signal's three arguments.
    explicit TestSurfaceProvider(FrameSourceBase* source) {
        connect(source, &FrameSourceBase::newVideoFrame, this, &TestSurfaceProvider::present, Qt::QueuedConnection);
    }
    QAbstractVideoSurface* videoSurface() const { return m_surface; }
    // The old surface is stopped before it is let go. The new one is not started here, because its
    // format is only known from the first frame; null is allowed and makes present() drop frames.
    void setVideoSurface(QAbstractVideoSurface* surface) {
        if (m_surface != nullptr && m_surface->isActive()) {
            m_surface->stop();
        }
        m_surface = surface;
    }
    int presented = 0;

private:
    void present(const QVideoFrame& frame) {
        if (m_surface == nullptr) {
            return;
        }
        const QVideoSurfaceFormat format(frame.size(), frame.pixelFormat(), frame.handleType());
        // The first 320 x 240 frame finds the surface inactive and starts it; the next one of the
        // same format goes straight to present(). A change of size or pixel format restarts it.
        if (!m_surface->isActive() || m_surface->surfaceFormat() != format) {
            m_surface->stop();
            if (!m_surface->start(format)) {
                return;
            }
        }
        if (m_surface->present(frame)) {
            ++presented;
        }
    }

    // Not owned: the VideoOutput that sets it keeps it.
    QAbstractVideoSurface* m_surface = nullptr;
};

// Every warning Qt or QML writes while a capture lives.
class WarningCapture {
public:
    // Qt takes a plain function as handler, so the state is static and only one capture may live
    // at a time. A nested one would store handle() as its own predecessor, and each message would
    // then call itself without end.
    WarningCapture() { s_previous = qInstallMessageHandler(&WarningCapture::handle); }
    ~WarningCapture() { qInstallMessageHandler(s_previous); }
    static QStringList warnings() {
        QMutexLocker lock(&s_mutex);
        return s_warnings;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
            QMutexLocker lock(&s_mutex);
            s_warnings.append(message);
        }
        // Passed on after the lock is released, so the earlier handler doesn't run with the mutex
        // held. The pointer is still null if a message comes before the constructor has stored it.
        if (s_previous != nullptr) {
            s_previous(type, context, message);
        }
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline QMutex s_mutex;
    static inline QStringList s_warnings;
};

using Vantora::Test::Variance;

TEST(LiveMediaEndToEnd, VideoOutputShowsTheLivePicture) {
    auto control = LiveControl("2");
    // The order of declaration is the reverse of destruction: the view goes first, then the
    // capture, then the provider its QML refers to. The capture is in place before the view, so
    // warnings from loading count too.
    TestSurfaceProvider provider(control->source());
    WarningCapture capture;
    QQuickView view;
    // Must be set before setSource(), since the QML looks the name up while it loads.
    view.rootContext()->setContextProperty("testProvider", &provider);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(320, 240);
    view.setSource(QUrl(QStringLiteral("qrc:/live/LiveVideo.qml")));
    ASSERT_EQ(view.status(), QQuickView::Ready) << qPrintable(capture.warnings().join('\n'));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    control->open();
    ASSERT_TRUE(RunUntil([&] { return provider.presented >= 10; })) << provider.presented;

    // The grab is asynchronous: the image is there only after a later render. The spy is connected
    // before the event loop runs again, so the signal can't be missed.
    QSharedPointer<QQuickItemGrabResult> grab = view.rootObject()->grabToImage();
    ASSERT_TRUE(grab);
    QSignalSpy ready(grab.data(), &QQuickItemGrabResult::ready);
    ASSERT_TRUE(ready.wait(5000));
    const QImage image = grab->image();
    const QString folder = QStringLiteral(VANTORA_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    EXPECT_TRUE(image.save(folder + "/live-video.png"));
    // A window of one plain colour has no variance at all, so a value above 100 means that picture
    // content was drawn.
    EXPECT_GT(Variance(image.convertToFormat(QImage::Format_RGB32)), 100.0);
    EXPECT_TRUE(capture.warnings().isEmpty()) << qPrintable(capture.warnings().join('\n'));
    control.reset();
    QCoreApplication::processEvents();
}

} // namespace
} // namespace Vantora::Test

#include "LiveMediaEndToEndTest.moc"
