#include "SimTestSupport.h"
#include "TestHttpClient.h"

#include <future>

using namespace SimTest;
using RecorderSim::SimConfig;

namespace {

const std::string kMonitor = "/qjx-cgi/eventstatus.cgi?msubmenu=eventstatus&action=monitordiff";

TEST(ScriptedStream, SendsSeveralPartsInOneWriteInTheStreamsForm) {
    SimConfig config;
    config.eventFormat = RecorderSim::EventFormat::Json;
    auto sim = StartSimulator(config);
    struct Case {
        std::string target;
        std::map<std::string, std::string> headers;
        std::string expected;
    };
    const std::string text = "--SimEventBoundary\r\nContent-Type: text/plain\r\n\r\n";
    const std::string json = "--SimEventBoundary\r\nContent-Type: application/json\r\n\r\n";
    const std::string doc = R"({"EventStatus":[{"EventName":"MotionDetection","Time":"2021-03-04T05:06:07Z",)"
                            R"("Source":{"Channel":1},"Data":{"State":)";
    const Case cases[] = {
        {kMonitor + "&IncludeTimestamp=True", {},
         text + "Timestamp=2021-03-04T05:06:07Z\r\nChannel.1.MotionDetection=True\r\n\r\n" + text +
             "Timestamp=2021-03-04T05:06:07Z\r\nChannel.1.MotionDetection=False\r\n\r\n"},
        {kMonitor + "&SchemaBased=True", {{"Accept", "application/json"}},
         json + doc + "true}}]}\r\n\r\n" + json + doc + "false}}]}\r\n\r\n"},
    };
    for (const auto& c : cases) {
        TestHttpClient client(sim->port());
        ASSERT_TRUE(client.Connect());
        Response challenge;
        ASSERT_TRUE(client.Get(c.target, challenge, c.headers));
        client.SetChallenge(std::string(challenge[http::field::www_authenticate]));
        http::request<http::string_body> request(http::verb::get, c.target, 11);
        for (const auto& [name, value] : c.headers) {
            request.set(name, value);
        }
        request.set(http::field::authorization, client.Authorization("GET", c.target, kUser, kPassword));
        ASSERT_TRUE(client.Write(request));
        unsigned status = 0;
        std::string contentType;
        ASSERT_TRUE(client.ReadHeader(status, contentType));
        ASSERT_TRUE(sim->waitForEventStreams(1, kWait));
        EXPECT_EQ(sim->pushEventParts({{{"MotionDetection", 1, true}}, {{"MotionDetection", 1, false}}}), 1u);
        ASSERT_TRUE(client.ReadUntil(c.expected)) << client.body();
        EXPECT_EQ(client.body(), c.expected);
        client.Close();
        ASSERT_TRUE(sim->waitForNoEventStreams(kWait));
    }
}

TEST(ScriptedStream, HeldReplyWaitsUntilReleased) {
    auto sim = StartSimulator();
    ASSERT_TRUE(sim->setFault("hold-step=network/rtsp"));
    std::string error;
    EXPECT_FALSE(sim->setFault("hold-step", &error));
    EXPECT_NE(error, "");

    TestHttpClient client(sim->port());
    ASSERT_TRUE(client.Connect());
    auto reply = std::async(std::launch::async, [&] {
        Response r;
        const bool ok = client.DigestGet(CgiTarget("network", "rtsp"), kUser, kPassword, r);
        return ok ? r.body() : std::string("failed");
    });
    ASSERT_TRUE(sim->waitForRequests(2, kWait));
    EXPECT_EQ(sim->heldReplyCount(), 1u);
    EXPECT_EQ(reply.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    EXPECT_EQ(sim->releaseHeldReplies(), 1u);
    EXPECT_EQ(reply.get(), "Port=554\r\n");
    EXPECT_EQ(sim->heldReplyCount(), 0u);
}

} // namespace
