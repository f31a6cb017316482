#pragma once

#include "ServiceRecords.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The management data the service stores, carries in requests, answers and events and
// hands to the user interface. Ids are random UUIDs in 36 lower-case characters.
namespace Vantora::Core {

struct User {
    std::string userID;
    std::string loginID;
    std::string password; // plain in memory; stored encrypted
    std::string userGroupID;
    std::string name;
    // 0 the owner made by the first-run setup; 0 and 1 see every resource.
    std::int32_t userType = 0;
    std::string description;
};

struct UserGroup {
    struct Permission {
        bool isAdminGroup = false;
        bool playback = false;
        bool exportVideo = false;
        bool ptzControl = false;
        bool deviceControl = false;
        bool localRecording = false;
        bool audio = false;
        bool mic = false;
    };

    struct Resource {
        struct Device {
            std::set<std::string> channels;
        };

        std::map<std::string, Device> devices; // device id -> allowed channels
        std::vector<std::string> webpages;
        std::vector<std::string> layouts;
    };

    std::string userGroupID;
    std::string name;
    Permission permission;
    bool accessAllResources = false;
    std::optional<Resource> resources; // present on every group loaded from storage
};

// A folder of the resource tree.
struct Group {
    enum MappingType : std::int32_t {
        CameraChannel = 0,
        WebpageItem = 1,
    };

    struct MappingItem {
        // A camera channel: device id, "_" and channel id; a webpage: its id.
        std::string id;
        MappingType mappingType = CameraChannel;
    };

    std::string groupID;
    std::string name;
    std::string parentGroupID; // the nil UUID for a top-level group
    std::map<std::string, MappingItem> mappingItems;
};

// One tile of a layout.
struct LayoutItem {
    std::string itemID;
    std::int32_t itemType = 0; // 0 camera, 1 webpage, 2 local video file, 3 zoom target, 4 image
    std::string webpageID;
    std::string deviceID;
    std::string channelID;
    std::string localResource; // local file URL
    std::int32_t column = 0;
    std::int32_t row = 0;
    std::int32_t columnCount = 0;
    std::int32_t rowCount = 0;
    std::int32_t rotation = 0;
    bool displayInfo = false;
    std::string zoomTargetID;
    float zoomNX = 0.0f; // magnified region, normalised to 0..1
    float zoomNY = 0.0f;
    float zoomNWidth = 0.0f;
    float zoomNHeight = 0.0f;
    float brightness = 0.0f;
    float contrast = 0.0f;
    bool imageBackground = false;
    float imageOpacity = 0.0f;
    std::int32_t fillMode = 0; // 0 keep aspect ratio, 1 stretch
    std::int32_t profile = 0;  // 0 automatic, 1 high, 2 low
};

struct Layout {
    std::string layoutID;
    std::string userName; // the owning user
    std::string name;
    bool isLocked = false;
    float cellWidth = 160.0f;
    float cellHeight = 90.0f;
    float cellSpacing = 0.0f;
    std::int32_t fillMode = 0;
    std::int32_t profile = 0;
    std::vector<LayoutItem> layoutItems; // in row order
};

struct SequenceLayoutItem {
    std::string itemID;
    std::string layoutID;
    std::int32_t delayMs = 0; // how long the layout stays shown
    std::int32_t order = 0;
};

// A tour through layouts.
struct SequenceLayout {
    std::string sequenceLayoutID;
    std::string userName;
    std::string name;
    bool settingsManual = false;
    std::vector<SequenceLayoutItem> sequenceLayoutItems;
};

struct Webpage {
    std::string webpageID;
    std::string name;
    std::string url;
    bool useAuth = false;
    std::string userName;
    std::string password;
};

struct Bookmark {
    std::string bookmarkID;
    std::string deviceID;
    std::string channelID;
    std::string name;
    std::string description;
    std::string tag;
    std::int64_t startTime = 0; // ms since the epoch
    std::int64_t endTime = 0;
    std::int32_t overlappedID = -1; // -1: no overlapped recording
    std::vector<std::uint8_t> image; // thumbnail
};

struct EventRule {
    // A source of events, or an alarm output. Sets order it by the four texts only, the
    // greater text first; the flags take no part, so items differing only in flags are
    // one set element.
    struct ItemID {
        bool isService = false;
        bool isDevice = false;
        bool isChannel = false;
        bool isAlarm = false;
        std::string serviceID;
        std::string deviceID;
        std::string channelID;
        std::string alarmID;

        bool operator<(const ItemID& other) const {
            if (int c = serviceID.compare(other.serviceID)) {
                return c > 0;
            }
            if (int c = deviceID.compare(other.deviceID)) {
                return c > 0;
            }
            if (int c = channelID.compare(other.channelID)) {
                return c > 0;
            }
            return alarmID.compare(other.alarmID) > 0;
        }
    };

    struct Event {
        std::string type; // an event-type or event-group name
        bool isAllItem = false;
        std::set<ItemID> items; // the sources that count when isAllItem is false
    };

    struct AlertAlarmAction {
        bool useAction = false;
        std::int64_t intervalSeconds = 0;
        std::set<ItemID> items;
    };

    struct AlarmOutputAction {
        bool useAction = false;
        // 0 switch off, -1 switch on without limit, > 0 on for that many seconds.
        std::int64_t intervalSeconds = 0;
        std::set<ItemID> items;
    };

    std::string eventRuleID;
    std::string name;
    bool isEnabled = false;
    std::string scheduleID;
    std::vector<Event> events;
    std::int64_t waitingTime = 0; // seconds
    AlertAlarmAction alertAlarmAction;
    AlarmOutputAction alarmOutputAction;
};

struct EventSchedule {
    static constexpr std::size_t HoursPerWeek = 7 * 24;

    std::string scheduleID;
    std::string name;
    std::array<bool, HoursPerWeek> schedule{}; // one flag per hour of the week
};

// The service information kept by the service.
struct GetServiceInformationResponse : ResponseBase {
    std::string serviceID; // "None" until the first-run setup
    std::string version;
    std::int32_t type = 0;
    std::string osPlatform; // product name, "_" and CPU architecture
    std::string osVersion;  // kernel version
};

// The cloud account kept by the service.
struct GetCloudInformationResponse : ResponseBase {
    std::string cloudID;
    std::string userName;
    std::string password; // stored encrypted
};

} // namespace Vantora::Core
