/*
 * Decides for a picture whether it has to shrink or change format, then hands out a frame with a
 * buffer of its own. getScaledData asks plan() for output format, size and filter, builds or
 * reuses the swscale context when something has to change, and otherwise copies the planes as they
 * are. plan() touches no member; the m_src and m_out fields describe what the current context was
 * built for, so they are set and cleared together with it.
 */
#include "Decoder/VideoScaler.h"

#include "Logging.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libavutil/mem.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace Vantora::Media {

namespace {
constexpr const char* kTag = "[FFMPEG-VSCALE] ";

bool isDisplayFormat(int format) {
    return format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P || format == AV_PIX_FMT_NV12 ||
           format == AV_PIX_FMT_BGRA;
}

int outputFormat(int pictureFormat, int requested) {
    switch (requested) {
    case 1: return AV_PIX_FMT_YUV420P;
    case 2: return AV_PIX_FMT_YUVJ420P;
    case 3: return AV_PIX_FMT_NV12;
    case 4: return AV_PIX_FMT_BGRA;
    // Other values leave the choice to the picture: NV12 stays NV12, while a format outside the
    // display list, such as YUV422P, becomes YUV420P.
    default: return isDisplayFormat(pictureFormat) ? pictureFormat : AV_PIX_FMT_YUV420P;
    }
}

const char* formatName(int format) {
    // FFmpeg returns null for a format number it does not know, and the log lines need a string.
    const char* name = av_get_pix_fmt_name(static_cast<AVPixelFormat>(format));
    return name != nullptr ? name : "none";
}

// The smaller the tile against the picture, the cheaper the filter; above 18 % of the
// picture's area the display scales the full picture itself.
int scaleFlagFor(int width, int height, int pictureWidth, int pictureHeight) {
    // For a 1920x1080 picture (2,073,600 pixels) the limits are 145,152, 248,832 and 373,248: a
    // 480x270 tile (129,600) takes SWS_POINT, 640x360 (230,400) SWS_FAST_BILINEAR, 800x450
    // (360,000) SWS_BILINEAR, and 960x540 (518,400) gives 0.
    const float area = static_cast<float>(width) * static_cast<float>(height);
    const float pictureArea = static_cast<float>(pictureWidth) * static_cast<float>(pictureHeight);
    const auto share = [pictureArea](double factor) { return static_cast<float>(pictureArea * factor); };
    if (area <= share(0.07)) {
        return SWS_POINT;
    }
    if (area <= share(0.12)) {
        return SWS_FAST_BILINEAR;
    }
    if (area <= share(0.18)) {
        return SWS_BILINEAR;
    }
    // Zero means no scaling and plan() tests for it; the three filters above are nonzero flags, so
    // the two cannot be confused.
    return 0;
}

int roundUpTo16(int value) {
    return (value + 15) / 16 * 16;
}
} // namespace

VideoScaler::~VideoScaler() {
    release();
}

void VideoScaler::release() {
    // Freeing a null context does nothing, so a repeated release is harmless. Resetting the fields
    // below makes the next conversion build a new context.
    sws_freeContext(m_context);
    m_context = nullptr;
    m_srcWidth = m_srcHeight = 0;
    m_srcFormat = -1;
    m_outWidth = m_outHeight = 0;
    m_outFormat = -1;
}

VideoScaler::Plan VideoScaler::plan(int width, int height, int format, const VideoOutParam& param) {
    Plan result;
    result.outFormat = outputFormat(format, param.pixelFormat);
    result.outWidth = width;
    result.outHeight = height;
    result.flags = SWS_BILINEAR;  // also the flag of a context that only converts the format
    if (param.keepOriginalSize) {
        return result;
    }
    if (param.width < 1 || param.height < 1) {
        VLOG_DEBUG(kTag, "needToScale(), invalid width/height param, width={}, height={}", param.width, param.height);
        return result;
    }
    // One side as large as the picture is enough to keep the full size: a 200x1080 tile of a
    // 1920x1080 picture is not scaled, though its area is small.
    if (param.width >= width || param.height >= height) {
        return result;
    }
    const int flag = scaleFlagFor(param.width, param.height, width, height);
    if (flag == 0) {
        return result;
    }
    result.scale = true;
    result.flags = flag;
    // Keep the aspect ratio; the long side is raised to a multiple of 16.
    if (height < width) {
        // A 500x300 tile of a 1920x1080 picture gives width 512 and height 512 * 1080 / 1920 =
        // 288; the tile's own height has no part in it. The product is taken in 64 bits so that
        // large sizes cannot overflow an int. Square and upright pictures take the other branch,
        // led by the height.
        result.outWidth = roundUpTo16(param.width);
        result.outHeight = static_cast<int>(static_cast<int64_t>(result.outWidth) * height / width);
    } else {
        result.outHeight = roundUpTo16(param.height);
        result.outWidth = static_cast<int>(static_cast<int64_t>(result.outHeight) * width / height);
    }
    return result;
}

std::shared_ptr<VideoOutputFrame> VideoScaler::getScaledData(const AVFrame* picture, const VideoOutParam& param) {
    if (picture == nullptr || picture->width <= 0 || picture->height <= 0) {
        return {};
    }
    const int srcFormat = picture->format;
    const Plan plan = VideoScaler::plan(picture->width, picture->height, srcFormat, param);
    // A picture that keeps both size and format needs no context; one left from earlier pictures
    // stays for later use.
    const bool convert = plan.scale || plan.outFormat != srcFormat;

    if (convert) {
        const bool same = m_context != nullptr && m_srcFormat == srcFormat && m_srcWidth == picture->width &&
                          m_srcHeight == picture->height && m_outFormat == plan.outFormat &&
                          m_outWidth == plan.outWidth && m_outHeight == plan.outHeight;
        if (!same) {
            VLOG_INFO(kTag,
                      "Reset Scale context:: srcFormat={}, outFormat={}, src={}x{}, outSize={}x{}, outParam={}x{}, scaleOpt={}",
                      formatName(srcFormat), formatName(plan.outFormat), picture->width, picture->height,
                      plan.outWidth, plan.outHeight, param.width, param.height, plan.flags);
            // The old context goes first, so after a failed sws_getContext the fields hold no
            // match and the next picture tries again. The new values are stored only once a
            // context exists.
            release();
            m_context = sws_getContext(picture->width, picture->height, static_cast<AVPixelFormat>(srcFormat),
                                       plan.outWidth, plan.outHeight, static_cast<AVPixelFormat>(plan.outFormat),
                                       plan.flags, nullptr, nullptr, nullptr);
            if (m_context == nullptr) {
                VLOG_WARN(kTag, "sws_getContext() failed, source={}x{}, sourceFormat={}, out={}x{}, outFormat={}",
                          picture->width, picture->height, formatName(srcFormat), plan.outWidth, plan.outHeight,
                          formatName(plan.outFormat));
                return {};
            }
            m_srcFormat = srcFormat;
            m_srcWidth = picture->width;
            m_srcHeight = picture->height;
            m_outFormat = plan.outFormat;
            m_outWidth = plan.outWidth;
            m_outHeight = plan.outHeight;
        }
    }

    const auto outFormat = static_cast<AVPixelFormat>(plan.outFormat);
    // Alignment 1 means rows without padding: 512x288 in YUV420P takes 221,184 bytes. The fill
    // call below must use the same alignment, or its planes would not fit this size. Errors come
    // back negative.
    const int bufferSize = av_image_get_buffer_size(outFormat, plan.outWidth, plan.outHeight, 1);
    if (bufferSize <= 0) {
        return {};
    }
    // Nothing may be written into a frame without a buffer: no buffer, no frame.
    auto* buffer = static_cast<uint8_t*>(av_malloc(static_cast<size_t>(bufferSize)));
    if (buffer == nullptr) {
        VLOG_WARN(kTag, "getScaledData(), cannot allocate the picture buffer, size={}", bufferSize);
        return {};
    }
    auto frame = std::make_shared<VideoOutputFrame>();
    frame->width = plan.outWidth;
    frame->height = plan.outHeight;
    frame->pixelFormat = plan.outFormat;
    frame->size = bufferSize;
    av_image_fill_arrays(frame->planes, frame->lineSizes, buffer, outFormat, plan.outWidth, plan.outHeight, 1);
    // The fill call leaves unused planes null, so this counts 3 for YUV420P, 2 for NV12 and 1 for
    // BGRA.
    uint8_t count = 0;
    while (count < 4 && frame->planes[count] != nullptr) {
        ++count;
    }
    frame->planeCount = count;

    if (convert) {
        sws_scale(m_context, picture->data, picture->linesize, 0, picture->height, frame->planes, frame->lineSizes);
    } else {
        // Without scaling the output has the picture's size, so its width and height serve both
        // sides. The copy goes row by row with separate line sizes, which drops the padding of the
        // decoder's rows.
        const uint8_t* srcPlanes[4] = {picture->data[0], picture->data[1], picture->data[2], picture->data[3]};
        av_image_copy(frame->planes, frame->lineSizes, srcPlanes, picture->linesize, outFormat, picture->width,
                      picture->height);
    }
    return frame;
}

} // namespace Vantora::Media
