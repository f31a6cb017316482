// Frame parser and data-session writer throughput over an in-memory byte pipe. Each reports
// "memcpy_ratio": its time per iteration over the time memcpy takes for the same bytes,
// measured in the same run (BM_MemcpyAnchor shows the anchor on its own).

#include "BytePipe.h"
#include "ChParser.h"
#include "ChSocketNonblock.h"
#include "DataSessionWriter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr size_t kTotal = 8 << 20;  // body bytes moved per iteration
constexpr size_t kChunk = 16384;    // message size on the pipe, and memcpy piece size

using Clock = std::chrono::steady_clock;

void CopyInPieces(const char* src, std::vector<char>& dst) {
    for (size_t pos = 0; pos < kTotal; pos += kChunk) {
        std::memcpy(dst.data() + pos, src + (pos % kChunk), kChunk);
    }
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
}

// Seconds memcpy takes for kTotal bytes in kChunk pieces: the mean of a warmed series, as
// BM_MemcpyAnchor measures it.
double MemcpySeconds() {
    std::vector<char> src(2 * kChunk, 'x');
    std::vector<char> dst(kTotal);
    CopyInPieces(src.data(), dst);
    const int rounds = 50;
    const auto start = Clock::now();
    for (int round = 0; round < rounds; ++round) {
        CopyInPieces(src.data(), dst);
    }
    return std::chrono::duration<double>(Clock::now() - start).count() / rounds;
}

void Report(benchmark::State& state, double seconds, double anchor) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTotal));
    if (state.iterations() > 0 && anchor > 0) {
        state.counters["memcpy_ratio"] = seconds / static_cast<double>(state.iterations()) / anchor;
    }
}

// Copies every body into one buffer, as a channel socket's ring would, and counts it.
class CopyingParser : public tavosip::ChParserC {
public:
    CopyingParser() : ChParserC(0), m_out(kTotal) {}

    void waitForBodies(size_t n) {
        std::unique_lock<std::mutex> lock(m_lock);
        m_cond.wait(lock, [&] { return m_bodies >= n; });
        m_bodies -= n;
    }

protected:
    void _onChid(const unsigned char&) override {}
    int _xferData(const char* data, int len) override {
        if (m_pos + static_cast<size_t>(len) > m_out.size()) {
            m_pos = 0;
        }
        std::memcpy(m_out.data() + m_pos, data, static_cast<size_t>(len));
        m_pos += static_cast<size_t>(len);
        std::lock_guard<std::mutex> lock(m_lock);
        m_bodies += static_cast<size_t>(len);
        m_cond.notify_all();
        return len;
    }

private:
    std::vector<char> m_out;
    size_t m_pos = 0;
    std::mutex m_lock;
    std::condition_variable m_cond;
    size_t m_bodies = 0;
};

void BM_MemcpyAnchor(benchmark::State& state) {
    std::vector<char> src(2 * kChunk, 'x');
    std::vector<char> dst(kTotal);
    for (auto _ : state) {
        CopyInPieces(src.data(), dst);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTotal));
}

// Frames of 65535-byte bodies arrive through the pipe in 16 KB messages and are parsed on
// the pipe's thread, as a data session's chunks are.
void BM_ParserOverPipe(benchmark::State& state) {
    const std::string header{'#', 1, static_cast<char>(0xFF), static_cast<char>(0xFF)};
    const std::string body(65535, 'b');
    std::string stream;
    size_t bodies = 0;
    while (bodies < kTotal) {
        const size_t n = std::min(body.size(), kTotal - bodies);
        stream += std::string{'#', 1, static_cast<char>(n >> 8), static_cast<char>(n & 0xFF)} + body.substr(0, n);
        bodies += n;
    }
    CopyingParser parser;
    tunnaratest::BytePipe pipe([&](const char* data, int len) { parser.processData(data, len); },
                               static_cast<int>(kChunk));
    const double anchor = MemcpySeconds();
    double seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        pipe.write(stream.data(), static_cast<int>(stream.size()));
        parser.waitForBodies(kTotal);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    Report(state, seconds, anchor);
}

// The data-session writer drains channel sockets into frames on the pipe; the far end
// parses them.
class PipeWriter : public tavosip::DataSessionWriter {
public:
    explicit PipeWriter(tunnaratest::BytePipe& pipe) : DataSessionWriter(1, 1500), m_pipe(pipe) {}
    ~PipeWriter() override { stopSenderThread(); }

protected:
    int _writeSessionAll(const char* data, int len) override {
        m_pipe.write(data, len);
        return len;
    }

private:
    tunnaratest::BytePipe& m_pipe;
};

void BM_WriterOverPipe(benchmark::State& state) {
    const size_t channels = static_cast<size_t>(state.range(0));
    CopyingParser parser;
    tunnaratest::BytePipe pipe([&](const char* data, int len) { parser.processData(data, len); }, 0);
    PipeWriter writer(pipe);
    std::vector<std::shared_ptr<tavosip::ChannelSocket>> sockets;
    for (size_t i = 0; i < channels; ++i) {
        sockets.push_back(std::make_shared<tavosip::ChSocketNonblock>(static_cast<int>(i + 1), 2000000));
    }
    const std::string block(kChunk, 'w');
    const double anchor = MemcpySeconds();
    double seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (size_t written = 0; written < kTotal;) {
            auto& socket = sockets[(written / kChunk) % channels];
            for (size_t done = 0; done < block.size();) {
                const int n = socket->write(block.data() + done, static_cast<int>(block.size() - done));
                writer.addRequest(socket);
                done += static_cast<size_t>(std::max(n, 0));
                if (n <= 0) {
                    std::this_thread::yield();
                }
            }
            written += block.size();
        }
        parser.waitForBodies(kTotal);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    Report(state, seconds, anchor);
}

} // namespace

BENCHMARK(BM_MemcpyAnchor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParserOverPipe)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WriterOverPipe)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
