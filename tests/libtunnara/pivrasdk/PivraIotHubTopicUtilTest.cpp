#include <gtest/gtest.h>

#include <functional>

#include "PivraTestSupport.h"
#include "src/PivraIotHubTopicUtil.h"

using pivrasdk::PivraIotHubTopicUtil;
using pivrasdk::TopicType;

namespace {

using Builder = std::function<bool(const PivraIotHubTopicUtil&, std::string&)>;

struct TopicCase {
    const char* name;
    Builder build;
    const char* client; // nullptr: the builder refuses on that side
    const char* device;
};

} // namespace

TEST(PivraIotHubTopicUtil, BuildsEachSidesTopics) {
    const TopicCase cases[] = {
        {"connection publish", [](const auto& u, auto& t) { return u.MakeConnectionPublishTopic("P", t); }, nullptr,
         "devices/P/connection"},
        {"connection subscribe", [](const auto& u, auto& t) { return u.MakeConnectionSubscribeTopic("P", t); },
         "devices/P/connection", "corvela/devices/P/subdevices/+/users/+/connection"},
        {"signaling publish", [](const auto& u, auto& t) { return u.MakeSignalingPublishTopic("P", "S", "U", t); },
         "corvela/devices/P/subdevices/S/users/U/signaling", "devices/P/subdevices/S/users/U/signaling"},
        {"signaling subscribe", [](const auto& u, auto& t) { return u.MakeSignalingSubscribeTopic("P", "U", t); },
         "devices/P/subdevices/+/users/U/signaling", "corvela/devices/P/subdevices/+/users/+/signaling"},
        {"playback publish", [](const auto& u, auto& t) { return u.MakePlaybackPublishTopic("P", "30", "U", t); },
         "corvela/devices/P/subdevices/0/users/U/playback", "devices/P/subdevices/0/users/U/playback"},
        {"playback subscribe", [](const auto& u, auto& t) { return u.MakePlaybackSubscribeTopic("P", "U", t); },
         "devices/P/subdevices/+/users/U/playback", "corvela/devices/P/subdevices/+/users/+/playback"},
        {"command publish", [](const auto& u, auto& t) { return u.MakeCommandPublishTopic("P", "U", t); },
         "corvela/devices/P/subdevices/0/users/U/command", "devices/P/subdevices/0/users/U/command"},
        {"command subscribe", [](const auto& u, auto& t) { return u.MakeCommandSubscribeTopic("P", "U", t); },
         "devices/P/subdevices/+/users/U/command", "corvela/devices/P/subdevices/+/users/+/command/#"},
        {"message publish", [](const auto& u, auto& t) { return u.MakeMessagePublishTopic("P", t); }, nullptr,
         "devices/P/message"},
    };
    const PivraIotHubTopicUtil client(TopicType::Client);
    const PivraIotHubTopicUtil device(TopicType::Device);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string topic = "untouched";
        EXPECT_EQ(c.build(client, topic), c.client != nullptr);
        EXPECT_EQ(topic, c.client != nullptr ? c.client : "untouched");
        topic = "untouched";
        EXPECT_TRUE(c.build(device, topic));
        EXPECT_EQ(topic, c.device);
    }
}

TEST(PivraIotHubTopicUtil, ClientMessageTopicIsRefusedWithALogLine) {
    Vantora::Test::LogCapture log(pivratest::kSdkLogger);
    std::string topic;
    EXPECT_FALSE(PivraIotHubTopicUtil(TopicType::Client).MakeMessagePublishTopic("P", topic));
    EXPECT_TRUE(log.Contains("Invalid topic type"));
}

TEST(PivraIotHubTopicUtil, ReadsKindAndIdsOfArrivingTopics) {
    struct Case {
        std::string topic;
        int type;
        std::string user; // empty: no "/users/" in the topic
        std::string device;
    };
    const Case cases[] = {
        {"devices/P/subdevices/P/users/U/signaling", 6, "U", "P"},
        {"corvela/devices/D/subdevices/0/users/U/command/reboot", 4, "U", "D"},
        {"corvela/devices/D/subdevices/+/users/+/signaling", 6, "+", "D"},
        {"devices/P/connection", 1, "", "P"},
        {"devices/D", 0, "", "D"},
        {"devices/D/live", 2, "", "D"},
        {"devices/D/subdevices/0/users/U/playback", 3, "U", "D"},
        {"devices/D/message", 5, "", "D"},
        {"devices/a/b/subdevices/0/users/U/signaling", 6, "U", "a"},
        {"connection", 0, "", ""},
    };
    const PivraIotHubTopicUtil util(TopicType::Client);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.topic);
        EXPECT_EQ(util.GetTopicType(c.topic), c.type);
        std::string user = "untouched";
        EXPECT_EQ(util.GetUserId(c.topic, user), c.user);
        EXPECT_EQ(user, c.user.empty() ? "untouched" : c.user);
        std::string device = "untouched";
        EXPECT_EQ(util.GetDeviceId(c.topic, device), c.device);
        EXPECT_EQ(device, c.device.empty() ? "untouched" : c.device);
    }
}

TEST(PivraIotHubTopicUtil, LogsTopicsItCannotRead) {
    Vantora::Test::LogCapture log(pivratest::kSdkLogger);
    const PivraIotHubTopicUtil util(TopicType::Device);
    std::string out;
    util.GetTopicType("connection");
    util.GetTopicType("devices/P/other");
    util.GetUserId("devices/P/connection", out);
    EXPECT_TRUE(log.Contains("Unknown topic : connection"));
    EXPECT_TRUE(log.Contains("Unsupported topic : devices/P/other"));
    EXPECT_TRUE(log.Contains("Invalid topic : devices/P/connection"));
}
