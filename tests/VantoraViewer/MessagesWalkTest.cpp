// What an operator reads and sees, walked in the program's own start-up on Xvfb with the
// display's pointer and keyboard (xdotool): the first-run page telling two different
// passwords apart, the speed box and the user menu before any tile, a recorder whose long
// model name the setup's device list and the resource tree elide at their edge, a snapshot
// into a recording folder that does not exist yet, and the bell's toast of a recorder's
// system alarm. Each stage keeps its screenshot (messages-walk-<stage>.png).
#include "FirstStepsWalk.h"

#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"

#include "QCoreServiceManager.h"
#include "QLocalSettings.h"

#include <QColor>
#include <QDir>
#include <QQuickItem>
#include <QRectF>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Vantora::Test::Walk;
namespace Setup = Vantora::Test::RecorderSimSetup;

namespace {

// Longer than the window is wide once the bell's toast names it.
const QString kModel = QStringLiteral("SIM-NVR") + QStringLiteral("-NORTH-LOBBY-ENTRANCE-GATE").repeated(7);

// The stage becomes part of the file name: "toast" gives messages-walk-toast.png. A stage name
// used twice would overwrite the earlier picture.
void saveStage(QQuickWindow* window, const char* stage) {
    save(window, QStringLiteral("messages-walk-") + QLatin1String(stage) + QStringLiteral(".png"));
}

// Maps the item's own rectangle to its window's coordinates, so that items with different parents
// can be compared. The results are comparable only between items of the same window.
QRectF sceneRect(QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

QString status() { return text("passwordStatusText"); }

QObject* userMenu() { return find("userMenu"); }
// Also false while the menu cannot be found, so a step can poll it at any time.
bool menuOpen() { return userMenu() && userMenu()->property("opened").toBool(); }

// The shown resource-tree row of a channel of the long-named recorder.
QQuickItem* longChannelRow() {
    // Rows are looked up afresh on each call and null means not there yet, which lets a step use
    // this as its waiting condition. The prefix test allows for text after the model name in the
    // row.
    QList<QQuickItem*> rows;
    collect(qobject_cast<QQuickItem*>(find("resourceView")), QStringLiteral("resourceItem"), rows);
    for (QQuickItem* row : rows) {
        const int type = row->property("itemType").toInt();
        if (row->isVisible() && (type == 4 || type == 5) && row->property("text").toString().startsWith(kModel)) {
            return row;
        }
    }
    return nullptr;
}

// The shown row name of the long-named recorder in the setup window's device list.
QQuickItem* deviceListName() {
    QQuickWindow* setup = window("setupWindow");
    // The search starts at the list's own tree, so a rowText elsewhere in the setup window is not
    // taken for the device's row. While the window is not open the result is null, not a failure.
    QQuickItem* tree = setup ? qobject_cast<QQuickItem*>(setup->findChild<QObject*>(QStringLiteral("deviceListTree"))) : nullptr;
    if (tree == nullptr) {
        return nullptr;
    }
    QList<QQuickItem*> names;
    collect(tree, QStringLiteral("rowText"), names);
    for (QQuickItem* name : names) {
        if (name->isVisible() && name->property("text").toString().startsWith(kModel)) {
            return name;
        }
    }
    return nullptr;
}

QQuickItem* snapshotButton(QQuickItem* tile) {
    auto* bar = tile ? tile->property("bottomBar").value<QQuickItem*>() : nullptr;
    auto* button = bar ? bar->findChild<QQuickItem*>(QStringLiteral("snapshotButton")) : nullptr;
    // A button that is hidden or has no width yet counts as absent. The caller clicks the button's
    // centre, which means something only once it has been laid out.
    return button && button->isVisible() && button->width() > 0 ? button : nullptr;
}

QQuickItem* savedNotice() {
    QQuickItem* grid = selectedGrid();
    return grid ? grid->property("savedNotice").value<QQuickItem*>() : nullptr;
}

TEST(MessagesWalk, WhatTheOperatorReadsFromTheFirstRunToTheBellsToast) {
    VANTORA_REQUIRE_PROGRAM("xdotool", "xdotool");
    Vantora::Test::RecorderSimProcess recorder;
    Vantora::Test::TempDir dir;
    Setup::Options options;
    // The simulated recorder reports kModel as its model: 7 characters plus 7 repeats of 26, 189
    // in all. The elision checks below depend on that length.
    options.simOptions = {"--model", kModel.toStdString()};
    std::string error;
    ASSERT_TRUE(Setup::StartRecorder(recorder, dir, options, error)) << error;
    // Three folder levels below the temporary one, none of which is created here. The snapshot
    // step shows that the program makes them.
    const QString snapshots = QString::fromStdString(dir.path()) + QStringLiteral("/not/made/yet");

    FirstStepsState state;
    // The steps hold references to this process, the recorder and the snapshot path, so all of
    // these must outlive run().
    QProcess& pointer = state.pointer;
    std::vector<Step> steps = firstSteps(recorder, state, QStringLiteral("messages-walk"));
    // The first-run step is replaced by its position further down, so a change in the shared
    // list's order has to stop the test here.
    ASSERT_EQ(std::string(steps[1].name), "first-run");
    // The first-run page typed on as a person does, the second password mistyped first.
    std::vector<Step> firstRun = {
        {"first-run", [] { return pageShown("initialPasswordSettingView") && shown("confirmPasswordBox"); }, [] {}}};
    // The confirmation box comes second, so it still has the focus when the extra "x" is removed
    // later. The box name is copied into the lambda because the step runs long after this loop has
    // ended. The item is looked up by that lambda, since the list is built before run() begins.
    for (const auto& [box, typed] : {std::pair<const char*, QString>{"initialPasswordBox", kAdminPassword},
                                     {"confirmPasswordBox", kAdminPassword + QStringLiteral("x")}}) {
        for (Step& step : typeInto(
                 pointer, [box = box] { return item(box); }, typed)) {
            firstRun.push_back(std::move(step));
        }
    }
    firstRun.insert(
        firstRun.end(),
        {
            {"passwords differ",
             [&pointer] {
                 // Waits for the complete text, because the status halfway through the typing
                 // would also report a difference and the checks would run too early.
                 return idle(pointer) &&
                        find("confirmPasswordBox")->property("text").toString() == kAdminPassword + "x";
             },
             [&pointer] {
                 EXPECT_EQ(find("initialPasswordBox")->property("text").toString(), kAdminPassword);
                 EXPECT_EQ(status(), QStringLiteral("The passwords do not match."));
                 EXPECT_EQ(find("passwordStatusText")->property("color").value<QColor>(), QColor("#FF0000"));
                 EXPECT_FALSE(find("initialPasswordOkButton")->property("enabled").toBool());
                 saveStage(mainWindow(), "first-run-differ");
                 // One BackSpace takes off the added "x" and makes the two passwords equal, which
                 // the next step waits for.
                 xdotool(pointer, {"key", "BackSpace"});
             }},
            {"passwords match",
             [&pointer] {
                 return idle(pointer) && find("confirmPasswordBox")->property("text").toString() == kAdminPassword;
             },
             [&pointer] {
                 EXPECT_EQ(status(), QStringLiteral("This password is available."));
                 saveStage(mainWindow(), "first-run-match");
                 xdotool(pointer, clickAt(centreOf(item("initialPasswordOkButton"))));
             }},
        });
    // The typed steps take the place of the shared first-run step. Erasing and inserting
    // invalidate iterators into the vector, so the positions needed below are searched for only
    // after this.
    steps.erase(steps.begin() + 1);
    steps.insert(steps.begin() + 1, firstRun.begin(), firstRun.end());

    // Before the setup: no tile yet; the user menu from its button.
    const auto monitoring = std::find_if(steps.begin(), steps.end(), [](const Step& s) { return std::string(s.name) == "monitoring"; });
    ASSERT_NE(monitoring, steps.end());
    const std::vector<Step> header = {
        {"no tile", [] { return !pageShown("loginView") && shown("speedBox") && selectedGrid() != nullptr; },
         [&pointer] {
             // No tile, no player: no speed.
             EXPECT_EQ(item("speedBox")->property("displayText").toString(), QStringLiteral(" x0"));
             saveStage(mainWindow(), "no-tile");
             xdotool(pointer, clickAt(centreOf(item("userButton"))));
         }},
        {"user menu", [&pointer] { return idle(pointer) && menuOpen(); },
         [&pointer] {
             // The visible panel of the menu is its background item, so that is what gets measured
             // against the tab.
             auto* menu = userMenu()->property("background").value<QQuickItem*>();
             // A failed ASSERT inside a step leaves only that step's function, not the whole test.
             ASSERT_NE(menu, nullptr);
             QQuickItem* bookmarkTab = firstShown(item("rightPanelView"), "bookmarkTab");
             ASSERT_NE(bookmarkTab, nullptr);
             const QRectF tab = sceneRect(bookmarkTab);
             EXPECT_FALSE(sceneRect(menu).intersects(tab)) << "the menu covers the Bookmark tab's header";
             saveStage(mainWindow(), "user-menu");
             xdotool(pointer, {"key", "Escape"});
         }},
        {"menu closed", [&pointer] { return idle(pointer) && !menuOpen(); }, [] {}},
    };
    // Placed ahead of the shared monitoring step, so the checks run while the grid has no tile.
    // The iterator is not valid after the insertion, and the next search starts again from the
    // beginning.
    steps.insert(monitoring, header.begin(), header.end());

    // After the registration the setup window stays: the device list names the recorder.
    const auto registered = std::find_if(steps.begin(), steps.end(), [](const Step& s) { return std::string(s.name) == "registered"; });
    ASSERT_NE(registered, steps.end());
    // Replaces only what the step does; its waiting condition stays. This is done before the
    // insertion below, which would invalidate the iterator.
    registered->act = [] {
        save(window("deviceRegisterView"), QStringLiteral("messages-walk-registered.png"));
        QMetaObject::invokeMethod(window("deviceRegisterView"), "close");
    };
    const std::vector<Step> deviceList = {
        {"device list names", [] { return window("deviceRegisterView") == nullptr && deviceListName() != nullptr; },
         [&pointer] {
             QQuickItem* name = deviceListName();
             auto* tree = qobject_cast<QQuickItem*>(window("setupWindow")->findChild<QObject*>(QStringLiteral("deviceListTree")));
             // Elided where the tree ends, not cut off past its edge.
             EXPECT_TRUE(name->property("truncated").toBool());
             // Truncated alone says that the text was shortened, not where. The edge comparison
             // shows that the shortening happens inside the tree.
             EXPECT_LE(sceneRect(name).right(), sceneRect(tree).right());
             // Selecting the row fills the device pane. The next step compares the full model
             // name, because an elided item still holds its whole text and shortens only what is
             // drawn.
             xdotool(pointer, clickAt(centreOf(name)));
         }},
        {"device pane", [&pointer] { return idle(pointer) && text("deviceModelText") == kModel; },
         [] {
             auto* model = qobject_cast<QQuickItem*>(window("setupWindow")->findChild<QObject*>(QStringLiteral("deviceModelText")));
             auto* pane = qobject_cast<QQuickItem*>(window("setupWindow")->findChild<QObject*>(QStringLiteral("devicePane")));
             ASSERT_NE(model, nullptr);
             ASSERT_NE(pane, nullptr);
             EXPECT_TRUE(model->property("truncated").toBool());
             EXPECT_LE(sceneRect(model).right(), sceneRect(pane).right());
             saveStage(window("setupWindow"), "device-list");
             // The remaining steps click in the main window, so the setup window is closed first.
             QMetaObject::invokeMethod(window("setupWindow"), "close");
         }},
    };
    steps.insert(registered + 1, deviceList.begin(), deviceList.end());

    const std::vector<Step> own = {
        {"long names", [] { return longChannelRow() != nullptr; },
         [&pointer, &snapshots] {
             QQuickItem* row = longChannelRow();
             auto* name = row->findChild<QQuickItem*>(QStringLiteral("ResourceText"));
             ASSERT_NE(name, nullptr);
             // Elided where the tree ends, not cut off past its edge.
             EXPECT_TRUE(name->property("truncated").toBool());
             const QRectF tree = sceneRect(item("resourceView"));
             EXPECT_LE(sceneRect(name).right(), tree.right());
             saveStage(mainWindow(), "long-names");
             // The path is switched while the program runs, just before the snapshot, so the
             // picture has to go to the new folder without a restart.
             QCoreServiceManager::Instance()->Settings()->setLocalRecordingPath(snapshots);
             // Only moves the pointer over the first tile. The next step waits for the tile's
             // snapshot button to appear before clicking it.
             xdotool(pointer, {"mousemove", QString::number(centreOf(gridTiles(selectedGrid()).first()).x()),
                               QString::number(centreOf(gridTiles(selectedGrid()).first()).y())});
         }},
        {"tile controls", [&pointer] { return idle(pointer) && snapshotButton(gridTiles(selectedGrid()).first()); },
         [&pointer] { xdotool(pointer, clickAt(centreOf(snapshotButton(gridTiles(selectedGrid()).first())))); }},
        {"snapshot saved", [] { return savedNotice() && savedNotice()->isVisible() && savedNotice()->opacity() > 0.7; },
         [&snapshots, &recorder] {
             EXPECT_EQ(savedNotice()->property("text").toString(), QStringLiteral("Image File Saved"));
             // Listing a folder that does not exist gives no entries, so a count of one proves
             // both that the folder was made and that the picture was saved once.
             EXPECT_EQ(QDir(snapshots).entryList({"*.png"}, QDir::Files).size(), 1);
             saveStage(mainWindow(), "snapshot");
             // The alarm is sent only after the snapshot has been checked, so its toast cannot
             // appear over the earlier stages.
             ASSERT_TRUE(recorder.PushEvent("SystemEvent.FanError", 1, true));
         }},
        {"toast", [] { return find("alarmToolTip") && find("alarmToolTip")->property("opened").toBool(); },
         [] {
             QObject* toast = find("alarmToolTip");
             auto* box = toast->property("background").value<QQuickItem*>();
             auto* words = toast->property("contentItem").value<QQuickItem*>();
             ASSERT_NE(box, nullptr);
             ASSERT_NE(words, nullptr);
             EXPECT_TRUE(toast->property("text").toString().contains(kModel));
             // The toast inside the window, its text wrapped inside the toast.
             const QRectF inside = sceneRect(box);
             // Measures the text as laid out and not the item's width, because text that does not
             // wrap can run past its item while the item itself still fits. The rectangle starts
             // at the item's top left corner.
             const QRectF text = words->mapRectToScene(
                 QRectF(0, 0, words->property("contentWidth").toReal(), words->property("contentHeight").toReal()));
             EXPECT_GE(inside.left(), 0);
             EXPECT_LE(inside.right(), mainWindow()->width());
             EXPECT_GE(text.left(), inside.left());
             EXPECT_LE(text.right(), inside.right());
             EXPECT_LE(text.bottom(), inside.bottom());
             saveStage(mainWindow(), "toast");
             // Ends the program from the last step, so that run() returns before its limit of 240
             // seconds.
             QMetaObject::invokeMethod(find("closeButton"), "clicked");
         }},
    };
    // These steps go to the end of the list, since they need the recorder registered and its
    // channels in the resource tree.
    steps.insert(steps.end(), own.begin(), own.end());
    const int exitCode = run(steps, "VantoraViewerMessagesWalkTests", std::chrono::seconds(240));

    expectCleanEnd(exitCode, steps);
}

} // namespace
