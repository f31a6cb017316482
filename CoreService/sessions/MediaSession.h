#pragma once

#include "DeviceRecords.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Vantora::Media {
class MediaSourceFrameBase;
}

namespace Vantora::Core {

class LogManager;

// Accompanies one media stream the logged-in user opened and turns the video actually
// received into "Watching Live", "Watching Playback" or "Exporting Video" audit entries: it
// tracks the earliest and latest video frame time and writes that range when a playback
// seek leaves it and when the stream is closed. Open, Seek, OnSeek and Close run on the
// service's request strand; the frame handler on the streaming threads. Own it by a
// std::shared_ptr: the frame handler holds a weak reference.
class MediaSession : public std::enable_shared_from_this<MediaSession> {
public:
    using FrameHandler = std::function<void(const std::shared_ptr<Media::MediaSourceFrameBase>&)>;

    // A play position this close to the watched range continues it.
    static constexpr std::int64_t SEEK_MARGIN_MSEC = 60000;

    MediaSession(LogManager& logManager, std::string sessionId, std::string userName, std::string host);

    void Open(Device::StreamType streamType, std::uint32_t trackId, const std::string& deviceId,
              const std::string& channelId, FrameHandler frameHandler);
    // The handler the device client is to call with every frame of the stream.
    FrameHandler GetMediaSourceFrameHandler();
    void Seek(std::int64_t utcTimeMsec);
    // The device answered the control that carried the last play position.
    void OnSeek();
    // Writes the stream's entry; `exportFailed`: an export whose file could not be made.
    void Close(bool exportFailed = false);

private:
    void onFrame(const std::shared_ptr<Media::MediaSourceFrameBase>& frame);
    void writeAuditLog(bool isSuccess = true);

    LogManager& m_logManager;
    std::string m_sessionId;
    std::string m_userName;
    std::string m_host;
    Device::StreamType m_streamType{};
    std::atomic<std::int64_t> m_startUtcTimeMsec{0};
    std::atomic<std::int64_t> m_endUtcTimeMsec{0};
    std::uint32_t m_trackId = 0;
    std::atomic<std::int64_t> m_seekUtcTimeMsec{0};
    std::string m_deviceId;
    std::string m_channelId;
    std::atomic<bool> m_isSeeking{false};
    FrameHandler m_frameHandler;
};

} // namespace Vantora::Core
