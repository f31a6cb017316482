/*
 * Checks how RtpAudioSource and AacRtpSource turn RTP payloads into audio frames: codec
 * parameters, access unit splitting and joining, loss, and frame times. The fixture sets up a live
 * source from a codec name, clock rate and fmtp values, then sends packets with rising sequence
 * numbers and reads the collected frames back. AuHeaders writes the header section that
 * AacRtpSource has to strip, in the layout that kHbr announces. Two further tests receive ffmpeg
 * streams and compare payload bytes or hashes with the source clip.
 */
#include "AacRtpSource.h"
#include "PeerProcess.h"
#include "RtpAudioSource.h"
#include "RtpTestSupport.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

using namespace Vantora;
using namespace Vantora::Rtsp;
using namespace Vantora::Test::Rtp;

namespace {

template <typename Source>
struct AudioFixture {
    FrameCollector frames;
    std::shared_ptr<Source> source = std::make_shared<Source>();
    uint16_t seq = 1;

    AudioFixture(const std::string& codec, int clockRate, int channels = 1,
                 std::map<std::string, std::string> fmtp = {}) {
        MediaStreamInfo info;
        info.codecName = codec;
        info.clockRate = clockRate;
        info.channels = channels;
        info.fmtp = std::move(fmtp);
        source->Initialize("rtsp://127.0.0.1/audio", Live, frames.Handler(), 10240);
        source->Setup(info);
    }
    void Send(const Bytes& payload, bool marker, uint32_t ts = 0, const Bytes& extension = {}) {
        // Tests that simulate loss raise seq themselves before the next call, which leaves a gap
        // in the numbering.
        const Bytes packet = MakeRtp(seq++, ts, marker, payload, extension, 97);
        source->ReadData(packet.data(), packet.size());
    }
    std::vector<std::shared_ptr<Media::AudioSourceFrame>> Frames() { return frames.As<Media::AudioSourceFrame>(); }
};

// AU header section of AAC-hbr (13-bit size, 3-bit index): the sizes of the units.
Bytes AuHeaders(std::initializer_list<uint16_t> sizes) {
    // The section starts with its length in bits, not bytes: one unit gives 16, three units give
    // 48.
    Bytes out = {static_cast<uint8_t>((sizes.size() * 16) >> 8), static_cast<uint8_t>(sizes.size() * 16)};
    for (uint16_t s : sizes) {
        // The size fills the upper 13 bits and the index stays 0. For size 3 the two bytes are
        // 0x00, 0x18; for 300 they are 0x09, 0x60. Sizes must stay below 8192 to fit.
        out.push_back(static_cast<uint8_t>(s >> 5));
        out.push_back(static_cast<uint8_t>((s & 0x1F) << 3));
    }
    return out;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) {
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

Bytes FrameBytes(const Media::MediaSourceFrameBase& f) { return Bytes(f.data, f.data + f.dataSize); }

// The 13 and 3 bits add up to the 16 bits per unit that AuHeaders writes, so the two must be
// changed together. The bitrate entry is what the frames report as bitRate.
const std::map<std::string, std::string> kHbr = {
    {"sizelength", "13"}, {"indexlength", "3"}, {"indexdeltalength", "3"}, {"bitrate", "64000"}};

} // namespace

TEST(RtpAudioSource, CodecParametersByName) {
    // G726 bits per sample are the bit rate divided by the sample rate in whole numbers: 24000 /
    // 8000 is 3, but 24000 / 16000 is 1. PCMU keeps 8 bits and 64000 even at 16000 Hz. DVI4 yields
    // no codec type and zero rates, yet its payload is still delivered.
    struct Case {
        const char* codec;
        int clockRate;
        Media::AudioCodecType codecType;
        int sampleRate;
        int bitsPerSample;
        int bitRate;
    } cases[] = {
        {"PCMU", 8000, Media::AudioCodecType::G711MuLaw, 8000, 8, 64000},
        {"PCMU", 16000, Media::AudioCodecType::G711MuLaw, 16000, 8, 64000},
        {"G726-16", 8000, Media::AudioCodecType::G726, 8000, 2, 16000},
        {"G726-24", 8000, Media::AudioCodecType::G726, 8000, 3, 24000},
        {"G726-32", 8000, Media::AudioCodecType::G726, 8000, 4, 32000},
        {"G726-40", 8000, Media::AudioCodecType::G726, 8000, 5, 40000},
        {"G726-24", 16000, Media::AudioCodecType::G726, 16000, 1, 24000},
        {"DVI4", 8000, Media::AudioCodecType::None, 8000, 0, 0},
        {"PCMU", 0, Media::AudioCodecType::G711MuLaw, 8000, 8, 64000},  // no clock rate: 8000
    };
    for (const auto& c : cases) {
        AudioFixture<RtpAudioSource> a(c.codec, c.clockRate, 2);
        // The marker is clear, and one frame is expected all the same: this source delivers a
        // frame per packet without waiting for a marker.
        a.Send({0x01, 0x02, 0x03}, false, 160);
        auto f = a.Frames();
        ASSERT_EQ(f.size(), 1u) << c.codec;
        EXPECT_EQ(f[0]->codecType, c.codecType) << c.codec;
        EXPECT_EQ(f[0]->sampleRate, c.sampleRate) << c.codec;
        EXPECT_EQ(f[0]->bitsPerSample, c.bitsPerSample) << c.codec;
        EXPECT_EQ(f[0]->bitRate, c.bitRate) << c.codec;
        EXPECT_EQ(f[0]->channels, 2);
        EXPECT_EQ(f[0]->sourceType, 1);
        EXPECT_EQ(f[0]->rtpTimeMsec, 0u);
        EXPECT_EQ(f[0]->cSeq, 0);
        EXPECT_EQ(FrameBytes(*f[0]), Bytes({0x01, 0x02, 0x03}));
    }
}

TEST(RtpAudioSource, OnlyAReplaySizedExtensionIsRead) {
    AudioFixture<RtpAudioSource> a("PCMU", 8000);
    // Twelve data bytes in the first packet and sixteen in the second; in both cases the frame
    // must hold the one payload byte and nothing of the extension.
    a.Send({0x7F}, true, 0, Extension(0xABAC, Bytes(12, 0)));
    a.Send({0x7F}, true, 160, Extension(0x0101, Bytes(16, 0x55)));
    auto f = a.Frames();
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(FrameBytes(*f[0]), Bytes{0x7F});
    EXPECT_EQ(FrameBytes(*f[1]), Bytes{0x7F});
}

TEST(AacRtpSource, AuHeaderSectionIsRemovedAndParametersRead) {
    AudioFixture<AacRtpSource> a("MPEG4-GENERIC", 44100, 1, kHbr);
    const Bytes unit = {0x21, 0x10, 0x05};
    // The payload starts 00 10 00 18: 16 header bits, then size 3. Those four bytes have to be
    // gone from the frame.
    a.Send(Concat({AuHeaders({3}), unit}), true);
    auto f = a.Frames();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(FrameBytes(*f[0]), unit);
    EXPECT_EQ(f[0]->codecType, Media::AudioCodecType::AAC);
    EXPECT_EQ(f[0]->bitRate, 64000);
    EXPECT_EQ(f[0]->sampleRate, 44100);

    AudioFixture<AacRtpSource> plain("MPEG4-GENERIC", 44100);  // no sizelength: nothing removed
    // These bytes begin like a header section of 16 bits, but without a sizelength parameter they
    // count as audio data and stay in the frame.
    plain.Send({0x00, 0x10, 0x21}, true);
    ASSERT_EQ(plain.Frames().size(), 1u);
    EXPECT_EQ(FrameBytes(*plain.Frames()[0]), Bytes({0x00, 0x10, 0x21}));
    EXPECT_EQ(plain.Frames()[0]->bitRate, 0);
}

TEST(AacRtpSource, SeveralAccessUnitsInOnePacketBecomeSeveralFrames) {
    AudioFixture<AacRtpSource> a("MPEG4-GENERIC", 44100, 1, kHbr);
    // Has to come before the first packet; otherwise the frames would be stamped from the local
    // clock and the fixed times below could not hold.
    a.source->SetCurrentTimveVal(1000);
    const Bytes u1 = {0x01, 0x02}, u2 = {0x03}, u3 = {0x04, 0x05, 0x06};
    a.Send(Concat({AuHeaders({2, 1, 3}), u1, u2, u3}), true, 44100);
    // The RTP time continues where the three units of the previous packet end, 3 * 1024 samples
    // later.
    a.Send(Concat({AuHeaders({1}), {0x07}}), true, 44100 + 3 * 1024);
    auto f = a.Frames();
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(FrameBytes(*f[0]), u1);
    EXPECT_EQ(FrameBytes(*f[1]), u2);
    EXPECT_EQ(FrameBytes(*f[2]), u3);
    // Each unit is timed 1024 samples after the one before it.
    EXPECT_EQ(f[0]->ptsMsec, 1000);
    EXPECT_EQ(f[1]->ptsMsec, 1023);
    EXPECT_EQ(f[2]->ptsMsec, 1046);
    // 3072 samples at 44100 Hz are 69.66 ms, so the time is rounded to the nearest millisecond;
    // cutting it off would give 1069.
    EXPECT_EQ(f[3]->ptsMsec, 1070);
    EXPECT_EQ(f[3]->frameSequence, f[2]->frameSequence + 1);
}

TEST(AacRtpSource, FragmentedAccessUnitIsJoinedAndALostPieceDropsIt) {
    AudioFixture<AacRtpSource> a("MPEG4-GENERIC", 48000, 1, kHbr);
    // Each fragment repeats the header with the size of the whole unit, 6, although it carries two
    // bytes of it. The marker closes the unit.
    const Bytes header = AuHeaders({6});
    a.Send(Concat({header, {1, 2}}), false);
    a.Send(Concat({header, {3, 4}}), false);
    a.Send(Concat({header, {5, 6}}), true);
    ASSERT_EQ(a.Frames().size(), 1u);
    EXPECT_EQ(FrameBytes(*a.Frames()[0]), Bytes({1, 2, 3, 4, 5, 6}));

    a.Send(Concat({header, {1, 2}}), false);
    ++a.seq;  // the middle piece is lost
    a.Send(Concat({header, {5, 6}}), true);
    a.Send(Concat({AuHeaders({1}), {9}}), true);
    ASSERT_EQ(a.Frames().size(), 2u);
    // The surviving last piece must not appear as a frame of its own; the next complete unit is
    // the second frame.
    EXPECT_EQ(FrameBytes(*a.Frames()[1]), Bytes{9});
}

TEST(AacRtpSource, MalformedAuHeadersAreHandledSafely) {
    AudioFixture<AacRtpSource> a("MPEG4-GENERIC", 44100, 1, kHbr);
    a.Send({0x00}, true);                                  // shorter than the AU-headers-length
    a.Send({0xFF, 0xFF, 0x01, 0x02}, true);                // header section longer than the packet
    a.Send(Concat({AuHeaders({200, 300}), {1, 2}}), true);  // sizes beyond the payload: taken whole
    auto f = a.Frames();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(FrameBytes(*f[0]), Bytes({1, 2}));
}

TEST(RtpAudioSource, FfmpegPcmuStreamCarriesTheClipsSamples) {
    VANTORA_REQUIRE_PROGRAM("ffmpeg", "ffmpeg");
    Vantora::Test::TempDir dir;
    const std::string clip = dir.file("clip.ul");
    ASSERT_EQ(RunProgram({"ffmpeg", "-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                          "sine=frequency=440:sample_rate=8000:duration=2", "-c:a", "pcm_mulaw", "-f", "mulaw", clip},
                         dir.file("encode.log")),
              0);
    const std::string samples = Vantora::Test::ReadFile(clip);
    // Mu-law takes one byte per sample: 8000 samples a second for 2 seconds.
    ASSERT_EQ(samples.size(), 16000u);

    MediaStreamInfo info;
    info.codecName = "PCMU";
    info.clockRate = 8000;
    // Counts bytes rather than frames, because the sender decides how many samples go into a
    // packet.
    const auto allSamples = [&](const std::vector<std::shared_ptr<Media::MediaSourceFrameBase>>& frames) {
        size_t bytes = 0;
        for (const auto& f : frames) {
            bytes += f->dataSize;
        }
        return bytes >= samples.size();
    };
    const auto run = ReceiveFromFfmpeg(info, Live, {"-readrate", "4", "-f", "mulaw", "-ar", "8000", "-i", clip, "-c",
                                                    "copy"},
                                       allSamples, dir.path());
    ASSERT_TRUE(run.ok) << run.error;
    std::string received;
    for (const auto& frame : run.frames) {
        auto f = std::dynamic_pointer_cast<Media::AudioSourceFrame>(frame);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->codecType, Media::AudioCodecType::G711MuLaw);
        EXPECT_EQ(f->sampleRate, 8000);
        EXPECT_EQ(f->bitsPerSample, 8);
        EXPECT_EQ(f->bitRate, 64000);
        received.append(reinterpret_cast<const char*>(f->data), f->dataSize);
    }
    EXPECT_EQ(received.size(), samples.size());
    // Compared inside EXPECT_TRUE so that a mismatch prints this message instead of two 16000-byte
    // binary strings.
    EXPECT_TRUE(received == samples) << "the received samples differ from the clip's";
}

TEST(AacRtpSource, FfmpegAacStreamGivesOneFramePerAccessUnitWithoutDrift) {
    VANTORA_REQUIRE_PROGRAM("ffmpeg", "ffmpeg");
    Vantora::Test::TempDir dir;
    const std::string clip = dir.file("clip.m4a");
    ASSERT_EQ(RunProgram({"ffmpeg", "-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                          "sine=frequency=1000:sample_rate=44100:duration=4", "-c:a", "aac", "-b:a", "64k", clip},
                         dir.file("encode.log")),
              0);
    // Copying the audio gives one hash per encoded access unit, which the received payloads are
    // compared with by index. Four seconds at 44100 Hz are about 172 units of 1024 samples.
    const auto units = FfmpegFrameHashes({"-i", clip}, {"-c:a", "copy"}, dir.path());
    ASSERT_GT(units.size(), 150u);

    MediaStreamInfo info;
    info.codecName = "MPEG4-GENERIC";
    info.clockRate = 44100;
    info.fmtp = kHbr;
    // ffmpeg packs five units per packet and keeps a last incomplete batch to itself.
    const auto run = ReceiveFromFfmpeg(info, Live, {"-readrate", "4", "-i", clip, "-c", "copy"},
                                       AtLeast(units.size() - 5), dir.path());
    ASSERT_TRUE(run.ok) << run.error;
    ASSERT_LE(run.frames.size(), units.size());
    // Times are compared from this frame on, since earlier ones may come from the local clock and
    // jump when wall-clock time takes over.
    const size_t synced = FirstWallClockFrame(run.frames);
    ASSERT_LE(synced, 10u);
    for (size_t i = 0; i < run.frames.size(); ++i) {
        auto f = std::dynamic_pointer_cast<Media::AudioSourceFrame>(run.frames[i]);
        ASSERT_TRUE(f);
        EXPECT_EQ(Md5Hex(f->data, f->dataSize), units[i]) << i;
        EXPECT_EQ(f->codecType, Media::AudioCodecType::AAC);
        EXPECT_EQ(f->sampleRate, 44100);
        if (i > synced) {
            // Computed from the distance to the synced frame, so a small error per unit adds up
            // and shows. Dividing by 44 instead of 44.1 would be about 8 ms off after 150 units,
            // well outside the tolerance of 2.
            const double expectedMs = static_cast<double>(i - synced) * 1024 * 1000 / 44100;
            EXPECT_NEAR(static_cast<double>(f->ptsMsec - run.frames[synced]->ptsMsec), expectedMs, 2.0) << i;
        }
    }
}
