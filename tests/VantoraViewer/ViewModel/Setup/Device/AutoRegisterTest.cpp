// The one-step automatic registration: the scan's candidates by kind, the worker's requests,
// one failure signal per run, runs cut short, and a model deleted while its run is out.
#include "DiscoveryTestData.h"

#include "ViewModel/Setup/Device/AutoDiscoveryViewModel.h"

#include "LogCapture.h"

#include <QSignalSpy>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace Vantora::Test::Discovery {
namespace {

using Core::AddDeviceRequest;

void AnswerAddDevice(std::map<std::string, ErrorCode> codes) {
    ScriptedBridge::Service().Answer("AddDevice", [codes](const std::shared_ptr<RequestBase>& request) {
        auto answer = std::make_shared<ResponseBase>();
        const auto found = codes.find(std::static_pointer_cast<AddDeviceRequest>(request)->connectionInfo.host);
        answer->errorCode = found == codes.end() ? NoError : found->second;
        return std::vector<std::shared_ptr<ResponseBase>>{answer};
    });
}

// Runs the model's queue until the worker's requests are all in and answered.
void SettleRun(std::size_t expectedRequests, const CallMark& calls) {
    ScriptedBridge::Settle();
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(10000));
    ScriptedBridge::Settle();
    ASSERT_EQ(calls.Of("AddDevice").size(), expectedRequests);
}

std::vector<DiscoveryDeviceInfo> Neighbourhood() {
    DiscoveryDeviceInfo needsPassword = Recorder("00:00:00:00:00:0b", "10.0.0.2");
    needsPassword.passwordReset = true;
    DiscoveryDeviceInfo secure = Recorder("00:00:00:00:00:0c", "10.0.0.3", 8000);
    secure.isHttps = true;
    secure.httpsPort = 8443;
    return {Recorder("00:00:00:00:00:0a", "10.0.0.1"), needsPassword, secure,
            Recorder("00:00:00:00:00:0f", "10.0.0.15"), Camera("00:00:00:00:00:0e", "10.0.0.5"),
            Camera("00:00:00:00:00:0d", "10.0.0.4")};
}

struct RunCase {
    const char* name;
    const char* type;
    std::map<std::string, ErrorCode> codes;
    const char* hosts; // registered, in address order
    int failureSignals;
    bool onlyUnsuitable = false; // the scan finds only devices that are no candidates
};

class AutoRegister : public ::testing::TestWithParam<RunCase> {
protected:
    void SetUp() override {
        // 00:..:0f is registered already.
        Registered({{"00:00:00:00:00:0f", "10.0.0.15", 80}});
    }
};

TEST_P(AutoRegister, RegistersTheWantedKindAndReportsOneFailurePerRun) {
    const RunCase& c = GetParam();
    CallMark calls;
    AnswerAddDevice(c.codes);
    // Two batches: the candidates gather across them.
    const auto devices = Neighbourhood();
    if (c.onlyUnsuitable) {
        ScriptScans({{{devices[1], devices[3], devices[4]}, {}}});
    } else {
        ScriptScans({{{devices[0], devices[1], devices[4]}, {devices[2], devices[3], devices[5]}, {}}});
    }
    AutoDiscoveryViewModel model;
    QSignalSpy failed(&model, &AutoDiscoveryViewModel::connectFailDeviceFound);
    QSignalSpy scanning(&model, &AutoDiscoveryViewModel::scanningStatusChanged);
    LogCapture log;

    model.startDiscoveryAndRegister(c.type, "admin", "Secret#1");
    EXPECT_TRUE(model.scanningStatus());
    const QString wanted = c.hosts;
    const std::size_t expected = wanted.isEmpty() ? 0 : static_cast<std::size_t>(wanted.count(',') + 1);
    SettleRun(expected, calls);

    EXPECT_FALSE(model.scanningStatus());
    EXPECT_EQ(scanning.size(), 2);
    EXPECT_EQ(model.rowCount(), 0); // no table rows
    EXPECT_EQ(model.deviceCount(), 0);
    EXPECT_EQ(failed.size(), c.failureSignals);
    EXPECT_EQ(log.Count("autoRegisterWorker : connect Fail one time"), c.failureSignals);
    EXPECT_EQ(log.Contains("DISCOVERY RESPONSE map count="), expected > 0);

    auto requests = calls.Requests<AddDeviceRequest>("AddDevice");
    std::sort(requests.begin(), requests.end(),
              [](const auto& a, const auto& b) { return a->connectionInfo.host < b->connectionInfo.host; });
    QStringList hosts;
    for (const auto& r : requests) {
        hosts << QString::fromStdString(r->connectionInfo.host);
        SCOPED_TRACE(r->connectionInfo.host);
        EXPECT_TRUE(r->registerIfUnauthorized);
        EXPECT_EQ(r->connectionInfo.connectionType, Device::StaticIp);
        EXPECT_EQ(r->connectionInfo.user, "admin");
        EXPECT_EQ(r->connectionInfo.password, "Secret#1");
        EXPECT_EQ(r->connectionInfo.rtspPort, 554);
        EXPECT_EQ(r->deviceID.size(), 36u);
        const auto device = std::find_if(devices.begin(), devices.end(),
                                         [&](const auto& d) { return d.ipAddress == r->connectionInfo.host; });
        ASSERT_NE(device, devices.end());
        EXPECT_EQ(r->macAddress, device->macAddress);
        EXPECT_EQ(r->modelName, device->model);
        EXPECT_EQ(r->deviceType, device->deviceType);
        EXPECT_EQ(r->connectionInfo.port, device->httpPort);
        EXPECT_EQ(r->connectionInfo.isSSL, device->isHttps);
        EXPECT_EQ(r->connectionInfo.sslPort, device->httpsPort);
    }
    EXPECT_EQ(hosts.join(','), c.hosts);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, AutoRegister,
    ::testing::Values(
        RunCase{"RecordersThatNeedNoFirstPassword", "Nvr", {}, "10.0.0.1,10.0.0.3", 0},
        RunCase{"OtherCaseMeansCameras", "NVR", {}, "10.0.0.4,10.0.0.5", 0},
        RunCase{"RefusedCredentialsAndBlockedAccountsAreNotReported", "Nvr",
                {{"10.0.0.1", AuthenticationFailed}, {"10.0.0.3", AccountBlocked}}, "10.0.0.1,10.0.0.3", 0},
        RunCase{"SeveralFailuresOneSignal", "Camera", {{"10.0.0.4", NetworkError}, {"10.0.0.5", NoResponse}},
                "10.0.0.4,10.0.0.5", 1},
        RunCase{"NoCandidateNoWorker", "Nvr", {}, "", 0, true}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

TEST(AutoRegisterRun, AScanCutShortStartsNoWorker) {
    Registered({});
    CallMark calls;
    ScriptScans({{{Recorder("00:00:00:00:00:0a", "10.0.0.1")}}, {{Recorder("00:00:00:00:00:0b", "10.0.0.2")}}});
    AutoDiscoveryViewModel model;
    for (auto cut : {&AutoDiscoveryViewModel::cancelDiscovery, &AutoDiscoveryViewModel::reset}) {
        ScriptedBridge::Service().Hold("DiscoverDevices");
        model.startDiscoveryAndRegister("Nvr", "admin", "Secret#1");
        (model.*cut)();
        ScriptedBridge::Service().ReleaseHeld("DiscoverDevices");
        SettleRun(0, calls);
    }
}

// Under AddressSanitizer: the worker and the answers of a closed window's model never reach
// it, whether the model goes before the worker has run or after it sent its requests.
TEST(AutoRegisterRun, AModelDeletedMidRunIsNeverTouched) {
    Registered({});
    AnswerAddDevice({{"10.0.0.1", NetworkError}, {"10.0.0.2", NetworkError}, {"10.0.0.3", NetworkError}});
    for (bool workerDone : {false, true}) {
        SCOPED_TRACE(workerDone);
        CallMark calls;
        ScriptScans({{{Recorder("00:00:00:00:00:0a", "10.0.0.1"), Recorder("00:00:00:00:00:0b", "10.0.0.2"),
                       Recorder("00:00:00:00:00:0c", "10.0.0.3")}}});
        ScriptedBridge::Service().Hold("AddDevice");
        auto model = std::make_unique<AutoDiscoveryViewModel>();
        int failures = 0;
        QObject::connect(model.get(), &AutoDiscoveryViewModel::connectFailDeviceFound, [&] { ++failures; });
        model->startDiscoveryAndRegister("Nvr", "admin", "Secret#1");
        ScriptedBridge::Settle(); // the final answer starts the worker
        if (workerDone) {
            ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(10000));
            EXPECT_EQ(calls.Of("AddDevice").size(), 3u);
        }
        model.reset();
        ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(10000));
        ScriptedBridge::Service().ReleaseHeld("AddDevice");
        ScriptedBridge::Settle();
        EXPECT_EQ(failures, 0);
        EXPECT_LE(calls.Of("AddDevice").size(), 3u);
    }
}

} // namespace
} // namespace Vantora::Test::Discovery
