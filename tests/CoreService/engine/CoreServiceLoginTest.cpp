// Login with its lock-out, logout, the event service and the order of answers and events.
// Every login costs a full password hash: the tests keep them few.
#include "CoreServiceTestSupport.h"

#include "database/StorageTestSupport.h"

#include <QDir>

#include "DeviceStatusEvents.h"
#include "PeerProcess.h"
#include "ServiceEvents.h"

namespace Vantora::Test {
namespace {

using namespace Vantora::Core;

constexpr const char* kWrong = "not-the-password";

TEST_F(CoreServiceTest, FiveFailuresBlockTheLoginIdForThirtySeconds) {
    VANTORA_REQUIRE_PROGRAM("sqlite3", "sqlite3");
    Make();
    m_service->Start();
    SetUpService();

    for (int attempt = 1; attempt <= 5; ++attempt) {
        SCOPED_TRACE(attempt);
        const auto answer = Login("admin", kWrong);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->errorCode, AuthenticationFailed);
        EXPECT_EQ(answer->remainingLockSeconds, 0);
    }
    // Blocked: even the right password is not looked at.
    auto answer = Login("admin", kAdminPassword);
    EXPECT_EQ(answer->errorCode, AccountBlocked);
    EXPECT_EQ(answer->remainingLockSeconds, 31);
    m_clock->Advance(29);
    answer = Login("admin", kAdminPassword);
    EXPECT_EQ(answer->errorCode, AccountBlocked);
    EXPECT_EQ(answer->remainingLockSeconds, 2);

    // Another id is not blocked by these failures.
    answer = Login("nobody", kWrong);
    EXPECT_EQ(answer->errorCode, AuthenticationFailed);

    // After the 30 seconds one more failure blocks the id again at once.
    m_clock->Advance(1);
    answer = Login("admin", kWrong);
    EXPECT_EQ(answer->errorCode, AuthenticationFailed);
    answer = Login("admin", kAdminPassword);
    EXPECT_EQ(answer->errorCode, AccountBlocked);
    EXPECT_EQ(answer->remainingLockSeconds, 31);

    m_clock->Advance(30);
    answer = Login("admin", kAdminPassword);
    EXPECT_EQ(answer->errorCode, NoError);
    EXPECT_EQ(answer->remainingLockSeconds, 0);

    m_service->Stop(); // writes the queued audit entries
    // One entry per failure (none for the blocked attempts), the user name only for a stored
    // id, plus the successful login.
    EXPECT_EQ(Sqlite(LogFile(), "SELECT USERNAME, HOST, ITEM_TYPE, ACTION LIKE '%\"isSuccess\": false%' FROM "
                                "[T_AUDIT_LOG] WHERE ACTION_TYPE='User Login' ORDER BY CREATE_TIME, ROWID"),
              "admin|127.0.0.1|0|1\nadmin|127.0.0.1|0|1\nadmin|127.0.0.1|0|1\nadmin|127.0.0.1|0|1\n"
              "admin|127.0.0.1|0|1\n|127.0.0.1|0|1\nadmin|127.0.0.1|0|1\nadmin|127.0.0.1|0|0");
}

TEST_F(CoreServiceTest, ASuccessfulLoginClearsTheFailureCount) {
    LogCapture log;
    Make();
    m_service->Start();
    SetUpService();
    for (int attempt = 1; attempt <= 4; ++attempt) {
        EXPECT_EQ(Login("admin", kWrong)->errorCode, AuthenticationFailed);
    }
    EXPECT_EQ(log.Count("Lock id=admin timeStamp=0 blocked=4"), 1);
    EXPECT_EQ(Login("admin", kAdminPassword)->errorCode, NoError);
    const int accountLines = log.Count("Account id=admin");
    // Counted afresh: no entry is found, and the new one starts at 1 without a lock line.
    EXPECT_EQ(Login("admin", kWrong)->errorCode, AuthenticationFailed);
    EXPECT_EQ(log.Count("Account id=admin"), accountLines);
    EXPECT_EQ(log.Count("Lock id=admin"), 3);
}

TEST_F(CoreServiceTest, AStorageFailureAtLoginIsToldAsSuchAndLocksNoOneOut) {
    VANTORA_REQUIRE_PROGRAM("sqlite3", "sqlite3");
    Make();
    m_service->Start();
    SetUpService();
    // The user table becomes unreadable under the running service.
    Sqlite(DataFolder() + "/management.sqlite", "DROP TABLE T_USER");
    for (int attempt = 1; attempt <= 6; ++attempt) {
        SCOPED_TRACE(attempt);
        const auto answer = Login("admin", kAdminPassword);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->errorCode, ManagementDatabaseError);
        EXPECT_EQ(answer->remainingLockSeconds, 0);
    }
}

// A management file damaged between two starts: the service cannot load it, and says so to
// the right password as to any other; no attempt locks anyone out, and the stored users are
// never replaced by an empty table, at this start or the next.
TEST_F(CoreServiceTest, ADamagedManagementDatabaseIsToldAtLoginLocksNoOneOutAndIsNotReplaced) {
    VANTORA_REQUIRE_PROGRAM("sqlite3", "sqlite3");
    struct Case {
        const char* what;
        const char* damage;
        const char* userTablesAfter; // T_USER tables in the file after the starts
    };
    const Case cases[] = {
        {"a table of other columns", "DROP TABLE T_WEBPAGE; CREATE TABLE T_WEBPAGE(WEBPAGE_ID TEXT)", "1"},
        {"the user table dropped", "DROP TABLE T_USER", "0"},
    };
    const QString file = DataFolder() + "/management.sqlite";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_service.reset();
        QDir(DataFolder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(DataFolder()));
        Make();
        m_service->Start();
        SetUpService();
        m_service->Stop();
        Sqlite(file, c.damage);
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE(start);
            LogCapture log;
            Make();
            m_service->Start();
            EXPECT_TRUE(log.Contains("CoreService has been started without its storage"));
            const auto info = std::static_pointer_cast<GetServiceInformationResponse>(
                Call(&ICoreService::GetServiceInformation, std::make_shared<GetServiceInformationRequest>()));
            EXPECT_NE(info->serviceID, "None") << "no first-run page over a damaged installation";
            for (int attempt = 1; attempt <= 6; ++attempt) {
                const auto answer = Login("admin", attempt % 2 == 0 ? kAdminPassword : kWrong);
                ASSERT_TRUE(answer);
                EXPECT_EQ(answer->errorCode, ManagementDatabaseError) << attempt;
                EXPECT_EQ(answer->remainingLockSeconds, 0);
            }
            m_service->Stop();
            EXPECT_EQ(Sqlite(LogFile(), "SELECT COUNT(*) FROM T_AUDIT_LOG WHERE ACTION_TYPE='User Login'"), "0");
            EXPECT_EQ(Sqlite(file, "SELECT COUNT(*) FROM sqlite_master WHERE name='T_USER'"), c.userTablesAfter);
        }
    }
}

TEST_F(CoreServiceTest, AnswersReachTheUserBeforeTheEventsOfTheirChange) {
    StoreDevices({StoredDevice("dev-01", false)});
    Make();
    m_service->Start();
    SetUpService();
    ASSERT_EQ(Login("admin", kAdminPassword)->errorCode, NoError);

    Timeline timeline;
    auto start = std::make_shared<StartEventServiceRequest>();
    start->userID = "admin";
    start->eventHandler = timeline.Events();
    m_service->StartEventService(start, timeline.Answer("StartEventService"));
    ASSERT_TRUE(timeline.WaitFor(2));

    // The administrator saved again without a password keeps it; the event carries none.
    const auto full = std::static_pointer_cast<FullInfoEvent>(timeline.EventsOf(FullInfoEvent::TypeId).at(0));
    ASSERT_EQ(full->users.size(), 1u);
    auto save = std::make_shared<SaveUserRequest>();
    save->userID = "admin";
    save->user = full->users.begin()->second;
    save->user.name = "The administrator";
    m_service->SaveUser(save, timeline.Answer("SaveUser"));
    m_service->SaveUser(save, ResponseHandler()); // no handler: still saved and announced
    ASSERT_TRUE(timeline.WaitFor(5));

    // A device event rises from the device's client to the user.
    auto status = std::make_shared<Device::DeviceStatusEvent>();
    status->deviceID = "dev-01";
    status->deviceStatus.deviceID = "dev-01";
    status->deviceStatus.status = Device::Connected;
    m_factory.Client("dev-01")->RaiseEvent(status);
    ASSERT_TRUE(timeline.WaitFor(6));

    auto unknown = std::make_shared<Device::DeviceGetTimelineRequest>();
    unknown->userID = "admin";
    unknown->deviceID = "no-such-device";
    const auto routed = Call(&ICoreService::DeviceGetTimeline, unknown);
    ASSERT_TRUE(routed);
    EXPECT_EQ(routed->errorCode, InvalidRequest); // the placeholder's answer
    auto preset = std::make_shared<Device::DeviceGetPresetRequest>();
    preset->userID = "admin";
    preset->deviceID = "dev-01";
    ASSERT_TRUE(Call(&ICoreService::DeviceGetPreset, preset));
    EXPECT_EQ(m_factory.Client("dev-01")->Calls(), std::vector<std::string>{"DeviceGetPreset"});

    // Logging out someone else is refused; the own logout ends the events.
    auto foreign = std::make_shared<LogoutRequest>();
    foreign->userID = "operator";
    EXPECT_EQ(Call(&ICoreService::Logout, foreign)->errorCode, PermissionDenied);
    auto logout = std::make_shared<LogoutRequest>();
    logout->userID = "admin";
    EXPECT_EQ(Call(&ICoreService::Logout, logout)->errorCode, NoError);
    EXPECT_EQ(Call(&ICoreService::SaveUser, save)->errorCode, PermissionDenied);
    ASSERT_TRUE(Call(&ICoreService::GetServiceInformation, std::make_shared<GetServiceInformationRequest>()));

    EXPECT_EQ(timeline.Entries(), (std::vector<std::string>{
                                      "answer StartEventService 0",
                                      "event 10001",
                                      "answer SaveUser 0",
                                      "event 10004",
                                      "event 10004",
                                      "event 1",
                                      "event 10024", // the system entry of the status change
                                  }));
    for (const auto& event : timeline.EventsOf(SaveUserEvent::TypeId)) {
        const auto& user = std::static_pointer_cast<SaveUserEvent>(event)->user;
        EXPECT_EQ(user.name, "The administrator");
        EXPECT_TRUE(user.password.empty());
        EXPECT_EQ(event->EventOrigin(), 0);
    }
}

} // namespace
} // namespace Vantora::Test
