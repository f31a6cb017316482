#include "MediaAgent.h"

#include "Logging.h"
#include "RtspClient.h"
#include "RtspLogMask.h"
#include "WeakCallback.h"

namespace Vantora::Device {

namespace {

constexpr const char* kLog = "[M-AGENT] ";

} // namespace

MediaAgent::MediaAgent(boost::asio::io_context& streaming, const std::string& device, const std::string& channel,
                       StreamType stream, const std::string& profile, const std::string& session)
    : rtspClient(std::make_shared<Rtsp::RtspClient>(streaming)),
      deviceID(device),
      channelID(channel),
      streamType(stream),
      profileID(profile),
      sessionID(session) {
    VLOG_DEBUG(kLog, "MediaAgent() new instance :: deviceID={}, channelID={}, profileId={}, streamType={}, sessionID={}",
               deviceID, channelID, profileID, static_cast<int>(streamType), sessionID);
}

MediaAgent::~MediaAgent() {
    VLOG_DEBUG(kLog,
               "~MediaAgent() destroy instance :: deviceID={}, channelID={}, profileId={}, streamType={}, sessionID={}",
               deviceID, channelID, profileID, static_cast<int>(streamType), sessionID);
}

void MediaAgent::close() {
    VLOG_DEBUG(kLog, "close() :: deviceID={}, channelID={}, profileId={}, streamType={}, sessionID={}", deviceID,
               channelID, profileID, static_cast<int>(streamType), sessionID);
    ClearMediaStreamHandler();
    if (!mediaOpenResponseHandlers.empty()) {
        CallbackMediaOpenResponse(NetworkError);
    }
    rtspClient->Close();
}

void MediaAgent::ClearMediaStreamHandler() {
    std::lock_guard<std::recursive_mutex> lock(handlerMutex);
    mediaStreamHandlers.clear();
    VLOG_DEBUG(kLog, "ClearMediaStreamHandler(), deviceID={}, channelID={}, profileID={}, sessionID={}", deviceID,
               channelID, profileID, sessionID);
}

void MediaAgent::SetMediaDisconnectedHandler(const std::function<void(const std::string&)>& handler) {
    mediaDisconnectedHandler = handler;
}

void MediaAgent::SetTlsVerifier(std::shared_ptr<Rtsp::RtspTlsVerifier> verifier) { tlsVerifier = std::move(verifier); }

bool MediaAgent::IsSameMedia(const std::string& channel, StreamType stream, const std::string& profile,
                             const std::string& session) const {
    return channelID == channel && streamType == stream && profileID == profile && sessionID == session;
}

void MediaAgent::AddMediaStreamHandler(std::string mediaID, const MediaStreamHandler& handler) {
    std::lock_guard<std::recursive_mutex> lock(handlerMutex);
    mediaStreamHandlers.erase(mediaID);
    VLOG_DEBUG(kLog, "AddMediaStreamHandler() deviceID={}, channelID={}, profileID={}, mediaUUID={}, sessionID={}",
               deviceID, channelID, profileID, mediaID, sessionID);
    mediaStreamHandlers.emplace(std::move(mediaID), handler);
}

void MediaAgent::RemoveMediaStreamHandler(std::string mediaID, bool& emptied) {
    std::lock_guard<std::recursive_mutex> lock(handlerMutex);
    const auto found = mediaStreamHandlers.find(mediaID);
    if (found != mediaStreamHandlers.end()) {
        VLOG_DEBUG(kLog, "RemoveMediaStreamHandler() deviceID={}, channelID={}, profileID={}, sessionID={}, mediaUUID={}",
                   deviceID, channelID, profileID, sessionID, mediaID);
        mediaStreamHandlers.erase(found);
    }
    emptied = mediaStreamHandlers.empty();
}

bool MediaAgent::CheckMediaUUID(const std::string& mediaID) {
    std::lock_guard<std::recursive_mutex> lock(handlerMutex);
    return mediaStreamHandlers.count(mediaID) != 0;
}

std::vector<std::string> MediaAgent::MediaIds() {
    std::lock_guard<std::recursive_mutex> lock(handlerMutex);
    std::vector<std::string> ids;
    ids.reserve(mediaStreamHandlers.size());
    for (const auto& entry : mediaStreamHandlers) {
        ids.push_back(entry.first);
    }
    return ids;
}

void MediaAgent::AddMediaOpenResponseHandler(const ResponseHandler& completion) {
    mediaOpenResponseHandlers.push_back(completion);
}

void MediaAgent::CallbackMediaOpenResponse(ErrorCode code) {
    auto response = std::make_shared<ResponseBase>();
    response->errorCode = code;
    // Taken out first: a completion may open the same stream again.
    auto waiting = std::move(mediaOpenResponseHandlers);
    mediaOpenResponseHandlers.clear();
    for (const auto& completion : waiting) {
        if (completion) {
            completion(response);
        }
    }
}

void MediaAgent::RtspClientInitPlay(Rtsp::RtspPlayControlType type, Rtsp::TransportMethod transport, std::string url,
                                    const std::string& user, const std::string& password,
                                    std::optional<Rtsp::RtspPlaybackParam> param,
                                    const Rtsp::RtspResponseCallback& completion) {
    transportMethod = transport;
    rtspClient->Initialize(type, url, transport, user, password, 10, "");
    if (tlsVerifier) {
        rtspClient->SetTlsVerifier(tlsVerifier);
    }
    std::weak_ptr<MediaAgent> weak = weak_from_this();
    const std::string logUrl = Rtsp::MaskRtspLog(url);
    rtspClient->SetIntermediateCallback(
        weak_callback(weak,
                      [this, logUrl](const std::shared_ptr<Rtsp::RtspEvent>& event) {
                          const int eventType = event ? event->eventType : 0;
                          VLOG_DEBUG(kLog,
                                     "RTSP EVENT OCCURRED :: deviceID={}, channelID={}, profileID={}, sessionID={}, "
                                     "eventType={}, url={}",
                                     deviceID, channelID, profileID, sessionID, eventType, logUrl);
                          if (eventType == 0) {
                              OnDisconnected();
                          }
                      }),
        weak_callback(weak, [this](const std::shared_ptr<Media::MediaSourceFrameBase>& frame) {
            CallbackMediaStream(frame);
        }));

    Rtsp::RtspSetupParam setup;
    setup.video = true;
    setup.audio = true;
    rtspClient->Setup(setup, weak_callback(weak, [this, weak, param, completion](
                                                    const std::shared_ptr<Rtsp::RtspResponse>& response) {
                          if (!response || !response->isSuccess) {
                              if (completion) {
                                  completion(response);
                              }
                              return;
                          }
                          rtspClient->Play(param, weak_callback(weak, [completion](
                                                                          const std::shared_ptr<Rtsp::RtspResponse>& r) {
                                               if (completion) {
                                                   completion(r);
                                               }
                                           }));
                      }));
}

void MediaAgent::RtspClientPlayControl(ControlType controlType, Rtsp::RtspPlaybackParam param,
                                       const Rtsp::RtspResponseCallback& completion) {
    auto reply = weak_callback(weak_from_this(), [this, completion](const std::shared_ptr<Rtsp::RtspResponse>& response) {
        // A control that finds the connection gone is the drop of the stream: no event
        // follows it, since a request was waiting.
        if (response && response->statusCode == Rtsp::kStatusConnectionClosed) {
            OnDisconnected();
        }
        if (completion) {
            completion(response);
        }
    });
    if (controlType != ControlType::Pause) {
        VLOG_DEBUG(kLog, "RtspClientPlayControl()::PLAY, deviceID={}, channelID={}, profileID={}, sessionID={}",
                   deviceID, channelID, profileID, sessionID);
        // A run of steps in one direction moves one second per step from the last one.
        if (controlType == lastControlType) {
            if (controlType == ControlType::StepBackward) {
                param.startTime = lastPlayTime - 1;
            } else if (controlType == ControlType::StepForward) {
                param.startTime = lastPlayTime + 1;
            }
        }
        rtspClient->Play(param, reply);
    } else {
        VLOG_DEBUG(kLog, "RtspClientPlayControl()::PAUSE, deviceID={}, channelID={}, profileID={}, sessionID={}",
                   deviceID, channelID, profileID, sessionID);
        rtspClient->Pause(reply);
    }
    lastControlType = controlType;
    lastPlayTime = param.startTime;
}

void MediaAgent::CallbackMediaStream(const std::shared_ptr<Media::MediaSourceFrameBase>& frame) {
    std::lock_guard<std::recursive_mutex> lock(handlerMutex);
    for (const auto& entry : mediaStreamHandlers) {
        if (entry.second) {
            entry.second(frame);
        }
    }
}

void MediaAgent::OnDisconnected() {
    // Reported once: a connection drops only once, whichever way it shows.
    if (disconnected.exchange(true)) {
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(handlerMutex);
    if (!mediaDisconnectedHandler) {
        return;
    }
    // Copied: a handler may remove entries.
    const std::vector<std::string> ids = MediaIds();
    for (const auto& id : ids) {
        mediaDisconnectedHandler(id);
    }
}

} // namespace Vantora::Device
