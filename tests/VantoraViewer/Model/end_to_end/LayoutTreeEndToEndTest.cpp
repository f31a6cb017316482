// The layout tree and the resource tree's edits over the process-wide bridge on the real
// service, with the recorder simulator as the device: a new layout takes a dropped camera
// and shows it once the service's events come back, a camera dropped on a new group lands
// there, and a user without administrator rights is refused a group edit and the removal of
// another user's layout, the trees unchanged.
#include "RecorderBridgeTest.h"
#include "ModelTestSupport.h"
#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"

#include "Model/LayoutTreeModel.h"
#include "Model/ResourceTreeModel.h"
#include "Model/TreeProxyModel.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "ViewModel/DragItemListModel.h"

#include "ServiceEvents.h"
#include "ServiceRequests.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace Vantora::Test {
namespace {

using namespace Vantora::Core;
using namespace std::chrono_literals;
using ItemType = VantoraViewerDefine::VantoraItemType;

class LayoutTreeEndToEnd : public RecorderBridgeTest {
protected:
    void SetUp() override {
        RecorderBridgeTest::SetUp();
    }
    void TearDown() override {
        // Testers go first, then the proxies, then their sources. The queued payload deletions are
        // run while the bridge still stands, and only then does the base class take its part down.
        for (auto& tester : m_testers) {
            tester.reset();
        }
        m_layoutProxy.reset();
        m_resourceProxy.reset();
        m_layouts.reset();
        m_resources.reset();
        RunPostedEvents();
        RecorderBridgeTest::TearDown();
    }

    // Both trees go back to their categories at the login's reply; the full information
    // fills them again.
    ErrorCode LogIn(const std::string& id, const std::string& password) {
        return m_session.LogIn(id, password, BridgeSession::kReplyBound, [this] {
            // The first login happens before MakeModels, when there are no trees to clear. The
            // models are created together, so testing one pointer is enough.
            if (m_layouts) {
                m_layouts->clear();
                m_resources->clear();
            }
        });
    }

    // Call it once the device's channels are known, because initializeTree fills the trees from
    // what the bridge holds at that moment. No test reads the proxies; they are there so that
    // their testers check each change as it passes through filter and sort.
    void MakeModels() {
        m_layouts = std::make_unique<LayoutTreeModel>();
        m_resources = std::make_unique<ResourceTreeModel>();
        m_layoutProxy = std::make_unique<TreeProxyModel>();
        m_resourceProxy = std::make_unique<TreeProxyModel>();
        m_layoutProxy->setSourceModel(m_layouts.get());
        m_resourceProxy->setSourceModel(m_resources.get());
        m_layoutProxy->doSort(Qt::AscendingOrder);
        m_resourceProxy->doSort(Qt::AscendingOrder);
        const auto mode = QAbstractItemModelTester::FailureReportingMode::Fatal;
        m_testers[0] = std::make_unique<QAbstractItemModelTester>(m_layouts.get(), mode);
        m_testers[1] = std::make_unique<QAbstractItemModelTester>(m_resources.get(), mode);
        m_testers[2] = std::make_unique<QAbstractItemModelTester>(m_layoutProxy.get(), mode);
        m_testers[3] = std::make_unique<QAbstractItemModelTester>(m_resourceProxy.get(), mode);
        m_layouts->initializeTree();
        m_resources->initializeTree();
    }

    // Proxies are declared after their sources and testers after both, so default destruction
    // would also run in the right order.
    std::unique_ptr<LayoutTreeModel> m_layouts;
    std::unique_ptr<ResourceTreeModel> m_resources;
    std::unique_ptr<TreeProxyModel> m_layoutProxy;
    std::unique_ptr<TreeProxyModel> m_resourceProxy;
    std::unique_ptr<QAbstractItemModelTester> m_testers[4];
    // Parent of the drag lists, so any still left are freed with the fixture.
    QObject m_owner;
};

// The steps build on each other: the administrator registers the recorder and makes the layout and
// the group, and these are then the things the second user tries to change. Edits go through the
// models, while the results are read from both the trees and the bridge's database.
TEST_F(LayoutTreeEndToEnd, EditsAreStoredAndShownOnceTheirEventsArriveAndOnlyTheServiceDecidesRights) {
    ASSERT_EQ(m_session.Ask(&ICoreService::SetupService, RecorderSimSetup::SetupRequest()), NoError);
    ASSERT_EQ(LogIn(RecorderSimSetup::kAdminID, RecorderSimSetup::kAdminPassword), NoError);
    auto add = RecorderSimSetup::AddRecorderRequest(m_recorder);
    ASSERT_EQ(m_session.Ask(&ICoreService::AddDevice, add), NoError);
    const std::string deviceID = add->deviceID;
    const QString front = QString::fromStdString(deviceID + "_1");
    const QString back = QString::fromStdString(deviceID + "_2");
    // Both channels are needed below, so the test waits until the second one has a status rather
    // than relying on the answer to AddDevice.
    ASSERT_TRUE(WaitPumping(
        [&] {
            Device::ChannelStatus status;
            return m_bridge->DB()->FindChannelStatus(deviceID, "2", status);
        },
        60s));
    MakeModels();
    ASSERT_NE(m_resources->findNode(front), nullptr) << DumpTree(*m_resources);

    // A new layout: its row comes with the save event.
    QSignalSpy added(m_layouts.get(), &LayoutTreeModel::layoutAdded);
    m_layouts->makeNewLayout();
    ASSERT_TRUE(WaitPumping([&] { return added.count() == 1; }, 30s));
    ASSERT_EQ(m_layouts->layoutRoot()->childCount(), 1);
    const QString layoutID = m_layouts->layoutRoot()->child(0)->getUuid();
    LayoutTreeItemInfo* layout = m_layouts->getLayoutItemInfo(layoutID);
    ASSERT_NE(layout, nullptr);

    // A camera dropped on it, twice in one drag: stored once, its row shown after the event.
    auto* dragged = new DragItemListModel(&m_owner);
    dragged->append(front, ItemType::Camera);
    dragged->append(front, ItemType::Camera);
    m_layouts->dropSource(layoutID, dragged);
    // This holds because no events have been pumped since the drop. A wait placed before it would
    // let the save event in and the row appear.
    EXPECT_EQ(m_layouts->layoutRoot()->child(0)->childCount(), 0); // only asked so far
    ASSERT_TRUE(WaitPumping([&] { return m_layouts->layoutRoot()->child(0)->childCount() == 1; }, 30s))
        << DumpTree(*m_layouts);
    Layout stored;
    // The database is checked as well as the tree, to show that the doubled camera was dropped
    // from the stored layout and not merely hidden. A camera's key is device id, underscore,
    // channel id.
    ASSERT_TRUE(m_bridge->DB()->FindLayout(layoutID.toStdString(), stored));
    ASSERT_EQ(stored.layoutItems.size(), 1u);
    EXPECT_EQ(stored.layoutItems[0].deviceID + "_" + stored.layoutItems[0].channelID, front.toStdString());
    // The payload pointer was fetched before the drop, so this also requires the save event to
    // update the layout in place.
    EXPECT_TRUE(layout->saveStatus());
    EXPECT_EQ(m_layouts->layoutRoot()->child(0)->child(0)->getUuid(), front);

    // A new group, then a camera dropped on it.
    m_resources->addGroup(m_resources->getIndex(m_resources->resourceRoot()), "New group");
    TreeItemModel* group = nullptr;
    ASSERT_TRUE(WaitPumping(
        [&] {
            // The test gets no id back from addGroup, so it finds the row by its kind.
            for (TreeItemModel* child : m_resources->resourceRoot()->children()) {
                if (child->getItemType() == ItemType::Group) {
                    group = child;
                }
            }
            return group != nullptr;
        },
        30s));
    // The id is kept because the node pointer does not outlast the next login, which clears the
    // tree. Later steps look the group up by this id.
    const QString groupID = group->getUuid();
    auto* camera = new DragItemListModel(&m_owner);
    camera->append(back, ItemType::Camera);
    ASSERT_TRUE(m_resources->checkAcceptable(groupID, camera));
    m_resources->dropSource(m_resources->getIndex(group), groupID, camera);
    // Both nodes are looked up afresh at each try, so the check does not depend on pointers from
    // before the move.
    ASSERT_TRUE(WaitPumping([&] { return m_resources->findNode(back)->parentItem() == m_resources->findNode(groupID); },
                            30s))
        << DumpTree(*m_resources);

    // A user without administrator rights.
    auto viewers = std::make_shared<SaveUserGroupRequest>();
    viewers->userGroup.userGroupID = QCoreServiceManager::CreateNewUUidString();
    viewers->userGroup.name = "Viewers";
    viewers->userGroup.permission.playback = true;
    viewers->userGroup.accessAllResources = true;
    viewers->userGroup.resources = UserGroup::Resource{};
    ASSERT_EQ(m_session.Ask(&ICoreService::SaveUserGroup, viewers), NoError);
    auto viewer = std::make_shared<SaveUserRequest>();
    viewer->user.userID = QCoreServiceManager::CreateNewUUidString();
    viewer->user.loginID = "viewer";
    viewer->user.password = "Vi3wer!pass";
    viewer->user.name = "Viewer";
    // Type 2 is an ordinary user, for whom UserGroupModel reports isAdmin as false.
    viewer->user.userType = 2;
    viewer->user.userGroupID = viewers->userGroup.userGroupID;
    ASSERT_EQ(m_session.Ask(&ICoreService::SaveUser, viewer), NoError);

    m_bridge->Logout();
    ASSERT_EQ(LogIn("viewer", "Vi3wer!pass"), NoError);
    // The login's reply emptied the trees, so finding the nodes means the new full information has
    // filled them again. The login id is compared to make sure the bridge already answers for the
    // viewer.
    ASSERT_TRUE(WaitPumping(
        [&] {
            User user;
            m_bridge->DB()->GetLoginUser(user);
            return user.loginID == "viewer" && m_resources->findNode(groupID) && m_resources->findNode(back);
        },
        30s))
        << DumpTree(*m_resources);
    // Pending events are run before the dumps are taken; a late one would otherwise look like a
    // change caused by the refused edits.
    RunPostedEvents();
    const std::string resourcesBefore = DumpTree(*m_resources);
    const std::string layoutsBefore = DumpTree(*m_layouts);
    const std::size_t layoutCount = m_bridge->DB()->GetLayouts().size();

    // The trees would hide these edits; the service refuses them all the same.
    m_resources->changeDisplayName(groupID, ItemType::Group, "Renamed");
    // kEmptyUuid is the id of the resource root, so this asks to take the camera out of the group
    // and back to the top level.
    m_resources->moveGroup(ResourceTreeModel::kEmptyUuid, {back});
    m_resources->addGroup(m_resources->getIndex(m_resources->resourceRoot()), "Not mine");
    m_layouts->deleteItems(layoutID);
    // The model calls above return no outcome to the test, so the rename, the move and the
    // layout's removal are asked again through the session, where the error code can be compared.
    auto rename = std::make_shared<SaveGroupRequest>();
    // Starting from the stored group leaves the name as the only difference in the request.
    ASSERT_TRUE(m_bridge->DB()->FindGroup(groupID.toStdString(), rename->group));
    rename->group.name = "Renamed";
    EXPECT_EQ(m_session.Ask(&ICoreService::SaveGroup, rename), PermissionDenied);
    auto unmap = std::make_shared<RemoveGroupMappingRequest>();
    unmap->groupID = groupID.toStdString();
    unmap->itemIDs = {back.toStdString()};
    EXPECT_EQ(m_session.Ask(&ICoreService::RemoveGroupMapping, unmap), PermissionDenied);
    auto removal = std::make_shared<RemoveLayoutsRequest>();
    removal->layoutIDs = {layoutID.toStdString()};
    EXPECT_EQ(m_session.Ask(&ICoreService::RemoveLayouts, removal), PermissionDenied);
    // Lets any change already queued reach the trees before they are compared.
    RunPostedEvents();
    EXPECT_EQ(DumpTree(*m_resources), resourcesBefore);
    EXPECT_EQ(DumpTree(*m_layouts), layoutsBefore);
    // An unchanged tree does not prove an unchanged store, so the layouts in the database are
    // counted too.
    EXPECT_EQ(m_bridge->DB()->GetLayouts().size(), layoutCount);
}

} // namespace
} // namespace Vantora::Test
