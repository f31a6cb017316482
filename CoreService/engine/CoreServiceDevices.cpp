#include "CoreServiceDispatch.h"

#include "DummyDevice.h"

#include "DeviceRequests.h"
#include "VxapiDeviceClient.h"

// The device operations: each is carried on the strand to the client of the request's
// device id, or to the placeholder when the id has none, and the client's answer goes back
// unchanged. Requests from the user interface must come from the logged-in user.
namespace Vantora::Core {
namespace {
constexpr const char* kPrefix = kServicePrefix;
} // namespace

CoreService::DeviceClientFactory CoreService::VxapiDeviceClientFactory() {
    return [](CoreService& service, const std::string& deviceID) -> std::shared_ptr<Device::BaseDeviceClient> {
        const CoreServiceConfig& config = service.config();
        return std::make_shared<Device::VxapiDeviceClient>(service.deviceIoContext(),
                                                            [&service]() -> boost::asio::io_context& {
                                                                return service.streamIoContext();
                                                            },
                                                            deviceID, service.cloudService(),
                                                            config.keepAliveTime, config.allowRelay);
    };
}

std::shared_ptr<Device::BaseDeviceClient> CoreService::createDevice(const std::string& deviceID,
                                                                     Device::DeviceProtocolType protocolType) {
    if (protocolType != Device::Vxapi || !m_deviceClientFactory) {
        return nullptr;
    }
    std::shared_ptr<Device::BaseDeviceClient> client = m_deviceClientFactory(*this, deviceID);
    if (!client) {
        return nullptr;
    }
    client->SetDeviceEventHandler([weak = weak_from_this()](const std::shared_ptr<Device::DeviceEventBase>& event) {
        if (auto self = weak.lock()) {
            VLOG_DEBUG(kPrefix, "Receive a device event from the device={}", event ? event->deviceID : std::string());
            self->processEvent(event);
        }
    });
    return client;
}

std::shared_ptr<Device::BaseDeviceClient> CoreService::getDevice(const std::string& deviceID) const {
    const auto found = m_devices.find(deviceID);
    if (found != m_devices.end()) {
        return found->second;
    }
    return m_dummyDevice;
}

void CoreService::DeviceConnect(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    deviceConnect(request, callback, Access::SessionUser);
}

void CoreService::deviceConnect(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback,
                                Access access) {
    if (auto* connect = dynamic_cast<Device::DeviceConnectRequest*>(request.get())) {
        VLOG_DEBUG(kPrefix, "DeviceConnect(), deviceUUID={}", connect->deviceID);
        if (connect->connectInfo.connectionType == Device::DdnsOrP2P && connect->resetConnectedType) {
            connect->connectInfo.connectedType = Device::VantoraDDNS;
            VLOG_DEBUG(kPrefix, "DeviceConnect() . Changed connectedType to VantoraDDNS , deviceUUID={}",
                       connect->deviceID);
        }
    }
    dispatchRequest<Device::DeviceConnectRequest, ResponseBase>(
        "DeviceConnect", request, callback, access,
        [this](const std::shared_ptr<Device::DeviceConnectRequest>& connect, const ResponseHandler& completion) {
            const std::shared_ptr<Device::BaseDeviceClient> client = getDevice(connect->deviceID);
            // The answer comes on the client's thread; what it means is settled on the strand.
            client->DeviceConnect(
                connect, weak_callback(weak_from_this(), [this, connect, completion](
                                                             const std::shared_ptr<ResponseBase>& response) {
                    boost::asio::dispatch(
                        m_strand, weak_callback(weak_from_this(), [this, connect, completion, response] {
                            deviceConnectCompleted(connect, response, completion);
                        }));
                }));
        },
        false);
}

#define VANTORA_ROUTED_OPERATION(Operation, Response, Log)                                                    \
    void CoreService::Operation(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) { \
        byPassToDevice<Operation##Request, Response>(&Device::IDeviceClient::Operation, #Operation, request,    \
                                                     callback, Access::SessionUser, Log);                     \
    }
// Operations that change a device's accounts, configuration or firmware.
#define VANTORA_ADMIN_OPERATION(Operation, Response)                                                          \
    void CoreService::Operation(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) { \
        byPassToDevice<Operation##Request, Response>(&Device::IDeviceClient::Operation, #Operation, request,    \
                                                     callback, Access::Administrator, true);                  \
    }

using namespace Device;

VANTORA_ROUTED_OPERATION(DeviceDisconnect, ResponseBase, true)
VANTORA_ROUTED_OPERATION(DeviceTalk, ResponseBase, true)
// Audio frames one by one: no line per frame.
VANTORA_ROUTED_OPERATION(DeviceSendTalkData, ResponseBase, false)
VANTORA_ROUTED_OPERATION(DeviceGetOverlappedId, DeviceGetOverlappedIdResponse, true)
VANTORA_ROUTED_OPERATION(DeviceCalendarSearch, DeviceCalendarSearchResponse, true)
VANTORA_ROUTED_OPERATION(DeviceGetTimeline, DeviceGetTimelineResponse, true)
VANTORA_ROUTED_OPERATION(DeviceGetRecordingPeriod, DeviceGetRecordingPeriodResponse, true)
VANTORA_ROUTED_OPERATION(DeviceGetAllPeriodTimeline, DeviceGetAllPeriodTimelineResponse, true)
VANTORA_ADMIN_OPERATION(DeviceChangeUserPassword, ResponseBase)
VANTORA_ROUTED_OPERATION(DeviceSnapshot, DeviceSnapshotResponse, true)
VANTORA_ADMIN_OPERATION(DeviceConfigBackup, ResponseBase)
VANTORA_ADMIN_OPERATION(DeviceConfigRestore, ResponseBase)
VANTORA_ADMIN_OPERATION(DeviceFirmwareUpdate, DeviceFirmwareUpdateResponse)
VANTORA_ROUTED_OPERATION(DevicePTZFocus, ResponseBase, true)
VANTORA_ROUTED_OPERATION(DeviceImageFocusMode, ResponseBase, true)
VANTORA_ROUTED_OPERATION(DeviceGetPreset, DeviceGetPresetResponse, true)
VANTORA_ROUTED_OPERATION(DeviceAddPreset, ResponseBase, true)
VANTORA_ROUTED_OPERATION(DeviceRemovePreset, ResponseBase, true)
VANTORA_ROUTED_OPERATION(DevicePTZAuxControl, ResponseBase, true)
VANTORA_ROUTED_OPERATION(DeviceGetAutoTracking, DeviceGetAutoTrackingResponse, true)
VANTORA_ROUTED_OPERATION(DeviceSetDigitalAutoTracking, ResponseBase, true)
VANTORA_ROUTED_OPERATION(DeviceGetDefog, DeviceGetDefogResponse, true)
VANTORA_ROUTED_OPERATION(DeviceSetDefog, ResponseBase, true)
VANTORA_ROUTED_OPERATION(DeviceSetAlarmOutput, ResponseBase, true)

#undef VANTORA_ROUTED_OPERATION
#undef VANTORA_ADMIN_OPERATION

} // namespace Vantora::Core
