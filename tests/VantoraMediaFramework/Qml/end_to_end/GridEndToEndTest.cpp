// The viewing grid in a real window on an Xvfb display over the real bridge and service,
// with the recorder simulator registered through the service: a channel added to the grid
// plays live in its tile, and a grid with every kind of tile loads without a QML warning.
#include "BridgeSession.h"
#include "FileClips.h"
#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"
#include "TileTestSupport.h"

#include "Player/VantoraMediaPlayer.h"
#include "VantoraLanguageResources.h"
#include "VantoraStyleResources.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <QtWebEngine/QtWebEngine>

#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace Vantora::Test {
namespace {

// Web tiles share their GL context with the views: the engine is set up before the test main
// makes the application. Tests run as root, where Chromium's sandbox cannot start.
const bool kWebEngineSetUp = [] {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QtWebEngine::initialize();
    return true;
}();

using namespace std::chrono_literals;
using Media::VantoraMediaPlayer;

// The simulator and the service with the simulator registered, for the whole run: the bridge
// does not come back once released.
class GridWorld : public ::testing::Environment {
public:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(RecorderSimSetup::StartRecorder(recorder, dir, RecorderSimSetup::Options{}, error)) << error;
        initVantoraStyleResources();
        initVantoraLanguageResources();
        VantoraMediaPlayer::registerQml();
        ASSERT_TRUE(session.Start(error)) << error;
        auto add = RecorderSimSetup::AddRecorderRequest(recorder);
        ASSERT_TRUE(session.SetUpWithRecorder(add, error)) << error;
        deviceID = QString::fromStdString(add->deviceID);
    }
    void TearDown() override {
        session.Stop();
        recorder.Stop();
    }

    RecorderSimProcess recorder;
    TempDir dir;
    BridgeSession session;
    QString deviceID;
};

GridWorld* g_world = static_cast<GridWorld*>(::testing::AddGlobalTestEnvironment(new GridWorld));

class GridEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        m_view.engine()->addImportPath(QStringLiteral("qrc:/"));
        m_view.setResizeMode(QQuickView::SizeRootObjectToView);
        m_view.resize(960, 540);
        m_view.setSource(QUrl(QStringLiteral("qrc:/grid_e2e/GridWindow.qml")));
        ASSERT_EQ(m_view.status(), QQuickView::Ready) << qPrintable(m_capture.warnings().join('\n'));
        m_view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_view));
        grid = m_view.rootObject()->property("grid").value<QQuickItem*>();
        ASSERT_NE(grid, nullptr);
    }
    void TearDown() override {
        if (grid != nullptr) {
            QMetaObject::invokeMethod(grid, "cleanUp");
        }
        // The tiles fade out before they go.
        if (grid != nullptr) {
            auto* area = grid->property("tileArea").value<QQuickItem*>();
            EXPECT_TRUE(WaitPumping([&] { return area == nullptr || area->childItems().isEmpty(); }, 5s));
        }
        EXPECT_TRUE(m_capture.warnings().isEmpty()) << qPrintable(m_capture.warnings().join('\n'));
    }

    QList<QQuickItem*> Tiles() const {
        QList<QQuickItem*> tiles;
        for (const QVariant& v : grid->property("gridItems").toList()) {
            tiles.append(v.value<QQuickItem*>());
        }
        return tiles;
    }
    static VantoraMediaPlayer* PlayerOf(QQuickItem* tile) {
        return tile->property("player").value<VantoraMediaPlayer*>();
    }
    // Calls a QML function of `target` with as many arguments as it declares.
    static bool Call(QObject* target, const char* method, const QVariantList& args = {}) {
        const auto arg = [&](int i) { return Q_ARG(QVariant, args[i]); };
        switch (args.size()) {
        case 0: return QMetaObject::invokeMethod(target, method);
        case 1: return QMetaObject::invokeMethod(target, method, arg(0));
        case 2: return QMetaObject::invokeMethod(target, method, arg(0), arg(1));
        default: return QMetaObject::invokeMethod(target, method, arg(0), arg(1), arg(2), arg(3), arg(4));
        }
    }
    // The item's picture now, saved under `name` in the build's screenshots folder.
    QImage Grab(QQuickItem* item, const QString& name = QString()) {
        QSharedPointer<QQuickItemGrabResult> grab = item->grabToImage();
        if (!grab) {
            return QImage();
        }
        QSignalSpy ready(grab.data(), &QQuickItemGrabResult::ready);
        if (!ready.wait(5000)) {
            return QImage();
        }
        QImage image = grab->image().convertToFormat(QImage::Format_RGB32);
        if (!name.isEmpty()) {
            const QString folder = QStringLiteral(VANTORA_BINARY_DIR "/screenshots");
            QDir().mkpath(folder);
            EXPECT_TRUE(image.save(folder + "/" + name));
        }
        return image;
    }
    // Until the player has shown `count` more pictures.
    static bool NextPictures(VantoraMediaPlayer* player, int count) {
        int seen = 0;
        const auto connection = QObject::connect(player, &VantoraMediaPlayer::positionChanged, [&] { ++seen; });
        const bool ok = WaitPumping([&] { return seen >= count; }, 30s);
        QObject::disconnect(connection);
        return ok;
    }

    QQuickItem* grid = nullptr;
    WarningCapture m_capture;
    QQuickView m_view;
};

TEST_F(GridEndToEnd, AddedChannelPlaysLiveInItsTile) {
    ASSERT_TRUE(Call(grid, "addNewVideoChannel", {g_world->deviceID, QStringLiteral("1"), false, 0, -1}));
    ASSERT_EQ(grid->property("itemCount").toInt(), 1);
    QQuickItem* tile = Tiles().at(0);
    VantoraMediaPlayer* player = PlayerOf(tile);
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(WaitPumping([&] { return player->status() == VantoraMediaPlayer::Loaded; }, 30s));
    ASSERT_TRUE(NextPictures(player, 10));
    EXPECT_FALSE(player->seekable());
    // The media check sized the player to the tile at the scale the fit aimed at.
    ASSERT_TRUE(WaitPumping([&] { return qRound(tile->width()) == player->outputSize().width(); }, 5s));
    EXPECT_EQ(player->outputSize(), QSize(qRound(tile->width()), qRound(tile->height())));
    EXPECT_GT(Variance(Grab(tile, QStringLiteral("grid-live-tile.png"))), 100.0);
}

TEST_F(GridEndToEnd, EveryKindOfTileLoads) {
    const std::string clip = FileClipPath("h264-aac.mp4");
    ASSERT_FALSE(clip.empty()) << "ffmpeg cannot make the H.264 clip";
    const QString picture = QDir(QString::fromStdString(g_world->dir.path())).filePath("grid-picture.png");
    QImage green(160, 90, QImage::Format_RGB32);
    green.fill(QColor(40, 160, 90));
    ASSERT_TRUE(green.save(picture));

    ASSERT_TRUE(Call(grid, "addNewVideoChannel", {g_world->deviceID, QStringLiteral("2"), false, 0, -1}));
    ASSERT_TRUE(Call(grid, "addNewLocalFile", {QUrl::fromLocalFile(QString::fromStdString(clip))}));
    ASSERT_TRUE(Call(grid, "addNewLocalFile", {QUrl::fromLocalFile(picture)}));
    ASSERT_TRUE(Call(grid, "addNewWebpage", {QStringLiteral("no-such-page")}));
    QQuickItem* camera = Tiles().at(0);
    ASSERT_TRUE(WaitPumping([&] { return PlayerOf(camera)->status() == VantoraMediaPlayer::Loaded; }, 30s));
    ASSERT_TRUE(QMetaObject::invokeMethod(camera, "requestZoomTarget"));
    ASSERT_EQ(grid->property("itemCount").toInt(), 5);
    QQuickItem* file = Tiles().at(1);
    QQuickItem* image = Tiles().at(2);
    QQuickItem* zoom = Tiles().at(4);
    ASSERT_TRUE(zoom->property("isZoomTarget").toBool());
    ASSERT_TRUE(NextPictures(PlayerOf(file), 5));
    ASSERT_TRUE(NextPictures(PlayerOf(camera), 10));
    // The zoom target's open animation and the refit after it end with every tile in its
    // cell: the picture tile's centre then shows the picture.
    ASSERT_TRUE(WaitPumping(
        [&] { return !zoom->property("positionChanging").toBool() && !grid->property("viewAnimating").toBool(); },
        5s));
    const auto centreColour = [&](const QImage& shot) {
        const QPointF c = image->mapToItem(m_view.rootObject(), QPointF(image->width() / 2, image->height() / 2));
        return QColor(shot.pixel(c.toPoint()));
    };
    ASSERT_TRUE(WaitPumping(
        [&] {
            const QImage shot = Grab(m_view.rootObject());
            return !shot.isNull() && centreColour(shot) == QColor(40, 160, 90);
        },
        5s));
    const QImage whole = Grab(m_view.rootObject(), QStringLiteral("grid-tiles.png"));
    ASSERT_FALSE(whole.isNull());
    EXPECT_EQ(centreColour(whole), QColor(40, 160, 90));
    EXPECT_GT(Variance(Grab(camera)), 100.0);
    EXPECT_GT(Variance(Grab(zoom)), 100.0);
    EXPECT_GT(Variance(Grab(file)), 100.0);
}


// The tile's controls over the simulated recorder's PTZ channel: every gesture leaves as the
// recorder's continuous-move and stop requests.
class TileControlsEndToEnd : public GridEndToEnd {
protected:
    // The request log lines after the first `from` whose target holds every fragment.
    static std::vector<std::string> Requests(std::size_t from, std::initializer_list<const char*> fragments) {
        std::vector<std::string> found;
        const std::vector<std::string> log = g_world->recorder.RequestLog();
        for (std::size_t i = from; i < log.size(); ++i) {
            if (std::all_of(fragments.begin(), fragments.end(),
                            [&](const char* fragment) { return log[i].find(fragment) != std::string::npos; })) {
                found.push_back(log[i]);
            }
        }
        return found;
    }
    static bool AwaitRequest(std::size_t from, std::initializer_list<const char*> fragments) {
        return WaitPumping([&] { return !Requests(from, fragments).empty(); }, 10s);
    }
    static std::size_t LogSize() { return g_world->recorder.RequestLog().size(); }

    QQuickItem* Child(QQuickItem* item, const char* name) const {
        return item->property(name).value<QQuickItem*>();
    }
    QPoint Centre(QQuickItem* item) const {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    void Wheel(const QPoint& at, int angleY) {
        QWheelEvent event(at, m_view.mapToGlobal(at), QPoint(), QPoint(0, angleY), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&m_view, &event);
    }
    // A live tile of channel 1 with the pointer over it and its bottom bar showing.
    QQuickItem* LiveTileUnderThePointer() {
        EXPECT_TRUE(Call(grid, "addNewVideoChannel", {g_world->deviceID, QStringLiteral("1"), false, 0, -1}));
        QQuickItem* tile = Tiles().value(0);
        if (tile == nullptr) {
            return nullptr;
        }
        VantoraMediaPlayer* player = PlayerOf(tile);
        EXPECT_TRUE(WaitPumping([&] { return player->status() == VantoraMediaPlayer::Loaded; }, 30s));
        EXPECT_TRUE(NextPictures(player, 5));
        tile->setProperty("mouseOver", true);
        QQuickItem* layer = Child(tile, "controlLayer");
        EXPECT_TRUE(WaitPumping([&] { return layer->opacity() >= 1.0; }, 5s));
        return tile;
    }
};

TEST_F(TileControlsEndToEnd, ArrowsWheelAndFocusReachTheRecorder) {
    QQuickItem* tile = LiveTileUnderThePointer();
    ASSERT_NE(tile, nullptr);
    VantoraMediaPlayer* player = PlayerOf(tile);
    ASSERT_TRUE(WaitPumping([&] { return tile->property("supportPtzSetup").toBool(); }, 10s))
        << "PTZ right " << player->permissionPtzControl() << ", pan/tilt " << player->supportPanTilt();
    QQuickItem* bar = Child(tile, "bottomBar");
    QQuickItem* ptzButton = Child(bar, "ptzButton");
    ASSERT_TRUE(WaitPumping([&] { return ptzButton->isVisible(); }, 5s));
    Grab(tile, QStringLiteral("tile-controls-bottom-bar.png"));

    QTest::mouseClick(&m_view, Qt::LeftButton, {}, Centre(ptzButton));
    QQuickItem* ptz = Child(tile, "ptzControl");
    ASSERT_TRUE(WaitPumping([&] { return ptz->isVisible(); }, 5s));

    // Up arrow: a continuous move, and a stop on release.
    QQuickItem* cross = Child(ptz, "cross");
    QTest::mouseMove(&m_view, Centre(cross));
    ASSERT_TRUE(WaitPumping([&] { return ptz->property("ptzMode").toInt() == 1; }, 5s));
    QQuickItem* arrows = Child(ptz, "arrows");
    QQuickItem* up = nullptr;
    ASSERT_TRUE(QMetaObject::invokeMethod(arrows, "itemAt", Q_RETURN_ARG(QQuickItem*, up), Q_ARG(int, 0)));
    ASSERT_NE(up, nullptr);
    QTest::mouseMove(&m_view, Centre(up));
    std::size_t from = LogSize();
    QTest::mousePress(&m_view, Qt::LeftButton, {}, Centre(up));
    EXPECT_TRUE(AwaitRequest(from, {"ptzcontrol.cgi", "msubmenu=continuous", "Tilt="})) << from;
    Grab(tile, QStringLiteral("tile-controls-ptz.png"));
    QTest::mouseRelease(&m_view, Qt::LeftButton, {}, Centre(up));
    EXPECT_TRUE(AwaitRequest(from, {"ptzcontrol.cgi", "msubmenu=stop"}));

    // One wheel notch: a zoom, then the stop that follows it.
    from = LogSize();
    Wheel(Centre(tile) + QPoint(0, qRound(tile->height() / 4)), 120);
    EXPECT_TRUE(AwaitRequest(from, {"ptzcontrol.cgi", "msubmenu=continuous", "Zoom="}));
    EXPECT_TRUE(AwaitRequest(from, {"ptzcontrol.cgi", "msubmenu=stop"}));

    // Focus near and far while pressed.
    ASSERT_TRUE(QMetaObject::invokeMethod(tile, "openFocusControl"));
    EXPECT_FALSE(ptz->isVisible());
    QQuickItem* focus = Child(tile, "focusControl");
    ASSERT_TRUE(WaitPumping([&] { return focus->isVisible(); }, 5s));
    if (!player->supportFocus()) {
        GTEST_SKIP() << "the simulated channel offers no continuous focus";
    }
    for (const char* name : {"nearButton", "farButton"}) {
        QQuickItem* button = Child(focus, name);
        ASSERT_TRUE(WaitPumping([&] { return button->isVisible(); }, 5s));
        from = LogSize();
        QTest::mousePress(&m_view, Qt::LeftButton, {}, Centre(button));
        EXPECT_TRUE(AwaitRequest(from, {"Focus=", std::string(name) == "nearButton" ? "Focus=Near" : "Focus=Far"}))
            << name;
        QTest::mouseRelease(&m_view, Qt::LeftButton, {}, Centre(button));
        EXPECT_TRUE(AwaitRequest(from, {"Focus=Stop"})) << name;
    }
}

// Runs last: the recorder does not come back for the tests after it.
TEST_F(TileControlsEndToEnd, StoppedRecorderShowsTheDisconnectedOverlay) {
    QQuickItem* tile = LiveTileUnderThePointer();
    ASSERT_NE(tile, nullptr);
    tile->setProperty("mouseOver", false);
    g_world->recorder.Stop();
    QQuickItem* overlay = Child(tile, "errorStatus");
    ASSERT_TRUE(WaitPumping([&] { return !overlay->property("message").toString().isEmpty(); }, 60s))
        << "status " << PlayerOf(tile)->status();
    const QString message = overlay->property("message").toString();
    EXPECT_TRUE(message == "Disconnected" || message == "Media session disconnected") << qPrintable(message);
    EXPECT_TRUE(Child(overlay, "backdrop")->isVisible());
    Grab(tile, QStringLiteral("tile-disconnected-overlay.png"));
}

} // namespace
} // namespace Vantora::Test
