/*
 * Checks how recording blocks become segments on a graph, and how a position in time is moved to
 * neighbouring block boundaries. Blocks enter through a direct slot call or through the signal of
 * a connected timeline model; a type filter, a time window and a pixel width then shape the
 * segments, which are compared as one line of text. Times are milliseconds written as offsets from
 * a fixed local date, which keeps the expected values short.
 */
#include "MediaControlTestSupport.h"

#include "ViewModel/MediaController/GraphAreaModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <sstream>

namespace Vantora::Test::MediaController {
namespace {

constexpr std::int64_t kDay = 86400000;
const std::int64_t kStart = Local(2026, 5, 4);
constexpr std::int32_t kMotion = 0x4;
constexpr std::int32_t kManual = 0x400;

// Writes position+width:type@start-end for each segment, followed by a space, so non-empty
// expected texts need that trailing space. The stream's default precision gives six significant
// digits: an hour on the test's scale prints as 41.6667.
std::string Segments(const GraphAreaModel& model) {
    std::ostringstream out;
    for (int i = 0; i < model.dataCount(); ++i) {
        const auto& s = model.segments()[i];
        out << model.startPosition(i) << "+" << model.width(i) << ":" << model.recordType(i) << "@"
            << static_cast<std::int64_t>(s.startTime) - kStart << "-" << static_cast<std::int64_t>(s.endTime) - kStart
            << " ";
    }
    return out.str();
}

void Feed(GraphAreaModel& model, const Blocks& blocks) {
    model.onSelectedChannelTimelineUpdated(ChannelTimelineList(blocks.begin(), blocks.end()));
}

struct SegmentCase {
    const char* name;
    Blocks blocks;
    uint filter;
    std::string expected; // over one day on 1000 px
};

class SegmentTest : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentTest, MergesBlocksWhosePixelsTouch) {
    GraphAreaModel model;
    Feed(model, GetParam().blocks);
    model.setRecordingTypeFilter(GetParam().filter);
    // A day on 1000 px makes one pixel 86400 ms. The segments are read after this call, because it
    // supplies the window and the width they are laid out for.
    model.refreshGraphDataList(static_cast<qulonglong>(kStart), static_cast<qulonglong>(kStart + kDay), 1000);
    EXPECT_EQ(Segments(model), GetParam().expected);
}

const std::int64_t kH = 3600000;

// A gap of 1000 ms is about 0.012 px, yet it keeps two segments, as 83.3333 and 83.3449 do not
// touch. Blocks of 1 ms are widened to a pixel, so a second one 11 ms later falls inside the first
// one's pixel and joins it. Clearing bits 0x1 and 0x4 in the filter does not remove blocks: types
// 1 and 2 become 3 and 4. A block reaching over both edges is cut to 0-1000 px but keeps its full
// times.
INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentTest,
    ::testing::Values(
        SegmentCase{"None", {}, 0xFFFFFFFF, ""},
        SegmentCase{"TouchingNormalBlocksMakeOne",
                    MakeBlocks({{kStart + kH, kStart + 2 * kH}, {kStart + 2 * kH, kStart + 3 * kH}}), 0xFFFFFFFF,
                    "41.6667+83.3333:1@3600000-10800000 "},
        SegmentCase{"ASecondsGapKeepsTwo",
                    MakeBlocks({{kStart + kH, kStart + 2 * kH}, {kStart + 2 * kH + 1000, kStart + 3 * kH}}),
                    0xFFFFFFFF, "41.6667+41.6667:1@3600000-7200000 83.3449+41.6551:1@7201000-10800000 "},
        SegmentCase{"TinyBlocksWidenToAPixelAndMerge",
                    MakeBlocks({{kStart + kH, kStart + kH + 1}, {kStart + kH + 11, kStart + kH + 12}}), 0xFFFFFFFF,
                    "41.6667+1.00014:1@3600000-3600012 "},
        SegmentCase{"ManualJoinsNormal",
                    MakeBlocks({{kStart + kH, kStart + 2 * kH}, {kStart + 2 * kH, kStart + 3 * kH, kManual}}),
                    0xFFFFFFFF, "41.6667+83.3333:1@3600000-10800000 "},
        SegmentCase{"MotionStartsANewSegment",
                    MakeBlocks({{kStart + kH, kStart + 2 * kH}, {kStart + 2 * kH, kStart + 3 * kH, kMotion}}),
                    0xFFFFFFFF, "41.6667+41.6667:1@3600000-7200000 83.3333+41.6667:2@7200000-10800000 "},
        SegmentCase{"FilteredKindsFade",
                    MakeBlocks({{kStart + kH, kStart + 2 * kH}, {kStart + 3 * kH, kStart + 4 * kH, kMotion}}),
                    0xFFFFFFFF & ~uint(kMotion) & ~uint(1),
                    "41.6667+41.6667:3@3600000-7200000 125+41.6667:4@10800000-14400000 "},
        SegmentCase{"CutAtBothEdges", MakeBlocks({{kStart - kH, kStart + kDay + kH}}), 0xFFFFFFFF,
                    "0+1000:1@-3600000-90000000 "}),
    [](const auto& info) { return std::string(info.param.name); });

struct NavigationCase {
    const char* name;
    std::int64_t at; // offset from kStart
    bool forward;
    bool start;
    bool ignoreFilter;
    std::int64_t next;    // getNextRecordBlockTime, offset from kStart; -1 for 0
    std::int64_t current; // getCurrentRecordBlockEndTime; -1 for 0
};

class NavigationTest : public ::testing::TestWithParam<NavigationCase> {};

// Normal 1-2 h, motion 3-4 h, normal 5-6 h; the filter hides motion.
TEST_P(NavigationTest, SkipsFilteredKindsUnlessTold) {
    const NavigationCase& c = GetParam();
    GraphAreaModel model;
    Feed(model, MakeBlocks({{kStart + kH, kStart + 2 * kH},
                            {kStart + 3 * kH, kStart + 4 * kH, kMotion},
                            {kStart + 5 * kH, kStart + 6 * kH}}));
    model.setRecordingTypeFilter(~uint(kMotion));
    // A lookup that finds nothing returns a plain 0, not kStart, so a negative offset stands for
    // that result and offset 0 stays usable as a real time.
    const auto expect = [](std::int64_t offset) { return offset < 0 ? 0 : static_cast<qulonglong>(kStart + offset); };
    const qulonglong at = static_cast<qulonglong>(kStart + c.at);
    EXPECT_EQ(model.getNextRecordBlockTime(at, c.forward, c.start, c.ignoreFilter), expect(c.next));
    // The direction picks the boundary: forward gives the end of the block around the time,
    // backward gives its start. From 5.5 h backward the result is therefore 5 h, despite the
    // method's name.
    EXPECT_EQ(model.getCurrentRecordBlockEndTime(at, c.forward, c.ignoreFilter), expect(c.current));
}

// From 1.5 h forward, the next start is 5 h with motion hidden and 3 h with the filter ignored. At
// 3.5 h the surrounding motion block is hidden, so there is no current block, while the next end
// is 6 h. A block's end still counts as inside it: at 2 h the current end is 2 h.
INSTANTIATE_TEST_SUITE_P(
    Cases, NavigationTest,
    ::testing::Values(NavigationCase{"ForwardFromInsideSkipsMotion", kH + kH / 2, true, true, false, 5 * kH, 2 * kH},
                      NavigationCase{"ForwardFromInsideFindsMotionUnfiltered", kH + kH / 2, true, true, true, 3 * kH,
                                     2 * kH},
                      NavigationCase{"BackwardFindsTheBlockAlreadyEnded", 5 * kH + kH / 2, false, false, false, 2 * kH,
                                     5 * kH},
                      NavigationCase{"BackwardUnfilteredFindsMotion", 5 * kH + kH / 2, false, true, true, 3 * kH,
                                     5 * kH},
                      NavigationCase{"InsideAFilteredBlock", 3 * kH + kH / 2, true, false, false, 6 * kH, -1},
                      NavigationCase{"ExactlyAtABlockEnd", 2 * kH, true, true, false, 5 * kH, 2 * kH},
                      NavigationCase{"PastTheLastBlock", 7 * kH, true, true, false, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GraphAreaModelTest, FollowsTheSelectionAndRepaintsOnAFilterChange) {
    MediaControlModel timeline;
    GraphAreaModel model;
    model.connectMediaControlModelSignals(&timeline);
    QSignalSpy updated(&model, &GraphAreaModel::timelineUpdated);
    QSignalSpy filterChanged(&model, &GraphAreaModel::recordingTypeFilterChanged);
    const Blocks blocks = MakeBlocks({{kStart + kH, kStart + 2 * kH}});
    emit timeline.selectedTimelineUpdated(ChannelTimelineList(blocks.begin(), blocks.end()));
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(model.firstRecordTime(), static_cast<qulonglong>(kStart + kH));
    EXPECT_EQ(model.lastRecordTime(), static_cast<qulonglong>(kStart + 2 * kH));
    // Writing the filter through the property announces timelineUpdated once more, and
    // recordingTypeFilterChanged stays silent.
    model.setProperty("recordingTypeFilter", 0u);
    EXPECT_EQ(updated.count(), 2);
    EXPECT_EQ(filterChanged.count(), 0);
    // With a single block fed in, index 5 is past the end; the accessors answer with neutral
    // values there.
    EXPECT_EQ(model.recordType(5), GraphAreaModel::RecType_None);
    EXPECT_EQ(model.width(5), 0.0f);

    // An empty list must wipe the earlier blocks, so the first time returns to 0 and lookups find
    // nothing.
    emit timeline.selectedTimelineUpdated({});
    EXPECT_EQ(model.firstRecordTime(), 0u);
    EXPECT_EQ(model.getNextRecordBlockTime(static_cast<qulonglong>(kStart), true, true), 0u);
}

} // namespace
} // namespace Vantora::Test::MediaController
