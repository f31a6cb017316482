#include "CoreServiceDispatch.h"

#include "LiveProfileChoice.h"
#include "MediaSession.h"
#include "UserSession.h"
#include "database/DatabaseManager.h"

#include "DeviceRequests.h"

// Media open, close and control: routed to the device's client like every device operation,
// with the work of the service around them. Each open stream has a media session in the
// user session, keyed by the caller's media id, whose frame handler stands in front of the
// caller's so that the watched range reaches the audit log; a play position is a seek of it.
// The user session and its media sessions are touched on the strand only: every device
// answer is brought back there before anything else.
namespace Vantora::Core {
namespace {

constexpr const char* kPrefix = kServicePrefix;

// A device that answers nothing sensible still gives the caller a record to read.
std::shared_ptr<ResponseBase> OrNoResponse(const std::shared_ptr<ResponseBase>& response) {
    if (response) {
        return response;
    }
    auto answer = std::make_shared<ResponseBase>();
    answer->errorCode = NoResponse;
    return answer;
}

} // namespace

void CoreService::DeviceMediaOpen(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    VLOG_DEBUG(kPrefix, "DeviceMediaOpen(), deviceUUID={}", DeviceIdOf(request));
    dispatchRequest<Device::DeviceMediaOpenRequest, ResponseBase>(
        "DeviceMediaOpen", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<Device::DeviceMediaOpenRequest>& open, const ResponseHandler& completion) {
            Device::MediaRequestInfo& info = open->mediaRequestInfo;
            const Device::Device device = m_databaseManager->GetDevice(open->deviceID);
            const auto foundChannel = device.channels.find(open->channelID);
            const Device::Device::Channel channel =
                foundChannel != device.channels.end() ? foundChannel->second : Device::Device::Channel{};

            const bool live = info.streamType == Device::LiveHigh || info.streamType == Device::LiveLow;
            if (live && info.profileId.empty()) {
                info.profileId = LiveOpenProfile(*m_databaseManager, device.deviceType, channel, info.streamType);
                VLOG_DEBUG(kPrefix,
                           "Set profile ID for Live streamming, deviceID={}, channelID={}, mediaID={}, profileId={}, "
                           "high={}, low={}",
                           open->deviceID, open->channelID, open->mediaID, info.profileId, channel.highProfile,
                           channel.lowProfile);
                if (info.profileId.empty()) {
                    postToStrand([completion] {
                        VLOG_ERROR(kPrefix, "Set profile ID for Live streamming, find fail real profile");
                        safeResponseHandler(makeAnswer<ResponseBase>(NetworkError), completion);
                    });
                    return;
                }
            }

            // Only what the user may watch, play back or export is opened.
            const ErrorCode access = m_session->CheckMediaAuthority(info.streamType, open->deviceID, open->channelID);
            if (access != NoError) {
                VLOG_WARN(kPrefix, "DeviceMediaOpen() refused, deviceUUID={}, channelID={}, streamType={}",
                          open->deviceID, open->channelID, static_cast<int>(info.streamType));
                safeResponseHandler(makeAnswer<ResponseBase>(access), completion);
                return;
            }

            const std::string mediaID = open->mediaID;
            const std::shared_ptr<MediaSession> session = m_session->CreateMediaSession(mediaID);
            session->Open(info.streamType, static_cast<std::uint32_t>(info.trackId), open->deviceID, open->channelID,
                          info.mediaStreamHandler);
            info.mediaStreamHandler = session->GetMediaSourceFrameHandler();

            std::weak_ptr<MediaSession> opened = session;
            getDevice(open->deviceID)
                ->DeviceMediaOpen(open, weak_callback(weak_from_this(), [this, mediaID, opened, completion](
                                                                            const std::shared_ptr<ResponseBase>& answer) {
                    postToStrand([this, mediaID, opened, completion, answer] {
                        const std::shared_ptr<ResponseBase> response = OrNoResponse(answer);
                        // Only this open's own session goes: a later open of the same id
                        // may have replaced it meanwhile.
                        const auto current = m_session->GetMediaSession(mediaID);
                        if (response->errorCode != NoError && current && current == opened.lock()) {
                            m_session->DeleteMediaSession(mediaID);
                        }
                        safeResponseHandler(response, completion);
                    });
                }));
        });
}

void CoreService::DeviceMediaClose(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    VLOG_DEBUG(kPrefix, "DeviceMediaClose(), deviceUUID={}", DeviceIdOf(request));
    dispatchRequest<Device::DeviceMediaCloseRequest, ResponseBase>(
        "DeviceMediaClose", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<Device::DeviceMediaCloseRequest>& close, const ResponseHandler& completion) {
            const std::string mediaID = close->mediaID;
            const bool exportFailed = close->exportFailed;
            getDevice(close->deviceID)
                ->DeviceMediaClose(close, weak_callback(weak_from_this(), [this, mediaID, exportFailed, completion](
                                                                              const std::shared_ptr<ResponseBase>& answer) {
                    postToStrand([this, mediaID, exportFailed, completion, answer] {
                        // Whatever the device answered, the stream is over for the user.
                        if (const auto session = m_session->GetMediaSession(mediaID)) {
                            session->Close(exportFailed);
                            m_session->DeleteMediaSession(mediaID);
                        }
                        safeResponseHandler(OrNoResponse(answer), completion);
                    });
                }));
        });
}

void CoreService::DeviceMediaControl(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    VLOG_DEBUG(kPrefix, "DeviceMediaControl(), deviceUUID={}", DeviceIdOf(request));
    dispatchRequest<Device::DeviceMediaControlRequest, ResponseBase>(
        "DeviceMediaControl", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<Device::DeviceMediaControlRequest>& control, const ResponseHandler& completion) {
            const std::string mediaID = control->mediaID;
            bool seek = false;
            // A seek reaches the service as a play at the new position.
            if (control->controlType == Device::ControlType::Play) {
                if (const auto session = m_session->GetMediaSession(mediaID)) {
                    session->Seek(control->time);
                    seek = true;
                }
            }
            getDevice(control->deviceID)
                ->DeviceMediaControl(control, weak_callback(weak_from_this(), [this, mediaID, seek, completion](
                                                                                  const std::shared_ptr<ResponseBase>& answer) {
                    postToStrand([this, mediaID, seek, completion, answer] {
                        if (seek) {
                            if (const auto session = m_session->GetMediaSession(mediaID)) {
                                session->OnSeek();
                            }
                        }
                        safeResponseHandler(OrNoResponse(answer), completion);
                    });
                }));
        });
}

} // namespace Vantora::Core
