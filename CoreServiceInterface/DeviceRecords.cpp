#include "DeviceRecords.h"

#include "TextCodec.h"

namespace Vantora::Device {

std::string connectedTypeText(std::int32_t connectedType) {
    switch (connectedType) {
    case VantoraDDNS:
        return "VantoraDDNS";
    case HttpUrl:
        return "HttpUrl";
    case P2P:
        return "P2P";
    case P2PRelay:
        return "P2P(RELAY)";
    default:
        return "StaticIPv4";
    }
}

std::string streamTypeText(std::int32_t streamType) {
    switch (streamType) {
    case LiveHigh:
        return "Live(H)";
    case LiveLow:
        return "Live(L)";
    case PlaybackHigh:
        return "Playback(H)";
    case PlaybackLow:
        return "Playback(L)";
    case BackupHigh:
        return "Backup(H)";
    case BackupLow:
        return "Backup(L)";
    default:
        return "Unknown";
    }
}

std::string fisheyeLensLocationText(std::int32_t location) {
    switch (location) {
    case Device::Channel::Ceiling:
        return "Ceiling";
    case Device::Channel::Ground:
        return "Ground";
    default:
        return "Wall";
    }
}

DeviceType deviceTypeFromText(const std::string& text) {
    const std::string lower = Library::ToLowerAscii(text);
    if (lower == "nwc") {
        return Camera;
    }
    if (lower == "nvr" || lower == "dvr" || lower == "hybrid") {
        return Recorder;
    }
    if (lower == "encoder") {
        return Encoder;
    }
    return Other;
}

std::int32_t deviceOutputTypeFromText(const std::string& text) {
    return text == "Alarmout" ? 0 : 1;
}

} // namespace Vantora::Device
