// Disconnect, teardown and release of a device client.
#include "VxapiDeviceClientImpl.h"

#include "Logging.h"
#include "WeakCallback.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>

namespace Vantora::Device {

namespace asio = boost::asio;

void VxapiDeviceClientImpl::DeviceDisconnect(const std::shared_ptr<DeviceDisconnectRequest>& request,
                                             const Callback& callback) {
    (void)request;
    (void)callback; // the outcome reaches the service as a DeviceStatusEvent
    asio::post(strand, weak_callback(weak_from_this(), [this] {
                   VLOG_INFO(logPrefix.c_str(), "Disconnect VxapiDeviceClient ");
                   disconnect(DisconnectedByService);
               }));
}

void VxapiDeviceClientImpl::disconnect(DeviceStatusType status) {
    VLOG_DEBUG(logPrefix.c_str(), "Disconnect VxapiDeviceClient 1");
    closeAll();
    VLOG_DEBUG(logPrefix.c_str(), "Disconnect VxapiDeviceClient 2");
    objectComposer->setDisconnected(status);
    VLOG_DEBUG(logPrefix.c_str(), "Disconnect VxapiDeviceClient 3");
    auto event = makeStatusEvent();
    event->deviceStatus = objectComposer->status();
    eventHandler(event);
    VLOG_INFO(logPrefix.c_str(), "Disconnect VxapiDeviceClient");
}

void VxapiDeviceClientImpl::closeAll() {
    asio::dispatch(strand, weak_callback(weak_from_this(), [this] { teardown(); }));
}

void VxapiDeviceClientImpl::teardown() {
    eventSessionEnabled = false;
    eventSessionAlive = false;
    m_isFwupdating = false;
    m_firmwareSettleTimer.cancel();
    // Outputs may change while nobody watches: a switch after a reconnect must reach the device.
    alarmOutputStates.clear();
    eventSession->Close();
    commandSession->Close();
    ptzSession->Close();
    transferSession->Close();
    StopChangeConfigUriTimer();
    closeAllMediaSession();
    closeAllTalkSessions();
    linkora.StopP2PService();
    released.store(true);
}

void VxapiDeviceClientImpl::closeAllMediaSession() {
    for (const auto& agent : mediaAgents) {
        if (agent) {
            agent->close();
        }
    }
    mediaAgents.clear();
}

bool VxapiDeviceClientImpl::IsReleased() const { return released.load(); }

void VxapiDeviceClientImpl::Release() {
    released.store(false);
    StopKeepAliveTimer();
    closeAll();
}

} // namespace Vantora::Device
