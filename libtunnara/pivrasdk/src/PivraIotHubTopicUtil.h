/*
 * Declares the topic names and the one class that joins them into MQTT topics and splits them
 * again, seen from the device or the client side.
 */
#pragma once

#include <string>

namespace pivrasdk {

// The side a topic is built for: a topic one side publishes to is the one the other subscribes to.
enum class TopicType : int {
    Device = 0,
    Client = 1,
};

// Builds and takes apart every broker topic of the SDK.
class PivraIotHubTopicUtil {
public:
    // First level of the topics a client publishes and a device subscribes to; topics in the other
    // direction start at DEVICES.
    static constexpr const char* PIVRA_PREFIX = "corvela";
    static constexpr const char* DEVICES = "devices";
    static constexpr const char* SUBDEVICES = "subdevices";
    static constexpr const char* USERS = "users";
    static constexpr const char* TOPIC_CONNECTION = "connection";
    static constexpr const char* TOPIC_SIGNALING = "signaling";
    static constexpr const char* TOPIC_PLAYBACK = "playback";
    static constexpr const char* TOPIC_COMMAND = "command";
    static constexpr const char* TOPIC_MESSAGE = "message";
    // Recognised by GetTopicType; none of the Make methods builds a live topic.
    static constexpr const char* TOPIC_LIVE = "live";

    explicit PivraIotHubTopicUtil(TopicType type);

    TopicType type() const { return type_; }

    // The Make methods share one contract: true means topic was overwritten with the result, false
    // means it was left unchanged because this side has no such topic or type_ is not a known
    // value.
    bool MakeConnectionPublishTopic(const std::string& deviceId, std::string& topic) const;
    bool MakeConnectionSubscribeTopic(const std::string& deviceId, std::string& topic) const;
    bool MakeSignalingPublishTopic(const std::string& deviceId, const std::string& subDeviceId,
                                   const std::string& userId, std::string& topic) const;
    bool MakeSignalingSubscribeTopic(const std::string& deviceId, const std::string& userId,
                                     std::string& topic) const;
    // second does not take part in the topic; the subdevice level is "0".
    bool MakePlaybackPublishTopic(const std::string& deviceId, const std::string& second,
                                  const std::string& userId, std::string& topic) const;
    bool MakePlaybackSubscribeTopic(const std::string& deviceId, const std::string& userId,
                                    std::string& topic) const;
    bool MakeCommandPublishTopic(const std::string& deviceId, const std::string& userId, std::string& topic) const;
    bool MakeCommandSubscribeTopic(const std::string& deviceId, const std::string& userId,
                                   std::string& topic) const;
    bool MakeMessagePublishTopic(const std::string& deviceId, std::string& topic) const;

    // 1 connection, 2 live, 3 playback, 4 command, 5 message, 6 signaling, 0 unknown.
    int GetTopicType(const std::string& topic) const;
    // The id comes back twice, as the result and in the out parameter. When the topic holds none,
    // the result is empty and the out parameter is not touched.
    std::string GetUserId(const std::string& topic, std::string& userId) const;
    std::string GetDeviceId(const std::string& topic, std::string& deviceId) const;

private:
    TopicType type_;
};

} // namespace pivrasdk
