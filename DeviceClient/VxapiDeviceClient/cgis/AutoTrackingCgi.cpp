#include "AutoTrackingCgi.h"

#include "CgiValue.h"
#include "Logging.h"

#include <sstream>

namespace Vantora::Device {

EventsourcesAutoTrackingView::EventsourcesAutoTrackingView(const std::string& logPrefix,
                                                           std::shared_ptr<DeviceGetAutoTrackingRequest> request)
    : BaseCommand(static_cast<IniParser*>(this), logPrefix, std::make_shared<DeviceGetAutoTrackingResponse>(), false,
                  false),
      m_request(std::move(request)),
      m_response(std::static_pointer_cast<DeviceGetAutoTrackingResponse>(response)) {}

std::string EventsourcesAutoTrackingView::RequestUri() {
    std::ostringstream out;
    writeCgiPath(out, "eventsources", "autotracking", "view");
    writeCgiChannel(out, m_request->channelID);
    return out.str();
}

bool EventsourcesAutoTrackingView::parseIni(const NameValueText& text) {
    // Channel.<n>.Enable=True
    for (const auto& [key, value] : text.valueMap()) {
        const auto pieces = splitDroppingEmpty(key, '.');
        if (pieces.size() <= 2) {
            VLOG_ERROR(logPrefix.c_str(), "Failed to find a exact value : {}", key);
            continue;
        }
        if (pieces[2] != "Enable") {
            continue;
        }
        int channel = 0;
        if (!readLeadingInt(pieces[1], channel)) {
            channel = 0;
        }
        const bool enable = text.getBool(key, false);
        enabledChannels.emplace(std::to_string(static_cast<long long>(channel) + 1), enable);
        VLOG_INFO(logPrefix.c_str(), "AutoTracking View : channel={}, Enable={}", channel, enable);
    }
    return true;
}

std::shared_ptr<ResponseBase> EventsourcesAutoTrackingView::ProcessPost() {
    const auto it = enabledChannels.find(m_request->channelID);
    if (it == enabledChannels.end()) {
        m_response->errorCode = InvalidRequest;
    } else {
        m_response->enable = it->second;
        m_response->errorCode = NoError;
    }
    return m_response;
}

EventsourcesAutoTrackingSet::EventsourcesAutoTrackingSet(const std::string& logPrefix,
                                                         std::shared_ptr<DeviceSetAutoTrackingRequest> request)
    : BaseCommand(nullptr, logPrefix, std::make_shared<ResponseBase>(), false, false), m_request(std::move(request)) {}

std::string EventsourcesAutoTrackingSet::RequestUri() {
    std::ostringstream out;
    writeCgiPath(out, "eventsources", "autotracking", "set");
    writeCgiChannel(out, m_request->channelID);
    writeCgiField(out, "Enable", cgiBool(m_request->enable));
    return out.str();
}

std::shared_ptr<ResponseBase> EventsourcesAutoTrackingSet::ProcessPost() {
    response->errorCode = NoError;
    return response;
}

EventsourcesAutoTrackingTargetLockCoordinateControl::EventsourcesAutoTrackingTargetLockCoordinateControl(
    const std::string& logPrefix, std::shared_ptr<DeviceSetTargetLockCoordinateRequest> request)
    : BaseCommand(nullptr, logPrefix, std::make_shared<ResponseBase>(), false, false), m_request(std::move(request)) {}

std::string EventsourcesAutoTrackingTargetLockCoordinateControl::RequestUri() {
    std::ostringstream out;
    writeCgiPath(out, "eventsources", "autotracking", "control");
    writeCgiChannel(out, m_request->channelID);
    out << "&TargetLockCoordinate=" << m_request->x << ',' << m_request->y;
    return out.str();
}

std::shared_ptr<ResponseBase> EventsourcesAutoTrackingTargetLockCoordinateControl::ProcessPost() {
    response->errorCode = NoError;
    return response;
}

} // namespace Vantora::Device
