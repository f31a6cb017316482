/*
 * Handles the requests that add, remove and edit device records, and the one that reads a device's
 * profile. Each handler passes a body to dispatchRequest; a body that changes something has
 * m_session store the change, answers the caller, and raises events only if the change succeeded.
 * Adding a device takes two steps, because the connect answers through a callback:
 * addDeviceCompleted picks the work up on the strand. Removing devices and saving channels can
 * also drop group filings, so both take a snapshot with FiledItems before the session call and
 * compare it with storage afterwards. The session, the database and the table of clients m_devices
 * are shared by these steps.
 */
#include "CoreServiceCascade.h"
#include "CoreServiceDispatch.h"

#include "LiveProfileChoice.h"
#include "UserSession.h"
#include "database/DatabaseManager.h"

#include "ChannelKey.h"
#include "CloudService.h"
#include "DeviceRequests.h"

#include <QUuid>

// Registration and upkeep of devices. AddDevice is the one place where a device client enters
// the table of clients: a fresh client connects first and the device is stored only when the
// connect succeeded (or was refused for its credentials by a caller that registers such
// devices all the same). RemoveDevices is where clients leave the table.
namespace Vantora::Core {
namespace {

constexpr const char* kPrefix = kServicePrefix;

// A null answer counts as a failure, so callers can test what the session returned without a
// separate null check before raising events.
bool Succeeded(const std::shared_ptr<ResponseBase>& response) {
    return response && response->isSuccess();
}

// Builds the key under which a channel is filed in the group mappings. Lookups in FiledItems and
// the items written by addDefaultGroup both go through here; a key joined in another way would not
// be found.
std::string ChannelItemID(const std::string& deviceID, const std::string& channelID) {
    return Library::ChannelKey::join(deviceID, channelID);
}

// The filings of these channel items as they are now: group id -> item ids.
using Filings = std::map<std::string, std::vector<std::string>>;

// Takes the snapshot that DroppedFilings later compares with storage, so it has to run before the
// session call that may drop mappings. The pairs are copies and outlive the mappings they came
// from. Items filed nowhere are left out: for items a and b with only a filed, in group g, the
// result is the single pair (a, g).
std::vector<std::pair<std::string, std::string>> FiledItems(const DatabaseManager& database,
                                                            const std::vector<std::string>& itemIDs) {
    std::vector<std::pair<std::string, std::string>> filed; // (item id, group id)
    for (const std::string& itemID : itemIDs) {
        const auto found = database.GroupMappings().find(itemID);
        if (found != database.GroupMappings().end()) {
            filed.emplace_back(itemID, found->second);
        }
    }
    return filed;
}

// The filings storage dropped along with a change: those of the items that were filed before
// it and are filed nowhere after it.
Filings DroppedFilings(const DatabaseManager& database,
                       const std::vector<std::pair<std::string, std::string>>& filedBefore) {
    // If a and b were filed in g1 and c in g2, and only b is still mapped, the result is g1 with a
    // and g2 with c. An item that now sits in a different group still counts as filed and is not
    // reported.
    Filings dropped;
    for (const auto& [itemID, groupID] : filedBefore) {
        if (database.GroupMappings().count(itemID) == 0) {
            dropped[groupID].push_back(itemID);
        }
    }
    return dropped;
}

// The events of a device or channel change: the changed records first, then the dropped
// filings and bookmarks.
EventList CascadeEvents(const std::map<std::string, UserGroup>& userGroups,
                        const std::map<std::string, Layout>& layouts, const Filings& filings,
                        const std::vector<std::string>& bookmarkIDs) {
    EventList events;
    AddSavedUserGroups(events, userGroups);
    AddSavedLayouts(events, layouts);
    AddRemovedMappings(events, filings, false);
    AddRemovedBookmarks(events, bookmarkIDs);
    return events;
}

} // namespace

// Refusals are answered at once: no administrator right, an id already in the table, or no client
// for the protocol. Otherwise the body ends with the connect still pending, and the answer comes
// from addDeviceCompleted. Nothing is stored or entered in m_devices before then.
void CoreService::AddDevice(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    // Travels with the work; its code is set before the one answer.
    auto response = std::make_shared<ResponseBase>();
    dispatchRequest<AddDeviceRequest, ResponseBase>(
        "AddDevice", request, callback, Access::SessionUser,
        [this, response](const std::shared_ptr<AddDeviceRequest>& add, const ResponseHandler& completion) {
            VLOG_DEBUG(kPrefix, "Add new device, deviceUUID={}", add->deviceID);
            // Checked before anything is connected: only an administrator makes the service
            // reach out to a new address.
            if (!m_session->CheckAdminAuthority()) {
                response->errorCode = PermissionDenied;
                safeResponseHandler(response, completion);
                return;
            }
            if (m_devices.count(add->deviceID) != 0) {
                VLOG_WARN(kPrefix, "Already exist deviceUUID={}, do not register the device.", add->deviceID);
                response->errorCode = InvalidRequest;
                safeResponseHandler(response, completion);
                return;
            }
            const Device::DeviceProtocolType protocolType = add->connectionInfo.deviceProtocolType;
            std::shared_ptr<Device::BaseDeviceClient> client = createDevice(add->deviceID, protocolType);
            // Has to be tested before the connect below, which calls through this pointer. No
            // device has been contacted yet, so there is nothing to release.
            if (!client) {
                VLOG_WARN(kPrefix,
                          "Invalid deviceType deviceUUID={}, deviceProtocolType={}, do not register the device.",
                          add->deviceID, static_cast<int>(protocolType));
                response->errorCode = InvalidRequest;
                safeResponseHandler(response, completion);
                return;
            }

            auto connect = std::make_shared<Device::DeviceConnectRequest>();
            connect->deviceID = add->deviceID;
            connect->addingDevice = true;
            connect->createLowProfile = true;
            connect->connectInfo = add->connectionInfo;
            // Overrides the media protocol only in the copy used for connecting. The request's own
            // connectionInfo keeps the caller's value, and that is what the unauthorized path of
            // addDeviceCompleted stores.
            connect->connectInfo.mediaProtocolType = Device::AUTO;
            // The pending connect owns the client until the answer stores or releases it.
            client->DeviceConnect(
                connect, weak_callback(weak_from_this(), [this, add, client, response,
                                                          completion](const std::shared_ptr<ResponseBase>& answer) {
                    // The rest works on m_session and m_devices, which belong to the strand, so
                    // the answer is carried there instead of being handled where it arrives.
                    // Capturing the client keeps it alive across this hop.
                    postToStrand([this, add, client, answer, response, completion] {
                        addDeviceCompleted(add, client, answer, response, completion);
                    });
                }));
        });
}

// Ends in one of three ways. A failed connect is answered with its own code, a refusal by the
// session with the session's code, and otherwise the device is stored, the client enters the table
// and the events follow. The first two release the client, because no table entry exists through
// which RemoveDevices could do it later.
void CoreService::addDeviceCompleted(const std::shared_ptr<AddDeviceRequest>& request,
                                     const std::shared_ptr<Device::BaseDeviceClient>& client,
                                     const std::shared_ptr<ResponseBase>& connectAnswer,
                                     const std::shared_ptr<ResponseBase>& response, const ResponseHandler& callback) {
    // A missing answer becomes NoResponse, which ends in the error branch below, so the code after
    // that branch can use connectAnswer without a null check.
    const ErrorCode connectResult = connectAnswer ? connectAnswer->errorCode : NoResponse;
    // AuthenticationFailed with registerIfUnauthorized set carries on to registration; the same
    // code without the flag is an error. The flag excuses no other failure.
    const bool unauthorized = connectResult == AuthenticationFailed && request->registerIfUnauthorized;
    if (connectResult != NoError && !unauthorized) {
        client->Release();
        response->errorCode = connectResult;
        safeResponseHandler(response, callback);
        return;
    }

    // A connect answers a plain ResponseBase only with InvalidRequest: here it is the full one.
    const auto connected = std::static_pointer_cast<Device::DeviceConnectResponse>(connectAnswer);
    if (unauthorized) {
        // Registered from what the discovery told: one channel, shown as unauthorized.
        Device::Device& device = connected->device;
        device.deviceID = request->deviceID;
        device.connectInfo = request->connectionInfo;
        device.model = request->modelName;
        device.macAddress = request->macAddress;
        // An entry for channel 1 that the answer already holds is kept; a bare one is added only
        // when there is none.
        if (device.channels.count("1") == 0) {
            Device::Device::Channel channel;
            channel.deviceID = request->deviceID;
            channel.channelID = "1";
            device.channels.emplace(channel.channelID, channel);
        }
        Device::DeviceStatus& status = connected->deviceStatus;
        status.deviceID = request->deviceID;
        status.status = Device::DisconnectedWithUnauthorized;
        // Cleared first because emplace leaves an existing key alone: a status for channel 1 left
        // over from the answer would otherwise win over the one built here.
        status.channelStatuses.clear();
        status.channelStatuses.emplace("1", Device::ChannelStatus{request->deviceID, "1", 0, std::nullopt});
    } else {
        // Runs before the session call, so whatever it sets in the device is part of the record
        // handed to the session and of the AddDeviceEvent.
        SetChannelsLiveProfile(connected->deviceProfileInfo, connected->device);
    }

    // The session goes first and the table second, so a refusal here leaves no client in the table
    // without a stored device.
    response->errorCode = m_session->AddDevice(*connected);
    if (response->errorCode != NoError) {
        client->Release();
        safeResponseHandler(response, callback);
        return;
    }
    // From here the table keeps the client alive, also for a device registered as unauthorized,
    // and RemoveDevices finds it here to release it.
    m_devices[request->deviceID] = client;
    VLOG_INFO(kPrefix, "Added new device successfully, deviceUUID={}", request->deviceID);
    safeResponseHandler(response, callback);

    // The caller has its answer before any event is raised. The device event comes ahead of the
    // group events, so listeners hear of the device before a mapping refers to its channels.
    auto added = std::make_shared<AddDeviceEvent>();
    added->device = connected->device;
    added->deviceStatus = connected->deviceStatus;
    processEvent(added);
    addDefaultGroup(connected->device);
}

// Runs after AddDevice has been answered, so a failure here reaches no caller; it only means that
// the matching event is not raised. Model X1 gives the group name Group_X1, and a second device of
// that model gets the same name, so only the group id tells the two apart.
void CoreService::addDefaultGroup(const Device::Device& device) {
    SaveGroupRequest save;
    save.group.groupID = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower().toStdString();
    save.group.name = "Group_" + device.model;
    save.group.parentGroupID = UserSession::NULL_GROUP;
    if (Succeeded(m_session->SaveGroup(save))) {
        auto event = std::make_shared<SaveGroupEvent>();
        event->group = save.group;
        processEvent(event);
    }

    // In channel-id text order, as the map keeps them: channel 10 before channel 2.
    AddGroupMappingRequest mapping;
    mapping.groupID = save.group.groupID;
    for (const auto& entry : device.channels) {
        mapping.items.push_back(Group::MappingItem{ChannelItemID(device.deviceID, entry.first), Group::CameraChannel});
    }
    if (Succeeded(m_session->AddGroupMapping(mapping))) {
        auto event = std::make_shared<AddGroupMappingEvent>();
        event->groupID = mapping.groupID;
        event->items = mapping.items;
        processEvent(event);
    }
}

// The order matters: collect what the records still tell, remove them through the session, then
// release the clients, answer, and announce. If the session refuses, the method returns with
// clients, cloud and events untouched.
void CoreService::RemoveDevices(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    auto response = std::make_shared<ResponseBase>();
    dispatchRequest<RemoveDevicesRequest, ResponseBase>(
        "RemoveDevices", request, callback, Access::SessionUser,
        [this, response](const std::shared_ptr<RemoveDevicesRequest>& remove, const ResponseHandler& completion) {
            std::vector<std::string> productP2PIDs;
            std::vector<std::string> channelItems;
            for (const std::string& deviceID : remove->deviceIDs) {
                // Read now because the P2P id and the channel list come from the stored record,
                // which the removal below takes away.
                const Device::Device device = m_session->GetDevice(deviceID);
                if (!device.connectInfo.productP2PID.empty()) {
                    productP2PIDs.push_back(device.connectInfo.productP2PID);
                }
                // Channels are collected only if the record returned carries the id that was asked
                // for.
                if (device.deviceID == deviceID) {
                    for (const auto& entry : device.channels) {
                        channelItems.push_back(ChannelItemID(deviceID, entry.first));
                    }
                }
            }
            // Must stay ahead of the session's RemoveDevices; taken later, it would no longer see
            // the filings dropped with the devices.
            const auto filedBefore = FiledItems(*m_databaseManager, channelItems);

            std::map<std::string, UserGroup> userGroups;
            std::map<std::string, Layout> layouts;
            std::vector<std::string> bookmarks;
            response->errorCode = m_session->RemoveDevices(remove->deviceIDs, userGroups, layouts, bookmarks);
            if (response->errorCode != NoError) {
                safeResponseHandler(response, completion);
                return;
            }
            // Comes after the session has agreed, so a refused removal deletes nothing in the
            // cloud. The list is empty when none of the devices has a product P2P id.
            m_cloudService->AsyncDeleteDevice(productP2PIDs);
            for (const std::string& deviceID : remove->deviceIDs) {
                const auto found = m_devices.find(deviceID);
                // A missing client does not turn the removal into a failure, as the response code
                // is already set. An id listed twice ends up here on its second pass, since the
                // first one erased the entry.
                if (found == m_devices.end()) {
                    VLOG_WARN(kPrefix, "Remove device error, can not find deviceUUID={}", deviceID);
                    continue;
                }
                VLOG_INFO(kPrefix, "Remove device, deviceUUID={}", deviceID);
                // Released through the iterator before the erase, which invalidates it.
                found->second->Release();
                m_devices.erase(found);
            }
            safeResponseHandler(response, completion);

            // DroppedFilings reads the mappings as they are after the removal and compares them
            // with filedBefore. The cascaded changes are put in the list before the
            // RemoveDevicesEvent is added.
            EventList events = CascadeEvents(userGroups, layouts, DroppedFilings(*m_databaseManager, filedBefore),
                                             bookmarks);
            AddEvent<RemoveDevicesEvent>(events, [&](RemoveDevicesEvent& e) { e.deviceIDs = remove->deviceIDs; });
            Announce(*this, events);
        });
}

void CoreService::UpdateDevices(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    VLOG_INFO(kPrefix, "UpdateDevices");
    dispatchRequest<UpdateDevicesRequest, ResponseBase>(
        "UpdateDevices", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<UpdateDevicesRequest>& update, const ResponseHandler& completion) {
            // The stored records change only; connected clients keep their connections.
            const std::shared_ptr<ResponseBase> response = m_session->SaveDevices(*update);
            // The caller gets the session's answer whether it is a success or a failure; the check
            // below decides only about the event.
            safeResponseHandler(response, completion);
            if (!Succeeded(response)) {
                return;
            }
            VLOG_INFO(kPrefix, "UpdateDevices++");
            auto event = std::make_shared<UpdateDevicesEvent>();
            VLOG_INFO(kPrefix, "UpdateDevices+++");
            // Listeners receive the devices as the request gave them, not as read back from
            // storage.
            event->devices = update->devices;
            processEvent(event);
            VLOG_INFO(kPrefix, "UpdateDevices++++");
        });
}

void CoreService::SaveDevicesCredential(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    VLOG_INFO(kPrefix, "SaveDevicesCredential");
    dispatchRequest<SaveDevicesCredentialRequest, ResponseBase>(
        "SaveDevicesCredential", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<SaveDevicesCredentialRequest>& save, const ResponseHandler& completion) {
            // Follows the same sequence as UpdateDevices: store, answer, and raise the event only
            // on success.
            const std::shared_ptr<ResponseBase> response = m_session->SaveDevicesCredential(*save);
            safeResponseHandler(response, completion);
            if (!Succeeded(response)) {
                return;
            }
            VLOG_INFO(kPrefix, "SaveDevicesCredential++");
            auto event = std::make_shared<SaveDevicesCredentialEvent>();
            VLOG_INFO(kPrefix, "SaveDevicesCredential+++");
            event->devices = save->devices;
            processEvent(event);
            VLOG_INFO(kPrefix, "SaveDevicesCredential++++");
        });
}

void CoreService::SaveChannels(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    VLOG_INFO(kPrefix, "SaveChannel");
    dispatchRequest<SaveChannelsRequest, ResponseBase>(
        "SaveChannels", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<SaveChannelsRequest>& save, const ResponseHandler& completion) {
            // Channels switched off lose their filings along with grants, tiles and bookmarks.
            std::vector<std::string> channelItems;
            // Saving channel 1 switched on and channel 2 switched off collects only the item of
            // channel 2. With none switched off the list stays empty, and so do the snapshot and
            // the dropped filings.
            for (const Device::Device::Channel& channel : save->channels) {
                if (!channel.use) {
                    channelItems.push_back(ChannelItemID(channel.deviceID, channel.channelID));
                }
            }
            const auto filedBefore = FiledItems(*m_databaseManager, channelItems);

            std::map<std::string, UserGroup> userGroups;
            std::map<std::string, Layout> layouts;
            std::vector<std::string> bookmarks;
            // Fills the three collections with the records changed along with the channels, which
            // CascadeEvents then turns into events. The snapshot above has to be complete before
            // this call.
            const std::shared_ptr<ResponseBase> response =
                m_session->SaveChannels(save->channels, userGroups, layouts, bookmarks);
            safeResponseHandler(response, completion);
            if (!Succeeded(response)) {
                return;
            }
            // Reached only after a successful save, so the comparison sees the mappings as the
            // save left them.
            EventList events = CascadeEvents(userGroups, layouts, DroppedFilings(*m_databaseManager, filedBefore),
                                             bookmarks);
            AddEvent<SaveChannelsEvent>(events, [&](SaveChannelsEvent& e) { e.channels = save->channels; });
            Announce(*this, events);
        });
}

void CoreService::GetDeviceProfile(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    VLOG_INFO(kPrefix, "Start to get ProfileInfo");
    dispatchRequest<GetDeviceProfileRequest, GetDeviceProfileResponse>(
        "GetDeviceProfile", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<GetDeviceProfileRequest>& get, const ResponseHandler& completion) {
            auto response = std::make_shared<GetDeviceProfileResponse>();
            const auto& profiles = m_session->GetDeviceProfile();
            const auto found = profiles.find(get->deviceID);
            // For an id without a profile the response goes out with deviceProfileInfo as
            // constructed, and no error code is set here to mark the miss.
            if (found != profiles.end()) {
                response->deviceProfileInfo = found->second;
            }
            VLOG_INFO(kPrefix, "GetDeviceProfile, deviceUUID={}", get->deviceID);
            safeResponseHandler(response, completion);
        });
}

} // namespace Vantora::Core
