// The service with the real device client against the recorder simulator on loopback: a
// recorder registered through ICoreService is stored with all its channels and its own
// configuration untouched, a motion the recorder reports on one channel reaches the event
// log, and a flood of video-loss reports ends every channel on the recorder's last word.
#include "RecorderSimService.h"

#include "CoreTestSupport.h"
#include "PeerProcess.h"
#include "database/StorageTestSupport.h"

#include "ServiceEvents.h"
#include "ServiceRequests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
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

// What the user is sent of the event log: each channel's last video-loss entry, and
// whether the motion on the first channel has come.
class PanelLast {
public:
    EventHandler Handler() {
        return [state = m_state](const std::shared_ptr<EventBase>& event) {
            if (event->EventTypeId() != ShowEventPanelEvent::TypeId) {
                return;
            }
            const EventLog& log = static_cast<const ShowEventPanelEvent&>(*event).eventLog;
            std::lock_guard<std::mutex> lock(state->mutex);
            if (log.type.rfind("Videoloss.", 0) == 0) {
                state->lastVideoloss[log.channelID] = log.type;
            } else if (log.type == "MotionDetection" && log.channelID == "1") {
                state->motion = true;
                state->changed.notify_all();
            }
        };
    }
    bool WaitForMotion(std::chrono::milliseconds bound) {
        std::unique_lock<std::mutex> lock(m_state->mutex);
        return WaitUntil(
            m_state->changed, lock, [this] { return m_state->motion; }, bound);
    }
    std::map<std::string, std::string> LastVideoloss() {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        return m_state->lastVideoloss;
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        std::map<std::string, std::string> lastVideoloss;
        bool motion = false;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

// The recorder reports video loss faster than the service files it, so the service folds the
// waiting reports of each channel into their last state. The device client turns the reports
// into two types, a start and its end; whatever was folded, each channel's last entry in the
// event log and in what the user is sent is the recorder's last word: here a start on every
// other channel and an end on the rest. The flood ends in parts of many rounds each, read
// far faster than they are filed, so that the last words come while the queue folds.
TEST_F(ConnectRecorderSimTest, AVideoLossFloodEndsEveryChannelOnTheRecordersLastWord) {
    constexpr int kChannels = 16;
    constexpr int kRoundsPerPart = 120;
    constexpr int kParts = 4;
    LogCapture log(spdlog::level::info);
    PanelLast panel;
    auto start = std::make_shared<StartEventServiceRequest>();
    start->eventHandler = panel.Handler();
    const auto started = m_sim.Call(&ICoreService::StartEventService, start);
    ASSERT_TRUE(started && started->errorCode == NoError);
    RecorderSimProcess& recorder = m_sim.recorder();
    ASSERT_EQ(recorder.Control("wait-streams 1 30000", std::chrono::seconds(35)), "OK");

    ASSERT_EQ(recorder.Control("flood Videoloss " + std::to_string(kChannels) + " 1000 2"), "OK");
    ASSERT_EQ(recorder.Control("wait-flood 60000", std::chrono::seconds(65)).rfind("OK ", 0), 0u);
    // Round r reports channel c lost when r + c is even; the last round is each channel's last word.
    const auto lost = [](int round, int index) { return (round + index) % 2 == 0; };
    for (int part = 0; part < kParts; ++part) {
        std::string text;
        for (int round = part * kRoundsPerPart; round < (part + 1) * kRoundsPerPart; ++round) {
            for (int index = 0; index < kChannels; ++index) {
                text += "Channel." + std::to_string(index) + ".Videoloss=" + (lost(round, index) ? "True" : "False") +
                        "\\r\\n";
            }
        }
        ASSERT_EQ(recorder.Control("part text/plain " + text).rfind("OK", 0), 0u);
    }
    std::map<std::string, std::string> lastWord;
    for (int index = 0; index < kChannels; ++index) {
        lastWord[std::to_string(index + 1)] =
            lost(kParts * kRoundsPerPart - 1, index) ? "Videoloss.Start" : "Videoloss.End";
    }
    // Of a source of its own, queued behind everything before it: once it is shown, so is all.
    ASSERT_EQ(recorder.Control("event MotionDetection 0 True").rfind("OK", 0), 0u);
    ASSERT_TRUE(panel.WaitForMotion(std::chrono::seconds(300)));
    ASSERT_GE(log.Count("folded into their source's last state"), 1) << "the flood came no faster than it was filed";

    EXPECT_EQ(panel.LastVideoloss(), lastWord);
    m_sim.engine()->Stop();
    std::string rows;
    for (const auto& [channel, type] : lastWord) {
        rows += (rows.empty() ? "" : "\n") + channel + "|" + type;
    }
    EXPECT_EQ(Sqlite(DataFolder() + "/log.sqlite",
                     QString::fromStdString("SELECT CHANNEL_ID,TYPE FROM T_EVENT_LOG WHERE ROWID IN (SELECT MAX(ROWID) "
                                            "FROM T_EVENT_LOG WHERE TYPE LIKE 'Videoloss.%' AND DEVICE_ID='" +
                                            m_deviceID + "' GROUP BY CHANNEL_ID) ORDER BY CHANNEL_ID")),
              rows);
}

} // namespace
