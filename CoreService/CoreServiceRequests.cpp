/*
 * Runs every operation through dispatchRequest with Access::SessionUser and a lambda that works on
 * the typed request and a completion. Where the session returns its result at once, the body
 * passes it to safeResponseHandler. The discovery, IP setting, password and log-search bodies hand
 * the completion on instead, so the answer comes from the object that received it. Two operations
 * do more than answer: SaveUser raises an event through processEvent, and RemoveDevices also lets
 * go of the clients the service holds in m_devices.
 */
#include "CoreServiceDispatch.h"

#include "DeviceDiscovery.h"
#include "InitPassword.h"
#include "IpSetting.h"
#include "UserSession.h"

#include "ServiceEvents.h"

// The data requests of the logged-in user: each body hands its request to the current
// session, which checks the user's rights, changes the stored data and writes the audit
// log, and answers with the session's result. The events of the changes follow the answer.
namespace Vantora::Core {

namespace {

// The signature a session method needs for the macro below: the request by const reference in, a
// shared response out. Assigning &UserSession::Call to this type picks the matching overload, and
// does not compile for a method that wants further arguments. Such methods, RemoveUsers for one,
// have a body of their own further down.
template <class Request>
using SessionCall = std::shared_ptr<ResponseBase> (UserSession::*)(const Request&);

} // namespace

// A request the session answers in one call.
#define VANTORA_SESSION_OPERATION(Operation, Request, Call)                                                         \
    void CoreService::Operation(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) { \
        dispatchRequest<Request, ResponseBase>(                                                                 \
            #Operation, request, callback, Access::SessionUser,                                                 \
            [this](const std::shared_ptr<Request>& typed, const ResponseHandler& completion) {                 \
                SessionCall<Request> call = &UserSession::Call;                                                 \
                safeResponseHandler(((*m_session).*call)(*typed), completion);                                 \
            });                                                                                                 \
    }

// Each line defines one CoreService member. The operation and the session method are separate
// arguments because they can differ: UpdateDevices takes an UpdateDevicesRequest but calls
// UserSession::SaveDevices. The first argument is also turned into the text given to
// dispatchRequest, so renaming an operation changes that name too.
VANTORA_SESSION_OPERATION(SaveUserGroup, SaveUserGroupRequest, SaveUserGroup)
VANTORA_SESSION_OPERATION(SaveGroup, SaveGroupRequest, SaveGroup)
VANTORA_SESSION_OPERATION(AddGroupMapping, AddGroupMappingRequest, AddGroupMapping)
VANTORA_SESSION_OPERATION(RemoveGroupMapping, RemoveGroupMappingRequest, RemoveGroupMapping)
VANTORA_SESSION_OPERATION(UpdateGroupMapping, UpdateGroupMappingRequest, UpdateGroupMapping)
VANTORA_SESSION_OPERATION(AddGroupWithUpdateMapping, AddGroupWithUpdateMappingRequest, AddGroupWithUpdateMapping)
VANTORA_SESSION_OPERATION(SaveLayout, SaveLayoutRequest, SaveLayout)
VANTORA_SESSION_OPERATION(SaveSequenceLayout, SaveSequenceLayoutRequest, SaveSequenceLayout)
VANTORA_SESSION_OPERATION(RemoveSequenceLayouts, RemoveSequenceLayoutsRequest, RemoveSequenceLayouts)
VANTORA_SESSION_OPERATION(SaveWebpage, SaveWebpageRequest, SaveWebpage)
VANTORA_SESSION_OPERATION(SaveBookmark, SaveBookmarkRequest, SaveBookmark)
VANTORA_SESSION_OPERATION(RemoveBookmarks, RemoveBookmarksRequest, RemoveBookmarks)
VANTORA_SESSION_OPERATION(SaveEventRule, SaveEventRuleRequest, SaveEventRule)
VANTORA_SESSION_OPERATION(RemoveEventRules, RemoveEventRulesRequest, RemoveEventRules)
VANTORA_SESSION_OPERATION(UpdateDevices, UpdateDevicesRequest, SaveDevices)
VANTORA_SESSION_OPERATION(SaveDevicesCredential, SaveDevicesCredentialRequest, SaveDevicesCredential)
VANTORA_SESSION_OPERATION(BackupService, BackupServiceRequest, BackupService)
VANTORA_SESSION_OPERATION(RestoreService, RestoreServiceRequest, RestoreService)
VANTORA_SESSION_OPERATION(ResetService, ResetServiceRequest, ResetService)

#undef VANTORA_SESSION_OPERATION

void CoreService::SaveUser(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    // Written out instead of using the macro because a successful save is followed by an event.
    dispatchRequest<SaveUserRequest, ResponseBase>(
        "SaveUser", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<SaveUserRequest>& save, const ResponseHandler& completion) {
            const std::shared_ptr<ResponseBase> response = m_session->SaveUser(*save);
            // The answer is passed on before the event is raised. processEvent only posts to the
            // strand, so the session handles the event in a later turn.
            safeResponseHandler(response, completion);
            // A null response or a failed save raises no event.
            if (response && response->isSuccess()) {
                auto event = std::make_shared<SaveUserEvent>();
                event->user = save->user;
                // The event travels on to the session's ProcessEvent, so the password is blanked
                // before it is posted; the event announces the user without it.
                event->user.password.clear();
                processEvent(event);
            }
        });
}

void CoreService::RemoveUserGroups(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    // The session call takes three lists beside the request. They start empty, live for this one
    // call and are not part of the answer, which is the session's response alone.
    dispatchRequest<RemoveUserGroupsRequest, ResponseBase>(
        "RemoveUserGroups", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<RemoveUserGroupsRequest>& remove, const ResponseHandler& completion) {
            std::vector<std::string> users;
            std::vector<std::string> layouts;
            std::vector<std::string> sequences;
            // The three lists share one type, so swapped arguments would still compile. Keep them
            // in the order users, layouts, sequences.
            safeResponseHandler(m_session->RemoveUserGroups(*remove, users, layouts, sequences), completion);
        });
}

void CoreService::RemoveUsers(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    // Works as RemoveUserGroups does, with two lists instead of three.
    dispatchRequest<RemoveUsersRequest, ResponseBase>(
        "RemoveUsers", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<RemoveUsersRequest>& remove, const ResponseHandler& completion) {
            std::vector<std::string> layouts;
            std::vector<std::string> sequences;
            // Here too both lists are vectors of strings, and the compiler would not notice them
            // being exchanged.
            safeResponseHandler(m_session->RemoveUsers(*remove, layouts, sequences), completion);
        });
}

void CoreService::RemoveGroups(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    // The session fills in a list and a map of lists keyed by string, which end with the lambda;
    // the caller gets the response only.
    dispatchRequest<RemoveGroupsRequest, ResponseBase>(
        "RemoveGroups", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<RemoveGroupsRequest>& remove, const ResponseHandler& completion) {
            std::vector<std::string> groups;
            std::map<std::string, std::vector<std::string>> mappings;
            safeResponseHandler(m_session->RemoveGroups(*remove, groups, mappings), completion);
        });
}

void CoreService::RemoveLayouts(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    // Both maps are keyed by string but hold different record types, so unlike the lists of
    // RemoveUsers they cannot be exchanged unnoticed.
    dispatchRequest<RemoveLayoutsRequest, ResponseBase>(
        "RemoveLayouts", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<RemoveLayoutsRequest>& remove, const ResponseHandler& completion) {
            std::map<std::string, SequenceLayout> sequences;
            std::map<std::string, UserGroup> userGroups;
            safeResponseHandler(m_session->RemoveLayouts(*remove, sequences, userGroups), completion);
        });
}

void CoreService::RemoveWebpages(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    // The session call needs three maps beside the request, each of another value type; none of
    // them outlives the call.
    dispatchRequest<RemoveWebpagesRequest, ResponseBase>(
        "RemoveWebpages", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<RemoveWebpagesRequest>& remove, const ResponseHandler& completion) {
            std::map<std::string, UserGroup> userGroups;
            std::map<std::string, Layout> layouts;
            std::map<std::string, std::vector<std::string>> mappings;
            safeResponseHandler(m_session->RemoveWebpages(*remove, userGroups, layouts, mappings), completion);
        });
}

void CoreService::GetEventRule(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    // This operation has no parameters, so the plain RequestBase serves as its request type and
    // the lambda leaves the argument unnamed. The response type is still a specific one,
    // GetEventRuleResponse.
    dispatchRequest<RequestBase, GetEventRuleResponse>(
        "GetEventRule", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<RequestBase>&, const ResponseHandler& completion) {
            safeResponseHandler(m_session->GetEventRule(), completion);
        });
}

void CoreService::GetDeviceProfile(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    // Builds its response here, because the session offers the profiles as a whole map and the
    // request asks for a single device.
    dispatchRequest<GetDeviceProfileRequest, GetDeviceProfileResponse>(
        "GetDeviceProfile", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<GetDeviceProfileRequest>& get, const ResponseHandler& completion) {
            auto response = std::make_shared<GetDeviceProfileResponse>();
            const auto& profiles = m_session->GetDeviceProfile();
            const auto found = profiles.find(get->deviceID);
            // An id without a profile is not turned into an error: the response goes out with its
            // profile and error code as constructed. A caller therefore cannot tell an unknown
            // device from the error code set here.
            if (found != profiles.end()) {
                response->deviceProfileInfo = found->second;
            }
            safeResponseHandler(response, completion);
        });
}

void CoreService::SaveChannels(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    dispatchRequest<SaveChannelsRequest, ResponseBase>(
        "SaveChannels", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<SaveChannelsRequest>& save, const ResponseHandler& completion) {
            std::map<std::string, UserGroup> userGroups;
            std::map<std::string, Layout> layouts;
            std::vector<std::string> bookmarks;
            // The session method takes the channels and not the whole request, followed by the
            // three containers, so it does not fit the SessionCall signature.
            safeResponseHandler(m_session->SaveChannels(save->channels, userGroups, layouts, bookmarks), completion);
        });
}

// Registration needs the connect completion of a new device client, which is not part of
// this engine yet: refused plainly rather than left unanswered.
void CoreService::AddDevice(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    // The lambda captures nothing, as neither the session nor a device is touched. A request that
    // reaches it gets InvalidRequest whatever it contains.
    dispatchRequest<AddDeviceRequest, ResponseBase>(
        "AddDevice", request, callback, Access::SessionUser,
        [](const std::shared_ptr<AddDeviceRequest>&, const ResponseHandler& completion) {
            auto response = std::make_shared<ResponseBase>();
            response->errorCode = InvalidRequest;
            safeResponseHandler(response, completion);
        });
}

void CoreService::RemoveDevices(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    // Two steps in a fixed order: the session removes the devices from its data, then the service
    // drops the matching clients.
    dispatchRequest<RemoveDevicesRequest, ResponseBase>(
        "RemoveDevices", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<RemoveDevicesRequest>& remove, const ResponseHandler& completion) {
            std::map<std::string, UserGroup> userGroups;
            std::map<std::string, Layout> layouts;
            std::vector<std::string> bookmarks;
            auto response = std::make_shared<ResponseBase>();
            // This session method returns an error code instead of a response, so the response is
            // made here and the code stored in it.
            response->errorCode = m_session->RemoveDevices(remove->deviceIDs, userGroups, layouts, bookmarks);
            // The clients go only after the session reports success; a refused removal leaves
            // m_devices as it was.
            if (response->isSuccess()) {
                for (const std::string& deviceID : remove->deviceIDs) {
                    const auto found = m_devices.find(deviceID);
                    // An id without a client is skipped. The same holds for an id met a second
                    // time, since the first pass has already erased its entry.
                    if (found != m_devices.end()) {
                        // Release has to come before erase, which invalidates the iterator and
                        // drops the map's hold on the client.
                        found->second->Release();
                        m_devices.erase(found);
                    }
                }
            }
            // Answered last, so when the caller learns of a success the map no longer holds the
            // removed clients.
            safeResponseHandler(response, completion);
        });
}

// ---- LAN discovery: answered from the discovery pool -----------------------------------

void CoreService::DiscoverDevices(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    dispatchRequest<DiscoverDevicesRequest, DiscoverDevicesResponse>(
        "DiscoverDevices", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<DiscoverDevicesRequest>& discover, const ResponseHandler& completion) {
            // Being logged in is not enough here: the session must also confirm admin authority.
            // The refusal answers and returns at once, so a request is either refused or started,
            // and the completion is not used for both.
            if (!m_session->CheckAdminAuthority()) {
                safeResponseHandler(makeAnswer<DiscoverDevicesResponse>(PermissionDenied), completion);
                return;
            }
            // The completion goes along with the request, and this body gives no answer of its own
            // once the search is started.
            m_deviceDiscovery->StartDiscovery(discover, completion);
        });
}

void CoreService::IpSettingDevice(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    dispatchRequest<IpSettingDeviceRequest, IpSettingDeviceResponse>(
        "IpSettingDevice", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<IpSettingDeviceRequest>& setting, const ResponseHandler& completion) {
            // The same admin check as for discovery, with the refusal in this operation's own
            // response type.
            if (!m_session->CheckAdminAuthority()) {
                safeResponseHandler(makeAnswer<IpSettingDeviceResponse>(PermissionDenied), completion);
                return;
            }
            // An empty completion is replaced by a handler that does nothing, so Change gets one
            // it can call even when the caller wants no answer.
            m_ipSetting->Change(setting, completion ? completion : ResponseHandler([](const auto&) {}));
        });
}

void CoreService::InitDevicePassword(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    dispatchRequest<InitDevicePasswordRequest, ResponseBase>(
        "InitDevicePassword", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<InitDevicePasswordRequest>& init, const ResponseHandler& completion) {
            // Admins only, as for the IP setting; the refusal is a plain ResponseBase, the
            // response type of this operation.
            if (!m_session->CheckAdminAuthority()) {
                safeResponseHandler(makeAnswer<ResponseBase>(PermissionDenied), completion);
                return;
            }
            // Set likewise receives a callable handler in every case.
            m_initPassword->Set(init, completion ? completion : ResponseHandler([](const auto&) {}));
        });
}

// ---- log searches: answered from the log pool ------------------------------------------

void CoreService::GetAuditLog(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    dispatchRequest<GetAuditLogRequest, GetAuditLogResponse>(
        "GetAuditLog", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<GetAuditLogRequest>& get, const ResponseHandler& completion) {
            // The request is passed on as a shared pointer, not as a reference, so it can outlive
            // this lambda while the search is under way. The session answers through the
            // completion, and nothing is returned here.
            m_session->GetAuditLog(get, completion);
        });
}

void CoreService::GetEventLog(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    dispatchRequest<GetEventLogRequest, GetEventLogResponse>(
        "GetEventLog", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<GetEventLogRequest>& get, const ResponseHandler& completion) {
            // Handed over in the same way as the audit search; answering is left to the session.
            m_session->GetEventLog(get, completion);
        });
}

void CoreService::GetSystemLog(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    dispatchRequest<GetSystemLogRequest, GetSystemLogResponse>(
        "GetSystemLog", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<GetSystemLogRequest>& get, const ResponseHandler& completion) {
            // Request and completion both move on to the session here as well, so no second answer
            // may be added after this call.
            m_session->GetSystemLog(get, completion);
        });
}

} // namespace Vantora::Core
