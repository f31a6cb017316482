#pragma once

#include "DeviceRequests.h"
#include "ServiceRecords.h"

#include <memory>

namespace Vantora::Device {

// The 34 device operations. Each takes exactly the request record named beside it (it is
// converted without a check), returns at once and answers later through the callback with
// the record named. A device client answers each once, except DeviceDisconnect and
// DeviceSendTalkData, which it never answers, and DeviceFirmwareUpdate, which it answers
// once per progress report.
class IDeviceClient {
public:
    // 0: DeviceConnectRequest -> DeviceConnectResponse
    virtual void DeviceConnect(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // 1: DeviceDisconnectRequest -> ResponseBase
    virtual void DeviceDisconnect(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // 2: DeviceMediaOpenRequest -> ResponseBase
    virtual void DeviceMediaOpen(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // 3: DeviceMediaCloseRequest -> ResponseBase
    virtual void DeviceMediaClose(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // 4: DeviceMediaControlRequest -> ResponseBase
    virtual void DeviceMediaControl(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // 5: DeviceTalkRequest -> ResponseBase
    virtual void DeviceTalk(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // 6: DeviceSendTalkDataRequest -> ResponseBase
    virtual void DeviceSendTalkData(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // 7: DeviceGetOverlappedIdRequest -> DeviceGetOverlappedIdResponse
    virtual void DeviceGetOverlappedId(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // 8: DeviceCalendarSearchRequest -> DeviceCalendarSearchResponse
    virtual void DeviceCalendarSearch(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // 9: DeviceGetTimelineRequest -> DeviceGetTimelineResponse
    virtual void DeviceGetTimeline(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // 10: DeviceGetRecordingPeriodRequest -> DeviceGetRecordingPeriodResponse
    virtual void DeviceGetRecordingPeriod(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // 11: DeviceGetAllPeriodTimelineRequest -> DeviceGetAllPeriodTimelineResponse
    virtual void DeviceGetAllPeriodTimeline(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // 12: DeviceChangeUserPasswordRequest -> ResponseBase
    virtual void DeviceChangeUserPassword(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // 13: DeviceSnapshotRequest -> DeviceSnapshotResponse
    virtual void DeviceSnapshot(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // 14: DeviceConfigBackupRequest -> ResponseBase
    virtual void DeviceConfigBackup(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // 15: DeviceConfigRestoreRequest -> ResponseBase
    virtual void DeviceConfigRestore(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // 16: DeviceFirmwareUpdateRequest -> DeviceFirmwareUpdateResponse
    virtual void DeviceFirmwareUpdate(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // 17: DevicePTZContinuousRequest -> ResponseBase
    virtual void DevicePTZContinuous(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // 18: DevicePTZFocusRequest -> ResponseBase
    virtual void DevicePTZFocus(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // 19: DevicePTZStopRequest -> ResponseBase
    virtual void DevicePTZStop(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // 20: DeviceImageFocusModeRequest -> ResponseBase
    virtual void DeviceImageFocusMode(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // 21: DeviceGetPresetRequest -> DeviceGetPresetResponse
    virtual void DeviceGetPreset(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // 22: DeviceAddPresetRequest -> ResponseBase
    virtual void DeviceAddPreset(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // 23: DeviceRemovePresetRequest -> ResponseBase
    virtual void DeviceRemovePreset(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // 24: DeviceMovePresetRequest -> ResponseBase
    virtual void DeviceMovePreset(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // 25: DevicePTZAuxControlRequest -> ResponseBase
    virtual void DevicePTZAuxControl(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // 26: DeviceAreaZoomRequest -> ResponseBase
    virtual void DeviceAreaZoom(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // 27: DeviceGetAutoTrackingRequest -> DeviceGetAutoTrackingResponse
    virtual void DeviceGetAutoTracking(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // 28: DeviceSetAutoTrackingRequest -> ResponseBase
    virtual void DeviceSetAutoTracking(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // 29: DeviceSetDigitalAutoTrackingRequest -> ResponseBase
    virtual void DeviceSetDigitalAutoTracking(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // 30: DeviceSetTargetLockCoordinateRequest -> ResponseBase
    virtual void DeviceSetTargetLockCoordinate(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // 31: DeviceGetDefogRequest -> DeviceGetDefogResponse
    virtual void DeviceGetDefog(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // 32: DeviceSetDefogRequest -> ResponseBase
    virtual void DeviceSetDefog(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // 33: DeviceSetAlarmOutputRequest -> ResponseBase
    virtual void DeviceSetAlarmOutput(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;

    virtual ~IDeviceClient() = default;
};

} // namespace Vantora::Device
