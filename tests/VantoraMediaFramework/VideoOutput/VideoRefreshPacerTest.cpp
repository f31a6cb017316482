// The refresh pacer over a clock the test moves: when pictures are shown, how many refreshes
// they take, and that none is lost or shown late.
#include "VideoOutput/VideoRefreshPacer.h"

#include <QObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace Vantora::Media {
namespace {

using namespace std::chrono_literals;

class TestClock : public MediaClock {
public:
    TimePoint now() const override { return m_now; }
    void advanceTo(std::chrono::microseconds sinceStart) { m_now = TimePoint(std::chrono::hours(1) + sinceStart); }
    std::chrono::microseconds sinceStart() const {
        return std::chrono::duration_cast<std::chrono::microseconds>(m_now - TimePoint(std::chrono::hours(1)));
    }

private:
    TimePoint m_now{std::chrono::hours(1)};
};

// A picture as a tile shows it: when it arrived, when it was shown.
struct Shown {
    int owner;
    qint64 timeMsec;
    std::chrono::microseconds arrived;
    std::chrono::microseconds shown;
};

class Pacing : public ::testing::Test {
protected:
    Pacing() {
        pacer.setDisplayRefreshRate(60);
        for (auto& owner : owners) {
            owner = std::make_unique<QObject>();
        }
    }

    // Runs the due refresh, as the pacer's timer would, when the clock has reached it.
    void fireDue() {
        if (pacer.refreshPending() && clock->now() >= pacer.nextRefresh()) {
            pacer.refresh();
        }
    }
    // Moves the clock in steps of 100 µs to `at`, firing refreshes on the way.
    void runTo(std::chrono::microseconds at) {
        while (clock->sinceStart() < at) {
            clock->advanceTo(std::min(at, clock->sinceStart() + 100us));
            fireDue();
        }
    }
    bool deliver(int owner, qint64 timeMsec, double speed = 1.0) {
        const auto arrived = clock->sinceStart();
        return pacer.hold(owners[owner].get(), {QVideoFrame(), timeMsec, false}, speed,
                          [this, owner, arrived](const VideoRefreshPacer::Picture& p) {
                              shown.push_back({owner, p.timeMsec, arrived, clock->sinceStart()});
                          });
    }

    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>();
    VideoRefreshPacer pacer{clock};
    std::unique_ptr<QObject> owners[16];
    std::vector<Shown> shown;
};

// Sixteen unsynchronised streams of 25 frames a second, with a few milliseconds of jitter:
// every picture is shown, in order, at most one refresh after it came, and the refreshes come
// about as often as one stream's frames rather than as all of theirs.
TEST_F(Pacing, SixteenStreamsShareOneRefreshPerFrameOfTheFastest) {
    constexpr int kFrames = 100;
    struct Arrival {
        std::chrono::microseconds at;
        int owner;
        qint64 time;
    };
    std::vector<Arrival> arrivals;
    for (int owner = 0; owner < 16; ++owner) {
        for (int k = 0; k < kFrames; ++k) {
            // A phase of its own, and up to ±3 ms of delivery jitter that repeats every 7 frames.
            const auto jitter = std::chrono::microseconds(((k * 5 + owner * 3) % 7 - 3) * 1000);
            arrivals.push_back(
                {std::chrono::microseconds(owner * 2500 + k * 40000) + 10ms + jitter, owner, 5000 + k * 40});
        }
    }
    std::stable_sort(arrivals.begin(), arrivals.end(), [](const Arrival& a, const Arrival& b) { return a.at < b.at; });
    for (const Arrival& a : arrivals) {
        runTo(a.at);
        ASSERT_TRUE(deliver(a.owner, a.time));
    }
    runTo(arrivals.back().at + 200ms);

    EXPECT_EQ(pacer.held(), 16 * kFrames);
    EXPECT_EQ(pacer.shown(), 16 * kFrames);
    ASSERT_EQ(shown.size(), size_t(16 * kFrames));
    std::map<int, qint64> last;
    for (const Shown& s : shown) {
        // No picture lost or shown out of order, none late by more than a refresh of 40 ms.
        EXPECT_EQ(s.timeMsec, last.count(s.owner) ? last[s.owner] + 40 : 5000) << s.owner;
        last[s.owner] = s.timeMsec;
        EXPECT_LE(s.shown - s.arrived, 40ms) << s.owner << " " << s.timeMsec;
    }
    // 4 s of 25 frames a second: about 100 refreshes, a few more for the streams whose
    // pictures came close to the refreshes; 1,600 shown on their own before.
    EXPECT_GE(pacer.refreshes(), kFrames - 1);
    EXPECT_LE(pacer.refreshes(), kFrames * 5 / 4);
    // At most the streams' 40 ms, a little under it after a picture came too soon.
    EXPECT_LE(pacer.period().count(), 40.0);
    EXPECT_GT(pacer.period().count(), 30.0);
}

TEST_F(Pacing, APictureAfterAQuietSpellIsShownAtOnceAndTheNextWaitsForTheRefresh) {
    ASSERT_TRUE(deliver(0, 1000));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].shown, 0us);
    EXPECT_FALSE(pacer.refreshPending());

    runTo(5ms);
    ASSERT_TRUE(deliver(1, 2000));
    EXPECT_EQ(shown.size(), 1u);
    ASSERT_TRUE(pacer.refreshPending());
    // No stream rate known yet: the display's refresh.
    const std::chrono::duration<double, std::milli> wait = pacer.nextRefresh() - clock->now();
    EXPECT_NEAR(wait.count(), 1000.0 / 60 - 5, 0.01);
    runTo(17ms);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].owner, 1);

    runTo(500ms);
    ASSERT_TRUE(deliver(1, 2040));
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_EQ(pacer.refreshes(), 3);
}

// A stream's next picture before its held one was shown (a late refresh, a burst after a
// stall): the held one goes to the screen now, with the others, rather than being dropped.
TEST_F(Pacing, APictureIsNeverDroppedForItsSuccessor) {
    ASSERT_TRUE(deliver(0, 1000)); // at once
    runTo(2ms);
    ASSERT_TRUE(deliver(1, 1000));
    ASSERT_TRUE(deliver(0, 1040));
    EXPECT_EQ(shown.size(), 1u);
    ASSERT_TRUE(deliver(0, 1080));
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1].owner, 1);
    EXPECT_EQ(shown[2].timeMsec, 1040);
    EXPECT_EQ(shown[2].shown, 2ms);
    // The refresh keeps its time for what came since.
    ASSERT_TRUE(pacer.refreshPending());
    runTo(100ms);
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[3].timeMsec, 1080);
    EXPECT_LT(shown[3].shown, 17ms);
    EXPECT_EQ(pacer.shown(), pacer.held());
}

// Two streams of 25 frames a second, the second's pictures coming just after the refreshes;
// one of them comes a millisecond early, before the refresh that would show its predecessor.
TEST_F(Pacing, AStreamWhosePictureCameTooSoonSetsAShorterPaceForAWhile) {
    const auto at = [](int ms) { return std::chrono::milliseconds(ms); };
    for (int k = 0; k < 5; ++k) {
        runTo(at(40 * k));
        deliver(0, 40 * k);
        runTo(at(40 * k + 20));
        deliver(1, 40 * k);
    }
    EXPECT_NEAR(pacer.period().count(), 40, 0.01);
    runTo(at(200));
    deliver(0, 200);
    runTo(at(219));
    const size_t before = shown.size();
    deliver(1, 200);
    // Its predecessor is shown now, with the other stream's picture, rather than lost.
    ASSERT_EQ(shown.size(), before + 2);
    EXPECT_EQ(shown[before].owner, 1);
    EXPECT_EQ(shown[before].timeMsec, 160);
    EXPECT_EQ(shown[before].shown, at(219));
    EXPECT_NEAR(pacer.period().count(), 39, 0.01);
    // Pictures on time again bring the pace back to the streams' interval.
    for (int k = 6; k < 30; ++k) {
        runTo(at(40 * k));
        deliver(0, 40 * k);
        runTo(at(40 * k + 20));
        deliver(1, 40 * k);
    }
    EXPECT_GT(pacer.period().count(), 39.9);
    runTo(at(1300));
    EXPECT_EQ(pacer.shown(), pacer.held());
}

struct PeriodCase {
    const char* name;
    std::vector<std::pair<int, double>> streams; // time step in ms and playing speed, per owner
    double display;                              // Hz
    double period;                               // ms
};

class PacingPeriod : public Pacing, public ::testing::WithParamInterface<PeriodCase> {};

// The refreshes follow the fastest stream, no faster than the display and never so slow that
// a picture of a sparse stream waits long.
TEST_P(PacingPeriod, FollowsTheFastestStreamWithinTheDisplayRateAndTheLongestWait) {
    const PeriodCase& c = GetParam();
    pacer.setDisplayRefreshRate(c.display);
    // Two seconds of each stream, every picture on time (a paused one steps every 40 ms).
    std::vector<int> frames(c.streams.size(), 0);
    for (int ms = 0; ms <= 2000; ++ms) {
        runTo(std::chrono::milliseconds(ms));
        for (size_t owner = 0; owner < c.streams.size(); ++owner) {
            const auto [step, speed] = c.streams[owner];
            const int every = speed != 0 ? int(std::abs(step / speed)) : 40;
            if (ms % every == 0) {
                deliver(int(owner), qint64(frames[owner]++) * step, speed);
            }
        }
    }
    EXPECT_NEAR(pacer.period().count(), c.period, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Streams, PacingPeriod,
                         ::testing::Values(PeriodCase{"OneStreamOf25", {{40, 1.0}}, 60, 40},
                                           PeriodCase{"TheFasterOfTwo", {{100, 1.0}, {40, 1.0}}, 60, 40},
                                           PeriodCase{"FasterThanTheDisplay", {{10, 1.0}}, 60, 1000.0 / 60},
                                           PeriodCase{"PlayedFourTimesAsFast", {{40, 4.0}}, 144, 10},
                                           PeriodCase{"PlayedBackwardsAtHalfSpeed", {{-40, -0.5}}, 60, 80},
                                           PeriodCase{"SparseStream", {{1000, 1.0}}, 60, 100},
                                           PeriodCase{"PausedStepsSetNoPace", {{40, 0.0}}, 60, 1000.0 / 60},
                                           PeriodCase{"SlowDisplay", {{40, 1.0}}, 5, 200}),
                         [](const ::testing::TestParamInfo<PeriodCase>& info) { return std::string(info.param.name); });

TEST_F(Pacing, AStreamThatStoppedNoLongerSetsThePace) {
    for (int k = 0; k < 5; ++k) {
        deliver(0, k * 20);
        runTo(clock->sinceStart() + 20ms);
    }
    EXPECT_NEAR(pacer.period().count(), 20, 0.01);
    for (int k = 0; k < 40; ++k) {
        deliver(1, k * 50);
        runTo(clock->sinceStart() + 50ms);
    }
    EXPECT_NEAR(pacer.period().count(), 50, 0.01);
}

// A closed tile's held picture is never shown, nor a gone one's; a call from inside a show
// for the owner being shown is its own to show.
TEST_F(Pacing, ForgottenAndGoneOwnersShowNothingAndTheShownOwnerShowsItself) {
    ASSERT_TRUE(deliver(0, 0));
    runTo(1ms);
    ASSERT_TRUE(deliver(0, 40));
    ASSERT_TRUE(deliver(1, 40));
    ASSERT_TRUE(deliver(2, 40));
    pacer.forget(owners[0].get());
    owners[1].reset();
    runTo(50ms);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].owner, 2);

    QObject* self = owners[3].get();
    bool shownByItself = false;
    runTo(200ms);
    ASSERT_TRUE(pacer.hold(self, {}, 1.0, [&](const VideoRefreshPacer::Picture& p) {
        shownByItself = !pacer.hold(self, p, 1.0, [](const VideoRefreshPacer::Picture&) { FAIL(); });
    }));
    EXPECT_TRUE(shownByItself);
    EXPECT_FALSE(pacer.refreshPending());
}

} // namespace
} // namespace Vantora::Media
