// The pick lists over the real bridge on the scripted service: per class one table of (cache,
// calls, event script) to the tree it must show, then the flags of every kind of node and the
// indexes that getModelIndex gives before and after a rebuild.
#include "DeviceTreeTestSupport.h"
#include "ScriptedBridge.h"

#include "ViewModel/DeviceSelectionTree/DeviceTreeSourceModels.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace Vantora::Test {
namespace {

using namespace Vantora::Core;

const std::string kRoot = "ResourceRoot Root Normal " + kNil + "\n";

void Name(FullInfoEvent& info, const std::string& id, const std::string& name) { info.devices[id].name = name; }

// d1 connected: Front (good video), Ten (good), Back (no video), Spare (not in use, no
// status); alarm inputs 1-4; a beep output and an ordinary one. d2 disconnected with error:
// Gate with good video.
std::shared_ptr<FullInfoEvent> Site() {
    auto info = std::make_shared<FullInfoEvent>();
    AddDevice(*info, "d1", "10.0.0.1", 4,
              {{"1", "Front", true, 4}, {"10", "Ten", true, 2}, {"2", "Back", true, 0}, {"3", "Spare", false, -1}});
    AddDevice(*info, "d2", "10.0.0.2", 1, {{"1", "Gate", true, 4}});
    Name(*info, "d1", "Lobby");
    Name(*info, "d2", "Yard");
    auto& d1 = info->devices["d1"];
    for (const char* id : {"1", "2", "3", "4"}) {
        d1.deviceInputs[id] = {"d1", id};
    }
    d1.deviceOutputs["1"] = {"d1", "1", 1};
    d1.deviceOutputs["2"] = {"d1", "2", 0};
    return info;
}

// d3, a recorder of 16 channels without a cached status: network alarm inputs on channels 3
// and 12, ten alarm inputs of its own, and eleven outputs; d4 has 8 channels, one network input.
void AddRecorder(FullInfoEvent& info, const std::string& id, int channels) {
    std::vector<ChannelSetup> setups;
    for (int c = 1; c <= channels; ++c) {
        setups.push_back({std::to_string(c), "CH" + std::to_string(c), true, 4});
    }
    AddDevice(info, id, "rec-" + id, 4, setups);
    info.devicesStatus.erase(id);
    info.devices[id].channels["3"].networkAlarmInputs["1"] = {id, "3", "1"};
}

std::shared_ptr<FullInfoEvent> Recorders() {
    auto info = std::make_shared<FullInfoEvent>();
    AddRecorder(*info, "d3", 16);
    auto& d3 = info->devices["d3"];
    d3.channels["12"].networkAlarmInputs["2"] = {"d3", "12", "2"};
    for (int i = 1; i <= 10; ++i) {
        d3.deviceInputs[std::to_string(i)] = {"d3", std::to_string(i)};
    }
    AddRecorder(*info, "d4", 8);
    return info;
}

std::shared_ptr<FullInfoEvent> SiteAndRecorders() {
    auto info = Site();
    const auto recorders = Recorders();
    for (const auto& [id, device] : recorders->devices) {
        info->devices[id] = device;
    }
    return info;
}

template <typename Model>
struct TreeCase {
    const char* name;
    std::function<std::shared_ptr<FullInfoEvent>()> cache;
    std::function<void(Model&)> calls;
    std::function<Events()> script;
    std::string expected;
};

template <typename Model>
void RunCase(const TreeCase<Model>& c) {
    SCOPED_TRACE(c.name);
    ScriptedBridge::Send(c.cache());
    Model model;
    TestedTree tested(&model);
    c.calls(model);
    for (const auto& event : c.script()) {
        ScriptedBridge::Send(event);
    }
    EXPECT_EQ(DumpTreeWithKeys(model), c.expected);
    EXPECT_EQ(tested.proxy().rowCount(), 1);
}

Events None() { return {}; }

const std::string kSiteChannels = kRoot +
                                  "  Device model-d1(10.0.0.1) Normal d1\n"
                                  "    Camera Front Normal d1_1\n"
                                  "    Camera Ten Normal d1_10\n"
                                  "    Camera Back Abnormal d1_2\n"
                                  "    Camera Spare Abnormal d1_3\n"
                                  "  Device model-d2(10.0.0.2) Abnormal d2\n";
const std::string kGate = "    Camera Gate Normal d2_1\n";

TEST(DevicePhysicalTreeSourceModelTest, ShowsTheCacheAsTheCallsAndEventsSay) {
    using M = DevicePhysicalTreeSourceModel;
    std::string d4 = "  Device model-d4(rec-d4) Abnormal d4\n";
    for (const char* c : {"1", "2", "3", "4", "5", "6", "7", "8"}) {
        d4 += std::string("    Camera CH") + c + " Abnormal d4_" + c + "\n";
    }
    const TreeCase<M> cases[] = {
        {"OnlyTheCategoryRootUntilRead", Site, [](M&) {}, None, kRoot},
        {"EveryChannelOfEveryDevice", Site, [](M& m) { m.readDevices(true); }, None, kSiteChannels + kGate},
        {"WithoutTheFlagOnlyConnectedDevicesGetChannels", Site, [](M& m) { m.readDevices(false); }, None,
         kSiteChannels},
        {"AnAddedDeviceRebuildsWithEveryChannel",
         Site,
         [](M& m) { m.readDevices(false); },
         [] { return Events{AddDeviceEventOf(*Recorders(), "d4")}; },
         kSiteChannels + kGate + d4},
        {"RemovingADeviceRebuilds", Site, [](M& m) { m.readDevices(true); },
         [] { return Events{RemoveDevicesEventOf({"d1"})}; },
         kRoot + "  Device model-d2(10.0.0.2) Abnormal d2\n" + kGate},
        {"UpdatingDevicesRebuilds", Site, [](M& m) { m.readDevices(true); },
         [] {
             auto d2 = Site()->devices.at("d2");
             d2.model = "NewModel";
             d2.channels["1"].name = "Gate2";
             return Events{UpdateDevicesEventOf({d2})};
         },
         kSiteChannels.substr(0, kSiteChannels.find("  Device model-d2")) +
             "  Device NewModel(10.0.0.2) Abnormal d2\n    Camera Gate2 Normal d2_1\n"},
        {"AFullInformationEventRebuildsWithoutReading", Site, [](M&) {},
         [] {
             auto info = std::make_shared<FullInfoEvent>();
             AddDevice(*info, "d2", "10.0.0.2", 4, {{"1", "Gate", true, 3}});
             return Events{info};
         },
         kRoot + "  Device model-d2(10.0.0.2) Normal d2\n    Camera Gate Abnormal d2_1\n"},
        {"StatusEventsChangeNothing", Site, [](M& m) { m.readDevices(true); },
         [] {
             return Events{DeviceStatusEventOf("d1", 1, {{"1", 0}}), ChannelStatusEventOf("d2", {{"1", 0}})};
         },
         kSiteChannels + kGate},
    };
    for (const auto& c : cases) {
        RunCase(c);
    }
}

TEST(DeviceAlarmInTreeSourceModelTest, ShowsTheCacheAsTheCallsAndEventsSay) {
    using M = DeviceAlarmInTreeSourceModel;
    const std::string siteInputs = kRoot +
                                   "  Device model-d1(10.0.0.1) Normal d1\n"
                                   "    AlarmIn model-d1-1(AlarmIn) Normal d1_1\n"
                                   "    AlarmIn model-d1-2(AlarmIn) Normal d1_2\n"
                                   "    AlarmIn model-d1-3(AlarmIn) Normal d1_3\n"
                                   "    AlarmIn model-d1-4(AlarmIn) Normal d1_4\n"
                                   "  Device model-d2(10.0.0.2) Abnormal d2\n";
    std::string d3Inputs = "  Device model-d3(rec-d3) Abnormal d3\n";
    for (const char* id : {"1", "10", "2", "3", "4", "5", "6", "7", "8", "9"}) {
        const std::string shown = std::string(id).size() == 1 ? std::string("0") + id : id;
        d3Inputs += "    AlarmIn model-d3-" + shown + "(AlarmIn) Normal d3_" + id + "\n";
    }
    const std::string networkInputs = kRoot +
                                      "  Device model-d3(rec-d3) Abnormal d3\n"
                                      "    AlarmIn model-d3-CH12-2 (Alarm Input) Normal d3_12_2\n"
                                      "    AlarmIn model-d3-CH03-1 (Alarm Input) Normal d3_3_1\n"
                                      "  Device model-d4(rec-d4) Abnormal d4\n"
                                      "    AlarmIn model-d4-CH3-1 (Alarm Input) Normal d4_3_1\n";
    const TreeCase<M> cases[] = {
        {"OnlyTheCategoryRootUntilRead", Site, [](M&) {}, None, kRoot},
        {"TheDevicesOwnInputs", Site, [](M& m) { m.readAlarmIn(false); }, None, siteInputs},
        {"InputIdsFilledToTheDigitsOfTheirCount", Recorders, [](M& m) { m.readAlarmIn(false); }, None,
         kRoot + d3Inputs + "  Device model-d4(rec-d4) Abnormal d4\n"},
        {"NetworkInputsOfChannelsPaddedToTheChannelCount", Recorders, [](M& m) { m.readAlarmIn(true); }, None,
         networkInputs},
        {"AnEventRebuildsWithTheFlagOfTheLastRead",
         [] {
             auto info = Recorders();
             info->devices.erase("d4");
             info->devicesStatus.erase("d4");
             return info;
         },
         [](M& m) { m.readAlarmIn(true); }, [] { return Events{AddDeviceEventOf(*Recorders(), "d4")}; },
         networkInputs},
        {"RemovingADeviceRebuilds", Site, [](M& m) { m.readAlarmIn(false); },
         [] { return Events{RemoveDevicesEventOf({"d2"}), ChannelStatusEventOf("d1", {{"1", 0}})}; },
         kRoot +
             "  Device model-d1(10.0.0.1) Normal d1\n"
             "    AlarmIn model-d1-1(AlarmIn) Normal d1_1\n"
             "    AlarmIn model-d1-2(AlarmIn) Normal d1_2\n"
             "    AlarmIn model-d1-3(AlarmIn) Normal d1_3\n"
             "    AlarmIn model-d1-4(AlarmIn) Normal d1_4\n"},
    };
    for (const auto& c : cases) {
        RunCase(c);
    }
}

TEST(DeviceAlarmOutTreeSourceModelTest, ShowsTheCacheAsTheCallsAndEventsSay) {
    using M = DeviceAlarmOutTreeSourceModel;
    const std::string siteOutputs = kRoot +
                                    "  Device model-d1(10.0.0.1) Normal d1\n"
                                    "    AlarmOutput model-d1-1 (Beep) Normal d1_1\n"
                                    "    AlarmOutput model-d1-2 (AlarmOut) Normal d1_2\n"
                                    "  Device model-d2(10.0.0.2) Abnormal d2\n";
    const TreeCase<M> cases[] = {
        {"OnlyTheCategoryRootUntilRead", Site, [](M&) {}, None, kRoot},
        {"BeepAndOrdinaryOutputs", Site, [](M& m) { m.readAlarmOut(); }, None, siteOutputs},
        {"EachDeviceSetEventRebuilds", Site, [](M& m) { m.readAlarmOut(); },
         [] {
             auto d1 = Site()->devices.at("d1");
             d1.deviceOutputs.erase("1");
             return Events{UpdateDevicesEventOf({d1}), RemoveDevicesEventOf({"d2"})};
         },
         kRoot + "  Device model-d1(10.0.0.1) Normal d1\n    AlarmOutput model-d1-2 (AlarmOut) Normal d1_2\n"},
    };
    for (const auto& c : cases) {
        RunCase(c);
    }
}

TEST(DeviceAlarmOutTreeSourceModelTest, OutputIdsAreFilledToTheDigitsOfTheirCount) {
    auto info = std::make_shared<FullInfoEvent>();
    AddDevice(*info, "d5", "h5", 4, {});
    auto& outputs = info->devices["d5"].deviceOutputs;
    for (int i = 1; i <= 100; ++i) {
        outputs[std::to_string(i)] = {"d5", std::to_string(i), i == 7 ? 1 : 0};
    }
    ScriptedBridge::Send(info);
    DeviceAlarmOutTreeSourceModel model;
    TestedTree tested(&model);
    model.readAlarmOut();
    const std::pair<const char*, const char*> expected[] = {
        {"d5_7", "model-d5-007 (Beep)"}, {"d5_42", "model-d5-042 (AlarmOut)"}, {"d5_100", "model-d5-100 (AlarmOut)"}};
    for (const auto& [uuid, name] : expected) {
        const QModelIndex index = model.getModelIndex(uuid);
        const auto* node = qobject_cast<BaseTreeItemInfo*>(index.data(BaseTreeModel::kDisplayRole).value<QObject*>());
        ASSERT_NE(node, nullptr) << uuid;
        EXPECT_EQ(node->displayName().toStdString(), name);
    }
}

TEST(DeviceEventTreeSourceModelTest, ShowsTheCacheAsTheCallsAndEventsSay) {
    using M = DeviceEventTreeSourceModel;
    const std::string devices = kRoot +
                                "  Device model-d1(10.0.0.1) Normal d1\n"
                                "  Device model-d2(10.0.0.2) Abnormal d2\n";
    const TreeCase<M> cases[] = {
        {"OnlyTheCategoryRootUntilRead", Site, [](M&) {}, None, kRoot},
        {"TheDevicesAlone", Site, [](M& m) { m.readDevice(); }, None, devices},
        {"AnAddedDeviceRebuilds", Site, [](M& m) { m.readDevice(); },
         [] { return Events{AddDeviceEventOf(*Recorders(), "d3"), DeviceStatusEventOf("d1", 0, {})}; },
         devices + "  Device model-d3(rec-d3) Abnormal d3\n"},
    };
    for (const auto& c : cases) {
        RunCase(c);
    }
}

using Rows = QVector<QStringList>;

TEST(DeviceFilterTreeSourceModelTest, ShowsEachRowsDeviceAndChannelOnce) {
    using M = DeviceFilterTreeSourceModel;
    const Rows rows = {{"d1", "", "Old lobby", ""},      {"d1", "2", "", "Fallback A"}, {"d1", "2", "", "Fallback B"},
                       {"d9", "", "Gone", ""},           {"d9", "7", "", "Gone cam"},    {"d9", "7", "", "Gone cam 2"},
                       {"Service", "", "Service", ""},   {"d1", "99", "", "Old cam"},    {"d2", "1", "Yard?", "Gate?"}};
    const std::string shown = kRoot +
                              "  Device Lobby Normal d1\n"
                              "    Camera Back Normal d1_2\n"
                              "    Camera Old cam Normal d1_99\n"
                              "  Device Gone Normal d9\n"
                              "    Camera Gone cam Normal d9_7\n"
                              "  Device Service Normal Service\n"
                              "  Device Yard Normal d2\n"
                              "    Camera Gate Normal d2_1\n";
    const TreeCase<M> cases[] = {
        {"OnlyTheCategoryRootUntilSet", Site, [](M&) {}, None, kRoot},
        {"NamesFromTheCacheElseFromTheRow", Site, [&](M& m) { m.setDevices(rows); }, None, shown},
        {"ASecondSetReplacesTheFirst", Site,
         [&](M& m) {
             m.setDevices(rows);
             m.setDevices({{"d2", "", "", ""}});
         },
         None, kRoot + "  Device Yard Normal d2\n"},
        {"ServiceEventsChangeNothing", Site, [&](M& m) { m.setDevices(rows); },
         [] { return Events{RemoveDevicesEventOf({"d1"}), std::make_shared<FullInfoEvent>()}; }, shown},
    };
    for (const auto& c : cases) {
        RunCase(c);
    }
}

// ---- flags and indexes ---------------------------------------------------------------------

struct FlagCase {
    const char* name;
    std::function<std::unique_ptr<DeviceTreeSourceModelBase>()> make;
    const char* uuid;
    bool selectable;
};

template <typename M>
std::function<std::unique_ptr<DeviceTreeSourceModelBase>()> Made(std::function<void(M&)> read) {
    return [read] {
        auto model = std::make_unique<M>();
        read(*model);
        return std::unique_ptr<DeviceTreeSourceModelBase>(std::move(model));
    };
}

TEST(DeviceTreeSourceModelFlagsTest, OnlyTheKindsAPageMayPickAreSelectable) {
    ScriptedBridge::Send(SiteAndRecorders());
    const auto physical = Made<DevicePhysicalTreeSourceModel>([](auto& m) { m.readDevices(true); });
    const auto alarmIn = Made<DeviceAlarmInTreeSourceModel>([](auto& m) { m.readAlarmIn(false); });
    const auto networkIn = Made<DeviceAlarmInTreeSourceModel>([](auto& m) { m.readAlarmIn(true); });
    const auto alarmOut = Made<DeviceAlarmOutTreeSourceModel>([](auto& m) { m.readAlarmOut(); });
    const auto events = Made<DeviceEventTreeSourceModel>([](auto& m) { m.readDevice(); });
    const Rows rows = {{"d1", "1", "", ""}};
    const auto filter = Made<DeviceFilterTreeSourceModel>([&](auto& m) { m.setDevices(rows); });
    const auto filterWithDevices = Made<DeviceFilterTreeSourceModel>([&](auto& m) {
        m.setDevices(rows);
        m.setSelectableDeviceItem(true);
    });
    const FlagCase cases[] = {
        {"PhysicalRoot", physical, nullptr, false},      {"PhysicalDevice", physical, "d1", false},
        {"PhysicalCamera", physical, "d1_1", true},      {"AlarmInDevice", alarmIn, "d1", false},
        {"AlarmInInput", alarmIn, "d1_1", true},         {"NetworkInput", networkIn, "d3_3_1", true},
        {"AlarmOutDevice", alarmOut, "d1", false},       {"AlarmOutOutput", alarmOut, "d1_2", true},
        {"EventRoot", events, nullptr, false},           {"EventDevice", events, "d1", true},
        {"FilterRoot", filter, nullptr, false},          {"FilterDevice", filter, "d1", false},
        {"FilterCamera", filter, "d1_1", true},          {"FilterDeviceWhileFlagged", filterWithDevices, "d1", true},
        {"FilterCameraWhileFlagged", filterWithDevices, "d1_1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto model = c.make();
        const QModelIndex index = c.uuid ? model->getModelIndex(c.uuid) : model->index(0, 0);
        ASSERT_TRUE(index.isValid());
        const Qt::ItemFlags expected = Qt::ItemIsEnabled | (c.selectable ? Qt::ItemIsSelectable : Qt::NoItemFlags);
        EXPECT_EQ(model->flags(index), expected);
        EXPECT_EQ(model->flags(QModelIndex()), Qt::NoItemFlags);
    }
}

TEST(DeviceTreeSourceModelIndexTest, GetModelIndexFollowsEachRebuild) {
    ScriptedBridge::Send(Site());
    DevicePhysicalTreeSourceModel model;
    TestedTree tested(&model);
    struct Step {
        const char* name;
        std::function<void()> act;
        // Row and parent key of each uuid, or -1 when the index must be invalid.
        std::vector<std::tuple<const char*, int, const char*>> expected;
    };
    const Step steps[] = {
        {"Fresh", [] {}, {{"00000000-0000-0000-0000-000000000000", 0, ""}, {"d1", -1, ""}}},
        {"Read",
         [&] { model.readDevices(true); },
         {{"00000000-0000-0000-0000-000000000000", -1, ""},
          {"d1", 0, ""},
          {"d2", 1, ""},
          {"d1_10", 1, "d1"},
          {"d2_1", 0, "d2"},
          {"d9", -1, ""}}},
        {"AfterARemoval",
         [] { ScriptedBridge::Send(RemoveDevicesEventOf({"d1"})); },
         {{"d1", -1, ""}, {"d1_10", -1, ""}, {"d2", 0, ""}, {"d2_1", 0, "d2"}}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        for (const auto& [uuid, row, parent] : step.expected) {
            SCOPED_TRACE(uuid);
            const QModelIndex index = model.getModelIndex(uuid);
            if (row < 0) {
                EXPECT_FALSE(index.isValid());
                continue;
            }
            ASSERT_TRUE(index.isValid());
            EXPECT_EQ(index.row(), row);
            const auto* info = qobject_cast<BaseTreeItemInfo*>(index.data(BaseTreeModel::kDisplayRole).value<QObject*>());
            ASSERT_NE(info, nullptr);
            EXPECT_EQ(info->uuid(), QString(uuid));
            const QModelIndex up = index.parent();
            if (*parent) {
                EXPECT_EQ(up, model.getModelIndex(parent));
            } else if (std::string(uuid) != kNil) {
                EXPECT_EQ(up, model.index(0, 0));
            }
        }
    }
}

} // namespace
} // namespace Vantora::Test
