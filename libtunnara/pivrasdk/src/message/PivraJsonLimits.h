#pragma once

#include <cstddef>

#include <json/reader.h>

namespace pivrasdk {

// Signalling messages come from the broker, i.e. from anyone who can publish to the topic:
// their size and nesting are bounded before the recursive reader sees them.
constexpr std::size_t kMaxMessageJsonSize = 1024 * 1024;
constexpr int kMaxMessageJsonDepth = 64;

// A reader builder with the depth bound set; past it the reader throws, which callers take
// as a parse error.
inline void ApplyMessageJsonLimits(Json::CharReaderBuilder& builder) {
    builder["collectComments"] = false;
    builder["stackLimit"] = kMaxMessageJsonDepth;
}

} // namespace pivrasdk
