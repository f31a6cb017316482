#pragma once

#include <spdlog/spdlog.h>

#include <memory>
#include <string>

namespace Vantora::Library::Log {

// "%!" prints the component prefix, which travels as the source location's function name.
inline constexpr const char* kDefaultPattern = "%T.%e | %5t | %6l | %!%v";

// "TRACE", "DEBUG", "INFO", "WARN", "ERROR", "CRITC", "OFF".
const char* LevelName(spdlog::level::level_enum level);
// Inverse of LevelName (case-insensitive); unknown names give `fallback`.
spdlog::level::level_enum LevelFromName(const std::string& name, spdlog::level::level_enum fallback);

// A formatter for `pattern` in which "%l" prints the system's own level names.
std::unique_ptr<spdlog::formatter> MakeFormatter(const std::string& pattern = kDefaultPattern);

// Applies MakeFormatter(pattern) to `logger`, or to the default logger when null.
void SetPattern(const std::string& pattern = kDefaultPattern, spdlog::logger* logger = nullptr);

// The named logger, created on first use with the default logger's sinks and pattern.
std::shared_ptr<spdlog::logger> Get(const std::string& name);

} // namespace Vantora::Library::Log

// The empty component prefix, for the lines that carry none on purpose (their text names its
// own component, or the kind of line has none): written by name, never as a bare "".
inline constexpr const char* kNoTag = "";

// Log to the default logger (or a given one) with a component prefix such as "[SERVICE] ".
// The arguments are only evaluated when the level is logged: a line's masked URL or dump
// costs nothing while its level is off.
#define VLOG_TO(logger, lvl, prefix, ...)                                                       \
    do {                                                                                         \
        auto* const vlogLogger_ = &*(logger);                                                    \
        if (vlogLogger_->should_log(lvl)) {                                                      \
            vlogLogger_->log(spdlog::source_loc{__FILE__, __LINE__, prefix}, lvl, __VA_ARGS__);  \
        }                                                                                        \
    } while (false)
#define VLOG(lvl, prefix, ...) VLOG_TO(spdlog::default_logger_raw(), lvl, prefix, __VA_ARGS__)
#define VLOG_TRACE(prefix, ...) VLOG(spdlog::level::trace, prefix, __VA_ARGS__)
#define VLOG_DEBUG(prefix, ...) VLOG(spdlog::level::debug, prefix, __VA_ARGS__)
#define VLOG_INFO(prefix, ...) VLOG(spdlog::level::info, prefix, __VA_ARGS__)
#define VLOG_WARN(prefix, ...) VLOG(spdlog::level::warn, prefix, __VA_ARGS__)
#define VLOG_ERROR(prefix, ...) VLOG(spdlog::level::err, prefix, __VA_ARGS__)
#define VLOG_CRITICAL(prefix, ...) VLOG(spdlog::level::critical, prefix, __VA_ARGS__)
