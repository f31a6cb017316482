/*
 * Builds the program's spdlog loggers from a TOML settings file, writing a default file first when
 * none can be opened. Control runs from initializeLogging() through initLogSettings(), which
 * prepares the folder, reads the settings, creates sinks and loggers and puts them into spdlog's
 * registry. Files that fail to open are collected on the way and reported once the default logger
 * is in place. The registry is the shared state: QLogMessageHandler() looks its logger up there
 * for each Qt message, so the handler is installed only after the set-up.
 */
#include "LogSettings.h"

#include "Logging.h"
#include "OwnerOnly.h"
#include "TextCodec.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <toml.hpp>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vantora::Viewer {
namespace {

constexpr const char* kPrefix = "";
constexpr std::size_t kBytesPerMb = 1048576;
// The byte count of one file must fit a signed 32-bit value.
constexpr std::int64_t kMaxSizeMb = 2047;

// These values hold for a table that is never reached, and differ from the ones readLogger() uses
// for absent keys: without a [normal] table the level is info, with a [normal] table that has no
// level it is debug.
LoggerSettings valuesBeforeReading() {
    LoggerSettings settings;
    settings.pattern = kBuiltInLogPattern;
    settings.level = spdlog::level::info;
    return settings;
}

// A key that is absent, or holds another type, reads as std::nullopt.
const toml::value* findKey(const toml::value& table, const char* key) {
    // The pointer refers into the table, so it is valid only as long as the parsed document lives.
    return table.contains(key) ? &table.at(key) : nullptr;
}

std::optional<std::string> stringKey(const toml::value& table, const char* key) {
    const toml::value* v = findKey(table, key);
    if (v == nullptr || !v->is_string()) {
        return std::nullopt;
    }
    return v->as_string().str;
}

std::optional<bool> boolKey(const toml::value& table, const char* key) {
    const toml::value* v = findKey(table, key);
    if (v == nullptr || !v->is_boolean()) {
        return std::nullopt;
    }
    return v->as_boolean();
}

std::optional<std::int64_t> integerKey(const toml::value& table, const char* key) {
    const toml::value* v = findKey(table, key);
    if (v == nullptr || !v->is_integer()) {
        return std::nullopt;
    }
    return v->as_integer();
}

// Thrown when a table the file must have is missing or is not a table.
struct MissingTable {};

// Throwing ends the reading at this point; readLogSettings() catches it and returns what it has so
// far.
const toml::value& requireTable(const toml::value& root, const char* name) {
    if (!root.contains(name) || !root.at(name).is_table()) {
        throw MissingTable{};
    }
    return root.at(name);
}

void readLogger(const toml::value& table, LoggerSettings& out) {
    out.pattern = stringKey(table, "pattern").value_or(kBuiltInLogPattern);
    // An absent level becomes "debug", while a present but unknown text such as "verbose" becomes
    // info.
    out.level = logLevelFromSettingText(stringKey(table, "level").value_or("debug"));
    // A size outside 1..2047 MB would overflow the byte count, and a negative count would
    // wrap to a huge one: both take the value of an absent key.
    const auto size = integerKey(table, "size");
    // 2047 MB is 2146435072 bytes and still fits, 2048 MB would be 2147483648 and not fit. So 0,
    // -5 and 2048 all give 50.
    out.sizeMb = size && *size >= 1 && *size <= kMaxSizeMb ? static_cast<std::size_t>(*size) : 50;
    const auto files = integerKey(table, "files");
    // Zero is accepted and only a negative count gives 2. spdlog counts the rotated copies, so 2
    // keeps app.1.log and app.2.log beside app.log.
    out.files = files && *files >= 0 ? static_cast<std::size_t>(*files) : 2;
    out.fileline = boolKey(table, "fileline").value_or(false);
}

// The value is not escaped, so it must hold no quotation mark or backslash.
std::string keyLine(const char* key, const std::string& value) {
    return std::string(key) + " = \"" + value + "\"\n";
}

void writeDefaultFile(const std::string& path) {
    const int fd = Library::OpenOwnerOnly(path, O_WRONLY | O_TRUNC);
    std::FILE* file = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (file == nullptr) {
        // When fdopen() fails the descriptor still belongs to this function and is closed here;
        // after a success fclose() closes it along with the stream.
        if (fd >= 0) {
            ::close(fd);
        }
        return;
    }
    const std::string& text = defaultLogSettingsText();
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

// A file that cannot be opened leaves its logger with the other sinks; the reason is kept
// for a line once the logger exists.
spdlog::sink_ptr rotatingSink(const std::string& path, const LoggerSettings& settings,
                              std::vector<std::string>& failures) {
    // Every log file, also each one a rotation starts, is owner-only whatever the umask.
    spdlog::file_event_handlers handlers;
    handlers.after_open = [](const spdlog::filename_t&, std::FILE* file) { ::fchmod(::fileno(file), S_IRUSR | S_IWUSR); };
    try {
        // The false means no rotation on opening, so a restart goes on at the end of the existing
        // file. A size of 50 gives a limit of 52428800 bytes.
        return std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, settings.sizeMb * kBytesPerMb,
                                                                      settings.files, false, handlers);
    } catch (const std::exception& e) {
        failures.push_back(path + ": " + e.what());
        return nullptr;
    }
}

// A logger is returned even when no sink could be made; it then drops its messages, and callers
// need no null test.
std::shared_ptr<spdlog::logger> makeLogger(const std::string& name, const std::string& filePath,
                                           const LoggerSettings& settings, bool fileLog, bool console,
                                           std::vector<std::string>& failures) {
    std::vector<spdlog::sink_ptr> sinks;
    if (fileLog) {
        if (auto sink = rotatingSink(filePath, settings, failures)) {
            sinks.push_back(std::move(sink));
        }
    }
    if (console) {
        sinks.push_back(std::make_shared<spdlog::sinks::stdout_color_sink_mt>());
    }
    auto logger = std::make_shared<spdlog::logger>(name, sinks.begin(), sinks.end());
    // spdlog hands the formatter to the sinks the logger has at this moment, so the sinks are
    // gathered first.
    logger->set_formatter(Library::Log::MakeFormatter(settings.pattern));
    logger->set_level(settings.level);
    return logger;
}

} // namespace

// The text is built on the first call and lives until the program ends, so the reference stays
// valid. Its values are separate from the fallbacks in readLogger(): [stat] is written with level
// info, yet a [stat] table without a level reads as debug.
const std::string& defaultLogSettingsText() {
    static const std::string text = std::string("\n") +
        "# pattern example : %T.%e | %5t | %6l | %!%v\n"
        "# ==> 18:49:03.421 |  52712 |    info | Stop QCoreServiceManager instance\n"
        "# level : trace < debug < info < warning < error << critical, remark! trace level works on debug build.\n"
        "# size : log file max size (MB)\n"
        "# files : log file count\n"
        "# fileline : true or false to print source file information for debugging\n"
        "\n"
        "# Console() output enable, enable outputdebugstring for windows\n"
        "console_enable = true\n"
        "\n"
        "# normal log file configuration\n"
        "[normal]\n" +
        keyLine("pattern", kWrittenLogPattern) + keyLine("level", "debug") +
        "size = 50\n"
        "files = 2\n"
        "fileline = false\n"
        "\n"
        "# statistics log file configuration\n"
        "[stat]\n" +
        keyLine("pattern", kWrittenLogPattern) + keyLine("level", "info") +
        "size = 50\n"
        "files = 2\n"
        "fileline = false\n"
        "\n"
        "# QT log file enable\n"
        "[qt]\n"
        "logfile = false\n"
        "\n";
    return text;
}

// Case and spelling count: "Warning" and "warn" both give info.
spdlog::level::level_enum logLevelFromSettingText(const std::string& text) {
    static const std::pair<const char*, spdlog::level::level_enum> kLevels[] = {
        {"trace", spdlog::level::trace}, {"debug", spdlog::level::debug},  {"info", spdlog::level::info},
        {"warning", spdlog::level::warn}, {"error", spdlog::level::err}, {"critical", spdlog::level::critical},
    };
    for (const auto& [name, level] : kLevels) {
        if (text == name) {
            return level;
        }
    }
    return spdlog::level::info;
}

LogSettings readLogSettings(const std::string& path, std::string* problem) {
    LogSettings settings;
    settings.normal = valuesBeforeReading();
    settings.stat = valuesBeforeReading();
    // Reading is one unit: the first fault keeps what was read so far.
    try {
        std::ifstream in(path, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // A TOML document is UTF-8 by definition, and toml11 reads past its buffer on some
        // malformed sequences inside literal strings: such a file is refused before it parses.
        if (!Library::IsValidUtf8(text)) {
            if (problem != nullptr) {
                *problem = "the file is not valid UTF-8";
            }
            return settings;
        }
        // The text that passed the UTF-8 check is parsed, not the file opened again, so check and
        // parser see the same bytes. The path only names the source in error messages.
        std::istringstream document(text);
        const toml::value root = toml::parse(document, path);
        // An absent key turns the console on, but a file refused before this line leaves the
        // member's default, which is off.
        settings.consoleEnable = boolKey(root, "console_enable").value_or(true);
        // Both tables are looked up before either is read, so a file with [normal] but no [stat]
        // leaves both loggers at the values before reading. A missing [qt] is noticed later, when
        // both have been read and are kept.
        const toml::value& normal = requireTable(root, "normal");
        const toml::value& stat = requireTable(root, "stat");
        readLogger(normal, settings.normal);
        readLogger(stat, settings.stat);
        const toml::value& qt = requireTable(root, "qt");
        settings.qtLogFile = boolKey(qt, "logfile").value_or(false);
    } catch (const MissingTable&) {
        // MissingTable is not a std::exception and needs its own handler; `problem` is left
        // untouched for it.
        settings.qtLogFile = false;
    } catch (const std::exception& e) {
        settings.qtLogFile = false;
        if (problem != nullptr) {
            *problem = e.what();
        }
    }
    return settings;
}

void initLogSettings(const std::string& logFolder, bool disableFileLog) {
    const std::string settingsPath = logFolder + "/log_settings.conf";
    const std::string appPath = logFolder + "/app.log";
    const std::string statPath = logFolder + "/stat.log";
    const std::string qtPath = logFolder + "/qt.log";

    // The log folder and the data folder above it hold the program's own records: owner-only.
    Library::MakeOwnerOnlyFolder(logFolder);
    if (std::FILE* file = std::fopen(settingsPath.c_str(), "rb")) {
        std::fclose(file);
    } else {
        writeDefaultFile(settingsPath);
    }

    // A file that cannot be read leaves the values before reading, without a word in the log.
    LogSettings settings = readLogSettings(settingsPath);
    // With file logging disabled the normal logger gets the source location whatever its fileline
    // key says; the stat logger follows its own key alone.
    if (settings.normal.fileline || disableFileLog) {
        settings.normal.pattern += kSourceLocationSuffix;
    }
    if (settings.stat.fileline) {
        settings.stat.pattern += kSourceLocationSuffix;
    }
    // Disabling the log files forces the console on, so the loggers still have one place to write
    // to.
    const bool console = settings.consoleEnable || disableFileLog;
    const bool fileLog = !disableFileLog;

    std::vector<std::string> failures;
    auto normal = makeLogger("normal", appPath, settings.normal, fileLog, console, failures);
    auto stat = makeLogger("stat", statPath, settings.stat, fileLog, console, failures);
    std::shared_ptr<spdlog::logger> qtlog;
    if (settings.qtLogFile && fileLog) {
        // The [qt] table gives only the switch, so file size and count are taken from [normal].
        // The pattern is replaced whole, which also removes a source location suffix added above.
        LoggerSettings qt = settings.normal;
        qt.pattern = kQtLogPattern;
        qt.level = spdlog::level::debug;
        // When qt.log cannot be opened, `qtlog` stays null and is not registered, so
        // initializeLogging() does not install the handler.
        if (auto sink = rotatingSink(qtPath, qt, failures)) {
            qtlog = std::make_shared<spdlog::logger>("qtlog", std::move(sink));
            qtlog->set_formatter(Library::Log::MakeFormatter(qt.pattern));
            qtlog->set_level(qt.level);
        }
    }

    // A second set-up (tests) replaces the loggers of the first.
    spdlog::drop("stat");
    // register_logger() throws on a name already taken. Dropping "qtlog" even when no new one
    // follows also keeps an earlier one from receiving messages.
    spdlog::drop("qtlog");
    spdlog::register_logger(stat);
    if (qtlog) {
        spdlog::register_logger(qtlog);
    }
    // This replaces the previous default logger in the registry by itself, so "normal" needs no
    // drop.
    spdlog::set_default_logger(normal);
    // It sets the flush level on the loggers registered by now, hence its place after the
    // registrations. With trace as the level, each message that is logged is flushed at once.
    spdlog::flush_on(spdlog::level::trace);

    for (const auto& failure : failures) {
        VLOG_ERROR(kPrefix, "Cannot open log file, {}", failure);
    }
}

void initializeLogging(const std::string& logFolder, bool disableFileLog) {
    initLogSettings(logFolder, disableFileLog);
    if (spdlog::get("qtlog")) {
        qInstallMessageHandler(QLogMessageHandler);
    }
}

} // namespace Vantora::Viewer

void QLogMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // The lookup is repeated for each message because a later set-up may have dropped the logger;
    // the message is then discarded.
    const auto logger = spdlog::get("qtlog");
    if (!logger) {
        return;
    }
    spdlog::level::level_enum level = spdlog::level::critical;
    switch (type) {
    case QtDebugMsg:
        level = spdlog::level::debug;
        break;
    case QtWarningMsg:
        level = spdlog::level::warn;
        break;
    case QtCriticalMsg:
    // Qt ends the program after a fatal message's handler returns, so the flush on each message
    // matters here.
    case QtFatalMsg:
        level = spdlog::level::critical;
        break;
    case QtInfoMsg:
        level = spdlog::level::info;
        break;
    }
    const QByteArray text = message.toUtf8();
    // The text is passed as an argument and not as the format, so braces in a Qt message are
    // printed as they are. `text` has to outlive the call, as the view only points into it.
    logger->log(level, "{}", std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}
