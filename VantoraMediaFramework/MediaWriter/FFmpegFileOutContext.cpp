/*
 * Muxes incoming frames into container files through FFmpeg, starting a new file when the format
 * changes or the size limit is reached. DoWrite first collects frames in intake until a key frame
 * and audio, or a second without audio, have arrived; QueueSetup then creates the streams and the
 * file and writes what waited. Later frames go straight to WriteFile, which gives each stream its
 * own timeline starting at 0. CloseFile writes the trailer, releases everything and renames the
 * file after its first and last frame times. After a close the object refuses further frames,
 * except where split reopens it.
 */
#include "MediaWriter/FFmpegFileOutContext.h"

#include "Logging.h"
#include "OwnerOnly.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
}

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vantora::Media {

namespace {
constexpr const char* kTag = "[FFmpeg-FOC] ";
constexpr size_t kTimeTextBufferSize = 10240;
constexpr AVRational kMsecBase{1, 1000};

// FFmpeg's output on a descriptor the program opened itself.
constexpr int kOutputBufferSize = 1 << 16;

// The descriptor itself travels in the opaque pointer, so there is nothing to allocate or free for
// it. write() may take only part of the data or be interrupted by a signal; the loop carries on
// until all bytes are out, since FFmpeg expects the whole block to be taken.
int writeDescriptor(void* opaque, uint8_t* data, int size) {
    const int fd = static_cast<int>(reinterpret_cast<intptr_t>(opaque));
    int written = 0;
    while (written < size) {
        const ssize_t n = ::write(fd, data + written, static_cast<size_t>(size - written));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return AVERROR(errno);
        }
        written += static_cast<int>(n);
    }
    return size;
}

int64_t seekDescriptor(void* opaque, int64_t offset, int whence) {
    const int fd = static_cast<int>(reinterpret_cast<intptr_t>(opaque));
    // With AVSEEK_SIZE FFmpeg asks for the file size and wants no move. AVSEEK_FORCE is only a
    // hint that may be mixed into whence, and it is removed below because lseek doesn't know it.
    if ((whence & AVSEEK_SIZE) != 0) {
        struct stat st {};
        return ::fstat(fd, &st) == 0 ? static_cast<int64_t>(st.st_size) : AVERROR(errno);
    }
    const off_t position = ::lseek(fd, static_cast<off_t>(offset), whence & ~AVSEEK_FORCE);
    return position < 0 ? AVERROR(errno) : static_cast<int64_t>(position);
}

AVIOContext* openDescriptorOutput(int fd) {
    // Has to come from av_malloc, because FFmpeg may free or replace the buffer later. Until the
    // context exists it belongs to this function, hence the av_free when creating the context
    // fails.
    auto* buffer = static_cast<unsigned char*>(av_malloc(kOutputBufferSize));
    if (buffer == nullptr) {
        return nullptr;
    }
    AVIOContext* io = avio_alloc_context(buffer, kOutputBufferSize, 1, reinterpret_cast<void*>(static_cast<intptr_t>(fd)),
                                         nullptr, writeDescriptor, seekDescriptor);
    if (io == nullptr) {
        av_free(buffer);
    }
    return io;
}

// Flushes and frees the context; the descriptor stays its owner's.
void closeDescriptorOutput(AVIOContext*& io) {
    avio_flush(io);
    // avio_context_free leaves the buffer alone, so it is freed here, through io->buffer because
    // FFmpeg may have put another one in place of the first.
    av_freep(&io->buffer);
    avio_context_free(&io);
}

std::string errorText(int code) {
    char text[64] = {0};
    av_strerror(code, text, sizeof(text));
    return text;
}

AVCodecID videoCodecId(VideoCodecType codec) {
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

AVCodecID audioCodecId(AudioCodecType codec) {
    switch (codec) {
    case AudioCodecType::G711MuLaw: return AV_CODEC_ID_PCM_MULAW;
    case AudioCodecType::G711ALaw: return AV_CODEC_ID_PCM_ALAW;
    case AudioCodecType::G726: return AV_CODEC_ID_ADPCM_G726;
    case AudioCodecType::AAC: return AV_CODEC_ID_AAC;
    default: return AV_CODEC_ID_NONE;
    }
}

int aacFrequencyIndex(int sampleRate) {
    static const int rates[] = {96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050, 16000, 12000, 11025, 8000, 7350};
    for (int i = 0; i < 13; ++i) {
        if (rates[i] == sampleRate) {
            return i;
        }
    }
    // A rate outside the table is treated as index 8, which is 16000 Hz.
    return 8;
}

// Extra data in a zeroed buffer with the library's read-past padding behind it.
bool setExtraData(AVCodecParameters* params, const uint8_t* bytes, int size, int allocated) {
    auto* buffer = static_cast<uint8_t*>(av_mallocz(static_cast<size_t>(allocated)));
    if (buffer == nullptr) {
        return false;
    }
    // The caller must pass an allocated value of at least size; the rest stays zero. Any earlier
    // extra data is freed, and the parameters own the new buffer.
    std::memcpy(buffer, bytes, static_cast<size_t>(size));
    av_freep(&params->extradata);
    params->extradata = buffer;
    params->extradata_size = size;
    return true;
}

// The length of the parameter sets at the start of an Annex B key frame: up to the start
// code of its first picture slice, once a sequence parameter set was seen (libavcodec's
// parsers no longer offer this split).
int parameterSetLength(bool hevc, const uint8_t* data, size_t size) {
    // Stays false until a sequence parameter set is found. Without one the bytes before the slice
    // are no usable configuration, and the result is 0.
    bool sequenceSeen = false;
    for (size_t i = 0; i + 3 < size; ++i) {
        if (data[i] != 0 || data[i + 1] != 0 || data[i + 2] != 1) {
            continue;
        }
        // A start code is 00 00 01, often with one more zero in front, and that zero belongs to
        // the start code, not to the unit before it. With four-byte start codes, a 20-byte
        // sequence set and a 4-byte picture set, the slice's start code begins at 24 + 8 = 32,
        // which is the length returned.
        const size_t start = (i > 0 && data[i - 1] == 0) ? i - 1 : i;
        const uint8_t header = data[i + 3];
        // The unit type sits in different bits: H.264 header 0x67 gives 7, a sequence set, and
        // 0x65 gives 5, a slice; an H.265 header byte of 0x42 gives 33, a sequence set.
        const int type = hevc ? (header >> 1) & 0x3f : header & 0x1f;
        const bool slice = hevc ? type < 32 : (type >= 1 && type <= 5);
        if (slice) {
            return sequenceSeen ? static_cast<int>(start) : 0;
        }
        sequenceSeen = sequenceSeen || (hevc ? type == 33 : type == 7);
        // Together with the loop's own increment this moves past the start code and the header
        // byte.
        i += 3;
    }
    return 0;
}

AVCodecContextWrapper wrap(AVCodecContext* context) {
    return AVCodecContextWrapper(context, AVCodecContextDeleter());
}

} // namespace

void AVCodecContextDeleter::operator()(AVCodecContext* context) const {
    avcodec_free_context(&context);
}

void FFmpegStreamInfo::Reset() {
    *this = FFmpegStreamInfo();
}

// The stream stays owned by the format context; only the pointer is kept, so it must be reset when
// that context is freed.
void FFmpegStreamInfo::Reset(AVStream* newStream, int type) {
    Reset();
    stream = newStream;
    streamType = type;
    if (stream != nullptr) {
        stream->start_time = 0;
    }
}

// The first call sets both times to the same value, so a difference taken then is 0 and not the
// whole absolute timestamp.
void FFmpegStreamInfo::UpdateTimeStamp(int64_t t) {
    if (first) {
        currentTime = previousTime = t;
        first = false;
        return;
    }
    previousTime = currentTime;
    currentTime = t;
}

// The step is remembered as well as added, because later frames with an unusable time difference
// repeat it.
int64_t FFmpegStreamInfo::UpdateDts(int64_t step) {
    lastDuration = step;
    decodingTime += step;
    return decodingTime;
}

FFmpegFileOutContext::FFmpegFileOutContext(std::shared_ptr<const MediaClock> clock)
    : QObject(nullptr), m_clock(clock ? std::move(clock) : MediaClock::System()) {}

FFmpegFileOutContext::~FFmpegFileOutContext() {
    // Finishes the file if the owner didn't: waiting frames are still written and the trailer
    // added. After an earlier CloseFile this finds nothing left to do.
    CloseFile();
    m_waitingFrames.clear();
}

void FFmpegFileOutContext::SetOutFileInfo(const QString& folder, const QString& fileName) {
    m_folder = folder;
    m_fileName = fileName;
}

// Before setup every frame goes to intake. Afterwards the checks run in a fixed order: format
// change, held audio, size limit, pending split, and only then the write. A null frame is ignored
// and counts as success.
bool FFmpegFileOutContext::DoWrite(const std::shared_ptr<MediaSourceFrameBase>& frame) {
    if (!frame) {
        return true;
    }
    if (!m_setupDone) {
        return intake(frame);
    }
    // Setup done but no context means the output was closed or its setup failed during the close,
    // so nothing more can be written.
    if (m_avOutFormatContext == nullptr) {
        return false;
    }
    const bool isVideo = frame->getMediaType() == MediaTypeVideo;
    const bool isKey = isVideo && static_cast<const VideoSourceFrame&>(*frame).frameType == VideoFrameType::Key;
    if (IsCodecChagned(*frame)) {
        VLOG_INFO(kTag, "DoWrite() Codec infomation is changed...");
        if (isVideo) {
            // The old file cannot take the new picture format: split here.
            return split(frame);
        }
        // New or changed audio: the next file takes it, from the next video key frame on.
        m_splitPending = true;
        // Held audio is not lost: split feeds it to the next file after the key frame that opens
        // it. Video goes on into the current file until then.
        m_heldFrames.push_back(frame);
        return true;
    }
    if (!m_heldFrames.empty() && !isVideo) {
        m_heldFrames.push_back(frame);  // keeps the held audio in order
        return true;
    }
    // This is the position in the output, so packets the muxer still holds back for interleaving
    // aren't counted. The limit only requests a split; the file keeps growing until the next key
    // frame.
    const int64_t fileSize = m_avOutFormatContext->pb != nullptr ? avio_tell(m_avOutFormatContext->pb) : 0;
    if (!m_splitPending && fileSize >= m_splitSize) {
        VLOG_INFO(kTag, "DoWrite() file size is too big...");
        m_splitPending = true;
    }
    // A new file must begin with a key frame, because the pictures before one can't be decoded
    // without the previous file.
    if (m_splitPending && isKey) {
        return split(frame);
    }
    if (!WriteFile(frame)) {
        emit writeFailed("Could not write data..");
        return false;
    }
    return true;
}

bool FFmpegFileOutContext::split(const std::shared_ptr<MediaSourceFrameBase>& frame) {
    // Taken out first because CloseFile discards whatever is still in m_heldFrames.
    auto held = std::move(m_heldFrames);
    m_heldFrames.clear();
    CloseFile();
    ++m_fileCounter;
    // CloseFile leaves m_setupDone true, so it is cleared here after the close; the next frame
    // then goes through intake and sets up a new file.
    m_setupDone = false;
    m_videoSeen = false;
    m_audioSeen = false;
    m_splitPending = false;
    // The video frame goes in before the held audio, so the audio finds a key frame already
    // waiting. The first held audio frame then completes the setup, and the new file gets an audio
    // stream in the new format. A video frame that isn't a key frame is dropped by intake.
    if (!intake(frame)) {
        return false;
    }
    for (const auto& waiting : held) {
        if (!DoWrite(waiting)) {
            return false;
        }
    }
    return true;
}

bool FFmpegFileOutContext::intake(const std::shared_ptr<MediaSourceFrameBase>& frame) {
    const int kind = frame->getMediaType();
    // Audio is noted and kept even before the first key frame; only video is dropped until then.
    if (kind == MediaTypeAudio) {
        m_audioSeen = true;
    } else if (kind == MediaTypeVideo && !m_videoSeen &&
               static_cast<const VideoSourceFrame&>(*frame).frameType == VideoFrameType::Key) {
        m_videoSeen = true;
        // Both clocks start at the key frame: the media clock for live input and the frame's own
        // time for input that arrives faster than real time.
        m_firstKeyFrameTime = m_clock->now();
        m_firstKeyFramePts = frame->ptsMsec;
    }
    if (kind == MediaTypeVideo && !m_videoSeen) {
        return true;  // nothing before the first key frame can be decoded
    }
    m_waitingFrames.push_back(frame);
    if (!m_videoSeen) {
        return true;
    }
    // The wait for audio ends after a second, of the clock or of the stream: an unpaced
    // export brings many seconds of stream within one of the clock, and is then written as
    // it comes instead of all at its end.
    const bool streamSecondPassed = m_firstKeyFramePts != 0 && frame->ptsMsec - m_firstKeyFramePts >= 1000;
    // For example, with a key frame at 50000 and no audio, the frame at 51000 starts the setup
    // although hardly any clock time has passed. A key frame time of 0 counts as unknown, and then
    // only the media clock ends the wait.
    if (!m_audioSeen && !streamSecondPassed && m_clock->now() - m_firstKeyFrameTime < std::chrono::seconds(1)) {
        return true;
    }
    VLOG_DEBUG(kTag, "Try to QueueSetup(), video={}, audio={}", m_videoSeen, m_audioSeen);
    if (!QueueSetup()) {
        m_videoSeen = false;
        m_audioSeen = false;
        return false;
    }
    m_setupDone = true;
    return true;
}

// Also called by CloseFile for a recording that ended before the wait was over. When setup fails
// the waiting frames are discarded, since there is no file to put them in.
bool FFmpegFileOutContext::QueueSetup() {
    if (!m_setupDone && !SetupFirst()) {
        m_waitingFrames.clear();
        return false;
    }
    while (!m_waitingFrames.empty()) {
        auto frame = m_waitingFrames.front();
        if (!WriteFile(frame)) {
            return false;
        }
        // Removed only once written, so after a failed write the frame is still at the front of
        // the queue.
        m_waitingFrames.pop_front();
    }
    return true;
}

bool FFmpegFileOutContext::SetupFirst() {
    m_lastTimeTextSecond = 0;
    m_firstFrameTime = 0;
    m_lastFrameTime = 0;
    // A time of 0 is taken as no time. The first real one becomes the start time in the final file
    // name.
    for (const auto& frame : m_waitingFrames) {
        if (frame->ptsMsec != 0) {
            m_firstFrameTime = frame->ptsMsec;
            break;
        }
    }
    if (!AllocContext()) {
        return false;
    }
    for (const auto& frame : m_waitingFrames) {
        // Each stream is set up from the first waiting frame of its kind. All streams have to
        // exist before OpenFile writes the header, as none can be added afterwards.
        if (m_video.stream != nullptr && m_audio.stream != nullptr) {
            break;
        }
        const int kind = frame->getMediaType();
        if ((kind == MediaTypeVideo && m_video.stream != nullptr) || (kind == MediaTypeAudio && m_audio.stream != nullptr)) {
            continue;
        }
        if (!GenericSetup(frame)) {
            emit writeFailed("Can not get video information : decoding of I frame failed.");
            return false;
        }
    }
    // Audio alone doesn't make a file.
    if (m_video.stream == nullptr) {
        VLOG_WARN(kTag, "SetupFirst() video stream is not set...");
        return false;
    }
    // The caption track is optional: without it the recording goes on, and only its decoder
    // context is dropped.
    if (!TimedTextSetup()) {
        m_avSubripDecoderContext.reset();
    }
    if (!OpenFile()) {
        VLOG_ERROR(kTag, "SetupFirst() open file() failed...");
        return false;
    }
    return true;
}

bool FFmpegFileOutContext::GenericSetup(const std::shared_ptr<MediaSourceFrameBase>& frame) {
    switch (frame->getMediaType()) {
    case MediaTypeVideo: return GenericVideoSetup(static_cast<const VideoSourceFrame&>(*frame));
    case MediaTypeAudio: return GenericAudioSetup(static_cast<const AudioSourceFrame&>(*frame));
    default: return true;
    }
}

bool FFmpegFileOutContext::AllocContext() {
    // Frees what an earlier attempt left behind, since the pointer is overwritten below.
    ReleaseContext();
    if (!Library::MakeMissingFoldersOwnerOnly(QFile::encodeName(m_folder).toStdString())) {
        VLOG_ERROR(kTag, "AllocContext() Failed to create a directory. path={}", m_folder.toStdString());
        return false;
    }
    const int dot = m_fileName.lastIndexOf('.');
    // Both "clip" and "clip." are refused: without an extension there is nothing to choose the
    // container by.
    if (dot < 0 || dot == m_fileName.size() - 1) {
        VLOG_ERROR(kTag, "AllocContext() File extension error fileName={}", m_fileName.toStdString());
        return false;
    }
    // The container comes from the name's extension; the file itself is made by OpenFile.
    const QByteArray guess = (m_folder + "/" + m_fileName).toLocal8Bit();
    const int ret = avformat_alloc_output_context2(&m_avOutFormatContext, nullptr, nullptr, guess.constData());
    if (ret < 0 || m_avOutFormatContext == nullptr) {
        emit writeFailed("avformat_alloc_output_context2 failed : " + QString::number(ret));
        return false;
    }
    return true;
}

bool FFmpegFileOutContext::GenericVideoSetup(const VideoSourceFrame& frame) {
    if (m_avOutFormatContext == nullptr) {
        return false;
    }
    // Reports success without creating a stream, so SetupFirst goes on to the next waiting frame.
    if (frame.frameType != VideoFrameType::Key) {
        VLOG_DEBUG(kTag, "m_avOutFormatContext not key frame!!");
        return true;
    }
    if (m_avOutFormatContext->oformat->flags & AVFMT_GLOBALHEADER) {
        VLOG_DEBUG(kTag, "GenericVideoSetup() AVFMT_GLOBALHEADER flag set");
    }
    VLOG_DEBUG(kTag, "GenericVideoSetup() START dataSize={}", frame.dataSize);

    const auto fail = [this](const char* text) {
        VLOG_WARN(kTag, "GenericVideoSetup() {}", text);
        emit writeFailed(text);
        return false;
    };
    const AVCodecID codecId = videoCodecId(frame.codecType);
    const AVCodec* decoder = codecId != AV_CODEC_ID_NONE ? avcodec_find_decoder(codecId) : nullptr;
    if (decoder == nullptr) {
        return fail("Not support codec type");
    }
    AVCodecContextWrapper context = wrap(avcodec_alloc_context3(decoder));
    if (!context) {
        return fail("Can not create VIDEO codec context");
    }
    if (avcodec_open2(context.get(), decoder, nullptr) < 0) {
        return fail("Can not open VIDEO codec context");
    }
    AVPacket* packet = av_packet_alloc();
    AVFrame* picture = av_frame_alloc();
    bool decoded = false;
    if (packet != nullptr && picture != nullptr) {
        // The packet only borrows the frame's bytes: it has no buffer reference, so av_packet_free
        // below leaves them alone.
        packet->data = frame.data;
        packet->size = static_cast<int>(frame.dataSize);
        packet->flags = AV_PKT_FLAG_KEY;
        if (avcodec_send_packet(context.get(), packet) < 0) {
            av_packet_free(&packet);
            av_frame_free(&picture);
            return fail("Can not decode VIDEO codec context");
        }
        // The null packet tells the decoder that no more input follows. Without it a decoder that
        // delays its output would ask for more data instead of returning this single picture.
        avcodec_send_packet(context.get(), nullptr);
        const int ret = avcodec_receive_frame(context.get(), picture);
        // The end-of-stream answer is accepted too: the decoder took the key frame but had no
        // picture to give out.
        decoded = ret == 0 || ret == AVERROR_EOF;
    }
    av_packet_free(&packet);
    av_frame_free(&picture);
    if (!decoded) {
        return fail("Can not decode(2) VIDEO codec context");
    }
    VLOG_DEBUG(kTag, "GenericVideoSetup() decode video 1 frame test success!!");

    AVStream* stream = avformat_new_stream(m_avOutFormatContext, nullptr);
    if (stream == nullptr) {
        return fail("Can not create video out stream");
    }
    stream->id = static_cast<int>(m_avOutFormatContext->nb_streams) - 1;
    stream->time_base = AVRational{1, 100};
    // Copied only after the test decode, because the decoder learns the picture size and pixel
    // format from the key frame. IsCodecChagned later compares new frames with these values.
    if (avcodec_parameters_from_context(stream->codecpar, context.get()) < 0) {
        return fail("Can not copy VIDEO codec context parameter");
    }
    // With a zero tag the muxer picks the one that fits its container.
    stream->codecpar->codec_tag = 0;
    if (codecId == AV_CODEC_ID_H264 || codecId == AV_CODEC_ID_HEVC) {
        // The muxer takes the codec configuration from the extra data, which is still empty when
        // the sets came only inside the stream, so they are copied from the front of the key
        // frame.
        const int length = parameterSetLength(codecId == AV_CODEC_ID_HEVC, frame.data, frame.dataSize);
        if (length > 0 && stream->codecpar->extradata_size == 0) {
            VLOG_DEBUG(kTag, "GenericVideoSetup() make extra data for H264/H265, extra_size={}", length);
            setExtraData(stream->codecpar, frame.data, length, length + 64);
        }
    }
    VLOG_DEBUG(kTag, "GenericVideoSetup()() completed!!");
    // Set last, after every step that can fail: a non-null stream in m_video is what marks the
    // video setup as complete.
    m_video.Reset(stream, FFmpegStreamInfo::Video);
    return true;
}

bool FFmpegFileOutContext::GenericAudioSetup(const AudioSourceFrame& frame) {
    if (m_avOutFormatContext == nullptr) {
        return false;
    }
    const auto fail = [this](const char* text) {
        VLOG_DEBUG(kTag, "GenericAudioSetup() {}", text);
        emit writeFailed(text);
        return false;
    };
    const AVCodecID codecId = audioCodecId(frame.codecType);
    const AVCodec* decoder = codecId != AV_CODEC_ID_NONE ? avcodec_find_decoder(codecId) : nullptr;
    if (decoder == nullptr) {
        return fail("Can not find audio codec");
    }
    // Kept as a member beyond the test decode, because IsCodecChagned also compares a new frame's
    // codec with this context.
    m_audioDecoderContext = wrap(avcodec_alloc_context3(decoder));
    AVCodecContext* context = m_audioDecoderContext.get();
    if (context == nullptr) {
        return fail("Can not create codec context");
    }
    // When the frame states no rate, 8000 Hz is used, which also keeps the time base below from
    // having a zero denominator.
    context->sample_rate = frame.sampleRate != 0 ? frame.sampleRate : 8000;
    av_channel_layout_default(&context->ch_layout, 1);
    const int index = aacFrequencyIndex(context->sample_rate);
    // The two-byte AAC configuration packs the object type (2, low complexity), the rate index and
    // one channel. For 48000 Hz the index is 3: the first byte is 0x10 | 1 = 0x11 and the second
    // (384 + 8) % 256 = 0x88. An odd index puts its lowest bit at the top of the second byte.
    const uint8_t audioSpecificConfig[2] = {static_cast<uint8_t>(0x10 | (index / 2)),
                                            static_cast<uint8_t>((index * 128 + 8) % 256)};
    if (codecId == AV_CODEC_ID_AAC) {
        context->bit_rate = frame.bitRate;
        // Guards the division against a frame that states no sample rate.
        if (frame.sampleRate != 0) {
            context->bits_per_coded_sample = frame.bitRate / frame.sampleRate;
        }
        // Raw AAC frames carry no configuration: the decoder needs it to take the probe frame.
        context->extradata = static_cast<uint8_t*>(av_mallocz(2 + AV_INPUT_BUFFER_PADDING_SIZE));
        if (context->extradata != nullptr) {
            std::memcpy(context->extradata, audioSpecificConfig, 2);
            context->extradata_size = 2;
        }
    } else if (codecId == AV_CODEC_ID_ADPCM_G726) {
        VLOG_DEBUG(kTag, "GenericAudioSetup() G726 bits_per_coded_sample={}, bitRate={}", frame.bitsPerSample,
                   frame.bitRate);
        context->bit_rate = frame.bitRate;
        // G.726 comes in several code sizes and the data doesn't say which; the decoder learns it
        // from this field, so it must be set before avcodec_open2.
        context->bits_per_coded_sample = frame.bitsPerSample;
    }
    if (m_avOutFormatContext->oformat->flags & AVFMT_GLOBALHEADER) {
        context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    // Rate, layout and extra data must all be in place by now, because the decoder reads its
    // configuration while it is being opened.
    if (avcodec_open2(context, decoder, nullptr) < 0) {
        return fail("Can not create audio decoding codec context");
    }
    AVPacket* packet = av_packet_alloc();
    AVFrame* samples = av_frame_alloc();
    // Stays an error unless both allocations succeed, so running out of memory ends in the same
    // failure path as a bad frame.
    int ret = AVERROR(ENOMEM);
    if (packet != nullptr && samples != nullptr) {
        packet->data = frame.data;
        packet->size = static_cast<int>(frame.dataSize);
        ret = avcodec_send_packet(context, packet);
        if (ret >= 0) {
            ret = avcodec_receive_frame(context, samples);
            if (ret == AVERROR(EAGAIN) || ret == AVERROR_EOF) {
                ret = 0;  // accepted; the samples come with a later packet
            }
        }
    }
    av_packet_free(&packet);
    av_frame_free(&samples);
    if (ret < 0) {
        VLOG_DEBUG(kTag, "GenericAudioSetup() decode: {}", errorText(ret));
        return fail("Can not decode audio");
    }
    AVStream* stream = avformat_new_stream(m_avOutFormatContext, nullptr);
    if (stream == nullptr) {
        return fail("Can not create out stream");
    }
    // Without a time base from the decoder, one tick is one sample: 1/8000 s at 8000 Hz.
    stream->time_base = context->time_base.num > 0 ? context->time_base : AVRational{1, context->sample_rate};
    if (avcodec_parameters_from_context(stream->codecpar, context) < 0) {
        return fail("Failed to copy context from input to output stream codec context");
    }
    stream->codecpar->codec_tag = 0;
    VLOG_DEBUG(kTag, "GenericAudioSetup() param bits_per_coded_sample={}, channels={}, sampleRate={}, bitRate={}",
               stream->codecpar->bits_per_coded_sample, stream->codecpar->ch_layout.nb_channels,
               stream->codecpar->sample_rate, stream->codecpar->bit_rate);
    if (codecId == AV_CODEC_ID_AAC) {
        uint8_t config[16] = {audioSpecificConfig[0], audioSpecificConfig[1]};
        setExtraData(stream->codecpar, config, 16, 80);
    }
    m_audio.Reset(stream, FFmpegStreamInfo::Audio);
    return true;
}

bool FFmpegFileOutContext::TimedTextSetup() {
    // The track is created whenever there is video, even if captions aren't wanted; WriteFile
    // checks m_timedTextWanted before it puts text in.
    if (m_avOutFormatContext == nullptr || !(m_timedTextWanted || m_video.stream != nullptr)) {
        return false;
    }
    const AVCodec* decoder = avcodec_find_decoder(AV_CODEC_ID_SUBRIP);
    AVCodecContextWrapper decoderContext = wrap(decoder != nullptr ? avcodec_alloc_context3(decoder) : nullptr);
    if (!decoderContext) {
        VLOG_WARN(kTag, "TimedTextSetup() avcodec_alloc_context3 failed");
        return false;
    }
    if (avcodec_open2(decoderContext.get(), decoder, nullptr) < 0) {
        VLOG_WARN(kTag, "TimedTextSetup() Failed to create AV_CODEC_ID_SUBRIP codec context");
        return false;
    }
    // The context is shared from here on: SetupFirst drops the member again if a later step fails,
    // and WriteSubtitle writes nothing without it.
    m_avSubripDecoderContext = decoderContext;
    const auto fail = [this](const char* text) {
        VLOG_WARN(kTag, "TimedTextSetup() {}", text);
        emit writeFailed(text);
        return false;
    };
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_SUBRIP);
    if (encoder == nullptr) {
        return fail("Can not find codec");
    }
    AVStream* stream = avformat_new_stream(m_avOutFormatContext, nullptr);
    if (stream == nullptr) {
        return fail("Can not create out stream");
    }
    stream->id = static_cast<int>(m_avOutFormatContext->nb_streams) - 1;
    AVCodecContextWrapper encoderContext = wrap(avcodec_alloc_context3(encoder));
    if (!encoderContext) {
        return fail("Can not create codec context");
    }
    AVCodecContext* context = encoderContext.get();
    context->codec_id = AV_CODEC_ID_SUBRIP;
    if (decoderContext->subtitle_header_size > 0) {
        // FFmpeg's SubRip encoder needs a subtitle header to open, and the decoder has just
        // produced one. It is copied because each context frees its own; the extra byte keeps the
        // text zero-terminated.
        context->subtitle_header = static_cast<uint8_t*>(av_mallocz(decoderContext->subtitle_header_size + 1));
        if (context->subtitle_header != nullptr) {
            std::memcpy(context->subtitle_header, decoderContext->subtitle_header, decoderContext->subtitle_header_size);
            context->subtitle_header_size = decoderContext->subtitle_header_size;
        }
    }
    context->time_base = kMsecBase;
    stream->time_base = kMsecBase;
    if (m_avOutFormatContext->oformat->flags & AVFMT_GLOBALHEADER) {
        context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    const int ret = avcodec_open2(context, encoder, nullptr);
    if (ret < 0) {
        VLOG_ERROR(kTag, "TimedTextSetup() Can not open codec context {}", errorText(ret));
        return fail("Can not open codec context");
    }
    if (avcodec_parameters_from_context(stream->codecpar, context) < 0) {
        return fail("Can not copy codec context");
    }
    m_subtitle.Reset(stream, FFmpegStreamInfo::Subtitle);
    // Allocated once per file and reused for each caption.
    m_timeTextBuffer.assign(kTimeTextBufferSize, 0);
    return true;
}

bool FFmpegFileOutContext::OpenFile() {
    if (m_avOutFormatContext == nullptr) {
        emit writeFailed("Interal error");
        return false;
    }
    // Remains an error for a format that does no file output of its own kind (AVFMT_NOFILE), so
    // such a container is refused.
    int ret = -1;
    if (!(m_avOutFormatContext->oformat->flags & AVFMT_NOFILE)) {
        // The name is taken by creating the file, owner-only (the user shares an export on
        // purpose, not by default): never through a link planted at it, never over a file
        // that is there (the next free number instead). FFmpeg writes to that file through
        // its descriptor, never by the name, which someone could swap meanwhile.
        const int dot = m_fileName.lastIndexOf('.');
        const QString base = m_fileName.left(dot);
        const QString extension = m_fileName.mid(dot + 1);
        // Index 1 is the plain name and higher ones carry the number: "clip.mkv" at index 2
        // becomes "clip (2).mkv". split raises m_fileCounter, so the next file starts its search
        // one number further on.
        const auto nameAt = [&](int index) {
            const QString name = index <= 1 ? m_fileName : base + " (" + QString::number(index) + ")." + extension;
            return (m_folder + "/" + name).toLocal8Bit().toStdString();
        };
        std::string created;
        m_fd = Library::CreateNumberedOwnerOnly(nameAt, m_fileCounter, O_RDWR, created, m_fileCounter);
        if (m_fd < 0) {
            ret = AVERROR(errno);
        } else {
            m_workingPath = QByteArray::fromStdString(created);
            m_avOutFormatContext->pb = openDescriptorOutput(m_fd);
            ret = m_avOutFormatContext->pb != nullptr ? 0 : AVERROR(ENOMEM);
        }
        if (ret >= 0) {
            m_fileOpen = true;
            // Seeking lets the muxer go back when the file is finished and fill in values it
            // couldn't know at the start, such as the duration.
            m_avOutFormatContext->pb->seekable = AVIO_SEEKABLE_NORMAL;
            ret = avformat_write_header(m_avOutFormatContext, nullptr);
            if (ret < 0) {
                VLOG_ERROR(kTag, "OpenFile() avformat_write_header() failed. ret:{},{}", ret, errorText(ret));
            }
        }
    }
    if (ret < 0) {
        VLOG_ERROR(kTag, "OpenFile() Could not open output file. ret:{},{}", ret, errorText(ret));
        emit writeFailed("Could not open output file");
        return false;
    }
    emit newFileCreated(QString::fromLocal8Bit(m_workingPath));
    return true;
}

// Compares against the streams of the open file, so a kind that has no stream yet counts as
// changed. That is how audio that starts late gets its own file. Other kinds never count as a
// change.
bool FFmpegFileOutContext::IsCodecChagned(const MediaSourceFrameBase& frame) const {
    if (frame.getMediaType() == MediaTypeVideo) {
        if (m_video.stream == nullptr) {
            return true;
        }
        const auto& video = static_cast<const VideoSourceFrame&>(frame);
        const AVCodecParameters* params = m_video.stream->codecpar;
        return videoCodecId(video.codecType) != params->codec_id || video.width != params->width ||
               video.height != params->height;
    }
    if (frame.getMediaType() == MediaTypeAudio) {
        if (m_audio.stream == nullptr) {
            return true;
        }
        const AVCodecID id = audioCodecId(static_cast<const AudioSourceFrame&>(frame).codecType);
        return id != m_audio.stream->codecpar->codec_id ||
               (m_audioDecoderContext && id != m_audioDecoderContext->codec_id);
    }
    return false;
}

bool FFmpegFileOutContext::WriteFile(const std::shared_ptr<MediaSourceFrameBase>& frame) {
    // An empty frame has nothing to write and isn't a failure, so it doesn't stop the recording.
    if (frame->dataSize == 0) {
        return true;
    }
    const int kind = frame->getMediaType();
    FFmpegStreamInfo* info = kind == MediaTypeVideo ? &m_video : kind == MediaTypeAudio ? &m_audio : nullptr;
    if (info == nullptr || info->stream == nullptr || m_avOutFormatContext == nullptr) {
        return false;
    }
    AVPacket* packet = av_packet_alloc();
    if (packet == nullptr) {
        return false;
    }
    // The packet holds the frame's own bytes (immutable, with the padding libavcodec reads
    // past a packet): the muxer keeps the frame alive while it holds the packet, and nothing
    // is copied on the way into the file.
    auto* holder = new std::shared_ptr<const MediaSourceFrameBase>(frame);
    packet->buf = av_buffer_create(
        frame->data, frame->dataSize + MediaSourceFrameBase::kPayloadPadding,
        [](void* opaque, uint8_t*) { delete static_cast<std::shared_ptr<const MediaSourceFrameBase>*>(opaque); }, holder,
        AV_BUFFER_FLAG_READONLY);
    if (packet->buf == nullptr) {
        // Without a buffer nobody would call the callback, so the reference is dropped here.
        delete holder;  // the muxer then copies the bytes, as for any packet without a buffer
    }
    packet->data = frame->data;
    packet->size = static_cast<int>(frame->dataSize);
    packet->stream_index = info->stream->index;
    packet->pos = -1;
    if (kind == MediaTypeVideo && static_cast<const VideoSourceFrame&>(*frame).frameType == VideoFrameType::Key) {
        packet->flags |= AV_PKT_FLAG_KEY;
    }
    if (kind == MediaTypeVideo) {
        // Called before the timestamp is taken: these methods write nothing themselves, they only
        // move decodingTime on for this frame.
        WriteVideo(frame->ptsMsec);
    } else {
        WriteAudio(frame->ptsMsec);
    }
    // Uses the stream's own running time and not the recorded one, so the file starts at 0. The
    // stream's time base is read here each time because avformat_write_header may have changed it.
    // At 1/1000 a running time of 40 ms is 40 ticks.
    packet->pts = packet->dts = av_rescale_q(info->decodingTime, kMsecBase, info->stream->time_base);
    packet->duration = 0;
    const int ret = av_interleaved_write_frame(m_avOutFormatContext, packet);
    // The muxer has taken over the buffer reference by now, so this frees only the packet itself.
    av_packet_free(&packet);
    if (ret < 0) {
        VLOG_WARN(kTag, "WriteFile() interleaved_write_frame() failed {}", errorText(ret));
        return false;
    }
    m_lastFrameTime = frame->ptsMsec;
    // At most one caption a second: the recorded second must have changed and the video must have
    // advanced at least 1000 ms since the last caption. As both timelines start at 0, the first
    // one appears no earlier than 1000 ms into the file.
    if (kind == MediaTypeVideo && m_timedTextWanted && m_subtitle.stream != nullptr &&
        frame->ptsMsec / 1000 != m_lastTimeTextSecond && m_video.decodingTime - m_subtitle.decodingTime >= 1000) {
        WriteSubtitle(*frame);
    }
    return true;
}

namespace {
// A step of 10 or less becomes 10, so the time always moves forward by a visible amount.
int64_t atLeastTen(int64_t last) {
    return last > 10 ? last : 10;
}

// The step shared by both kinds for every case but a repeated time.
int64_t regularStep(const FFmpegStreamInfo& info) {
    const int64_t d = info.currentTime - info.previousTime;
    // A gap of three seconds or more is closed instead of kept. After frames 40 ms apart, a jump
    // of 5000 advances the file by 40; without a usable earlier step it advances by 10.
    if (d >= 3000) {
        return info.lastDuration >= 1 && info.lastDuration <= 2999 ? info.lastDuration : 10;
    }
    // Also covers times that run backwards: a difference of -200 after a step of 40 again gives
    // 40, so the running time never goes back.
    if (d <= 9) {
        return atLeastTen(info.lastDuration);
    }
    return d;
}
} // namespace

void FFmpegFileOutContext::WriteVideo(int64_t ptsMsec) {
    const bool first = m_video.first;
    m_video.UpdateTimeStamp(ptsMsec);
    // The flag was read before UpdateTimeStamp, which clears it.
    if (first) {
        m_video.UpdateDts(0);
        return;
    }
    // Recorded times of 1000, 1000, 1040 and 1040 become 0, 0, 40 and 80: a repeat at the very
    // start stays at 0, and a later one repeats the last step.
    if (m_video.currentTime == m_video.previousTime) {
        m_video.UpdateDts(m_video.decodingTime == 0 ? 0 : atLeastTen(m_video.lastDuration));
        return;
    }
    m_video.UpdateDts(regularStep(m_video));
}

void FFmpegFileOutContext::WriteAudio(int64_t ptsMsec) {
    const bool first = m_audio.first;
    m_audio.UpdateTimeStamp(ptsMsec);
    if (first) {
        m_audio.UpdateDts(0);
        return;
    }
    if (m_audio.currentTime == m_audio.previousTime) {
        // Repeated audio times give no pace of their own, so the video's timeline serves as the
        // guide. With audio at 100 and video at 160 the audio moves to 160; a further repeat while
        // the video is still there gives 170.
        if (m_video.stream != nullptr && m_video.decodingTime != 0) {
            if (m_video.decodingTime > m_audio.decodingTime) {
                m_audio.decodingTime = m_video.decodingTime;  // the last duration stays
            } else {
                m_audio.UpdateDts(10);
            }
        } else {
            m_audio.UpdateDts(atLeastTen(m_audio.lastDuration));
        }
        return;
    }
    m_audio.UpdateDts(regularStep(m_audio));
}

void FFmpegFileOutContext::WriteSubtitle(const MediaSourceFrameBase& frame) {
    // Placed at the picture it belongs to. Both values are stored before anything can return
    // early, so a caption that fails isn't tried again for every following frame.
    m_subtitle.decodingTime = m_video.decodingTime;
    m_lastTimeTextSecond = frame.ptsMsec / 1000;
    const QByteArray text =
        QDateTime::fromMSecsSinceEpoch(frame.ptsMsec).toString("yyyy-MM-dd hh:mm:ss").toUtf8();
    if (!m_avSubripDecoderContext || m_timeTextBuffer.size() < static_cast<size_t>(text.size())) {
        return;
    }
    std::memcpy(m_timeTextBuffer.data(), text.constData(), static_cast<size_t>(text.size()));
    AVPacket* packet = av_packet_alloc();
    if (packet == nullptr) {
        return;
    }
    // No buffer reference is set, so the muxer copies the text and m_timeTextBuffer can be reused
    // for the next caption.
    packet->data = m_timeTextBuffer.data();
    packet->size = text.size();
    packet->stream_index = m_subtitle.stream->index;
    packet->pts = packet->dts = av_rescale_q(m_subtitle.decodingTime, kMsecBase, m_subtitle.stream->time_base);
    packet->duration = av_rescale_q(1000, kMsecBase, m_subtitle.stream->time_base);
    packet->pos = -1;
    // A lost caption is only logged; the video frame it belongs to has already been written.
    if (av_interleaved_write_frame(m_avOutFormatContext, packet) < 0) {
        VLOG_WARN(kTag, "WriteFile() Error av_interleaved_write_frame(sub_title) failed");
    }
    av_packet_free(&packet);
}

void FFmpegFileOutContext::CloseFile() {
    if (!m_setupDone) {
        // Frames still waiting belong in the file: when they cannot go there (no folder, no
        // file, no video to set it up with) the close has failed, not ended well.
        if (!m_waitingFrames.empty() && !QueueSetup()) {
            emit writeFailed("CloseFile error : the waiting frames could not be written");
        }
        // Set even after a failure, so that DoWrite refuses later frames and a second close
        // doesn't try the setup again.
        m_setupDone = true;
    }
    if (!m_heldFrames.empty()) {
        VLOG_INFO(kTag, "CloseFile() {} frames waited for a key frame that never came", m_heldFrames.size());
        m_heldFrames.clear();
    }
    m_splitPending = false;
    // Without an open file there is no trailer to write and nothing to rename.
    if (m_avOutFormatContext == nullptr || !m_fileOpen) {
        ReleaseContext();
        return;
    }
    // Must come before ReleaseContext: it writes out the packets still waiting for interleaving
    // and needs the streams and the output to do so.
    const int ret = av_write_trailer(m_avOutFormatContext);
    if (ret < 0) {
        emit writeFailed("CloseFile error : " + QString::number(ret));
        ReleaseContext();
        return;
    }
    // Flushes the output buffer and closes the descriptor, so the file is complete before it gets
    // its final name. The first and last frame times aren't reset here, because the name is built
    // from them.
    ReleaseContext();
    const int dot = m_fileName.lastIndexOf('.');
    const QString base = m_fileName.left(dot);
    const QString extension = m_fileName.mid(dot + 1);
    const QDateTime first = QDateTime::fromMSecsSinceEpoch(m_firstFrameTime);
    const QDateTime last = QDateTime::fromMSecsSinceEpoch(m_lastFrameTime);
    // A "clip.mkv" with frames from 14:05:00 to 14:07:30 becomes "clip_", the start date, then
    // "_140500_140730.mkv". Only the start date is included, also when the recording passes
    // midnight.
    const QString stem = m_folder + "/" + base + "_" + first.toString("yyyyMMdd") + "_" + first.toString("hhmmss") + "_" +
                         last.toString("hhmmss");
    // Moved to the first name nothing stands at: a file or link there stays as it is.
    QString target = stem + "." + extension;
    int result = Library::RenameNoReplace(m_workingPath.toStdString(), target.toLocal8Bit().toStdString());
    // Only a taken name leads to another try, with " (2)", " (3)" and so on; another error ends
    // the search at once.
    for (int n = 2; result == EEXIST && n < 100000; ++n) {
        target = stem + " (" + QString::number(n) + ")." + extension;
        result = Library::RenameNoReplace(m_workingPath.toStdString(), target.toLocal8Bit().toStdString());
    }
    if (result != 0) {
        emit writeFailed("Rename error : " + QString::number(result));
        // The recording itself is complete, so it is still listed, under the name it was written
        // to.
        m_finishedFiles.push_back(QString::fromLocal8Bit(m_workingPath));
        return;
    }
    m_finishedFiles.push_back(target);
}

// Called before each new setup and on every way out of CloseFile; what is already gone is skipped,
// so repeated calls do nothing more.
void FFmpegFileOutContext::ReleaseContext() {
    if (m_avOutFormatContext != nullptr) {
        if (m_avOutFormatContext->pb != nullptr) {
            // Comes first because the flush still writes through m_fd, and because
            // avformat_free_context doesn't free an output supplied from outside.
            closeDescriptorOutput(m_avOutFormatContext->pb);
        }
        avformat_free_context(m_avOutFormatContext);
        m_avOutFormatContext = nullptr;
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    m_fileOpen = false;
    // The streams were freed with the format context, so these pointers have to go too. It also
    // sets each timeline back to 0 for the next file.
    m_video.Reset();
    m_audio.Reset();
    m_subtitle.Reset();
    m_audioDecoderContext.reset();
    m_avSubripDecoderContext.reset();
    m_timeTextBuffer.clear();
    m_timeTextBuffer.shrink_to_fit();
}

} // namespace Vantora::Media
