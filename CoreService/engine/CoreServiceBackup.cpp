#include "CoreServiceDispatch.h"

#include "UserSession.h"

#include "ServiceEvents.h"

// Backup, restore and reset of the management data. The work runs on the strand, so no
// request or device event is handled while the database is copied. A restore or a reset
// only prepares the stored data: it takes effect at the next start, and until then the
// service keeps working on what it has loaded.
namespace Vantora::Core {
namespace {

constexpr const char* kPrefix = kServicePrefix;

} // namespace

void CoreService::BackupService(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    VLOG_INFO(kPrefix, "BackupService");
    dispatchRequest<BackupServiceRequest, BackupServiceResponse>(
        "BackupService", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<BackupServiceRequest>& backup, const ResponseHandler& completion) {
            safeResponseHandler(m_session->BackupService(*backup), completion);
        });
}

void CoreService::RestoreService(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    VLOG_INFO(kPrefix, "RestoreService");
    dispatchRequest<RestoreServiceRequest, ResponseBase>(
        "RestoreService", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<RestoreServiceRequest>& restore, const ResponseHandler& completion) {
            const std::shared_ptr<ResponseBase> response = m_session->RestoreService(*restore);
            safeResponseHandler(response, completion);
            if (response && response->isSuccess()) {
                processEvent(std::make_shared<RestoreServiceEvent>());
                VLOG_INFO(kPrefix, "RestoreServiceEvent");
            }
        });
}

void CoreService::ResetService(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    VLOG_INFO(kPrefix, "ResetService");
    dispatchRequest<ResetServiceRequest, ResponseBase>(
        "ResetService", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<ResetServiceRequest>& reset, const ResponseHandler& completion) {
            const std::shared_ptr<ResponseBase> response = m_session->ResetService(*reset);
            safeResponseHandler(response, completion);
            if (response && response->isSuccess()) {
                processEvent(std::make_shared<ResetServiceEvent>());
                VLOG_INFO(kPrefix, "ResetServiceEvent");
            }
        });
}

} // namespace Vantora::Core
