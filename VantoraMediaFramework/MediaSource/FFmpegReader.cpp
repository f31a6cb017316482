/*
 * Reads a media file on a loop and fills a queue with codec parameters and compressed packets for
 * a frame source to play. Public calls latch a request under the command lock, and the next pass
 * applies it, so opening, seeking and closing happen on the loop. Functions ending in Locked
 * expect that lock to be held. A changed cSeq clears the queue, queues the parameters again and
 * seeks; packets read afterwards carry the new number. Reading pauses when the queue is long,
 * after one video packet at speed 0, and while asleep.
 */
#include "MediaSource/FFmpegReader.h"

#include "Logging.h"
#include "Decoder/FFmpegCodecParam.h"
#include "MediaSourceFrameQueue.h"
#include "SaturatingTime.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/mathematics.h>
}

#include <chrono>

namespace Vantora::Media {

namespace {

constexpr const char* kTag = "[FFMPEG-R] ";
constexpr std::chrono::milliseconds kIdlePause{16};
constexpr std::chrono::milliseconds kReadPause{1};
// Up to this speed packets are read in sequence; above it, and in reverse, loopTask() seeks after
// every video packet.
constexpr float kFullFrameSpeedMax = 2.0f;
// A small step off a frame's own time, so that a seek does not find the same frame again.
constexpr long long kTrickSeekOffsetMsec = 5;

VideoCodecType videoCodecOf(AVCodecID id) {
    switch (id) {
    case AV_CODEC_ID_HEVC: return VideoCodecType::H265;
    case AV_CODEC_ID_H264: return VideoCodecType::H264;
    case AV_CODEC_ID_MJPEG: return VideoCodecType::MJPEG;
    case AV_CODEC_ID_MPEG4: return VideoCodecType::MPEG4;
    case AV_CODEC_ID_VP8: return VideoCodecType::VP8;
    case AV_CODEC_ID_VP9: return VideoCodecType::VP9;
    case AV_CODEC_ID_AV1: return VideoCodecType::AV1;
    default: return VideoCodecType::Unknown;
    }
}

AudioCodecType audioCodecOf(AVCodecID id) {
    switch (id) {
    case AV_CODEC_ID_PCM_MULAW: return AudioCodecType::G711MuLaw;
    case AV_CODEC_ID_PCM_ALAW: return AudioCodecType::G711ALaw;
    case AV_CODEC_ID_ADPCM_G726: return AudioCodecType::G726;
    case AV_CODEC_ID_AAC: return AudioCodecType::AAC;
    default: return AudioCodecType::None;
    }
}

// Rounds to the nearest millisecond: 3003 ticks of 1/90000 s are 33.37 ms and give 33.
long long toMsec(int64_t value, AVRational timeBase) {
    return av_rescale_q(value, timeBase, AVRational{1, 1000});
}

} // namespace

// The gate openLocked() puts on the video stream: a codec outside this list fails the whole open
// with FormatError, even if the file also has sound.
bool isSupportedVideoCodec(AVCodecID codecId) {
    switch (codecId) {
    case AV_CODEC_ID_HEVC:
    case AV_CODEC_ID_H264:
    case AV_CODEC_ID_MJPEG:
    case AV_CODEC_ID_MPEG4:
    case AV_CODEC_ID_VP8:
    case AV_CODEC_ID_VP9:
        return true;
    default:
        return false;
    }
}

FFmpegReader::FFmpegReader(QObject* parent, std::shared_ptr<const MediaClock> clock)
    : QObject(parent), m_queue(std::make_shared<MediaSourceFrameQueue>()),
      m_clock(clock ? std::move(clock) : MediaClock::System()) {
    VLOG_DEBUG(kTag, "FFmpegReader() THREAD START");
}

// The loop must have stopped before the file is released, since it reads from m_format without
// holding the lock.
FFmpegReader::~FFmpegReader() {
    stop();
    {
        std::lock_guard<std::mutex> lock(m_commandMutex);
        releaseLocked();
    }
    VLOG_DEBUG(kTag, "~FFmpegReader() THREAD END");
}

void FFmpegReader::open(const QString& path) {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_localResource = path.toLocal8Bit().toStdString();
    m_openLatched = true;
}

void FFmpegReader::close() {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_closeLatched = true;
}

// The time takes effect only along with a new cSeq; with the same cSeq the speed changes and
// reading goes on from where it is.
void FFmpegReader::setSpeed(float speed, long long timeMsec, unsigned char cSeq) {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_speedLatched = true;
    m_requestedSpeed = speed;
    m_requestedTime = timeMsec;
    m_requestedCSeq = cSeq;
}

void FFmpegReader::seek(long long timeMsec, unsigned char cSeq) {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_seekLatched = true;
    m_requestedTime = timeMsec;
    m_requestedCSeq = cSeq;
}

void FFmpegReader::play(long long timeMsec, float speed, unsigned char cSeq) {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_playLatched = true;
    m_requestedTime = timeMsec;
    m_requestedSpeed = speed;
    m_requestedCSeq = cSeq;
}

void FFmpegReader::pause(unsigned char cSeq) {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_pauseLatched = true;
    m_requestedCSeq = cSeq;
}

// A backward step aims 5 ms early, 1995 for 2000, so that the backward seek finds a key frame
// before the one on show. The subtraction saturates, so a time near the lowest value cannot wrap
// round.
void FFmpegReader::step(bool isForward, long long timeMsec, unsigned char cSeq) {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_stepLatched = true;
    m_requestedTime = isForward ? timeMsec : SaturatingAdd(timeMsec, -kTrickSeekOffsetMsec);
    m_stepForward = isForward;
    m_requestedCSeq = cSeq;
}

void FFmpegReader::sleep(bool isOn) {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_sleepLatched = true;
    m_requestedSleep = isOn;
}

// Builds the bytes handed on for a packet. When extradata is wanted and present, it replaces the
// packet's first three bytes: 40 bytes of extradata and a packet of 1000 make 40 + 997 = 1037.
// Otherwise the packet is taken as it is, and a null or empty one gives an empty vector.
std::vector<uint8_t> FFmpegReader::videoPayload(const uint8_t* extradata, int extradataSize, const uint8_t* packet,
                                                int packetSize, bool prependExtradata) {
    constexpr int kSkippedPrefix = 3;
    std::vector<uint8_t> payload;
    if (prependExtradata && extradataSize > 0 && extradata != nullptr && packetSize >= kSkippedPrefix) {
        payload.reserve(static_cast<size_t>(extradataSize + packetSize - kSkippedPrefix));
        payload.insert(payload.end(), extradata, extradata + extradataSize);
        payload.insert(payload.end(), packet + kSkippedPrefix, packet + packetSize);
    } else if (packet != nullptr && packetSize > 0) {
        payload.assign(packet, packet + packetSize);
    }
    return payload;
}

void FFmpegReader::commandStepLocked() {
    if (m_openLatched) {
        m_openLatched = false;
        openLocked();
    }
    if (m_closeLatched) {
        m_closeLatched = false;
        releaseLocked();
    }
    const bool cSeqChanged = m_requestedCSeq != m_appliedCSeq;
    // The new number is taken before anything is queued, since queueCodecParamsLocked() and the
    // push functions stamp their records with it.
    if (cSeqChanged) {
        m_appliedCSeq = m_requestedCSeq;
    }
    if (m_speedLatched) {
        m_speedLatched = false;
        m_appliedSpeed = m_requestedSpeed;
    }
    m_seekLatched = false;  // a seek acts through its new cSeq
    if (m_playLatched) {
        m_playLatched = false;
        m_appliedSpeed = m_requestedSpeed;
    }
    if (m_pauseLatched) {
        m_pauseLatched = false;
        m_appliedSpeed = 0.0f;
    }
    bool backward = false;
    if (m_stepLatched) {
        m_stepLatched = false;
        // With an unchanged cSeq a forward step just lifts the hold: the loop reads on to the next
        // video packet and, at speed 0, holds again. A backward step acts through the seek below.
        if (m_stepForward) {
            m_hold = false;
        } else {
            backward = true;
        }
    }
    // The order matters: the reset empties the queue, so the parameters go in after it, and they
    // must stand ahead of the first packet from the new position.
    if (cSeqChanged) {
        resetPlayLocked();
        queueCodecParamsLocked();
        seekLocked(m_requestedTime, backward);
    }
    if (m_sleepLatched) {
        m_sleepLatched = false;
        if (m_requestedSleep != m_sleeping) {
            m_sleeping = m_requestedSleep;
            m_appliedSpeed = 1.0f;
            if (m_sleeping) {
                // Saved before the reset, which sets m_lastVideoTime to 0; waking seeks to this
                // time.
                m_timeBeforeSleep = m_lastVideoTime;
                resetPlayLocked();
            } else {
                queueCodecParamsLocked();
                seekLocked(m_timeBeforeSleep, false);
            }
        }
    }
}

// Applies the commands, then reads at most one packet. The read runs outside the lock so that a
// slow file does not stall the callers; while the loop runs, m_format is opened and closed on this
// same thread.
void FFmpegReader::loopTask() {
    {
        std::lock_guard<std::mutex> lock(m_commandMutex);
        commandStepLocked();
    }
    // The queue limit makes the reader wait for its consumer, so a long file is not read into
    // memory at once.
    if (m_sleeping || m_format == nullptr || (m_videoStream == nullptr && m_audioStream == nullptr) || m_hold ||
        m_queue->size() > kReadAheadRecords) {
        m_clock->sleepFor(kIdlePause);
        return;
    }
    const int ret = av_read_frame(m_format, m_packet);
    if (ret < 0) {
        av_packet_unref(m_packet);
        // Some demuxers return a different error at the end of the data, so the I/O context is
        // asked as well.
        if (ret == AVERROR_EOF || (m_format->pb != nullptr && avio_feof(m_format->pb))) {
            VLOG_INFO(kTag, "av_read_frame() end_of_file, ret={}, loop={}", ret, m_loop);
            // After the jump to 0 the stamps run backward, which FFmpegFrameSource::calcPlayTime()
            // takes as a fresh start in forward play, so looping needs no new cSeq.
            if (m_loop) {
                std::lock_guard<std::mutex> lock(m_commandMutex);
                if (!seekLocked(0, false)) {
                    VLOG_INFO(kTag, "seek to start failed for loop");
                }
            }
        } else {
            char message[64] = {0};
            av_strerror(ret, message, sizeof(message));
            VLOG_WARN(kTag, "av_read_frame() failed, ret={}, msg={}", ret, message);
        }
        return;
    }
    if (m_packet->stream_index == m_videoIndex) {
        pushVideo();
        ++m_videoFrameCount;
        av_packet_unref(m_packet);
        // Fast and reverse play show selected frames. After a frame at 10000 ms, reverse seeks
        // back from 9995 and fast forward seeks on from 10005, so the frames between key frames
        // are skipped.
        if (m_appliedSpeed < 0.0f || m_appliedSpeed > kFullFrameSpeedMax) {
            const bool reverse = m_appliedSpeed < 0.0f;
            // Frame times come from the file: the step saturates at the ends of the range.
            long long target = SaturatingAdd(m_lastVideoTime, reverse ? -kTrickSeekOffsetMsec : kTrickSeekOffsetMsec);
            // With the first frame at 0 and the last one read at 3, the reverse target is -2, so
            // the seek goes to the duration instead.
            if (target < m_firstVideoTime) {
                target = m_durationMsec;  // reverse play passes the start and goes on from the end
            }
            std::lock_guard<std::mutex> lock(m_commandMutex);
            seekLocked(target, reverse);
        }
        // One video packet is enough for a still picture. The hold lasts until a reset or a
        // forward step clears it, so a play needs a new cSeq to read on.
        if (m_appliedSpeed == 0.0f) {
            m_hold = true;
        }
    } else if (m_packet->stream_index == m_audioIndex) {
        if (isAudioPlay(m_appliedSpeed)) {
            pushAudio();
            ++m_audioFrameCount;
        }
        av_packet_unref(m_packet);
    } else {
        av_packet_unref(m_packet);
    }
    m_clock->sleepFor(kReadPause);
}

// Opens m_localResource and reports the outcome once through openResult(). The failure paths
// release first and emit afterwards, so no half-open file is left for the loop to read.
void FFmpegReader::openLocked() {
    VLOG_DEBUG(kTag, "_open(), file={}", m_localResource);
    if (m_format != nullptr) {
        VLOG_WARN(kTag, "_open(), close opend file first.");
        releaseLocked();
    }
    m_packet = av_packet_alloc();
    if (avformat_open_input(&m_format, m_localResource.c_str(), nullptr, nullptr) < 0) {
        VLOG_ERROR(kTag, "Can not open media file, path={}", m_localResource);
        releaseLocked();
        emit openResult(MediaControlBase::ResourceError);
        return;
    }
    if (avformat_find_stream_info(m_format, nullptr) < 0) {
        VLOG_ERROR(kTag, "Can not find media stream infomation, path={}", m_localResource);
        releaseLocked();
        emit openResult(MediaControlBase::FormatError);
        return;
    }
    // A negative index means there is no such stream. Either kind alone is enough to go on.
    const int video = av_find_best_stream(m_format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (video >= 0) {
        m_videoIndex = video;
        m_videoStream = m_format->streams[video];
    } else {
        VLOG_WARN(kTag, "Can not find video stream, path={}", m_localResource);
    }
    const int audio = av_find_best_stream(m_format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (audio >= 0) {
        m_audioIndex = audio;
        m_audioStream = m_format->streams[audio];
    } else {
        VLOG_DEBUG(kTag, "Can not find audio stream, path={}", m_localResource);
    }
    if (m_videoStream == nullptr && m_audioStream == nullptr) {
        VLOG_INFO(kTag, "Can not find audio/video streams from file, path={}", m_localResource);
        releaseLocked();
        emit openResult(MediaControlBase::FormatError);
        return;
    }
    if (spdlog::default_logger_raw()->level() <= spdlog::level::debug) {
        av_dump_format(m_format, 0, m_localResource.c_str(), 0);
    }
    std::shared_ptr<FFmpegCodecParam> videoParam;
    std::shared_ptr<FFmpegCodecParam> audioParam;
    if (m_videoStream != nullptr) {
        videoParam = std::make_shared<FFmpegCodecParam>(m_videoStream->codecpar, MediaTypeCodecParameter);
    }
    if (m_audioStream != nullptr) {
        audioParam = std::make_shared<FFmpegCodecParam>(m_audioStream->codecpar, MediaTypeAudioCodecParameter);
    }
    if (m_videoStream != nullptr) {
        const AVCodecParameters* params = m_videoStream->codecpar;
        if (!isSupportedVideoCodec(params->codec_id)) {
            VLOG_INFO(kTag, "Not support video codec, codecID={},{}", static_cast<int>(params->codec_id),
                      avcodec_get_name(params->codec_id));
            releaseLocked();
            emit openResult(MediaControlBase::FormatError);
            return;
        }
        // These containers keep the MPEG-4 configuration in the extradata and not in the packets,
        // so the first packet gets it put in front. The match is on FFmpeg's full descriptive
        // name, so a container under any other name goes without.
        const std::string container = m_format->iformat->long_name != nullptr ? m_format->iformat->long_name : "";
        const bool headerContainer =
            container == "QuickTime / MOV" || container == "FLV (Flash Video)" || container == "Matroska / WebM";
        m_prependExtradata = headerContainer && params->codec_id == AV_CODEC_ID_MPEG4;
        if (headerContainer && (params->codec_id == AV_CODEC_ID_H264 || params->codec_id == AV_CODEC_ID_HEVC)) {
            VLOG_DEBUG(kTag, "av_bsf_init() needed!, extraDataSize={}", params->extradata_size);
        }
        m_width = params->width;
        m_height = params->height;
        const AVRational rate = m_videoStream->avg_frame_rate;
        // An unknown rate may have a zero denominator and is stored as 0; 30000/1001 gives 29.97.
        m_frameRate = rate.den != 0 ? static_cast<float>(static_cast<double>(rate.num) / rate.den) : 0.0f;
    }
    // FFmpeg counts this duration in microseconds: 12345678 becomes 12345. An unknown duration is
    // negative and becomes 0.
    m_durationMsec = m_format->duration > 0 ? m_format->duration / 1000 : 0;
    VLOG_INFO(kTag, "Media file open success..{}, {}x{}, fps={}, codec={}, streams={}, duration={}msec/{}usec",
              m_localResource, m_width, m_height, m_frameRate,
              m_videoStream != nullptr ? avcodec_get_name(m_videoStream->codecpar->codec_id) : "none",
              m_format->nb_streams, m_durationMsec, static_cast<long long>(m_format->duration));
    VLOG_DEBUG(kTag, "_open() END, file={}, err={}", m_localResource, 0);
    emit openResult(MediaControlBase::NoError);
    // Video parameters go first: FFmpegFrameSource takes audio parameters with no video ones
    // before them as a file of sound alone.
    if (videoParam) {
        m_queue->push(videoParam);
    }
    if (audioParam) {
        m_queue->push(audioParam);
    }
}

void FFmpegReader::queueCodecParamsLocked() {
    // A cleared queue may have held the parameters the decoders had not taken yet; without
    // them H.264/HEVC from MP4/MKV cannot decode, so they go in again before the next packet.
    if (m_format == nullptr) {
        return;
    }
    if (m_videoStream != nullptr) {
        auto param = std::make_shared<FFmpegCodecParam>(m_videoStream->codecpar, MediaTypeCodecParameter);
        param->cSeq = m_appliedCSeq;
        m_queue->push(param);
    }
    if (m_audioStream != nullptr) {
        auto param = std::make_shared<FFmpegCodecParam>(m_audioStream->codecpar, MediaTypeAudioCodecParameter);
        param->cSeq = m_appliedCSeq;
        m_queue->push(param);
    }
}

// Works from any stage of an unfinished open and may be repeated, as both FFmpeg calls accept a
// null pointer and leave null behind. Closing the input frees its streams, so the stream pointers
// have to be cleared with it; the loop then idles.
void FFmpegReader::releaseLocked() {
    av_packet_free(&m_packet);
    avformat_close_input(&m_format);
    resetPlayLocked();
    m_videoStream = nullptr;
    m_audioStream = nullptr;
    m_videoIndex = -1;
    m_audioIndex = -1;
    m_frameRate = 0.0f;
    m_width = 0;
    m_height = 0;
    m_firstVideoFrame = true;
    m_firstVideoTime = 0;
    m_prependExtradata = false;
}

// Forgets the position but not the file: m_firstVideoTime stays, because it bounds reverse play
// for as long as the file is open. Clearing the hold lets a paused reader fetch one picture at the
// new position.
void FFmpegReader::resetPlayLocked() {
    VLOG_DEBUG(kTag, "_resetPlay(), clear media buffer path={}", m_localResource);
    m_queue->clear();
    m_videoFrameCount = 0;
    m_audioFrameCount = 0;
    m_lastVideoTime = 0;
    m_hold = false;
}

// Stream index -1 makes FFmpeg expect microseconds, so 1500 ms is passed as 1500000, saturating
// for huge times. The backward flag asks for a key frame at or before the time; without it the
// search goes forward. With no file open the result is false, so a cSeq change before an open does
// no harm.
bool FFmpegReader::seekLocked(long long timestampMsec, bool isBackward) {
    VLOG_DEBUG(kTag, "_seek(), timestampMsec={}, isBackward={}", timestampMsec, isBackward);
    if (m_format == nullptr) {
        return false;
    }
    const int r = av_seek_frame(m_format, -1, SaturatingScale(timestampMsec, 1000), isBackward ? AVSEEK_FLAG_BACKWARD : 0);
    if (r < 0) {
        VLOG_INFO(kTag, "av_seek_frame() failed, path={}, r={}", m_localResource, r);
        return false;
    }
    return true;
}

void FFmpegReader::pushVideo() {
    const AVCodecParameters* params = m_videoStream->codecpar;
    // The first video packet after an open uses this up; later packets go out unchanged.
    const bool prepend = m_prependExtradata;
    m_prependExtradata = false;
    const std::vector<uint8_t> payload =
        videoPayload(params->extradata, params->extradata_size, m_packet->data, m_packet->size, prepend);
    auto frame = std::make_shared<VideoSourceFrame>(payload.data(), payload.size());
    const AVRational timeBase = m_videoStream->time_base;
    if (m_packet->pts == AV_NOPTS_VALUE && m_packet->dts == AV_NOPTS_VALUE) {
        VLOG_DEBUG(kTag, "pts, dts have no values");
    }
    // The decode time stands in where a packet has no presentation time.
    const int64_t pts = m_packet->pts != AV_NOPTS_VALUE ? m_packet->pts : m_packet->dts;
    frame->codecType = videoCodecOf(params->codec_id);
    frame->frameSequence = m_videoFrameCount;
    frame->frameRate = m_frameRate;
    frame->width = m_width;
    frame->height = m_height;
    frame->frameType = (m_packet->flags & AV_PKT_FLAG_KEY) != 0 ? VideoFrameType::Key : VideoFrameType::Other;
    frame->ptsMsec = toMsec(pts, timeBase);
    frame->dtsMsec = toMsec(m_packet->dts, timeBase);
    frame->cSeq = m_appliedCSeq;
    m_queue->push(frame);
    // The base for fast and reverse seeks and for the return from sleep.
    m_lastVideoTime = frame->ptsMsec;
    // Recorded once per open, as the lower bound below which reverse play moves to the end.
    if (m_firstVideoFrame) {
        m_firstVideoFrame = false;
        m_firstVideoTime = frame->ptsMsec;
    }
}

// Sequence numbers start at 0 after a reset, since loopTask() raises the count after the push.
void FFmpegReader::pushAudio() {
    auto frame = std::make_shared<AudioSourceFrame>(m_packet->data, static_cast<size_t>(m_packet->size));
    const int64_t pts = m_packet->pts != AV_NOPTS_VALUE ? m_packet->pts : m_packet->dts;
    frame->codecType = audioCodecOf(m_audioStream->codecpar->codec_id);
    frame->frameSequence = m_audioFrameCount;
    frame->cSeq = m_appliedCSeq;
    frame->ptsMsec = toMsec(pts, m_audioStream->time_base);
    m_queue->push(frame);
}

} // namespace Vantora::Media
