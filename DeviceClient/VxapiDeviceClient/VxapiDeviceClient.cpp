#include "VxapiDeviceClient.h"

#include "VxapiDeviceClientImpl.h"

namespace Vantora::Device {

VxapiDeviceClient::VxapiDeviceClient(boost::asio::io_context& deviceContext, boost::asio::io_context& streamContext,
                                     std::string deviceId, std::shared_ptr<Library::CloudService> cloudService,
                                     long long keepAliveTime, bool allowRelay)
    : VxapiDeviceClient(deviceContext, [&streamContext]() -> boost::asio::io_context& { return streamContext; },
                        std::move(deviceId), std::move(cloudService), keepAliveTime, allowRelay) {}

VxapiDeviceClient::VxapiDeviceClient(boost::asio::io_context& deviceContext, StreamContexts streamContexts,
                                     std::string deviceId, std::shared_ptr<Library::CloudService> cloudService,
                                     long long keepAliveTime, bool allowRelay)
    : BaseDeviceClient(deviceId, Vxapi),
      m_impl(std::make_shared<VxapiDeviceClientImpl>(deviceContext, std::move(streamContexts), deviceId,
                                                     std::move(cloudService), keepAliveTime, allowRelay)) {}

VxapiDeviceClient::~VxapiDeviceClient() = default;

void VxapiDeviceClient::DeviceConnect(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    m_impl->DeviceConnect(std::static_pointer_cast<DeviceConnectRequest>(request), callback);
}

void VxapiDeviceClient::DeviceDisconnect(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    m_impl->DeviceDisconnect(std::static_pointer_cast<DeviceDisconnectRequest>(request), callback);
}

void VxapiDeviceClient::DeviceMediaOpen(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    m_impl->DeviceMediaOpen(std::static_pointer_cast<DeviceMediaOpenRequest>(request), callback);
}

void VxapiDeviceClient::DeviceMediaClose(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    m_impl->DeviceMediaClose(std::static_pointer_cast<DeviceMediaCloseRequest>(request), callback);
}

void VxapiDeviceClient::DeviceMediaControl(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    m_impl->DeviceMediaControl(std::static_pointer_cast<DeviceMediaControlRequest>(request), callback);
}

void VxapiDeviceClient::DeviceTalk(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    m_impl->DeviceTalk(std::static_pointer_cast<DeviceTalkRequest>(request), callback);
}

void VxapiDeviceClient::DeviceSendTalkData(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    // Never answered.
    (void)callback;
    m_impl->DeviceSendTalkData(std::static_pointer_cast<DeviceSendTalkDataRequest>(request));
}

// The feature operations of the device are not part of this client yet: each answers
// once, with its own answer type, as an invalid request.
void VxapiDeviceClient::DeviceGetOverlappedId(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    m_impl->DeviceGetOverlappedId(std::static_pointer_cast<DeviceGetOverlappedIdRequest>(request), callback);
}

void VxapiDeviceClient::DeviceCalendarSearch(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    m_impl->DeviceCalendarSearch(std::static_pointer_cast<DeviceCalendarSearchRequest>(request), callback);
}

void VxapiDeviceClient::DeviceGetTimeline(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    m_impl->DeviceGetTimeline(std::static_pointer_cast<DeviceGetTimelineRequest>(request), callback);
}

void VxapiDeviceClient::DeviceGetRecordingPeriod(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    m_impl->DeviceGetRecordingPeriod(std::static_pointer_cast<DeviceGetRecordingPeriodRequest>(request), callback);
}

void VxapiDeviceClient::DeviceGetAllPeriodTimeline(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    m_impl->DeviceGetAllPeriodTimeline(std::static_pointer_cast<DeviceGetAllPeriodTimelineRequest>(request), callback);
}

void VxapiDeviceClient::DeviceChangeUserPassword(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    m_impl->DeviceChangeUserPassword(std::static_pointer_cast<DeviceChangeUserPasswordRequest>(request), callback);
}

void VxapiDeviceClient::DeviceSnapshot(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    m_impl->DeviceSnapshot(std::static_pointer_cast<DeviceSnapshotRequest>(request), callback);
}

void VxapiDeviceClient::DeviceConfigBackup(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    m_impl->DeviceConfigBackup(std::static_pointer_cast<DeviceConfigBackupRequest>(request), callback);
}

void VxapiDeviceClient::DeviceConfigRestore(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    m_impl->DeviceConfigRestore(std::static_pointer_cast<DeviceConfigRestoreRequest>(request), callback);
}

void VxapiDeviceClient::DeviceFirmwareUpdate(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    m_impl->DeviceFirmwareUpdate(std::static_pointer_cast<DeviceFirmwareUpdateRequest>(request), callback);
}

void VxapiDeviceClient::DevicePTZContinuous(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    m_impl->DevicePTZContinuous(std::static_pointer_cast<DevicePTZContinuousRequest>(request), callback);
}

void VxapiDeviceClient::DevicePTZFocus(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    m_impl->DevicePTZFocus(std::static_pointer_cast<DevicePTZFocusRequest>(request), callback);
}

void VxapiDeviceClient::DevicePTZStop(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    m_impl->DevicePTZStop(std::static_pointer_cast<DevicePTZStopRequest>(request), callback);
}

void VxapiDeviceClient::DeviceImageFocusMode(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    m_impl->DeviceImageFocusMode(std::static_pointer_cast<DeviceImageFocusModeRequest>(request), callback);
}

void VxapiDeviceClient::DeviceGetPreset(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    m_impl->DeviceGetPreset(std::static_pointer_cast<DeviceGetPresetRequest>(request), callback);
}

void VxapiDeviceClient::DeviceAddPreset(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    m_impl->DeviceAddPreset(std::static_pointer_cast<DeviceAddPresetRequest>(request), callback);
}

void VxapiDeviceClient::DeviceRemovePreset(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    m_impl->DeviceRemovePreset(std::static_pointer_cast<DeviceRemovePresetRequest>(request), callback);
}

void VxapiDeviceClient::DeviceMovePreset(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    m_impl->DeviceMovePreset(std::static_pointer_cast<DeviceMovePresetRequest>(request), callback);
}

void VxapiDeviceClient::DevicePTZAuxControl(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    m_impl->DevicePTZAuxControl(std::static_pointer_cast<DevicePTZAuxControlRequest>(request), callback);
}

void VxapiDeviceClient::DeviceAreaZoom(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    m_impl->DeviceAreaZoom(std::static_pointer_cast<DeviceAreaZoomRequest>(request), callback);
}

void VxapiDeviceClient::DeviceGetAutoTracking(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    m_impl->DeviceGetAutoTracking(std::static_pointer_cast<DeviceGetAutoTrackingRequest>(request), callback);
}

void VxapiDeviceClient::DeviceSetAutoTracking(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    m_impl->DeviceSetAutoTracking(std::static_pointer_cast<DeviceSetAutoTrackingRequest>(request), callback);
}

void VxapiDeviceClient::DeviceSetDigitalAutoTracking(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    m_impl->DeviceSetDigitalAutoTracking(std::static_pointer_cast<DeviceSetDigitalAutoTrackingRequest>(request), callback);
}

void VxapiDeviceClient::DeviceSetTargetLockCoordinate(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    m_impl->DeviceSetTargetLockCoordinate(std::static_pointer_cast<DeviceSetTargetLockCoordinateRequest>(request), callback);
}

void VxapiDeviceClient::DeviceGetDefog(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    m_impl->DeviceGetDefog(std::static_pointer_cast<DeviceGetDefogRequest>(request), callback);
}

void VxapiDeviceClient::DeviceSetDefog(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    m_impl->DeviceSetDefog(std::static_pointer_cast<DeviceSetDefogRequest>(request), callback);
}

void VxapiDeviceClient::DeviceSetAlarmOutput(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    m_impl->DeviceSetAlarmOutput(std::static_pointer_cast<DeviceSetAlarmOutputRequest>(request), callback);
}

bool VxapiDeviceClient::IsReleased() { return m_impl->IsReleased(); }

void VxapiDeviceClient::Release() { m_impl->Release(); }

void VxapiDeviceClient::SetDeviceEventHandler(const DeviceEventHandler& handler) {
    m_impl->SetDeviceEventHandler(handler);
}

} // namespace Vantora::Device
