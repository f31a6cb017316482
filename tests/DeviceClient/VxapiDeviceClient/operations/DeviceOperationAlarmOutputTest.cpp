#include "DeviceOperationHarness.h"

#include <gtest/gtest.h>

// Alarm-output switching and the client's cache of the outputs' states.
namespace {

using namespace Vantora;
using namespace Vantora::Device;
using Vantora::Test::OperationHarness;

const std::string kControl = "/qjx-cgi/io.cgi?msubmenu=alarmoutput&action=control";

class AlarmOutputCache : public ::testing::Test {
protected:
    void SetUp() override {
        h = std::make_unique<OperationHarness>();
        ASSERT_TRUE(h->started);
        ASSERT_TRUE(h->Connect());
        h->sim->clearRequestLog();
    }

    // Switches an output and tells whether the switch reached the device.
    bool Switch(const std::string& output, bool on, ErrorCode expected = NoError) {
        auto request = std::make_shared<DeviceSetAlarmOutputRequest>();
        request->deviceID = "dev-ops";
        request->alarmOutputID = output;
        request->on = on;
        const std::size_t before = h->Targets().size();
        const auto answer = h->Call(&IDeviceClient::DeviceSetAlarmOutput, request);
        EXPECT_NE(answer, nullptr);
        if (answer != nullptr) {
            EXPECT_EQ(answer->errorCode, expected) << output << (on ? " on" : " off");
        }
        const auto targets = h->Targets();
        if (targets.size() == before) {
            return false;
        }
        EXPECT_EQ(targets.back(), kControl + "&AlarmOutput." + output + ".State=" + (on ? "On" : "Off"));
        return true;
    }

    std::unique_ptr<OperationHarness> h;
};

TEST_F(AlarmOutputCache, SparesTheDeviceOnlyAStateItConfirmed) {
    EXPECT_TRUE(Switch("1", true));
    EXPECT_FALSE(Switch("1", true)); // confirmed on: answered without a request
    EXPECT_TRUE(Switch("1", false));
    EXPECT_TRUE(Switch("2", false)); // never seen: always sent
    EXPECT_TRUE(h->sim->setFault("ng-step=io/alarmoutput:604"));
    EXPECT_TRUE(Switch("2", true, InvalidRequest));
    h->sim->clearFaults();
    EXPECT_TRUE(Switch("2", true)); // a refused switch leaves the old entry
    EXPECT_TRUE(h->sim->operations().AlarmOutput(2));
}

TEST_F(AlarmOutputCache, TakesTheStatesTheEventStreamReports) {
    ASSERT_EQ(h->sim->pushPart("text/plain", "AlarmOutput.2=On\r\n"), 1u);
    ASSERT_TRUE(h->eventParts->WaitFor(1));
    EXPECT_FALSE(Switch("2", true));
    EXPECT_TRUE(Switch("2", false));
}

TEST_F(AlarmOutputCache, ForgetsEverythingOnDisconnect) {
    EXPECT_TRUE(Switch("1", true));
    h->client->DeviceDisconnect(std::make_shared<DeviceDisconnectRequest>(), nullptr);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (h->client->impl()->deviceStatus() == Connected && std::chrono::steady_clock::now() < until) {
        std::this_thread::yield();
    }
    EXPECT_FALSE(Switch("1", true, NetworkError)); // no request while disconnected
    ASSERT_TRUE(h->Connect());
    EXPECT_TRUE(Switch("1", true)); // the state from before may be stale
}

TEST_F(AlarmOutputCache, ForgetsEverythingWhenTheEventStreamRestarts) {
    EXPECT_TRUE(Switch("1", true));
    h->sim->dropEventStreams();
    ASSERT_TRUE(h->sim->waitForNoEventStreams(Vantora::Test::kOperationBound));
    // The keep-alive reopens the stream once the client has seen it end.
    const auto until = std::chrono::steady_clock::now() + Vantora::Test::kOperationBound;
    bool reopened = false;
    while (!reopened && std::chrono::steady_clock::now() < until) {
        h->client->impl()->RunKeepAliveCheck(3600);
        reopened = h->sim->waitForEventStreams(1, std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(reopened);
    EXPECT_TRUE(Switch("1", true)); // a change while no stream watched would have been missed
}

} // namespace
