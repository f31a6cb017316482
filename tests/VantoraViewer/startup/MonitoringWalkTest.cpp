// The monitoring screen walked end to end in the program's own start-up on Xvfb: after the
// first steps bring the recorder simulator's channel live, a motion event pushed on the
// simulator becomes an event row, a double-click on it plays the channel back in the grid, a
// bookmark saved on the timeline shows in the "Bookmark" tab, an export started from the
// timeline is listed with its progress, and logging out and in again reopens the layout.
// Each stage keeps its screenshot (monitoring-walk-<stage>.png).
#include "ProgramWalk.h"

#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QImage>
#include <QJSValue>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

using namespace Vantora::Test::Walk;
namespace Setup = Vantora::Test::RecorderSimSetup;

namespace {

// Runs a long table of condition and action steps in which later steps use what earlier ones left
// behind: the event count from before the motion, the media name read from the player, the export
// folder and the one QProcess that carries the pointer's input. Conditions answer false while an
// object is missing, so they can be asked again. Pointer actions run in a separate process, so
// what they open is looked for by the next step's condition, not right after the call. The exit
// code, step count, warnings and messages are judged once run returns.
const QString kPassword = QStringLiteral("Vx7!kq2Lm");
constexpr const char* kScreenshots = VANTORA_BINARY_DIR "/screenshots";

double Variance(const QImage& image) {
    double sum = 0;
    // Two running sums are enough for the variance, since it equals the mean of the squares minus
    // the squared mean. Four pixels of grey 100, 100, 140 and 140 give 14800 - 14400 = 400.
    double squares = 0;
    const int count = image.width() * image.height();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double grey = qGray(image.pixel(x, y));
            sum += grey;
            squares += grey * grey;
        }
    }
    // The zero test comes before the divisions, so an empty crop yields 0 and reads as a picture
    // without detail.
    return count == 0 ? 0 : squares / count - (sum / count) * (sum / count);
}

void save(QQuickWindow* window, const char* stage) {
    QDir().mkpath(QString::fromLatin1(kScreenshots));
    // The stage name is the variable part of the file name, so "live" becomes
    // monitoring-walk-live.png, and using a stage twice would overwrite the earlier picture. The
    // window must not be null here.
    window->grabWindow().save(QString::fromLatin1(kScreenshots) + QStringLiteral("/monitoring-walk-") +
                              QLatin1String(stage) + QStringLiteral(".png"));
}

// qobject_cast passes null through and also gives null for an object that isn't an item, so one
// check covers both cases.
QQuickItem* item(const char* name) { return qobject_cast<QQuickItem*>(findAnywhere(name)); }

bool shown(const char* name) {
    QQuickItem* found = item(name);
    // An item that exists but is hidden counts as not shown, which matters for pages that are
    // created before they are displayed.
    return found && found->isVisible();
}

QQuickItem* selectedGrid() {
    QObject* monitoring = find("monitoringView");
    // The grid is read afresh on each call rather than kept, because logging out and in again can
    // replace it.
    return monitoring ? monitoring->property("selectedViewingGrid").value<QQuickItem*>() : nullptr;
}

QList<QQuickItem*> gridTiles(QQuickItem* grid) {
    QVariant items = grid->property("gridItems");
    // The property may hold a JavaScript array instead of a variant list; it is unwrapped first so
    // that the loop below gets its entries.
    if (items.userType() == qMetaTypeId<QJSValue>()) {
        items = items.value<QJSValue>().toVariant();
    }
    QList<QQuickItem*> tiles;
    for (const QVariant& entry : items.toList()) {
        // An entry that holds no item becomes a null pointer in the result, so the list keeps the
        // length and order of the grid's own.
        tiles << entry.value<QQuickItem*>();
    }
    return tiles;
}

// Items of a name in the visual tree below `root`: a tree's rows are delegates, which have
// no object parent to be found through.
void collect(QQuickItem* root, const QString& name, QList<QQuickItem*>& found) {
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name) {
            found << child;
        }
        // Children are searched whether or not their parent matched, and matches are appended in
        // depth-first order, so callers that take the first one get the first in that order.
        collect(child, name, found);
    }
}

// The first channel row the resource tree shows, or null.
QQuickItem* channelRow() {
    auto* tree = qobject_cast<QQuickItem*>(find("resourceView"));
    if (tree == nullptr) {
        return nullptr;
    }
    QList<QQuickItem*> rows;
    collect(tree, QStringLiteral("resourceItem"), rows);
    for (QQuickItem* row : rows) {
        const int type = row->property("itemType").toInt();
        // The tree can hold delegates that are hidden, not laid out or not filled yet. Each of
        // these tests drops such a row, since its position would be no use as the start of a drag.
        if (row->isVisible() && row->width() > 0 && (type == 4 || type == 5) && !row->property("text").toString().isEmpty()) {
            return row;
        }
    }
    return nullptr;
}

// The manual run's status cell of its only row.
QString registrationStatus() {
    QObject* page = findAnywhere("manualDiscoveryPage");
    auto* model = page ? page->property("viewModel").value<QAbstractItemModel*>() : nullptr;
    // Asking for exactly one row means the status can't come from another device; until then the
    // empty text keeps the "registered" step waiting.
    if (model == nullptr || model->rowCount() != 1) {
        return QString();
    }
    return model->data(model->index(0, 2)).toString();
}

// Presses the display's pointer on `from`, moves it in steps to `to` and lets go, as a hand on
// a mouse does; the platform's drag runs in the program's own loop meanwhile.
void pointerDrag(QProcess& pointer, QPoint from, QPoint to) {
    // The pointer rests on the row for 0.2 seconds before the button goes down, and the whole
    // gesture is one xdotool command line, so its parts can't be mixed with other pointer input
    // from this test.
    QStringList arguments{"mousemove", QString::number(from.x()), QString::number(from.y()), "sleep", "0.2",
                          "mousedown", "1"};
    for (int i = 1; i <= 10; ++i) {
        // Ten moves instead of one jump give the drag a path to follow. For a distance of 500 by
        // 200 each move covers 50 by 20, and the last one lands exactly on the target.
        const QPoint at = from + (to - from) * i / 10;
        arguments << "mousemove" << QString::number(at.x()) << QString::number(at.y()) << "sleep" << "0.1";
    }
    // The button is held for another 0.3 seconds over the target before it is let go, so the drop
    // comes after the last move has had time to arrive.
    arguments << "sleep" << "0.3" << "mouseup" << "1";
    pointer.start(QStringLiteral("xdotool"), arguments);
}

// Clicks the display's pointer at `at`, `count` times in a row (2 is a double-click).
void pointerClick(QProcess& pointer, QPoint at, int button, int count = 1) {
    // One QProcess runs one program at a time and refuses a start while it is busy, so an earlier
    // gesture is given up to ten seconds to end. With nothing running the call returns at once.
    pointer.waitForFinished(10000);
    // With a count of 2 the clicks are 120 milliseconds apart, close enough to be taken as a
    // double-click at Qt's usual interval. Button 1 is the left one and 3 the right one.
    pointer.start(QStringLiteral("xdotool"),
                  {"mousemove", QString::number(at.x()), QString::number(at.y()), "sleep", "0.2", "click", "--repeat",
                   QString::number(count), "--delay", "120", QString::number(button)});
}

// The result is in screen coordinates, as xdotool expects: the middle of an item of 200 by 30 is
// (100, 15) in its own coordinates and is then mapped. The item must not be null.
QPoint centreOf(QQuickItem* item) { return item->mapToGlobal(QPointF(item->width() / 2, item->height() / 2)).toPoint(); }

QQuickItem* firstShown(QQuickItem* root, const char* name) {
    // A null root is accepted so that callers can pass on the result of a lookup and a cast
    // without testing it first.
    if (root == nullptr) {
        return nullptr;
    }
    QList<QQuickItem*> found;
    collect(root, QString::fromLatin1(name), found);
    for (QQuickItem* candidate : found) {
        // An item without width has no place to click or read, so it is skipped in favour of a
        // later one of the same name.
        if (candidate->isVisible() && candidate->width() > 0) {
            return candidate;
        }
    }
    return nullptr;
}

int listCount(const char* name) {
    QObject* list = find(name);
    // A list that doesn't exist yet counts as empty, so conditions that wait for a count to grow
    // keep waiting.
    return list ? list->property("count").toInt() : 0;
}

// Both a null tile and a tile without a player give null, which lets playbackTile pass over them
// alike.
QObject* playerOf(QQuickItem* tile) { return tile ? tile->property("player").value<QObject*>() : nullptr; }

// The grid's tile that plays back (its player can seek), or null.
QQuickItem* playbackTile() {
    QQuickItem* grid = selectedGrid();
    if (grid == nullptr) {
        return nullptr;
    }
    for (QQuickItem* tile : gridTiles(grid)) {
        QObject* player = playerOf(tile);
        // Seeking is what tells playback from live here, so a live tile in the same grid isn't
        // taken for the recording.
        if (player && player->property("seekable").toBool()) {
            return tile;
        }
    }
    return nullptr;
}

// Null while the view is missing; the "playback" step tests for that before it reads playsBack.
QQuickItem* timeline() { return qobject_cast<QQuickItem*>(find("timelineControlView")); }

// An entry of the timeline's right-click menu once the menu shows it.
QQuickItem* timelineEntry(const char* name) {
    QObject* menu = find("timelineContextMenu");
    // The entries can exist while the menu is closed, so the menu's own visibility is tested
    // before an entry is looked up.
    if (menu == nullptr || !menu->property("visible").toBool()) {
        return nullptr;
    }
    auto* entry = menu->findChild<QQuickItem*>(QString::fromLatin1(name));
    // The caller clicks the middle of the entry, so it must be laid out: with no width or height
    // its centre would not lie on anything that can be clicked.
    return entry && entry->isVisible() && entry->width() > 0 && entry->height() > 0 ? entry : nullptr;
}

// Right-clicks the middle of the timeline's record bar, where its menu opens.
void openTimelineMenu(QProcess& pointer) {
    QQuickItem* bar = timeline();
    // An ASSERT leaves only the function it stands in, so here it skips the click but returns to
    // the calling step as usual.
    ASSERT_NE(bar, nullptr);
    pointerClick(pointer, centreOf(bar), 3);
}

// The text of the layout strip's first tab ("* " marks unsaved changes).
QString tabText() {
    QQuickItem* label = firstShown(qobject_cast<QQuickItem*>(find("layoutTabStrip")), "tabText");
    // The star stays in the text, so comparing it with "Layout" also fails for "* Layout"; that is
    // how the steps tell a saved layout from a changed one.
    return label ? label->property("text").toString() : QString();
}

TEST(MonitoringWalk, EventPlaybackBookmarkExportAndLoginAgainOnTheMonitoringScreen) {
    VANTORA_REQUIRE_PROGRAM("xdotool", "xdotool");
    Vantora::Test::RecorderSimProcess recorder;
    Vantora::Test::TempDir dir;
    std::string error;
    ASSERT_TRUE(Setup::StartRecorder(recorder, dir, Setup::Options{}, error)) << error;
    // The export goes into the test's temporary folder, in a subfolder made before the walk
    // starts.
    const QString exportFolder = QString::fromStdString(dir.path()) + QStringLiteral("/export");
    ASSERT_TRUE(QDir().mkpath(exportFolder));

    // These locals carry results from step to step through reference captures. The order of the
    // table matters: tile, eventsBefore and mediaName each have to be set by one step before a
    // later one reads them.
    QProcess pointer;
    QQuickItem* tile = nullptr;
    double variance = 0;
    int eventsBefore = 0;
    QString mediaName;
    std::vector<Step> steps = {
        {"licence", [] { return pageShown("licenseAgreementView"); },
         [] {
             find("acceptCheck")->setProperty("checked", true);
             click("okButton");
         }},
        {"first-run", [] { return pageShown("initialPasswordSettingView"); },
         [] {
             find("initialPasswordBox")->setProperty("text", kPassword);
             find("confirmPasswordBox")->setProperty("text", kPassword);
             click("initialPasswordOkButton");
         }},
        {"login", [] { return pageShown("loginView"); },
         [] {
             find("idField")->setProperty("text", QStringLiteral("admin"));
             // The login form gets the signal that typing would have raised, since setting the
             // property alone doesn't emit textEdited.
             QMetaObject::invokeMethod(find("idField"), "textEdited");
             find("passwordField")->setProperty("text", kPassword);
             click("loginButton");
         }},
        {"monitoring", [] { return !pageShown("loginView") && shown("shortcutBoxView") && selectedGrid() != nullptr; },
         [] {
             // The picture is taken before the setup window is opened, so it shows the monitoring
             // screen as it is right after login.
             save(mainWindow(), "monitoring");
             click("setupButton");
         }},
        {"device list", [] { return window("setupWindow") != nullptr && shown("deviceListPage"); },
         [] {
             QObject* page = window("setupWindow")->findChild<QObject*>(QStringLiteral("deviceListPage"));
             // The button is searched for below the page and not by a global lookup, so a button
             // of the same name elsewhere isn't pressed.
             QMetaObject::invokeMethod(page->findChild<QObject*>(QStringLiteral("addButton")), "buttonClicked");
         }},
        {"add device", [] { return window("deviceRegisterView") != nullptr && shown("manualTabButton"); },
         [] { click("manualTabButton"); }},
        {"by address", [] { return shown("manualDiscoveryPage"); },
         [&recorder] {
             item("manualStartIp")->setProperty("text", QStringLiteral("127.0.0.1"));
             // The port comes from the running simulator, so the form has to be filled after it
             // has started.
             item("manualPort")->setProperty("text", QString::number(recorder.port()));
             item("manualId")->setProperty("text", QString::fromStdString(Setup::kSimUser));
             item("manualPassword")->setProperty("text", QString::fromStdString(Setup::kSimPassword));
             click("manualRegisterButton");
         }},
        {"registered", [] { return registrationStatus() == QLatin1String("Success"); },
         [] {
             // The screenshot has to come before the close calls, as the window is looked up by
             // name and grabbed while it still exists.
             save(window("deviceRegisterView"), "registered");
             QMetaObject::invokeMethod(window("deviceRegisterView"), "close");
             QMetaObject::invokeMethod(window("setupWindow"), "close");
         }},
        {"channel in the tree",
         [] {
             // This condition also acts: after the setup window has gone and while no channel row
             // is visible, it asks the tree to unfold and answers false. The row is then looked
             // for on a later call, when its delegate has been made.
             if (window("setupWindow") != nullptr || channelRow() != nullptr) {
                 return channelRow() != nullptr;
             }
             // The recorder's row comes folded, as a person finds it.
             QMetaObject::invokeMethod(find("resourceView"), "expandAll");
             return false;
         },
         [&pointer] {
             QQuickItem* row = channelRow();
             QQuickItem* grid = selectedGrid();
             ASSERT_NE(grid, nullptr);
             // Row and drop point are both turned into screen coordinates, because the drag goes
             // through the display's pointer and not through Qt's own event calls.
             const QPoint from = row->mapToGlobal(QPointF(row->width() / 3, row->height() / 2)).toPoint();
             QObject* monitoring = find("monitoringView");
             // viewX shifts the point past whatever lies to the left of the viewing area, so the
             // drop lands in the middle of that area and not of the whole view: 250 plus half of
             // 1000 gives 750.
             const QPointF centre(monitoring->property("viewX").toDouble() + monitoring->property("viewWidth").toDouble() / 2,
                                  monitoring->property("viewHeight").toDouble() / 2);
             auto* view = qobject_cast<QQuickItem*>(monitoring);
             const QPoint to = view->mapToGlobal(centre).toPoint();
             pointerDrag(pointer, from, to);
         }},
        {"tile added", [] { return selectedGrid()->property("itemCount").toInt() == 1; },
         [&tile, &pointer] {
             // Later steps reuse this process, and waiting here also makes sure the mouse button
             // has been let go before the tile is examined.
             pointer.waitForFinished(10000);
             const QList<QQuickItem*> tiles = gridTiles(selectedGrid());
             ASSERT_EQ(tiles.size(), 1);
             tile = tiles.first();
         }},
        {"live",
         [&tile, &variance] {
             // The opacity is the cheap test and comes first; the grab and the pass over its
             // pixels are left until the picture is fully shown.
             if (tile->property("pictureOpacity").toDouble() < 1.0) {
                 return false;
             }
             const QImage grab = mainWindow()->grabWindow();
             // The middle of the picture, clear of the title bar and the controls the
             // resting pointer brings up.
             const QRectF area = tile->mapRectToScene(
                 QRectF(tile->width() * 0.1, tile->height() * 0.2, tile->width() * 0.8, tile->height() * 0.55));
             // The crop has to be scaled because grabWindow returns device pixels. At a ratio of
             // 1.5, an area of 400 by 220 logical units is cut out as 600 by 330 pixels.
             const qreal ratio = grab.devicePixelRatio();
             const QImage picture =
                 grab.copy(QRectF(area.topLeft() * ratio, area.size() * ratio).toRect()).convertToFormat(QImage::Format_RGB32);
             variance = Variance(picture);
             // Full opacity alone doesn't prove there is a picture, so the grey values must also
             // spread by more than ten levels, the square root of 100.
             return variance > 100.0;
         },
         [&eventsBefore] {
             save(mainWindow(), "live");
             // Counted before the motion is pushed, so events that the list already holds can't
             // satisfy the "event row" step: with 2 rows now, that step waits for a third.
             eventsBefore = listCount("eventList");
         }},
        // The recorder's event stream is open once the channel plays; index 0 is channel "1".
        {"motion pushed", [&recorder] { return recorder.WaitForEventStreams(1, std::chrono::milliseconds(1)); },
         [&recorder] { ASSERT_TRUE(recorder.PushEvent("MotionDetection", 0, true)); }},
        {"event row",
         [&eventsBefore] {
             // The count can rise before the view has made a delegate for the new row, so a
             // visible row is asked for as well; the action needs it to click on.
             return listCount("eventList") > eventsBefore && firstShown(qobject_cast<QQuickItem*>(find("eventList")), "eventRow");
         },
         [&pointer] {
             QQuickItem* row = firstShown(qobject_cast<QQuickItem*>(find("eventList")), "eventRow");
             QQuickItem* type = firstShown(row, "eventAlarmType");
             // The null check is an ASSERT because the next line uses the pointer; the text check
             // is an EXPECT, so the walk goes on and a wrong label is still reported.
             ASSERT_NE(type, nullptr);
             EXPECT_EQ(type->property("text").toString(), QStringLiteral("Motion detection"));
             save(mainWindow(), "event");
             // The double-click goes through the real pointer, so the row must be on the screen;
             // its effect is awaited by the "playback" step.
             pointerClick(pointer, centreOf(row), 1, 2);
         }},
        {"playback", [] { return playbackTile() != nullptr && timeline() && timeline()->property("playsBack").toBool(); },
         [&pointer, &mediaName] {
             // Kept for the export step, which expects the row in the progress window to carry the
             // same name.
             mediaName = playerOf(playbackTile())->property("mediaName").toString();
             EXPECT_FALSE(mediaName.isEmpty());
             save(mainWindow(), "playback");
             // The right-click is still under way when this returns. The next condition therefore
             // waits for xdotool to end and for the entry to be visible before it is clicked.
             openTimelineMenu(pointer);
         }},
        {"bookmark menu", [&pointer] { return pointer.state() == QProcess::NotRunning && timelineEntry("addBookmark"); },
         [&pointer] { pointerClick(pointer, centreOf(timelineEntry("addBookmark")), 1); }},
        {"bookmark popup", [] { return window("bookmarkPopupView") != nullptr && shown("nameBox"); },
         [] {
             // The name is entered before the popup is applied, and the "bookmark listed" step
             // later looks for this same text in the list.
             item("nameBox")->setProperty("text", QStringLiteral("Gate walk"));
             save(window("bookmarkPopupView"), "bookmark-popup");
             QMetaObject::invokeMethod(window("bookmarkPopupView"), "applyButtonClicked");
         }},
        {"bookmark saved", [] { return window("bookmarkPopupView") == nullptr && listCount("bookmarkList") >= 1; },
         [] { find("rightPanelView")->setProperty("currentTab", 1); }},
        {"bookmark listed", [] { return firstShown(qobject_cast<QQuickItem*>(find("bookmarkList")), "bookmarkItem"); },
         [&pointer] {
             QQuickItem* row = firstShown(qobject_cast<QQuickItem*>(find("bookmarkList")), "bookmarkItem");
             QQuickItem* name = firstShown(row, "bookmarkName");
             ASSERT_NE(name, nullptr);
             // The name is read from the list's own row, so this covers the way from the popup
             // through saving to the display.
             EXPECT_EQ(name->property("text").toString(), QStringLiteral("Gate walk"));
             save(mainWindow(), "bookmark");
             openTimelineMenu(pointer);
         }},
        {"export menu", [&pointer] { return pointer.state() == QProcess::NotRunning && timelineEntry("exportVideo"); },
         [&pointer] { pointerClick(pointer, centreOf(timelineEntry("exportVideo")), 1); }},
        {"export popup", [] { return window("exportVideoPopupView") != nullptr; },
         [&exportFolder] {
             save(window("exportVideoPopupView"), "export-popup");
             // Fetched again by name after the screenshot, since the invoked call below needs the
             // window as its target.
             QQuickWindow* popup = window("exportVideoPopupView");
             // What the save dialog hands over once a person has chosen the file.
             QMetaObject::invokeMethod(popup, "exportChosenFile",
                                       Q_ARG(QVariant, QUrl::fromLocalFile(exportFolder)),
                                       Q_ARG(QVariant, QUrl::fromLocalFile(exportFolder + QStringLiteral("/walk.mkv"))));
         }},
        {"export listed",
         [] {
             // Each link of the chain may still be missing: the window, its list, then a visible
             // bar. A null at any point gives false, and a value above 0 shows that the export has
             // moved and not merely been listed.
             QQuickWindow* progress = window("exportVideoProgressWindow");
             auto* list = progress ? progress->findChild<QObject*>(QStringLiteral("progressList")) : nullptr;
             QQuickItem* bar = list ? firstShown(qobject_cast<QQuickItem*>(list), "rowProgress") : nullptr;
             return bar && bar->property("value").toDouble() > 0;
         },
         [&mediaName] {
             QQuickWindow* progress = window("exportVideoProgressWindow");
             auto* list = qobject_cast<QQuickItem*>(progress->findChild<QObject*>(QStringLiteral("progressList")));
             // The row is looked up again instead of being handed over from the condition, which
             // returns nothing but true or false.
             QQuickItem* name = firstShown(list, "rowName");
             ASSERT_NE(name, nullptr);
             EXPECT_EQ(name->property("text").toString(), mediaName);
             save(progress, "export");
             // A shown export window keeps the program running past its main window.
             QMetaObject::invokeMethod(progress, "close");
             // Only saved layouts come back as tabs at the next login.
             QQuickItem* label = firstShown(qobject_cast<QQuickItem*>(find("layoutTabStrip")), "tabText");
             ASSERT_NE(label, nullptr);
             // The entry is searched for below the parent of the tab's label, so it is the one
             // that belongs to this tab even if other tabs have entries of the same name.
             QObject* saveEntry = label->parentItem()->findChild<QObject*>(QStringLiteral("saveLayoutEntry"));
             ASSERT_NE(saveEntry, nullptr);
             // Raising the signal opens the name dialog, which the next step waits for and accepts
             // with the name it already holds.
             QMetaObject::invokeMethod(saveEntry, "triggered");
         }},
        {"layout name", [] { return window("gridSaveDialog") != nullptr; },
         [] { QMetaObject::invokeMethod(window("gridSaveDialog"), "applyButtonClicked"); }},
        {"layout saved", [] { return window("gridSaveDialog") == nullptr && tabText() == QLatin1String("Layout"); },
         [] {
             // Logging out comes after the dialog has closed and the tab reads "Layout", because
             // the layout must be saved for it to return.
             save(mainWindow(), "layout-saved");
             QObject* logout = find("logoutMenuItem");
             ASSERT_NE(logout, nullptr);
             QMetaObject::invokeMethod(logout, "triggered");
         }},
        {"logged out", [] { return pageShown("loginView"); },
         [] {
             save(mainWindow(), "logged-out");
             // The same account is used as at the first login, so the layout saved under it is the
             // one expected back.
             find("idField")->setProperty("text", QStringLiteral("admin"));
             QMetaObject::invokeMethod(find("idField"), "textEdited");
             find("passwordField")->setProperty("text", kPassword);
             click("loginButton");
         }},
        {"tabs reopened",
         [] {
             // The order of the tests matters: the grid is checked for null before its properties
             // are read, and the count of 1 comes before first(), which must not be called on an
             // empty list. No drag happens after this login, so the tile has to come from the
             // saved layout.
             return !pageShown("loginView") && tabText() == QLatin1String("Layout") && selectedGrid() != nullptr &&
                    selectedGrid()->property("itemCount").toInt() == 1 &&
                    gridTiles(selectedGrid()).first()->property("pictureOpacity").toDouble() >= 1.0;
         },
         [] {
             save(mainWindow(), "login-again");
             // Pressing the close button is the last action, and the walk then expects run to
             // return 0.
             QMetaObject::invokeMethod(find("closeButton"), "clicked");
         }},
    };
    const int exitCode = run(steps, "VantoraViewerMonitoringWalkTests", std::chrono::seconds(240));

    EXPECT_EQ(exitCode, 0);
    // A walk that stalls leaves fewer finished steps than the table holds, and the message names
    // the one whose turn it was: after 11 it is "motion pushed".
    EXPECT_EQ(stepsDone(), steps.size()) << "stopped before step " << (stepsDone() < steps.size() ? steps[stepsDone()].name : "");
    // Both collectors are checked for null with ASSERT before use, since a null one would end in a
    // crash instead of a failed test.
    ASSERT_NE(warnings(), nullptr);
    EXPECT_TRUE(warnings()->list().isEmpty()) << warnings()->list().join('\n').toStdString();
    ASSERT_NE(messages(), nullptr);
    // The passwords have passed through two logins and the registration form by now, so the
    // messages are searched for both after the walk has ended.
    EXPECT_FALSE(messages()->text().contains(kPassword));
    EXPECT_FALSE(messages()->text().contains(QString::fromStdString(Setup::kSimPassword)));
    releaseRecorders();
}

} // namespace
