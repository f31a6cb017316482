/*
 * Builds synthetic audio and video frames, pushes them through a real VzmFileWriter and reads the
 * file back with a separate Python script, so a test can compare what went in with what came out.
 * Small F descriptions become media frames, which WriteVzm feeds to the writer. RecordBytes and
 * FirstRecordOffset work out the file layout without asking the writer, so they have to change
 * together with it.
 */
#include "VzmTestSupport.h"

#include "WaitUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>

namespace Vantora::Test::Vzm {

using namespace Vantora::Media;

std::shared_ptr<MediaSourceFrameBase> MakeFrame(const F& f) {
    std::vector<uint8_t> bytes(static_cast<size_t>(f.size));
    // With time 10000 and kind 'K' (75) the first byte is (310000 + 75) & 0xFF = 59, and each
    // following byte is 7 higher modulo 256.
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Unsigned: a time at the ends of the range wraps instead of overflowing.
        bytes[i] = static_cast<uint8_t>((static_cast<quint64>(f.time) * 31 + i * 7 + static_cast<quint64>(f.kind)) & 0xFF);
    }
    if (f.kind == 'A') {
        auto audio = std::make_shared<AudioSourceFrame>(bytes.data(), bytes.size());
        audio->codecType = static_cast<AudioCodecType>(f.codec);
        audio->channels = f.channels;
        audio->sampleRate = 8000;
        audio->bitsPerSample = 8;
        audio->bitRate = 64000;
        audio->ptsMsec = f.time;
        return audio;
    }
    auto video = std::make_shared<VideoSourceFrame>(bytes.data(), bytes.size());
    video->frameType = f.kind == 'K' ? VideoFrameType::Key : VideoFrameType::Other;
    video->codecType = static_cast<VideoCodecType>(f.codec);
    video->width = 640;
    video->height = 360;
    video->ptsMsec = f.time;
    return video;
}

// Frames come in threes, video, video, audio, with rising times: n = 0, 1, 2, 3 give 10000, 10040,
// 10060, 10080. Frame 15 is video 10, hence a key frame at 10400.
F EndlessStreamFrame(int n) {
    const int pair = n / 3;
    if (n % 3 == 2) {
        return {'A', 10000 + 40 * (2 * pair + 1) + 20, 160};
    }
    const int video = 2 * pair + n % 3;
    return {video % 10 == 0 ? 'K' : 'P', 10000 + 40 * video, 1000 + (video % 7) * 10};
}

qint64 RecordBytes(const F& f, bool protectedFile) {
    // A payload that already fills whole blocks still gains one: 160 bytes become 176, while 1000
    // become 1008.
    const qint64 stored = protectedFile ? (f.size / 16 + 1) * 16 : f.size;
    return 24 + (f.kind == 'A' ? 14 : 10) + stored;
}

qint64 FirstRecordOffset(bool protectedFile) { return 324 + 584 + (protectedFile ? 4 + 48 : 0); }

std::vector<std::shared_ptr<MediaSourceFrameBase>> MakeFrames(const std::vector<F>& frames) {
    std::vector<std::shared_ptr<MediaSourceFrameBase>> out;
    for (const F& f : frames) {
        out.push_back(MakeFrame(f));
    }
    return out;
}

QJsonObject ReadWithPython(const QString& path, const QString& password, const QString& extract) {
    QStringList args{QStringLiteral(VANTORA_SOURCE_DIR "/tests/VantoraMediaFramework/MediaWriter/vzm_read.py"), path};
    // Only a null password leaves the option out; an empty, non-null one is still passed on.
    if (!password.isNull()) {
        args << QStringLiteral("--password") << password;
    }
    if (!extract.isEmpty()) {
        args << QStringLiteral("--extract") << extract;
    }
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), args);
    // Also false when the interpreter could not be started, so that case is reported as "broken"
    // too.
    if (!python.waitForFinished(60000)) {
        return QJsonObject{{"broken", "python did not finish"}};
    }
    const QJsonDocument doc = QJsonDocument::fromJson(python.readAllStandardOutput());
    if (!doc.isObject()) {
        return QJsonObject{{"broken", QString::fromUtf8(python.readAllStandardError())}};
    }
    return doc.object();
}

QStringList VzmFiles(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.vzm"), QStringLiteral("*.VZM")}, QDir::Files, QDir::Name);
}

bool WaitWithEvents(const std::function<bool()>& done) {
    return WaitUntil([&] {
        QCoreApplication::processEvents();
        return done();
    });
}

WriteResult WriteVzm(const QString& folder, const QString& fileName, const VzmInitalizeParameter& parameter,
                     const std::vector<std::shared_ptr<MediaSourceFrameBase>>& frames,
                     std::unique_ptr<VzmFileOutContext> context) {
    // Declared before the writer because the connected lambda refers to it and it must outlive
    // that connection.
    WriteResult result;
    auto queue = std::make_shared<MediaSourceFrameQueue>();
    VzmFileWriter writer(queue, nullptr, std::move(context));
    // Connected before the first push, so that a report sent while frames are still being fed is
    // recorded as well.
    QObject::connect(&writer, &FileWriterBase::writeFinished,
                     [&result](FileWriterBase::ErrorCode code) { result.finished.push_back(code); });
    writer.SetInitializeParameter(folder, fileName, parameter);
    for (const auto& frame : frames) {
        writer.PushMediaSourceFrame(frame);
    }
    writer.StopFileWrite();
    result.done = WaitWithEvents([&] { return writer.status() == VzmFileWriter::Finished; });
    // Reports already on their way arrive before the writer goes.
    QCoreApplication::processEvents();
    return result;
}

} // namespace Vantora::Test::Vzm
