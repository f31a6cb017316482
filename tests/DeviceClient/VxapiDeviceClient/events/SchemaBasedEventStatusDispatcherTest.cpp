#include "EventDispatchProbe.h"
#include "LogCapture.h"
#include "SchemaBasedEventStatusDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Vantora::Device;
using Vantora::Device::Testing::EventDispatchProbe;

// One EventStatus item with the given name, source and data members.
std::string item(const std::string& name, const std::string& source, const std::string& data) {
    std::string out = R"({"EventName":")" + name + R"(","Time":"2021-03-04T05:06:07Z")";
    if (!source.empty()) {
        out += R"(,"Source":)" + source;
    }
    if (!data.empty()) {
        out += R"(,"Data":)" + data;
    }
    return out + "}";
}

std::string doc(const std::vector<std::string>& items) {
    std::string out = R"({"EventStatus":[)";
    for (std::size_t i = 0; i < items.size(); ++i) {
        out += (i ? "," : "") + items[i];
    }
    return out + "]}";
}

constexpr const char* T = " t=1614834367000";

struct JsonCase {
    const char* name;
    std::string part;
    std::vector<std::string> calls;
};

const std::vector<JsonCase>& jsonCases() {
    static const std::vector<JsonCase> cases = {
        {"TextBeforeTheDocumentIsSkipped", R"(abc {"EventStatus":[]})", {}},
        {"TrailingTextIsAParseError", R"({"EventStatus":[]} xyz)", {}},
        {"NoBraceNoDocument", "EventStatus", {}},
        {"BrokenJsonIsDropped", R"({"EventStatus":[)", {}},
        {"MissingEventStatus", R"({"Other":[]})", {}},
        {"EventStatusNotAnArray", R"({"EventStatus":{}})", {}},
        {"ChannelEventWithSourceParameter",
         doc({item("MotionDetection", R"({"Channel":0,"K":"V"})", R"({"State":true})")}),
         {std::string("MotionDetection ch=1 dev=0 chan=1 data=1") + T + " src K=V"}},
        {"StateDecidesWhateverFollowsIt",
         doc({item("MotionDetection", R"({"Channel":0})", R"({"State":false,"K":"V"})")}),
         {std::string("MotionDetection ch=1 dev=0 chan=1 data=0") + T + " dat K=V"}},
        {"StateDecidesWhateverGoesBeforeIt",
         doc({item("MotionDetection", R"({"Channel":0})", R"({"K":"V","State":false})")}),
         {std::string("MotionDetection ch=1 dev=0 chan=1 data=0") + T + " dat K=V"}},
        {"DataWithoutStateMeansStarted",
         doc({item("MotionDetection", R"({"Channel":0})", R"({"K":1.5,"L":null})"),
              item("Tampering", R"({"Channel":1})", "{}")}),
         {std::string("MotionDetection ch=1 dev=0 chan=1 data=1") + T + " dat K=1.5 dat L=",
          std::string("Tampering ch=2 dev=0 chan=1 data=0") + T}},
        {"VideolossEndIsReportedAsFirstReport",
         doc({item("Videoloss", R"({"Channel":2})", R"({"State":false})"),
              item("Tracking", R"({"Channel":2})", R"({"State":true})")}),
         {std::string("Videoloss.End ch=3 dev=0 chan=1 data=0") + T,
          std::string("Tracking.Start ch=3 dev=0 chan=1 data=1") + T}},
        {"StorageNamesBecomeSystemEvents",
         doc({item("SDFormat", R"({"Channel":0})", R"({"State":true})"),
              item("LowFps", R"({"Channel":1})", R"({"State":false})")}),
         {std::string("SystemEvent.SDFormat ch= dev=1 chan=0 data=1") + T + " src SystemID=1",
          std::string("SystemEvent.LowFps ch= dev=1 chan=0 data=0") + T + " src SystemID=2"}},
        {"SystemEventsAndAlarmInputsCountFromOne",
         doc({item("SystemEvent.HDDFail", R"({"Channel":0,"X":1})", R"({"State":true,"Y":2})"),
              item("AlarmInput", R"({"Channel":3})", R"({"State":true})")}),
         {std::string("SystemEvent.HDDFail ch= dev=1 chan=0 data=1") + T + " src SystemID=1",
          std::string("AlarmInput ch= dev=1 chan=0 data=1") + T + " src SystemID=4"}},
        {"AlarmOutputGoesToBothHandlers",
         doc({item("AlarmOutput", R"({"Channel":1})", R"({"State":false})")}),
         {"alarmout 1 0", std::string("AlarmOutStatusEvent out=1 status=0") + T}},
        {"ConfigChangeGoesToTheConfigHandler",
         doc({item("ConfigChange", R"({"ChangedConfigURI":"media.cgi?msubmenu=videoprofile"})", "")}),
         {"config media.cgi?msubmenu=videoprofile"}},
        {"FilteredNamesYieldNothing",
         doc({item("SystemEvent.ConfigChange", R"({"Channel":0})", R"({"State":true})"),
              item("POS", R"({"Channel":0})", R"({"State":true})"),
              item("RecordingStatus", R"({"Channel":0})", R"({"State":true})")}),
         {}},
        {"ItemsWithoutStringNameAndTimeAreSkipped",
         R"({"EventStatus":[{"EventName":"Tampering","Time":5},{"Time":"x"},7,)" +
             item("Tampering", R"({"Channel":0})", R"({"State":true})") + "]}",
         {std::string("Tampering ch=1 dev=0 chan=1 data=1") + T}},
        {"ChannelTextWithoutNumberIsTheFirstChannel",
         doc({item("Tampering", R"({"Channel":"abc","Channel":4,"K":"a","K":"b"})", R"({"State":true})")}),
         {std::string("Tampering ch=5 dev=0 chan=1 data=1") + T + " src K=a"}},
        {"WronglyTypedMembersDropOnlyTheirItem",
         doc({item("AlarmInput", "", R"({"State":true})"), item("AlarmInput", R"({"Channel":"1"})", R"({"State":true})"),
              item("AlarmInput", R"({"Channel":1})", R"({"State":1})"), item("AlarmInput", R"({"Channel":1})", ""),
              item("AlarmOutput", R"({"Channel":1.5})", R"({"State":true})"),
              item("AlarmOutput", R"({"Channel":1})", "[]"), item("ConfigChange", R"({"ChangedConfigURI":3})", ""),
              item("ConfigChange", "", ""), item("Tampering", "[]", R"({"State":true})"),
              item("Tampering", R"({"Channel":0})", R"({"State":"on"})"),
              item("Tampering", R"({"Channel":0})", ""),
              item("Tampering", R"({"Channel":6})", R"({"State":true})")}),
         {std::string("Tampering ch=7 dev=0 chan=1 data=1") + T}},
        {"SeveralDocumentsInOneBodyAreEachDispatched",
         doc({item("Tampering", R"({"Channel":0})", R"({"State":true})")}) + "\r\n" +
             doc({item("Tampering", R"({"Channel":1})", R"({"State":true})")}) +
             doc({item("Tampering", R"({"Channel":2})", R"({"State":true})")}) + "\r\n",
         {std::string("Tampering ch=1 dev=0 chan=1 data=1") + T, std::string("Tampering ch=2 dev=0 chan=1 data=1") + T,
          std::string("Tampering ch=3 dev=0 chan=1 data=1") + T}},
        {"DocumentsBeforeTrailingTextAreKept",
         doc({item("Tampering", R"({"Channel":0})", R"({"State":true})")}) + " tail",
         {std::string("Tampering ch=1 dev=0 chan=1 data=1") + T}},
    };
    return cases;
}

class JsonDispatch : public ::testing::TestWithParam<JsonCase> {};

TEST_P(JsonDispatch, PartsBecomeHandlerCalls) {
    SchemaBasedEventStatusDispatcher dispatcher("[test] ");
    EventDispatchProbe probe(dispatcher);
    dispatcher.ParseNewEvent(GetParam().part);
    EXPECT_EQ(probe.calls, GetParam().calls);
    for (const auto& record : probe.records) {
        EXPECT_EQ(record->deviceID, "dev-1");
        EXPECT_GT(record->serviceUtcTimeMsec, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(SchemaBasedEventStatusDispatcher, JsonDispatch, ::testing::ValuesIn(jsonCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SchemaBasedEventStatusDispatcher, DeepNestingIsDroppedUnreadAndTheStreamGoesOn) {
    // Far deeper than a recursive parser's stack allows and past the nesting bound: the part
    // is dropped before parsing, logged once, and the next part still counts.
    constexpr std::size_t depth = 400000;
    const std::string nested = std::string(depth, '[') + std::string(depth, ']');
    const std::string valid = doc({item("Tampering", R"({"Channel":0})", R"({"State":true})")});
    const std::string part = R"({"EventStatus":[)" + nested + "," +
                             item("Tampering", R"({"Channel":0})", R"({"State":true})") + "]}";
    ASSERT_LE(part.size(), SchemaBasedEventStatusDispatcher::kMaxJsonSize);
    SchemaBasedEventStatusDispatcher dispatcher("[test] ");
    EventDispatchProbe probe(dispatcher);
    Vantora::Test::LogCapture log;
    dispatcher.ParseNewEvent(part);
    EXPECT_TRUE(probe.calls.empty());
    EXPECT_EQ(log.Count("nested too deep"), 1);
    dispatcher.ParseNewEvent(valid);
    EXPECT_EQ(probe.calls, std::vector<std::string>{std::string("Tampering ch=1 dev=0 chan=1 data=1") + T});
}

TEST(SchemaBasedEventStatusDispatcher, OversizedPartIsDroppedUnread) {
    const std::string valid = doc({item("Tampering", R"({"Channel":0})", R"({"State":true})")});
    const std::string padded = valid + std::string(SchemaBasedEventStatusDispatcher::kMaxJsonSize, ' ');
    SchemaBasedEventStatusDispatcher dispatcher("[test] ");
    EventDispatchProbe probe(dispatcher);
    dispatcher.ParseNewEvent(padded);
    EXPECT_TRUE(probe.calls.empty());
    dispatcher.ParseNewEvent(valid);
    EXPECT_EQ(probe.calls.size(), 1u);
}

TEST(SchemaBasedEventStatusDispatcher, ValuesBecomeParameterTexts) {
    rapidjson::Document document;
    document.Parse(R"([null,{},[],false,true,-5,18446744073709551615,1.5,1e20,0.1,"text",-9223372036854775808])");
    ASSERT_FALSE(document.HasParseError());
    const std::vector<std::string> expected = {"",   "Unknown-Object", "Unknown-Array",        "False",
                                               "True", "-5",           "18446744073709551615", "1.5",
                                               "1e+20", "0.1",         "text",                 "-9223372036854775808"};
    ASSERT_EQ(document.Size(), expected.size());
    for (rapidjson::SizeType i = 0; i < document.Size(); ++i) {
        EXPECT_EQ(valueToString(document[i]), expected[i]) << i;
    }
}

} // namespace

namespace {

// The transport hands over a part's lines as they arrive: a document split across reads
// reaches the dispatcher in pieces and must still count once, whole.
TEST(SchemaBasedEventStatusDispatcher, DocumentArrivingInPiecesIsDispatchedOnce) {
    const std::string whole =
        doc({item("Tampering", R"({"Channel":0,"Note":"a } in { a string"})", R"({"State":true})")});
    for (std::size_t cut = 1; cut < whole.size(); cut += 7) {
        SchemaBasedEventStatusDispatcher dispatcher("[test] ");
        EventDispatchProbe probe(dispatcher);
        dispatcher.ParseNewEvent(whole.substr(0, cut));
        dispatcher.ParseNewEvent(whole.substr(cut) + "\r\n" + whole);
        EXPECT_EQ(probe.calls.size(), 2u) << "cut at " << cut;
    }
}

} // namespace
