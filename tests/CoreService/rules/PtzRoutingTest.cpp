// The six camera-moving operations through the running service: who may send them, what
// reaches the device, and the "PTZ Control" entries they leave in the log database.
#include "ServiceRequestsTestSupport.h"

#include "PeerProcess.h"
#include "database/StorageTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Vantora;
using namespace Vantora::Core;
namespace VT = Vantora::Test;

// Sends camera commands through a running CoreService whose device factory builds a PtzDevice, a
// scripted recorder that writes down what it is asked and answers with a fixed refusal. A test
// passes a request through As, which stamps the user on it and waits for the answer, then compares
// the code with the calls collected in the shared DeviceCalls. The audit side is checked last:
// PtzRows stops the service and reads the log database, so nothing can be sent after it. The
// fixture logs in the administrator and adds the device before a test body starts, and a later
// login in a test takes the place of the one before it.
constexpr const char* kDevice = "dev-a";
// The first test gives channels 1 to 6 to the six audited commands, which leaves 7 free for the
// operations that must leave no entry.
constexpr int kChannels = 7;
// The device refuses every camera command: a refusal is audited like an acceptance.
constexpr ErrorCode kDeviceAnswer = NotSupportedDevice;

// What reached the device clients: "<operation> <channel>".
struct DeviceCalls {
    // Commands are recorded by the service's threads while the test reads the list from its own,
    // so both sides go through this lock.
    std::mutex mutex;
    std::vector<std::string> calls;
    std::vector<std::string> Take() {
        std::lock_guard<std::mutex> lock(mutex);
        // Hands over the list and leaves it empty in one step, so a following check sees just the
        // calls made since this one.
        return std::exchange(calls, {});
    }
};

// A scripted recorder whose camera commands are written down and answered from the device pool.
class PtzDevice : public VT::ScriptedDevice {
public:
    // The io_context is kept by reference and has to outlive the device; the call list is shared,
    // so it stays valid whichever of fixture and device goes first.
    PtzDevice(boost::asio::io_context& context, const std::string& deviceID,
              std::shared_ptr<VT::ScriptedDevices> devices, std::shared_ptr<DeviceCalls> calls)
        : ScriptedDevice(context, deviceID, std::move(devices)), m_context(context), m_calls(std::move(calls)) {}

// One override per operation: the name is turned into the recorded text and also selects the
// request type for the cast. The cast is unchecked, so an operation must be issued with its own
// request type, as the Ptz calls below do.
#define VANTORA_PTZ_RECORDED(Operation)                                                                         \
    void Operation(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override {   \
        note(#Operation, static_cast<const Device::Operation##Request&>(*request).channelID, callback);       \
    }
    // DevicePTZFocus is recorded too although it is not among the six, so a test can tell that it
    // arrived. Operations without an override here, such as DeviceGetPreset, leave no trace in the
    // list.
    VANTORA_PTZ_RECORDED(DevicePTZContinuous)
    VANTORA_PTZ_RECORDED(DevicePTZStop)
    VANTORA_PTZ_RECORDED(DeviceMovePreset)
    VANTORA_PTZ_RECORDED(DeviceAreaZoom)
    VANTORA_PTZ_RECORDED(DeviceSetAutoTracking)
    VANTORA_PTZ_RECORDED(DeviceSetTargetLockCoordinate)
    VANTORA_PTZ_RECORDED(DevicePTZFocus)
#undef VANTORA_PTZ_RECORDED

private:
    void note(const char* operation, const std::string& channelID, const ResponseHandler& callback) {
        {
            // The call is written down before the answer is posted, so a test that has its answer
            // will find the call in the list. The lock is released before posting.
            std::lock_guard<std::mutex> lock(m_calls->mutex);
            m_calls->calls.push_back(std::string(operation) + " " + channelID);
        }
        // The answer comes from the pool after the operation has returned, not from inside the
        // call. The callback is captured by value because the caller's reference may be gone by
        // then.
        boost::asio::post(m_context, [callback] {
            auto response = std::make_shared<ResponseBase>();
            response->errorCode = kDeviceAnswer;
            if (callback) {
                callback(response);
            }
        });
    }

    boost::asio::io_context& m_context;
    std::shared_ptr<DeviceCalls> m_calls;
};

template <class Request>
std::shared_ptr<RequestBase> Ptz(const std::string& deviceID, const std::string& channelID) {
    // The user is left unset; As fills it in, or the test does when it calls the service directly.
    auto request = std::make_shared<Request>();
    request->deviceID = deviceID;
    request->channelID = channelID;
    return request;
}

struct Command {
    const char* name;
    VT::Operation operation;
    // Builds a new request per call. As writes the user into the request, so one object must not
    // be shared between two sends.
    std::function<std::shared_ptr<RequestBase>(const std::string& channelID)> make;
};

const std::vector<Command>& SixCommands() {
    // Built on first use and kept for the whole run, so references to its elements stay valid. The
    // first element is DevicePTZContinuous, and the tests that need one sample command take it
    // with front().
    static const std::vector<Command> commands = {
        {"DevicePTZContinuous", &ICoreService::DevicePTZContinuous,
         [](const std::string& c) { return Ptz<Device::DevicePTZContinuousRequest>(kDevice, c); }},
        {"DevicePTZStop", &ICoreService::DevicePTZStop,
         [](const std::string& c) { return Ptz<Device::DevicePTZStopRequest>(kDevice, c); }},
        {"DeviceMovePreset", &ICoreService::DeviceMovePreset,
         [](const std::string& c) { return Ptz<Device::DeviceMovePresetRequest>(kDevice, c); }},
        {"DeviceAreaZoom", &ICoreService::DeviceAreaZoom,
         [](const std::string& c) { return Ptz<Device::DeviceAreaZoomRequest>(kDevice, c); }},
        {"DeviceSetAutoTracking", &ICoreService::DeviceSetAutoTracking,
         [](const std::string& c) { return Ptz<Device::DeviceSetAutoTrackingRequest>(kDevice, c); }},
        {"DeviceSetTargetLockCoordinate", &ICoreService::DeviceSetTargetLockCoordinate,
         [](const std::string& c) { return Ptz<Device::DeviceSetTargetLockCoordinateRequest>(kDevice, c); }},
    };
    return commands;
}

class PtzRoutingTest : public VT::ServiceRequestsTest {
protected:
    void SetUp() override {
        VANTORA_REQUIRE_PROGRAM("sqlite3", "sqlite3");
        ServiceRequestsTest::SetUp();
        CoreService::Options options;
        options.clock = m_clock;
        // The factory captures copies of the shared pointers rather than the fixture, so a client
        // created late or released late does not reach back into the test object.
        options.deviceClientFactory = [devices = m_devices, calls = m_calls](
                                          CoreService& service,
                                          const std::string& deviceID) -> std::shared_ptr<Device::BaseDeviceClient> {
            return std::make_shared<PtzDevice>(service.deviceIoContext(), deviceID, devices, calls);
        };
        m_service = std::make_shared<CoreService>(std::move(options));
        m_service->Start();
        SetUpService();
        ASSERT_TRUE(LogIn());
        // The connection is scripted before AddDevice, so the recorder's answer with its seven
        // channels is ready when the device is added.
        m_devices->Script(kDevice, VT::Connects(NoError, VT::ConnectedRecorder(kDevice, "MQS-8", "00:16:6c:00:00:0b",
                                                                               kChannels)));
        auto add = std::make_shared<AddDeviceRequest>();
        add->deviceID = kDevice;
        add->connectionInfo.host = "127.0.0.1";
        add->connectionInfo.user = "admin";
        add->connectionInfo.password = "device-pass";
        Do(&ICoreService::AddDevice, add);
        // Drops whatever adding the device may have recorded, so each test starts from an empty
        // list.
        m_calls->Take();
    }

    // Issues the request as `userID` and waits for its one answer.
    ErrorCode As(const std::string& userID, VT::Operation operation, const std::shared_ptr<RequestBase>& request) {
        request->userID = userID;
        VT::AnswerWaiter waiter;
        ((*m_service).*operation)(request, waiter.Handler());
        const auto answer = waiter.Wait();
        EXPECT_TRUE(answer) << "no answer";
        // A missing answer has already failed the test above; the fallback code avoids reading
        // through a null pointer.
        return answer ? answer->errorCode : UnrecognizedError;
    }

    // The assertions end this helper only, not the calling test, so a failed login shows up again
    // in the checks that follow it.
    void LogInAs(const std::string& loginID, const std::string& password) {
        auto login = std::make_shared<LoginRequest>();
        login->userID = loginID;
        login->password = password;
        VT::AnswerWaiter waiter;
        m_service->Login(login, waiter.Handler());
        const auto answer = waiter.Wait();
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->errorCode, NoError);
    }

    // A non-administrator in a group of its own with the given PTZ right and channels.
    void AddUser(const std::string& id, bool ptzControl, const std::set<std::string>& channels) {
        // The group is saved before the user because the user refers to it by id. Both ids derive
        // from the same name: "viewer" gets the group "ug-viewer".
        auto group = std::make_shared<SaveUserGroupRequest>();
        group->userGroup.userGroupID = "ug-" + id;
        group->userGroup.name = "operators " + id;
        group->userGroup.permission.ptzControl = ptzControl;
        UserGroup::Resource resources;
        // Naming the device here makes the listed channels visible; the PTZ right is a separate
        // flag, so a user can see a channel without being allowed to steer it.
        resources.devices[kDevice].channels = channels;
        group->userGroup.resources = resources;
        Do(&ICoreService::SaveUserGroup, group);
        auto user = std::make_shared<SaveUserRequest>();
        user->user.userID = id;
        user->user.loginID = id;
        user->user.password = Password(id);
        user->user.userGroupID = "ug-" + id;
        user->user.userType = 2;
        Do(&ICoreService::SaveUser, user);
    }
    // AddUser and the later login both derive the password from the id, so "viewer" has
    // "Pass-viewer-123" in both places.
    static std::string Password(const std::string& id) { return "Pass-" + id + "-123"; }

    // "user|channel|device|start<=end" of every PTZ entry by user and channel, once the
    // service has stopped.
    std::string PtzRows() {
        // Runs still open are written when the service stops, so reading earlier could miss rows.
        // The last column is the comparison itself: 1 when the start is not after the end.
        StopService();
        return VT::Sqlite(VT::DataFolder() + "/log.sqlite",
                          QStringLiteral("SELECT USERNAME,ITEM_ID,PARENT_ID,"
                                         "json_extract(ACTION,'$.startUtcTimeMsec')<="
                                         "json_extract(ACTION,'$.endUtcTimeMsec')"
                                         " FROM T_AUDIT_LOG WHERE ACTION_TYPE='PTZ Control' ORDER BY USERNAME,ITEM_ID"));
    }

    std::shared_ptr<DeviceCalls> m_calls = std::make_shared<DeviceCalls>();
};

TEST_F(PtzRoutingTest, AnAdministratorsCommandsReachTheDeviceAndEachChannelGetsOneEntry) {
    std::vector<std::string> expectedCalls;
    std::string expectedRows;
    int channel = 1;
    for (const Command& command : SixCommands()) {
        const std::string channelID = std::to_string(channel++);
        // Twice on one channel: one run, one entry.
        EXPECT_EQ(As("admin", command.operation, command.make(channelID)), kDeviceAnswer) << command.name;
        EXPECT_EQ(As("admin", command.operation, command.make(channelID)), kDeviceAnswer) << command.name;
        expectedCalls.push_back(std::string(command.name) + " " + channelID);
        expectedCalls.push_back(std::string(command.name) + " " + channelID);
        // Rows are appended in channel order, which matches the query's ORDER BY since the ids 1
        // to 6 sort alike as text and as numbers. The first one is "admin|1|dev-a|1".
        expectedRows += (expectedRows.empty() ? "" : "\n") + std::string("admin|") + channelID + "|" + kDevice + "|1";
    }
    // The other camera operations reach the device (or the placeholder's answer) unaudited.
    EXPECT_EQ(As("admin", &ICoreService::DevicePTZFocus, Ptz<Device::DevicePTZFocusRequest>(kDevice, "7")),
              kDeviceAnswer);
    // This one and the next are not overridden by PtzDevice, so their answer is InvalidRequest and
    // they add nothing to the expected calls.
    EXPECT_EQ(As("admin", &ICoreService::DeviceGetPreset, Ptz<Device::DeviceGetPresetRequest>(kDevice, "7")),
              InvalidRequest);
    EXPECT_EQ(As("admin", &ICoreService::DevicePTZAuxControl, Ptz<Device::DevicePTZAuxControlRequest>(kDevice, "7")),
              InvalidRequest);
    expectedCalls.push_back("DevicePTZFocus 7");
    EXPECT_EQ(m_calls->Take(), expectedCalls);
    EXPECT_EQ(PtzRows(), expectedRows);
}

TEST_F(PtzRoutingTest, ACommandWithoutThePtzRightOnAVisibleChannelNeverReachesTheDevice) {
    AddUser("viewer", false, {"1", "2"});
    AddUser("steerer", true, {"1"});

    // A login queued right behind a command does not take the command over.
    const Command& move = SixCommands().front();
    // Channel 3 belongs to neither new user, so its row can come from the administrator's command
    // alone.
    auto early = move.make("3");
    early->userID = "admin";
    VT::AnswerWaiter earlyAnswer;
    // Called directly because As would wait for the answer, and the login must be issued while
    // this command may still be under way.
    m_service->DevicePTZContinuous(early, earlyAnswer.Handler());
    LogInAs("viewer", Password("viewer"));
    const auto answered = earlyAnswer.Wait();
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->errorCode, kDeviceAnswer);
    EXPECT_EQ(m_calls->Take(), std::vector<std::string>{"DevicePTZContinuous 3"});

    for (const Command& command : SixCommands()) {
        EXPECT_EQ(As("viewer", command.operation, command.make("1")), PermissionDenied) << command.name;
    }
    EXPECT_TRUE(m_calls->Take().empty());

    LogInAs("steerer", Password("steerer"));
    struct Attempt {
        const char* userID;
        std::shared_ptr<RequestBase> request;
        ErrorCode expected;
    };
    // The attempts run with "steerer" logged in. The last one uses a channel "viewer" may see, yet
    // that login has been replaced.
    const Attempt attempts[] = {
        {"steerer", move.make("1"), kDeviceAnswer},                                               // granted
        {"steerer", move.make("2"), PermissionDenied},                                            // not its channel
        {"steerer", Ptz<Device::DevicePTZContinuousRequest>("dev-x", "1"), PermissionDenied},     // no such device
        {"steerer", Ptz<Device::DevicePTZContinuousRequest>(kDevice, "99"), PermissionDenied},    // no such channel
        {"viewer", move.make("1"), PermissionDenied},                                             // not logged in
    };
    for (const Attempt& attempt : attempts) {
        EXPECT_EQ(As(attempt.userID, move.operation, attempt.request), attempt.expected) << attempt.userID;
    }
    EXPECT_EQ(m_calls->Take(), std::vector<std::string>{"DevicePTZContinuous 1"});
    // Refused attempts leave no rows: of all commands sent, just the early one and the granted one
    // appear.
    EXPECT_EQ(PtzRows(), std::string("admin|3|") + kDevice + "|1\nsteerer|1|" + kDevice + "|1");
}

TEST_F(PtzRoutingTest, TheRunOfAnEndedLoginIsWrittenAndLaterCommandsAreRefused) {
    const Command& move = SixCommands().front();
    EXPECT_EQ(As("admin", move.operation, move.make("1")), kDeviceAnswer);
    auto logout = std::make_shared<LogoutRequest>();
    EXPECT_EQ(As("admin", &ICoreService::Logout, logout), NoError);
    // Without a login every command is refused and nothing is reported.
    EXPECT_EQ(As("admin", move.operation, move.make("1")), PermissionDenied);
    // One call for two sends: the second was refused before it reached the device. The row below
    // likewise stands for the first command.
    EXPECT_EQ(m_calls->Take(), std::vector<std::string>{"DevicePTZContinuous 1"});
    EXPECT_EQ(PtzRows(), std::string("admin|1|") + kDevice + "|1");
}

} // namespace
