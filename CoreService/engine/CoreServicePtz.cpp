#include "CoreServiceDispatch.h"

#include "PTZLogManager.h"
#include "UserSession.h"

#include "DeviceRequests.h"

// The six operations that move a camera or change what it does. Each reaches the device
// only for a user with the PTZ right on a channel it may see, and each one that does is
// reported to the PTZ audit, which merges a run of them into one entry.
namespace Vantora::Core {
namespace {
constexpr const char* kPrefix = kServicePrefix;
} // namespace

template <class Request>
void CoreService::routePtz(DeviceOperation operation, const char* name, const char* logText,
                           const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    if (const auto* ptz = dynamic_cast<const Request*>(request.get())) {
        VLOG_DEBUG(kPrefix, fmt::runtime(logText), ptz->deviceID, ptz->channelID);
    }
    dispatchRequest<Request, ResponseBase>(
        name, request, callback, Access::SessionUser,
        [this, operation, name](const std::shared_ptr<Request>& ptz, const ResponseHandler& completion) {
            const ErrorCode allowed = m_session->CheckPTZAuthority(ptz->deviceID, ptz->channelID);
            if (allowed != NoError) {
                VLOG_WARN(kPrefix, "{}() refused: no PTZ right on the channel, deviceUUID={},channelID={}", name,
                          ptz->deviceID, ptz->channelID);
                safeResponseHandler(makeAnswer<ResponseBase>(allowed), completion);
                return;
            }
            const std::shared_ptr<Device::BaseDeviceClient> client = getDevice(ptz->deviceID);
            ResponseHandler answer =
                weak_callback(weak_from_this(), [completion](const std::shared_ptr<ResponseBase>& response) {
                    safeResponseHandler(response, completion);
                });
            ((*client).*operation)(ptz, answer);
            // Whatever the device answers, the command was given, and by the user just checked:
            // a login queued behind this request must not take it over. The PTZ audit does
            // its part later, on its own strand.
            m_ptzLogManager->AddLog(m_session->SessionID(), m_session->UserName(), m_session->Host(), ptz->deviceID,
                                    ptz->channelID);
        });
}

void CoreService::DevicePTZContinuous(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    routePtz<Device::DevicePTZContinuousRequest>(&Device::IDeviceClient::DevicePTZContinuous, "DevicePTZContinuous",
                                                 "DevicePTZContinuous(), deviceUUID={},channelID={}", request,
                                                 callback);
}

void CoreService::DevicePTZStop(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    routePtz<Device::DevicePTZStopRequest>(&Device::IDeviceClient::DevicePTZStop, "DevicePTZStop",
                                           "DevicePTZStopControl(), deviceUUID={},channelID={}", request, callback);
}

void CoreService::DeviceMovePreset(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    routePtz<Device::DeviceMovePresetRequest>(&Device::IDeviceClient::DeviceMovePreset, "DeviceMovePreset",
                                              "DeviceMovePreset(), deviceUUID={},channelID={}", request, callback);
}

void CoreService::DeviceAreaZoom(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    routePtz<Device::DeviceAreaZoomRequest>(&Device::IDeviceClient::DeviceAreaZoom, "DeviceAreaZoom",
                                            "DeviceAreaZoom(), deviceUUID={},channelID={}", request, callback);
}

void CoreService::DeviceSetAutoTracking(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    routePtz<Device::DeviceSetAutoTrackingRequest>(&Device::IDeviceClient::DeviceSetAutoTracking,
                                                   "DeviceSetAutoTracking",
                                                   "DeviceSetAutoTracking(), deviceUUID={},channelID={}", request,
                                                   callback);
}

void CoreService::DeviceSetTargetLockCoordinate(const std::shared_ptr<RequestBase>& request,
                                                const ResponseHandler& callback) {
    routePtz<Device::DeviceSetTargetLockCoordinateRequest>(
        &Device::IDeviceClient::DeviceSetTargetLockCoordinate, "DeviceSetTargetLockCoordinate",
        "DeviceSetTargetLockCoodinate(), deviceUUID={},channelID={}", request, callback);
}

} // namespace Vantora::Core
