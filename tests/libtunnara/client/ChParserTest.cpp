#include "ChParser.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Records the hook calls; consecutive body deliveries are merged so that results of
// different chunkings compare equal when the same bytes reached the same frames.
class RecordingParser : public tavosip::ChParserC {
public:
    explicit RecordingParser(int chid, int abandonFrame = -1) : ChParserC(chid), m_abandonFrame(abandonFrame) {}

    std::vector<std::string> events;
    std::vector<int> pieces;

protected:
    void _onHeaderComplete(int chid, int len) override {
        ++m_frame;
        events.push_back("H" + std::to_string(chid) + "/" + std::to_string(len));
    }
    int _xferData(const char* data, int len) override {
        if (m_frame == m_abandonFrame) {
            return -1;
        }
        pieces.push_back(len);
        if (!events.empty() && events.back()[0] == 'X') {
            events.back().append(data, static_cast<size_t>(len));
        } else {
            events.push_back("X" + std::string(data, static_cast<size_t>(len)));
        }
        return len;
    }
    void _onXferComplete() override { events.push_back("C"); }

private:
    int m_abandonFrame;
    int m_frame = 0;
};

std::string Frame(int chid, const std::string& body) {
    std::string out = {'#', static_cast<char>(chid), static_cast<char>(body.size() >> 8),
                       static_cast<char>(body.size() & 0xFF)};
    return out + body;
}

struct ParseCase {
    const char* name;
    int chid;
    int abandonFrame;
    std::string input;
    std::vector<std::string> expected;
};

std::vector<ParseCase> Cases() {
    return {
        {"OneFrame", 5, -1, Frame(5, "abc"), {"H5/3", "Xabc", "C"}},
        {"ZeroLengthFrame", 7, -1, Frame(7, ""), {"H7/0", "C"}},
        {"BytesBeforeFirstLeadAreSkipped", 5, -1, "xyz" + Frame(5, "ab"), {"H5/2", "Xab", "C"}},
        {"TwoFramesInOneChunk", 5, -1, Frame(5, "ab") + Frame(5, "cd"), {"H5/2", "Xab", "C", "H5/2", "Xcd", "C"}},
        {"LeadByteInsideBodyIsData", 5, -1, Frame(5, std::string("#\x05\x00\x01z", 5)),
         {"H5/5", "X" + std::string("#\x05\x00\x01z", 5), "C"}},
        // A refused frame is skipped by its stated length: the header-like bytes in its
        // body are not taken for a frame, and the frame after it survives.
        {"RefusedChannelIsSkippedByItsLength", 5, -1, Frame(9, Frame(5, "no")) + Frame(5, "yes"),
         {"H5/3", "Xyes", "C"}},
        // An abandoned frame is skipped by its length too; later frames in the same
        // chunk are still decoded.
        {"AbandonedFrameIsSkippedAndLaterFramesSurvive", 5, 1,
         Frame(5, "bad" + Frame(5, "x")) + Frame(5, "two") + Frame(5, "three"),
         {"H5/8", "H5/3", "Xtwo", "C", "H5/5", "Xthree", "C"}},
    };
}

std::vector<std::string> ParseInChunks(const ParseCase& c, const std::vector<size_t>& cuts) {
    RecordingParser parser(c.chid, c.abandonFrame);
    size_t pos = 0;
    for (size_t cut : cuts) {
        parser.processData(c.input.data() + pos, static_cast<int>(cut - pos));
        pos = cut;
    }
    parser.processData(c.input.data() + pos, static_cast<int>(c.input.size() - pos));
    return parser.events;
}

TEST(ChParser, DecodesTheCaseTable) {
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseInChunks(c, {}), c.expected);
    }
}

TEST(ChParser, AnyChunkSplitParsesTheSame) {
    std::mt19937 random(1234);
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        // Every fixed chunk size, then random cut sets.
        for (size_t step = 1; step <= c.input.size(); ++step) {
            std::vector<size_t> cuts;
            for (size_t cut = step; cut < c.input.size(); cut += step) {
                cuts.push_back(cut);
            }
            EXPECT_EQ(ParseInChunks(c, cuts), c.expected) << "chunk size " << step;
        }
        for (int round = 0; round < 50; ++round) {
            std::vector<size_t> cuts;
            for (size_t cut = 1; cut < c.input.size(); ++cut) {
                if (random() % 3 == 0) {
                    cuts.push_back(cut);
                }
            }
            EXPECT_EQ(ParseInChunks(c, cuts), c.expected);
        }
    }
}

TEST(ChParser, ReturnsTheLastBodyCountOfTheCall) {
    RecordingParser parser(5);
    const std::string bytes = Frame(5, "abc");
    EXPECT_EQ(parser.processData(bytes.data(), static_cast<int>(bytes.size())), 3);
    EXPECT_EQ(parser.processData("#", 1), 0);

    RecordingParser abandoning(5, 1);
    EXPECT_EQ(abandoning.processData(bytes.data(), static_cast<int>(bytes.size())), -1);
}

TEST(ChParser, LongBodyArrivesInPiecesThatFollowTheChunks) {
    const std::string body(65535, 'q');
    const std::string bytes = Frame(5, body);
    RecordingParser parser(5);
    const int chunk = 1000;
    for (size_t pos = 0; pos < bytes.size(); pos += chunk) {
        parser.processData(bytes.data() + pos, static_cast<int>(std::min<size_t>(chunk, bytes.size() - pos)));
    }
    ASSERT_EQ(parser.events.size(), 3u);
    EXPECT_EQ(parser.events[0], "H5/65535");
    EXPECT_EQ(parser.events[1].size(), body.size() + 1);
    EXPECT_EQ(parser.events[2], "C");
    // The first piece is what the first chunk held after the header, then whole chunks.
    ASSERT_FALSE(parser.pieces.empty());
    EXPECT_EQ(parser.pieces.front(), chunk - 4);
    EXPECT_EQ(parser.pieces[1], chunk);
}

TEST(ChParser, ResetDropsAPartialHeader) {
    RecordingParser parser(5);
    parser.processData("#\x05", 2);
    parser.reset();
    const std::string bytes = Frame(5, "ok");
    parser.processData(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_EQ(parser.events, (std::vector<std::string>{"H5/2", "Xok", "C"}));
}

} // namespace
