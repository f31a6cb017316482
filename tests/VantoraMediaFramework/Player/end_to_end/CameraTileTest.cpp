// A camera tile in a real window: the tile's QML (a VideoOutput on a VantoraMediaPlayer)
// opens a simulated recorder's channel through the real service, live and then in playback
// with pause, seek and step; each state is grabbed and must show a picture.
#include "RecorderSimProcess.h"
#include "TileTestSupport.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"
#include "WaitUntil.h"

#include "Player/VantoraMediaPlayer.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "QLocalSettings.h"
#include "ServiceRequests.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickView>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantora::Test {
namespace {

using Media::VantoraMediaParam;
using Media::VantoraMediaPlayer;

// Waits without blocking the event loop: each poll handles pending events for up to 20 ms and only
// then asks the condition, so replies, queued frames and rendering can go on in this thread. The
// result tells whether the condition came true within the bound, and callers have to check it.
bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds bound = std::chrono::seconds(30)) {
    return WaitUntil(
        [&] {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            return done();
        },
        bound);
}

// The simulator registered with the real service through the bridge.
class RecorderWorld : public ::testing::Environment {
public:
    // Runs once before all tests. The requests go out strictly one after another, each waiting for
    // its reply, because the replies are told apart only by their place in the list: 0 is the
    // setup, 1 the login, 2 the added device. Any failed assertion leaves the method at once.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(RecorderSimSetup::StartRecorder(recorder, dir, RecorderSimSetup::Options{}, error)) << error;
        ASSERT_TRUE(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)));
        // The QML types must be registered before a view loads the tile.
        VantoraMediaPlayer::registerQml();
        QCoreServiceManager* bridge = QCoreServiceManager::Instance();
        ASSERT_NE(bridge, nullptr);
        bridge->Start();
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
        deviceID = add->deviceID;
        // The reply alone is not enough: the tests open channel 1, so its status must also have
        // reached the database with one of the two accepted values. The count is checked first, so
        // the database is not asked before the reply is in. This takes longer than a plain
        // request, hence the bound of 60 seconds.
        ASSERT_TRUE(RunUntil(
            [&] {
                Device::ChannelStatus status;
                return replies.size() == 3 && bridge->DB()->FindChannelStatus(deviceID, "1", status) &&
                       (status.status == 2 || status.status == 4);
            },
            std::chrono::seconds(60)));
        ASSERT_EQ(replies[2]->responseData->errorCode, NoError);
    }

    // The bridge stops first, then one round of events delivers what it had still posted, and only
    // then is the instance released. The recorder goes last, so the service does not lose its
    // device while it is still running.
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
    // The receiver passed with each request. As a member it outlives SetUp, unlike the local list
    // of replies.
    QObject m_receiver;
};

// Registered during static initialisation, before the tests run. googletest owns the environment
// and deletes it, so this pointer must not be deleted; the tests use it to read the device ID.
RecorderWorld* g_world = static_cast<RecorderWorld*>(::testing::AddGlobalTestEnvironment(new RecorderWorld));

class CameraTile : public ::testing::Test {
protected:
    void SetUp() override {
        m_view.setResizeMode(QQuickView::SizeRootObjectToView);
        m_view.resize(320, 240);
        m_view.setSource(QUrl(QStringLiteral("qrc:/player/CameraTile.qml")));
        ASSERT_EQ(m_view.status(), QQuickView::Ready) << qPrintable(m_capture.warnings().join('\n'));
        m_view.show();
        // An item can be grabbed only while its window is visible, so the fixture waits until the
        // window is exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_view));
        // The player is made by the QML scene and found through the root item's property. The
        // fixture only borrows it and never deletes it.
        player = m_view.rootObject()->property("player").value<VantoraMediaPlayer*>();
        ASSERT_NE(player, nullptr);
        player->updateOutputParam(1.0, 320, 240);
    }
    // Also runs when SetUp stopped early, in which case the player may still be null. The warnings
    // are checked after the close and one round of events, so a warning raised while closing fails
    // the test too.
    void TearDown() override {
        if (player != nullptr) {
            player->close();
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(m_capture.warnings().isEmpty()) << qPrintable(m_capture.warnings().join('\n'));
    }

    // Until `count` more pictures have moved the tile's position.
    bool NextPictures(int count) {
        // Counts from zero on each call, so pictures shown earlier do not help. A picture with the
        // same time as the one before does not move the position and is not counted.
        int seen = 0;
        const auto connection =
            QObject::connect(player, &VantoraMediaPlayer::positionChanged, [&] { ++seen; });
        const bool ok = RunUntil([&] { return seen >= count; });
        // The lambda writes to a local variable, so the connection must end before the method
        // returns.
        QObject::disconnect(connection);
        return ok;
    }

    // The window's picture now, saved under `name` when given; its grey-level variance.
    double Grab(const QString& name = QString()) {
        // The grab is asynchronous: the image exists only once ready is signalled, and the shared
        // pointer keeps the result alive until then. A refused grab or one not ready within 5
        // seconds returns 0, which fails the callers' check for more than 100.
        QSharedPointer<QQuickItemGrabResult> grab = m_view.rootObject()->grabToImage();
        if (!grab) {
            return 0;
        }
        QSignalSpy ready(grab.data(), &QQuickItemGrabResult::ready);
        if (!ready.wait(5000)) {
            return 0;
        }
        const QImage image = grab->image();
        if (!name.isEmpty()) {
            const QString folder = QStringLiteral(VANTORA_BINARY_DIR "/screenshots");
            QDir().mkpath(folder);
            EXPECT_TRUE(image.save(folder + "/" + name));
        }
        // A window of one flat colour has variance 0. The limit of 100 that the tests use matches
        // a spread of about 10 grey levels, so a blank tile fails and a real picture passes.
        return Variance(image.convertToFormat(QImage::Format_RGB32));
    }

    VantoraMediaPlayer* player = nullptr;

private:
    // Declared before the view, so it is already capturing when the view is built and is destroyed
    // after it.
    WarningCapture m_capture;
    QQuickView m_view;
};

TEST_F(CameraTile, LiveChannelShowsPictures) {
    // Both spies must exist before the open, or an early signal would be missed.
    QSignalSpy first(player, &VantoraMediaPlayer::firstVideoFrame);
    QSignalSpy result(player, &VantoraMediaPlayer::openResult);
    player->setCameraType(VantoraMediaParam::LiveAuto, QString(), QString::fromStdString(g_world->deviceID), "1");
    player->open();
    ASSERT_TRUE(RunUntil([&] { return first.count() == 1 && result.count() == 1; }));
    EXPECT_EQ(result.at(0).at(0).value<Media::MediaControlBase::Error>(), Media::MediaControlBase::NoError);
    ASSERT_TRUE(NextPictures(10));
    EXPECT_EQ(player->status(), VantoraMediaPlayer::Loaded);
    EXPECT_EQ(player->videoSize(), QSize(320, 240));
    EXPECT_FALSE(player->seekable());
    EXPECT_GT(Grab("camera-tile-live.png"), 100.0);
}

TEST_F(CameraTile, PlaybackPausesSeeksAndStepsWithAPictureAfterEach) {
    const qint64 start = 1614834367000LL;  // 2021-03-04 05:06:07 UTC
    // The start time is part of the source, so the stream counts as seekable even before it is
    // opened.
    player->setCameraType(VantoraMediaParam::PlaybackAuto, QString(), QString::fromStdString(g_world->deviceID), "1",
                          QCoreServiceManager::CreateNewUUidQString(), QString(), start);
    EXPECT_TRUE(player->seekable());
    player->open();
    ASSERT_TRUE(NextPictures(10));
    // Positions are on the same scale as the start, milliseconds since 1970, not an offset from
    // the beginning of playback.
    EXPECT_GE(player->position(), start);
    EXPECT_GT(Grab(), 100.0);

    player->pause();
    ASSERT_TRUE(RunUntil([&] { return player->playbackState() == VantoraMediaPlayer::PausedState; }));
    EXPECT_GT(Grab(), 100.0);

    // Ten minutes on, far beyond the ten or so pictures played, so ordinary playing could not
    // reach it within the wait.
    const qint64 target = start + 600000;
    QSignalSpy jump(player, &VantoraMediaPlayer::playbackTimeChanged);
    player->seek(target);
    // Nothing resumes playback after the pause, so the seek itself must bring a picture that moves
    // the position.
    ASSERT_TRUE(RunUntil([&] { return player->position() >= target; }));
    EXPECT_GE(jump.count(), 1);
    EXPECT_GT(Grab(), 100.0);

    // Read after the seek has landed; otherwise the seek's own move could pass for the step.
    const qint64 before = player->position();
    player->step(true);
    ASSERT_TRUE(RunUntil([&] { return player->position() > before; }));
    EXPECT_GT(Grab("camera-tile-playback.png"), 100.0);
}

} // namespace
} // namespace Vantora::Test
