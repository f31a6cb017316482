#pragma once

#include "ServiceRequests.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

// The MAC addresses of the discovered devices that share their address, their HTTPS choice
// and the port in use with another device: both of every such pair.
std::unordered_set<std::string> ipConflicts(
    const std::unordered_map<std::string, Vantora::Core::DiscoveryDeviceInfo>& discovered);

// The port a discovered device is reached on.
inline std::uint32_t portInUse(const Vantora::Core::DiscoveryDeviceInfo& device) {
    return device.isHttps ? device.httpsPort : device.httpPort;
}
