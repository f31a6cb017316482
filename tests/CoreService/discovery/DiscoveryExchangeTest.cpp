// Discovery, IP setting and the first password against the project's device-side
// responder: on loopback with configurable ports, and across network namespaces with real
// broadcasts, so that nothing leaves this machine.
#include "DeviceDiscovery.h"
#include "InitPassword.h"
#include "IpSetting.h"
#include "ThreadPool.h"
#include "WaitUntil.h"

#include "PeerProcess.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>
#include <filesystem>
#include <map>
#include <unistd.h>

namespace {

using namespace Vantora;
using namespace Vantora::Core;
using Vantora::Library::ThreadPool;
using Vantora::Test::PeerProcess;
using Vantora::Test::TempDir;

const std::string kResponder = std::string(VANTORA_BINARY_DIR) + "/tools/discovery-responder/discovery-responder";

std::string toHex(const std::vector<std::uint8_t>& bytes) {
    std::string hex;
    char two[3];
    for (auto b : bytes) {
        std::snprintf(two, sizeof(two), "%02x", b);
        hex += two;
    }
    return hex;
}

std::string hexOf(const std::string& text) { return toHex(std::vector<std::uint8_t>(text.begin(), text.end())); }

// Collects every answer of one request.
struct Answers {
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<std::shared_ptr<ResponseBase>> list;

    ResponseHandler handler() {
        return [this](const std::shared_ptr<ResponseBase>& r) {
            std::lock_guard<std::mutex> lock(mutex);
            list.push_back(r);
            cv.notify_all();
        };
    }
    // Waits (bounded) until an answer with isContinue false arrived.
    bool waitFinal(std::chrono::milliseconds bound = std::chrono::seconds(15)) {
        std::unique_lock<std::mutex> lock(mutex);
        return Vantora::Test::WaitUntil(cv, lock, [this] { return !list.empty() && !list.back()->isContinue; }, bound);
    }
    std::size_t size() {
        std::lock_guard<std::mutex> lock(mutex);
        return list.size();
    }
};

struct Responder {
    PeerProcess process;
    TempDir dir;
    std::string wireLog = dir.file("wire.log");

    bool start(unsigned short listenPort, unsigned short replyPort, const std::vector<std::string>& devices,
               const std::vector<std::string>& prefix = {}) {
        std::vector<std::string> argv = prefix;
        argv.insert(argv.end(), {kResponder, "--listen-port", std::to_string(listenPort), "--reply-port",
                                 std::to_string(replyPort), "--wire-log", wireLog});
        for (const auto& d : devices) {
            argv.push_back("--device");
            argv.push_back(d);
        }
        if (!process.Start(argv, {}, dir.file("out.log"))) {
            return false;
        }
        bool ready = false;
        Vantora::Test::WaitUntil([&] {
            ready = process.LogText().find("READY") != std::string::npos;
            return ready || !process.Running();
        });
        return ready;
    }
    // On a port the kernel gives it, which the settings then send to: no other test can take
    // the port between its choice and the bind.
    bool start(BroadcastSettings& settings, const std::vector<std::string>& devices) {
        if (!start(0, settings.receivePort, devices)) {
            return false;
        }
        settings.destinationPort = Vantora::Test::PortAfter(process.LogText(), "READY ");
        return settings.destinationPort != 0;
    }
    std::string wire() const { return Vantora::Test::ReadFile(wireLog); }
    std::string passwords() const { return Vantora::Test::ReadFile(wireLog + ".passwords"); }
};

const std::string kDeviceA =
    "mac=00:16:6C:00:00:0A,ip=127.0.0.1,model=XNR-6400,kind=3,http=8080,enc=1,nonce=nA1,user=admin,password=Adm1n#pw";
const std::string kDeviceB = "mac=00:16:6C:00:00:0B,ip=127.0.0.1,model=XNO-6120,kind=1,http=80,enc=0,password=plainpw";
const std::string kDeviceC = "mac=00:16:6C:00:00:0C,ip=127.0.0.1,model=MQS-NVR8,marker=0,kind=3,enc=1,reset=1";

class LoopbackExchange : public ::testing::Test {
protected:
    void SetUp() override {
        if (Vantora::Test::FindProgram(kResponder).empty()) {
            FAIL() << "discovery-responder was not built";
        }
        pool.Start();
        settings.sources = [] { return std::vector<std::string>{"127.0.0.1"}; };
        settings.destinationAddress = "127.0.0.1";
        settings.destinationPort = Vantora::Test::FreeLoopbackPort(true);
        settings.receivePort = Vantora::Test::FreeLoopbackPort(true);
        settings.replyTimeout = std::chrono::milliseconds(1500);
        receiver = std::make_shared<BroadcastReceiver>(pool.ioContext(), settings.receivePort);
    }
    void TearDown() override { pool.Stop(); }

    std::shared_ptr<IpSettingDeviceRequest> ipRequest(const std::string& mac, const std::string& password,
                                                      bool digest, const std::string& nonce) {
        auto request = std::make_shared<IpSettingDeviceRequest>();
        request->macAddress = mac;
        request->ipAddress = "127.0.0.9";
        request->subnetMask = "255.0.0.0";
        request->gateway = "127.0.0.1";
        request->httpPort = 8081;
        request->devicePort = 4520;
        request->loginID = "admin";
        request->password = password;
        request->supportPasswordEncryption = digest;
        request->nonce = nonce;
        return request;
    }

    ThreadPool pool{2};
    BroadcastSettings settings;
    std::shared_ptr<BroadcastReceiver> receiver;
};

TEST_F(LoopbackExchange, DiscoveryAnswersBatchesThenOneFinalWithEveryDevice) {
    Responder responder;
    ASSERT_TRUE(responder.start(settings, {kDeviceA, kDeviceB, kDeviceC})) << responder.process.LogText();
    auto discovery = std::make_shared<DeviceDiscovery>(pool.ioContext(), settings, receiver);
    discovery->setScanDuration(std::chrono::milliseconds(800));
    Answers answers;
    discovery->StartDiscovery(std::make_shared<DiscoverDevicesRequest>(), answers.handler());
    ASSERT_TRUE(answers.waitFinal());

    std::set<std::string> macs;
    std::size_t finals = 0;
    for (const auto& answer : answers.list) {
        EXPECT_EQ(answer->errorCode, NoError);
        finals += answer->isContinue ? 0 : 1;
        for (const auto& d : std::static_pointer_cast<DiscoverDevicesResponse>(answer)->discoveredDevices) {
            macs.insert(d.macAddress);
            if (d.macAddress == "00:16:6C:00:00:0C") {
                EXPECT_TRUE(d.passwordReset);
                EXPECT_EQ(d.model, "MQS-NVR8");
            }
        }
    }
    EXPECT_EQ(finals, 1u);
    EXPECT_EQ(macs, (std::set<std::string>{"00:16:6C:00:00:0A", "00:16:6C:00:00:0B", "00:16:6C:00:00:0C"}));
    EXPECT_EQ(responder.wire(), toHex(Broadcast::MakeDiscoveryRequest()) + "\n");
}

TEST_F(LoopbackExchange, SupersededDiscoveryStillGetsItsFinalAnswer) {
    auto discovery = std::make_shared<DeviceDiscovery>(pool.ioContext(), settings, receiver);
    discovery->setScanDuration(std::chrono::seconds(30));
    Answers first, second;
    discovery->StartDiscovery(std::make_shared<DiscoverDevicesRequest>(), first.handler());
    discovery->setScanDuration(std::chrono::milliseconds(300));
    discovery->StartDiscovery(std::make_shared<DiscoverDevicesRequest>(), second.handler());
    ASSERT_TRUE(first.waitFinal());
    ASSERT_TRUE(second.waitFinal());
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(second.size(), 1u);
}

TEST_F(LoopbackExchange, IpSettingAnswersEachRequestOnceWithTheDevicesVerdict) {
    Responder responder;
    ASSERT_TRUE(responder.start(settings, {kDeviceA, kDeviceB}));
    auto ipSetting = std::make_shared<IpSetting>(pool.ioContext(), settings, receiver);

    struct Case {
        const char* name;
        std::shared_ptr<IpSettingDeviceRequest> request;
        ErrorCode expected;
    } const cases[] = {
        {"wrong password", ipRequest("00:16:6C:00:00:0A", "wrong", true, "nA1"), AuthenticationFailed},
        {"unknown device", ipRequest("00:16:6C:00:00:FF", "Adm1n#pw", true, "nA1"), NoResponse},
        {"digest form", ipRequest("00:16:6C:00:00:0A", "Adm1n#pw", true, "nA1"), NoError},
        {"clear form", ipRequest("00:16:6C:00:00:0B", "plainpw", false, ""), NoError},
    };
    for (const auto& c : cases) {
        Answers answers;
        ipSetting->Change(c.request, answers.handler());
        ASSERT_TRUE(answers.waitFinal()) << c.name;
        ASSERT_EQ(answers.size(), 1u) << c.name;
        auto response = std::static_pointer_cast<IpSettingDeviceResponse>(answers.list[0]);
        ASSERT_TRUE(response) << c.name;
        EXPECT_EQ(response->errorCode, c.expected) << c.name;
        if (c.expected == NoError) {
            EXPECT_EQ(response->ipAddress, "127.0.0.9") << c.name;
            EXPECT_EQ(response->httpPort, 8081) << c.name;
            EXPECT_EQ(response->macAddress, c.request->macAddress) << c.name;
        }
    }
    // The digest form never puts the password on the wire.
    EXPECT_EQ(responder.wire().find(hexOf("Adm1n#pw")), std::string::npos);
}

TEST_F(LoopbackExchange, NewerIpSettingSupersedesTheOlderWithNoResponse) {
    Responder responder;
    ASSERT_TRUE(responder.start(settings, {kDeviceA}));
    auto ipSetting = std::make_shared<IpSetting>(pool.ioContext(), settings, receiver);
    Answers first, second;
    ipSetting->Change(ipRequest("00:16:6C:00:00:FF", "x", true, "n"), first.handler());
    ipSetting->Change(ipRequest("00:16:6C:00:00:0A", "Adm1n#pw", true, "nA1"), second.handler());
    ASSERT_TRUE(first.waitFinal());
    ASSERT_TRUE(second.waitFinal());
    EXPECT_EQ(first.list[0]->errorCode, NoResponse);
    EXPECT_EQ(second.list[0]->errorCode, NoError);
    EXPECT_EQ(first.size(), 1u);
}

TEST_F(LoopbackExchange, FirstPasswordTravelsRsaEncryptedAndIsAcceptedOnce) {
    Responder responder;
    ASSERT_TRUE(responder.start(settings, {kDeviceC, kDeviceA}));
    auto initPassword = std::make_shared<InitPassword>(pool.ioContext(), settings, receiver);
    auto request = std::make_shared<InitDevicePasswordRequest>();
    request->macAddress = "00:16:6C:00:00:0C";
    request->password = "N3w!Initial";
    Answers answers;
    initPassword->Set(request, answers.handler());
    ASSERT_TRUE(answers.waitFinal());
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers.list[0]->errorCode, NoError);
    EXPECT_EQ(responder.passwords(), "00:16:6C:00:00:0C N3w!Initial\n");
    EXPECT_EQ(responder.wire().find(hexOf("N3w!Initial")), std::string::npos);
}

TEST_F(LoopbackExchange, AllThreeOperationsShareOneReceiver) {
    Responder responder;
    ASSERT_TRUE(responder.start(settings, {kDeviceA, kDeviceC}));
    auto discovery = std::make_shared<DeviceDiscovery>(pool.ioContext(), settings, receiver);
    auto ipSetting = std::make_shared<IpSetting>(pool.ioContext(), settings, receiver);
    auto initPassword = std::make_shared<InitPassword>(pool.ioContext(), settings, receiver);
    discovery->setScanDuration(std::chrono::milliseconds(1000));
    Answers found, changed, initialised;
    discovery->StartDiscovery(std::make_shared<DiscoverDevicesRequest>(), found.handler());
    ipSetting->Change(ipRequest("00:16:6C:00:00:0A", "Adm1n#pw", true, "nA1"), changed.handler());
    auto request = std::make_shared<InitDevicePasswordRequest>();
    request->macAddress = "00:16:6C:00:00:0C";
    request->password = "Init#1234";
    initPassword->Set(request, initialised.handler());
    ASSERT_TRUE(changed.waitFinal());
    ASSERT_TRUE(initialised.waitFinal());
    ASSERT_TRUE(found.waitFinal());
    EXPECT_EQ(changed.list[0]->errorCode, NoError);
    EXPECT_EQ(initialised.list[0]->errorCode, NoError);
    std::size_t entries = 0;
    for (const auto& a : found.list) {
        entries += std::static_pointer_cast<DiscoverDevicesResponse>(a)->discoveredDevices.size();
    }
    EXPECT_EQ(entries, 2u);
}

// ---- across network namespaces, with real broadcasts to 255.255.255.255:7701 ----

int sh(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); }

// A client namespace attached to two device networks: 10.231.1.0/24 (two devices) and
// 10.231.2.0/24 (one device).
struct Namespaces {
    std::string tag = std::to_string(::getpid());
    std::string client = "vdc" + tag, net1 = "vd1" + tag, net2 = "vd2" + tag;
    bool ok = false;

    Namespaces() {
        ok = sh("ip netns add " + client) == 0 && sh("ip netns add " + net1) == 0 && sh("ip netns add " + net2) == 0;
        for (int n = 1; ok && n <= 2; ++n) {
            const std::string ns = n == 1 ? net1 : net2;
            const std::string c = "c" + std::to_string(n) + tag, d = "d" + std::to_string(n) + tag;
            const std::string subnet = "10.231." + std::to_string(n) + ".";
            ok = sh("ip link add " + c + " type veth peer name " + d) == 0 &&
                 sh("ip link set " + c + " netns " + client) == 0 && sh("ip link set " + d + " netns " + ns) == 0 &&
                 sh("ip -n " + client + " addr add " + subnet + "1/24 dev " + c) == 0 &&
                 sh("ip -n " + ns + " addr add " + subnet + "2/24 dev " + d) == 0 &&
                 sh("ip -n " + client + " link set " + c + " up") == 0 &&
                 sh("ip -n " + ns + " link set " + d + " up") == 0 && sh("ip -n " + ns + " link set lo up") == 0;
        }
        ok = ok && sh("ip -n " + client + " link set lo up") == 0;
    }
    ~Namespaces() {
        sh("ip netns del " + client);
        sh("ip netns del " + net1);
        sh("ip netns del " + net2);
    }
};

TEST(NamespaceDiscovery, FindsThreeDevicesOnTwoNetworksByBroadcast) {
    if (std::getenv("VANTORA_INNER_NETNS")) {
        GTEST_SKIP() << "outer test only";
    }
    Namespaces ns;
    if (!ns.ok) {
        GTEST_SKIP() << "network namespaces cannot be made here; the loopback tests cover the exchange";
    }
    Responder first, second;
    ASSERT_TRUE(first.start(7701, 7711,
                            {"mac=00:16:6C:00:01:0A,ip=10.231.1.2,model=XNR-6400,kind=3,enc=1,nonce=n1,password=Pw#1",
                             "mac=00:16:6C:00:01:0B,ip=10.231.1.3,model=XNO-6120,kind=1,enc=1,nonce=n2"},
                            {"ip", "netns", "exec", ns.net1}))
        << first.process.LogText();
    ASSERT_TRUE(second.start(7701, 7711, {"mac=00:16:6C:00:02:0C,ip=10.231.2.2,model=XNR-3200,kind=3,enc=1,nonce=n3"},
                             {"ip", "netns", "exec", ns.net2}));

    // The client half runs inside the client namespace, as this same test binary.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command = "VANTORA_INNER_NETNS=1 ip netns exec " + ns.client + " " + self +
                                " --gtest_filter=NamespaceDiscoveryInner.* 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    while (std::fgets(buffer, sizeof(buffer), pipe)) {
        output += buffer;
    }
    const int status = ::pclose(pipe);
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
    // Each network saw exactly the protocol's discovery request, byte for byte.
    EXPECT_EQ(first.wire(), toHex(Broadcast::MakeDiscoveryRequest()) + "\n");
    EXPECT_EQ(second.wire(), toHex(Broadcast::MakeDiscoveryRequest()) + "\n");
}

TEST(NamespaceDiscoveryInner, DiscoversWithTheProtocolsOwnPortsAndSources) {
    if (!std::getenv("VANTORA_INNER_NETNS")) {
        GTEST_SKIP() << "runs inside the namespaces made by NamespaceDiscovery";
    }
    ThreadPool pool(2);
    pool.Start();
    const auto sources = GetDiscoverySources();
    ASSERT_EQ(sources.size(), 2);
    auto discovery = std::make_shared<DeviceDiscovery>(pool.ioContext());
    discovery->setScanDuration(std::chrono::milliseconds(1500));
    Answers answers;
    discovery->StartDiscovery(std::make_shared<DiscoverDevicesRequest>(), answers.handler());
    ASSERT_TRUE(answers.waitFinal());
    std::map<std::string, std::string> found;
    for (const auto& a : answers.list) {
        for (const auto& d : std::static_pointer_cast<DiscoverDevicesResponse>(a)->discoveredDevices) {
            found[d.macAddress] = d.ipAddress;
        }
    }
    EXPECT_EQ(found, (std::map<std::string, std::string>{{"00:16:6C:00:01:0A", "10.231.1.2"},
                                                         {"00:16:6C:00:01:0B", "10.231.1.3"},
                                                         {"00:16:6C:00:02:0C", "10.231.2.2"}}));
    EXPECT_GE(answers.size(), 2u);  // batches, then the final answer
    pool.Stop();
}

} // namespace
