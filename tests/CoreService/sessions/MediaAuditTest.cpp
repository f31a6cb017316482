// Media and PTZ audit bookkeeping against a real log manager; rows are read back with
// sqlite3 after its Close.
#include "LogManager.h"
#include "MediaSession.h"
#include "PTZLogManager.h"
#include "database/DatabaseManager.h"

#include "MediaSourceFrame.h"

#include "CoreTestSupport.h"
#include "PeerProcess.h"
#include "database/StorageTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vantora;
using namespace Vantora::Core;
namespace VT = Vantora::Test;

// Feeds hand-made frames and seek positions to MediaSession, and camera commands to PTZLogManager,
// and compares the audit rows that result. A session widens its watched range with the video
// frames passed to its handler, and writes a row on OnSeek after a pending seek and on Close. Rows
// travel through a real LogManager on a thread pool and are read from the database file after that
// manager is closed, so all logging in a test must come before the first call of Rows. The
// expected strings carry the range, which makes the seek arithmetic visible in them.
std::shared_ptr<Media::MediaSourceFrameBase> Video(std::int64_t pts) {
    auto frame = std::make_shared<Media::VideoSourceFrame>(nullptr, 0);
    frame->ptsMsec = pts;
    return frame;
}

// Differs from Video in the frame type alone, which lets a test show that the time of an audio
// frame leaves the range as it was.
std::shared_ptr<Media::MediaSourceFrameBase> Audio(std::int64_t pts) {
    auto frame = std::make_shared<Media::AudioSourceFrame>(nullptr, 0);
    frame->ptsMsec = pts;
    return frame;
}

class MediaAuditTest : public ::testing::Test {
protected:
    void SetUp() override {
        VANTORA_REQUIRE_PROGRAM("sqlite3", "sqlite3");
        // Rows left by an earlier run would mix with the new ones, so the files go before the
        // manager opens the database.
        VT::RemoveLogDatabaseFiles();
        m_pool.Start();
        m_logManager = std::make_shared<LogManager>(m_pool.ioContext());
        ASSERT_TRUE(m_logManager->Open());
    }

    void TearDown() override {
        // The manager works on the pool's io_context, so it is closed and released before the pool
        // stops, and the files are removed last.
        m_logManager->Close();
        m_logManager.reset();
        m_pool.Stop();
        VT::RemoveLogDatabaseFiles();
    }

    // "type|item|parent|start|end|track" of the session's rows, in queue order.
    std::string Rows(const std::string& sessionID) {
        // Puts queued rows in the file before reading. The loops call this once per case and
        // TearDown closes again, so the tests depend on a repeated Close being harmless.
        m_logManager->Close();
        return VT::Sqlite(VT::DataFolder() + "/log.sqlite",
                          QString::fromStdString("SELECT ACTION_TYPE,ITEM_ID,PARENT_ID,"
                                                 "json_extract(ACTION,'$.startUtcTimeMsec'),"
                                                 "json_extract(ACTION,'$.endUtcTimeMsec'),"
                                                 "ifnull(json_extract(ACTION,'$.trackID'),'-')"
                                                 " FROM T_AUDIT_LOG WHERE SESSION_ID='" +
                                                 sessionID + "' ORDER BY ROWID"));
    }

    std::shared_ptr<MediaSession> Stream(const std::string& sessionID, Device::StreamType type,
                                         std::uint32_t track = 0) {
        auto session = std::make_shared<MediaSession>(*m_logManager, sessionID, "alice", "127.0.0.1");
        // The counter is reached through the fixture and read without waiting, so the tests count
        // on a frame being passed on before the handler call returns.
        session->Open(type, track, "d1", "2",
                      [this](const std::shared_ptr<Media::MediaSourceFrameBase>&) { ++m_received; });
        return session;
    }

    Library::ThreadPool m_pool{2};
    std::shared_ptr<LogManager> m_logManager;
    int m_received = 0;
};

TEST_F(MediaAuditTest, TheWatchedRangeComesFromVideoFramesOnly) {
    struct Case {
        const char* session;
        Device::StreamType type;
        std::uint32_t track;
        std::vector<std::shared_ptr<Media::MediaSourceFrameBase>> frames;
        const char* row;
    };
    // In "live" the video times 1000, 900 and 1500 give 900 to 1500; the audio frame at 100 would
    // have lowered the start. Without frames the range stays 0 to 0. Live rows have no track and
    // read "-", and a track of -1 is stored as its unsigned value 4294967295.
    const std::vector<Case> cases = {
        {"live-empty", Device::LiveHigh, 0, {}, "Watching Live|2|d1|0|0|-"},
        {"live",
         Device::LiveLow,
         0,
         {Video(1000), Video(900), Audio(100), Video(1500)},
         "Watching Live|2|d1|900|1500|-"},
        {"playback-no-track",
         Device::PlaybackHigh,
         static_cast<std::uint32_t>(-1),
         {Video(5000)},
         "Watching Playback|2|d1|5000|5000|4294967295"},
        {"export", Device::BackupLow, 2, {Video(7), Video(9)}, "Exporting Video|2|d1|7|9|2"},
    };
    // Ends at 7: none, four, one and two frames. The late frame sent to each ended stream is left
    // out, so a handler that still delivered would make m_received larger.
    int frames = 0;
    for (const Case& c : cases) {
        auto stream = Stream(c.session, c.type, c.track);
        auto handler = stream->GetMediaSourceFrameHandler();
        for (const auto& frame : c.frames) {
            handler(frame);
            ++frames;
        }
        stream->Close();
        // Drops the test's reference while the handler is still held; the handler must not keep
        // the session alive or touch it afterwards.
        stream.reset();
        handler(Video(1)); // the stream is gone: nothing passes
    }
    EXPECT_EQ(m_received, frames);
    for (const Case& c : cases) {
        EXPECT_EQ(Rows(c.session), c.row) << c.session;
    }
}

TEST_F(MediaAuditTest, APlayPositionOutsideTheRangeByMoreThanAMinuteIsASeek) {
    auto stream = Stream("seek", Device::PlaybackHigh, 1);
    auto handler = stream->GetMediaSourceFrameHandler();
    handler(Video(100000));
    handler(Video(200000));
    // The position 40000 lies exactly on the lower edge, and 260000 in the next line exactly on
    // the upper one. Both edges count as inside.
    stream->Seek(100000 - 60000); // within a minute: the range goes on
    stream->Seek(200000 + 60000);
    stream->OnSeek();             // no seek pending: nothing written
    stream->Seek(200000 + 60001); // a seek
    handler(Video(900000));       // frames do not move the frozen range
    stream->Seek(150000);         // inside the frozen range: the first target stays
    stream->OnSeek();             // writes 100000..200000, restarts at 260001
    stream->OnSeek();             // nothing pending any more
    handler(Video(250000));       // earlier than the target lowers the start
    // The range is now 250000 to 260001, so its lower edge is 190000 and position 10 is a seek. No
    // OnSeek follows, so the target never becomes a row.
    stream->Seek(10);             // a seek left pending at Close
    stream->Close();              // writes the range as it was before that seek
    EXPECT_EQ(Rows("seek"),
              "Watching Playback|2|d1|100000|200000|1\n"
              "Watching Playback|2|d1|250000|260001|1");
}

TEST_F(MediaAuditTest, APlayPositionIsASeekOnlyBeyondAMinuteOfTheWatchedRange) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    struct Case {
        const char* session;
        std::vector<std::int64_t> frames;
        std::int64_t position;
        bool seek;
    };
    // With frames at 100000 and 200000 the edges are 40000 and 260000, and each is tried together
    // with its neighbour one millisecond outside. Without frames the range is 0 to 0, so the edges
    // are -60000 and 60000.
    const std::vector<Case> cases = {
        {"at-lower-bound", {100000, 200000}, 40000, false},
        {"below-lower-bound", {100000, 200000}, 39999, true},
        {"at-upper-bound", {100000, 200000}, 260000, false},
        {"above-upper-bound", {100000, 200000}, 260001, true},
        {"inside", {100000, 200000}, 150000, false},
        {"empty-low", {}, -60000, false},
        {"empty-high", {}, 60000, false},
        {"empty-below", {}, -60001, true},
        {"empty-above", {}, 60001, true},
        // The bounds are held at the ends of the time range instead of wrapping round.
        {"top-of-time", {kMax - 10}, kMax, false},
        {"bottom-of-time", {kMin + 10}, kMin, false},
        {"far-below-top", {kMax - 10}, kMin, true},
    };
    // All sessions are finished before any rows are read, because the first call of Rows closes
    // the log manager they write to.
    for (const Case& c : cases) {
        auto stream = Stream(c.session, Device::PlaybackHigh, 1);
        auto handler = stream->GetMediaSourceFrameHandler();
        for (const std::int64_t pts : c.frames) {
            handler(Video(pts));
        }
        stream->Seek(c.position);
        // Called in every case: it writes a row when Seek left a target pending and does nothing
        // otherwise, so the row count tells the two apart.
        stream->OnSeek();
        stream->Close();
    }
    for (const Case& c : cases) {
        // The frame lists are in ascending order, so the first and last entries are the start and
        // end of the range.
        const std::string start = c.frames.empty() ? "0" : std::to_string(c.frames.front());
        const std::string end = c.frames.empty() ? "0" : std::to_string(c.frames.back());
        std::string expected = "Watching Playback|2|d1|" + start + "|" + end + "|1";
        if (c.seek) {
            // No frame follows the seek, so the second row starts and ends at the target.
            const std::string target = std::to_string(c.position);
            expected += "\nWatching Playback|2|d1|" + target + "|" + target + "|1";
        }
        EXPECT_EQ(Rows(c.session), expected) << c.session;
    }
}

TEST_F(MediaAuditTest, AFirstPlayPositionBeyondAMinuteOfZeroIsASeek) {
    auto stream = Stream("first", Device::PlaybackLow, 0);
    // This must also leave the range at 0 to 0. Had it moved to 60000, the next position would lie
    // within a minute of it and the second row would be missing.
    stream->Seek(60000); // inside -60000..60000
    stream->OnSeek();
    stream->Seek(60001);
    stream->OnSeek();
    stream->Close();
    EXPECT_EQ(Rows("first"), "Watching Playback|2|d1|0|0|0\nWatching Playback|2|d1|60001|60001|0");
}

TEST_F(MediaAuditTest, StopWritesThePTZBurstsStillOpen) {
    DatabaseManager unused(VT::kStorageKey); // the PTZ manager consults no stored data
    auto ptz = std::make_shared<PTZLogManager>(unused, *m_logManager, m_pool.ioContext());
    ptz->Start();
    // Six calls before Stop make three bursts. The session, device and channel tell bursts apart,
    // so s1 and s2 on the same channel stay separate, while bob's and carol's calls in s2 merge.
    for (int i = 0; i < 3; ++i) {
        ptz->AddLog("s1", "alice", "127.0.0.1", "d1", "1"); // one burst
    }
    ptz->AddLog("s1", "alice", "127.0.0.1", "d1", "2");
    ptz->AddLog("s2", "bob", "::1", "d1", "1");
    ptz->AddLog("s2", "carol", "other", "d1", "1"); // a merged burst keeps its first user
    ptz->Stop();
    ptz->AddLog("s3", "alice", "127.0.0.1", "d1", "1"); // after Stop: collected, never written
    // The bursts have been handed to the log manager but are not in the file yet; its Close below
    // puts them there.
    EXPECT_EQ(VT::Sqlite(VT::DataFolder() + "/log.sqlite", QStringLiteral("SELECT COUNT(*) FROM T_AUDIT_LOG")), "0");
    m_logManager->Close();
    // The last two columns are comparisons: the entry's creation time equals the start of the
    // burst, and the end is not before it.
    EXPECT_EQ(VT::Sqlite(VT::DataFolder() + "/log.sqlite",
                         QStringLiteral("SELECT SESSION_ID,USERNAME,HOST,ACTION_TYPE,ITEM_TYPE,ITEM_ID,PARENT_ID,"
                                        "json_extract(ACTION,'$.startUtcTimeMsec')=CREATE_TIME,"
                                        "json_extract(ACTION,'$.endUtcTimeMsec')>=CREATE_TIME"
                                        " FROM T_AUDIT_LOG ORDER BY ROWID")),
              "s1|alice|127.0.0.1|PTZ Control|2|1|d1|1|1\n"
              "s1|alice|127.0.0.1|PTZ Control|2|2|d1|1|1\n"
              "s2|bob|::1|PTZ Control|2|1|d1|1|1");
}

} // namespace
