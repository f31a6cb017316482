/*
 * Measures which stretch of video time a stream delivered and passes it to the log manager as
 * audit entries. Open resets the range, onFrame widens it, and Close writes it. A seek takes two
 * steps: Seek notes the target and suspends the counting, then OnSeek writes the old range and
 * starts a new one at the target. Frames go on to the user's handler throughout. The range, the
 * target and the seeking flag are atomics because frames and requests arrive on different threads.
 */
#include "MediaSession.h"

#include "LogManager.h"

#include "Logging.h"
#include "MediaSourceFrame.h"

#include <limits>
#include <utility>

namespace Vantora::Core {
namespace {

constexpr const char* kNoPrefix = "";

// a + b, held at the ends of the range of times.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    // The test subtracts from the limit because the sum itself would be the overflow: the maximum
    // plus 60000 stays at the maximum.
    if (b > 0 && a > std::numeric_limits<std::int64_t>::max() - b) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (b < 0 && a < std::numeric_limits<std::int64_t>::min() - b) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return a + b;
}

} // namespace

MediaSession::MediaSession(LogManager& logManager, std::string sessionId, std::string userName, std::string host)
    : m_logManager(logManager),
      m_sessionId(std::move(sessionId)),
      m_userName(std::move(userName)),
      m_host(std::move(host)) {}

void MediaSession::Open(Device::StreamType streamType, std::uint32_t trackId, const std::string& deviceId,
                        const std::string& channelId, FrameHandler frameHandler) {
    VLOG_DEBUG(kNoPrefix, "MediaSession::Open[{}] : m_streamType:{}", m_sessionId, static_cast<int>(streamType));
    m_streamType = streamType;
    m_trackId = trackId;
    m_deviceId = deviceId;
    m_channelId = channelId;
    m_frameHandler = std::move(frameHandler);
    // Zero means that no video frame has been counted yet. The frame handler above is a plain
    // member that onFrame reads without a lock, so Open has to finish before frames arrive.
    m_startUtcTimeMsec = 0;
    m_endUtcTimeMsec = 0;
}

MediaSession::FrameHandler MediaSession::GetMediaSourceFrameHandler() {
    // The returned function does not keep the session alive; a frame that comes after its end is
    // dropped. shared_from_this throws if no shared_ptr owns the session.
    std::weak_ptr<MediaSession> weak = shared_from_this();
    return [weak](const std::shared_ptr<Media::MediaSourceFrameBase>& frame) {
        if (const auto self = weak.lock()) {
            self->onFrame(frame);
        }
    };
}

void MediaSession::onFrame(const std::shared_ptr<Media::MediaSourceFrameBase>& frame) {
    if (frame && !m_isSeeking.load(std::memory_order_relaxed) && frame->getMediaType() == Media::MediaTypeVideo) {
        const std::int64_t t = frame->ptsMsec;
        // The first frame sets both ends, later ones move one: times 5000, 4000 and 7000 give the
        // range 4000 to 7000.
        if (m_startUtcTimeMsec.load(std::memory_order_relaxed) == 0) {
            m_startUtcTimeMsec.store(t, std::memory_order_relaxed);
            m_endUtcTimeMsec.store(t, std::memory_order_relaxed);
        } else if (t < m_startUtcTimeMsec.load(std::memory_order_relaxed)) {
            m_startUtcTimeMsec.store(t, std::memory_order_relaxed);
        } else if (t > m_endUtcTimeMsec.load(std::memory_order_relaxed)) {
            m_endUtcTimeMsec.store(t, std::memory_order_relaxed);
        }
    }
    // Outside the filter above, so audio, null frames and frames during a seek are forwarded too.
    if (m_frameHandler) {
        m_frameHandler(frame);
    }
}

void MediaSession::Seek(std::int64_t utcTimeMsec) {
    VLOG_DEBUG(kNoPrefix, "MediaSession::Seek[{}] utcTimeMsec:{}", m_sessionId, utcTimeMsec);
    // A range of 100000 to 160000 accepts positions from 40000 to 220000 as a continuation; only a
    // position outside starts a seek.
    const std::int64_t low = SaturatingAdd(m_startUtcTimeMsec.load(std::memory_order_relaxed), -SEEK_MARGIN_MSEC);
    const std::int64_t high = SaturatingAdd(m_endUtcTimeMsec.load(std::memory_order_relaxed), SEEK_MARGIN_MSEC);
    if (low <= utcTimeMsec && utcTimeMsec <= high) {
        return;
    }
    m_seekUtcTimeMsec.store(utcTimeMsec, std::memory_order_relaxed);
    m_isSeeking.exchange(true);
}

void MediaSession::OnSeek() {
    VLOG_DEBUG(kNoPrefix, "MediaSession::OnSeek[{}]", m_sessionId);
    // An answer to a control that stayed within the range finds no pending seek and writes
    // nothing.
    if (!m_isSeeking.load()) {
        return;
    }
    // Must come before the stores below, which overwrite the range it reports.
    writeAuditLog();
    const std::int64_t target = m_seekUtcTimeMsec.load(std::memory_order_relaxed);
    m_startUtcTimeMsec.store(target, std::memory_order_relaxed);
    m_endUtcTimeMsec.store(target, std::memory_order_relaxed);
    // Lowered last, so that frames are counted only against the new range.
    m_isSeeking.exchange(false);
}

void MediaSession::Close(bool exportFailed) {
    VLOG_DEBUG(kNoPrefix, "MediaSession::Close[{}]", m_sessionId);
    // Nothing guards against a second call: each one writes an entry.
    writeAuditLog(!exportFailed);
}

void MediaSession::writeAuditLog(bool isSuccess) {
    const std::int64_t start = m_startUtcTimeMsec.load(std::memory_order_relaxed);
    const std::int64_t end = m_endUtcTimeMsec.load(std::memory_order_relaxed);
    VLOG_DEBUG(kNoPrefix, "MediaSession::writeAuditLog[{}] m_streamType:{}, m_startUtcTimeMsec:{}, m_endUtcTimeMsec:{}",
               m_sessionId, static_cast<int>(m_streamType), start, end);
    m_logManager.AddMediaAuditLog(m_sessionId, m_userName, m_host, m_streamType, start, end, m_trackId, m_deviceId,
                                  m_channelId, isSuccess);
}

} // namespace Vantora::Core
