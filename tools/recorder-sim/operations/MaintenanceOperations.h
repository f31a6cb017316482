#pragma once

#include "DeviceOperations.h"

#include <mutex>
#include <optional>
#include <string>

namespace RecorderSim {

// A form body as clients send files and secrets: Base64, then percent-encoded. False when
// it is not exactly that.
bool DecodeFormBody(const std::string& body, std::string& out);

// The device's maintenance side: the configuration file it hands out on a backup and
// checks on a restore. A restore body is the file Base64-encoded, then percent-encoded.
class MaintenanceOperations {
public:
    // Every configuration the device accepts starts with this line.
    static constexpr const char* kConfigHeader = "RECORDER-SIM-CONFIG 1\n";

    MaintenanceOperations();

    // None when the request is none of the operations served here.
    std::optional<OperationReply> Handle(const CgiRequest& request, const std::string& body);

    std::string Configuration() const;
    void SetConfiguration(std::string content);
    // How many restores the device accepted, and the ExcludeSettings value of the last one.
    int RestoreCount() const;
    std::string LastExcludeSettings() const;

private:
    OperationReply Restore(const CgiRequest& request, const std::string& body);

    mutable std::mutex m_mutex;
    std::string m_configuration;
    int m_restores = 0;
    std::string m_lastExclude;
};

} // namespace RecorderSim
