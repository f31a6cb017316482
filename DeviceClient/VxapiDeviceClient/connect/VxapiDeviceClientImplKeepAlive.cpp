// The keep-alive loop of a device client: restarts a dropped event stream, probes a silent
// device, cuts a relayed tunnel that is not allowed and reconnects a dropped device.
#include "VxapiDeviceClientImpl.h"

#include "Logging.h"
#include "WeakCallback.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>

namespace Vantora::Device {

namespace asio = boost::asio;

void VxapiDeviceClientImpl::StartKeepAliveTimer(long long seconds) {
    if (seconds == 0) {
        seconds = keepAliveTime;
    }
    if (seconds <= 0) {
        VLOG_INFO(logPrefix.c_str(),
                  "[KEEP ALIVE DEVICESESSION] a Keep Alive Timer for a device is aborted for settings.");
        return;
    }
    armKeepAlive(seconds);
}

void VxapiDeviceClientImpl::armKeepAlive(long long seconds) {
    if (keepAliveStopped) {
        return;
    }
    m_armedKeepAliveSeconds = seconds;
    ++m_keepAliveArms;
    keepAliveTimer.expires_after(std::chrono::seconds(seconds));
    std::weak_ptr<VxapiDeviceClientImpl> weak = weak_from_this();
    keepAliveTimer.async_wait([weak, seconds](const boost::system::error_code& ec) {
        if (ec == asio::error::operation_aborted) {
            VLOG_DEBUG(kNoTag, "[KEEP ALIVE DEVICESESSION] a Keep Alive Timer for a device is aborted");
            return;
        }
        if (ec) {
            return;
        }
        if (auto self = weak.lock()) {
            asio::post(self->strand, weak_callback(weak, [self = self.get(), seconds] { self->keepAliveCheck(seconds); }));
        }
    });
}

void VxapiDeviceClientImpl::StopKeepAliveTimer() {
    asio::dispatch(strand, weak_callback(weak_from_this(), [this] {
                       keepAliveStopped = true;
                       keepAliveTimer.cancel();
                   }));
}

void VxapiDeviceClientImpl::RunKeepAliveCheck(long long seconds) {
    asio::post(strand, weak_callback(weak_from_this(), [this, seconds] { keepAliveCheck(seconds); }));
}

void VxapiDeviceClientImpl::keepAliveCheck(long long seconds) {
    VLOG_DEBUG(logPrefix.c_str(), "[KEEP ALIVE DEVICESESSION] Checking KeepAlive a device session");
    const DeviceStatusType status = objectComposer->status().status;
    if (status == DisconnectedByService) {
        VLOG_DEBUG(logPrefix.c_str(), "[KEEP ALIVE DEVICESESSION] Skip because of the DisconnectedByService status.");
        StartKeepAliveTimer(0);
        return;
    }
    if (!isConnecting && !eventSessionAlive && eventSessionEnabled && status == Connected) {
        VLOG_DEBUG(logPrefix.c_str(), "[KEEP ALIVE DEVICESESSION] The event session is disconnected and restarted.");
        eventSession->Close();
        startEventSession();
    }
    const auto silence = std::chrono::duration_cast<std::chrono::seconds>(steadyNow() - lastReplyTime).count();
    if (silence < seconds) {
        VLOG_DEBUG(logPrefix.c_str(), "[KEEP ALIVE DEVICESESSION] The elapsed time is less than {} seconds.", seconds);
        StartKeepAliveTimer(0);
        return;
    }
    if (isConnecting) {
        VLOG_DEBUG(logPrefix.c_str(), "[KEEP ALIVE DEVICESESSION] connecting to device.");
        StartKeepAliveTimer(0);
        return;
    }
    VLOG_DEBUG(logPrefix.c_str(), "[KEEP ALIVE DEVICESESSION] Starts the connection status check.");
    if (status == Connected) {
        if (allowRelay || linkora.GetConnectedType() != 1) {
            relayStartTime = 0;
        } else {
            const std::int64_t now = wallNow();
            if (relayStartTime == 0) {
                relayStartTime = now;
            } else if (now - relayStartTime >= kRelayLimitSeconds) {
                if (wasConnected) {
                    VLOG_ERROR(logPrefix.c_str(),
                               "[KEEP ALIVE DEVICESESSION] Proceed to disconnect by relay restriction.");
                    disconnect(DisconnectedWithRestriction);
                }
                return;
            }
        }
        auto command = std::make_shared<SystemDeviceInfoView>(logPrefix, std::make_shared<DeviceConnectResponse>());
        asyncRequest(
            commandSession, command, [this](const std::shared_ptr<ResponseBase>& response) { onProbeReply(response); },
            [this] {
                VLOG_DEBUG(logPrefix.c_str(), "[KEEP ALIVE DEVICESESSION] DeviceInfo was successful.");
                StartKeepAliveTimer(0);
            },
            AsyncRequestType::Get, true, {});
        return;
    }
    VLOG_INFO(logPrefix.c_str(), "[KEEP ALIVE DEVICESESSION] Try to recover a device connection, ip={}", connectInfo.ip);
    auto request = std::make_shared<DeviceConnectRequest>();
    request->deviceID = deviceId;
    request->addingDevice = false;
    request->connectInfo = connectInfo;
    if (request->connectInfo.connectionType == DdnsOrP2P) {
        request->connectInfo.connectedType = VantoraDDNS;
    }
    DeviceConnect(request, weak_callback(weak_from_this(), [this](const std::shared_ptr<ResponseBase>& response) {
                      // The connect answers on the strand.
                      onReconnectReply(response);
                  }));
}

void VxapiDeviceClientImpl::onProbeReply(const std::shared_ptr<ResponseBase>& response) {
    const ErrorCode code = response ? response->errorCode : NetworkError;
    if (code == NoError) {
        return;
    }
    VLOG_ERROR(logPrefix.c_str(), "[KEEP ALIVE DEVICESESSION] DeviceInfo was unsuccessful. ErrorCode = {}({})",
               responseErrorText(code), static_cast<int>(code));
    const DeviceStatusType status = objectComposer->status().status;
    if (status == DisconnectedByService) {
        // The operator disconnected the device while the probe was out (its reply is the
        // cancelled request): that decision stands.
        StartKeepAliveTimer(0);
        return;
    }
    if (code == AccountBlocked) {
        VLOG_ERROR(logPrefix.c_str(), "[KEEP ALIVE DEVICESESSION] Change the device status to DisconnectWithError status");
        if (wasConnected) {
            VLOG_ERROR(logPrefix.c_str(), "[KEEP ALIVE DEVICESESSION] Proceed to disconnect.");
            disconnect(DisconnectedWithError);
        }
        StartKeepAliveTimer(kAuthRetrySeconds);
        return;
    }
    if (code == AuthenticationFailed) {
        if (status != DisconnectedWithUnauthorized) {
            VLOG_ERROR(logPrefix.c_str(), "[KEEP ALIVE DEVICESESSION] Change the device status to Unauthorized status");
            if (wasConnected) {
                VLOG_ERROR(logPrefix.c_str(), "[KEEP ALIVE DEVICESESSION] Proceed to disconnect.");
                disconnect(DisconnectedWithUnauthorized);
            }
        }
        StartKeepAliveTimer(kAuthRetrySeconds);
        return;
    }
    if (status != DisconnectedWithError) {
        VLOG_ERROR(logPrefix.c_str(), "[KEEP ALIVE DEVICESESSION] Change the device status to DisconnectWithError status");
        if (wasConnected) {
            VLOG_ERROR(logPrefix.c_str(), "[KEEP ALIVE DEVICESESSION] Proceed to disconnect.");
            disconnect(DisconnectedWithError);
        }
    }
    StartKeepAliveTimer(0);
}

void VxapiDeviceClientImpl::onReconnectReply(const std::shared_ptr<ResponseBase>& response) {
    const ErrorCode code = response ? response->errorCode : NetworkError;
    if (code != NoError) {
        VLOG_ERROR(logPrefix.c_str(), "[KEEP ALIVE DEVICESESSION] Connect Response Error : {}({}) ",
                   responseErrorText(code), static_cast<int>(code));
        const DeviceStatusType status = objectComposer->status().status;
        if (status == DisconnectedByService) {
            // Disconnected by the operator while the reconnect ran.
            StartKeepAliveTimer(0);
            return;
        }
        if (code == AccountBlocked) {
            StartKeepAliveTimer(kAuthRetrySeconds);
            return;
        }
        if (code == AuthenticationFailed) {
            if (status != DisconnectedWithUnauthorized) {
                VLOG_ERROR(logPrefix.c_str(),
                           "[KEEP ALIVE DEVICESESSION] Change the device status to Unauthorized status");
                if (wasConnected) {
                    VLOG_ERROR(logPrefix.c_str(), "[KEEP ALIVE DEVICESESSION] Proceed to disconnect.");
                    disconnect(DisconnectedWithUnauthorized);
                }
            }
            StartKeepAliveTimer(kAuthRetrySeconds);
            return;
        }
        if (status != DisconnectedWithError) {
            VLOG_ERROR(logPrefix.c_str(),
                       "[KEEP ALIVE DEVICESESSION] Change the device status to DisconnectedWithError status");
            if (wasConnected) {
                VLOG_ERROR(logPrefix.c_str(), "[KEEP ALIVE DEVICESESSION] Proceed to disconnect.");
                disconnect(DisconnectedWithError);
            }
        }
        StartKeepAliveTimer(0);
        return;
    }
    VLOG_INFO(logPrefix.c_str(), "[KEEP ALIVE DEVICESESSION] Connected");
    const auto& connected = static_cast<const DeviceConnectResponse&>(*response);
    auto event = makeStatusEvent();
    event->deviceStatus = connected.deviceStatus;
    event->device = connected.device;
    event->profileInfo = connected.deviceProfileInfo;
    eventHandler(event);
    StartKeepAliveTimer(0);
}

} // namespace Vantora::Device
