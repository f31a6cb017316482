#pragma once

#include "RtspSimConfig.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace RecorderSim {

enum class DeviceKind { Recorder, Camera, Encoder };

enum class DigestAlgorithm { Md5, Sha256, Both };

enum class EventFormat { Text, Json };

// Everything the simulated device is made of. Defaults describe a 16-channel recorder.
struct SimConfig {
    std::string bindAddress = "127.0.0.1";
    unsigned short httpPort = 0;  // 0: the kernel picks a free port
    bool enableTls = false;
    unsigned short tlsPort = 0;   // 0: the kernel picks a free port (when TLS is on)
    std::string certFile;         // PEM; empty: a self-signed certificate is made at start
    std::string keyFile;

    std::string user = "admin";
    std::string password = "sim-password";
    std::string realm = "RecorderSim";
    DigestAlgorithm digestAlgorithm = DigestAlgorithm::Md5;
    // A nonce answers only on the connection it was issued on, so every new connection's
    // first request is challenged.
    bool noncePerConnection = true;

    DeviceKind deviceKind = DeviceKind::Recorder;
    std::string model;            // empty: a model name after the device kind
    int channels = 0;             // 0: 16 for a recorder, 1 for a camera or encoder
    unsigned short rtspPort = 554;
    std::string firmwareVersion = "1.00.00";
    std::string cgiVersion = "2.5.4";
    std::string deviceName = "Recorder Simulator";
    std::string macAddress = "02:00:5E:10:20:30";
    EventFormat eventFormat = EventFormat::Text;
    bool sessionKeys = true;      // offered by recorders only
    int alarmInputs = 4;
    int alarmOutputs = 2;

    std::string requestLogFile;   // empty: kept in memory only

    // Wall clock of the device (replies with dates, event time stamps); tests pin it.
    std::function<std::chrono::system_clock::time_point()> clock;

    std::vector<std::string> faults;  // fault rules, see FaultSet::Add

    RtspSimConfig rtsp;               // the RTSP server (off by default)

    // Fills the derived defaults and checks the values; returns an error text or empty.
    std::string Normalise();

    bool isRecorder() const { return deviceKind == DeviceKind::Recorder; }
    std::chrono::system_clock::time_point now() const {
        return clock ? clock() : std::chrono::system_clock::now();
    }
};

const char* DeviceTypeText(DeviceKind kind);

} // namespace RecorderSim
