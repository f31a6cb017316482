#include "EventFormatter.h"
#include "ReplyBuilder.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

using namespace RecorderSim;

namespace {

SimConfig Normalised(SimConfig c) {
    EXPECT_EQ(c.Normalise(), "");
    return c;
}

TEST(ReplyBuilder, WritesTheDeviceInformationAndNgRepliesExactly) {
    const SimConfig config = Normalised({});
    const ReplyBuilder replies(config);
    EXPECT_EQ(replies.DeviceInfo("NVR"),
              "Model=SIM-NVR16\r\nFirmwareVersion=1.00.00\r\nDeviceType=NVR\r\n"
              "ConnectedMACAddress=02:00:5E:10:20:30\r\nCGIVersion=2.5.4\r\nDeviceName=Recorder Simulator\r\n"
              "PasswordStrength=Strong\r\n");
    EXPECT_EQ(replies.NetworkRtsp(), "Port=554\r\n");
    EXPECT_EQ(replies.SystemDate(std::chrono::system_clock::from_time_t(1614834367)),
              "LocalTime=2021-03-04 05:06:07\r\nUTCTime=2021-03-04 05:06:07\r\nDSTEnable=False\r\n"
              "POSIXTimeZone=UTC0\r\n");
    EXPECT_EQ(ReplyBuilder::NgText(702, "Menu in use"), "NG\r\nError Code: 702\r\nError Details\r\nMenu in use\r\n");
    EXPECT_EQ(ReplyBuilder::NgJson(600, "a \"b\""),
              "{\"Response\":\"Fail\",\"Error\":{\"Code\":600,\"Details\":\"a \\\"b\\\"\"}}\r\n");
    EXPECT_EQ(ReplyBuilder::EventTimeText(std::chrono::system_clock::from_time_t(1614834367)), "2021-03-04T05:06:07Z");
}

TEST(ReplyBuilder, AnswersProfilePoliciesForOneOrAllChannels) {
    SimConfig c;
    c.channels = 3;
    const SimConfig config = Normalised(c);
    const ReplyBuilder replies(config);
    EXPECT_EQ(replies.VideoProfilePolicy("1"),
              std::optional<std::string>("Channel.1.LiveProfile=1\r\nChannel.1.RecordProfile=1\r\n"
                                         "Channel.1.NetworkProfile=2\r\n"));
    const std::string all = replies.VideoProfilePolicy("").value_or("");
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 9);
    for (const char* bad : {"3", "-1", "x", "1a", "99999"}) {
        EXPECT_FALSE(replies.VideoProfilePolicy(bad)) << bad;
    }
}

TEST(ReplyBuilder, AttributesOfATwoChannelRecorderMatchTheGoldenFile) {
    SimConfig c;
    c.channels = 2;
    const SimConfig config = Normalised(c);
    EXPECT_EQ(ReplyBuilder(config).Attributes(),
              Vantora::Test::ReadFile(VANTORA_TESTDATA_DIR "/attributes-recorder-2ch.xml"));
}

// What the connect sequence decides from the document: channel count, event schema, session keys.
TEST(ReplyBuilder, AttributesFollowTheOptions) {
    struct Case {
        DeviceKind kind;
        int channels;
        EventFormat format;
        int expectedChannels;
        bool schemaBased;
        bool sessionKey;
        bool cameraRegister;
    };
    const Case cases[] = {
        {DeviceKind::Recorder, 0, EventFormat::Text, 16, false, true, true},
        {DeviceKind::Recorder, 4, EventFormat::Json, 4, true, true, true},
        {DeviceKind::Camera, 0, EventFormat::Json, 1, true, false, false},
        {DeviceKind::Encoder, 2, EventFormat::Text, 2, false, false, false},
    };
    for (const auto& k : cases) {
        SimConfig c;
        c.deviceKind = k.kind;
        c.channels = k.channels;
        c.eventFormat = k.format;
        const SimConfig config = Normalised(c);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(ReplyBuilder(config).Attributes().c_str()));
        const auto attributes = doc.child("capabilities").child("attributes");
        const auto system = attributes.find_child_by_attribute("group", "name", "System");
        const auto limit = system.find_child_by_attribute("category", "name", "Limit");
        EXPECT_EQ(limit.find_child_by_attribute("attribute", "name", "MaxChannel").attribute("value").as_int(),
                  k.expectedChannels);
        const auto media = attributes.find_child_by_attribute("group", "name", "Media")
                               .find_child_by_attribute("category", "name", "Support");
        EXPECT_EQ(std::distance(media.children("channel").begin(), media.children("channel").end()),
                  k.expectedChannels);
        const auto cgis = doc.child("capabilities").child("cgis");
        const auto monitor = cgis.find_child_by_attribute("cgi", "name", "eventstatus")
                                 .find_child_by_attribute("submenu", "name", "eventstatus")
                                 .find_child_by_attribute("action", "name", "monitordiff");
        EXPECT_TRUE(monitor.find_child_by_attribute("parameter", "name", "IncludeTimestamp"));
        EXPECT_EQ(bool(monitor.find_child_by_attribute("parameter", "name", "SchemaBased")), k.schemaBased);
        const auto mediaCgi = cgis.find_child_by_attribute("cgi", "name", "media");
        EXPECT_EQ(bool(mediaCgi.find_child_by_attribute("submenu", "name", "sessionkey")), k.sessionKey);
        EXPECT_EQ(bool(mediaCgi.find_child_by_attribute("submenu", "name", "cameraregister")), k.cameraRegister);
    }
}

TEST(EventFormatter, WritesEventsInBothStreamFormats) {
    const auto t = std::chrono::system_clock::from_time_t(1614834367);
    struct Case {
        SimEvent event;
        const char* text;
        const char* json;
    };
    SimEvent config;
    config.name = "ConfigChange";
    config.configUri = "media.cgi?msubmenu=videoprofile";
    const Case cases[] = {
        {{"MotionDetection", 0, true}, "Channel.0.MotionDetection=True\r\n",
         R"({"EventName":"MotionDetection","Time":"2021-03-04T05:06:07Z","Source":{"Channel":0},"Data":{"State":true}})"},
        {{"Videoloss", 2, false}, "Channel.2.Videoloss=False\r\n",
         R"({"EventName":"Videoloss","Time":"2021-03-04T05:06:07Z","Source":{"Channel":2},"Data":{"State":false}})"},
        {{"AlarmInput", 1, true}, "AlarmInput.1=True\r\n",
         R"({"EventName":"AlarmInput","Time":"2021-03-04T05:06:07Z","Source":{"Channel":0},"Data":{"State":true}})"},
        {{"AlarmOutput", 1, false}, "AlarmOutput.1=False\r\n",
         R"({"EventName":"AlarmOutput","Time":"2021-03-04T05:06:07Z","Source":{"Channel":1},"Data":{"State":false}})"},
        {{"SystemEvent.HDDFail", 2, true}, "SystemEvent.HDDFail.2=True\r\n",
         R"({"EventName":"SystemEvent.HDDFail","Time":"2021-03-04T05:06:07Z","Source":{"Channel":1},"Data":{"State":true}})"},
        {{"SystemEvent.FanError", -1, true}, "SystemEvent.FanError=True\r\n",
         R"({"EventName":"SystemEvent.FanError","Time":"2021-03-04T05:06:07Z","Source":{"Channel":0},"Data":{"State":true}})"},
        {config, "ChangedConfigURI=media.cgi?msubmenu=videoprofile\r\n",
         R"({"EventName":"ConfigChange","Time":"2021-03-04T05:06:07Z","Source":{"ChangedConfigURI":"media.cgi?msubmenu=videoprofile"}})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextEventLines({c.event}), c.text) << c.event.name;
        EXPECT_EQ(JsonEventDocument({c.event}, t), std::string("{\"EventStatus\":[") + c.json + "]}") << c.event.name;
    }
    EXPECT_EQ(TextEventLines({cases[0].event, cases[1].event}),
              "Channel.0.MotionDetection=True\r\nChannel.2.Videoloss=False\r\n");
    EXPECT_EQ(MultipartPart("b", "text/plain", "A=1\r\n"), "--b\r\nContent-Type: text/plain\r\n\r\nA=1\r\n\r\n");
    EXPECT_EQ(MultipartPart("b", "application/json", "{}"), "--b\r\nContent-Type: application/json\r\n\r\n{}\r\n\r\n");
}

TEST(SimConfig, RefusesValuesThatWouldBreakTheReplies) {
    struct Case {
        const char* name;
        void (*change)(SimConfig&);
    };
    const Case cases[] = {
        {"too many channels", [](SimConfig& c) { c.channels = 257; }},
        {"negative channels", [](SimConfig& c) { c.channels = -1; }},
        {"line break in the model", [](SimConfig& c) { c.model = "A\r\nDeviceType=NVR"; }},
        {"empty user", [](SimConfig& c) { c.user.clear(); }},
        {"quote in the realm", [](SimConfig& c) { c.realm = "a\"b"; }},
        {"certificate without key", [](SimConfig& c) { c.certFile = "/tmp/x.pem"; }},
    };
    for (const auto& k : cases) {
        SimConfig c;
        k.change(c);
        EXPECT_NE(c.Normalise(), "") << k.name;
    }
}

} // namespace
