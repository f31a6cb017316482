// Multipart event-stream parsing throughput against plain memchr line splitting of the
// same bytes, both fed in reads of 64 KiB.
#include "MultipartLines.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A read does not end on a part boundary in general. Sixteen parts, one turn of the channel
// numbers, take 2012 bytes, so the first 65536-byte read holds 32 such turns and stops partway
// through the next.
constexpr std::size_t kRead = 64 * 1024;

std::string EventStream() {
    std::string stream;
    // The size is tested between parts, so the stream ends on a whole part, at or just over 4 MiB.
    for (int i = 0; stream.size() < 4 * 1024 * 1024; ++i) {
        stream += "--VantoraEvent\r\nContent-Type: text/plain\r\n\r\n";
        stream += "Channel." + std::to_string(i % 16) + ".MotionDetection=True\r\n";
        stream += "Channel." + std::to_string(i % 16) + ".Tampering=False\r\nAlarmInput.1=False\r\n\r\n";
    }
    return stream;
}

void BM_MultipartLines(benchmark::State& state) {
    const std::string stream = EventStream();
    std::size_t parts = 0;
    for (auto _ : state) {
        // Buffer and type live across the reads of one pass, because a part can begin in one read
        // and end in the next. A new pass starts with fresh ones.
        std::string streamData;
        std::string type = "text/plain";
        for (std::size_t at = 0; at < stream.size(); at += kRead) {
            // append stops at the end of the stream, so the last read may be shorter.
            streamData.append(stream, at, kRead);
            std::vector<Vantora::Device::MultipartPart> out;
            Vantora::Device::parseMultipartLines(streamData, "--VantoraEvent", type, out);
            parts += out.size();
        }
    }
    benchmark::DoNotOptimize(parts);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(BM_MultipartLines);

// The anchor: find every line end with memchr and count the lines, keeping the tail.
void BM_MemchrLineSplit(benchmark::State& state) {
    const std::string stream = EventStream();
    std::size_t lines = 0;
    for (auto _ : state) {
        std::string pending;
        for (std::size_t at = 0; at < stream.size(); at += kRead) {
            pending.append(stream, at, kRead);
            const char* data = pending.data();
            std::size_t pos = 0;
            // Once pos reaches the end the length is zero, memchr returns null and the loop ends.
            while (const void* lf = std::memchr(data + pos, '\n', pending.size() - pos)) {
                pos = static_cast<std::size_t>(static_cast<const char*>(lf) - data) + 1;
                ++lines;
            }
            // With "a\nbc" pending, pos is 2 and "bc" stays for the next read.
            pending.erase(0, pos);
        }
    }
    benchmark::DoNotOptimize(lines);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(BM_MemchrLineSplit);

} // namespace
