#pragma once

#include <cstdint>
#include <map>
#include <string>

// Entries of the audit, event and system logs, and the names of removed devices that old
// entries still refer to.
namespace Vantora::Core {

// What a user did.
struct AuditLog {
    std::string auditLogID;
    std::string sessionID; // the login session in which it happened
    std::string userName;
    std::string host;       // the user's client address
    std::string actionType; // one of the audit-log type names
    std::int64_t createTime = 0; // UTC ms
    std::int32_t itemType = 0;
    std::string itemID;
    std::string parentID;
    std::string actionDetail; // JSON object whose members depend on actionType
};

// An event of the event log (channel events) or of the system log (device and service events).
struct EventLog {
    struct Parameters {
        std::map<std::string, std::string> sourceParameters;
        std::map<std::string, std::string> dataParameters;
    };

    std::string eventLogID;
    std::int64_t serviceUtcTimeMsec = 0;
    std::int64_t deviceUtcTimeMsec = 0; // 0 for events the service raises
    std::string type;
    bool isService = false;
    std::string serviceID;
    bool isDevice = false;
    std::string deviceID;
    bool isChannel = false;
    std::string channelID;
    bool isStart = false;
    Parameters parameters;
};

struct DeletedDevice {
    struct Channel {
        std::string deviceID;
        std::string channelID;
        std::string name;
    };

    std::string deviceID;
    std::int64_t createTime = 0; // when it was removed, UTC ms
    std::string model;
    std::string name;
    std::string mac;
    std::map<std::string, Channel> channels;
};

} // namespace Vantora::Core
