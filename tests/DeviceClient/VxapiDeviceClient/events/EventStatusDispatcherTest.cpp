#include "ConstantTables.h"
#include "EventDispatchProbe.h"
#include "EventStatusDispatcher.h"
#include "SchemaBasedEventStatusDispatcher.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace Vantora::Device;
using Vantora::Device::Testing::EventDispatchProbe;

struct TextCase {
    const char* name;
    std::vector<std::string> parts; // fed in order to one dispatcher
    std::vector<std::string> calls;
};

const TextCase kTextCases[] = {
    {"TimestampAppliesToTheLinesAfterIt",
     {"Timestamp=2021-03-04T05:06:07Z\r\nChannel.0.MotionDetection=True\r\n"},
     {"MotionDetection ch=1 dev=0 chan=1 data=1 t=1614834367000"}},
    {"LinesBeforeTheTimestampCarryNoTime",
     {"Channel.0.MotionDetection=True\r\nTimestamp=2021-03-04T05:06:07Z\r\n"},
     {"MotionDetection ch=1 dev=0 chan=1 data=1 t=0"}},
    {"EachPartStartsWithoutTime",
     {"Timestamp=2021-03-04T05:06:07Z\r\n", "Channel.0.Tampering=True\r\n"},
     {"Tampering ch=1 dev=0 chan=1 data=1 t=0"}},
    {"AnInvalidTimestampGivesNoTime",
     {"Timestamp=2021-02-30T00:00:00Z\r\nChannel.0.Tampering=True\r\nTimestamp=junk\r\nChannel.1.Tampering=True"},
     {"Tampering ch=1 dev=0 chan=1 data=1 t=0", "Tampering ch=2 dev=0 chan=1 data=1 t=0"}},
    {"FirstVideolossEndIsTheSnapshotAndIsDropped",
     {"Channel.2.Videoloss=False\r\n", "Channel.2.Videoloss=True\r\n", "Channel.2.Videoloss=False\r\n"},
     {"Videoloss.Start ch=3 dev=0 chan=1 data=1 t=0", "Videoloss.End ch=3 dev=0 chan=1 data=0 t=0"}},
    {"AnEndAfterAFirstStartIsReported",
     {"Channel.1.Videoloss=True\r\n", "Channel.1.Videoloss=False\r\n", "Channel.1.Tracking=True\r\n",
      "Channel.1.Tracking=False\r\n"},
     {"Videoloss.Start ch=2 dev=0 chan=1 data=1 t=0", "Videoloss.End ch=2 dev=0 chan=1 data=0 t=0",
      "Tracking.Start ch=2 dev=0 chan=1 data=1 t=0", "Tracking.End ch=2 dev=0 chan=1 data=0 t=0"}},
    {"EndStatesAreKeptPerKey",
     {"Channel.0.Videoloss=True\r\nChannel.1.Videoloss=False\r\nChannel.0.Videoloss=False\r\n"},
     {"Videoloss.Start ch=1 dev=0 chan=1 data=1 t=0", "Videoloss.End ch=1 dev=0 chan=1 data=0 t=0"}},
    {"ChannelStorageItemsBecomeSystemEvents",
     {"Channel.0.SDFull=True\r\nChannel.0.SDFormat=True\r\nChannel.3.LowFps=False\r\n"},
     {"SystemEvent.SDFull ch= dev=1 chan=0 data=1 t=0 src ChannelID=1",
      "SystemEvent.LowFps ch= dev=1 chan=0 data=0 t=0 src ChannelID=4"}},
    {"SystemEventsOutsideTheSupportedSetAreDropped",
     {"SystemEvent.HDDFail.2=True\r\nSystemEvent.ConfigChange=True\r\nSystemEvent.FanError=False\r\n"},
     {"SystemEvent.HDDFail ch= dev=1 chan=0 data=1 t=0 src SystemID=2",
      "SystemEvent.FanError ch= dev=1 chan=0 data=0 t=0"}},
    {"AlarmInputKeepsItsNumber", {"AlarmInput.1=True"}, {"AlarmInput ch= dev=1 chan=0 data=1 t=0 src SystemID=1"}},
    {"AlarmOutputGoesToBothHandlers",
     {"AlarmOutput.1=False\r\n"},
     {"alarmout 1 0", "AlarmOutStatusEvent out=1 status=0 t=0"}},
    {"DisapperingIsSpelledOut",
     {"Channel.0.Tracking.Disappering=True\r\n"},
     {"Tracking.Disappearing ch=1 dev=0 chan=1 data=1 t=0"}},
    {"ConfigNoticeTextFollowsTheKey",
     {"ChangedConfigURI=media.cgi?msubmenu=videoprofile\r\n"},
     {"config media.cgi?msubmenu=videoprofile"}},
    {"OnlyFalseIsFalse",
     {"Channel.0.MotionDetection=false\r\nChannel.0.FaceDetection=\r\nChannel.0.AudioDetection=0\r\n"},
     {"MotionDetection ch=1 dev=0 chan=1 data=1 t=0", "FaceDetection ch=1 dev=0 chan=1 data=1 t=0",
      "AudioDetection ch=1 dev=0 chan=1 data=1 t=0"}},
    {"DroppedNamesYieldNothing", {"POS.1=True\r\nChannel.0.RecordingStatus=True\r\nChannel.0.UserInput=True"}, {}},
    {"UnknownKeysYieldNothing", {"NetworkAlarmInput.1=True\r\nChannel.0=True\r\nMotion=True\r\n"}, {}},
    {"KeyGrammarByPieceCount",
     {"Channel.0.Tampering.Start=True\r\n"
      "Channel.1.Profile.2.FogDetection=True\r\n"
      "Channel.0.MotionDetection.Region.1=True\r\n"
      "Channel.0.VideoAnalytics.Passing.Line=True\r\n"
      "Channel.0.VideoAnalytics.Disappering.Area.3=True\r\n"
      "Channel.0.ObjectDetection.Detail.Person.Count.2=True\r\n"
      "Channel.0.A.B.C.D.E=True\r\n"
      "Channel.0.A.B.C.D.E.F=True\r\n"},
     {"Tampering.Start ch=1 dev=0 chan=1 data=1 t=0", "FogDetection ch=2 dev=0 chan=1 data=1 t=0",
      "MotionDetection ch=1 dev=0 chan=1 data=1 t=0 src Region=1",
      "VideoAnalytics.Passing.Line ch=1 dev=0 chan=1 data=1 t=0",
      "VideoAnalytics.Disappearing ch=1 dev=0 chan=1 data=1 t=0 src Area=3",
      "ObjectDetection.Person ch=1 dev=0 chan=1 data=1 t=0 src Count=2", "A.B.C.D.E ch=1 dev=0 chan=1 data=1 t=0",
      "A.B.C.D.E.F ch=1 dev=0 chan=1 data=1 t=0"}},
    {"BadLinesAreSkippedAndTheRestGoesOn",
     {"\r\n\n\rnoequals\r\nChannel.0.Tampering=True=x\r\n=True\r\nChannel.abc.Tampering=True\rChannel.4.Tampering=True"},
     {"Tampering ch=1 dev=0 chan=1 data=1 t=0", "Tampering ch=5 dev=0 chan=1 data=1 t=0"}},
};

class TextDispatch : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextDispatch, PartsBecomeHandlerCalls) {
    EventStatusDispatcher dispatcher("[test] ");
    EventDispatchProbe probe(dispatcher);
    for (const auto& part : GetParam().parts) {
        dispatcher.ParseNewEvent(part);
    }
    EXPECT_EQ(probe.calls, GetParam().calls);
    for (const auto& record : probe.records) {
        EXPECT_EQ(record->deviceID, "dev-1");
        EXPECT_GT(record->serviceUtcTimeMsec, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(EventStatusDispatcher, TextDispatch, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each handler left unset is skipped: the set ones still get every call meant for them, in
// order, and the lines after a skipped call are still dispatched.
TEST(EventStatusDispatcher, UnsetHandlersAreSkipped) {
    enum Handler { Event = 1, Config = 2, AlarmOut = 4 };
    // Every call of the part below, with the handler it goes to.
    const std::pair<int, std::string> all[] = {
        {AlarmOut, "alarmout 1 1"},
        {Event, "AlarmOutStatusEvent out=1 status=1 t=0"},
        {Config, "config x"},
        {Event, "Tampering ch=1 dev=0 chan=1 data=1 t=0"},
    };
    for (int set = 0; set <= (Event | Config | AlarmOut); ++set) {
        SCOPED_TRACE("handlers set: " + std::to_string(set));
        EventStatusDispatcher dispatcher("[test] ");
        EventDispatchProbe probe(dispatcher); // for its device; its handlers are replaced
        std::vector<std::string>& calls = probe.calls;
        IEventStatusDispatcher::EventHandler onEvent = [&calls](const std::shared_ptr<DeviceEventBase>& event) {
            calls.push_back(Vantora::Device::Testing::describe(*event));
        };
        IEventStatusDispatcher::ConfigUriHandler onConfig = [&calls](const std::string& uri) {
            calls.push_back("config " + uri);
        };
        IEventStatusDispatcher::AlarmOutputStatusHandler onAlarmOut = [&calls](const std::string& id, bool on) {
            calls.push_back("alarmout " + id + (on ? " 1" : " 0"));
        };
        dispatcher.SetEventHandlers((set & Event) ? onEvent : nullptr, (set & Config) ? onConfig : nullptr,
                                    (set & AlarmOut) ? onAlarmOut : nullptr);
        dispatcher.ParseNewEvent("AlarmOutput.1=True\r\nChangedConfigURI=x\r\nChannel.0.Tampering=True\r\n");
        std::vector<std::string> expected;
        for (const auto& [handler, call] : all) {
            if (set & handler) {
                expected.push_back(call);
            }
        }
        EXPECT_EQ(probe.calls, expected);
    }
}

TEST(EventStatusDispatcher, NameFilterFollowsTheSystemEventSets) {
    EventStatusDispatcher dispatcher("[test] ");
    struct Case {
        const char* name;
        bool supported;
    };
    const Case cases[] = {
        {"SystemEvent.HDDFail", true},       {"SystemEvent.NetCamTrafficOverFlow", true},
        {"SystemEvent.ConfigChange", false}, {"SystemEvent.TimeChange", false},
        {"SystemEvent.SDFormat", false},     {"SystemEventX", false},
        {"SDFull", true},                    {"SDFullX", false},
        {"LowFps", true},                    {"SDFormat", true},
        {"MotionDetection", true},           {"AlarmOutput", false},
        {"POS", false},                      {"NetworkCameraConnect", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dispatcher.isSupportedEvent(c.name), c.supported) << c.name;
    }
}

TEST(EventTimeText, ReadsUtcSecondsAndRejectsImpossibleDates) {
    struct Case {
        const char* text;
        long long msec;
    };
    const Case cases[] = {
        {"2021-03-04T05:06:07Z", 1614834367000},
        {"2021-03-04T05:06:07.250+09:00", 1614834367000},
        {"1970-01-01T00:00:00", 0},
        {"2024-02-29T23:59:59Z", 1709251199000},
        {"1400-01-01T00:00:00Z", -17987443200000},
        {"9999-12-31T23:59:59Z", 253402300799000},
        {"2023-02-29T00:00:00Z", 0},
        {"1399-12-31T00:00:00Z", 0},
        {"2021-13-01T00:00:00Z", 0},
        {"2021-03-04", 1614816000000},
        {"", 0},
        {"garbage", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseEventTime(c.text), c.msec) << c.text;
    }
}

TEST(EventTimeText, OneBasedIdsReadLikeStoi) {
    struct Case {
        const char* index;
        const char* id;
    };
    const Case cases[] = {
        {"0", "1"},          {"3", "4"},           {" 7x", "8"},          {"+2", "3"},
        {"-1", "0"},         {"abc", "1"},         {"", "1"},             {"2147483647", "2147483648"},
        {"2147483648", "1"}, {"-2147483648", "-2147483647"}, {"99999999999999999999", "1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toOneBasedId(c.index), c.id) << c.index;
    }
}

} // namespace

namespace {

TEST(EventStatusDispatcher, KeyTableStaysBoundedAndUntrackedEndsAreReported) {
    using namespace Vantora::Device;
    EventStatusDispatcher dispatcher("[test] ");
    Vantora::Device::Testing::EventDispatchProbe probe(dispatcher);
    std::string part;
    for (std::size_t i = 0; i < EventStatusDispatcher::kMaxTrackedKeys; ++i) {
        part += "Channel." + std::to_string(i) + ".Videoloss=False\r\n";
    }
    dispatcher.ParseNewEvent(part);
    EXPECT_TRUE(probe.calls.empty());
    dispatcher.ParseNewEvent("Channel.99999.Videoloss=False\r\nChannel.0.Videoloss=False\r\n");
    // The untracked key's end passes; the tracked key's later end passes as before.
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"Videoloss.End ch=100000 dev=0 chan=1 data=0 t=0",
                                                     "Videoloss.End ch=1 dev=0 chan=1 data=0 t=0"}));
}

} // namespace

namespace {

// The service folds a start and its end as one source by the table of such pairs: every
// start or end type either event stream makes of a channel event is in it.
TEST(EventStatusDispatchers, EveryStartAndEndTypeTheyMakeIsOneOfTheKnownPairs) {
    using namespace Vantora::Device;
    namespace Names = Vantora::Core::EventTypeNames::ChannelEventNames;
    EventStatusDispatcher text("[test] ");
    SchemaBasedEventStatusDispatcher json("[test] ");
    Vantora::Device::Testing::EventDispatchProbe textProbe(text);
    Vantora::Device::Testing::EventDispatchProbe jsonProbe(json);
    for (const std::string& name : Names::All) {
        for (const char* state : {"True", "False", "True", "False"}) {
            text.ParseNewEvent("Channel.0." + name + "=" + state + "\r\n");
            json.ParseNewEvent(R"({"EventStatus":[{"EventName":")" + name +
                               R"(","Time":"2021-03-04T05:06:07Z","Source":{"Channel":0},"Data":{"State":)" +
                               (std::string(state) == "True" ? "true" : "false") + "}}]}");
        }
    }
    std::set<std::string> made;
    for (const auto* probe : {&textProbe, &jsonProbe}) {
        for (const auto& record : probe->records) {
            const auto* alarm = dynamic_cast<const DeviceAlarmEvent*>(record.get());
            if (alarm == nullptr) {
                continue;
            }
            const std::string& type = alarm->type;
            const auto dot = type.rfind('.');
            const std::string tail = dot == std::string::npos ? "" : type.substr(dot);
            if (tail == ".Start" || tail == ".End") {
                made.insert(type);
            }
        }
    }
    std::set<std::string> known;
    for (const auto& [start, end] : Names::StartEndPairs) {
        known.insert(start);
        known.insert(end);
    }
    EXPECT_EQ(made, known);
}

} // namespace
