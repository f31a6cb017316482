// The group tree's two rules, held once for every tree that shows groups: no group is ever
// placed below itself, and a key has one node that mappings move from wherever it sits. One
// table over a bare model that builds through the builder alone.
#include "DeviceTreeTestSupport.h"

#include "Model/GroupTreeBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace Vantora::Test {
namespace {

using namespace Vantora::Core;
using ItemType = VantoraViewerDefine::VantoraItemType;
using ItemStatus = VantoraViewerDefine::VantoraItemStatus;

// A category root under an invisible top node, and nothing of its own beyond the builder.
class GroupTree : public BaseTreeModel {
public:
    GroupTree()
        : m_builder(*this, m_index, m_category, "GroupTree", {nullptr, "[GroupTree] "},
                    {[this] { ++renames; }, [](const GroupTreeBuilder::Channel&) {}}) {
        m_roleNames[kDisplayRole] = "display";
        const QString nil = QString::fromStdString(kNil);
        m_rootItem = new TreeItemModel(
            TreeRecords::makeItemInfo(this, "top", ItemType::MainRoot, ItemStatus::Normal, "Top"), nullptr);
        m_category = new TreeItemModel(
            TreeRecords::makeItemInfo(this, nil, ItemType::ResourceRoot, ItemStatus::Normal, "Root"), m_rootItem);
        m_rootItem->appendChild(m_category);
        m_index.insert(nil, m_category);
    }
    GroupTreeBuilder& builder() { return m_builder; }
    int renames = 0;

private:
    QMap<QString, TreeItemModel*> m_index;
    TreeItemModel* m_category = nullptr;
    GroupTreeBuilder m_builder;
};

// A > B > C; X <-> Y and S under itself loop; O's parent is unknown, K sits under O.
// d1: channel 1 filed in B, channel 2 unmapped.
GroupTreeBuilder::Groups Groups() {
    return {{"a", MakeGroup("a", "A")},      {"b", MakeGroup("b", "B", "a")},       {"c", MakeGroup("c", "C", "b")},
            {"x", MakeGroup("x", "X", "y")}, {"y", MakeGroup("y", "Y", "x")},       {"s", MakeGroup("s", "S", "s")},
            {"o", MakeGroup("o", "O", "gone")}, {"k", MakeGroup("k", "K", "o")}};
}

const std::string kRoot = "ResourceRoot Root Normal " + kNil + "\n";
const std::string kFilled = kRoot +
                            "  Group A Normal a\n"
                            "    Group B Normal b\n"
                            "      Group C Normal c\n"
                            "      Camera One Normal d1_1\n"
                            "  Camera Two Normal d1_2\n";

template <typename Event, typename Fill>
void send(GroupTreeBuilder& builder, Fill fill) {
    Event event;
    fill(event);
    ASSERT_TRUE(builder.handleEvent(event));
}

void addMapping(GroupTreeBuilder& builder, const std::string& group, const std::vector<std::string>& items) {
    send<AddGroupMappingEvent>(builder, [&](AddGroupMappingEvent& e) {
        e.groupID = group;
        for (const auto& id : items) {
            e.items.push_back({id, Group::CameraChannel});
        }
    });
}

void removeMapping(GroupTreeBuilder& builder, const std::string& group, const std::vector<std::string>& items) {
    send<RemoveGroupMappingEvent>(builder, [&](RemoveGroupMappingEvent& e) {
        e.groupID = group;
        e.itemIDs = items;
    });
}

struct RuleCase {
    const char* name;
    std::function<void(GroupTreeBuilder&)> steps;
    std::string expected;
    int renames = 0;
};

const RuleCase kCases[] = {
    {"ChainsThatLoopOrEndUnknownAddNothing",
     [](GroupTreeBuilder& b) {
         const auto groups = Groups();
         EXPECT_EQ(b.addGroup(MakeGroup("u", "UnderLoop", "x"), groups), nullptr);
         EXPECT_EQ(b.addGroup(groups.at("k"), groups), nullptr);
         EXPECT_EQ(b.addGroup(groups.at("c"), groups), b.findNode("c"));
     },
     kFilled},
    {"AGroupIsNeverMovedBelowItself",
     [](GroupTreeBuilder& b) {
         b.updateGroup(MakeGroup("a", "A", "c"));      // into its own subtree
         b.updateGroup(MakeGroup("b", "B", "b"));      // under itself
         b.updateGroup(MakeGroup("b", "B", "nowhere")); // unknown parent
         b.updateGroup(MakeGroup("c", "C"));           // a real move, to the top
     },
     kRoot +
         "  Group A Normal a\n"
         "    Group B Normal b\n"
         "      Camera One Normal d1_1\n"
         "  Camera Two Normal d1_2\n"
         "  Group C Normal c\n"},
    {"AMappingMovesAnItemFromWhereverItSits",
     [](GroupTreeBuilder& b) {
         addMapping(b, "c", {"d1_1", "d1_2"}); // from group B and from the top
         addMapping(b, "a", {"d1_1"});         // and on again
     },
     kRoot +
         "  Group A Normal a\n"
         "    Group B Normal b\n"
         "      Group C Normal c\n"
         "        Camera Two Normal d1_2\n"
         "    Camera One Normal d1_1\n"},
    {"RemovingOrUpdatingAMappingTouchesOnlyTheNamedGroup",
     [](GroupTreeBuilder& b) {
         removeMapping(b, "a", {"d1_1"}); // filed in B, not in A
         send<UpdateGroupMappingEvent>(b, [](UpdateGroupMappingEvent& e) {
             e.fromGroupID = "a";
             e.toGroupID = "c";
             e.itemIDs = {"d1_1"};
         });
         removeMapping(b, "b", {"d1_1"}); // back to the top, last
     },
     kRoot +
         "  Group A Normal a\n"
         "    Group B Normal b\n"
         "      Group C Normal c\n"
         "  Camera Two Normal d1_2\n"
         "  Camera One Normal d1_1\n"},
    {"ASaveThatMovesAndRenamesAtOnceDoesBoth",
     [](GroupTreeBuilder& b) { b.updateGroup(MakeGroup("c", "Cellar", "a")); },
     kRoot +
         "  Group A Normal a\n"
         "    Group B Normal b\n"
         "      Camera One Normal d1_1\n"
         "    Group Cellar Normal c\n"
         "  Camera Two Normal d1_2\n",
     1},
};

TEST(GroupTreeBuilder, NoGroupBelowItselfAndOneParentPerKey) {
    FullInfoEvent info;
    AddDevice(info, "d1", "10.0.0.1", 4, {{"1", "One", true, 4}, {"2", "Two", true, 2}});
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        GroupTree tree;
        TestedTree tested(&tree);
        tree.builder().fill(Groups(), info.devices, info.devicesStatus, {{"d1_1", "b"}});
        c.steps(tree.builder());
        EXPECT_EQ(DumpTreeWithKeys(tree), c.expected);
        EXPECT_EQ(tree.renames, c.renames);
        RunPostedEvents();
    }
}

// Removing d1 leaves the recorder "d1_a", whose channel keys share the prefix "d1_", and a
// mapping names the channel its key names.
TEST(GroupTreeBuilder, ADeviceIdHoldingUnderscoreKeepsItsOwnChannels) {
    FullInfoEvent info;
    AddDevice(info, "d1", "10.0.0.1", 4, {{"1", "One", true, 4}, {"2", "Two", true, 2}});
    AddDevice(info, "d1_a", "10.0.0.2", 4, {{"1", "Dock", true, 4}, {"12", "Pier", true, 4}});
    GroupTree tree;
    TestedTree tested(&tree);
    tree.builder().fill(Groups(), info.devices, info.devicesStatus, {{"d1_1", "b"}, {"d1_a_1", "c"}});
    send<RemoveDevicesEvent>(tree.builder(), [](RemoveDevicesEvent& e) { e.deviceIDs = {"d1"}; });
    addMapping(tree.builder(), "a", {"d1_a_12"});
    EXPECT_EQ(DumpTreeWithKeys(tree), kRoot +
                                          "  Group A Normal a\n"
                                          "    Group B Normal b\n"
                                          "      Group C Normal c\n"
                                          "        Camera Dock Normal d1_a_1\n"
                                          "    Camera Pier Normal d1_a_12\n");
    RunPostedEvents();
}

} // namespace
} // namespace Vantora::Test
