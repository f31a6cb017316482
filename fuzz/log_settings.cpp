// log_settings.conf as the program reads it at start, with its line patterns: whatever the
// file holds, reading ends with values in their supported ranges (or the values before
// reading), and each logger's pattern, with the source-location suffix too, formats a line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "LogSettings.h"
#include "Logging.h"

#include <spdlog/details/log_msg.h>
#include <spdlog/formatter.h>
#include <spdlog/fmt/fmt.h>

using namespace Vantora::Viewer;

namespace {
std::string folder;

bool inRange(const LoggerSettings& logger) { return logger.sizeMb >= 1 && logger.sizeMb <= 2047; }

void formatWith(const std::string& pattern) {
    const auto formatter = Vantora::Library::Log::MakeFormatter(pattern);
    const spdlog::details::log_msg message(spdlog::source_loc{"/src/Caller.cpp", 42, "[TAG] "}, "normal",
                                           spdlog::level::warn, "a line");
    spdlog::memory_buf_t line;
    formatter->format(message, line);
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char name[] = "/tmp/vantora-log-settings-fuzz-XXXXXX";
    if (mkdtemp(name) == nullptr) {
        std::abort();
    }
    folder = name;
    std::atexit([] { std::error_code ec; std::filesystem::remove_all(folder, ec); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = folder + "/log_settings.conf";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::string problem;
    const LogSettings settings = readLogSettings(path, &problem);
    if (!inRange(settings.normal) || !inRange(settings.stat)) {
        std::abort();
    }
    for (const LoggerSettings* logger : {&settings.normal, &settings.stat}) {
        formatWith(logger->pattern);
        formatWith(logger->pattern + kSourceLocationSuffix);
    }
    return 0;
}
