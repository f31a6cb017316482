// 2,000 lines through the logger "normal" as the program sets it up (rotating file sink,
// flush on every line, the level-name formatter), against the anchor in the same run: one
// write(2) per line of the same formatted text into a file of the same folder. The counter
// "vs_write" is the logger's time over the anchor's.
#include "LogSettings.h"

#include "Logging.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <spdlog/formatter.h>
#include <spdlog/spdlog.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kLines = 2000;

// The text of one line as "normal" writes it: the same pattern and formatter.
std::vector<std::string> formattedLines(const std::string& message) {
    auto formatter = Vantora::Library::Log::MakeFormatter(std::string(Vantora::Viewer::kWrittenLogPattern));
    std::vector<std::string> lines;
    for (int i = 0; i < kLines; ++i) {
        spdlog::details::log_msg msg(spdlog::source_loc{__FILE__, __LINE__, "[BENCH] "}, "normal", spdlog::level::info,
                                     message);
        spdlog::memory_buf_t out;
        formatter->format(msg, out);
        lines.emplace_back(out.data(), out.size());
    }
    return lines;
}

void BM_NormalLoggerFlushEveryLine(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/logs";
    ::mkdir(folder.c_str(), 0755);
    // The written default, with the console off so that only the file is measured.
    std::ofstream(folder + "/log_settings.conf")
        << "console_enable = false\n[normal]\npattern = \"" << Vantora::Viewer::kWrittenLogPattern
        << "\"\nlevel = \"debug\"\n[stat]\n[qt]\n";
    const auto saved = spdlog::default_logger();
    Vantora::Viewer::initLogSettings(folder, false);
    const std::string message = "Start QCoreServiceManager, device=00000000-0000-0000-0000-000000000000, channel=1";
    const std::vector<std::string> lines = formattedLines(message);
    const std::string appLog = folder + "/app.log";
    const std::string anchorPath = folder + "/anchor.log";
    const int anchor = ::open(anchorPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (anchor < 0) {
        state.SkipWithError("anchor file cannot be opened");
        return;
    }
    double loggerSeconds = 0;
    double writeSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int i = 0; i < kLines; ++i) {
            VLOG_INFO("[BENCH] ", "{}", message);
        }
        const auto logged = Clock::now();
        for (const std::string& line : lines) {
            if (::write(anchor, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
                state.SkipWithError("anchor write failed");
                break;
            }
        }
        const auto written = Clock::now();
        loggerSeconds += std::chrono::duration<double>(logged - start).count();
        writeSeconds += std::chrono::duration<double>(written - logged).count();
        // Both files start each round empty, so rotation never enters the figures.
        state.PauseTiming();
        ::ftruncate(anchor, 0);
        ::truncate(appLog.c_str(), 0);  // the sink appends: its next line starts the file again
        state.ResumeTiming();
    }
    ::close(anchor);
    state.SetItemsProcessed(state.iterations() * kLines);
    state.counters["logger_us_per_line"] = loggerSeconds * 1e6 / (static_cast<double>(state.iterations()) * kLines);
    state.counters["write_us_per_line"] = writeSeconds * 1e6 / (static_cast<double>(state.iterations()) * kLines);
    if (writeSeconds > 0) {
        state.counters["vs_write"] = loggerSeconds / writeSeconds;
    }
    spdlog::drop("stat");
    spdlog::set_default_logger(saved);
}
BENCHMARK(BM_NormalLoggerFlushEveryLine)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
