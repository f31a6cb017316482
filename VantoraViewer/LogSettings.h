#pragma once

// The program's loggers, built once at start-up from "log_settings.conf" in the log folder:
// "normal" (the default logger, "app.log"), "stat" ("stat.log") and, when asked for, "qtlog"
// ("qt.log", fed with Qt's own messages through QLogMessageHandler).
#include <QtGlobal>
#include <QString>

#include <spdlog/common.h>

#include <cstddef>
#include <string>

namespace Vantora::Viewer {

// One logger's part of the file.
struct LoggerSettings {
    std::string pattern;
    spdlog::level::level_enum level = spdlog::level::info;
    std::size_t sizeMb = 50;
    std::size_t files = 2;
    bool fileline = false;
};

// What the file gives, before the disable-flog flag is applied.
struct LogSettings {
    bool consoleEnable = false;
    LoggerSettings normal;
    LoggerSettings stat;
    bool qtLogFile = false;
};

// The line pattern used when a file names none, the one the default file writes, the
// suffix that adds the source location, and the pattern of "qtlog".
inline constexpr const char* kBuiltInLogPattern = "%D %T.%e | %5t | %7l | %!%v";
inline constexpr const char* kWrittenLogPattern = "%D %T.%e | %5t | %6l | %!%v";
inline constexpr const char* kSourceLocationSuffix = " (%s:%#)";
inline constexpr const char* kQtLogPattern = "%T.%e | %5t | %7l | %v";

// The text written when "log_settings.conf" is missing.
const std::string& defaultLogSettingsText();

// Reads the file as initLogSettings does; a file that cannot be parsed, or lacks one of its
// three tables, gives what was read before the fault and the values before reading for the rest.
// A file that is not UTF-8 or not TOML puts the reason into `problem`.
LogSettings readLogSettings(const std::string& path, std::string* problem = nullptr);

// The file's level texts, compared exactly; anything else is info.
spdlog::level::level_enum logLevelFromSettingText(const std::string& text);

void initLogSettings(const std::string& logFolder, bool disableFileLog);
void initializeLogging(const std::string& logFolder, bool disableFileLog);

} // namespace Vantora::Viewer

// Qt's message handler once "qtlog" exists: every Qt message goes to "qt.log".
void QLogMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
