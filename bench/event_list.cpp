// 100,000 events into an EventListModel held at a maximum of 1,000 rows: one event in ten is
// a priority alarm, and every tenth event the oldest waiting alarm is acknowledged. The
// anchor is the same stream into a QStandardItemModel: insertRow(0), removeRow of the last
// row once full, and a data write for each acknowledgement. Both run in the same iteration;
// "vs_standard_item" is the product's time over the anchor's.
#include "Model/EventListModel.h"
#include "Model/EventModel.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QStandardItem>
#include <QStandardItemModel>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kEvents = 100000;
constexpr int kMaximum = 1000;
constexpr int kUtcTimeRole = Qt::UserRole + 5;
constexpr int kAlarmRole = Qt::UserRole + 6;
constexpr int kPlayedRole = Qt::UserRole + 7;

bool isAlarm(int n) { return n % 10 == 3; }
bool acknowledges(int n) { return n % 10 == 7; }

double seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double runProduct() {
    const Clock::time_point start = Clock::now();
    EventListModel model;
    model.setMaxEventCount(kMaximum);
    for (int n = 0; n < kEvents; ++n) {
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

double runAnchor() {
    const Clock::time_point start = Clock::now();
    QStandardItemModel model;
    int waiting = 0;
    for (int n = 0; n < kEvents; ++n) {
        if (model.rowCount() >= kMaximum) {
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
    double product = 0;
    double anchor = 0;
    for (auto _ : state) {
        product += runProduct();
        anchor += runAnchor();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kEvents);
    state.counters["product_ms"] = product * 1000 / iterations;
    state.counters["anchor_ms"] = anchor * 1000 / iterations;
    if (anchor > 0) {
        state.counters["vs_standard_item"] = product / anchor;
    }
}
BENCHMARK(BM_EventListInsertFirstAtMaximum)->Unit(benchmark::kMillisecond)->UseRealTime();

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
