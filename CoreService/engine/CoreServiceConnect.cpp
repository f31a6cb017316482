#include "CoreServiceCascade.h"
#include "CoreServiceDispatch.h"

#include "EventRuleManager.h"
#include "LiveProfileChoice.h"
#include "UserSession.h"
#include "database/DatabaseManager.h"

#include "ChannelKey.h"
#include "DeviceRequests.h"
#include "DeviceStatusEvents.h"
#include "ServiceEvents.h"

// What a connect answer means for the stored device: same shape, a single-channel record
// that now shows its channels, or a device that no longer matches its record.
namespace Vantora::Core {
namespace {
constexpr const char* kPrefix = kServicePrefix;

Device::DeviceStatusType StatusOfFailedConnect(ErrorCode code) {
    if (code == UnrecognizedError) {
        return Device::DisconnectedWithRestriction;
    }
    if (code == AuthenticationFailed) {
        return Device::DisconnectedWithUnauthorized;
    }
    return Device::DisconnectedWithError;
}

// The group filings of a device's channel items as they are now: (item id, group id).
std::vector<std::pair<std::string, std::string>> FiledChannels(const DatabaseManager& database,
                                                               const Device::Device& device) {
    std::vector<std::pair<std::string, std::string>> filed;
    for (const auto& entry : device.channels) {
        const std::string itemID = Library::ChannelKey::join(device.deviceID, entry.first);
        const auto found = database.GroupMappings().find(itemID);
        if (found != database.GroupMappings().end()) {
            filed.emplace_back(itemID, found->second);
        }
    }
    return filed;
}

// Group id -> the items of those filings that storage no longer holds.
std::map<std::string, std::vector<std::string>> DroppedFilings(
    const DatabaseManager& database, const std::vector<std::pair<std::string, std::string>>& filedBefore) {
    std::map<std::string, std::vector<std::string>> dropped;
    for (const auto& [itemID, groupID] : filedBefore) {
        if (database.GroupMappings().count(itemID) == 0) {
            dropped[groupID].push_back(itemID);
        }
    }
    return dropped;
}
} // namespace

void CoreService::deviceConnectCompleted(const std::shared_ptr<Device::DeviceConnectRequest>& request,
                                         const std::shared_ptr<ResponseBase>& response,
                                         const ResponseHandler& callback) {
    auto answer = std::make_shared<ResponseBase>();
    answer->errorCode = response ? response->errorCode : InvalidRequest;
    // A device client answers a successful connect with the connected device.
    const auto connected = std::static_pointer_cast<Device::DeviceConnectResponse>(response);
    if (answer->errorCode != NoError) {
        safeResponseHandler(answer, callback);
        if (!request->addingDevice) {
            m_eventRuleManager->SendDeviceStatusEvent(request->deviceID, StatusOfFailedConnect(answer->errorCode));
        }
        return;
    }

    Device::Device& device = connected->device;
    const Device::Device stored = m_session->GetDevice(device.deviceID);
    VLOG_DEBUG(kPrefix,
               "DeviceConnect(), dbDevice.channels.size()={} connectResponse->device.channels.size()={} "
               "dbDevice.deviceType={}",
               stored.channels.size(), device.channels.size(), static_cast<int>(stored.deviceType));
    EventList cascade;
    bool rearranged = false;
    if (stored.channels.size() == device.channels.size() && stored.deviceType == device.deviceType) {
        VLOG_DEBUG(kPrefix, "DeviceConnect(), success");
        answer->errorCode = m_session->ConnectDevice(*connected);
    } else if (stored.channels.size() == 1 && device.channels.size() >= 2) {
        VLOG_DEBUG(kPrefix, "DeviceConnect(), success rearrange channelDB");
        SetChannelsLiveProfile(connected->deviceProfileInfo, device);
        const auto filedBefore = FiledChannels(*m_databaseManager, stored);
        std::map<std::string, UserGroup> userGroups;
        std::map<std::string, Layout> layouts;
        std::vector<std::string> bookmarks;
        // Removal and add are one storage change: a refused add keeps the stored record with
        // its grants, tiles and bookmarks, and nothing is announced.
        answer->errorCode = m_session->RearrangeDevice(*connected, userGroups, layouts, bookmarks);
        VLOG_WARN(kPrefix, "DeviceConnect(), rearrange removeDevice :{}", static_cast<int>(answer->errorCode));
        VLOG_WARN(kPrefix, "DeviceConnect(), rearrange AddDevice :{}", static_cast<int>(answer->errorCode));
        if (answer->errorCode != NoError) {
            safeResponseHandler(answer, callback);
            return;
        }
        // The receivers drop what storage dropped along with the old record.
        AddSavedUserGroups(cascade, userGroups);
        AddSavedLayouts(cascade, layouts);
        AddRemovedMappings(cascade, DroppedFilings(*m_databaseManager, filedBefore), false);
        AddRemovedBookmarks(cascade, bookmarks);
        rearranged = true;
    } else {
        VLOG_DEBUG(kPrefix, "DeviceConnect(), DeviceMismatch");
        answer->errorCode = DeviceMismatch;
        auto disconnect = std::make_shared<Device::DeviceDisconnectRequest>();
        disconnect->deviceID = device.deviceID;
        byPassToDevice<Device::DeviceDisconnectRequest, ResponseBase>(&Device::IDeviceClient::DeviceDisconnect, "DeviceDisconnect", disconnect,
                                     ResponseHandler(), Access::Anyone);
        safeResponseHandler(answer, callback);
        return;
    }

    safeResponseHandler(answer, callback);
    Announce(*this, cascade);
    VLOG_DEBUG(kPrefix, "DeviceConnect(), eventSuccess");
    auto status = std::make_shared<Device::DeviceStatusEvent>();
    status->deviceID = device.deviceID;
    status->deviceStatus = connected->deviceStatus;
    status->device = device;
    processEvent(status);
    if (rearranged) {
        auto channels = std::make_shared<SaveChannelsEvent>();
        for (const auto& entry : device.channels) {
            channels->channels.push_back(entry.second);
        }
        processEvent(channels);
    }
}

} // namespace Vantora::Core
