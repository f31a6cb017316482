#pragma once

#include "IDeviceClient.h"
#include "ServiceRecords.h"
#include "ServiceRequests.h"

#include <memory>

namespace Vantora::Core {

// The service's request interface. Its first operations are the device operations, which
// the service routes by the request's deviceID; the rest are the service's own. Each
// operation takes exactly the request record named beside it, returns at once and
// answers through the callback, which may be called on any service thread.
class ICoreService : public Device::IDeviceClient {
public:
    ~ICoreService() override = default;

    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual bool IsRunning() = 0;

    // GetServiceInformationRequest -> GetServiceInformationResponse
    virtual void GetServiceInformation(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // SetupServiceRequest -> ResponseBase
    virtual void SetupService(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // LoginRequest -> LoginResponse
    virtual void Login(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // LogoutRequest -> ResponseBase
    virtual void Logout(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // StartEventServiceRequest -> ResponseBase
    virtual void StartEventService(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // SaveUserGroupRequest -> ResponseBase
    virtual void SaveUserGroup(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // RemoveUserGroupsRequest -> ResponseBase
    virtual void RemoveUserGroups(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // SaveUserRequest -> ResponseBase
    virtual void SaveUser(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // RemoveUsersRequest -> ResponseBase
    virtual void RemoveUsers(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // SaveGroupRequest -> ResponseBase
    virtual void SaveGroup(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // RemoveGroupsRequest -> ResponseBase
    virtual void RemoveGroups(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // AddGroupMappingRequest -> ResponseBase
    virtual void AddGroupMapping(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // RemoveGroupMappingRequest -> ResponseBase
    virtual void RemoveGroupMapping(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // UpdateGroupMappingRequest -> ResponseBase
    virtual void UpdateGroupMapping(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // AddGroupWithUpdateMappingRequest -> ResponseBase
    virtual void AddGroupWithUpdateMapping(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // SaveLayoutRequest -> ResponseBase
    virtual void SaveLayout(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // RemoveLayoutsRequest -> ResponseBase
    virtual void RemoveLayouts(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // SaveSequenceLayoutRequest -> ResponseBase
    virtual void SaveSequenceLayout(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // RemoveSequenceLayoutsRequest -> ResponseBase
    virtual void RemoveSequenceLayouts(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // SaveWebpageRequest -> ResponseBase
    virtual void SaveWebpage(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // RemoveWebpagesRequest -> ResponseBase
    virtual void RemoveWebpages(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // AddDeviceRequest -> ResponseBase
    virtual void AddDevice(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // UpdateDevicesRequest -> ResponseBase
    virtual void UpdateDevices(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // RemoveDevicesRequest -> ResponseBase
    virtual void RemoveDevices(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // DiscoverDevicesRequest -> DiscoverDevicesResponse, several times
    virtual void DiscoverDevices(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // IpSettingDeviceRequest -> IpSettingDeviceResponse
    virtual void IpSettingDevice(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // InitDevicePasswordRequest -> ResponseBase
    virtual void InitDevicePassword(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // GetAuditLogRequest -> GetAuditLogResponse
    virtual void GetAuditLog(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // GetEventLogRequest -> GetEventLogResponse
    virtual void GetEventLog(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // GetSystemLogRequest -> GetSystemLogResponse
    virtual void GetSystemLog(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // GetDeviceProfileRequest -> GetDeviceProfileResponse
    virtual void GetDeviceProfile(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // SaveBookmarkRequest -> ResponseBase
    virtual void SaveBookmark(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // RemoveBookmarksRequest -> ResponseBase
    virtual void RemoveBookmarks(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // any RequestBase -> GetEventRuleResponse
    virtual void GetEventRule(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // SaveEventRuleRequest -> ResponseBase
    virtual void SaveEventRule(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // RemoveEventRulesRequest -> ResponseBase
    virtual void RemoveEventRules(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // SaveChannelsRequest -> ResponseBase
    virtual void SaveChannels(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // SaveDevicesCredentialRequest -> ResponseBase
    virtual void SaveDevicesCredential(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // BackupServiceRequest -> BackupServiceResponse
    virtual void BackupService(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // RestoreServiceRequest -> ResponseBase
    virtual void RestoreService(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
    // ResetServiceRequest -> ResponseBase
    virtual void ResetService(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) = 0;
};

} // namespace Vantora::Core
