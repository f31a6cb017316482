/*
 * Checks AudioDecoder against ffmpeg's own decoding of the same encoded audio. A table row
 * describes a codec: FixtureOf has ffmpeg encode a test tone and decode it to PCM, Chunks cuts the
 * encoded bytes into packets, and SourceFrame wraps each packet with the row's parameters for
 * decodeStart. Further tests cover packets with several AAC frames, reopening on a new sample
 * rate, refused codecs, and a decoder opened from codec parameters. They reuse rows of the same
 * table.
 */
#include "Decoder/AudioDecoder.h"
#include "Decoder/FFmpegCodecParam.h"

#include "ElementaryStreamFeeder.h"
#include "LogCapture.h"
#include "MediaClips.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

using namespace Vantora::Media;
using namespace Vantora::Test;

namespace {

// A file that cannot be opened gives an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct AudioCase {
    const char* name;
    AudioCodecType codec;
    int sampleRate;
    int channels;
    int bitsPerSample;
    int bitRate;
    std::vector<std::string> encoder;  // after the lavfi input; the last argument is the muxer name
    std::vector<std::string> refInput;  // demuxer options for ffmpeg's own decode
    const char* refFormat;  // ffmpeg's PCM muxer for the reference
    // 160 bytes of 8-bit audio at 8000 Hz are 20 ms; for G.726 at 4 bits per sample, 80 bytes hold
    // the same 160 samples.
    int chunkBytes;  // bytes per source frame; 0: ADTS frames
    // expected
    int sampleSize;
    // Largest difference allowed for any one sample; 0 asks for identical output.
    int maxSampleError;
};

// Lets googletest print the row's name for a parameter instead of its raw bytes.
std::ostream& operator<<(std::ostream& os, const AudioCase& c) {
    return os << c.name;
}

// Other tests pick rows by index, 0 for mu-law and 3 for AAC, so new rows belong at the end.
const AudioCase kAudioCases[] = {
    {"MuLaw8k", AudioCodecType::G711MuLaw, 8000, 1, 8, 64000, {"-ac", "1", "-ar", "8000", "-f", "mulaw"},
     {"-f", "mulaw", "-ar", "8000", "-ac", "1"}, "s16le", 160, 16, 0},
    {"ALaw8k", AudioCodecType::G711ALaw, 8000, 1, 8, 64000, {"-ac", "1", "-ar", "8000", "-f", "alaw"},
     {"-f", "alaw", "-ar", "8000", "-ac", "1"}, "s16le", 160, 16, 0},
    {"G726At32k", AudioCodecType::G726, 8000, 1, 4, 32000,
     {"-ac", "1", "-ar", "8000", "-c:a", "g726", "-b:a", "32k", "-f", "g726"}, {"-f", "g726", "-code_size", "4"},
     "s16le", 80, 16, 0},
    {"AacStereoPlanarFloatToS32", AudioCodecType::AAC, 16000, 2, 16, 64000,
     {"-ac", "2", "-ar", "16000", "-c:a", "aac", "-b:a", "64k", "-f", "adts"}, {}, "s32le", 0, 32, 0},
};

// The fixture and ffmpeg's own PCM decode of it, made once per process.
struct Fixture {
    std::string encoded;
    std::string reference;
};

// A failed run is stored too, as an empty fixture, so ffmpeg is not started again for it. The
// returned reference stays valid because later insertions into a std::map do not move its
// elements.
const Fixture& FixtureOf(const AudioCase& c) {
    static std::map<std::string, Fixture> made;
    auto found = made.find(c.name);
    if (found != made.end()) {
        return found->second;
    }
    const std::string dir = MediaWorkDir();
    const std::string log = dir + "/ffmpeg.log";
    const std::string encoded = dir + "/" + c.name + ".audio";
    const std::string reference = dir + "/" + c.name + ".pcm";
    // ffmpeg applies options to the file named after them, so the encoder options go after the
    // input and before the output path.
    std::vector<std::string> args = {"-f", "lavfi", "-i", "sine=frequency=440:beep_factor=3:duration=1", "-y"};
    args.insert(args.end(), c.encoder.begin(), c.encoder.end());
    args.push_back(encoded);
    Fixture fixture;
    // Both runs must succeed before anything is stored, so an empty encoded string tells the tests
    // that either step failed.
    if (RunFfmpeg(args, log) == 0) {
        std::vector<std::string> decode = c.refInput;
        // The demuxer options must come before -i. Raw G.711 and G.726 have no header that states
        // their format, while ADTS describes itself and needs none.
        decode.insert(decode.end(), {"-i", encoded, "-y", "-f", c.refFormat, reference});
        if (RunFfmpeg(decode, log) == 0) {
            fixture = {ReadAll(encoded), ReadAll(reference)};
        }
    }
    return made[c.name] = fixture;
}

// A positive size cuts equal pieces, of which the last may be shorter. Zero walks the ADTS headers
// and returns one whole frame, header included, per piece.
std::vector<std::string> Chunks(const std::string& bytes, int chunkBytes) {
    std::vector<std::string> chunks;
    if (chunkBytes > 0) {
        for (size_t at = 0; at < bytes.size(); at += chunkBytes) {
            chunks.push_back(bytes.substr(at, chunkBytes));
        }
        return chunks;
    }
    // ADTS: the 13-bit frame length lies in bytes 3 to 5 of each header.
    size_t at = 0;
    while (at + 7 <= bytes.size()) {
        const auto* b = reinterpret_cast<const uint8_t*>(bytes.data()) + at;
        // The low two bits of byte 3 are the top of the length, byte 4 the middle, the high three
        // bits of byte 5 the end. With bits 0, 0x2E and 0x60 that is 0 + 368 + 3 = 371 bytes.
        const size_t length = ((b[3] & 0x03u) << 11) | (b[4] << 3) | (b[5] >> 5);
        // A length below the 7-byte header is invalid, and zero would loop forever. A frame cut
        // off at the end of the data is dropped.
        if (length < 7 || at + length > bytes.size()) {
            break;
        }
        chunks.push_back(bytes.substr(at, length));
        at += length;
    }
    return chunks;
}

std::shared_ptr<AudioSourceFrame> SourceFrame(const AudioCase& c, const std::string& payload, int64_t pts) {
    auto frame =
        std::make_shared<AudioSourceFrame>(reinterpret_cast<const uint8_t*>(payload.data()), payload.size());
    frame->codecType = c.codec;
    frame->sampleRate = c.sampleRate;
    frame->channels = c.channels;
    frame->bitsPerSample = c.bitsPerSample;
    frame->bitRate = c.bitRate;
    frame->ptsMsec = pts;
    return frame;
}

class AudioDecoderTest : public ::testing::TestWithParam<AudioCase> {};

TEST_P(AudioDecoderTest, DecodesToFfmpegsPcm) {
    const AudioCase& c = GetParam();
    const Fixture& fixture = FixtureOf(c);
    ASSERT_FALSE(fixture.encoded.empty()) << "ffmpeg could not make the fixture; see " << MediaWorkDir();

    AudioDecoder decoder;
    std::string pcm;
    int64_t pts = 1000;
    for (const std::string& chunk : Chunks(fixture.encoded, c.chunkBytes)) {
        std::shared_ptr<AudioOutputFrame> out;
        // A packet that yields no output is not a failure by itself; audio lost that way shows up
        // in the size comparison after the loop.
        if (decoder.decodeStart(SourceFrame(c, chunk, pts), out) == 0) {
            ASSERT_TRUE(out);
            EXPECT_EQ(out->format.sampleRate(), c.sampleRate);
            EXPECT_EQ(out->format.channelCount(), c.channels);
            EXPECT_EQ(out->format.sampleSize(), c.sampleSize);
            EXPECT_EQ(out->format.sampleType(), QAudioFormat::SignedInt);
            EXPECT_EQ(out->format.codec(), "audio/pcm");
            EXPECT_EQ(out->format.byteOrder(), QAudioFormat::LittleEndian);
            // Output must consist of whole sample frames, for example multiples of 8 bytes for
            // 32-bit stereo.
            EXPECT_EQ(out->dataSize() % (c.channels * c.sampleSize / 8), 0u);
            pcm.append(reinterpret_cast<const char*>(out->data(0)), out->dataSize());
        }
        pts += 20;
    }
    // Equal sizes are needed before the comparison, because the loop uses offsets into pcm to read
    // the reference.
    ASSERT_EQ(pcm.size(), fixture.reference.size());
    const int bytes = c.sampleSize / 8;
    int worst = 0;
    for (size_t at = 0; at + bytes <= pcm.size(); at += bytes) {
        // The sample's bytes land in the low end of a zeroed 64-bit value on a little-endian
        // machine. The narrowing cast below restores the sign: FF FF is read as 65535 and becomes
        // -1.
        int64_t ours = 0, theirs = 0;
        std::memcpy(&ours, pcm.data() + at, bytes);
        std::memcpy(&theirs, fixture.reference.data() + at, bytes);
        if (bytes == 2) {
            ours = static_cast<int16_t>(ours);
            theirs = static_cast<int16_t>(theirs);
        } else {
            ours = static_cast<int32_t>(ours);
            theirs = static_cast<int32_t>(theirs);
        }
        // Two 32-bit samples can differ by up to 4294967295, so the difference is taken in 64 bits
        // and capped before it is narrowed to int.
        worst = std::max<int>(worst, static_cast<int>(std::min<int64_t>(std::llabs(ours - theirs), INT32_MAX)));
    }
    EXPECT_LE(worst, c.maxSampleError);
}

INSTANTIATE_TEST_SUITE_P(Codecs, AudioDecoderTest, ::testing::ValuesIn(kAudioCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One packet holding several AAC frames: all of them reach the output, in order.
TEST(AudioDecoderJoinTest, EveryFrameOfAPacketIsHandedOn) {
    const AudioCase& c = kAudioCases[3];
    const Fixture& fixture = FixtureOf(c);
    ASSERT_FALSE(fixture.encoded.empty());
    const auto chunks = Chunks(fixture.encoded, 0);
    ASSERT_GE(chunks.size(), 4u);

    // Frame by frame as the reference; the first frame goes alone to both decoders.
    AudioDecoder single;
    std::string expected;
    for (size_t i = 0; i < 4; ++i) {
        std::shared_ptr<AudioOutputFrame> out;
        // The first frame only primes the decoder and its output is left out, just as the joined
        // decoder's first output is discarded below.
        if (single.decodeStart(SourceFrame(c, chunks[i], 0), out) == 0 && i > 0) {
            expected.append(reinterpret_cast<const char*>(out->data(0)), out->dataSize());
        }
    }
    // Three frames of 1024 samples, two channels and 4 bytes per sample: 24576 bytes.
    ASSERT_EQ(expected.size(), 3u * 1024 * c.channels * 4);

    AudioDecoder joined;
    std::shared_ptr<AudioOutputFrame> out;
    joined.decodeStart(SourceFrame(c, chunks[0], 0), out);
    // Cleared so that the checks below can only see what the joined packet produced.
    out.reset();
    ASSERT_EQ(joined.decodeStart(SourceFrame(c, chunks[1] + chunks[2] + chunks[3], 40), out), 0);
    ASSERT_TRUE(out);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(out->data(0)), out->dataSize()), expected);
}

TEST(AudioDecoderReopenTest, NewRateReopensAndRefusedCodecsDecodeNothing) {
    const AudioCase& mulaw = kAudioCases[0];
    const std::string payload(160, '\x55');
    AudioDecoder decoder;
    std::shared_ptr<AudioOutputFrame> out;
    ASSERT_EQ(decoder.decodeStart(SourceFrame(mulaw, payload, 0), out), 0);
    EXPECT_EQ(out->format.sampleRate(), 8000);
    // 160 mu-law bytes expand to 160 samples of 16 bits.
    EXPECT_EQ(out->dataSize(), 320u);

    {
        LogCapture logs;
        // Only the declared rate changes. The payload is the same, so the output stays at 320
        // bytes while its format reports 16000 Hz.
        AudioCase wide = mulaw;
        wide.sampleRate = 16000;
        ASSERT_EQ(decoder.decodeStart(SourceFrame(wide, payload, 20), out), 0);
        EXPECT_EQ(out->format.sampleRate(), 16000);
        EXPECT_EQ(out->dataSize(), 320u);
        EXPECT_TRUE(logs.Contains("audio parameter changed, channel:1=>1, sampleRate:8000=>16000"));
        EXPECT_TRUE(logs.Contains("Audio Frame is changed, reset decoder!"));
    }

    for (AudioCodecType refused : {AudioCodecType::Reserved, static_cast<AudioCodecType>(6), AudioCodecType::None}) {
        LogCapture logs;
        AudioCase other = mulaw;
        other.codec = refused;
        std::shared_ptr<AudioOutputFrame> none;
        AudioDecoder fresh;
        EXPECT_EQ(fresh.decodeStart(SourceFrame(other, payload, 0), none), 2);
        EXPECT_FALSE(none);
        EXPECT_TRUE(logs.Contains("Not support codec::" + std::to_string(static_cast<int>(refused))));
        // The same decoder, once open, is closed by a refused frame and decodes nothing.
        std::shared_ptr<AudioOutputFrame> kept = out;
        // kept enters holding an earlier frame, and a refused call must leave it untouched. Only
        // the first round meets an open decoder; later rounds find it already closed by the
        // refusal before.
        EXPECT_EQ(decoder.decodeStart(SourceFrame(other, payload, 0), kept), 2);
        EXPECT_EQ(kept, out);
    }
}

} // namespace

namespace {

// Opened from a file's codec parameters, the decoder keeps them: frames that say otherwise
// do not reopen it, and after release it stays closed instead of opening from a frame.
TEST(AudioDecoderParamTest, ParametersHoldAgainstTheFramesFields) {
    AVCodecParameters* parameters = avcodec_parameters_alloc();
    parameters->codec_type = AVMEDIA_TYPE_AUDIO;
    parameters->codec_id = AV_CODEC_ID_PCM_ALAW;
    parameters->sample_rate = 8000;
    parameters->ch_layout.order = AV_CHANNEL_ORDER_UNSPEC;  // no layout: the default of its count
    parameters->ch_layout.nb_channels = 2;
    auto param = std::make_shared<FFmpegCodecParam>(parameters, MediaTypeAudioCodecParameter);
    // Freed before the decoder is opened, so what follows relies on param alone and not on this
    // structure.
    avcodec_parameters_free(&parameters);

    AudioDecoder decoder;
    ASSERT_EQ(decoder.openWithFFmpegCodecParam(param), 0);
    // The output format is already known after opening, before any frame has arrived.
    EXPECT_EQ(decoder.outputFormat().channelCount(), 2);
    EXPECT_EQ(decoder.outputFormat().sampleSize(), 16);

    // The frame contradicts the parameters on all counts: mu-law, mono and 16000 Hz against A-law,
    // stereo and 8000 Hz.
    AudioCase mono = kAudioCases[0];
    mono.sampleRate = 16000;
    const std::string payload(160, '\x55');
    LogCapture logs;
    std::shared_ptr<AudioOutputFrame> out;
    ASSERT_EQ(decoder.decodeStart(SourceFrame(mono, payload, 0), out), 0);
    EXPECT_EQ(out->format.sampleRate(), 8000);
    EXPECT_EQ(out->format.channelCount(), 2);
    EXPECT_EQ(out->dataSize(), 320u);  // 160 A-law bytes: 80 stereo pairs of 16 bits
    // Part of the message the reopening test expects, so its absence shows that the decoder stayed
    // open with its own parameters.
    EXPECT_FALSE(logs.Contains("reset decoder"));

    decoder.release();
    std::shared_ptr<AudioOutputFrame> none;
    EXPECT_EQ(decoder.decodeStart(SourceFrame(mono, payload, 0), none), 2);
    EXPECT_FALSE(none);
    EXPECT_TRUE(logs.Contains("decodeStart() codec context or frame is nullptr"));
}

} // namespace
