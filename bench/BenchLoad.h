#pragma once

#include <cstdlib>
#include <fstream>

// What the benchmarks share about the machine they run on.
namespace Vantora::Bench {

// The 1-minute load average: the machine is shared, so every figure is reported beside it.
inline double LoadAverage() {
    double load = 0;
    std::ifstream in("/proc/loadavg");
    in >> load;
    return load;
}

// The largest sizes run only when VANTORA_BENCH_LARGE is set: the brief run of every
// benchmark stays short.
inline bool LargeSizesAsked() { return std::getenv("VANTORA_BENCH_LARGE") != nullptr; }

} // namespace Vantora::Bench
