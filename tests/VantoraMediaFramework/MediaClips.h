#pragma once

#include "ElementaryStreamFeeder.h"

#include <memory>
#include <string>
#include <vector>

extern "C" {
struct AVFrame;
}

namespace Vantora::Test {

// Clips of lavfi testsrc2 that ffmpeg makes on first use in this process's temporary folder.
struct ClipRecipe {
    std::string name;  // also the file name, with the extension that picks the container
    Media::VideoCodecType codec;
    int width;
    int height;
    int frames;
    std::vector<std::string> encoder;
};
const ClipRecipe& Clip(const std::string& name);
// The clip's file, made on first use; empty when ffmpeg failed (its log then in ffmpeg.log).
std::string ClipPath(const std::string& name);
std::vector<std::shared_ptr<Media::VideoSourceFrame>> ClipFrames(const std::string& name);
const std::string& MediaWorkDir();

// One raw picture of testsrc2 in `pixelFormat` (an ffmpeg name), as a decoder would hand it
// over (libavutil's own aligned planes).
struct AVFrameDeleter {
    void operator()(AVFrame* frame) const;
};
using PicturePtr = std::unique_ptr<AVFrame, AVFrameDeleter>;
PicturePtr RawPicture(int width, int height, const std::string& pixelFormat);
std::string RawPicturePath(int width, int height, const std::string& pixelFormat);

std::string Md5Hex(const uint8_t* data, size_t size);

} // namespace Vantora::Test
