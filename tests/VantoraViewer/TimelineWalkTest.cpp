// The timeline's bookmarks, the dialogs' places and full screen, walked in the program's own
// start-up on Xvfb with the display's pointer and keyboard: after the first steps bring the
// recorder simulator's channel live, a motion event plays it back, a bookmark is added from
// the timeline (its dialog's From and To edited by the arrow keys move the selection), its
// mark shows its tip under the resting pointer and opens its own menu on a right click, whose
// entries zoom, edit, export, search and delete; every dialog opens centred over its window,
// also over a second window; F11 switches full screen on and off, and Escape leaves it after
// a context menu has closed. Each stage keeps its screenshot (timeline-walk-<stage>.png).
#include "FirstStepsWalk.h"

#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Vantora::Test::Walk;
namespace Setup = Vantora::Test::RecorderSimSetup;

namespace {

// The stage is the only part of the file name that varies, so each stage in the walk needs a name
// of its own to keep its picture.
void saveStage(QQuickWindow* window, const char* stage) {
    save(window, QStringLiteral("timeline-walk-") + QLatin1String(stage) + QStringLiteral(".png"));
}

// Keys pressed on the display's keyboard, one after another, into the window that has the
// input focus.
void pressKeys(QProcess& keyboard, const QStringList& keys) {
    // A QProcess runs one program at a time and refuses a second start while the first still runs,
    // so the keys sent before must have ended. If nothing runs, the wait returns at once.
    keyboard.waitForFinished(10000);
    // start() does not wait for xdotool to finish: the steps ask idle(keyboard) before they look
    // at what the keys did.
    keyboard.start(QStringLiteral("xdotool"), QStringList{"key", "--delay", "120"} + keys);
}

// Called straight after pressKeys, this first waits for those keys to be sent, so the text cannot
// overtake them. It blocks the calling thread for that time, up to ten seconds.
void typeText(QProcess& keyboard, const QString& text) {
    keyboard.waitForFinished(10000);
    keyboard.start(QStringLiteral("xdotool"), {"type", "--delay", "60", text});
}

// Moves the pointer to `at` from 40 pixels below it in steps, as a hand does, and rests it.
void pointerMove(QProcess& pointer, QPoint at) {
    pointer.waitForFinished(10000);
    QStringList arguments;
    // The offsets count down to zero: for a target at y = 100 the pointer goes to 140, 130, 120,
    // 110 and then 100, with 0.05 seconds of rest after each.
    for (int i = 4; i >= 0; --i) {
        arguments << "mousemove" << QString::number(at.x()) << QString::number(at.y() + i * 10) << "sleep" << "0.05";
    }
    // All the moves go into one xdotool call, so the process ends only after the pointer has
    // rested on the target.
    pointer.start(QStringLiteral("xdotool"), arguments);
}

// True before the first start as well, and after a start that failed: it tells that nothing is
// running, not that the click or move had its effect. The steps therefore pair it with a check of
// the program's own state.
bool idle(const QProcess& pointer) { return pointer.state() == QProcess::NotRunning; }

// Whether the keyboard's focus lies in the item, in an active window.
bool focusIn(QQuickItem* item) {
    // The display's keyboard types into the active window, so an item in an inactive one does not
    // count as ready for keys. A null item gives false, which lets a step ask before its dialog
    // exists.
    QQuickWindow* window = item ? item->window() : nullptr;
    if (window == nullptr || !window->isActive()) {
        return false;
    }
    // The focus often lies in an inner item, such as the text input inside a box, so the search
    // climbs from the focused item through its parents until it meets the item asked for.
    for (QQuickItem* at = window->activeFocusItem(); at != nullptr; at = at->parentItem()) {
        if (at == item) {
            return true;
        }
    }
    return false;
}
// Declared ahead of its definition further down, with the default for `inner` here: C++ allows a
// default argument to be given only once in a scope.
QQuickItem* dialogItem(const char* dialog, const char* name, const char* inner = nullptr);

QObject* playerOf(QQuickItem* tile) { return tile ? tile->property("player").value<QObject*>() : nullptr; }

// A tile counts as playing back when its player is seekable; the first such tile of the selected
// grid is returned. Tiles without a player are passed over, and null means that playback has not
// begun.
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

QQuickItem* timeline() { return qobject_cast<QQuickItem*>(find("timelineControlView")); }
// Null both when the timeline is not there and when the property holds no object, so the callers
// can poll it.
QObject* timelinePart(const char* name) { return timeline() ? timeline()->property(name).value<QObject*>() : nullptr; }
// Needs an existing timeline, which the "playback" step waits for before anything calls this. The
// times read through it are milliseconds since 1970, around 1.7e12, far below 2^53, so a double
// holds them to the millisecond.
double timelineValue(const char* name) { return timeline()->property(name).toDouble(); }
// The model behind the bookmark dialog, reached through the media controller panel. The steps
// compare its name, startTime and endTime with what was typed and with the timeline's selection.
QObject* bookmarkModel() {
    QObject* panel = find("mediaControllerView");
    return panel ? panel->property("bookmarkModel").value<QObject*>() : nullptr;
}

// A shown entry of a menu that is open, or null.
QQuickItem* entryOf(QObject* menu, const char* name) {
    // An entry of a closed menu can still exist as an object, so the menu must report itself open
    // before its entries count.
    if (menu == nullptr || !menu->property("opened").toBool()) {
        return nullptr;
    }
    auto* entry = menu->findChild<QQuickItem*>(QString::fromLatin1(name));
    // A visible entry that has not been laid out yet has no size, and its centre would be its
    // corner: it is not offered as a target for a click.
    return entry && entry->isVisible() && entry->width() > 0 && entry->height() > 0 ? entry : nullptr;
}
// The timeline and its bookmarks have separate menus. Two lookups keep them apart, so a step that
// waits for a bookmark entry cannot be satisfied by the timeline's own menu.
QQuickItem* timelineEntry(const char* name) { return entryOf(find("timelineContextMenu"), name); }
QQuickItem* bookmarkEntry(const char* name) { return entryOf(timelinePart("bookmarkMenu"), name); }

// The first visible bookmark mark on the record bar, or null.
QQuickItem* mark() {
    // The marks are reached through the timeline's graph area as an object with `count` and
    // `itemAt`. A missing link in that chain gives null, like a bar without marks.
    QObject* graph = timelinePart("graphArea");
    QObject* marks = graph ? graph->property("bookmarkMarks").value<QObject*>() : nullptr;
    if (marks == nullptr) {
        return nullptr;
    }
    for (int i = 0; i < marks->property("count").toInt(); ++i) {
        QQuickItem* item = nullptr;
        // itemAt is called by name, as only a plain QObject is known here. If the call fails,
        // `item` keeps its null and the loop goes on to the next index.
        QMetaObject::invokeMethod(marks, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, i));
        if (item && item->isVisible() && item->width() > 0) {
            return item;
        }
    }
    return nullptr;
}
// -1 stands for a bar that could not be reached, so that the "deleted" step, which waits for 0,
// cannot pass merely because the timeline is gone.
int markCount() {
    QObject* graph = timelinePart("graphArea");
    QObject* marks = graph ? graph->property("bookmarkMarks").value<QObject*>() : nullptr;
    return marks ? marks->property("count").toInt() : -1;
}

// An item of a dialog window by name.
QQuickItem* in(QQuickWindow* window, const char* name) {
    // A null window gives null, so a step can ask for an item in the same breath as for the dialog
    // that holds it.
    return window ? firstShown(window->contentItem(), name) : nullptr;
}

// Where the display has the window: xdotool asks the X server, not Qt.
QPoint displayPosition(QWindow* window) {
    // A process of its own, waited for on the spot: the answer is needed at once, and the
    // pointer's and keyboard's processes may be busy.
    QProcess ask;
    ask.start(QStringLiteral("xdotool"), {"getwindowgeometry", QString::number(window->winId())});
    ask.waitForFinished(10000);
    // From "Position: 600,340" the two groups give QPoint(600, 340). The optional minus covers a
    // window that lies partly left of or above the screen.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Position: (-?\\d+),(-?\\d+)")).match(QString::fromUtf8(ask.readAllStandardOutput()));
    // Without an answer the position lies far off any screen, so a step waiting for a real
    // position keeps waiting instead of taking a failed query for the top left corner.
    return m.hasMatch() ? QPoint(m.captured(1).toInt(), m.captured(2).toInt()) : QPoint(-100000, -100000);
}

// The dialog is centred over its window, on the display as in Qt, and lower where centred it
// would cover the window's header: then its top is the header's bottom.
void expectCentredOver(QWindow* dialog, QWindow* owner) {
    // A failed ASSERT returns from this function only; the step that called it goes on with its
    // next line.
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(dialog->transientParent(), owner) << dialog->objectName().toStdString();
    // The position comes from the display and the size from Qt, so a dialog that Qt believes
    // centred but the window manager put elsewhere is noticed.
    const QRect frame(displayPosition(dialog), dialog->size());
    const QRect ownerFrame(displayPosition(owner), owner->size());
    // With the owner at y = 0 and 720 high, a dialog 400 high belongs at (720 - 400) / 2 = 160.
    // One 700 high would come to 10, inside the 40 pixels taken for the header, so 40 is expected
    // instead.
    const int centredTop = ownerFrame.y() + (ownerFrame.height() - frame.height()) / 2;
    const int headerBottom = ownerFrame.y() + 40;
    // One pixel of play is for whole-number halving: a dialog 501 wide over 1280 belongs at 389.5,
    // and either neighbour is right.
    EXPECT_LE(std::abs(frame.center().x() - ownerFrame.center().x()), 1)
        << dialog->objectName().toStdString() << " at " << frame.x() << "," << frame.y() << " over " << ownerFrame.x()
        << "," << ownerFrame.y();
    // Vertically the tops are compared, not the centres, because a dialog pushed down below the
    // header is no longer centred.
    EXPECT_LE(std::abs(frame.y() - std::max(centredTop, headerBottom)), 1)
        << dialog->objectName().toStdString() << " at " << frame.x() << "," << frame.y() << " over " << ownerFrame.x()
        << "," << ownerFrame.y();
}

// The shown top-level window of that name other than `not`, or null.
QQuickWindow* otherWindow(const char* name, QWindow* not_) {
    for (QWindow* shown : QGuiApplication::topLevelWindows()) {
        // Both main windows share an object name, so the known one is excluded by its pointer;
        // null excludes none. A window that is not exposed is skipped, since there is nothing of
        // it on the display to click yet.
        if (shown != not_ && shown->objectName() == QLatin1String(name) && shown->isExposed()) {
            return qobject_cast<QQuickWindow*>(shown);
        }
    }
    return nullptr;
}

QObject* monitoring() { return find("monitoringView"); }
// Tells only the state Qt holds for the window. Its geometry and tiles may follow later, which
// fullScreenAndSettled and windowedAndSettled wait for.
bool fullScreen() { return mainWindow() && mainWindow()->visibility() == QWindow::FullScreen; }
// The hint's text while it shows, else empty.
QString fullScreenHint() {
    QQuickItem* grid = selectedGrid();
    auto* hint = grid ? grid->property("fullScreenHint").value<QQuickItem*>() : nullptr;
    // A hint that is fading counts as shown only while it is more than half opaque, so the
    // screenshot taken on this condition has it legible.
    return hint && hint->isVisible() && hint->opacity() > 0.5 ? grid->property("fullScreenHintText").toString() : QString();
}
// The view reports here that a change of screen mode is still under way. The steps wait until it
// is over before they press F11 again or click in full screen.
bool lockedOut() { return monitoring()->property("changingScreenMode").toBool(); }
// The kind is the property's name: "layout" is the menu opened on an empty spot of the grid,
// "video" the one opened on a tile.
QObject* gridMenu(QQuickItem* grid, const char* kind) {
    QObject* menus = grid ? grid->property("menus").value<QObject*>() : nullptr;
    return menus ? menus->property(kind).value<QObject*>() : nullptr;
}
// The window's panels are back at their widths and the grid has refitted its tiles to the tile
// area: the grid's empty spots stay where they are.
bool settled(QQuickItem* grid) {
    // The view is looked up in the grid's own window, not by find(), so that the same check serves
    // the first and the second window.
    QObject* view = grid ? grid->window()->findChild<QObject*>(QStringLiteral("monitoringView")) : nullptr;
    if (view == nullptr) {
        return false;
    }
    auto* left = view->property("leftView").value<QQuickItem*>();
    auto* right = view->property("rightView").value<QQuickItem*>();
    auto* controller = view->property("mediaController").value<QQuickItem*>();
    // All of these must hold together: while a panel is still sliding or a refit is pending, an
    // empty spot computed now could lie elsewhere when the click arrives.
    return left->width() == 240 && right->width() == 240 &&
           controller->height() == controller->property("fullHeight").toDouble() &&
           !grid->property("refitPending").toBool() && !grid->property("viewAnimating").toBool();
}
// The window manager has given the window the size its state asks for and the grid has
// refitted its tiles to it: only then does a point mapped from a tile land on that tile.
bool windowedAndSettled() {
    // The size is compared as well as the state, because the state can change before the window
    // has its new size. 1280 by 720 is the size the walk expects of its main window.
    return !fullScreen() && mainWindow()->geometry().size() == QSize(1280, 720) && settled(selectedGrid());
}
bool fullScreenAndSettled() {
    QQuickItem* grid = selectedGrid();
    // Full screen is complete when the window covers its whole screen, position included. The side
    // panels are not checked here, unlike in settled().
    return fullScreen() && mainWindow()->geometry() == mainWindow()->screen()->geometry() && grid &&
           !grid->property("refitPending").toBool() && !grid->property("viewAnimating").toBool();
}
// An empty spot of the grid: the tile area's top strip above the tile.
QPoint emptyGridSpot(QQuickItem* grid) {
    // Halfway across the view and 12 pixels below its top edge: with viewX 0, viewWidth 800 and
    // viewY 50 this is (400, 62) in the grid, then mapped to the display. The grid must be settled
    // first, or the point can fall on a tile.
    return grid->mapToGlobal(QPointF(grid->property("viewX").toDouble() + grid->property("viewWidth").toDouble() / 2,
                                     grid->property("viewY").toDouble() + 12))
        .toPoint();
}

QQuickItem* dialogItem(const char* dialog, const char* name, const char* inner) {
    // With `inner` the search goes on inside the item found. The dialog has a "secondField" under
    // both "startTime" and "endTime", so the name alone would not tell them apart.
    QQuickItem* found = in(window(dialog), name);
    return inner ? firstShown(found, inner) : found;
}

// Each step has a name, a condition and an action. The condition vouches for what its action uses
// without a check, such as an open menu's entry or a dialog's button, so loosening one can leave
// the action with a null item.
TEST(TimelineWalk, BookmarksOnTheTimelineDialogsOverTheirWindowsAndFullScreenByKey) {
    VANTORA_REQUIRE_PROGRAM("xdotool", "xdotool");
    Vantora::Test::RecorderSimProcess recorder;
    Vantora::Test::TempDir dir;
    std::string error;
    ASSERT_TRUE(Setup::StartRecorder(recorder, dir, Setup::Options{}, error)) << error;

    FirstStepsState state;
    // The same process that the first steps use, so one idle() check covers their clicks and
    // these.
    QProcess& pointer = state.pointer;
    QProcess keyboard;
    int eventsBefore = 0;
    // The bookmark's span in milliseconds: first as the dialog proposes it, then as edited. Zoom,
    // export and event search are all checked against the edited values, so they must not be
    // changed after that.
    qint64 start = 0;
    qint64 end = 0;
    QQuickWindow* first = nullptr;
    QQuickWindow* second = nullptr;
    const auto listCount = [](const char* name) {
        QObject* list = find(name);
        return list ? list->property("count").toInt() : 0;
    };
    const auto opened = [](QObject* menu) { return menu && menu->property("opened").toBool(); };
    std::vector<Step> steps = firstSteps(recorder, state, QStringLiteral("timeline-walk"));
    std::vector<Step> own = {
        {"events counted", [] { return true; }, [&] { eventsBefore = listCount("eventList"); }},
        {"motion pushed", [&recorder] { return recorder.WaitForEventStreams(1, std::chrono::milliseconds(1)); },
         [&recorder] { ASSERT_TRUE(recorder.PushEvent("MotionDetection", 0, true)); }},
        {"event row",
         [&] {
             // The count alone can rise before the list has built a row to click, so a shown row
             // is asked for too.
             return listCount("eventList") > eventsBefore && firstShown(qobject_cast<QQuickItem*>(find("eventList")), "eventRow");
         },
         [&pointer] {
             pointerClick(pointer, centreOf(firstShown(qobject_cast<QQuickItem*>(find("eventList")), "eventRow")), 1, 2);
         }},
        {"playback",
         [] { return playbackTile() != nullptr && timeline() && timeline()->property("playsBack").toBool(); },
         [&pointer, &first] {
             // Kept while there is only one main window. Later it is the owner expected for the
             // dialogs and the one that otherWindow leaves out.
             first = mainWindow();
             pointerClick(pointer, centreOf(timeline()), 3);
         }},

        // A new bookmark: its dialog over the window, From and To moved by the arrow keys.
        {"add bookmark", [&pointer] { return idle(pointer) && standsStill(timelineEntry("addBookmark")); },
         [&pointer] { pointerClick(pointer, centreOf(timelineEntry("addBookmark")), 1); }},
        {"bookmark dialog", [] { return in(window("bookmarkPopupView"), "nameBox") != nullptr; },
         [&] {
             QQuickWindow* dialog = window("bookmarkPopupView");
             expectCentredOver(dialog, first);
             // The proposed span is noted before any editing, so that "selection follows" can tell
             // that both ends have really moved.
             start = bookmarkModel()->property("startTime").toLongLong();
             end = bookmarkModel()->property("endTime").toLongLong();
             pointerClick(pointer, centreOf(in(dialog, "nameBox")), 1);
         }},
        {"name", [&] { return idle(pointer) && focusIn(dialogItem("bookmarkPopupView", "nameBox")); },
         [&] {
             // Selecting all and deleting clears the name the dialog proposes; otherwise the typed
             // text would be added to it.
             pressKeys(keyboard, {"ctrl+a", "BackSpace"});
             typeText(keyboard, QStringLiteral("Gate walk"));
         }},
        {"named", [&] { return idle(keyboard) && bookmarkModel()->property("name").toString() == "Gate walk"; },
         [&] { pointerClick(pointer, centreOf(dialogItem("bookmarkPopupView", "startTime", "secondField")), 1); }},
        {"start seconds",
         [&] { return idle(pointer) && focusIn(dialogItem("bookmarkPopupView", "startTime", "secondField")); },
         [&] {
             // Away from the clamp at 0 and 59 whatever the second.
             const int second = dialogItem("bookmarkPopupView", "startTime", "secondField")->property("text").toInt();
             // Three presses move away from the nearer limit: 10 goes up to 13, 58 goes down to
             // 55. Even at the turning point, 29 ends at 32 and 30 at 27, so no press is lost.
             pressKeys(keyboard, {second < 30 ? "Up" : "Down", second < 30 ? "Up" : "Down", second < 30 ? "Up" : "Down"});
         }},
        // Leaving the start for the end applies the start.
        {"end field", [&] { return idle(keyboard); },
         [&] { pointerClick(pointer, centreOf(dialogItem("bookmarkPopupView", "endTime", "secondField")), 1); }},
        {"end seconds",
         [&] { return idle(pointer) && focusIn(dialogItem("bookmarkPopupView", "endTime", "secondField")); },
         [&] {
             // Read afresh, since the end's seconds can lie in the other half of the minute and
             // need the other direction.
             const int second = dialogItem("bookmarkPopupView", "endTime", "secondField")->property("text").toInt();
             pressKeys(keyboard, {second < 30 ? "Up" : "Down", second < 30 ? "Up" : "Down", second < 30 ? "Up" : "Down"});
         }},
        {"range edited", [&] { return idle(keyboard); },
         [&] { pointerClick(pointer, centreOf(dialogItem("bookmarkPopupView", "nameBox")), 1); }},
        {"selection follows",
         [&] {
             // The click into the name box takes the focus from the end field, which applies the
             // end as leaving the start applied the start. Both must differ from the noted values,
             // or an edit that was never applied would pass.
             return idle(pointer) && bookmarkModel()->property("startTime").toLongLong() != start &&
                    bookmarkModel()->property("endTime").toLongLong() != end;
         },
         [&] {
             // From here on `start` and `end` hold the edited span.
             start = bookmarkModel()->property("startTime").toLongLong();
             end = bookmarkModel()->property("endTime").toLongLong();
             EXPECT_EQ(static_cast<qint64>(timelineValue("selectionStartTime")), start);
             EXPECT_EQ(static_cast<qint64>(timelineValue("selectionEndTime")), end);
             saveStage(window("bookmarkPopupView"), "bookmark-dialog");
             pointerClick(pointer, centreOf(in(window("bookmarkPopupView"), "applyButton")), 1);
         }},

        // Its mark: the tip under the resting pointer, the bookmark's own menu on a right click.
        {"mark", [] { return window("bookmarkPopupView") == nullptr && mark() != nullptr; },
         [&pointer] { pointerMove(pointer, centreOf(mark())); }},
        {"tip",
         [] {
             auto* tip = qobject_cast<QQuickItem*>(timelinePart("bookmarkTip"));
             return tip && tip->isVisible();
         },
         [&pointer] {
             auto* tip = qobject_cast<QQuickItem*>(timelinePart("bookmarkTip"));
             EXPECT_EQ(firstShown(tip, "tooltipName")->property("text").toString(), QStringLiteral("Gate walk"));
             // The tip and the mark have different parents, so both rectangles are mapped to the
             // scene before their edges are compared.
             const QRectF over = tip->mapRectToScene(QRectF(0, 0, tip->width(), tip->height()));
             const QRectF below = mark()->mapRectToScene(QRectF(0, 0, mark()->width(), mark()->height()));
             EXPECT_LE(over.bottom(), below.top()); // over the mark, not on it
             EXPECT_NEAR(over.center().x(), below.center().x(), 1.0);
             saveStage(mainWindow(), "tip");
             pointerClick(pointer, centreOf(mark()), 3);
         }},
        {"bookmark menu", [&pointer] { return idle(pointer) && standsStill(bookmarkEntry("zoomToBookmark")); },
         [&] {
             // The right click on the mark must not open the timeline's menu too, and the tip has
             // to make way for the bookmark's menu.
             EXPECT_FALSE(opened(find("timelineContextMenu")));
             EXPECT_FALSE(qobject_cast<QQuickItem*>(timelinePart("bookmarkTip"))->isVisible());
             for (const char* entry : {"editBookmark", "deleteBookmark", "exportVideo", "eventSearch", "eventLog"}) {
                 // The loop uses EXPECT, so one run names each entry that is absent and not just
                 // the first. "zoomToBookmark" is not in the list because the step's condition has
                 // already found it.
                 EXPECT_NE(bookmarkEntry(entry), nullptr) << entry;
             }
             saveStage(mainWindow(), "bookmark-menu");
             pointerClick(pointer, centreOf(bookmarkEntry("zoomToBookmark")), 1);
         }},
        {"zoomed",
         [&] {
             // The visible range may end on fractions of a millisecond after zooming, so it is
             // rounded: 999.7 counts as 1000, where a plain cast would give 999.
             return idle(pointer) && !opened(timelinePart("bookmarkMenu")) &&
                    std::llround(timelineValue("timelineStartTime")) == start &&
                    std::llround(timelineValue("timelineEndTime")) == end;
         },
         [&] {
             // Zooming changes the visible range only; the selection has to stay on the bookmark.
             EXPECT_EQ(static_cast<qint64>(timelineValue("selectionStartTime")), start);
             EXPECT_EQ(static_cast<qint64>(timelineValue("selectionEndTime")), end);
             saveStage(mainWindow(), "zoomed");
             // The mark is looked up again, because the zoom has moved and stretched it.
             pointerClick(pointer, centreOf(mark()), 3);
         }},
        {"edit entry", [&pointer] { return idle(pointer) && standsStill(bookmarkEntry("editBookmark")); },
         [&pointer] { pointerClick(pointer, centreOf(bookmarkEntry("editBookmark")), 1); }},
        {"edit dialog", [] { return in(window("bookmarkPopupView"), "nameBox") != nullptr; },
         [&] {
             QQuickWindow* dialog = window("bookmarkPopupView");
             EXPECT_FALSE(dialog->property("newMode").toBool());
             EXPECT_EQ(in(dialog, "nameBox")->property("text").toString(), QStringLiteral("Gate walk"));
             expectCentredOver(dialog, first);
             // Cancel, not apply: the following steps still need the bookmark with its name and
             // span unchanged.
             pointerClick(pointer, centreOf(in(dialog, "cancelButton")), 1);
         }},
        {"export entry", [&pointer] { return idle(pointer) && window("bookmarkPopupView") == nullptr; },
         [&pointer] { pointerClick(pointer, centreOf(mark()), 3); }},
        {"export", [&pointer] { return idle(pointer) && standsStill(bookmarkEntry("exportVideo")); },
         [&pointer] { pointerClick(pointer, centreOf(bookmarkEntry("exportVideo")), 1); }},
        {"export dialog", [] { return in(window("exportVideoPopupView"), "cancelButton") != nullptr; },
         [&] {
             QQuickWindow* dialog = window("exportVideoPopupView");
             QObject* exportModel = dialog->property("exportModel").value<QObject*>();
             // A failure here leaves the action before the cancel click, and the next step then
             // waits for a dialog that stays open.
             ASSERT_NE(exportModel, nullptr);
             EXPECT_EQ(exportModel->property("fromDateTime").toDateTime().toMSecsSinceEpoch(), start);
             EXPECT_EQ(exportModel->property("toDateTime").toDateTime().toMSecsSinceEpoch(), end);
             expectCentredOver(dialog, first);
             saveStage(dialog, "export-dialog");
             pointerClick(pointer, centreOf(in(dialog, "cancelButton")), 1);
         }},
        {"search entry", [&pointer] { return idle(pointer) && window("exportVideoPopupView") == nullptr; },
         [&pointer] { pointerClick(pointer, centreOf(mark()), 3); }},
        {"search", [&pointer] { return idle(pointer) && standsStill(bookmarkEntry("eventSearch")); },
         [&pointer] { pointerClick(pointer, centreOf(bookmarkEntry("eventSearch")), 1); }},
        {"event search", [] { return window("eventSearchWindow") != nullptr; },
         [&] {
             // The search runs over the bookmark's span.
             QObject* content = window("eventSearchWindow")->property("content").value<QObject*>();
             QObject* filter = content ? content->property("filterView").value<QObject*>() : nullptr;
             ASSERT_NE(filter, nullptr);
             const auto msec = [filter](const char* method) {
                 QVariant value;
                 // If the call fails, `value` stays empty and the result is 0, which cannot equal
                 // the bookmark's time.
                 QMetaObject::invokeMethod(filter, method, Q_RETURN_ARG(QVariant, value));
                 if (value.userType() == QMetaType::QDateTime) {
                     return value.toDateTime().toMSecsSinceEpoch();
                 }
                 const double number = value.toDouble();
                 // The filter may answer in seconds or in milliseconds. A present-day time is
                 // about 1.7e9 in seconds and 1.7e12 in milliseconds, so 1e11 separates them: the
                 // first is multiplied by 1000, the second kept.
                 return static_cast<qint64>(number < 1e11 ? number * 1000 : number);
             };
             EXPECT_EQ(msec("fromDateTime"), start);
             EXPECT_EQ(msec("toDateTime"), end);
             expectCentredOver(window("eventSearchWindow"), first);
             saveStage(window("eventSearchWindow"), "event-search");
             // Closed through the window's own close slot, without the pointer, so the next step
             // waits only for the window to be gone.
             QMetaObject::invokeMethod(window("eventSearchWindow"), "close");
         }},
        {"log entry", [] { return window("eventSearchWindow") == nullptr; },
         [&pointer] { pointerClick(pointer, centreOf(mark()), 3); }},
        {"log", [&pointer] { return idle(pointer) && standsStill(bookmarkEntry("eventLog")); },
         [&pointer] { pointerClick(pointer, centreOf(bookmarkEntry("eventLog")), 1); }},
        {"event log", [] { return window("setupWindow") != nullptr && shown("eventLogPage"); },
         [&] {
             expectCentredOver(window("setupWindow"), first);
             saveStage(window("setupWindow"), "event-log");
             QMetaObject::invokeMethod(window("setupWindow"), "close");
         }},
        {"delete entry", [] { return window("setupWindow") == nullptr; },
         [&pointer] { pointerClick(pointer, centreOf(mark()), 3); }},
        {"delete", [&pointer] { return idle(pointer) && standsStill(bookmarkEntry("deleteBookmark")); },
         [&pointer] { pointerClick(pointer, centreOf(bookmarkEntry("deleteBookmark")), 1); }},
        {"delete question", [] { return in(window("deleteBookmarkDialog"), "applyButton") != nullptr; },
         [&] {
             QQuickWindow* question = window("deleteBookmarkDialog");
             // The question has to name the bookmark, which shows that the menu passed on the one
             // that was clicked.
             EXPECT_EQ(in(question, "messageText")->property("text").toString(),
                       QStringLiteral("Delete bookmark Gate walk\nThis action cannot be undone."));
             expectCentredOver(question, first);
             saveStage(question, "delete-question");
             pointerClick(pointer, centreOf(in(question, "applyButton")), 1);
         }},

        // Full screen by F11 on and off, its hint and the layout menu naming the key.
        {"deleted", [] { return window("deleteBookmarkDialog") == nullptr && markCount() == 0; },
         [&] {
             pointerMove(pointer, centreOf(state.tile));
             pressKeys(keyboard, {"F11"});
         }},
        {"full screen by key", [] { return fullScreen() && !fullScreenHint().isEmpty(); },
         [] {
             EXPECT_EQ(fullScreenHint(), QStringLiteral("Press the key to exit fullscreen : F11"));
             saveStage(mainWindow(), "full-screen");
         }},
        {"key again", [&keyboard] { return idle(keyboard) && !lockedOut(); },
         [&keyboard] { pressKeys(keyboard, {"F11"}); }},
        {"windowed by key", [] { return windowedAndSettled(); },
         [&pointer] { pointerClick(pointer, emptyGridSpot(selectedGrid()), 3); }},
        {"layout menu",
         [&pointer] { return idle(pointer) && standsStill(entryOf(gridMenu(selectedGrid(), "layout"), "fullScreen")); },
         [&] {
             QQuickItem* entry = entryOf(gridMenu(selectedGrid(), "layout"), "fullScreen");
             EXPECT_EQ(entry->property("shortcutText").toString(), QStringLiteral("F11"));
             saveStage(mainWindow(), "layout-menu");
             pointerClick(pointer, centreOf(entry), 1);
         }},
        // The menu has closed; Escape goes to the grid at once.
        {"full screen by menu", [&pointer] { return idle(pointer) && fullScreen(); },
         [&keyboard] { pressKeys(keyboard, {"Escape"}); }},
        {"escape", [&keyboard] { return idle(keyboard) && !fullScreen(); },
         [&keyboard] { pressKeys(keyboard, {"F11"}); }},
        // A context menu opened and closed in full screen leaves Escape to the grid too.
        {"full screen again", [] { return fullScreenAndSettled() && !lockedOut(); },
         [&] { pointerClick(pointer, centreOf(state.tile), 3); }},
        {"tile menu",
         [&pointer] { return idle(pointer) && standsStill(entryOf(gridMenu(selectedGrid(), "video"), "fullScreen")); },
         [&keyboard] { pressKeys(keyboard, {"Escape"}); }},
        {"menu closed", [&] { return idle(keyboard) && !opened(gridMenu(selectedGrid(), "video")); },
         [&keyboard] {
             // The Escape that closed the menu must have been used up by it. Only the second one,
             // sent now, may end full screen.
             EXPECT_TRUE(fullScreen());
             pressKeys(keyboard, {"Escape"});
         }},

        // A second window, away from the first: its dialog opens over it.
        {"escape after the menu", [&keyboard] { return idle(keyboard) && windowedAndSettled(); },
         [&] { pointerClick(pointer, centreOf(state.tile), 3); }},
        {"new window entry",
         [&pointer] {
             return idle(pointer) && standsStill(entryOf(gridMenu(selectedGrid(), "video"), "buttonNewWindow"));
         },
         [&pointer] {
             pointerClick(pointer, centreOf(entryOf(gridMenu(selectedGrid(), "video"), "buttonNewWindow")), 1);
         }},
        {"second window",
         [&] {
             // The condition is also where `second` is set: it is null until the new window is
             // exposed, and the view inside it is looked up only after that.
             second = otherWindow("mainWindow", first);
             QObject* view = second ? second->findChild<QObject*>(QStringLiteral("monitoringView")) : nullptr;
             return view && view->property("visible").toBool() &&
                    settled(view->property("selectedViewingGrid").value<QQuickItem*>());
         },
         [&] {
             // The windows have no title bar to drag by yet: the window is put there.
             second->setPosition(600, 340);
         }},
        {"second placed", [&] { return displayPosition(second) == QPoint(600, 340); },
         [&] {
             // The grid comes from the second window's own view, so the right click lands there
             // and not on the first window's grid.
             auto* grid = second->findChild<QObject*>(QStringLiteral("monitoringView"))
                              ->property("selectedViewingGrid")
                              .value<QQuickItem*>();
             pointerClick(pointer, emptyGridSpot(grid), 3);
         }},
        {"second layout menu",
         [&] {
             // Looked up in each place instead of being kept, so no step holds a pointer to a grid
             // that has since been replaced.
             auto* grid = second->findChild<QObject*>(QStringLiteral("monitoringView"))
                              ->property("selectedViewingGrid")
                              .value<QQuickItem*>();
             return idle(pointer) && standsStill(entryOf(gridMenu(grid, "layout"), "saveLayoutAs"));
         },
         [&] {
             auto* grid = second->findChild<QObject*>(QStringLiteral("monitoringView"))
                              ->property("selectedViewingGrid")
                              .value<QQuickItem*>();
             pointerClick(pointer, centreOf(entryOf(gridMenu(grid, "layout"), "saveLayoutAs")), 1);
         }},
        {"second dialog", [&] { return otherWindow("gridSaveDialog", nullptr) != nullptr; },
         [&] {
             QQuickWindow* dialog = otherWindow("gridSaveDialog", nullptr);
             // With the two windows apart, a dialog centred over the first one would miss this
             // position, and its transient parent would differ as well.
             expectCentredOver(dialog, second);
             saveStage(dialog, "second-window-dialog");
             pointerClick(pointer, centreOf(in(dialog, "cancelButton")), 1);
         }},
        // With two windows the first one's close asks; "Exit program" ends the program.
        {"close", [&] { return idle(pointer) && otherWindow("gridSaveDialog", nullptr) == nullptr; },
         [&] { pointerClick(pointer, centreOf(first->findChild<QQuickItem*>(QStringLiteral("closeButton"))), 1); }},
        {"exit", [&] { return idle(pointer) && in(window("closeWindowDialog"), "cancelButton") != nullptr; },
         [&] { pointerClick(pointer, centreOf(in(window("closeWindowDialog"), "cancelButton")), 1); }},
    };
    // The first steps come before these, which need the live channel and `state.tile`. The steps
    // are copied, but the locals they capture by reference are still this function's own, so run()
    // has to return before it ends.
    steps.insert(steps.end(), own.begin(), own.end());
    const int exitCode = run(steps, "VantoraViewerTimelineWalkTests", std::chrono::seconds(240));

    // Gets the steps along with the exit code, so the end is judged by both: the last step closes
    // the program itself.
    expectCleanEnd(exitCode, steps);
}

} // namespace
