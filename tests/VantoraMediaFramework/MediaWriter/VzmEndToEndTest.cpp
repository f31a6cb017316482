// A live channel of the simulated recorder, through the real service and the bridge, into a
// .vzm writer the way local recording feeds it (PushMediaSourceFrame for every frame the
// stream brings); the file reads back complete with the independent reader and the VzmReader.
#include "VzmTestSupport.h"

#include "BridgeSession.h"
#include "ElementaryStreamFeeder.h"
#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"

#include "MediaControl/CoreServiceMediaControl.h"
#include "MediaSource/VzmReader.h"
#include "MediaSourceFrameQueue.h"
#include "MediaWriter/VzmFileWriter.h"

#include "QCoreServiceDatabase.h"

#include <QCryptographicHash>
#include <QJsonArray>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace Vantora::Test::Vzm {
namespace {

using namespace Vantora::Media;
using namespace std::chrono_literals;

// The frame source is never run: the test takes the control's queue itself.
class NoPauseClock : public MediaClock {
public:
    // Does nothing, so code that paces itself by this clock runs on without waiting; the VzmReader
    // below gets one too and delivers as fast as it is driven.
    void sleepFor(std::chrono::milliseconds) const override {}
};

// Gives lower-case hex, the form in which the sums from the independent reader are compared.
QString Md5(const uint8_t* data, size_t size) {
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArray(reinterpret_cast<const char*>(data), int(size)), QCryptographicHash::Md5)
            .toHex());
}

TEST(VzmEndToEnd, LiveStreamThroughTheServiceIsRecordedCompletely) {
    TempDir dir;
    RecorderSimProcess recorder;
    std::string error;
    RecorderSimSetup::Options options;
    // The wait below needs ten audio frames, so the simulated recorder has to send sound as well.
    options.simOptions = {"--rtsp-audio"};
    ASSERT_TRUE(RecorderSimSetup::StartRecorder(recorder, dir, options, error)) << error;
    BridgeSession session;
    ASSERT_TRUE(session.Start(error)) << error;
    auto add = RecorderSimSetup::AddRecorderRequest(recorder);
    ASSERT_TRUE(session.SetUpWithRecorder(add, error)) << error;

    const QString folder = QString::fromStdString(dir.path()) + "/recordings";
    // Declared outside the block because the checks need it after the control and the writer are
    // gone. It lists the frames the writer accepted, in order, and is the reference for both
    // readers.
    std::vector<std::shared_ptr<MediaSourceFrameBase>> pushed;
    {
        // The block ends the life of control and writer before the file is read back.
        auto control = std::make_unique<CoreServiceMediaControl>(std::make_shared<NoPauseClock>(), false);
        control->mediaParam.streamType = VantoraMediaParam::LiveHigh;
        control->mediaParam.deviceId = QString::fromStdString(add->deviceID);
        control->mediaParam.channelId = QStringLiteral("1");

        VzmFileWriter writer(std::make_shared<MediaSourceFrameQueue>(), nullptr);
        std::vector<int> finished;
        // Collects the codes so that the test can demand that none arrived.
        QObject::connect(&writer, &FileWriterBase::writeFinished, [&](FileWriterBase::ErrorCode c) { finished.push_back(c); });
        VzmInitalizeParameter parameter;
        parameter.channelName = QStringLiteral("Channel 1");
        writer.SetInitializeParameter(folder, QStringLiteral("live.vzm"), parameter);

        int keyFrames = 0;
        int audio = 0;
        control->open();
        // The condition does the work itself: each poll empties the control's queue into the
        // writer, then decides whether enough has been recorded.
        ASSERT_TRUE(WaitPumping(
            [&] {
                std::shared_ptr<MediaSourceFrameBase> frame;
                while (control->frameQueue()->pop_front(frame)) {
                    // Applies only while nothing has been accepted; after that, frames of either
                    // type go to the writer.
                    if (frame->getMediaType() == MediaTypeVideo && pushed.empty() &&
                        static_cast<VideoSourceFrame&>(*frame).frameType != VideoFrameType::Key) {
                        continue;  // the file starts at a key frame; what comes before is not written
                    }
                    // A refused frame stays out of the reference list, so the list matches what
                    // the file should hold.
                    if (writer.PushMediaSourceFrame(frame)) {
                        pushed.push_back(frame);
                        if (frame->getMediaType() == MediaTypeAudio) {
                            ++audio;
                        } else if (static_cast<VideoSourceFrame&>(*frame).frameType == VideoFrameType::Key) {
                            ++keyFrames;
                        }
                    }
                }
                // Three key frames mean that the recording spans at least two complete groups of
                // pictures, not just the opening one.
                return keyFrames >= 3 && audio >= 10;
            },
            60s))
            << pushed.size() << " frames";
        // The source closes first, so the frames already pushed are the whole recording when the
        // writer is told to stop.
        control->close();
        writer.StopFileWrite();
        ASSERT_TRUE(WaitWithEvents([&] { return writer.status() == VzmFileWriter::Finished; }));
        // Delivers signals still waiting in the event queue, so that a late failure is seen by the
        // next check.
        QCoreApplication::processEvents();
        EXPECT_TRUE(finished.empty());
    }

    ASSERT_EQ(VzmFiles(folder).size(), 1);
    const QString path = folder + "/" + VzmFiles(folder).first();
    // Besides the record list, this run is given live.h264 as the place for the video, which the
    // picture count at the end decodes.
    const QJsonObject doc = ReadWithPython(path, QString(), QString::fromStdString(dir.file("live.h264")));
    ASSERT_FALSE(doc.contains("broken")) << doc["broken"].toString().toStdString();
    const QJsonArray records = doc["records"].toArray();
    // Must be an ASSERT, as the loop indexes pushed with the record number.
    ASSERT_EQ(records.size(), static_cast<int>(pushed.size()));
    for (int i = 0; i < records.size(); ++i) {
        const QJsonObject r = records[i].toObject();
        EXPECT_EQ(r["time"].toVariant().toLongLong(), pushed[i]->ptsMsec) << i;
        EXPECT_EQ(r["md5"].toString(), Md5(pushed[i]->data, pushed[i]->dataSize)) << i;
    }
    EXPECT_EQ(doc["info"].toObject()["channelName"].toString(), QStringLiteral("Channel 1"));

    // The program's own reader gives the same frames back.
    VzmReader reader(nullptr, std::make_shared<NoPauseClock>());
    reader.open(path);
    reader.play(0, 1.0f, 1);
    size_t next = 0;
    // The number of passes is capped at 20 for each expected frame, 4000 for 200 frames, so a
    // reader that stops delivering fails the test instead of hanging it.
    for (int pass = 0; pass < 20 * static_cast<int>(pushed.size()) && next < pushed.size(); ++pass) {
        reader.runPass();
        std::shared_ptr<MediaSourceFrameBase> frame;
        // The second condition keeps next within pushed in the comparisons below.
        while (reader.getSourceFrameQueue()->pop_front(frame) && next < pushed.size()) {
            EXPECT_EQ(frame->getMediaType(), pushed[next]->getMediaType()) << next;
            EXPECT_EQ(Md5(frame->data, frame->dataSize), Md5(pushed[next]->data, pushed[next]->dataSize)) << next;
            ++next;
        }
    }
    // Falls short if the passes ran out before all frames came back.
    EXPECT_EQ(next, pushed.size());
    // The recorded video decodes picture for picture.
    const auto pictures = FfmpegFrameMd5(dir.file("live.h264"), dir.path());
    // Audio is left out of the count, since each video frame should give exactly one decoded
    // picture.
    const auto video = std::count_if(pushed.begin(), pushed.end(),
                                     [](const auto& f) { return f->getMediaType() == MediaTypeVideo; });
    EXPECT_EQ(static_cast<long>(pictures.size()), static_cast<long>(video));

    // Taken down in the reverse order of the start: the session goes while its recorder is still
    // there.
    session.Stop();
    recorder.Stop();
}

} // namespace
} // namespace Vantora::Test::Vzm
