#include "CoreServiceDispatch.h"

#include "UserSession.h"

// The three log searches: handed to the current session, whose log manager reads the log
// database on the log pool and answers from there, so a long read never holds the strand.
// The audit and system logs are the administrator's; the event log answers any user, for
// the channels its group may see.
namespace Vantora::Core {
namespace {

constexpr const char* kPrefix = kServicePrefix;

} // namespace

void CoreService::GetAuditLog(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    VLOG_INFO(kPrefix, "Start to get AuditLog");
    dispatchRequest<GetAuditLogRequest, GetAuditLogResponse>(
        "GetAuditLog", request, callback, Access::Administrator,
        [this](const std::shared_ptr<GetAuditLogRequest>& get, const ResponseHandler& completion) {
            m_session->GetAuditLog(get, completion);
        });
}

void CoreService::GetEventLog(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    VLOG_INFO(kPrefix, "Start to get EventLog");
    dispatchRequest<GetEventLogRequest, GetEventLogResponse>(
        "GetEventLog", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<GetEventLogRequest>& get, const ResponseHandler& completion) {
            m_session->GetEventLog(get, completion);
        });
}

void CoreService::GetSystemLog(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    VLOG_INFO(kPrefix, "Start to get SystemLog");
    dispatchRequest<GetSystemLogRequest, GetSystemLogResponse>(
        "GetSystemLog", request, callback, Access::Administrator,
        [this](const std::shared_ptr<GetSystemLogRequest>& get, const ResponseHandler& completion) {
            m_session->GetSystemLog(get, completion);
        });
}

} // namespace Vantora::Core
