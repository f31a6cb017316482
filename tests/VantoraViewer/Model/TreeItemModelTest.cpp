// Tree nodes and payloads: the bounds of the row operations, deferred payload deletion, and
// setters that always emit; the base model's one role.
#include "ModelTestSupport.h"

#include "Model/BaseTreeItemInfo.h"
#include "Model/DeviceTreeItemInfo.h"
#include "Model/ResourceTreeModel.h"
#include "Model/TreeItemModel.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Vantora::Test {
namespace {

using ItemType = VantoraViewerDefine::VantoraItemType;

// The result is a bare pointer: the TreeItemModel it is handed to takes it over and later has it
// deleted through the event loop, so a test must not delete it as well.
BaseTreeItemInfo* payload(const QString& name) {
    auto* info = new BaseTreeItemInfo();
    info->setDisplayName(name);
    return info;
}

// A parent with children "a", "b", "c".
struct ThreeChildren {
    ThreeChildren() {
        for (const char* name : {"a", "b", "c"}) {
            // The constructor argument only sets the back pointer; it is appendChild that lists
            // the node. The bounds test relies on this: its extra node names the same parent, yet
            // names() leaves it out until insertChild succeeds.
            parent.appendChild(new TreeItemModel(payload(name), &parent));
        }
    }
    // Joins the names in row order. As each name is one letter, a single string shows both which
    // children are left and their order.
    std::string names() const {
        std::string text;
        for (TreeItemModel* child : parent.children()) {
            text += child->getName().toStdString();
        }
        return text;
    }
    // Initialized before the constructor body runs, so the children can be given its address. They
    // keep that address, so the struct must stay where it was built.
    TreeItemModel parent{payload("p"), nullptr};
};

TEST(TreeItemInfo, StartsAsANormalMainRootAndItsSettersEmitEvenWhenUnchanged) {
    DeviceTreeItemInfo info;
    EXPECT_EQ(info.itemType(), ItemType::MainRoot);
    EXPECT_EQ(info.itemStatus(), VantoraViewerDefine::VantoraItemStatus::Normal);
    QSignalSpy status(&info, &BaseTreeItemInfo::itemStatusChanged);
    QSignalSpy name(&info, &BaseTreeItemInfo::displayNameChanged);
    info.setItemStatus(1);
    // The repeated value is the point: a setter that compared first would leave the spy at 1
    // instead of 2.
    info.setItemStatus(1);
    info.setDisplayName("x");
    info.setDisplayName("x");
    // Asserted, not expected, because the next line reads the second entry of the spy.
    ASSERT_EQ(status.count(), 2);
    EXPECT_EQ(status.at(1).at(0).toInt(), 1);
    ASSERT_EQ(name.count(), 2);
    EXPECT_EQ(name.at(1).at(0).toString(), "x");
    // QML reads the payload's fields by name.
    info.setChannelNumber(3);
    EXPECT_EQ(info.property("channelNumber").toInt(), 3);
    EXPECT_EQ(info.property("displayName").toString(), "x");
}

// One call on a fresh a, b, c tree. Rows 0 to 2 can be removed, while insert also takes 3, which
// appends: "abcx".
struct BoundCase {
    const char* operation;
    int row;
    bool result;
    const char* names; // the children afterwards
};

TEST(TreeItemModel, RowOperationsKeepTheirBounds) {
    const BoundCase cases[] = {
        {"remove", -1, false, "abc"}, {"remove", 3, false, "abc"}, {"remove", 2, true, "ab"},
        {"remove", 0, true, "bc"},    {"unlink", -1, false, "abc"}, {"unlink", 4, false, "abc"},
        {"unlink", 3, true, "abc"},   {"unlink", 1, true, "ac"},    {"insert", -1, false, "abc"},
        {"insert", 4, false, "abc"},  {"insert", 3, true, "abcx"},  {"insert", 0, true, "xabc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " " + std::to_string(c.row));
        ThreeChildren tree;
        // Fetched before the call, since the parent no longer lists the node afterwards. Unlinking
        // row 3 returns true with no child there, so the pointer stays null and the detached-node
        // checks are passed over. After a remove the pointer dangles and is not used.
        TreeItemModel* unlinked = c.row >= 0 && c.row < 3 ? tree.parent.child(c.row) : nullptr;
        auto extra = std::make_unique<TreeItemModel>(payload("x"), &tree.parent);
        bool result = false;
        if (std::string(c.operation) == "remove") {
            result = tree.parent.removeChild(c.row);
        } else if (std::string(c.operation) == "unlink") {
            result = tree.parent.unlinkChild(c.row);
        } else {
            result = tree.parent.insertChild(c.row, extra.get());
            // A successful insert hands the node to the tree, so the unique_ptr must let go or it
            // would be deleted twice. For the refused rows -1 and 4 it keeps the node and frees it
            // at the end of the round.
            if (result) {
                extra.release();
            }
        }
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(tree.names(), c.names);
        if (std::string(c.operation) == "unlink" && result && unlinked) {
            // Detached, not deleted: it still names its old parent, which no longer lists it.
            EXPECT_EQ(unlinked->parentItem(), &tree.parent);
            // The row is looked up in the parent's list, so a node missing from it gives -1. A
            // node without a parent gives 0 instead, as checked below.
            EXPECT_EQ(unlinked->row(), -1);
            // Nobody owns an unlinked node any more, so the test has to free it.
            delete unlinked;
        }
    }
    ThreeChildren tree;
    EXPECT_EQ(tree.parent.row(), 0);
    EXPECT_EQ(tree.parent.child(2)->row(), 2);
    EXPECT_EQ(tree.parent.indexOfChild(tree.parent.child(1)), 1);
    tree.parent.removeAllChild();
    EXPECT_EQ(tree.parent.childCount(), 0);
    // The removed nodes leave payload deletions queued; running them here keeps them out of the
    // next test.
    RunPostedEvents();
}

TEST(TreeItemModel, DeletingANodeDefersTheDeletionOfEveryPayloadBelowIt) {
    // A QPointer turns null when its object is destroyed, so the test can watch the payloads
    // without owning them.
    std::vector<QPointer<BaseTreeItemInfo>> payloads;
    auto make = [&](TreeItemModel* parent) {
        auto* info = payload("n");
        payloads.emplace_back(info);
        auto* node = new TreeItemModel(info, parent);
        if (parent) {
            parent->appendChild(node);
        }
        return node;
    };
    TreeItemModel* top = make(nullptr);
    TreeItemModel* level1 = make(top);
    make(level1);
    // The inner call runs first and becomes the parent. The result is top, level1, then a leaf and
    // a node with a leaf of its own: five payloads on four levels, so the deletion has to recurse.
    make(make(level1));
    delete top;
    for (const auto& info : payloads) {
        EXPECT_FALSE(info.isNull()); // a view may still read it while its row goes
    }
    RunPostedEvents();
    for (const auto& info : payloads) {
        EXPECT_TRUE(info.isNull());
    }
    // A node without payload skips the deferred deletion.
    delete new TreeItemModel(nullptr, nullptr);
}

TEST(BaseTreeModel, OnlyRole257GivesThePayloadAndTopRowsHaveNoParent) {
    ResourceTreeModel model;
    // In Fatal mode a broken model rule ends the process instead of failing one test. Being
    // declared after the model, the tester is destroyed before it.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.roleNames(), (QHash<int, QByteArray>{{257, "display"}}));
    ASSERT_EQ(model.rowCount(), 2);
    const QModelIndex resources = model.index(0, 0);
    // The role is called "display" for QML, but its number is 257, so Qt's own DisplayRole gets an
    // invalid variant.
    EXPECT_FALSE(model.data(resources, Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.data(resources, Qt::DecorationRole).isValid());
    auto* info = qobject_cast<BaseTreeItemInfo*>(model.data(resources, 257).value<QObject*>());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->uuid(), ResourceTreeModel::kEmptyUuid);
    EXPECT_FALSE(model.parent(resources).isValid());
    EXPECT_FALSE(model.index(0, 1).isValid());
    EXPECT_EQ(model.columnCount(), 1);
    // The hidden root is represented by the invalid index, which is also why the parent of a top
    // row is invalid.
    EXPECT_FALSE(model.getIndex(model.rootItem()).isValid());
    const QModelIndex local = model.getIndex(model.localFileRoot());
    EXPECT_EQ(local.row(), 1);
    EXPECT_EQ(local.model(), &model);
    EXPECT_EQ(model.flags(QModelIndex()), Qt::NoItemFlags);
    EXPECT_TRUE(model.flags(local) & Qt::ItemIsEnabled);
}

} // namespace
} // namespace Vantora::Test
