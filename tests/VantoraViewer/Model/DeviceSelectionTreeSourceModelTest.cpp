// The group and channel selection tree over the real bridge on the scripted service: one table
// of (cache, fill, event script) to the tree it must show, with the resets and renames the
// script caused; then its flags and indexes.
#include "DeviceTreeTestSupport.h"
#include "ScriptedBridge.h"

#include "ViewModel/DeviceSelectionTree/DeviceSelectionTreeSourceModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace Vantora::Test {
namespace {

using namespace Vantora::Core;

const std::string kRoot = "ResourceRoot Root Normal " + kNil + "\n";

// Groups Entrance (Hall below it) and Yard; d1 connected: Front (filed in Hall), Back, Side
// (no video), Spare (not in use, filed in Yard); d2 disconnected: Gate.
std::shared_ptr<FullInfoEvent> Site() {
    auto info = std::make_shared<FullInfoEvent>();
    info->groups = {{"g1", MakeGroup("g1", "Entrance")}, {"g2", MakeGroup("g2", "Hall", "g1")},
                    {"g3", MakeGroup("g3", "Yard")}};
    AddDevice(*info, "d1", "10.0.0.1", 4,
              {{"1", "Front", true, 4}, {"2", "Back", true, 2}, {"3", "Side", true, 0}, {"4", "Spare", false, 2}});
    AddDevice(*info, "d2", "10.0.0.2", 1, {{"1", "Gate", true, 4}});
    info->channelGroupMappings = {{"d1_1", "g2"}, {"d1_4", "g3"}};
    return info;
}

const std::string kSite = kRoot +
                          "  Group Entrance Normal g1\n"
                          "    Group Hall Normal g2\n"
                          "      Camera Front Normal d1_1\n"
                          "  Group Yard Normal g3\n"
                          "  Camera Back Normal d1_2\n"
                          "  Camera Side Abnormal d1_3\n"
                          "  Camera Gate Normal d2_1\n";

template <typename Event, typename Fill>
std::shared_ptr<EventBase> make(Fill fill) {
    auto event = std::make_shared<Event>();
    fill(*event);
    return event;
}

std::shared_ptr<EventBase> saveGroup(const std::string& id, const std::string& name, const std::string& parent = kNil) {
    return make<SaveGroupEvent>([&](SaveGroupEvent& e) { e.group = MakeGroup(id, name, parent); });
}

std::shared_ptr<EventBase> addMapping(const std::string& group, const std::vector<std::string>& items) {
    return make<AddGroupMappingEvent>([&](AddGroupMappingEvent& e) {
        e.groupID = group;
        for (const auto& id : items) {
            e.items.push_back({id, Group::CameraChannel});
        }
    });
}

std::shared_ptr<EventBase> removeMapping(const std::string& group, const std::vector<std::string>& items) {
    return make<RemoveGroupMappingEvent>([&](RemoveGroupMappingEvent& e) {
        e.groupID = group;
        e.itemIDs = items;
    });
}

enum class Fill { None, Cache, Event };

struct SelectionCase {
    const char* name;
    std::function<std::shared_ptr<FullInfoEvent>()> cache;
    Fill fill;
    std::function<Events()> script;
    std::string expected;
    int scriptResets = 0; // model resets after the first fill
    int invalidates = 0;
    bool refill = false;  // initializeTree once more after the script
};

Events None() { return {}; }

const SelectionCase kCases[] = {
    {"OnlyTheCategoryRootUntilFilled", Site, Fill::None, None, kRoot},
    {"GroupsAndUsedChannelsFromTheCache", Site, Fill::Cache, None, kSite},
    {"TheFullInformationEventFillsTheSame", Site, Fill::Event, None, kSite},
    {"ASecondFillReplacesTheContentsInOneReset", Site, Fill::Cache,
     [] {
         auto info = Site();
         info->groups.erase("g3");
         info->devices.erase("d2");
         info->devicesStatus.erase("d2");
         return Events{info};
     },
     kRoot +
         "  Group Entrance Normal g1\n"
         "    Group Hall Normal g2\n"
         "      Camera Front Normal d1_1\n"
         "  Camera Back Normal d1_2\n"
         "  Camera Side Abnormal d1_3\n",
     1},
    {"ASecondFillFromTheCacheListsNothingTwice", Site, Fill::Event, None, kSite, 1, 0, true},
    {"GroupsWhoseParentChainLoopsOrEndsUnknownAreNotAdded",
     [] {
         auto info = std::make_shared<FullInfoEvent>();
         info->groups = {{"s", MakeGroup("s", "Self", "s")},   {"a", MakeGroup("a", "A", "b")},
                         {"b", MakeGroup("b", "B", "a")},      {"o", MakeGroup("o", "Orphan", "missing")},
                         {"c", MakeGroup("c", "Child", "o")},  {"w", MakeGroup("w", "W")}};
         AddDevice(*info, "d1", "h", 4, {{"1", "InLoop", true, 4}, {"2", "InOrphan", true, 4}, {"3", "Free", true, 4}});
         info->channelGroupMappings = {{"d1_1", "a"}, {"d1_2", "c"}};
         return info;
     },
     Fill::Cache, [] { return Events{saveGroup("x", "UnderLoop", "b"), saveGroup("y", "UnderSelf", "s")}; },
     kRoot + "  Group W Normal w\n  Camera Free Normal d1_3\n"},
    {"AGroupSavedWithANewParentAndNameIsMovedAndRenamed", Site, Fill::Cache,
     [] { return Events{saveGroup("g2", "Hallway", "g3")}; },
     kRoot +
         "  Group Entrance Normal g1\n"
         "  Group Yard Normal g3\n"
         "    Group Hallway Normal g2\n"
         "      Camera Front Normal d1_1\n"
         "  Camera Back Normal d1_2\n"
         "  Camera Side Abnormal d1_3\n"
         "  Camera Gate Normal d2_1\n",
     0, 1},
    {"GroupsAreAddedRenamedInPlaceAndNeverMovedIntoThemselves", Site, Fill::Cache,
     [] {
         return Events{saveGroup("g3", "Garden"), saveGroup("g4", "Porch", "g2"), saveGroup("g1", "Entrance", "g2"),
                       saveGroup("g1", "Entrance", "unknown")};
     },
     kRoot +
         "  Group Entrance Normal g1\n"
         "    Group Hall Normal g2\n"
         "      Camera Front Normal d1_1\n"
         "      Group Porch Normal g4\n"
         "  Group Garden Normal g3\n"
         "  Camera Back Normal d1_2\n"
         "  Camera Side Abnormal d1_3\n"
         "  Camera Gate Normal d2_1\n",
     0, 1},
    {"AMappingMovesAChannelFromTheParentItActuallyHas", Site, Fill::Cache,
     // Spare (d1_4) is not in use: no mapping brings it in.
     [] { return Events{addMapping("g3", {"d1_1", "d2_1", "d1_4", "wp1", "a_b_c", "d9_1"}), addMapping("unknown", {"d1_2"})}; },
     kRoot +
         "  Group Entrance Normal g1\n"
         "    Group Hall Normal g2\n"
         "  Group Yard Normal g3\n"
         "    Camera Front Normal d1_1\n"
         "    Camera Gate Normal d2_1\n"
         "  Camera Back Normal d1_2\n"
         "  Camera Side Abnormal d1_3\n"},
    {"RemovingAMappingTakesTheChannelOnlyFromTheNamedGroup", Site, Fill::Cache,
     [] { return Events{removeMapping("g3", {"d1_1"}), removeMapping("g1", {"d1_1"}), removeMapping("g2", {"d1_1"})}; },
     kRoot +
         "  Group Entrance Normal g1\n"
         "    Group Hall Normal g2\n"
         "  Group Yard Normal g3\n"
         "  Camera Back Normal d1_2\n"
         "  Camera Side Abnormal d1_3\n"
         "  Camera Gate Normal d2_1\n"
         "  Camera Front Normal d1_1\n"},
    {"UpdatingAMappingMovesOnlyChannelsOfTheSourceGroup", Site, Fill::Cache,
     [] {
         return Events{make<UpdateGroupMappingEvent>([](UpdateGroupMappingEvent& e) {
             e.fromGroupID = "g2";
             e.toGroupID = "g3";
             e.itemIDs = {"d1_1", "d1_2"};
         })};
     },
     kRoot +
         "  Group Entrance Normal g1\n"
         "    Group Hall Normal g2\n"
         "  Group Yard Normal g3\n"
         "    Camera Front Normal d1_1\n"
         "  Camera Back Normal d1_2\n"
         "  Camera Side Abnormal d1_3\n"
         "  Camera Gate Normal d2_1\n"},
    {"ANewDevicesChannelsArriveWithItsGroupAndMappings", Site, Fill::Cache,
     [] {
         FullInfoEvent info;
         AddDevice(info, "d5", "10.0.0.5", 4, {{"1", "North", true, 4}, {"2", "South", true, 1}});
         return Events{AddDeviceEventOf(info, "d5"), saveGroup("g5", "Annex"), addMapping("g5", {"d5_1", "d5_2"})};
     },
     kSite + "  Group Annex Normal g5\n    Camera North Normal d5_1\n    Camera South Abnormal d5_2\n"},
    {"AChannelSavedAsUnusedStaysOutOfEveryLaterMapping", Site, Fill::Event,
     [] {
         auto back = Site()->devices.at("d1").channels.at("2");
         back.use = false;
         return Events{make<SaveChannelsEvent>([&](SaveChannelsEvent& e) { e.channels = {back}; }),
                       addMapping("g2", {"d1_2", "d1_4"})};
     },
     kRoot +
         "  Group Entrance Normal g1\n"
         "    Group Hall Normal g2\n"
         "      Camera Front Normal d1_1\n"
         "  Group Yard Normal g3\n"
         "  Camera Side Abnormal d1_3\n"
         "  Camera Gate Normal d2_1\n"},
    {"SavedChannelsAreRenamedRemovedOrAddedToTheRoot", Site, Fill::Cache,
     [] {
         auto d1 = Site()->devices.at("d1");
         auto back = d1.channels.at("2");
         back.name = "Rear";
         auto side = d1.channels.at("3");
         side.use = false;
         auto spare = d1.channels.at("4");
         spare.use = true;
         auto gate = Site()->devices.at("d2").channels.at("1");
         gate.use = false;
         gate.channelID = "2";
         return Events{make<SaveChannelsEvent>([&](SaveChannelsEvent& e) { e.channels = {back, side, spare, gate}; })};
     },
     kRoot +
         "  Group Entrance Normal g1\n"
         "    Group Hall Normal g2\n"
         "      Camera Front Normal d1_1\n"
         "  Group Yard Normal g3\n"
         "  Camera Rear Normal d1_2\n"
         "  Camera Gate Normal d2_1\n"
         "  Camera Spare Normal d1_4\n",
     0, 1},
    {"RemovingGroupsTakesTheirSubtrees", Site, Fill::Cache,
     [] {
         return Events{make<RemoveGroupsEvent>([](RemoveGroupsEvent& e) { e.groupIDs = {"g1", "nope"}; }),
                       ChannelStatusEventOf("d1", {{"1", 0}})};
     },
     kRoot +
         "  Group Yard Normal g3\n"
         "  Camera Back Normal d1_2\n"
         "  Camera Side Abnormal d1_3\n"
         "  Camera Gate Normal d2_1\n"},
    {"RemovingADeviceTakesItsChannelsFromGroupsAndRoot", Site, Fill::Cache,
     [] { return Events{RemoveDevicesEventOf({"d1"})}; },
     kRoot +
         "  Group Entrance Normal g1\n"
         "    Group Hall Normal g2\n"
         "  Group Yard Normal g3\n"
         "  Camera Gate Normal d2_1\n"},
    {"StatusesArePatchedByTheChannelRule", Site, Fill::Cache,
     [] { return Events{DeviceStatusEventOf("d1", 1, {{"1", 0}, {"3", 2}}), ChannelStatusEventOf("d2", {{"1", 3}})}; },
     kRoot +
         "  Group Entrance Normal g1\n"
         "    Group Hall Normal g2\n"
         "      Camera Front Abnormal d1_1\n"
         "  Group Yard Normal g3\n"
         "  Camera Back Normal d1_2\n"
         "  Camera Side Normal d1_3\n"
         "  Camera Gate Abnormal d2_1\n"},
};

TEST(DeviceSelectionTreeSourceModelTest, MirrorsGroupsAndChannelsAsTheEventsSay) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<DeviceSelectionTreeSourceModel> model;
        std::unique_ptr<TestedTree> tested;
        const auto start = [&] {
            model = std::make_unique<DeviceSelectionTreeSourceModel>();
            tested = std::make_unique<TestedTree>(model.get());
        };
        // Filled by the full-information event only when the model already listens to it.
        if (c.fill == Fill::Event) {
            start();
            ScriptedBridge::Send(c.cache());
        } else {
            ScriptedBridge::Send(c.cache());
            start();
        }
        if (c.fill == Fill::Cache) {
            model->initializeTree();
        }
        QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
        QSignalSpy inserts(model.get(), &QAbstractItemModel::rowsInserted);
        QSignalSpy invalidates(model.get(), &DeviceSelectionTreeSourceModel::invalidate);
        for (const auto& event : c.script()) {
            ScriptedBridge::Send(event);
        }
        if (c.refill) {
            model->initializeTree();
        }
        EXPECT_EQ(DumpTreeWithKeys(*model), c.expected);
        EXPECT_EQ(resets.count(), c.scriptResets);
        if (c.scriptResets > 0) {
            EXPECT_EQ(inserts.count(), 0);
        }
        EXPECT_EQ(invalidates.count(), c.invalidates);
    }
}

TEST(DeviceSelectionTreeSourceModelTest, OnlyChannelsAreSelectable) {
    ScriptedBridge::Send(Site());
    DeviceSelectionTreeSourceModel model;
    TestedTree tested(&model);
    ASSERT_TRUE(model.getModelIndex(QString::fromStdString(kNil)).isValid());
    model.initializeTree();
    EXPECT_EQ(model.getModelIndex(QString::fromStdString(kNil)), model.index(0, 0));
    const struct {
        const char* uuid;
        bool selectable;
    } cases[] = {{"00000000-0000-0000-0000-000000000000", false}, {"g1", false}, {"g2", false}, {"d1_1", true},
                 {"d2_1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uuid);
        const QModelIndex index = model.getModelIndex(c.uuid);
        ASSERT_TRUE(index.isValid());
        EXPECT_EQ(model.flags(index), Qt::ItemIsEnabled | (c.selectable ? Qt::ItemIsSelectable : Qt::NoItemFlags));
    }
    EXPECT_FALSE(model.getModelIndex("d1_4").isValid());
    EXPECT_EQ(model.getModelIndex("d1_1").parent(), model.getModelIndex("g2"));
}

} // namespace
} // namespace Vantora::Test
