/*
 * Pins how parseMultipartLines turns a growing text buffer into parts. Each case feeds its chunks
 * through Deliveries, which appends them to one buffer, calls the parser after each and notes
 * every part as type and body. The test compares that sequence and the text left over, so it shows
 * both what is handed on early and what waits for more input.
 */
#include "MultipartLines.h"

#include <gtest/gtest.h>

namespace {

using namespace Vantora::Device;

// Reads the chunks one after another, as successive reads of one stream would hand them over.
std::vector<std::string> Deliveries(const std::vector<std::string>& chunks, std::string& left) {
    // Outlives the loop, so an unfinished line waits here for its end: after A=1\r\nB= the rest B=
    // stays, and the next chunk 2\r\n completes it as B=2.
    std::string streamData;
    // Also kept between reads, so a part without a Content-Type of its own reports the last one
    // seen, at first text/plain.
    std::string type = "text/plain";
    std::vector<std::string> out;
    for (const auto& chunk : chunks) {
        streamData += chunk;
        std::vector<MultipartPart> parts;
        parseMultipartLines(streamData, "--abc", type, parts);
        for (const auto& p : parts) {
            out.push_back(p.contentType + "|" + p.body);
        }
    }
    left = streamData;
    return out;
}

TEST(MultipartLines, DeliversEachPartAsItArrives) {
    struct Case {
        const char* name;
        std::vector<std::string> chunks;
        std::vector<std::string> deliveries;
        const char* left;
    } const cases[] = {
        {"one part", {"--abc\r\nContent-Type: text/plain\r\n\r\nA=1\r\nB=2\r\n\r\n"}, {"text/plain|A=1\r\nB=2\r\n"}, ""},
        {"split after a line", {"--abc\r\n\r\nA=1\r\n", "B=2\r\n"}, {"text/plain|A=1\r\n", "text/plain|B=2\r\n"}, ""},
        {"split inside a line", {"--abc\r\n\r\nA=1\r\nB=", "2\r\n"}, {"text/plain|A=1\r\n", "text/plain|B=2\r\n"}, ""},
        {"split inside the line end", {"A=1\r", "\n"}, {"text/plain|A=1\r\n"}, ""},
        {"a lone line feed stays in its line", {"A=1\nB=2\r\n"}, {"text/plain|A=1\nB=2\r\n"}, ""},
        {"no complete line yet", {"\nB=2"}, {}, "\nB=2"},
        {"two parts in one read",
         {"--abc\r\n\r\nA=1\r\n--abc\r\nContent-Type: application/json\r\n\r\n{}\r\n--abc--\r\n"},
         {"text/plain|A=1\r\n", "application/json|{}\r\n"},
         ""},
        {"type carries over", {"--abc\r\nContent-Type: application/json\r\n\r\n{}\r\n--abc\r\n\r\n[]\r\n"},
         {"application/json|{}\r\n", "application/json|[]\r\n"},
         ""},
        {"other lines are content", {"--abd\r\nContent-Length: 3\r\n"}, {"text/plain|--abd\r\nContent-Length: 3\r\n"}, ""},
        {"last part with the closing delimiter", {"Z=9\r\n--abc--\r\n"}, {"text/plain|Z=9\r\n"}, ""},
        {"short buffer", {"A="}, {}, "A="},
    };
    for (const auto& c : cases) {
        std::string left;
        // Deliveries must run before the check of left below, since it is what fills it.
        EXPECT_EQ(Deliveries(c.chunks, left), c.deliveries) << c.name;
        EXPECT_EQ(left, c.left) << c.name;
    }
}

} // namespace
