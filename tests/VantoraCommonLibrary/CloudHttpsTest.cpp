#include "CloudHttps.h"

#include "CloudMock.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Vantora::Library;
using Vantora::Test::CloudMock;
using Vantora::Test::CloudRequest;

constexpr const char* kUser = "0123456789abcdef0123456789abcdef";
constexpr const char* kPassword = "00112233445566778899aabbccddeeffvQ7-";

std::string scenarioWithUser(const std::string& more = {}) {
    return std::string(R"({"users": {")") + kUser + R"(": ")" + kPassword + R"("})" + more + "}";
}

class CloudHttpsTest : public ::testing::Test {
protected:
    void StartMock(const std::string& scenario) {
        const std::string error = mock.Start(scenario);
        ASSERT_TRUE(error.empty()) << error;
        info = {mock.host(), mock.host(), mock.host(), mock.port()};
    }
    std::string Token(CloudHttps& https) {
        std::string access, userId, iotHub;
        EXPECT_EQ(https.GetToken({kUser, kPassword}, access, userId, iotHub), 200);
        return access;
    }

    CloudMock mock;
    boost::asio::io_context io;
    CloudHttpConnectionInfo info;
};

TEST_F(CloudHttpsTest, RequestLogCarriesNoPasswordInAnyTargetAndOnlyTheHeadersDue) {
    StartMock("{}");
    CloudHttps https(io, info);
    ASSERT_TRUE(https.CreateUser({kUser, kPassword}));
    std::string access, userId, iotHub;
    ASSERT_EQ(https.GetToken({kUser, kPassword}, access, userId, iotHub), 200);
    EXPECT_FALSE(access.empty());
    EXPECT_EQ(iotHub, "iothub-" + access);
    EXPECT_EQ(userId, std::string("uid-") + std::string(kUser).substr(0, 8));
    std::string deviceId;
    ASSERT_EQ(https.RegisterDevice(access, {"00166CAB01FF", "admin", "device-secret"}, deviceId), 201);
    CloudDevicesInfo devices;
    ASSERT_TRUE(https.GetDevices(access, "", devices));
    CloudTurnInfo2 turn;
    ASSERT_TRUE(https.GetTurnConfig2(access, turn));
    EXPECT_EQ(turn.turnCredential, "turn-secret");
    ASSERT_TRUE(https.DeleteDevices(access, {{deviceId}}));

    struct Expected {
        const char* method;
        std::string target;
        bool bearer;
        const char* contentType;  // empty: no body, so neither Content-Type nor Content-Length
    };
    const Expected expected[] = {
        {"POST", "/v1.0/user-management/user", false, "application/json"},
        {"POST", "/v1.0/oauth2/token", false, "application/x-www-form-urlencoded"},
        {"POST", "/v1.0/device-management/user/device", true, "application/json"},
        {"GET", "/v1.0/device-management/user/devices", true, ""},
        {"POST", "/v1.0/turn/token", true, ""},
        {"DELETE", "/v1.0/device-management/user/devices", true, "application/json"},
    };
    const auto requests = mock.Requests();
    ASSERT_EQ(requests.size(), std::size(expected));
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const CloudRequest& r = requests[i];
        SCOPED_TRACE(r.method + " " + r.target);
        EXPECT_EQ(r.method, expected[i].method);
        EXPECT_EQ(r.target, expected[i].target);
        EXPECT_EQ(r.target.find(kPassword), std::string::npos);
        EXPECT_EQ(r.target.find("password"), std::string::npos);
        EXPECT_EQ(r.headers.at("host"), "127.0.0.1");
        EXPECT_EQ(r.headers.at("user-agent"), "Boost.Beast/306");
        EXPECT_EQ(r.headers.count("accept"), 0u);
        EXPECT_EQ(r.headers.count("connection"), 0u);
        if (expected[i].bearer) {
            EXPECT_EQ(r.headers.at("authorization"), "Bearer " + access);
        } else {
            EXPECT_EQ(r.headers.count("authorization"), 0u);
        }
        if (*expected[i].contentType != '\0') {
            EXPECT_EQ(r.headers.at("content-type"), expected[i].contentType);
            EXPECT_EQ(r.headers.at("content-length"), std::to_string(r.body.size()));
        } else {
            EXPECT_EQ(r.headers.count("content-type"), 0u);
            EXPECT_EQ(r.headers.count("content-length"), 0u);
            EXPECT_EQ(r.headers.count("transfer-encoding"), 0u);
        }
    }
    EXPECT_EQ(requests[0].body, std::string("{\n    \"wid\": \"") + kUser + "\",\n    \"password\": \"" + kPassword +
                                    "\"\n}");
    EXPECT_EQ(requests[1].body, std::string("grant_type=password&username=") + kUser + "&password=" + kPassword +
                                    "&client_id=" + CloudHttps::CLIENT_ID);
    EXPECT_EQ(requests[5].body, "{\n    \"deviceIds\": [\n        \"" + deviceId + "\"\n    ]\n}");
}

// A 200/201 counts only with the fields the caller needs; error answers give their status
// or the cloud's code.
TEST_F(CloudHttpsTest, AnswersAreJudgedByStatusAndRequiredFields) {
    struct Case {
        const char* name;
        const char* method;
        const char* path;
        int status;
        const char* body;
        std::function<void(CloudHttps&, const std::string& token)> check;
    };
    const Case cases[] = {
        {"token without userId", "POST", "/v1.0/oauth2/token", 200,
         R"({"access_token":"a","access_token_iothub":"i","refresh_token":"r"})",
         [](CloudHttps& h, const std::string&) {
             std::string a, u, i;
             EXPECT_EQ(h.GetToken({kUser, kPassword}, a, u, i), 0);
             EXPECT_EQ(a + u + i, "");
         }},
        {"token without the unused refresh_token, status 201", "POST", "/v1.0/oauth2/token", 201,
         R"({"access_token":"a","access_token_iothub":"i","userId":"u"})",
         [](CloudHttps& h, const std::string&) {
             std::string a, u, i;
             EXPECT_EQ(h.GetToken({kUser, kPassword}, a, u, i), 201);
             EXPECT_EQ(a + "/" + u + "/" + i, "a/u/i");
         }},
        {"token refused 404", "POST", "/v1.0/oauth2/token", 404, R"({"code":404001})",
         [](CloudHttps& h, const std::string&) {
             std::string a, u, i;
             EXPECT_EQ(h.GetToken({kUser, kPassword}, a, u, i), 404);
             EXPECT_EQ(a + u + i, "");
         }},
        {"registration without deviceId", "POST", "/v1.0/device-management/user/device", 201,
         R"({"links":{"self":"x"},"data":{}})",
         [](CloudHttps& h, const std::string& t) {
             std::string id;
             EXPECT_EQ(h.RegisterDevice(t, {"00166CAB01FF", "u", "p"}, id), 0);
             EXPECT_EQ(id, "");
         }},
        {"registration refused with 401002", "POST", "/v1.0/device-management/user/device", 401,
         R"({"code":401002,"message":"unauthorised"})",
         [](CloudHttps& h, const std::string& t) {
             std::string id;
             EXPECT_EQ(h.RegisterDevice(t, {"00166CAB01FF", "u", "p"}, id), 401002);
         }},
        {"registration refused without code", "POST", "/v1.0/device-management/user/device", 500, "oops",
         [](CloudHttps& h, const std::string& t) {
             std::string id;
             EXPECT_EQ(h.RegisterDevice(t, {"00166CAB01FF", "u", "p"}, id), 0);
         }},
        {"device entry with a fractional maxChannels", "GET", "/v1.0/device-management/user/devices", 200,
         R"({"links":{"self":"x"},"data":{"nextPageNumber":0,"devices":[{"deviceId":"d","firmware":"f",
            "model":"m","maxChannels":1.5,"rId":"r","latestIssuedDeviceId":true}]}})",
         [](CloudHttps& h, const std::string& t) {
             CloudDevicesInfo devices;
             EXPECT_FALSE(h.GetDevices(t, "", devices));
             EXPECT_TRUE(devices.devices.empty());
         }},
        {"device entry with a null flag", "GET", "/v1.0/device-management/user/devices", 200,
         R"({"links":{"self":"x"},"data":{"nextPageNumber":0,"devices":[{"deviceId":"d","firmware":"f",
            "model":"m","maxChannels":4,"rId":"r","latestIssuedDeviceId":null}]}})",
         [](CloudHttps& h, const std::string& t) {
             CloudDevicesInfo devices;
             ASSERT_TRUE(h.GetDevices(t, "", devices));
             ASSERT_EQ(devices.devices.size(), 1u);
             EXPECT_EQ(devices.devices[0].maxChannels, 4);
             EXPECT_FALSE(devices.devices[0].latestIssuedDeviceId);
         }},
        {"flat TURN answer without credential", "POST", "/v1.0/turn/token", 200,
         R"({"links":{"self":"x"},"data":{"stunAddress":"s","turnAddress":"t","turnUserName":"u"}})",
         [](CloudHttps& h, const std::string& t) {
             CloudTurnInfo2 turn;
             EXPECT_FALSE(h.GetTurnConfig2(t, turn));
         }},
        {"ICE servers, the STUN one without user and credential", "POST", "/v1.0/turn/token", 200,
         R"({"links":{"self":"x"},"data":{"iceServers":[{"urls":["stun:s:3478"]},
            {"urls":["turn:t:3478?transport=udp","turn:t:3478?transport=tcp"],"username":"u","credential":"c"}]}})",
         [](CloudHttps& h, const std::string& t) {
             CloudTurnInfo turn;
             ASSERT_TRUE(h.GetTurnConfig(t, turn));
             ASSERT_EQ(turn.iceServers.size(), 2u);
             EXPECT_EQ(turn.iceServers[0].urls, std::vector<std::string>{"stun:s:3478"});
             EXPECT_EQ(turn.iceServers[0].username + turn.iceServers[0].credential, "");
             EXPECT_EQ(turn.iceServers[1].urls.size(), 2u);
             EXPECT_EQ(turn.iceServers[1].username + "/" + turn.iceServers[1].credential, "u/c");
         }},
        {"ICE servers with a number as URL", "POST", "/v1.0/turn/token", 200,
         R"({"links":{"self":"x"},"data":{"iceServers":[{"urls":[5]}]}})",
         [](CloudHttps& h, const std::string& t) {
             CloudTurnInfo turn;
             EXPECT_FALSE(h.GetTurnConfig(t, turn));
         }},
        {"deletion refused 400", "DELETE", "/v1.0/device-management/user/devices", 400, "",
         [](CloudHttps& h, const std::string& t) { EXPECT_FALSE(h.DeleteDevices(t, {{"d"}})); }},
        {"creation answered 201 without body", "POST", "/v1.0/user-management/user", 201, "",
         [](CloudHttps& h, const std::string&) { EXPECT_TRUE(h.CreateUser({"someone", "pw"})); }},
    };
    // One mock, each scripted reply used once, in the table's order of use.
    std::string scripted = R"(, "scripted": [)";
    for (const Case& c : cases) {
        if (&c != &cases[0]) {
            scripted += ",";
        }
        std::string body = c.body;
        std::string escaped;
        for (char ch : body) {
            if (ch == '"' || ch == '\\') {
                escaped += '\\';
            }
            escaped += ch == '\n' ? ' ' : ch;
        }
        scripted += std::string(R"({"method":")") + c.method + R"(","path":")" + c.path + R"(","status":)" +
                    std::to_string(c.status) + R"(,"times":1,"body":")" + escaped + R"("})";
    }
    scripted += "]";
    StartMock(scenarioWithUser(scripted));

    CloudHttps https(io, info);
    std::string token;
    {
        // The scripted token answers come first; a real token is taken once they are used.
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(cases[i].name);
            cases[i].check(https, {});
        }
        token = Token(https);
    }
    for (std::size_t i = 3; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        cases[i].check(https, token);
    }
}

TEST_F(CloudHttpsTest, DeviceListFollowsEveryPage) {
    std::string devices = R"(, "pageSize": 2, "devices": [)";
    for (int i = 1; i <= 5; ++i) {
        devices += std::string(i > 1 ? "," : "") + R"({"deviceId":"d)" + std::to_string(i) +
                   R"(","firmware":"1.0","model":"X","maxChannels":)" + std::to_string(i) + R"(,"rId":")" +
                   (i == 3 ? "00166cab01ff" : "OTHER" + std::to_string(i)) + R"(","latestIssuedDeviceId":true})";
    }
    devices += "]";
    StartMock(scenarioWithUser(devices));
    CloudHttps https(io, info);
    const std::string token = Token(https);

    CloudDevicesInfo all;
    ASSERT_TRUE(https.GetDevices(token, "", all));
    ASSERT_EQ(all.devices.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(all.devices[static_cast<std::size_t>(i)].deviceId, "d" + std::to_string(i + 1));
        EXPECT_EQ(all.devices[static_cast<std::size_t>(i)].maxChannels, i + 1);
    }
    EXPECT_EQ(all.nextPageNumber, 0);
    EXPECT_EQ(all.links, "/v1.0/device-management/user/devices");

    CloudDevicesInfo one;
    ASSERT_TRUE(https.GetDevices(token, "00166CAB01FF", one));
    ASSERT_EQ(one.devices.size(), 1u);
    EXPECT_EQ(one.devices[0].deviceId, "d3");

    std::vector<std::string> targets;
    for (const auto& r : mock.Requests()) {
        if (r.method == "GET") {
            targets.push_back(r.target);
        }
    }
    EXPECT_EQ(targets, (std::vector<std::string>{"/v1.0/device-management/user/devices",
                                                 "/v1.0/device-management/user/devices?pageNumber=2",
                                                 "/v1.0/device-management/user/devices?pageNumber=3",
                                                 "/v1.0/device-management/user/devices?rId=00166CAB01FF"}));
}

TEST_F(CloudHttpsTest, PageListThatNeverAdvancesIsFailure) {
    StartMock(scenarioWithUser(
        R"(, "scripted": [{"method":"GET","path":"/v1.0/device-management/user/devices","status":200,
           "body":{"links":{"self":"x"},"data":{"nextPageNumber":1,"devices":[]}}}])"));
    CloudHttps https(io, info);
    CloudDevicesInfo devices;
    EXPECT_FALSE(https.GetDevices(Token(https), "", devices));
    EXPECT_EQ(mock.Requests().size(), 3u);  // token, page 0, page 1 naming page 1 again
}

TEST_F(CloudHttpsTest, RidOutsideLettersAndDigitsIsNotSent) {
    StartMock(scenarioWithUser());
    CloudHttps https(io, info);
    CloudDevicesInfo devices;
    for (const char* rId : {"00:16:6C", "a&pageNumber=9", "ab cd", "\xc3\xa9"}) {
        EXPECT_FALSE(https.GetDevices("token", rId, devices)) << rId;
    }
    EXPECT_TRUE(mock.Requests().empty());
}

TEST_F(CloudHttpsTest, UntrustedOrMisnamedOrMissingServerGivesNoAnswer) {
    StartMock(scenarioWithUser());
    const std::string otherCa = mock.MakeOtherCa();
    ASSERT_FALSE(otherCa.empty());
    const std::string trusted = mock.dir().file("ca.crt");

    // Bound but not listening: refused, and no other test can listen on it meanwhile.
    const Vantora::Test::PortReservation closed;
    struct Case {
        const char* name;
        std::string trustFile;
        std::string host;
        std::string port;
    };
    const Case cases[] = {
        {"certificate of another CA", otherCa, "127.0.0.1", mock.port()},
        {"certificate for another name", trusted, "localhost", mock.port()},
        {"nothing listening", trusted, "127.0.0.1", std::to_string(closed.port())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::setenv("SSL_CERT_FILE", c.trustFile.c_str(), 1);
        CloudHttps https(io, {c.host, c.host, c.host, c.port});
        std::string a, u, i;
        EXPECT_EQ(https.GetToken({kUser, kPassword}, a, u, i), 0);
        EXPECT_EQ(a + u + i, "");
    }
    EXPECT_TRUE(mock.Requests().empty());
}

TEST_F(CloudHttpsTest, StalledServerEndsTheExchangeAtTheBound) {
    StartMock(scenarioWithUser(
        R"(, "scripted": [{"method":"POST","path":"/v1.0/oauth2/token","stall":true}])"));
    CloudHttps https(io, info);
    https.SetTimeout(std::chrono::milliseconds(300));
    std::string a, u, i;
    EXPECT_EQ(https.GetToken({kUser, kPassword}, a, u, i), 0);
    EXPECT_EQ(mock.Requests().size(), 1u);
}

} // namespace
