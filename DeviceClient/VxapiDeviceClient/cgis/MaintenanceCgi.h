#pragma once

#include "BaseCommand.h"
#include "DeviceRequests.h"

#include <memory>
#include <string>

// Commands of the device's "system" CGI that move its configuration file: a backup is a
// download into a local file, a restore an upload of one.
namespace Vantora::Device {

class ConfigBackupControl : public BaseCommand {
public:
    // `filePath` is where the transfer writes the reply; the caller moves it into place.
    ConfigBackupControl(const std::string& logPrefix, std::shared_ptr<DeviceConfigBackupRequest> request,
                        std::string filePath);

    std::string RequestUri() override;
    std::string FilePath() override { return m_filePath; }
    std::shared_ptr<ResponseBase> ProcessPost() override;

private:
    std::shared_ptr<DeviceConfigBackupRequest> m_request;
    std::string m_filePath;
};

class ConfigRestoreControl : public BaseCommand {
public:
    ConfigRestoreControl(const std::string& logPrefix, std::shared_ptr<DeviceConfigRestoreRequest> request);

    std::string RequestUri() override;
    std::string FilePath() override { return m_request->filePath; }
    std::shared_ptr<ResponseBase> ProcessPost() override;

private:
    std::shared_ptr<DeviceConfigRestoreRequest> m_request;
};

} // namespace Vantora::Device
