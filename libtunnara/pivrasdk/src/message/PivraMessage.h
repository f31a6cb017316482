#pragma once

#include <string>

#include <json/value.h>

namespace pivrasdk {

inline constexpr const char* COMMAND = "command";
inline constexpr const char* TYPE = "type";
inline constexpr const char* TID = "tid";
inline constexpr const char* VERSION = "version";
inline constexpr const char* MESSAGE = "message";

inline constexpr const char* COMMAND_LIVE = "live";
inline constexpr const char* COMMAND_SIGNALING = "signaling";
inline constexpr const char* COMMAND_DEVICE_CONNECTION = "deviceConnection";
inline constexpr const char* COMMAND_CHECKPASSWORD = "checkPassword";
inline constexpr const char* COMMAND_TYPE_OFFER = "offer";
inline constexpr const char* COMMAND_TYPE_ANSWER = "answer";
inline constexpr const char* COMMAND_TYPE_CANDIDATE = "candidate";
inline constexpr const char* COMMAND_TYPE_CLOSE = "close";
inline constexpr const char* COMMAND_TYPE_DEVICE = "device";

inline constexpr const char* SDP = "sdp";
inline constexpr const char* RTSP_ID = "id";
inline constexpr const char* RTSP_PW = "password";
inline constexpr const char* ICESERVERS = "iceServers";
inline constexpr const char* ICESERVER_URL = "url";
inline constexpr const char* ICESERVER_USERNAME = "id";
inline constexpr const char* ICESERVER_CREDENTIAL = "credential";
inline constexpr const char* RESPONSE_CODE = "responseCode";
inline constexpr const char* CANDIDATE_KEY = "candidate";
inline constexpr const char* SDP_MID = "sdpMid";
inline constexpr const char* SDP_MLINE_INDEX = "sdpMLineIndex";
inline constexpr const char* CANDIDATE = "candidate";
inline constexpr const char* DEVICE_STATUS = "device";
inline constexpr const char* MAX_CHANNEL = "maxChannel";
inline constexpr const char* SUBDEVICES = "subdevices";
inline constexpr const char* SUBDEVICE_CHANNEL = "channel";
inline constexpr const char* SUBDEVICE_STATUS = "status";

// Kind of a signalling message; Unknown is what a message of no known command and type reports.
enum class PivraMessageType : int {
    Unknown = 0,
    DeviceStatus = 1,
    LiveOffer = 2,
    LiveAnswer = 3,
    Candidate = 4,
    SignalingOffer = 5,
    SignalingAnswer = 6,
    SignalingClose = 7,
    CheckPassword = 8,
};

// The envelope of every signalling message: one JSON object.
class PivraMessage {
public:
    PivraMessage();
    PivraMessage(const std::string& command, const std::string& type, const std::string& tid);
    explicit PivraMessage(const std::string& text);
    PivraMessage(const PivraMessage&) = default;
    PivraMessage& operator=(const PivraMessage&) = default;
    virtual ~PivraMessage();

    virtual std::string ToJson() const;

    void SetCommand(const std::string& command);
    void SetType(const std::string& type);
    void SetTid(const std::string& tid);
    void SetProtocolVersion(const std::string& version);

    int GetCommand(std::string& command) const;
    int GetType(std::string& type) const;
    int GetProtocolVersion(std::string& version) const;
    std::string GetTid() const;
    PivraMessageType GetType() const;

    const Json::Value& root() const { return root_; }

    static std::string JsonToString(const Json::Value& value);
    static bool StringToJson(const std::string& text, Json::Value& value);

protected:
    // Member `key` of `object`, or null when `object` is no object or lacks it.
    static const Json::Value* Member(const Json::Value& object, const char* key);
    // The string member `key` of the envelope; false when it is missing or not a string.
    bool StringMember(const char* key, std::string& out) const;

    Json::Value root_;
};

} // namespace pivrasdk
