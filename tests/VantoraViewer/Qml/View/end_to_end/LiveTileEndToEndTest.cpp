// The program's window over the real bridge and service with the recorder simulator
// registered: logged in, the monitoring view's tab shows channel 1 live after the window's
// mediaOpen, and the tab's layout saved through its grid lands in the service's database with
// that tile (read with Debian's python3 and its sqlite3 module). The bridge does not come back
// after Release, so this executable has one test.
#include "PictureVariance.h"
#include "QmlWarnings.h"

#include "BridgeSession.h"
#include "PeerProcess.h"
#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"

#include "LanguageManager.h"
#include "Model/LayoutTabListModel.h"
#include "MultiWindow.h"
#include "MultiWindowHandler.h"
#include "ViewModel/ResourceViewModel.h"
#include "ProgramStart.h"
#include "QmlRegistrations.h"
#include "ViewerRequest.h"
#include "VantoraViewerDefine.h"
#include "ViewModel/LayoutNavigationViewModel.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "QLocalSettings.h"

#include <QDir>
#include <QImage>
#include <QJSValue>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;
using namespace Vantora;
using Vantora::Test::BridgeSession;
using Vantora::Test::WaitPumping;
namespace Setup = Vantora::Test::RecorderSimSetup;

namespace {

constexpr const char* kPython = "/usr/bin/python3";

// The rows of one query on the service's management database, "|"-joined, one a line.
QString StoredRows(const QString& sql, const QStringList& parameters) {
    const QString database = BridgeSession::DataFolder() + QStringLiteral("/management.sqlite");
    const QString script = QStringLiteral(
        "import sqlite3, sys\n"
        "con = sqlite3.connect('file:' + sys.argv[1] + '?mode=ro', uri=True)\n"
        "for row in con.execute(sys.argv[2], sys.argv[3:]):\n"
        "    print('|'.join('' if v is None else str(v) for v in row))\n");
    QProcess python;
    python.start(QString::fromLatin1(kPython), QStringList{"-c", script, database, sql} + parameters);
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        ADD_FAILURE() << "python3: " << python.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

using Vantora::Test::Variance;

TEST(LiveTileEndToEnd, TheMonitoringTabShowsChannelOneLiveAndSavesItsLayoutWithThatTile) {
    VANTORA_REQUIRE_PROGRAM(kPython, "python3");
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
    LanguageManager language;
    language.setLanguage(1);
    auto handler = std::make_unique<MultiWindowHandler>(&language);
    MultiWindow* window = handler->window(handler->initializeNewWindow(true));
    ASSERT_NE(window, nullptr);
    auto* root = qobject_cast<QQuickWindow*>(window->engine()->rootObjects().value(0));
    ASSERT_NE(root, nullptr);
    QObject* pageLoader = root->findChild<QObject*>(QStringLiteral("pageLoader"));
    ASSERT_NE(pageLoader, nullptr);
    // The window's own first screen first, then the login it did not do itself.
    ASSERT_TRUE(WaitPumping([&] { return !pageLoader->property("source").toUrl().isEmpty(); }, 30s));
    auto* monitoring = root->findChild<QQuickItem*>(QStringLiteral("monitoringView"));
    auto* navigator = root->findChild<QQuickItem*>(QStringLiteral("layoutNavigationView"));
    ASSERT_NE(monitoring, nullptr);
    ASSERT_NE(navigator, nullptr);
    // Neither the tabs nor the grids show over a full-window page, and no tab is made for it.
    EXPECT_FALSE(monitoring->isVisible());
    EXPECT_FALSE(navigator->isVisible());
    EXPECT_EQ(window->layoutNavigationViewModel()->layoutTabModel()->count(), 0);
    handler->Request(VantoraViewerDefine::makeViewerRequest(VantoraViewerDefine::ViewerRequest::LoggedIn));
    ASSERT_TRUE(WaitPumping([&] { return pageLoader->property("source").toUrl().isEmpty(); }, 30s));
    EXPECT_TRUE(monitoring->isVisible());
    EXPECT_TRUE(navigator->isVisible());
    // The monitoring view found no tab and made one.
    EXPECT_EQ(window->layoutNavigationViewModel()->layoutTabModel()->count(), 1);
    QQuickItem* grid = nullptr;
    ASSERT_TRUE(WaitPumping([&] {
        grid = monitoring->property("selectedViewingGrid").value<QQuickItem*>();
        return grid != nullptr;
    }));

    window->mediaOpen(VantoraViewerDefine::VantoraItemType::Camera, deviceId, QStringLiteral("1"));
    ASSERT_TRUE(WaitPumping([&] { return grid->property("itemCount").toInt() == 1; }));
    auto* tileArea = monitoring->findChild<QQuickItem*>(QStringLiteral("viewingGridView"));
    ASSERT_NE(tileArea, nullptr);
    const QRectF area = tileArea->mapRectToScene(QRectF(0, 0, tileArea->width(), tileArea->height()));
    QImage picture;
    QQuickItem* tile = nullptr;
    {
        QVariant items = grid->property("gridItems");
        if (items.userType() == qMetaTypeId<QJSValue>()) {
            items = items.value<QJSValue>().toVariant();
        }
        const QVariantList list = items.toList();
        ASSERT_EQ(list.size(), 1);
        tile = list.first().value<QQuickItem*>();
        ASSERT_NE(tile, nullptr);
    }
    // Live pictures make the tile area vary; an empty or black tile would not. The picture
    // fades in at its first frame: it is judged, and kept, once fully shown.
    const bool live = WaitPumping(
        [&] {
            if (tile->property("pictureOpacity").toDouble() < 1.0) {
                return false;
            }
            const QImage grab = root->grabWindow();
            picture = grab.copy((QRectF(area.topLeft() * grab.devicePixelRatio(),
                                        area.size() * grab.devicePixelRatio()))
                                    .toRect());
            return Variance(picture.convertToFormat(QImage::Format_RGB32)) > 100.0;
        },
        60s);
    const QString folder = QStringLiteral(VANTORA_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    root->grabWindow().save(folder + QStringLiteral("/window-live-tile.png"));
    EXPECT_TRUE(live) << "variance " << Variance(picture.convertToFormat(QImage::Format_RGB32));

    // A layout never saved asks for its name first.
    QMetaObject::invokeMethod(grid, "saveLayout");
    auto* dialog = grid->property("saveDialog").value<QObject*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(WaitPumping([&] { return dialog->property("visible").toBool(); }));
    dialog->property("nameField").value<QObject*>()->setProperty("text", QStringLiteral("Lobby live"));
    QMetaObject::invokeMethod(dialog, "accept");
    QString layoutId;
    ASSERT_TRUE(WaitPumping(
        [&] {
            layoutId = StoredRows(QStringLiteral("SELECT LAYOUT_ID FROM T_LAYOUT WHERE NAME=?"), {"Lobby live"});
            return !layoutId.isEmpty();
        },
        30s));
    EXPECT_EQ(StoredRows(QStringLiteral("SELECT NAME, USERNAME FROM T_LAYOUT WHERE LAYOUT_ID=?"), {layoutId}),
              QStringLiteral("Lobby live|admin"));
    // One camera tile (stored type 0) of channel 1 of the recorder.
    EXPECT_EQ(StoredRows(QStringLiteral("SELECT ITEM_TYPE, PARENT_ID, ITEM_ID FROM T_LAYOUT_ITEM WHERE LAYOUT_ID=?"),
                         {layoutId}),
              QStringLiteral("0|%1|1").arg(deviceId));
    // The tab is the saved layout, under its name once the service reports it.
    EXPECT_TRUE(WaitPumping([&] { return window->getSavedLayoutList() == QStringList{layoutId}; }));
    auto* strip = root->findChild<QQuickItem*>(QStringLiteral("layoutTabStrip"));
    ASSERT_NE(strip, nullptr);
    QQuickItem* tab = nullptr;
    QMetaObject::invokeMethod(strip, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, tab), Q_ARG(int, 0));
    ASSERT_NE(tab, nullptr);
    QObject* tabText = tab->findChild<QObject*>(QStringLiteral("tabText"));
    ASSERT_NE(tabText, nullptr);
    EXPECT_TRUE(WaitPumping([&] { return tabText->property("text").toString() == QStringLiteral("Lobby live"); }))
        << tabText->property("text").toString().toStdString();

    // Reopening saved layouts at login: the stored layout gets its tab with its tile, an id the
    // layout tree does not hold is skipped, and a window left without a tab gets an empty one.
    LayoutTabListModel* tabs = window->layoutNavigationViewModel()->layoutTabModel();
    ASSERT_TRUE(WaitPumping(
        [&] { return window->resourceViewModel()->layoutTreeModel()->getLayoutItemInfo(layoutId) != nullptr; }));
    window->layoutOpen({QStringLiteral("no-such-layout"), layoutId});
    EXPECT_EQ(tabs->count(), 1);
    EXPECT_EQ(window->getSavedLayoutList(), QStringList{layoutId});
    EXPECT_TRUE(WaitPumping([&] {
        auto* shown = monitoring->property("selectedViewingGrid").value<QQuickItem*>();
        return shown != nullptr && shown->property("itemCount").toInt() == 1;
    }));
    window->layoutOpen({QStringLiteral("no-such-layout")});
    EXPECT_EQ(tabs->count(), 1);
    EXPECT_TRUE(window->getSavedLayoutList().isEmpty());
    EXPECT_TRUE(WaitPumping([&] {
        auto* shown = monitoring->property("selectedViewingGrid").value<QQuickItem*>();
        return shown != nullptr && shown->property("itemCount").toInt() == 0;
    }));
    EXPECT_TRUE(warnings.list().isEmpty()) << warnings.list().join('\n').toStdString();

    handler->destroyWindow(window->guid());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    handler.reset();
    session.Stop();
    recorder.Stop();
}

} // namespace
