// 500 layouts of 64 cameras each over a cache of 1,000 recorders x 64 channels, built by
// LayoutTreeModel (one reference view model per layout, each camera looked up in the cache)
// behind a sorted TreeProxyModel, against the same nodes in QStandardItemModel behind a
// sorted QSortFilterProxyModel, names taken straight from the snapshot. Both are timed in the
// same iteration; "vs_standard_item" is the product's time over the anchor's.
#include "TemporaryHome.h"
#include "ScriptedCoreService.h"

#include "Model/LayoutTreeModel.h"
#include "Model/TreeProxyModel.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"

#include "ServiceEvents.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace {

using namespace Vantora;
using Clock = std::chrono::steady_clock;

constexpr int kDevices = 1000;
constexpr int kChannels = 64;
constexpr int kLayouts = 500;
// Also the child count that the benchmark expects under a finished layout, so the check follows
// this value.
constexpr int kItemsPerLayout = 64;
constexpr int kStatusRole = Qt::UserRole + 2;

// Zero padding makes text order equal number order up to 9999: id("d", 7) gives "d0007". The
// database and the layouts use these strings as keys, so both sides must build them here.
std::string id(const char* prefix, int n) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%04d", prefix, n);
    return text;
}

// Built on the first call and shared from then on. main makes that call when it fills the bridge's
// database, so the building falls outside every timed section.
const std::shared_ptr<Core::FullInfoEvent>& Site() {
    static const std::shared_ptr<Core::FullInfoEvent> site = [] {
        auto info = std::make_shared<Core::FullInfoEvent>();
        for (int d = 0; d < kDevices; ++d) {
            Device::Device device;
            device.deviceID = id("d", d);
            // Splitting at 250 keeps both octets in range: recorder 999 gets 10.0.3.249.
            device.connectInfo.host = "10.0." + std::to_string(d / 250) + "." + std::to_string(d % 250);
            Device::DeviceStatus status;
            status.deviceID = device.deviceID;
            status.status = Device::Connected;
            for (int c = 1; c <= kChannels; ++c) {
                Device::Device::Channel channel;
                channel.deviceID = device.deviceID;
                channel.channelID = std::to_string(c);
                channel.name = "Cam " + std::to_string(d) + "-" + std::to_string(c);
                channel.channelName = channel.name;
                device.channels[channel.channelID] = channel;
                Device::ChannelStatus channelStatus;
                channelStatus.deviceID = device.deviceID;
                channelStatus.channelID = channel.channelID;
                // Every third channel gets 0 and the others 2, so 21 of the 64 channels take the
                // other branch of the status test in Anchor::fill().
                channelStatus.status = c % 3 == 0 ? 0 : 2;
                status.channelStatuses[channel.channelID] = channelStatus;
            }
            // The maps take copies, so device and status must be complete by now; a channel added
            // to them later would not reach the site.
            info->devices[device.deviceID] = device;
            info->devicesStatus[device.deviceID] = status;
        }
        for (int l = 0; l < kLayouts; ++l) {
            Core::Layout layout;
            layout.layoutID = id("l", l);
            layout.name = "Layout " + std::to_string(l);
            layout.userName = "admin";
            for (int i = 0; i < kItemsPerLayout; ++i) {
                Core::LayoutItem item;
                item.itemID = layout.layoutID + "-" + id("i", i);
                item.itemType = 0;
                // Layout l shows 64 consecutive recorders starting at 2 * l, wrapping at the end:
                // layout 499 uses 998, 999, then 0 to 61. Each index stays below kDevices and each
                // channel between 1 and 64, which the at() lookups in Anchor::fill() rely on.
                item.deviceID = id("d", (l * 2 + i) % kDevices);
                item.channelID = std::to_string(i % kChannels + 1);
                // Eight cameras a row: item 63 lands in column 7, row 7.
                item.column = i % 8;
                item.row = i / 8;
                item.columnCount = 1;
                item.rowCount = 1;
                layout.layoutItems.push_back(item);
            }
            info->layouts[layout.layoutID] = layout;
        }
        return info;
    }();
    return site;
}

// No event loop runs during the benchmarks, so objects given to deleteLater() would pile up from
// one iteration to the next unless their delete events are sent by hand.
void runDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

double seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The proxy is declared after the model and so destroyed before it; it never outlives its source.
// The sort order is set before initializeTree() is called.
struct Product {
    Product() {
        proxy.setSourceModel(&model);
        proxy.doSort(Qt::AscendingOrder);
    }
    LayoutTreeModel model;
    TreeProxyModel proxy;
};

// The same nodes: the category, a row per layout, a row per camera with its name and status.
struct Anchor {
    Anchor() {
        // Source and sort are set while the model is still empty, so the proxy's handling of the
        // rows that fill() inserts counts towards the anchor's time.
        proxy.setSortLocaleAware(true);
        proxy.setSourceModel(&model);
        proxy.sort(0, Qt::AscendingOrder);
    }
    void fill() {
        const auto& site = *Site();
        // appendRow() hands each item to its parent or the model, which deletes it; nothing here
        // needs freeing.
        auto* layouts = new QStandardItem(QStringLiteral("Layouts"));
        model.appendRow(layouts);
        for (const auto& [layoutID, layout] : site.layouts) {
            auto* row = new QStandardItem(QString::fromStdString(layout.name));
            layouts->appendRow(row);
            for (const auto& item : layout.layoutItems) {
                const auto& device = site.devices.at(item.deviceID);
                const auto& status = site.devicesStatus.at(item.deviceID).channelStatuses.at(item.channelID);
                auto* camera = new QStandardItem(QString::fromStdString(device.channels.at(item.channelID).name));
                // 2 and 4 become 1, anything else 2. With the site's data, channel 1 gets 1 and
                // channel 3 gets 2.
                camera->setData(status.status == 2 || status.status == 4 ? 1 : 2, kStatusRole);
                row->appendRow(camera);
            }
        }
    }
    QStandardItemModel model;
    QSortFilterProxyModel proxy;
};

// The time the library reports spans both builds, both teardowns and the check between them. The
// comparison is in the counters, which add up their own clock readings.
void BM_LayoutTreeBuild(benchmark::State& state) {
    double product = 0;
    double anchor = 0;
    double productTeardown = 0;
    double anchorTeardown = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        auto productTree = std::make_unique<Product>();
        productTree->model.initializeTree();
        benchmark::DoNotOptimize(productTree->proxy.rowCount());
        product += seconds(start);
        // Checked after the build time is taken and before the clock restarts, so it counts in no
        // counter. The last layout must hold all its cameras, or a half-built tree would pass for
        // a fast one.
        if (productTree->model.findNode(QString::fromStdString(id("l", kLayouts - 1)))->childCount() != kItemsPerLayout) {
            state.SkipWithError("the layout tree lacks camera rows");
            break;
        }
        start = Clock::now();
        productTree.reset();
        // Nodes or view models released through deleteLater() are freed here, so their cost
        // belongs to the product's teardown.
        runDeferredDeletes();
        productTeardown += seconds(start);

        start = Clock::now();
        auto anchorTree = std::make_unique<Anchor>();
        anchorTree->fill();
        benchmark::DoNotOptimize(anchorTree->proxy.rowCount());
        anchor += seconds(start);
        start = Clock::now();
        anchorTree.reset();
        anchorTeardown += seconds(start);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kLayouts * kItemsPerLayout);
    state.counters["product_ms"] = product * 1000 / iterations;
    state.counters["anchor_ms"] = anchor * 1000 / iterations;
    // If the check fails in the first iteration, the anchor has not run and its time is still
    // zero.
    if (anchor > 0) {
        state.counters["vs_standard_item"] = product / anchor;
    }
    state.counters["product_teardown_ms"] = productTeardown * 1000 / iterations;
    state.counters["anchor_teardown_ms"] = anchorTeardown * 1000 / iterations;
}
BENCHMARK(BM_LayoutTreeBuild)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // The bridge's settings go into a folder of this run, never the user's own.
    QTemporaryDir home;
    // Done before the application and the bridge exist, so that neither starts with the user's
    // settings. home is declared first and therefore removed last, after app is gone.
    if (!Vantora::Test::UseTemporaryHome(home)) {
        return 2;
    }
    QCoreApplication app(argc, argv);
    // Trace lines off, so that the models' own work is measured.
    QLoggingCategory::setFilterRules(QStringLiteral("vantora.model.debug=false"));
    QCoreServiceManager* bridge = QCoreServiceManager::CreateInstance(std::make_shared<Test::ScriptedCoreService>());
    // LayoutTreeModel is handed no data by the benchmark, so the cache has to be filled before any
    // benchmark runs.
    bridge->DB()->Update(Site());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The bridge stops first, then deletions still pending are carried out, and only then is the
    // instance released, all while app is alive.
    bridge->Stop();
    runDeferredDeletes();
    QCoreServiceManager::Release();
    return 0;
}
