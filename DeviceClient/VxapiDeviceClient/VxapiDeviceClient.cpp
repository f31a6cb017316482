#include "VxapiDeviceClient.h"

#include "VxapiDeviceClientImpl.h"

namespace Vantora::Device {

VxapiDeviceClient::VxapiDeviceClient(boost::asio::io_context& deviceContext, boost::asio::io_context& streamContext,
                                     std::string deviceId, std::shared_ptr<Library::CloudService> cloudService,
                                     long long keepAliveTime, bool allowRelay)
    : BaseDeviceClient(deviceId, Vxapi),
      m_impl(std::make_shared<VxapiDeviceClientImpl>(deviceContext, streamContext, deviceId, std::move(cloudService),
                                                     keepAliveTime, allowRelay)) {}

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
    (void)request;
    m_impl->answerUnavailable(std::make_shared<DeviceGetOverlappedIdResponse>(), callback);
}

void VxapiDeviceClient::DeviceCalendarSearch(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    (void)request;
    m_impl->answerUnavailable(std::make_shared<DeviceCalendarSearchResponse>(), callback);
}

void VxapiDeviceClient::DeviceGetTimeline(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    (void)request;
    m_impl->answerUnavailable(std::make_shared<DeviceGetTimelineResponse>(), callback);
}

void VxapiDeviceClient::DeviceGetRecordingPeriod(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    (void)request;
    m_impl->answerUnavailable(std::make_shared<DeviceGetRecordingPeriodResponse>(), callback);
}

void VxapiDeviceClient::DeviceGetAllPeriodTimeline(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    (void)request;
    m_impl->answerUnavailable(std::make_shared<DeviceGetAllPeriodTimelineResponse>(), callback);
}

void VxapiDeviceClient::DeviceChangeUserPassword(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    (void)request;
    m_impl->answerUnavailable(std::make_shared<ResponseBase>(), callback);
}

void VxapiDeviceClient::DeviceSnapshot(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    (void)request;
    m_impl->answerUnavailable(std::make_shared<DeviceSnapshotResponse>(), callback);
}

void VxapiDeviceClient::DeviceConfigBackup(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    (void)request;
    m_impl->answerUnavailable(std::make_shared<ResponseBase>(), callback);
}

void VxapiDeviceClient::DeviceConfigRestore(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    (void)request;
    m_impl->answerUnavailable(std::make_shared<ResponseBase>(), callback);
}

void VxapiDeviceClient::DeviceFirmwareUpdate(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    (void)request;
    m_impl->answerUnavailable(std::make_shared<DeviceFirmwareUpdateResponse>(), callback);
}

void VxapiDeviceClient::DevicePTZContinuous(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    (void)request;
    m_impl->answerUnavailable(std::make_shared<ResponseBase>(), callback);
}

void VxapiDeviceClient::DevicePTZFocus(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    (void)request;
    m_impl->answerUnavailable(std::make_shared<ResponseBase>(), callback);
}

void VxapiDeviceClient::DevicePTZStop(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    (void)request;
    m_impl->answerUnavailable(std::make_shared<ResponseBase>(), callback);
}

void VxapiDeviceClient::DeviceImageFocusMode(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    (void)request;
    m_impl->answerUnavailable(std::make_shared<ResponseBase>(), callback);
}

void VxapiDeviceClient::DeviceGetPreset(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    (void)request;
    m_impl->answerUnavailable(std::make_shared<DeviceGetPresetResponse>(), callback);
}

void VxapiDeviceClient::DeviceAddPreset(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    (void)request;
    m_impl->answerUnavailable(std::make_shared<ResponseBase>(), callback);
}

void VxapiDeviceClient::DeviceRemovePreset(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    (void)request;
    m_impl->answerUnavailable(std::make_shared<ResponseBase>(), callback);
}

void VxapiDeviceClient::DeviceMovePreset(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    (void)request;
    m_impl->answerUnavailable(std::make_shared<ResponseBase>(), callback);
}

void VxapiDeviceClient::DevicePTZAuxControl(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    (void)request;
    m_impl->answerUnavailable(std::make_shared<ResponseBase>(), callback);
}

void VxapiDeviceClient::DeviceAreaZoom(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    (void)request;
    m_impl->answerUnavailable(std::make_shared<ResponseBase>(), callback);
}

void VxapiDeviceClient::DeviceGetAutoTracking(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    (void)request;
    m_impl->answerUnavailable(std::make_shared<DeviceGetAutoTrackingResponse>(), callback);
}

void VxapiDeviceClient::DeviceSetAutoTracking(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    (void)request;
    m_impl->answerUnavailable(std::make_shared<ResponseBase>(), callback);
}

void VxapiDeviceClient::DeviceSetDigitalAutoTracking(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    (void)request;
    m_impl->answerUnavailable(std::make_shared<ResponseBase>(), callback);
}

void VxapiDeviceClient::DeviceSetTargetLockCoordinate(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    (void)request;
    m_impl->answerUnavailable(std::make_shared<ResponseBase>(), callback);
}

void VxapiDeviceClient::DeviceGetDefog(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    (void)request;
    m_impl->answerUnavailable(std::make_shared<DeviceGetDefogResponse>(), callback);
}

void VxapiDeviceClient::DeviceSetDefog(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    (void)request;
    m_impl->answerUnavailable(std::make_shared<ResponseBase>(), callback);
}

void VxapiDeviceClient::DeviceSetAlarmOutput(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    (void)request;
    m_impl->answerUnavailable(std::make_shared<ResponseBase>(), callback);
}

bool VxapiDeviceClient::IsReleased() { return m_impl->IsReleased(); }

void VxapiDeviceClient::Release() { m_impl->Release(); }

void VxapiDeviceClient::SetDeviceEventHandler(const DeviceEventHandler& handler) {
    m_impl->SetDeviceEventHandler(handler);
}

} // namespace Vantora::Device
