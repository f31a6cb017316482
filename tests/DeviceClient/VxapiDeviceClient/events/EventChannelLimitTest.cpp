// An event of the device's stream that names a channel beyond the device's channel count is
// dropped with an "Invalid value" line; the events around it still arrive, in both forms.
#include "ClientTestSupport.h"
#include "EventDispatchProbe.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

namespace {

using namespace Vantora;
using namespace Vantora::Device;
using namespace Vantora::Test;
using RecorderSim::SimConfig;

class EventChannelLimit : public ::testing::TestWithParam<bool> {};

TEST_P(EventChannelLimit, EventOnAChannelTheDeviceLacksIsDropped) {
    SimConfig config;
    config.channels = 4;
    config.eventFormat = GetParam() ? RecorderSim::EventFormat::Json : RecorderSim::EventFormat::Text;
    auto sim = StartRecorder(config);
    ClientHarness h;
    const auto answer = h.Connect(SimConnectInfo(*sim));
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->errorCode, NoError) << responseErrorText(answer->errorCode);
    ASSERT_TRUE(sim->waitForEventStreams(1, kBound));

    LogCapture log;
    const std::size_t before = h.events->Size();
    // Device indexes count from 0: 4 and 100000 are channels 5 and 100001 of a 4-channel device.
    ASSERT_EQ(sim->pushEvent({"MotionDetection", 4, true}), 1u);
    ASSERT_EQ(sim->pushEvent({"MotionDetection", 100000, true}), 1u);
    ASSERT_EQ(sim->pushEvent({"MotionDetection", 3, true}), 1u);
    ASSERT_TRUE(h.events->WaitFor(before + 1));
    const auto items = h.events->Items();
    ASSERT_EQ(items.size(), before + 1);
    EXPECT_EQ(Testing::describe(*items.back()), "MotionDetection ch=4 dev=0 chan=1 data=1 t=1614834367000");
    EXPECT_EQ(log.Count("Invalid value ChannelID=5, limit=4"), 1);
    EXPECT_EQ(log.Count("Invalid value ChannelID=100001, limit=4"), 1);
}

INSTANTIATE_TEST_SUITE_P(Forms, EventChannelLimit, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Json" : "Text"; });

} // namespace
