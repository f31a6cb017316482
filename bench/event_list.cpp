// Events into an EventListModel held at a maximum of 1,000 and 10,000 rows (and 100,000 with
// VANTORA_BENCH_LARGE set), twice the maximum and at least 100,000 of them, so that the list
// runs full and trims: one event in ten is a priority alarm, and every tenth event the oldest
// waiting alarm is acknowledged. The anchor is the same stream into a QStandardItemModel:
// insertRow(0), removeRow of the last row once full, and a data write for each
// acknowledgement. Both run in the same iteration; "vs_standard_item" is the product's time
// over the anchor's, "product_ns_per_event" shows whether the product's cost per event grows
// with the maximum.
#include "BenchLoad.h"
#include "Model/EventListModel.h"
#include "Model/EventModel.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QStandardItem>
#include <QStandardItemModel>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kUtcTimeRole = Qt::UserRole + 5;
constexpr int kAlarmRole = Qt::UserRole + 6;
constexpr int kPlayedRole = Qt::UserRole + 7;

bool isAlarm(int n) { return n % 10 == 3; }
bool acknowledges(int n) { return n % 10 == 7; }

double seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

int eventsFor(int maximum) { return std::max(100000, 2 * maximum); }

using Vantora::Bench::LoadAverage;

double runProduct(int maximum) {
    const Clock::time_point start = Clock::now();
    EventListModel model;
    model.setMaxEventCount(maximum);
    const int events = eventsFor(maximum);
    for (int n = 0; n < events; ++n) {
        auto* event = new EventModel;
        event->setSourceId(QStringLiteral("d1_1"));
        event->setSourceName(QStringLiteral("Camera"));
        event->setAlarmType(QStringLiteral("MotionDetection"));
        event->setUtcTime(n);
        event->setIsPriorityAlarm(isAlarm(n));
        model.insertFirst(event);
        if (acknowledges(n) && model.alertAlarmCount() > 0) {
            model.setData(model.index(model.alertAlarmCount() - 1, 0), true, EventListModel::PlayedRole);
        }
    }
    benchmark::DoNotOptimize(model.rowCount());
    return seconds(start);
}

double runAnchor(int maximum) {
    const Clock::time_point start = Clock::now();
    QStandardItemModel model;
    int waiting = 0;
    const int events = eventsFor(maximum);
    for (int n = 0; n < events; ++n) {
        if (model.rowCount() >= maximum) {
            model.removeRow(model.rowCount() - 1);
        }
        auto* item = new QStandardItem(QStringLiteral("Camera"));
        item->setData(QStringLiteral("d1_1"), Qt::UserRole + 1);
        item->setData(QStringLiteral("MotionDetection"), Qt::UserRole + 3);
        item->setData(qint64(n), kUtcTimeRole);
        item->setData(isAlarm(n), kAlarmRole);
        model.insertRow(0, item);
        waiting += isAlarm(n) ? 1 : 0;
        if (acknowledges(n) && waiting > 0) {
            model.setData(model.index(waiting - 1, 0), true, kPlayedRole);
            --waiting;
        }
    }
    benchmark::DoNotOptimize(model.rowCount());
    return seconds(start);
}

void BM_EventListInsertFirstAtMaximum(benchmark::State& state) {
    const int maximum = static_cast<int>(state.range(0));
    double product = 0;
    double anchor = 0;
    for (auto _ : state) {
        product += runProduct(maximum);
        anchor += runAnchor(maximum);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * eventsFor(maximum));
    state.counters["product_ms"] = product * 1000 / iterations;
    state.counters["anchor_ms"] = anchor * 1000 / iterations;
    state.counters["product_ns_per_event"] = product * 1e9 / iterations / eventsFor(maximum);
    if (anchor > 0) {
        state.counters["vs_standard_item"] = product / anchor;
    }
    state.counters["load_1min"] = LoadAverage();
}
BENCHMARK(BM_EventListInsertFirstAtMaximum)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The anchor's insert at the top moves every row: at 100,000 rows it takes many seconds.
const bool g_largeRegistered = [] {
    if (Vantora::Bench::LargeSizesAsked()) {
        benchmark::RegisterBenchmark("BM_EventListInsertFirstAtMaximum", BM_EventListInsertFirstAtMaximum)
            ->Arg(100000)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    return true;
}();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The program's filter rules decide what the trace lines cost; here they are off, so the
    // model's own work is measured.
    QLoggingCategory::setFilterRules(QStringLiteral("vantora.model.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
