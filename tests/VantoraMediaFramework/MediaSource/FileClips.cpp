#include "FileClips.h"

#include "TestPaths.h"

#include <QProcess>
#include <QStringList>

#include <cmath>
#include <map>

namespace Vantora::Test {

namespace {

const std::vector<std::string> kGop = {"-g", "5", "-bf", "0"};

std::vector<std::string> with(std::vector<std::string> base, const std::vector<std::string>& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

const std::string& workDir() {
    static TempDir dir;
    return dir.path();
}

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
        const QByteArray time = fields[1] != "N/A" ? fields[1] : fields[2];
        packet.ptsMsec = std::llround(time.toDouble() * 1000.0);
        packet.size = fields[3].toInt();
        packet.key = fields[4].startsWith('K');
        packets.push_back(packet);
    }
    return packets;
}

} // namespace Vantora::Test
