// The monitoring screen walked end to end in the program's own start-up on Xvfb: after the
// first steps bring the recorder simulator's channel live, a motion event pushed on the
// simulator becomes an event row, a double-click on it plays the channel back in the grid, a
// bookmark saved on the timeline shows in the "Bookmark" tab, an export started from the
// timeline is listed with its progress, and logging out and in again reopens the layout.
// Each stage keeps its screenshot (monitoring-walk-<stage>.png).
#include "FirstStepsWalk.h"

#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"

#include <QDateTime>
#include <QDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Vantora::Test::Walk;
namespace Setup = Vantora::Test::RecorderSimSetup;

namespace {

void saveStage(QQuickWindow* window, const char* stage) {
    save(window, QStringLiteral("monitoring-walk-") + QLatin1String(stage) + QStringLiteral(".png"));
}

int listCount(const char* name) {
    QObject* list = find(name);
    return list ? list->property("count").toInt() : 0;
}

QObject* playerOf(QQuickItem* tile) { return tile ? tile->property("player").value<QObject*>() : nullptr; }

// The grid's tile that plays back (its player can seek), or null.
QQuickItem* playbackTile() {
    QQuickItem* grid = selectedGrid();
    if (grid == nullptr) {
        return nullptr;
    }
    for (QQuickItem* tile : gridTiles(grid)) {
        QObject* player = playerOf(tile);
        if (player && player->property("seekable").toBool()) {
            return tile;
        }
    }
    return nullptr;
}

// Right-clicks the middle of the timeline's record bar, where its menu opens.
void openTimelineMenu(QProcess& pointer) {
    QQuickItem* bar = timeline();
    ASSERT_NE(bar, nullptr);
    pointerClick(pointer, centreOf(bar), 3);
}

// The text of the layout strip's first tab ("* " marks unsaved changes).
QString tabText() {
    QQuickItem* label = firstShown(qobject_cast<QQuickItem*>(find("layoutTabStrip")), "tabText");
    return label ? label->property("text").toString() : QString();
}

TEST(MonitoringWalk, EventPlaybackBookmarkExportAndLoginAgainOnTheMonitoringScreen) {
    VANTORA_REQUIRE_PROGRAM("xdotool", "xdotool");
    Vantora::Test::RecorderSimProcess recorder;
    Vantora::Test::TempDir dir;
    std::string error;
    ASSERT_TRUE(Setup::StartRecorder(recorder, dir, Setup::Options{}, error)) << error;
    const QString exportFolder = QString::fromStdString(dir.path()) + QStringLiteral("/export");
    ASSERT_TRUE(QDir().mkpath(exportFolder));

    FirstStepsState state;
    QProcess& pointer = state.pointer;
    int eventsBefore = 0;
    QString mediaName;
    // The walk's own clock: the bookmark and the export take their times from the timeline,
    // which must lay out the day of the event (the simulator holds no recordings).
    const QDateTime began = QDateTime::currentDateTime();
    const auto recent = [&began](const QDateTime& at) {
        return at.isValid() && at >= began.addDays(-1) && at <= QDateTime::currentDateTime();
    };
    std::vector<Step> steps = firstSteps(recorder, state, QStringLiteral("monitoring-walk"));
    std::vector<Step> own = {
        {"events counted", [] { return true; }, [&eventsBefore] { eventsBefore = listCount("eventList"); }},
        // The recorder's event stream is open once the channel plays; index 0 is channel "1".
        {"motion pushed", [&recorder] { return recorder.WaitForEventStreams(1, std::chrono::milliseconds(1)); },
         [&recorder] { ASSERT_TRUE(recorder.PushEvent("MotionDetection", 0, true)); }},
        {"event row",
         [&eventsBefore] {
             return listCount("eventList") > eventsBefore && firstShown(qobject_cast<QQuickItem*>(find("eventList")), "eventRow");
         },
         [&pointer] {
             QQuickItem* row = firstShown(qobject_cast<QQuickItem*>(find("eventList")), "eventRow");
             QQuickItem* type = firstShown(row, "eventAlarmType");
             ASSERT_NE(type, nullptr);
             EXPECT_EQ(type->property("text").toString(), QStringLiteral("Motion detection"));
             saveStage(mainWindow(), "event");
             pointerClick(pointer, centreOf(row), 1, 2);
         }},
        {"playback",
         [] { return playbackTile() != nullptr && timeline() && timeline()->property("playsBack").toBool(); },
         [&pointer, &mediaName, &recent] {
             // The date strip lays out the event's day.
             const QDateTime shownFrom =
                 QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(timeline()->property("visibleStartTime").toDouble()));
             EXPECT_TRUE(recent(shownFrom)) << shownFrom.toString(Qt::ISODate).toStdString();
             mediaName = playerOf(playbackTile())->property("mediaName").toString();
             EXPECT_FALSE(mediaName.isEmpty());
             saveStage(mainWindow(), "playback");
             openTimelineMenu(pointer);
         }},
        {"bookmark menu",
         [&pointer] { return pointer.state() == QProcess::NotRunning && standsStill(timelineEntry("addBookmark")); },
         [&pointer] { pointerClick(pointer, centreOf(timelineEntry("addBookmark")), 1); }},
        {"bookmark popup", [] { return window("bookmarkPopupView") != nullptr && shown("nameBox"); },
         [&recent] {
             QObject* bookmark = window("bookmarkPopupView")->property("bookmarkModel").value<QObject*>();
             ASSERT_NE(bookmark, nullptr);
             const QDateTime start = QDateTime::fromMSecsSinceEpoch(bookmark->property("startTime").toLongLong());
             EXPECT_TRUE(recent(start)) << start.toString(Qt::ISODate).toStdString();
             item("nameBox")->setProperty("text", QStringLiteral("Gate walk"));
             saveStage(window("bookmarkPopupView"), "bookmark-popup");
             QMetaObject::invokeMethod(window("bookmarkPopupView"), "applyButtonClicked");
         }},
        {"bookmark saved", [] { return window("bookmarkPopupView") == nullptr && listCount("bookmarkList") >= 1; },
         [] { find("rightPanelView")->setProperty("currentTab", 1); }},
        {"bookmark listed", [] { return firstShown(qobject_cast<QQuickItem*>(find("bookmarkList")), "bookmarkItem"); },
         [&pointer] {
             QQuickItem* row = firstShown(qobject_cast<QQuickItem*>(find("bookmarkList")), "bookmarkItem");
             QQuickItem* name = firstShown(row, "bookmarkName");
             ASSERT_NE(name, nullptr);
             EXPECT_EQ(name->property("text").toString(), QStringLiteral("Gate walk"));
             saveStage(mainWindow(), "bookmark");
             openTimelineMenu(pointer);
         }},
        {"export menu",
         [&pointer] { return pointer.state() == QProcess::NotRunning && standsStill(timelineEntry("exportVideo")); },
         [&pointer] { pointerClick(pointer, centreOf(timelineEntry("exportVideo")), 1); }},
        {"export popup", [] { return window("exportVideoPopupView") != nullptr; },
         [&exportFolder, &recent] {
             saveStage(window("exportVideoPopupView"), "export-popup");
             QQuickWindow* popup = window("exportVideoPopupView");
             QObject* exportModel = popup->property("exportModel").value<QObject*>();
             ASSERT_NE(exportModel, nullptr);
             const QDateTime from = exportModel->property("fromDateTime").toDateTime();
             EXPECT_TRUE(recent(from)) << from.toString(Qt::ISODate).toStdString();
             // What the save dialog hands over once a person has chosen the file.
             QMetaObject::invokeMethod(popup, "exportChosenFile",
                                       Q_ARG(QVariant, QUrl::fromLocalFile(exportFolder)),
                                       Q_ARG(QVariant, QUrl::fromLocalFile(exportFolder + QStringLiteral("/walk.mkv"))));
         }},
        {"export listed",
         [] {
             QQuickWindow* progress = window("exportVideoProgressWindow");
             auto* list = progress ? progress->findChild<QObject*>(QStringLiteral("progressList")) : nullptr;
             QQuickItem* bar = list ? firstShown(qobject_cast<QQuickItem*>(list), "rowProgress") : nullptr;
             return bar && bar->property("value").toDouble() > 0;
         },
         [&mediaName] {
             QQuickWindow* progress = window("exportVideoProgressWindow");
             auto* list = qobject_cast<QQuickItem*>(progress->findChild<QObject*>(QStringLiteral("progressList")));
             QQuickItem* name = firstShown(list, "rowName");
             ASSERT_NE(name, nullptr);
             EXPECT_EQ(name->property("text").toString(), mediaName);
             saveStage(progress, "export");
             // A shown export window keeps the program running past its main window; closing it
             // while the export runs asks first whether to stop it.
             QMetaObject::invokeMethod(progress, "close");
         }},
        {"export closed",
         [] { return window("exportVideoProgressWindow") == nullptr || window("exportCancelQuestion") != nullptr; },
         [] {
             if (QQuickWindow* question = window("exportCancelQuestion")) {
                 saveStage(question, "export-stop");
                 QMetaObject::invokeMethod(question, "applyButtonClicked");
             }
         }},
        {"layout tab",
         [] { return window("exportVideoProgressWindow") == nullptr && window("exportCancelQuestion") == nullptr; },
         [] {
             // Only saved layouts come back as tabs at the next login.
             QQuickItem* label = firstShown(qobject_cast<QQuickItem*>(find("layoutTabStrip")), "tabText");
             ASSERT_NE(label, nullptr);
             QObject* saveEntry = label->parentItem()->findChild<QObject*>(QStringLiteral("saveLayoutEntry"));
             ASSERT_NE(saveEntry, nullptr);
             QMetaObject::invokeMethod(saveEntry, "triggered");
         }},
        {"layout name", [] { return window("gridSaveDialog") != nullptr; },
         [] { QMetaObject::invokeMethod(window("gridSaveDialog"), "applyButtonClicked"); }},
        {"layout saved", [] { return window("gridSaveDialog") == nullptr && tabText() == QLatin1String("Layout"); },
         [] {
             saveStage(mainWindow(), "layout-saved");
             QObject* logout = find("logoutMenuItem");
             ASSERT_NE(logout, nullptr);
             QMetaObject::invokeMethod(logout, "triggered");
         }},
        {"logged out", [] { return pageShown("loginView"); },
         [] {
             saveStage(mainWindow(), "logged-out");
             logIn();
         }},
        {"tabs reopened",
         [] {
             return !pageShown("loginView") && tabText() == QLatin1String("Layout") && selectedGrid() != nullptr &&
                    selectedGrid()->property("itemCount").toInt() == 1 &&
                    gridTiles(selectedGrid()).first()->property("pictureOpacity").toDouble() >= 1.0;
         },
         [] {
             saveStage(mainWindow(), "login-again");
             QMetaObject::invokeMethod(find("closeButton"), "clicked");
         }},
    };
    steps.insert(steps.end(), own.begin(), own.end());
    const int exitCode = run(steps, "VantoraViewerMonitoringWalkTests", std::chrono::seconds(240));

    expectCleanEnd(exitCode, steps);
}

} // namespace
