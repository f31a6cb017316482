#include "CgiValue.h"
#include "DeviceOperationHarness.h"

#include <gtest/gtest.h>

#include <set>

// The all-period timeline against the recorder simulator's recording store.
namespace {

using namespace Vantora;
using namespace Vantora::Device;
using Vantora::Test::OperationHarness;

constexpr std::int64_t kApril = 1711929600; // 2024-04-01T00:00:00Z, in seconds

std::shared_ptr<DeviceGetAllPeriodTimelineRequest> AllPeriod(std::vector<std::string> channels,
                                                            std::int64_t baseTime = 0, int monthCount = 3) {
    auto request = std::make_shared<DeviceGetAllPeriodTimelineRequest>();
    request->deviceID = "dev-ops";
    request->channelIDList = std::move(channels);
    request->baseTime = baseTime;
    request->monthCount = monthCount;
    return request;
}

std::shared_ptr<DeviceGetAllPeriodTimelineResponse> As(const std::shared_ptr<ResponseBase>& r) {
    return std::static_pointer_cast<DeviceGetAllPeriodTimelineResponse>(r);
}

// The FromDate of each timeline request the device answered.
std::vector<std::string> TimelineStarts(const OperationHarness& h) {
    std::vector<std::string> out;
    for (const auto& target : h.Targets()) {
        if (target.find("msubmenu=timeline") == std::string::npos) {
            continue;
        }
        const auto at = target.find("FromDate=") + 9;
        out.push_back(target.substr(at, target.find('&', at) - at));
    }
    return out;
}

// Ascending; the places where a span comes twice in a row (a following page repeats the
// span the page before ended on).
std::vector<std::size_t> ExpectAscending(const std::vector<ChannelTimeline>& spans) {
    std::vector<std::size_t> repeats;
    for (std::size_t i = 1; i < spans.size(); ++i) {
        const auto& a = spans[i - 1];
        const auto& b = spans[i];
        if (a.startTime == b.startTime && a.endTime == b.endTime && a.type == b.type) {
            repeats.push_back(i);
        } else {
            EXPECT_LT(a.startTime, b.startTime) << "at " << i;
        }
    }
    return repeats;
}

class AllPeriodTimeline : public ::testing::Test {
protected:
    void Start(bool searchPeriod = true) {
        RecorderSim::SimConfig config;
        config.channels = 4;
        h = std::make_unique<OperationHarness>(config);
        ASSERT_TRUE(h->started);
        device().SetSearchPeriod(searchPeriod);
        ASSERT_TRUE(h->Connect());
        h->sim->clearRequestLog();
    }
    RecorderSim::DeviceOperations& device() { return h->sim->operations(); }

    std::unique_ptr<OperationHarness> h;
};

TEST_F(AllPeriodTimeline, PagesThroughTwelveThousandRecordingsAndEnds) {
    Start();
    // 50 s recordings, one a minute: pages of 5000 end inside the period.
    device().AddRecordingSeries(0, 0, kApril, 50, 60, 12000, {"Normal", "MotionDetection"});
    const auto answer = As(h->Call(&IDeviceClient::DeviceGetAllPeriodTimeline, AllPeriod({"1"})));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->errorCode, NoError);
    EXPECT_EQ(answer->startTime, kApril * 1000);
    EXPECT_EQ(answer->endTime, (kApril + 11999 * 60 + 50) * 1000);
    EXPECT_EQ(answer->overlappedIDList, (std::vector<std::int32_t>{0}));
    const auto& spans = answer->channelTimelines.at("1").at(0);
    // The span each following page repeats at its start is kept as it comes: there twice.
    ASSERT_EQ(spans.size(), 12002u);
    EXPECT_EQ(ExpectAscending(spans), (std::vector<std::size_t>{5000, 10000}));
    EXPECT_EQ(spans.back().endTime, answer->endTime);
    // Each page starts where the page before it ended.
    EXPECT_EQ(TimelineStarts(*h), (std::vector<std::string>{toIsoUtcText(kApril * 1000),
                                                            toIsoUtcText((kApril + 4999 * 60 + 50) * 1000),
                                                            toIsoUtcText((kApril + 9998 * 60 + 50) * 1000)}));
    EXPECT_EQ(h->boxes.front()->Count(), 1u);
}

TEST_F(AllPeriodTimeline, StopsPagingThatMakesNoProgress) {
    Start();
    device().AddRecordingSeries(0, 0, kApril, 50, 60, 6000);
    device().SetTimelineIgnoresFromDate(true); // every page is the first one again
    const auto answer = As(h->Call(&IDeviceClient::DeviceGetAllPeriodTimeline, AllPeriod({"1"})));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->errorCode, NoError);
    // The second page, the first one again, is kept; no third is asked.
    const auto& spans = answer->channelTimelines.at("1").at(0);
    ASSERT_EQ(spans.size(), 10000u);
    EXPECT_EQ(spans[5000].startTime, spans[0].startTime);
    EXPECT_EQ(TimelineStarts(*h).size(), 2u);
}

TEST_F(AllPeriodTimeline, AsksEveryOverlappedIdAndChannelInOrder) {
    Start();
    for (int channel = 0; channel < 3; ++channel) {
        device().AddRecording(channel, 1, {kApril + channel * 100, kApril + channel * 100 + 10, "Normal"});
        device().AddRecording(channel, 2, {kApril + 5000 + channel, kApril + 5010 + channel, "Manual"});
    }
    const auto answer = As(h->Call(&IDeviceClient::DeviceGetAllPeriodTimeline, AllPeriod({"1", "2", "3"})));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->errorCode, NoError);
    std::vector<std::string> order;
    for (const auto& target : h->Targets()) {
        const auto id = target.find("OverlappedID=");
        if (id != std::string::npos) {
            order.push_back(target.substr(id, target.size() - id));
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"OverlappedID=1&ChannelIDList=0", "OverlappedID=1&ChannelIDList=1",
                                               "OverlappedID=1&ChannelIDList=2", "OverlappedID=2&ChannelIDList=0",
                                               "OverlappedID=2&ChannelIDList=1", "OverlappedID=2&ChannelIDList=2"}));
    for (const char* channel : {"1", "2", "3"}) {
        EXPECT_EQ(answer->channelTimelines.at(channel).at(1).size(), 1u) << channel;
        EXPECT_EQ(answer->channelTimelines.at(channel).at(2).size(), 1u) << channel;
    }
}

// A failing timeline request is dropped: its channel keeps what earlier pages gave, the
// channels after it are still asked, and the answer is a success.
TEST_F(AllPeriodTimeline, AFailingTimelineRequestIsDroppedAndTheChainGoesOn) {
    struct Case {
        const char* name;
        int refusedChannel;         // 0-based; -1 none
        std::size_t refusedRequest; // from 1; 0 none
        std::size_t firstChannelSpans;
        std::size_t requests;
    };
    // The first channel's 6000 recordings come in two pages, the second repeating the span
    // the first ended on; the second and third channels have one each.
    const Case cases[] = {
        {"the second channel's request", 1, 0, 6001, 4},
        {"the first channel's second page", -1, 2, 5000, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        device().AddRecordingSeries(0, 0, kApril, 50, 60, 6000);
        device().AddRecording(1, 0, {kApril + 120, kApril + 180, "Normal"});
        device().AddRecording(2, 0, {kApril + 240, kApril + 300, "Normal"});
        device().SetTimelineRefusedChannel(c.refusedChannel);
        device().SetTimelineRefusedRequest(c.refusedRequest);
        const auto answer = As(h->Call(&IDeviceClient::DeviceGetAllPeriodTimeline, AllPeriod({"1", "2", "3"})));
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->errorCode, NoError);
        EXPECT_EQ(answer->channelTimelines.at("1").at(0).size(), c.firstChannelSpans);
        EXPECT_EQ(answer->channelTimelines.count("2"), c.refusedChannel == 1 ? 0u : 1u);
        EXPECT_EQ(answer->channelTimelines.at("3").at(0).size(), 1u);
        EXPECT_EQ(TimelineStarts(*h).size(), c.requests);
        EXPECT_EQ(h->boxes.front()->Count(), 1u);
    }
}

TEST_F(AllPeriodTimeline, NoRecordingsAnswerEmptyListsUnderNoOverlappedId) {
    Start();
    const auto answer = As(h->Call(&IDeviceClient::DeviceGetAllPeriodTimeline, AllPeriod({"1", "2"})));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->errorCode, NoError);
    EXPECT_EQ(answer->startTime, 0);
    EXPECT_TRUE(answer->overlappedIDList.empty());
    for (const char* channel : {"1", "2"}) {
        ASSERT_EQ(answer->channelTimelines.at(channel).size(), 1u);
        EXPECT_TRUE(answer->channelTimelines.at(channel).at(-1).empty());
    }
    EXPECT_TRUE(TimelineStarts(*h).empty());
}

TEST_F(AllPeriodTimeline, PeriodFailureEndsTheChain) {
    Start();
    ASSERT_TRUE(h->sim->setFault("ng-step=recording/searchrecordingperiod:702"));
    const auto answer = As(h->Call(&IDeviceClient::DeviceGetAllPeriodTimeline, AllPeriod({"1"})));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->errorCode, SystemMenuUsed);
    EXPECT_EQ(h->Targets().size(), 1u); // no calendar search is tried instead
}

TEST_F(AllPeriodTimeline, CalendarRoadSearchesMonthsBackAndWidensThePeriod) {
    Start(false); // a recorder that offers no recording-period search
    const std::int64_t feb3 = 1706918400;  // 2024-02-03T00:00:00Z
    const std::int64_t feb10 = 1707523200; // 2024-02-10T00:00:00Z
    const std::int64_t mar3 = 1709424000;  // 2024-03-03T00:00:00Z
    device().AddRecording(0, 0, {feb10 + 3600, feb10 + 7200, "Normal"});
    device().AddRecording(0, 0, {mar3 + 3600, mar3 + 7200, "Normal"});
    device().AddRecording(1, 0, {feb3 + 60, feb3 + 120, "Normal"});

    const auto missing = As(h->Call(&IDeviceClient::DeviceGetAllPeriodTimeline, AllPeriod({"1", "2"}, 0)));
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->errorCode, InvalidRequest);
    EXPECT_TRUE(h->Targets().empty());

    const std::int64_t mar31 = 1711886400000; // 2024-03-31T12:00:00Z
    const auto answer = As(h->Call(&IDeviceClient::DeviceGetAllPeriodTimeline, AllPeriod({"1", "2"}, mar31, 3)));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->errorCode, NoError);
    EXPECT_EQ(answer->startTime, feb3 * 1000);
    EXPECT_EQ(answer->endTime, (mar3 + 86400) * 1000 - 1);
    std::vector<std::string> months;
    for (const auto& target : h->Targets()) {
        const auto at = target.find("Month=");
        if (at != std::string::npos) {
            months.push_back(target.substr(at + 6, 7));
        }
    }
    EXPECT_EQ(months, (std::vector<std::string>{"2024-03", "2024-02", "2024-01"}));
    EXPECT_EQ(answer->channelTimelines.at("1").at(0).size(), 2u);
    EXPECT_EQ(answer->channelTimelines.at("2").at(0).size(), 1u);
}

TEST(AllPeriodCalendar, MonthWidensThePeriodByItsRecordedDays) {
    const std::int64_t april = kApril * 1000; // 30 days
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::vector<int>>> days; // channel -> recorded days
        std::int64_t start;
        std::int64_t end;
        std::int64_t expectedStart;
        std::int64_t expectedEnd;
    } cases[] = {
        {"earliest and latest over channels", {{"1", {10, 12}}, {"2", {3}}}, 0, 0, april + 2 * 86400000,
         april + 12 * 86400000 - 1},
        {"day 31 of a 30-day month is passed over", {{"1", {31}}}, 0, 0, 0, 0},
        {"a month without recordings changes nothing", {}, 5, 9, 5, 9},
        {"a later month keeps the earlier start", {{"1", {1}}}, april - 86400000, 0, april - 86400000,
         april + 86400000 - 1},
    };
    for (const auto& c : cases) {
        DeviceCalendarSearchResponse calendar;
        for (const auto& [channel, days] : c.days) {
            RecordedDays marked{};
            for (const int day : days) {
                marked[day - 1] = true;
            }
            calendar.channelRecordedDays[channel] = marked;
        }
        calendar.recordedDays.fill(true); // the device-wide days are not read
        DeviceGetAllPeriodTimelineResponse response;
        response.startTime = c.start;
        response.endTime = c.end;
        VxapiDeviceClientImpl::updateRecordingPeriodFromCalendarSearch(response, calendar, april + 5 * 86400000);
        EXPECT_EQ(response.startTime, c.expectedStart) << c.name;
        EXPECT_EQ(response.endTime, c.expectedEnd) << c.name;
    }
}

} // namespace
