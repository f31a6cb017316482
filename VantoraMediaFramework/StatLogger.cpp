#include "StatLogger.h"

#include <spdlog/spdlog.h>

namespace Vantora::Media {

spdlog::logger* statLogger() {
    if (auto logger = spdlog::get("stat")) {
        return logger.get();  // registered loggers live as long as the registry
    }
    return spdlog::default_logger_raw();
}

} // namespace Vantora::Media
