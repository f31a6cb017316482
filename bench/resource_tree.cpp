// A site of 1,000 recorders x 64 channels, 200 groups up to four deep, half the channels
// filed in groups and 100 web pages, held by ResourceTreeModel behind a sorted
// TreeProxyModel, against the same tree in QStandardItemModel behind a sorted, recursively
// filtering QSortFilterProxyModel: the fill, 1,000 device status events, one filter
// keystroke and its clearing, and the removal of 100 devices. Each benchmark times both in
// the same iteration and reports the product's time over the anchor's as "vs_standard_item".
// The fill runs at 16, 160 and 1,000 recorders (1,024, 10,240 and 64,000 channels; 1,563
// recorders, 100,032 channels, with VANTORA_BENCH_LARGE set): "product_us_per_channel" shows
// whether its cost per channel grows with the site. The anchor fills each parent's rows
// with one appendRows, as QStandardItemModel is best filled.
#include "BenchLoad.h"
#include "TemporaryHome.h"
#include "ScriptedCoreService.h"

#include "Model/ResourceTreeModel.h"
#include "Model/TreeProxyModel.h"

#include "QCoreServiceEvent.h"
#include "QCoreServiceManager.h"

#include "DeviceStatusEvents.h"
#include "ServiceEvents.h"

#include <QCoreApplication>
#include <QHash>
#include <QLoggingCategory>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vantora;
using Clock = std::chrono::steady_clock;

constexpr int kDevices = 1000;
constexpr int kChannels = 64;
constexpr int kGroups = 200; // four levels of 50
constexpr int kWebpages = 100;
constexpr int kStatusEvents = 1000;
// At most kDevices: the removal benchmark steps through the ids by kDevices / kRemovedDevices,
// here 10, and a larger count would make that integer step 0 and name d0000 again and again.
constexpr int kRemovedDevices = 100;
constexpr int kStatusRole = Qt::UserRole + 2;
// The parent id of top-level groups. Anchor files its "Root" item under the same key, so a group
// without a parent needs no case of its own there.
const std::string kNil = "00000000-0000-0000-0000-000000000000";

// Pads the number to four digits, so that up to 9999 the ids sort as text in the order of their
// numbers: g0050 comes after its parent g0000. Anchor::fill depends on that order for groups.
std::string id(const char* prefix, int n) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%04d", prefix, n);
    return text;
}

// Builds the whole site from plain counters, so each run measures the same tree. The device,
// channel and group ids made here are what the status and removal events name later.
std::shared_ptr<Core::FullInfoEvent> MakeSite(int devices) {
        auto info = std::make_shared<Core::FullInfoEvent>();
        for (int g = 0; g < kGroups; ++g) {
            Core::Group group;
            group.groupID = id("g", g);
            group.name = "Group " + std::to_string(g);
            // Each group hangs under the one 50 below it, which gives 50 chains of four: g0157 is
            // in g0107, that in g0057, that in g0007, and g0007 has kNil as its parent.
            group.parentGroupID = g < 50 ? kNil : id("g", g - 50);
            info->groups[group.groupID] = group;
        }
        for (int d = 0; d < devices; ++d) {
            Device::Device device;
            device.deviceID = id("d", d);
            // Splitting at 250 keeps the last octet below 250: recorder 999 gets 10.0.3.249.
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
                channelStatus.status = 2;
                status.channelStatuses[channel.channelID] = channelStatus;
                if (c % 2 == 0) {
                    // Even channels go round the groups, odd ones get no mapping and land under
                    // the root. Channel 10 of recorder 3 gives (3 * 64 + 10) % 200 = 2, so g0002.
                    // The sum is even for even channels, so only even-numbered groups receive any.
                    // The key, device id, underscore and channel id, is the one Anchor uses for
                    // its items.
                    info->channelGroupMappings[device.deviceID + "_" + channel.channelID] = id("g", (d * kChannels + c) % kGroups);
                }
            }
            info->devices[device.deviceID] = device;
            info->devicesStatus[device.deviceID] = status;
        }
        for (int w = 0; w < kWebpages; ++w) {
            Core::Webpage page;
            page.webpageID = id("w", w);
            page.name = "Page " + std::to_string(w);
            info->webpages[page.webpageID] = page;
        }
        return info;
}

// The site of `devices` recorders, made once per size.
const std::shared_ptr<Core::FullInfoEvent>& Site(int devices = kDevices) {
    static std::map<int, std::shared_ptr<Core::FullInfoEvent>> sites;
    // The lookup adds an empty pointer for a new size, which the check below fills. References
    // into a std::map survive later insertions, so one returned for 16 recorders stays valid when
    // the 160 are added. The site is shared by both trees and all iterations and must not be
    // changed by a caller.
    auto& site = sites[devices];
    if (!site) {
        site = MakeSite(devices);
    }
    return site;
}

using Vantora::Bench::LoadAverage;

QCoreServiceEventPtr wrap(const std::shared_ptr<EventBase>& event) {
    QCoreServiceEventPtr wrapped(new QCoreServiceEvent());
    wrapped->eventData = event;
    return wrapped;
}

// No event loop runs in this program, so objects handed to deleteLater would stay until the end
// and burden later measurements. This carries out the pending deletions for all receivers.
void runDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

double seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The product's side: model and proxy are connected and sorted before the fill, so the fill's cost
// includes what the proxy does as rows arrive. The proxy is declared after the model and is
// therefore destroyed first, while its source still exists.
struct Product {
    Product() {
        proxy.setSourceModel(&model);
        proxy.doSort(Qt::AscendingOrder);
    }
    void fill(int devices = kDevices) { model.coreServiceEventTriggered(wrap(Site(devices))); }
    ResourceTreeModel model;
    TreeProxyModel proxy;
};

// The same tree as the anchor builds it: one item per node, a key table for the events.
struct Anchor {
    Anchor() {
        // Keeps the parents of a matching channel visible; without it a channel inside a group
        // that does not match would be hidden along with the group.
        proxy.setRecursiveFilteringEnabled(true);
        proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
        proxy.setSortLocaleAware(true);
        proxy.setSourceModel(&model);
        proxy.sort(0, Qt::AscendingOrder);
    }
    // The new item has no owner until fill appends it to a parent, after which the model deletes
    // it. The key table holds a plain pointer and never owns.
    QStandardItem* make(const std::string& key, const std::string& name, int status) {
        auto* item = new QStandardItem(QString::fromStdString(name));
        item->setData(status, kStatusRole);
        items.insert(QString::fromStdString(key), item);
        return item;
    }
    void fill(int devices = kDevices) {
        const auto& site = *Site(devices);
        auto* resources = new QStandardItem(QStringLiteral("Root"));
        model.appendRow(resources);
        model.appendRow(new QStandardItem(QStringLiteral("Local Files")));
        // Lets the group loop find the root by the same lookup as any other parent.
        items.insert(QString::fromStdString(kNil), resources);
        // Each parent's rows gathered first, then appended at once, parents before children.
        QHash<QStandardItem*, QList<QStandardItem*>> rows;
        // QHash iterates in no fixed order, so this list keeps the parents in the order they were
        // first given a row. The root comes first, and a group is filed under its own parent
        // before it can become one, so every appendRows below works on an item already in the
        // model.
        QList<QStandardItem*> parents;
        const auto place = [&](QStandardItem* parent, QStandardItem* item) {
            auto& list = rows[parent];
            // An empty list means the parent is new; recording it just then lists each parent
            // once.
            if (list.isEmpty()) {
                parents.append(parent);
            }
            list.append(item);
        };
        // Parents come before their children in id order here.
        for (const auto& [groupID, group] : site.groups) {
            place(items.value(QString::fromStdString(group.parentGroupID)), make(groupID, group.name, 1));
        }
        for (const auto& [deviceID, device] : site.devices) {
            const auto& status = site.devicesStatus.at(deviceID);
            for (const auto& [channelID, channel] : device.channels) {
                const std::string key = deviceID + "_" + channelID;
                const auto mapped = site.channelGroupMappings.find(key);
                // Channels without a mapping go under the root. A mapped group is always found,
                // since MakeSite takes the number modulo kGroups and all groups were made in the
                // loop above.
                QStandardItem* parent =
                    mapped == site.channelGroupMappings.end() ? resources : items.value(QString::fromStdString(mapped->second));
                place(parent, make(key, channel.name, status.channelStatuses.at(channelID).status == 2 ? 1 : 2));
            }
        }
        for (const auto& [pageID, page] : site.webpages) {
            place(resources, make(pageID, page.name, 1));
        }
        for (QStandardItem* parent : parents) {
            parent->appendRows(rows.value(parent));
        }
    }
    // Finds each channel's item by key rather than by searching the tree, and skips keys the table
    // does not have. Channel states 2 and 4 are stored as 1, anything else as 2.
    void status(const Device::DeviceStatusEvent& event) {
        for (const auto& [channelID, channelStatus] : event.deviceStatus.channelStatuses) {
            if (QStandardItem* item = items.value(QString::fromStdString(event.deviceID + "_" + channelID))) {
                item->setData(channelStatus.status == 2 || channelStatus.status == 4 ? 1 : 2, kStatusRole);
            }
        }
    }
    void removeDevice(const std::string& deviceID) {
        for (int c = 1; c <= kChannels; ++c) {
            // The key leaves the table before the row is removed, because removeRow deletes the
            // item and the table would otherwise keep a dangling pointer. parent() is not null
            // here: channels sit under the root item or a group, never at the top level.
            if (QStandardItem* item = items.take(QString::fromStdString(deviceID + "_" + std::to_string(c)))) {
                item->parent()->removeRow(item->row());
            }
        }
    }
    QStandardItemModel model;
    QSortFilterProxyModel proxy;
    QHash<QString, QStandardItem*> items;
};

// Made ahead of the timing. Each event carries all 64 channels of one recorder, and with as many
// events as recorders each one is named once: d0012 gets state 0 on all channels, d0013 gets 2.
std::vector<std::shared_ptr<Device::DeviceStatusEvent>> StatusEvents() {
    std::vector<std::shared_ptr<Device::DeviceStatusEvent>> events;
    for (int e = 0; e < kStatusEvents; ++e) {
        auto event = std::make_shared<Device::DeviceStatusEvent>();
        event->deviceID = id("d", e % kDevices);
        event->deviceStatus = Site()->devicesStatus.at(event->deviceID);
        for (auto& entry : event->deviceStatus.channelStatuses) {
            entry.second.status = e % 2 == 0 ? 0 : 2;
        }
        events.push_back(event);
    }
    return events;
}

// Takes the seconds summed over all iterations and reports the mean: 0.5 s over 10 iterations is
// 50 ms. The ratio is of the sums, so 0.5 s against 1 s gives 0.5, and below 1 the product is
// faster. The items per second come from the library's own time, which covers both trees, so
// compare the trees by the other counters.
void report(benchmark::State& state, double product, double anchor, int items) {
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * items);
    const double iterations = static_cast<double>(state.iterations());
    state.counters["product_ms"] = product * 1000 / iterations;
    state.counters["anchor_ms"] = anchor * 1000 / iterations;
    if (anchor > 0) {
        state.counters["vs_standard_item"] = product / anchor;
    }
}

void BM_ResourceTreeFill(benchmark::State& state) {
    const int devices = static_cast<int>(state.range(0));
    // Makes the site before the loop, so the first iteration does not pay for it.
    Site(devices);
    double product = 0;
    double anchor = 0;
    double productTeardown = 0;
    double anchorTeardown = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        auto productTree = std::make_unique<Product>();
        productTree->fill(devices);
        // Asks the proxy for its rows inside the timed part, so work it puts off until first asked
        // counts towards the fill.
        benchmark::DoNotOptimize(productTree->proxy.rowCount());
        product += seconds(start);
        start = Clock::now();
        productTree.reset();
        // Timed with the teardown, so deletions the model defers are not left out of its figure.
        runDeferredDeletes();
        productTeardown += seconds(start);

        start = Clock::now();
        auto anchorTree = std::make_unique<Anchor>();
        anchorTree->fill(devices);
        benchmark::DoNotOptimize(anchorTree->proxy.rowCount());
        anchor += seconds(start);
        start = Clock::now();
        anchorTree.reset();
        anchorTeardown += seconds(start);
    }
    report(state, product, anchor, devices * kChannels);
    // A window closing with its tree: every payload goes with the model.
    const double iterations = static_cast<double>(state.iterations());
    // Fill only, without teardown: 128 ms for 64,000 channels is 2 us per channel. A figure that
    // stays level from 16 to 1,000 recorders means the fill grows linearly.
    state.counters["product_us_per_channel"] = product * 1e6 / iterations / (devices * kChannels);
    state.counters["product_teardown_ms"] = productTeardown * 1000 / iterations;
    state.counters["anchor_teardown_ms"] = anchorTeardown * 1000 / iterations;
    state.counters["load_1min"] = LoadAverage();
}
BENCHMARK(BM_ResourceTreeFill)->Arg(16)->Arg(160)->Arg(kDevices)->Unit(benchmark::kMillisecond)->UseRealTime();

// The value is not the point: initialising it runs the lambda before main, so the large size is
// registered before RunSpecifiedBenchmarks looks for what to run.
const bool g_largeRegistered = [] {
    if (Vantora::Bench::LargeSizesAsked()) {
        benchmark::RegisterBenchmark("BM_ResourceTreeFill", BM_ResourceTreeFill)
            ->Arg(1563)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    return true;
}();

// Both trees are filled once and kept for all iterations. The events are wrapped beforehand too,
// so the loops time only their handling; the product takes the wrapped form, the anchor the bare
// event.
void BM_ResourceTreeStatusEvents(benchmark::State& state) {
    const auto events = StatusEvents();
    std::vector<QCoreServiceEventPtr> wrapped;
    for (const auto& event : events) {
        wrapped.push_back(wrap(event));
    }
    Product product;
    product.fill();
    Anchor anchor;
    anchor.fill();
    double productSeconds = 0;
    double anchorSeconds = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        for (const auto& event : wrapped) {
            product.model.coreServiceEventTriggered(event);
        }
        productSeconds += seconds(start);
        start = Clock::now();
        for (const auto& event : events) {
            anchor.status(*event);
        }
        anchorSeconds += seconds(start);
    }
    report(state, productSeconds, anchorSeconds, kStatusEvents);
}
BENCHMARK(BM_ResourceTreeStatusEvents)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ResourceTreeFilterKeystroke(benchmark::State& state) {
    Product product;
    product.fill();
    Anchor anchor;
    anchor.fill();
    double productSeconds = 0;
    double anchorSeconds = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        // Matches the 64 channels of recorder 12 alone: "Cam 112-1" does not contain "cam 12-".
        // Channel 2 sits in g0170, so the anchor must also keep g0120, g0070 and g0020 above it.
        // The row count is read before the filter is cleared, so the filtered state is really
        // worked out.
        product.proxy.setFilterText(QStringLiteral("cam 12-"));
        benchmark::DoNotOptimize(product.proxy.rowCount());
        product.proxy.setFilterText(QString());
        productSeconds += seconds(start);
        start = Clock::now();
        anchor.proxy.setFilterFixedString(QStringLiteral("cam 12-"));
        benchmark::DoNotOptimize(anchor.proxy.rowCount());
        anchor.proxy.setFilterFixedString(QString());
        anchorSeconds += seconds(start);
    }
    // Two items per iteration: setting the filter and clearing it.
    report(state, productSeconds, anchorSeconds, 2);
}
BENCHMARK(BM_ResourceTreeFilterKeystroke)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ResourceTreeRemoveDevices(benchmark::State& state) {
    auto remove = std::make_shared<Core::RemoveDevicesEvent>();
    for (int d = 0; d < kRemovedDevices; ++d) {
        // Every tenth recorder, d0000, d0010 up to d0990, so the removed rows are spread over the
        // site and not one block.
        remove->deviceIDs.push_back(id("d", d * (kDevices / kRemovedDevices)));
    }
    const QCoreServiceEventPtr wrapped = wrap(remove);
    double productSeconds = 0;
    double anchorSeconds = 0;
    for (auto _ : state) {
        // A removal uses its tree up, so each iteration needs freshly filled ones. The pause keeps
        // that out of the library's time; the two figures compared come from the clock readings
        // below.
        state.PauseTiming();
        auto product = std::make_unique<Product>();
        product->fill();
        auto anchor = std::make_unique<Anchor>();
        anchor->fill();
        state.ResumeTiming();
        auto start = Clock::now();
        // The product gets all 100 recorders in one event, while the anchor removes them one by
        // one, row by row.
        product->model.coreServiceEventTriggered(wrapped);
        productSeconds += seconds(start);
        start = Clock::now();
        for (const auto& deviceID : remove->deviceIDs) {
            anchor->removeDevice(deviceID);
        }
        anchorSeconds += seconds(start);
        state.PauseTiming();
        product.reset();
        anchor.reset();
        runDeferredDeletes();
        // The library expects its timer to be running when an iteration ends, so the pause around
        // the teardown must be closed here.
        state.ResumeTiming();
    }
    report(state, productSeconds, anchorSeconds, kRemovedDevices);
}
BENCHMARK(BM_ResourceTreeRemoveDevices)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // The bridge's settings go into a folder of this run, never the user's own.
    QTemporaryDir home;
    // Must come before the bridge is created, which would otherwise find the user's settings.
    // Without a temporary home the run ends with 2 and measures nothing.
    if (!Vantora::Test::UseTemporaryHome(home)) {
        return 2;
    }
    QCoreApplication app(argc, argv);
    // The program's filter rules decide what the trace lines cost; here they are off, so the
    // models' own work is measured.
    QLoggingCategory::setFilterRules(QStringLiteral("vantora.model.debug=false"));
    // The models find the process-wide bridge; a scripted service stands behind it, since the
    // benchmarks hand the events to the models themselves.
    QCoreServiceManager* bridge = QCoreServiceManager::CreateInstance(std::make_shared<Test::ScriptedCoreService>());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bridge->Stop();
    // Pending deletions are carried out after the bridge has stopped and before it is released,
    // while the application object still exists to deliver them.
    runDeferredDeletes();
    QCoreServiceManager::Release();
    return 0;
}
