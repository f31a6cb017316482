// The program's windows walked in its own start-up on Xvfb under a window manager, with the
// display's pointer and keyboard (xdotool), every geometry and state read back from the X
// server: the first window opens centred; its setup window opens below its header, the
// "Add Device" window over the setup window, which gets the keyboard back when it closes and
// ends on top of the event search window when it is asked for again; a logout closes the event
// search window; the header moves the window, its corner resizes it (never below its minimum),
// its buttons and a double click on it maximise, normalise and minimise it, and a maximise and
// restore made by the window manager become the window's mode; a right click on the header
// opens the tabs' menu, whose "New window" opens a second window clear of the first one's
// header; that one's close asks and "Close window" leaves the first window and the program
// running; a second window again, closed by the window manager's key, asks too and "Exit
// program" ends the program, which has stored where both windows were. Each stage keeps its
// screenshot (windows-walk-<stage>.png).
#include "FirstStepsWalk.h"

#include "RecorderSimProcess.h"
#include "TestPaths.h"

#include "QCoreServiceManager.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Vantora::Test::Walk;

namespace {

constexpr int kHeader = 40;
const QRect kScreen(0, 0, 1920, 1080);
// Where the first window opens on the 1920 x 1080 display: centred.
const QRect kCentred(320, 180, 1280, 720);
// Where the header's drag takes it.
const QPoint kMove(150, 100);
const QRect kMoved = kCentred.translated(kMove);

void saveStage(QQuickWindow* window, const char* stage) {
    save(window, QStringLiteral("windows-walk-") + QLatin1String(stage) + QStringLiteral(".png"));
}

bool idle(const QProcess& process) { return process.state() == QProcess::NotRunning; }

// A program's answer on the display, waited for.
QString ask(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Where the X server has the window and how large it is.
QRect displayGeometry(const QWindow* window) {
    const QString out = ask(QStringLiteral("xdotool"), {"getwindowgeometry", QString::number(window->winId())});
    const QRegularExpressionMatch at = QRegularExpression(QStringLiteral("Position: (-?\\d+),(-?\\d+)")).match(out);
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Geometry: (\\d+)x(\\d+)")).match(out);
    if (!at.hasMatch() || !size.hasMatch()) {
        return {};
    }
    return {at.captured(1).toInt(), at.captured(2).toInt(), size.captured(1).toInt(), size.captured(2).toInt()};
}

// The window's ICCCM state as the window manager set it: "Normal", "Iconic", or empty.
QString wmState(const QWindow* window) {
    const QString out = ask(QStringLiteral("xprop"), {"-id", QString::number(window->winId()), "WM_STATE"});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("window state: (\\w+)")).match(out);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The managed windows bottom to top, as the window manager stacks them.
QList<WId> stacking() {
    const QString out = ask(QStringLiteral("xprop"), {"-root", "_NET_CLIENT_LIST_STACKING"});
    QList<WId> ids;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("0x[0-9a-fA-F]+")).globalMatch(out);
    while (it.hasNext()) {
        ids << static_cast<WId>(it.next().captured(0).toULongLong(nullptr, 16));
    }
    return ids;
}
bool above(const QWindow* upper, const QWindow* lower) {
    const QList<WId> order = stacking();
    const int up = order.indexOf(upper->winId());
    return up >= 0 && up > order.indexOf(lower->winId());
}

WId activeWindow() {
    return static_cast<WId>(ask(QStringLiteral("xdotool"), {"getactivewindow"}).trimmed().toULongLong());
}

void xdotool(QProcess& process, const QStringList& arguments) {
    process.waitForFinished(10000);
    process.start(QStringLiteral("xdotool"), arguments);
}

QQuickItem* in(QWindow* window, const char* name) {
    auto* quick = qobject_cast<QQuickWindow*>(window);
    return quick ? firstShown(quick->contentItem(), name) : nullptr;
}
QPoint centreIn(QWindow* window, const char* name) {
    QQuickItem* found = in(window, name);
    return found ? centreOf(found) : QPoint();
}

// A point of the header's empty part, between the tabs and the buttons at its right.
QPoint headerSpot(QWindow* window) { return window->position() + QPoint(700, kHeader / 2); }
// The bottom-right resize corner, inside its three pixels.
QPoint cornerSpot(QWindow* window) { return window->position() + QPoint(window->width() - 2, window->height() - 2); }

bool coversHeader(const QRect& frame, const QRect& other) {
    return frame.intersects(QRect(other.x(), other.y(), other.width(), kHeader));
}

// The shown top-level window of that name other than `not_`, or null.
QQuickWindow* otherWindow(const char* name, const QWindow* not_) {
    for (QWindow* shown : QGuiApplication::topLevelWindows()) {
        if (shown != not_ && shown->objectName() == QLatin1String(name) && shown->isExposed()) {
            return qobject_cast<QQuickWindow*>(shown);
        }
    }
    return nullptr;
}

int windowCount() {
    int count = 0;
    for (QWindow* shown : QGuiApplication::topLevelWindows()) {
        count += shown->objectName() == QLatin1String("mainWindow") && shown->isVisible() ? 1 : 0;
    }
    return count;
}

bool menuOpened(QWindow* window) {
    QObject* menu = window->findChild<QObject*>(QStringLiteral("stripMenu"));
    return menu && menu->property("opened").toBool();
}
QQuickItem* stripEntry(QWindow* window, const char* name) {
    QObject* menu = window->findChild<QObject*>(QStringLiteral("stripMenu"));
    auto* entry = menu ? menu->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
    return entry && entry->isVisible() && entry->width() > 0 ? entry : nullptr;
}

TEST(WindowsWalk, TheWindowsOpenMoveResizeMaximiseMinimiseAndCloseAsAPersonExpects) {
    VANTORA_REQUIRE_PROGRAM("xdotool", "xdotool");
    VANTORA_REQUIRE_PROGRAM("xprop", "x11-utils");
    // Only the first three steps are taken, which reach no recorder.
    const Vantora::Test::RecorderSimProcess noRecorder;
    FirstStepsState state;
    QProcess& pointer = state.pointer;
    QProcess keyboard;
    std::vector<Step> steps = firstSteps(noRecorder, state, QStringLiteral("windows-walk"));
    ASSERT_EQ(std::string(steps[2].name), "login");
    steps.resize(3);

    QQuickWindow* first = nullptr;
    QQuickWindow* second = nullptr;
    QQuickWindow* setup = nullptr;
    QQuickWindow* search = nullptr;
    QString settingsFile;
    const auto moved = [&](const QRect& frame) { return displayGeometry(first) == frame && first->geometry() == frame; };
    const auto mode = [&] { return first->property("viewerMode").toInt(); };

    std::vector<Step> own = {
        // Centred on the screen; the setup window below its header, "Add Device" over that.
        {"placed", [] { return !pageShown("loginView") && shown("shortcutBoxView") && selectedGrid() != nullptr; },
         [&] {
             first = mainWindow();
             settingsFile = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
                            QStringLiteral("/viewer_settings.ini");
             EXPECT_EQ(displayGeometry(first), kCentred);
             EXPECT_EQ(first->property("viewerMode").toInt(), 0);
             saveStage(first, "monitoring");
             pointerClick(pointer, centreOf(item("setupButton")), 1);
         }},
        {"setup window",
         [&] {
             setup = window("setupWindow");
             return idle(pointer) && setup && shown("deviceListPage") && displayGeometry(setup) == setup->geometry();
         },
         [&] {
             const QRect frame = displayGeometry(setup);
             EXPECT_EQ(frame.center().x(), kCentred.center().x());
             EXPECT_EQ(frame.y(), kCentred.y() + kHeader) << "below the header of its window, clear of it";
             EXPECT_FALSE(coversHeader(frame, kCentred));
             saveStage(setup, "setup");
             QQuickItem* add = setup->findChild<QObject*>(QStringLiteral("deviceListPage"))
                                   ->findChild<QQuickItem*>(QStringLiteral("addButton"));
             ASSERT_NE(add, nullptr);
             pointerClick(pointer, centreOf(add), 1);
         }},
        {"add device",
         [&] {
             QQuickWindow* add = window("deviceRegisterView");
             return idle(pointer) && add && activeWindow() == add->winId() && displayGeometry(add) == add->geometry();
         },
         [&] {
             QQuickWindow* add = window("deviceRegisterView");
             EXPECT_EQ(add->transientParent(), setup);
             const QRect frame = displayGeometry(add);
             EXPECT_EQ(frame.center(), displayGeometry(setup).center());
             EXPECT_TRUE(above(add, setup));
             pointerClick(pointer, centreIn(add, "closeButton"), 1);
         }},
        // The keyboard goes back to the setup window, which stays over the main window.
        {"add device closed",
         [&] { return idle(pointer) && window("deviceRegisterView") == nullptr && activeWindow() == setup->winId(); },
         [&] {
             EXPECT_TRUE(above(setup, first));
             click("eventSearchButton");
         }},
        {"event search", [&] { return (search = window("eventSearchWindow")) != nullptr && above(search, setup); },
         [&] {
             const QRect frame = displayGeometry(search);
             EXPECT_EQ(frame.center().x(), kCentred.center().x());
             EXPECT_FALSE(coversHeader(frame, kCentred));
             saveStage(search, "event-search");
             click("setupButton");
         }},
        // The setup button raises the event search window and then the setup window over it.
        {"setup on top", [&] { return above(setup, search) && above(search, first); },
         [&] {
             QMetaObject::invokeMethod(setup, "close");
             pointerClick(pointer, centreOf(item("userButton")), 1);
         }},
        {"user menu", [&] { return idle(pointer) && item("logoutMenuItem") && item("logoutMenuItem")->isVisible(); },
         [&] { pointerClick(pointer, centreOf(item("logoutMenuItem")), 1); }},
        // Nothing of the user's stays over the login page.
        {"logged out", [&] { return idle(pointer) && pageShown("loginView"); },
         [&] {
             EXPECT_FALSE(search->isVisible());
             EXPECT_EQ(window("eventSearchWindow"), nullptr);
             saveStage(first, "logged-out");
             logIn();
         }},

        // Moved by its header, resized by its corner.
        {"monitoring again",
         [] { return !pageShown("loginView") && shown("shortcutBoxView") && selectedGrid() != nullptr; },
         [&] { pointerDrag(pointer, headerSpot(first), headerSpot(first) + kMove); }},
        {"moved", [&] { return idle(pointer) && moved(kMoved); },
         [&] { pointerDrag(pointer, cornerSpot(first), cornerSpot(first) + QPoint(100, 60)); }},
        {"resized", [&] { return idle(pointer) && moved(QRect(kMoved.topLeft(), QSize(1380, 780))); },
         [&] {
             EXPECT_EQ(mode(), 0);
             pointerDrag(pointer, cornerSpot(first), cornerSpot(first) - QPoint(400, 300));
         }},
        {"not below the minimum", [&] { return idle(pointer) && moved(kMoved); },
         [&] { pointerClick(pointer, centreIn(first, "maximizeButton"), 1); }},

        // Maximised and normalised by the header's button and by a double click on it.
        {"maximised by the button", [&] { return idle(pointer) && moved(kScreen) && mode() == 1; },
         [&] {
             saveStage(first, "maximised");
             pointerClick(pointer, centreIn(first, "maximizeButton"), 1);
         }},
        {"normalised by the button", [&] { return idle(pointer) && moved(kMoved) && mode() == 0; },
         [&] { pointerClick(pointer, headerSpot(first), 1, 2); }},
        {"maximised by a double click", [&] { return idle(pointer) && moved(kScreen) && mode() == 1; },
         [&] { pointerClick(pointer, headerSpot(first), 1, 2); }},
        {"normalised by a double click", [&] { return idle(pointer) && moved(kMoved) && mode() == 0; },
         [&] { pointerClick(pointer, centreIn(first, "minimizeButton"), 1); }},

        // Minimised by its button: the window manager makes it iconic until it is activated.
        {"minimised", [&] { return idle(pointer) && wmState(first) == QLatin1String("Iconic"); },
         [&] {
             EXPECT_EQ(mode(), 2);
             xdotool(pointer, {"windowactivate", QString::number(first->winId())});
         }},
        {"shown again",
         [&] { return idle(pointer) && wmState(first) == QLatin1String("Normal") && moved(kMoved) && mode() == 0; },
         [&] {
             // The window manager's own window menu, by its keys: "Ma_ximize", later "R_estore".
             xdotool(keyboard, {"key", "--delay", "300", "alt+space", "x"});
         }},
        {"maximised by the window manager", [&] { return idle(keyboard) && moved(kScreen) && mode() == 1; },
         [&] {
             xdotool(keyboard, {"key", "--delay", "300", "alt+space", "e"});
         }},
        {"restored by the window manager", [&] { return idle(keyboard) && moved(kMoved) && mode() == 0; },
         [&] { pointerClick(pointer, headerSpot(first), 3); }},

        // A right click on the header: the tabs' menu, whose "New window" opens a second window.
        {"tabs menu",
         [&] { return idle(pointer) && menuOpened(first) && standsStill(stripEntry(first, "stripNewWindow")); },
         [&] {
             saveStage(first, "tabs-menu");
             pointerClick(pointer, centreOf(stripEntry(first, "stripNewWindow")), 1);
         }},
        {"second window",
         [&] {
             second = otherWindow("mainWindow", first);
             QObject* view = second ? second->findChild<QObject*>(QStringLiteral("monitoringView")) : nullptr;
             return idle(pointer) && view && view->property("visible").toBool() && displayGeometry(second).isValid();
         },
         [&] {
             const QRect frame = displayGeometry(second);
             EXPECT_FALSE(coversHeader(frame, kMoved)) << frame.x() << "," << frame.y();
             EXPECT_EQ(frame, QRect(kCentred.x(), kMoved.y() + kHeader, 1280, 720));
             saveStage(second, "second-window");
             pointerClick(pointer, centreIn(second, "closeButton"), 1);
         }},
        {"close question",
         [&] { return idle(pointer) && in(otherWindow("closeWindowDialog", nullptr), "applyButton"); },
         [&] {
             QQuickWindow* question = otherWindow("closeWindowDialog", nullptr);
             EXPECT_EQ(question->transientParent(), second);
             EXPECT_EQ(in(question, "messageText")->property("text").toString(),
                       QStringLiteral("Close the current window? Exit the program?"));
             EXPECT_EQ(in(question, "applyButton")->property("text").toString(), QStringLiteral("Close window"));
             EXPECT_EQ(in(question, "cancelButton")->property("text").toString(), QStringLiteral("Exit program"));
             saveStage(question, "close-question");
             pointerClick(pointer, centreIn(question, "applyButton"), 1);
         }},
        // "Close window": that window goes; the first one and the program stay.
        {"second closed",
         [&] { return idle(pointer) && otherWindow("mainWindow", first) == nullptr && windowCount() == 1; },
         [&] {
             EXPECT_TRUE(first->isExposed());
             pointerClick(pointer, headerSpot(first), 3);
         }},
        {"tabs menu again",
         [&] { return idle(pointer) && menuOpened(first) && standsStill(stripEntry(first, "stripNewWindow")); },
         [&] { pointerClick(pointer, centreOf(stripEntry(first, "stripNewWindow")), 1); }},
        {"second window again",
         [&] {
             second = otherWindow("mainWindow", first);
             QObject* view = second ? second->findChild<QObject*>(QStringLiteral("monitoringView")) : nullptr;
             return idle(pointer) && view && view->property("visible").toBool() && activeWindow() == second->winId();
         },
         [&] {
             xdotool(keyboard, {"key", "alt+F4"});
         }},
        // The window manager's close asks as the header's does; "Exit program" ends the program.
        {"asked again", [&] { return idle(keyboard) && in(otherWindow("closeWindowDialog", nullptr), "cancelButton"); },
         [&] {
             EXPECT_TRUE(second->isVisible());
             pointerClick(pointer, centreIn(otherWindow("closeWindowDialog", nullptr), "cancelButton"), 1);
         }},
    };
    steps.insert(steps.end(), own.begin(), own.end());
    const int exitCode = run(steps, "VantoraViewerWindowsWalkTests", std::chrono::seconds(240));

    expectCleanEnd(exitCode, steps);
    // The exit stored both windows where they were, for the next login.
    QSettings settings(settingsFile, QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("WindowPosition/admin")).toStringList(),
              QStringList({QStringLiteral("470:280:0"), QStringLiteral("320:320:0")}));
}

// Full screen across a restart, walked in three runs of this program on one home: the first
// moves its window, enters full screen by its key and quits in it by the window manager's
// close; the second, after its login, is in full screen as the monitoring view makes it
// (header, borders, panels and media controller hidden), leaves it by Escape to the windowed
// place it was entered from, maximises, enters full screen again and quits; the third leaves
// full screen by its key to the maximised window.
constexpr const char* kStageVariable = "VANTORA_WALK_STAGE";

QObject* monitoringOf(QWindow* window) {
    return window->findChild<QObject*>(QStringLiteral("monitoringView"));
}

// The panels and the media controller have ended their folding or unfolding.
bool panelsSettled(QWindow* window) {
    QObject* monitoring = monitoringOf(window);
    QObject* controller = window->findChild<QObject*>(QStringLiteral("mediaControllerView"));
    const auto settled = [&](const char* panel, const char* state, const char* widthBefore) {
        const qreal width = monitoring->findChild<QObject*>(QLatin1String(panel))->property("width").toReal();
        return monitoring->property(state) == "HIDE" ? width == 0 : width == monitoring->property(widthBefore).toReal();
    };
    const qreal height = controller->property("height").toReal();
    return settled("leftView", "leftViewState", "leftViewWidthBeforeHide") &&
           settled("rightView", "rightViewState", "rightViewWidthBeforeHide") &&
           (controller->property("state") == "hide" ? height == 0
                                                    : height == controller->property("fullHeight").toReal());
}

// Full screen as the monitoring view's own: the screen covered, nothing but the tiles shown.
bool inFullScreen(QQuickWindow* window) {
    QObject* monitoring = monitoringOf(window);
    QObject* controller = window->findChild<QObject*>(QStringLiteral("mediaControllerView"));
    return monitoring && controller && displayGeometry(window) == kScreen && window->geometry() == kScreen &&
           window->property("viewerMode").toInt() == 3 && in(window, "header") == nullptr &&
           in(window, "windowResizeBorders") == nullptr && monitoring->property("leftViewState") == "HIDE" &&
           monitoring->property("rightViewState") == "HIDE" && controller->property("state") == "hide" &&
           panelsSettled(window);
}

// Out of full screen: the header, the panels and the media controller back.
bool outOfFullScreen(QQuickWindow* window, const QRect& frame, int mode) {
    QObject* monitoring = monitoringOf(window);
    QObject* controller = window->findChild<QObject*>(QStringLiteral("mediaControllerView"));
    return monitoring && controller && displayGeometry(window) == frame && window->geometry() == frame &&
           window->property("viewerMode").toInt() == mode && in(window, "header") != nullptr &&
           monitoring->property("leftViewState") == "OPEN" && monitoring->property("rightViewState") == "OPEN" &&
           controller->property("state") == "show" && panelsSettled(window);
}

// Logged in, with the monitoring view (whose panels full screen hides) and its grid.
bool monitoringShown() {
    QObject* monitoring = mainWindow() ? monitoringOf(mainWindow()) : nullptr;
    return !pageShown("loginView") && monitoring && monitoring->property("visible").toBool() &&
           selectedGrid() != nullptr;
}

TEST(WindowsWalk, DISABLED_FullScreenStage) {
    const QByteArray stage = qgetenv(kStageVariable);
    ASSERT_FALSE(stage.isEmpty()) << "run by FullScreenAcrossARestart";
    const Vantora::Test::RecorderSimProcess noRecorder;
    FirstStepsState state;
    QProcess& pointer = state.pointer;
    QProcess keyboard;
    std::vector<Step> steps;
    if (stage == "enter") {
        steps = firstSteps(noRecorder, state, QStringLiteral("full-screen-walk"));
        steps.resize(3);
    } else {
        steps = {{"login", [] { return pageShown("loginView"); }, [] { logIn(); }}};
    }
    QQuickWindow* first = nullptr;
    const auto quit = [&] {
        // The window manager's close: with one window the program ends, saving where it was.
        xdotool(keyboard, {"key", "alt+F4"});
    };
    std::vector<Step> own;
    if (stage == "enter") {
        own = {
            {"monitoring",
             [&] { return monitoringShown() && (first = mainWindow()) && displayGeometry(first) == kCentred; },
             [&] { pointerDrag(pointer, headerSpot(first), headerSpot(first) + kMove); }},
            {"moved", [&] { return idle(pointer) && displayGeometry(first) == kMoved && first->geometry() == kMoved; },
             [&] {
                 xdotool(keyboard, {"key", "F11"});
             }},
            {"full screen", [&] { return idle(keyboard) && inFullScreen(first); },
             [&] {
                 saveStage(first, "full-screen-entered");
                 quit();
             }},
        };
    } else if (stage == "restart-windowed") {
        own = {
            {"full screen after the restart",
             [&] { return monitoringShown() && (first = mainWindow()) && inFullScreen(first); },
             [&] {
                 saveStage(first, "full-screen-restored");
                 // The grid has the keyboard, as after the monitoring view's own full screen.
                 xdotool(keyboard, {"key", "Escape"});
             }},
            {"windowed where it was", [&] { return idle(keyboard) && outOfFullScreen(first, kMoved, 0); },
             [&] {
                 EXPECT_NE(in(first, "windowResizeBorders"), nullptr);
                 saveStage(first, "full-screen-left-windowed");
                 pointerClick(pointer, centreIn(first, "maximizeButton"), 1);
             }},
            {"maximised", [&] { return idle(pointer) && outOfFullScreen(first, kScreen, 1); },
             [&] {
                 xdotool(keyboard, {"key", "F11"});
             }},
            {"full screen from maximised", [&] { return idle(keyboard) && inFullScreen(first); }, [&] { quit(); }},
        };
    } else {
        own = {
            {"full screen after the second restart",
             [&] { return monitoringShown() && (first = mainWindow()) && inFullScreen(first); },
             [&] {
                 xdotool(keyboard, {"key", "F11"});
             }},
            {"maximised again", [&] { return idle(keyboard) && outOfFullScreen(first, kScreen, 1); },
             [&] {
                 EXPECT_EQ(in(first, "windowResizeBorders"), nullptr) << "no borders on a maximised window";
                 saveStage(first, "full-screen-left-maximised");
                 quit();
             }},
        };
    }
    steps.insert(steps.end(), own.begin(), own.end());
    const int exitCode = run(steps, "VantoraViewerWindowsWalkTests", std::chrono::seconds(240));
    expectCleanEnd(exitCode, steps);
}

TEST(WindowsWalk, FullScreenAcrossARestartLooksAndEndsAsTheMonitoringViewsOwn) {
    VANTORA_REQUIRE_PROGRAM("xdotool", "xdotool");
    Vantora::Test::TempDir home;
    const QString self = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    const QString settingsFile =
        QString::fromStdString(home.path()) + QStringLiteral("/data/Marqen Stavlor/VantoraViewer/viewer_settings.ini");
    struct Stage {
        const char* name;
        const char* savedPosition;
    };
    // Where each run left the window: full screen saves the place and the mode it returns to.
    const Stage stages[] = {
        {"enter", "470:280:3:0"},
        {"restart-windowed", "0:0:3:1"},
        {"restart-maximized", "0:0:1"},
    };
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kHomeVariable), QString::fromStdString(home.path()));
        environment.insert(QString::fromLatin1(kStageVariable), QString::fromLatin1(stage.name));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(self, {"--gtest_also_run_disabled_tests", "--gtest_filter=WindowsWalk.DISABLED_FullScreenStage"});
        ASSERT_TRUE(child.waitForFinished(280000));
        const QString out = QString::fromLocal8Bit(child.readAll());
        ASSERT_EQ(child.exitCode(), 0) << out.toStdString();
        ASSERT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << out.toStdString();
        QSettings settings(settingsFile, QSettings::IniFormat);
        EXPECT_EQ(settings.value(QStringLiteral("WindowPosition/admin")).toStringList(),
                  QStringList{QString::fromLatin1(stage.savedPosition)});
    }
}

} // namespace
