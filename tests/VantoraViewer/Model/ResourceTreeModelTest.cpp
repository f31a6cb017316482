// The resource tree over the real bridge on the scripted service: one table of (cache, event
// script) to the tree it must show, with the item-model tester on the tree and on a sorted
// proxy throughout.
#include "LogCapture.h"
#include "ModelTestSupport.h"
#include "ScriptedBridge.h"

#include "Model/ResourceTreeModel.h"
#include "Model/TreeProxyModel.h"

#include "DeviceStatusEvents.h"
#include "ServiceEvents.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantora::Test {
namespace {

using namespace Vantora::Core;
using Events = std::vector<std::shared_ptr<EventBase>>;

// Groups Entrance (Hall below it) and Yard; d1 connected with Front (filed in Hall), Back,
// Side (no video) and the unused Spare (filed in Yard); d2 disconnected with Gate; web pages
// Docs (filed in Entrance) and Wiki.
std::shared_ptr<FullInfoEvent> Site() {
    auto info = std::make_shared<FullInfoEvent>();
    // Groups are keyed by id and name their parent by id; Hall hangs below Entrance through "g1",
    // while Entrance and Yard name no parent and land directly under the root.
    info->groups = {{"g1", MakeGroup("g1", "Entrance")}, {"g2", MakeGroup("g2", "Hall", "g1")},
                    {"g3", MakeGroup("g3", "Yard")}};
    // The last number of each channel is its status. Front (4) and Back (2) show Normal and Side
    // (0) shows Abnormal. Spare has status 2, yet no node is made for it because its use flag is
    // false.
    AddDevice(*info, "d1", "10.0.0.1", 4,
              {{"1", "Front", true, 4}, {"2", "Back", true, 2}, {"3", "Side", true, 0}, {"4", "Spare", false, 2}});
    // Gate carries status 4 and shows Normal in kSiteTree although its device is disconnected, so
    // a fill goes by the channel's own status and not by that of the device.
    AddDevice(*info, "d2", "10.0.0.2", 1, {{"1", "Gate", true, 4}});
    AddWebpage(*info, "wp1", "Docs");
    AddWebpage(*info, "wp2", "Wiki");
    // A channel's key is its device id and channel id joined by an underscore, while a web page is
    // keyed by its plain id. Back, Side, Gate and Wiki have no entry and so appear at the top. The
    // entry for d1_4 leaves Yard empty, as Spare is not in use.
    info->channelGroupMappings = {{"d1_1", "g2"}, {"d1_4", "g3"}, {"wp1", "g1"}};
    return info;
}

// Sibling order is part of the check: a fill lists groups first, then cameras in device and
// channel order, then web pages. That is why Hall stands before Docs and Gate of d2 follows Side
// of d1.
const std::string kSiteTree = "ResourceRoot Root Normal\n"
                              "  Group Entrance Normal\n"
                              "    Group Hall Normal\n"
                              "      Camera Front Normal\n"
                              "    WebPage Docs Normal\n"
                              "  Group Yard Normal\n"
                              "  Camera Back Normal\n"
                              "  Camera Side Abnormal\n"
                              "  Camera Gate Normal\n"
                              "  WebPage Wiki Normal\n"
                              "LocalFileRoot Local Files Normal\n";

// Must stay above kNestedTree and kCases: strings at namespace scope in one file are initialised
// in order of definition, and both of those are built by appending this one.
const std::string kLocalFiles = "LocalFileRoot Local Files Normal\n";

// The ids sort against the nesting, so a child comes up before its parent. Group a3 needs c2,
// which in turn needs b1, and a fill that filed groups simply as it met them would find no parent
// for Three.
std::shared_ptr<FullInfoEvent> ThreeNestedGroups() {
    auto info = std::make_shared<FullInfoEvent>();
    // Met in id order: Three first, then One, then Two.
    info->groups = {{"a3", MakeGroup("a3", "Three", "c2")}, {"b1", MakeGroup("b1", "One")},
                    {"c2", MakeGroup("c2", "Two", "b1")}};
    return info;
}

// One, Two and Three nest by their parent ids, whatever order the ids sort in. Two cases share
// this text, so a fill from the cache and a fill from the event are held to the same result.
const std::string kNestedTree = "ResourceRoot Root Normal\n"
                                "  Group One Normal\n"
                                "    Group Two Normal\n"
                                "      Group Three Normal\n" +
                                kLocalFiles;

// Fill receives the event as its concrete type, and only then is the pointer widened to EventBase.
// The caller names Event and the compiler deduces Fill. The fill has finished before make returns,
// so it may capture the caller's locals by reference.
template <typename Event, typename Fill>
std::shared_ptr<EventBase> make(Fill fill) {
    auto event = std::make_shared<Event>();
    fill(*event);
    return event;
}

// The same event serves for adding, renaming and moving: the model tells these apart by whether
// the id already has a node and whether the name or parent differs.
std::shared_ptr<EventBase> saveGroup(const std::string& id, const std::string& name, const std::string& parent) {
    return make<SaveGroupEvent>([&](SaveGroupEvent& e) { e.group = MakeGroup(id, name, parent); });
}

// Sets just the two ids, the name and the use flag; anything else in the channel keeps its
// default. A save built from it therefore states no status of its own.
Device::Device::Channel channel(const std::string& device, const std::string& id, const std::string& name, bool use) {
    Device::Device::Channel c;
    c.deviceID = device;
    c.channelID = id;
    c.name = name;
    c.use = use;
    return c;
}

// The ids inside the status repeat what the event says around it: the event names the device, and
// the map holding this status is keyed by the bare channel id, "1" and not "d1_1".
Device::ChannelStatus channelStatus(const std::string& device, const std::string& id, int status) {
    Device::ChannelStatus s;
    s.deviceID = device;
    s.channelID = id;
    s.status = status;
    return s;
}

// One row of the table: how the cache looks, which way the model gets filled from it, what happens
// afterwards and the dump that must result.
struct TreeCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores.
    const char* name;
    // A function instead of a ready event, so that each test builds its own information when it
    // runs and no case sees objects another one has used.
    std::function<std::shared_ptr<FullInfoEvent>()> cache;
    bool fromEvent; // filled by the full-information event, else from the cache
    // Events sent one at a time after the fill, in the listed order. An empty list checks the fill
    // alone.
    std::function<Events()> script;
    // Compared with the dump of the source model, where rows stand in order of insertion. The
    // sorted proxy is not compared here; it is watched by its tester.
    std::string expected;
};

// Rows that must be unchanged are spelled out next to those that change, so an event that disturbs
// a neighbour or its position fails the case as well.
const TreeCase kCases[] = {
    {"NestedGroupsMetInAnyOrder", ThreeNestedGroups, false, [] { return Events{}; }, kNestedTree},
    {"TheFullInformationEventFillsTheSame", ThreeNestedGroups, true, [] { return Events{}; }, kNestedTree},
    {"SiteFromTheCache", Site, false, [] { return Events{}; }, kSiteTree},
    {"UnknownParentsUnusedChannelsAndStatuses",
     [] {
         auto info = std::make_shared<FullInfoEvent>();
         // The parent id names no group, so Orphan is not shown, and it is not lifted to the top
         // either.
         info->groups = {{"g1", MakeGroup("g1", "Orphan", "missing")}};
         // Covers the status rule at its edges: 4 shows Normal, while 3 and -1 show Abnormal. Cam2
         // has status 4 but is not in use and gets no row.
         AddDevice(*info, "d1", "h", 4,
                   {{"1", "Cam1", true, 4},
                    {"2", "Cam2", false, 4},
                    {"3", "Cam3", true, 3},
                    {"4", "Cam4", true, -1},
                    {"5", "Cam5", true, 2}});
         AddWebpage(*info, "wp1", "Web");
         AddWebpage(*info, "wp2", "Page");
         // Cam5 and Web are filed in the group that was refused, and they vanish with it. Page has
         // no mapping and goes to the top, so having no group differs from having one that cannot
         // be shown.
         info->channelGroupMappings = {{"d1_5", "g1"}, {"wp1", "g1"}};
         return info;
     },
     false, [] { return Events{}; },
     "ResourceRoot Root Normal\n"
     "  Camera Cam1 Normal\n"
     "  Camera Cam3 Abnormal\n"
     "  Camera Cam4 Abnormal\n"
     "  WebPage Page Normal\n" +
         kLocalFiles},
    {"ParentChainsThatLoopAreNotAdded",
     [] {
         auto info = std::make_shared<FullInfoEvent>();
         // Three ways of never reaching the root: Self is its own parent, X and Y are each
         // other's, and Z is outside the loop but hangs from X. Only W has a chain that ends, so
         // only W appears.
         info->groups = {{"s", MakeGroup("s", "Self", "s")},
                         {"w", MakeGroup("w", "W")},
                         {"x", MakeGroup("x", "X", "y")},
                         {"y", MakeGroup("y", "Y", "x")},
                         {"z", MakeGroup("z", "Z", "x")}};
         AddDevice(*info, "d1", "h", 4, {{"1", "Cam1", true, 4}});
         // Cam1 is in use and Normal, but its group Z was refused, so it is missing from the tree.
         // The group V saved afterwards names Y as parent and is refused too, which covers the
         // single save besides the fill.
         info->channelGroupMappings = {{"d1_1", "z"}};
         return info;
     },
     true, [] { return Events{saveGroup("v", "V", "y")}; },
     "ResourceRoot Root Normal\n"
     "  Group W Normal\n" +
         kLocalFiles},
    {"StatusEventsFollowTheChannelRule", Site, true,
     [] {
         // A device status event brings channel statuses along. Those listed take effect, and
         // Back, which is not listed, keeps its Normal.
         return Events{make<Device::DeviceStatusEvent>([](Device::DeviceStatusEvent& e) {
                           e.deviceID = "d1";
                           e.deviceStatus.deviceID = "d1";
                           e.deviceStatus.status = Device::Connected;
                           // Front goes from 4 to 3 and turns Abnormal, Side goes from 0 to 4 and
                           // turns Normal. Channel 9 has no node, and its status must neither
                           // create one nor fail.
                           e.deviceStatus.channelStatuses = {{"1", channelStatus("d1", "1", 3)},
                                                             {"3", channelStatus("d1", "3", 4)},
                                                             {"9", channelStatus("d1", "9", 4)}};
                       }),
                       make<Device::ChannelStatusEvent>([](Device::ChannelStatusEvent& e) {
                           // The second way in: an event with channel statuses alone. Status 0
                           // turns Gate Abnormal.
                           e.deviceID = "d2";
                           e.channelStatuses = {{"1", channelStatus("d2", "1", 0)}};
                       })};
     },
     "ResourceRoot Root Normal\n"
     "  Group Entrance Normal\n"
     "    Group Hall Normal\n"
     "      Camera Front Abnormal\n"
     "    WebPage Docs Normal\n"
     "  Group Yard Normal\n"
     "  Camera Back Normal\n"
     "  Camera Side Normal\n"
     "  Camera Gate Abnormal\n"
     "  WebPage Wiki Normal\n" +
         kLocalFiles},
    {"MappingsAddMoveAndRemove", Site, false,
     [] {
         // Follows Back through three events: from the top into Yard, from Yard into Entrance,
         // then out of Entrance to the top again. It comes back as the last row, after Wiki,
         // because a returning node is appended and does not regain its old place.
         return Events{make<AddGroupMappingEvent>([](AddGroupMappingEvent& e) {
                           e.groupID = "g3";
                           // moved; not in use, so never made; a web page without node;
                           // unknown device; not a channel key
                           for (const char* id : {"d1_2", "d1_4", "wp9", "dX_1", "a_b_c"}) {
                               // Each id is sent with the same item type, so what separates the
                               // one that moves from the four that are ignored is the id alone.
                               e.items.push_back({id, Group::CameraChannel});
                           }
                       }),
                       make<UpdateGroupMappingEvent>([](UpdateGroupMappingEvent& e) {
                           e.fromGroupID = "g3";
                           e.toGroupID = "g1";
                           e.itemIDs = {"d1_2"};
                       }),
                       make<RemoveGroupMappingEvent>([](RemoveGroupMappingEvent& e) {
                           // Wiki keeps its row ahead of Back. Had the request for wp2 taken it
                           // out and filed it again, it would stand after Back, since it comes
                           // second in the list.
                           e.groupID = "g1";
                           e.itemIDs = {"d1_2", "wp2"}; // Wiki is not in the group
                       })};
     },
     "ResourceRoot Root Normal\n"
     "  Group Entrance Normal\n"
     "    Group Hall Normal\n"
     "      Camera Front Normal\n"
     "    WebPage Docs Normal\n"
     "  Group Yard Normal\n"
     "  Camera Side Abnormal\n"
     "  Camera Gate Normal\n"
     "  WebPage Wiki Normal\n"
     "  Camera Back Normal\n" +
         kLocalFiles},
    {"AChannelSavedAsUnusedStaysOutOfEveryLaterMapping", Site, true,
     [] {
         // Saving Back with use set to false removes its node. The mapping that follows must not
         // bring it back, nor make one for Spare, which was unused from the start; Hall ends with
         // Front alone.
         return Events{make<SaveChannelsEvent>([](SaveChannelsEvent& e) { e.channels = {channel("d1", "2", "Back", false)}; }),
                       make<AddGroupMappingEvent>([](AddGroupMappingEvent& e) {
                           e.groupID = "g2";
                           e.items = {{"d1_2", Group::CameraChannel}, {"d1_4", Group::CameraChannel}};
                       })};
     },
     "ResourceRoot Root Normal\n"
     "  Group Entrance Normal\n"
     "    Group Hall Normal\n"
     "      Camera Front Normal\n"
     "    WebPage Docs Normal\n"
     "  Group Yard Normal\n"
     "  Camera Side Abnormal\n"
     "  Camera Gate Normal\n"
     "  WebPage Wiki Normal\n" +
         kLocalFiles},
    {"GroupSavesRenameMoveAndAdd", Site, false,
     [] {
         // Yard ends as Garden below Wiki: its way into Hallway and back makes it the last child
         // of the root. Hallway keeps Front through its rename, and New is appended after Front.
         // Lost names an unknown parent and is not added.
         return Events{saveGroup("g2", "Hallway", "g1"), // same parent: renamed
                       saveGroup("g3", "Yard", "g2"),    // moved down
                       saveGroup("g3", "Garden", kNil),  // moved back up and renamed at once
                       saveGroup("g4", "New", "g2"),     // added
                       saveGroup("g5", "Lost", "missing"),
                       saveGroup("g2", "Hallway", "missing")}; // stays where it is
     },
     "ResourceRoot Root Normal\n"
     "  Group Entrance Normal\n"
     "    Group Hallway Normal\n"
     "      Camera Front Normal\n"
     "      Group New Normal\n"
     "    WebPage Docs Normal\n"
     "  Camera Back Normal\n"
     "  Camera Side Abnormal\n"
     "  Camera Gate Normal\n"
     "  WebPage Wiki Normal\n"
     "  Group Garden Normal\n" +
         kLocalFiles},
    {"RemovalsTakeTheirSubtrees", Site, false,
     [] {
         // Removing g1 takes Entrance with all below it: Hall, Front and Docs. The unknown id gX
         // in the same list must not stop the removal, and wpX and dX play the same part further
         // down.
         return Events{make<RemoveGroupsEvent>([](RemoveGroupsEvent& e) { e.groupIDs = {"g1", "gX"}; }),
                       // Front went with its group: its key is gone too.
                       make<Device::ChannelStatusEvent>([](Device::ChannelStatusEvent& e) {
                           // Front's node no longer exists, so the lookup of d1_1 has to come up
                           // empty; a key left behind would lead to a node that was removed.
                           e.deviceID = "d1";
                           e.channelStatuses = {{"1", channelStatus("d1", "1", 0)}};
                       }),
                       make<RemoveWebpagesEvent>([](RemoveWebpagesEvent& e) { e.webpageIDs = {"wp2", "wpX"}; }),
                       make<RemoveDevicesEvent>([](RemoveDevicesEvent& e) { e.deviceIDs = {"d2", "dX"}; })};
     },
     "ResourceRoot Root Normal\n"
     "  Group Yard Normal\n"
     "  Camera Back Normal\n"
     "  Camera Side Abnormal\n" +
         kLocalFiles},
    {"ChannelAndWebPageSaves", Site, false,
     [] {
         // Known channels are changed in place and new ones appended: Rear keeps Back's row, while
         // Spare and Extra follow Wiki2 in the order saved. Side is saved as unused and
         // disappears. The web pages behave alike, with Wiki2 staying put and Notes added last.
         return Events{make<SaveChannelsEvent>([](SaveChannelsEvent& e) {
                           e.channels = {channel("d1", "2", "Rear", true),
                                         // filed in Yard, yet a save puts it at the top
                                         channel("d1", "4", "Spare", true), channel("d1", "3", "Side", false),
                                         // its device is disconnected
                                         channel("d2", "2", "Extra", true)};
                       }),
                       make<SaveWebpageEvent>([](SaveWebpageEvent& e) { e.webpage = {"wp2", "Wiki2", "", false, "", ""}; }),
                       make<SaveWebpageEvent>([](SaveWebpageEvent& e) { e.webpage = {"wp3", "Notes", "", false, "", ""}; })};
     },
     "ResourceRoot Root Normal\n"
     "  Group Entrance Normal\n"
     "    Group Hall Normal\n"
     "      Camera Front Normal\n"
     "    WebPage Docs Normal\n"
     "  Group Yard Normal\n"
     "  Camera Rear Normal\n"
     "  Camera Gate Normal\n"
     "  WebPage Wiki2 Normal\n"
     "  Camera Spare Normal\n"
     "  Camera Extra Abnormal\n"
     "  WebPage Notes Normal\n" +
         kLocalFiles},
    {"EventsNamingWhatTheTreeLacksChangeNothing", Site, false,
     [] {
         // The expected text is kSiteTree itself, so even a move that ended under the same parent
         // but in another row would show.
         return Events{make<SaveLayoutEvent>([](SaveLayoutEvent&) {}),
                       make<AddGroupMappingEvent>([](AddGroupMappingEvent& e) {
                           // The target group does not exist, so Back stays at the top instead of
                           // being taken out with nowhere to go.
                           e.groupID = "gX";
                           e.items = {{"d1_2", Group::CameraChannel}};
                       }),
                       make<UpdateGroupMappingEvent>([](UpdateGroupMappingEvent& e) {
                           // The source group is right and Docs is in it, but the target is
                           // unknown; Docs must remain in Entrance.
                           e.fromGroupID = "g1";
                           e.toGroupID = "gX";
                           e.itemIDs = {"wp1"};
                       }),
                       make<RemoveGroupMappingEvent>([](RemoveGroupMappingEvent& e) {
                           // Back has a node but is not in g1, and zz has none at all. Both are
                           // passed over.
                           e.groupID = "g1";
                           e.itemIDs = {"d1_2", "zz"};
                       })};
     },
     kSiteTree},
};

class ResourceTreeCases : public ::testing::TestWithParam<TreeCase> {};

// Fills a model in the way the case asks for, plays its script and compares the dump, with both
// testers checking the model's signals and indexes all along.
TEST_P(ResourceTreeCases, ShowsTheCacheAndFollowsEachEvent) {
    const TreeCase& c = GetParam();
    const auto info = c.cache();
    // Held by pointer because the model is made before or after the cache is filled, depending on
    // the case, and because the objects are taken down in a set order before the test ends.
    std::unique_ptr<ResourceTreeModel> model;
    std::unique_ptr<TreeProxyModel> proxy;
    std::unique_ptr<QAbstractItemModelTester> testers[2];
    const auto makeModel = [&] {
        model = std::make_unique<ResourceTreeModel>();
        proxy = std::make_unique<TreeProxyModel>();
        proxy->setSourceModel(model.get());
        // Sorting is switched on before any rows arrive, so the proxy has to place each later
        // insertion, move and removal itself.
        proxy->doSort(Qt::AscendingOrder);
        // In Fatal mode the first broken model rule ends the whole test program and not just the
        // case, so the last test named in the output is the one to look at.
        testers[0] = std::make_unique<QAbstractItemModelTester>(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        testers[1] = std::make_unique<QAbstractItemModelTester>(proxy.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    };
    // With the model already there, the event alone must fill it, and initializeTree is not
    // called. In the other branch the information reaches the bridge's cache before the model
    // exists, so initializeTree has to read it from there.
    if (c.fromEvent) {
        makeModel();
        ScriptedBridge::Send(info);
    } else {
        ScriptedBridge::Send(info);
        makeModel();
        model->initializeTree();
    }
    // Each send runs the queues dry before the next, so every event meets the tree as its
    // predecessor left it. The scripts that move an item and then move it again depend on this.
    for (const auto& event : c.script()) {
        ScriptedBridge::Send(event);
    }
    EXPECT_EQ(DumpTree(*model), c.expected);
    // Watchers go before what they watch: the testers first, then the proxy, then its source
    // model.
    testers[1].reset();
    testers[0].reset();
    proxy.reset();
    model.reset();
    RunPostedEvents();
}

INSTANTIATE_TEST_SUITE_P(ResourceTree, ResourceTreeCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TreeCase>& info) { return std::string(info.param.name); });

TEST(ResourceTree, ClearReturnsToTheBareCategoryTreeAndDropsEveryKey) {
    // Sent before the model exists, so the tree can come only from the cache through
    // initializeTree.
    ScriptedBridge::Send(Site());
    ResourceTreeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The spy must be in place before initializeTree, which emits the signal while it runs.
    QSignalSpy expanded(&model, &ResourceTreeModel::expandRoot);
    model.initializeTree();
    EXPECT_EQ(expanded.count(), 1);
    // Noted before clear so that the id of the new node can be compared with it below.
    const QString localFiles = model.localFileRoot()->getUuid();
    ASSERT_NE(model.findNode("d1_1"), nullptr);
    model.clear();
    EXPECT_EQ(DumpTree(model), "ResourceRoot Root Normal\n" + kLocalFiles);
    EXPECT_EQ(model.findNode("d1_1"), nullptr);
    // The empty uuid is the key of the resource root. It must find the current root after a clear,
    // or items without a group would have no parent to go to.
    EXPECT_EQ(model.findNode(ResourceTreeModel::kEmptyUuid), model.resourceRoot());
    // A different id shows that clear builds the category nodes anew, so node pointers taken
    // before it must not be used afterwards.
    EXPECT_NE(model.localFileRoot()->getUuid(), localFiles);
    RunPostedEvents();
}

TEST(ResourceTree, AStatusEventReachesTheBoundPayloadAndARenameAsksToRefilter) {
    ScriptedBridge::Send(Site());
    ResourceTreeModel model;
    model.initializeTree();
    // The payload object is what a view binds to, so the spy sits on it and not on the model.
    BaseTreeItemInfo* front = model.findNode("d1_1")->getTreeItemInfo();
    QSignalSpy status(front, &BaseTreeItemInfo::itemStatusChanged);
    QSignalSpy invalidated(&model, &ResourceTreeModel::invalidate);
    ScriptedBridge::Send(make<Device::ChannelStatusEvent>([](Device::ChannelStatusEvent& e) {
        e.deviceID = "d1";
        e.channelStatuses = {{"1", channelStatus("d1", "1", 3)}};
    }));
    // Asserted, because the next line reads the first recorded signal and would have nothing to
    // read if none came.
    ASSERT_EQ(status.count(), 1);
    EXPECT_EQ(status.at(0).at(0).toInt(), VantoraViewerDefine::VantoraItemStatus::Abnormal);
    // The parent stays g1 and only the name changes. The spy has been listening since before the
    // status event, so the total of one covers both events.
    ScriptedBridge::Send(saveGroup("g2", "Hallway", "g1"));
    EXPECT_EQ(invalidated.count(), 1);
    RunPostedEvents();
}

// A fill gives each parent that showed before it all of its new rows in one insertion (the
// rows below a new group come in with the group), so a sorted proxy places each row once.
TEST(ResourceTree, AFillInsertsEachShowingParentsRowsAtOnce) {
    // initializeTree is not called here: the tree starts with its bare category nodes and is
    // filled by events alone.
    ResourceTreeModel model;
    TreeProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.doSort(Qt::AscendingOrder);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Entrance shows before the fill; the fill adds Hall and Docs below it.
    ScriptedBridge::Send(saveGroup("g1", "Entrance", ResourceTreeModel::kEmptyUuid.toStdString()));
    QStringList inserted;
    // Connected after Entrance was added, so that insertion is not recorded and the list holds
    // only what the fill does.
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&](const QModelIndex& parent, int first, int last) {
        // The display role carries the payload object instead of a text, so the name has to be
        // asked of it.
        inserted << QStringLiteral("%1 %2-%3")
                        .arg(parent.data(BaseTreeModel::kDisplayRole).value<BaseTreeItemInfo*>()->displayName())
                        .arg(first)
                        .arg(last);
    });
    ScriptedBridge::Send(Site());
    // Hall and Docs are rows 0 and 1 of Entrance. The root already has Entrance in row 0, so Yard,
    // Back, Side, Gate and Wiki become rows 1 to 5. Front causes no entry, since it arrives inside
    // Hall.
    EXPECT_EQ(inserted.join(QStringLiteral(", ")).toStdString(), "Entrance 0-1, Root 1-5");
    EXPECT_EQ(DumpTree(model), kSiteTree);
    // The proxy sorts siblings by name and mixes groups, cameras and pages, so Docs now precedes
    // Hall. The two category nodes keep their order, as Root stays ahead of Local Files.
    EXPECT_EQ(DumpTree(proxy), "ResourceRoot Root Normal\n"
                               "  Camera Back Normal\n"
                               "  Group Entrance Normal\n"
                               "    WebPage Docs Normal\n"
                               "    Group Hall Normal\n"
                               "      Camera Front Normal\n"
                               "  Camera Gate Normal\n"
                               "  Camera Side Abnormal\n"
                               "  WebPage Wiki Normal\n"
                               "  Group Yard Normal\n" +
                                   kLocalFiles);
    RunPostedEvents();
}

// Qt takes a plain function as message handler, and a lambda with captures cannot become one, so
// the handler finds its capture through this pointer. It holds one capture, so two must not be
// alive at once.
LogCapture* g_qtLines = nullptr;

// Qt's messages into the capture while it lives.
LogCapture::Attach QtMessages() {
    // Attaching returns the function that undoes it, which the capture keeps to run when it ends.
    return [](LogCapture& capture) {
        // Set before the handler is installed, since a message may arrive at once and the handler
        // uses the pointer unchecked.
        g_qtLines = &capture;
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { g_qtLines->Add(text.toStdString()); });
        // The previous handler is captured by value, because the local variable is gone by the
        // time the undo runs.
        return std::function<void()>([previous] {
            // The old handler goes back first; clearing the pointer before that would leave the
            // handler writing through null.
            qInstallMessageHandler(previous);
            g_qtLines = nullptr;
        });
    };
}

TEST(ResourceTree, EachGroupOfALoopingOrBrokenChainIsRefusedOnceWithADebugLine) {
    auto info = std::make_shared<FullInfoEvent>();
    // A and B form a loop. C names a missing parent, and D names C, which exists in the
    // information but is itself refused.
    info->groups = {{"a", MakeGroup("a", "A", "b")}, {"b", MakeGroup("b", "B", "a")},
                    {"c", MakeGroup("c", "C", "missing")}, {"d", MakeGroup("d", "D", "c")}};
    ResourceTreeModel model;
    {
        // Lives only for this block, so Qt's own handler is back before the tree is dumped.
        LogCapture lines(QtMessages());
        ScriptedBridge::Send(info);
        // Four groups give four lines, two for the loop (A and B) and two for an unknown parent (C
        // and D). A higher count would mean a group was tried again through one of its children.
        EXPECT_EQ(lines.Count("AddTreeGroupItem - error "), 4) << lines.Text();
        EXPECT_EQ(lines.Count("parent chain loops"), 2);
        EXPECT_EQ(lines.Count("unknown parent"), 2);
    }
    EXPECT_EQ(DumpTree(model), "ResourceRoot Root Normal\n" + kLocalFiles);
    RunPostedEvents();
}

} // namespace
} // namespace Vantora::Test
