// Counts and numbers a device reports, beyond what a recorder has: the reply is refused with
// an "Invalid value" line before anything is built or stored for it.
#include "ClientTestSupport.h"
#include "DeviceOperationHarness.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

namespace {

using namespace Vantora;
using namespace Vantora::Device;
using namespace Vantora::Test;
using RecorderSim::SimConfig;

// Numbers in the rows follow two schemes. Channel keys start at 0, so 255 is the highest channel
// number and Channel.256 is refused, while AlarmInput.256 is accepted because input numbers run up
// to the limit itself.
struct LimitCase {
    std::string fault;
    std::string logLine; // empty: the value is at its limit and the connect succeeds
};

// Announced in the attributes reply, or reported by a connect step's own view.
const LimitCase kConnectCases[] = {
    {"attribute-value=MaxAlarmInput:257", "Invalid value MaxAlarmInput=257, limit=256"},
    {"attribute-value=MaxAlarmInput:2147483647", "Invalid value MaxAlarmInput=2147483647, limit=256"},
    {"attribute-value=MaxAlarmInput:256", ""},
    {"attribute-value=MaxAlarmInput:-1", "Invalid value MaxAlarmInput=-1, limit=256"},
    {"attribute-value=MaxChannel:-1", "Invalid value MaxChannel=-1, limit=256"},
    {"attribute-value=MaxChannel:-2147483648", "Invalid value MaxChannel=-2147483648, limit=256"},
    {"attribute-value=MaxPlaybackChannels:-1", "Invalid value MaxPlaybackChannels=-1, limit=256"},
    {"attribute-value=MaxPlaybackChannels:257", "Invalid value MaxPlaybackChannels=257, limit=256"},
    {"attribute-value=MaxProfile:-1", "Invalid value MaxProfile=-1, limit=64"},
    {"attribute-value=MaxNetworkAlarmInput:257", "Invalid value MaxNetworkAlarmInput=257, limit=256"},
    {"attribute-value=MaxAlarmOutput:100000", "Invalid value MaxAlarmOutput=100000, limit=256"},
    {"attribute-value=MaxAlarmOutput:256", ""},
    {"attribute-value=MaxProfile:65", "Invalid value MaxProfile=65, limit=64"},
    {"attribute-value=MaxProfile:64", ""},
    {"attribute-value=MaxPreset:1025", "Invalid value MaxPreset=1025, limit=1024"},
    {"attribute-value=MaxPreset:1024", ""},
    {"extra-line=eventsources/alarminput:AlarmInput.200000.Enable=True", "Invalid value AlarmInput=200000, limit=256"},
    {"extra-line=eventsources/alarminput:AlarmInput.-1.State=NormallyOpen", "Invalid value AlarmInput=-1, limit=256"},
    {"extra-line=eventsources/alarminput:AlarmInput.256.Enable=True", ""},
    {"extra-line=io/alarmoutput:AlarmOutput.2147483647.Type=Alarmout",
     "Invalid value AlarmOutput=2147483647, limit=256"},
    {"extra-line=media/videoprofile:Channel.0.Profile.65.Name=Huge", "Invalid value Profile=65, limit=64"},
    {"extra-line=media/videoprofile:Channel.256.Profile.1.Name=Huge", "Invalid value Channel=256, limit=255"},
    {"extra-line=eventsources/networkalarminput:Channel.256.Enable=True", "Invalid value Channel=256, limit=255"},
};

// Negative counts are refused like oversized ones: MaxAlarmInput=-1 is logged with limit=256
// although it lies below that, so the range has a lower end too.
TEST(DeviceCountLimits, CountOrNumberBeyondItsLimitRefusesTheConnectWithNothingStored) {
    for (const auto& c : kConnectCases) {
        SCOPED_TRACE(c.fault);
        SimConfig config;
        config.faults = {c.fault};
        // Each row gets its own recorder, client and log capture, so a refused connect can't carry
        // state or log lines into the next row.
        auto sim = StartRecorder(config);
        ClientHarness h;
        LogCapture log;
        const auto answer = AsConnectResponse(h.Connect(SimConnectInfo(*sim)));
        // A null answer ends the whole test here, since the lines below dereference it.
        ASSERT_TRUE(answer);
        if (c.logLine.empty()) {
            EXPECT_EQ(answer->errorCode, NoError) << responseErrorText(answer->errorCode);
            EXPECT_FALSE(answer->device.channels.empty());
            EXPECT_FALSE(log.Contains("Invalid value"));
            continue;
        }
        EXPECT_EQ(answer->errorCode, InvalidRequest) << responseErrorText(answer->errorCode);
        // Counting the line, rather than just looking for it, also catches a value that is
        // reported twice.
        EXPECT_EQ(log.Count(c.logLine), 1);
        // A refusal still brings a response object, so its containers are checked one by one:
        // parts gathered from earlier replies must not survive in it.
        EXPECT_TRUE(answer->device.channels.empty());
        EXPECT_TRUE(answer->device.deviceInputs.empty());
        EXPECT_TRUE(answer->device.deviceOutputs.empty());
        EXPECT_TRUE(answer->deviceStatus.channelStatuses.empty());
        // The refused connect must not leave an event stream open on the recorder.
        EXPECT_EQ(sim->eventStreamCount(), 0u);
    }
}

// An alarm input numbered at the limit is one more input of the record, not a refusal.
TEST(DeviceCountLimits, InputNumberedAtTheLimitIsStored) {
    SimConfig config;
    config.faults = {"extra-line=eventsources/alarminput:AlarmInput.256.Enable=True"};
    auto sim = StartRecorder(config);
    ClientHarness h;
    const auto answer = AsConnectResponse(h.Connect(SimConnectInfo(*sim)));
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->errorCode, NoError);
    // The injected line adds one input to the configured ones. An input keeps its wire number as
    // its key, unlike a channel, where wire number 0 becomes "1".
    EXPECT_EQ(answer->device.deviceInputs.size(), static_cast<std::size_t>(config.alarmInputs) + 1);
    EXPECT_EQ(answer->device.deviceInputs.count("256"), 1u);
}

// Operations: a preset list or a timeline naming numbers beyond the limit answers
// InvalidRequest with an empty record.
TEST(DeviceCountLimits, OperationReplyBeyondItsLimitAnswersInvalidRequestAndAnEmptyRecord) {
    SimConfig config;
    config.channels = 4;
    OperationHarness h(config);
    ASSERT_TRUE(h.started);
    ASSERT_TRUE(h.Connect());
    // Seeds wire channel 0, which the requests below address as channel "1". Without a preset and
    // a recording the fault-free calls at the end would return empty records.
    h.sim->operations().SetPreset(0, 5, "Gate");
    h.sim->operations().AddRecording(0, 0, {1711929660, 1711929720, "MotionDetection"});

    auto preset = std::make_shared<DeviceGetPresetRequest>();
    preset->deviceID = "dev-ops";
    preset->channelID = "1";
    auto timeline = std::make_shared<DeviceGetTimelineRequest>();
    timeline->deviceID = "dev-ops";
    // Request times are in milliseconds. The window is the UTC day 2024-04-01, 86400 seconds from
    // 1711929600. The seeded recording covers seconds 60 to 120 of it, and the injected StartTime
    // is second 60, so that line is out of range in its channel number alone.
    timeline->fromDate = 1711929600LL * 1000;
    timeline->toDate = (1711929600LL + 86400) * 1000;
    timeline->channelIDList = {"1"};

    struct Case {
        std::string fault;
        void (IDeviceClient::*operation)(const std::shared_ptr<RequestBase>&, const ResponseHandler&);
        std::shared_ptr<RequestBase> request;
        std::string logLine;
        // The two response types keep their records in different containers, so each row brings
        // its own emptiness test. The test downcasts unchecked and must be paired with the
        // operation that yields its type.
        std::function<bool(const ResponseBase&)> empty;
    };
    const auto noPresets = [](const ResponseBase& r) {
        return static_cast<const DeviceGetPresetResponse&>(r).presets.empty();
    };
    const auto noTimelines = [](const ResponseBase& r) {
        return static_cast<const DeviceGetTimelineResponse&>(r).channelTimelines.empty();
    };
    const Case cases[] = {
        {"extra-line=ptzconfig/preset:Channel.0.Preset.5000.Name=Far", &IDeviceClient::DeviceGetPreset, preset,
         "Invalid value Preset=5000, limit=1024", noPresets},
        {"extra-line=recording/timeline:Channel.300.Result.0.StartTime=2024-04-01T00:01:00Z",
         &IDeviceClient::DeviceGetTimeline, timeline, "Invalid value Channel=300, limit=255", noTimelines},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        std::string error;
        // Set after the connect, which has to succeed first, and cleared right after the call so
        // that the second call meets a recorder without the fault.
        ASSERT_TRUE(h.sim->setFault(c.fault, &error)) << error;
        LogCapture log;
        const auto answer = h.Call(c.operation, c.request);
        h.sim->clearFaults();
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->errorCode, InvalidRequest);
        EXPECT_EQ(log.Count(c.logLine), 1);
        EXPECT_TRUE(c.empty(*answer));

        // The same operation without the fault answers its record.
        const auto sound = h.Call(c.operation, c.request);
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->errorCode, NoError);
        // Shows that the emptiness test can fail, which gives its success on the refused answer a
        // meaning.
        EXPECT_FALSE(c.empty(*sound));
    }
}

} // namespace
