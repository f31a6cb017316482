// Device events sent up from a client's threads, through the service to the logged-in user:
// one at a time in arrival order, each stored first, then given to the rules, then to the
// user; the actions a rule fires come after the event that fired it.
#include "DeviceEventTestSupport.h"
#include "WaitUntil.h"

#include "DeviceEvents.h"
#include "DeviceStatusEvents.h"
#include "ServiceEvents.h"
#include "ServiceRequests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace {

using namespace Vantora;
using namespace Vantora::Core;
namespace VT = Vantora::Test;

constexpr const char* kDevice = "ev";

// Every event the user receives, in order; waits for a count with a bound.
class Inbox {
public:
    EventHandler Handler() {
        return [state = m_state](const std::shared_ptr<EventBase>& event) {
            if (event->EventTypeId() == FullInfoEvent::TypeId) {
                return;
            }
            std::lock_guard<std::mutex> lock(state->mutex);
            state->events.push_back(event);
            state->condition.notify_all();
        };
    }
    std::vector<std::shared_ptr<EventBase>> WaitFor(std::size_t count) {
        std::unique_lock<std::mutex> lock(m_state->mutex);
        Vantora::Test::WaitUntil(m_state->condition, lock, [&] { return m_state->events.size() >= count; },
                                 std::chrono::seconds(30));
        return m_state->events;
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable condition;
        std::vector<std::shared_ptr<EventBase>> events;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

template <class Event>
std::shared_ptr<Event> Stamped(std::int64_t time) {
    auto event = std::make_shared<Event>();
    event->deviceID = kDevice;
    event->deviceUtcTimeMsec = time;
    return event;
}

std::shared_ptr<Device::DeviceAlarmEvent> Motion(std::int64_t time, bool start) {
    auto event = Stamped<Device::DeviceAlarmEvent>(time);
    event->channelID = "2";
    event->type = "MotionDetection";
    event->isChannel = true;
    event->data = start;
    return event;
}

class DeviceEventOrderTest : public VT::EventingServiceTest {
protected:
    void SetUp() override {
        VT::EventingServiceTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartEventingService());
        AddRecorder(kDevice, "00:16:6c:00:03:01", 4);
    }

    // The user's events from here on go to the inbox; the full information is left out.
    void Listen() {
        auto start = std::make_shared<StartEventServiceRequest>();
        start->eventHandler = m_inbox.Handler();
        ASSERT_EQ(Call(&ICoreService::StartEventService, start)->errorCode, NoError);
    }

    Inbox m_inbox;
};

TEST_F(DeviceEventOrderTest, EventsFromTheClientsThreadsReachTheUserOneAtATimeInArrivalOrder) {
    // A motion rule on channel 2 with an alert.
    auto rule = std::make_shared<SaveEventRuleRequest>();
    rule->eventRule.eventRuleID = "rule-motion";
    rule->eventRule.name = "motion on 2";
    rule->eventRule.isEnabled = true;
    EventRule::ItemID channel2;
    channel2.isChannel = true;
    channel2.deviceID = kDevice;
    channel2.channelID = "2";
    rule->eventRule.events = {EventRule::Event{"MotionDetection", false, {channel2}}};
    rule->eventRule.alertAlarmAction = EventRule::AlertAlarmAction{true, 5, {channel2}};
    Do(&ICoreService::SaveEventRule, rule);
    ASSERT_NO_FATAL_FAILURE(Listen());

    // Rounds of every kind of device event; each carries its place in the script as its time.
    constexpr int kRounds = 25;
    std::vector<std::shared_ptr<Device::DeviceEventBase>> script;
    std::vector<std::int64_t> direct; // the times of the events the user receives as themselves
    std::vector<std::int64_t> alarms;
    for (int round = 0; round < kRounds; ++round) {
        auto channels = Stamped<Device::ChannelStatusEvent>(static_cast<std::int64_t>(script.size()) + 1);
        Device::Device::Channel raw;
        raw.deviceID = kDevice;
        raw.channelID = "1";
        raw.name = "raw";
        raw.use = true;
        channels->channelStatuses["1"] = Device::ChannelStatus{kDevice, "1", 2, raw};
        direct.push_back(channels->deviceUtcTimeMsec);
        script.push_back(channels);

        alarms.push_back(static_cast<std::int64_t>(script.size()) + 1);
        script.push_back(Motion(alarms.back(), true));
        script.push_back(Motion(static_cast<std::int64_t>(script.size()) + 1, false)); // an ignored end

        auto status = Stamped<Device::DeviceStatusEvent>(static_cast<std::int64_t>(script.size()) + 1);
        status->deviceStatus.deviceID = kDevice;
        status->deviceStatus.status = Device::Connected;
        Device::DeviceProfileInfo profiles;
        profiles.deviceID = kDevice;
        profiles.profiles["1"]["1"].profileID = "p" + std::to_string(status->deviceUtcTimeMsec);
        status->profileInfo = profiles;
        direct.push_back(status->deviceUtcTimeMsec);
        script.push_back(status);

        auto output = Stamped<Device::AlarmOutputStatusEvent>(static_cast<std::int64_t>(script.size()) + 1);
        output->deviceOutputID = "1";
        direct.push_back(output->deviceUtcTimeMsec);
        script.push_back(output);

        auto media = Stamped<Device::MediaDisconnectedEvent>(static_cast<std::int64_t>(script.size()) + 1);
        media->channelID = "3";
        direct.push_back(media->deviceUtcTimeMsec);
        script.push_back(media);
    }
    const std::int64_t lastStatus = direct[direct.size() - 3];

    const auto client = m_eventing->Client(kDevice);
    ASSERT_TRUE(client);
    client->Emit(script);
    // Per round: four events as themselves, the alarm's panel and alert, the status's panel.
    const std::size_t expected = kRounds * 7;
    const auto events = m_inbox.WaitFor(expected);
    ASSERT_EQ(events.size(), expected);

    std::vector<std::int64_t> directSeen;
    std::vector<std::size_t> alarmPanelAt, alertAt, statusAt, systemPanelAt;
    std::vector<std::int64_t> alarmPanelTimes, alertTimes;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const EventBase& event = *events[i];
        switch (event.EventTypeId()) {
        case Device::DeviceStatusEvent::TypeId: {
            const auto& status = static_cast<const Device::DeviceStatusEvent&>(event);
            EXPECT_FALSE(status.profileInfo) << "profiles are stored, not passed on";
            statusAt.push_back(i);
            directSeen.push_back(status.deviceUtcTimeMsec);
            break;
        }
        case Device::ChannelStatusEvent::TypeId: {
            const auto& channels = static_cast<const Device::ChannelStatusEvent&>(event);
            const auto& entry = channels.channelStatuses.at("1");
            ASSERT_TRUE(entry.channel);
            EXPECT_EQ(entry.channel->name, "MQS-4-1") << "completed from the stored channel first";
            directSeen.push_back(channels.deviceUtcTimeMsec);
            break;
        }
        case Device::AlarmOutputStatusEvent::TypeId:
        case Device::MediaDisconnectedEvent::TypeId:
            directSeen.push_back(static_cast<const Device::DeviceEventBase&>(event).deviceUtcTimeMsec);
            break;
        case ShowEventPanelEvent::TypeId:
            alarmPanelAt.push_back(i);
            alarmPanelTimes.push_back(static_cast<const ShowEventPanelEvent&>(event).eventLog.deviceUtcTimeMsec);
            break;
        case PriorityAlarmEvent::TypeId:
            alertAt.push_back(i);
            alertTimes.push_back(static_cast<const PriorityAlarmEvent&>(event).deviceUtcTimeMsec);
            EXPECT_EQ(static_cast<const PriorityAlarmEvent&>(event).eventRuleName, "motion on 2");
            break;
        case ShowSystemAlarmPanelEvent::TypeId:
            systemPanelAt.push_back(i);
            break;
        default:
            ADD_FAILURE() << "unexpected event " << event.EventTypeId();
        }
    }
    EXPECT_EQ(directSeen, direct);
    EXPECT_EQ(alarmPanelTimes, alarms);
    EXPECT_EQ(alertTimes, alarms);
    ASSERT_EQ(alarmPanelAt.size(), alarms.size());
    ASSERT_EQ(alertAt.size(), alarms.size());
    for (std::size_t k = 0; k < alarms.size(); ++k) {
        EXPECT_LT(alarmPanelAt[k], alertAt[k]) << "the entry is filed before the rule's alert";
        if (k + 1 < alarms.size()) {
            EXPECT_LT(alertAt[k], alarmPanelAt[k + 1]) << "one alarm's actions before the next alarm's";
        }
        // The events that arrived before the alarm have all reached the user before its panel.
        const std::int64_t before = alarms[k];
        const auto firstLater = std::find_if(events.begin(), events.end(), [&](const auto& e) {
            const auto* device = dynamic_cast<const Device::DeviceEventBase*>(e.get());
            return device && device->deviceUtcTimeMsec > before;
        });
        for (auto it = firstLater; it != events.end(); ++it) {
            const auto* device = dynamic_cast<const Device::DeviceEventBase*>(it->get());
            EXPECT_FALSE(device && device->deviceUtcTimeMsec < before);
        }
    }
    ASSERT_EQ(systemPanelAt.size(), statusAt.size());
    for (std::size_t k = 0; k < statusAt.size(); ++k) {
        EXPECT_LT(statusAt[k], systemPanelAt[k]) << "the status reaches the user before its system entry";
    }

    // The stored profiles are those of the last status event.
    auto get = std::make_shared<GetDeviceProfileRequest>();
    get->deviceID = kDevice;
    const auto answer = std::static_pointer_cast<GetDeviceProfileResponse>(Call(&ICoreService::GetDeviceProfile, get));
    EXPECT_EQ(answer->deviceProfileInfo.profiles["1"]["1"].profileID, "p" + std::to_string(lastStatus));
}

TEST_F(DeviceEventOrderTest, StatusEventsStoreTheDeviceOnlyWhenItLacksTheStoredSettings) {
    struct Case {
        const char* what;
        bool withDevice;
        bool hasDbInfo;
        Device::DeviceStatusType status;
        std::string storedModel; // afterwards
    };
    const std::vector<Case> cases = {
        {"a fresh record: merged with the stored settings and stored", true, false, Device::Connected, "MQS-4X"},
        {"a record that has the stored settings already: left alone", true, true, Device::Connected, "MQS-4X"},
        {"no record: only the status", false, false, Device::DisconnectedWithError, "MQS-4X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto event = Stamped<Device::DeviceStatusEvent>(1);
        event->deviceStatus.deviceID = kDevice;
        event->deviceStatus.status = c.status;
        if (c.withDevice) {
            Device::Device device = VT::ConnectedRecorder(kDevice, c.hasDbInfo ? "OTHER" : "MQS-4X",
                                                          "00:16:6c:00:03:01", 4)
                                        .device;
            device.name = "as the device names itself";
            device.channels["1"].name = "camera one";
            device.hasDbInfo = c.hasDbInfo;
            event->device = device;
        }
        m_eventing->Client(kDevice)->Emit({event});
        ASSERT_TRUE(m_events.WaitFor(Device::DeviceStatusEvent::TypeId));
        const auto info = FullInfo();
        ASSERT_TRUE(info);
        const Device::Device& stored = info->devices.at(kDevice);
        EXPECT_EQ(stored.model, c.storedModel);
        EXPECT_EQ(stored.name, "MQS-4");                 // the operator's name stays
        EXPECT_EQ(stored.channels.at("1").name, "MQS-4-1");
        EXPECT_EQ(info->devicesStatus.at(kDevice).status, c.status);
    }
}

} // namespace
