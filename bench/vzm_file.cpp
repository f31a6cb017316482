// The .vzm recording format on disk.
//  - Writing: frames of 50, 100 and 200 KB through the writer's output context into a file
//    made durable with fdatasync, against `dd bs=1M conv=fdatasync` writing as many bytes.
//    Counters: both MB/s and vs_dd (the writer's rate over dd's).
//  - Reading: every record of a file through the reader's loop into its queue, against plain
//    fread of the same records. Counters: records/s of both and vs_fread.
//  - Seeking: the time from a seek command to the first frame in the queue, against fseek and
//    fread of that key frame's record. Counters: microseconds of both and vs_fread.

#include "MediaSource/VzmReader.h"
#include "MediaSourceFrame.h"
#include "MediaSourceFrameQueue.h"
#include "MediaWriter/VzmFileOutContext.h"

#include <QFile>
#include <QProcess>

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Vantora::Media;
using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Any sleep asked of this clock returns at once, so the reader's passes run back to back and the
// timings hold its work, not its pacing.
class NoPauseClock : public MediaClock {
public:
    void sleepFor(std::chrono::milliseconds) const override {}
};

// Frames lie 40 ms apart with a key frame at every index divisible by 25, so key frames are one
// second apart: index 50 is a key frame at 1700000002000. The seek benchmark relies on this
// spacing. The fixed seed gives the same bytes in each run.
std::vector<std::shared_ptr<MediaSourceFrameBase>> makeFrames(int count, size_t bytes) {
    std::mt19937 random(7);
    std::vector<uint8_t> payload(bytes);
    std::vector<std::shared_ptr<MediaSourceFrameBase>> frames;
    for (int i = 0; i < count; ++i) {
        for (auto& b : payload) {
            b = static_cast<uint8_t>(random());
        }
        auto frame = std::make_shared<VideoSourceFrame>(payload.data(), payload.size());
        frame->frameType = i % 25 == 0 ? VideoFrameType::Key : VideoFrameType::Other;
        frame->codecType = VideoCodecType::H264;
        frame->width = 1920;
        frame->height = 1080;
        frame->ptsMsec = 1700000000000LL + 40LL * i;
        frames.push_back(frame);
    }
    return frames;
}

struct World {
    World() {
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char name[] = "/tmp/vantora-bench-vzm-XXXXXX";
        if (mkdtemp(name) == nullptr) {
            throw std::runtime_error("mkdtemp");
        }
        dir = name;
        spdlog::set_level(spdlog::level::warn);
    }
    ~World() {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    std::string dir;
};

// Built on first use and destroyed at exit. ReadFixture's constructor calls it, so the directory
// is finished before the fixture and outlives it.
World& world() {
    static World w;
    return w;
}

// Writes the frames into one file in `folder`; its final path.
QString writeFile(const QString& folder, const std::vector<std::shared_ptr<MediaSourceFrameBase>>& frames) {
    VzmFileOutContext context;
    context.SetInitializeParameter(folder, QStringLiteral("bench.vzm"), VzmInitalizeParameter());
    if (!context.InitializeFile()) {
        throw std::runtime_error("the file cannot be set up");
    }
    for (const auto& frame : frames) {
        context.WriteFrame(frame);
    }
    context.CloseFile();
    return context.currentPath();
}

void syncFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd >= 0) {
        ::fdatasync(fd);
        ::close(fd);
    }
}

// Each iteration times the writer and dd in turn into two separate sums. The framework's own time
// spans both halves, so the comparison rests on the counters.
void BM_VzmWrite(benchmark::State& state) {
    const size_t frameBytes = static_cast<size_t>(state.range(0)) * 1024;
    constexpr size_t kTotal = 32u * 1024 * 1024;
    const auto frames = makeFrames(static_cast<int>(kTotal / frameBytes), frameBytes);
    const QString folder = QString::fromStdString(world().dir) + "/write";
    const QString ddFile = QString::fromStdString(world().dir) + "/dd.bin";
    const qint64 megabytes = static_cast<qint64>(kTotal / (1024 * 1024));
    double product = 0;
    double anchor = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        const QString path = writeFile(folder, frames);
        // Inside the timed span because dd's conv=fdatasync also flushes before it exits; without
        // it the writer would be measured against the page cache and dd against the disk.
        syncFile(path);
        product += seconds(start);
        QFile::remove(path);

        start = Clock::now();
        // execute blocks until dd ends, and a failed start or a crash gives a negative code, so
        // the one test against zero covers those too. bs=1M is 1048576 bytes, so 32 blocks make up
        // kTotal.
        const int rc = QProcess::execute("dd", {"if=/dev/zero", "of=" + ddFile, "bs=1M",
                                                "count=" + QString::number(megabytes), "conv=fdatasync", "status=none"});
        anchor += seconds(start);
        QFile::remove(ddFile);
        if (rc != 0) {
            // SkipWithError only marks the run; a range-for loop has to be left by hand.
            state.SkipWithError("dd failed");
            break;
        }
    }
    const double mb = static_cast<double>(kTotal) / 1e6 * static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(kTotal) * state.iterations());
    state.counters["vzm_MBps"] = mb / product;
    state.counters["dd_MBps"] = mb / anchor;
    // Reduces to anchor / product, so above 1 the writer is faster: 0.2 s against dd's 0.1 s gives
    // 0.5.
    state.counters["vs_dd"] = (mb / product) / (mb / anchor);
}
BENCHMARK(BM_VzmWrite)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// A file of 2000 records of 20 KB (a key frame every 25), written once.
struct ReadFixture {
    ReadFixture() {
        frames = makeFrames(2000, 20 * 1024);
        path = writeFile(QString::fromStdString(world().dir) + "/read", frames);
    }
    std::vector<std::shared_ptr<MediaSourceFrameBase>> frames;
    QString path;
};

ReadFixture& readFixture() {
    static ReadFixture f;
    return f;
}

// Each record is 34 header bytes and its payload; fread takes them one by one.
size_t freadRecords(FILE* file, long from, size_t recordBytes, size_t count, std::vector<char>& buffer) {
    buffer.resize(recordBytes);
    std::fseek(file, from, SEEK_SET);
    size_t read = 0;
    // A short read ends the loop, so the result counts complete records only and callers can
    // compare it with what they asked for.
    while (read < count && std::fread(buffer.data(), 1, recordBytes, file) == recordBytes) {
        benchmark::DoNotOptimize(buffer.data());
        ++read;
    }
    return read;
}

void BM_VzmRead(benchmark::State& state) {
    ReadFixture& f = readFixture();
    const size_t records = f.frames.size();
    const size_t recordBytes = 34 + f.frames[0]->dataSize;
    std::vector<char> buffer;
    double product = 0;
    double anchor = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        {
            // Made inside the timed span, and the inner scope ends before the clock is read, so
            // opening and destroying the reader count, as fopen and fclose do on the other side.
            VzmReader reader(nullptr, std::make_shared<NoPauseClock>());
            reader.open(f.path);
            reader.play(0, 1.0f, 1);
            size_t got = 0;
            std::shared_ptr<MediaSourceFrameBase> frame;
            // The queue is emptied after each pass. The cap of 8000 passes ends the loop with an
            // error instead of hanging if the reader stops delivering.
            for (size_t pass = 0; got < records && pass < records * 4; ++pass) {
                reader.runPass();
                while (reader.getSourceFrameQueue()->pop_front(frame)) {
                    ++got;
                }
            }
            if (got != records) {
                state.SkipWithError("the reader gave too few records");
                break;
            }
        }
        product += seconds(start);

        start = Clock::now();
        FILE* file = std::fopen(QFile::encodeName(f.path).constData(), "rb");
        const size_t read = freadRecords(file, 324 + 584, recordBytes, records, buffer);
        std::fclose(file);
        anchor += seconds(start);
        if (read != records) {
            state.SkipWithError("fread gave too few records");
            break;
        }
    }
    const double n = static_cast<double>(records) * static_cast<double>(state.iterations());
    state.SetItemsProcessed(static_cast<int64_t>(n));
    state.counters["vzm_records_per_s"] = n / product;
    state.counters["fread_records_per_s"] = n / anchor;
    state.counters["vs_fread"] = (n / product) / (n / anchor);
}
BENCHMARK(BM_VzmRead)->Unit(benchmark::kMillisecond);

void BM_VzmSeekToFirstFrame(benchmark::State& state) {
    ReadFixture& f = readFixture();
    const size_t recordBytes = 34 + f.frames[0]->dataSize;
    // One reader serves the whole run, so open and the first pass stay out of the seek times.
    VzmReader reader(nullptr, std::make_shared<NoPauseClock>());
    reader.open(f.path);
    reader.pause(0);
    reader.runPass();
    FILE* file = std::fopen(QFile::encodeName(f.path).constData(), "rb");
    std::vector<char> buffer;
    std::mt19937 random(11);
    uint8_t cSeq = 0;
    double product = 0;
    double anchor = 0;
    long seeks = 0;
    for (auto _ : state) {
        // 2000 / 25 = 80 key frames, so the draw gives 0 to 79 and key is a multiple of 25 up to
        // 1975.
        const size_t key = (random() % (f.frames.size() / 25)) * 25;
        const qint64 target = f.frames[key]->ptsMsec;
        auto start = Clock::now();
        reader.seek(target, ++cSeq);
        std::shared_ptr<MediaSourceFrameBase> frame;
        // Stops at the first pass that puts a frame in the queue; ten empty passes leave frame
        // null and fail the check below.
        for (int pass = 0; pass < 10 && !frame; ++pass) {
            reader.runPass();
            reader.getSourceFrameQueue()->front(frame);
        }
        product += seconds(start);
        if (!frame || frame->ptsMsec != target) {
            state.SkipWithError("the seek did not land on the key frame");
            break;
        }
        reader.pause(cSeq);  // no read-ahead between the measured seeks
        reader.runPass();

        start = Clock::now();
        // Records of 34 + 20480 = 20514 bytes lie back to back after the first 908 bytes, so key
        // 25 starts at 908 + 25 * 20514 = 513758.
        freadRecords(file, static_cast<long>(324 + 584 + key * recordBytes), recordBytes, 1, buffer);
        anchor += seconds(start);
        ++seeks;
    }
    std::fclose(file);
    // The fallback to 1 avoids dividing by zero when the first seek fails.
    state.counters["vzm_seek_us"] = product * 1e6 / static_cast<double>(seeks ? seeks : 1);
    state.counters["fread_seek_us"] = anchor * 1e6 / static_cast<double>(seeks ? seeks : 1);
    // A ratio of times, the other way round from the read benchmark's: 200 us against 50 us gives
    // 4, and higher means a slower reader.
    state.counters["vs_fread"] = product / (anchor > 0 ? anchor : 1e-9);
}
BENCHMARK(BM_VzmSeekToFirstFrame)->Unit(benchmark::kMicrosecond);

} // namespace
