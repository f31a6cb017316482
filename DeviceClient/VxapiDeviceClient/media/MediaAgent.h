#pragma once

#include "DeviceRequests.h"
#include "RtspTypes.h"

#include <boost/asio/io_context.hpp>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Vantora::Rtsp {
class RtspClient;
class RtspTlsVerifier;
} // namespace Vantora::Rtsp

namespace Vantora::Device {

using MediaStreamHandler = std::function<void(const std::shared_ptr<Media::MediaSourceFrameBase>&)>;

// The RTSP session of one distinct stream of a device (channel, stream type, profile and
// viewing session), shared by every viewer of it: each frame goes to every registered
// handler. Everything but the fan-out and the drop report is called on the owning device
// client's strand; those two run on the RTSP client's thread.
class MediaAgent : public std::enable_shared_from_this<MediaAgent> {
public:
    MediaAgent(boost::asio::io_context& streaming, const std::string& deviceID, const std::string& channelID,
               StreamType streamType, const std::string& profileID, const std::string& sessionID);
    ~MediaAgent();
    MediaAgent(const MediaAgent&) = delete;
    MediaAgent& operator=(const MediaAgent&) = delete;

    // Drops every frame handler, answers opens still waiting for the RTSP open with
    // NetworkError (a closed RTSP client calls nothing back), then closes the RTSP client.
    void close();
    void ClearMediaStreamHandler();
    std::shared_ptr<Rtsp::RtspClient> GetRtspClient() const { return rtspClient; }
    void SetMediaDisconnectedHandler(const std::function<void(const std::string&)>& handler);
    // The certificate checker of an HTTPS tunnel, applied when the session starts.
    void SetTlsVerifier(std::shared_ptr<Rtsp::RtspTlsVerifier> verifier);

    bool IsSameMedia(const std::string& channelID, StreamType streamType, const std::string& profileID,
                     const std::string& sessionID) const;
    void AddMediaStreamHandler(std::string mediaID, const MediaStreamHandler& handler);
    void RemoveMediaStreamHandler(std::string mediaID, bool& emptied);
    bool CheckMediaUUID(const std::string& mediaID);
    std::vector<std::string> MediaIds();

    void AddMediaOpenResponseHandler(const ResponseHandler& completion);
    int GetMediaOpenResponseHandlerCount() const { return static_cast<int>(mediaOpenResponseHandlers.size()); }
    void CallbackMediaOpenResponse(ErrorCode code);

    bool IsPlayback() const { return streamType == PlaybackHigh || streamType == PlaybackLow; }
    // True once the RTSP connection dropped: such an agent serves no new viewer.
    bool IsDisconnected() const { return disconnected.load(); }

    void RtspClientInitPlay(Rtsp::RtspPlayControlType type, Rtsp::TransportMethod transport, std::string url,
                            const std::string& user, const std::string& password,
                            std::optional<Rtsp::RtspPlaybackParam> param, const Rtsp::RtspResponseCallback& completion);
    void RtspClientPlayControl(ControlType controlType, Rtsp::RtspPlaybackParam param,
                               const Rtsp::RtspResponseCallback& completion);

    void CallbackMediaStream(const std::shared_ptr<Media::MediaSourceFrameBase>& frame);
    void OnDisconnected();

    const std::string& DeviceId() const { return deviceID; }
    const std::string& ChannelId() const { return channelID; }
    StreamType Stream() const { return streamType; }
    const std::string& ProfileId() const { return profileID; }
    const std::string& SessionId() const { return sessionID; }
    Rtsp::TransportMethod Transport() const { return transportMethod; }

private:
    std::shared_ptr<Rtsp::RtspClient> rtspClient;
    std::string deviceID;
    std::string channelID;
    StreamType streamType;
    std::string profileID;
    std::string sessionID;
    Rtsp::TransportMethod transportMethod = Rtsp::TransportMethod::TcpInterleaved;
    ControlType lastControlType = ControlType::Pause;
    std::int64_t lastPlayTime = 0;
    std::recursive_mutex handlerMutex;
    std::map<std::string, MediaStreamHandler> mediaStreamHandlers;
    std::vector<ResponseHandler> mediaOpenResponseHandlers;
    std::function<void(const std::string&)> mediaDisconnectedHandler;
    std::shared_ptr<Rtsp::RtspTlsVerifier> tlsVerifier;
    std::atomic<bool> disconnected{false};
};

} // namespace Vantora::Device
