// The layout tree over the real bridge on the scripted service, with the real layout view
// models as reference copies: one table of (cache, event script) to the tree it must show, one
// table of (edit) to the requests it sends and the tree once their events come back, and the
// mirroring of a grid's edits; the item-model tester watches the tree and a sorted proxy
// throughout.
#include "ModelTestSupport.h"
#include "ScriptedBridge.h"

#include "Model/LayoutTreeModel.h"
#include "Model/TreeProxyModel.h"

#include "ViewModel/DragItemListModel.h"
#include "ViewModel/MediaLayoutItemViewModel.h"
#include "ViewModel/MediaLayoutViewModel.h"

#include "ChannelKey.h"
#include "DeviceStatusEvents.h"
#include "ServiceEvents.h"
#include "ServiceRequests.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantora::Test {
namespace {

using namespace Vantora::Core;
using Events = std::vector<std::shared_ptr<EventBase>>;
using ItemType = VantoraViewerDefine::VantoraItemType;

// The caller names the event type and the compiler deduces the lambda's. The lambda runs before
// make returns, so it may capture its surroundings by reference.
template <typename Event, typename Fill>
std::shared_ptr<EventBase> make(Fill fill) {
    auto event = std::make_shared<Event>();
    fill(*event);
    return event;
}

// Builds a one-by-one item whose type decides which field receives `resource`: 0 takes a camera
// key, 1 a web page id, 3 the id of the zoomed item, and the remaining types, 2 and 4 in these
// tests, a local file.
LayoutItem item(const std::string& id, int type, const std::string& resource) {
    LayoutItem record;
    record.itemID = id;
    record.itemType = type;
    record.columnCount = 1;
    record.rowCount = 1;
    if (type == 0) {
        // A camera is written as one string and stored as two fields: "d1_2" becomes device "d1"
        // and channel "2".
        const auto key = Vantora::Library::ChannelKey::parse(resource);
        record.deviceID = key.deviceID();
        record.channelID = key.channelID();
    } else if (type == 1) {
        record.webpageID = resource;
    } else if (type == 3) {
        record.zoomTargetID = resource;
    } else {
        record.localResource = resource;
    }
    return record;
}

Layout layout(const std::string& id, const std::string& name, const std::string& owner,
              std::vector<LayoutItem> items) {
    Layout record;
    record.layoutID = id;
    record.name = name;
    record.userName = owner;
    record.layoutItems = std::move(items);
    return record;
}

// Lobby (the operator's: Front, Docs, a zoom target, a clip and a picture), Yard (bob's:
// Front again) and Attic (the operator's: a camera of a device the cache lacks, and Back).
Layout lobby() {
    return layout("L1", "Lobby", ScriptedBridge::kLoginID,
                  {item("i1", 0, "d1_1"), item("i2", 1, "wp1"), item("i3", 3, "i1"),
                   item("i4", 2, "file:///media/clips/door.MP4"), item("i5", 4, "file:///media/shot.png")});
}

// Builds a new event on each call, so a test may add devices or layouts to its copy without
// changing the site of another test.
std::shared_ptr<FullInfoEvent> Site() {
    auto info = std::make_shared<FullInfoEvent>();
    User admin;
    admin.userID = "u1";
    admin.loginID = ScriptedBridge::kLoginID;
    info->users["u1"] = admin;
    // The expected trees show Front, set up with 4, as Normal and Back, set up with 0, as
    // Abnormal.
    AddDevice(*info, "d1", "10.0.0.1", 4, {{"1", "Front", true, 4}, {"2", "Back", true, 0}});
    AddWebpage(*info, "wp1", "Docs");
    info->layouts["L1"] = lobby();
    info->layouts["L2"] = layout("L2", "Yard", "bob", {item("i6", 0, "d1_1")});
    // The camera on dX gets no row, so Attic shows only Back. The item still belongs to the stored
    // layout and has to reappear as "0:dX1" in the requests that save it.
    info->layouts["L3"] = layout("L3", "Attic", ScriptedBridge::kLoginID, {item("i7", 0, "dX_1"), item("i10", 0, "d1_2")});
    return info;
}

// Two spaces of indentation stand for one level below the root. Lobby has five items but four
// rows, because the zoom target i3 is not shown.
const std::string kLobby = "  Layout Lobby Normal\n"
                           "    Camera Front Normal\n"
                           "    WebPage Docs Normal\n"
                           "    LocalFile door.MP4 Normal\n"
                           "    LocalFile shot.png Normal\n";
const std::string kYard = "  Layout Yard Normal\n"
                          "    Camera Front Normal\n";
const std::string kAttic = "  Layout Attic Normal\n    Camera Back Abnormal\n";
// Joined from the strings above, which must be defined first: objects in one source file are
// initialized in the order of their definitions. The case tables below rely on the same order when
// they use kSiteTree.
const std::string kSiteTree = "LayoutRoot Layouts Normal\n" + kLobby + kYard + kAttic;

std::shared_ptr<EventBase> saved(const Layout& record) {
    return make<SaveLayoutEvent>([&](SaveLayoutEvent& e) { e.layout = record; });
}

Device::ChannelStatus channelStatus(const std::string& device, const std::string& id, int status) {
    Device::ChannelStatus s;
    s.deviceID = device;
    s.channelID = id;
    s.status = status;
    return s;
}

// Step ids are derived from the sequence id and the position, so "q1" with two layouts gets
// "q1-s0" and "q1-s1". The tests look steps up by these ids.
SequenceLayout sequence(const std::string& id, const std::string& name, std::vector<std::string> layouts) {
    SequenceLayout record;
    record.sequenceLayoutID = id;
    record.name = name;
    int step = 0;
    for (const auto& layoutID : layouts) {
        record.sequenceLayoutItems.push_back({id + "-s" + std::to_string(step), layoutID, 1000, step});
        ++step;
    }
    return record;
}

// A model with a sorted proxy in front, both under the item-model tester.
struct Watched {
    // Members are destroyed in reverse order, so the testers and the proxy are gone before the
    // model they refer to. In Fatal mode an inconsistent row signal or index aborts the run at the
    // step that caused it.
    LayoutTreeModel model;
    TreeProxyModel proxy;
    QAbstractItemModelTester modelTester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    std::unique_ptr<QAbstractItemModelTester> proxyTester;
    Watched() {
        proxy.setSourceModel(&model);
        proxy.doSort(Qt::AscendingOrder);
        // Created last, once the proxy has its source and its sorting, so that the tester starts
        // on a proxy that is already set up.
        proxyTester = std::make_unique<QAbstractItemModelTester>(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    ~Watched() {
        // The proxy's tester goes first and no longer watches while posted events run. The model
        // and the proxy still exist at that point, since members are destroyed only after this
        // body.
        proxyTester.reset();
        RunPostedEvents();
    }
};

struct TreeCase {
    const char* name;
    bool fromEvent; // filled by the full-information event, else from the cache
    // A function and not a ready list, so the events are built when the case runs and not during
    // static initialization.
    std::function<Events()> script;
    std::string expected;
};

// The trees are dumped from the model and not from the sorted proxy, so the expected row order is
// the model's own. Layouts already shown keep their place, and a new one goes to the end whatever
// its id: Hall is L0, yet it follows Attic.
const TreeCase kCases[] = {
    {"FromTheCacheWithSharedLayoutsAndNoZoomTargetRows", false, [] { return Events{}; }, kSiteTree},
    {"TheFullInformationEventFillsTheSame", true, [] { return Events{}; }, kSiteTree},
    {"FullInformationAfterInitializeDuplicatesNothing", false, [] { return Events{Site()}; }, kSiteTree},
    {"SharedLayoutsFollowSavesButNewOnesAreNotAdded", false,
     [] {
         // Yard is bob's but already has a node, so its new name and items are taken over. L9 is
         // bob's as well and unknown to the tree, so it gets no row.
         return Events{saved(layout("L2", "Yard2", "bob", {item("i8", 1, "wp1")})),
                       saved(layout("L9", "Bobs", "bob", {item("i9", 1, "wp1")}))};
     },
     "LayoutRoot Layouts Normal\n" + kLobby + "  Layout Yard2 Normal\n    WebPage Docs Normal\n" + kAttic},
    {"RepeatedSavesLeaveOneNodeEach", false,
     [] {
         // i1 stays, i8 is new, and i2 to i5 are gone from the record. The second, identical save
         // must neither add i8 again nor move a row.
         const Layout next = layout("L1", "Lobby", ScriptedBridge::kLoginID, {item("i1", 0, "d1_1"), item("i8", 0, "d1_2")});
         return Events{saved(next), saved(next)};
     },
     "LayoutRoot Layouts Normal\n  Layout Lobby Normal\n    Camera Front Normal\n    Camera Back Abnormal\n" + kYard +
         kAttic},
    {"ANewOwnLayoutIsAddedAtTheEnd", false,
     [] { return Events{saved(layout("L0", "Hall", ScriptedBridge::kLoginID, {item("i9", 0, "d1_2")}))}; },
     kSiteTree + "  Layout Hall Normal\n    Camera Back Abnormal\n"},
    {"ACameraInSeveralLayoutsChangesInAll", false,
     [] {
         // Front is used in Lobby and in Yard, so one status has to reach two nodes. Back changes
         // through the other route, a device status event that carries channel statuses: 3 gives
         // Abnormal and 2 gives Normal.
         return Events{make<Device::ChannelStatusEvent>([](Device::ChannelStatusEvent& e) {
                           e.deviceID = "d1";
                           e.channelStatuses = {{"1", channelStatus("d1", "1", 3)}};
                       }),
                       make<Device::DeviceStatusEvent>([](Device::DeviceStatusEvent& e) {
                           e.deviceID = "d1";
                           e.deviceStatus.deviceID = "d1";
                           e.deviceStatus.channelStatuses = {{"2", channelStatus("d1", "2", 2)}};
                       })};
     },
     "LayoutRoot Layouts Normal\n  Layout Lobby Normal\n    Camera Front Abnormal\n    WebPage Docs Normal\n"
     "    LocalFile door.MP4 Normal\n    LocalFile shot.png Normal\n  Layout Yard Normal\n    Camera Front Abnormal\n"
     "  Layout Attic Normal\n    Camera Back Normal\n"},
    {"RemovedLayoutsTakeTheirRowsAndLaterStatusesTouchNothing", false,
     [] {
         // Among layout ids stand an item id and an unknown id, and neither may disturb the rest.
         // The status that follows is for a camera whose Lobby row has just gone; an entry kept
         // for that row would lead to a deleted node, while Yard's Front must still change.
         return Events{make<RemoveLayoutsEvent>([](RemoveLayoutsEvent& e) { e.layoutIDs = {"L1", "i2", "LX"}; }),
                       make<Device::ChannelStatusEvent>([](Device::ChannelStatusEvent& e) {
                           e.deviceID = "d1";
                           e.channelStatuses = {{"1", channelStatus("d1", "1", 0)}};
                       })};
     },
     "LayoutRoot Layouts Normal\n  Layout Yard Normal\n    Camera Front Abnormal\n" + kAttic},
    {"WebPagesRenameAndRemoval", false,
     [] {
         // The page is renamed and then removed before the tree is dumped, so the expected result
         // is Lobby without its page row. The unknown wpX is passed over.
         return Events{make<SaveWebpageEvent>([](SaveWebpageEvent& e) { e.webpage = {"wp1", "Wiki", "", false, "", ""}; }),
                       make<RemoveWebpagesEvent>([](RemoveWebpagesEvent& e) { e.webpageIDs = {"wp1", "wpX"}; })};
     },
     "LayoutRoot Layouts Normal\n  Layout Lobby Normal\n    Camera Front Normal\n    LocalFile door.MP4 Normal\n"
     "    LocalFile shot.png Normal\n" +
         kYard + kAttic},
    {"ChannelSavesRenameOnlyUsedChannels", false,
     [] {
         // One renamed channel must change its row in both layouts that use it. The saved channel
         // sets no status here, and the rows stay Normal.
         return Events{make<SaveChannelsEvent>([](SaveChannelsEvent& e) {
             Device::Device::Channel front;
             front.deviceID = "d1";
             front.channelID = "1";
             front.name = "Porch";
             front.use = true;
             e.channels = {front};
         })};
     },
     "LayoutRoot Layouts Normal\n  Layout Lobby Normal\n    Camera Porch Normal\n    WebPage Docs Normal\n"
     "    LocalFile door.MP4 Normal\n    LocalFile shot.png Normal\n  Layout Yard Normal\n    Camera Porch Normal\n" +
         kAttic},
    {"SeveralLayoutsSavedAtOnceDropGoneItems", false,
     [] {
         // Lobby shrinks to the clip, and Yard keeps its own row although it has no items left. L8
         // is a new layout of bob's and stays out, as with a single save.
         return Events{make<SaveLayoutsEvent>([](SaveLayoutsEvent& e) {
             e.layouts["L1"] = layout("L1", "Lobby", ScriptedBridge::kLoginID, {item("i4", 2, "file:///media/clips/door.MP4")});
             e.layouts["L2"] = layout("L2", "Yard", "bob", {});
             e.layouts["L8"] = layout("L8", "Other", "bob", {});
         })};
     },
     "LayoutRoot Layouts Normal\n  Layout Lobby Normal\n    LocalFile door.MP4 Normal\n  Layout Yard Normal\n" + kAttic},
    {"SequencesStayOffTheVisibleTree", false,
     [] {
         // q1 is saved twice, first with an unknown layout among its steps and then with a
         // different list; q2 comes and goes, and qX never existed. The visible tree must be the
         // same as before.
         return Events{make<SaveSequenceLayoutEvent>([](SaveSequenceLayoutEvent& e) { e.sequenceLayout = sequence("q1", "Tour", {"L1", "LX", "L2"}); }),
                       make<SaveSequenceLayoutEvent>([](SaveSequenceLayoutEvent& e) { e.sequenceLayout = sequence("q1", "Tour2", {"L3"}); }),
                       make<SaveSequenceLayoutEvent>([](SaveSequenceLayoutEvent& e) { e.sequenceLayout = sequence("q2", "Other", {"L1"}); }),
                       make<RemoveSequenceLayoutsEvent>([](RemoveSequenceLayoutsEvent& e) { e.sequenceLayoutIDs = {"q2", "qX"}; })};
     },
     kSiteTree},
};

class LayoutTreeCases : public ::testing::TestWithParam<TreeCase> {};

TEST_P(LayoutTreeCases, ShowsTheCacheAndFollowsEachEvent) {
    const TreeCase& c = GetParam();
    std::unique_ptr<Watched> watched;
    // The two ways to fill the tree differ in order. Here the model exists first and the event
    // alone fills it, without initializeTree; in the other branch the event fills the cache first
    // and initializeTree reads from it.
    if (c.fromEvent) {
        watched = std::make_unique<Watched>();
        ScriptedBridge::Send(Site());
    } else {
        ScriptedBridge::Send(Site());
        watched = std::make_unique<Watched>();
        watched->model.initializeTree();
    }
    for (const auto& event : c.script()) {
        ScriptedBridge::Send(event);
    }
    EXPECT_EQ(DumpTree(watched->model), c.expected);
}

INSTANTIATE_TEST_SUITE_P(LayoutTree, LayoutTreeCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TreeCase>& info) { return std::string(info.param.name); });

TEST(LayoutTree, SequenceNodesAreKeptOffTheVisibleRowsAndClearForgetsEverything) {
    ScriptedBridge::Send(Site());
    Watched w;
    w.model.initializeTree();
    ScriptedBridge::Send(make<SaveSequenceLayoutEvent>([](SaveSequenceLayoutEvent& e) { e.sequenceLayout = sequence("q1", "Tour", {"L1", "LX", "L2"}); }));
    TreeItemModel* tour = w.model.findSequenceNode("q1");
    ASSERT_NE(tour, nullptr);
    EXPECT_EQ(tour->childCount(), 2); // the step of an uncached layout has no node
    // The single top-level row is the "Layouts" root; the sequence adds no second one and can be
    // reached only through findSequenceNode.
    EXPECT_EQ(w.model.rowCount(), 1);
    ASSERT_NE(w.model.findSequenceNode("q1-s0"), nullptr);
    // The info object of a step gives access to the layout it plays: step 0 refers to L1, so its
    // view model is named Lobby.
    auto* step = qobject_cast<LayoutTreeItemInfo*>(w.model.findSequenceNode("q1-s0")->getTreeItemInfo());
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->layoutViewModel()->name(), "Lobby");
    w.model.clear();
    // After clear the lookups by id must forget their nodes too, or they would return pointers to
    // deleted items. The root row itself stays.
    EXPECT_EQ(w.model.getLayoutItemInfo("L1"), nullptr);
    EXPECT_EQ(w.model.findSequenceNode("q1"), nullptr);
    EXPECT_EQ(DumpTree(w.model), "LayoutRoot Layouts Normal\n");
}

// ---- mirroring ------------------------------------------------------------------------------

class LayoutTreeMirror : public ::testing::Test {
protected:
    // The tests start from a known state: L1 has a node and counts as saved. When an assertion
    // fails here, GoogleTest skips the test body, so `info` is not used as null.
    void SetUp() override {
        ScriptedBridge::Send(Site());
        w.model.initializeTree();
        info = w.model.getLayoutItemInfo("L1");
        ASSERT_NE(info, nullptr);
        ASSERT_TRUE(info->saveStatus());
    }
    // Plays an item of the open grid. It belongs to the fixture's `owner` and not to the tree.
    MediaLayoutItemViewModel* gridItem(const QString& id, MediaLayoutItemViewModel::ItemType type, const QString& device,
                                       const QString& channel) {
        auto* grid = new MediaLayoutItemViewModel(&owner);
        grid->setItemId(id);
        grid->setItemType(type);
        grid->setDeviceId(device);
        grid->setChannelId(channel);
        grid->setColumnCount(1);
        grid->setRowCount(1);
        return grid;
    }
    // Declared before `w` and so destroyed after it: the grid items outlive the model that was
    // given them.
    QObject owner;
    Watched w;
    // Borrowed from the model's node for L1; the fixture does not delete it.
    LayoutTreeItemInfo* info = nullptr;
};

TEST_F(LayoutTreeMirror, GridEditsReachTheTreeAndTheReferenceModelUntilTheTabIsClosedWithoutSaving) {
    QSignalSpy status(info, &LayoutTreeItemInfo::saveStatusChanged);
    MediaLayoutViewModel* reference = info->layoutViewModel();
    auto* back = gridItem("n1", MediaLayoutItemViewModel::Camera, "d1", "2");
    auto* zoom = gridItem("n2", MediaLayoutItemViewModel::ZoomTarget, "", "");
    auto* again = gridItem("i1", MediaLayoutItemViewModel::Camera, "d1", "1");
    // Four entries, two additions: n1 and n2 are new, i1 is already in the layout and must not be
    // doubled, and 42 holds no object and is skipped. Five stored items thus become seven.
    w.model.addLayoutItems("L1", {QVariant::fromValue<QObject*>(back), QVariant::fromValue<QObject*>(zoom),
                                  QVariant::fromValue<QObject*>(again), QVariant(42)});
    EXPECT_FALSE(info->saveStatus());
    // Only a lower bound, as the number of signals for one batch of edits is not part of what is
    // tested.
    EXPECT_GE(status.count(), 1);
    EXPECT_EQ(reference->layoutItemObjects().size(), 7); // five stored, the camera and the zoom target
    back->setRotation(90);
    w.model.updateLayoutItems("L1", {QVariant::fromValue<QObject*>(back)});
    // Only i2 is dropped, which takes the reference model from seven items to six. The tree then
    // ends Lobby with the new Back row, while the new zoom target has none.
    w.model.removeLayoutItems("L1", {"i2", "iX", "i6"}); // i6 is Yard's: not this layout's to drop
    EXPECT_EQ(DumpTree(w.model), "LayoutRoot Layouts Normal\n  Layout Lobby Normal\n    Camera Front Normal\n"
                                 "    LocalFile door.MP4 Normal\n    LocalFile shot.png Normal\n    Camera Back Abnormal\n" +
                                     kYard + kAttic);
    EXPECT_EQ(reference->layoutItemObjects().size(), 6);
    // Edits for a layout without a node change nothing.
    w.model.addLayoutItems("LX", {QVariant::fromValue<QObject*>(back)});
    w.model.removeLayoutItems("LX", {"i1"});

    // Forgets the signals of the edits, so the count below belongs to the closing alone and must
    // be exactly one.
    status.clear();
    // Closing without saving goes back to the stored layout: n1 and n2 disappear and i2 returns,
    // which makes five items again. Its row is created anew and therefore stands last under Lobby,
    // not in its former second place. The unknown LX is ignored.
    w.model.tabClosedWithoutSave({"L1", "LX"});
    EXPECT_TRUE(info->saveStatus());
    EXPECT_EQ(status.count(), 1);
    EXPECT_EQ(reference->layoutItemObjects().size(), 5);
    EXPECT_EQ(DumpTree(w.model), "LayoutRoot Layouts Normal\n"
                                     "  Layout Lobby Normal\n    Camera Front Normal\n    LocalFile door.MP4 Normal\n"
                                     "    LocalFile shot.png Normal\n    WebPage Docs Normal\n" +
                                     kYard + kAttic);
}

TEST_F(LayoutTreeMirror, ASaveEventReloadsTheReferenceModelAsSaved) {
    QSignalSpy status(info, &LayoutTreeItemInfo::saveStatusChanged);
    w.model.updateLayoutProperty("L1", QVariant::fromValue<QObject*>(info->layoutViewModel()));
    info->layoutViewModel()->setLocked(true);
    EXPECT_FALSE(info->saveStatus());
    // lobby() is built without a lock, so the event must overwrite the local lock and not merely
    // mark the layout as saved.
    ScriptedBridge::Send(saved(lobby()));
    EXPECT_TRUE(info->saveStatus());
    EXPECT_FALSE(info->layoutViewModel()->locked());
    // At least one change to unsaved and one back to saved.
    EXPECT_GE(status.count(), 2);
}

// A rename stores the layout as it is stored, not as it is edited: once the save event is back,
// the reference model holds the stored items again and reports saved.
TEST_F(LayoutTreeMirror, ARenameDiscardsTheUnsavedEdits) {
    MediaLayoutViewModel* reference = info->layoutViewModel();
    // The edits go straight to the reference copy, which makes it differ from the cached layout in
    // its items and in a property.
    reference->removeItem("i2");
    reference->setLocked(true);
    ASSERT_FALSE(info->saveStatus());
    // The service keeps its log across calls, so the test remembers the count and waits for one
    // more. Reading the last entry without waiting could pick up an older save or none.
    const std::size_t before = ScriptedBridge::Service().CallsOf("SaveLayout").size();
    w.model.changeDisplayName("L1", ItemType::Layout, "Foyer");
    ASSERT_TRUE(ScriptedBridge::Service().WaitCalls("SaveLayout", before + 1));
    ScriptedBridge::Settle();
    const auto save =
        std::static_pointer_cast<SaveLayoutRequest>(ScriptedBridge::Service().CallsOf("SaveLayout").back().request);
    // Unlocked and with five items, the request comes from the cached layout; one built from the
    // edited copy would be locked and have four.
    EXPECT_FALSE(save->layout.isLocked);
    EXPECT_EQ(save->layout.layoutItems.size(), 5u);
    // The test answers in place of the service. Only this event gives the reference model its new
    // name, its unlocked state and the item i2 back.
    ScriptedBridge::Send(saved(save->layout));
    EXPECT_TRUE(info->saveStatus());
    EXPECT_EQ(reference->name(), "Foyer");
    EXPECT_FALSE(reference->locked());
    EXPECT_NE(reference->item("i2"), nullptr);
}

// ---- edits from the tree: the requests, then the tree once their events return --------------

std::string itemText(const LayoutItem& record) {
    // Only the field that fits the type is filled, so joining them gives a short text: "0:d12" is
    // channel 2 of d1 and "1:wp1" a page. The zoom target's id is left out, which is why i3
    // appears as "3:".
    return std::to_string(record.itemType) + ":" + record.deviceID + record.channelID + record.webpageID +
           record.localResource;
}

// The view model keeps its items unordered: both the request text and the service's answer
// put them in one fixed order.
std::vector<std::string> itemTexts(const Layout& record) {
    std::vector<std::string> texts;
    for (const LayoutItem& entry : record.layoutItems) {
        texts.push_back(itemText(entry));
    }
    std::sort(texts.begin(), texts.end());
    return texts;
}

Layout inFixedOrder(Layout record) {
    // Uses the same key as itemTexts. The sort is stable, so items with equal text, such as two
    // "0:d12" in Attic, keep their order. New rows follow the order of the saved record, so
    // without the sorting the expected trees could vary.
    std::stable_sort(record.layoutItems.begin(), record.layoutItems.end(),
                     [](const LayoutItem& a, const LayoutItem& b) { return itemText(a) < itemText(b); });
    return record;
}

// Gives one line per request, for example "SaveLayout Attic owner=admin 0:dX1" or "RemoveLayouts
// L1". A request of another type gives its operation name alone, so an unexpected call still shows
// up in the comparison.
std::string describe(const ScriptedCoreService::Call& call) {
    std::string text = call.operation;
    if (auto save = std::dynamic_pointer_cast<SaveLayoutRequest>(call.request)) {
        text += " " + save->layout.name + " owner=" + save->layout.userName;
        for (const std::string& part : itemTexts(save->layout)) {
            text += " " + part;
        }
    } else if (auto remove = std::dynamic_pointer_cast<RemoveLayoutsRequest>(call.request)) {
        for (const auto& id : remove->layoutIDs) {
            text += " " + id;
        }
    } else if (auto sequences = std::dynamic_pointer_cast<RemoveSequenceLayoutsRequest>(call.request)) {
        for (const auto& id : sequences->sequenceLayoutIDs) {
            text += " " + id;
        }
    }
    return text;
}

// The store takes no item type it does not know: a rename of a layout that holds one stores
// that item with the record's default type, as the layout's own save does.
TEST(LayoutTreeRename, AnItemOfAnUnknownTypeGoesWithTheDefaultType) {
    auto info = Site();
    LayoutItem newer = item("n7", 0, "d1_2");
    // Built as a camera first so that item() fills in the device and the channel; only then does
    // it get the type the store does not know.
    newer.itemType = 7;
    // A recognizable value: it must still be 3 in the request, which shows that only the type is
    // replaced.
    newer.column = 3;
    info->layouts["L5"] = layout("L5", "Newer", ScriptedBridge::kLoginID, {item("i8", 0, "d1_1"), newer});
    ScriptedBridge::Send(info);
    Watched w;
    w.model.initializeTree();
    const std::size_t before = ScriptedBridge::Service().CallsOf("SaveLayout").size();
    w.model.changeDisplayName("L5", ItemType::Layout, "Renamed");
    ASSERT_TRUE(ScriptedBridge::Service().WaitCalls("SaveLayout", before + 1));
    ScriptedBridge::Settle();
    const auto save =
        std::static_pointer_cast<SaveLayoutRequest>(ScriptedBridge::Service().CallsOf("SaveLayout").back().request);
    EXPECT_EQ(save->layout.name, "Renamed");
    // The unknown type 7 has become 0, while device and channel are unchanged.
    EXPECT_EQ(itemTexts(save->layout), (std::vector<std::string>{"0:d11", "0:d12"}));
    // Looked up by id because the order of the items in the request is not fixed.
    const auto kept = std::find_if(save->layout.layoutItems.begin(), save->layout.layoutItems.end(),
                                   [](const LayoutItem& i) { return i.itemID == "n7"; });
    ASSERT_NE(kept, save->layout.layoutItems.end());
    EXPECT_EQ(kept->column, 3);
}

struct EditCase {
    const char* name;
    std::function<void(LayoutTreeModel&, QObject& owner)> edit;
    // In the order of sending; an empty list means that the edit must send nothing.
    std::vector<std::string> requests;
    std::string expected; // after the saves' events have come back
    int layoutsAdded = 0;
};

// The list belongs to `owner`, so a case can pass the result straight to dropSource without
// freeing it.
DragItemListModel* drag(QObject& owner, std::vector<std::pair<QString, int>> items) {
    auto* list = new DragItemListModel(&owner);
    for (const auto& [uuid, type] : items) {
        list->append(uuid, type);
    }
    return list;
}

// Deletions take ids joined by colons, and empty pieces are skipped. In
// "i1:i2::i6:L2:i7:i5:i10:i10" Lobby loses i1, i2 and i5 and keeps the clip and the zoom target.
// Yard is bob's, so i6 and L2 send nothing. i7 has no row and stays stored, so Attic is saved with
// "0:dX1" alone, and the repeated i10 causes no second save. When a layout goes itself, as in
// "i1:L1::i2", its listed items need no save.
const EditCase kEdits[] = {
    {"ADropAddsEachResourceOnceAndSavesAtOnce",
     [](LayoutTreeModel& m, QObject& owner) {
         // Attic starts with dX_1 and d1_2. The page, the camera and the picture are added, the
         // camera even though the layout already has it. The second d1_2 entry, the group, the
         // text file and the layout add nothing, so five items go out in one save.
         m.dropSource("L3", drag(owner, {{"wp1", ItemType::WebPage},
                                         {"d1_2", ItemType::Camera},
                                         {"d1_2", ItemType::WebPage},
                                         {"g1", ItemType::Group},
                                         {"file:///media/a.JPG", ItemType::LocalFile},
                                         {"file:///media/notes.txt", ItemType::LocalFile},
                                         {"L1", ItemType::Layout}}));
     },
     {"SaveLayout Attic owner=admin 0:d12 0:d12 0:dX1 1:wp1 4:file:///media/a.JPG"},
     "LayoutRoot Layouts Normal\n" + kLobby + kYard + kAttic +
         "    Camera Back Abnormal\n    WebPage Docs Normal\n    LocalFile a.JPG Normal\n"},
    {"ADropOnAnItemRowOrAnUnknownIdSendsNothing",
     [](LayoutTreeModel& m, QObject& owner) {
         // An item row, an unknown id and a null list are all refused before a request is made.
         m.dropSource("i1", drag(owner, {{"d1_2", ItemType::Camera}}));
         m.dropSource("LX", drag(owner, {{"d1_2", ItemType::Camera}}));
         m.dropSource("L1", nullptr);
     },
     {},
     kSiteTree},
    {"DeletingALayoutWithItsItemsSendsOneRemoval",
     [](LayoutTreeModel& m, QObject&) { m.deleteItems("i1:L1::i2"); },
     {"RemoveLayouts L1"},
     "LayoutRoot Layouts Normal\n" + kYard + kAttic},
    {"ItemsOfTwoLayoutsGiveOneSavePerLayoutAndSharedOnesNothing",
     [](LayoutTreeModel& m, QObject&) { m.deleteItems("i1:i2::i6:L2:i7:i5:i10:i10"); },
     {"SaveLayout Lobby owner=admin 2:file:///media/clips/door.MP4 3:", "SaveLayout Attic owner=admin 0:dX1"},
     "LayoutRoot Layouts Normal\n  Layout Lobby Normal\n    LocalFile door.MP4 Normal\n" + kYard +
         "  Layout Attic Normal\n"},
    {"SequencesAreRemovedByTheirIds",
     [](LayoutTreeModel& m, QObject&) {
         // The sequence has to exist before it can be deleted, so the edit first plays its save
         // event. The step q1-s0 goes with its sequence and qX is unknown, which leaves one id in
         // the request.
         ScriptedBridge::Send(make<SaveSequenceLayoutEvent>(
             [](SaveSequenceLayoutEvent& e) { e.sequenceLayout = sequence("q1", "Tour", {"L1"}); }));
         m.deleteItems("q1:q1-s0:qX");
     },
     {"RemoveSequenceLayouts q1"},
     kSiteTree},
    {"RenamingStoresTheCachedLayoutUnderTheNewName",
     [](LayoutTreeModel& m, QObject&) {
         // Only the layout id leads to a save; a camera row and an unknown id are left alone. The
         // expected tree swaps Lobby's first line for Foyer and keeps the item rows after it.
         m.changeDisplayName("L1", ItemType::Layout, "Foyer");
         m.changeDisplayName("i1", ItemType::Camera, "Nope");
         m.changeDisplayName("LX", ItemType::Layout, "Nope");
     },
     {"SaveLayout Foyer owner=admin 0:d11 1:wp1 2:file:///media/clips/door.MP4 3: 4:file:///media/shot.png"},
     "LayoutRoot Layouts Normal\n  Layout Foyer Normal\n" + kLobby.substr(kLobby.find('\n') + 1) + kYard + kAttic},
    {"RenamingWithUnsavedEditsStoresTheStoredItems",
     [](LayoutTreeModel& m, QObject&) {
         // Drops i2 from the reference copy only. The request must still contain "1:wp1", and the
         // tree must still show Docs before the event comes back.
         m.getLayoutItemInfo("L1")->removeItem("i2");
         m.changeDisplayName("L1", ItemType::Layout, "Foyer");
     },
     {"SaveLayout Foyer owner=admin 0:d11 1:wp1 2:file:///media/clips/door.MP4 3: 4:file:///media/shot.png"},
     "LayoutRoot Layouts Normal\n  Layout Foyer Normal\n" + kLobby.substr(kLobby.find('\n') + 1) + kYard + kAttic},
    {"TwoNewLayoutsShareTheirName",
     [](LayoutTreeModel& m, QObject&) {
         // The second layout is requested before the first has come back. Both are called
         // "Layout", are empty and belong to the login user, and layoutAdded is expected twice.
         m.makeNewLayout();
         m.makeNewLayout();
     },
     {"SaveLayout Layout owner=admin", "SaveLayout Layout owner=admin"},
     kSiteTree + "  Layout Layout Normal\n  Layout Layout Normal\n",
     2},
};

class LayoutTreeEdits : public ::testing::TestWithParam<EditCase> {};

TEST_P(LayoutTreeEdits, SendTheRequestsAndTheTreeFollowsTheirEvents) {
    const EditCase& c = GetParam();
    ScriptedBridge::Send(Site());
    Watched w;
    w.model.initializeTree();
    QSignalSpy added(&w.model, &LayoutTreeModel::layoutAdded);
    QObject owner;
    // Taken after the model is filled, so that only calls made by the edit are compared.
    const std::size_t before = ScriptedBridge::Service().Calls().size();
    c.edit(w.model, owner);
    // Requests reach the service asynchronously. A case that expects none has no call to wait for,
    // so the test lets the bridge settle before it reads the log.
    ScriptedBridge::Settle();
    const auto calls = ScriptedBridge::Service().Calls();
    std::vector<std::string> sent;
    Events replies;
    for (std::size_t i = before; i < calls.size(); ++i) {
        sent.push_back(describe(calls[i]));
        // Play the service: each request's event, built from what was sent.
        if (auto save = std::dynamic_pointer_cast<SaveLayoutRequest>(calls[i].request)) {
            replies.push_back(saved(inFixedOrder(save->layout)));
        } else if (auto remove = std::dynamic_pointer_cast<RemoveLayoutsRequest>(calls[i].request)) {
            // A request of another kind, such as the removal of sequences, is recorded in `sent`
            // but gets no event; sequences have no visible row that could change.
            replies.push_back(make<RemoveLayoutsEvent>([&](RemoveLayoutsEvent& e) { e.layoutIDs = remove->layoutIDs; }));
        }
    }
    EXPECT_EQ(sent, c.requests);
    // Edits only ask: nothing changes before the service's events come back.
    EXPECT_EQ(DumpTree(w.model), kSiteTree);
    for (const auto& event : replies) {
        ScriptedBridge::Send(event);
    }
    EXPECT_EQ(DumpTree(w.model), c.expected);
    // Counted after the replies, and zero for the cases that only change or remove existing
    // layouts.
    EXPECT_EQ(added.count(), c.layoutsAdded);
}

// The site with one more device and the login user's empty layout "Wall" (L4), and the
// service's calls after one drop on that layout's row.
struct WallDrop {
    // The device and the empty layout are put into the same full information event and sent before
    // the model is built, so initializeTree finds both in the cache.
    WallDrop(const std::string& deviceId, const std::vector<ChannelSetup>& channels) {
        auto info = Site();
        AddDevice(*info, deviceId, "10.0.0.9", 4, channels);
        info->layouts["L4"] = layout("L4", "Wall", ScriptedBridge::kLoginID, {});
        ScriptedBridge::Send(info);
        w = std::make_unique<Watched>();
        w->model.initializeTree();
    }
    auto drop() {
        // Remembers the length of the log just before the drop. The whole log is returned, so
        // callers compare its size with `first` + 1.
        first = ScriptedBridge::Service().Calls().size();
        w->model.dropSource("L4", dragged);
        ScriptedBridge::Settle();
        return ScriptedBridge::Service().Calls();
    }
    // Held by pointer because the model must be created only after the constructor has sent the
    // site.
    std::unique_ptr<Watched> w;
    QObject owner;
    // Its initializer passes `owner` as the parent, so `owner` has to be declared above it.
    DragItemListModel* dragged = new DragItemListModel(&owner);
    std::size_t first = 0;
};

TEST(LayoutTreeDrop, ADropOnALayoutRowIsNotHeldToTheGridsTileLimit) {
    // The cache must know the 70 cameras "dm_1" to "dm_70" before they are dropped.
    std::vector<ChannelSetup> channels;
    for (int c = 1; c <= 70; ++c) {
        channels.push_back({std::to_string(c), "C" + std::to_string(c), true, 4});
    }
    WallDrop d("dm", channels);
    for (int c = 1; c <= 70; ++c) {
        d.dragged->append(QString("dm_%1").arg(c), ItemType::Camera);
    }
    const int limit = d.w->model.getLayoutItemInfo("L4")->layoutViewModel()->maxVideoItems();
    // Guards the premise: with a limit of 70 or more, the drop would pass without showing anything
    // about the limit.
    ASSERT_LT(limit, 70);
    const auto calls = d.drop();
    // The 70 cameras must go out in one save and not in one save per camera.
    ASSERT_EQ(calls.size(), d.first + 1);
    auto save = std::dynamic_pointer_cast<SaveLayoutRequest>(calls.back().request);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->layout.layoutItems.size(), 70u);
    ScriptedBridge::Send(saved(save->layout));
    // The returning event must create a node for each of the 70 items too, so the limit does not
    // apply on the way back either.
    EXPECT_EQ(d.w->model.findNode("L4")->childCount(), 70);
}

// "nvr_a_1" is channel 1 of the recorder "nvr_a", not channel "a_1" of "nvr".
TEST(LayoutTreeDrop, ACameraLandsOnTheDeviceAndChannelItsPayloadNames) {
    WallDrop d("nvr_a", {{"1", "Dock", true, 4}});
    // Adds the camera by its joined key through appendChannel, where the other drops use append.
    d.dragged->appendChannel("nvr_a_1", ItemType::Camera);
    const auto calls = d.drop();
    ASSERT_EQ(calls.size(), d.first + 1);
    auto save = std::dynamic_pointer_cast<SaveLayoutRequest>(calls.back().request);
    ASSERT_NE(save, nullptr);
    ASSERT_EQ(save->layout.layoutItems.size(), 1u);
    EXPECT_EQ(save->layout.layoutItems[0].deviceID, "nvr_a");
    EXPECT_EQ(save->layout.layoutItems[0].channelID, "1");
}

INSTANTIATE_TEST_SUITE_P(LayoutTree, LayoutTreeEdits, ::testing::ValuesIn(kEdits),
                         [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Vantora::Test
