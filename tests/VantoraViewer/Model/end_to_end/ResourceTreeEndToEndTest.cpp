// The resource tree and the permission model over the process-wide bridge on the real
// service, with the recorder simulator as the device: the administrator's login fills the
// tree, a mapping made through the service moves a camera, the simulator's end turns the
// cameras Abnormal, and a user without administrator rights is refused a group save. Its own
// executable: once released, the bridge's instance does not come back.
#include "RecorderBridgeTest.h"
#include "ModelTestSupport.h"
#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"

#include "Model/ResourceTreeModel.h"
#include "Model/TreeProxyModel.h"
#include "Model/UserGroupModel.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"

#include "ServiceEvents.h"
#include "ServiceRequests.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace Vantora::Test {
namespace {

using namespace Vantora::Core;
using namespace std::chrono_literals;

// Waits with the GUI thread's events running, so that queued replies and events arrive.
class TreeEndToEnd : public RecorderBridgeTest {
protected:
    void TearDown() override {
        m_testers[1].reset();
        m_testers[0].reset();
        m_proxy.reset();
        m_tree.reset();
        m_users.reset();
        RecorderBridgeTest::TearDown();
    }

    // Logs in as the window's owner does: at the reply the tree goes back to its category
    // nodes and the permission model announces the new user; the full information follows.
    ErrorCode LogIn(const std::string& id, const std::string& password) {
        return m_session.LogIn(id, password, BridgeSession::kReplyBound, [this] {
            if (m_tree) {
                m_tree->clear();
            }
            if (m_users) {
                m_users->loginCompleted();
            }
        });
    }

    void MakeModels() {
        m_tree = std::make_unique<ResourceTreeModel>();
        m_proxy = std::make_unique<TreeProxyModel>();
        m_proxy->setSourceModel(m_tree.get());
        m_proxy->doSort(Qt::AscendingOrder);
        m_testers[0] = std::make_unique<QAbstractItemModelTester>(m_tree.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        m_testers[1] = std::make_unique<QAbstractItemModelTester>(m_proxy.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        m_users = std::make_unique<UserGroupModel>();
    }

    int CamerasWithStatus(const std::string& deviceID, int status) const {
        int count = 0;
        for (int channel = 1; channel <= 4; ++channel) {
            TreeItemModel* node = m_tree->findNode(QString::fromStdString(deviceID + "_" + std::to_string(channel)));
            count += node && node->getTreeItemInfo()->itemStatus() == status ? 1 : 0;
        }
        return count;
    }

    std::unique_ptr<ResourceTreeModel> m_tree;
    std::unique_ptr<TreeProxyModel> m_proxy;
    std::unique_ptr<QAbstractItemModelTester> m_testers[2];
    std::unique_ptr<UserGroupModel> m_users;
};

TEST_F(TreeEndToEnd, AdminLoginFillsTheTreeMappingsMoveAndOnlyTheServiceDecidesRights) {
    using Status = VantoraViewerDefine::VantoraItemStatus;
    ASSERT_EQ(m_session.Ask(&ICoreService::SetupService, RecorderSimSetup::SetupRequest()), NoError);
    ASSERT_EQ(LogIn(RecorderSimSetup::kAdminID, RecorderSimSetup::kAdminPassword), NoError);
    auto add = RecorderSimSetup::AddRecorderRequest(m_recorder);
    ASSERT_EQ(m_session.Ask(&ICoreService::AddDevice, add), NoError);
    const std::string deviceID = add->deviceID;
    ASSERT_TRUE(WaitPumping(
        [&] {
            Device::DeviceStatus status;
            return m_bridge->DB()->FindDeviceStatus(deviceID, status) && status.status == Device::Connected;
        },
        60s));

    // A window open at login: the full information fills it.
    MakeModels();
    QSignalSpy admin(m_users.get(), &UserGroupModel::isAdminChanged);
    m_bridge->Logout();
    ASSERT_EQ(LogIn(RecorderSimSetup::kAdminID, RecorderSimSetup::kAdminPassword), NoError);
    ASSERT_TRUE(WaitPumping([&] { return CamerasWithStatus(deviceID, Status::Normal) == 4; }, 30s))
        << DumpTree(*m_tree);
    EXPECT_TRUE(m_users->isAdmin());
    // At the reply and at the full information; the user model takes the full information
    // through its own queued connection, which may come after the tree has filled.
    EXPECT_TRUE(WaitPumping([&] { return admin.count() >= 2; }, 30s)) << admin.count();
    for (int channel = 1; channel <= 4; ++channel) {
        auto* camera = qobject_cast<DeviceTreeItemInfo*>(
            m_tree->findNode(QString::fromStdString(deviceID + "_" + std::to_string(channel)))->getTreeItemInfo());
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->itemType(), VantoraViewerDefine::VantoraItemType::Camera);
        EXPECT_EQ(camera->channelNumber(), channel);
    }

    // A new group, then one camera mapped into it through the service.
    auto group = std::make_shared<SaveGroupRequest>();
    group->group = MakeGroup(QCoreServiceManager::CreateNewUUidString(), "Moved", kNil);
    ASSERT_EQ(m_session.Ask(&ICoreService::SaveGroup, group), NoError);
    const QString groupID = QString::fromStdString(group->group.groupID);
    ASSERT_TRUE(WaitPumping([&] { return m_tree->findNode(groupID) != nullptr; }, 30s));
    auto mapping = std::make_shared<AddGroupMappingRequest>();
    mapping->groupID = group->group.groupID;
    mapping->items = {{deviceID + "_1", Group::CameraChannel}};
    ASSERT_EQ(m_session.Ask(&ICoreService::AddGroupMapping, mapping), NoError);
    ASSERT_TRUE(WaitPumping(
        [&] {
            TreeItemModel* camera = m_tree->findNode(QString::fromStdString(deviceID + "_1"));
            return camera && camera->parentItem() == m_tree->findNode(groupID);
        },
        30s))
        << DumpTree(*m_tree);

    // A user without administrator rights, made by the administrator.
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
    viewer->user.userType = 2;
    viewer->user.userGroupID = viewers->userGroup.userGroupID;
    ASSERT_EQ(m_session.Ask(&ICoreService::SaveUser, viewer), NoError);

    // The recorder goes away: its cameras turn Abnormal.
    m_recorder.Stop();
    ASSERT_TRUE(WaitPumping([&] { return CamerasWithStatus(deviceID, Status::Abnormal) == 4; }, 90s))
        << DumpTree(*m_tree);

    m_bridge->Logout();
    ASSERT_EQ(LogIn("viewer", "Vi3wer!pass"), NoError);
    ASSERT_TRUE(WaitPumping(
        [&] {
            User user;
            m_bridge->DB()->GetLoginUser(user);
            return user.loginID == "viewer" && m_tree->findNode(groupID) != nullptr;
        },
        30s))
        << DumpTree(*m_tree);
    EXPECT_EQ(m_users->userId().toStdString(), "viewer");
    EXPECT_FALSE(m_users->isAdmin());
    EXPECT_TRUE(m_users->playback());
    // The screens would hide the editing; the service refuses it all the same.
    const std::string before = DumpTree(*m_tree);
    auto refused = std::make_shared<SaveGroupRequest>();
    refused->group = MakeGroup(QCoreServiceManager::CreateNewUUidString(), "Not mine", kNil);
    EXPECT_EQ(m_session.Ask(&ICoreService::SaveGroup, refused), PermissionDenied);
    auto rename = std::make_shared<SaveGroupRequest>();
    rename->group = MakeGroup(group->group.groupID, "Renamed", kNil);
    EXPECT_EQ(m_session.Ask(&ICoreService::SaveGroup, rename), PermissionDenied);
    RunPostedEvents();
    EXPECT_EQ(DumpTree(*m_tree), before);
    EXPECT_EQ(m_tree->findNode(QString::fromStdString(refused->group.groupID)), nullptr);
}

} // namespace
} // namespace Vantora::Test
