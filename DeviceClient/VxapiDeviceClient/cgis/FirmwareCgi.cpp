#include "FirmwareCgi.h"

#include "Logging.h"

#include <algorithm>
#include <exception>
#include <sstream>

namespace Vantora::Device {

SystemFirmwareUpdateControl::SystemFirmwareUpdateControl(const std::string& logPrefix,
                                                         std::shared_ptr<DeviceFirmwareUpdateRequest> request)
    : BaseCommand(static_cast<IniParser*>(this), logPrefix, std::make_shared<DeviceFirmwareUpdateResponse>(), false,
                  false),
      m_request(std::move(request)) {}

std::string SystemFirmwareUpdateControl::RequestUri() {
    std::ostringstream out;
    writeCgiPath(out, "system", "firmwareupdate", "control");
    writeCgiParameter(out, "Type", "Normal");
    return out.str();
}

void SystemFirmwareUpdateControl::RenewResponse() { response = std::make_shared<DeviceFirmwareUpdateResponse>(); }

bool SystemFirmwareUpdateControl::parseIni(const NameValueText& text) {
    try {
        status = text.getStringValue("Status");
        progress = text.getIntValue("Progress");
        firmwareModule = text.getStringValue("FirmwareModule");
        std::string line;
        if (firmwareModule) {
            line += "::FirmwareModule=" + *firmwareModule;
        }
        if (progress) {
            line += "::Progress=" + std::to_string(*progress);
        }
        if (status) {
            line += "::Status=" + *status;
        }
        VLOG_DEBUG(logPrefix.c_str(), "Firmware Updating::{}", line);
    } catch (const std::exception& e) {
        VLOG_ERROR(logPrefix.c_str(), "Firmware update Exception = {}", e.what());
    }
    return true;
}

namespace {

// The overall percent of each module once the device reports it written.
int modulePercent(const std::optional<std::string>& module) {
    if (!module) {
        return 0;
    }
    if (*module == "Kernel") {
        return 60;
    }
    if (*module == "App") {
        return 65;
    }
    if (*module == "Web") {
        return 70;
    }
    if (*module == "ISP") {
        return 95;
    }
    return 0;
}

} // namespace

std::shared_ptr<ResponseBase> SystemFirmwareUpdateControl::ProcessPost() {
    if (status && *status == "Alive") {
        return nullptr;
    }
    auto answer = std::static_pointer_cast<DeviceFirmwareUpdateResponse>(response);
    // A stage's own progress is a quarter of the whole; -1 (not a number) counts as 0, and
    // a device's figure outside 0..100 is held inside it.
    const int stageProgress = progress ? std::clamp(*progress, 0, 100) : 0;
    const int step = stageProgress / 4;
    ErrorCode code = NoError;
    int progressStatus = 2;
    int percent = 0;
    const std::string stage = status.value_or(std::string());
    if (stage == "Uploading") {
        progressStatus = 0;
        percent = step;
    } else if (stage == "DownloadAck") {
        progressStatus = 1;
        percent = step + 25;
    } else if (stage == "DownloadOK") {
        percent = 50;
    } else if (stage == "Start") {
        percent = 55;
    } else if (stage == "OK" || stage == "Skip") {
        percent = modulePercent(firmwareModule);
    } else if (stage == "UpdatingISP") {
        percent = step + 70;
    } else if (stage == "End") {
        percent = 100;
    } else if (stage == "DownloadFail") {
        code = IncompatibleFile;
        failureCode = IncompatibleFile;
        noFailure = false;
    } else if (stage == "Fail") {
        code = UpdateFail;
        failureCode = UpdateFail;
        noFailure = false;
    }
    if (!noFailure) {
        code = failureCode;
    }
    if (percent != 0) {
        lastPercent = percent;
    } else if (lastPercent != 0) {
        percent = lastPercent;
    }
    answer->errorCode = code;
    answer->progressStatus = progressStatus;
    answer->percent = percent;
    VLOG_DEBUG(logPrefix.c_str(), "ProcessPost() errorCode:{} percent:{} progressStatus:{}", responseErrorText(code),
               percent, progressStatus);
    return answer;
}

} // namespace Vantora::Device
