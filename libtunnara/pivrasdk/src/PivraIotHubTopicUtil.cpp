/*
 * Builds the MQTT topics for connection, signaling, playback, command and message traffic, and
 * reads the kind, user id and device id back out of a topic. The builders switch on type_, fixed
 * at construction, so the same call gives a device and a client different results. Topics
 * published by a client start with "corvela" and those published by a device start at "devices",
 * which keeps the two directions apart. Subscriptions put the MQTT wildcard "+" at levels that are
 * to match any id.
 */
#include "src/PivraIotHubTopicUtil.h"

#include <cassert>
#include <initializer_list>

#include "webrtc/PivraLogger.h"

namespace pivrasdk {

namespace {

// The slash is added when out already holds text, so there is no leading one. Empty segments are
// not dropped: {"devices", "", "connection"} gives "devices//connection", so callers have to pass
// non-empty ids.
std::string Join(std::initializer_list<std::string> segments) {
    std::string out;
    for (const auto& s : segments) {
        if (!out.empty()) {
            out += '/';
        }
        out += s;
    }
    return out;
}

using T = PivraIotHubTopicUtil;

// The id that follows the first occurrence of `marker`, up to the next '/'.
bool IdAfter(const std::string& topic, const std::string& marker, std::string& id) {
    // For "devices/d1/connection" and the marker "devices/", pos is 0, start 8, end 10, and id
    // becomes "d1". A topic that ends right after the marker yields an empty id and still returns
    // true.
    const auto pos = topic.find(marker);
    if (pos == std::string::npos) {
        return false;
    }
    const auto start = pos + marker.size();
    const auto end = topic.find('/', start);
    id = topic.substr(start, end == std::string::npos ? std::string::npos : end - start);
    return true;
}

} // namespace

PivraIotHubTopicUtil::PivraIotHubTopicUtil(TopicType type) : type_(type) {}

bool PivraIotHubTopicUtil::MakeConnectionPublishTopic(const std::string& deviceId, std::string& topic) const {
    switch (type_) {
    // A client has no connection topic to publish to; topic is left as it was.
    case TopicType::Client:
        return false;
    case TopicType::Device:
        topic = Join({T::DEVICES, deviceId, T::TOPIC_CONNECTION});
        return true;
    }
    // Reached only when type_ holds a value outside the enum. With NDEBUG the assert is gone, and
    // the false below is what the caller gets.
    assert(false && "invalid topic type");
    return false;
}

bool PivraIotHubTopicUtil::MakeConnectionSubscribeTopic(const std::string& deviceId, std::string& topic) const {
    switch (type_) {
    case TopicType::Client:
        topic = Join({T::DEVICES, deviceId, T::TOPIC_CONNECTION});
        return true;
    case TopicType::Device:
        // A "+" matches exactly one level, so this one subscription covers all subdevices and
        // users of the device.
        topic = Join({T::PIVRA_PREFIX, T::DEVICES, deviceId, T::SUBDEVICES, "+", T::USERS, "+", T::TOPIC_CONNECTION});
        return true;
    }
    assert(false && "invalid topic type");
    return false;
}

bool PivraIotHubTopicUtil::MakeSignalingPublishTopic(const std::string& deviceId, const std::string& subDeviceId,
                                                     const std::string& userId, std::string& topic) const {
    switch (type_) {
    case TopicType::Client:
        // With d1, 0 and u1 this gives "corvela/devices/d1/subdevices/0/users/u1/signaling", which
        // the device receives through its "corvela/devices/d1/subdevices/+/users/+/signaling"
        // subscription.
        topic = Join({T::PIVRA_PREFIX, T::DEVICES, deviceId, T::SUBDEVICES, subDeviceId, T::USERS, userId,
                      T::TOPIC_SIGNALING});
        return true;
    case TopicType::Device:
        topic = Join({T::DEVICES, deviceId, T::SUBDEVICES, subDeviceId, T::USERS, userId, T::TOPIC_SIGNALING});
        return true;
    }
    PIVRA_LOG_ERROR("Unknown type : {}", static_cast<int>(type_));
    assert(false && "invalid topic type");
    return false;
}

bool PivraIotHubTopicUtil::MakeSignalingSubscribeTopic(const std::string& deviceId, const std::string& userId,
                                                       std::string& topic) const {
    switch (type_) {
    case TopicType::Client:
        topic = Join({T::DEVICES, deviceId, T::SUBDEVICES, "+", T::USERS, userId, T::TOPIC_SIGNALING});
        return true;
    case TopicType::Device:
        topic = Join({T::PIVRA_PREFIX, T::DEVICES, deviceId, T::SUBDEVICES, "+", T::USERS, "+", T::TOPIC_SIGNALING});
        return true;
    }
    PIVRA_LOG_ERROR("Unknown type : {}", static_cast<int>(type_));
    assert(false && "invalid topic type");
    return false;
}

// The subdevice level is fixed at "0" for both sides, so the second argument has no influence on
// the topic.
bool PivraIotHubTopicUtil::MakePlaybackPublishTopic(const std::string& deviceId, const std::string& /*second*/,
                                                    const std::string& userId, std::string& topic) const {
    switch (type_) {
    case TopicType::Client:
        topic = Join({T::PIVRA_PREFIX, T::DEVICES, deviceId, T::SUBDEVICES, "0", T::USERS, userId, T::TOPIC_PLAYBACK});
        return true;
    case TopicType::Device:
        topic = Join({T::DEVICES, deviceId, T::SUBDEVICES, "0", T::USERS, userId, T::TOPIC_PLAYBACK});
        return true;
    }
    assert(false && "invalid topic type");
    return false;
}

bool PivraIotHubTopicUtil::MakePlaybackSubscribeTopic(const std::string& deviceId, const std::string& userId,
                                                      std::string& topic) const {
    switch (type_) {
    case TopicType::Client:
        topic = Join({T::DEVICES, deviceId, T::SUBDEVICES, "+", T::USERS, userId, T::TOPIC_PLAYBACK});
        return true;
    case TopicType::Device:
        topic = Join({T::PIVRA_PREFIX, T::DEVICES, deviceId, T::SUBDEVICES, "+", T::USERS, "+", T::TOPIC_PLAYBACK});
        return true;
    }
    assert(false && "invalid topic type");
    return false;
}

bool PivraIotHubTopicUtil::MakeCommandPublishTopic(const std::string& deviceId, const std::string& userId,
                                                   std::string& topic) const {
    switch (type_) {
    case TopicType::Client:
        topic = Join({T::PIVRA_PREFIX, T::DEVICES, deviceId, T::SUBDEVICES, "0", T::USERS, userId, T::TOPIC_COMMAND});
        return true;
    case TopicType::Device:
        topic = Join({T::DEVICES, deviceId, T::SUBDEVICES, "0", T::USERS, userId, T::TOPIC_COMMAND});
        return true;
    }
    assert(false && "invalid topic type");
    return false;
}

bool PivraIotHubTopicUtil::MakeCommandSubscribeTopic(const std::string& deviceId, const std::string& userId,
                                                     std::string& topic) const {
    switch (type_) {
    case TopicType::Client:
        topic = Join({T::DEVICES, deviceId, T::SUBDEVICES, "+", T::USERS, userId, T::TOPIC_COMMAND});
        return true;
    case TopicType::Device:
        // "#" matches the parent level and everything below it, so this catches the client's topic
        // ending in "command" as well as longer ones such as "command/x".
        topic = Join(
            {T::PIVRA_PREFIX, T::DEVICES, deviceId, T::SUBDEVICES, "+", T::USERS, "+", T::TOPIC_COMMAND, "#"});
        return true;
    }
    assert(false && "invalid topic type");
    return false;
}

bool PivraIotHubTopicUtil::MakeMessagePublishTopic(const std::string& deviceId, std::string& topic) const {
    switch (type_) {
    // Only the device side publishes messages, so a client gets false and an untouched topic.
    case TopicType::Client:
        PIVRA_LOG_ERROR("Invalid topic type");
        return false;
    case TopicType::Device:
        topic = Join({T::DEVICES, deviceId, T::TOPIC_MESSAGE});
        return true;
    }
    assert(false && "invalid topic type");
    return false;
}

// Classifies by the last segment: "devices/d1/connection" gives 1.
// "corvela/devices/d1/subdevices/0/users/u1/command/x" ends in "x", matches none of the exact
// names and gets its 4 from the search through the whole topic.
int PivraIotHubTopicUtil::GetTopicType(const std::string& topic) const {
    const auto slash = topic.rfind('/');
    if (slash == std::string::npos) {
        PIVRA_LOG_ERROR("Unknown topic : {}", topic);
        return 0;
    }
    const std::string last = topic.substr(slash + 1);
    if (last == T::TOPIC_CONNECTION) {
        return 1;
    }
    if (last == T::TOPIC_LIVE) {
        return 2;
    }
    if (last == T::TOPIC_PLAYBACK) {
        return 3;
    }
    if (last == T::TOPIC_COMMAND) {
        return 4;
    }
    if (last == T::TOPIC_MESSAGE) {
        return 5;
    }
    if (last == T::TOPIC_SIGNALING) {
        return 6;
    }
    // Topics below a command subscription ("command/#") carry more segments.
    if (topic.find(T::TOPIC_COMMAND) != std::string::npos) {
        return 4;
    }
    PIVRA_LOG_ERROR("Unsupported topic : {}", topic);
    return 0;
}

// Returns the id and also stores it in userId; on failure the result is empty and userId keeps its
// old value. Topics without a users level, such as "devices/d1/connection", fail here.
std::string PivraIotHubTopicUtil::GetUserId(const std::string& topic, std::string& userId) const {
    std::string id;
    if (!IdAfter(topic, "/users/", id)) {
        PIVRA_LOG_ERROR("Invalid topic : {}", topic);
        return {};
    }
    userId = id;
    return id;
}

std::string PivraIotHubTopicUtil::GetDeviceId(const std::string& topic, std::string& deviceId) const {
    std::string id;
    // The marker has no leading slash because topics published by a device begin with "devices/".
    // Taking the first match matters, since "subdevices/" contains the marker too: in
    // "corvela/devices/d1/subdevices/0/users/u1/playback" the first hit gives "d1", the next one
    // would give "0".
    if (!IdAfter(topic, "devices/", id)) {
        PIVRA_LOG_ERROR("Invalid topic : {}", topic);
        return {};
    }
    deviceId = id;
    return id;
}

} // namespace pivrasdk
