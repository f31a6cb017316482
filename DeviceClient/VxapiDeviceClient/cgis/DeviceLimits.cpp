#include "DeviceLimits.h"

#include "Logging.h"

namespace Vantora::Device::DeviceLimits {

bool Within(const std::string& logPrefix, const char* name, long long value, long long limit) {
    if (value >= 0 && value <= limit) {
        return true;
    }
    VLOG_ERROR(logPrefix.c_str(), "Invalid value {}={}, limit={}", name, value, limit);
    return false;
}

} // namespace Vantora::Device::DeviceLimits
