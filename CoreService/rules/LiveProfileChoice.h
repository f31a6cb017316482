#pragma once

#include "DeviceRecords.h"

#include <map>
#include <string>

namespace Vantora::Core {

class DatabaseManager;

// Chooses the live profile ids of every channel of a device that has just connected: the
// defaults "1" (high) and "3" (low) for a channel without profile information, otherwise
// what ChooseLiveProfile picks, empty ids included. Writes the channels in place.
void SetChannelsLiveProfile(const Device::DeviceProfileInfo& profileInfo, Device::Device& device);

// One channel's pick. A recorder takes the aliases named "Record" (high) and "Remote" (low)
// with no fallback. A camera prefers, for high, "H.264" numbered 2, then "QELMPrimary",
// then "H.265" numbered 3, then the largest resolution; for low, "Revi4ZAZ", "Low4QZF",
// "QELMSecondary", "MOBILE", then the smallest resolution below the first one seen.
// Both strings are cleared first.
void ChooseLiveProfile(int deviceType, const std::map<std::string, Device::VideoProfile>& profiles,
                       std::string& high, std::string& low);

// The profile a live open that names none asks the device for: the channel's stored high id
// for LiveHigh, its low id for LiveLow. A recorder stores keys of its profile map there, so
// its id becomes the number of the profile stored under that key. Empty when there is none
// (and for any other stream type).
std::string LiveOpenProfile(const DatabaseManager& database, int deviceType, const Device::Device::Channel& channel,
                            Device::StreamType streamType);

} // namespace Vantora::Core
