/*
 * Checks how the two file controls number their commands and how they turn an open result into the
 * state of their FrameSourceBase. The FFmpeg control opens clips made by ffmpeg, while the vzm
 * control gets a scripted reader that records its calls and gives a prepared answer. That answer
 * comes from the reader's own thread, so the tests process Qt events while they wait. Answer and
 * timeline have to be set before the reader is moved into its control; a raw pointer taken before
 * the move stays usable as long as the control lives.
 */
#include "FileClips.h"

#include "MediaControl/FFmpegMediaControl.h"
#include "MediaControl/VzmMediaControl.h"
#include "Base/FrameSourceBase.h"
#include "MediaSource/VzmReader.h"
#include "MediaSourceFrameQueue.h"
#include "Export/FileWriteManager.h"

#include "WaitUntil.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Vantora::Media {
namespace {

// A reader of the own format that records the commands it gets and answers an open or a
// password check with what the test scripted, from its own thread as the real one does.
class ScriptedVzmReader : public VzmReader {
public:
    // cSeq is -1 for commands that carry no sequence number; a real one cannot equal it, being an
    // unsigned char.
    struct Command {
        std::string name;
        int cSeq;
    };
    // The loop runs this class's loopTask on members declared below, so it has to end before they
    // are destroyed; a stop in the base destructor would come too late.
    ~ScriptedVzmReader() override { stop(); }

    // record() stores the path before answer() releases the result, so openedPath is set by the
    // time openResult is seen.
    void open(const QString& path) override { record("open", -1, path); answer(openAnswer); }
    void close() override { record("close", -1); }
    void setSpeed(float, long long, unsigned char cSeq) override { record("setSpeed", cSeq); }
    void seek(long long, unsigned char cSeq) override { record("seek", cSeq); }
    void play(long long, float, unsigned char cSeq) override { record("play", cSeq); }
    void pause(unsigned char cSeq) override { record("pause", cSeq); }
    void step(bool isForward, long long, unsigned char cSeq) override { record(isForward ? "stepF" : "stepB", cSeq); }
    void sleep(bool) override { record("sleep", -1); }
    void checkPassword(const QString& password) override {
        record("checkPassword", -1);
        // A wrong password gets no answer at all, so the reader emits openResult again only after
        // the right one.
        if (password == kPassword) {
            answer(MediaControlBase::NoError);
        }
    }
    std::shared_ptr<MediaSourceFrameQueue> getSourceFrameQueue() const override { return m_queue; }
    QMap<qint64, qint64> getTimeline() const override { return timeline; }
    QString getChannelName() const override { return QStringLiteral("Gate 3"); }

    std::vector<Command> commands() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_commands;
    }

    static inline const QString kPassword = QStringLiteral("s3cret");
    MediaControlBase::Error openAnswer = MediaControlBase::NoError;
    QMap<qint64, qint64> timeline;
    QString openedPath;

protected:
    // Swapping takes the answer out, so it is emitted once. The signal goes out after the lock is
    // released: a slot that called back into record() on this thread would otherwise lock the same
    // mutex twice and hang.
    void loopTask() override {
        std::optional<MediaControlBase::Error> due;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            due.swap(m_answer);
        }
        if (due) {
            emit openResult(*due);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the loop's idle pause
    }

private:
    void record(const char* name, int cSeq, const QString& path = {}) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_commands.push_back({name, cSeq});
        if (!path.isEmpty()) {
            openedPath = path;
        }
    }
    void answer(MediaControlBase::Error error) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answer = error;
    }

    std::shared_ptr<MediaSourceFrameQueue> m_queue = std::make_shared<MediaSourceFrameQueue>();
    mutable std::mutex m_mutex;
    std::vector<Command> m_commands;
    std::optional<MediaControlBase::Error> m_answer;
};

// Queued signals from a reader's thread reach objects on the test's thread only while events are
// processed, so a plain wait would see no change.
bool WaitWithEvents(const std::function<bool()>& done) {
    return Vantora::Test::WaitUntil([&] {
        QCoreApplication::processEvents();
        return done();
    });
}

// open() takes no path, so mediaParam has to be filled first.
void openFile(MediaControlBase& control, const std::string& path) {
    VantoraMediaParam param;
    param.data.localResource = QUrl::fromLocalFile(QString::fromStdString(path));
    control.mediaParam = param.data;
    control.open();
}

// ---- the command sequence of both controls ----

enum class Op { Speed, Seek, Play, Pause, StepForward, StepBackward };
struct Call {
    Op op;
    float speed = 0;
};

// Both number lists are read by the index of the call, so each needs as many entries as there are
// calls.
struct SequenceCase {
    const char* name;
    std::vector<Call> calls;
    std::vector<int> ffmpeg;  // cSeq after each call
    std::vector<int> vzm;
};

void apply(MediaControlBase& control, const Call& call) {
    switch (call.op) {
    case Op::Speed: control.setSpeed(call.speed, 500); break;
    case Op::Seek: control.seek(500); break;
    case Op::Play: control.play(500); break;
    case Op::Pause: control.pause(); break;
    case Op::StepForward: control.step(true, 500); break;
    case Op::StepBackward: control.step(false, 500); break;
    }
}

// These names have to match the ones ScriptedVzmReader records, where a step is named by its
// direction.
const char* commandName(const Call& call) {
    switch (call.op) {
    case Op::Speed: return "setSpeed";
    case Op::Seek: return "seek";
    case Op::Play: return "play";
    case Op::Pause: return "pause";
    case Op::StepForward: return "stepF";
    case Op::StepBackward: return "stepB";
    }
    return "";
}

class FileControlSequenceTest : public ::testing::TestWithParam<SequenceCase> {};

// Neither control has a file open here, so the numbers have to follow from the calls alone. Both
// get the same calls, and their expected numbers differ just for steps.
TEST_P(FileControlSequenceTest, NumbersCommandsByTheResetRules) {
    const SequenceCase& c = GetParam();
    FFmpegMediaControl ffmpeg;
    auto scripted = std::make_unique<ScriptedVzmReader>();
    ScriptedVzmReader* reader = scripted.get();
    VzmMediaControl vzm(std::move(scripted));
    for (size_t i = 0; i < c.calls.size(); ++i) {
        apply(ffmpeg, c.calls[i]);
        apply(vzm, c.calls[i]);
        EXPECT_EQ(ffmpeg.commandSequence(), c.ffmpeg[i]) << "call " << i;
        EXPECT_EQ(vzm.commandSequence(), c.vzm[i]) << "call " << i;
    }
    // The reader got each command with the number the control held after it.
    const auto commands = reader->commands();
    ASSERT_EQ(commands.size(), c.calls.size());
    for (size_t i = 0; i < c.calls.size(); ++i) {
        EXPECT_EQ(commands[i].name, commandName(c.calls[i]));
        EXPECT_EQ(commands[i].cSeq, c.vzm[i]) << "command " << i;
    }
}

// Speeds 2 and 0.5 keep the number at 0; going from 2 to 4 renews it and from 4 to 8 does not. For
// steps, the FFmpeg control renews on a step back and not on a step forward, so back, back,
// forward gives 1, 2, 2. The vzm control also renews on the first forward step after a backward
// one, giving 1, 2, 3, but not when a pause lies between them.
INSTANTIATE_TEST_SUITE_P(
    Calls, FileControlSequenceTest,
    ::testing::Values(
        SequenceCase{"FullFrameSpeedKeeps", {{Op::Speed, 2.0f}, {Op::Speed, 0.5f}}, {0, 0}, {0, 0}},
        SequenceCase{"LeavingFullFrameRenews", {{Op::Speed, 2.0f}, {Op::Speed, 4.0f}, {Op::Speed, 8.0f}}, {0, 1, 1}, {0, 1, 1}},
        SequenceCase{"DirectionChangeRenews", {{Op::Speed, -1.0f}, {Op::Speed, 1.0f}}, {1, 2}, {1, 2}},
        SequenceCase{"SameSpeedResends", {{Op::Speed, 1.0f}}, {0}, {0}},
        SequenceCase{"SeekAndPlayRenewPauseKeeps", {{Op::Seek}, {Op::Pause}, {Op::Play}}, {1, 1, 2}, {1, 1, 2}},
        SequenceCase{"BackBackForward", {{Op::StepBackward}, {Op::StepBackward}, {Op::StepForward}}, {1, 2, 2}, {1, 2, 3}},
        SequenceCase{"BackForwardForward", {{Op::StepBackward}, {Op::StepForward}, {Op::StepForward}}, {1, 1, 1}, {1, 2, 2}},
        SequenceCase{"BackPauseForward", {{Op::StepBackward}, {Op::Pause}, {Op::StepForward}}, {1, 1, 1}, {1, 1, 1}}),
    [](const ::testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.name); });

TEST(FileMediaControlTest, CommandSequenceWrapsAfter255) {
    FFmpegMediaControl control;
    // Each seek adds one from a start of 0, so the 255th gives 255 and the 256th comes back to 0.
    // This keeps the number within the unsigned char that the reader takes.
    for (int i = 0; i < 256; ++i) {
        control.seek(0);
    }
    EXPECT_EQ(control.commandSequence(), 0);
}

// ---- open results ----

struct OpenCase {
    const char* fixture;  // empty: a path that does not exist
    FrameSourceBase::PlayStatus status;
};

class FFmpegControlOpenTest : public ::testing::TestWithParam<OpenCase> {};

TEST_P(FFmpegControlOpenTest, MapsTheReadersResultToStatusAndDuration) {
    const OpenCase& c = GetParam();
    // A missing file lies in a folder of the test's own, never made on the machine by chance.
    const QTemporaryDir dir;
    // An empty fixture selects the missing path, which is itself not empty, so that case runs even
    // where ffmpeg makes no clips.
    const std::string path =
        *c.fixture ? Vantora::Test::FileClipPath(c.fixture) : dir.filePath("missing/missing.mp4").toStdString();
    if (path.empty()) {
        GTEST_SKIP();
    }
    FFmpegMediaControl control;
    QSignalSpy results(&control, &MediaControlBase::openResult);
    openFile(control, path);
    FrameSourceBase* source = control.source();
    // Name and playback state are checked before the wait for a result, so open() has to set them
    // even for a file that then fails.
    EXPECT_EQ(source->mediaName, QString::fromStdString(path).section('/', -1));
    EXPECT_EQ(source->playbackState, MediaControlBase::PlayingState);
    ASSERT_TRUE(WaitWithEvents([&] { return results.count() == 1; }));
    // A second wait, because Loaded may come later than the open result, with the first picture.
    ASSERT_TRUE(WaitWithEvents([&] { return source->status.load() == c.status; })) << source->status.load();
    // An audio-only file opens but shows no picture: it stays Loading.
    if (c.status == FrameSourceBase::Loaded || c.status == FrameSourceBase::Loading) {
        EXPECT_NEAR(source->duration, 1000, 100);
        EXPECT_TRUE(source->supportDuration);
    } else {
        EXPECT_FALSE(source->supportDuration);
    }
}

// The AV1 clip is a file that exists and that the control is expected to refuse, which gives
// another status than a missing file does.
INSTANTIATE_TEST_SUITE_P(Files, FFmpegControlOpenTest,
                         ::testing::Values(OpenCase{"h264-aac.mp4", FrameSourceBase::Loaded},
                                           OpenCase{"mulaw.wav", FrameSourceBase::Loading},
                                           OpenCase{"av1.mkv", FrameSourceBase::Failed_InvalidFormat},
                                           OpenCase{"", FrameSourceBase::Failed_InvalidMedia}));

TEST(FileMediaControlTest, WakingFromSleepShowsLoadingUntilTheNextPicture) {
    const std::string path = Vantora::Test::FileClipPath("h264-aac.mp4");
    if (path.empty()) {
        GTEST_SKIP();
    }
    FFmpegMediaControl control;
    openFile(control, path);
    FrameSourceBase* source = control.source();
    ASSERT_TRUE(WaitWithEvents([&] { return source->status.load() == FrameSourceBase::Loaded; }));
    control.sleep(true);
    control.sleep(false);
    // Read without a wait, so Loading has to be in place when sleep(false) returns; the next
    // picture then brings Loaded back.
    EXPECT_EQ(source->status.load(), FrameSourceBase::Loading);
    EXPECT_TRUE(WaitWithEvents([&] { return source->status.load() == FrameSourceBase::Loaded; }));
}

struct VzmOpenCase {
    MediaControlBase::Error answer;
    FrameSourceBase::PlayStatus status;
};

class VzmControlOpenTest : public ::testing::TestWithParam<VzmOpenCase> {};

TEST_P(VzmControlOpenTest, MapsTheReadersResultToStatusAndTimeline) {
    const VzmOpenCase& c = GetParam();
    auto scripted = std::make_unique<ScriptedVzmReader>();
    scripted->openAnswer = c.answer;
    scripted->timeline = {{1000, 5000}, {9000, 12000}};
    ScriptedVzmReader* reader = scripted.get();
    VzmMediaControl control(std::move(scripted));
    QSignalSpy results(&control, &MediaControlBase::openResult);
    // The path need not exist, as the scripted reader opens nothing.
    openFile(control, "/recordings/gate.vzm");
    FrameSourceBase* source = control.source();
    EXPECT_EQ(source->status.load(), FrameSourceBase::Loading);
    ASSERT_TRUE(WaitWithEvents([&] { return results.count() == 1; }));
    EXPECT_EQ(reader->openedPath, QStringLiteral("/recordings/gate.vzm"));
    // Unlike in the FFmpeg test there is no second wait: the status has to be in place once
    // openResult has been seen.
    EXPECT_EQ(source->status.load(), c.status);
    const bool opened = c.answer == MediaControlBase::NoError;
    EXPECT_EQ(source->supportTimeline, opened);
    // The name comes from the reader's channel name and not from the path, and it stays empty when
    // the open fails.
    EXPECT_EQ(source->mediaName, opened ? QStringLiteral("Gate 3") : QString());
    EXPECT_EQ(control.getTimeline(), reader->timeline);
}

// A successful open stays Loading here, because the scripted reader puts no picture into its
// queue.
INSTANTIATE_TEST_SUITE_P(Answers, VzmControlOpenTest,
                         ::testing::Values(VzmOpenCase{MediaControlBase::NoError, FrameSourceBase::Loading},
                                           VzmOpenCase{MediaControlBase::PasswordRequired, FrameSourceBase::Failed_PasswordRequired},
                                           VzmOpenCase{MediaControlBase::FormatError, FrameSourceBase::Failed_InvalidFormat},
                                           VzmOpenCase{MediaControlBase::ResourceError, FrameSourceBase::Failed_InvalidMedia}));

TEST(FileMediaControlTest, VzmPasswordOpensOnlyWithTheRightPassword) {
    auto scripted = std::make_unique<ScriptedVzmReader>();
    scripted->openAnswer = MediaControlBase::PasswordRequired;
    VzmMediaControl control(std::move(scripted));
    QSignalSpy results(&control, &MediaControlBase::openResult);
    openFile(control, "/recordings/locked.vzm");
    ASSERT_TRUE(WaitWithEvents([&] { return results.count() == 1; }));
    FrameSourceBase* source = control.source();
    EXPECT_EQ(source->status.load(), FrameSourceBase::Failed_PasswordRequired);
    // Both checks are sent in a row. The wrong one brings no result from the reader, so the second
    // result has to be the NoError of the right one.
    control.checkPassword(QStringLiteral("wrong"));
    control.checkPassword(ScriptedVzmReader::kPassword);
    ASSERT_TRUE(WaitWithEvents([&] { return results.count() == 2; }));
    EXPECT_EQ(results.at(1).at(0).value<MediaControlBase::Error>(), MediaControlBase::NoError);
    EXPECT_TRUE(source->supportTimeline);
    EXPECT_EQ(source->mediaName, QStringLiteral("Gate 3"));
}

TEST(FileMediaControlTest, FileWriteManagerIsOneInstanceThatAnnouncesLocalFileChanges) {
    FileWriteManager* manager = FileWriteManager::getInstance();
    EXPECT_EQ(manager, FileWriteManager::getInstance());
    EXPECT_EQ(manager->runningLocalRecordings.load(), 0);
    QSignalSpy ended(manager, &FileWriteManager::endExport);
    manager->requestUpdateLocalDir();
    // Counted without a wait, so the signal has to be emitted within the request itself.
    ASSERT_EQ(ended.count(), 1);
    EXPECT_TRUE(ended.at(0).at(0).toString().isEmpty());
}

} // namespace
} // namespace Vantora::Media
