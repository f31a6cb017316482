#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace Vantora::Media {

// Numeric kinds are stored as int32 in every record and in the recorded-video files.
enum class VideoCodecType : int32_t {
    Unknown = 0,
    H265 = 1,
    H264 = 2,
    MJPEG = 3,
    MPEG4 = 4,
    VP8 = 5,
    VP9 = 6,
    AV1 = 7,
};

enum class AudioCodecType : int32_t {
    None = 0,
    G711MuLaw = 1,
    G711ALaw = 2,
    Reserved = 3,  // defined for the file format only; the audio decoder refuses it
    G726 = 4,
    AAC = 5,
};

enum class VideoFrameType : int32_t {
    Undecided = 0,
    Key = 1,
    Other = 2,
};

enum class MetadataType : int32_t {
    None = 0,
    OnvifXml = 1,
    BestShotJpeg = 2,
};

enum MediaType : int {
    MediaTypeVideo = 1,
    MediaTypeAudio = 2,
    MediaTypeMetadata = 3,
    MediaTypeCodecParameter = 4,  // the media framework's own record; no RTP source makes it
    MediaTypeAudioCodecParameter = 5,  // the same for an audio stream
};

// "UNKNOWN", "H265", "H264", "MJPEG", "MPEG4", "VP8", "VP9", "AV1"; values out of range give "UNKNOWN".
const char* VideoCodecName(VideoCodecType codec);

// One unit of media (a compressed video frame, an audio chunk, a metadata document or image).
// Immutable once handed to a frame callback; shared through shared_ptr.
class MediaSourceFrameBase {
public:
    // Zeroed bytes owned after the payload: libavcodec may read this far past its input
    // (its AV_INPUT_BUFFER_PADDING_SIZE), so every frame can be decoded in place.
    static constexpr size_t kPayloadPadding = 64;

    // Copies [bytes, bytes + size) into an owned array followed by kPayloadPadding zeroed
    // bytes (dataSize stays `size`); a null or empty range leaves data null.
    MediaSourceFrameBase(const uint8_t* bytes, size_t size);
    // Takes over a payload made with new[] that already has kAdoptedPadding zeroed bytes
    // after `size` (the decoder reads past the end): the depacketizer's frame, uncopied.
    MediaSourceFrameBase(std::unique_ptr<uint8_t[]> payload, size_t size);
    static constexpr size_t kAdoptedPadding = 64;
    virtual ~MediaSourceFrameBase();
    virtual int getMediaType() const = 0;

    MediaSourceFrameBase(const MediaSourceFrameBase&) = delete;
    MediaSourceFrameBase& operator=(const MediaSourceFrameBase&) = delete;

    int32_t sourceType = 0;  // 1 made by an RTP source, 0 by a file reader
    int64_t ptsMsec = 0;
    uint32_t rtpTimeMsec = 0;
    uint32_t frameSequence = 0;
    uint8_t cSeq = 0;
    size_t dataSize = 0;
    uint8_t* data = nullptr;
};

class VideoSourceFrame final : public MediaSourceFrameBase {
public:
    VideoSourceFrame(const uint8_t* bytes, size_t size) : MediaSourceFrameBase(bytes, size) {}
    VideoSourceFrame(std::unique_ptr<uint8_t[]> payload, size_t size) : MediaSourceFrameBase(std::move(payload), size) {}
    int getMediaType() const override { return MediaTypeVideo; }

    VideoFrameType frameType = VideoFrameType::Undecided;
    VideoCodecType codecType = VideoCodecType::Unknown;
    int32_t width = 0;
    int32_t height = 0;
    float frameRate = 0.0f;
    int64_t dtsMsec = -1;
    bool timeJump = false;
};

class AudioSourceFrame final : public MediaSourceFrameBase {
public:
    AudioSourceFrame(const uint8_t* bytes, size_t size) : MediaSourceFrameBase(bytes, size) {}
    AudioSourceFrame(std::unique_ptr<uint8_t[]> payload, size_t size) : MediaSourceFrameBase(std::move(payload), size) {}
    int getMediaType() const override { return MediaTypeAudio; }

    AudioCodecType codecType = AudioCodecType::None;
    int32_t channels = 0;
    int32_t sampleRate = 0;
    int32_t bitsPerSample = 0;
    int32_t bitRate = 0;
};

class MetadataSourceFrame final : public MediaSourceFrameBase {
public:
    MetadataSourceFrame(const uint8_t* bytes, size_t size) : MediaSourceFrameBase(bytes, size) {}
    MetadataSourceFrame(std::unique_ptr<uint8_t[]> payload, size_t size) : MediaSourceFrameBase(std::move(payload), size) {}
    int getMediaType() const override { return MediaTypeMetadata; }

    MetadataType metadataType = MetadataType::None;
    uint32_t imageValue = 0;
};

} // namespace Vantora::Media
