/*
 * Completes a SimConfig in place and stops at the first problem, so a failed call can leave some
 * fields already filled in. The order matters: the model name needs the final channel count, and
 * the text check covers that model name too. DeviceTypeText gives the device kind as reply text.
 */
#include "SimConfig.h"

namespace RecorderSim {

namespace {
bool IsSafeValue(const std::string& text) {
    // Reply values go out as key=value lines; a line break or '=' in a key's value would
    // change the reply's shape.
    for (char c : text) {
        if (c == '\r' || c == '\n' || c == '\0') {
            return false;
        }
    }
    return true;
}
} // namespace

const char* DeviceTypeText(DeviceKind kind) {
    switch (kind) {
    case DeviceKind::Recorder:
        return "NVR";
    case DeviceKind::Camera:
        return "NWC";
    case DeviceKind::Encoder:
        return "Encoder";
    }
    // Reached only for a value outside the enum.
    return "NVR";
}

std::string SimConfig::Normalise() {
    // Zero stands for "not set" and is filled before the range check, which would refuse it.
    if (channels == 0) {
        channels = isRecorder() ? 16 : 1;
    }
    if (channels < 1 || channels > 256) {
        return "channel count must lie between 1 and 256";
    }
    if (model.empty()) {
        // A recorder with 16 channels becomes SIM-NVR16; the other kinds get SIM-CAM without a
        // number.
        model = isRecorder() ? "SIM-NVR" + std::to_string(channels) : std::string("SIM-CAM");
    }
    if (!isRecorder()) {
        sessionKeys = false;
    }
    if (alarmInputs < 0 || alarmInputs > 64 || alarmOutputs < 0 || alarmOutputs > 64) {
        return "alarm input and output counts must lie between 0 and 64";
    }
    if (user.empty()) {
        return "the user name must not be empty";
    }
    for (const std::string* value : {&user, &password, &realm, &model, &firmwareVersion, &cgiVersion,
                                     &deviceName, &macAddress}) {
        if (!IsSafeValue(*value)) {
            return "option values must not hold line breaks";
        }
    }
    if (realm.find('"') != std::string::npos || user.find('"') != std::string::npos) {
        return "realm and user must not hold double quotes";
    }
    // Naming either PEM file turns TLS on; the pair check below still refuses one without the
    // other.
    if (!enableTls && (!certFile.empty() || !keyFile.empty())) {
        enableTls = true;
    }
    if (rtsp.enabled && rtsp.clipFile.empty()) {
        return "the RTSP server needs a clip (--rtsp-clip)";
    }
    if (rtsp.maxLiveSessions < 0 || rtsp.maxPlaybackSessions < 0) {
        return "RTSP session limits must not be negative";
    }
    if (certFile.empty() != keyFile.empty()) {
        return "--cert and --key go together";
    }
    return {};
}

} // namespace RecorderSim
