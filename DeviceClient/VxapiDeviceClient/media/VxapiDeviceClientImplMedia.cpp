// Media streams of a device: open, close and play control, one MediaAgent per distinct
// stream, the recorder's media session keys and the drop report.
#include "VxapiDeviceClientImpl.h"

#include "DeviceEvents.h"
#include "DeviceRtspTlsVerifier.h"
#include "Logging.h"
#include "MediaStreamRules.h"
#include "RtspClient.h"
#include "RtspLogMask.h"
#include "WeakCallback.h"

#include <boost/asio/post.hpp>

#include <algorithm>
#include <chrono>
#include <future>

namespace Vantora::Device {

namespace asio = boost::asio;

namespace {

void answer(const ResponseHandler& callback, ErrorCode code) {
    if (!callback) {
        return;
    }
    auto response = std::make_shared<ResponseBase>();
    response->errorCode = code;
    callback(response);
}

std::int64_t nowMsec() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

template <typename Result, typename Strand, typename Read>
Result readOnStrand(const Strand& strand, Read read) {
    if (strand.running_in_this_thread()) {
        return read();
    }
    std::promise<Result> promise;
    auto future = promise.get_future();
    asio::post(strand, [&] { promise.set_value(read()); });
    return future.get();
}

const char* boolText(bool value) { return value ? "true" : "false"; }

} // namespace

// ---- entry: every body is posted, also from the strand ----

void VxapiDeviceClientImpl::DeviceMediaOpen(const std::shared_ptr<DeviceMediaOpenRequest>& request,
                                            const Callback& callback) {
    asio::post(strand, weak_callback(weak_from_this(), [this, request, callback] { mediaOpen(request, callback); }));
}

void VxapiDeviceClientImpl::DeviceMediaClose(const std::shared_ptr<DeviceMediaCloseRequest>& request,
                                             const Callback& callback) {
    asio::post(strand, weak_callback(weak_from_this(), [this, request, callback] { mediaClose(request, callback); }));
}

void VxapiDeviceClientImpl::DeviceMediaControl(const std::shared_ptr<DeviceMediaControlRequest>& request,
                                               const Callback& callback) {
    asio::post(strand,
               weak_callback(weak_from_this(), [this, request, callback] { mediaControl(request, callback); }));
}

// ---- open ----

void VxapiDeviceClientImpl::mediaOpen(const std::shared_ptr<DeviceMediaOpenRequest>& request,
                                      const Callback& callback) {
    if (!request) {
        answer(callback, InvalidRequest);
        return;
    }
    const MediaRequestInfo& info = request->mediaRequestInfo;
    if (m_isFwupdating) {
        VLOG_DEBUG(logPrefix.c_str(), "DeviceMediaOpen() FwupdateMediaError channelID={}", request->channelID);
        answer(callback, FwupdateMediaError);
        return;
    }
    VLOG_DEBUG(logPrefix.c_str(),
               "DeviceMediaOpen(), channelID={}, mediaID={}, profileID={}, sessionID={}, isLive={}, isBackup={}",
               request->channelID, request->mediaID, info.profileId, info.sessionId,
               boolText(IsLiveStream(info.streamType)), boolText(IsBackupStream(info.streamType)));

    leaveDroppedStreams(request->mediaID);
    for (const auto& agent : mediaAgents) {
        // A dropped stream takes no new viewer: the open gets a stream of its own.
        if (!agent->IsSameMedia(request->channelID, info.streamType, info.profileId, info.sessionId) ||
            agent->IsDisconnected()) {
            continue;
        }
        agent->AddMediaStreamHandler(request->mediaID, info.mediaStreamHandler);
        if (agent->GetMediaOpenResponseHandlerCount() > 0) {
            agent->AddMediaOpenResponseHandler(callback);
        } else {
            answer(callback, NoError);
        }
        return;
    }

    bool refused = false;
    if (objectComposer->device().deviceType == Recorder && getSessionKey(info.streamType, info.sessionId).empty()) {
        VLOG_DEBUG(logPrefix.c_str(), "DeviceMediaOpen() SessionFull getSessionKey() failed");
        refused = true;
    }
    if (IsPlaybackStream(info.streamType)) {
        const int limit = objectComposer->attributes().maxPlaybackChannels;
        const int count = getPlaybackChannelCount();
        if (count >= limit) {
            VLOG_DEBUG(logPrefix.c_str(), "DeviceMediaOpen() SessionFull maxPlaybackChannels={} playbackChannelCount={}",
                       limit, count);
            refused = true;
        }
    }
    if (refused) {
        // A key the check above lent to a session that has no stream would stay lent to
        // nobody and take one of the recorder's few playback keys for good.
        checkSessionKeyRelease(info.sessionId);
        answer(callback, UserFull);
        return;
    }

    auto agent = std::make_shared<MediaAgent>(streamIoContext(), deviceId, request->channelID, info.streamType,
                                              info.profileId, info.sessionId);
    std::weak_ptr<VxapiDeviceClientImpl> weak = weak_from_this();
    // Copies: the handler runs on the RTSP client's thread, away from the strand's state.
    const std::string channelID = request->channelID;
    const std::string prefix = logPrefix;
    const std::string device = deviceId;
    agent->SetMediaDisconnectedHandler([weak, channelID, prefix, device](const std::string& mediaID) {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        VLOG_DEBUG(prefix.c_str(), "MEDIA Streaming Disconnected, channelID={}, mediaID={}", channelID, mediaID);
        auto event = std::make_shared<MediaDisconnectedEvent>();
        event->deviceID = device;
        event->channelID = channelID;
        event->mediaID = mediaID;
        event->serviceUtcTimeMsec = nowMsec();
        asio::post(self->strand, weak_callback(weak, [self = self.get(), event] { self->eventHandler(event); }));
    });
    agent->AddMediaStreamHandler(request->mediaID, info.mediaStreamHandler);
    agent->AddMediaOpenResponseHandler(callback);
    mediaAgents.push_back(agent);
    std::string channel = request->channelID;
    rtspMediaOpen(info, channel, agent);
}

void VxapiDeviceClientImpl::leaveDroppedStreams(const std::string& mediaID) {
    for (auto it = mediaAgents.begin(); it != mediaAgents.end();) {
        const auto agent = *it;
        if (!agent->IsDisconnected() || !agent->CheckMediaUUID(mediaID)) {
            ++it;
            continue;
        }
        bool emptied = false;
        agent->RemoveMediaStreamHandler(mediaID, emptied);
        if (!emptied) {
            ++it;
            continue;
        }
        agent->close();
        it = mediaAgents.erase(it);
        checkSessionKeyRelease(agent->SessionId());
    }
}

void VxapiDeviceClientImpl::rtspMediaOpen(MediaRequestInfo mediaRequestInfo, std::string& channelID,
                                          const std::shared_ptr<MediaAgent>& agent) {
    const DeviceType deviceType = objectComposer->device().deviceType;
    const MediaPlaySettings settings = PlaySettingsOf(mediaRequestInfo, deviceType);
    const Rtsp::TransportMethod transport = MediaTransport(connectInfo);
    std::string url;
    if (deviceType == Camera) {
        url = getCameraRtspUrl(mediaRequestInfo, transport, channelID);
    } else if (deviceType == Recorder) {
        url = getNvrRtspUrl(mediaRequestInfo, transport, channelID);
    }
    if (transport == Rtsp::TransportMethod::HttpsTunnel) {
        agent->SetTlsVerifier(tunnelVerifier());
    }
    std::weak_ptr<VxapiDeviceClientImpl> weak = weak_from_this();
    agent->RtspClientInitPlay(settings.controlType, transport, url, connectInfo.user, connectInfo.password,
                              settings.param, [weak, agent](const std::shared_ptr<Rtsp::RtspResponse>& response) {
                                  auto self = weak.lock();
                                  if (!self) {
                                      return;
                                  }
                                  asio::post(self->strand, weak_callback(weak, [self = self.get(), agent, response] {
                                                 self->onMediaOpened(agent, response);
                                             }));
                              });
}

void VxapiDeviceClientImpl::onMediaOpened(const std::shared_ptr<MediaAgent>& agent,
                                          const std::shared_ptr<Rtsp::RtspResponse>& response) {
    const bool success = response && response->isSuccess;
    const ErrorCode code = success ? NoError : convertRtspStatusToErrorcode(response ? response->statusCode : 0);
    agent->CallbackMediaOpenResponse(code);
    if (success) {
        return;
    }
    const auto found = std::find(mediaAgents.begin(), mediaAgents.end(), agent);
    if (found == mediaAgents.end()) {
        return;
    }
    mediaAgents.erase(found);
    VLOG_DEBUG(logPrefix.c_str(), "DeviceMediaOpen() MediaAgent Removed");
    agent->close();
    checkSessionKeyRelease(agent->SessionId());
}

std::shared_ptr<Rtsp::RtspTlsVerifier> VxapiDeviceClientImpl::tunnelVerifier() const {
    // The tunnel's certificate is judged like the HTTP transport's: against the MAC the
    // device reported and the certificate its HTTPS port showed in this connection.
    CertificateExpectation expectation;
    expectation.macAddress = objectComposer->device().macAddress;
    expectation.pinnedFingerprint = commandCertificate.fingerprint;
    return std::make_shared<DeviceRtspTlsVerifier>(expectation);
}

// ---- URLs, keys and status ----

std::string VxapiDeviceClientImpl::getCameraRtspUrl(MediaRequestInfo mediaRequestInfo,
                                                    Rtsp::TransportMethod transport, std::string& channelID) {
    return CameraRtspUrl(mediaRequestInfo, transport, channelID, connectInfo, objectComposer->device().channels.size());
}

std::string VxapiDeviceClientImpl::getNvrRtspUrl(MediaRequestInfo mediaRequestInfo, Rtsp::TransportMethod transport,
                                                 std::string& channelID) {
    const std::string key = getSessionKey(mediaRequestInfo.streamType, mediaRequestInfo.sessionId);
    const std::string url = NvrRtspUrl(mediaRequestInfo, transport, channelID, connectInfo, key,
                                       objectComposer->attributes().dualTrackRecording);
    VLOG_DEBUG(logPrefix.c_str(), "RTSP URL for NVR : {}", Rtsp::MaskRtspLog(url));
    return url;
}

std::string VxapiDeviceClientImpl::getSessionKey(StreamType streamType, std::string sessionID) {
    return PickSessionKey(*objectComposer, streamType, sessionID);
}

void VxapiDeviceClientImpl::checkSessionKeyRelease(std::string sessionID) {
    if (sessionID.empty()) {
        return;
    }
    for (const auto& agent : mediaAgents) {
        if (agent->SessionId() == sessionID) {
            return;
        }
    }
    // Only a key actually lent to the session counts as released.
    const auto& keys = objectComposer->sessionKeys();
    if (std::none_of(keys.begin(), keys.end(), [&](const DevcieSessionKey& k) { return k.sessionID == sessionID; })) {
        return;
    }
    VLOG_DEBUG(logPrefix.c_str(), "checkSessionKeyRelease() SessionKey Released");
    objectComposer->releaseSessionKey(sessionID);
}

ErrorCode VxapiDeviceClientImpl::convertRtspStatusToErrorcode(unsigned short status) {
    return RtspStatusToErrorCode(status);
}

std::shared_ptr<MediaAgent> VxapiDeviceClientImpl::getMediaAgent(const std::string& mediaID) {
    for (const auto& agent : mediaAgents) {
        if (agent->CheckMediaUUID(mediaID)) {
            return agent;
        }
    }
    return nullptr;
}

int VxapiDeviceClientImpl::getPlaybackChannelCount() {
    return static_cast<int>(
        std::count_if(mediaAgents.begin(), mediaAgents.end(), [](const auto& agent) { return agent->IsPlayback(); }));
}

// ---- close ----

void VxapiDeviceClientImpl::mediaClose(const std::shared_ptr<DeviceMediaCloseRequest>& request,
                                       const Callback& callback) {
    if (!request) {
        answer(callback, InvalidRequest);
        return;
    }
    VLOG_DEBUG(logPrefix.c_str(), "DeviceMediaClose(), channelID={}, mediaID={}", request->channelID,
               request->mediaID);
    for (auto it = mediaAgents.begin(); it != mediaAgents.end(); ++it) {
        bool emptied = false;
        (*it)->RemoveMediaStreamHandler(request->mediaID, emptied);
        if (!emptied) {
            continue;
        }
        const auto agent = *it;
        agent->close();
        mediaAgents.erase(it);
        checkSessionKeyRelease(agent->SessionId());
        answer(callback, NoError);
        return;
    }
    answer(callback, NoError);
}

// ---- play control ----

void VxapiDeviceClientImpl::mediaControl(const std::shared_ptr<DeviceMediaControlRequest>& request,
                                         const Callback& callback) {
    if (!request) {
        answer(callback, InvalidRequest);
        return;
    }
    const auto agent = getMediaAgent(request->mediaID);
    if (!agent) {
        answer(callback, InvalidRequest);
        return;
    }
    Rtsp::RtspPlaybackParam param;
    if (!ControlParamOf(request->controlType, request->speed, request->time, param)) {
        answer(callback, InvalidRequest);
        return;
    }
    switch (request->controlType) {
    case ControlType::Pause:
        VLOG_DEBUG(logPrefix.c_str(), "DeviceMediaControl() Pause, channelID={}", request->channelID);
        break;
    case ControlType::Play:
        VLOG_DEBUG(logPrefix.c_str(), "DeviceMediaControl() Play, channelID={}", request->channelID);
        break;
    case ControlType::StepForward:
        VLOG_DEBUG(logPrefix.c_str(), "DeviceMediaControl() Step Forward, channelID={}", request->channelID);
        break;
    case ControlType::StepBackward:
        VLOG_DEBUG(logPrefix.c_str(), "DeviceMediaControl() Step Backward, channelID={}", request->channelID);
        break;
    }
    // Answered on the RTSP client's thread, while the client lives.
    agent->RtspClientPlayControl(request->controlType, param,
                                 weak_callback(weak_from_this(),
                                               [callback](const std::shared_ptr<Rtsp::RtspResponse>& response) {
                                                   const bool success = response && response->isSuccess;
                                                   answer(callback, success ? NoError
                                                                            : convertRtspStatusToErrorcode(
                                                                                  response ? response->statusCode : 0));
                                               }));
}

// ---- state copies ----

std::size_t VxapiDeviceClientImpl::mediaAgentCount() const {
    return readOnStrand<std::size_t>(strand, [this] { return mediaAgents.size(); });
}

std::vector<DevcieSessionKey> VxapiDeviceClientImpl::sessionKeysInUse() const {
    return readOnStrand<std::vector<DevcieSessionKey>>(strand, [this] { return objectComposer->sessionKeys(); });
}

std::size_t VxapiDeviceClientImpl::talkClientCount() const {
    return readOnStrand<std::size_t>(strand, [this] { return talkClients.size(); });
}

} // namespace Vantora::Device
