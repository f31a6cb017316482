#include "CloudService.h"

#include "CloudMock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <regex>

namespace {

using namespace Vantora::Library;
using Vantora::Test::CloudMock;

constexpr auto kBound = std::chrono::seconds(60);
constexpr const char* kProductId = "PIVRA_00:16:6c:ab:01:ff";  // prefix and a lower-case MAC
constexpr const char* kStoredUser = "0123456789abcdef0123456789abcdef";
constexpr const char* kStoredPassword = "00112233445566778899aabbccddeeffvQ7-";

struct Outcome {
    CloudErrorCode code = CloudErrorCode::Success;
    CloudP2PInfo info;
};

class CloudServiceTest : public ::testing::Test {
protected:
    void StartAll(const std::string& scenario, const CloudUser& account = {},
                  std::map<std::string, std::string> settings = {}) {
        const std::string error = mock->Start(scenario);
        ASSERT_TRUE(error.empty()) << error;
        settings.emplace("iothuburl", "broker.test:8883");
        settings.emplace("apiurl", mock->host());
        settings.emplace("authurl", mock->host());
        settings.emplace("turnurl", mock->host());
        settings.emplace("port", mock->port());
        service->SetWait(std::chrono::milliseconds(0));
        service->Start(settings, account, [this](const CloudUser& user) {
            std::lock_guard<std::mutex> lock(mutex);
            changedUsers.push_back(user);
        });
    }

    Outcome GetP2PInfo(const std::string& productId = kProductId) {
        auto promise = std::make_shared<std::promise<Outcome>>();
        auto future = promise->get_future();
        service->AsyncGetP2PInfo({productId, "admin", "device-secret"},
                                 [promise](const CloudErrorCode& code, const CloudP2PInfo& info) {
                                     promise->set_value({code, info});
                                 });
        EXPECT_EQ(future.wait_for(kBound), std::future_status::ready);
        return future.get();
    }

    std::vector<std::string> Requests() {
        std::vector<std::string> lines;
        for (const auto& r : mock->Requests()) {
            EXPECT_EQ(r.target.find("password"), std::string::npos) << r.target;
            lines.push_back(r.method + " " + r.target);
        }
        return lines;
    }

    std::unique_ptr<CloudMock> mock = std::make_unique<CloudMock>();
    std::shared_ptr<CloudService> service = std::make_shared<CloudService>();
    std::mutex mutex;
    std::vector<CloudUser> changedUsers;
};

std::string storedUserScenario(const std::string& more = {}) {
    return std::string(R"({"users": {")") + kStoredUser + R"(": ")" + kStoredPassword + R"("})" + more + "}";
}

const CloudUser kStoredAccount{"6f1c0f1e-2b1f-4a57-9e7c-2f4d8b9a0c11", kStoredUser, kStoredPassword};

TEST_F(CloudServiceTest, FirstStartCreatesAnAccountWithA128BitPasswordAndRegistersTheDevice) {
    StartAll("{}");
    const Outcome outcome = GetP2PInfo();
    service->Stop();
    ASSERT_EQ(outcome.code, CloudErrorCode::Success);

    ASSERT_EQ(changedUsers.size(), 1u);
    const CloudUser& user = changedUsers[0];
    EXPECT_TRUE(std::regex_match(user.cloudId, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
    EXPECT_TRUE(std::regex_match(user.userName, std::regex("[0-9a-f]{32}")));
    EXPECT_TRUE(std::regex_match(user.password, std::regex("[0-9a-f]{32}vQ7-"))) << "32 hex digits: 128 bits";

    const CloudP2PInfo& info = outcome.info;
    EXPECT_EQ(info.deviceId.rfind("device-", 0), 0u);
    EXPECT_EQ(info.mqttHost, "broker.test:8883");
    EXPECT_EQ(info.authId, "uid-" + user.userName.substr(0, 8));
    EXPECT_EQ(info.authPassword.rfind("iothub-access-", 0), 0u);
    EXPECT_TRUE(std::regex_match(info.clientId, std::regex(info.authId + "-t-[0-9a-z]{8}")));
    EXPECT_EQ(info.stunUrl, "stun:stun.test:3478");
    EXPECT_EQ(info.turnUrl, "turn:turn.test:3478");
    EXPECT_EQ(info.turnId, "turn-user");
    EXPECT_EQ(info.turnCredential, "turn-secret");

    EXPECT_EQ(Requests(), (std::vector<std::string>{
                              "POST /v1.0/user-management/user",
                              "POST /v1.0/oauth2/token",
                              "GET /v1.0/device-management/user/devices?rId=00166cab01ff",
                              "POST /v1.0/device-management/user/device",
                              "POST /v1.0/oauth2/token",
                              "POST /v1.0/turn/token",
                          }));
}

TEST_F(CloudServiceTest, StoredAccountUnknownToTheCloudIsReplacedKeepingItsCloudId) {
    StartAll("{}", kStoredAccount);
    const Outcome outcome = GetP2PInfo();
    service->Stop();
    EXPECT_EQ(outcome.code, CloudErrorCode::Success);
    ASSERT_EQ(changedUsers.size(), 1u);
    EXPECT_EQ(changedUsers[0].cloudId, kStoredAccount.cloudId);
    EXPECT_NE(changedUsers[0].userName, kStoredAccount.userName);
    EXPECT_EQ(Requests().at(1), "POST /v1.0/user-management/user");
}

TEST_F(CloudServiceTest, KnownDeviceIsFoundIgnoringCaseWithoutRegistration) {
    StartAll(storedUserScenario(R"(, "devices": [
        {"deviceId":"old","firmware":"","model":"","maxChannels":0,"rId":"00166CAB01FF","latestIssuedDeviceId":false},
        {"deviceId":"latest","firmware":"","model":"","maxChannels":0,"rId":"00166CAB01FF","latestIssuedDeviceId":true}])"),
             kStoredAccount);
    const Outcome outcome = GetP2PInfo();
    service->Stop();
    EXPECT_EQ(outcome.code, CloudErrorCode::Success);
    EXPECT_EQ(outcome.info.deviceId, "latest");
    EXPECT_TRUE(changedUsers.empty());
    for (const auto& line : Requests()) {
        EXPECT_NE(line, "POST /v1.0/device-management/user/device");
    }
}

TEST_F(CloudServiceTest, FailuresEndInTheirCodeWithEmptyInfo) {
    struct Case {
        const char* name;
        std::string scenarioTail;
        CloudErrorCode code;
        int userCreations;
    };
    const Case cases[] = {
        {"account check answered 500", R"(, "scripted": [{"method":"POST","path":"/v1.0/oauth2/token","status":500}])",
         CloudErrorCode::RequestFailed, 0},
        {"device list refused",
         R"(, "scripted": [{"method":"GET","path":"/v1.0/device-management/user/devices","status":503}])",
         CloudErrorCode::RequestFailed, 0},
        {"registration refused as unauthorised",
         R"(, "scripted": [{"method":"POST","path":"/v1.0/device-management/user/device","status":401,
            "body":{"code":401002,"message":"no"}}])",
         CloudErrorCode::DeviceRegisterRejected, 0},
        {"registration refused otherwise",
         R"(, "scripted": [{"method":"POST","path":"/v1.0/device-management/user/device","status":400,
            "body":{"code":400777}}])",
         CloudErrorCode::DeviceRegisterFailed, 0},
        {"TURN request refused", R"(, "scripted": [{"method":"POST","path":"/v1.0/turn/token","status":500}])",
         CloudErrorCode::TurnInfoFailed, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mock = std::make_unique<CloudMock>();  // a mock per case
        changedUsers.clear();
        service = std::make_shared<CloudService>();
        StartAll(storedUserScenario(c.scenarioTail), kStoredAccount);
        const Outcome outcome = GetP2PInfo();
        service->Stop();
        EXPECT_EQ(outcome.code, c.code);
        const CloudP2PInfo& i = outcome.info;
        EXPECT_EQ(i.deviceId + i.mqttHost + i.clientId + i.authId + i.authPassword + i.turnUrl + i.turnId +
                      i.turnCredential + i.stunUrl,
                  "");
        EXPECT_EQ(changedUsers.size(), static_cast<std::size_t>(c.userCreations));
    }
}

TEST_F(CloudServiceTest, AccountCreationGivesUpAfterElevenAttempts) {
    StartAll(R"({"scripted": [{"method":"POST","path":"/v1.0/user-management/user","status":500}]})");
    const Outcome outcome = GetP2PInfo();
    service->Stop();
    EXPECT_EQ(outcome.code, CloudErrorCode::UserCreateFailed);
    EXPECT_TRUE(changedUsers.empty());
    EXPECT_EQ(Requests(), std::vector<std::string>(11, "POST /v1.0/user-management/user"));
}

TEST_F(CloudServiceTest, SettingsChooseTheTurnShapeAndDropStunOrTurn) {
    // An answer carrying both shapes tells which one was read.
    const std::string turn = R"(, "turn": {"stunAddress":"stun:flat","turnAddress":"turn:flat","turnUserName":"fu",
        "turnCredential":"fc","iceServers":[{"urls":["x","stun:ice"]},{"urls":["turn:ice?t=tcp"],"username":"iu",
        "credential":"ic"}]})";
    struct Case {
        const char* name;
        std::map<std::string, std::string> settings;
        const char* expected;  // stun|turn|id|credential
    };
    const Case cases[] = {
        {"default: flat shape", {}, "stun:flat|turn:flat|fu|fc"},
        {"TRUE counts as true", {{"useNewCloudAPI", "TRUE"}}, "stun:flat|turn:flat|fu|fc"},
        {"1 is not true: ICE shape", {{"useNewCloudAPI", "1"}}, "stun:ice|turn:ice?t=tcp|iu|ic"},
        {"no STUN", {{"useSTUN", "false"}}, "|turn:flat|fu|fc"},
        {"no TURN", {{"useTURN", "False"}}, "stun:flat|||"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mock = std::make_unique<CloudMock>();
        service = std::make_shared<CloudService>();
        StartAll(storedUserScenario(turn), kStoredAccount, c.settings);
        const Outcome outcome = GetP2PInfo();
        service->Stop();
        ASSERT_EQ(outcome.code, CloudErrorCode::Success);
        const CloudP2PInfo& i = outcome.info;
        EXPECT_EQ(i.stunUrl + "|" + i.turnUrl + "|" + i.turnId + "|" + i.turnCredential, c.expected);
    }
}

TEST_F(CloudServiceTest, DeletionRemovesTheAskedDevicesAndEveryOutdatedEntry) {
    StartAll(storedUserScenario(R"(, "devices": [
        {"deviceId":"a1","firmware":"","model":"","maxChannels":0,"rId":"00166CAB01FF","latestIssuedDeviceId":true},
        {"deviceId":"b0","firmware":"","model":"","maxChannels":0,"rId":"BBBBBBBBBBBB","latestIssuedDeviceId":false},
        {"deviceId":"b1","firmware":"","model":"","maxChannels":0,"rId":"BBBBBBBBBBBB","latestIssuedDeviceId":true},
        {"deviceId":"c1","firmware":"","model":"","maxChannels":0,"rId":"CCCCCCCCCCCC","latestIssuedDeviceId":true}])"),
             kStoredAccount);
    service->AsyncDeleteDevice({kProductId, "PIVRA_cc:cc:cc:cc:cc:cc"});
    service->AsyncDeleteDevice({});
    // The strand runs jobs in order: this answer comes after both deletions have ended.
    EXPECT_EQ(GetP2PInfo("PIVRA_BB:BB:BB:BB:BB:BB").info.deviceId, "b1");
    service->Stop();

    const auto requests = mock->Requests();
    std::vector<std::string> deletions;
    for (const auto& r : requests) {
        if (r.method == "DELETE") {
            deletions.push_back(r.body);
        }
    }
    ASSERT_EQ(deletions.size(), 1u) << "the empty list sends nothing";
    EXPECT_EQ(deletions[0], "{\n    \"deviceIds\": [\n        \"a1\",\n        \"b0\",\n        \"c1\"\n    ]\n}");
}

TEST_F(CloudServiceTest, DeletionWithoutAccountSendsNothing) {
    StartAll("{}");
    service->AsyncDeleteDevice({kProductId});
    GetP2PInfo();  // creates the account only after the deletion job has ended
    service->Stop();
    for (const auto& r : mock->Requests()) {
        EXPECT_NE(r.method, "DELETE");
    }
    EXPECT_EQ(Requests().at(0), "POST /v1.0/user-management/user");
}

TEST(CloudServiceRules, ProductIdToRid) {
    const std::pair<const char*, const char*> table[] = {
        {"PIVRA_00:16:6C:AB:01:FF", "00166CAB01FF"},
        {"PIVRA_00-16-6c-ab-01-ff", "00166cab01ff"},
        {"PIVRA_", ""},
        {"PIV", ""},
        {"", ""},
        {"PIVRA_\xc3\xa9" "AB", "AB"},
    };
    for (const auto& [id, rId] : table) {
        EXPECT_EQ(CloudService::toRID(id), rId) << id;
    }
}

TEST(CloudServiceRules, IceServersIntoP2PInfo) {
    struct Case {
        const char* name;
        std::vector<CloudIceServer> servers;
        bool ok;
        const char* expected;  // stun|turn|id|credential
    };
    const Case cases[] = {
        {"stun and turn servers",
         {{{"stun:s:3478"}, "", ""}, {{"turn:t:3478"}, "u", "c"}},
         true,
         "stun:s:3478|turn:t:3478|u|c"},
        {"first server lists STUN before TURN: only its STUN is taken",
         {{{"stun:s", "turn:t"}, "u", "c"}},
         false,
         "stun:s|||"},
        {"later server overwrites, URL text from the scheme on",
         {{{"x turn:a"}, "u1", "c1"}, {{"turn:b"}, "u2", "c2"}, {{"stun:s"}, "", ""}},
         true,
         "stun:s|turn:b|u2|c2"},
        {"no TURN URL", {{{"stun:s"}, "", ""}}, false, "stun:s|||"},
        {"TURN without credential", {{{"turn:t"}, "u", ""}, {{"stun:s"}, "", ""}}, false, "stun:s|turn:t|u|"},
    };
    for (const Case& c : cases) {
        CloudP2PInfo info;
        CloudTurnInfo turn;
        turn.iceServers = c.servers;
        EXPECT_EQ(CloudService::pushTurnInfo(info, turn), c.ok) << c.name;
        EXPECT_EQ(info.stunUrl + "|" + info.turnUrl + "|" + info.turnId + "|" + info.turnCredential, c.expected)
            << c.name;
    }
}

TEST(CloudServiceRules, GeneratedKeysAreFreshEachTime) {
    std::string name1, password1, name2, password2;
    ASSERT_TRUE(CloudService::createKey(name1, password1));
    ASSERT_TRUE(CloudService::createKey(name2, password2));
    EXPECT_NE(name1, name2);
    EXPECT_NE(password1, password2);
    EXPECT_EQ(password1.substr(0, 32).find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(password1.size(), 32u + CloudService::kPasswordSuffix.size());
}

} // namespace
