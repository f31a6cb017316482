// Device events from the recorder simulator's event stream, through the client's event
// session and the dispatcher of the stream's form, to the client's event handler.
#include "ClientTestSupport.h"
#include "EventDispatchProbe.h"

#include <gtest/gtest.h>

namespace {

using namespace Vantora;
using namespace Vantora::Device;
using namespace Vantora::Test;
using RecorderSim::SimConfig;
using RecorderSim::SimEvent;

class EventStreamDelivery : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        SimConfig config;
        config.eventFormat = GetParam() ? RecorderSim::EventFormat::Json : RecorderSim::EventFormat::Text;
        sim = StartRecorder(config);
        const auto answer = h.Connect(SimConnectInfo(*sim));
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->errorCode, NoError) << responseErrorText(answer->errorCode);
        ASSERT_TRUE(sim->waitForEventStreams(1, kBound));
    }

    // The events from `from` on, once at least `count` of them have arrived.
    std::vector<std::string> EventsFrom(std::size_t from, std::size_t count) {
        EXPECT_TRUE(h.events->WaitFor(from + count)) << "events: " << h.events->Size();
        std::vector<std::string> out;
        const auto items = h.events->Items();
        for (std::size_t i = from; i < items.size(); ++i) {
            out.push_back(Testing::describe(*items[i]));
            EXPECT_EQ(items[i]->deviceID, kDeviceId);
        }
        return out;
    }

    // Restarts the stream the device ended or broke, the way the keep-alive does.
    void WaitForRestartedStream() {
        ASSERT_TRUE(sim->waitForNoEventStreams(kBound));
        bool restarted = false;
        for (int i = 0; i < 100 && !restarted; ++i) {
            const auto arms = h.impl().keepAliveArms();
            h.impl().RunKeepAliveCheck(3600);
            ASSERT_TRUE(WaitUntil([&] { return h.impl().keepAliveArms() > arms; }, kBound));
            restarted = sim->waitForEventStreams(1, std::chrono::milliseconds(200));
        }
        ASSERT_TRUE(restarted);
    }

    ClientHarness h;
    std::unique_ptr<RecorderSim::Simulator> sim;
};

const std::string kTime = " t=1614834367000";

TEST_P(EventStreamDelivery, MotionStartAndEndOnChannelTwoReachTheHandlerInOrder) {
    ASSERT_EQ(sim->pushEvent({"MotionDetection", 1, true}), 1u);
    ASSERT_EQ(sim->pushEvent({"MotionDetection", 1, false}), 1u);
    EXPECT_EQ(EventsFrom(0, 2), (std::vector<std::string>{"MotionDetection ch=2 dev=0 chan=1 data=1" + kTime,
                                                          "MotionDetection ch=2 dev=0 chan=1 data=0" + kTime}));
}

TEST_P(EventStreamDelivery, TwoPartsInOneWriteAreBothDispatched) {
    // The video-loss end follows a start the device reported first: it is reported.
    ASSERT_EQ(sim->pushEventParts({{{"Videoloss", 3, true}}, {{"Videoloss", 3, false}, {"AlarmOutput", 2, true}}}), 1u);
    EXPECT_EQ(EventsFrom(0, 3), (std::vector<std::string>{"Videoloss.Start ch=4 dev=0 chan=1 data=1" + kTime,
                                                          "Videoloss.End ch=4 dev=0 chan=1 data=0" + kTime,
                                                          "AlarmOutStatusEvent out=2 status=1" + kTime}));
}

TEST_P(EventStreamDelivery, StreamEndedOrBrokenByTheDeviceIsRestartedAndDeliversAgain) {
    std::size_t seen = 0;
    for (const bool broken : {false, true}) {
        SCOPED_TRACE(broken ? "broken connection" : "normal end of the body");
        if (broken) {
            sim->dropEventStreams();
        } else {
            sim->endEventStreams();
        }
        WaitForRestartedStream();
        ASSERT_EQ(sim->pushEvent({"Tampering", 0, true}), 1u);
        EXPECT_EQ(EventsFrom(seen, 1), std::vector<std::string>{"Tampering ch=1 dev=0 chan=1 data=1" + kTime});
        seen = h.events->Size();
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, EventStreamDelivery, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Json" : "Text"; });

} // namespace
