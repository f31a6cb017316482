#include "BoundedJson.h"
#include "JsonArchiveReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Vantora::Library::JsonArchiveReader;
using Vantora::Library::kMaxJsonDepth;

enum class Op { Enter, Select, Leave, EnterArray, LeaveArray, Str, Bool, Int, Int64, U32 };

struct Step {
    Op op;
    const char* name = nullptr;  // member name for Select
};

// Runs the calls and records every read's output (and EnterArray's size) as text.
// Outputs start as "~" / true / 77 so that an untouched output shows.
std::vector<std::string> RunSteps(JsonArchiveReader& reader, const std::vector<Step>& steps) {
    std::vector<std::string> out;
    for (const Step& step : steps) {
        switch (step.op) {
        case Op::Enter: reader.EnterObject(); break;
        case Op::Select: reader.SelectMember(step.name); break;
        case Op::Leave: reader.LeaveObject(); break;
        case Op::LeaveArray: reader.LeaveArray(); break;
        case Op::EnterArray: {
            std::size_t size = 77;
            reader.EnterArray(&size);
            out.push_back("size=" + std::to_string(size));
            break;
        }
        case Op::Str: {
            std::string s = "~";
            reader.ReadString(s);
            out.push_back(s);
            break;
        }
        case Op::Bool: {
            bool b = true;
            reader.ReadBool(b);
            out.push_back(b ? "true" : "false");
            break;
        }
        case Op::Int: {
            std::int32_t i = 77;
            reader.ReadInt(i);
            out.push_back(std::to_string(i));
            break;
        }
        case Op::Int64: {
            std::int64_t i = 77;
            reader.ReadInt64(i);
            out.push_back(std::to_string(i));
            break;
        }
        case Op::U32: {
            std::uint32_t u = 77;
            reader.ReadUint32(u);
            out.push_back(std::to_string(u));
            break;
        }
        }
    }
    return out;
}

Step Sel(const char* name) { return {Op::Select, name}; }

struct Case {
    const char* title;
    const char* text;
    std::vector<Step> steps;
    std::vector<std::string> expected;
    bool error;
};

const Op E = Op::Enter, L = Op::Leave, EA = Op::EnterArray, LA = Op::LeaveArray, S = Op::Str, B = Op::Bool,
         I = Op::Int, I64 = Op::Int64, U32 = Op::U32;

TEST(JsonArchiveReader, ReadsFieldsAndLatchesTheFirstMismatch) {
    const Case cases[] = {
        {"null reads as empty text", R"({"a":null})", {{E}, Sel("a"), {S}, {L}}, {""}, false},
        {"null reads as false and 0", R"({"b":null,"i":null,"j":null})",
         {{E}, Sel("b"), {B}, Sel("i"), {I}, Sel("j"), {I64}, {L}}, {"false", "0", "0"}, false},
        {"fraction is no integer", R"({"a":1.5})", {{E}, Sel("a"), {I}}, {"77"}, true},
        {"empty array", R"({"a":[]})", {{E}, Sel("a"), {EA}, {LA}, {L}}, {"size=0"}, false},
        {"missing member stops later reads", R"({"x":"1","y":false,"z":5})",
         {{E}, Sel("nope"), Sel("x"), {S}, Sel("y"), {B}, Sel("z"), {I}}, {"~", "true", "77"}, true},
        {"not JSON", "{oops", {{E}, Sel("a"), {S}}, {"~"}, true},
        {"empty text", "", {{E}, Sel("a"), {S}}, {"~"}, true},
        {"reads before a mismatch are kept", R"({"a":"kept","b":"text"})",
         {{E}, Sel("a"), {S}, Sel("b"), {I}, {L}}, {"kept", "77"}, true},
        {"int32 limits", R"({"max":2147483647,"min":-2147483648})", {{E}, Sel("max"), {I}, Sel("min"), {I}, {L}},
         {"2147483647", "-2147483648"}, false},
        {"int32 overflow", R"({"a":2147483648})", {{E}, Sel("a"), {I}}, {"77"}, true},
        {"int64 limits", R"({"a":9223372036854775807,"b":-9223372036854775808})",
         {{E}, Sel("a"), {I64}, Sel("b"), {I64}, {L}}, {"9223372036854775807", "-9223372036854775808"}, false},
        {"int64 overflow", R"({"a":9223372036854775808})", {{E}, Sel("a"), {I64}}, {"77"}, true},
        {"uint32 limits and null", R"({"a":0,"b":4294967295,"c":null})",
         {{E}, Sel("a"), {U32}, Sel("b"), {U32}, Sel("c"), {U32}, {L}}, {"0", "4294967295", "0"}, false},
        {"uint32 refuses a negative value and stops later reads", R"({"a":-1,"b":3})",
         {{E}, Sel("a"), {U32}, Sel("b"), {U32}}, {"77", "77"}, true},
        {"uint32 overflow", R"({"a":4294967296})", {{E}, Sel("a"), {U32}}, {"77"}, true},
        {"uint32 refuses a fraction", R"({"a":2.0})", {{E}, Sel("a"), {U32}}, {"77"}, true},
        {"uint32 text", R"({"b":"2"})", {{E}, Sel("b"), {U32}}, {"77"}, true},
        {"string read as bool", R"({"a":"true"})", {{E}, Sel("a"), {B}}, {"true"}, true},
        {"bool read as string", R"({"a":false})", {{E}, Sel("a"), {S}}, {"~"}, true},
        {"text ends at NUL", R"({"a":"ab\u0000cd"})", {{E}, Sel("a"), {S}, {L}}, {"ab"}, false},
        {"name must match whole", R"({"ab":1,"a":2})", {{E}, Sel("a"), {I}, {L}}, {"2"}, false},
        {"first of duplicate members", R"({"a":1,"a":2})", {{E}, Sel("a"), {I}, {L}}, {"1"}, false},
        {"array elements in order", R"({"v":[1,2,3]})", {{E}, Sel("v"), {EA}, {I}, {I}, {I}, {LA}, {L}},
         {"size=3", "1", "2", "3"}, false},
        {"read past the last element", R"({"v":[1]})", {{E}, Sel("v"), {EA}, {I}, {I}}, {"size=1", "1", "77"}, true},
        {"leave array before its end", R"({"v":[1,2]})", {{E}, Sel("v"), {EA}, {I}, {LA}, {L}}, {"size=2", "1"},
         true},
        {"enter object twice", R"({"a":1})", {{E}, {E}, Sel("a"), {I}}, {"77"}, true},
        {"select before enter", R"({"a":1})", {Sel("a"), {I}}, {"77"}, true},
        {"object entered as array", R"({"a":{}})", {{E}, Sel("a"), {EA}}, {"size=77"}, true},
        {"leave array on an object", R"({"a":1})", {{E}, {LA}}, {}, true},
        {"root array of objects", R"([{"n":"x"},{"n":"y"}])",
         {{EA}, {E}, Sel("n"), {S}, {L}, {E}, Sel("n"), {S}, {L}, {LA}}, {"size=2", "x", "y"}, false},
        {"call after the root is gone", R"({})", {{E}, {L}, {S}, {E}}, {"~"}, true},
    };
    for (const Case& c : cases) {
        JsonArchiveReader reader(c.text);
        EXPECT_EQ(RunSteps(reader, c.steps), c.expected) << c.title;
        EXPECT_EQ(reader.HasError(), c.error) << c.title;
    }
}

// The stored "EVENT" column: a list of events, each with a nested list of item ids.
TEST(JsonArchiveReader, ReadsNestedEventRuleColumn) {
    const char* text = R"({"events":[
        {"type":"Motion","isAllItem":false,"items":[
            {"isService":false,"isDevice":true,"isChannel":true,"isAlarm":false,
             "serviceID":"","deviceID":"6f1c","channelID":"2","alarmID":null}]},
        {"type":"VideoLoss","isAllItem":true,"items":[]}]})";
    JsonArchiveReader reader(text);
    std::size_t events = 0;
    reader.EnterObject().SelectMember("events").EnterArray(&events);
    ASSERT_EQ(events, 2u);
    std::vector<std::string> seen;
    for (std::size_t e = 0; e < events; ++e) {
        std::string type;
        bool all = false;
        std::size_t items = 0;
        reader.EnterObject().SelectMember("type").ReadString(type).SelectMember("isAllItem").ReadBool(all);
        reader.SelectMember("items").EnterArray(&items);
        seen.push_back(type + (all ? " all " : " some ") + std::to_string(items));
        for (std::size_t i = 0; i < items; ++i) {
            bool isService = true, isDevice = false, isChannel = false, isAlarm = true;
            std::string serviceId = "~", deviceId, channelId, alarmId = "~";
            reader.EnterObject()
                .SelectMember("isService").ReadBool(isService)
                .SelectMember("isDevice").ReadBool(isDevice)
                .SelectMember("isChannel").ReadBool(isChannel)
                .SelectMember("isAlarm").ReadBool(isAlarm)
                .SelectMember("serviceID").ReadString(serviceId)
                .SelectMember("deviceID").ReadString(deviceId)
                .SelectMember("channelID").ReadString(channelId)
                .SelectMember("alarmID").ReadString(alarmId)
                .LeaveObject();
            EXPECT_FALSE(isService);
            EXPECT_TRUE(isDevice && isChannel);
            EXPECT_FALSE(isAlarm);
            EXPECT_EQ(serviceId + "|" + deviceId + "|" + channelId + "|" + alarmId, "|6f1c|2|");
        }
        reader.LeaveArray().LeaveObject();
    }
    reader.LeaveArray().LeaveObject();
    EXPECT_FALSE(reader.HasError());
    EXPECT_EQ(seen, (std::vector<std::string>{"Motion some 1", "VideoLoss all 0"}));
}

// Texts also come from the network: nesting deep enough to exhaust a recursive parser
// must neither crash the parse nor the reads.
// Nesting past the common bound is refused before parsing, the stack untouched; a text
// within it still reads.
TEST(JsonArchiveReader, DeepNestingIsRefusedWithoutExhaustingTheStack) {
    const std::size_t depth = 300000;
    const std::string text = std::string(depth, '[') + std::string(depth, ']');
    JsonArchiveReader reader(text.c_str());
    EXPECT_TRUE(reader.HasError());

    const std::string broken = std::string(depth, '[');
    JsonArchiveReader bad(broken.c_str());
    EXPECT_TRUE(bad.HasError());

    const std::string shallow = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
    JsonArchiveReader fits(shallow.c_str());
    std::size_t size = 0;
    fits.EnterArray(&size).EnterArray(&size);
    EXPECT_EQ(size, 1u);
    EXPECT_FALSE(fits.HasError());
}

} // namespace
