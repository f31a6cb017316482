#pragma once

#include <spdlog/logger.h>

namespace Vantora::Media {

// The logger named "stat", or the default logger when no logger of that name exists.
spdlog::logger* statLogger();

} // namespace Vantora::Media
