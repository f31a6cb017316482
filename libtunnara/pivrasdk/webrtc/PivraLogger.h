#pragma once

#include <memory>

#include <spdlog/logger.h>

namespace pivrasdk {

enum class LogLevel : int {
    Trace = 0,
    Debug = 1,
    Info = 2,
    Warning = 3,
    Error = 4,
    Critical = 5,
    Off = 6,
};

// (Re)creates the console logger "pivra" that every SDK class writes to.
void InitializeLogSetting(LogLevel level);

// The "pivra" logger, or the registry's default logger before the first InitializeLogSetting.
std::shared_ptr<spdlog::logger> PivraLoggerRaw();

} // namespace pivrasdk

#define PIVRA_LOG_TRACE(...) ::pivrasdk::PivraLoggerRaw()->trace(__VA_ARGS__)
#define PIVRA_LOG_DEBUG(...) ::pivrasdk::PivraLoggerRaw()->debug(__VA_ARGS__)
#define PIVRA_LOG_INFO(...) ::pivrasdk::PivraLoggerRaw()->info(__VA_ARGS__)
#define PIVRA_LOG_WARN(...) ::pivrasdk::PivraLoggerRaw()->warn(__VA_ARGS__)
#define PIVRA_LOG_ERROR(...) ::pivrasdk::PivraLoggerRaw()->error(__VA_ARGS__)
