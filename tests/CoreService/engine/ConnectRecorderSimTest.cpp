// The service with the real device client against the recorder simulator on loopback: a
// recorder registered through ICoreService is stored with all its channels, and a motion the
// recorder reports on one channel reaches the event log.
#include "RecorderSimService.h"

#include "CoreTestSupport.h"
#include "PeerProcess.h"
#include "database/StorageTestSupport.h"

#include "ServiceEvents.h"
#include "ServiceRequests.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Vantora;
using namespace Vantora::Core;
using namespace Vantora::Test;

class ConnectRecorderSimTest : public ::testing::Test {
protected:
    void SetUp() override {
        VANTORA_REQUIRE_PROGRAM("sqlite3", "sqlite3");
        RecorderSimService::Options options;
        options.channels = 16;
        options.rtsp = false;
        ASSERT_TRUE(m_sim.Start(options)) << m_sim.error();
        m_deviceID = m_sim.AddRecorder();
        ASSERT_FALSE(m_deviceID.empty()) << m_sim.error();
    }

    std::shared_ptr<FullInfoEvent> FullInfo() {
        auto start = std::make_shared<StartEventServiceRequest>();
        start->eventHandler = m_sim.events().Handler();
        const auto answer = m_sim.Call(&ICoreService::StartEventService, start);
        EXPECT_TRUE(answer && answer->errorCode == NoError);
        return std::static_pointer_cast<FullInfoEvent>(m_sim.events().WaitFor(FullInfoEvent::TypeId));
    }

    // Pushes one event into the recorder's event stream and waits for the panel event the
    // service makes of it.
    std::shared_ptr<ShowEventPanelEvent> Report(const std::string& line) {
        EXPECT_EQ(m_sim.recorder().Control(line).rfind("OK", 0), 0u) << line;
        return std::static_pointer_cast<ShowEventPanelEvent>(
            m_sim.events().WaitFor(ShowEventPanelEvent::TypeId, std::chrono::seconds(30)));
    }

    RecorderSimService m_sim;
    std::string m_deviceID;
};

TEST_F(ConnectRecorderSimTest, AddDeviceStoresTheRecorderWithItsSixteenChannels) {
    const auto info = FullInfo();
    ASSERT_TRUE(info);
    const auto stored = info->devices.find(m_deviceID);
    ASSERT_NE(stored, info->devices.end());
    const Device::Device& device = stored->second;
    EXPECT_EQ(device.deviceType, Device::Recorder);
    ASSERT_EQ(device.channels.size(), 16u);
    EXPECT_FALSE(device.model.empty());
    EXPECT_EQ(device.name, device.model);
    EXPECT_EQ(device.channels.at("1").name, device.model + "-01");
    EXPECT_EQ(device.channels.at("16").name, device.model + "-16");
    EXPECT_EQ(info->devicesStatus.at(m_deviceID).status, Device::Connected);
    EXPECT_EQ(Sqlite(DataFolder() + "/management.sqlite",
                     QString::fromStdString("SELECT COUNT(*) FROM T_CHANNEL WHERE DEVICE_ID='" + m_deviceID + "'")),
              "16");
}

// The recorder's profiles are its installer's: the registration reads them and adds none.
TEST_F(ConnectRecorderSimTest, RegistrationLeavesTheRecordersOwnConfigurationAlone) {
    const auto log = m_sim.RequestLog();
    const auto count = [&log](const std::string& text) {
        return std::count_if(log.begin(), log.end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_GE(count("msubmenu=deviceinfo&action=view"), 1);
    EXPECT_EQ(count("msubmenu=videoprofile&action=view"), 1) << "the connect's own reading only";
    EXPECT_EQ(count("videocodecinfo"), 0);
    EXPECT_EQ(count("&action=add"), 0);
}

TEST_F(ConnectRecorderSimTest, MotionOnChannelTwoIsFiledInTheEventLog) {
    ASSERT_EQ(m_sim.recorder().Control("wait-streams 1 30000", std::chrono::seconds(35)), "OK")
        << "the client opened no event stream";
    // The stream numbers channels from 0: index 1 is the second channel.
    const auto start = Report("event MotionDetection 1 True");
    ASSERT_TRUE(start);
    EXPECT_EQ(start->eventLog.type, "MotionDetection");
    EXPECT_EQ(start->eventLog.deviceID, m_deviceID);
    EXPECT_EQ(start->eventLog.channelID, "2");
    EXPECT_TRUE(start->eventLog.isStart);
    // The end of a motion is not filed; the video loss after it shows it has been handled.
    ASSERT_EQ(m_sim.recorder().Control("event MotionDetection 1 False").rfind("OK", 0), 0u);
    const auto marker = Report("event Videoloss 1 True");
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->eventLog.type, "Videoloss.Start");

    // Stopping writes the queued entries; the rows are read from the file.
    m_sim.engine()->Stop();
    EXPECT_EQ(Sqlite(DataFolder() + "/log.sqlite",
                     QString::fromStdString("SELECT TYPE,CHANNEL_ID,IS_START,DEVICE_TIME>0 FROM T_EVENT_LOG WHERE "
                                            "DEVICE_ID='" + m_deviceID + "' ORDER BY ROWID")),
              "MotionDetection|2|1|1\nVideoloss.Start|2|1|1");
}

} // namespace
