// One redraw of the media controller's timeline, as the timeline view runs it on every frame
// of a drag: the ruler moved by a little (TimeAreaModel::updateTimeDataList), the date strip
// rebuilt (DateAreaModel) and the record blocks merged into segments for the visible range
// and width (GraphAreaModel). The blocks alternate a minute of continuous recording with a
// minute of motion recording and the whole period is visible, so that every block is merged.
// The anchor maps the same blocks to pixel spans in a plain loop ("vs_plain_loop": the
// redraw's time over the loop's).
#include "ViewModel/MediaController/DateAreaModel.h"
#include "ViewModel/MediaController/GraphAreaModel.h"
#include "ViewModel/MediaController/TimeAreaModel.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr qulonglong kStart = 1777888800000ULL; // a Monday morning in May 2026
constexpr qulonglong kBlockMs = 60000;
constexpr float kWidth = 1600;

double seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

ChannelTimelineList makeBlocks(int count) {
    ChannelTimelineList blocks;
    blocks.reserve(count);
    for (int i = 0; i < count; ++i) {
        Vantora::Device::ChannelTimeline block;
        block.startTime = static_cast<std::int64_t>(kStart + static_cast<qulonglong>(i) * kBlockMs);
        block.endTime = block.startTime + static_cast<std::int64_t>(kBlockMs);
        block.type = i % 2 == 0 ? 0x1 : 0x10;
        blocks.append(block);
    }
    return blocks;
}

struct Span {
    float start;
    float end;
};

void BM_TimelineRedraw(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const ChannelTimelineList blocks = makeBlocks(count);
    const qulonglong end = kStart + static_cast<qulonglong>(count) * kBlockMs;
    TimeAreaModel ticks;
    DateAreaModel dates;
    GraphAreaModel graph;
    graph.onSelectedChannelTimelineUpdated(blocks);
    ticks.refreshTimeDataList(kStart, end, kWidth);
    std::vector<Span> spans(static_cast<std::size_t>(count));

    double product = 0;
    double anchor = 0;
    qulonglong shift = 0;
    for (auto _ : state) {
        shift = (shift + 1000) % 600000;
        const qulonglong from = kStart + shift;
        const qulonglong to = end + shift;
        auto started = Clock::now();
        ticks.updateTimeDataList(from, to, kWidth);
        dates.refreshDateDataList(from, to, kWidth);
        graph.refreshGraphDataList(from, to, kWidth);
        benchmark::DoNotOptimize(graph.dataCount());
        product += seconds(started);

        started = Clock::now();
        const float range = static_cast<float>(to - from);
        for (int i = 0; i < count; ++i) {
            const auto& block = blocks[i];
            spans[static_cast<std::size_t>(i)] = {
                static_cast<float>(static_cast<qulonglong>(block.startTime) - from) * kWidth / range,
                static_cast<float>(static_cast<qulonglong>(block.endTime) - from) * kWidth / range};
        }
        benchmark::DoNotOptimize(spans.data());
        benchmark::ClobberMemory();
        anchor += seconds(started);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * count);
    state.counters["product_us"] = product * 1e6 / iterations;
    state.counters["anchor_us"] = anchor * 1e6 / iterations;
    state.counters["segments"] = graph.dataCount();
    if (anchor > 0) {
        state.counters["vs_plain_loop"] = product / anchor;
    }
}
BENCHMARK(BM_TimelineRedraw)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
