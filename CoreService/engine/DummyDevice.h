/*
 * Declares a device client that refuses every operation, so callers can use it through the
 * BaseDeviceClient interface without a special case for a missing device. The operations share one
 * signature and one path: each creates its answer record and gives it to onResponse, which
 * delivers it through m_strand. The object keeps no state about requests or connections, so the
 * operations can be called in any order and repeated with the same outcome.
 */
#pragma once

#include "BaseDeviceClient.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/strand.hpp>

#include <memory>
#include <string>

namespace Vantora::Device {

// The placeholder the service hands every device request whose device id has no client.
// It answers each operation with InvalidRequest, always from its own strand after the call
// has returned, and never once it is destroyed. Make it with std::make_shared: answers are
// bound to a weak pointer of it.
class DummyDevice : public BaseDeviceClient, public std::enable_shared_from_this<DummyDevice> {
public:
    // The id and protocol type go to the base class; the context supplies the strand. Nothing is
    // connected or posted at this point.
    DummyDevice(boost::asio::io_context& ioContext, const std::string& deviceID, DeviceProtocolType protocolType);
    // A caller that needs its answer has to keep a shared pointer to the object until the callback
    // has run.
    ~DummyDevice() override = default;

    // Answers with a DeviceConnectResponse whose error code is InvalidRequest, so a connect
    // attempt ends in an ordinary failure and not in silence.
    void DeviceConnect(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    // Reports InvalidRequest as well, although there is no connection to close. Teardown code must
    // not take that answer as a reason to retry.
    void DeviceDisconnect(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceMediaOpen(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceMediaClose(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceMediaControl(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceTalk(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceSendTalkData(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    // Operations that return data, such as this one and the searches and timelines below, answer
    // with their own response type. Apart from the error code it holds its default values, so
    // callers should check the code before they read the rest.
    void DeviceGetOverlappedId(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceCalendarSearch(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceGetTimeline(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceGetRecordingPeriod(const std::shared_ptr<RequestBase>& request,
                                  const ResponseHandler& callback) override;
    void DeviceGetAllPeriodTimeline(const std::shared_ptr<RequestBase>& request,
                                    const ResponseHandler& callback) override;
    void DeviceChangeUserPassword(const std::shared_ptr<RequestBase>& request,
                                  const ResponseHandler& callback) override;
    // The DeviceSnapshotResponse comes back as constructed, with no picture taken.
    void DeviceSnapshot(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceConfigBackup(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceConfigRestore(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceFirmwareUpdate(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DevicePTZContinuous(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DevicePTZFocus(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DevicePTZStop(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceImageFocusMode(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceGetPreset(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceAddPreset(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceRemovePreset(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceMovePreset(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DevicePTZAuxControl(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceAreaZoom(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceGetAutoTracking(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceSetAutoTracking(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceSetDigitalAutoTracking(const std::shared_ptr<RequestBase>& request,
                                      const ResponseHandler& callback) override;
    void DeviceSetTargetLockCoordinate(const std::shared_ptr<RequestBase>& request,
                                       const ResponseHandler& callback) override;
    void DeviceGetDefog(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceSetDefog(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    // A further operation takes a declaration here and a VANTORA_DUMMY_OPERATION line in the
    // source file, naming the answer type its callers convert to.
    void DeviceSetAlarmOutput(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;

    // Has no resources to give up, so the object answers requests after this call just as before.
    void Release() override;
    // Accepts a handler to satisfy the interface and drops it.
    void SetDeviceEventHandler(const DeviceEventHandler& handler) override;

private:
    // The shared end of all operations. `response` must not be null, since the posted handler
    // writes its error code; `request` may be null, and an empty callback means no answer is sent.
    void onResponse(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback,
                    const std::shared_ptr<ResponseBase>& response);

    // Runs the callbacks of this object one at a time, even when several threads run the context,
    // so two answers from the same dummy do not overlap.
    boost::asio::strand<boost::asio::io_context::executor_type> m_strand;
};

} // namespace Vantora::Device
