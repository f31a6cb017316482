#include "DeviceOperationHarness.h"
#include "LogCapture.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

// Configuration backup and restore end to end: the device client against the recorder
// simulator, which keeps a configuration file and checks what a restore sends it.
namespace {

using namespace Vantora;
using namespace Vantora::Device;
using Vantora::Test::OperationHarness;
namespace fs = std::filesystem;

const char kBackupTarget[] = "/qjx-cgi/system.cgi?msubmenu=configbackup&action=control";
const char kRestoreTarget[] = "/qjx-cgi/system.cgi?msubmenu=configrestore&action=control";

void WriteFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

// Files in `dir` besides the expected ones: a failed backup must leave none.
std::vector<std::string> Entries(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class DeviceMaintenance : public ::testing::Test {
protected:
    void SetUp() override {
        h = std::make_unique<OperationHarness>();
        ASSERT_TRUE(h->started);
        ASSERT_TRUE(h->Connect());
        h->sim->clearRequestLog();
    }

    std::shared_ptr<ResponseBase> Backup(const std::string& path) {
        auto request = std::make_shared<DeviceConfigBackupRequest>();
        request->deviceID = "dev-ops";
        request->filePath = path;
        return h->Call(&IDeviceClient::DeviceConfigBackup, request);
    }
    std::shared_ptr<ResponseBase> Restore(const std::string& path, bool excludeNetwork = true) {
        auto request = std::make_shared<DeviceConfigRestoreRequest>();
        request->deviceID = "dev-ops";
        request->filePath = path;
        request->excludeNetwork = excludeNetwork;
        return h->Call(&IDeviceClient::DeviceConfigRestore, request);
    }
    // Whether the client opened a new event stream after the log was cleared (bounded).
    bool EventStreamReopened() {
        const auto until = std::chrono::steady_clock::now() + Vantora::Test::kOperationBound;
        while (std::chrono::steady_clock::now() < until) {
            for (const auto& target : h->Targets()) {
                if (target.find("monitordiff") != std::string::npos) {
                    return true;
                }
            }
            std::this_thread::yield();
        }
        return false;
    }

    Vantora::Test::TempDir dir;
    std::unique_ptr<OperationHarness> h;
};

TEST_F(DeviceMaintenance, BackupThenRestoreRoundTripsByteForByte) {
    // Bytes that a text or form encoding would bend: NUL, CR LF, '&', '+', '=', '%', high bytes.
    std::string config = RecorderSim::MaintenanceOperations::kConfigHeader;
    config += std::string("Name=A&B+C=D%41\r\n\0\x01\xfe\xff", 22);
    h->sim->maintenance().SetConfiguration(config);

    const std::string path = dir.file("device.cfg");
    auto backup = Backup(path);
    ASSERT_TRUE(backup);
    EXPECT_EQ(backup->errorCode, NoError);
    EXPECT_EQ(Vantora::Test::ReadFile(path), config);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"device.cfg"});

    h->sim->maintenance().SetConfiguration(std::string(RecorderSim::MaintenanceOperations::kConfigHeader) + "x\n");
    auto restore = Restore(path);
    ASSERT_TRUE(restore);
    EXPECT_EQ(restore->errorCode, NoError);
    EXPECT_EQ(h->sim->maintenance().Configuration(), config);
    EXPECT_EQ(h->sim->maintenance().LastExcludeSettings(), "Network");

    const auto targets = h->Targets();
    ASSERT_GE(targets.size(), 2u);
    EXPECT_EQ(targets[0], kBackupTarget);
    EXPECT_EQ(targets[1], std::string(kRestoreTarget) + "&ExcludeSettings=Network");
    // A restore leaves the event stream stopped until the next connect.
    EXPECT_TRUE(h->sim->waitForNoEventStreams(Vantora::Test::kOperationBound));
}

TEST_F(DeviceMaintenance, RestoreWithoutNetworkExclusionSendsNoExcludeSettings) {
    const std::string path = dir.file("in.cfg");
    WriteFile(path, std::string(RecorderSim::MaintenanceOperations::kConfigHeader) + "k=v\n");
    auto restore = Restore(path, false);
    ASSERT_TRUE(restore);
    EXPECT_EQ(restore->errorCode, NoError);
    EXPECT_EQ(h->sim->maintenance().LastExcludeSettings(), "");
    const auto targets = h->Targets();
    EXPECT_NE(std::find(targets.begin(), targets.end(), kRestoreTarget), targets.end());
}

TEST_F(DeviceMaintenance, FailedBackupAnswersItsErrorAndLeavesNoFile) {
    struct Case {
        const char* name;
        const char* fault;  // none when empty
        bool missingFolder;
        ErrorCode expected;
    };
    const Case cases[] = {
        {"device refuses with NG", "ng-step=system/configbackup:604", false, InvalidRequest},
        {"HTTP error status", "status-step=system/configbackup:500", false, NetworkError},
        {"folder does not exist", "", true, NetworkError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        h->sim->clearFaults();
        if (*c.fault) {
            ASSERT_TRUE(h->sim->setFault(c.fault));
        }
        const std::string path = c.missingFolder ? dir.file("absent/device.cfg") : dir.file("device.cfg");
        auto backup = Backup(path);
        ASSERT_TRUE(backup);
        EXPECT_EQ(backup->errorCode, c.expected);
        EXPECT_TRUE(Entries(dir.path()).empty());
    }
}

TEST_F(DeviceMaintenance, MissingRestoreFileAnswersNetworkErrorWithoutSendingIt) {
    auto restore = Restore(dir.file("absent.cfg"));
    ASSERT_TRUE(restore);
    EXPECT_EQ(restore->errorCode, NetworkError);
    EXPECT_EQ(h->sim->maintenance().RestoreCount(), 0);
    for (const auto& target : h->Targets()) {
        EXPECT_EQ(target.find("configrestore"), std::string::npos) << target;
    }
}

TEST_F(DeviceMaintenance, RefusedRestoreAnswersFailureAndRestartsTheEventStream) {
    const std::string path = dir.file("bad.cfg");
    WriteFile(path, "not a configuration\n");
    auto restore = Restore(path);
    ASSERT_TRUE(restore);
    EXPECT_EQ(restore->errorCode, InvalidRequest);
    EXPECT_EQ(h->sim->maintenance().RestoreCount(), 0);
    // The device kept its configuration, so its events still matter.
    EXPECT_TRUE(EventStreamReopened());
}

} // namespace

namespace {

using namespace Vantora;
using namespace Vantora::Device;
using Vantora::Test::OperationHarness;

std::shared_ptr<DeviceChangeUserPasswordRequest> PasswordChange(const std::string& password) {
    auto request = std::make_shared<DeviceChangeUserPasswordRequest>();
    request->deviceID = "dev-ops";
    request->password = password;
    return request;
}

ErrorCode ConnectWith(OperationHarness& h, const std::string& password) {
    auto request = std::make_shared<DeviceConnectRequest>();
    request->deviceID = "dev-ops";
    request->connectInfo.host = "127.0.0.1";
    request->connectInfo.port = h.sim->port();
    request->connectInfo.user = "admin";
    request->connectInfo.password = password;
    auto answer = h.Call(&IDeviceClient::DeviceConnect, request);
    return answer ? answer->errorCode : NoResponse;
}

// The security CGI's requests the device took, as "<METHOD> <target>" (password values masked).
std::vector<std::string> SecurityRequests(OperationHarness& h) {
    std::vector<std::string> out;
    for (const auto& record : h.sim->requests()) {
        if (record.authorised && record.target.find("/security.cgi?") != std::string::npos) {
            out.push_back(record.method + " " + record.target);
        }
    }
    return out;
}

const char kRsaView[] = "GET /qjx-cgi/security.cgi?msubmenu=rsa&action=view";
const char kUsersView[] = "GET /qjx-cgi/security.cgi?msubmenu=users&action=view&UserID=admin";
const char kEncryptedUpdate[] =
    "POST /qjx-cgi/security.cgi?msubmenu=users&action=update&Index=1&UserID=admin&IsPasswordEncrypted=***";
const char kPlainUpdate[] = "GET /qjx-cgi/security.cgi?msubmenu=users&action=update&Index=1&UserID=admin&Password=***";

// Every road of the chain ends with the new password on the device: encrypted where the
// device's key encrypts it, else the plain GET with "Password" in the query, which no log
// line shows unmasked.
TEST(DevicePasswordChange, EveryDeviceTakesTheNewPasswordEncryptedOrPlain) {
    const std::string password = "n3w&pass+word=%";
    struct Case {
        const char* name;
        std::function<void(OperationHarness&)> device;
        std::string password;
        bool encrypted;
    };
    const Case cases[] = {
        {"the device's key encrypts it", [](OperationHarness&) {}, password, true},
        {"the key view refused with NG", [](OperationHarness& h) { h.sim->security().SetRsaSupported(false); },
         password, false},
        {"the key view answers an HTTP error",
         [](OperationHarness& h) { ASSERT_TRUE(h.sim->setFault("status-step=security/rsa:500")); }, password, false},
        {"a key view without a key",
         [](OperationHarness& h) { h.sim->security().SetRsaReply(std::string(R"({"Other":"x"})")); }, password, false},
        {"a key that is no text",
         [](OperationHarness& h) { h.sim->security().SetRsaReply(std::string(R"({"PublicKey":42})")); }, password,
         false},
        {"a key that cannot be read",
         [](OperationHarness& h) {
             h.sim->security().SetPublicKeyText("-----BEGIN RSA PUBLIC KEY-----\nAAAA\n-----END RSA PUBLIC KEY-----\n");
         },
         password, false},
        {"a key in the SubjectPublicKeyInfo form encrypts it too",
         [](OperationHarness& h) { h.sim->security().SetPublicKeyText(h.sim->security().SubjectPublicKeyInfoText()); },
         password, true},
        {"a password longer than the key encrypts", [](OperationHarness&) {}, std::string(300, 'p'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OperationHarness h;
        ASSERT_TRUE(h.started);
        ASSERT_TRUE(h.Connect());
        c.device(h);
        h.sim->clearRequestLog();
        std::shared_ptr<ResponseBase> answer;
        {
            Vantora::Test::LogCapture log(spdlog::level::trace);
            answer = h.Call(&IDeviceClient::DeviceChangeUserPassword, PasswordChange(c.password));
            EXPECT_FALSE(log.Contains(c.password.substr(0, 6))) << log.Text();
            if (!c.encrypted) {
                // The update's URL is logged, its password masked.
                EXPECT_TRUE(log.Contains("&UserID=admin&Password=******")) << log.Text();
            }
        }
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->errorCode, NoError);
        EXPECT_EQ(h.sim->security().LastUpdateForm(), c.encrypted ? "encrypted" : "plain");
        EXPECT_EQ(SecurityRequests(h),
                  (std::vector<std::string>{kRsaView, kUsersView, c.encrypted ? kEncryptedUpdate : kPlainUpdate}));

        auto disconnect = std::make_shared<DeviceDisconnectRequest>();
        disconnect->deviceID = "dev-ops";
        // A disconnect is never answered: its closed event stream shows it ran.
        h.client->DeviceDisconnect(disconnect, nullptr);
        ASSERT_TRUE(h.sim->waitForNoEventStreams(Vantora::Test::kOperationBound));
        EXPECT_EQ(ConnectWith(h, c.password), NoError);
    }
}

TEST(DevicePasswordChange, ARefusedPlainUpdateIsAnsweredWithItsLoggedUrlMasked) {
    OperationHarness h;
    ASSERT_TRUE(h.started);
    ASSERT_TRUE(h.Connect());
    h.sim->security().SetRsaSupported(false);
    ASSERT_TRUE(h.sim->setFault("status-step=security/users/update:500"));
    Vantora::Test::LogCapture log(spdlog::level::info);
    const auto answer = h.Call(&IDeviceClient::DeviceChangeUserPassword, PasswordChange("n3w&pass+word=%"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->errorCode, NetworkError);
    EXPECT_TRUE(log.Contains("Failed to request a command:: (url=/qjx-cgi/security.cgi?msubmenu=users&action=update"
                             "&Index=1&UserID=admin&Password=******"))
        << log.Text();
    EXPECT_FALSE(log.Contains("n3w")) << log.Text();
    EXPECT_TRUE(h.sim->security().LastUpdateForm().empty());
}

} // namespace
