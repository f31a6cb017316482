// Device maintenance: configuration backup and restore over the transfer session.
#include "VxapiDeviceClientImpl.h"

#include "Logging.h"
#include "MaintenanceCgi.h"
#include "WeakCallback.h"

#include <boost/asio/dispatch.hpp>

#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace Vantora::Device {

namespace asio = boost::asio;

namespace {

// A fresh file next to `finalPath`, readable by its owner only; empty when none can be made.
std::string makeBackupTempFile(const std::string& finalPath) {
    std::string pattern = finalPath + ".partXXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        return {};
    }
    ::close(fd);
    return pattern;
}

// A device that refuses the backup still answers 200 with its "NG" text, which the
// transfer wrote into the file: that file is no configuration.
bool holdsRefusal(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string first;
    std::getline(in, first);
    if (!first.empty() && first.back() == '\r') {
        first.pop_back();
    }
    return first == "NG";
}

} // namespace

bool VxapiDeviceClientImpl::refuseDuringFirmwareUpdate(const std::shared_ptr<ResponseBase>& response,
                                                       const Callback& handler) {
    if (!m_isFwupdating) {
        return false;
    }
    // Closing the transfer session would abort the update on the device half-way.
    VLOG_WARN(logPrefix.c_str(), "Refused while a firmware update is in progress");
    response->errorCode = InvalidRequest;
    if (handler) {
        handler(response);
    }
    return true;
}

void VxapiDeviceClientImpl::DeviceConfigBackup(const std::shared_ptr<DeviceConfigBackupRequest>& request,
                                               const Callback& handler) {
    VLOG_INFO(logPrefix.c_str(), "Start to backup device configruation!!");
    asio::dispatch(strand, weak_callback(weak_from_this(), [this, request, handler] {
                       if (refuseDuringFirmwareUpdate(std::make_shared<ResponseBase>(), handler)) {
                           return;
                       }
                       transferSession->Close();
                       const std::string tempPath = makeBackupTempFile(request->filePath);
                       if (tempPath.empty()) {
                           VLOG_WARN(logPrefix.c_str(), "Can not open file to write, path={}", request->filePath);
                           auto response = std::make_shared<ResponseBase>();
                           response->errorCode = NetworkError;
                           if (handler) {
                               handler(response);
                           }
                           return;
                       }
                       auto command = std::make_shared<ConfigBackupControl>(logPrefix, request, tempPath);
                       // The file appears under its name only once it holds the whole
                       // configuration: a failed backup never leaves a partial file behind.
                       auto onAnswer = [this, request, tempPath,
                                        handler](const std::shared_ptr<ResponseBase>& response) {
                           if (response->errorCode == NoError && holdsRefusal(tempPath)) {
                               VLOG_ERROR(logPrefix.c_str(), "The device refused the configuration backup");
                               response->errorCode = InvalidRequest;
                           }
                           if (response->errorCode == NoError &&
                               std::rename(tempPath.c_str(), request->filePath.c_str()) != 0) {
                               VLOG_WARN(logPrefix.c_str(), "Can not open file to write, path={}",
                                         request->filePath);
                               response->errorCode = NetworkError;
                           }
                           if (response->errorCode != NoError) {
                               std::remove(tempPath.c_str());
                           }
                           if (handler) {
                               handler(response);
                           }
                       };
                       asyncRequest(transferSession, command, onAnswer, nullptr, AsyncRequestType::GetDownload, false,
                                    nullptr);
                   }));
}

void VxapiDeviceClientImpl::DeviceConfigRestore(const std::shared_ptr<DeviceConfigRestoreRequest>& request,
                                                const Callback& handler) {
    asio::dispatch(strand, weak_callback(weak_from_this(), [this, request, handler] {
                       VLOG_INFO(logPrefix.c_str(), "Start to restore device configruation!!");
                       if (refuseDuringFirmwareUpdate(std::make_shared<ResponseBase>(), handler)) {
                           return;
                       }
                       eventSessionEnabled = false;
                       eventSessionAlive = false;
                       eventSession->Close();
                       transferSession->Close();
                       auto command = std::make_shared<ConfigRestoreControl>(logPrefix, request);
                       auto onAnswer = [this, handler](const std::shared_ptr<ResponseBase>& response) {
                           // The device kept its old configuration: its events matter again.
                           if (response->errorCode != NoError && objectComposer->status().status == Connected) {
                               VLOG_INFO(logPrefix.c_str(), "Restore failed, the event stream starts again");
                               startEventSession();
                           }
                           if (handler) {
                               handler(response);
                           }
                       };
                       asyncRequest(transferSession, command, onAnswer, nullptr, AsyncRequestType::PostEncodedUpload,
                                    false, nullptr);
                   }));
}

} // namespace Vantora::Device
