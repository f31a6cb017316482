/*
 * Decodes compressed audio packets with FFmpeg into interleaved PCM that matches a QAudioFormat.
 * The decoder is opened either up front from stream parameters or by decodeStart from the first
 * frame's own fields, and in the second case it reopens when those fields change. Opening sets up
 * the codec, then the output format and the resampler that depend on it. Each packet is then sent
 * to the codec, its frames are converted and joined, and they leave as one output buffer. The
 * codec, packet, frame and resampler are members shared by all these steps, with no lock here.
 */
#include "Decoder/AudioDecoder.h"

#include "Logging.h"
#include "Decoder/FFmpegCodecParam.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/mathematics.h>
#include <libswresample/swresample.h>
}

#include <cstring>
#include <string>

namespace Vantora::Media {

namespace {
constexpr const char* kTag = "[FFMPEG-A] ";

std::string ErrorText(int code) {
    char text[64] = {0};
    av_strerror(code, text, sizeof text);
    return text;
}

std::string LayoutText(const AVChannelLayout& layout) {
    char text[64] = {0};
    av_channel_layout_describe(&layout, text, sizeof text);
    return text;
}

// Types without an entry map to AV_CODEC_ID_NONE, which openInternal turns into a failed open.
AVCodecID CodecOf(AudioCodecType type) {
    switch (type) {
    case AudioCodecType::G711MuLaw:
        return AV_CODEC_ID_PCM_MULAW;
    case AudioCodecType::G711ALaw:
        return AV_CODEC_ID_PCM_ALAW;
    case AudioCodecType::G726:
        return AV_CODEC_ID_ADPCM_G726;
    case AudioCodecType::AAC:
        return AV_CODEC_ID_AAC;
    default:
        return AV_CODEC_ID_NONE;
    }
}

// A channel count alone is not enough: with an unspecified order nobody knows which speaker each
// channel belongs to.
bool HasLayout(const AVChannelLayout& layout) {
    return layout.nb_channels > 0 && layout.order != AV_CHANNEL_ORDER_UNSPEC;
}
} // namespace

AudioDecoder::AudioDecoder(QObject* parent) : BaseDecoder(parent) {
    av_channel_layout_default(&m_targetChannelLayout, 1);
    VLOG_DEBUG(kTag, "AudioDecoder::AudioDecoder()");
}

AudioDecoder::~AudioDecoder() {
    VLOG_DEBUG(kTag, "AudioDecoder::~AudioDecoder()");
    release();
    av_channel_layout_uninit(&m_targetChannelLayout);
}

// The FFmpeg free functions accept null and reset the pointer they are given, so this can run
// repeatedly and on a half-opened decoder. A null m_codecContext afterwards is how decodeStart
// sees that it must open. The target layout is kept, and the destructor frees it separately.
void AudioDecoder::release() {
    avcodec_free_context(&m_codecContext);
    av_frame_free(&m_decodedFrame);
    av_packet_free(&m_packet);
    swr_free(&m_resampler);
}

// Drops what the codec remembers of earlier packets but keeps it open, so the next packet decodes
// without a reopen. Does nothing while closed.
void AudioDecoder::flushBuffers() {
    if (m_codecContext != nullptr) {
        avcodec_flush_buffers(m_codecContext);
    }
}

// Each failure is reported as 3; the FFmpeg code behind it appears only in the log.
int AudioDecoder::openWithFFmpegCodecParam(const std::shared_ptr<FFmpegCodecParam>& param) {
    VLOG_DEBUG(kTag, "AudioDecoder::openWithFFmpegCodecParam()");
    if (!param || param->codecParameters == nullptr) {
        return 3;
    }
    return openInternal(nullptr, param) == 0 ? 0 : 3;
}

// With a param the frame is not read and may be null; without one the frame must be valid. Returns
// 0, or a negative code with everything released.
int AudioDecoder::openInternal(const std::shared_ptr<AudioSourceFrame>& frame,
                               const std::shared_ptr<FFmpegCodecParam>& param) {
    VLOG_DEBUG(kTag, "AudioDecoder::openInternal()");
    if (m_codecContext != nullptr) {
        VLOG_DEBUG(kTag, "AudioDecoder::openInternal() release opened decoder context first.");
    }
    release();
    // Set before any step that can fail, so after a failed open from parameters decodeStart
    // refuses packets instead of opening from a frame.
    m_openedFromParam = param != nullptr;

    // Releasing on every failed step keeps one invariant: a non-null codec context outside this
    // method means the whole set, packet and resampler included, is ready.
    auto fail = [this](int code) {
        release();
        return code;
    };

    m_decodedFrame = av_frame_alloc();
    if (m_decodedFrame == nullptr) {
        VLOG_WARN(kTag, "Could not allocate frame");
        return fail(-1);
    }
    const AVCodecID codecId = param ? param->codecParameters->codec_id : CodecOf(frame->codecType);
    if (codecId == AV_CODEC_ID_NONE) {
        if (param) {
            VLOG_INFO(kTag, "Not support codec::{}", static_cast<int>(codecId));
        } else {
            VLOG_INFO(kTag, "Not support codec::{}", static_cast<int>(frame->codecType));
        }
        return fail(-1);
    }
    VLOG_DEBUG(kTag, "Audio Codec ID={}", avcodec_get_name(codecId));
    const AVCodec* codec = avcodec_find_decoder(codecId);
    if (codec == nullptr) {
        VLOG_INFO(kTag, "Can not find audio decoder");
        return fail(-1);
    }
    m_codecContext = avcodec_alloc_context3(codec);
    if (m_codecContext == nullptr) {
        VLOG_WARN(kTag, "Failed to allocate the audio codec context");
        return fail(-1);
    }

    if (param) {
        const AVCodecParameters* parameters = param->codecParameters;
        const int ret = avcodec_parameters_to_context(m_codecContext, parameters);
        if (ret < 0) {
            VLOG_WARN(kTag, "Failed to copy audio codec parameters to decoder context, ret={}", ret);
            return fail(ret);
        }
        VLOG_DEBUG(kTag, "channelLayout={}, channels={}, sample_rate={}, bits_per_coded_sample={}",
                   LayoutText(m_codecContext->ch_layout), m_codecContext->ch_layout.nb_channels,
                   m_codecContext->sample_rate, m_codecContext->bits_per_coded_sample);
        VLOG_DEBUG(kTag, "param, bits_per_coded_sample={}, channels={}, sample_rate={}",
                   parameters->bits_per_coded_sample, parameters->ch_layout.nb_channels, parameters->sample_rate);
    } else {
        VLOG_DEBUG(kTag, "sourceFrame info, channels={}, sampleRate={}, bitRate={}, bitsPerSample={}", frame->channels,
                   frame->sampleRate, frame->bitRate, frame->bitsPerSample);
        // A frame tells how many channels there are but not their order, so the order is left
        // unspecified here and filled in below.
        av_channel_layout_uninit(&m_codecContext->ch_layout);
        m_codecContext->ch_layout.order = AV_CHANNEL_ORDER_UNSPEC;
        m_codecContext->ch_layout.nb_channels = frame->channels;
        m_codecContext->sample_rate = frame->sampleRate;
        // G.726 depends on this value, as its codes can be 2 to 5 bits wide.
        if (codecId != AV_CODEC_ID_AAC) {
            m_codecContext->bits_per_coded_sample = frame->bitsPerSample;
        }
        // Remembers what the decoder was opened with; checkFrame compares later frames against
        // these.
        m_lastCodec = codecId;
        m_lastChannels = frame->channels;
        m_lastSampleRate = frame->sampleRate;
        m_lastBitRate = frame->bitRate;
    }

    // Serves both ways of opening. Two channels without an order become standard stereo, so the
    // resampler gets a definite layout.
    if (!HasLayout(m_codecContext->ch_layout)) {
        const int channels = m_codecContext->ch_layout.nb_channels;
        av_channel_layout_uninit(&m_codecContext->ch_layout);
        av_channel_layout_default(&m_codecContext->ch_layout, channels);
    }

    int ret = avcodec_open2(m_codecContext, codec, nullptr);
    if (ret < 0) {
        VLOG_WARN(kTag, "Failed to open audio codec decoder, ret={}, err={}", ret, ErrorText(ret));
        return fail(ret);
    }
    // Has to follow avcodec_open2, because the decoder settles its sample format while opening.
    if (setupAudioFormat() < 0) {
        return fail(-1);
    }
    m_packet = av_packet_alloc();
    if (m_packet == nullptr) {
        return fail(-1);
    }
    VLOG_DEBUG(kTag, "Success to open audio decoder, codec={}, sample_fmt={}", codec->name,
               av_get_sample_fmt_name(m_codecContext->sample_fmt) ? av_get_sample_fmt_name(m_codecContext->sample_fmt)
                                                                  : "none");
    return 0;
}

int AudioDecoder::setupAudioFormat() {
    // Packed means interleaved in one plane, which is how the PCM is handed on. AAC decoded to
    // planar float becomes packed float, and its 4 bytes then turn it into S32 below; G.711
    // decoded to S16 has 2 bytes and stays S16.
    m_targetSampleFormat = av_get_packed_sample_fmt(m_codecContext->sample_fmt);
    VLOG_DEBUG(kTag, "setupAudioFormat():: targetSampleFormat = {}, channel_layout={}",
               static_cast<int>(m_targetSampleFormat), LayoutText(m_codecContext->ch_layout));
    const int bytesPerSample = av_get_bytes_per_sample(m_targetSampleFormat);
    VLOG_DEBUG(kTag, "setupAudioFormat():: bytesPerSample={}", bytesPerSample);
    if (bytesPerSample > 3) {
        m_targetSampleFormat = AV_SAMPLE_FMT_S32;
    }
    // Still no usable layout after the open: fall back to mono rather than hand the resampler an
    // undefined one.
    if (!HasLayout(m_codecContext->ch_layout)) {
        VLOG_DEBUG(kTag, "setupAudioFormat():: warning!, channel_layout is 0");
        av_channel_layout_uninit(&m_codecContext->ch_layout);
        av_channel_layout_default(&m_codecContext->ch_layout, 1);
    }
    // Rate and layout are taken over unchanged, so the resampler alters only the sample format and
    // the interleaving, not the speed or the number of channels.
    m_targetSampleRate = m_codecContext->sample_rate;
    av_channel_layout_uninit(&m_targetChannelLayout);
    if (av_channel_layout_copy(&m_targetChannelLayout, &m_codecContext->ch_layout) < 0) {
        return -1;
    }
    m_targetChannels = m_targetChannelLayout.nb_channels;

    QAudioFormat format;
    format.setSampleRate(m_targetSampleRate);
    format.setChannelCount(m_targetChannels);
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setByteOrder(QAudioFormat::LittleEndian);
    // These branches must agree with m_targetSampleFormat, because the resampler writes that
    // format and the audio output reads the bytes by this description. The last branch covers S32,
    // to which the wider formats were reduced above.
    if (m_targetSampleFormat == AV_SAMPLE_FMT_U8) {
        format.setSampleType(QAudioFormat::UnSignedInt);
        format.setSampleSize(8);
    } else if (m_targetSampleFormat == AV_SAMPLE_FMT_S16) {
        format.setSampleType(QAudioFormat::SignedInt);
        format.setSampleSize(16);
    } else {
        format.setSampleType(QAudioFormat::SignedInt);
        format.setSampleSize(32);
    }
    m_outputFormat = format;
    VLOG_DEBUG(kTag, "QAudioFormat info::sampleRate={}, channel={}, sampleSize={}, codec={}, sampleType={}",
               format.sampleRate(), format.channelCount(), format.sampleSize(), format.codec().toStdString(),
               static_cast<int>(format.sampleType()));

    VLOG_DEBUG(kTag,
               "swr_alloc_set_opts() param, t_layout={}, t_format={}, t_sampleRate={},t_channel={}, s_layout={}, "
               "s_format={}, s_sampleRate={}",
               LayoutText(m_targetChannelLayout), static_cast<int>(m_targetSampleFormat), m_targetSampleRate,
               m_targetChannels, LayoutText(m_codecContext->ch_layout), static_cast<int>(m_codecContext->sample_fmt),
               m_codecContext->sample_rate);
    swr_free(&m_resampler);
    int ret = swr_alloc_set_opts2(&m_resampler, &m_targetChannelLayout, m_targetSampleFormat, m_targetSampleRate,
                                  &m_codecContext->ch_layout, m_codecContext->sample_fmt, m_codecContext->sample_rate,
                                  0, nullptr);
    if (ret < 0 || m_resampler == nullptr) {
        VLOG_WARN(kTag, "Failed to alloc resampler context");
        return -1;
    }
    // swr_convert needs an initialised context, so a failure here fails the whole open.
    ret = swr_init(m_resampler);
    if (ret < 0) {
        VLOG_WARN(kTag, "Failed to initialize the resampling context, ret={},{}", ret, ErrorText(ret));
        return ret;
    }
    return 0;
}

bool AudioDecoder::checkFrame(const std::shared_ptr<AudioSourceFrame>& frame) const {
    if (m_openedFromParam) {
        return true;
    }
    const int codec = CodecOf(frame->codecType);
    if (codec == m_lastCodec) {
        if (frame->channels == m_lastChannels && frame->sampleRate == m_lastSampleRate &&
            frame->bitRate == m_lastBitRate) {
            return true;
        }
        VLOG_DEBUG(kTag, "audio parameter changed, channel:{}=>{}, sampleRate:{}=>{}, bitrate:{}=>{}", m_lastChannels,
                   frame->channels, m_lastSampleRate, frame->sampleRate, m_lastBitRate, frame->bitRate);
        return false;
    }
    VLOG_DEBUG(kTag, "audio codec changed={}, {}", avcodec_get_name(static_cast<AVCodecID>(codec)),
               avcodec_get_name(static_cast<AVCodecID>(m_lastCodec)));
    return false;
}

// Returns 0 with `out` set, or 2 with `out` untouched. A 2 is not necessarily an error, since a
// codec may take a packet without giving a frame yet.
int AudioDecoder::decodeStart(const std::shared_ptr<AudioSourceFrame>& frame, std::shared_ptr<AudioOutputFrame>& out) {
    if (!frame) {
        return 2;
    }
    if (m_codecContext == nullptr || m_decodedFrame == nullptr) {
        if (m_openedFromParam) {
            VLOG_ERROR(kTag, "decodeStart() codec context or frame is nullptr");
            return 2;
        }
        if (openInternal(frame, nullptr) != 0) {
            return 2;
        }
    } else if (!checkFrame(frame)) {
        VLOG_DEBUG(kTag, "Audio Frame is changed, reset decoder!");
        if (openInternal(frame, nullptr) != 0) {
            return 2;
        }
    }

    // The packet only borrows the frame's bytes. It carries no reference-counted buffer, so FFmpeg
    // copies the data when it is sent, and the pointer is cleared right after so that the reused
    // packet does not keep pointing into a frame that may be gone.
    m_packet->data = frame->data;
    m_packet->size = static_cast<int>(frame->dataSize);
    m_packet->pts = frame->ptsMsec;
    int ret = avcodec_send_packet(m_codecContext, m_packet);
    m_packet->data = nullptr;
    m_packet->size = 0;
    if (ret < 0) {
        VLOG_ERROR(kTag, "Error submitting a packet for decoding, err={}, message={}", ret, ErrorText(ret));
        return 2;
    }

    // Every frame of the packet is played, joined in order; only what the resampler wrote is kept.
    std::vector<uint8_t> pcm;
    int64_t firstPts = 0;
    bool anyFrame = false;
    while ((ret = avcodec_receive_frame(m_codecContext, m_decodedFrame)) >= 0) {
        const size_t before = pcm.size();
        // The timestamp comes from the first frame that produced samples, so it belongs to the
        // first byte of the joined buffer.
        if (getResampledData(m_decodedFrame, pcm) && pcm.size() > before && !anyFrame) {
            firstPts = m_decodedFrame->pts;
            anyFrame = true;
        }
        av_frame_unref(m_decodedFrame);
    }
    // EAGAIN is the normal end of the loop: the codec wants the next packet. After another error
    // the frames already converted are still delivered.
    if (ret != AVERROR(EAGAIN) && ret != AVERROR_EOF) {
        VLOG_ERROR(kTag, "Error during decoding, err={}, message={}", ret, ErrorText(ret));
    }
    if (!anyFrame) {
        return 2;
    }
    // Sized by the bytes really written, so the buffer ends with the last sample.
    auto output = std::make_shared<AudioOutputFrame>(m_outputFormat, pcm.size());
    std::memcpy(output->data(0), pcm.data(), pcm.size());
    output->ptsMsec = firstPts;
    out = std::move(output);
    return 0;
}

// Appends one frame's samples to pcm. On false, pcm has the length it came with, so sound from
// earlier frames of the packet survives.
bool AudioDecoder::getResampledData(AVFrame* decoded, std::vector<uint8_t>& pcm) {
    const int sourceRate = m_codecContext->sample_rate;
    // Room for the samples the resampler still holds plus the new ones, rounded up so the
    // conversion is not cut short. At equal rates with nothing held back, 1024 samples in need
    // room for 1024 out.
    const int64_t capacity = av_rescale_rnd(swr_get_delay(m_resampler, sourceRate) + decoded->nb_samples,
                                            m_targetSampleRate, sourceRate, AV_ROUND_UP);
    // Alignment 1 means no padding, which would otherwise be heard between joined frames. 1024
    // stereo S32 samples take 1024 * 2 * 4 = 8192 bytes.
    const int bytes = av_samples_get_buffer_size(nullptr, m_targetChannels, static_cast<int>(capacity),
                                                 m_targetSampleFormat, 1);
    if (bytes <= 0) {
        VLOG_WARN(kTag, "swr_convert() Failed, ret={}", bytes);
        return false;
    }
    const size_t start = pcm.size();
    pcm.resize(start + static_cast<size_t>(bytes));
    // Taken after the resize, which may move the storage. One pointer is enough because a packed
    // format has a single plane.
    uint8_t* target = pcm.data() + start;
    const int written = swr_convert(m_resampler, &target, static_cast<int>(capacity),
                                    const_cast<const uint8_t**>(decoded->extended_data), decoded->nb_samples);
    if (written < 0) {
        // Uninitialised bytes must never reach the speaker: the frame is dropped.
        VLOG_WARN(kTag, "swr_convert() Failed, ret={}", written);
        pcm.resize(start);
        return false;
    }
    // swr_convert counts samples per channel and may write fewer than there was room for: 1000
    // written in stereo S32 keep 8000 of the 8192 bytes.
    pcm.resize(start + static_cast<size_t>(written) * m_targetChannels * av_get_bytes_per_sample(m_targetSampleFormat));
    return true;
}

} // namespace Vantora::Media
