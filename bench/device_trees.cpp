// Sites of 100 or 1,000 devices with 16 or 64 channels in the bridge's cache. Rebuilding
// DevicePhysicalTreeSourceModel or DeviceListTreeSourceModel behind a sorted TreeProxyModel is
// timed against creating as many bare QObjects with the same ordered-map inserts ("vs_bare");
// N add-device events applied one by one to the device list tree against one rebuild of the
// final site ("vs_one_rebuild"); removing 100 of 1,000 x 64 devices from the selection tree
// against the same removals from a QStandardItemModel ("vs_standard_item").
#include "TemporaryHome.h"
#include "ScriptedCoreService.h"

#include "Model/TreeProxyModel.h"
#include "ViewModel/DeviceSelectionTree/DeviceListTreeSourceModel.h"
#include "ViewModel/DeviceSelectionTree/DeviceSelectionTreeSourceModel.h"
#include "ViewModel/DeviceSelectionTree/DeviceTreeSourceModels.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceEvent.h"
#include "QCoreServiceManager.h"

#include "ServiceEvents.h"

#include <QCoreApplication>
#include <QHash>
#include <QLoggingCategory>
#include <QMap>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vantora;
using Clock = std::chrono::steady_clock;

// The parent of every group made by Site, so no group lies inside another.
const std::string kNil = "00000000-0000-0000-0000-000000000000";

// Pads the number to four digits, so that text order equals number order up to 9999: id("d", 7)
// gives "d0007", which sorts before "d0010". snprintf cuts anything longer than the buffer.
std::string id(const char* prefix, int n) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%04d", prefix, n);
    return text;
}

double seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Objects given to deleteLater are normally freed by a running event loop. None runs here, so the
// benchmarks call this themselves, outside the timed parts, to keep dead nodes from piling up.
void runDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Puts an event into the wrapper that the trees' coreServiceEventTriggered takes, so it can be
// handed to them without going through the bridge.
QCoreServiceEventPtr wrap(const std::shared_ptr<EventBase>& event) {
    QCoreServiceEventPtr wrapped(new QCoreServiceEvent());
    wrapped->eventData = event;
    return wrapped;
}

// Every device connected with good video on every channel; a group per ten devices holds
// half of their channels.
std::shared_ptr<Core::FullInfoEvent> Site(int devices, int channels) {
    auto info = std::make_shared<Core::FullInfoEvent>();
    // Rounds up, so that every d / 10 used below names an existing group: 101 devices need 11
    // groups, since device 100 belongs to g0010.
    for (int g = 0; g < (devices + 9) / 10; ++g) {
        Core::Group group;
        group.groupID = id("g", g);
        group.name = "Group " + std::to_string(g);
        group.parentGroupID = kNil;
        info->groups[group.groupID] = group;
    }
    for (int d = 0; d < devices; ++d) {
        Device::Device device;
        device.deviceID = id("d", d);
        device.model = "Model";
        device.name = "Recorder " + std::to_string(d);
        // Splitting at 250 keeps each part of the address in range and the hosts distinct: device
        // 999 ends in 3 and 249.
        device.connectInfo.host = "10.0." + std::to_string(d / 250) + "." + std::to_string(d % 250);
        Device::DeviceStatus status;
        status.deviceID = device.deviceID;
        status.status = Device::Connected;
        // Channel numbers start at 1. Each channel is entered in the device and in its status
        // under the same id.
        for (int c = 1; c <= channels; ++c) {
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
            // Even channels go to the group, odd ones stay without: 32 of 64. The key joins device
            // and channel with an underscore.
            if (c % 2 == 0) {
                info->channelGroupMappings[device.deviceID + "_" + channel.channelID] = id("g", d / 10);
            }
        }
        // Stored only after the channel loop, because the map receives a copy and later changes to
        // `device` would not reach it.
        info->devices[device.deviceID] = device;
        info->devicesStatus[device.deviceID] = status;
    }
    return info;
}

// The models read their devices from this cache, so it has to be filled before a model is asked to
// read.
void fillCache(const std::shared_ptr<Core::FullInfoEvent>& site) { QCoreServiceManager::Instance()->DB()->Update(site); }

// What a rebuild must at least do: one object and one ordered-map insert per node.
double bareObjects(const Core::FullInfoEvent& site) {
    // For 100 devices of 16 channels this makes 1,700 objects and as many inserts. The time is
    // taken before `owner` and `index` are destroyed, so freeing the objects is not counted.
    const auto start = Clock::now();
    QObject owner;
    QMap<QString, QObject*> index;
    for (const auto& [deviceID, device] : site.devices) {
        // Devices belong to `owner` and channels to their device, so the map holds plain pointers
        // and `owner` frees the whole tree.
        auto* node = new QObject(&owner);
        index.insert(QString::fromStdString(deviceID), node);
        for (const auto& entry : device.channels) {
            index.insert(QString::fromStdString(deviceID + "_" + entry.first), new QObject(node));
        }
    }
    benchmark::DoNotOptimize(index.size());
    return seconds(start);
}

// `product` and `anchor` are sums in seconds over all iterations, `items` is the work of one
// iteration. The ratio goes under the name in `counter`, and is left out when the anchor took no
// time.
void report(benchmark::State& state, const char* counter, double product, double anchor, int64_t items) {
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * items);
    const double iterations = static_cast<double>(state.iterations());
    state.counters["product_ms"] = product * 1000 / iterations;
    state.counters["anchor_ms"] = anchor * 1000 / iterations;
    if (anchor > 0) {
        state.counters[counter] = product / anchor;
    }
}

// Times `read` on a model whose proxy is already attached and sorted, so the cost of keeping the
// proxy up to date is included. `model` is declared before `proxy` and therefore outlives it.
template <typename Model>
void rebuildBehindProxy(benchmark::State& state, void (*read)(Model&)) {
    const int devices = static_cast<int>(state.range(0));
    const int channels = static_cast<int>(state.range(1));
    const auto site = Site(devices, channels);
    fillCache(site);
    Model model;
    TreeProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.doSort(Qt::AscendingOrder);
    double product = 0;
    double anchor = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        read(model);
        // Asked inside the timed part, so that row work the proxy might put off until it is
        // queried counts too.
        benchmark::DoNotOptimize(proxy.rowCount());
        product += seconds(start);
        state.PauseTiming();
        // Frees nodes queued for deletion by the rebuild with the clock paused; they would
        // otherwise add up over the iterations.
        runDeferredDeletes();
        state.ResumeTiming();
        // Runs with the benchmark's clock on, so the reported iteration time covers both sides;
        // product_ms and anchor_ms keep them apart.
        anchor += bareObjects(*site);
    }
    // One item per node, the device itself and its channels: 1,000 devices with 64 channels make
    // 65,000.
    report(state, "vs_bare", product, anchor, static_cast<int64_t>(devices) * (channels + 1));
}

void BM_PhysicalTreeRebuild(benchmark::State& state) {
    // The model type is named explicitly, because it cannot be deduced from a lambda; the lambda
    // converts to the function pointer since it captures nothing.
    rebuildBehindProxy<DevicePhysicalTreeSourceModel>(state, [](DevicePhysicalTreeSourceModel& m) { m.readDevices(true); });
}
BENCHMARK(BM_PhysicalTreeRebuild)
    ->ArgsProduct({{100, 1000}, {16, 64}})
    ->ArgNames({"devices", "channels"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_DeviceListTreeRebuild(benchmark::State& state) {
    rebuildBehindProxy<DeviceListTreeSourceModel>(state, [](DeviceListTreeSourceModel& m) { m.readDevices(); });
}
BENCHMARK(BM_DeviceListTreeRebuild)
    ->ArgsProduct({{100, 1000}, {16, 64}})
    ->ArgNames({"devices", "channels"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// N devices registered one after another, each announced by its own event, against one
// rebuild of the site they make.
void BM_DeviceListAddEvents(benchmark::State& state) {
    const int devices = static_cast<int>(state.range(0));
    const auto site = Site(devices, 16);
    // The cache holds the finished site before the first event, for the rebuild to read; the
    // events carry their own copies of device and status.
    fillCache(site);
    std::vector<QCoreServiceEventPtr> events;
    for (const auto& [deviceID, device] : site->devices) {
        auto added = std::make_shared<Core::AddDeviceEvent>();
        added->device = device;
        // at() throws for an unknown id; Site stores a status for every device it makes.
        added->deviceStatus = site->devicesStatus.at(deviceID);
        events.push_back(wrap(added));
    }
    double product = 0;
    double anchor = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Both sides get a new model and a proxy sorted the same way in each iteration: `one`
        // takes all the events, `other` a single readDevices.
        auto one = std::make_unique<DeviceListTreeSourceModel>();
        TreeProxyModel oneProxy;
        oneProxy.setSourceModel(one.get());
        oneProxy.doSort(Qt::AscendingOrder);
        auto other = std::make_unique<DeviceListTreeSourceModel>();
        TreeProxyModel otherProxy;
        otherProxy.setSourceModel(other.get());
        otherProxy.doSort(Qt::AscendingOrder);
        state.ResumeTiming();
        auto start = Clock::now();
        for (const auto& event : events) {
            one->coreServiceEventTriggered(event);
        }
        benchmark::DoNotOptimize(oneProxy.rowCount());
        product += seconds(start);
        start = Clock::now();
        other->readDevices();
        benchmark::DoNotOptimize(otherProxy.rowCount());
        anchor += seconds(start);
        state.PauseTiming();
        // The proxies live until the end of the iteration, longer than the models reset below, so
        // they are detached first.
        oneProxy.setSourceModel(nullptr);
        otherProxy.setSourceModel(nullptr);
        one.reset();
        other.reset();
        runDeferredDeletes();
        state.ResumeTiming();
    }
    report(state, "vs_one_rebuild", product, anchor, devices);
}
BENCHMARK(BM_DeviceListAddEvents)->Arg(100)->Arg(1000)->ArgName("events")->Unit(benchmark::kMillisecond)->UseRealTime();

// The selection tree's channels, flat, in a QStandardItemModel with a key table.
struct SelectionAnchor {
    explicit SelectionAnchor(const Core::FullInfoEvent& site) {
        for (const auto& [deviceID, device] : site.devices) {
            for (const auto& entry : device.channels) {
                const std::string key = deviceID + "_" + entry.first;
                auto* item = new QStandardItem(QString::fromStdString(entry.second.name));
                model.appendRow(item);
                items.insert(QString::fromStdString(key), item);
            }
        }
    }
    void removeDevice(const Device::Device& device) {
        for (const auto& entry : device.channels) {
            // take() removes the entry and returns null for an unknown key, so removing a device
            // twice does nothing the second time.
            if (QStandardItem* item = items.take(QString::fromStdString(device.deviceID + "_" + entry.first))) {
                // The row is asked for at this moment, because each earlier removal has moved up
                // the rows below it.
                model.removeRow(item->row());
            }
        }
    }
    QStandardItemModel model;
    QHash<QString, QStandardItem*> items;
};

void BM_SelectionTreeRemoveDevices(benchmark::State& state) {
    constexpr int kDevices = 1000;
    constexpr int kRemoved = 100;
    const auto site = Site(kDevices, 64);
    fillCache(site);
    auto remove = std::make_shared<Core::RemoveDevicesEvent>();
    for (int d = 0; d < kRemoved; ++d) {
        // Takes every tenth device, d0000, d0010 up to d0990, so the removals are spread over the
        // whole tree, one from each group. The anchor loses 6,400 of its 64,000 rows.
        remove->deviceIDs.push_back(id("d", d * (kDevices / kRemoved)));
    }
    const QCoreServiceEventPtr wrapped = wrap(remove);
    double product = 0;
    double anchor = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The removal uses up the tree, so each iteration builds a new one, untimed. The proxy is
        // attached and sorted before initializeTree and thus follows the filling as well.
        auto tree = std::make_unique<DeviceSelectionTreeSourceModel>();
        auto proxy = std::make_unique<TreeProxyModel>();
        proxy->setSourceModel(tree.get());
        proxy->doSort(Qt::AscendingOrder);
        tree->initializeTree();
        auto flat = std::make_unique<SelectionAnchor>(*site);
        state.ResumeTiming();
        auto start = Clock::now();
        tree->coreServiceEventTriggered(wrapped);
        product += seconds(start);
        start = Clock::now();
        for (const auto& deviceID : remove->deviceIDs) {
            // The event carries ids only; the anchor needs the whole device to find its channels'
            // keys.
            flat->removeDevice(site->devices.at(deviceID));
        }
        anchor += seconds(start);
        state.PauseTiming();
        // The proxy goes before the tree it reads from, and the queued deletions run last.
        proxy.reset();
        tree.reset();
        flat.reset();
        runDeferredDeletes();
        state.ResumeTiming();
    }
    report(state, "vs_standard_item", product, anchor, kRemoved);
}
BENCHMARK(BM_SelectionTreeRemoveDevices)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    if (!Vantora::Test::UseTemporaryHome(home)) {
        return 2;
    }
    QCoreApplication app(argc, argv);
    // Turns the models' trace lines off, so that formatting them does not count in the timed
    // steps.
    QLoggingCategory::setFilterRules(QStringLiteral("vantora.model.debug=false"));
    // The trees read the process-wide bridge's cache; a scripted service stands behind it, since
    // the benchmarks fill the cache and hand the events to the trees themselves.
    QCoreServiceManager* bridge = QCoreServiceManager::CreateInstance(std::make_shared<Test::ScriptedCoreService>());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bridge->Stop();
    // Frees the remaining nodes while the bridge still exists; only then is it released.
    runDeferredDeletes();
    QCoreServiceManager::Release();
    return 0;
}
