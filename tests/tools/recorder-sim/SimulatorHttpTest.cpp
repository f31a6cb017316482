#include "SimTestSupport.h"
#include "TestHttpClient.h"
#include "TestPaths.h"

#include <set>
#include <sstream>

using namespace SimTest;
using RecorderSim::SimConfig;

namespace {

const std::string kDeviceInfo = CgiTarget("system", "deviceinfo");

// The golden file holds, for each request of the connect sequence but the session keys,
// "== <target>", the content type and the body (line ends without carriage returns), or
// "@<file>" naming the file that holds the body.
struct GoldenReply {
    std::string target;
    std::string contentType;
    std::string body;
};

std::vector<GoldenReply> ReadGolden(const std::string& path) {
    std::vector<GoldenReply> out;
    std::istringstream in(Vantora::Test::ReadFile(path));
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("== ", 0) == 0) {
            out.push_back({line.substr(3), "", ""});
            std::getline(in, out.back().contentType);
        } else if (!out.empty() && line.rfind("@", 0) == 0) {
            out.back().body = Vantora::Test::ReadFile(std::string(VANTORA_TESTDATA_DIR "/") + line.substr(1));
        } else if (!out.empty()) {
            out.back().body += line + "\n";
        }
    }
    return out;
}

TEST(Simulator, ChallengesEveryNewConnectionThenAcceptsItsNonce) {
    auto sim = StartSimulator();
    TestHttpClient first(sim->port());
    ASSERT_TRUE(first.Connect());
    Response r;
    ASSERT_TRUE(first.Get(kDeviceInfo, r));
    EXPECT_EQ(r.result_int(), 401);
    const std::string challenge(r[http::field::www_authenticate]);
    EXPECT_EQ(challenge.rfind("Digest realm=\"RecorderSim\", nonce=\"", 0), 0u) << challenge;
    EXPECT_NE(challenge.find("qop=\"auth\", algorithm=MD5"), std::string::npos) << challenge;
    EXPECT_TRUE(r.keep_alive());

    first.SetChallenge(challenge);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(first.DigestGet(kDeviceInfo, kUser, kPassword, r));
        EXPECT_EQ(r.result_int(), 200);
        EXPECT_EQ(r[http::field::content_type], "text/plain");
    }

    // A new connection must be challenged even when it offers a nonce of another one.
    TestHttpClient second(sim->port());
    ASSERT_TRUE(second.Connect());
    second.SetChallenge(challenge);
    ASSERT_TRUE(second.Get(kDeviceInfo, r, {{"Authorization", second.Authorization("GET", kDeviceInfo, kUser,
                                                                                     kPassword)}}));
    EXPECT_EQ(r.result_int(), 401);
    EXPECT_NE(std::string(r[http::field::www_authenticate]).find("stale=true"), std::string::npos);

    EXPECT_EQ(sim->requestLines(), (std::vector<std::string>{
                                       "#1 http GET " + kDeviceInfo + " noauth 401",
                                       "#1 http GET " + kDeviceInfo + " auth 200",
                                       "#1 http GET " + kDeviceInfo + " auth 200",
                                       "#2 http GET " + kDeviceInfo + " noauth 401",
                                   }));
}

TEST(Simulator, AnswersTheConnectSequenceAsTheGoldenFile) {
    SimConfig config;
    config.channels = 2;
    auto sim = StartSimulator(config);
    TestHttpClient client(sim->port());
    ASSERT_TRUE(client.Connect());

    const auto golden = ReadGolden(VANTORA_TESTDATA_DIR "/connect-replies-recorder-2ch.txt");
    ASSERT_EQ(golden.size(), 15u);
    std::vector<std::string> expectedWire;
    std::set<std::string> keys;
    const std::string sessionKey = CgiTarget("media", "sessionkey");
    for (const auto& g : golden) {
        if (g.target == CgiTarget("media", "cameraregister")) {
            // The session-key step comes first and repeats until five distinct keys are held.
            for (int i = 0; i < 5; ++i) {
                Response r;
                ASSERT_TRUE(client.DigestGet(sessionKey, kUser, kPassword, r));
                ASSERT_EQ(r.body().rfind("SessionKey=", 0), 0u) << r.body();
                keys.insert(r.body().substr(11, r.body().size() - 13));
                expectedWire.push_back("GET " + sessionKey + " auth");
            }
        }
        Response r;
        ASSERT_TRUE(client.DigestGet(g.target, kUser, kPassword, r)) << g.target;
        EXPECT_EQ(r.result_int(), 200) << g.target;
        EXPECT_EQ(r[http::field::content_type], g.contentType) << g.target;
        EXPECT_EQ(WithoutCarriageReturns(r.body()), g.body) << g.target;
        if (g.contentType == "text/plain") {
            std::string crlf;
            for (char c : g.body) {
                crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
            }
            EXPECT_EQ(r.body(), crlf) << "key=value replies end their lines with CR LF: " << g.target;
        }
        if (expectedWire.empty()) {
            expectedWire.push_back("GET " + g.target + " noauth");
        }
        expectedWire.push_back("GET " + g.target + " auth");
    }
    EXPECT_EQ(keys.size(), 5u);
    EXPECT_EQ(sim->issuedSessionKeys().size(), 5u);
    EXPECT_EQ(sim->wireSequence(), expectedWire);
    for (const auto& rec : sim->requests()) {
        EXPECT_EQ(rec.connection, 1u) << "one kept-alive connection carries the whole sequence";
    }
}

TEST(Simulator, RepeatsSessionKeysWhenAsked) {
    struct Case {
        const char* fault;
        std::size_t distinct;
    };
    for (const Case& c : {Case{"repeat-session-key", 1}, Case{"repeat-session-key=3", 3}}) {
        SimConfig config;
        config.faults = {c.fault};
        auto sim = StartSimulator(config);
        TestHttpClient client(sim->port());
        ASSERT_TRUE(client.Connect());
        std::set<std::string> keys;
        for (int i = 0; i < 6; ++i) {
            Response r;
            ASSERT_TRUE(client.DigestGet(CgiTarget("media", "sessionkey"), kUser, kPassword, r));
            keys.insert(r.body());
        }
        EXPECT_EQ(keys.size(), c.distinct) << c.fault;
    }
}

TEST(Simulator, PlaysTheAnsweringFaults) {
    struct Case {
        const char* fault;
        std::string target;
        unsigned status;
        const char* body;  // the body begins with this text
        std::map<std::string, std::string> headers = {};
    };
    const Case cases[] = {
        {"ng-step=media/videoprofile:702", CgiTarget("media", "videoprofile"), 200,
         "NG\r\nError Code: 702\r\nError Details\r\nSimulated failure\r\n"},
        {"ng-step=media/videoprofile:600", CgiTarget("media", "videoprofile"), 200,
         "{\"Response\":\"Fail\",\"Error\":{\"Code\":600,",
         {{"Accept", "application/json"}}},
        {"ng-step=attributes:601", "/qjx-cgi/attributes.cgi", 200, "NG\r\nError Code: 601\r\n"},
        {"ng-step=media/videoprofile:702", CgiTarget("media", "videosource"), 200, "Channel.0.Name=CH01\r\n"},
        {"status-step=media/videoprofile:404", CgiTarget("media", "videoprofile"), 404, "404 Not Found"},
        {"status-step=system/deviceinfo:490", kDeviceInfo, 490, "490 Error"},
        {"not-recorder", kDeviceInfo, 200, "Model=SIM-NVR16\r\nFirmwareVersion=1.00.00\r\nDeviceType=NWC\r\n"},
        {"not-recorder=Doorbell", kDeviceInfo, 200, "Model=SIM-NVR16\r\nFirmwareVersion=1.00.00\r\nDeviceType=Doorbell\r\n"},
        {"wrong-credentials", kDeviceInfo, 401, "Unauthorized"},
    };
    for (const auto& c : cases) {
        SimConfig config;
        config.faults = {c.fault};
        auto sim = StartSimulator(config);
        TestHttpClient client(sim->port());
        ASSERT_TRUE(client.Connect());
        Response r;
        ASSERT_TRUE(client.DigestGet(c.target, kUser, kPassword, r, c.headers)) << c.fault;
        EXPECT_EQ(r.result_int(), c.status) << c.fault;
        EXPECT_EQ(r.body().rfind(c.body, 0), 0u) << c.fault << ": " << r.body();
    }
}

TEST(Simulator, EndsConnectionsWithoutAnAnswerWhenAsked) {
    struct Case {
        const char* fault;
        std::vector<std::string> answered;  // requests that get their answer first
        std::string target;                 // the request whose connection ends
        std::string logged;                 // its log outcome, or empty when it never arrives
    };
    const std::string date = CgiTarget("system", "date");
    const Case cases[] = {
        {"drop", {}, kDeviceInfo, "noauth dropped"},
        {"drop=system/date", {kDeviceInfo}, date, "auth dropped"},
        {"drop-after=2", {kDeviceInfo}, date, "noauth dropped"},
        {"close-after=2", {kDeviceInfo}, date, ""},
    };
    for (const auto& c : cases) {
        SimConfig config;
        config.faults = {c.fault};
        auto sim = StartSimulator(config);
        TestHttpClient client(sim->port());
        ASSERT_TRUE(client.Connect());
        Response r;
        for (const auto& target : c.answered) {
            ASSERT_TRUE(client.DigestGet(target, kUser, kPassword, r)) << c.fault;
            EXPECT_EQ(r.result_int(), 200) << c.fault;
        }
        const std::size_t before = sim->requests().size();
        EXPECT_FALSE(client.DigestGet(c.target, kUser, kPassword, r)) << c.fault;
        EXPECT_TRUE(client.lastError() == http::error::end_of_stream ||
                    client.lastError() == boost::asio::error::connection_reset ||
                    client.lastError() == boost::asio::error::broken_pipe)
            << c.fault << ": " << client.lastError().message();
        const auto lines = sim->requestLines();
        if (c.logged.empty()) {
            EXPECT_EQ(lines.size(), before) << c.fault;
        } else {
            ASSERT_EQ(lines.size(), before + 1) << c.fault;
            EXPECT_NE(lines.back().find(c.target + " " + c.logged), std::string::npos) << lines.back();
        }
    }
}

TEST(Simulator, StaysSilentWhenAsked) {
    struct Case {
        const char* fault;
        const char* logged;
    };
    for (const Case& c : {Case{"silent", "noauth silent"}, Case{"silent=system/deviceinfo", "auth silent"}}) {
        SimConfig config;
        config.faults = {c.fault};
        auto sim = StartSimulator(config);
        TestHttpClient client(sim->port());
        ASSERT_TRUE(client.Connect());
        if (std::string(c.fault) != "silent") {
            Response r;
            ASSERT_TRUE(client.Get(kDeviceInfo, r));
            client.SetChallenge(std::string(r[http::field::www_authenticate]));
        }
        http::request<http::string_body> request(http::verb::get, kDeviceInfo, 11);
        if (!client.challenge().empty()) {
            request.set(http::field::authorization, client.Authorization("GET", kDeviceInfo, kUser, kPassword));
        }
        ASSERT_TRUE(client.Write(request));
        const std::size_t expected = client.challenge().empty() ? 1 : 2;
        ASSERT_TRUE(sim->waitForRequests(expected, kWait));
        EXPECT_NE(sim->requestLines().back().find(c.logged), std::string::npos) << sim->requestLines().back();
        // The device kept the request unanswered: once it goes away, nothing at all has arrived.
        sim->Stop();
        EXPECT_EQ(client.ReadToEnd(), boost::asio::error::eof) << c.fault;
        EXPECT_EQ(client.body(), "") << c.fault;
    }
}

TEST(Simulator, RetiresANonceAfterItsUsesWithAStaleChallenge) {
    SimConfig config;
    config.faults = {"stale-nonce=1"};
    auto sim = StartSimulator(config);
    TestHttpClient client(sim->port());
    ASSERT_TRUE(client.Connect());
    Response r;
    ASSERT_TRUE(client.DigestGet(kDeviceInfo, kUser, kPassword, r));
    EXPECT_EQ(r.result_int(), 200);
    const std::string firstChallenge = client.challenge();
    ASSERT_TRUE(client.DigestGet(kDeviceInfo, kUser, kPassword, r));
    EXPECT_EQ(r.result_int(), 200);
    EXPECT_NE(client.challenge(), firstChallenge);
    EXPECT_NE(client.challenge().find("stale=true"), std::string::npos);
    EXPECT_EQ(sim->wireSequence(), (std::vector<std::string>{"GET " + kDeviceInfo + " noauth",
                                                             "GET " + kDeviceInfo + " auth",
                                                             "GET " + kDeviceInfo + " noauth",
                                                             "GET " + kDeviceInfo + " auth"}));
}

TEST(Simulator, ServesHttpsAndRedirectsPlainRequestsThereWhenAsked) {
    RecorderSim::Simulator plainOnly;
    std::string error;
    EXPECT_FALSE(plainOnly.setFault("redirect-https", &error));
    EXPECT_EQ(error, "redirect-https needs an HTTPS port");

    SimConfig config;
    config.enableTls = true;
    config.faults = {"redirect-https"};
    auto sim = StartSimulator(config);
    ASSERT_NE(sim->tlsPort(), 0);
    ASSERT_NE(sim->certificatePem().find("BEGIN CERTIFICATE"), std::string::npos);

    TestHttpClient plain(sim->port());
    ASSERT_TRUE(plain.Connect());
    Response r;
    ASSERT_TRUE(plain.Get(kDeviceInfo, r));
    EXPECT_EQ(r.result_int(), 302);
    EXPECT_EQ(r[http::field::location], "https://127.0.0.1:" + std::to_string(sim->tlsPort()) + kDeviceInfo);

    TestHttpClient secure(sim->tlsPort(), sim->certificatePem());
    ASSERT_TRUE(secure.Connect()) << secure.lastError().message();
    ASSERT_TRUE(secure.DigestGet(kDeviceInfo, kUser, kPassword, r));
    EXPECT_EQ(r.result_int(), 200);
    EXPECT_EQ(r.body().rfind("Model=SIM-NVR16\r\n", 0), 0u);
    EXPECT_EQ(sim->requestLines(), (std::vector<std::string>{
                                       "#1 http GET " + kDeviceInfo + " noauth 302",
                                       "#2 https GET " + kDeviceInfo + " noauth 401",
                                       "#2 https GET " + kDeviceInfo + " auth 200",
                                   }));
}

TEST(Simulator, AuthenticatesWithSha256WhenConfigured) {
    SimConfig config;
    config.digestAlgorithm = RecorderSim::DigestAlgorithm::Sha256;
    auto sim = StartSimulator(config);
    TestHttpClient client(sim->port());
    ASSERT_TRUE(client.Connect());
    Response r;
    ASSERT_TRUE(client.DigestGet(kDeviceInfo, kUser, kPassword, r));
    EXPECT_EQ(r.result_int(), 200);
    EXPECT_NE(client.challenge().find("algorithm=SHA-256"), std::string::npos);
}

TEST(Simulator, AnswersWhatItDoesNotOfferWithErrors) {
    struct Case {
        std::string target;
        unsigned status;
        const char* body;
    };
    const Case cases[] = {
        {CgiTarget("media", "nosuchthing"), 200, "NG\r\nError Code: 600\r\nError Details\r\nUnsupported submenu\r\n"},
        {CgiTarget("media", "videoprofile", "remove"), 200, "NG\r\nError Code: 600\r\nError Details\r\nUnsupported action\r\n"},
        {CgiTarget("media", "videoprofilepolicy") + "&Channel=16", 200, "NG\r\nError Code: 604\r\n"},
        {CgiTarget("media", "videoprofilepolicy") + "&Channel=15", 200, "Channel.15.LiveProfile=1\r\n"},
        {CgiTarget("eventstatus", "eventstatusschema"), 200, "NG\r\nError Code: 600\r\n"},
        {"/index.html", 404, "Not Found"},
    };
    auto sim = StartSimulator();
    TestHttpClient client(sim->port());
    ASSERT_TRUE(client.Connect());
    for (const auto& c : cases) {
        Response r;
        ASSERT_TRUE(client.DigestGet(c.target, kUser, kPassword, r)) << c.target;
        EXPECT_EQ(r.result_int(), c.status) << c.target;
        EXPECT_EQ(r.body().rfind(c.body, 0), 0u) << c.target << ": " << r.body();
    }
}

TEST(Simulator, RefusesRequestsItCannotRead) {
    struct Case {
        const char* name;
        std::string bytes;
        unsigned status;
    };
    const Case cases[] = {
        {"header beyond 8 KiB", "GET / HTTP/1.1\r\nHost: x\r\nX-Big: " + std::string(9000, 'a') + "\r\n\r\n", 431},
        {"bad request line", "GET\r\n\r\n", 400},
        {"other method", "PUT /qjx-cgi/attributes.cgi HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n", 405},
        {"absolute target", "GET http://h/qjx-cgi/attributes.cgi HTTP/1.1\r\nHost: x\r\n\r\n", 400},
    };
    auto sim = StartSimulator();
    for (const auto& c : cases) {
        TestHttpClient client(sim->port());
        ASSERT_TRUE(client.Connect());
        ASSERT_TRUE(client.WriteRaw(c.bytes)) << c.name;
        Response r;
        ASSERT_TRUE(client.ReadResponse(r)) << c.name;
        EXPECT_EQ(r.result_int(), c.status) << c.name;
    }
}

TEST(Simulator, NeverLogsPasswordsOrAuthorizationValues) {
    Vantora::Test::TempDir dir;
    SimConfig config;
    config.requestLogFile = dir.file("requests.log");
    auto sim = StartSimulator(config);
    TestHttpClient client(sim->port());
    ASSERT_TRUE(client.Connect());
    const std::string target = CgiTarget("security", "users", "update") + "&UserID=admin&Password=n3w-s3cret";
    Response r;
    ASSERT_TRUE(client.DigestGet(target, kUser, kPassword, r));
    sim->Stop();
    const std::string log = Vantora::Test::ReadFile(dir.file("requests.log"));
    EXPECT_NE(log.find("Password=*** auth 200"), std::string::npos) << log;
    for (const char* secret : {"n3w-s3cret", kPassword, "response=", "Digest"}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
    }
}

} // namespace
