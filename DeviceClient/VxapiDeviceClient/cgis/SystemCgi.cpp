#include "SystemCgi.h"

#include "CgiKeys.h"
#include "DeviceRequests.h"
#include "Logging.h"
#include "TextCodec.h"

#include <sstream>

namespace Vantora::Device {

bool isSupportedVersion(const std::string& version, int major, int minor, int patch) {
    const auto parts = CgiKeys::split(version);
    if (parts.size() != 3) {
        VLOG_ERROR(kNoTag, "Not supported version syntax = {}", version);
        return false;
    }
    const int required[3] = {major, minor, patch};
    for (std::size_t i = 0; i < 3; ++i) {
        int value = 0;
        if (!CgiKeys::leadingInt(parts[i], value)) {
            return false;
        }
        if (value > required[i]) {
            break;
        }
        if (value < required[i]) {
            VLOG_ERROR(kNoTag, "Not supported version={}, mininum required version={}.{}.{}", version, major, minor,
                       patch);
            return false;
        }
    }
    VLOG_INFO(kNoTag, "Supported version={}, mininum required version={}.{}.{}", version, major, minor, patch);
    return true;
}

SystemDeviceInfoView::SystemDeviceInfoView(const std::string& logPrefix, std::shared_ptr<ResponseBase> response)
    : BaseCommand(static_cast<IniParser*>(this), logPrefix, std::move(response), false, false) {}

std::string SystemDeviceInfoView::RequestUri() {
    std::ostringstream out;
    writeCgiPath(out, "system", "deviceinfo", "view");
    return out.str();
}

bool SystemDeviceInfoView::parseIni(const NameValueText& text) {
    auto& r = viewResult;
    r.model = text.getString("Model");
    r.firmwareVersion = text.getString("FirmwareVersion");
    r.deviceTypeText = text.getString("DeviceType");
    r.connectedMacAddress = text.getString("ConnectedMACAddress");
    r.cgiVersion = text.getString("CGIVersion");
    r.deviceName = text.getString("DeviceName");
    r.passwordStrength = text.getString("PasswordStrength");

    if (r.model.empty()) {
        VLOG_ERROR(logPrefix.c_str(), "Unknown Model Name.");
        r.isSupportedDevice = false;
    } else if (r.cgiVersion.empty()) {
        VLOG_ERROR(logPrefix.c_str(), "Unknown CGI Version");
        r.isSupportedDevice = false;
    } else if (!isSupportedVersion(r.cgiVersion, 2, 3, 1)) {
        r.isSupportedDevice = false;
    } else {
        struct TypeName {
            const char* text;
            DeviceType type;
        };
        static const TypeName kTypes[] = {
            {"NWC", Camera}, {"Encoder", Encoder}, {"NVR", Recorder}, {"DVR", Recorder}, {"Hybrid", Recorder},
        };
        r.deviceType = Other;
        r.isSupportedDevice = false;
        for (const auto& t : kTypes) {
            if (Library::EqualsNoCase(r.deviceTypeText, t.text)) {
                r.deviceType = t.type;
                r.isSupportedDevice = true;
                break;
            }
        }
    }

    if (!r.cgiVersion.empty()) {
        r.isSupportedWebsocket = isSupportedVersion(r.cgiVersion, 2, 5, 4);
        if (!r.isSupportedWebsocket) {
            VLOG_ERROR(logPrefix.c_str(), "Not supported websocket version={}, mininum required version=2.5.4",
                       r.cgiVersion);
        }
    } else {
        VLOG_ERROR(logPrefix.c_str(), "Unknown CGI Version");
        r.isSupportedWebsocket = false;
    }

    if (!r.isSupportedDevice) {
        parseErrorCode = NotSupportedDevice;
    }
    return r.isSupportedDevice;
}

SystemDateView::SystemDateView(const std::string& logPrefix)
    : BaseCommand(static_cast<IniParser*>(this), logPrefix, std::make_shared<DeviceConnectResponse>(), false, false) {}

std::string SystemDateView::RequestUri() {
    std::ostringstream out;
    writeCgiPath(out, "system", "date", "view");
    return out.str();
}

bool SystemDateView::parseIni(const NameValueText& text) {
    viewResult.localTime = text.getString("LocalTime");
    viewResult.utcTime = text.getString("UTCTime");
    viewResult.posixTimeZone = text.getString("POSIXTimeZone");
    viewResult.dstEnable = text.getBool("DSTEnable", false);
    return true;
}

} // namespace Vantora::Device
