#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Vantora::Device {

// One bit per configuration view that a configuration-change batch can read again.
enum ConfigUriFlag : std::uint32_t {
    CONFIG_URI_CHANGED_SYSTEM_DATE = 0x1,
    CONFIG_URI_CHANGED_MEDIA_VIDEOPROFILE = 0x2,
    CONFIG_URI_CHANGED_MEDIA_VIDEOSOURCE = 0x4,
    CONFIG_URI_CHANGED_MEDIA_VIDEOPROFILEPOLICY = 0x8,
    CONFIG_URI_CHANGED_RECORDING_GENERAL = 0x40,
    CONFIG_URI_CHANGED_RECORDING_STORAGE = 0x4000,
    CONFIG_URI_CHANGED_ATTRIBUTE = 0x20000,
    CONFIG_URI_NETWORK_RTSP = 0x80000,
};

// The changed-configuration URIs a device announces, exactly as it writes them, and the
// views each one affects.
extern const std::map<std::string, std::uint32_t> g_configUriMap;

} // namespace Vantora::Device
