// The device trees over the process-wide bridge on the real service, with the recorder
// simulator registered through it: the device list tree and the physical pick list show it
// with all its channels, the selection tree under the group the service makes for it; its end
// turns the trees that follow status Abnormal, and its removal empties them. Its own
// executable: once released, the bridge's instance does not come back.
#include "RecorderBridgeTest.h"
#include "DeviceTreeTestSupport.h"
#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"

#include "ViewModel/DeviceSelectionTree/DeviceListTreeSourceModel.h"
#include "ViewModel/DeviceSelectionTree/DeviceSelectionTreeSourceModel.h"
#include "ViewModel/DeviceSelectionTree/DeviceTreeSourceModels.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"

#include "ServiceRequests.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace Vantora::Test {
namespace {

using namespace Vantora::Core;
using namespace std::chrono_literals;
using Status = VantoraViewerDefine::VantoraItemStatus;

class DeviceTreesEndToEnd : public RecorderBridgeTest {
protected:
    void SetUp() override {
        RecorderBridgeTest::SetUp();
    }
    void TearDown() override {
        m_tested.clear();
        m_list.reset();
        m_physical.reset();
        m_selection.reset();
        RecorderBridgeTest::TearDown();
    }

    template <typename Model>
    std::unique_ptr<Model> Tested() {
        auto model = std::make_unique<Model>();
        m_tested.push_back(std::make_unique<TestedTree>(model.get()));
        return model;
    }

    // How many of the device's channels the tree shows with that status.
    static int Channels(const DeviceTreeSourceModelBase& tree, const std::string& deviceID,
                        const std::vector<std::string>& channelIDs, int status) {
        int count = 0;
        for (const auto& channelID : channelIDs) {
            TreeItemModel* node = tree.findNode(QString::fromStdString(deviceID + "_" + channelID));
            count += node && node->getTreeItemInfo()->itemStatus() == status ? 1 : 0;
        }
        return count;
    }

    std::vector<std::unique_ptr<TestedTree>> m_tested;
    std::unique_ptr<DeviceListTreeSourceModel> m_list;
    std::unique_ptr<DevicePhysicalTreeSourceModel> m_physical;
    std::unique_ptr<DeviceSelectionTreeSourceModel> m_selection;
};

TEST_F(DeviceTreesEndToEnd, ARegisteredRecorderIsShownFollowedAndRemoved) {
    ASSERT_EQ(m_session.Ask(&ICoreService::SetupService, RecorderSimSetup::SetupRequest()), NoError);
    m_list = Tested<DeviceListTreeSourceModel>();
    m_physical = Tested<DevicePhysicalTreeSourceModel>();
    m_selection = Tested<DeviceSelectionTreeSourceModel>();
    ASSERT_EQ(m_session.LogIn(), NoError);
    m_list->readDevices();
    m_physical->readDevices(false);
    m_selection->initializeTree();

    auto add = RecorderSimSetup::AddRecorderRequest(m_recorder);
    ASSERT_EQ(m_session.Ask(&ICoreService::AddDevice, add), NoError);
    const std::string deviceID = add->deviceID;
    const QString id = QString::fromStdString(deviceID);
    Device::Device device;
    ASSERT_TRUE(WaitPumping([&] { return m_bridge->DB()->FindDevice(deviceID, device); }, 30s));
    std::vector<std::string> channelIDs;
    for (const auto& entry : device.channels) {
        channelIDs.push_back(entry.first);
    }
    ASSERT_FALSE(channelIDs.empty());
    const int all = static_cast<int>(channelIDs.size());

    // Shown with every channel where devices are listed, under its new group where groups are.
    ASSERT_TRUE(WaitPumping(
        [&] {
            TreeItemModel* listed = m_list->findNode(id);
            TreeItemModel* picked = m_physical->findNode(id);
            return listed && listed->childCount() == all && picked && picked->childCount() == all &&
                   Channels(*m_list, deviceID, channelIDs, Status::Normal) == all;
        },
        60s))
        << DumpTreeWithKeys(*m_list) << DumpTreeWithKeys(*m_physical);
    EXPECT_EQ(m_list->findNode(id)->getName(),
              QString::fromStdString(device.name + " (" + device.connectInfo.host + ")"));
    EXPECT_EQ(m_physical->findNode(id)->getName(),
              QString::fromStdString(device.model + "(" + device.connectInfo.host + ")"));
    const auto inItsGroup = [&] {
        for (const auto& channelID : channelIDs) {
            TreeItemModel* node = m_selection->findNode(QString::fromStdString(deviceID + "_" + channelID));
            if (!node || node->parentItem()->getItemType() != VantoraViewerDefine::VantoraItemType::Group ||
                node->parentItem()->getName() != QString::fromStdString("Group_" + device.model)) {
                return false;
            }
        }
        return true;
    };
    ASSERT_TRUE(WaitPumping(inItsGroup, 30s)) << DumpTreeWithKeys(*m_selection);

    // Its end: Abnormal where the tree follows status; the pick list keeps what it was built with.
    m_recorder.Stop();
    ASSERT_TRUE(WaitPumping(
        [&] {
            return m_list->findNode(id)->getTreeItemInfo()->itemStatus() == Status::Abnormal &&
                   Channels(*m_list, deviceID, channelIDs, Status::Abnormal) == all &&
                   Channels(*m_selection, deviceID, channelIDs, Status::Abnormal) == all;
        },
        90s))
        << DumpTreeWithKeys(*m_list) << DumpTreeWithKeys(*m_selection);
    EXPECT_EQ(Channels(*m_physical, deviceID, channelIDs, Status::Normal), all);

    auto remove = std::make_shared<RemoveDevicesRequest>();
    remove->deviceIDs = {deviceID};
    ASSERT_EQ(m_session.Ask(&ICoreService::RemoveDevices, remove), NoError);
    ASSERT_TRUE(WaitPumping(
        [&] {
            return m_list->categoryRoot()->childCount() == 0 && m_physical->categoryRoot()->childCount() == 0 &&
                   Channels(*m_selection, deviceID, channelIDs, Status::Abnormal) == 0 &&
                   Channels(*m_selection, deviceID, channelIDs, Status::Normal) == 0;
        },
        30s))
        << DumpTreeWithKeys(*m_list) << DumpTreeWithKeys(*m_physical) << DumpTreeWithKeys(*m_selection);
}

} // namespace
} // namespace Vantora::Test
