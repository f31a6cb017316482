// PTZ through the service with the real device client against the recorder simulator: the
// recorder's request log shows which commands reached it.
#include "RecorderSimService.h"

#include "DeviceRequests.h"
#include "ServiceRequests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vantora;
using namespace Vantora::Core;
namespace VT = Vantora::Test;

std::size_t PtzLines(const VT::RecorderSimService& sim) {
    const std::vector<std::string> lines = sim.RequestLog();
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("ptzcontrol") != std::string::npos;
    }));
}

std::shared_ptr<Device::DevicePTZContinuousRequest> Move(const std::string& deviceID, const std::string& userID) {
    auto request = std::make_shared<Device::DevicePTZContinuousRequest>();
    request->userID = userID;
    request->deviceID = deviceID;
    request->channelID = "1"; // the simulator's PTZ camera
    request->pan = 10;
    return request;
}

std::shared_ptr<ResponseBase> Issue(VT::RecorderSimService& sim, VT::Operation operation,
                                    const std::shared_ptr<RequestBase>& request) {
    VT::AnswerWaiter waiter;
    ((sim.service()).*operation)(request, waiter.Handler());
    return waiter.Wait(std::chrono::seconds(30));
}

TEST(PtzRecorderSimTest, OnlyAUserWithThePtzRightSteersTheRecordersCamera) {
    VT::RecorderSimService sim;
    VT::RecorderSimService::Options options;
    options.rtsp = false;
    ASSERT_TRUE(sim.Start(options)) << sim.error();
    const std::string deviceID = sim.AddRecorder();
    ASSERT_FALSE(deviceID.empty()) << sim.error();

    // The administrator's command reaches the recorder, which accepts it.
    auto answer = Issue(sim, &ICoreService::DevicePTZContinuous, Move(deviceID, VT::RecorderSimService::userID()));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->errorCode, NoError);
    const std::size_t reached = PtzLines(sim);
    EXPECT_GE(reached, 1u);

    // A user who sees every channel but may not steer.
    auto group = std::make_shared<SaveUserGroupRequest>();
    group->userGroup.userGroupID = "ug-viewers";
    group->userGroup.name = "viewers";
    group->userGroup.accessAllResources = true;
    group->userGroup.resources = UserGroup::Resource{};
    answer = sim.Call(&ICoreService::SaveUserGroup, group);
    ASSERT_TRUE(answer && answer->errorCode == NoError);
    auto user = std::make_shared<SaveUserRequest>();
    user->user.userID = "u-viewer";
    user->user.loginID = "viewer";
    user->user.password = "View3r!pass";
    user->user.userGroupID = "ug-viewers";
    user->user.userType = 2;
    answer = sim.Call(&ICoreService::SaveUser, user);
    ASSERT_TRUE(answer && answer->errorCode == NoError);

    auto login = std::make_shared<LoginRequest>();
    login->userID = "viewer";
    login->password = "View3r!pass";
    answer = Issue(sim, &ICoreService::Login, login);
    ASSERT_TRUE(answer && answer->errorCode == NoError);

    // Refused on the service's strand before the device client is called: nothing is in
    // flight once the answer is here.
    answer = Issue(sim, &ICoreService::DevicePTZContinuous, Move(deviceID, "viewer"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->errorCode, PermissionDenied);
    auto stop = std::make_shared<Device::DevicePTZStopRequest>();
    stop->userID = "viewer";
    stop->deviceID = deviceID;
    stop->channelID = "1";
    answer = Issue(sim, &ICoreService::DevicePTZStop, stop);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->errorCode, PermissionDenied);
    EXPECT_EQ(PtzLines(sim), reached);
}

} // namespace
