// Device events per second from the raw bytes of a multipart event stream (fed in reads of
// 64 KiB) to device event records, for the text and the JSON form of the same events. The
// anchor is RapidJSON parsing the same JSON documents alone, without the multipart split or
// any record; the ratio of the JSON pipeline to it is the cost of everything around parsing.
#include "DeviceObjectComposer.h"
#include "EventStatusDispatcher.h"
#include "MultipartLines.h"
#include "SchemaBasedEventStatusDispatcher.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vantora::Device;

// Reads are cut by size alone, so a part may begin in one read and end in a later one.
constexpr std::size_t kRead = 64 * 1024;
constexpr int kParts = 20000;
// Must equal the length of the list partEvents returns, because the item rates are computed from
// it and not counted.
constexpr int kEventsPerPart = 4;
const std::string kBoundary = "--VantoraEvent";

struct Event {
    std::string name;
    int channel;
    bool state;
};

// The events depend on i alone, so the text and JSON streams carry the same ones. For i = 15,
// motion is false and video loss true on channel 15, while audio wraps round to channel 0.
std::vector<Event> partEvents(int i) {
    const int ch = i % 16;
    return {{"MotionDetection", ch, i % 2 == 0}, {"Tampering", ch, false}, {"Videoloss", ch, i % 3 == 0},
            {"AudioDetection", (ch + 1) % 16, true}};
}

std::string textBody(int i) {
    std::string out = "Timestamp=2024-05-06T07:08:09Z\r\n";
    for (const auto& e : partEvents(i)) {
        out += "Channel." + std::to_string(e.channel) + "." + e.name + "=" + (e.state ? "True" : "False") + "\r\n";
    }
    return out;
}

// The anchor looks up EventStatus in this document by name, so the key here and there must stay
// the same.
std::string jsonBody(int i) {
    std::string out = R"({"EventStatus":[)";
    bool first = true;
    for (const auto& e : partEvents(i)) {
        out += first ? "" : ",";
        first = false;
        out += R"({"EventName":")" + e.name + R"(","Time":"2024-05-06T07:08:09Z","Source":{"Channel":)" +
               std::to_string(e.channel) + R"(},"Data":{"State":)" + (e.state ? "true" : "false") + "}}";
    }
    return out + "]}";
}

// No length header is written, so only the boundary lines show where one part stops and the next
// starts.
std::string stream(bool json) {
    std::string out;
    for (int i = 0; i < kParts; ++i) {
        out += kBoundary + "\r\nContent-Type: " + (json ? "application/json" : "text/plain") + "\r\n\r\n";
        out += (json ? jsonBody(i) : textBody(i)) + "\r\n";
    }
    return out;
}

// The stream is built before the timed loop and so costs nothing in the result. The handler keeps
// a reference to the local counter, so the dispatcher must not deliver events after this returns.
void run(benchmark::State& state, const std::shared_ptr<IEventStatusDispatcher>& dispatcher, bool json) {
    spdlog::set_level(spdlog::level::warn);
    const std::string bytes = stream(json);
    auto composer = std::make_shared<DeviceObjectComposer>();
    composer->rebuildDevice("bench-device", DeviceConnectInfo{});
    std::size_t records = 0;
    dispatcher->SetDeviceObjectComposer(composer);
    dispatcher->SetEventHandlers([&records](const std::shared_ptr<DeviceEventBase>&) { ++records; }, nullptr,
                                 nullptr);
    for (auto _ : state) {
        // Both pending and type live across the reads of one pass, which lets an unfinished part
        // continue in the next read. Each pass starts them afresh, so nothing left over from the
        // previous pass gets in.
        std::string pending;
        std::string type = "text/plain";
        std::vector<MultipartPart> parts;
        for (std::size_t at = 0; at < bytes.size(); at += kRead) {
            // append stops at the end of bytes, so the last read may be shorter.
            pending.append(bytes, at, kRead);
            parts.clear();
            parseMultipartLines(pending, kBoundary, type, parts);
            for (const auto& part : parts) {
                dispatcher->ParseNewEvent(part.body);
            }
        }
    }
    benchmark::DoNotOptimize(records);
    // This counts events fed in, 20000 * 4 = 80000 a pass, while the records counter averages what
    // the handler really received.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kParts * kEventsPerPart);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    state.counters["records"] = static_cast<double>(records) / static_cast<double>(state.iterations());
}

void BM_TextStreamToRecords(benchmark::State& state) {
    run(state, std::make_shared<EventStatusDispatcher>("[bench] "), false);
}
BENCHMARK(BM_TextStreamToRecords)->Unit(benchmark::kMillisecond);

void BM_JsonStreamToRecords(benchmark::State& state) {
    // The flag must match the format this dispatcher parses.
    run(state, std::make_shared<SchemaBasedEventStatusDispatcher>("[bench] "), true);
}
BENCHMARK(BM_JsonStreamToRecords)->Unit(benchmark::kMillisecond);

// The anchor: RapidJSON parses each JSON document with its default flags and nothing else.
void BM_RapidJsonParseOnly(benchmark::State& state) {
    // Only the bodies are kept, so the byte rate here leaves out the boundary and header bytes
    // that the pipelines count.
    std::vector<std::string> documents;
    std::size_t bytes = 0;
    for (int i = 0; i < kParts; ++i) {
        documents.push_back(jsonBody(i));
        bytes += documents.back().size();
    }
    std::size_t items = 0;
    for (auto _ : state) {
        for (const auto& text : documents) {
            // A new document each time means its allocation and release are part of the measured
            // cost.
            rapidjson::Document document;
            document.Parse(text.data(), text.size());
            items += document.HasParseError() ? 0 : document["EventStatus"].Size();
        }
    }
    benchmark::DoNotOptimize(items);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kParts * kEventsPerPart);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_RapidJsonParseOnly)->Unit(benchmark::kMillisecond);

} // namespace
