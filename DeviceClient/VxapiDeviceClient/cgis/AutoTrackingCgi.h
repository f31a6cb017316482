#pragma once

#include "BaseCommand.h"
#include "DeviceRequests.h"

#include <map>
#include <memory>
#include <string>

// Commands of the device's "eventsources" CGI: a channel's auto-tracking.
namespace Vantora::Device {

class EventsourcesAutoTrackingView : public BaseCommand, public IniParser {
public:
    EventsourcesAutoTrackingView(const std::string& logPrefix, std::shared_ptr<DeviceGetAutoTrackingRequest> request);

    std::string RequestUri() override;
    // InvalidRequest when the reply names no state for the requested channel.
    std::shared_ptr<ResponseBase> ProcessPost() override;
    bool parseIni(const NameValueText& text) override;

    // 1-based channel text -> auto-tracking on.
    std::map<std::string, bool> enabledChannels;

private:
    std::shared_ptr<DeviceGetAutoTrackingRequest> m_request;
    std::shared_ptr<DeviceGetAutoTrackingResponse> m_response;
};

class EventsourcesAutoTrackingSet : public BaseCommand {
public:
    EventsourcesAutoTrackingSet(const std::string& logPrefix, std::shared_ptr<DeviceSetAutoTrackingRequest> request);

    std::string RequestUri() override;
    std::shared_ptr<ResponseBase> ProcessPost() override;

private:
    std::shared_ptr<DeviceSetAutoTrackingRequest> m_request;
};

class EventsourcesAutoTrackingTargetLockCoordinateControl : public BaseCommand {
public:
    EventsourcesAutoTrackingTargetLockCoordinateControl(const std::string& logPrefix,
                                                        std::shared_ptr<DeviceSetTargetLockCoordinateRequest> request);

    std::string RequestUri() override;
    std::shared_ptr<ResponseBase> ProcessPost() override;

private:
    std::shared_ptr<DeviceSetTargetLockCoordinateRequest> m_request;
};

} // namespace Vantora::Device
