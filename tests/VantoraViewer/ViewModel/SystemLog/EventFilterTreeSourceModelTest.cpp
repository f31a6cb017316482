/*
 * Feeds the event filter tree model with name sets, with its catalogue mode and with device events
 * sent through a scripted bridge, then compares the tree it shows as text or as a list of top
 * rows. The fixture sends an empty full information event before each test, then attaches a model
 * tester that stops the run on a broken model contract. Device events change a cache that outlives
 * a single model. A model that has called connectCoreService follows those events by itself, while
 * any other shows them after updateAllEventData.
 */
#include "LogCapture.h"
#include "LogTestSupport.h"
#include "ModelTestSupport.h"
#include "ScriptedBridge.h"

#include "Model/BaseTreeItemInfo.h"
#include "ViewModel/FilterTree/EventFilterTreeSourceModel.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Vantora::Test {
namespace {

using ItemType = VantoraViewerDefine::VantoraItemType;

// One line per node, depth first: indent, uuid, display name, and "S" when it can be ticked.
// The leaves of "DynamicEvent" follow a set's order, so they are listed sorted by uuid.
std::string Dump(const QAbstractItemModel& model, const QModelIndex& parent = QModelIndex(), int depth = 0) {
    // The index travels with its uuid, so after a sort each entry still leads to its own children
    // and flags.
    std::vector<std::pair<std::string, QModelIndex>> rows;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        const auto* info = model.data(index, BaseTreeModel::kDisplayRole).value<BaseTreeItemInfo*>();
        rows.emplace_back(info->uuid().toStdString(), index);
    }
    // An invalid parent is the root, which has no info object. The null pointer then leaves the
    // top rows unsorted.
    const auto* parentInfo =
        parent.isValid() ? model.data(parent, BaseTreeModel::kDisplayRole).value<BaseTreeItemInfo*>() : nullptr;
    // Sorting stops at this one group on purpose: everywhere else the model's own row order goes
    // into the text, so a wrong catalogue order fails the comparison.
    if (parentInfo && parentInfo->uuid() == "DynamicEvent") {
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    std::string out;
    for (const auto& [uuid, index] : rows) {
        const auto* info = model.data(index, BaseTreeModel::kDisplayRole).value<BaseTreeItemInfo*>();
        // The flag test needs its parentheses because + binds tighter than ?:. A ticked leaf at
        // depth 1 gives "  Tampering | Tampering detection | S".
        out += std::string(2 * depth, ' ') + uuid + " | " + info->displayName().toStdString() + " | " +
               (model.flags(index) & Qt::ItemIsSelectable ? "S" : "-") + "\n";
        out += Dump(model, index, depth + 1);
    }
    return out;
}

// Lists the uuids of the root's rows in the model's own order, unsorted, so a comparison also
// checks where a group was inserted.
QStringList TopLevel(const QAbstractItemModel& model) {
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row) {
        names << model.data(model.index(row, 0), BaseTreeModel::kDisplayRole).value<BaseTreeItemInfo*>()->uuid();
    }
    return names;
}

// Builds the event without sending it. The id goes into both the device and its status, so the two
// halves of the event describe the same device.
std::shared_ptr<Core::AddDeviceEvent> DeviceWithEvents(const std::string& id, std::vector<std::string> names) {
    auto event = std::make_shared<Core::AddDeviceEvent>();
    event->device.deviceID = id;
    event->device.name = "name-" + id;
    event->device.deviceCapabilities.dynamicEventNames = std::move(names);
    event->deviceStatus.deviceID = id;
    return event;
}

// Unlike DeviceWithEvents, this also sends the event, so the cache change is under way when it
// returns to the test.
void RemoveDevices(std::vector<std::string> ids) {
    auto event = std::make_shared<Core::RemoveDevicesEvent>();
    event->deviceIDs = std::move(ids);
    ScriptedBridge::Send(event);
}

class EventFilterTreeTest : public ::testing::Test {
protected:
    // The expected display names in this suite are English text, so the language is set once
    // before the first test.
    static void SetUpTestSuite() { UseEnglish(); }

    void SetUp() override {
        // No device of an earlier test stays in the cache.
        ScriptedBridge::Send(std::make_shared<Core::FullInfoEvent>());
        // The tester follows every change signal of m_model from here on and checks row counts,
        // parents and indexes. In fatal mode an inconsistency ends the process, so a test that
        // merely compares text still covers the begin and end calls around inserts and removals.
        m_tester = std::make_unique<QAbstractItemModelTester>(&m_model,
                                                              QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    void TearDown() override {
        // The tester watches m_model by pointer, so it goes first; the posted events then run
        // while the model still exists.
        m_tester.reset();
        RunPostedEvents();
    }

    EventFilterTreeSourceModel m_model;
    // Declared after m_model, so it is destroyed before the model even when TearDown has not
    // released it.
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

// One input set for setEventData and the exact text Dump must give for it. The name only labels a
// failure.
struct TreeCase {
    const char* name;
    QSet<QString> names;
    std::string dump;
};

// Together the cases fix these rules: a group with leaves cannot be ticked, but a group named
// alone can. "Tracking" is the exception: alone it is a leaf under "DynamicEvent", and it becomes
// a group once a member such as "Tracking.End" is in the set. Names the catalogue lacks go under
// "DynamicEvent", which comes after the catalogue rows and is absent when it would have no leaf.
const TreeCase kTrees[] = {
    {"EmptySetNoRowsNoDynamicGroup", {}, ""},
    {"TamperingOpensVideoAnalytics",
     {"Tampering"},
     "VideoAnalytics | Video analytics | -\n"
     "  Tampering | Tampering detection | S\n"},
    {"BareGroupNameIsAChildlessSelectableGroup", {"VideoAnalytics"}, "VideoAnalytics | Video analytics | S\n"},
    {"BareTrackingIsADynamicLeaf",
     {"Tracking"},
     "DynamicEvent | Other events | -\n"
     "  Tracking | Auto tracking | S\n"},
    {"TrackingWithAMemberIsTheGroup",
     {"Tracking", "Tracking.End"},
     "Tracking | Auto tracking | -\n"
     "  Tracking.End | End auto tracking | S\n"},
    {"DisconnectReasonsMergeIntoOneLeaf",
     {"SystemEvent.CoreService.DeviceDisconnectedWithError",
      "SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized"},
     "SystemEvent.CoreService.DeviceDisconnectedByService | Disconnected | S\n"},
    {"NamesOutsideTheCatalogueAreDynamic",
     {"AlarmInput", "SystemEvent.ConfigChange", "Vendor.LineCross", "MotionDetection"},
     "MotionDetection | Motion detection | S\n"
     "DynamicEvent | Other events | -\n"
     "  AlarmInput | Alarm input | S\n"
     "  SystemEvent.ConfigChange | SystemEvent.ConfigChange | S\n"
     "  Vendor.LineCross | Vendor.LineCross | S\n"},
    {"CatalogueOrderWhateverTheSet",
     {"User Login", "SystemEvent.CoreService.FirmwareUpgrade", "SystemEvent.HDDFull", "Videoloss.End", "AudioAnalytics",
      "NetworkAlarmInput", "FogDetection", "AlertAlarm", "VideoAnalytics.Loitering", "VideoAnalytics.Passing",
      "SystemEvent.CoreService.DeviceConnected", "SystemEvent.CoreService.DeviceDisconnectedByService",
      "Tracking.Start"},
     "AlertAlarm | Priority alarm | S\n"
     "VideoAnalytics | Video analytics | -\n"
     "  VideoAnalytics.Passing | Video analytics (Passing) | S\n"
     "  VideoAnalytics.Loitering | Video analytics (Loitering) | S\n"
     "FogDetection | Fog detection | S\n"
     "AudioAnalytics | Audio analytics | S\n"
     "Tracking | Auto tracking | -\n"
     "  Tracking.Start | Start auto tracking | S\n"
     "Videoloss | Video loss | -\n"
     "  Videoloss.End | Video recovery | S\n"
     "NetworkAlarmInput | Alarm in (Camera) | S\n"
     "SystemEvent.HDDFull | Disk full | S\n"
     "SystemEvent.CoreService.DeviceConnected | Connected | S\n"
     "SystemEvent.CoreService.DeviceDisconnectedByService | Disconnected | S\n"
     "SystemEvent.CoreService.FirmwareUpgrade | Firmware upgrade | S\n"
     "User Login | User login | S\n"},
};

TEST_F(EventFilterTreeTest, NameSetsBecomeTheCatalogueTree) {
    for (const TreeCase& c : kTrees) {
        SCOPED_TRACE(c.name);
        // The same model serves all cases, so setEventData has to drop the rows of the case
        // before; a leftover row would show in the next dump.
        m_model.setEventData(c.names);
        EXPECT_EQ(Dump(m_model), c.dump);
        // Every node is found by its name, at the row the view shows.
        for (const QString& name : c.names) {
            const QModelIndex index = m_model.getIndexByValue(name);
            // A merged name such as "SystemEvent.CoreService.DeviceDisconnectedWithError" has no
            // node of its own, so an invalid index is accepted. A valid one must carry exactly the
            // name that was asked for.
            if (index.isValid()) {
                EXPECT_EQ(m_model.data(index, BaseTreeModel::kDisplayRole).value<BaseTreeItemInfo*>()->uuid(), name);
            }
        }
    }
}

TEST_F(EventFilterTreeTest, AddEventDataEmptiesTheCallersSet) {
    // One name for each way in: a leaf that opens its group, an unknown name, the key of the
    // dynamic group itself, a disconnect reason that is merged, and "Tracking" without a member.
    QSet<QString> names{"Tampering", "Vendor.X", "DynamicEvent", "SystemEvent.CoreService.DeviceDisconnectedWithError",
                        "Tracking"};
    // The set is taken by reference and used up, so a caller that still needs the names must keep
    // a copy.
    m_model.addEventData(names);
    EXPECT_TRUE(names.isEmpty());
    EXPECT_EQ(TopLevel(m_model), (QStringList{"VideoAnalytics", "SystemEvent.CoreService.DeviceDisconnectedByService",
                                              "DynamicEvent"}));
    // "DynamicEvent" in the input stands for the group and adds no leaf of its own, hence 2 and
    // not 3.
    EXPECT_EQ(m_model.rowCount(m_model.getIndexByValue("DynamicEvent")), 2) << "Vendor.X and Tracking";
}

TEST_F(EventFilterTreeTest, ALaterGroupStepAddsToTheGroupAlreadyShown) {
    m_model.setEventData({"Tracking.Start", "Vendor.A"});
    // Both names belong to groups that are already in the tree. The second call has to find those
    // groups and insert into them; a second "Tracking" or "DynamicEvent" row would break the
    // lookup by name.
    QSet<QString> more{"Tracking.End", "Vendor.B"};
    m_model.addEventData(more);
    EXPECT_EQ(Dump(m_model), "Tracking | Auto tracking | -\n"
                             "  Tracking.Start | Start auto tracking | S\n"
                             "  Tracking.End | End auto tracking | S\n"
                             "DynamicEvent | Other events | -\n"
                             "  Vendor.A | Vendor.A | S\n"
                             "  Vendor.B | Vendor.B | S\n");
}

TEST_F(EventFilterTreeTest, CatalogueModeStartsWithTheBaseSetAndAlertAlarmJoinsAtTheEndUntilARebuild) {
    m_model.setAllEventData();
    // The ten top rows in catalogue order. Leaves are not listed, since TopLevel stops at the
    // root's children.
    const QStringList base{"MotionDetection", "VideoAnalytics", "FaceDetection",  "DefocusDetection",
                           "FogDetection",    "AudioDetection", "AudioAnalytics", "Tracking",
                           "Videoloss",       "NetworkAlarmInput"};
    EXPECT_EQ(TopLevel(m_model), base);
    EXPECT_EQ(m_model.rowCount(m_model.getIndexByValue("VideoAnalytics")), 8);
    EXPECT_EQ(m_model.rowCount(m_model.getIndexByValue("AudioAnalytics")), 4);
    // "AlarmInput" is outside the base set, and no device has announced it, so it has no node.
    EXPECT_FALSE(m_model.getIndexByValue("AlarmInput").isValid());

    // Three steps show the difference between the calls: setAlertAlarm changes the set but no row,
    // updateAllEventData appends the missing row after the existing ones, and setAllEventData
    // builds the tree anew, which puts "AlertAlarm" in its catalogue place at the top.
    m_model.setAlertAlarm();
    EXPECT_EQ(TopLevel(m_model), base) << "the base set alone changed";
    m_model.updateAllEventData();
    EXPECT_EQ(TopLevel(m_model), base + QStringList{"AlertAlarm"});
    m_model.setAllEventData();
    EXPECT_EQ(TopLevel(m_model), QStringList{"AlertAlarm"} + base);
}

TEST_F(EventFilterTreeTest, DeviceEventNamesComeAndGoUnderOneDynamicGroup) {
    // The second model listens to the core service and m_model does not, so each event shows both
    // behaviours side by side. Its tester is declared after it and is therefore destroyed first.
    EventFilterTreeSourceModel connected;
    QAbstractItemModelTester connectedTester(&connected, QAbstractItemModelTester::FailureReportingMode::Fatal);
    connected.connectCoreService();
    m_model.setAllEventData();
    connected.setAllEventData();
    const std::string before = Dump(m_model);
    ASSERT_EQ(Dump(connected), before);

    ScriptedBridge::Send(DeviceWithEvents("d1", {"Vendor.A", "Vendor.B"}));
    EXPECT_EQ(Dump(m_model), before) << "a model not connected waits for its page";
    EXPECT_EQ(TopLevel(connected).last(), "DynamicEvent");
    // Both devices announce "Vendor.B". The leaves are the union of all devices' names, so two
    // lists of two names give three leaves.
    ScriptedBridge::Send(DeviceWithEvents("d2", {"Vendor.B", "Vendor.C"}));
    const std::string three = before + "DynamicEvent | Other events | -\n"
                                       "  Vendor.A | Vendor.A | S\n"
                                       "  Vendor.B | Vendor.B | S\n"
                                       "  Vendor.C | Vendor.C | S\n";
    EXPECT_EQ(Dump(connected), three);
    // The update catches up with both device events at once and must reach the same tree as the
    // model that followed them one by one.
    m_model.updateAllEventData();
    EXPECT_EQ(Dump(m_model), three);

    // Nothing changed: nothing is announced, and both logged sets are empty.
    {
        // The log capture and the spies start here, after the tree is up to date, so the earlier
        // inserts are not counted.
        LogCapture log;
        QSignalSpy inserted(&m_model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&m_model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&m_model, &QAbstractItemModel::modelReset);
        m_model.updateAllEventData();
        m_model.updateAllEventData();
        EXPECT_EQ(inserted.count() + removed.count() + reset.count(), 0);
        // Each update writes both log lines even when its sets are empty, so two updates give two
        // of each.
        EXPECT_EQ(log.Count("EventFilterTreeSourceModel addedEvent: "), 2);
        EXPECT_EQ(log.Count("EventFilterTreeSourceModel removedEvent: "), 2);
        // The vendor names start with V, so a V right after the label would mean that a name was
        // logged as changed.
        EXPECT_FALSE(log.Contains("addedEvent: V"));
        EXPECT_FALSE(log.Contains("removedEvent: V"));
    }

    // "Vendor.A" goes with its last device, but "Vendor.B" stays because d2 still announces it. A
    // removal must look at the remaining devices, not just at the names of the one that left.
    RemoveDevices({"d1"});
    EXPECT_EQ(Dump(connected), before + "DynamicEvent | Other events | -\n"
                                        "  Vendor.B | Vendor.B | S\n"
                                        "  Vendor.C | Vendor.C | S\n");
    RemoveDevices({"d2"});
    EXPECT_EQ(Dump(connected), before) << "the emptied group goes with its last leaf";
    EXPECT_FALSE(connected.getIndexByValue("DynamicEvent").isValid());
    m_model.updateAllEventData();
    EXPECT_EQ(Dump(m_model), before);
}

// The device announces one name while the tree shows another, the merged one. An update that
// compared the two without merging first would find a leaf to add and a leaf to remove each time,
// and the view would flicker without any real change.
TEST_F(EventFilterTreeTest, AnAnnouncedDisconnectReasonKeepsItsMergedLeafAcrossUpdates) {
    ScriptedBridge::Send(DeviceWithEvents("d1", {"SystemEvent.CoreService.DeviceDisconnectedWithError"}));
    m_model.setAllEventData();
    const std::string built = Dump(m_model);
    ASSERT_NE(built.find("SystemEvent.CoreService.DeviceDisconnectedByService | Disconnected | S\n"), std::string::npos);
    // The spies are attached after the build, so they count what the two updates do and nothing
    // else.
    QSignalSpy inserted(&m_model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&m_model, &QAbstractItemModel::rowsRemoved);
    m_model.updateAllEventData();
    m_model.updateAllEventData();
    EXPECT_EQ(inserted.count() + removed.count(), 0);
    EXPECT_EQ(Dump(m_model), built);
    // Once no device announces a reason, the merged leaf has no source left and the next update
    // takes it out.
    RemoveDevices({"d1"});
    m_model.updateAllEventData();
    EXPECT_FALSE(m_model.getIndexByValue("SystemEvent.CoreService.DeviceDisconnectedByService").isValid());
}

TEST_F(EventFilterTreeTest, OnlyFullInformationAndDeviceChangesRefreshAConnectedTree) {
    m_model.connectCoreService();
    m_model.setEventData({"MotionDetection"});
    // A user change has nothing to do with event names, so the tree set by hand must survive it.
    auto other = std::make_shared<Core::SaveUserEvent>();
    ScriptedBridge::Send(other);
    EXPECT_EQ(TopLevel(m_model), QStringList{"MotionDetection"});
    ScriptedBridge::Send(std::make_shared<Core::FullInfoEvent>());
    // "MotionDetection" is in the base set as well, so the count of top rows is what tells a
    // refresh from an untouched tree.
    EXPECT_EQ(TopLevel(m_model).size(), 10) << "refreshed to the base set";
}

TEST_F(EventFilterTreeTest, IndexByNameAndRemovalKeepTheIndexToLiveNodes) {
    m_model.setAllEventData();
    // This index is used again after a leaf is removed. That works because removing a child does
    // not move the group's own row; once the group itself is gone, the index must not be used.
    const QModelIndex group = m_model.getIndexByValue("Tracking");
    ASSERT_TRUE(group.isValid());
    EXPECT_EQ(group, m_model.getIndexByValue("Tracking"));
    // Counted from 0 in catalogue order: "MotionDetection" is 0, "VideoAnalytics" is 1, and
    // "Tracking" comes eighth.
    EXPECT_EQ(group.row(), 7);
    EXPECT_FALSE(m_model.flags(group) & Qt::ItemIsSelectable);
    EXPECT_TRUE(m_model.flags(m_model.getIndexByValue("Tracking.End")) & Qt::ItemIsSelectable);
    // A group with leaves stays enabled although it cannot be ticked.
    EXPECT_TRUE(m_model.flags(group) & Qt::ItemIsEnabled);
    EXPECT_EQ(m_model.flags(QModelIndex()), Qt::NoItemFlags);
    EXPECT_FALSE(m_model.getIndexByValue("Nothing").isValid());

    // "Nothing" has no node; the removal must skip it and still take out "Tracking.Start".
    QSet<QString> names{"Tracking.Start", "Nothing"};
    m_model.removeEventData(names);
    EXPECT_EQ(m_model.rowCount(group), 1);
    EXPECT_FALSE(m_model.getIndexByValue("Tracking.Start").isValid());
    names = {"Tracking.End"};
    m_model.removeEventData(names);
    EXPECT_FALSE(m_model.getIndexByValue("Tracking").isValid()) << "the emptied group went";
    // Ten base rows less the emptied "Tracking" group.
    EXPECT_EQ(m_model.rowCount(), 9);

    // Removing a group by its name takes its leaves out of the index too.
    names = {"VideoAnalytics"};
    m_model.removeEventData(names);
    EXPECT_FALSE(m_model.getIndexByValue("VideoAnalytics.Passing").isValid());
    // The update compares the tree with the full set, so rows removed by hand come back with their
    // leaves: 8 and 2.
    m_model.updateAllEventData();
    EXPECT_EQ(m_model.rowCount(m_model.getIndexByValue("VideoAnalytics")), 8);
    EXPECT_EQ(m_model.rowCount(m_model.getIndexByValue("Tracking")), 2);
}

TEST_F(EventFilterTreeTest, RootAndRolesAsTheViewsExpect) {
    // The whole table is compared, so an extra role would fail here too.
    EXPECT_EQ(m_model.roleNames(), (QHash<int, QByteArray>{{BaseTreeModel::kDisplayRole, "display"}}));
    EXPECT_EQ(m_model.baseEventSet().size(), 22);
    EXPECT_FALSE(m_model.baseEventSet().contains("AlarmInput"));
    m_model.setEventData({"Tampering"});
    const QModelIndex leaf = m_model.getIndexByValue("Tampering");
    const auto* info = m_model.data(leaf, BaseTreeModel::kDisplayRole).value<BaseTreeItemInfo*>();
    EXPECT_EQ(info->itemType(), ItemType::Event);
    EXPECT_EQ(info->itemStatus(), VantoraViewerDefine::VantoraItemStatus::Normal);
    // The info object's parent is the model, not the info of its group. The place in the tree is
    // found through the index, as the next check does with m_model.parent.
    EXPECT_EQ(info->parent(), &m_model);
    EXPECT_EQ(m_model.data(m_model.parent(leaf), BaseTreeModel::kDisplayRole).value<BaseTreeItemInfo*>()->itemType(),
              ItemType::EventGroup);
}

// The group of the names outside the catalogue is named in the operator's language, never by
// its key.
TEST_F(EventFilterTreeTest, TheGroupOfOtherNamesReadsInTheInstalledLanguage) {
    // The translator has to outlive its installation, so it stays in scope until it is removed at
    // the end of the test.
    QTranslator french;
    ASSERT_TRUE(french.load(QStringLiteral(":/VantoraLanguage/lang_fr.qm")));
    // Qt asks the translator installed last first, so French wins over the suite's English. It is
    // installed before the group is created, so the name is right even if it is looked up just
    // once, at creation.
    QCoreApplication::installTranslator(&french);
    m_model.setEventData({"Vendor.LineCross"});
    const QModelIndex group = m_model.getIndexByValue("DynamicEvent");
    ASSERT_TRUE(group.isValid());
    EXPECT_EQ(m_model.data(group, BaseTreeModel::kDisplayRole).value<BaseTreeItemInfo*>()->displayName(),
              QStringLiteral("Autres événements"));
    // Later tests expect English names again.
    QCoreApplication::removeTranslator(&french);
}

} // namespace
} // namespace Vantora::Test
