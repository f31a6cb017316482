#pragma once

// The program's start-up and shutdown: main is a thin call into runProgram, so tests run the
// real steps in-process or the built program as a process.
#include <QString>

#include <functional>

class QGuiApplication;

namespace Vantora::Viewer {

class SingleInstanceLock;

// The fixed key in the single-instance lock's file name, the same for every copy of the
// program.
inline constexpr const char* kSingleInstanceKey = "5C1E7A90-3B6D-4F2A-8E41-9D07B3C6A2F8";
// With "restart", how many times the check is tried again, one second apart.
inline constexpr int kRestartRetries = 6;

// Step 2: organisation, application name and version.
void applyProgramIdentity();

// The log folder: the application-local data location and "/logs", in native separators.
QString logFolder();

// The single-instance rule: true when another instance on the data folder still holds the
// lock, or when the lock cannot be made (the lock's Error() says why; nobody waits for that).
// With `restart` it waits (through `waitOneSecond`) and tries again, at most kRestartRetries
// times.
bool anotherInstanceRuns(SingleInstanceLock& lock, bool restart, const std::function<void()>& waitOneSecond);

// Makes what the program writes owner-only whatever the umask it was started under: adds
// group and other to the process's umask and returns the former one. Qt's own files (the
// QML disk cache, the web engine's data) and the libraries' caches are written with it.
unsigned restrictUmask();

// The QML disk cache, whose files the next start loads as code: made owner-only (0700, its
// files 0600), and anything in it that is not a file of this account's own, or that group
// or others could write, is removed.
// When the folder itself belongs to another account, the disk cache is switched off.
void secureQmlDiskCache();

// Loads "qrc:/Qml/View/AlreadyRunningDialog.qml" and runs the event loop until it closes;
// -1 when it cannot be loaded.
int runAlreadyRunningDialog();
// The same dialog, saying that the lock file `lockPath` cannot be made so the program does
// not start.
int runLockFailedDialog(const QString& lockPath);

// The start banner, to the default logger.
void writeStartBanner(bool restart, bool disableFileLog);

// The compiled-in resources of the program and of the modules it carries.
void initProgramResources();

// main's whole life: start-up, event loop, shutdown; returns the exit status.
int runProgram(int& argc, char** argv);

} // namespace Vantora::Viewer

// True when another instance holds the lock, or when it cannot be made; otherwise this one
// takes it. The lock ends with the process that holds it, so an instance that was killed never
// blocks a start.
bool checkRunning(Vantora::Viewer::SingleInstanceLock& lock);
