#pragma once

#include "BaseDeviceClient.h"
#include "CloudService.h"

#include <boost/asio/io_context.hpp>

#include <functional>
#include <memory>
#include <string>

namespace Vantora::Device {

class VxapiDeviceClientImpl;

// The device client of one of the maker's devices: a thin facade that hands every operation
// to its VxapiDeviceClientImpl, which owns the device's strand, sessions and state.
class VxapiDeviceClient : public BaseDeviceClient, public std::enable_shared_from_this<VxapiDeviceClient> {
public:
    // Gives the context of each new stream, so that one device's streams spread over a pool.
    using StreamContexts = std::function<boost::asio::io_context&()>;

    VxapiDeviceClient(boost::asio::io_context& deviceContext, boost::asio::io_context& streamContext,
                      std::string deviceId, std::shared_ptr<Library::CloudService> cloudService,
                      long long keepAliveTime, bool allowRelay);
    VxapiDeviceClient(boost::asio::io_context& deviceContext, StreamContexts streamContexts, std::string deviceId,
                      std::shared_ptr<Library::CloudService> cloudService, long long keepAliveTime, bool allowRelay);
    ~VxapiDeviceClient() override;

    void DeviceConnect(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceDisconnect(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceMediaOpen(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceMediaClose(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceMediaControl(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceTalk(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceSendTalkData(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceGetOverlappedId(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceCalendarSearch(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceGetTimeline(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceGetRecordingPeriod(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceGetAllPeriodTimeline(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceChangeUserPassword(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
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
    void DeviceSetDigitalAutoTracking(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceSetTargetLockCoordinate(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceGetDefog(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceSetDefog(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;
    void DeviceSetAlarmOutput(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override;

    bool IsReleased() override;
    void Release() override;
    void SetDeviceEventHandler(const DeviceEventHandler& handler) override;

    // The implementation, for settings made before the first connect.
    const std::shared_ptr<VxapiDeviceClientImpl>& impl() const { return m_impl; }

private:
    std::shared_ptr<VxapiDeviceClientImpl> m_impl;
};

} // namespace Vantora::Device
