#include "ImageCgi.h"

#include "CgiValue.h"

#include <sstream>

namespace Vantora::Device {
namespace {

const char* defogModeText(DefogMode mode) {
    switch (mode) {
    case DefogMode::Off:
        return "Off";
    case DefogMode::Auto:
        return "Auto";
    case DefogMode::Manual:
        return "Manual";
    }
    return "";
}

} // namespace

ImageImageEnhancementsView::ImageImageEnhancementsView(const std::string& logPrefix,
                                                       std::shared_ptr<DeviceGetDefogRequest> request)
    : BaseCommand(static_cast<IniParser*>(this), logPrefix, std::make_shared<DeviceGetDefogResponse>(), false, false),
      m_request(std::move(request)),
      m_response(std::static_pointer_cast<DeviceGetDefogResponse>(response)) {}

std::string ImageImageEnhancementsView::RequestUri() {
    std::ostringstream out;
    writeCgiPath(out, "image", "imageenhancements", "view");
    writeCgiChannel(out, m_request->channelID);
    return out.str();
}

bool ImageImageEnhancementsView::parseIni(const NameValueText& text) {
    for (const auto& [key, value] : text.valueMap()) {
        if (key.find("Channel") == std::string::npos) {
            continue;
        }
        const auto pieces = splitKeepingEmpty(key, '.');
        if (pieces.size() < 3) {
            continue;
        }
        if (pieces[2] == "DefogMode") {
            if (value == "Off") {
                defogMode = DefogMode::Off;
            } else if (value == "Auto") {
                defogMode = DefogMode::Auto;
            } else if (value == "Manual") {
                defogMode = DefogMode::Manual;
            }
        } else if (pieces[2] == "DefogLevel") {
            int level = 0;
            defogLevel = readLeadingInt(value, level) ? level : -1;
        }
    }
    return true;
}

std::shared_ptr<ResponseBase> ImageImageEnhancementsView::ProcessPost() {
    m_response->defogMode = defogMode;
    m_response->defogLevel = defogLevel;
    m_response->errorCode = NoError;
    return m_response;
}

ImageImageEnhancementsSetDefog::ImageImageEnhancementsSetDefog(const std::string& logPrefix,
                                                               std::shared_ptr<DeviceSetDefogRequest> request)
    : BaseCommand(nullptr, logPrefix, std::make_shared<ResponseBase>(), false, false), m_request(std::move(request)) {}

std::string ImageImageEnhancementsSetDefog::RequestUri() {
    std::ostringstream out;
    writeCgiPath(out, "image", "imageenhancements", "set");
    writeCgiChannel(out, m_request->channelID);
    writeCgiField(out, "DefogMode", defogModeText(m_request->defogMode));
    if (m_request->defogMode != DefogMode::Off) {
        writeCgiField(out, "DefogLevel", m_request->defogLevel);
    }
    return out.str();
}

std::shared_ptr<ResponseBase> ImageImageEnhancementsSetDefog::ProcessPost() {
    response->errorCode = NoError;
    return response;
}

ImageFocusModeControl::ImageFocusModeControl(const std::string& logPrefix,
                                             std::shared_ptr<DeviceImageFocusModeRequest> request)
    : BaseCommand(nullptr, logPrefix, std::make_shared<ResponseBase>(), false, false), m_request(std::move(request)) {}

std::string ImageFocusModeControl::RequestUri() {
    const char* mode = "";
    switch (m_request->focusMode) {
    case 1:
        mode = "SimpleFocus";
        break;
    case 2:
        mode = "Reset";
        break;
    case 3:
        mode = "AutoFocus";
        break;
    default:
        break;
    }
    std::ostringstream out;
    writeCgiPath(out, "image", "focus", "control");
    writeCgiChannel(out, m_request->channelID);
    writeCgiField(out, "Mode", mode);
    return out.str();
}

std::shared_ptr<ResponseBase> ImageFocusModeControl::ProcessPost() {
    response->errorCode = NoError;
    return response;
}

} // namespace Vantora::Device
