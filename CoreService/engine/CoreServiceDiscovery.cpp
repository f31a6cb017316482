#include "CoreServiceDispatch.h"

#include "DeviceDiscovery.h"
#include "InitPassword.h"
#include "IpSetting.h"
#include "UserSession.h"

// LAN discovery, IP setting and the initial password: handed to their objects on the
// discovery pool, which answer from there (a discovery several times, the last answer with
// isContinue false). Each object answers every request it takes: a superseded one with a
// final answer, one that no device answers with a failure once its deadline has passed.
// They reach devices on the local network, so only an administrator may start them.
namespace Vantora::Core {
namespace {

constexpr const char* kPrefix = kServicePrefix;

} // namespace

void CoreService::DiscoverDevices(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    VLOG_INFO(kPrefix, "Start to discover devices..");
    dispatchRequest<DiscoverDevicesRequest, DiscoverDevicesResponse>(
        "DiscoverDevices", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<DiscoverDevicesRequest>& discover, const ResponseHandler& completion) {
            if (!m_session->CheckAdminAuthority()) {
                safeResponseHandler(makeAnswer<DiscoverDevicesResponse>(PermissionDenied), completion);
                return;
            }
            m_deviceDiscovery->StartDiscovery(discover, completion);
        });
}

void CoreService::IpSettingDevice(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    VLOG_INFO(kPrefix, "Start to Ip Setting");
    dispatchRequest<IpSettingDeviceRequest, IpSettingDeviceResponse>(
        "IpSettingDevice", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<IpSettingDeviceRequest>& setting, const ResponseHandler& completion) {
            if (!m_session->CheckAdminAuthority()) {
                safeResponseHandler(makeAnswer<IpSettingDeviceResponse>(PermissionDenied), completion);
                return;
            }
            // The object calls its completion unconditionally; an empty one is dropped here.
            m_ipSetting->Change(setting, [completion](const std::shared_ptr<ResponseBase>& response) {
                safeResponseHandler(response, completion);
            });
        });
}

void CoreService::InitDevicePassword(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    VLOG_INFO(kPrefix, "Start to Set Init Password");
    dispatchRequest<InitDevicePasswordRequest, ResponseBase>(
        "InitDevicePassword", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<InitDevicePasswordRequest>& init, const ResponseHandler& completion) {
            if (!m_session->CheckAdminAuthority()) {
                safeResponseHandler(makeAnswer<ResponseBase>(PermissionDenied), completion);
                return;
            }
            m_initPassword->Set(init, [completion](const std::shared_ptr<ResponseBase>& response) {
                safeResponseHandler(response, completion);
            });
        });
}

} // namespace Vantora::Core
