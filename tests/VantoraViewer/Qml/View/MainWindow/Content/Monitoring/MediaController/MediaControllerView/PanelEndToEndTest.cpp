// The media controller panel under a viewing grid in a real window on an Xvfb display, over
// the real bridge and service on a temporary data folder, with the recorder simulator (its
// recordings added here) registered: a live tile of channel 1 follows into the panel, the
// record bar draws its blocks in the normal-recording colour, a click on a recorded block
// switches the tile to playback at that time (the recorder's RTSP server sees the PLAY), the fast-forward button sends the new Scale and the
// play/pause button a PAUSE, and the player's position lies in the block. The bridge does not
// come back after Release, so this executable has one test.
#include "QmlWarnings.h"

#include "BridgeSession.h"
#include "PeerProcess.h"
#include "RecorderSimSetup.h"
#include "RtspTestServer.h"
#include "TestPaths.h"

#include "RecorderRtspServer.h"
#include "Simulator.h"
#include "operations/DeviceOperations.h"

#include "Player/VantoraMediaPlayer.h"
#include "ProgramStart.h"
#include "QmlRegistrations.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "QLocalSettings.h"

#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

using namespace std::chrono_literals;
using namespace Vantora;
using Vantora::Test::BridgeSession;
using Vantora::Test::WaitPumping;
namespace Setup = Vantora::Test::RecorderSimSetup;

namespace {

constexpr std::int64_t kMinute = 60;  // the simulator's spans are in seconds

// The PLAY's "clock=YYYYMMDDThhmmssZ-" start in ms since the epoch; -1 when it has none.
qint64 PlayStart(const std::string& range) {
    const auto at = range.find("clock=");
    if (at == std::string::npos || range.size() < at + 6 + 16) {
        return -1;
    }
    QDateTime time = QDateTime::fromString(QString::fromStdString(range.substr(at + 6, 15)), "yyyyMMdd'T'HHmmss");
    if (!time.isValid()) {
        return -1;
    }
    time.setTimeSpec(Qt::UTC);
    return time.toMSecsSinceEpoch();
}

QVariant Call(QObject* target, const char* method, const QVariantList& args = {}) {
    QVariant result;
    const auto arg = [&](int i) { return Q_ARG(QVariant, args[i]); };
    bool done = false;
    switch (args.size()) {
    case 0: done = QMetaObject::invokeMethod(target, method, Q_RETURN_ARG(QVariant, result)); break;
    case 1: done = QMetaObject::invokeMethod(target, method, Q_RETURN_ARG(QVariant, result), arg(0)); break;
    case 5:
        done = QMetaObject::invokeMethod(target, method, Q_RETURN_ARG(QVariant, result), arg(0), arg(1), arg(2),
                                         arg(3), arg(4));
        break;
    default: break;
    }
    EXPECT_TRUE(done) << method;
    return result;
}

// Clicks the item's point (x, y) in its own coordinates.
void ClickAt(QQuickView& view, QQuickItem* item, qreal x, qreal y) {
    const QPointF scene = item->mapToScene(QPointF(x, y));
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, scene.toPoint());
}

bool HasLine(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& line : lines) {
        if (line.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(PanelEndToEnd, AClickOnARecordedBlockPlaysItBackAndTheButtonsReachTheRecorder) {
    VANTORA_REQUIRE_PROGRAM("ffmpeg", "ffmpeg");
    Vantora::Test::TempDir dir;
    const std::string clip = dir.file("clip.h264");
    ASSERT_TRUE(Vantora::Test::MakeMediaFile(clip, {"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25", "-t", "4",
                                                    "-c:v", "libx264", "-g", "25", "-bf", "0", "-pix_fmt", "yuv420p",
                                                    "-x264-params", "slices=1", "-f", "h264"}));
    RecorderSim::SimConfig config;
    config.channels = 4;
    config.user = Setup::kSimUser;
    config.password = Setup::kSimPassword;
    config.rtspPort = 0;
    config.rtsp.enabled = true;
    config.rtsp.clipFile = clip;
    RecorderSim::Simulator recorder(config);
    std::string error;
    ASSERT_TRUE(recorder.Start(&error)) << error;
    ASSERT_NE(recorder.rtsp(), nullptr);
    // Channel 1 recorded 20 minutes of every half hour over the last two hours.
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    const std::int64_t first = now - 120 * kMinute;
    recorder.operations().AddRecordingSeries(0, 0, first, 20 * kMinute, 30 * kMinute, 4);
    // The block the test clicks: the third one.
    const qint64 blockStart = (first + 60 * kMinute) * 1000;
    const qint64 blockEnd = blockStart + 20 * kMinute * 1000;

    BridgeSession session;
    ASSERT_TRUE(session.Start(error)) << error;
    QCoreServiceManager* bridge = session.Bridge();
    bridge->Settings()->setLicenseAgreed();
    auto add = std::make_shared<Core::AddDeviceRequest>();
    add->deviceID = "e2e00000-0000-4000-8000-000000000001";
    add->connectionInfo.deviceProtocolType = Device::Vxapi;
    add->connectionInfo.connectionType = Device::StaticIp;
    add->connectionInfo.connectedType = Device::StaticIPv4;
    add->connectionInfo.host = "127.0.0.1";
    add->connectionInfo.port = recorder.port();
    add->connectionInfo.user = Setup::kSimUser;
    add->connectionInfo.password = Setup::kSimPassword;
    ASSERT_TRUE(session.SetUpWithRecorder(add, error)) << error;
    const QString deviceId = QString::fromStdString(add->deviceID);

    const QString folder = QStringLiteral(VANTORA_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    Vantora::Viewer::initProgramResources();
    registerQmlTypes();
    QmlWarnings warnings;
    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1200, 700);
    view.setSource(QUrl(QStringLiteral("qrc:/panel_e2e/PanelWindow.qml")));
    ASSERT_EQ(view.status(), QQuickView::Ready) << warnings.list().join('\n').toStdString();
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto* grid = view.rootObject()->property("grid").value<QQuickItem*>();
    auto* panel = view.rootObject()->property("panel").value<QQuickItem*>();
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(panel, nullptr);

    Call(grid, "addNewVideoChannel", {deviceId, QStringLiteral("1"), false, 0, -1});
    QQuickItem* tile = nullptr;
    ASSERT_TRUE(WaitPumping([&] {
        const QVariantList items = grid->property("gridItems").toList();
        tile = items.isEmpty() ? nullptr : items.first().value<QQuickItem*>();
        return tile != nullptr;
    }));
    Call(grid, "setSingleFocusedItem", {QVariant::fromValue(tile)});
    auto* player = tile->property("player").value<Media::VantoraMediaPlayer*>();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(WaitPumping([&] { return player->position() > 0; }, 60s)) << "no live picture";
    EXPECT_FALSE(player->seekable());

    // The panel follows the live tile: the recorder's blocks reach the record bar.
    QObject* blocks = panel->property("graphAreaModel").value<QObject*>();
    ASSERT_NE(blocks, nullptr);
    ASSERT_TRUE(WaitPumping([&] { return blocks->property("firstRecordTime").toLongLong() == first * 1000; }, 30s));

    // The third block where the record bar draws it: its middle in the normal-recording colour.
    auto* timeline = panel->property("timeline").value<QQuickItem*>();
    ASSERT_NE(timeline, nullptr);
    auto* bar = timeline->findChild<QQuickItem*>(QStringLiteral("recordStripe"));
    ASSERT_NE(bar, nullptr);
    const qint64 target = blockStart + 10 * kMinute * 1000;
    const auto xOf = [&](qint64 t) { return Call(timeline, "xOf", {double(t)}).toDouble(); };
    const qreal barY = bar->height() / 2;
    QColor drawn;
    EXPECT_TRUE(WaitPumping([&] {
        const QImage grab = view.grabWindow();
        const QPointF at = bar->mapToItem(timeline, QPointF(0, barY));
        const QPointF scene = timeline->mapToScene(QPointF(xOf(target), at.y()));
        drawn = grab.pixelColor((scene * grab.devicePixelRatio()).toPoint());
        return drawn == QColor(QStringLiteral("#8DC63F"));
    }, 10s)) << drawn.name().toStdString();
    view.grabWindow().save(folder + QStringLiteral("/panel-end-to-end-live.png"));

    const double msecPerPixel = double(blockEnd - blockStart) / (xOf(blockEnd) - xOf(blockStart));
    const std::size_t playsBefore = recorder.rtsp()->plays().size();
    const QPointF atBar = bar->mapToItem(timeline, QPointF(0, barY));
    ClickAt(view, timeline, xOf(target), atBar.y());
    ASSERT_TRUE(WaitPumping([&] { return player->seekable(); }, 30s)) << "the tile did not switch to playback";
    RecorderSim::RtspPlayRecord play;
    ASSERT_TRUE(WaitPumping([&] {
        const auto plays = recorder.rtsp()->plays();
        for (std::size_t i = playsBefore; i < plays.size(); ++i) {
            if (plays[i].kind == "playback") {
                play = plays[i];
                return true;
            }
        }
        return false;
    }));
    const qint64 playedFrom = PlayStart(play.range);
    EXPECT_GE(playedFrom, blockStart) << play.range;
    EXPECT_LE(playedFrom, blockEnd) << play.range;
    // Within a pixel's worth of time of the clicked point (the PLAY names whole seconds).
    EXPECT_LE(std::llabs(playedFrom - target), qint64(msecPerPixel) + 1000) << play.range;
    ASSERT_TRUE(WaitPumping([&] { return player->position() >= blockStart && player->position() <= blockEnd; }, 30s))
        << player->position();

    // Faster: the fast-forward button asks x2, which the recorder sees as the Scale of a PLAY.
    auto* buttons = panel->property("buttonArea").value<QQuickItem*>();
    ASSERT_NE(buttons, nullptr);
    auto* forward = buttons->findChild<QQuickItem*>(QStringLiteral("forwardButton"));
    ASSERT_NE(forward, nullptr);
    ASSERT_TRUE(WaitPumping([&] { return forward->isEnabled(); }));
    ClickAt(view, forward, forward->width() / 2, forward->height() / 2);
    EXPECT_TRUE(WaitPumping([&] {
        const auto plays = recorder.rtsp()->plays();
        return !plays.empty() && plays.back().kind == "playback" && plays.back().scale == "2.000";
    }, 30s)) << recorder.rtsp()->plays().back().scale;

    auto* playPause = buttons->findChild<QQuickItem*>(QStringLiteral("playPauseButton"));
    ASSERT_NE(playPause, nullptr);
    ClickAt(view, playPause, playPause->width() / 2, playPause->height() / 2);
    EXPECT_TRUE(WaitPumping([&] { return HasLine(recorder.rtsp()->requestLines(), " PAUSE "); }, 30s));
    EXPECT_TRUE(player->position() >= blockStart && player->position() <= blockEnd) << player->position();

    view.grabWindow().save(folder + QStringLiteral("/panel-end-to-end.png"));
    EXPECT_TRUE(warnings.list().isEmpty()) << warnings.list().join('\n').toStdString();

    QMetaObject::invokeMethod(grid, "cleanUp");
    view.setSource(QUrl());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    session.Stop();
    recorder.Stop();
}

} // namespace
