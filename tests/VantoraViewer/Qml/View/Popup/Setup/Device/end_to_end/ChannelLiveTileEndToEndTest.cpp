// The device list page over the real bridge and service with the recorder simulator
// registered: the channel pane of a single channel plays that channel live in its tile, and the
// tile stops when the selection leaves the channel or the page hides. The bridge does not come
// back after Release, so this executable has one test.
#include "PictureVariance.h"
#include "QmlWarnings.h"

#include "BridgeSession.h"
#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"

#include "ProgramStart.h"
#include "QmlRegistrations.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "QLocalSettings.h"

#include <QDir>
#include <QImage>
#include <QJSValue>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;
using namespace Vantora;
using Vantora::Test::BridgeSession;
using Vantora::Test::WaitPumping;
namespace Setup = Vantora::Test::RecorderSimSetup;

namespace {

const char* const kHost = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import "qrc:/Qml/View/Popup/Setup/Device"
Window {
    width: 1280; height: 720; visible: true; color: "black"
    property alias page: page
    DeviceListView { id: page; anchors.fill: parent }
}
)";

using Vantora::Test::Variance;

QImage Grab(QQuickWindow* window, QQuickItem* item) {
    const QImage grab = window->grabWindow();
    const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return grab.copy(QRectF(area.topLeft() * grab.devicePixelRatio(), area.size() * grab.devicePixelRatio()).toRect())
        .convertToFormat(QImage::Format_RGB32);
}

TEST(ChannelLiveTileEndToEnd, TheChannelPanePlaysTheSelectedChannelAndStopsWhenItLeaves) {
    Vantora::Test::RecorderSimProcess recorder;
    Vantora::Test::TempDir dir;
    std::string error;
    ASSERT_TRUE(Setup::StartRecorder(recorder, dir, Setup::Options{}, error)) << error;

    BridgeSession session;
    ASSERT_TRUE(session.Start(error)) << error;
    QCoreServiceManager* bridge = session.Bridge();
    bridge->Settings()->setLicenseAgreed();
    auto add = Setup::AddRecorderRequest(recorder);
    ASSERT_TRUE(session.SetUpWithRecorder(add, error)) << error;
    const QString deviceId = QString::fromStdString(add->deviceID);

    Vantora::Viewer::initProgramResources();
    registerQmlTypes();
    QmlWarnings warnings;
    auto engine = std::make_unique<QQmlApplicationEngine>();
    engine->addImportPath(QStringLiteral("qrc:/"));
    engine->loadData(kHost);
    ASSERT_FALSE(engine->rootObjects().isEmpty()) << warnings.list().join('\n').toStdString();
    auto* window = qobject_cast<QQuickWindow*>(engine->rootObjects().first());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitPumping([&] { return window->isExposed(); }));
    auto* page = window->property("page").value<QQuickItem*>();
    ASSERT_NE(page, nullptr);
    auto* pane = page->property("channelPane").value<QQuickItem*>();
    ASSERT_NE(pane, nullptr);
    auto* tile = pane->property("liveTile").value<QQuickItem*>();
    ASSERT_NE(tile, nullptr);
    auto* player = tile->property("player").value<QObject*>();
    ASSERT_NE(player, nullptr);
    const auto hasControl = [&] {
        bool open = false;
        QMetaObject::invokeMethod(player, "hasControl", Q_RETURN_ARG(bool, open));
        return open;
    };
    const QString channel1 = deviceId + QStringLiteral("_1");
    const QString channel2 = deviceId + QStringLiteral("_2");

    QMetaObject::invokeMethod(page, "openChannels", Q_ARG(QVariant, QVariant(QVariantList{channel1})));
    ASSERT_TRUE(pane->isVisible());
    ASSERT_TRUE(tile->isVisible());
    EXPECT_GT(tile->width(), 300.0);
    EXPECT_NEAR(tile->height(), tile->width() * 9 / 16, 0.5);
    EXPECT_TRUE(hasControl());
    auto* param = player->property("mediaParam").value<QObject*>();
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->property("deviceId").toString(), deviceId);
    EXPECT_EQ(param->property("channelId").toString(), QStringLiteral("1"));
    EXPECT_EQ(param->property("sessionId").toString(), QStringLiteral("layoutModel.uuid"));
    EXPECT_FALSE(player->property("enableAudioOut").toBool());

    // Live pictures make the tile vary; an empty or black tile would not.
    QImage picture;
    const bool live = WaitPumping(
        [&] {
            picture = Grab(window, tile);
            return Variance(picture) > 100.0;
        },
        60s);
    const QString folder = QStringLiteral(VANTORA_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    window->grabWindow().save(folder + QStringLiteral("/device-list-live.png"));
    EXPECT_TRUE(live) << "variance " << Variance(picture);

    // The same channel again keeps the stream it has.
    QObject* source = player->property("mediaSource").value<QObject*>();
    QMetaObject::invokeMethod(pane, "read");
    EXPECT_EQ(player->property("mediaSource").value<QObject*>(), source);
    EXPECT_TRUE(hasControl());

    // Another single channel: the tile follows it.
    QMetaObject::invokeMethod(page, "openChannels", Q_ARG(QVariant, QVariant(QVariantList{channel2})));
    EXPECT_TRUE(hasControl());
    EXPECT_EQ(param->property("channelId").toString(), QStringLiteral("2"));

    // Several channels: no single channel to show.
    QMetaObject::invokeMethod(page, "openChannels", Q_ARG(QVariant, QVariant(QVariantList{channel1, channel2})));
    EXPECT_TRUE(pane->isVisible());
    EXPECT_FALSE(tile->isVisible());
    EXPECT_FALSE(hasControl());

    // The selection moves to the device: the channel pane hides and so does the stream.
    QMetaObject::invokeMethod(page, "openChannels", Q_ARG(QVariant, QVariant(QVariantList{channel1})));
    EXPECT_TRUE(hasControl());
    QMetaObject::invokeMethod(page, "openDevices", Q_ARG(QVariant, QVariant(QVariantList{deviceId})));
    EXPECT_FALSE(pane->isVisible());
    EXPECT_FALSE(hasControl());

    // The page hides with the channel shown.
    QMetaObject::invokeMethod(page, "openChannels", Q_ARG(QVariant, QVariant(QVariantList{channel1})));
    EXPECT_TRUE(hasControl());
    page->setVisible(false);
    EXPECT_FALSE(hasControl());
    EXPECT_TRUE(warnings.list().isEmpty()) << warnings.list().join('\n').toStdString();

    engine.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    session.Stop();
    recorder.Stop();
}

} // namespace
