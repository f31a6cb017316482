/*
 * Runs ffmpeg to make test clips and raw pictures on demand and turns them into frames for other
 * tests. A table of recipes drives the clips: a name is looked up there, encoded once into the
 * process's work folder, and the file is then fed as an elementary stream. Raw pictures take a
 * second path: ffmpeg writes the bare pixels, which are copied into an AVFrame once their size
 * fits the format. Failure comes back as an empty path, an empty list or a null picture, so
 * callers must test for it before use.
 */
#include "MediaClips.h"

#include "TestPaths.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libavutil/md5.h>
#include <libavutil/pixdesc.h>
}

#include <map>

namespace Vantora::Test {

using Media::VideoCodecType;

namespace {
// Without B frames the coded order is the display order, so pictures come out in the order the
// frames go in.
const std::vector<std::string> kX264 = {"-c:v", "libx264", "-bf", "0", "-pix_fmt", "yuv420p", "-preset", "ultrafast"};
const std::vector<std::string> kX265 = {"-c:v", "libx265", "-pix_fmt", "yuv420p", "-preset", "ultrafast",
                                        "-x265-params", "bframes=0:log-level=error"};

const std::vector<ClipRecipe>& recipes() {
    static const std::vector<ClipRecipe> all = [] {
        // The base list comes in by value, so adding arguments leaves kX264 as it is for the other
        // recipes.
        auto with = [](std::vector<std::string> base, std::vector<std::string> more) {
            base.insert(base.end(), more.begin(), more.end());
            return base;
        };
        return std::vector<ClipRecipe>{
            {"h264-1080p.h264", VideoCodecType::H264, 1920, 1080, 5, kX264},
            {"hevc-2160p.hevc", VideoCodecType::H265, 3840, 2160, 3, kX265},
            {"h264-small.h264", VideoCodecType::H264, 320, 240, 10, with(kX264, {"-g", "5"})},
            {"h264-wide.h264", VideoCodecType::H264, 480, 272, 4, kX264},
            {"hevc-small.hevc", VideoCodecType::H265, 320, 240, 6, kX265},
            {"mjpeg-small.mjpeg", VideoCodecType::MJPEG, 320, 240, 4, {"-c:v", "mjpeg", "-pix_fmt", "yuvj420p"}},
            {"mpeg4-small.m4v", VideoCodecType::MPEG4, 320, 240, 4, {"-c:v", "mpeg4", "-bf", "0", "-f", "m4v"}},
            {"vp8-small.ivf", VideoCodecType::VP8, 320, 240, 4, {"-c:v", "libvpx", "-deadline", "realtime"}},
            {"vp9-small.ivf", VideoCodecType::VP9, 320, 240, 4, {"-c:v", "libvpx-vp9", "-deadline", "realtime", "-cpu-used", "8"}},
            {"av1-small.ivf", VideoCodecType::AV1, 320, 240, 3, {"-c:v", "libaom-av1", "-usage", "realtime", "-cpu-used", "8"}},
        };
    }();
    return all;
}
} // namespace

const std::string& MediaWorkDir() {
    static TempDir dir;
    return dir.path();
}

const ClipRecipe& Clip(const std::string& name) {
    for (const auto& recipe : recipes()) {
        if (recipe.name == name) {
            return recipe;
        }
    }
    // Static, so the reference outlives the call; its empty name is how ClipPath recognises an
    // unknown clip.
    static const ClipRecipe none{};
    return none;
}

// The outcome is kept by name, failure included: a clip that could not be made stays an empty path
// and ffmpeg is not run for it again.
std::string ClipPath(const std::string& name) {
    static std::map<std::string, std::string> made;
    if (auto it = made.find(name); it != made.end()) {
        return it->second;
    }
    const ClipRecipe& recipe = Clip(name);
    const std::string path = MediaWorkDir() + "/" + name;
    const bool ok = !recipe.name.empty() && MakeTestClip(path, recipe.width, recipe.height, recipe.frames,
                                                         recipe.encoder, MediaWorkDir() + "/ffmpeg.log");
    return made[name] = ok ? path : std::string();
}

std::vector<std::shared_ptr<Media::VideoSourceFrame>> ClipFrames(const std::string& name) {
    const std::string path = ClipPath(name);
    if (path.empty()) {
        return {};
    }
    const ClipRecipe& recipe = Clip(name);
    return FeedElementaryStream(path, {recipe.codec, recipe.width, recipe.height, 25.0});
}

void AVFrameDeleter::operator()(AVFrame* frame) const {
    av_frame_free(&frame);
}

std::string RawPicturePath(int width, int height, const std::string& pixelFormat) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const std::string path = MediaWorkDir() + "/picture-" + size + "-" + pixelFormat + ".raw";
    // A missing or empty file counts as not made yet, so a picture that failed, unlike a clip, is
    // tried again on the next call.
    if (ReadFile(path).empty()) {
        RunFfmpeg({"-f", "lavfi", "-i", "testsrc2=size=" + size, "-frames:v", "1", "-pix_fmt", pixelFormat, "-f",
                   "rawvideo", path},
                  MediaWorkDir() + "/ffmpeg.log");
    }
    return path;
}

PicturePtr RawPicture(int width, int height, const std::string& pixelFormat) {
    const AVPixelFormat format = av_get_pix_fmt(pixelFormat.c_str());
    const std::string bytes = ReadFile(RawPicturePath(width, height, pixelFormat));
    // The file must hold exactly one packed picture: 320x240 in yuv420p is 76800 + 2 * 19200 =
    // 115200 bytes. An unknown format is caught before its size is asked for.
    if (format == AV_PIX_FMT_NONE ||
        static_cast<int>(bytes.size()) != av_image_get_buffer_size(format, width, height, 1)) {
        return {};
    }
    PicturePtr picture(av_frame_alloc());
    picture->width = width;
    picture->height = height;
    picture->format = format;
    if (av_frame_get_buffer(picture.get(), 0) < 0) {
        return {};
    }
    // The planes only point into bytes, with no padding between rows; the copy then goes row by
    // row, since the frame's own lines may be longer.
    uint8_t* planes[4] = {};
    int lines[4] = {};
    av_image_fill_arrays(planes, lines, reinterpret_cast<const uint8_t*>(bytes.data()), format, width, height, 1);
    av_image_copy(picture->data, picture->linesize, const_cast<const uint8_t**>(planes), lines, format, width, height);
    return picture;
}

std::string Md5Hex(const uint8_t* data, size_t size) {
    uint8_t digest[16];
    av_md5_sum(digest, data, size);
    static const char* hex = "0123456789abcdef";
    std::string text;
    // High half first, so 0x5a gives "5a" and the 16 bytes give 32 characters.
    for (uint8_t byte : digest) {
        text += hex[byte >> 4];
        text += hex[byte & 15];
    }
    return text;
}

} // namespace Vantora::Test
