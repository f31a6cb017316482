/*
 * Makes small media files for the tests by running ffmpeg, and lists a file's packets with ffprobe
 * as a reference to compare with. FileClipPath builds a command line from the clip table, while
 * HostileMatroskaPath takes raw JPEG pictures from ffmpeg and writes the container around them
 * byte by byte, so that it can set time stamps freely. Both write into one shared temporary folder
 * and remember their result by name, failures included. A failure reaches the caller as an empty
 * path or list.
 */
#include "FileClips.h"

#include "TestPaths.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

namespace Vantora::Test {

namespace {

// At least one key frame in 5 frames, 200 ms at 25 fps, and no B-frames, so packets come in
// display order.
const std::vector<std::string> kGop = {"-g", "5", "-bf", "0"};

std::vector<std::string> with(std::vector<std::string> base, const std::vector<std::string>& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

const std::string& workDir() {
    static TempDir dir;
    return dir.path();
}

// Succeeds only on a normal exit with code 0 within two minutes; a program that cannot be started
// fails the same way. Arguments go over as a list without a shell, so filter strings need no
// quoting. A failure leaves out untouched.
bool run(const QString& program, const std::vector<std::string>& args, QByteArray* out = nullptr) {
    QStringList list;
    for (const auto& arg : args) {
        list << QString::fromStdString(arg);
    }
    QProcess process;
    process.start(program, list);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return false;
    }
    if (out != nullptr) {
        *out = process.readAllStandardOutput();
    }
    return true;
}

} // namespace

const std::vector<FileClip>& FileClips() {
    static const std::vector<FileClip> all = {
        {"h264-aac.mp4", with({"-c:v", "libx264", "-pix_fmt", "yuv420p", "-preset", "ultrafast"}, with(kGop, {"-c:a", "aac"})), true},
        {"hevc.mkv", {"-c:v", "libx265", "-pix_fmt", "yuv420p", "-preset", "ultrafast", "-x265-params",
                      "bframes=0:keyint=5:min-keyint=5:scenecut=0:log-level=error"}},
        {"mpeg4.mp4", with({"-c:v", "mpeg4"}, kGop)},
        {"vp8.webm", with({"-c:v", "libvpx", "-deadline", "realtime"}, kGop)},
        {"vp9.webm", with({"-c:v", "libvpx-vp9", "-deadline", "realtime", "-cpu-used", "8"}, kGop)},
        {"mjpeg.avi", {"-c:v", "mjpeg", "-pix_fmt", "yuvj420p"}},
        {"av1.mkv", with({"-c:v", "libaom-av1", "-usage", "realtime", "-cpu-used", "8"}, kGop)},
        {"mulaw.wav", {"-c:a", "pcm_mulaw"}, true, false},
    };
    return all;
}

std::string FileClipPath(const std::string& name) {
    // An empty string stored here marks a failed attempt, which is found again and not repeated.
    static std::map<std::string, std::string> made;
    if (auto it = made.find(name); it != made.end()) {
        return it->second;
    }
    const FileClip* clip = nullptr;
    for (const auto& candidate : FileClips()) {
        if (candidate.name == name) {
            clip = &candidate;
        }
    }
    if (clip == nullptr) {
        return made[name] = std::string();
    }
    // -y overwrites without a prompt that would wait for input. The inputs have to come before
    // clip->args, because ffmpeg applies options to the next file on the command line, and these
    // are meant for the output.
    std::vector<std::string> args = {"-v", "error", "-y"};
    if (clip->video) {
        args = with(args, {"-f", "lavfi", "-i", "testsrc2=s=160x120:r=25:d=1"});
    }
    if (clip->audio) {
        args = with(args, {"-f", "lavfi", "-i", "sine=f=440:d=1:sample_rate=8000"});
    }
    const std::string path = workDir() + "/" + name;
    args = with(with(args, clip->args), {path});
    return made[name] = run("ffmpeg", args) ? path : std::string();
}

namespace {

// EBML: an element id (its bytes as they stand), its size as an 8-byte vint, its body.
QByteArray Element(std::uint32_t id, const QByteArray& body) {
    QByteArray out;
    // Skips leading zero bytes but keeps later ones, because the test looks at all the remaining
    // high bits: 0x4286 gives 0x42 0x86, and 0xE0 gives a single byte.
    for (int shift = 24; shift >= 0; shift -= 8) {
        if ((id >> shift) != 0) {
            out.append(static_cast<char>((id >> shift) & 0xff));
        }
    }
    const auto size = static_cast<std::uint64_t>(body.size());
    // The first byte 0x01 announces seven more size bytes, so a body of 8 bytes gets 01 00 00 00
    // 00 00 00 08.
    out.append(static_cast<char>(0x01));
    for (int shift = 48; shift >= 0; shift -= 8) {
        out.append(static_cast<char>((size >> shift) & 0xff));
    }
    return out + body;
}

QByteArray Unsigned(std::uint32_t id, std::uint64_t value) {
    QByteArray body;
    for (int shift = 56; shift >= 0; shift -= 8) {
        body.append(static_cast<char>((value >> shift) & 0xff));
    }
    return Element(id, body);
}

// The pictures of a raw MJPEG stream, each from its start to its end marker.
std::vector<QByteArray> JpegPictures(const QByteArray& stream) {
    std::vector<QByteArray> pictures;
    int start = stream.indexOf("\xff\xd8");
    while (start >= 0) {
        // With a start at 0 and an end marker at 100, mid() copies 102 bytes and the search goes
        // on at 102. A last picture without an end marker is dropped.
        const int end = stream.indexOf("\xff\xd9", start + 2);
        if (end < 0) {
            break;
        }
        pictures.push_back(stream.mid(start, end + 2 - start));
        start = stream.indexOf("\xff\xd8", end + 2);
    }
    return pictures;
}

} // namespace

std::string HostileMatroskaPath(const std::string& name, std::uint64_t clusterTicks, std::uint64_t tickNsec) {
    static std::map<std::string, std::string> made;
    if (auto it = made.find(name); it != made.end()) {
        return it->second;
    }
    QByteArray stream;
    if (!run("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "testsrc2=s=64x48:r=25:d=1", "-c:v", "mjpeg", "-pix_fmt",
                        "yuvj420p", "-f", "mjpeg", "-"},
             &stream)) {
        return made[name] = std::string();
    }
    const std::vector<QByteArray> pictures = JpegPictures(stream);
    const QByteArray header = Element(0x1A45DFA3, Unsigned(0x4286, 1) + Unsigned(0x42F7, 1) + Unsigned(0x42F2, 4) +
                                                      Unsigned(0x42F3, 8) + Element(0x4282, "matroska") +
                                                      Unsigned(0x4287, 4) + Unsigned(0x4285, 2));
    const QByteArray info = Element(0x1549A966, Unsigned(0x2AD7B1, tickNsec) + Element(0x4D80, "test") +
                                                    Element(0x5741, "test"));
    const QByteArray video = Element(0xE0, Unsigned(0xB0, 64) + Unsigned(0xBA, 48));
    const QByteArray tracks = Element(0x1654AE6B, Element(0xAE, Unsigned(0xD7, 1) + Unsigned(0x73C5, 1) +
                                                                    Unsigned(0x83, 1) + Element(0x86, "V_MJPEG") + video));
    QByteArray cluster = Unsigned(0xE7, clusterTicks);
    // Ticks in the 40 ms of one picture: a tick of 1000000 ns gives 40. Ticks of 40 ms or longer
    // give 1, so that pictures still differ in time. tickNsec divides here, so it must not be 0.
    const std::uint64_t ticksPerPicture = tickNsec >= 40000000 ? 1 : 40000000 / tickNsec;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // A block's time relative to its cluster is a signed 16-bit number, so the cap at 32767
        // keeps it from turning negative. With 1000 ns ticks a picture takes 40000 ticks: picture
        // 0 gets 0 and the rest share 32767.
        const auto relative = static_cast<std::uint16_t>(std::min<std::uint64_t>(i * ticksPerPicture, 0x7fff));
        QByteArray block;
        block.append(static_cast<char>(0x81)); // track 1
        block.append(static_cast<char>(relative >> 8));
        block.append(static_cast<char>(relative & 0xff));
        block.append(static_cast<char>(0x80)); // a key frame
        cluster += Element(0xA3, block + pictures[i]);
    }
    const QByteArray segment = Element(0x18538067, info + tracks + Element(0x1F43B675, cluster));
    const std::string path = workDir() + "/" + name;
    QFile file(QString::fromStdString(path));
    if (pictures.empty() || !file.open(QIODevice::WriteOnly) || file.write(header + segment) != header.size() + segment.size()) {
        return made[name] = std::string();
    }
    return made[name] = path;
}

std::vector<ProbedPacket> ProbePackets(const std::string& path) {
    QByteArray out;
    if (!run("ffprobe", {"-v", "error", "-show_entries", "packet=codec_type,pts_time,dts_time,flags,size", "-of",
                         "csv=p=0", path},
             &out)) {
        return {};
    }
    std::vector<ProbedPacket> packets;
    for (const QByteArray& line : out.split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(',');
        if (fields.size() < 5) {
            continue;
        }
        ProbedPacket packet;
        packet.kind = fields[0] == "video" ? 1 : fields[0] == "audio" ? 2 : 0;
        // A packet without a presentation time falls back to its decode time.
        const QByteArray time = fields[1] != "N/A" ? fields[1] : fields[2];
        packet.ptsMsec = std::llround(time.toDouble() * 1000.0);
        // ffprobe prints the fields in its own order, not in the order asked for, so size comes
        // before flags.
        packet.size = fields[3].toInt();
        packet.key = fields[4].startsWith('K');
        packets.push_back(packet);
    }
    return packets;
}

} // namespace Vantora::Test
