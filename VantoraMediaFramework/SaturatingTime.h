#pragma once

// Arithmetic on media times (64-bit milliseconds or microseconds) read from files: a
// damaged or crafted file can carry any value, and a step past the end of the range stops
// at that end instead of overflowing.
#include <cstdint>
#include <limits>

namespace Vantora::Media {

// time + by, held within the 64-bit range.
inline std::int64_t SaturatingAdd(std::int64_t time, std::int64_t by) {
    if (by < 0) {
        return time < std::numeric_limits<std::int64_t>::min() - by ? std::numeric_limits<std::int64_t>::min()
                                                                      : time + by;
    }
    return time > std::numeric_limits<std::int64_t>::max() - by ? std::numeric_limits<std::int64_t>::max() : time + by;
}

// time * factor (factor > 0), held within the 64-bit range: milliseconds to microseconds.
inline std::int64_t SaturatingScale(std::int64_t time, std::int64_t factor) {
    if (time > std::numeric_limits<std::int64_t>::max() / factor) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (time < std::numeric_limits<std::int64_t>::min() / factor) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return time * factor;
}

} // namespace Vantora::Media
