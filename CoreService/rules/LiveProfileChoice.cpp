/*
 * Picks a high and a low live profile id for the channels of a device and later tells which id a
 * live open should use. SetChannelsLiveProfile passes each channel's profile map to
 * ChooseLiveProfile, which branches on the device type, and stores the result in the channel.
 * LiveOpenProfile reads those stored ids back. Recorders store alias ids and cameras store profile
 * ids, which is why only the recorder path goes through the database for a translation.
 */
#include "LiveProfileChoice.h"

#include "database/DatabaseManager.h"

#include "Logging.h"

#include <cstdint>
#include <limits>

namespace Vantora::Core {
namespace {

constexpr const char* kPrefix = "[SERVICE] ";
// The two defaults last only for a channel that has no entry in the profile information, since
// ChooseLiveProfile clears what it is given.
const std::string kDefaultHigh = "1";
const std::string kDefaultLow = "3";

void ChooseRecorderProfile(const std::map<std::string, Device::VideoProfile>& profiles, std::string& high,
                           std::string& low) {
    // Each hit overwrites the previous one, so of two profiles with the same alias name the later
    // in key order wins.
    for (const auto& entry : profiles) {
        const Device::VideoProfile& profile = entry.second;
        if (profile.aliasName == "Record") {
            high = profile.aliasID;
        } else if (profile.aliasName == "Remote") {
            low = profile.aliasID;
        }
    }
}

void ChooseCameraProfile(const std::map<std::string, Device::VideoProfile>& profiles, std::string& high,
                         std::string& low) {
    // One pass collects both the named candidates and the extremes by resolution. With 1920x1080
    // followed by 640x480, the area 2073600 becomes the largest and 307200 the smallest. Equal
    // areas keep the profile met first, because both comparisons are strict.
    std::int64_t largestArea = 0;
    std::string largestID;
    std::int64_t smallestArea = std::numeric_limits<std::int32_t>::max();
    std::string smallestID;
    std::string h264;
    std::string h265;
    std::string low4qzf;
    std::string revi4zaz;
    std::string qelmPrimary;
    std::string qelmSecondary;
    std::string mobile;

    for (const auto& entry : profiles) {
        const Device::VideoProfile& profile = entry.second;
        // In 64 bits: a device's absurd resolution must not wrap into a small area.
        const std::int64_t area = static_cast<std::int64_t>(profile.width) * profile.height;
        if (area > largestArea) {
            largestArea = area;
            largestID = profile.profileID;
        } else if (area < smallestArea) {
            smallestArea = area;
            smallestID = profile.profileID;
        }

        const std::string& name = profile.name;
        // The two codec names count only together with their number: an "H.264" profile with id
        // "5" is no named candidate and competes by resolution alone.
        if (name == "H.264" && profile.profileID == "2") {
            h264 = profile.profileID;
        } else if (name == "H.265" && profile.profileID == "3") {
            h265 = profile.profileID;
        } else if (name == "Low4QZF") {
            low4qzf = profile.profileID;
        } else if (name == "Revi4ZAZ") {
            revi4zaz = profile.profileID;
        } else if (name == "QELMPrimary") {
            qelmPrimary = profile.profileID;
        } else if (name == "QELMSecondary") {
            qelmSecondary = profile.profileID;
        } else if (name == "MOBILE") {
            mobile = profile.profileID;
        }
    }

    // High and low are chosen independently of each other, so both may end up with the same id.
    high = !h264.empty() ? h264 : !qelmPrimary.empty() ? qelmPrimary : h265;
    low = !revi4zaz.empty() ? revi4zaz : !low4qzf.empty() ? low4qzf : !qelmSecondary.empty() ? qelmSecondary : mobile;
    if (high.empty()) {
        high = largestID;
    }
    if (low.empty()) {
        low = smallestID;
    }
}

} // namespace

void ChooseLiveProfile(int deviceType, const std::map<std::string, Device::VideoProfile>& profiles,
                       std::string& high, std::string& low) {
    // The recorder branch writes only on a hit, so without clearing, the caller's defaults would
    // survive for an alias that is absent.
    high.clear();
    low.clear();
    if (deviceType == Device::Recorder) {
        ChooseRecorderProfile(profiles, high, low);
    } else {
        ChooseCameraProfile(profiles, high, low);
    }
}

void SetChannelsLiveProfile(const Device::DeviceProfileInfo& profileInfo, Device::Device& device) {
    for (auto& [channelID, channel] : device.channels) {
        std::string high = kDefaultHigh;
        std::string low = kDefaultLow;
        const auto found = profileInfo.profiles.find(channelID);
        if (found != profileInfo.profiles.end()) {
            ChooseLiveProfile(device.deviceType, found->second, high, low);
        }
        channel.highProfile = high;
        channel.lowProfile = low;
        VLOG_DEBUG(kPrefix, "SET PROFILE :: Channel={}, highP={}, lowP={}", channelID, high, low);
    }
}

std::string LiveOpenProfile(const DatabaseManager& database, int deviceType, const Device::Device::Channel& channel,
                            Device::StreamType streamType) {
    std::string candidate;
    if (streamType == Device::LiveHigh) {
        candidate = channel.highProfile;
    } else if (streamType == Device::LiveLow) {
        candidate = channel.lowProfile;
    } else {
        return candidate;
    }
    if (deviceType == Device::Recorder) {
        // The lookup uses the ids held in the channel record itself, so both must be filled in
        // before a live open.
        return database.GetRealProfileNumber(channel.deviceID, channel.channelID, candidate);
    }
    return candidate;
}

} // namespace Vantora::Core
