// A layout saved through the real bridge and service on the run's own data folder comes
// back with its tiles, in the view model and in the service's database (read with Debian's
// python3 and its sqlite3 module). The bridge does not come back after Release, so this
// executable has one test.
#include "ViewModel/MediaLayoutViewModel.h"

#include "BridgeSession.h"
#include "PeerProcess.h"
#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "RecorderSimSetup.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;
using namespace Vantora;
using namespace Vantora::Core;
using Vantora::Test::BridgeSession;
using Vantora::Test::RecorderSimSetup::kAdminID;
using Vantora::Test::WaitPumping;

namespace {

// Used twice: the test requires this program before it starts any work, and StoredRows launches it
// for each query.
constexpr const char* kPython = "/usr/bin/python3";

// The rows of one query on the service's management database, "|"-joined, one a line.
QString StoredRows(const QString& sql, const QStringList& parameters) {
    // This process and the service must resolve the same data folder, or the query looks at a
    // different file from the one the service writes.
    const QString database = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
                             QStringLiteral("/management.sqlite");
    // With -c, sys.argv[1] is the database path, sys.argv[2] the SQL and the rest bind in order to
    // its ? marks. Opening with mode=ro keeps a query from creating or changing the service's
    // file. A NULL prints as nothing, so it shows as two adjacent bars.
    const QString script = QStringLiteral(
        "import sqlite3, sys\n"
        "con = sqlite3.connect('file:' + sys.argv[1] + '?mode=ro', uri=True)\n"
        "for row in con.execute(sys.argv[2], sys.argv[3:]):\n"
        "    print('|'.join('' if v is None else str(v) for v in row))\n");
    QProcess python;
    python.start(QString::fromLatin1(kPython), QStringList{"-c", script, database, sql} + parameters);
    // A timeout, a failed start and a script error all end here. The null string returned reads
    // like "no rows", so ADD_FAILURE is what keeps a broken query from passing as an empty result,
    // even inside a polling loop.
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        ADD_FAILURE() << "python3: " << python.readAllStandardError().toStdString();
        return QString();
    }
    // Trimming drops the newline after the last row, so a single value compares directly with an
    // id.
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

class LayoutStoreEndToEnd : public ::testing::Test {
protected:
    // A fatal failure here skips the test body, but GoogleTest still runs TearDown, so Stop is
    // also called after a failed Start.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(m_session.Start(error)) << error;
        m_bridge = m_session.Bridge();
    }
    void TearDown() override { m_session.Stop(); }

    BridgeSession m_session;
    // Borrowed from m_session after a successful Start; the fixture never deletes it.
    QCoreServiceManager* m_bridge = nullptr;
};

TEST_F(LayoutStoreEndToEnd, ASavedLayoutReadsBackWithItsTilesAndASaveAsCopyKeepsItsZoomTarget) {
    VANTORA_REQUIRE_PROGRAM(kPython, "python3");
    ASSERT_EQ(m_session.Ask(&ICoreService::SetupService, Vantora::Test::RecorderSimSetup::SetupRequest()), NoError);
    ASSERT_EQ(m_session.LogIn(), NoError);
    // The login reply alone is not enough: the wait pumps events until the bridge's own data names
    // the admin, whom the owner checks below rely on.
    ASSERT_TRUE(WaitPumping(
        [&] {
            User user;
            m_bridge->DB()->GetLoginUser(user);
            return user.loginID == kAdminID;
        },
        30s));

    MediaLayoutViewModel model;
    model.setName(QStringLiteral("Lobby wall"));
    model.addCameraItem(QStringLiteral("dev-lobby"), QStringLiteral("1"));
    model.addLocalVideoItem(QUrl::fromLocalFile(QStringLiteral("/clips/door.mp4")).toString());
    model.addLocalImageItem(QUrl::fromLocalFile(QStringLiteral("/plans/floor.png")).toString());
    // The zoom target needs the camera's generated item id, so the tile is found by its type
    // first.
    MediaLayoutItemViewModel* camera = nullptr;
    for (MediaLayoutItemViewModel* item : model.layoutItems()) {
        if (item->itemType() == MediaLayoutItemViewModel::Camera) {
            camera = item;
        }
    }
    ASSERT_NE(camera, nullptr);
    auto* zoom = new MediaLayoutItemViewModel(&model);
    zoom->setItemType(MediaLayoutItemViewModel::ZoomTarget);
    zoom->setDeviceId(camera->deviceId());
    zoom->setChannelId(camera->channelId());
    // This link is by item id, not by device and channel, which is why a copy with new item ids
    // must have it rewritten.
    zoom->setZoomTargetId(camera->itemId());
    zoom->setViewPort(QRectF(0.25, 0.25, 0.5, 0.5));
    // The three tiles already added take cells (0,0), (1,0) and (0,1) as column and row, so a 2 by
    // 2 tile lands at (1,1). It is placed before addItem, so it does not count itself as an
    // occupant.
    zoom->initPosition(model.getNewItemPosition(2, 2));
    model.addItem(zoom);
    ASSERT_TRUE(model.isNewLayout());
    // The wait after the save watches this flag, so it has to start false or that wait would pass
    // at once.
    ASSERT_FALSE(model.saveStatus());

    model.saveToCoreService();
    // The stored layout comes back as the service's event and reloads the model.
    ASSERT_TRUE(WaitPumping([&] { return model.saveStatus(); }, 30s));
    EXPECT_FALSE(model.isNewLayout());
    EXPECT_EQ(model.ownerId(), QString::fromStdString(kAdminID));
    ASSERT_EQ(model.layoutItems().size(), 4);
    // The camera pointer dates from before the reload, so the id is looked up afresh among the
    // current items.
    const QString cameraId = [&] {
        for (MediaLayoutItemViewModel* item : model.layoutItems()) {
            if (item->itemType() == MediaLayoutItemViewModel::Camera) {
                return item->itemId();
            }
        }
        return QString();
    }();

    const QString layoutId = model.layoutId();
    EXPECT_EQ(StoredRows(QStringLiteral("SELECT NAME, USERNAME FROM T_LAYOUT WHERE LAYOUT_ID=?"), {layoutId}),
              QStringLiteral("Lobby wall|admin"));
    // Each item type occurs once in this layout, so ordering by type fixes the order of the rows.
    const QString items = QStringLiteral(
        "SELECT ITEM_TYPE, PARENT_ID, ITEM_ID, [COLUMN], [ROW], COLUMN_COUNT, ROW_COUNT, ZOOM_TARGET_ID, "
        "ZOOM_TARGET_NWIDTH FROM T_LAYOUT_ITEM WHERE LAYOUT_ID=? ORDER BY ITEM_TYPE");
    // In the third row, the zoom target has device dev-lobby, channel 1, column 1, row 1, a span
    // of 2 by 2, the camera's item id and the view port width 0.5.
    EXPECT_EQ(StoredRows(items, {layoutId}),
              QStringLiteral("0|dev-lobby|1|0|0|1|1||0.0\n"
                             "2||file:///clips/door.mp4|1|0|1|1||0.0\n"
                             "3|dev-lobby|1|1|1|2|2|%1|0.5\n"
                             "4||file:///plans/floor.png|0|1|1|1||0.0")
                  .arg(cameraId));

    // Another model of the same layout reads it back from the cache with the same tiles.
    Layout cached;
    ASSERT_TRUE(m_bridge->DB()->FindLayout(layoutId.toStdString(), cached));
    MediaLayoutViewModel copy(nullptr, false);
    copy.loadFromCoreService(cached);
    ASSERT_EQ(copy.layoutItems().size(), 4);
    // Tiles are paired by item id, so the order in which the two models list them does not matter.
    for (MediaLayoutItemViewModel* item : model.layoutItems()) {
        const MediaLayoutItemViewModel* other = copy.item(item->itemId());
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(other->itemType(), item->itemType());
        EXPECT_EQ(QRect(other->column(), other->row(), other->columnCount(), other->rowCount()),
                  QRect(item->column(), item->row(), item->columnCount(), item->rowCount()));
        EXPECT_EQ(other->zoomTargetId(), item->zoomTargetId());
        EXPECT_EQ(other->localResource(), item->localResource());
    }

    // Save as: a second stored layout whose zoom target points at the copy's own camera.
    model.saveAsToCoreService(QStringLiteral("Lobby copy"));
    // The source model keeps its own layout id through a save as, so completion is watched in the
    // database by the new name.
    ASSERT_TRUE(WaitPumping(
        [&] { return !StoredRows(QStringLiteral("SELECT LAYOUT_ID FROM T_LAYOUT WHERE NAME=?"), {"Lobby copy"}).isEmpty(); },
        30s));
    const QString copyId = StoredRows(QStringLiteral("SELECT LAYOUT_ID FROM T_LAYOUT WHERE NAME=?"), {"Lobby copy"});
    EXPECT_NE(copyId, layoutId);
    EXPECT_EQ(model.layoutId(), layoutId);
    // The copy's camera gets an item id of its own; a zoom target still holding the old id would
    // point into the first layout.
    const QString copyCamera = StoredRows(
        QStringLiteral("SELECT LAYOUT_ITEM_ID FROM T_LAYOUT_ITEM WHERE LAYOUT_ID=? AND ITEM_TYPE=0"), {copyId});
    EXPECT_NE(copyCamera, cameraId);
    EXPECT_EQ(StoredRows(QStringLiteral("SELECT ZOOM_TARGET_ID FROM T_LAYOUT_ITEM WHERE LAYOUT_ID=? AND ITEM_TYPE=3"),
                         {copyId}),
              copyCamera);
    EXPECT_EQ(StoredRows(QStringLiteral("SELECT COUNT(*) FROM T_LAYOUT_ITEM WHERE LAYOUT_ID=?"), {copyId}),
              QStringLiteral("4"));
}

} // namespace
