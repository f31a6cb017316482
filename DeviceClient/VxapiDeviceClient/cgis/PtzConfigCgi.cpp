#include "PtzConfigCgi.h"

#include "CgiValue.h"
#include "DeviceLimits.h"

#include <sstream>

namespace Vantora::Device {

PTZConfigPresetView::PTZConfigPresetView(const std::string& logPrefix, std::shared_ptr<DeviceGetPresetRequest> request,
                                         int maxPreset)
    : BaseCommand(static_cast<IniParser*>(this), logPrefix, std::make_shared<DeviceGetPresetResponse>(), false, false),
      m_request(std::move(request)),
      m_response(std::static_pointer_cast<DeviceGetPresetResponse>(response)),
      m_maxPreset(maxPreset) {}

std::string PTZConfigPresetView::RequestUri() {
    std::ostringstream out;
    writeCgiPath(out, "ptzconfig", "preset", "view");
    writeCgiChannel(out, m_request->channelID);
    return out.str();
}

bool PTZConfigPresetView::parseIni(const NameValueText& text) {
    // Channel.<n>.Preset.<number>.Name=<name>
    for (const auto& [key, value] : text.valueMap()) {
        if (key.find("Channel") == std::string::npos) {
            continue;
        }
        const auto pieces = splitKeepingEmpty(key, '.');
        if (pieces.size() < 5) {
            continue;
        }
        int number = 0;
        if (!readLeadingInt(pieces[3], number) || number < 0) {
            continue;
        }
        if (!DeviceLimits::Within(logPrefix, "Preset", number, DeviceLimits::kMaxPresets)) {
            invalidValue = true;
            presets.clear();
            return false;
        }
        presets.emplace(static_cast<std::uint32_t>(number), value);
    }
    return true;
}

std::shared_ptr<ResponseBase> PTZConfigPresetView::ProcessPost() {
    m_response->maxPreset = m_maxPreset;
    m_response->presets = presets;
    m_response->errorCode = NoError;
    return m_response;
}

PTZConfigPresetAdd::PTZConfigPresetAdd(const std::string& logPrefix, std::shared_ptr<DeviceAddPresetRequest> request)
    : BaseCommand(nullptr, logPrefix, std::make_shared<ResponseBase>(), false, false), m_request(std::move(request)) {}

std::string PTZConfigPresetAdd::RequestUri() {
    std::ostringstream out;
    writeCgiPath(out, "ptzconfig", "preset", "add");
    writeCgiChannel(out, m_request->channelID);
    writeCgiField(out, "Preset", m_request->preset);
    writeEncodedCgiField(out, "Name", m_request->name);
    if (m_request->subViewIndex != 0) {
        writeCgiField(out, "SubViewIndex", m_request->subViewIndex);
    }
    return out.str();
}

std::shared_ptr<ResponseBase> PTZConfigPresetAdd::ProcessPost() {
    response->errorCode = NoError;
    return response;
}

PTZConfigPresetRemove::PTZConfigPresetRemove(const std::string& logPrefix,
                                             std::shared_ptr<DeviceRemovePresetRequest> request)
    : BaseCommand(nullptr, logPrefix, std::make_shared<ResponseBase>(), false, false), m_request(std::move(request)) {}

std::string PTZConfigPresetRemove::RequestUri() {
    std::ostringstream out;
    writeCgiPath(out, "ptzconfig", "preset", "remove");
    writeCgiChannel(out, m_request->channelID);
    writeCgiField(out, "Preset", m_request->preset);
    return out.str();
}

std::shared_ptr<ResponseBase> PTZConfigPresetRemove::ProcessPost() {
    response->errorCode = NoError;
    return response;
}

} // namespace Vantora::Device
