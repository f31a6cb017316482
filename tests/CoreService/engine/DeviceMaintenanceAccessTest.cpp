#include "CoreServiceTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

// Device accounts, configuration and firmware are changed only by administrators: the
// engine refuses anyone else before the request reaches the device.
namespace {

using namespace Vantora;
using namespace Vantora::Core;
using namespace Vantora::Test;

using Operation = void (ICoreService::*)(const std::shared_ptr<RequestBase>&, const ResponseHandler&);

struct MaintenanceCase {
    const char* name;
    Operation operation;
    std::shared_ptr<Device::DeviceRequestBase> request;
};

std::vector<MaintenanceCase> MaintenanceCases() {
    auto password = std::make_shared<Device::DeviceChangeUserPasswordRequest>();
    password->password = "N3w!device";
    auto backup = std::make_shared<Device::DeviceConfigBackupRequest>();
    backup->filePath = "/tmp/unused.cfg";
    auto restore = std::make_shared<Device::DeviceConfigRestoreRequest>();
    restore->filePath = "/tmp/unused.cfg";
    auto firmware = std::make_shared<Device::DeviceFirmwareUpdateRequest>();
    firmware->filePath = "/tmp/unused.img";
    return {
        {"DeviceChangeUserPassword", &ICoreService::DeviceChangeUserPassword, password},
        {"DeviceConfigBackup", &ICoreService::DeviceConfigBackup, backup},
        {"DeviceConfigRestore", &ICoreService::DeviceConfigRestore, restore},
        {"DeviceFirmwareUpdate", &ICoreService::DeviceFirmwareUpdate, firmware},
    };
}

bool Reached(const FakeDeviceClient& client, const std::string& operation) {
    const auto calls = client.Calls();
    return std::find(calls.begin(), calls.end(), operation) != calls.end();
}

TEST_F(CoreServiceTest, DeviceMaintenanceIsRefusedForAnOrdinaryUserBeforeReachingTheDevice) {
    StoreDevices({StoredDevice("dev-01", true)});
    Make();
    m_service->Start();
    SetUpService();
    auto admin = Login("admin", kAdminPassword);
    ASSERT_TRUE(admin);
    ASSERT_EQ(admin->errorCode, NoError);

    // An administrator's requests reach the device.
    const auto client = m_factory.Client("dev-01");
    ASSERT_TRUE(client);
    for (const auto& c : MaintenanceCases()) {
        SCOPED_TRACE(c.name);
        c.request->deviceID = "dev-01";
        c.request->userID = "admin";
        const auto answer = Call(c.operation, c.request);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->errorCode, NoError);
        EXPECT_TRUE(Reached(*client, c.name));
    }

    auto group = std::make_shared<SaveUserGroupRequest>();
    group->userID = "admin";
    group->userGroup.userGroupID = "ug-operators";
    group->userGroup.name = "operators";
    group->userGroup.permission.playback = true;
    group->userGroup.permission.deviceControl = true;
    ASSERT_EQ(Call(&ICoreService::SaveUserGroup, group)->errorCode, NoError);
    auto user = std::make_shared<SaveUserRequest>();
    user->userID = "admin";
    user->user.userID = "u-operator";
    user->user.loginID = "operator";
    user->user.password = "Op3rator!pass";
    user->user.userGroupID = "ug-operators";
    user->user.name = "Operator";
    user->user.userType = 2;
    ASSERT_EQ(Call(&ICoreService::SaveUser, user)->errorCode, NoError);
    auto login = Login("operator", "Op3rator!pass");
    ASSERT_TRUE(login);
    ASSERT_EQ(login->errorCode, NoError);

    const std::size_t callsBefore = client->Calls().size();
    for (const auto& c : MaintenanceCases()) {
        SCOPED_TRACE(c.name);
        c.request->deviceID = "dev-01";
        c.request->userID = "operator";
        const auto answer = Call(c.operation, c.request);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->errorCode, PermissionDenied);
    }
    EXPECT_EQ(client->Calls().size(), callsBefore);
    // Operations open to every user still reach the device.
    auto snapshot = std::make_shared<Device::DeviceSnapshotRequest>();
    snapshot->deviceID = "dev-01";
    snapshot->userID = "operator";
    snapshot->channelID = "1";
    ASSERT_TRUE(Call(&ICoreService::DeviceSnapshot, snapshot));
    EXPECT_TRUE(Reached(*client, "DeviceSnapshot"));
}

} // namespace
