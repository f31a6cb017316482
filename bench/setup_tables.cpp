// The automatic discovery table at scale. The conflict check of a scan's end runs against a
// plain hash grouping by (address, HTTPS, port) that must give the same set of MAC
// addresses; a column sort of the table runs against std::sort of an index over keys
// computed beforehand. Product and anchor run in the same iteration; the ratio is a counter.
#include "ViewModel/Setup/Device/AutoDiscoveryViewModel.h"
#include "ViewModel/Setup/Device/DiscoveryAddress.h"
#include "ViewModel/Setup/Device/IpConflicts.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Vantora::Core::DiscoveryDeviceInfo;
using Discovered = std::unordered_map<std::string, DiscoveryDeviceInfo>;

double seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Prints the 32 bits of n as the last four octets, so different n give different addresses: 300 is
// 0x12c and becomes 00:1a:00:00:01:2c. The text is 17 characters, and the buffer's 18th byte holds
// the terminating NUL.
std::string macOf(int n) {
    char text[18];
    std::snprintf(text, sizeof text, "00:1a:%02x:%02x:%02x:%02x", (n >> 24) & 0xff, (n >> 16) & 0xff, (n >> 8) & 0xff,
                  n & 0xff);
    return text;
}

// Devices spread over a /16 with about one in ten sharing an address with another.
DiscoveryDeviceInfo device(int n) {
    DiscoveryDeviceInfo d;
    d.deviceType = 2;
    d.macAddress = macOf(n);
    // A number ending in 9 takes the address of the one before it: 9 uses host 8, so both get
    // 10.1.0.9. Sharing an address is not yet a conflict, since the protocol counts too: 49 is
    // HTTPS (49 % 7 == 0) while 48 is not, so that pair stays apart in hashGrouping.
    const int host = n % 10 == 9 ? n - 1 : n;
    // The last octet stays within 1 to 250 and the third moves on every 250 hosts: host 9998
    // becomes 10.1.39.249. Addresses start to repeat at host 64000 (250 * 256), which would add
    // conflicts beyond the intended pairs.
    d.ipAddress = "10.1." + std::to_string((host / 250) % 256) + "." + std::to_string(host % 250 + 1);
    d.isHttps = n % 7 == 0;
    d.httpPort = 80;
    d.httpsPort = 443;
    // Model names repeat every 997 devices, so the larger table has many equal keys when sorted by
    // model.
    d.model = "Model-" + std::to_string((n * 7919) % 997);
    return d;
}

Discovered discovered(int count) {
    Discovered map;
    for (int n = 0; n < count; ++n) {
        DiscoveryDeviceInfo d = device(n);
        map.emplace(d.macAddress, d);
    }
    return map;
}

// The groups hold pointers to the keys of map, not copies, so map must stay unchanged while they
// are in use. The returned set holds its own strings.
std::unordered_set<std::string> hashGrouping(const Discovered& map) {
    std::unordered_map<std::string, std::vector<const std::string*>> groups;
    for (const auto& [mac, d] : map) {
        groups[d.ipAddress + (d.isHttps ? "|s|" : "|p|") + std::to_string(portInUse(d))].push_back(&mac);
    }
    std::unordered_set<std::string> conflicts;
    for (const auto& [key, macs] : groups) {
        // Every member of a group of two or more is reported, not just the later arrivals: devices
        // 8 and 9 both end up in the set.
        if (macs.size() > 1) {
            for (const std::string* mac : macs) {
                conflicts.insert(*mac);
            }
        }
    }
    return conflicts;
}

void BM_ConflictCheck(benchmark::State& state) {
    const Discovered map = discovered(static_cast<int>(state.range(0)));
    // Checked once before the timing, so a fast but wrong result is never reported as a speed.
    // Comparing sets ignores the order of their elements.
    if (ipConflicts(map) != hashGrouping(map)) {
        state.SkipWithError("the conflict check and the hash grouping disagree");
        return;
    }
    double product = 0;
    double anchor = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        // The temporary result is destroyed at the end of this statement, so its release is timed
        // too, as it is for the anchor below.
        benchmark::DoNotOptimize(ipConflicts(map).size());
        product += seconds(start);
        start = Clock::now();
        benchmark::DoNotOptimize(hashGrouping(map).size());
        anchor += seconds(start);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["product_ms"] = product * 1000 / iterations;
    state.counters["anchor_ms"] = anchor * 1000 / iterations;
    if (anchor > 0) {
        state.counters["vs_hash_grouping"] = product / anchor;
    }
}
// The library's own time column covers product and anchor together; the separate times are in the
// counters.
BENCHMARK(BM_ConflictCheck)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The table filled with rows as a scan would add them.
class FilledTable : public AutoDiscoveryViewModel {
public:
    // Announces the whole fill as one insertion instead of one per row. The last row index is
    // inclusive, so count must be at least 1.
    explicit FilledTable(int count) {
        beginInsertRows(QModelIndex(), 0, count - 1);
        for (int n = 0; n < count; ++n) {
            const DiscoveryDeviceInfo d = device(n);
            appendRow({d.isHttps, false, QString::fromStdString(d.model), QString::fromStdString(d.ipAddress),
                       QString::fromStdString(d.macAddress), portInUse(d), QString()});
        }
        endInsertRows();
    }
};

void BM_SortColumn(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int column = static_cast<int>(state.range(1));
    FilledTable table(count);
    // The sort keys are extracted before the loop, so the anchor's time holds no address parsing
    // or string conversion.
    std::vector<std::uint32_t> addresses;
    std::vector<QString> models;
    for (int n = 0; n < count; ++n) {
        const DiscoveryDeviceInfo d = device(n);
        addresses.push_back(parseIpv4(QString::fromStdString(d.ipAddress)).value_or(0));
        models.push_back(QString::fromStdString(d.model));
    }
    std::vector<int> index(static_cast<std::size_t>(count));
    double product = 0;
    double anchor = 0;
    bool descending = false;
    for (auto _ : state) {
        // The direction flips on every iteration because the table keeps its order between
        // iterations; repeating one direction would sort rows that are already in order.
        const Qt::SortOrder order = descending ? Qt::DescendingOrder : Qt::AscendingOrder;
        descending = !descending;
        auto start = Clock::now();
        table.sort(column, order);
        product += seconds(start);
        start = Clock::now();
        // The anchor starts from device order each time, and refilling the index is part of its
        // time.
        std::iota(index.begin(), index.end(), 0);
        if (column == AutoDiscoveryViewModel::AutoDiscoveryIp) {
            std::sort(index.begin(), index.end(), [&](int a, int b) {
                return order == Qt::AscendingOrder ? addresses[a] > addresses[b] : addresses[a] < addresses[b];
            });
        } else {
            std::sort(index.begin(), index.end(), [&](int a, int b) {
                // Equal models compare as not less in either direction, which std::sort requires.
                // Their relative order is left open, and the two results are not compared with
                // each other.
                const int compared = QString::compare(models[a], models[b], Qt::CaseInsensitive);
                return order == Qt::AscendingOrder ? compared < 0 : compared > 0;
            });
        }
        benchmark::DoNotOptimize(index.data());
        anchor += seconds(start);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["product_ms"] = product * 1000 / iterations;
    state.counters["anchor_ms"] = anchor * 1000 / iterations;
    if (anchor > 0) {
        state.counters["vs_std_sort"] = product / anchor;
    }
}
BENCHMARK(BM_SortColumn)
    ->ArgNames({"rows", "column"})
    ->Args({1000, AutoDiscoveryViewModel::AutoDiscoveryIp})
    ->Args({10000, AutoDiscoveryViewModel::AutoDiscoveryIp})
    ->Args({1000, AutoDiscoveryViewModel::AutoDiscoveryModel})
    ->Args({10000, AutoDiscoveryViewModel::AutoDiscoveryModel})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // Created before the benchmarks run, so the application object exists before the table models
    // and outlives them.
    QCoreApplication app(argc, argv);
    // The table's construction and sort trace lines are not what is measured.
    spdlog::set_level(spdlog::level::warn);
    // Takes the benchmark flags, such as the filter, out of the arguments, so it has to come
    // before the run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
