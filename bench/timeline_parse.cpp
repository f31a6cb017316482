// One 5,000-entry timeline reply (a full page) read by the timeline command: key=value
// lines, ISO times and recording types into spans. The anchor splits the same text into
// lines, keys, values and key pieces with string_view and nothing else.
#include "RecordingSearchCgi.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>

namespace {

// One entry per minute makes 5,000 entries run from day 1 into day 4. The day has no wrap, so more
// than 43,200 entries would leave April.
constexpr int kEntries = 5000;

// Entry 1500, for example, gives minute 0, hour 1 and day 2, so it runs from 2024-04-02T01:00:00Z
// to 01:00:59Z with type Normal. Neighbouring spans stay a second apart and never overlap.
std::string TimelineReply() {
    static const char* kTypes[] = {"Normal", "MotionDetection", "AlarmInput", "ObjectDetection.Person"};
    std::string reply;
    char line[128];
    for (int r = 0; r < kEntries; ++r) {
        const int minute = r % 60;
        const int hour = r / 60 % 24;
        const int day = 1 + r / 1440;
        std::snprintf(line, sizeof line, "Channel.0.Result.%d.StartTime=2024-04-%02dT%02d:%02d:00Z\r\n", r, day, hour,
                      minute);
        reply += line;
        std::snprintf(line, sizeof line, "Channel.0.Result.%d.EndTime=2024-04-%02dT%02d:%02d:59Z\r\n", r, day, hour,
                      minute);
        reply += line;
        std::snprintf(line, sizeof line, "Channel.0.Result.%d.Type=%s\r\n", r, kTypes[r % 4]);
        reply += line;
    }
    return reply;
}

// Request and command are built anew in each iteration, so no spans carry over, and their
// construction is part of the time.
void BM_TimelineCommandParse(benchmark::State& state) {
    const std::string reply = TimelineReply();
    std::size_t spans = 0;
    for (auto _ : state) {
        auto request = std::make_shared<Vantora::Device::DeviceGetTimelineRequest>();
        request->overlappedID = 0;
        request->channelIDList = {"1"};
        Vantora::Device::RecordingTimelineView command("[BENCH] ", request);
        const auto parsed = command.ParseContent("text/plain", reply);
        // ProcessPost hands over what ParseContent gathered, so it has to come second. The spans
        // of the reply's Channel.0 are looked up under the requested ID "1".
        const auto answer = std::static_pointer_cast<Vantora::Device::DeviceGetTimelineResponse>(command.ProcessPost());
        spans += answer->channelTimelines.at("1").at(0).size();
        benchmark::DoNotOptimize(parsed);
    }
    // Ten iterations must give 50,000 spans. A parser that drops or merges entries is reported as
    // an error and not as a fast run.
    if (spans != static_cast<std::size_t>(kEntries) * state.iterations()) {
        state.SkipWithError("the reply did not give every span");
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kEntries);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply.size()));
}
BENCHMARK(BM_TimelineCommandParse)->Unit(benchmark::kMicrosecond);

// The anchor: every line cut at its '=' and its key at each '.', counting the pieces.
void BM_StringViewSplit(benchmark::State& state) {
    const std::string reply = TimelineReply();
    std::size_t pieces = 0;
    for (auto _ : state) {
        const std::string_view text(reply);
        std::size_t start = 0;
        while (start < text.size()) {
            auto end = text.find('\n', start);
            if (end == std::string_view::npos) {
                end = text.size();
            }
            // Only the line feed is cut off; the carriage return stays at the end of the value.
            const std::string_view lineText = text.substr(start, end - start);
            start = end + 1;
            const auto eq = lineText.find('=');
            if (eq == std::string_view::npos) {
                continue;
            }
            const std::string_view key = lineText.substr(0, eq);
            std::size_t from = 0;
            // The piece is counted before the test for a dot, so the last one counts too:
            // Channel.0.Result.7.StartTime has four dots and gives five pieces. Dots in a value,
            // as in ObjectDetection.Person, are not seen.
            while (true) {
                const auto dot = key.find('.', from);
                ++pieces;
                if (dot == std::string_view::npos) {
                    break;
                }
                from = dot + 1;
            }
            benchmark::DoNotOptimize(lineText.substr(eq + 1));
        }
    }
    benchmark::DoNotOptimize(pieces);
    // Same entries and bytes per iteration as the command's benchmark, so the rates compare
    // directly.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kEntries);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply.size()));
}
BENCHMARK(BM_StringViewSplit)->Unit(benchmark::kMicrosecond);

} // namespace
