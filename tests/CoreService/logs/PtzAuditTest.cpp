// PTZ runs merged into "PTZ Control" entries, driven by a clock that answers a scripted
// sequence of ticks and a timer the test fires; rows are read back with sqlite3 after the
// log manager's Close.
#include "LogManager.h"
#include "PTZLogManager.h"
#include "database/DatabaseManager.h"

#include "CoreTestSupport.h"
#include "PeerProcess.h"
#include "ServiceRequestsTestSupport.h"
#include "database/StorageTestSupport.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using namespace Vantora;
using namespace Vantora::Core;
namespace VT = Vantora::Test;

// The ticks in the cases are small offsets. Push adds this base and the query in Rows subtracts
// it, so a command at tick 5001 reads back as 5001.
constexpr std::int64_t kBase = 1700000000000;

// Each reading of the time takes the next scripted tick; the one timer is the test's.
class TickClock : public ServiceClock {
public:
    void Push(std::int64_t tick) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ticks.push_back(kBase + tick);
    }
    std::int64_t NowUtcMsec() const override {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A reading beyond the script is remembered instead of thrown, since it may happen away
        // from the test thread; the test asks Overrun once its steps are done. Ticks left unread
        // are not reported.
        if (m_ticks.empty()) {
            m_overrun = true;
            return kBase;
        }
        const std::int64_t tick = m_ticks.front();
        m_ticks.pop_front();
        return tick;
    }
    bool Overrun() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_overrun;
    }
    // The caller owns an Adapter while the clock shares the ScriptedTimer behind it, so the test
    // can still fire and inspect the timer whatever becomes of the caller's object. A second call
    // would replace m_timer, and Timer() would then answer for the newer one.
    std::unique_ptr<ServiceTimer> MakeTimer(boost::asio::io_context& context) const override {
        m_timer = std::make_shared<VT::ScriptedTimer>(context);
        return std::make_unique<Adapter>(m_timer);
    }
    // Needs an earlier MakeTimer, as m_timer is null until then.
    VT::ScriptedTimer& Timer() const { return *m_timer; }

private:
    class Adapter : public ServiceTimer {
    public:
        explicit Adapter(std::shared_ptr<VT::ScriptedTimer> timer) : m_timer(std::move(timer)) {}
        void ExpiresAfter(std::chrono::milliseconds period) override { m_timer->ExpiresAfter(period); }
        void AsyncWait(WaitHandler handler) override { m_timer->AsyncWait(std::move(handler)); }
        void Cancel() override { m_timer->Cancel(); }

    private:
        std::shared_ptr<VT::ScriptedTimer> m_timer;
    };

    // These are mutable because NowUtcMsec and MakeTimer are const in the interface, yet one uses
    // up ticks and the other stores the timer.
    mutable std::mutex m_mutex;
    mutable std::deque<std::int64_t> m_ticks;
    mutable bool m_overrun = false;
    mutable std::shared_ptr<VT::ScriptedTimer> m_timer;
};

// One step of a case: a command at a tick, a check at a tick, the end of a login, or Stop.
struct Step {
    // The tick matters for Add and Check. End and Stop push none, so a reading of the time during
    // either would show up as an overrun.
    enum Kind { Add, Check, End, Stop } kind;
    std::int64_t at = 0;
    const char* session = "s1";
    const char* channel = "1";
    const char* user = "alice";
};

Step AddAt(std::int64_t at, const char* session = "s1", const char* channel = "1", const char* user = "alice") {
    return Step{Step::Add, at, session, channel, user};
}
Step CheckAt(std::int64_t at) {
    return Step{Step::Check, at};
}
Step EndOf(const char* session) {
    return Step{Step::End, 0, session};
}
Step StopNow() {
    return Step{Step::Stop};
}

struct Case {
    const char* name;
    std::vector<Step> steps;
    // "session|user|channel|start|end" per written row, in queue order; times from kBase.
    const char* rows;
};

// Sixteen commands at 0, 4000 and so on up to 60000, each followed by a check 3999 ms later, which
// is too early to close the run. After the last command the check at 64999 is still 1 ms short,
// and the one at 65000 writes the single entry.
std::vector<Step> EveryFourSecondsForAMinute() {
    std::vector<Step> steps;
    for (std::int64_t at = 0; at <= 60000; at += 4000) {
        steps.push_back(AddAt(at));
        steps.push_back(CheckAt(at + 3999));
    }
    steps.push_back(CheckAt(64999));
    steps.push_back(CheckAt(65000));
    return steps;
}

// A run is written by the first check at least 5000 ms after its last command: from 0, the check
// at 4999 leaves it and the one at 5000 takes it. The check closes a run, not the gap itself, so a
// command at 6000 still extends a run from 0, and the check at 11000 writes it. An end later than
// the check, 10000 against 9000, is written at once.
const Case kCases[] = {
    {"OneCommandIsWrittenFiveSecondsLater", {AddAt(0), CheckAt(4999), CheckAt(5000)}, "s1|alice|1|0|0"},
    {"ACommandBeforeTheCheckStillExtendsTheRun", {AddAt(0), CheckAt(4999), AddAt(6000), CheckAt(11000)},
     "s1|alice|1|0|6000"},
    {"CommandsFourSecondsApartMakeOneEntry", EveryFourSecondsForAMinute(), "s1|alice|1|0|60000"},
    {"ACommandAfterTheHandOverOpensANewEntry", {AddAt(0), CheckAt(5000), AddAt(5001), CheckAt(10001)},
     "s1|alice|1|0|0\ns1|alice|1|5001|5001"},
    {"SessionsAndChannelsAreSeparateAndWrittenInKeyOrder",
     {AddAt(0, "s2", "1", "bob"), AddAt(1, "s1", "2"), AddAt(2, "s1", "1"), CheckAt(5002)},
     "s1|alice|1|2|2\ns1|alice|2|1|1\ns2|bob|1|0|0"},
    {"AMergedRunKeepsTheUserOfItsFirstCommand", {AddAt(0), AddAt(10, "s1", "1", "bob"), CheckAt(5010)},
     "s1|alice|1|0|10"},
    {"AnEndInTheFutureIsWrittenAtTheNextCheck", {AddAt(10000), CheckAt(9000)}, "s1|alice|1|10000|10000"},
    {"TheEndOfALoginWritesItsOwnRunsAtOnce", {AddAt(0), AddAt(0, "s2", "1", "bob"), EndOf("s1"), CheckAt(1000)},
     "s1|alice|1|0|0"},
    {"StopWritesTheOpenRunsAndNothingAfter", {AddAt(0), AddAt(100), AddAt(100, "s1", "2"), StopNow(), AddAt(200, "s3")},
     "s1|alice|1|0|100\ns1|alice|2|100|100"},
};

class PtzAuditTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        VANTORA_REQUIRE_PROGRAM("sqlite3", "sqlite3");
        VT::RemoveLogDatabaseFiles();
        // The pool serves the io_context handed to both managers, so it is started before they are
        // built.
        m_pool.Start();
        m_logManager = std::make_shared<LogManager>(m_pool.ioContext());
        ASSERT_TRUE(m_logManager->Open());
        m_ptz = std::make_shared<PTZLogManager>(m_unused, *m_logManager, m_pool.ioContext(), m_clock);
    }

    void TearDown() override {
        // The PTZ manager was built on *m_logManager, so it is destroyed while the log manager
        // still exists; the pool stops after both are gone.
        m_ptz.reset();
        m_logManager->Close();
        m_logManager.reset();
        m_pool.Stop();
        VT::RemoveLogDatabaseFiles();
    }

    // The fixed conditions are checks too: a row with another parent, another item type or a
    // CREATE_TIME that differs from the run's start drops out, and the comparison with the
    // expected text fails. ROWID order shows the order of writing.
    std::string Rows() {
        m_logManager->Close();
        return VT::Sqlite(VT::DataFolder() + "/log.sqlite",
                          QString("SELECT SESSION_ID,USERNAME,ITEM_ID,"
                                  "json_extract(ACTION,'$.startUtcTimeMsec')-%1,"
                                  "json_extract(ACTION,'$.endUtcTimeMsec')-%1"
                                  " FROM T_AUDIT_LOG WHERE ACTION_TYPE='PTZ Control' AND ITEM_TYPE=2"
                                  " AND PARENT_ID='d1' AND CREATE_TIME=json_extract(ACTION,'$.startUtcTimeMsec')"
                                  " ORDER BY ROWID")
                              .arg(kBase));
    }

    DatabaseManager m_unused{VT::kStorageKey}; // the PTZ manager consults no stored data
    Library::ThreadPool m_pool{2};
    std::shared_ptr<TickClock> m_clock = std::make_shared<TickClock>();
    std::shared_ptr<LogManager> m_logManager;
    std::shared_ptr<PTZLogManager> m_ptz;
};

TEST_P(PtzAuditTest, RunsBecomeEntries) {
    m_ptz->Start();
    // Counts how often the timer has been armed: once by Start, then once more per check. Waiting
    // for the next count keeps a step from running before the check ahead of it has finished.
    std::size_t armed = 1;
    ASSERT_TRUE(m_clock->Timer().WaitArmed(armed));
    for (const Step& step : GetParam().steps) {
        switch (step.kind) {
        case Step::Add:
            m_clock->Push(step.at);
            m_ptz->AddLog(step.session, step.user, "127.0.0.1", "d1", step.channel);
            break;
        case Step::Check:
            // The tick goes in before the timer fires, because the check reads the clock as soon
            // as its handler runs.
            m_clock->Push(step.at);
            ASSERT_TRUE(m_clock->Timer().Fire());
            // The check re-arms the timer once it is done.
            ASSERT_TRUE(m_clock->Timer().WaitArmed(++armed));
            break;
        case Step::End:
            m_ptz->EndSession(step.session);
            break;
        case Step::Stop:
            m_ptz->Stop();
            EXPECT_FALSE(m_clock->Timer().Pending());
            break;
        }
    }
    // Rows closes the log manager, so it can run only after the last step. Runs still open by then
    // are missing from the result, as bob's is when only the login s1 ends.
    EXPECT_EQ(Rows(), GetParam().rows);
    EXPECT_FALSE(m_clock->Overrun());
    // The script alone sets the time a check sees, so a wrong period would not change the rows and
    // has to be checked here.
    for (const auto& period : m_clock->Timer().Periods()) {
        EXPECT_EQ(period, std::chrono::milliseconds(1000));
    }
}

// The case name becomes part of the test name, where GoogleTest accepts letters, digits and
// underscores but no spaces.
INSTANTIATE_TEST_SUITE_P(TickSequences, PtzAuditTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
