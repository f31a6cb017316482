#include "DeviceOperationHarness.h"
#include "RecordingType.h"

#include <gtest/gtest.h>

#include <functional>

// The device operations end to end: the device client against the recorder simulator.
// Targets are as the device sees them: the transport writes "," as "%2c".
namespace {

using namespace Vantora;
using namespace Vantora::Device;
using Vantora::Test::OperationHarness;
using Operation = void (IDeviceClient::*)(const std::shared_ptr<RequestBase>&, const ResponseHandler&);

template <typename Request>
std::shared_ptr<Request> Make(std::function<void(Request&)> fill = nullptr) {
    auto request = std::make_shared<Request>();
    request->deviceID = "dev-ops";
    if (fill) {
        fill(*request);
    }
    return request;
}

template <typename Request>
std::shared_ptr<Request> OnChannel(const char* channel, std::function<void(Request&)> fill = nullptr) {
    return Make<Request>([&](Request& r) {
        r.channelID = channel;
        if (fill) {
            fill(r);
        }
    });
}

// 2024-04-01T00:00:00Z
constexpr std::int64_t kApril = 1711929600;

class DeviceOperationClient : public ::testing::Test {
protected:
    void SetUp() override {
        RecorderSim::SimConfig config;
        config.channels = 4;
        h = std::make_unique<OperationHarness>(config);
        ASSERT_TRUE(h->started);
        ASSERT_TRUE(h->Connect());
        h->sim->operations().SetPreset(0, 5, "Gate");
        h->sim->clearRequestLog();
    }

    std::unique_ptr<OperationHarness> h;
};

struct OperationCase {
    const char* name;
    Operation operation;
    std::shared_ptr<RequestBase> request;
    std::string target;
    bool ptzSession;
    std::function<void(const std::shared_ptr<ResponseBase>&)> check;
};

TEST_F(DeviceOperationClient, EverySearchAndControlSendsItsRequestAndAnswersItsRecord) {
    h->sim->operations().AddRecording(0, 0, {kApril + 60, kApril + 120, "MotionDetection"});
    h->sim->operations().AddRecording(1, 2, {kApril + 86400 * 2, kApril + 86400 * 2 + 30, "Normal"});
    h->sim->operations().SetAutoTracking(2, true);
    const std::string span = "&FromDate=2024-04-01T00:00:00Z&ToDate=2024-05-01T00:00:00Z";
    const std::int64_t from = kApril * 1000;
    const std::int64_t to = (kApril + 30 * 86400) * 1000;
    auto noCheck = [](const std::shared_ptr<ResponseBase>&) {};
    const OperationCase cases[] = {
        {"get defog", &IDeviceClient::DeviceGetDefog, OnChannel<DeviceGetDefogRequest>("2"),
         "/qjx-cgi/image.cgi?msubmenu=imageenhancements&action=view&Channel=1", false,
         [](const auto& r) {
             auto& defog = static_cast<DeviceGetDefogResponse&>(*r);
             EXPECT_EQ(defog.defogMode, DefogMode::Off);
         }},
        {"set defog", &IDeviceClient::DeviceSetDefog,
         OnChannel<DeviceSetDefogRequest>("2",
                                          [](auto& r) {
                                              r.defogMode = DefogMode::Manual;
                                              r.defogLevel = 6;
                                          }),
         "/qjx-cgi/image.cgi?msubmenu=imageenhancements&action=set&Channel=1&DefogMode=Manual&DefogLevel=6", false,
         noCheck},
        {"get defog after set", &IDeviceClient::DeviceGetDefog, OnChannel<DeviceGetDefogRequest>("2"),
         "/qjx-cgi/image.cgi?msubmenu=imageenhancements&action=view&Channel=1", false,
         [](const auto& r) {
             auto& defog = static_cast<DeviceGetDefogResponse&>(*r);
             EXPECT_EQ(defog.defogMode, DefogMode::Manual);
             EXPECT_EQ(defog.defogLevel, 6);
         }},
        {"continuous move", &IDeviceClient::DevicePTZContinuous,
         OnChannel<DevicePTZContinuousRequest>("1",
                                               [](auto& r) {
                                                   r.pan = 37;
                                                   r.tilt = -5;
                                               }),
         "/qjx-cgi/ptzcontrol.cgi?msubmenu=continuous&action=control&Channel=0&NormalizedSpeed=True&Pan=37&Tilt=-5",
         true, noCheck},
        {"focus", &IDeviceClient::DevicePTZFocus,
         OnChannel<DevicePTZFocusRequest>("1", [](auto& r) { r.focusCommand = 2; }),
         "/qjx-cgi/ptzcontrol.cgi?msubmenu=continuous&action=control&Channel=0&Focus=Far", true, noCheck},
        {"stop", &IDeviceClient::DevicePTZStop, OnChannel<DevicePTZStopRequest>("1"),
         "/qjx-cgi/ptzcontrol.cgi?msubmenu=stop&action=control&Channel=0&OperationType=All", true, noCheck},
        {"focus mode", &IDeviceClient::DeviceImageFocusMode,
         OnChannel<DeviceImageFocusModeRequest>("1", [](auto& r) { r.focusMode = 3; }),
         "/qjx-cgi/image.cgi?msubmenu=focus&action=control&Channel=0&Mode=AutoFocus", true, noCheck},
        {"aux", &IDeviceClient::DevicePTZAuxControl,
         OnChannel<DevicePTZAuxControlRequest>("1", [](auto& r) { r.auxCommand = "WiperOn"; }),
         "/qjx-cgi/ptzcontrol.cgi?msubmenu=aux&action=control&Channel=0&Command=WiperOn", true, noCheck},
        {"area zoom", &IDeviceClient::DeviceAreaZoom,
         OnChannel<DeviceAreaZoomRequest>("1",
                                          [](auto& r) {
                                              r.profile = 2;
                                              r.x1 = 1;
                                              r.y1 = 2;
                                              r.x2 = 3;
                                              r.y2 = 4;
                                              r.tileWidth = 640;
                                              r.tileHeight = 360;
                                          }),
         "/qjx-cgi/ptzcontrol.cgi?msubmenu=areazoom&action=control&Channel=0&Type=ZoomIn&X1=1&Y1=2&X2=3&Y2=4"
         "&TileWidth=640&TileHeight=360",
         false, noCheck},
        {"digital auto-tracking", &IDeviceClient::DeviceSetDigitalAutoTracking,
         OnChannel<DeviceSetDigitalAutoTrackingRequest>("1", [](auto& r) { r.start = true; }),
         "/qjx-cgi/ptzcontrol.cgi?msubmenu=digitalautotracking&action=control&Channel=0&Mode=Start", false, noCheck},
        {"add preset", &IDeviceClient::DeviceAddPreset,
         OnChannel<DeviceAddPresetRequest>("1",
                                           [](auto& r) {
                                               r.preset = 7;
                                               r.name = "Back door&Preset=9";
                                           }),
         "/qjx-cgi/ptzconfig.cgi?msubmenu=preset&action=add&Channel=0&Preset=7&Name=Back%20door%26Preset%3D9", true,
         noCheck},
        {"list presets", &IDeviceClient::DeviceGetPreset, OnChannel<DeviceGetPresetRequest>("1"),
         "/qjx-cgi/ptzconfig.cgi?msubmenu=preset&action=view&Channel=0", true,
         [](const auto& r) {
             auto& presets = static_cast<DeviceGetPresetResponse&>(*r);
             EXPECT_EQ(presets.maxPreset, 255);
             EXPECT_EQ(presets.presets, (std::map<std::uint32_t, std::string>{{5, "Gate"}, {7, "Back door&Preset=9"}}));
         }},
        {"move to preset", &IDeviceClient::DeviceMovePreset,
         OnChannel<DeviceMovePresetRequest>("1", [](auto& r) { r.preset = 5; }),
         "/qjx-cgi/ptzcontrol.cgi?msubmenu=preset&action=control&Channel=0&Preset=5", true, noCheck},
        {"remove preset", &IDeviceClient::DeviceRemovePreset,
         OnChannel<DeviceRemovePresetRequest>("1", [](auto& r) { r.preset = 7; }),
         "/qjx-cgi/ptzconfig.cgi?msubmenu=preset&action=remove&Channel=0&Preset=7", true, noCheck},
        {"get auto-tracking", &IDeviceClient::DeviceGetAutoTracking, OnChannel<DeviceGetAutoTrackingRequest>("3"),
         "/qjx-cgi/eventsources.cgi?msubmenu=autotracking&action=view&Channel=2", false,
         [](const auto& r) { EXPECT_TRUE(static_cast<DeviceGetAutoTrackingResponse&>(*r).enable); }},
        {"set auto-tracking", &IDeviceClient::DeviceSetAutoTracking,
         OnChannel<DeviceSetAutoTrackingRequest>("3", [](auto& r) { r.enable = false; }),
         "/qjx-cgi/eventsources.cgi?msubmenu=autotracking&action=set&Channel=2&Enable=False", false, noCheck},
        {"target lock", &IDeviceClient::DeviceSetTargetLockCoordinate,
         OnChannel<DeviceSetTargetLockCoordinateRequest>("1",
                                                         [](auto& r) {
                                                             r.x = 320;
                                                             r.y = 240;
                                                         }),
         "/qjx-cgi/eventsources.cgi?msubmenu=autotracking&action=control&Channel=0&TargetLockCoordinate=320%2c240",
         false, noCheck},
        {"overlapped ids", &IDeviceClient::DeviceGetOverlappedId,
         Make<DeviceGetOverlappedIdRequest>([&](auto& r) {
             r.channelIDList = {"1", "2"};
             r.fromDate = from;
             r.toDate = to;
         }),
         "/qjx-cgi/recording.cgi?msubmenu=overlapped&action=view&ChannelIDList=0%2c1" + span, false,
         [](const auto& r) {
             auto& ids = static_cast<DeviceGetOverlappedIdResponse&>(*r);
             EXPECT_EQ(ids.overlappedIDList, (std::vector<std::int32_t>{0, 2}));
             EXPECT_EQ(ids.channelOverlappedIDList.at("2"), (std::vector<std::int32_t>{2}));
         }},
        {"calendar", &IDeviceClient::DeviceCalendarSearch,
         Make<DeviceCalendarSearchRequest>([&](auto& r) {
             r.month = from + 5 * 86400000;
             r.channelIDList = {"1", "2"};
             r.primaryDeviceIPAddress = "192.168.0.10";
         }),
         "/qjx-cgi/recording.cgi?msubmenu=calendarsearch&action=view&Month=2024-04"
         "&PrimaryDeviceIPAddress=192.168.0.10&ChannelIDList=0%2c1",
         false,
         [](const auto& r) {
             auto& calendar = static_cast<DeviceCalendarSearchResponse&>(*r);
             EXPECT_TRUE(calendar.recordedDays[0]);
             EXPECT_TRUE(calendar.recordedDays[2]);
             EXPECT_FALSE(calendar.recordedDays[1]);
             EXPECT_TRUE(calendar.channelRecordedDays.at("2")[2]);
             EXPECT_FALSE(calendar.channelRecordedDays.at("2")[0]);
         }},
        {"timeline", &IDeviceClient::DeviceGetTimeline,
         Make<DeviceGetTimelineRequest>([&](auto& r) {
             r.fromDate = from;
             r.toDate = to;
             r.overlappedID = 0;
             r.channelIDList = {"1"};
         }),
         "/qjx-cgi/recording.cgi?msubmenu=timeline&action=view" + span + "&Type=All&OverlappedID=0&ChannelIDList=0",
         false,
         [&](const auto& r) {
             const auto& spans = static_cast<DeviceGetTimelineResponse&>(*r).channelTimelines.at("1").at(0);
             ASSERT_EQ(spans.size(), 1u);
             EXPECT_EQ(spans[0].startTime, (kApril + 60) * 1000);
             EXPECT_EQ(spans[0].endTime, (kApril + 120) * 1000);
             EXPECT_EQ(spans[0].type, RecordingTypeMotionDetection);
         }},
        {"recording period", &IDeviceClient::DeviceGetRecordingPeriod, Make<DeviceGetRecordingPeriodRequest>(),
         "/qjx-cgi/recording.cgi?msubmenu=searchrecordingperiod&action=view&ResultsInUTC=True", false,
         [](const auto& r) {
             auto& period = static_cast<DeviceGetRecordingPeriodResponse&>(*r);
             EXPECT_EQ(period.startTime, (kApril + 60) * 1000);
             EXPECT_EQ(period.endTime, (kApril + 86400 * 2 + 30) * 1000);
         }},
        {"alarm output", &IDeviceClient::DeviceSetAlarmOutput,
         Make<DeviceSetAlarmOutputRequest>([](auto& r) {
             r.alarmOutputID = "2";
             r.on = true;
         }),
         "/qjx-cgi/io.cgi?msubmenu=alarmoutput&action=control&AlarmOutput.2.State=On", false, noCheck},
        {"snapshot", &IDeviceClient::DeviceSnapshot, OnChannel<DeviceSnapshotRequest>("4"),
         "/qjx-cgi/video.cgi?msubmenu=snapshot&action=view&Channel=3", false,
         [](const auto& r) {
             auto& snapshot = static_cast<DeviceSnapshotResponse&>(*r);
             EXPECT_EQ(snapshot.format, "image/jpeg");
             EXPECT_EQ(std::string(snapshot.image.begin(), snapshot.image.end()),
                       RecorderSim::DeviceOperations::SnapshotJpeg());
         }},
    };
    std::set<std::uint64_t> commandConnections;
    std::set<std::uint64_t> ptzConnections;
    for (const auto& c : cases) {
        h->sim->clearRequestLog();
        const auto answer = h->Call(c.operation, c.request);
        ASSERT_NE(answer, nullptr) << c.name;
        EXPECT_EQ(answer->errorCode, NoError) << c.name;
        c.check(answer);
        const auto records = h->sim->requests();
        ASSERT_FALSE(records.empty()) << c.name;
        EXPECT_EQ(records.back().target, c.target) << c.name;
        EXPECT_EQ(records.back().outcome, "200") << c.name;
        (c.ptzSession ? ptzConnections : commandConnections).insert(records.back().connection);
    }
    // PTZ and preset commands keep to their own kept-alive connection.
    EXPECT_EQ(ptzConnections.size(), 1u);
    EXPECT_EQ(commandConnections.size(), 1u);
    EXPECT_NE(*ptzConnections.begin(), *commandConnections.begin());
    EXPECT_TRUE(h->sim->operations().AlarmOutput(2));
    EXPECT_EQ(h->sim->operations().Presets(0), (std::map<unsigned, std::string>{{5, "Gate"}}));
    for (const auto& box : h->boxes) {
        EXPECT_EQ(box->Count(), 1u);
    }
}

// One operation of each CGI family, with what its failure answer must still hold.
struct FamilyCase {
    const char* step; // the simulator's fault step of the operation
    Operation operation;
    std::function<std::shared_ptr<RequestBase>()> request;
    std::function<void(const std::shared_ptr<ResponseBase>&)> initial;
};

std::vector<FamilyCase> Families() {
    auto plain = [](const std::shared_ptr<ResponseBase>&) {};
    return {
        {"image/imageenhancements", &IDeviceClient::DeviceGetDefog, [] { return OnChannel<DeviceGetDefogRequest>("1"); },
         [](const auto& r) {
             EXPECT_EQ(static_cast<DeviceGetDefogResponse&>(*r).defogMode, DefogMode::Off);
             EXPECT_EQ(static_cast<DeviceGetDefogResponse&>(*r).defogLevel, 0);
         }},
        {"ptzcontrol/continuous", &IDeviceClient::DevicePTZContinuous,
         [] { return OnChannel<DevicePTZContinuousRequest>("1", [](auto& r) { r.pan = 10; }); }, plain},
        {"ptzconfig/preset", &IDeviceClient::DeviceGetPreset, [] { return OnChannel<DeviceGetPresetRequest>("1"); },
         [](const auto& r) {
             EXPECT_EQ(static_cast<DeviceGetPresetResponse&>(*r).maxPreset, 0);
             EXPECT_TRUE(static_cast<DeviceGetPresetResponse&>(*r).presets.empty());
         }},
        {"eventsources/autotracking", &IDeviceClient::DeviceGetAutoTracking,
         [] { return OnChannel<DeviceGetAutoTrackingRequest>("1"); },
         [](const auto& r) { EXPECT_FALSE(static_cast<DeviceGetAutoTrackingResponse&>(*r).enable); }},
        {"recording/timeline", &IDeviceClient::DeviceGetTimeline,
         [] {
             return Make<DeviceGetTimelineRequest>([](auto& r) {
                 r.fromDate = kApril * 1000;
                 r.toDate = (kApril + 86400) * 1000;
                 r.channelIDList = {"1"};
             });
         },
         [](const auto& r) { EXPECT_TRUE(static_cast<DeviceGetTimelineResponse&>(*r).channelTimelines.empty()); }},
        {"io/alarmoutput", &IDeviceClient::DeviceSetAlarmOutput,
         [] {
             return Make<DeviceSetAlarmOutputRequest>([](auto& r) {
                 r.alarmOutputID = "1";
                 r.on = true;
             });
         },
         plain},
        {"video/snapshot", &IDeviceClient::DeviceSnapshot, [] { return OnChannel<DeviceSnapshotRequest>("1"); },
         [](const auto& r) { EXPECT_TRUE(static_cast<DeviceSnapshotResponse&>(*r).image.empty()); }},
    };
}

TEST_F(DeviceOperationClient, FailuresMapToTheirErrorCodesInEveryFamily) {
    struct Failure {
        const char* fault; // the fault kind; the step follows
        const char* value; // ":<code>" or empty
        ErrorCode error;
    } failures[] = {
        {"ng-step", ":702", SystemMenuUsed},       {"ng-step", ":604", InvalidRequest},
        {"status-step", ":401", AuthenticationFailed}, {"status-step", ":403", AuthenticationFailed},
        {"status-step", ":490", AccountBlocked},   {"status-step", ":491", AccountBlocked},
        {"status-step", ":702", SystemMenuUsed},   {"status-step", ":302", MovedPermanently},
        {"status-step", ":500", NetworkError},     {"drop", "", NetworkError},
    };
    for (const auto& family : Families()) {
        for (const auto& failure : failures) {
            const std::string fault = std::string(failure.fault) + "=" + family.step + failure.value;
            SCOPED_TRACE(fault);
            std::string error;
            ASSERT_TRUE(h->sim->setFault(fault, &error)) << error;
            const auto answer = h->Call(family.operation, family.request());
            h->sim->clearFaults();
            ASSERT_NE(answer, nullptr);
            EXPECT_EQ(answer->errorCode, failure.error);
            family.initial(answer);
        }
    }
    for (const auto& box : h->boxes) {
        EXPECT_EQ(box->Count(), 1u);
    }
}

TEST_F(DeviceOperationClient, SilentDeviceAnswersNoResponse) {
    ASSERT_TRUE(h->sim->setFault("silent=ptzcontrol/stop"));
    const auto answer = h->Call(&IDeviceClient::DevicePTZStop, OnChannel<DevicePTZStopRequest>("1"));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->errorCode, NoResponse);
}

TEST_F(DeviceOperationClient, DisconnectedDeviceAnswersNetworkErrorWithoutARequest) {
    h->client->DeviceDisconnect(Make<DeviceDisconnectRequest>(), nullptr);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (h->client->impl()->deviceStatus() == Connected && std::chrono::steady_clock::now() < until) {
        std::this_thread::yield();
    }
    ASSERT_NE(h->client->impl()->deviceStatus(), Connected);
    h->sim->clearRequestLog();
    for (const auto& family : Families()) {
        SCOPED_TRACE(family.step);
        const auto answer = h->Call(family.operation, family.request());
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->errorCode, NetworkError);
        family.initial(answer);
    }
    EXPECT_TRUE(h->sim->requests().empty());
}

// A channel id that does not read as a positive number names no channel of the device: the
// request is refused and nothing reaches the device.
TEST_F(DeviceOperationClient, ChannelIdThatIsNoPositiveNumberIsRefusedUnsent) {
    struct Family {
        const char* name;
        Operation operation;
        std::function<std::shared_ptr<RequestBase>(const char*)> request;
    };
    const Family families[] = {
        {"ptz stop", &IDeviceClient::DevicePTZStop, [](const char* c) { return OnChannel<DevicePTZStopRequest>(c); }},
        {"get defog", &IDeviceClient::DeviceGetDefog, [](const char* c) { return OnChannel<DeviceGetDefogRequest>(c); }},
        {"snapshot", &IDeviceClient::DeviceSnapshot, [](const char* c) { return OnChannel<DeviceSnapshotRequest>(c); }},
    };
    for (const Family& family : families) {
        for (const char* channel : {"0", "-1", "", "x2", "2x", " 3", "+2", "99999999999"}) {
            SCOPED_TRACE(std::string(family.name) + " \"" + channel + "\"");
            const auto answer = h->Call(family.operation, family.request(channel));
            ASSERT_NE(answer, nullptr);
            EXPECT_EQ(answer->errorCode, InvalidRequest);
        }
    }
    EXPECT_TRUE(h->sim->requests().empty());
    // A channel that is a number still reaches the device.
    const auto answer = h->Call(&IDeviceClient::DevicePTZStop, OnChannel<DevicePTZStopRequest>("1"));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->errorCode, NoError);
    EXPECT_FALSE(h->sim->requests().empty());
}

TEST_F(DeviceOperationClient, SnapshotThatBringsNoJpegIsAFailure) {
    struct Case {
        RecorderSim::SnapshotMode mode;
        ErrorCode error;
    } cases[] = {{RecorderSim::SnapshotMode::EmptyJpeg, InvalidRequest},
                 {RecorderSim::SnapshotMode::NotJpeg, InvalidRequest},
                 {RecorderSim::SnapshotMode::Text, InvalidRequest},
                 {RecorderSim::SnapshotMode::Jpeg, NoError}};
    for (const auto& c : cases) {
        h->sim->operations().SetSnapshotMode(c.mode);
        const auto answer = h->Call(&IDeviceClient::DeviceSnapshot, OnChannel<DeviceSnapshotRequest>("1"));
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->errorCode, c.error) << static_cast<int>(c.mode);
        EXPECT_EQ(static_cast<DeviceSnapshotResponse&>(*answer).image.empty(), c.error != NoError);
    }
}

} // namespace
