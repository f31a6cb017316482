/*
 * Turns compressed video frames into scaled pictures through libavcodec's send and receive calls.
 * decodeStart() drives the work: it opens or reopens the codec through openInternal() when needed,
 * submits one packet, drains the pictures that are ready and hands them to the scaler. The
 * context, picture and packet are created together and dropped together by release(), which each
 * failed open also calls, so a non-null context means all three exist. Whether the decoder was
 * opened from stream parameters or from a frame decides how later changes and reopening are
 * handled.
 */
#include "Decoder/VideoDecoder.h"

#include "Logging.h"
#include "Decoder/FFmpegCodecParam.h"
#include "StatLogger.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
}

#include <algorithm>
#include <chrono>
#include <cstring>

namespace Vantora::Media {

// The packet points at the frame record's bytes, so the record must own libavcodec's padding.
static_assert(MediaSourceFrameBase::kPayloadPadding >= AV_INPUT_BUFFER_PADDING_SIZE);

namespace {
constexpr const char* kTag = "[FFMPEG-V] ";

// Counted in decodeStart() calls: at 30 frames per second 1800 calls are one minute, and 300 are
// ten seconds.
constexpr int kReportInterval = 1800;
constexpr int kDebugReportInterval = 300;

std::string errorText(int code) {
    char text[64] = {};  // at most 63 characters of libavutil's text
    av_strerror(code, text, sizeof(text));
    return text;
}

// The reason of a failed open: libavcodec's text where its code caused it (openInternal's
// own failures answer -1 and have logged theirs).
std::string openFailure(int code) {
    return code == -1 ? std::string("openInternal() failed") : "openInternal() failed, err=" + errorText(code);
}

const char* codecName(int codecId) {
    return avcodec_get_name(static_cast<AVCodecID>(codecId));
}

} // namespace

// libavcodec 5.1's native AV1 decoder only drives a hardware accelerator and has no
// software path of its own; hardware wrappers carry AV_CODEC_CAP_HARDWARE.
bool VideoDecoder::isSoftwareDecoder(const AVCodec* codec) {
    if (codec == nullptr || (codec->capabilities & AV_CODEC_CAP_HARDWARE) != 0) {
        return false;
    }
    return !(codec->id == AV_CODEC_ID_AV1 && codec->wrapper_name == nullptr && std::strcmp(codec->name, "av1") == 0);
}

VideoDecoder::VideoDecoder(QObject* parent, bool lowDelay) : BaseVideoDecoder(parent), m_lowDelay(lowDelay) {
    // spdlog levels grow with severity, so this picks the short interval when the stat logger is
    // at debug or trace. The level is read once, and a later change does not affect this decoder.
    m_reportInterval = statLogger()->level() <= spdlog::level::debug ? kDebugReportInterval : kReportInterval;
    VLOG_DEBUG(kTag, "VideoDecoder()");
}

VideoDecoder::~VideoDecoder() {
    VLOG_DEBUG(kTag, "~VideoDecoder()");
    release();
    // release() keeps the stored parameters for a reopen, so they are dropped separately here.
    m_params.reset();
    m_scaler.release();
}

int VideoDecoder::codecIdFor(VideoCodecType codec) {
    switch (codec) {
    case VideoCodecType::H265: return AV_CODEC_ID_HEVC;
    case VideoCodecType::H264: return AV_CODEC_ID_H264;
    case VideoCodecType::MJPEG: return AV_CODEC_ID_MJPEG;
    case VideoCodecType::MPEG4: return AV_CODEC_ID_MPEG4;
    case VideoCodecType::VP8: return AV_CODEC_ID_VP8;
    case VideoCodecType::VP9: return AV_CODEC_ID_VP9;
    case VideoCodecType::AV1: return AV_CODEC_ID_AV1;
    default: return AV_CODEC_ID_NONE;
    }
}

// Larger pictures get more threads, and HEVC gets more than other codecs from 5,000,000 pixels up.
// For example, 1920x1080 is 2,073,600 pixels and gives 2 threads for either, while 3840x2160 is
// 8,294,400 and gives 6 for HEVC and 3 otherwise. Frame threading holds pictures back, which is
// why low delay stays at one thread. The tests run from the largest bound down, so their order
// matters.
int VideoDecoder::threadCountFor(int codecId, uint32_t pixels, bool lowDelay) {
    if (lowDelay) {
        return 1;
    }
    const bool hevc = codecId == AV_CODEC_ID_HEVC;
    if (pixels > 23999999u) {
        return hevc ? 8 : 6;
    }
    if (pixels >= 16000000u) {
        return hevc ? 8 : 5;
    }
    if (pixels >= 12000000u) {
        return hevc ? 6 : 4;
    }
    if (pixels >= 8000000u) {
        return hevc ? 6 : 3;
    }
    if (pixels >= 5000000u) {
        return hevc ? 4 : 2;
    }
    if (pixels >= 2000000u) {
        return 2;
    }
    return 1;
}

// Only AV1 gets the extra check; other codecs take libavcodec's default decoder. The result is
// null when libavcodec was built without a suitable one, and openInternal() turns that into a
// failed open.
const AVCodec* VideoDecoder::findDecoder(int codecId) {
    const AVCodec* codec = avcodec_find_decoder(static_cast<AVCodecID>(codecId));
    if (codecId != AV_CODEC_ID_AV1) {
        return codec;
    }
    VLOG_INFO(kTag, "AV1 decoder found, name={}", codec != nullptr ? codec->name : "none");
    if (codec == nullptr || !isSoftwareDecoder(codec)) {
        VLOG_INFO(kTag, "AV1 decoder {} is not a software decoder, open libdav1d", codec != nullptr ? codec->name : "none");
        codec = avcodec_find_decoder_by_name("libdav1d");
    }
    return codec;
}

// Folds every negative code from openInternal() into 3; the detail is only in the log.
int VideoDecoder::openWithFFmpegCodecParam(const std::shared_ptr<FFmpegCodecParam>& params) {
    VLOG_INFO(kTag, "openWithFFmpegCodecParam(), mediaName={}", mediaName);
    return openInternal(nullptr, params) == 0 ? 0 : 3;
}

// Opens from `params` when given, otherwise from the codec type and size of `frame`. Every failure
// path after the first allocation goes through release(), so the decoder ends up either fully open
// or closed, never in between.
int VideoDecoder::openInternal(const std::shared_ptr<VideoSourceFrame>& frame,
                               const std::shared_ptr<FFmpegCodecParam>& params) {
    VLOG_INFO(kTag, "openInternal(), mediaName={}", mediaName);
    if (m_context != nullptr) {
        VLOG_INFO(kTag, "openInternal() release opened decoder context first.");
        release();
    }
    if (params) {
        // Kept so that decodeStart() can reopen with the same parameters when the low-delay mode
        // changes. That call passes m_params itself, which makes this a harmless self-assignment.
        m_params = params;
        m_openedFromParams = true;
    } else {
        m_openedFromParams = false;
    }
    // Null also when a parameter record exists but its copy failed; the codec id then stays NONE
    // and the open fails below.
    const AVCodecParameters* codecParams = params ? params->codecParameters : nullptr;

    m_picture = av_frame_alloc();
    if (m_picture == nullptr) {
        VLOG_WARN(kTag, "Could not allocate frame");
        release();
        return -1;
    }

    int codecId = AV_CODEC_ID_NONE;
    if (params) {
        codecId = codecParams != nullptr ? codecParams->codec_id : AV_CODEC_ID_NONE;
    } else if (frame) {
        codecId = codecIdFor(frame->codecType);
    }
    if (codecId == AV_CODEC_ID_NONE) {
        // From parameters there is no frame: the line names the parameters' codec id.
        VLOG_INFO(kTag, "Not support codec::{}",
                  params ? (codecParams != nullptr ? static_cast<int>(codecParams->codec_id) : 0)
                         : (frame ? static_cast<int>(frame->codecType) : 0));
        release();
        return -1;
    }

    const AVCodec* codec = findDecoder(codecId);
    if (codec == nullptr) {
        VLOG_INFO(kTag, "Can not find video decoder");
        release();
        return -1;
    }
    m_context = avcodec_alloc_context3(codec);
    if (m_context == nullptr) {
        VLOG_WARN(kTag, "Failed to allocate the video codec context");
        release();
        return -1;
    }
    if (codecParams != nullptr) {
        // Brings over the stream's setup data, such as H.264 parameter sets kept outside the
        // packets. It has to happen before avcodec_open2(), which reads it, and before the flags
        // and thread count are set.
        const int ret = avcodec_parameters_to_context(m_context, codecParams);
        if (ret < 0) {
            VLOG_WARN(kTag, "Failed to copy video codec parameters to decoder context, ret={}", ret);
            release();
            return ret;
        }
    }
    m_delayedCodec = (codec->capabilities & AV_CODEC_CAP_DELAY) != 0;
    if (m_lowDelay) {
        VLOG_INFO(kTag, "Force low delay if possible!");
        m_context->flags |= AV_CODEC_FLAG_LOW_DELAY;
    }

    const int width = codecParams != nullptr ? codecParams->width : (frame ? frame->width : 0);
    const int height = codecParams != nullptr ? codecParams->height : (frame ? frame->height : 0);
    // Both factors are converted first so that the product is computed unsigned. An unknown size
    // of 0x0 gives 0 pixels and therefore one thread.
    const uint32_t pixels = static_cast<uint32_t>(width) * static_cast<uint32_t>(height);
    m_context->thread_count = threadCountFor(codecId, pixels, m_lowDelay);
    VLOG_INFO(kTag, "Try with thread_count={}", m_context->thread_count);

    const int ret = avcodec_open2(m_context, codec, nullptr);
    if (ret < 0) {
        VLOG_WARN(kTag, "Failed to open video codec decoder, ret={}", ret);
        release();
        return ret;
    }
    m_packet = av_packet_alloc();
    if (m_packet == nullptr) {
        VLOG_WARN(kTag, "Could not allocate packet");
        release();
        return -1;
    }
    // Recorded only after everything succeeded, since checkFrame() compares later frames against
    // these values. They hold the announced size, not one read back from the codec context.
    m_width = width;
    m_height = height;
    m_codecId = codecId;
    VLOG_INFO(kTag,
              "Success to open video decoder, name={}, codec={}, thread_count={}, res={}x{}, low_delay={}, delayedCodec={}",
              mediaName, codec->name, m_context->thread_count, m_width, m_height, m_lowDelay, m_delayedCodec);
    return 0;
}

// A decoder opened from parameters accepts every frame, because its stream is described by those
// parameters and not by the frame fields. Otherwise a change such as 1280x720 to 1920x1080 answers
// false, and the caller must reopen.
bool VideoDecoder::checkFrame(const VideoSourceFrame& frame) {
    if (m_openedFromParams) {
        return true;
    }
    const int codecId = codecIdFor(frame.codecType);
    if (codecId != m_codecId) {
        VLOG_INFO(kTag, "video codec changed. name={}, codec={}, {}", mediaName, codecName(codecId), codecName(m_codecId));
        return false;
    }
    if (frame.width != m_width || frame.height != m_height) {
        VLOG_INFO(kTag, "video resolution changed. name={}, new={}x{}, before={}x{}", mediaName, frame.width,
                  frame.height, m_width, m_height);
        return false;
    }
    return true;
}

int VideoDecoder::decodeStart(const std::shared_ptr<VideoSourceFrame>& frame, std::shared_ptr<VideoOutputFrame>& out,
                              bool lowDelay, std::string& error) {
    const auto start = std::chrono::steady_clock::now();
    // The body is a lambda so that each early return still reaches the timing and statistics
    // below.
    const int result = [&]() -> int {
        // An empty packet would tell libavcodec the stream has ended, failing every later frame.
        if (!frame || frame->data == nullptr || frame->dataSize == 0) {
            error = "empty frame";
            return 2;
        }
        const bool keyFrame = frame->frameType == VideoFrameType::Key;
        if (m_context == nullptr || m_picture == nullptr) {
            if (m_openedFromParams) {
                VLOG_DEBUG(kTag, "decodeStart() codec context or frame is nullptr");
                error = "the decoder is not open for its codec parameters";
                return 2;
            }
            // A stream joined between key frames: nothing can be decoded before the next one. The
            // empty reason tells the callers it is only a wait.
            if (!keyFrame) {
                VLOG_DEBUG(kTag, "Not ready to init with key frame.. skip it.");
                return 2;
            }
            if (const int ret = openInternal(frame, nullptr); ret != 0) {
                error = openFailure(ret);
                return 2;
            }
        }
        // Passes right after a lazy open, because openInternal() has just stored this frame's
        // codec and size.
        if (!checkFrame(*frame)) {
            VLOG_INFO(kTag, "Video Frame is changed, reset decoder!, isKeyFrame={}", keyFrame);
            if (!keyFrame) {
                release();  // this and the following frames wait for the new stream's key frame
                return 2;
            }
            if (const int ret = openInternal(frame, nullptr); ret != 0) {
                error = openFailure(ret);
                return 2;
            }
        } else if (lowDelay != m_lowDelay && keyFrame) {
            // Must be set before reopening, because openInternal() reads it for the codec flag and
            // the thread count.
            m_lowDelay = lowDelay;
            VLOG_INFO(kTag, "reset decoder for nodelay changes, lowDelay={}", m_lowDelay);
            const int ret = m_openedFromParams ? openInternal(nullptr, m_params) : openInternal(frame, nullptr);
            if (ret != 0) {
                error = openFailure(ret);
                return 2;
            }
        }

        // The packet points at the frame's own bytes (padded by the record), never owning them.
        m_packet->data = frame->data;
        m_packet->size = static_cast<int>(frame->dataSize);
        // Timestamps go in as milliseconds and libavcodec carries them through, so a picture that
        // comes out later or reordered still has the time of its own packet.
        m_packet->pts = frame->ptsMsec;
        int ret = avcodec_send_packet(m_context, m_packet);
        if (ret < 0) {
            error = "Error submitting a packet for decoding, err=" + errorText(ret);
            m_packet->data = nullptr;
            m_packet->size = 0;
            return 2;
        }

        bool produced = false;
        bool failed = false;
        bool retried = false;
        // One packet can yield no picture, one or several, so the loop receives until the decoder
        // asks for more input or fails.
        while (true) {
            ret = avcodec_receive_frame(m_context, m_picture);
            if (ret == 0) {
                auto scaled = m_scaler.getScaledData(m_picture, outParam);
                // Read before the unref below, which resets the picture's fields. A picture
                // without a timestamp takes the time of the frame being submitted.
                const int64_t pts = m_picture->pts != AV_NOPTS_VALUE ? m_picture->pts : frame->ptsMsec;
                av_frame_unref(m_picture);
                if (!scaled) {
                    error = "getScaledData() failed";
                    failed = true;
                    break;
                }
                scaled->ptsMsec = pts;
                // When one packet releases several pictures, each replaces the one before, so the
                // caller receives only the last.
                out = std::move(scaled);
                produced = true;
                continue;
            }
            // EAGAIN means the decoder wants more input. It is the normal way out of the loop and
            // counts as success even without a picture.
            if (ret == AVERROR(EAGAIN)) {
                // A low-delay key frame should leave with its own picture: give it one more try.
                if (lowDelay && keyFrame && !produced && !retried) {
                    retried = true;
                    VLOG_INFO(kTag, "VIDEO DECODE EAGAIN, TRY just one time");
                    // The packet still points at the frame's bytes here, so the same data is
                    // submitted again. `retried` limits this to once per call; without it, a
                    // decoder that keeps asking for input would loop forever.
                    ret = avcodec_send_packet(m_context, m_packet);
                    if (ret < 0) {
                        error = "Error submitting a packet for decoding, err=" + errorText(ret);
                        failed = true;
                        break;
                    }
                    continue;
                }
                break;
            }
            if (ret == AVERROR_EOF) {
                VLOG_WARN(kTag, "VIDEO DECODE EOF, SHOULD NOT HAPPEN");
                break;
            }
            error = "Error during decoding, err=" + errorText(ret);
            failed = true;
            break;
        }
        // The bytes belong to the frame record, which may be gone after this call, so the reused
        // packet must not keep pointing at them.
        m_packet->data = nullptr;
        m_packet->size = 0;
        // A picture already handed out outweighs a later failure in the same loop. Without one,
        // only a real error gives 2; a decoder still waiting for input gives 0.
        if (produced) {
            return 0;
        }
        return failed ? 2 : 0;
    }();
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    addStatistics(static_cast<uint64_t>(elapsed.count()));
    return result;
}

// Counts every decodeStart() call, including failed and skipped ones. Times are whole
// milliseconds, so a call under 1 ms adds 0; 1800 calls totalling 9000 ms report an average of
// 5.00.
void VideoDecoder::addStatistics(uint64_t elapsedMsec) {
    m_maxMsec = std::max(m_maxMsec, elapsedMsec);
    ++m_frameCount;
    m_totalMsec += elapsedMsec;
    if (m_frameCount < static_cast<uint64_t>(m_reportInterval)) {
        return;
    }
    const float average = static_cast<float>(m_totalMsec) / static_cast<float>(m_frameCount);
    // The context may be closed when the report falls due, for instance after a change on a
    // non-key frame, so the name then comes from the stored codec id.
    const char* codec = m_context != nullptr && m_context->codec != nullptr ? m_context->codec->name : codecName(m_codecId);
    VLOG_TO(statLogger(), spdlog::level::info, kTag,
            "Decoding/Scaling {} frames avg elapsed MediaName={}, AVG={:.2f} / MAX={} ms, CODEC={}, RES={}x{}",
            m_reportInterval, mediaName, average, m_maxMsec, codec, m_width, m_height);
    m_frameCount = 0;
    m_totalMsec = 0;
    m_maxMsec = 0;
}

// May be called repeatedly or when half open: the libav free functions accept null and null the
// pointers. m_openedFromParams and m_params stay, so a decoder opened from parameters does not
// reopen itself from a frame afterwards; decodeStart() reports an error until it is opened again.
void VideoDecoder::release() {
    avcodec_free_context(&m_context);
    av_frame_free(&m_picture);
    av_packet_free(&m_packet);
    m_width = 0;
    m_height = 0;
    m_codecId = 0;
}

// Drops buffered pictures and references but keeps the context open, as needed after a jump in the
// stream. Does nothing while closed.
void VideoDecoder::flushBuffers() {
    if (m_context != nullptr) {
        avcodec_flush_buffers(m_context);
    }
}

} // namespace Vantora::Media
