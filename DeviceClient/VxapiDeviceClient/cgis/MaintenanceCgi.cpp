#include "MaintenanceCgi.h"

#include <sstream>

namespace Vantora::Device {

ConfigBackupControl::ConfigBackupControl(const std::string& logPrefix,
                                         std::shared_ptr<DeviceConfigBackupRequest> request, std::string filePath)
    : BaseCommand(nullptr, logPrefix, std::make_shared<ResponseBase>(), false, false),
      m_request(std::move(request)),
      m_filePath(std::move(filePath)) {}

std::string ConfigBackupControl::RequestUri() {
    std::ostringstream out;
    writeCgiPath(out, "system", "configbackup", "control");
    return out.str();
}

std::shared_ptr<ResponseBase> ConfigBackupControl::ProcessPost() {
    response->errorCode = NoError;
    return response;
}

ConfigRestoreControl::ConfigRestoreControl(const std::string& logPrefix,
                                           std::shared_ptr<DeviceConfigRestoreRequest> request)
    : BaseCommand(nullptr, logPrefix, std::make_shared<ResponseBase>(), false, false), m_request(std::move(request)) {}

std::string ConfigRestoreControl::RequestUri() {
    std::ostringstream out;
    writeCgiPath(out, "system", "configrestore", "control");
    if (m_request->excludeNetwork) {
        writeCgiParameter(out, "ExcludeSettings", "Network");
    }
    return out.str();
}

std::shared_ptr<ResponseBase> ConfigRestoreControl::ProcessPost() {
    response->errorCode = NoError;
    return response;
}

} // namespace Vantora::Device
