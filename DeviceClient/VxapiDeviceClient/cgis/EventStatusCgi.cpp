#include "EventStatusCgi.h"

#include "CgiKeys.h"
#include "Logging.h"

#include <sstream>

namespace Vantora::Device {

bool isDynamicEventName(const std::string& name) {
    static const char* const kFixed[] = {
        "MotionDetection",  "VideoAnalytics", "Tampering",      "Tracking",          "AlarmOutput",
        "DefocusDetection", "FogDetection",   "AudioDetection", "AudioAnalytics",    "AlarmInput",
        "NetworkAlarmInput", "Videoloss",     "FaceDetection",  "SystemEvent",
    };
    for (const char* fixed : kFixed) {
        if (name == fixed) {
            return false;
        }
    }
    return true;
}

EventStatusSchemaView::EventStatusSchemaView(const std::string& logPrefix, std::shared_ptr<ResponseBase> response,
                                             bool parseOnHttpError, bool acceptParseFailure)
    : BaseCommand(static_cast<IniParser*>(this), logPrefix, std::move(response), parseOnHttpError,
                  acceptParseFailure) {}

std::string EventStatusSchemaView::RequestUri() {
    std::ostringstream out;
    writeCgiPath(out, "eventstatus", "eventstatusschema", "view");
    return out.str();
}

bool EventStatusSchemaView::parseIni(const NameValueText& text) {
    for (const auto& [key, value] : text.pairList) {
        const auto parts = CgiKeys::split(key);
        if (parts.size() != 3) {
            VLOG_DEBUG(logPrefix.c_str(), "Not the Event Name line = {} = ", key);
            continue;
        }
        if (parts[2] != "Name") {
            VLOG_DEBUG(logPrefix.c_str(), "Not the Name token = {} = ", key);
            continue;
        }
        if (isDynamicEventName(value)) {
            VLOG_INFO(logPrefix.c_str(), "DYNAMIC EVENT NAME = {}", value);
            viewResult.dynamicEventNames.push_back(value);
        }
    }
    return true;
}

} // namespace Vantora::Device
