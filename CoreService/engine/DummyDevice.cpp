/*
 * Implements a device client that does no device work: each operation builds an empty answer of a
 * fixed type and passes it to onResponse. That method logs a warning and posts the answer, marked
 * InvalidRequest, to the object's strand. Release and SetDeviceEventHandler just log.
 */
#include "DummyDevice.h"

#include "DeviceRequests.h"
#include "Logging.h"
#include "WeakCallback.h"

#include <boost/asio/post.hpp>

namespace Vantora::Device {
namespace {
constexpr const char* kPrefix = "[SERVICE] ";
}

// The strand is built on the executor of `ioContext`, so the context must outlive this object, and
// answers arrive only while some thread runs it.
DummyDevice::DummyDevice(boost::asio::io_context& ioContext, const std::string& deviceID,
                         DeviceProtocolType protocolType)
    : BaseDeviceClient(deviceID, protocolType), m_strand(boost::asio::make_strand(ioContext)) {}

// Each operation answers with a fresh record of its own answer type, so that callers
// converting the answer to that type read a real one.
#define VANTORA_DUMMY_OPERATION(Operation, Response)                                                    \
    void DummyDevice::Operation(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) { \
        onResponse(request, callback, std::make_shared<Response>());                                    \
    }

// The second argument fixes the answer type. DeviceGetPreset, for example, becomes a method that
// passes a new DeviceGetPresetResponse to onResponse, while DeviceAddPreset passes a plain
// ResponseBase. Naming the wrong type still compiles if it derives from ResponseBase, but a
// caller's static cast to the expected type would then be undefined behaviour.
VANTORA_DUMMY_OPERATION(DeviceConnect, DeviceConnectResponse)
VANTORA_DUMMY_OPERATION(DeviceDisconnect, ResponseBase)
VANTORA_DUMMY_OPERATION(DeviceMediaOpen, ResponseBase)
VANTORA_DUMMY_OPERATION(DeviceMediaClose, ResponseBase)
VANTORA_DUMMY_OPERATION(DeviceMediaControl, ResponseBase)
VANTORA_DUMMY_OPERATION(DeviceTalk, ResponseBase)
VANTORA_DUMMY_OPERATION(DeviceSendTalkData, ResponseBase)
VANTORA_DUMMY_OPERATION(DeviceGetOverlappedId, DeviceGetOverlappedIdResponse)
VANTORA_DUMMY_OPERATION(DeviceCalendarSearch, DeviceCalendarSearchResponse)
VANTORA_DUMMY_OPERATION(DeviceGetTimeline, DeviceGetTimelineResponse)
VANTORA_DUMMY_OPERATION(DeviceGetRecordingPeriod, DeviceGetRecordingPeriodResponse)
VANTORA_DUMMY_OPERATION(DeviceGetAllPeriodTimeline, DeviceGetAllPeriodTimelineResponse)
VANTORA_DUMMY_OPERATION(DeviceChangeUserPassword, ResponseBase)
VANTORA_DUMMY_OPERATION(DeviceSnapshot, DeviceSnapshotResponse)
VANTORA_DUMMY_OPERATION(DeviceConfigBackup, ResponseBase)
VANTORA_DUMMY_OPERATION(DeviceConfigRestore, ResponseBase)
VANTORA_DUMMY_OPERATION(DeviceFirmwareUpdate, DeviceFirmwareUpdateResponse)
VANTORA_DUMMY_OPERATION(DevicePTZContinuous, ResponseBase)
VANTORA_DUMMY_OPERATION(DevicePTZFocus, ResponseBase)
VANTORA_DUMMY_OPERATION(DevicePTZStop, ResponseBase)
VANTORA_DUMMY_OPERATION(DeviceImageFocusMode, ResponseBase)
VANTORA_DUMMY_OPERATION(DeviceGetPreset, DeviceGetPresetResponse)
VANTORA_DUMMY_OPERATION(DeviceAddPreset, ResponseBase)
VANTORA_DUMMY_OPERATION(DeviceRemovePreset, ResponseBase)
VANTORA_DUMMY_OPERATION(DeviceMovePreset, ResponseBase)
VANTORA_DUMMY_OPERATION(DevicePTZAuxControl, ResponseBase)
VANTORA_DUMMY_OPERATION(DeviceAreaZoom, ResponseBase)
VANTORA_DUMMY_OPERATION(DeviceGetAutoTracking, DeviceGetAutoTrackingResponse)
VANTORA_DUMMY_OPERATION(DeviceSetAutoTracking, ResponseBase)
VANTORA_DUMMY_OPERATION(DeviceSetDigitalAutoTracking, ResponseBase)
VANTORA_DUMMY_OPERATION(DeviceSetTargetLockCoordinate, ResponseBase)
VANTORA_DUMMY_OPERATION(DeviceGetDefog, DeviceGetDefogResponse)
VANTORA_DUMMY_OPERATION(DeviceSetDefog, ResponseBase)
VANTORA_DUMMY_OPERATION(DeviceSetAlarmOutput, ResponseBase)

#undef VANTORA_DUMMY_OPERATION

void DummyDevice::onResponse(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback,
                             const std::shared_ptr<ResponseBase>& response) {
    // Every caller hands a device request here; a missing one is logged with an empty id
    // and still answered.
    const std::string deviceID =
        request ? static_cast<const DeviceRequestBase&>(*request).deviceID : std::string();
    // Logged before the callback check, so a request without a callback leaves a trace too. The id
    // is the request's own, whereas the methods below log the one this object was created with.
    VLOG_WARN(kPrefix, "DummyDevice > Invalid deviceUUID=({})", deviceID);
    // An empty std::function would throw when called, so without a callback nothing is posted.
    if (!callback) {
        return;
    }
    // Posted, never run inline, so the caller always sees the answer after its call returned.
    boost::asio::post(m_strand, weak_callback(weak_from_this(), [request, callback, response] {
                          // Every operation ends in this one error code. The answer was made for
                          // this call alone, so setting the field here changes no record shared
                          // with another request. Capturing `request` keeps it alive until the
                          // handler is gone.
                          response->errorCode = InvalidRequest;
                          callback(response);
                      }));
}

// Cancels nothing: answers already posted stay queued on the strand.
void DummyDevice::Release() {
    VLOG_WARN(kPrefix, "Release dummy device, deviceUUID={}", GetDeviceID());
}

// The handler is not stored, so it receives no events from this object.
void DummyDevice::SetDeviceEventHandler(const DeviceEventHandler& handler) {
    VLOG_WARN(kPrefix, "SetDeviceEventHandler for dummy device, deviceUUID={}", GetDeviceID());
}

} // namespace Vantora::Device
