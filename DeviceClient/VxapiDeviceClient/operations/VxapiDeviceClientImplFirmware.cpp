// Firmware update: one upload on the transfer session, answered once per progress report.
#include "VxapiDeviceClientImpl.h"

#include "ConstantTables.h"
#include "DeviceEvents.h"
#include "FirmwareCgi.h"
#include "Logging.h"
#include "WeakCallback.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace Vantora::Device {

namespace asio = boost::asio;

// The one update request that has not had its last answer yet.
struct VxapiDeviceClientImpl::FirmwareUpdateRun {
    Callback handler;
    bool finished = false;
};

namespace {

std::int64_t nowMsec() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool canReadFile(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    return in.is_open() && in.good();
}

} // namespace

void VxapiDeviceClientImpl::DeviceFirmwareUpdate(const std::shared_ptr<DeviceFirmwareUpdateRequest>& request,
                                                 const Callback& handler) {
    asio::dispatch(strand, weak_callback(weak_from_this(), [this, request, handler] {
                       if (request->stop) {
                           stopFirmwareUpdate();
                       } else {
                           startFirmwareUpdate(request, handler);
                       }
                   }));
}

void VxapiDeviceClientImpl::stopFirmwareUpdate() {
    VLOG_DEBUG(logPrefix.c_str(), "DeviceFirmwareUpdate stop");
    if (!m_firmwareRun) {
        // Closing the transfer session now would end a backup or restore instead.
        VLOG_INFO(logPrefix.c_str(), "DeviceFirmwareUpdate stop: no update is running");
        return;
    }
    fwupdateStopRequested = true;
    transferSession->Close();
}

void VxapiDeviceClientImpl::startFirmwareUpdate(const std::shared_ptr<DeviceFirmwareUpdateRequest>& request,
                                                const Callback& handler) {
    VLOG_DEBUG(logPrefix.c_str(), "DeviceFirmwareUpdate start");
    auto refuse = [&](ErrorCode code) {
        auto response = std::make_shared<DeviceFirmwareUpdateResponse>();
        response->errorCode = code;
        if (handler) {
            handler(response);
        }
    };
    if (m_firmwareRun) {
        // Closing the running upload would leave the device half-updated.
        VLOG_WARN(logPrefix.c_str(), "Refused while a firmware update is in progress");
        refuse(InvalidRequest);
        return;
    }
    // Nothing is stopped or announced for an update that cannot start.
    if (objectComposer->status().status != Connected) {
        VLOG_ERROR(logPrefix.c_str(), "DeviceFirmwareUpdate: the device is not connected");
        refuse(NetworkError);
        return;
    }
    if (!canReadFile(request->filePath)) {
        VLOG_ERROR(logPrefix.c_str(), "Can not open upload filestream, path={}", request->filePath);
        refuse(NetworkError);
        return;
    }

    eventSessionEnabled = false;
    eventSessionAlive = false;
    eventSession->Close();
    transferSession->Close();
    m_firmwareSettleTimer.cancel();
    m_isFwupdating = true;
    fwupdateStopRequested = false;
    closeAllMediaSession();
    sendFirmwareUpdateAlarm();

    auto run = std::make_shared<FirmwareUpdateRun>();
    run->handler = handler;
    m_firmwareRun = run;
    VLOG_DEBUG(logPrefix.c_str(), "DeviceFirmwareUpdate prev asyncRequest");
    auto command = std::make_shared<SystemFirmwareUpdateControl>(logPrefix, request);
    auto onAnswer = [this, run](const std::shared_ptr<ResponseBase>& response) { onFirmwareAnswer(run, response); };
    asyncRequest(transferSession, command, onAnswer, nullptr, AsyncRequestType::PostUpdateFirmware, false, nullptr);
}

void VxapiDeviceClientImpl::onFirmwareAnswer(const std::shared_ptr<FirmwareUpdateRun>& run,
                                             const std::shared_ptr<ResponseBase>& response) {
    if (run->finished) {
        VLOG_DEBUG(logPrefix.c_str(), "DeviceFirmwareUpdate Response !m_isFwupdating!!");
        return;
    }
    // The last answer of a run: it always says that nothing follows.
    auto finish = [&](bool restartEvents) {
        run->finished = true;
        if (m_firmwareRun == run) {
            m_firmwareRun.reset();
        }
        m_isFwupdating = false;
        fwupdateStopRequested = false;
        response->isContinue = false;
        if (restartEvents && objectComposer->status().status == Connected) {
            startEventSession();
        }
        if (run->handler) {
            run->handler(response);
        }
    };
    if (fwupdateStopRequested) {
        response->errorCode = FwupdateCanceled;
        VLOG_DEBUG(logPrefix.c_str(), "DeviceFirmwareUpdate Response canceled!!");
        finish(true);
        return;
    }
    if (!m_isFwupdating) {
        // The client let go of the device while the update ran.
        if (response->errorCode == NoError) {
            response->errorCode = NetworkError;
        }
        VLOG_DEBUG(logPrefix.c_str(), "DeviceFirmwareUpdate fail!! - {}", static_cast<int>(response->errorCode));
        finish(false);
        return;
    }
    if (response->errorCode != NoError) {
        VLOG_DEBUG(logPrefix.c_str(), "DeviceFirmwareUpdate fail!! - {}", static_cast<int>(response->errorCode));
        finish(true);
        return;
    }
    if (!response->isContinue) {
        // The device's reply is over. A device that reboots ends the update state at its
        // reconnect; one that does not would otherwise refuse media and stay silent for good.
        run->finished = true;
        m_firmwareRun.reset();
        armFirmwareSettle();
    }
    if (run->handler) {
        run->handler(response);
    }
}

void VxapiDeviceClientImpl::SetFirmwareSettleBound(std::chrono::milliseconds bound) {
    asio::dispatch(strand, weak_callback(weak_from_this(), [this, bound] { m_firmwareSettleBound = bound; }));
}

void VxapiDeviceClientImpl::armFirmwareSettle() {
    m_firmwareSettleTimer.expires_after(m_firmwareSettleBound);
    std::weak_ptr<VxapiDeviceClientImpl> weak = weak_from_this();
    m_firmwareSettleTimer.async_wait([weak](const boost::system::error_code& ec) {
        if (ec) {
            return;
        }
        if (auto self = weak.lock()) {
            asio::post(self->strand, weak_callback(weak, [self = self.get()] { self->settleFirmwareUpdate(); }));
        }
    });
}

void VxapiDeviceClientImpl::settleFirmwareUpdate() {
    // A reconnect, a disconnect or a new update has settled the state already.
    if (!m_isFwupdating || m_firmwareRun) {
        return;
    }
    VLOG_INFO(logPrefix.c_str(), "DeviceFirmwareUpdate: no reconnect after the update; media and events resume");
    m_isFwupdating = false;
    fwupdateStopRequested = false;
    if (objectComposer->status().status == Connected) {
        startEventSession();
    }
}

void VxapiDeviceClientImpl::sendFirmwareUpdateAlarm() {
    auto event = std::make_shared<DeviceAlarmEvent>();
    event->serviceUtcTimeMsec = nowMsec();
    event->deviceID = objectComposer->device().deviceID;
    event->deviceUtcTimeMsec = 0;
    event->type = Core::EventTypeNames::ServiceSystemEventNames::FirmwareUpgrade;
    event->isDevice = true;
    event->isChannel = false;
    event->data = true;
    VLOG_DEBUG(logPrefix.c_str(), "DeviceAlarm : {}", event->ToString());
    eventHandler(event);
}

} // namespace Vantora::Device
