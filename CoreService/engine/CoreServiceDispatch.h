#pragma once

// The engine's dispatch frame, shared by the source files of CoreService.
#include "CoreService.h"

#include "Logging.h"
#include "ServiceRequests.h"
#include "UserSession.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>

#include <type_traits>
#include <utility>

namespace Vantora::Core {

inline constexpr const char* kServicePrefix = "[SERVICE] ";

namespace Detail {

// Answers whose receivers read shared parts are given those parts even when refused.
template <class Response>
void PrepareAnswer(Response& response) {
    if constexpr (std::is_same_v<Response, GetAuditLogResponse>) {
        response.deletedDevices = std::make_shared<DeletedDeviceMap>();
        response.auditLogs = std::make_shared<std::vector<AuditLog>>();
    } else if constexpr (std::is_same_v<Response, GetEventLogResponse>) {
        response.deletedDevices = std::make_shared<DeletedDeviceMap>();
        response.eventLogs = std::make_shared<std::vector<EventLog>>();
    } else if constexpr (std::is_same_v<Response, GetSystemLogResponse>) {
        response.deletedDevices = std::make_shared<DeletedDeviceMap>();
        response.systemLogs = std::make_shared<std::vector<EventLog>>();
    }
}

} // namespace Detail

// The device a request names, for log lines written before the request is checked; empty
// for a missing record or one that is no device request.
inline std::string DeviceIdOf(const std::shared_ptr<RequestBase>& request) {
    const auto* device = dynamic_cast<const Device::DeviceRequestBase*>(request.get());
    return device ? device->deviceID : std::string();
}

template <class Response>
std::shared_ptr<Response> CoreService::makeAnswer(ErrorCode code) {
    auto response = std::make_shared<Response>();
    Detail::PrepareAnswer(*response);
    response->errorCode = code;
    return response;
}

template <class Work>
void CoreService::postToStrand(Work work) {
    boost::asio::post(m_strand, weak_callback(weak_from_this(), [this, work = std::move(work)]() mutable {
                          if (!m_stopping) {
                              work();
                          }
                      }));
}

template <class Request, class Response, class Body>
void CoreService::dispatchRequest(const char* operation, const std::shared_ptr<RequestBase>& request,
                                  const ResponseHandler& callback, Access access, Body body, bool dispatch) {
    // Throws std::bad_weak_ptr for an engine not owned by a shared pointer.
    const std::shared_ptr<CoreService> self = shared_from_this();
    auto work = weak_callback(std::weak_ptr<CoreService>(self), [this, operation, request, callback, access,
                                                                  body = std::move(body)]() mutable {
        if (m_stopping) {
            return; // Stop has begun: the request is never answered
        }
        if (!request) {
            VLOG_WARN(kServicePrefix, "{}() without a request record", operation);
            safeResponseHandler(makeAnswer<Response>(InvalidRequest), callback);
            return;
        }
        // A record of another type would be read as this one's fields.
        std::shared_ptr<Request> typed = std::dynamic_pointer_cast<Request>(request);
        if (!typed) {
            VLOG_WARN(kServicePrefix, "{}() with a request record of another type", operation);
            safeResponseHandler(makeAnswer<Response>(InvalidRequest), callback);
            return;
        }
        if ((access == Access::SessionUser || access == Access::Administrator) && !checkAccess(*request, operation)) {
            safeResponseHandler(makeAnswer<Response>(PermissionDenied), callback);
            return;
        }
        if (access == Access::Administrator && !m_session->CheckAdminAuthority()) {
            VLOG_WARN(kServicePrefix, "{}() refused: the logged-in user is no administrator", operation);
            safeResponseHandler(makeAnswer<Response>(PermissionDenied), callback);
            return;
        }
        body(std::move(typed), callback);
    });
    if (dispatch) {
        boost::asio::dispatch(m_strand, std::move(work));
    } else {
        boost::asio::post(m_strand, std::move(work));
    }
}

template <class Request, class Response>
void CoreService::byPassToDevice(DeviceOperation operation, const char* name,
                                 const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback,
                                 Access access, bool log) {
    if (log) {
        VLOG_DEBUG(kServicePrefix, "{}(), deviceUUID={}", name, DeviceIdOf(request));
    }
    // Checked against the operation's own record: the device client reads it as that type.
    dispatchRequest<Request, Response>(
        name, request, callback, access,
        [this, operation](const std::shared_ptr<Request>& deviceRequest,
                          const ResponseHandler& completion) {
            const std::shared_ptr<Device::BaseDeviceClient> client = getDevice(deviceRequest->deviceID);
            ResponseHandler answer = weak_callback(weak_from_this(), [completion](const std::shared_ptr<ResponseBase>& response) {
                safeResponseHandler(response, completion);
            });
            ((*client).*operation)(deviceRequest, answer);
        });
}

} // namespace Vantora::Core
