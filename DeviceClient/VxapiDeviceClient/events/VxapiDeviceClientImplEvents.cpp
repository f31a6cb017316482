// The event stream's configuration-change notices: coalescing, the batch of reloads and
// its ending; and the dispatchers the event session is given.
#include "VxapiDeviceClientImpl.h"

#include "CgiKeys.h"
#include "ConfigUriFlags.h"
#include "EventStatusDispatcher.h"
#include "Logging.h"
#include "SchemaBasedEventStatusDispatcher.h"
#include "WeakCallback.h"

#include <boost/asio/dispatch.hpp>

namespace Vantora::Device {

namespace asio = boost::asio;

namespace {

constexpr long long kConfigUriCoalesceMsec = 500;

struct DispatchStep {
    std::uint32_t flag;
    const char* name;
    void (VxapiDeviceClientImpl::*reload)(const std::shared_ptr<ConfigUriComposer>&, std::uint32_t);
};

// The order in which a batch reads its views (not the bit order).
const DispatchStep kDispatchOrder[] = {
    {CONFIG_URI_CHANGED_ATTRIBUTE, "CONFIG_URI_CHANGED_ATTRIBUTE", &VxapiDeviceClientImpl::reloadAttribute},
    {CONFIG_URI_CHANGED_SYSTEM_DATE, "CONFIG_URI_CHANGED_SYSTEM_DATE", &VxapiDeviceClientImpl::reloadSystemDate},
    {CONFIG_URI_CHANGED_RECORDING_GENERAL, "CONFIG_URI_CHANGED_RECORDING_GENERAL",
     &VxapiDeviceClientImpl::reloadRecordingGeneral},
    {CONFIG_URI_CHANGED_MEDIA_VIDEOPROFILE, "CONFIG_URI_CHANGED_MEDIA_VIDEOPROFILE",
     &VxapiDeviceClientImpl::reloadMediaVideoProfile},
    {CONFIG_URI_CHANGED_MEDIA_VIDEOSOURCE, "CONFIG_URI_CHANGED_MEDIA_VIDEOSOURCE",
     &VxapiDeviceClientImpl::reloadMediaVideoSource},
    {CONFIG_URI_CHANGED_MEDIA_VIDEOPROFILEPOLICY, "CONFIG_URI_CHANGED_MEDIA_VIDEOPROFILEPOLICY",
     &VxapiDeviceClientImpl::reloadMediaVideoProfilePolicy},
    {CONFIG_URI_CHANGED_RECORDING_STORAGE, "CONFIG_URI_CHANGED_RECORDING_STORAGE",
     &VxapiDeviceClientImpl::reloadRecordingStorage},
    {CONFIG_URI_NETWORK_RTSP, "CONFIG_URI_NETWORK_RTSP", &VxapiDeviceClientImpl::reloadNetworkRtsp},
};

} // namespace

std::shared_ptr<IEventStatusDispatcher> makeEventStatusDispatcher(bool schemaBased, const std::string& logPrefix) {
    if (schemaBased) {
        return std::make_shared<SchemaBasedEventStatusDispatcher>(logPrefix);
    }
    return std::make_shared<EventStatusDispatcher>(logPrefix);
}

void VxapiDeviceClientImpl::changeConfigUri(const std::string& configUri) {
    VLOG_DEBUG(logPrefix.c_str(), "[CONFIG] changeConfigUri : {}", configUri);
    if (!m_isConnectionCompleted) {
        VLOG_DEBUG(logPrefix.c_str(),
                   "[CONFIG] device connection is not completed, discard changeConfigUri, configUri : {}", configUri);
        return;
    }
    const auto entry = g_configUriMap.find(configUri);
    if (entry == g_configUriMap.end()) {
        return;
    }
    m_configUriFlags |= entry->second;
    StartChangeConfigUriTimer(kConfigUriCoalesceMsec);
}

void VxapiDeviceClientImpl::StartChangeConfigUriTimer(long long milliseconds) {
    m_configUriTimer.cancel();
    m_configUriTimer.expires_after(std::chrono::milliseconds(milliseconds));
    std::weak_ptr<VxapiDeviceClientImpl> weak = weak_from_this();
    m_configUriTimer.async_wait([weak](const boost::system::error_code& error) {
        auto self = weak.lock();
        if (error || !self) {
            return;
        }
        asio::dispatch(self->strand, weak_callback(weak, [client = self.get()] {
                           VLOG_DEBUG(client->logPrefix.c_str(), "[CONFIG] START REBUILD OBJECT INFORMATION >>");
                           // The batch works on its own copy: notices from now on make the next one.
                           const std::uint32_t flags = client->m_configUriFlags;
                           client->m_configUriFlags = 0;
                           client->dispatchConfigUri(std::make_shared<ConfigUriComposer>(), flags);
                       }));
    });
}

void VxapiDeviceClientImpl::StopChangeConfigUriTimer() {
    asio::dispatch(strand, weak_callback(weak_from_this(), [this] {
                       m_configUriTimer.cancel();
                       m_configUriFlags = 0;
                   }));
}

void VxapiDeviceClientImpl::dispatchConfigUri(const std::shared_ptr<ConfigUriComposer>& composer,
                                              unsigned int flags) {
    VLOG_DEBUG(logPrefix.c_str(), "[CONFIG] REBUILD OBJECT INFORMATION, cap={}", flags);
    for (const auto& step : kDispatchOrder) {
        if ((flags & step.flag) != 0) {
            VLOG_DEBUG(logPrefix.c_str(), "[CONFIG] {}", step.name);
            (this->*step.reload)(composer, flags & ~step.flag);
            return;
        }
    }
    if (flags != 0) {
        VLOG_DEBUG(logPrefix.c_str(), "[CONFIG] discard unknown config uri, {}", flags);
    }
    endConfigUriBatch(composer);
}

void VxapiDeviceClientImpl::endConfigUriBatch(const std::shared_ptr<ConfigUriComposer>& composer) {
    if (composer->rtspPort) {
        // The port's presence decides, not its value: a reconnect reads everything afresh.
        VLOG_DEBUG(logPrefix.c_str(), "[CONFIG] DEVICE RTSP PORT CHANGED EVENT, RECONNECT DEVICE");
        disconnect(DisconnectedWithError);
        return;
    }
    if (!composer->updated) {
        return;
    }
    VLOG_DEBUG(logPrefix.c_str(), "[CONFIG] START REBUILD OBJECT COMPOSER");
    const ConfigUriEvents events = objectComposer->rebuildDeviceWithConfigUri(composer);
    if (events.deviceStatusEvent) {
        VLOG_DEBUG(logPrefix.c_str(), "[CONFIG] NEW DEVICE STATUS EVENT");
        eventHandler(events.deviceStatusEvent);
        return;
    }
    if (events.channelStatusEvent) {
        VLOG_DEBUG(logPrefix.c_str(), "[CONFIG] NEW CHANNELS STATUS EVENT");
        eventHandler(events.channelStatusEvent);
    }
    if (events.profileInfoEvent) {
        VLOG_DEBUG(logPrefix.c_str(), "[CONFIG] NEW PROFILE INFO EVENT");
        eventHandler(events.profileInfoEvent);
    }
}

void VxapiDeviceClientImpl::streamEventHandler(const std::shared_ptr<DeviceEventBase>& event) {
    if (event->EventTypeId() == DeviceAlarmEvent::TypeId) {
        // The service looks the channel up among the device's channels; a number beyond them
        // is a broken or hostile device, never a channel to report on.
        const auto& channelID = static_cast<const DeviceAlarmEvent&>(*event).channelID;
        const int channels = objectComposer->attributes().maxChannel;
        int number = 0;
        if (!channelID.empty() && (!CgiKeys::leadingInt(channelID, number) || number < 1 || number > channels)) {
            VLOG_WARN(logPrefix.c_str(), "Invalid value ChannelID={}, limit={}", channelID, channels);
            return;
        }
    }
    eventHandler(event);
}

// ---- reloads ------------------------------------------------------------------------

void VxapiDeviceClientImpl::sendReload(const char* failureText, const std::shared_ptr<BaseCommand>& command,
                                       const std::shared_ptr<ConfigUriComposer>& composer,
                                       std::uint32_t remainingFlags, std::function<void()> store) {
    // asyncRequest calls one of the two, on the strand and only while this client exists.
    auto onFailure = [this, composer, remainingFlags, failureText](const std::shared_ptr<ResponseBase>&) {
        VLOG_DEBUG(logPrefix.c_str(), "{}", failureText);
        dispatchConfigUri(composer, remainingFlags);
    };
    auto onSuccess = [this, composer, remainingFlags, store = std::move(store)] {
        store();
        dispatchConfigUri(composer, remainingFlags);
    };
    asyncRequest(commandSession, command, onFailure, onSuccess, AsyncRequestType::Get, false, nullptr);
}

void VxapiDeviceClientImpl::reloadAttribute(const std::shared_ptr<ConfigUriComposer>& composer,
                                            std::uint32_t remainingFlags) {
    VLOG_DEBUG(logPrefix.c_str(), "[CONFIG] reloadAttribute()");
    auto command = std::make_shared<AttributesParser>(logPrefix, std::make_shared<ResponseBase>());
    sendReload("[CONFIG] AttributesParser failed", command, composer, remainingFlags, [composer, command] {
        composer->updated = true;
        composer->attributes = command->result;
    });
}

void VxapiDeviceClientImpl::reloadSystemDate(const std::shared_ptr<ConfigUriComposer>& composer,
                                             std::uint32_t remainingFlags) {
    VLOG_DEBUG(logPrefix.c_str(), "[CONFIG] reloadSystemDate()");
    auto command = std::make_shared<SystemDateView>(logPrefix);
    sendReload("[CONFIG] SystemDateView failed", command, composer, remainingFlags, [composer, command] {
        composer->updated = true;
        composer->systemDateView = command->viewResult;
    });
}

void VxapiDeviceClientImpl::reloadRecordingGeneral(const std::shared_ptr<ConfigUriComposer>& composer,
                                                   std::uint32_t remainingFlags) {
    VLOG_DEBUG(logPrefix.c_str(), "[CONFIG] reloadRecordingGeneral()");
    auto command = std::make_shared<RecordingGeneralView>(logPrefix, std::make_shared<ResponseBase>(), false, false);
    sendReload("[CONFIG] RecordingGeneralView failed", command, composer, remainingFlags, [composer, command] {
        composer->updated = true;
        composer->recordingGeneralView = command->viewResult;
    });
}

void VxapiDeviceClientImpl::reloadMediaVideoProfile(const std::shared_ptr<ConfigUriComposer>& composer,
                                                    std::uint32_t remainingFlags) {
    VLOG_DEBUG(logPrefix.c_str(), "[CONFIG] reloadMediaVideoProfile()");
    auto command = std::make_shared<MediaVideoProfileView>(logPrefix, std::make_shared<ResponseBase>(), false, true);
    sendReload("[CONFIG] MediaVideoProfileView failed", command, composer, remainingFlags, [composer, command] {
        composer->updated = true;
        composer->videoProfileView = command->viewResult;
    });
}

void VxapiDeviceClientImpl::reloadMediaVideoSource(const std::shared_ptr<ConfigUriComposer>& composer,
                                                   std::uint32_t remainingFlags) {
    VLOG_DEBUG(logPrefix.c_str(), "[CONFIG] reloadMediaVideoSource()");
    auto command = std::make_shared<MediaVideoSourceView>(logPrefix);
    sendReload("[CONFIG] MediaVideoSourceView failed", command, composer, remainingFlags, [composer, command] {
        composer->updated = true;
        composer->videoSourceView = command->viewResult;
    });
}

void VxapiDeviceClientImpl::reloadMediaVideoProfilePolicy(const std::shared_ptr<ConfigUriComposer>& composer,
                                                          std::uint32_t remainingFlags) {
    VLOG_DEBUG(logPrefix.c_str(), "[CONFIG] reloadMediaVideoProfilePolicy()");
    auto command =
        std::make_shared<MediaVideoProfilePolicyView>(logPrefix, std::make_shared<ResponseBase>(), std::string());
    sendReload("[CONFIG] MediaVideoProfilePolicyView failed", command, composer, remainingFlags,
               [composer, command] {
                   composer->updated = true;
                   composer->videoProfilePolicyView = command->viewResult;
               });
}

void VxapiDeviceClientImpl::reloadRecordingStorage(const std::shared_ptr<ConfigUriComposer>& composer,
                                                   std::uint32_t remainingFlags) {
    VLOG_DEBUG(logPrefix.c_str(), "[CONFIG] reloadRecordingStorage()");
    auto command = std::make_shared<RecordingStorageView>(logPrefix, std::make_shared<ResponseBase>(), false, false);
    sendReload("[CONFIG] RecordingStorageView failed", command, composer, remainingFlags, [composer, command] {
        composer->updated = true;
        composer->recordingStorageView = command->viewResult;
    });
}

void VxapiDeviceClientImpl::reloadNetworkRtsp(const std::shared_ptr<ConfigUriComposer>& composer,
                                              std::uint32_t remainingFlags) {
    VLOG_DEBUG(logPrefix.c_str(), "[CONFIG] reloadNetworkRtsp()");
    auto command = std::make_shared<NetworkRtspView>(logPrefix);
    sendReload("[CONFIG] NetworkRtspView failed", command, composer, remainingFlags,
               [composer, command] { composer->rtspPort = command->rtspPort; });
}

} // namespace Vantora::Device
