/*
 * Drives a VzmReader by hand, pass by pass, over files that were finished, damaged, cut, or left
 * behind by a stopped export. The Harness gives the reader a clock that does not wait, calls
 * runPass() a set number of times and turns the queue into strings such as v10000 or a10020, which
 * are compared with strings made from the source frames. Requests such as open, checkPassword,
 * play and seek show their effect in the passes that follow, so results are read after a run. The
 * recovery tests work out from the file size which frames must come back.
 */
#include "VzmTestSupport.h"

#include "FileSizeLimit.h"
#include "LogCapture.h"

#include "MediaSource/VzmReader.h"
#include "MediaSourceFrameQueue.h"
#include "MediaWriter/VzmFileOutContext.h"
#include "Base/VzmFormat.h"
#include "TestPaths.h"
#include "WaitUntil.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <signal.h>

namespace Vantora::Test::Vzm {
namespace {

using namespace Vantora::Media;

// Passes run back to back: the tests drive the loop themselves.
class NoPauseClock : public MediaClock {
public:
    // Returns at once, so hundreds of passes cost no waiting time, and the number of passes, not
    // the time elapsed, decides how far the reader gets.
    void sleepFor(std::chrono::milliseconds) const override {}
};

// Video every 40 ms from 10000 (a key frame every fifth), audio 20 ms after every other one.
std::vector<F> Stream() {
    // Gives 20 video frames from 10000 to 10760, with key frames at 10000, 10200, 10400 and 10600,
    // and 10 audio frames from 10020 to 10740, 80 ms apart. The expected lists in the tests build
    // on these numbers.
    std::vector<F> frames;
    for (int i = 0; i < 20; ++i) {
        // Each video frame has its own size, 100 to 119 bytes, so records mixed up in reading show
        // in their lengths.
        frames.push_back({i % 5 == 0 ? 'K' : 'P', 10000 + 40 * i, 100 + i});
        if (i % 2 == 0) {
            frames.push_back({'A', 10000 + 40 * i + 20, 32});
        }
    }
    return frames;
}

// Writes a file synchronously through the output context; its final path.
QString WriteFile(const QString& folder, const std::vector<F>& frames, const QString& password = {}) {
    VzmInitalizeParameter parameter;
    parameter.channelName = QStringLiteral("Gate 3");
    // An empty password means a plain file here, so this helper cannot ask for protection with an
    // empty one.
    parameter.usePassword = !password.isEmpty();
    parameter.password = password;
    VzmFileOutContext context;
    context.SetInitializeParameter(folder, QStringLiteral("clip.vzm"), parameter);
    // The empty path tells the caller that no file could be opened for writing.
    if (!context.InitializeFile()) {
        return {};
    }
    for (const auto& frame : MakeFrames(frames)) {
        context.WriteFrame(frame);
    }
    context.CloseFile();
    // Read after CloseFile(), which renames the file; before it this would still be the working
    // name.
    return context.currentPath();
}

struct Harness {
    Harness() : reader(nullptr, std::make_shared<NoPauseClock>()), results(&reader, &VzmReader::openResult) {}

    // Runs passes until the reader has nothing more to read (at most `passes`).
    void run(int passes = 400) {
        // Runs all its passes even when the reader is done early, so the count just has to be
        // large enough.
        for (int i = 0; i < passes; ++i) {
            reader.runPass();
        }
    }
    // "v<time>" or "a<time>" per queued frame, oldest first; the queue is emptied.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        std::shared_ptr<MediaSourceFrameBase> frame;
        while (reader.getSourceFrameQueue()->pop_front(frame)) {
            out.push_back((frame->getMediaType() == MediaTypeVideo ? "v" : "a") + std::to_string(frame->ptsMsec));
            // Remembers the newest frame across calls, since a step needs the time of the picture
            // shown. It keeps its value when a later call finds the queue empty.
            last = frame;
        }
        return out;
    }
    // -1 stands for no result yet. Tests that care about repeated answers look at results.count()
    // instead.
    int lastResult() const { return results.isEmpty() ? -1 : results.last().at(0).value<MediaControlBase::Error>(); }

    // Has to stay declared before results: members are built in the order of their declaration,
    // and the spy attaches to the finished reader.
    VzmReader reader;
    QSignalSpy results;
    std::shared_ptr<MediaSourceFrameBase> last;
};

std::vector<std::string> Times(std::initializer_list<qint64> video) {
    std::vector<std::string> out;
    for (qint64 t : video) {
        out.push_back("v" + std::to_string(t));
    }
    return out;
}

struct PlayCase {
    const char* name;
    float speed;       // 0: paused, then stepped
    // Playing forward begins at the first key frame at or after this time, reverse at the last one
    // before it.
    qint64 start;
    int steps;         // forward (> 0) or backward (< 0) steps after the first frame
    // An empty password that is not null stands for a protected file for which the user enters
    // nothing.
    QString password;  // null: the file is plain; else the file's password is "s3cret"
    std::vector<std::string> delivered;
};

// The frames expected at speed 1.0, with audio, and at 0.5 or 2.0, without it. The start has to be
// the time of a key frame, because this function does not look for one.
std::vector<std::string> FullSpeedFrom(qint64 from, bool audio) {
    std::vector<std::string> out;
    for (const F& f : Stream()) {
        if (f.time >= from && (audio || f.kind != 'A')) {
            out.push_back((f.kind == 'A' ? "a" : "v") + std::to_string(f.time));
        }
    }
    return out;
}

class ReaderPlayTest : public ::testing::TestWithParam<PlayCase> {};

TEST_P(ReaderPlayTest, DeliversTheFramesTheKeyFrameIndexLeadsTo) {
    const PlayCase& c = GetParam();
    TempDir dir;
    const QString path = WriteFile(QString::fromStdString(dir.path()), Stream(), c.password.isNull() ? QString() : "s3cret");
    ASSERT_FALSE(path.isEmpty());
    Harness h;
    h.reader.open(path);
    h.run(1);
    // A protected file answers the open with a request for the password. Frames come once
    // checkPassword() got the right one, so the rows with a wrong or an empty password deliver
    // nothing.
    ASSERT_EQ(h.lastResult(), c.password.isNull() ? MediaControlBase::NoError : MediaControlBase::PasswordRequired);
    if (!c.password.isNull()) {
        h.reader.checkPassword(c.password);
    }
    std::vector<std::string> delivered;
    if (c.speed != 0.0f) {
        h.reader.play(c.start, c.speed, 1);
        h.run();
        delivered = h.take();
    } else {
        // Paused first, so that the seek yields the one frame to show and not the stream after it.
        h.reader.pause(0);
        h.reader.seek(c.start, 1);
        h.run();
        delivered = h.take();
        uint8_t cSeq = 1;
        for (int i = 0; i < std::abs(c.steps); ++i) {
            // A step starts from the picture shown and not from the time asked for: after a seek
            // to 10350 that is 10400, the key frame found.
            const qint64 shown = h.last ? h.last->ptsMsec : c.start;
            // Each backward step gets a new number, while forward steps go on under the number of
            // the seek.
            if (c.steps < 0) {
                ++cSeq;
            }
            h.reader.step(c.steps > 0, shown, cSeq);
            h.run();
            const auto more = h.take();
            delivered.insert(delivered.end(), more.begin(), more.end());
        }
    }
    EXPECT_EQ(delivered, c.delivered);
}

// 10250 lies between the key frames 10200 and 10400, so normal play starts at 10400; after 10700
// no key frame is left and nothing comes. Speeds 0.5 and 2.0 drop the audio, 4.0 keeps key frames
// alone, and -1.0 walks them down from 10600. StepForward passes over the audio at 10260 between
// 10240 and 10280. StepBackward goes from key frame to key frame, 10400, 10200, 10000, and a step
// back from 10000 finds none and adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, ReaderPlayTest,
    ::testing::Values(
        PlayCase{"NormalFromBeforeTheFirstKeyFrame", 1.0f, 0, 0, QString(), FullSpeedFrom(10000, true)},
        PlayCase{"NormalFromTheMiddleStartsAtTheNextKeyFrame", 1.0f, 10250, 0, QString(), FullSpeedFrom(10400, true)},
        PlayCase{"NormalAfterTheLastKeyFrameYieldsNothing", 1.0f, 10700, 0, QString(), {}},
        PlayCase{"DoubleSpeedEveryVideoFrameNoAudio", 2.0f, 0, 0, QString(), FullSpeedFrom(10000, false)},
        PlayCase{"HalfSpeedEveryVideoFrameNoAudio", 0.5f, 10200, 0, QString(), FullSpeedFrom(10200, false)},
        PlayCase{"FastForwardKeyFramesOnly", 4.0f, 0, 0, QString(), Times({10000, 10200, 10400, 10600})},
        PlayCase{"ReverseKeyFramesDown", -1.0f, 10700, 0, QString(), Times({10600, 10400, 10200, 10000})},
        PlayCase{"StepForward", 0.0f, 10200, 3, QString(), Times({10200, 10240, 10280, 10320})},
        PlayCase{"StepBackward", 0.0f, 10350, -2, QString(), Times({10400, 10200, 10000})},
        PlayCase{"StepBackwardBeforeTheFirstKeyFrame", 0.0f, 10000, -1, QString(), Times({10000})},
        PlayCase{"ProtectedRightPassword", 1.0f, 0, 0, "s3cret", FullSpeedFrom(10000, true)},
        PlayCase{"ProtectedRightPasswordFastForward", 4.0f, 10100, 0, "s3cret", Times({10200, 10400, 10600})},
        PlayCase{"ProtectedWrongPassword", 1.0f, 0, 0, "s3cret!", {}},
        PlayCase{"ProtectedNoPassword", 1.0f, 0, 0, "", {}}),
    [](const ::testing::TestParamInfo<PlayCase>& info) { return std::string(info.param.name); });

// The same bytes under three names: a missing extension is accepted, a foreign one is refused as a
// format error although the contents are intact. A file that does not exist is told apart by a
// resource error.
TEST(VzmReaderTest, OpenResults) {
    TempDir dir;
    const QString folder = QString::fromStdString(dir.path());
    const QString plain = WriteFile(folder, Stream());
    const QString noExtension = folder + "/noext";
    ASSERT_TRUE(QFile::copy(plain, noExtension));
    const QString mp4 = folder + "/clip.mp4";
    ASSERT_TRUE(QFile::copy(plain, mp4));
    const struct {
        QString path;
        MediaControlBase::Error result;
    } cases[] = {{plain, MediaControlBase::NoError},
                 {noExtension, MediaControlBase::NoError},
                 {mp4, MediaControlBase::FormatError},
                 {folder + "/missing.vzm", MediaControlBase::ResourceError}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        Harness h;
        h.reader.open(c.path);
        h.run(1);
        EXPECT_EQ(h.lastResult(), c.result);
    }
}

TEST(VzmReaderTest, AWrongPasswordIsAskedForAgainAndOnlyTheRightOneOpens) {
    TempDir dir;
    const QString folder = QString::fromStdString(dir.path());
    // Made before the reader, so that lines from the opening are captured as well as those from
    // the password checks.
    LogCapture capture;
    Harness h;
    h.reader.open(WriteFile(folder, Stream(), "0123456789abcdefghijklmnopqrstuvwxyz"));
    h.run(1);
    ASSERT_EQ(h.results.count(), 1);
    EXPECT_EQ(h.lastResult(), MediaControlBase::PasswordRequired);
    h.reader.checkPassword("wrong");
    // More passes than needed, to show that one wrong password leads to one new request and not to
    // one in each pass.
    h.run(5);
    ASSERT_EQ(h.results.count(), 2) << "a wrong password is asked for again";
    EXPECT_EQ(h.lastResult(), MediaControlBase::PasswordRequired);
    EXPECT_TRUE(h.take().empty());
    // Only the first 32 bytes are key material.
    h.reader.checkPassword("0123456789abcdefghijklmnopqrstuv-other-tail");
    h.run(1);
    ASSERT_EQ(h.results.count(), 3);
    EXPECT_EQ(h.lastResult(), MediaControlBase::NoError);
    EXPECT_EQ(h.reader.getChannelName(), QString("Gate 3"));
    // No play() was called: once the right password is in, the reader starts at the first key
    // frame at normal speed by itself.
    h.run();
    EXPECT_EQ(h.take(), FullSpeedFrom(10000, true));

    Harness plain;
    plain.reader.open(WriteFile(folder + "/p", Stream()));
    // Called before a pass has opened the file. Both requests get their answer, hence two results,
    // and for a plain file a needless password is no error.
    plain.reader.checkPassword("anything");
    plain.run(1);
    EXPECT_EQ(plain.results.count(), 2);
    EXPECT_EQ(plain.lastResult(), MediaControlBase::NoError);
    EXPECT_FALSE(capture.Contains("0123456789abcdefghijklmnopqrstuv")) << "no log line holds a password";
}

TEST(VzmReaderTest, FramesCarryTheirRecordAndTheTimeJumpMark) {
    TempDir dir;
    auto frames = Stream();
    // 9240 ms after the video frame at 10760, enough to start a new range in the timeline and to
    // set the jump mark. Codec 7 has to come back as AV1.
    frames.push_back({'K', 20000, 10, 7});
    frames.push_back({'P', 20040, 10, 7});
    Harness h;
    h.reader.open(WriteFile(QString::fromStdString(dir.path()), frames, "pw"));
    h.reader.checkPassword("pw");
    h.run();
    std::vector<std::shared_ptr<VideoSourceFrame>> video;
    std::shared_ptr<MediaSourceFrameBase> frame;
    const auto source = MakeFrames(frames);
    size_t next = 0;
    while (h.reader.getSourceFrameQueue()->pop_front(frame)) {
        // Ends the test before source[next] would be read past its end, should the reader deliver
        // too many frames.
        ASSERT_LT(next, source.size());
        EXPECT_EQ(frame->ptsMsec, source[next]->ptsMsec);
        // The memcmp below reads this many bytes from both buffers, so a difference in size has to
        // end the test here.
        ASSERT_EQ(frame->dataSize, source[next]->dataSize);
        EXPECT_EQ(std::memcmp(frame->data, source[next]->data, frame->dataSize), 0) << "at " << frame->ptsMsec;
        ++next;
        if (frame->getMediaType() == MediaTypeVideo) {
            video.push_back(std::static_pointer_cast<VideoSourceFrame>(frame));
        }
    }
    EXPECT_EQ(next, source.size());
    ASSERT_EQ(video.size(), 22u);
    // The first frame carries the mark although nothing came before it. The one 40 ms later does
    // not, and video[20] is the frame at 20000.
    EXPECT_TRUE(video[0]->timeJump);
    EXPECT_FALSE(video[1]->timeJump);
    EXPECT_TRUE(video[20]->timeJump);
    EXPECT_EQ(video[20]->codecType, VideoCodecType::AV1);
    EXPECT_EQ(video[20]->frameType, VideoFrameType::Key);
    EXPECT_EQ(video[21]->frameType, VideoFrameType::Other);
    // Video frames are numbered from 0 on their own; the audio frames in between do not count.
    EXPECT_EQ(video[21]->frameSequence, 21u);
    EXPECT_EQ(video[0]->width, 640);
    EXPECT_EQ(h.reader.getTimeline(), (QMap<qint64, qint64>{{10000, 10760}, {20000, 20040}}));
}

TEST(VzmReaderTest, ReadsAheadNoMoreThanItsBound) {
    TempDir dir;
    std::vector<F> frames;
    for (int i = 0; i < 300; ++i) {
        frames.push_back({i % 25 == 0 ? 'K' : 'P', 10000 + 40 * i, 16});
    }
    Harness h;
    h.reader.open(WriteFile(QString::fromStdString(dir.path()), frames));
    // 500 passes for 300 records, with no frame taken: it is the bound that stops the reader, and
    // the queue must then hold exactly one more than kReadAheadRecords.
    h.run(500);
    EXPECT_EQ(h.reader.getSourceFrameQueue()->size(), VzmReader::kReadAheadRecords + 1);
}

TEST(VzmReaderTest, SleepEmptiesTheQueueAndWakingGoesOnFromTheLastFrame) {
    TempDir dir;
    Harness h;
    h.reader.open(WriteFile(QString::fromStdString(dir.path()), Stream()));
    h.reader.play(0, 2.0f, 1);
    // Eight passes leave the reading past 10160 but before the key frame at 10200. A different
    // number can change the frame that waking starts from.
    for (int i = 0; i < 8; ++i) {
        h.reader.runPass();
    }
    const auto before = h.take();
    ASSERT_FALSE(before.empty());
    h.reader.sleep(true);
    // Asleep, the reader must not refill the queue, however often its pass runs.
    h.run(20);
    EXPECT_TRUE(h.take().empty());
    h.reader.sleep(false);
    h.run();
    const auto after = h.take();
    ASSERT_FALSE(after.empty());
    // Waking seeks forward from the last video frame read (10160) to the key frame after it.
    EXPECT_EQ(after.front(), "v10200");
}

// ---- files from outside ----

void PutBe32(QByteArray& bytes, int offset, qint32 value) {
    // data() detaches the array first, so other copies of the same bytes stay as they were. The
    // offset is not checked: the four bytes from there on must exist.
    qToBigEndian<qint32>(value, reinterpret_cast<uchar*>(bytes.data() + offset));
}
void PutBe64(QByteArray& bytes, int offset, qint64 value) {
    qToBigEndian<qint64>(value, reinterpret_cast<uchar*>(bytes.data() + offset));
}
// A file begins with a 4-byte count, followed by entries of 20 bytes: the id in 4, the begin in 8,
// the end in 8. The second entry thus starts at 24, with its begin at 28 and its end at 36. The
// result is the offset of the entry, or -1 when the id is not listed.
int EntryOf(const QByteArray& bytes, int id) {
    const int count = qFromBigEndian<qint32>(reinterpret_cast<const uchar*>(bytes.constData()));
    for (int i = 0; i < count; ++i) {
        if (qFromBigEndian<qint32>(reinterpret_cast<const uchar*>(bytes.constData() + 4 + 20 * i)) == id) {
            return 4 + 20 * i;
        }
    }
    return -1;
}
// The id has to be one the file has, as the -1 of EntryOf() is not looked for.
qint64 BeginOf(const QByteArray& bytes, int id) {
    return qFromBigEndian<qint64>(reinterpret_cast<const uchar*>(bytes.constData() + EntryOf(bytes, id) + 4));
}

struct Hostile {
    const char* name;
    // Changes the bytes in place. The offsets come from the same bytes, so they have to be looked
    // up while the directory is still intact.
    std::function<void(QByteArray&)> damage;
    bool opens;  // the open still succeeds (what is broken lies past the first record)
};

// Opens, plays and reads to the end; what it delivers must be frames of the source.
void PlayToTheEnd(const QString& path, bool protectedFile, bool opens) {
    Harness h;
    h.reader.open(path);
    h.run(1);
    // One open gets one answer, even for a damaged file: neither silence nor a second report.
    ASSERT_EQ(h.results.count(), 1);
    if (!opens) {
        EXPECT_EQ(h.lastResult(), MediaControlBase::FormatError);
        return;
    }
    if (protectedFile) {
        h.reader.checkPassword("s3cret");
    }
    h.reader.play(0, 1.0f, 1);
    h.run(200);
    const auto all = FullSpeedFrom(10000, true);
    // The run may start and end anywhere in the source and may be empty: damage can cost frames,
    // but must not reorder them or leave a hole in the middle. Kinds and times are compared here,
    // not payloads.
    const auto got = h.take();
    ASSERT_LE(got.size(), all.size());
    EXPECT_TRUE(got.empty() || std::search(all.begin(), all.end(), got.begin(), got.end()) != all.end())
        << "only a run of the source's frames, in order";
}

TEST(VzmReaderTest, HostileFilesEndCleanly) {
    TempDir dir;
    const QString folder = QString::fromStdString(dir.path());
    // Offsets into section 2 count from its first record: the marker is at 0, the stored length at
    // 10, the plain length at 14. SectionEndsBeforeItBegins puts the end at 10, inside the
    // directory. HugeIndex moves the begin of section 4 to 0, so the section seems to cover the
    // file from its start, and the open still has to succeed. CipherTextDamaged uses XOR with a
    // value other than 0, which changes the byte whatever it held.
    const Hostile cases[] = {
        {"CountAbove16", [](QByteArray& b) { PutBe32(b, 0, 17); }, false},
        {"NegativeCount", [](QByteArray& b) { PutBe32(b, 0, -1); }, false},
        {"SectionPastTheEnd", [](QByteArray& b) { PutBe64(b, EntryOf(b, 2) + 12, b.size() + 1); }, false},
        {"SectionEndsBeforeItBegins", [](QByteArray& b) { PutBe64(b, EntryOf(b, 2) + 12, 10); }, false},
        {"HugeIndex", [](QByteArray& b) { PutBe64(b, EntryOf(b, 4) + 4, 0); }, true},
        {"InfoTooShort", [](QByteArray& b) { PutBe64(b, EntryOf(b, 1) + 12, BeginOf(b, 1) + 10); }, false},
        {"PasswordBlockPastItsSection", [](QByteArray& b) { PutBe32(b, BeginOf(b, 6), 1 << 30); }, false},
        {"HugeStoredLength", [](QByteArray& b) { PutBe32(b, BeginOf(b, 2) + 10, 0x7fffffff); }, false},
        {"NegativeStoredLength", [](QByteArray& b) { PutBe32(b, BeginOf(b, 2) + 10, -16); }, false},
        {"PlainLongerThanStored", [](QByteArray& b) { PutBe32(b, BeginOf(b, 2) + 14, 1000); }, false},
        {"BadMarker", [](QByteArray& b) { b[static_cast<int>(BeginOf(b, 2))] = 9; }, false},
        {"FrameSectionCutMidRecord", [](QByteArray& b) { PutBe64(b, EntryOf(b, 2) + 12, BeginOf(b, 2) + 500); }, true},
        {"IndexPointsOutside", [](QByteArray& b) { PutBe64(b, static_cast<int>(BeginOf(b, 4)) + 8, 1LL << 40); }, true},
        {"CipherTextDamaged", [](QByteArray& b) { { const int at = static_cast<int>(BeginOf(b, 2)) + 40; b[at] = static_cast<char>(b.at(at) ^ 0x55); } }, true},
    };
    const QString good = WriteFile(folder, Stream(), "s3cret");
    QFile in(good);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray original = in.readAll();
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so that the damages do not add up.
        QByteArray bytes = original;
        c.damage(bytes);
        const QString path = folder + "/" + c.name + ".vzm";
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        // Closed before the reader opens the file, so that the bytes have left QFile's buffer.
        out.close();
        PlayToTheEnd(path, true, c.opens);
    }
    // Every cut of the file: the open either fails or reads a prefix.
    for (int cut = 0; cut < original.size(); cut += 37) {
        // 37 shares no factor with 16 or 20, so the cuts fall at changing places within directory
        // entries and cipher blocks.
        SCOPED_TRACE(cut);
        const QString path = folder + "/cut.vzm";
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(original.left(cut));
        out.close();
        Harness h;
        h.reader.open(path);
        h.run(1);
        ASSERT_EQ(h.results.count(), 1);
        // A cut file may be refused outright, and then there is no password to give. Play is asked
        // for in either case, since it has to end cleanly on a file that did not open too.
        if (h.lastResult() == MediaControlBase::PasswordRequired) {
            h.reader.checkPassword("s3cret");
        }
        h.reader.play(0, 1.0f, 1);
        h.run(100);
        EXPECT_LE(h.take().size(), FullSpeedFrom(10000, true).size());
    }
}

// Frame times at the ends of the range: the time-jump mark and the trick seeks compare and
// move them without overflowing.
TEST(VzmReaderTest, FrameTimesAtTheEndsOfTheRangePlay) {
    TempDir dir;
    const qint64 lowest = std::numeric_limits<qint64>::min();
    const qint64 highest = std::numeric_limits<qint64>::max();
    // The difference between the highest and the lowest time does not fit in 64 bits, and these
    // two stand on either side of the jumps in this stream.
    const QString path = WriteFile(QString::fromStdString(dir.path()),
                                   {{'K', lowest}, {'P', 10040}, {'K', highest}, {'K', lowest + 2}, {'K', highest - 2}});
    ASSERT_FALSE(path.isEmpty());
    // 1.0 reads the records one after another, while 4.0 and -1.0 seek from key frame to key
    // frame. Reverse starts at the high end, where there is something to walk down to.
    for (const float speed : {1.0f, 4.0f, -1.0f}) {
        SCOPED_TRACE(speed);
        Harness h;
        h.reader.open(path);
        h.run(1);
        ASSERT_EQ(h.lastResult(), MediaControlBase::NoError);
        h.reader.play(speed < 0 ? highest : lowest, speed, 1);
        h.run(50);
        const auto delivered = h.take();
        EXPECT_FALSE(delivered.empty());
        EXPECT_LE(delivered.size(), 50u);
    }
}

// ---- exports cut short ----

// The frames of the endless export stream whose whole record lies within the file.
std::vector<F> FramesOnDisk(qint64 fileSize, bool protectedFile) {
    std::vector<F> frames;
    // The stream has no end, so the size alone ends the loop: end grows with each record until it
    // passes fileSize. A record that ends exactly at fileSize is whole and is kept.
    qint64 end = FirstRecordOffset(protectedFile);
    for (int n = 0;; ++n) {
        const F f = EndlessStreamFrame(n);
        end += RecordBytes(f, protectedFile);
        if (end > fileSize) {
            return frames;
        }
        frames.push_back(f);
    }
}

// The file opens as one never finished and plays exactly `expected` at normal speed, each
// frame with its source's time and bytes; its index and timeline were rebuilt.
void ExpectRecovered(const QString& path, const QString& password, const std::vector<F>& expected) {
    // Listens before the open, because the line about the unfinished file is looked for
    // afterwards.
    LogCapture log;
    Harness h;
    h.reader.open(path);
    h.run(1);
    ASSERT_EQ(h.lastResult(), password.isEmpty() ? MediaControlBase::NoError : MediaControlBase::PasswordRequired);
    if (!password.isEmpty()) {
        h.reader.checkPassword(password);
        h.run(1);
        ASSERT_EQ(h.lastResult(), MediaControlBase::NoError);
    }
    EXPECT_TRUE(h.reader.isIncomplete());
    EXPECT_TRUE(log.Contains("The file was never finished")) << log.Text();
    h.reader.play(0, 1.0f, 1);
    const auto source = MakeFrames(expected);
    size_t next = 0;
    std::shared_ptr<MediaSourceFrameBase> frame;
    // Two passes for each frame and 50 more leave room for passes that deliver nothing. The queue
    // is emptied after each pass, as otherwise the reader would stop at its read-ahead bound.
    for (size_t pass = 0; pass < 2 * source.size() + 50; ++pass) {
        h.reader.runPass();
        while (h.reader.getSourceFrameQueue()->pop_front(frame)) {
            ASSERT_LT(next, source.size());
            ASSERT_EQ(frame->ptsMsec, source[next]->ptsMsec);
            ASSERT_EQ(frame->dataSize, source[next]->dataSize) << "at " << frame->ptsMsec;
            ASSERT_EQ(std::memcmp(frame->data, source[next]->data, frame->dataSize), 0) << "at " << frame->ptsMsec;
            ++next;
        }
    }
    EXPECT_EQ(next, source.size());
    // Audio does not extend the timeline, so the last video time ends the one range expected. A
    // single range also needs a stream that begins at 10000 and has no gap long enough to split
    // it.
    qint64 lastVideo = 0;
    for (const F& f : expected) {
        lastVideo = f.kind == 'A' ? lastVideo : f.time;
    }
    EXPECT_EQ(h.reader.getTimeline(), (QMap<qint64, qint64>{{10000, lastVideo}}));
    // Fast forward goes by the rebuilt index: key frames only.
    h.reader.play(0, 4.0f, 2);
    h.run(400);
    for (const std::string& shown : h.take()) {
        // substr(1) drops the letter for the kind. The check then counts in steps of 40 ms with
        // each tenth frame a key frame: 10400 gives 400 / 40 = 10 and 10 % 10 = 0, while 10440
        // would give 1.
        const qint64 time = std::stoll(shown.substr(1));
        EXPECT_EQ((time - 10000) / 40 % 10, 0) << shown;
    }
}

// An export whose process is killed keeps the writer's zeroed directory: every frame whose
// record reached the disk plays.
TEST(VzmRecovery, AnExportKilledMidWayPlaysEveryFrameThatReachedTheDisk) {
    for (const QString& password : {QString(), QStringLiteral("s3cret")}) {
        SCOPED_TRACE(password.toStdString());
        TempDir dir;
        const QString folder = QString::fromStdString(dir.path());
        // The working name: a killed writer does not get to the rename that adds the time stamp.
        const QString path = folder + "/clip.vzm";
        QProcess child;
        QStringList arguments{folder, QStringLiteral("clip.vzm")};
        if (!password.isEmpty()) {
            arguments << password;
        }
        child.start(QStringLiteral(VZM_EXPORT_CHILD), arguments);
        ASSERT_TRUE(child.waitForStarted(10000)) << child.errorString().toStdString();
        // Lets 262144 bytes reach the file before the kill. The size is watched from outside, and
        // the wait gives up after 60 seconds.
        ASSERT_TRUE(WaitUntil([&] { return QFileInfo(path).size() >= 256 * 1024; }, std::chrono::seconds(60)));
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        // The file can grow until the process is gone, so its size is measured after this.
        ASSERT_TRUE(child.waitForFinished(10000));
        const auto expected = FramesOnDisk(QFileInfo(path).size(), !password.isEmpty());
        // Keeps the test from passing on a handful of frames: 200 in 256 KiB leave room for about
        // 1300 bytes a record.
        ASSERT_GE(expected.size(), 200u);
        ExpectRecovered(path, password, expected);
    }
}

// An export stopped by a full disk fails, and what it wrote before plays.
TEST(VzmRecovery, AnExportStoppedByAFullDiskPlaysEveryFrameThatReachedTheDisk) {
    std::vector<F> stream;
    for (int n = 0; n < 900; ++n) {
        stream.push_back(EndlessStreamFrame(n));
    }
    const auto frames = MakeFrames(stream);
    // 307200 bytes. The 900 frames must add up to more, or the export would end normally and no
    // failure would be reported.
    constexpr qint64 kLimit = 300 * 1024;
    for (const QString& password : {QString(), QStringLiteral("s3cret")}) {
        SCOPED_TRACE(password.toStdString());
        TempDir dir;
        const QString folder = QString::fromStdString(dir.path());
        VzmInitalizeParameter parameter;
        parameter.channelName = QStringLiteral("Gate 3");
        parameter.usePassword = !password.isEmpty();
        parameter.password = password;
        WriteResult result;
        {
            // Lives in this block alone, so the limit is gone before the file is read back and
            // before the next round.
            FileSizeLimit limit(kLimit);
            ASSERT_TRUE(limit.ok());
            result = WriteVzm(folder, QStringLiteral("clip.vzm"), parameter, frames);
        }
        ASSERT_TRUE(result.done);
        // Asks for at least one report with the write failure first; how many follow is left open.
        ASSERT_FALSE(result.finished.empty());
        EXPECT_EQ(result.finished.front(), FileWriterBase::FileWriteFailed);
        // Never completed, so never renamed.
        ASSERT_EQ(VzmFiles(folder), QStringList{"clip.vzm"});
        const qint64 size = QFileInfo(folder + "/clip.vzm").size();
        EXPECT_LE(size, kLimit);
        // The limit can cut the last record in two. FramesOnDisk() leaves such a record out, and
        // the reader has to do the same.
        const auto expected = FramesOnDisk(size, !password.isEmpty());
        ASSERT_GE(expected.size(), 200u);
        ExpectRecovered(folder + "/clip.vzm", password, expected);
    }
}

// A finished file whose directory was zeroed reads as an unfinished one; cut anywhere, it
// gives the frames before the cut.
TEST(VzmRecovery, AFileWithoutItsDirectoryGivesTheWholeRecordsBeforeAnyCut) {
    TempDir dir;
    const QString folder = QString::fromStdString(dir.path());
    std::vector<F> stream;
    for (int n = 0; n < 60; ++n) {
        stream.push_back(EndlessStreamFrame(n));
    }
    QFile in(WriteFile(folder, stream));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray bytes = in.readAll();
    in.close();
    // 324 bytes are the count and 16 entries: 4 + 16 * 20. The rest of the file stays as the
    // writer finished it.
    std::fill(bytes.begin(), bytes.begin() + 324, '\0');
    // Where the last record ends, worked out from the source frames because the directory that
    // would tell it is gone.
    const qint64 framesEnd = FirstRecordOffset(false) + [&] {
        qint64 total = 0;
        for (const F& f : stream) {
            total += RecordBytes(f, false);
        }
        return total;
    }();
    // The full size keeps the bytes that follow the frames, which must not be taken for records. A
    // cut at framesEnd loses none of the frames, and one byte less costs exactly the last.
    for (const qint64 cut : {qint64(bytes.size()), framesEnd, framesEnd - 1, qint64(5000), qint64(40000)}) {
        SCOPED_TRACE(cut);
        const QString path = folder + "/cut" + QString::number(cut) + ".vzm";
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes.left(static_cast<int>(cut)));
        out.close();
        // min() keeps bytes after the frames from being counted as further frames of the endless
        // stream.
        const auto expected = FramesOnDisk(std::min(cut, framesEnd), false);
        ASSERT_FALSE(expected.empty());
        ExpectRecovered(path, QString(), expected);
    }
}

// A file without one readable frame would play as empty and look sound: it is refused as no
// video file ("Cannot open the video file.").
TEST(VzmRecovery, AFileWithoutAReadableFrameIsRefused) {
    TempDir dir;
    const QString folder = QString::fromStdString(dir.path());
    // Goes to a folder of its own, since the export without a key frame below asks for the same
    // file name.
    QFile in(WriteFile(folder + "/sound", {{'K', 10000, 1000}, {'P', 10040, 1000}}));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray unfinished = in.readAll();
    std::fill(unfinished.begin(), unfinished.begin() + 324, '\0');
    // In this plain file the first record starts at 908. A cut there leaves the zeroed directory
    // and the info, a cut 500 bytes later falls inside the first payload of 1000 bytes, and one at
    // 600 leaves the info itself incomplete.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"NoKeyFrameEverCame", [&] {
             // This file was closed normally and keeps its directory, but both of its frames were
             // dropped for want of a key frame.
             QFile f(WriteFile(folder + "/nokey", {{'P', 10000}, {'A', 10020, 32}}));
             return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
         }()},
        {"KilledBeforeTheFirstFrame", unfinished.left(908)},
        {"KilledInsideTheFirstFrame", unfinished.left(908 + 500)},
        {"KilledInsideTheInfo", unfinished.left(600)},
        {"Empty", QByteArray()},
        {"ZeroesOnly", QByteArray(4096, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder + "/" + c.name + ".vzm";
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.bytes);
        out.close();
        Harness h;
        h.reader.open(path);
        h.run(1);
        // Not a resource error: the file exists and can be read, it just holds no video.
        EXPECT_EQ(h.lastResult(), MediaControlBase::FormatError);
    }
}

} // namespace
} // namespace Vantora::Test::Vzm
