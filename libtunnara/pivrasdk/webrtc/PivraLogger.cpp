#include "webrtc/PivraLogger.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace pivrasdk {

namespace {
constexpr const char* kLoggerName = "pivra";
}

void InitializeLogSetting(LogLevel level) {
    auto sink = std::make_shared<spdlog::sinks::stdout_color_sink_mt>(spdlog::color_mode::automatic);
    spdlog::drop(kLoggerName);
    auto logger = std::make_shared<spdlog::logger>(kLoggerName, std::move(sink));
    const int value = static_cast<int>(level);
    logger->set_level(value >= 0 && value <= static_cast<int>(LogLevel::Off)
                          ? static_cast<spdlog::level::level_enum>(value)
                          : spdlog::level::info);
    spdlog::register_logger(logger);
    // Every line reaches the console at once, also from loggers registered later.
    spdlog::flush_on(spdlog::level::trace);
}

std::shared_ptr<spdlog::logger> PivraLoggerRaw() {
    auto logger = spdlog::get(kLoggerName);
    return logger ? logger : spdlog::default_logger();
}

} // namespace pivrasdk
