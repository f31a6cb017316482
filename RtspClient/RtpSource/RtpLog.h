#pragma once

#include <spdlog/spdlog.h>

// Log lines of this module name the unit's source path under RtspClient/ as their file and
// carry the component tag as the function name, so they print the same on every build.
#define RTP_LOG(logger, lvl, unit, tag, ...) \
    (logger)->log(spdlog::source_loc{unit, __LINE__, tag}, lvl, __VA_ARGS__)
#define RTP_LOG_DEFAULT(lvl, unit, tag, ...) RTP_LOG(spdlog::default_logger_raw(), lvl, unit, tag, __VA_ARGS__)
