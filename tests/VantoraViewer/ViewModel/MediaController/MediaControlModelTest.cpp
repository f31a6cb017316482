/*
 * Drives a timeline model against a scripted recorder service and checks what it caches, shows and
 * asks for. A test scripts the replies first, then selects a channel or fires the reload by hand,
 * and settles so that the replies arrive. The fixture keeps the last list the model announced and
 * a count of announcements, which tells a silent cache change from one that was shown. Requests
 * recorded by the service show whether the model asked for the whole period, just its tail, or
 * nothing. Times are built from a fixed local date, and the model's clock is replaced where the
 * result depends on the present.
 */
#include "MediaControlTestSupport.h"

#include "ModelTestSupport.h"
#include "ScriptedBridge.h"
#include "ViewModel/MediaController/MediaControlModel.h"

#include "DeviceStatusEvents.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace Vantora::Test::MediaController {
namespace {

using ScriptedBridge::Service;
using ScriptedBridge::Settle;

constexpr std::int64_t kMinute = 60000;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

const std::int64_t kStart = Local(2026, 3, 1);

void AnswerAllPeriod(const std::shared_ptr<Device::DeviceGetAllPeriodTimelineResponse>& reply) {
    Service().Answer("DeviceGetAllPeriodTimeline", [reply](const std::shared_ptr<RequestBase>&) {
        return std::vector<std::shared_ptr<ResponseBase>>{reply};
    });
}

void AnswerPeriod(std::int64_t start, std::int64_t end) {
    auto reply = std::make_shared<Device::DeviceGetRecordingPeriodResponse>();
    reply->startTime = start;
    reply->endTime = end;
    Service().Answer("DeviceGetRecordingPeriod", [reply](const std::shared_ptr<RequestBase>&) {
        return std::vector<std::shared_ptr<ResponseBase>>{reply};
    });
}

// Files every list under channel "1", keyed by overlapped id; an id given twice keeps its last
// list. With no lists the reply still succeeds but has no entry for the channel, unlike the
// failing answer set in SetUp.
void AnswerTimeline(const std::vector<std::pair<std::int32_t, Blocks>>& lists) {
    auto reply = std::make_shared<Device::DeviceGetTimelineResponse>();
    for (const auto& [id, blocks] : lists) {
        reply->channelTimelines["1"][id] = blocks;
    }
    Service().Answer("DeviceGetTimeline", [reply](const std::shared_ptr<RequestBase>&) {
        return std::vector<std::shared_ptr<ResponseBase>>{reply};
    });
}

std::shared_ptr<Device::DeviceStatusEvent> StatusOf(const std::string& device, Device::DeviceStatusType status) {
    auto event = std::make_shared<Device::DeviceStatusEvent>();
    event->deviceID = device;
    event->deviceStatus.deviceID = device;
    event->deviceStatus.status = status;
    return event;
}

class MediaControlModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        SendRecorder();
        // Unscripted, the three timeline operations fail, as a recorder without recordings does.
        for (const char* operation : {"DeviceGetAllPeriodTimeline", "DeviceGetRecordingPeriod", "DeviceGetTimeline"}) {
            Service().AnswerCode(operation, NoResponse);
        }
        model = std::make_unique<MediaControlModel>();
        // The lambda captures the fixture, and the connection lasts as long as the model. Members
        // are destroyed in reverse order, so shown would go before model; TearDown therefore
        // resets the model explicitly.
        QObject::connect(model.get(), &MediaControlModel::selectedTimelineUpdated,
                         [this](const ChannelTimelineList& list) {
                             shown = Blocks(list.begin(), list.end());
                             ++updates;
                         });
    }
    void TearDown() override {
        model.reset();
        Settle();
    }
    // Selects "d1"/"1" against an all-period reply of the period and lists given.
    void Select(std::int64_t start, std::int64_t end, const std::vector<std::pair<std::int32_t, Blocks>>& lists,
                int overlappedId = -1) {
        // The reply has to be scripted before the selection, since selecting is what sends the
        // question. The default overlapped id of -1 leaves the choice of list to the model.
        AnswerAllPeriod(AllPeriod(start, end, "1", lists));
        model->setSelectedChannel("d1", "1", overlappedId, 0);
        Settle();
    }
    // A missing list and an empty one both come back empty here. Tests that must tell them apart
    // compare cachedTimeline with nullptr themselves.
    Blocks Cached(int overlappedId) const {
        const auto* blocks = model->cachedTimeline("d1", "1", overlappedId);
        return blocks ? *blocks : Blocks{};
    }
    // Runs the timer's handler directly instead of waiting a minute. A reload is a chain: the
    // period is asked first, and its answer may lead to a question for the tail or the whole
    // period, hence the second Settle.
    void Tick() {
        model->onTimelineReloadTimerTimeout();
        Settle();
        Settle();
    }

    std::unique_ptr<MediaControlModel> model;
    Blocks shown;
    int updates = 0;
};

// Noon on 29 March minus one local day is noon on 28 March, which is 23 hours earlier, so
// subtracting a fixed 24 hours would give 11:00. The expected values hold when the tests run in a
// time zone with that clock change.
TEST_F(MediaControlModelTest, ResetKeepsTheLastLocalDayAcrossADaylightSavingChange) {
    // Berlin moves its clocks forward on 29 March 2026: the last local day is 23 hours long.
    const std::int64_t now = Local(2026, 3, 29, 12);
    model->setClock([now] { return now; });
    Select(kStart, kStart + kDay, {{0, MakeBlocks({{kStart, kStart + kHour}})}});
    ASSERT_NE(model->reloadTimer(), nullptr);
    EXPECT_EQ(model->reloadTimer()->interval(), 60000);
    EXPECT_TRUE(model->reloadTimer()->isActive());

    QSignalSpy range(model.get(), &MediaControlModel::visibleTimeRangeChanged);
    // An empty channel id counts as no selection even though a device is named: the device id is
    // cleared, the reload timer goes away, and an empty list is announced.
    model->setSelectedChannel("d1", "", -1, 0);
    EXPECT_EQ(model->recordingEndTime(), static_cast<qulonglong>(now));
    EXPECT_EQ(model->recordingStartTime(), static_cast<qulonglong>(Local(2026, 3, 28, 12)));
    EXPECT_EQ(model->visibleTimeRange(), static_cast<qulonglong>(23 * kHour));
    EXPECT_EQ(range.count(), 1);
    EXPECT_EQ(model->reloadTimer(), nullptr);
    EXPECT_TRUE(model->selectedDeviceID().isEmpty());
    EXPECT_TRUE(shown.empty());

    model->getLocalResourceTimeline(nullptr); // no player: nothing to show, so a reset
    EXPECT_EQ(model->recordingStartTime(), static_cast<qulonglong>(Local(2026, 3, 28, 12)));
}

TEST_F(MediaControlModelTest, SelectionChoosesCachedOverlappedListsAndAsksOnlyWithPlaybackRight) {
    const Blocks first = MakeBlocks({{kStart, kStart + kHour}});
    const Blocks second = MakeBlocks({{kStart + 2 * kHour, kStart + 3 * kHour, 0x4}});
    // The lists are given out of order, with an empty one under -1. Left to choose, the model
    // takes id 1, passing over the empty list and the list under 2 that was given before it; the
    // id list comes back sorted.
    Select(kStart, kStart + kDay, {{-1, {}}, {2, second}, {1, first}});
    EXPECT_EQ(model->selectedOverlappedID(), 1);
    EXPECT_EQ(Dump(shown), Dump(first));
    EXPECT_EQ(model->getOverlappedIdList(), (QVariantList{-1, 1, 2}));
    EXPECT_EQ(model->getDefaultOverlappedId("d1", "1"), 1);

    QSignalSpy changed(model.get(), &MediaControlModel::selectedOverlappedIDChanged);
    model->setSelectedOverlappedID(2);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(Dump(shown), Dump(second));

    // An id that is not cached leaves the list empty and the id as asked.
    model->setSelectedChannel("d1", "1", 5, 0);
    Settle();
    EXPECT_EQ(model->selectedOverlappedID(), 5);
    EXPECT_TRUE(shown.empty());

    const std::size_t asked = Service().CallsOf("DeviceGetAllPeriodTimeline").size();
    // Sending the recorder again without the playback right makes the next selection take effect
    // without a question, so the count stays as it was while the channel id still changes.
    SendRecorder(false);
    model->setSelectedChannel("d1", "2", -1, 0);
    Settle();
    EXPECT_EQ(Service().CallsOf("DeviceGetAllPeriodTimeline").size(), asked);
    EXPECT_EQ(model->selectedChannelID(), "2");
    EXPECT_TRUE(shown.empty());
}

// The expected baseTime and monthCount are compared only when sent is true; in the other cases
// their zeros are fillers.
struct AllPeriodCase {
    const char* name;
    const char* device;
    bool searchPeriod;
    std::int64_t currentTime;
    bool sent;
    std::int64_t baseTime;
    std::int32_t monthCount;
};

class AllPeriodRequestTest : public MediaControlModelTest, public ::testing::WithParamInterface<AllPeriodCase> {};

TEST_P(AllPeriodRequestTest, SearchesTheCalendarOnlyWithoutAPeriodSearch) {
    const AllPeriodCase& c = GetParam();
    SendRecorder(true, c.searchPeriod);
    AnswerAllPeriod(AllPeriod(kStart, kStart + kDay, "1", {{0, MakeBlocks({{kStart, kStart + kHour}})}}));
    const std::size_t asked = Service().CallsOf("DeviceGetAllPeriodTimeline").size();
    // No channel has been selected at this point, so the reply can reach the cache without any
    // announcement.
    model->getAllPeriodTimeline(c.device, {"1", "2"}, c.currentTime);
    Settle();
    const auto calls = Service().CallsOf("DeviceGetAllPeriodTimeline");
    // This must stop the test on a mismatch, because calls.back() below needs at least one
    // recorded call.
    ASSERT_EQ(calls.size(), asked + (c.sent ? 1 : 0));
    // A reply for a device that is not selected is cached all the same, and shows nothing.
    EXPECT_EQ(model->cachedTimeline(c.device, "1", 0) != nullptr, c.sent);
    EXPECT_EQ(updates, 0);
    if (c.sent) {
        const auto request =
            std::static_pointer_cast<Device::DeviceGetAllPeriodTimelineRequest>(calls.back().request);
        EXPECT_EQ(request->deviceID, c.device);
        EXPECT_EQ(request->channelIDList, (std::vector<std::string>{"1", "2"}));
        EXPECT_EQ(request->baseTime, c.baseTime);
        EXPECT_EQ(request->monthCount, c.monthCount);
    }
}

// The time passed in has opposite effects: a recorder with period search is asked when it is 0,
// one without is asked when it is set, for three months based on that time. For "d9", which was
// never announced, the question goes out with base time and month count 0, although kStart was
// passed.
INSTANTIATE_TEST_SUITE_P(
    Cases, AllPeriodRequestTest,
    ::testing::Values(AllPeriodCase{"PeriodSearchWithoutATime", "d1", true, 0, true, 0, 0},
                      AllPeriodCase{"PeriodSearchWithATimeAsksNothing", "d1", true, kStart, false, 0, 0},
                      AllPeriodCase{"CalendarSearchWithoutATimeAsksNothing", "d1", false, 0, false, 0, 0},
                      AllPeriodCase{"CalendarSearchOfThreeMonths", "d1", false, kStart, true, kStart, 3},
                      AllPeriodCase{"UnknownDeviceAsBuilt", "d9", false, kStart, true, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct RangeCase {
    const char* name;
    std::int64_t periodLength;
    std::vector<std::pair<std::int64_t, std::int64_t>> steps; // start delta, range delta
    std::int64_t startOffset; // expected start minus the period's start
    std::int64_t range;
};

class VisibleRangeTest : public MediaControlModelTest, public ::testing::WithParamInterface<RangeCase> {};

// The steps are changes relative to the current window, applied one after another, so a later step
// starts from what clamping left of the earlier one.
TEST_P(VisibleRangeTest, MovesAndZoomsWithinThePeriod) {
    const RangeCase& c = GetParam();
    // The clock must lie beyond the longest period used, 800 days, so that the initial last-day
    // window falls after every period. The empty selection that follows lays out the window again
    // under this clock.
    model->setClock([] { return kStart + 1000 * kDay; });
    model->setSelectedChannel("", "");
    Select(kStart, kStart + c.periodLength, {{0, {}}});
    // The last day before the clock lies after the period: both ends come to the period's.
    ASSERT_EQ(model->visibleStartTime(), static_cast<qulonglong>(kStart));
    ASSERT_EQ(model->visibleEndTime(), static_cast<qulonglong>(kStart + c.periodLength));
    for (const auto& [startDelta, rangeDelta] : c.steps) {
        model->setVisibleTimeRange(startDelta, rangeDelta);
    }
    EXPECT_EQ(static_cast<std::int64_t>(model->visibleStartTime()) - kStart, c.startOffset);
    EXPECT_EQ(static_cast<std::int64_t>(model->visibleTimeRange()), c.range);
    EXPECT_EQ(model->visibleEndTime(), model->visibleStartTime() + model->visibleTimeRange());
    EXPECT_EQ(model->calendarStartTime().toMSecsSinceEpoch(), static_cast<qint64>(model->visibleStartTime()));
    EXPECT_EQ(model->calendarEndTime().toMSecsSinceEpoch(), static_cast<qint64>(model->visibleEndTime()));
}

// A range is held between 10 seconds and the shorter of a year and the period. Shrinking to 12 h
// and moving the start by 20 h puts the end at 32 h, 8 h past the period, so the window slides
// back to a start of 12 h. With a period of 5000 ms the 10000 ms floor wins: the end stays at the
// period's end and the start lands at -5000.
INSTANTIATE_TEST_SUITE_P(
    Cases, VisibleRangeTest,
    ::testing::Values(RangeCase{"FloorOfTenSeconds", kDay, {{0, -1000000000000LL}}, 0, 10000},
                      RangeCase{"CeilingOfOneYear", 800 * kDay, {{0, 0}}, 0, 365 * kDay},
                      RangeCase{"CeilingOfThePeriod", kDay, {{0, 10 * kDay}}, 0, kDay},
                      RangeCase{"StartRaisedToThePeriodStart", kDay, {{0, -12 * kHour}, {-3 * kHour, kHour}}, 0,
                                13 * kHour},
                      RangeCase{"EndPastThePeriodShiftsLeft", kDay, {{0, -12 * kHour}, {20 * kHour, 0}}, 12 * kHour,
                                12 * kHour},
                      RangeCase{"PeriodShorterThanTheFloor", 5000, {{0, 0}}, -5000, 10000}),
    [](const auto& info) { return std::string(info.param.name); });

// A period counts as real only when it has a start and its end is not before that start; the cases
// cover each way of breaking this, plus one valid period.
struct PeriodCase {
    const char* name;
    std::int64_t start;
    std::int64_t end;
    bool lastDay; // laid out over the last day up to now rather than the answered period
};

class RecordingPeriodTest : public MediaControlModelTest, public ::testing::WithParamInterface<PeriodCase> {};

// A recorder without recordings answers a period of 0 to 0: its timeline, and the times a
// bookmark or an export take from it, must not fall back to 1970.
TEST_P(RecordingPeriodTest, AnEmptyPeriodKeepsTheLastDay) {
    const PeriodCase& c = GetParam();
    const std::int64_t now = kStart + 10 * kDay;
    model->setClock([now] { return now; });
    model->setSelectedChannel("", "");
    const qulonglong dayStart = static_cast<qulonglong>(now - kDay); // no clock change near 11 March
    const qulonglong start = c.lastDay ? dayStart : static_cast<qulonglong>(c.start);
    const qulonglong end = c.lastDay ? static_cast<qulonglong>(now) : static_cast<qulonglong>(c.end);

    // Shared by both arrival paths. Besides the two recording ends it checks that the visible
    // window lies inside them and is not empty, since a window left over from the earlier period
    // would lie outside.
    const auto expectPeriod = [&] {
        EXPECT_EQ(model->recordingStartTime(), start);
        EXPECT_EQ(model->recordingEndTime(), end);
        EXPECT_GE(model->visibleStartTime(), start);
        EXPECT_LE(model->visibleEndTime(), end);
        EXPECT_GT(model->visibleEndTime(), model->visibleStartTime());
        EXPECT_GE(model->calendarStartTime().toMSecsSinceEpoch(), static_cast<qint64>(start));
    };
    // Both ways a period arrives: the periodic reload of a selection, then an all-period answer.
    Select(kStart - kDay, kStart + 2 * kDay, {{0, {}}});
    AnswerPeriod(c.start, c.end);
    Tick();
    expectPeriod();

    AnswerAllPeriod(AllPeriod(c.start, c.end, "1", {{0, {}}}));
    model->getAllPeriodTimeline("d1", {"1"}, 0);
    Settle();
    expectPeriod();
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordingPeriodTest,
                         ::testing::Values(PeriodCase{"NoRecordings", 0, 0, true},
                                           PeriodCase{"NoStart", 0, kStart + kDay, true},
                                           PeriodCase{"EndBeforeStart", kStart + kDay, kStart, true},
                                           PeriodCase{"ARealPeriodStands", kStart, kStart + kDay, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the end moves: start and range keep their values, so after this write the end is no longer
// start plus range, unlike after setVisibleTimeRange. The calendar's end is announced once, and
// the start's signal does not fire.
TEST_F(MediaControlModelTest, WritingAVisibleEndStoresItUnclampedAndTellsTheCalendar) {
    Select(kStart, kStart + kDay, {{0, {}}});
    QSignalSpy start(model.get(), &MediaControlModel::visibleStartTimeChanged);
    QSignalSpy calendar(model.get(), &MediaControlModel::calendarEndTimeChanged);
    const qulonglong range = model->visibleTimeRange();
    model->setProperty("visibleEndTime", QVariant::fromValue<qulonglong>(kStart + 5 * kDay));
    EXPECT_EQ(model->visibleEndTime(), static_cast<qulonglong>(kStart + 5 * kDay));
    EXPECT_EQ(model->visibleTimeRange(), range);
    EXPECT_EQ(calendar.count(), 1);
    EXPECT_EQ(start.count(), 0);
}

// Computed at start-up from kStart, so it has to stay below it in this file.
const std::int64_t kEnd = kStart + kDay;

// The lists in reply may carry a different overlapped id from the cached one, which tests that a
// tail is merged by id. The case expects merged to equal cached when nothing may change.
struct TailCase {
    const char* name;
    Blocks cached;                                       // overlapped id 0
    std::vector<std::pair<std::int32_t, Blocks>> reply;  // the tail's lists
    std::int64_t fromDate;
    Blocks merged;
};

class TailMergeTest : public MediaControlModelTest, public ::testing::WithParamInterface<TailCase> {};

TEST_P(TailMergeTest, MergesTheTailIntoItsOwnList) {
    const TailCase& c = GetParam();
    // A second list under id 1 that no case may alter, even when the reply holds blocks for that
    // id.
    const Blocks other = MakeBlocks({{kStart, kEnd - kMinute}});
    Select(kStart, kEnd, {{0, c.cached}, {1, other}});
    ASSERT_EQ(model->selectedOverlappedID(), 0);

    // The period's end moves on by ten minutes. This change is what makes the tick ask for a tail,
    // and the new end becomes the request's toDate.
    AnswerPeriod(kStart, kEnd + 10 * kMinute);
    AnswerTimeline(c.reply);
    const std::size_t asked = Service().CallsOf("DeviceGetTimeline").size();
    const int before = updates;
    Tick();
    const auto calls = Service().CallsOf("DeviceGetTimeline");
    ASSERT_EQ(calls.size(), asked + 1);
    const auto request = std::static_pointer_cast<Device::DeviceGetTimelineRequest>(calls.back().request);
    EXPECT_EQ(request->fromDate, c.fromDate);
    EXPECT_EQ(request->toDate, kEnd + 10 * kMinute);
    EXPECT_EQ(request->overlappedID, 0);
    EXPECT_EQ(request->channelIDList, std::vector<std::string>{"1"});
    EXPECT_EQ(model->recordingEndTime(), static_cast<qulonglong>(kEnd + 10 * kMinute));

    EXPECT_EQ(Dump(Cached(0)), Dump(c.merged));
    EXPECT_EQ(Dump(Cached(1)), Dump(other));
    // An announcement is expected only if the merge changed the list, so a reply with nothing for
    // the selected list must leave the display alone.
    const bool mergedAny = Dump(c.merged) != Dump(c.cached);
    EXPECT_EQ(updates - before, mergedAny ? 1 : 0);
    if (mergedAny) {
        EXPECT_EQ(Dump(shown), Dump(c.merged));
    }
}

// The tail starts at the later of the last block's end and one minute before the old period end: a
// block ending 30 s before gives kEnd - 30000, one ending 90 s before gives kEnd - 60000. A normal
// tail that touches or overlaps the last normal block lengthens it, even when an event block lies
// after it in the list. Event blocks, and normal ones after a gap, are added at the end.
INSTANTIATE_TEST_SUITE_P(
    Cases, TailMergeTest,
    ::testing::Values(
        TailCase{"NormalTailExtendsTheLastNormalBlock",
                 MakeBlocks({{kStart, kEnd - 30000}}),
                 {{0, MakeBlocks({{kEnd - 30000, kEnd + 10 * kMinute}})}},
                 kEnd - 30000,
                 MakeBlocks({{kStart, kEnd + 10 * kMinute}})},
        TailCase{"EventTailIsAppended",
                 MakeBlocks({{kStart, kEnd - 30000}}),
                 {{0, MakeBlocks({{kEnd - 30000, kEnd + kMinute, 0x4}})}},
                 kEnd - 30000,
                 MakeBlocks({{kStart, kEnd - 30000}, {kEnd - 30000, kEnd + kMinute, 0x4}})},
        TailCase{"NormalTailAfterAGapIsAppended",
                 MakeBlocks({{kStart, kEnd - 30000}}),
                 {{0, MakeBlocks({{kEnd + kMinute, kEnd + 2 * kMinute}})}},
                 kEnd - 30000,
                 MakeBlocks({{kStart, kEnd - 30000}, {kEnd + kMinute, kEnd + 2 * kMinute}})},
        TailCase{"NormalTailReachesPastAnEventToTheLastNormalBlock",
                 MakeBlocks({{kStart, kEnd - 2 * kMinute}, {kEnd - 2 * kMinute, kEnd - 90000, 0x4}}),
                 {{0, MakeBlocks({{kEnd - 3 * kMinute, kEnd + kMinute}})}},
                 kEnd - kMinute,
                 MakeBlocks({{kStart, kEnd + kMinute}, {kEnd - 2 * kMinute, kEnd - 90000, 0x4}})},
        TailCase{"EmptyListAsksFromAMinuteBeforeTheOldEnd",
                 {},
                 {{0, MakeBlocks({{kEnd, kEnd + kMinute}})}},
                 kEnd - kMinute,
                 MakeBlocks({{kEnd, kEnd + kMinute}})},
        TailCase{"AnotherOverlappedListIsNotMergedIn",
                 MakeBlocks({{kStart, kEnd - 30000}}),
                 {{1, MakeBlocks({{kEnd, kEnd + 5 * kMinute}})}},
                 kEnd - 30000,
                 MakeBlocks({{kStart, kEnd - 30000}})}),
    [](const auto& info) { return std::string(info.param.name); });

// An unchanged period means a tick stops after the period question. A forced reload skips that
// comparison and also the one-minute limit: its tail starts at the last block's end, here two
// minutes before the period's end.
TEST_F(MediaControlModelTest, ReloadAsksForTheTailOnlyWhenThePeriodChangedUnlessForced) {
    Select(kStart, kEnd, {{0, MakeBlocks({{kStart, kEnd - 2 * kMinute}})}});
    AnswerPeriod(kStart, kEnd);
    AnswerTimeline({});
    const std::size_t asked = Service().CallsOf("DeviceGetTimeline").size();
    Tick();
    EXPECT_EQ(Service().CallsOf("DeviceGetTimeline").size(), asked);

    // Selecting the cached channel again reloads by force, from the end of its last block.
    model->setSelectedChannel("d1", "1", -1, 0);
    Settle();
    Settle();
    const auto calls = Service().CallsOf("DeviceGetTimeline");
    ASSERT_EQ(calls.size(), asked + 1);
    EXPECT_EQ(std::static_pointer_cast<Device::DeviceGetTimelineRequest>(calls.back().request)->fromDate,
              kEnd - 2 * kMinute);
}

// Recordings that appear after the channel was selected reach its timeline at the next tick:
// the whole period is asked again wherever a tail could not find them.
struct AppearingCase {
    // For the failed first answer, knownStart and known are not used to select; the 0 merely
    // scripts an empty period.
    const char* name;
    bool allPeriodAnswered;      // false: the first all-period question failed
    std::int64_t knownStart;     // the known period's start, 0 for an empty recorder
    std::vector<std::pair<std::int32_t, Blocks>> known;
};

class AppearingRecordingsTest : public MediaControlModelTest, public ::testing::WithParamInterface<AppearingCase> {};

TEST_P(AppearingRecordingsTest, ShowOnTheTimelineAtTheNextTick) {
    const AppearingCase& c = GetParam();
    if (c.allPeriodAnswered) {
        Select(c.knownStart, c.knownStart == 0 ? 0 : kEnd, c.known);
    } else {
        // No all-period answer is scripted in this branch, so the failure set in SetUp still
        // applies when the channel is selected.
        model->setSelectedChannel("d1", "1", -1, 0);
        Settle();
    }
    const Blocks before = shown;
    // Unchanged, nothing is asked again.
    AnswerPeriod(c.knownStart, c.knownStart == 0 ? 0 : kEnd);
    const std::size_t asked = Service().CallsOf("DeviceGetAllPeriodTimeline").size();
    // The no-change check needs a period the model already knows, so it is left out when the first
    // question failed.
    if (c.allPeriodAnswered) {
        Tick();
        EXPECT_EQ(Service().CallsOf("DeviceGetAllPeriodTimeline").size(), asked);
    }

    // The first block lies in the opening half hour of the period. A tail asked from near the
    // period's end would miss it, so a full match of the shown list proves that the whole period
    // was fetched.
    const Blocks recorded = MakeBlocks({{kStart, kStart + 30 * kMinute}, {kStart + kHour, kEnd - kMinute}});
    AnswerPeriod(kStart, kEnd);
    AnswerAllPeriod(AllPeriod(kStart, kEnd, "1", {{0, recorded}}));
    Tick();
    EXPECT_GT(Service().CallsOf("DeviceGetAllPeriodTimeline").size(), asked);
    EXPECT_EQ(Dump(shown), Dump(recorded)) << "shown before: " << Dump(before);
    EXPECT_EQ(model->selectedOverlappedID(), 0);
    EXPECT_EQ(model->recordingStartTime(), static_cast<qulonglong>(kStart));
}

// In the last case the known period starts at kStart + 1 h and the new one an hour earlier, with
// the same end. The change is at the front, so looking at the end alone would not notice it.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppearingRecordingsTest,
    ::testing::Values(AppearingCase{"ARecorderThatWasEmpty", true, 0, {{-1, {}}}},
                      AppearingCase{"AFailedFirstAnswer", false, 0, {}},
                      AppearingCase{"OlderThanTheKnownOnes", true, kStart + kHour,
                                    {{0, MakeBlocks({{kStart + kHour, kEnd - kMinute}})}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A recording NVR moves its period every minute. The whole period is fetched again at every
// such tick only while the channel has no recording at all; a selected overlapped list that
// the recorder does not report is fetched again once per selection, and then only the period
// follows.
struct RefetchCase {
    const char* name;
    std::vector<std::pair<std::int32_t, Blocks>> known;
    int overlappedId;
    int refetches;  // over three ticks, each with a later period end
};

class RefetchTest : public MediaControlModelTest, public ::testing::WithParamInterface<RefetchCase> {};

TEST_P(RefetchTest, TheWholePeriodIsFetchedAgainOnlyWhereATailCannotServe) {
    const RefetchCase& c = GetParam();
    Select(kStart, kEnd, c.known, c.overlappedId);
    const std::size_t asked = Service().CallsOf("DeviceGetAllPeriodTimeline").size();
    // Every tick moves the period's end by another minute, so none of them can be skipped as
    // unchanged. The all-period reply repeats the known lists, so a fetch never cures the
    // condition that caused it.
    for (int tick = 1; tick <= 3; ++tick) {
        AnswerPeriod(kStart, kEnd + tick * kMinute);
        AnswerAllPeriod(AllPeriod(kStart, kEnd + tick * kMinute, "1", c.known));
        Tick();
        EXPECT_EQ(model->recordingEndTime(), static_cast<qulonglong>(kEnd + tick * kMinute)) << "tick " << tick;
    }
    // The count is taken relative to asked, which excludes the fetch made by the selection itself.
    EXPECT_EQ(Service().CallsOf("DeviceGetAllPeriodTimeline").size() - asked, static_cast<std::size_t>(c.refetches));
    // A new selection may fetch it once more.
    model->setSelectedChannel("d1", "1", c.overlappedId, 0);
    Settle();
    Settle();
    EXPECT_EQ(Service().CallsOf("DeviceGetAllPeriodTimeline").size() - asked, static_cast<std::size_t>(c.refetches + 1));
}

// Id 2 is not among the reported lists 0 and 1, so one fetch is spent on it and the later ticks
// just follow the period. An empty list under -1 means the channel has no recordings yet, and all
// three ticks fetch again.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefetchTest,
    ::testing::Values(RefetchCase{"AnOverlappedListTheRecorderDoesNotReport",
                                  {{0, MakeBlocks({{kStart, kEnd - kMinute}})}, {1, MakeBlocks({{kStart, kEnd}})}},
                                  2,
                                  1},
                      RefetchCase{"AChannelStillWithoutRecordings", {{-1, {}}}, -1, 3}),
    [](const auto& info) { return std::string(info.param.name); });

struct LateCase {
    const char* name;
    bool disconnect;
    bool reconnect;     // the Connected status that follows fetches the whole period again
    bool newerAllPeriod;
};

class LateTailTest : public MediaControlModelTest, public ::testing::WithParamInterface<LateCase> {};

// The tail's reply is held back while the list it was meant for is removed or replaced. In two of
// the cases a list with the same id is cached again by then, so finding the id is not enough to
// accept the tail.
TEST_P(LateTailTest, ATailWhoseListIsGoneIsDropped) {
    const LateCase& c = GetParam();
    Select(kStart, kEnd, {{0, MakeBlocks({{kStart, kEnd - 30000}})}});
    AnswerPeriod(kStart, kEnd + 10 * kMinute);
    // The reply holds both a normal block that would lengthen the list and an event that would be
    // appended, so a wrongful merge would show in the comparison.
    AnswerTimeline({{0, MakeBlocks({{kEnd - 30000, kEnd + 10 * kMinute}, {kEnd + kMinute, kEnd + 2 * kMinute, 0x4}})}});
    Service().Hold("DeviceGetTimeline");
    const std::size_t asked = Service().CallsOf("DeviceGetTimeline").size();
    Tick();
    // The request must have reached the service before the state changes below; otherwise the tail
    // might be asked after the disconnect, and nothing late would be tested.
    ASSERT_TRUE(Service().WaitCalls("DeviceGetTimeline", asked + 1));

    const Blocks fresh = MakeBlocks({{kStart, kEnd + 5 * kMinute}});
    // Scripted ahead of the status events because the Connected status triggers this question by
    // itself. Its block ends at kEnd + 5 min, short of the tail's 10 min, so the two results
    // cannot be confused.
    AnswerAllPeriod(AllPeriod(kStart, kEnd + 5 * kMinute, "1", {{0, fresh}}));
    if (c.disconnect) {
        ScriptedBridge::Send(StatusOf("d1", Device::DisconnectedWithError));
        Settle();
        EXPECT_EQ(model->cachedTimeline("d1", "1", 0), nullptr);
        EXPECT_TRUE(shown.empty());
    }
    if (c.reconnect) {
        ScriptedBridge::Send(StatusOf("d1", Device::Connected));
        Settle();
        Settle();
    }
    if (c.newerAllPeriod) {
        model->getAllPeriodTimeline("d1", {"1"}, 0);
        Settle();
    }
    const Blocks expected = c.reconnect || c.newerAllPeriod ? fresh : Blocks{};
    // Read after the disconnect and the newer replies have been handled, so that any further
    // announcement could only follow from releasing the tail.
    const int before = updates;
    EXPECT_EQ(Service().ReleaseHeld("DeviceGetTimeline"), 1u);
    Settle();
    EXPECT_EQ(Dump(Cached(0)), Dump(expected));
    EXPECT_EQ(updates, before);
}

INSTANTIATE_TEST_SUITE_P(Cases, LateTailTest,
                         ::testing::Values(LateCase{"AfterADisconnect", true, false, false},
                                           LateCase{"AfterADisconnectAndReconnect", true, true, false},
                                           LateCase{"AfterANewerAllPeriodReply", false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LiveCase {
    const char* name;
    std::int64_t current; // offset from kStart
    int overlappedId;
    std::int64_t expected; // offset from kStart
};

class LiveToPlaybackTest : public MediaControlModelTest, public ::testing::WithParamInterface<LiveCase> {};

// Both the current time and the result are absolute; the cases hold offsets from kStart. The gap
// from 10 to 20 minutes between the two blocks is what the cases play on.
TEST_P(LiveToPlaybackTest, StartsFiveMinutesBackOrBeforeTheLastBlockEnd) {
    const LiveCase& c = GetParam();
    Select(kStart, kEnd,
           {{0, MakeBlocks({{kStart, kStart + 10 * kMinute}, {kStart + 20 * kMinute, kStart + 30 * kMinute}})}});
    EXPECT_EQ(model->getLiveToPlaybackTime("d1", "1", c.overlappedId, kStart + c.current), kStart + c.expected);
}

// The time five minutes back is kept if it lies in a block or exactly on its end: 15 min gives 10.
// From 20 min it falls at 15, in the gap, so the result is five minutes before the previous
// block's end, 10 - 5 = 5; from 60 min it is 30 - 5 = 25. With no earlier block, or no cached
// list, the plain five minutes back stands, even before the first recording.
INSTANTIATE_TEST_SUITE_P(
    Cases, LiveToPlaybackTest,
    ::testing::Values(LiveCase{"InsideABlock", 10 * kMinute, 0, 5 * kMinute},
                      LiveCase{"AtABlockEnd", 15 * kMinute, 0, 10 * kMinute},
                      LiveCase{"InAGap", 20 * kMinute, 0, 5 * kMinute},
                      LiveCase{"AfterTheLastBlock", 60 * kMinute, 0, 25 * kMinute},
                      LiveCase{"BeforeTheFirstBlock", kMinute, 0, -4 * kMinute},
                      LiveCase{"NoCachedList", 20 * kMinute, 3, 15 * kMinute}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Vantora::Test::MediaController
