#pragma once

#include <string>

// The most of each thing a device reports, beyond which a reply is refused before anything
// is built or stored for it. The channel limit is AttributesParser::kMaxDeviceChannels.
namespace Vantora::Device::DeviceLimits {

// Alarm inputs and alarm outputs of one device (numbers 0..limit).
constexpr int kMaxAlarmInputs = 256;
constexpr int kMaxAlarmOutputs = 256;
// Video profiles of one channel (numbers 0..limit).
constexpr int kMaxProfiles = 64;
// PTZ presets of one channel (numbers 0..limit).
constexpr int kMaxPresets = 1024;

// True when 0 <= value <= limit; otherwise logs "Invalid value <name>=<value>, limit=<limit>".
bool Within(const std::string& logPrefix, const char* name, long long value, long long limit);

} // namespace Vantora::Device::DeviceLimits
