#include "ProgramWalk.h"

#include "ProgramStart.h"

#include "TemporaryHome.h"
#include "WindowManager.h"
#include "XvfbDisplay.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace Vantora::Test::Walk {
namespace {

std::vector<Step>* g_steps = nullptr;
std::size_t g_next = 0;
QmlWarnings* g_warnings = nullptr;
QtMessages* g_messages = nullptr;
int g_bound = 0;

void drive() {
    // Made once the loop runs, after the program has routed Qt's messages to its loggers, so
    // that these recorders see every warning and still hand each on to them.
    if (g_warnings == nullptr) {
        g_warnings = new QmlWarnings();
        g_messages = new QtMessages();
    }
    while (g_steps && g_next < g_steps->size()) {
        Step& step = (*g_steps)[g_next];
        if (!step.ready()) {
            return;
        }
        SCOPED_TRACE(step.name);
        ++g_next;
        step.act();
        if (::testing::Test::HasFatalFailure()) {
            QCoreApplication::exit(1);
            return;
        }
    }
}

void startDriving() {
    auto* poll = new QTimer(qApp);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, &drive);
    poll->start();
    // Bounds the walk should a screen never come.
    QTimer::singleShot(g_bound, qApp, [] { QCoreApplication::exit(99); });
}

} // namespace

QQuickWindow* window(const char* objectName) {
    for (QWindow* shown : QGuiApplication::topLevelWindows()) {
        if (shown->objectName() == QLatin1String(objectName) && shown->isExposed()) {
            return qobject_cast<QQuickWindow*>(shown);
        }
    }
    return nullptr;
}

QQuickWindow* mainWindow() { return window("mainWindow"); }

QObject* find(const char* name) {
    QQuickWindow* main = mainWindow();
    return main ? main->findChild<QObject*>(QString::fromLatin1(name)) : nullptr;
}

QObject* findAnywhere(const char* name) {
    for (QWindow* shown : QGuiApplication::topLevelWindows()) {
        if (!shown->isExposed()) {
            continue;
        }
        if (shown->objectName() == QLatin1String(name)) {
            return shown;
        }
        if (QObject* found = shown->findChild<QObject*>(QString::fromLatin1(name))) {
            return found;
        }
    }
    return nullptr;
}

QString text(const char* name) {
    QObject* item = findAnywhere(name);
    return item ? item->property("text").toString() : QString();
}

void click(const char* name) {
    QObject* item = findAnywhere(name);
    ASSERT_NE(item, nullptr) << name;
    QMetaObject::invokeMethod(item, "clicked");
}

bool pageShown(const char* name) { return find(name) != nullptr; }

int run(std::vector<Step>& steps, const char* programName, std::chrono::milliseconds bound) {
    g_steps = &steps;
    g_next = 0;
    g_bound = static_cast<int>(bound.count());
    qAddPreRoutine(&startDriving);
    QByteArray name(programName);
    char* argv[] = {name.data(), nullptr};
    int argc = 1;
    const int exitCode = Vantora::Viewer::runProgram(argc, argv);
    g_steps = nullptr;
    return exitCode;
}

std::size_t stepsDone() { return g_next; }
QmlWarnings* warnings() { return g_warnings; }
QtMessages* messages() { return g_messages; }

void releaseRecorders() {
    // Each puts back the handler it found.
    delete g_messages;
    g_messages = nullptr;
    delete g_warnings;
    g_warnings = nullptr;
}

} // namespace Vantora::Test::Walk

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir home;
    // A walk across a restart runs this program once per start, on the home it hands on.
    const QByteArray handedOn = qgetenv(Vantora::Test::Walk::kHomeVariable);
    if (!handedOn.isEmpty()) {
        Vantora::Test::UseHome(handedOn);
    } else if (!Vantora::Test::UseTemporaryHome(home)) {
        return 2;
    }
    const QByteArray root = handedOn.isEmpty() ? home.path().toUtf8() : handedOn;
    // The temporary folder is this run's own.
    const QByteArray tmp = root + "/tmp";
    QDir().mkpath(QString::fromUtf8(tmp));
    ::setenv("TMPDIR", tmp.constData(), 1);
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    Vantora::Test::XvfbDisplay display;
    if (!display.Start()) {
        std::fprintf(stderr, "%s\n", display.error().c_str());
        return 1;
    }
    // As on a person's desktop: a window manager places, moves, resizes and iconifies the
    // windows, and no platform theme stands in for Qt's own widget dialogs.
    Vantora::Test::WindowManager windowManager;
    if (!windowManager.Start(display.display())) {
        std::fprintf(stderr, "%s\n", windowManager.error().c_str());
        return 1;
    }
    ::setenv("DISPLAY", display.display().c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    ::unsetenv("QT_QPA_PLATFORMTHEME");
    return RUN_ALL_TESTS();
}
