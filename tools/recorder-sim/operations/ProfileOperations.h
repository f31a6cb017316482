#pragma once

#include "CgiRequest.h"
#include "DeviceOperations.h"
#include "SimConfig.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace RecorderSim {

struct SimVideoProfile {
    int number = 1;
    std::string name;
    std::string encodingType = "H264";
    int width = 0;
    int height = 0;
    int frameRate = 30;
    int bitrate = 4096;
};

struct SimResolution {
    int width = 0;
    int height = 0;
};

// One profile the device added on request.
struct SimProfileAdd {
    int channel = 0;
    SimVideoProfile profile;
    std::string bitrateControlType;
    int govLength = 0;
};

// The device's stream profiles per channel (counted from 0) and the sizes its H.264 encoder
// offers, with the profile list, the codec capabilities and the profile add. By default
// every channel has "H.264" 1920x1080 and "H.264 Low" 640x360, and the encoder offers
// 1920x1080, 1280x720, 640x360 and 320x180. Every public operation may be called from any thread.
class ProfileOperations {
public:
    explicit ProfileOperations(const SimConfig& config) : m_config(config) {}

    // None when the request is none of the operations served here.
    std::optional<OperationReply> Handle(const CgiRequest& request);

    void SetProfiles(int channel, std::vector<SimVideoProfile> profiles);
    void SetH264Resolutions(int channel, std::vector<SimResolution> resolutions);
    std::vector<SimVideoProfile> Profiles(int channel);
    std::vector<SimProfileAdd> Adds();

private:
    void ensureDefaults();  // with m_mutex held
    OperationReply View();
    OperationReply CodecInfo(const CgiRequest& request);
    OperationReply Add(const CgiRequest& request);
    bool validChannel(const std::string& text, int& channel) const;

    const SimConfig& m_config;
    std::mutex m_mutex;
    bool m_initialised = false;
    std::map<int, std::vector<SimVideoProfile>> m_profiles;
    std::map<int, std::vector<SimResolution>> m_resolutions;
    std::vector<SimProfileAdd> m_adds;
};

} // namespace RecorderSim
