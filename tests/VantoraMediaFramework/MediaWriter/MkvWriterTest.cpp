/*
 * Checks the Matroska export at two levels: FFmpegFileOutContext called directly with a clock the
 * test sets, and FFmpegFileWriter fed through its queue. Generated frames go in, and the finished
 * files are then examined with ffprobe, ffmpeg and the file system. The fixture's write() carries
 * most of the direct tests: it sets the clock, hands over each frame, closes, and returns the
 * finished files. The threaded fixture reuses the same clips and folder but observes the writer
 * through its signals, which it counts in atomics. Clips cover four seconds from kStreamStartMsec,
 * and expected names, cues and file counts follow from that.
 */
#include "MkvTestSupport.h"
#include "PlantedLink.h"

#include "ElementaryStreamFeeder.h"
#include "LogCapture.h"
#include "MediaSourceFrameQueue.h"
#include "MediaWriter/FFmpegFileOutContext.h"
#include "MediaWriter/FFmpegFileWriter.h"
#include "TestPaths.h"
#include "WaitUntil.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>

namespace Vantora::Media {
namespace {

using ::Vantora::Test::kStreamStartMsec;
namespace Fx = ::Vantora::Test;
using Frames = std::vector<std::shared_ptr<MediaSourceFrameBase>>;

// Reserved is mu-law sound relabelled with a codec the file cannot take.
enum class Audio { None, MuLaw, Aac, Reserved };

// What one finished file should contain, compared with the ffprobe result at the same position in
// the list.
struct FileShape {
    std::vector<std::string> codecs;  // sorted
    int width;
};

// One run of the parameterised test: what goes in, where files may split, and what should come
// out.
struct MkvCase {
    const char* name;
    Audio audio;
    int audioStartMsec;
    bool sizeChange;  // 160x120 for 2 s, then 320x240 for 2 s
    int64_t splitSize;
    std::vector<FileShape> files;  // empty: two or more files of any shape
};

// Lets GoogleTest print a failing case by its name.
std::ostream& operator<<(std::ostream& out, const MkvCase& c) {
    return out << c.name;
}

// The subrip stream is the time track, which is expected even in a file without sound.
const std::vector<std::string> kVideoOnly = {"h264", "subrip"};

// Shared by TEST_P and TEST_F. The TEST_F tests have no parameter, so neither they nor the helpers
// here may call GetParam().
class MkvWriter : public ::testing::TestWithParam<MkvCase> {
protected:
    // A subfolder of its own keeps the source clips and the ffmpeg log, which lie in the parent,
    // out of the counts of exported files.
    QString folder() const { return QString::fromStdString(dir.file("out")); }

    // Both branches give 100 frames over four seconds. With a size change, the first 50 frames
    // last 50 * 40 = 2000 ms, so the large clip starts exactly where the small one ends, and with
    // a key frame of its own.
    Frames video(bool sizeChange) {
        if (!sizeChange) {
            return Fx::H264Frames(160, 120, 100, kStreamStartMsec, dir.path());
        }
        Frames all = Fx::H264Frames(160, 120, 50, kStreamStartMsec, dir.path());
        Frames large = Fx::H264Frames(320, 240, 50, kStreamStartMsec + 2000, dir.path());
        all.insert(all.end(), large.begin(), large.end());
        return all;
    }

    Frames audio(Audio kind, int startMsec) {
        // Late sound still ends with the video: a start at 1500 leaves 2500 ms.
        const int length = 4000 - startMsec;
        switch (kind) {
        // A rate of 0 makes the writer fall back to its default; the parameterised test then
        // expects 8000 Hz in the file.
        case Audio::MuLaw: return Fx::AudioFrames(AudioCodecType::G711MuLaw, kStreamStartMsec + startMsec, length, 0, dir.path());
        case Audio::Aac: return Fx::AudioFrames(AudioCodecType::AAC, kStreamStartMsec + startMsec, length, 16000, dir.path());
        case Audio::Reserved: {
            Frames frames = Fx::AudioFrames(AudioCodecType::G711MuLaw, kStreamStartMsec + startMsec, length, 0, dir.path());
            for (auto& frame : frames) {
                // The cast holds because AudioFrames builds nothing but AudioSourceFrame objects.
                // The payload stays mu-law; only the label changes.
                static_cast<AudioSourceFrame&>(*frame).codecType = AudioCodecType::Reserved;
            }
            return frames;
        }
        default: return {};
        }
    }

    // Hands every frame over at its own media time, then closes; the finished files.
    // With `paced` false the clock stands still, as for a stream handed over faster than
    // real time.
    std::vector<QString> write(const Frames& frames, int64_t splitSize = FFmpegFileOutContext::kDefaultSplitSize,
                               const QString& name = "clip.mkv", bool paced = true) {
        auto clock = std::make_shared<Fx::SetClock>();
        FFmpegFileOutContext context(clock);
        // Without a receiver object the lambda runs directly inside the emitting call, so a
        // failure is in the list as soon as DoWrite or CloseFile returns.
        QObject::connect(&context, &FFmpegFileOutContext::writeFailed,
                         [this](const QString& message) { failures.push_back(message.toStdString()); });
        context.SetOutFileInfo(folder(), name);
        context.setSplitSize(splitSize);
        for (const auto& frame : frames) {
            if (paced) {
                // Set before the hand-over, so the context sees the time of the frame it is given.
                // The clock counts from the start of the stream: 0 for the first video frame, 3960
                // for the last.
                clock->msec = frame->ptsMsec - kStreamStartMsec;
            }
            EXPECT_TRUE(context.DoWrite(frame));
        }
        // Closing comes before the list is read, because the last file is still open until then.
        context.CloseFile();
        return context.finishedFiles();
    }

    Fx::TempDir dir;
    std::vector<std::string> failures;
};

int countKind(const Frames& frames, int kind) {
    return static_cast<int>(std::count_if(frames.begin(), frames.end(), [kind](const auto& f) { return f->getMediaType() == kind; }));
}

TEST_P(MkvWriter, FilesHoldEveryFrameAndEachStartsWithAKeyFrame) {
    const MkvCase& c = GetParam();
    const Frames source = video(c.sizeChange);
    // A missing or failing ffmpeg shows up as an empty clip, so its log is printed here; the
    // checks further down would otherwise compare nothing with nothing.
    ASSERT_EQ(source.size(), 100u) << Fx::ReadFile(dir.file("ffmpeg.log"));
    const Frames sound = audio(c.audio, c.audioStartMsec);
    ASSERT_EQ(sound.empty(), c.audio == Audio::None) << Fx::ReadFile(dir.file("ffmpeg.log"));
    Fx::LogCapture log;

    const std::vector<QString> files = write(Fx::Interleave(source, sound), c.splitSize);

    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(failures.empty()) << failures.front();
    if (c.files.empty()) {
        EXPECT_GE(files.size(), 2u);
    } else {
        // Has to be an ASSERT: the loop below indexes c.files with the position in files.
        ASSERT_EQ(files.size(), c.files.size());
    }
    int videoPackets = 0;
    int audioPackets = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i].toStdString());
        const QJsonObject probe = Fx::Probe(files[i]);
        ASSERT_FALSE(probe.isEmpty());
        std::vector<std::string> codecs;
        // Starts at -1 so that a file without a video stream cannot match a packet count of 0
        // further down.
        int decodedVideo = -1;
        int width = 0;
        for (const auto& value : probe["streams"].toArray()) {
            const QJsonObject stream = value.toObject();
            codecs.push_back(stream["codec_name"].toString().toStdString());
            if (stream["codec_type"] == "video") {
                decodedVideo = stream["nb_read_frames"].toString().toInt();
                width = stream["width"].toInt();
            } else if (stream["codec_type"] == "audio") {
                EXPECT_EQ(stream["sample_rate"].toString().toInt(), c.audio == Audio::Aac ? 16000 : 8000);
                EXPECT_EQ(stream["channels"].toInt(), 1);
            }
        }
        std::sort(codecs.begin(), codecs.end());
        int fileVideo = 0;
        for (const auto& value : probe["packets"].toArray()) {
            const QJsonObject packet = value.toObject();
            if (packet["codec_type"] == "video") {
                // The first video packet of each file must carry the key flag, or the file could
                // not be decoded from its beginning.
                if (fileVideo++ == 0) {
                    EXPECT_EQ(packet["flags"].toString().left(1), "K");
                }
            } else if (packet["codec_type"] == "audio") {
                ++audioPackets;
            }
        }
        // Each video packet must also decode to a picture; a packet that refers to pictures in an
        // earlier file would break this.
        EXPECT_EQ(decodedVideo, fileVideo);
        videoPackets += fileVideo;
        if (!c.files.empty()) {
            EXPECT_EQ(codecs, c.files[i].codecs);
            EXPECT_EQ(width, c.files[i].width);
        }
    }
    // The totals run over all files, so a frame lost or written twice at a split shows up here
    // even where the individual files look right.
    EXPECT_EQ(videoPackets, countKind(source, MediaTypeVideo));
    EXPECT_EQ(audioPackets, countKind(sound, MediaTypeAudio));
}

// SizeChange and LateAudio each expect two files, as a new picture size or a newly arrived audio
// stream needs a new file. SizeLimit lists no shapes, because where 20000 splits the stream
// depends on how large the encoded frames turn out.
INSTANTIATE_TEST_SUITE_P(
    Cases, MkvWriter,
    ::testing::Values(
        MkvCase{"VideoOnly", Audio::None, 0, false, FFmpegFileOutContext::kDefaultSplitSize, {{kVideoOnly, 160}}},
        MkvCase{"G711AtDefaultRate",
                Audio::MuLaw,
                0,
                false,
                FFmpegFileOutContext::kDefaultSplitSize,
                {{{"h264", "pcm_mulaw", "subrip"}, 160}}},
        MkvCase{
            "Aac", Audio::Aac, 0, false, FFmpegFileOutContext::kDefaultSplitSize, {{{"aac", "h264", "subrip"}, 160}}},
        MkvCase{"SizeChange",
                Audio::None,
                0,
                true,
                FFmpegFileOutContext::kDefaultSplitSize,
                {{kVideoOnly, 160}, {kVideoOnly, 320}}},
        MkvCase{"LateAudio",
                Audio::MuLaw,
                1500,
                false,
                FFmpegFileOutContext::kDefaultSplitSize,
                {{kVideoOnly, 160}, {{"h264", "pcm_mulaw", "subrip"}, 160}}},
        MkvCase{"SizeLimit", Audio::MuLaw, 0, false, 20000, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Audio of a codec the file cannot take fails the set-up of the file it would go into, with
// the audio set-up's reason and then the set-up's own, and opens no file: never a file that
// silently has no sound. Audio that begins after the wait for it fails the second file; the
// first, video only, is finished.
TEST_F(MkvWriter, AudioOfACodecTheFileCannotTakeFailsTheSetUp) {
    // Sound from the start spoils the first file's set-up, so none is finished. Sound from 1500 ms
    // arrives when the first file is already being written, so that one remains.
    const struct {
        int audioStartMsec;
        std::size_t files;
    } cases[] = {{0, 0}, {1500, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.audioStartMsec);
        // Both passes share one fixture; files or messages left by the first would be counted in
        // the second.
        QDir(folder()).removeRecursively();
        failures.clear();
        auto clock = std::make_shared<Fx::SetClock>();
        FFmpegFileOutContext context(clock);
        QObject::connect(&context, &FFmpegFileOutContext::writeFailed,
                         [this](const QString& message) { failures.push_back(message.toStdString()); });
        context.SetOutFileInfo(folder(), "clip.mkv");
        bool refused = false;
        for (const auto& frame : Fx::Interleave(video(false), audio(Audio::Reserved, c.audioStartMsec))) {
            clock->msec = frame->ptsMsec - kStreamStartMsec;
            if (!context.DoWrite(frame)) {
                refused = true;
                break;
            }
        }
        EXPECT_TRUE(refused);
        context.CloseFile();
        // Compared after CloseFile, so the exact list also proves that closing after the refusal
        // reports nothing more.
        EXPECT_EQ(failures, (std::vector<std::string>{"Can not find audio codec",
                                                      "Can not get video information : decoding of I frame failed."}));
        ASSERT_EQ(context.finishedFiles().size(), c.files);
        // Counting the folder as well as the list catches a partial file that was left behind
        // without being reported.
        EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), static_cast<int>(c.files));
        if (c.files == 1) {
            std::vector<std::string> codecs;
            for (const auto& value : Fx::Probe(context.finishedFiles().front())["streams"].toArray()) {
                codecs.push_back(value.toObject()["codec_name"].toString().toStdString());
            }
            std::sort(codecs.begin(), codecs.end());
            EXPECT_EQ(codecs, kVideoOnly);
        }
    }
}

// Formats in local time, so the expected names follow the time zone of the machine that runs the
// test.
QString hhmmss(int64_t msec) {
    return QDateTime::fromMSecsSinceEpoch(msec).toString("hhmmss");
}

// An unpaced export brings seconds of stream within a moment of the clock: the wait for audio
// also ends after a second of the stream, so its audio from 1.5 s on starts a second file as a
// paced stream's does, and the first file is written as the frames come, not all at the end.
TEST_F(MkvWriter, AnUnpacedStreamWaitsForAudioOneSecondOfItsOwnTime) {
    // With pacing off the clock stays at 0 throughout. Audio begins at 1500 ms of stream time,
    // past the one second of waiting, so only the frame times can have ended the wait.
    const std::vector<QString> files =
        write(Fx::Interleave(video(false), audio(Audio::MuLaw, 1500)), FFmpegFileOutContext::kDefaultSplitSize,
              "clip.mkv", false);
    EXPECT_TRUE(failures.empty());
    // The two entries of codecs are indexed below, so the count must be settled first.
    ASSERT_EQ(files.size(), 2u);
    std::vector<std::vector<std::string>> codecs;
    for (const QString& file : files) {
        std::vector<std::string> names;
        for (const auto& value : Fx::Probe(file)["streams"].toArray()) {
            names.push_back(value.toObject()["codec_name"].toString().toStdString());
        }
        std::sort(names.begin(), names.end());
        codecs.push_back(names);
    }
    EXPECT_EQ(codecs[0], kVideoOnly);
    EXPECT_EQ(codecs[1], (std::vector<std::string>{"h264", "pcm_mulaw", "subrip"}));
}

TEST_F(MkvWriter, FinishedFileIsNamedByItsFramesAndASecondOfTheSameNameIsNumbered) {
    const Frames source = video(false);
    ASSERT_EQ(source.size(), 100u);
    // The name carries the times of the first and last frame. The last lies 99 * 40 = 3960 ms
    // after a whole second, which is cut to three seconds: a start ending in 20 gives an end
    // ending in 23.
    const QString stem = "clip_" + QDateTime::fromMSecsSinceEpoch(kStreamStartMsec).toString("yyyyMMdd") + "_" +
                         hhmmss(kStreamStartMsec) + "_" + hhmmss(kStreamStartMsec + 99 * 40);
    EXPECT_EQ(write(source), std::vector<QString>{folder() + "/" + stem + ".mkv"});
    // The same frames give the same name, so the second export has to take a number and leave the
    // first file alone.
    EXPECT_EQ(write(source), std::vector<QString>{folder() + "/" + stem + " (2).mkv"});
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), 2);
}

// Links planted at the name being written and at the finished file's name are neither
// followed nor replaced: the export takes the next free numbers.
TEST_F(MkvWriter, LinksPlantedAtItsNamesAreNeverFollowedOrReplaced) {
    const Frames source = video(false);
    const QString stem = "clip_" + QDateTime::fromMSecsSinceEpoch(kStreamStartMsec).toString("yyyyMMdd") + "_" +
                         hhmmss(kStreamStartMsec) + "_" + hhmmss(kStreamStartMsec + 99 * 40);
    // A link to an existing file would show overwriting, and a link to nothing would show a file
    // created through it.
    for (const auto target : {Fx::PlantedLink::ExistingFile, Fx::PlantedLink::Nothing}) {
        QDir(folder()).removeRecursively();
        // The links need the folder before any writer has had a chance to create it.
        ASSERT_TRUE(QDir().mkpath(folder()));
        const Fx::PlantedLink atWorking(folder() + "/clip.mkv", target);
        const Fx::PlantedLink atFinished(folder() + "/" + stem + ".mkv", target);
        ASSERT_TRUE(atWorking.planted() && atFinished.planted());
        SCOPED_TRACE(atWorking.Describe());
        // The finished name is taken by a link, so the export counts as the second of that name.
        EXPECT_EQ(write(source), std::vector<QString>{folder() + "/" + stem + " (2).mkv"});
        EXPECT_TRUE(atWorking.Untouched());
        EXPECT_TRUE(atFinished.Untouched());
        // lstat looks at the entry itself; stat would follow a link and report its target as a
        // regular file.
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(folder() + "/" + stem + " (2).mkv").constData(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        // QDir leaves out links whose target is missing unless System is asked for, so Files alone
        // would miscount in the second pass.
        EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::System).size(), 3) << "the two links and the export";
        EXPECT_TRUE(failures.empty());
    }
}

// The user shares an export on purpose, not by default: created owner-only whatever the umask.
TEST_F(MkvWriter, ExportsAreOwnerOnlyWhateverTheUmask) {
    const Frames source = video(false);
    // An ordinary creation mode of 0666 would come out as 0644 under the first mask and as 0666
    // under the second, so neither run can pass by luck of the environment.
    for (const mode_t mask : {mode_t(022), mode_t(0)}) {
        SCOPED_TRACE(mask);
        // The umask belongs to the whole process. It is put back right after the write, before an
        // ASSERT could leave the test early.
        const mode_t previous = ::umask(mask);
        const std::vector<QString> files = write(source);
        ::umask(previous);
        ASSERT_EQ(files.size(), 1u);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(files.front()).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
    }
}

TEST_F(MkvWriter, TimeTrackShowsTheVideoTimeOncePerSecond) {
    const std::vector<QString> files = write(video(false));
    ASSERT_EQ(files.size(), 1u);
    std::vector<std::string> expected;
    // The last frame is at 3960 ms, so the stream reaches the seconds 1, 2 and 3 but not 4.
    for (int s = 1; s <= 3; ++s) {
        const QString text = QDateTime::fromMSecsSinceEpoch(kStreamStartMsec + s * 1000).toString("yyyy-MM-dd hh:mm:ss");
        // For s = 1 this gives "00:00:01,000 --> 00:00:02,000|" and then the wall-clock time of
        // that second, in the form SubRipCues returns.
        expected.push_back(QString("00:00:0%1,000 --> 00:00:0%2,000|%3").arg(s).arg(s + 1).arg(text).toStdString());
    }
    EXPECT_EQ(Fx::SubRipCues(files[0], dir.path()), expected);
}

TEST_F(MkvWriter, PicturesDecodeAsTheSourceDoes) {
    const std::vector<QString> files = write(video(false));
    ASSERT_EQ(files.size(), 1u);
    // This is the clip that video(false) has just left in the work directory; its name comes from
    // H264Frames.
    const auto source = Fx::FfmpegFrameMd5(dir.file("video-160x120-100.h264"), dir.path());
    // Rules out two empty lists, which would compare equal if ffmpeg failed on both files.
    ASSERT_EQ(source.size(), 100u);
    EXPECT_EQ(Fx::FfmpegFrameMd5(files[0].toStdString(), dir.path()), source);
}

// The writer thread over its input queue.
class MkvWriterThread : public MkvWriter {
protected:
    // Connects the counters before the test queues or stops anything, so no signal can come too
    // early to be counted. The writer gets the fixture's queue, through which the tests feed it.
    std::unique_ptr<FFmpegFileWriter> makeWriter() {
        auto writer = std::make_unique<FFmpegFileWriter>(queue, nullptr);
        // A direct connection runs the lambda in the emitting thread, without an event loop. That
        // is why the counters are atomic.
        QObject::connect(writer.get(), &FileWriterBase::writeFinished, writer.get(), [this](FileWriterBase::ErrorCode code) {
            finished += 1;
            lastCode = code;
        }, Qt::DirectConnection);
        // The failures reported by the time the close is.
        QObject::connect(writer.get(), &FileWriterBase::fileClosed, writer.get(), [this] {
            // Keeps the number of failures known at the moment of closing, which lets tests check
            // the order of the two signals.
            closed += 1;
            failedBeforeClose = finished.load();
        }, Qt::DirectConnection);
        writer->SetOutFileInfo(folder(), "clip.mkv");
        return writer;
    }
    int fileCount() const { return QDir(folder()).entryList(QDir::Files).size(); }

    std::shared_ptr<MediaSourceFrameQueue> queue = std::make_shared<MediaSourceFrameQueue>();
    std::atomic<int> finished{0};
    std::atomic<int> lastCode{-1};
    std::atomic<int> closed{0};
    // -1 cannot be a count, so it tells "never closed" from "closed without a failure".
    std::atomic<int> failedBeforeClose{-1};
};

TEST_F(MkvWriterThread, StopWritesEveryFrameAlreadyQueued) {
    const Frames source = video(false);
    ASSERT_EQ(source.size(), 100u);
    auto writer = makeWriter();
    for (const auto& frame : source) {
        queue->push(frame);
    }
    // Stopping right after the pushes leaves most of the work still to do: the stop must drain the
    // queue, not discard it.
    writer->StopFileWrite();
    ASSERT_TRUE(Fx::WaitUntil([&] { return writer->isFinished(); }));
    const QStringList files = QDir(folder()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    int videoPackets = 0;
    for (const auto& packet : Fx::Probe(folder() + "/" + files[0])["packets"].toArray()) {
        videoPackets += packet.toObject()["codec_type"] == "video" ? 1 : 0;
    }
    EXPECT_EQ(videoPackets, 100);
    // writeFinished reports failures here, so a successful stop leaves this at 0.
    EXPECT_EQ(finished.load(), 0);
    ASSERT_TRUE(Fx::WaitUntil([&] { return closed.load() == 1; }));
    EXPECT_EQ(failedBeforeClose.load(), 0);
}

TEST_F(MkvWriterThread, FinishedWriterIgnoresFurtherStopsAndFrames) {
    const Frames source = video(false);
    ASSERT_EQ(source.size(), 100u);
    auto writer = makeWriter();
    // Nothing was queued, so the writer ends without having had a frame to open a file for.
    writer->StopFileWrite();
    ASSERT_TRUE(Fx::WaitUntil([&] { return writer->isFinished(); }));
    for (const auto& frame : source) {
        queue->push(frame);
    }
    writer->StopFileWrite();
    // Frames pushed after the end must still be taken off the queue, or they would pile up; the
    // checks below show that they are not written either.
    ASSERT_TRUE(Fx::WaitUntil([&] { return queue->empty(); }));
    // Destroyed before the counts are read, so whatever the writer does up to its end is included.
    writer.reset();
    EXPECT_EQ(fileCount(), 0);
    EXPECT_EQ(finished.load(), 0);
}

TEST_F(MkvWriterThread, OneFailureGivesOneWriteFinished) {
    Frames source = video(false);
    ASSERT_EQ(source.size(), 100u);
    for (auto& frame : source) {
        // The data stays valid H.264 and only the codec label is changed, so the failure comes
        // from setting up the file.
        static_cast<VideoSourceFrame&>(*frame).codecType = static_cast<VideoCodecType>(99);
    }
    auto writer = makeWriter();
    for (const auto& frame : source) {
        queue->push(frame);
    }
    // The frames came within the wait for audio: the stop's close sets the file up and fails.
    writer->StopFileWrite();
    ASSERT_TRUE(Fx::WaitUntil([&] { return writer->isFinished() && finished.load() > 0 && closed.load() > 0; }));
    // The second stop and the event pass give a repeated report the chance to appear before the
    // counts are checked.
    writer->StopFileWrite();
    QCoreApplication::processEvents();
    writer.reset();
    EXPECT_EQ(finished.load(), 1);
    EXPECT_EQ(lastCode.load(), FileWriterBase::FileWriteFailed);
    EXPECT_EQ(fileCount(), 0);
    EXPECT_EQ(closed.load(), 1);
    EXPECT_EQ(failedBeforeClose.load(), 1) << "the failure comes before the close";
}

// Frames that wait for the close's set-up in a folder that cannot be made are lost: the close
// says so.
TEST_F(MkvWriterThread, ACloseThatCannotMakeTheFolderFails) {
    const Frames source = video(false);
    ASSERT_EQ(source.size(), 100u);
    // A plain file at the folder's path makes creating the folder fail, and does so whatever
    // rights the test runs with.
    QFile blocker(folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto writer = makeWriter();
    for (const auto& frame : source) {
        queue->push(frame);
    }
    writer->StopFileWrite();
    ASSERT_TRUE(Fx::WaitUntil([&] { return closed.load() > 0; }));
    writer.reset();
    EXPECT_EQ(finished.load(), 1);
    EXPECT_EQ(lastCode.load(), FileWriterBase::FileWriteFailed);
    EXPECT_EQ(failedBeforeClose.load(), 1);
}

TEST_F(MkvWriterThread, DestroyingAWritingWriterFinishesAndNamesItsFile) {
    const Frames source = video(false);
    ASSERT_EQ(source.size(), 100u);
    auto writer = makeWriter();
    for (const auto& frame : source) {
        queue->push(frame);
    }
    // There is no StopFileWrite here: the destructor alone has to write out the queue, close the
    // file and give it its final name.
    writer.reset();
    const QStringList files = QDir(folder()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    // The underscore tells the finished name, which has times appended, from the working name
    // "clip.mkv".
    EXPECT_TRUE(files[0].startsWith("clip_")) << files[0].toStdString();
}

} // namespace
} // namespace Vantora::Media
