// The resource tree's edits over the real bridge on the scripted service: one table of
// (edit) to the exact requests in order, then the events the service would send for them
// applied and the tree checked; the drop test's group walks; the local-file branch over a
// temporary recording folder; and the folder opener caught by a URL handler.
#include "ModelTestSupport.h"
#include "ScriptedBridge.h"

#include "Model/ResourceTreeModel.h"
#include "Model/TreeProxyModel.h"

#include "Export/FileWriteManager.h"
#include "QLocalSettings.h"
#include "ViewModel/DragItemListModel.h"

#include "ServiceEvents.h"
#include "ServiceRequests.h"

#include <QAbstractItemModelTester>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantora::Test {

// Takes the URLs the desktop would open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // In the order the opens were asked for; a count of one proves that the other calls opened
    // nothing.
    QList<QUrl> urls;
public slots:
    // QDesktopServices finds this by the name "open" given to setUrlHandler(), so it has to stay a
    // slot taking one QUrl. Renaming it here alone would still compile.
    void open(const QUrl& url) { urls.append(url); }
};

namespace {

using namespace Vantora::Core;
using Events = std::vector<std::shared_ptr<EventBase>>;
using ItemType = VantoraViewerDefine::VantoraItemType;

// Entrance (Hall below it: Front) with Docs; Yard with Side; Back and Wiki at the top.
std::shared_ptr<FullInfoEvent> Site() {
    auto info = std::make_shared<FullInfoEvent>();
    info->groups = {{"g1", MakeGroup("g1", "Entrance")}, {"g2", MakeGroup("g2", "Hall", "g1")},
                    {"g3", MakeGroup("g3", "Yard")}};
    // A mapping key is the device id and the channel id joined by an underscore: channel 1 of d1
    // is "d1_1". The key of the map and the id inside the item have to be the same text.
    info->groups["g2"].mappingItems["d1_1"] = {"d1_1", Group::CameraChannel};
    info->groups["g3"].mappingItems["d1_3"] = {"d1_3", Group::CameraChannel};
    info->groups["g1"].mappingItems["wp1"] = {"wp1", Group::WebpageItem};
    AddDevice(*info, "d1", "10.0.0.1", 4, {{"1", "Front", true, 4}, {"2", "Back", true, 4}, {"3", "Side", true, 4}});
    AddWebpage(*info, "wp1", "Docs");
    AddWebpage(*info, "wp2", "Wiki");
    // The same memberships as the mappingItems above, seen from the item's side; a change to one
    // has to be made in the other. d1_2 and wp2 stand in neither, which is why Back and Wiki
    // appear directly below the root.
    info->channelGroupMappings = {{"d1_1", "g2"}, {"d1_3", "g3"}, {"wp1", "g1"}};
    return info;
}

// The local-file category is a top-level row after the resource root, so this line closes the
// expected trees. It has to be defined above kEdits, whose initialisers read it: objects at
// namespace scope in one file are initialised in the order they are written.
const std::string kLocal = "LocalFileRoot Local Files Normal\n";

// Ids the model makes itself are random: the text names them "new".
std::string id(const std::string& text) {
    // A generated id is recognised by its length alone, the 36 characters of a UUID without
    // braces. The nil id is just as long and has to be excluded first. Short ids such as "g1" pass
    // through unchanged, so test ids must not be 36 characters long.
    return text.size() == 36 && text != kNil ? "new" : text == kNil ? "nil" : text;
}

// Sorting a copy makes the text independent of the order in which the model collected the ids:
// {"g3", "g1"} gives "g1,g3". The price is that a test on this text cannot see the order inside
// one request, only the order of the requests.
std::string joined(std::vector<std::string> parts) {
    std::sort(parts.begin(), parts.end());
    std::string text;
    for (const auto& part : parts) {
        text += (text.empty() ? "" : ",") + part;
    }
    return text;
}

// The number after the slash is the mapping type, so an item sent with the wrong kind shows up: a
// camera channel reads "d1_2/0" and a web page "wp2/1".
std::string mappingText(const std::vector<Group::MappingItem>& items) {
    std::vector<std::string> parts;
    for (const auto& item : items) {
        parts.push_back(item.id + "/" + std::to_string(item.mappingType));
    }
    return joined(parts);
}

// Writes a request as one line that starts with the operation the service recorded. The casts pick
// the fields worth comparing; a request type without a branch still yields its operation name, so
// an unexpected request makes the comparison fail instead of going unnoticed.
std::string describe(const ScriptedCoreService::Call& call) {
    const auto& r = call.request;
    std::string text = call.operation + " ";
    if (auto x = std::dynamic_pointer_cast<SaveGroupRequest>(r)) {
        text += id(x->group.groupID) + " " + x->group.name + " parent=" + id(x->group.parentGroupID);
    } else if (auto x = std::dynamic_pointer_cast<RemoveGroupsRequest>(r)) {
        text += joined(x->groupIDs);
    } else if (auto x = std::dynamic_pointer_cast<AddGroupMappingRequest>(r)) {
        text += id(x->groupID) + ": " + mappingText(x->items);
    } else if (auto x = std::dynamic_pointer_cast<RemoveGroupMappingRequest>(r)) {
        text += id(x->groupID) + ": " + joined(x->itemIDs);
    } else if (auto x = std::dynamic_pointer_cast<UpdateGroupMappingRequest>(r)) {
        text += id(x->fromGroupID) + ">" + id(x->toGroupID) + ": " + joined(x->itemIDs);
    } else if (auto x = std::dynamic_pointer_cast<SaveChannelsRequest>(r)) {
        std::vector<std::string> parts;
        for (const auto& c : x->channels) {
            // The whole on/off flag is written because a save carries the complete channel: a
            // rename has to keep "on", while a removal is the same request with "off".
            parts.push_back(c.deviceID + "_" + c.channelID + " " + c.name + (c.use ? " on" : " off"));
        }
        text += joined(parts);
    } else if (auto x = std::dynamic_pointer_cast<SaveWebpageRequest>(r)) {
        text += x->webpage.webpageID + " " + x->webpage.name;
    } else if (auto x = std::dynamic_pointer_cast<RemoveWebpagesRequest>(r)) {
        // The brackets make an empty list visible, as in "RemoveWebpages []", where the request is
        // sent although it names no page.
        text += "[" + joined(x->webpageIDs) + "]";
    } else if (auto x = std::dynamic_pointer_cast<AddGroupWithUpdateMappingRequest>(r)) {
        text += id(x->group.groupID) + " " + x->group.name + " parent=" + id(x->group.parentGroupID) + ":";
        // The source groups keep the order of their container, and the expected text relies on it:
        // nil, then g1, then g2. Only the items within one group are sorted.
        for (const auto& [from, items] : x->sourceGroupItems) {
            text += " " + id(from) + "=[" + mappingText(items) + "]";
        }
    }
    return text;
}

// `Event` has to be named by the caller, while `Fill` is deduced. The fields are set through the
// concrete type, before the pointer is returned as its base.
template <typename Event, typename Fill>
std::shared_ptr<EventBase> make(Fill fill) {
    auto event = std::make_shared<Event>();
    fill(*event);
    return event;
}

// Takes a copy, so the request held in the service's call log keeps its own order.
std::vector<std::string> sorted(std::vector<std::string> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Orders by id alone; the mapping type does not take part.
std::vector<Group::MappingItem> sorted(std::vector<Group::MappingItem> items) {
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    return items;
}

// What the service announces for each stored request; lists the model fills from hash sets
// are put in one fixed order, so that the rows they add come in a known order.
Events answer(const std::shared_ptr<RequestBase>& r) {
    // Turns a recorded request into the events that carry the change back, by copying the
    // request's own data. The model under test therefore sees exactly what it asked for, and a
    // wrong request leads to a wrong tree as well as a wrong text.
    if (auto x = std::dynamic_pointer_cast<SaveGroupRequest>(r)) {
        return {make<SaveGroupEvent>([&](SaveGroupEvent& e) { e.group = x->group; })};
    }
    if (auto x = std::dynamic_pointer_cast<RemoveGroupsRequest>(r)) {
        return {make<RemoveGroupsEvent>([&](RemoveGroupsEvent& e) { e.groupIDs = x->groupIDs; })};
    }
    if (auto x = std::dynamic_pointer_cast<AddGroupMappingRequest>(r)) {
        return {make<AddGroupMappingEvent>([&](AddGroupMappingEvent& e) {
            e.groupID = x->groupID;
            e.items = sorted(x->items);
        })};
    }
    if (auto x = std::dynamic_pointer_cast<RemoveGroupMappingRequest>(r)) {
        return {make<RemoveGroupMappingEvent>([&](RemoveGroupMappingEvent& e) {
            e.groupID = x->groupID;
            e.itemIDs = sorted(x->itemIDs);
        })};
    }
    if (auto x = std::dynamic_pointer_cast<UpdateGroupMappingRequest>(r)) {
        return {make<UpdateGroupMappingEvent>([&](UpdateGroupMappingEvent& e) {
            e.fromGroupID = x->fromGroupID;
            e.toGroupID = x->toGroupID;
            e.itemIDs = sorted(x->itemIDs);
        })};
    }
    if (auto x = std::dynamic_pointer_cast<SaveChannelsRequest>(r)) {
        return {make<SaveChannelsEvent>([&](SaveChannelsEvent& e) { e.channels = x->channels; })};
    }
    if (auto x = std::dynamic_pointer_cast<SaveWebpageRequest>(r)) {
        return {make<SaveWebpageEvent>([&](SaveWebpageEvent& e) { e.webpage = x->webpage; })};
    }
    if (auto x = std::dynamic_pointer_cast<RemoveWebpagesRequest>(r)) {
        return {make<RemoveWebpagesEvent>([&](RemoveWebpagesEvent& e) { e.webpageIDs = x->webpageIDs; })};
    }
    if (auto x = std::dynamic_pointer_cast<AddGroupWithUpdateMappingRequest>(r)) {
        // The group's own event goes first, because the mapping events after it name that group as
        // their target.
        Events events{make<SaveGroupEvent>([&](SaveGroupEvent& e) { e.group = x->group; })};
        for (const auto& [from, items] : x->sourceGroupItems) {
            // Items listed under the nil id were in no group, so there is no source to move them
            // from and they are announced as added. The others move from their old group. For the
            // group "Picked", d1_2 arrives by an add, while wp1 comes from g1 and d1_1 from g2 by
            // updates.
            if (from == kNil) {
                events.push_back(make<AddGroupMappingEvent>([&](AddGroupMappingEvent& e) {
                    e.groupID = x->group.groupID;
                    e.items = items;
                }));
            } else {
                events.push_back(make<UpdateGroupMappingEvent>([&](UpdateGroupMappingEvent& e) {
                    e.fromGroupID = from;
                    e.toGroupID = x->group.groupID;
                    for (const auto& item : items) {
                        e.itemIDs.push_back(item.id);
                    }
                }));
            }
        }
        return events;
    }
    // A request type not handled above changes nothing in the tree.
    return {};
}

// The list is given `owner` as its parent, so callers can pass the result straight into a call
// without keeping or deleting it.
DragItemListModel* drag(QObject& owner, std::vector<std::pair<QString, int>> items) {
    auto* list = new DragItemListModel(&owner);
    for (const auto& [uuid, type] : items) {
        list->append(uuid, type);
    }
    return list;
}

// A tree model with the sorting proxy on top, both watched by testers that abort on a broken model
// signal or index. The proxy takes part in each edit even though the tests read only the source
// model. Members are destroyed in reverse order, so the owner with its drag lists goes first and
// the model last.
struct Fixture {
    ResourceTreeModel model;
    TreeProxyModel proxy;
    QAbstractItemModelTester modelTester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    std::unique_ptr<QAbstractItemModelTester> proxyTester;
    QObject owner;
    Fixture() {
        proxy.setSourceModel(&model);
        proxy.doSort(Qt::AscendingOrder);
        // Created once the proxy has its source and its sort order, so the tester starts from the
        // connected state.
        proxyTester = std::make_unique<QAbstractItemModelTester>(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    ~Fixture() {
        // The body of a destructor runs before the members go. Events still queued are therefore
        // delivered while the model and the proxy exist, and the model's tester still checks what
        // they cause.
        proxyTester.reset();
        RunPostedEvents();
    }
    // Looked up anew on each call, because a plain QModelIndex is not valid across changes to the
    // tree.
    QModelIndex at(const QString& key) { return model.getIndex(model.findNode(key)); }
    // The qualified name is needed: inside the class, the member hides the free function of the
    // same name.
    DragItemListModel* drag(std::vector<std::pair<QString, int>> items) { return Test::drag(owner, std::move(items)); }
};

// The nil id is both the key of the resource root and the parent id of top-level groups, so a drop
// on the root and a "parent=nil" in a request speak of the same place.
const QString kRoot = QString::fromStdString(kNil);

// One row of the edit table. `requests` has to match completely and in order, so an empty list
// claims that nothing at all is sent. An empty `expected` stands for the tree as it was before the
// edit.
struct EditCase {
    const char* name;
    std::function<void(Fixture&)> edit;
    std::vector<std::string> requests;
    std::string expected; // once the service's events have come back
};

// The rows start from the tree of Site() and do not build on one another. An item that gets a new
// parent shows up as the last child there, whatever its type, so the expected texts follow the
// order of the events: in the first row Front lands after Wiki, and the sorting of the proxy plays
// no part. Renamed items keep their place.
const EditCase kEdits[] = {
    {"ACameraOfAGroupDroppedOnTheRootLeavesItsGroup",
     [](Fixture& f) { f.model.dropSource(f.at(kRoot), kRoot, f.drag({{"d1_1", ItemType::Camera}})); },
     {"RemoveGroupMapping g2: d1_1"},
     "ResourceRoot Root Normal\n  Group Entrance Normal\n    Group Hall Normal\n    WebPage Docs Normal\n"
     "  Group Yard Normal\n    Camera Side Normal\n  Camera Back Normal\n  WebPage Wiki Normal\n  Camera Front Normal\n" +
         kLocal},
    {"ATopCameraAndALocalFileDroppedOnAGroupMoveTheCameraOnly",
     [](Fixture& f) {
         // Only d1_2 leads to a request. It lies in no group yet, so it is added to g3; there is
         // no old group from which an update could move it.
         f.model.dropSource(f.at("g3"), "g3",
                            f.drag({{"d1_2", ItemType::Camera}, {"file:///media/a.mp4", ItemType::LocalFile}, {"", ItemType::Camera}}));
     },
     {"AddGroupMapping g3: d1_2/0"},
     "ResourceRoot Root Normal\n  Group Entrance Normal\n    Group Hall Normal\n      Camera Front Normal\n"
     "    WebPage Docs Normal\n  Group Yard Normal\n    Camera Side Normal\n    Camera Back Normal\n  WebPage Wiki Normal\n" +
         kLocal},
    {"AGroupWithItsOwnCameraMovesAsOneSave",
     [](Fixture& f) { f.model.dropSource(f.at("g3"), "g3", f.drag({{"g2", ItemType::Group}, {"d1_1", ItemType::Camera}})); },
     {"SaveGroup g2 Hall parent=g3"},
     "ResourceRoot Root Normal\n  Group Entrance Normal\n    WebPage Docs Normal\n  Group Yard Normal\n"
     "    Camera Side Normal\n    Group Hall Normal\n      Camera Front Normal\n  Camera Back Normal\n  WebPage Wiki Normal\n" +
         kLocal},
    {"AGroupDroppedOnADescendantsOwnChildAndItsParentSendsNothingForIt",
     [](Fixture& f) {
         // Hall already lies in Entrance; Entrance's camera travels with nothing of its own.
         f.model.dropSource(f.at("g1"), "g1", f.drag({{"g2", ItemType::Group}}));
         // Yard already has the root as its parent, so this second drop asks for nothing either.
         f.model.dropSource(f.at(kRoot), kRoot, f.drag({{"g3", ItemType::Group}}));
     },
     {},
     ""},
    {"MappingRequestsComeBeforeTheGroupSaves",
     [](Fixture& f) {
         // The dragged order is page, group, camera, yet the two mappable items share one request
         // that precedes the save of the group. Entrance needs only its parent changed: Hall,
         // Front and Docs come along without requests of their own.
         f.model.dropSource(f.at("g3"), "g3",
                            f.drag({{"wp2", ItemType::WebPage}, {"g1", ItemType::Group}, {"d1_2", ItemType::Camera}}));
     },
     {"AddGroupMapping g3: d1_2/0,wp2/1", "SaveGroup g1 Entrance parent=g3"},
     "ResourceRoot Root Normal\n  Group Yard Normal\n    Camera Side Normal\n    Camera Back Normal\n"
     "    WebPage Wiki Normal\n    Group Entrance Normal\n      Group Hall Normal\n        Camera Front Normal\n"
     "      WebPage Docs Normal\n" +
         kLocal},
    {"MovesFromTwoGroupsSendOneUpdatePerGroupAndSkipUnknownIds",
     [](Fixture& f) {
         // d1_3 lies in g3 and d1_1 in g2, so each source group needs its own update. They go out
         // as g2 then g3, although the call names the item of g3 first, and dX_9 belongs to no
         // known channel.
         f.model.moveGroup("g1", {"d1_3", "dX_9", "", "d1_1"});
         // Neither an empty selection nor, in the next call, an unknown target group sends a
         // request.
         f.model.moveGroup("g1", {});
         f.model.moveGroup("gX", {"d1_2"});
     },
     {"UpdateGroupMapping g2>g1: d1_1", "UpdateGroupMapping g3>g1: d1_3"},
     "ResourceRoot Root Normal\n  Group Entrance Normal\n    Group Hall Normal\n    WebPage Docs Normal\n"
     "    Camera Front Normal\n    Camera Side Normal\n  Group Yard Normal\n  Camera Back Normal\n  WebPage Wiki Normal\n" +
         kLocal},
    {"NewGroupsTakeTheirItemsOrStartEmpty",
     [](Fixture& f) {
         // One request covers items from three sources: d1_2 without a group, wp1 from g1 and d1_1
         // from g2. The unknown dX_9 is left out without spoiling the rest.
         f.model.newGroupWithChannels("Picked", {"d1_1", "d1_2", "dX_9"}, {"wp1"});
         f.model.addGroup(f.at(kRoot), "Top");
         f.model.addGroup(f.at("g2"), "Inner");
         // d1_2 is a camera and cannot hold a group, so of the three addGroup() calls only the
         // first two send a save.
         f.model.addGroup(f.at("d1_2"), "Nope");
     },
     {"AddGroupWithUpdateMapping new Picked parent=nil: nil=[d1_2/0] g1=[wp1/1] g2=[d1_1/0]",
      "SaveGroup new Top parent=nil", "SaveGroup new Inner parent=g2"},
     "ResourceRoot Root Normal\n  Group Entrance Normal\n    Group Hall Normal\n      Group Inner Normal\n"
     "  Group Yard Normal\n    Camera Side Normal\n  WebPage Wiki Normal\n  Group Picked Normal\n    Camera Back Normal\n"
     "    WebPage Docs Normal\n    Camera Front Normal\n  Group Top Normal\n" +
         kLocal},
    {"DeletingAGroupRemovesTheDeepestFirstAndUngroupsNothingInside",
     [](Fixture& f) { f.model.deleteItems({"g1", "g3"}, {"d1_1"}, {"wp1"}, {"file:///media/a.mp4"}); },
     {"RemoveGroups g2", "RemoveGroups g1", "RemoveGroups g3"},
     "ResourceRoot Root Normal\n  Camera Back Normal\n  WebPage Wiki Normal\n" + kLocal},
    {"UngroupingSendsOneRemovalPerGroupInIdOrder",
     [](Fixture& f) { f.model.deleteItems({}, {"d1_3", "d1_1", "dX_1"}, {"wp1"}, {}); },
     {"RemoveGroupMapping g1: wp1", "RemoveGroupMapping g2: d1_1", "RemoveGroupMapping g3: d1_3"},
     "ResourceRoot Root Normal\n  Group Entrance Normal\n    Group Hall Normal\n  Group Yard Normal\n"
     "  Camera Back Normal\n  WebPage Wiki Normal\n  WebPage Docs Normal\n  Camera Front Normal\n  Camera Side Normal\n" +
         kLocal},
    {"RemovingChannelsTurnsFoundOnesOffAndAlwaysSendsTheWebPages",
     [](Fixture& f) { f.model.deleteItems({}, {"d1_2", "d1", "d1_2_x", "dX_1"}, {}, {}, true); },
     {"SaveChannels d1_2 Back off", "RemoveWebpages []"},
     "ResourceRoot Root Normal\n  Group Entrance Normal\n    Group Hall Normal\n      Camera Front Normal\n"
     "    WebPage Docs Normal\n  Group Yard Normal\n    Camera Side Normal\n  WebPage Wiki Normal\n" +
         kLocal},
    {"RenamesPerItemType",
     [](Fixture& f) {
         // The first three calls send one request each, of the kind that fits the item type. The
         // other four send none: a layout is not renamed here, gX and wpX are unknown, and "d1"
         // names a device but no channel.
         f.model.changeDisplayName("g3", ItemType::Group, "Garden");
         f.model.changeDisplayName("d1_2", ItemType::Camera, "Rear");
         f.model.changeDisplayName("wp2", ItemType::WebPage, "Notes");
         f.model.changeDisplayName("g1", ItemType::Layout, "Nope");
         f.model.changeDisplayName("gX", ItemType::Group, "Nope");
         f.model.changeDisplayName("d1", ItemType::Camera, "Nope");
         f.model.changeDisplayName("wpX", ItemType::WebPage, "Nope");
     },
     {"SaveGroup g3 Garden parent=nil", "SaveChannels d1_2 Rear on", "SaveWebpage wp2 Notes"},
     "ResourceRoot Root Normal\n  Group Entrance Normal\n    Group Hall Normal\n      Camera Front Normal\n"
     "    WebPage Docs Normal\n  Group Garden Normal\n    Camera Side Normal\n  Camera Rear Normal\n  WebPage Notes Normal\n" +
         kLocal},
};

class ResourceTreeEdits : public ::testing::TestWithParam<EditCase> {};

TEST_P(ResourceTreeEdits, SendTheRequestsInOrderAndTheTreeFollowsTheirEvents) {
    const EditCase& c = GetParam();
    // The site has to be sent before initializeTree(), which builds the tree from what the bridge
    // holds by then.
    ScriptedBridge::Send(Site());
    Fixture f;
    f.model.initializeTree();
    const std::string before = DumpTree(f.model);
    // The service is shared and its log also holds earlier calls, so the test remembers where its
    // own requests begin.
    const std::size_t first = ScriptedBridge::Service().Calls().size();
    c.edit(f);
    ScriptedBridge::Settle();
    // Read only after Settle(), once the requests made by the edit have reached the service.
    const auto calls = ScriptedBridge::Service().Calls();
    std::vector<std::string> sent;
    Events events;
    for (std::size_t i = first; i < calls.size(); ++i) {
        sent.push_back(describe(calls[i]));
        // The events are only collected here. Sending them at once would change the tree before
        // the check that the edit alone left it untouched.
        for (auto& event : answer(calls[i].request)) {
            events.push_back(event);
        }
    }
    EXPECT_EQ(sent, c.requests);
    EXPECT_EQ(DumpTree(f.model), before); // edits only ask
    // Sent in the order of their requests, which also fixes the order of the rows they append.
    for (const auto& event : events) {
        ScriptedBridge::Send(event);
    }
    // For a row without an expected text the tree has to equal the one dumped before the edit.
    EXPECT_EQ(DumpTree(f.model), c.expected.empty() ? before : c.expected);
}

// The row's name becomes part of the test's name. GoogleTest accepts only letters, digits and
// underscores there and needs each name to be unique within the suite, which binds the names in
// the table.
INSTANTIATE_TEST_SUITE_P(ResourceTree, ResourceTreeEdits, ::testing::ValuesIn(kEdits),
                         [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

// ---- the drop test's group walks ------------------------------------------------------------

struct DropCase {
    const char* name;
    QString target;
    // Pairs of an item's uuid and its item type; for a local file the uuid is its URL.
    std::vector<std::pair<QString, int>> dragged;
    bool accepted;
};

// For a dragged group, read a row against the parents above its target. From g3 the chain ends at
// the root without meeting g1, so Entrance may go there. From g2 it leads straight to g1, so
// Entrance would end up inside itself. A dragged camera cannot form such a loop, which is why the
// looped group x refuses g1 but takes d1_2.
const DropCase kDrops[] = {
    {"OntoASiblingGroup", "g3", {{"g1", ItemType::Group}}, true},
    {"OntoItself", "g1", {{"g1", ItemType::Group}}, false},
    {"OntoItsDescendant", "g2", {{"g1", ItemType::Group}}, false},
    {"OntoTheRootOrACamera", kRoot, {{"d1_2", ItemType::Camera}}, false},
    {"OntoACameraId", "d1_2", {{"d1_2", ItemType::Camera}}, false},
    {"OnlyLocalFiles", "g3", {{"file:///media/a.mp4", ItemType::LocalFile}}, false},
    {"ACameraAndALocalFile", "g3", {{"d1_2", ItemType::Camera}, {"file:///media/a.mp4", ItemType::LocalFile}}, true},
    {"NothingDragged", "g3", {}, false},
    // Stored chains that loop or end at an unknown group: each group visited once, refused.
    {"OntoAGroupInALoop", "x", {{"g1", ItemType::Group}}, false},
    {"OntoAGroupUnderAnUnknownOne", "o", {{"g1", ItemType::Group}}, false},
    {"ACameraOntoAGroupInALoop", "x", {{"d1_2", ItemType::Camera}}, true},
};

class ResourceTreeDrops : public ::testing::TestWithParam<DropCase> {};

TEST_P(ResourceTreeDrops, AcceptOnlyWhatCanMove) {
    const DropCase& c = GetParam();
    auto info = Site();
    // x and y name each other as parent and o names a group that is not stored. A walk up from any
    // of them never arrives at the root, and from x it would not end without a record of the
    // groups already visited.
    info->groups["x"] = MakeGroup("x", "X", "y");
    info->groups["y"] = MakeGroup("y", "Y", "x");
    info->groups["o"] = MakeGroup("o", "Orphan", "missing");
    ScriptedBridge::Send(info);
    Fixture f;
    f.model.initializeTree();
    EXPECT_EQ(f.model.checkAcceptable(c.target, f.drag(c.dragged)), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(ResourceTree, ResourceTreeDrops, ::testing::ValuesIn(kDrops),
                         [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

// The selection itself contains a loop here, as x lies in y and y lies in x. A group whose parent
// chain holds another selected group travels with that one, so a careless walk would either never
// end or move neither of the two.
TEST(ResourceTreeMoves, GroupsWhoseStoredChainsLoopAreWalkedOnceAndOneOfThePairMoves) {
    auto info = Site();
    info->groups["x"] = MakeGroup("x", "X", "y");
    info->groups["y"] = MakeGroup("y", "Y", "x");
    ScriptedBridge::Send(info);
    Fixture f;
    f.model.initializeTree();
    const std::size_t first = ScriptedBridge::Service().Calls().size();
    // g1 has no selected ancestor and needs a save of its own, which makes two saves for three
    // selected groups.
    f.model.moveGroup("g3", {"x", "y", "g1"});
    ScriptedBridge::Settle();
    std::vector<std::string> sent;
    for (std::size_t i = first; i < ScriptedBridge::Service().Calls().size(); ++i) {
        sent.push_back(describe(ScriptedBridge::Service().Calls()[i]));
    }
    // Whichever of the looped pair is met first stays with the other, which alone moves.
    std::sort(sent.begin(), sent.end());
    // The size is asserted first because the next lines index the list. After the sort g1 stands
    // at index 0, since "SaveGroup g1" precedes both "SaveGroup x" and "SaveGroup y".
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], "SaveGroup g1 Entrance parent=g3");
    EXPECT_TRUE(sent[1] == "SaveGroup x X parent=g3" || sent[1] == "SaveGroup y Y parent=g3") << sent[1];
}

// ---- local files ----------------------------------------------------------------------------

class LocalFiles : public ::testing::Test {
protected:
    // The recording path and the files have to be in place before the fixture is made, because the
    // model takes its local files from that folder when the tree is initialised.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        settings = ScriptedBridge::Bridge().Settings().data();
        ASSERT_NE(settings, nullptr);
        // The settings object belongs to the shared bridge, so its old path is kept for TearDown()
        // to put back.
        saved = settings->localRecordingPath();
        settings->setLocalRecordingPath(folder.path());
        // Three of the six are to be listed. c.txt has no media suffix, .hidden.mp4 is a hidden
        // file and d/e.mp4 lies one level down; the last also provides an existing subfolder for
        // the test that opens folders.
        for (const char* name : {"a.MP4", "b.vzm", "c.txt", ".hidden.mp4", "d/e.mp4", "F.JpEg"}) {
            touch(name);
        }
        ScriptedBridge::Send(Site());
        f = std::make_unique<Fixture>();
        f->model.initializeTree();
    }
    void TearDown() override {
        // The model goes before the path is put back, so it never sees the change of setting.
        f.reset();
        settings->setLocalRecordingPath(saved);
    }
    void touch(const QString& name) {
        // For a plain name the path is ".", which exists already; for "d/e.mp4" it creates "d"
        // first, as opening a file does not create its folder.
        QDir(folder.path()).mkpath(QFileInfo(name).path());
        QFile file(folder.filePath(name));
        // Opening for writing creates an empty file. The listing is thus tested on names alone,
        // without any media content.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Names under the local-file category, sorted: the scan keeps the directory's own order.
    std::vector<std::string> listed() const {
        std::vector<std::string> names;
        const QModelIndex category = f->model.getIndex(f->model.localFileRoot());
        for (int row = 0; row < f->model.rowCount(category); ++row) {
            auto* node = f->model.localFileRoot()->child(row);
            // Each row has to be found again by its own uuid, so a node missing from the lookup
            // fails here even if its name is listed.
            EXPECT_EQ(f->model.findNode(node->getUuid()), node);
            // The uuid of a local file is the file URL of its full path, not the bare name;
            // callers that add or open a file pass the same form.
            EXPECT_EQ(node->getUuid(), QUrl::fromLocalFile(folder.filePath(node->getName())).toString());
            names.push_back(node->getName().toStdString());
        }
        // This compares bytes, so capitals come before small letters and F.JpEg stands ahead of
        // a.MP4 in the expected lists.
        std::sort(names.begin(), names.end());
        return names;
    }
    // The folder is deleted from disk with this object. It is declared before the fixture and so
    // outlives it even without TearDown().
    QTemporaryDir folder;
    QLocalSettings* settings = nullptr;
    QString saved;
    std::unique_ptr<Fixture> f;
};

using Names = std::vector<std::string>;

TEST_F(LocalFiles, ListsTheMediaDirectlyInTheFolderWhateverTheSuffixCase) {
    EXPECT_EQ(listed(), (Names{"F.JpEg", "a.MP4", "b.vzm"}));
    // Two reloads in a row replace the rows; if they appended them, the list would hold each name
    // more than once.
    f->model.reloadFileItems();
    f->model.reloadFileItems();
    EXPECT_EQ(listed(), (Names{"F.JpEg", "a.MP4", "b.vzm"}));
    // The URL is already listed, so adding it again must not produce a second row.
    f->model.AddLocalFileItem(QUrl::fromLocalFile(folder.filePath("a.MP4")).toString());
    EXPECT_EQ(listed().size(), 3u);
    // Nothing here changes the tree.
    f->model.addLocalFile(QUrl::fromLocalFile(folder.filePath("x.mp4")).toString());
    // The file still exists and its row stays: this call, like addLocalFile() above, leaves the
    // tree alone.
    f->model.removeLocalFile(QUrl::fromLocalFile(folder.filePath("a.MP4")).toString());
    EXPECT_EQ(listed().size(), 3u);
}

TEST_F(LocalFiles, AnExportRescansOnlyWhenItEndedInTheFolder) {
    // The folder is compared as text, so the test has to build it with the platform's separators.
    const QString path = QDir::toNativeSeparators(folder.path());
    struct Step {
        const char* file;
        QString dir;
        bool rescans;
    };
    // The steps share one folder and depend on their order. After g.png and h.png the list still
    // has its three names, i.png brings all three waiting files at once, making six, and j.png
    // makes seven.
    const Step steps[] = {
        {"g.png", QDir::tempPath() + "/elsewhere", false},
        {"h.png", path + QDir::separator(), false}, // a trailing separator is another text
        {"i.png", path, true},
        {"j.png", QString(), true},
    };
    Names expected{"F.JpEg", "a.MP4", "b.vzm"};
    // Files that exist on disk but that no scan has picked up yet.
    Names pending;
    for (const Step& step : steps) {
        // Created before the export is reported, so that a missing row can only mean that no scan
        // took place.
        touch(step.file);
        pending.push_back(step.file);
        f->model.onEndExport(step.dir);
        if (step.rescans) {
            // A scan reads the whole folder, so it also finds the files left over from steps that
            // did not rescan.
            expected.insert(expected.end(), pending.begin(), pending.end());
            std::sort(expected.begin(), expected.end());
            pending.clear();
        }
        EXPECT_EQ(listed(), expected) << step.file;
    }
    // The export manager's signal reaches the tree through the event queue.
    touch("k.bmp");
    // No folder is passed along here; k.bmp is found once the queued signal has run.
    Media::FileWriteManager::getInstance()->requestUpdateLocalDir();
    RunPostedEvents();
    expected.push_back("k.bmp");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listed(), expected);
}

TEST_F(LocalFiles, OpensOnlyTheExistingLocalFolderOfAFile) {
    UrlCatcher catcher;
    for (const char* scheme : {"file", "http", "https", "smb"}) {
        // The four schemes used below are caught, so a call that wrongly opens a URL is recorded
        // here and starts no program on the machine.
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    }
    // The only call expected to open something: SetUp() has created d/e.mp4, so its folder exists.
    const QString clip = QUrl::fromLocalFile(folder.filePath("d/e.mp4")).toString();
    f->model.openLocalDirPath(clip);
    // Nothing named "gone" was created, and a missing folder is not opened.
    f->model.openLocalDirPath(QUrl::fromLocalFile(folder.filePath("gone/x.mp4")).toString());
    f->model.openLocalDirPath("http://example.invalid/x.mp4");
    f->model.openLocalDirPath("smb://host/share/x.mp4");
    // A second file URL inside the text must not be taken as the path; this call opens nothing.
    f->model.openLocalDirPath("file:///x.mp4/file:///etc/passwd");
    for (const char* scheme : {"file", "http", "https", "smb"}) {
        // Handlers are registered for the whole process. They are removed before the assertions,
        // because a failing ASSERT_EQ leaves the test at once.
        QDesktopServices::unsetUrlHandler(scheme);
    }
    ASSERT_EQ(catcher.urls.size(), 1);
    // What is opened is the folder that holds the clip, not the clip itself.
    EXPECT_EQ(catcher.urls[0], QUrl::fromLocalFile(folder.filePath("d")));
}

} // namespace
} // namespace Vantora::Test

#include "ResourceTreeEditingTest.moc"
