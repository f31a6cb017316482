#include "ControlServer.h"
#include "RecorderSimProcess.h"
#include "SimTestSupport.h"
#include "TestHttpClient.h"
#include "TestPaths.h"

#include <fstream>
#include <thread>

using namespace SimTest;
using RecorderSim::SimConfig;

namespace {

std::string Url(unsigned short port, const std::string& target, bool tls = false) {
    return std::string(tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(port) + target;
}

const std::string kDeviceInfo = CgiTarget("system", "deviceinfo");
const std::string kRtsp = CgiTarget("network", "rtsp");

TEST(CurlPeer, ReusesOneKeptAliveConnectionForEveryRequest) {
    VANTORA_REQUIRE_PROGRAM("curl", "curl");
    SimConfig config;
    config.rtspPort = 8554;
    auto sim = StartSimulator(config);
    std::string out;
    ASSERT_EQ(RunProgram({"curl", "-s", "--digest", "-u", std::string(kUser) + ":" + kPassword,
                          Url(sim->port(), kRtsp), Url(sim->port(), kRtsp), Url(sim->port(), "/qjx-cgi/attributes.cgi")},
                         out),
              0);
    EXPECT_EQ(out.rfind("Port=8554\r\nPort=8554\r\n<?xml", 0), 0u) << out;
    std::size_t authorised = 0;
    for (const auto& r : sim->requests()) {
        EXPECT_EQ(r.connection, 1u) << r.Line();
        authorised += r.authorised ? 1 : 0;
    }
    EXPECT_EQ(authorised, 3u);
}

TEST(CurlPeer, AuthenticatesWithEitherAlgorithmAndIsRefusedAWrongPassword) {
    VANTORA_REQUIRE_PROGRAM("curl", "curl");
    struct Case {
        RecorderSim::DigestAlgorithm algorithm;
        std::string password;
        const char* code;
    };
    const Case cases[] = {
        {RecorderSim::DigestAlgorithm::Md5, kPassword, "200"},
        {RecorderSim::DigestAlgorithm::Sha256, kPassword, "200"},
        {RecorderSim::DigestAlgorithm::Both, kPassword, "200"},
        {RecorderSim::DigestAlgorithm::Md5, "guess", "401"},
    };
    for (const auto& c : cases) {
        SimConfig config;
        config.digestAlgorithm = c.algorithm;
        auto sim = StartSimulator(config);
        std::string out;
        ASSERT_EQ(RunProgram({"curl", "-s", "-o", "/dev/null", "-w", "%{http_code}", "--digest", "-u",
                              std::string(kUser) + ":" + c.password, Url(sim->port(), kDeviceInfo)},
                             out),
                  0);
        EXPECT_EQ(out, c.code) << static_cast<int>(c.algorithm) << " " << c.password;
    }
}

TEST(CurlPeer, TrustsTheHttpsCertificateOnlyWhenGivenIt) {
    VANTORA_REQUIRE_PROGRAM("curl", "curl");
    SimConfig config;
    config.enableTls = true;
    auto sim = StartSimulator(config);
    Vantora::Test::TempDir dir;
    std::ofstream(dir.file("ca.pem")) << sim->certificatePem();
    std::string out;
    EXPECT_EQ(RunProgram({"curl", "-s", "--cacert", dir.file("ca.pem"), "--digest", "-u",
                          std::string(kUser) + ":" + kPassword, Url(sim->tlsPort(), kRtsp, true)},
                         out),
              0);
    EXPECT_EQ(out, "Port=554\r\n");
    EXPECT_EQ(RunProgram({"curl", "-s", "--digest", "-u", std::string(kUser) + ":" + kPassword,
                          Url(sim->tlsPort(), kRtsp, true)},
                         out),
              60) << "an unknown certificate is a verification failure";
}

TEST(RecorderSimProgram, ServesTheDeviceAndWritesItsRequestLog) {
    VANTORA_REQUIRE_PROGRAM("curl", "curl");
    Vantora::Test::RecorderSimProcess process;
    ASSERT_TRUE(process.Start({"--model", "Sim X", "--channels", "4", "--user", "op", "--password", "pw 1"}))
        << process.error();
    std::string out;
    ASSERT_EQ(RunProgram({"curl", "-s", "--digest", "-u", "op:pw 1", Url(process.port(), kDeviceInfo)}, out), 0);
    EXPECT_EQ(out.rfind("Model=Sim X\r\n", 0), 0u) << out;
    ASSERT_TRUE(process.WaitForRequests(2, kWait));
    EXPECT_EQ(process.RequestLog(), (std::vector<std::string>{"#1 http GET " + kDeviceInfo + " noauth 401",
                                                              "#1 http GET " + kDeviceInfo + " auth 200"}));
}

// The usage is what a test author reads: every command the control port takes is in it
// with its form, and the port takes nothing the usage does not list.
TEST(RecorderSimProgram, HelpListsEveryControlCommandAndThatTheLanSearchIsNotAnswered) {
    const std::string program = Vantora::Test::RecorderSimProcess::ProgramPath();
    ASSERT_FALSE(program.empty());
    std::string help;
    ASSERT_EQ(RunProgram({program, "--help"}, help), 0);
    auto sim = StartSimulator(SimConfig{});
    RecorderSim::ControlServer control(*sim);
    for (const auto& command : RecorderSim::ControlServer::Commands()) {
        SCOPED_TRACE(command.name);
        const std::string form =
            std::string("\n    ") + command.name + (*command.form ? " " : "") + command.form + "\n";
        EXPECT_NE(help.find(form), std::string::npos) << help;
        EXPECT_NE(control.Execute(command.name), "ERR unknown command");
    }
    EXPECT_NE(help.find("\n    event <name> <index> True|False\n"), std::string::npos);
    EXPECT_NE(help.find("<index> counts channels from 0"), std::string::npos);
    EXPECT_NE(help.find("does not answer the LAN search"), std::string::npos);
    EXPECT_EQ(control.Execute("nonsense"), "ERR unknown command");
}

TEST(RecorderSimProgram, PushesEventsAddsRecordingsAndSwitchesFaultsThroughItsControlPort) {
    VANTORA_REQUIRE_PROGRAM("curl", "curl");
    Vantora::Test::RecorderSimProcess process;
    ASSERT_TRUE(process.Start({}, true)) << process.error();
    std::string streamed;
    int streamStatus = -1;
    std::thread reader([&] {
        streamStatus = RunProgram({"curl", "-s", "-N", "--cacert", process.certificateFile(), "--digest", "-u",
                                   std::string(kUser) + ":" + kPassword,
                                   Url(process.tlsPort(),
                                       "/qjx-cgi/eventstatus.cgi?msubmenu=eventstatus&action=monitordiff", true)},
                                  streamed);
    });
    const bool opened = process.WaitForEventStreams(1, kWait);
    const bool pushed = opened && process.PushEvent("MotionDetection", 2, true);
    EXPECT_EQ(process.Control("end-streams"), "OK");
    reader.join();
    ASSERT_TRUE(opened);
    EXPECT_TRUE(pushed);
    EXPECT_EQ(streamStatus, 0);
    EXPECT_EQ(streamed, "--SimEventBoundary\r\nContent-Type: text/plain\r\n\r\nChannel.2.MotionDetection=True\r\n\r\n"
                        "--SimEventBoundary--\r\n");

    // A recorded span added through the port is what the device then reports.
    for (const char* bad : {"recording 16 100 200", "recording 0 200 100", "recording 0 1x 200", "recording 0 100"}) {
        EXPECT_EQ(process.Control(bad), "ERR usage: recording <channel> <start> <end>") << bad;
    }
    EXPECT_EQ(process.Control("recording 1 1767225600 1767229200"), "OK");
    const std::string period = CgiTarget("recording", "searchrecordingperiod") + "&ResultsInUTC=True";
    std::string out;
    ASSERT_EQ(RunProgram({"curl", "-s", "--digest", "-u", std::string(kUser) + ":" + kPassword, Url(process.port(), period)},
                         out),
              0);
    EXPECT_EQ(out, "StartTime=2026-01-01T00:00:00Z\r\nEndTime=2026-01-01T01:00:00Z\r\n");

    EXPECT_EQ(process.Control("fault not-recorder"), "OK");
    EXPECT_EQ(process.Control("fault explode").rfind("ERR unknown fault", 0), 0u);
    EXPECT_EQ(process.Control("nonsense"), "ERR unknown command");
    ASSERT_EQ(RunProgram({"curl", "-s", "--digest", "-u", std::string(kUser) + ":" + kPassword,
                          Url(process.port(), kDeviceInfo)},
                         out),
              0);
    EXPECT_NE(out.find("DeviceType=NWC\r\n"), std::string::npos) << out;
}

TEST(RecorderSimProgram, RefusesBadOptions) {
    const std::string program = Vantora::Test::RecorderSimProcess::ProgramPath();
    ASSERT_FALSE(program.empty());
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    const Case cases[] = {
        {{"--channels", "0"}, 2}, {{"--port", "70000"}, 2}, {{"--digest", "sha1"}, 2},
        {{"--bogus", "1"}, 2},    {{"--port"}, 2},          {{"--fault", "explode", "--port", "0"}, 1},
        {{"--bind", "nowhere", "--port", "0"}, 1}, {{"--fault", "redirect-https"}, 1},
    };
    for (const auto& c : cases) {
        std::vector<std::string> argv = {program};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        std::string out;
        EXPECT_EQ(RunProgram(argv, out, 30), c.status) << c.args[0];
        EXPECT_NE(out.find("recorder-sim: "), std::string::npos) << out;
    }
}

} // namespace
