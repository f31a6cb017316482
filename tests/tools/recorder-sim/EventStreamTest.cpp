/*
 * Drives the simulator's event stream over real connections and compares the bytes a client
 * receives. OpenStream does the digest exchange and returns once the simulator counts the stream,
 * after which a test pushes events through the Simulator and reads them with ReadUntil or
 * ReadToEnd. The client's body() accumulates from the start of the stream, so later expectations
 * are written as the earlier parts plus the new one. Timestamps can be compared literally because
 * the simulator runs on a fixed time.
 */
#include "SimTestSupport.h"
#include "TestHttpClient.h"

#include "ControlServer.h"

#include <rapidjson/document.h>

using namespace SimTest;
using RecorderSim::SimConfig;
using RecorderSim::SimEvent;

namespace {

const std::string kMonitor = "/qjx-cgi/eventstatus.cgi?msubmenu=eventstatus&action=monitordiff";
// A part has no Content-Length. Its end is the blank line after its body, which the tests append
// themselves.
const std::string kPartHead = "--SimEventBoundary\r\nContent-Type: text/plain\r\n\r\n";

// Opens the event stream on a fresh connection and reads its header.
void OpenStream(RecorderSim::Simulator& sim, TestHttpClient& client, const std::string& target,
                const std::map<std::string, std::string>& headers = {}) {
    // ASSERT macros need a function returning void, and a failure here leaves this helper, not the
    // calling test.
    ASSERT_TRUE(client.Connect());
    Response challenge;
    ASSERT_TRUE(client.Get(target, challenge, headers));
    ASSERT_EQ(challenge.result_int(), 401);
    client.SetChallenge(std::string(challenge[http::field::www_authenticate]));
    // The signed request is written by hand and just the header is read back, because the body
    // stays open and a call that waits for a complete response would not return.
    http::request<http::string_body> request(http::verb::get, target, 11);
    for (const auto& [name, value] : headers) {
        request.set(name, value);
    }
    request.set(http::field::authorization, client.Authorization("GET", target, kUser, kPassword));
    ASSERT_TRUE(client.Write(request));
    unsigned status = 0;
    std::string contentType;
    ASSERT_TRUE(client.ReadHeader(status, contentType));
    EXPECT_EQ(status, 200u);
    EXPECT_EQ(contentType, "multipart/x-mixed-replace; boundary=SimEventBoundary");
    // The header can reach the client before the stream is registered. Without this wait a push
    // could find no stream and return 0.
    ASSERT_TRUE(sim.waitForEventStreams(1, kWait));
}

TEST(EventStream, StaysOpenAndDeliversPushedEventsAsTextParts) {
    auto sim = StartSimulator();
    TestHttpClient client(sim->port());
    OpenStream(*sim, client, kMonitor + "&IncludeTimestamp=True");

    // The return value is the number of streams the event was sent to.
    EXPECT_EQ(sim->pushEvent({"MotionDetection", 0, true}), 1u);
    const std::string first =
        kPartHead + "Timestamp=2021-03-04T05:06:07Z\r\nChannel.0.MotionDetection=True\r\n\r\n";
    ASSERT_TRUE(client.ReadUntil(first));
    EXPECT_EQ(client.body(), first);

    const auto later = FixedTime() + std::chrono::seconds(60);
    // The alarm carries its own time, 60 seconds on, so 05:06:07 becomes 05:07:07. Both events
    // share one part with a single Timestamp line, taken here from the first event.
    SimEvent alarm{"AlarmInput", 2, false};
    alarm.time = later;
    EXPECT_EQ(sim->pushEvents({alarm, {"Videoloss", 3, true}}), 1u);
    const std::string second =
        kPartHead + "Timestamp=2021-03-04T05:07:07Z\r\nAlarmInput.2=False\r\nChannel.3.Videoloss=True\r\n\r\n";
    ASSERT_TRUE(client.ReadUntil(first + second));

    // The body is passed through as given, and the simulator adds the blank line that ends the
    // part.
    EXPECT_EQ(sim->pushPart("text/plain", "ChangedConfigURI=media.cgi?msubmenu=videoprofile\r\n"), 1u);
    sim->endEventStreams();
    // An orderly end sends the closing boundary and then closes, so the client sees eof and not a
    // reset.
    EXPECT_EQ(client.ReadToEnd(), boost::asio::error::eof);
    EXPECT_EQ(client.body(), first + second + kPartHead + "ChangedConfigURI=media.cgi?msubmenu=videoprofile\r\n\r\n" +
                                 "--SimEventBoundary--\r\n");
    EXPECT_TRUE(sim->waitForNoEventStreams(kWait));
    EXPECT_EQ(sim->requestLines().back(), "#1 http GET " + kMonitor + "&IncludeTimestamp=True auth stream");
}

// A flood from the control port: parts of every channel's toggle at the rate asked for.
TEST(EventStream, AFloodSendsTogglesOfEveryChannelInEachPart) {
    auto sim = StartSimulator();
    RecorderSim::ControlServer control(*sim);
    ASSERT_TRUE(control.Start(0));
    TestHttpClient client(sim->port());
    OpenStream(*sim, client, kMonitor);
    // All three numbers are required and none may be zero, and a trailing word is refused too.
    for (const char* wrong : {"flood MotionDetection", "flood MotionDetection 0 10 1", "flood MotionDetection 2 0 1",
                              "flood MotionDetection 2 10 0", "flood MotionDetection 2 10 1 extra"}) {
        EXPECT_EQ(control.Execute(wrong).rfind("ERR usage: flood", 0), 0u) << wrong;
    }
    EXPECT_EQ(control.Execute("flood MotionDetection 2 100 1"), "OK");
    const std::string on = kPartHead + "Channel.0.MotionDetection=True\r\nChannel.1.MotionDetection=True\r\n\r\n";
    const std::string off = kPartHead + "Channel.0.MotionDetection=False\r\nChannel.1.MotionDetection=False\r\n\r\n";
    ASSERT_TRUE(client.ReadUntil(on + off + on + off));
    // The flood may already have sent more than four parts, so just the beginning of the body is
    // compared.
    EXPECT_EQ(client.body().substr(0, 2 * (on.size() + off.size())), on + off + on + off);
    control.Stop();
}

TEST(EventStream, LeavesTheTimestampOutUnlessAsked) {
    auto sim = StartSimulator();
    TestHttpClient client(sim->port());
    OpenStream(*sim, client, kMonitor);
    sim->pushEvent({"Tampering", 1, true});
    const std::string part = kPartHead + "Channel.1.Tampering=True\r\n\r\n";
    ASSERT_TRUE(client.ReadUntil(part));
    EXPECT_EQ(client.body(), part);
}

TEST(EventStream, SendsJsonPartsToSchemaBasedStreams) {
    // The device must be set to JSON as well as asked for it, since a text device refuses
    // SchemaBased=True.
    SimConfig config;
    config.eventFormat = RecorderSim::EventFormat::Json;
    auto sim = StartSimulator(config);
    TestHttpClient client(sim->port());
    OpenStream(*sim, client, kMonitor + "&IncludeTimestamp=True&SchemaBased=True", {{"Accept", "application/json"}});
    sim->pushEvents({{"MotionDetection", 0, true}, {"AlarmOutput", 1, false}});
    const std::string head = "--SimEventBoundary\r\nContent-Type: application/json\r\n\r\n";
    // The closing brackets of the event array followed by the blank line mark the end of the one
    // part expected.
    ASSERT_TRUE(client.ReadUntil("}]}\r\n\r\n"));
    ASSERT_EQ(client.body().rfind(head, 0), 0u) << client.body();
    // Cut off the part's head and the 4 characters of its final blank line, leaving the bare JSON
    // document.
    const std::string json = client.body().substr(head.size(), client.body().size() - head.size() - 4);
    rapidjson::Document doc;
    ASSERT_FALSE(doc.Parse(json.c_str()).HasParseError()) << json;
    const auto& items = doc["EventStatus"];
    ASSERT_EQ(items.Size(), 2u);
    EXPECT_STREQ(items[0]["EventName"].GetString(), "MotionDetection");
    EXPECT_STREQ(items[0]["Time"].GetString(), "2021-03-04T05:06:07Z");
    EXPECT_EQ(items[0]["Source"]["Channel"].GetInt(), 0);
    EXPECT_TRUE(items[0]["Data"]["State"].GetBool());
    EXPECT_STREQ(items[1]["EventName"].GetString(), "AlarmOutput");
    EXPECT_EQ(items[1]["Source"]["Channel"].GetInt(), 1);
    EXPECT_FALSE(items[1]["Data"]["State"].GetBool());
}

TEST(EventStream, TextDeviceRefusesTheSchemaBasedStream) {
    auto sim = StartSimulator();
    TestHttpClient client(sim->port());
    ASSERT_TRUE(client.Connect());
    Response r;
    ASSERT_TRUE(client.DigestGet(kMonitor + "&SchemaBased=True", kUser, kPassword, r));
    // The refusal is an ordinary finished reply, so DigestGet can read it whole and no stream is
    // counted.
    EXPECT_EQ(r.body(), "NG\r\nError Code: 604\r\nError Details\r\nSchemaBased is not supported\r\n");
    EXPECT_EQ(sim->eventStreamCount(), 0u);
}

TEST(EventStream, ResetsWhenDroppedAndForgetsAStreamItsClientLeft) {
    auto sim = StartSimulator();
    TestHttpClient dropped(sim->port());
    OpenStream(*sim, dropped, kMonitor);
    sim->dropEventStreams();
    // Dropping resets the connection without a closing boundary, which is what sets it apart from
    // endEventStreams.
    EXPECT_EQ(dropped.ReadToEnd(), boost::asio::error::connection_reset);
    EXPECT_EQ(dropped.body(), "");
    EXPECT_TRUE(sim->waitForNoEventStreams(kWait));

    TestHttpClient left(sim->port());
    OpenStream(*sim, left, kMonitor);
    // Here the client leaves first, and the simulator has to notice by itself. A later push then
    // reaches 0 streams.
    left.Close();
    EXPECT_TRUE(sim->waitForNoEventStreams(kWait));
    EXPECT_EQ(sim->pushEvent({"MotionDetection", 0, true}), 0u);
}

TEST(EventStream, EndsATlsStreamWithACloseNotification) {
    SimConfig config;
    config.enableTls = true;
    auto sim = StartSimulator(config);
    TestHttpClient client(sim->tlsPort(), sim->certificatePem());
    OpenStream(*sim, client, kMonitor);
    sim->pushEvent({"MotionDetection", 5, false});
    const std::string part = kPartHead + "Channel.5.MotionDetection=False\r\n\r\n";
    ASSERT_TRUE(client.ReadUntil(part));
    sim->endEventStreams();
    // Over TLS, eof means a close notification arrived. A connection cut without one is reported
    // by Asio as a truncated stream.
    EXPECT_EQ(client.ReadToEnd(), boost::asio::error::eof) << client.lastError().message();
    EXPECT_EQ(client.body(), part + "--SimEventBoundary--\r\n");
}

} // namespace
