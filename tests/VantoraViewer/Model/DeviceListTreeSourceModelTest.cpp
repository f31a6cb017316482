// The device list tree over the real bridge on the scripted service: one table of (cache,
// calls, event script) to the tree it must show, how often it asked to be expanded and how
// many model resets the script caused; then its flags and indexes.
#include "DeviceTreeTestSupport.h"
#include "ScriptedBridge.h"

#include "ViewModel/DeviceSelectionTree/DeviceListTreeSourceModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace Vantora::Test {
namespace {

using namespace Vantora::Core;

// Feeds cached device data and later events to the device list tree and compares the tree, printed
// as indented text with status and key, with strings put together from the pieces below. Site is
// the common starting cache, and the kD constants are its expected subtrees, so a case spells out
// only what differs. For each case the cache is sent first, then the model is built, optionally
// read, and finally given the scripted events. Expand requests are counted over the whole case,
// resets over the script alone. Two further tests check that a status change reaches a payload
// object already handed out, and how keys map to indexes and flags.
const std::string kRoot = "ResourceRoot Root Normal " + kNil + "\n";

// d1 connected: Front and Ten with good video, Back without, Spare unused without a status,
// Spare2 unused with good video; d2 disconnected: Gate; d7 without a cached status: Dark.
std::shared_ptr<FullInfoEvent> Site() {
    auto info = std::make_shared<FullInfoEvent>();
    // Device status 4 shows as Normal and 1 as Abnormal. Each channel gives number, name, whether
    // it is in use, and video status, with -1 for none. Channel numbers are strings, so "10" sorts
    // before "2" and the tree lists Front, Ten, Back.
    AddDevice(*info, "d1", "10.0.0.1", 4,
              {{"1", "Front", true, 4},
               {"10", "Ten", true, 2},
               {"2", "Back", true, 0},
               {"3", "Spare", false, -1},
               {"4", "Spare2", false, 4}});
    AddDevice(*info, "d2", "10.0.0.2", 1, {{"1", "Gate", true, 4}});
    AddDevice(*info, "d7", "10.0.0.7", 4, {{"1", "Dark", true, 4}});
    // Drops the status that AddDevice stored for both the device and its channel. Dark then shows
    // as Abnormal although it was given status 4.
    info->devicesStatus.erase("d7");
    info->devices["d1"].name = "Lobby";
    info->devices["d2"].name = "Yard";
    info->devices["d7"].name = "Cellar";
    return info;
}

// Unused replaces only a good status: Spare2 has video and shows Unused, whereas Spare has no
// status and shows Abnormal, although neither is in use.
const std::string kD1 = "  Device Lobby (10.0.0.1) Normal d1\n"
                        "    Camera Front Normal d1_1\n"
                        "    Camera Ten Normal d1_10\n"
                        "    Camera Back Abnormal d1_2\n"
                        "    Camera Spare Abnormal d1_3\n"
                        "    Camera Spare2 Unused d1_4\n";
// The device is disconnected, yet Gate stays Normal, because a channel shows its own status and
// does not inherit the device's.
const std::string kD2 = "  Device Yard (10.0.0.2) Abnormal d2\n"
                        "    Camera Gate Normal d2_1\n";
const std::string kD7 = "  Device Cellar (10.0.0.7) Abnormal d7\n"
                        "    Camera Dark Abnormal d7_1\n";

// Fills a temporary snapshot with AddDevice, then takes d5 out of it as an add event, so new
// devices are described in the same way as cached ones.
std::shared_ptr<EventBase> NewDevice() {
    FullInfoEvent info;
    AddDevice(info, "d5", "10.0.0.5", 4, {{"1", "North", true, 2}, {"2", "South", false, 2}});
    info.devices["d5"].name = "Annex";
    return AddDeviceEventOf(info, "d5");
}
const std::string kD5 = "  Device Annex (10.0.0.5) Normal d5\n"
                        "    Camera North Normal d5_1\n"
                        "    Camera South Unused d5_2\n";

// The site and the recorder Pier, "d1_a", whose channel keys share the prefix "d1_" with d1's.
std::shared_ptr<FullInfoEvent> SiteWithAnIdHoldingUnderscore() {
    auto info = Site();
    // Its channel key is "d1_a_1". Removing d1 by matching the prefix "d1_" would take this
    // channel along, so the tree has to compare the device id exactly.
    AddDevice(*info, "d1_a", "10.0.0.3", 4, {{"1", "Dock", true, 4}});
    info->devices["d1_a"].name = "Pier";
    return info;
}

// One run of the tree. The cache and the script are functions, so each case builds fresh events
// and no case can alter the data of another.
struct ListCase {
    const char* name;
    std::function<std::shared_ptr<FullInfoEvent>()> cache;
    bool read;
    std::function<Events()> script;
    std::string expected;
    // Includes the request made by readDevices(). A case that reads and then rebuilds once expects
    // 2 here but only 1 reset below.
    int expands;          // expand() over the whole case
    int scriptResets;     // model resets the script caused
};

Events None() { return {}; }

// Rebuilding events cost one reset and one more expand request; status events cost neither.
// Sending the new device twice still gives one reset and one subtree, as the second event adds
// nothing, and d5 lands after d7, so additions go to the end instead of into id order.
const ListCase kCases[] = {
    {"OnlyTheCategoryRootUntilRead", Site, false, None, kRoot, 0, 0},
    {"AnEmptyCacheStillExpands", [] { return std::make_shared<FullInfoEvent>(); }, true, None, kRoot, 1, 0},
    {"EveryDeviceAndChannelWithUnusedMarks", Site, true, None, kRoot + kD1 + kD2 + kD7, 1, 0},
    {"StatusesArePatchedInPlaceWithoutRegardToUse", Site, true,
     [] {
         // Patching ignores the unused mark, so Spare2 goes from Unused to Normal. Channel 9 and
         // device d8 are not in the tree and change nothing, and no reset is expected for any of
         // the three events.
         return Events{DeviceStatusEventOf("d1", 1, {{"4", 4}, {"2", 2}, {"9", 4}}),
                       ChannelStatusEventOf("d2", {{"1", 0}}), ChannelStatusEventOf("d8", {{"1", 4}})};
     },
     kRoot +
         "  Device Lobby (10.0.0.1) Abnormal d1\n"
         "    Camera Front Normal d1_1\n"
         "    Camera Ten Normal d1_10\n"
         "    Camera Back Normal d1_2\n"
         "    Camera Spare Abnormal d1_3\n"
         "    Camera Spare2 Normal d1_4\n" +
         "  Device Yard (10.0.0.2) Abnormal d2\n    Camera Gate Abnormal d2_1\n" + kD7,
     1, 0},
    {"ASavedChannelRebuildsAndMarksUnusedAgain", Site, true,
     [] {
         auto save = std::make_shared<SaveChannelsEvent>();
         // Copies the channel from a newly built site, so the rename touches only the event. The
         // key stays d1_1, and the rebuild sets Spare2 back to Unused after the status event
         // before it.
         auto front = Site()->devices.at("d1").channels.at("1");
         front.name = "Entrance";
         save->channels = {front};
         // A status event carries every channel's status; the cache keeps them for the rebuild.
         return Events{DeviceStatusEventOf("d1", 4, {{"1", 4}, {"10", 2}, {"2", 0}, {"4", 2}}), save};
     },
     kRoot + "  Device Lobby (10.0.0.1) Normal d1\n    Camera Entrance Normal d1_1\n" +
         kD1.substr(kD1.find("    Camera Ten")) + kD2 + kD7,
     2, 1},
    {"DevicesAreAddedOneAtATime", Site, true, [] { return Events{NewDevice(), NewDevice()}; },
     kRoot + kD1 + kD2 + kD7 + kD5, 2, 1},
    {"ARemovedDeviceTakesItsChannels", Site, true,
     [] {
         // The unknown id is skipped without a reset of its own. The two status events arrive
         // after d1 has gone and must not bring it back.
         return Events{RemoveDevicesEventOf({"d1", "unknown"}), ChannelStatusEventOf("d1", {{"1", 0}}),
                       DeviceStatusEventOf("d1", 4, {})};
     },
     kRoot + kD2 + kD7, 2, 1},
    {"ARemovedDeviceLeavesTheDeviceWhoseIdGoesOnPastAnUnderscore", SiteWithAnIdHoldingUnderscore, true,
     [] { return Events{RemoveDevicesEventOf({"d1"}), ChannelStatusEventOf("d1_a", {{"1", 0}})}; },
     kRoot + "  Device Pier (10.0.0.3) Normal d1_a\n    Camera Dock Abnormal d1_a_1\n" + kD2 + kD7, 2, 1},
    {"TheFullInformationEventRebuilds", Site, false,
     [] {
         // Replaces the cached site although readDevices() was never called: d1 and d7 vanish, and
         // the rebuild asks for expansion once. Video status 3 shows Gate as Abnormal while its
         // device is connected.
         auto info = std::make_shared<FullInfoEvent>();
         AddDevice(*info, "d2", "10.0.0.2", 4, {{"1", "Gate", true, 3}});
         info->devices["d2"].name = "Yard";
         return Events{info};
     },
     kRoot + "  Device Yard (10.0.0.2) Normal d2\n    Camera Gate Abnormal d2_1\n", 1, 1},
    {"UpdatedDevicesRebuild", Site, true,
     [] {
         // The copy keeps its channels and only the name changes. The statuses come from the
         // cache, so the device remains Abnormal and Gate remains Normal after the rebuild.
         auto d2 = Site()->devices.at("d2");
         d2.name = "Garden";
         return Events{UpdateDevicesEventOf({d2})};
     },
     kRoot + kD1 + "  Device Garden (10.0.0.2) Abnormal d2\n    Camera Gate Normal d2_1\n" + kD7, 2, 1},
};

TEST(DeviceListTreeSourceModelTest, ShowsTheCacheAsTheCallsAndEventsSay) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Sent before the model is built, so the tree starts with just its root until
        // readDevices() is called or an event rebuilds it.
        ScriptedBridge::Send(c.cache());
        DeviceListTreeSourceModel model;
        TestedTree tested(&model);
        // Attached before the read so that its expand request is counted; the reset spy below is
        // attached after it to leave the read's own resets out.
        QSignalSpy expands(&model, &DeviceListTreeSourceModel::expand);
        if (c.read) {
            model.readDevices();
        }
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        for (const auto& event : c.script()) {
            ScriptedBridge::Send(event);
        }
        EXPECT_EQ(DumpTreeWithKeys(model), c.expected);
        EXPECT_EQ(expands.count(), c.expands);
        EXPECT_EQ(resets.count(), c.scriptResets);
    }
}

TEST(DeviceListTreeSourceModelTest, AStatusPatchReachesTheShownPayload) {
    ScriptedBridge::Send(Site());
    DeviceListTreeSourceModel model;
    model.readDevices();
    // Fetches the payload object the way a view would, before the event. The signal must come from
    // this same object, so a patch that swapped in a new one would fail.
    auto* info = qobject_cast<BaseTreeItemInfo*>(
        model.getModelIndex("d1_4").data(BaseTreeModel::kDisplayRole).value<QObject*>());
    ASSERT_NE(info, nullptr);
    QSignalSpy changed(info, &BaseTreeItemInfo::itemStatusChanged);
    ScriptedBridge::Send(ChannelStatusEventOf("d1", {{"4", 1}}));
    // Spare2 goes from Unused to Abnormal with status 1, which must give a single signal carrying
    // the new status.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), static_cast<int>(VantoraViewerDefine::VantoraItemStatus::Abnormal));
}

TEST(DeviceListTreeSourceModelTest, FlagsAndIndexesByKind) {
    ScriptedBridge::Send(Site());
    DeviceListTreeSourceModel model;
    TestedTree tested(&model);
    // Before the read, the all-zero key finds the root. Afterwards the table below expects no
    // index for it, although the root is still there at row 0.
    EXPECT_TRUE(model.getModelIndex(QString::fromStdString(kNil)).isValid());
    model.readDevices();
    const struct {
        const char* uuid;
        // Rows count within the parent: d2 is second under the root, and d1_10 is second under d1
        // because "10" sorts before "2".
        int row; // -1: no index
        bool selectable;
    } cases[] = {{"00000000-0000-0000-0000-000000000000", -1, false},
                 {"d2", 1, true},
                 {"d1_10", 1, true},
                 {"d1_4", 4, true},
                 {"d9", -1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uuid);
        const QModelIndex index = model.getModelIndex(c.uuid);
        ASSERT_EQ(index.isValid(), c.row >= 0);
        if (c.row < 0) {
            continue;
        }
        EXPECT_EQ(index.row(), c.row);
        EXPECT_EQ(model.flags(index), Qt::ItemIsEnabled | (c.selectable ? Qt::ItemIsSelectable : Qt::NoItemFlags));
    }
    // The root can be expanded but not selected, unlike the devices and channels above, and an
    // invalid index has no flags at all.
    EXPECT_EQ(model.flags(model.index(0, 0)), Qt::ItemIsEnabled);
    EXPECT_EQ(model.flags(QModelIndex()), Qt::NoItemFlags);
}

} // namespace
} // namespace Vantora::Test
