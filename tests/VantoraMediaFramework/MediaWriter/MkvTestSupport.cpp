/*
 * Makes the media that the Matroska writer tests feed in, and reads back what the writer produced.
 * ffmpeg encodes a synthetic clip or tone into the work directory, and the elementary stream is
 * cut into source frames whose times are computed here from the frame's position, not read from
 * the stream. Interleave merges the two kinds into one list in time order. Probe and SubRipCues go
 * the other way and turn a written file into JSON or text. A failed tool run gives an empty
 * result, not an exception, so callers must check for emptiness.
 */
#include "MkvTestSupport.h"

#include "ElementaryStreamFeeder.h"
#include "TestPaths.h"

#include <QJsonDocument>
#include <QProcess>

#include <algorithm>

namespace Vantora::Test {

using namespace Media;

namespace {
// The ffmpeg runs of one work directory share this log path, so a test can print it when a clip
// comes back empty.
std::string log(const std::string& workDir) {
    return workDir + "/ffmpeg.log";
}
} // namespace

std::vector<std::shared_ptr<MediaSourceFrameBase>> H264Frames(int width, int height, int frames, int64_t startMsec,
                                                             const std::string& workDir) {
    // Size and frame count are part of the name, so the 160x120 and 320x240 clips of one test do
    // not overwrite each other. PicturesDecodeAsTheSourceDoes opens the clip by this name, so a
    // change here must be made there too.
    const std::string path = workDir + "/video-" + std::to_string(width) + "x" + std::to_string(height) + "-" +
                             std::to_string(frames) + ".h264";
    std::vector<std::shared_ptr<MediaSourceFrameBase>> out;
    // No B-frames means that stream order is display order, which lets the loop below number times
    // by position. The fixed interval with scene-cut detection off puts key frames at 0, 25, 50
    // and so on.
    if (!MakeTestClip(path, width, height, frames,
                      {"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-bf", "0", "-g", "25",
                       "-keyint_min", "25", "-sc_threshold", "0"},
                      log(workDir))) {
        return out;
    }
    FeedOptions options;
    options.codec = VideoCodecType::H264;
    int i = 0;
    for (auto& frame : FeedElementaryStream(path, options)) {
        // 40 ms a frame is 25 frames a second: frame 0 falls on startMsec and frame 99 on
        // startMsec + 3960.
        frame->ptsMsec = startMsec + 40 * i++;
        out.push_back(frame);
    }
    return out;
}

std::vector<std::shared_ptr<MediaSourceFrameBase>> AudioFrames(AudioCodecType codec, int64_t startMsec,
                                                              int durationMsec, int sampleRate,
                                                              const std::string& workDir) {
    const bool aac = codec == AudioCodecType::AAC;
    const std::string path = workDir + (aac ? "/tone.aac" : "/tone.ul");
    const std::string seconds = std::to_string(durationMsec / 1000.0);
    // The tone's real rate follows from the codec alone; the sampleRate argument changes what the
    // frames claim, not the samples.
    std::vector<std::string> args = {"-f", "lavfi", "-i", "sine=f=440:d=" + seconds + ":sample_rate=" +
                                                              (aac ? "16000" : "8000"), "-ac", "1"};
    if (aac) {
        args.insert(args.end(), {"-c:a", "aac", "-f", "adts", path});
    } else {
        args.insert(args.end(), {"-f", "mulaw", path});
    }
    std::vector<std::shared_ptr<MediaSourceFrameBase>> out;
    if (RunFfmpeg(args, log(workDir)) != 0) {
        return out;
    }
    const std::string bytes = ReadFile(path);
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    const auto add = [&](const uint8_t* payload, size_t size, int64_t at) {
        auto frame = std::make_shared<AudioSourceFrame>(payload, size);
        frame->codecType = codec;
        frame->channels = 1;
        frame->sampleRate = sampleRate;
        frame->bitRate = aac ? 32000 : 64000;
        frame->ptsMsec = at;
        out.push_back(frame);
    };
    if (!aac) {
        // One mu-law sample is one byte, so 320 bytes at 8000 Hz last 40 ms and offset / 8 is the
        // time in milliseconds: offset 640 gives 80. A tail shorter than 320 bytes is dropped.
        for (size_t at = 0; at + 320 <= bytes.size(); at += 320) {
            add(data + at, 320, startMsec + static_cast<int64_t>(at / 8));
        }
        return out;
    }
    size_t at = 0;
    for (int n = 0; at + 7 <= bytes.size(); ++n) {
        // The ADTS frame length has 13 bits: the low two of byte 3, all of byte 4 and the top
        // three of byte 5. With 0, 0x20 and 0x7F in those places it is 256 + 3 = 259 bytes, header
        // included.
        const size_t length = (size_t(data[at + 3] & 3) << 11) | (size_t(data[at + 4]) << 3) | (data[at + 5] >> 5);
        // A set lowest bit in byte 1 means that no checksum follows, so the header has 7 bytes;
        // otherwise it has 9.
        const size_t header = (data[at + 1] & 1) ? 7 : 9;
        // A length that does not exceed the header would give an empty or wrapped payload size,
        // and a length of zero would never advance the loop. A frame cut off by the end of the
        // file ends the walk as well.
        if (length <= header || at + length > bytes.size()) {
            break;
        }
        add(data + at + header, length - header, startMsec + n * 64);  // 1024 samples at 16 kHz
        at += length;
    }
    return out;
}

std::vector<std::shared_ptr<MediaSourceFrameBase>> Interleave(std::vector<std::shared_ptr<MediaSourceFrameBase>> video,
                                                             const std::vector<std::shared_ptr<MediaSourceFrameBase>>& audio) {
    video.insert(video.end(), audio.begin(), audio.end());
    // Audio was appended behind the video, so the sort has to be stable for video to stay first at
    // equal times.
    std::stable_sort(video.begin(), video.end(), [](const auto& a, const auto& b) { return a->ptsMsec < b->ptsMsec; });
    return video;
}

QJsonObject Probe(const QString& path) {
    QProcess process;
    // Counting frames makes ffprobe decode the streams; nb_read_frames is thus the number of
    // decoded frames, not of packets.
    process.start("ffprobe", {"-v", "error", "-count_frames", "-show_entries",
                              "stream=codec_type,codec_name,width,height,sample_rate,channels,nb_read_frames:"
                              "packet=codec_type,flags",
                              "-of", "json", path});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return {};
    }
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

std::vector<std::string> SubRipCues(const QString& path, const std::string& workDir) {
    const std::string out = workDir + "/cues.srt";
    std::vector<std::string> cues;
    if (RunFfmpeg({"-i", path.toStdString(), "-map", "0:s", "-f", "srt", out}, log(workDir)) != 0) {
        return cues;
    }
    // Blocks of: number, "start --> end", text, blank line.
    QStringList lines = QString::fromStdString(ReadFile(out)).split('\n');
    // Stopping two short of the end keeps the text line at i + 1 in range. Only the first text
    // line of a cue is taken.
    for (int i = 0; i + 2 < lines.size(); ++i) {
        if (lines[i].contains(" --> ")) {
            cues.push_back((lines[i].trimmed() + "|" + lines[i + 1].trimmed()).toStdString());
        }
    }
    return cues;
}

} // namespace Vantora::Test
