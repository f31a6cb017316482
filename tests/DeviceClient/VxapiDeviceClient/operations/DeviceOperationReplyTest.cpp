#include "AutoTrackingCgi.h"
#include "ImageCgi.h"
#include "PtzConfigCgi.h"
#include "RecordingSearchCgi.h"
#include "RecordingType.h"
#include "TestPaths.h"
#include "VideoCgi.h"

#include <gtest/gtest.h>

#include <memory>

// Replies of the device operation commands read from text fixtures, as the device client's
// reply processing runs them: parse, then the command's answer.
namespace {

using namespace Vantora;
using namespace Vantora::Device;

const std::string kPrefix = "[VxapiClient](dev) ";
const std::string kNg702 = "NG\r\nError Code: 702\r\nError Details\r\nMenu in use\r\n";
const std::string kNg604 = "NG\r\nError Code: 604\r\nError Details\r\nBad parameter\r\n";

std::string Fixture(const std::string& name) {
    return Vantora::Test::ReadFile(std::string(VANTORA_TESTDATA_DIR) + "/operations/" + name);
}

template <typename Response>
std::shared_ptr<Response> Answer(BaseCommand& command, const std::string& body,
                                 const std::string& contentType = "text/plain") {
    const auto parsed = command.ParseContent(contentType, body);
    if (!parsed.isSuccess) {
        command.response->errorCode = parsed.errorCode;
        return std::static_pointer_cast<Response>(command.response);
    }
    return std::static_pointer_cast<Response>(command.ProcessPost());
}

template <typename Request>
std::shared_ptr<Request> ChannelRequest(const std::string& channel) {
    auto request = std::make_shared<Request>();
    request->channelID = channel;
    return request;
}

TEST(DeviceOperationReply, DefogViewReadsModeAndLevel) {
    struct Case {
        const char* name;
        std::string body;
        ErrorCode error;
        DefogMode mode;
        int level;
    } cases[] = {
        {"fixture: channel keys only, leading number of the level", Fixture("defog-view.txt"), NoError,
         DefogMode::Manual, 5},
        {"mode alone keeps level 0", "Channel.0.DefogMode=Manual\r\n", NoError, DefogMode::Manual, 0},
        {"level that is no number", "Channel.0.DefogMode=Auto\r\nChannel.0.DefogLevel=high\r\n", NoError,
         DefogMode::Auto, -1},
        {"lower-case mode is not read", "Channel.0.DefogMode=auto\r\n", NoError, DefogMode::Off, 0},
        {"empty reply", "", NoError, DefogMode::Off, 0},
        {"refusal 702", kNg702, SystemMenuUsed, DefogMode::Off, 0},
        {"other refusal keeps the initial values", kNg604, InvalidRequest, DefogMode::Off, 0},
    };
    for (const auto& c : cases) {
        ImageImageEnhancementsView command(kPrefix, ChannelRequest<DeviceGetDefogRequest>("1"));
        const auto answer = Answer<DeviceGetDefogResponse>(command, c.body);
        EXPECT_EQ(answer->errorCode, c.error) << c.name;
        EXPECT_EQ(answer->defogMode, c.mode) << c.name;
        EXPECT_EQ(answer->defogLevel, c.level) << c.name;
    }
}

TEST(DeviceOperationReply, ControlCommandsAnswerAnyTextButARefusal) {
    struct Case {
        const char* body;
        ErrorCode error;
    } cases[] = {{"OK\r\n", NoError}, {"", NoError}, {"NG\nError Code: 702\nError Details\nx\n", SystemMenuUsed},
                 {"NG\r\n", InvalidRequest}};
    for (const auto& c : cases) {
        ImageImageEnhancementsSetDefog command(kPrefix, ChannelRequest<DeviceSetDefogRequest>("1"));
        EXPECT_EQ(Answer<ResponseBase>(command, c.body)->errorCode, c.error) << c.body;
    }
}

TEST(DeviceOperationReply, PresetViewListsPresetsAscendingWithTheLimit) {
    PTZConfigPresetView command(kPrefix, ChannelRequest<DeviceGetPresetRequest>("1"), 128);
    const auto answer = Answer<DeviceGetPresetResponse>(command, Fixture("preset-view.txt"));
    ASSERT_EQ(answer->errorCode, NoError);
    EXPECT_EQ(answer->maxPreset, 128);
    const std::map<std::uint32_t, std::string> expected = {{1, "Home"}, {12, "Gate"}};
    EXPECT_EQ(answer->presets, expected);

    PTZConfigPresetView twice(kPrefix, ChannelRequest<DeviceGetPresetRequest>("1"), 255);
    const auto first = Answer<DeviceGetPresetResponse>(twice, "Channel.0.Preset.2.Name=A\r\nChannel.0.Preset.2.Name=B\r\n");
    EXPECT_EQ(first->presets.at(2), "A");

    PTZConfigPresetView refused(kPrefix, ChannelRequest<DeviceGetPresetRequest>("1"), 255);
    const auto failed = Answer<DeviceGetPresetResponse>(refused, kNg604);
    EXPECT_EQ(failed->errorCode, InvalidRequest);
    EXPECT_EQ(failed->maxPreset, 0);
    EXPECT_TRUE(failed->presets.empty());
}

TEST(DeviceOperationReply, AutoTrackingViewAnswersTheRequestedChannel) {
    struct Case {
        const char* channel;
        ErrorCode error;
        bool enable;
    } cases[] = {
        {"1", NoError, true},         // Channel.0.Enable=True
        {"3", NoError, true},         // Channel..2..Enable: runs of dots are one separator
        {"4", NoError, true},         // "TRUE"
        {"5", NoError, false},        // "1" is not true
        {"6", NoError, false},        // "On" is not true
        {"2", InvalidRequest, false}, // not in the reply
        {"01", InvalidRequest, false},
        {"7", InvalidRequest, false}, // only a Mode key
    };
    const std::string reply = Fixture("autotracking-view.txt");
    for (const auto& c : cases) {
        EventsourcesAutoTrackingView command(kPrefix, ChannelRequest<DeviceGetAutoTrackingRequest>(c.channel));
        const auto answer = Answer<DeviceGetAutoTrackingResponse>(command, reply);
        EXPECT_EQ(answer->errorCode, c.error) << c.channel;
        EXPECT_EQ(answer->enable, c.enable) << c.channel;
    }
}

TEST(DeviceOperationReply, OverlappedIdsDeviceWideAndPerChannel) {
    RecordingOverlappedView command(kPrefix, std::make_shared<DeviceGetOverlappedIdRequest>());
    const auto answer = Answer<DeviceGetOverlappedIdResponse>(command, Fixture("overlapped-view.txt"));
    ASSERT_EQ(answer->errorCode, NoError);
    EXPECT_EQ(answer->overlappedIDList, (std::vector<std::int32_t>{3, 5}));
    const std::unordered_map<std::string, std::vector<std::int32_t>> expected = {{"1", {3, 5}}, {"3", {5}}};
    EXPECT_EQ(answer->channelOverlappedIDList, expected);

    RecordingOverlappedView empty(kPrefix, std::make_shared<DeviceGetOverlappedIdRequest>());
    EXPECT_TRUE(Answer<DeviceGetOverlappedIdResponse>(empty, "OverlappedIDList=\r\n")->overlappedIDList.empty());
}

TEST(DeviceOperationReply, CalendarMarksRecordedDays) {
    RecordingCalendarsearchView command(kPrefix, std::make_shared<DeviceCalendarSearchRequest>());
    const auto answer = Answer<DeviceCalendarSearchResponse>(command, Fixture("calendar-view.txt"));
    ASSERT_EQ(answer->errorCode, NoError);
    RecordedDays firstAndLast{};
    firstAndLast[0] = firstAndLast[30] = true;
    EXPECT_EQ(answer->recordedDays, firstAndLast);
    ASSERT_EQ(answer->channelRecordedDays.size(), 2u);
    RecordedDays thirdAndTenth{};
    thirdAndTenth[2] = thirdAndTenth[9] = true;
    EXPECT_EQ(answer->channelRecordedDays.at("1"), thirdAndTenth);
    RecordedDays all;
    all.fill(true);
    EXPECT_EQ(answer->channelRecordedDays.at("2"), all); // a longer value fills 31 days
}

TEST(DeviceOperationReply, TimelineEntriesByChannelInEntryOrder) {
    auto request = std::make_shared<DeviceGetTimelineRequest>();
    request->overlappedID = 4;
    request->channelIDList = {"1", "5"};
    RecordingTimelineView command(kPrefix, request);
    const auto answer = Answer<DeviceGetTimelineResponse>(command, Fixture("timeline-view.txt"));
    ASSERT_EQ(answer->errorCode, NoError);
    auto& timelines = answer->channelTimelines;
    ASSERT_EQ(timelines.size(), 3u);
    ASSERT_EQ(timelines.at("1").size(), 1u);
    const auto& first = timelines.at("1").at(4);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0].startTime, 1711958400250); // 10:00:00.250+02:00 is 08:00:00.250Z
    EXPECT_EQ(first[0].endTime, 1711967400000);
    EXPECT_EQ(first[0].type, RecordingTypeMotionDetection);
    EXPECT_EQ(first[1].startTime, 1712044800000); // only a start: no end, no type
    EXPECT_EQ(first[1].endTime, 0);
    EXPECT_EQ(first[1].type, 0);
    EXPECT_EQ(first[2].type, 0); // two names are no type
    EXPECT_EQ(first[3].startTime, 1711929600000); // entry 10 last, though earliest in time
    EXPECT_EQ(first[3].type, RecordingTypeNormal);
    ASSERT_EQ(timelines.at("2").at(4).size(), 1u);
    EXPECT_EQ(timelines.at("2").at(4)[0].type, RecordingTypeObjectDetectionPerson);
    EXPECT_TRUE(timelines.at("5").at(4).empty()); // requested, nothing recorded

    auto noId = std::make_shared<DeviceGetTimelineRequest>();
    noId->channelIDList = {"1"};
    RecordingTimelineView filedUnderNone(kPrefix, noId);
    const auto none = Answer<DeviceGetTimelineResponse>(
        filedUnderNone, "Channel.0.Result.0.StartTime=2024-04-01T00:00:00Z\r\n");
    EXPECT_EQ(none->channelTimelines.at("1").at(-1).size(), 1u);
}

TEST(DeviceOperationReply, RecordingPeriodReadsBothEnds) {
    RecordingSearchRecordingPeriodView command(kPrefix, std::make_shared<DeviceGetRecordingPeriodRequest>());
    const auto answer = Answer<DeviceGetRecordingPeriodResponse>(command, Fixture("recording-period.txt"));
    ASSERT_EQ(answer->errorCode, NoError);
    EXPECT_EQ(answer->startTime, 1709373600000);
    EXPECT_EQ(answer->endTime, 1717199999500);

    RecordingSearchRecordingPeriodView refused(kPrefix, std::make_shared<DeviceGetRecordingPeriodRequest>());
    const auto failed = Answer<DeviceGetRecordingPeriodResponse>(refused, kNg702);
    EXPECT_EQ(failed->errorCode, SystemMenuUsed);
    EXPECT_EQ(failed->startTime, 0);
}

TEST(DeviceOperationReply, SnapshotAcceptsOnlyAJpegImage) {
    const std::string jpeg = std::string("\xFF\xD8\xFF\xE0", 4) + std::string(1000, '\0') + "\xFF\xD9";
    struct Case {
        const char* name;
        std::string contentType;
        std::string body;
        ErrorCode error;
        std::size_t bytes;
    } cases[] = {
        {"a JPEG", "image/jpeg", jpeg, NoError, jpeg.size()},
        {"an empty JPEG", "image/jpeg", "", InvalidRequest, 0},
        {"a JPEG content type over other bytes", "image/jpeg", "<html>busy</html>", InvalidRequest, 0},
        {"a text reply that is no refusal", "text/plain", "OK\r\n", InvalidRequest, 0},
        {"a refusal", "text/plain", kNg604, InvalidRequest, 0},
        {"a refusal 702", "text/plain", kNg702, SystemMenuUsed, 0},
    };
    for (const auto& c : cases) {
        VideoSnapshotView command(kPrefix, ChannelRequest<DeviceSnapshotRequest>("1"));
        const auto answer = Answer<DeviceSnapshotResponse>(command, c.body, c.contentType);
        EXPECT_EQ(answer->errorCode, c.error) << c.name;
        EXPECT_EQ(answer->format, "image/jpeg") << c.name;
        ASSERT_EQ(answer->image.size(), c.bytes) << c.name;
        if (c.bytes > 0) {
            EXPECT_EQ(std::string(answer->image.begin(), answer->image.end()), c.body) << c.name;
        }
    }
}

} // namespace
