#pragma once

// The program's own start-up in this process, walked as a person would: runProgram runs its
// event loop while a timer takes a list of steps through its windows, each waiting for what
// it needs on screen before it acts.
#include "QmlWarnings.h"
#include "QtMessages.h"

#include <QObject>
#include <QQuickWindow>
#include <QString>

#include <chrono>
#include <cstddef>
#include <functional>
#include <vector>

namespace Vantora::Test::Walk {

// One step of the walk: it waits until `ready` holds, then checks and acts in `act`.
struct Step {
    const char* name;
    std::function<bool()> ready;
    std::function<void()> act;
};

// The home a walk across a restart hands from one run of its program to the next; unset, a
// run makes a temporary home of its own.
inline constexpr const char* kHomeVariable = "VANTORA_WALK_HOME";

// The shown window with this object name, or null.
QQuickWindow* window(const char* objectName);
QQuickWindow* mainWindow();
// An object by name in the main window, or in any shown window for findAnywhere.
QObject* find(const char* name);
QObject* findAnywhere(const char* name);
QString text(const char* name);
// Emits the control's clicked signal, as its mouse area does.
void click(const char* name);
bool pageShown(const char* name);

// Runs the program with the steps; an end after `bound` exits with 99. Returns its exit code.
int run(std::vector<Step>& steps, const char* programName, std::chrono::milliseconds bound);
// The steps that have acted so far.
std::size_t stepsDone();
// Made once the program routes Qt's messages to its loggers; release them before the end
// of the test, in the reverse order of their making.
QmlWarnings* warnings();
QtMessages* messages();
void releaseRecorders();

} // namespace Vantora::Test::Walk
