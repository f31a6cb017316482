#include "EventSourcesCgi.h"

#include "AttributesCgi.h"
#include "CgiKeys.h"
#include "DeviceLimits.h"

#include <sstream>

namespace Vantora::Device {

EventSourcesAlarmInputView::EventSourcesAlarmInputView(const std::string& logPrefix,
                                                       std::shared_ptr<ResponseBase> response, bool parseOnHttpError,
                                                       bool acceptParseFailure)
    : BaseCommand(static_cast<IniParser*>(this), logPrefix, std::move(response), parseOnHttpError,
                  acceptParseFailure) {}

std::string EventSourcesAlarmInputView::RequestUri() {
    std::ostringstream out;
    writeCgiPath(out, "eventsources", "alarminput", "view");
    return out.str();
}

bool EventSourcesAlarmInputView::parseIni(const NameValueText& text) {
    CgiKeys::forEachIndexedField(text, "AlarmInput", [this](int n, std::string_view field, const std::string& value) {
        if (invalidValue || (field != "Enable" && field != "State")) {
            return;
        }
        // Each number becomes an input of the device record.
        if (!DeviceLimits::Within(logPrefix, "AlarmInput", n, DeviceLimits::kMaxAlarmInputs)) {
            invalidValue = true;
        } else if (field == "Enable") {
            viewResult.alarmInputs[n].enable = CgiKeys::flag(value);
        } else {
            viewResult.alarmInputs[n].state = value;
        }
    });
    if (invalidValue) {
        viewResult = {};
        return false;
    }
    return true;
}

EventSourcesNetworkAlarmInputView::EventSourcesNetworkAlarmInputView(const std::string& logPrefix,
                                                                     std::shared_ptr<ResponseBase> response,
                                                                     bool parseOnHttpError, bool acceptParseFailure)
    : BaseCommand(static_cast<IniParser*>(this), logPrefix, std::move(response), parseOnHttpError,
                  acceptParseFailure) {}

std::string EventSourcesNetworkAlarmInputView::RequestUri() {
    std::ostringstream out;
    writeCgiPath(out, "eventsources", "networkalarminput", "view");
    return out.str();
}

bool EventSourcesNetworkAlarmInputView::parseIni(const NameValueText& text) {
    CgiKeys::forEachIndexedField(text, "Channel", [this](int ch, std::string_view field, const std::string& value) {
        if (invalidValue || field != "Enable") {
            return;
        }
        if (!DeviceLimits::Within(logPrefix, "Channel", ch, AttributesParser::kMaxDeviceChannels - 1)) {
            invalidValue = true;
            return;
        }
        viewResult.channels[ch] = CgiKeys::flag(value);
    });
    if (invalidValue) {
        viewResult = {};
        return false;
    }
    return true;
}

} // namespace Vantora::Device
