// The one bound on JSON taken from outside: size and nesting, checked before parsing.
#include "BoundedJson.h"
#include "JsonArchiveReader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Vantora::Library;

// Nested(2) is "[[]]": all openings first, then as many closings, so the text is well formed and
// `depth` levels deep.
std::string Nested(unsigned depth, char open = '[', char close = ']') {
    return std::string(depth, open) + std::string(depth, close);
}

TEST(BoundedJson, DepthAndSizeAreCheckedOutsideStrings) {
    struct Case {
        const char* name;
        std::string text;
        JsonBound bound;
    };
    // An object around kMaxJsonDepth arrays is one level too many, while two siblings of
    // kMaxJsonDepth - 1 inside one array just reach the limit. In the string case the escaped
    // quote does not end the string, so the bracket behind it still does not count.
    const Case cases[] = {
        {"at the depth limit", Nested(kMaxJsonDepth), JsonBound::Fits},
        {"one past it", Nested(kMaxJsonDepth + 1), JsonBound::TooDeep},
        {"objects count too", "{\"a\":" + Nested(kMaxJsonDepth) + "}", JsonBound::TooDeep},
        {"brackets inside a string", "[\"" + std::string(1000, '[') + "\\\"[\"]", JsonBound::Fits},
        {"siblings do not add up", "[" + Nested(kMaxJsonDepth - 1) + "," + Nested(kMaxJsonDepth - 1) + "]",
         JsonBound::Fits},
        {"deep and hostile", Nested(200000), JsonBound::TooDeep},
        {"larger than the size", std::string(kMaxJsonSize + 1, ' '), JsonBound::TooLarge},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckJsonBounds(c.text), c.bound) << c.name;
    }
}

TEST(BoundedJson, ParseRefusesWhatDoesNotFitAndSaysWhy) {
    rapidjson::Document document;
    std::string error;
    EXPECT_FALSE(ParseBoundedJson(document, Nested(200000), &error));
    EXPECT_NE(error.find("nested too deep"), std::string::npos) << error;
    // This text fits the bound and fails in the parser itself, so the message gives an offset
    // instead of a limit.
    EXPECT_FALSE(ParseBoundedJson(document, "{\"a\":", &error));
    EXPECT_NE(error.find("ErrorOffset"), std::string::npos) << error;
    ASSERT_TRUE(ParseBoundedJson(document, "{\"a\":[1,{\"b\":\"[[[\"}]}", &error)) << error;
    EXPECT_STREQ(document["a"][1]["b"].GetString(), "[[[");
}

// The archive reader (cloud replies, stored columns) takes the same bound.
TEST(BoundedJson, ArchiveReaderRefusesADeepText) {
    const std::string deep = "{\"a\":" + Nested(200000) + "}";
    JsonArchiveReader reader(deep.c_str());
    EXPECT_TRUE(reader.HasError());
    JsonArchiveReader sound("{\"a\":[[1]]}");
    std::size_t count = 0;
    // The count is that of the outer array's direct elements: [[1]] holds one, the inner array.
    sound.EnterObject().SelectMember("a").EnterArray(&count);
    EXPECT_FALSE(sound.HasError());
    EXPECT_EQ(count, 1u);
}

} // namespace
