#include "CoreServiceDispatch.h"

#include "AuditLogDetail.h"
#include "LogManager.h"
#include "PTZLogManager.h"
#include "UserSession.h"
#include "database/DatabaseManager.h"

#include "ConstantTables.h"

#include <limits>

// Service information, first-run setup, login with its lock-out, logout and the event
// service: the operations that open and close the user's work with the service.
namespace Vantora::Core {
namespace {
constexpr const char* kPrefix = kServicePrefix;
} // namespace

void CoreService::GetServiceInformation(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    VLOG_DEBUG(kPrefix, "GetServiceInformation");
    dispatchRequest<GetServiceInformationRequest, GetServiceInformationResponse>(
        "GetServiceInformation", request, callback, Access::Anyone,
        [this](const std::shared_ptr<GetServiceInformationRequest>&, const ResponseHandler& completion) {
            safeResponseHandler(std::make_shared<GetServiceInformationResponse>(m_databaseManager->ServiceInformation()),
                                completion);
        });
}

void CoreService::SetupService(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    VLOG_DEBUG(kPrefix, "SetupService");
    dispatchRequest<SetupServiceRequest, ResponseBase>(
        "SetupService", request, callback, Access::Anyone,
        [this](const std::shared_ptr<SetupServiceRequest>& setup, const ResponseHandler& completion) {
            auto response = std::make_shared<ResponseBase>();
            response->errorCode = m_databaseManager->SetupService(setup->password);
            safeResponseHandler(response, completion);
        });
}

void CoreService::Login(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    VLOG_INFO(kPrefix, "Login to CoreService, Login ID={}", request ? request->userID : std::string());
    dispatchRequest<LoginRequest, LoginResponse>(
        "Login", request, callback, Access::Anyone,
        [this](const std::shared_ptr<LoginRequest>& login, const ResponseHandler& completion) {
            loginBody(login, completion);
        });
}

void CoreService::loginBody(const std::shared_ptr<LoginRequest>& request, const ResponseHandler& callback) {
    auto response = std::make_shared<LoginResponse>();
    const std::string& loginID = request->userID;

    auto failure = m_loginFailures.find(loginID);
    if (failure != m_loginFailures.end()) {
        const std::int64_t now = m_clock->NowSeconds();
        VLOG_INFO(kPrefix, "Account id={} now={} timeStamp={} blocked={}", loginID, now, failure->second.timeStamp,
                  failure->second.count);
        if (failure->second.timeStamp > now && failure->second.count >= kLoginFailureLimit) {
            // Blocked: the password is not even looked at, and nothing is written.
            response->errorCode = AccountBlocked;
            response->remainingLockSeconds = static_cast<std::int32_t>(failure->second.timeStamp - now + 1);
            safeResponseHandler(response, callback);
            return;
        }
    }

    response->errorCode = m_databaseManager->LogIn(loginID, request->password);
    if (response->errorCode == AuthenticationFailed) {
        writeFailedLoginAudit(loginID);
        const std::int64_t now = m_clock->NowSeconds();
        if (failure == m_loginFailures.end()) {
            m_loginFailures.emplace(loginID, LoginFailure{0, 1});
        } else {
            LoginFailure& entry = failure->second;
            if (entry.count < std::numeric_limits<std::int16_t>::max()) {
                ++entry.count; // stays at the top: the id remains blocked anew after each failure
            }
            if (entry.count >= kLoginFailureLimit) {
                entry.timeStamp = now + kLoginLockSeconds;
            }
            VLOG_INFO(kPrefix, "Lock id={} timeStamp={} blocked={}", loginID, entry.timeStamp, entry.count);
        }
    } else if (response->errorCode == NoError) {
        // The previous session goes now; its destructor closes its login entry, and its PTZ
        // runs end with it. A storage that could not answer judged no password: the session
        // of whoever is logged in stays, and nothing is counted or written.
        m_ptzLogManager->EndSession(m_session->SessionID());
        m_session = std::make_shared<UserSession>(*m_databaseManager, *m_logManager, loginID);
        m_loginFailures.erase(loginID);
        // The login stands; its answer tells that the restore asked for did not take place.
        if (m_databaseManager->TakeStagedRestoreFailure()) {
            response->errorCode = RestoreServiceError;
        }
    }
    safeResponseHandler(response, callback);
}

void CoreService::writeFailedLoginAudit(const std::string& loginID) {
    AuditLog entry;
    entry.auditLogID = NewAuditId();
    entry.sessionID = NewAuditId();
    entry.userName = m_databaseManager->IsExistUser(loginID) ? loginID : std::string();
    entry.host = UserSession::HOST;
    entry.actionType = AuditLogTypeNames::UserLogin;
    entry.createTime = NowUtcMsec();
    entry.itemType = 0;
    entry.actionDetail = LoginAuditJson(false, entry.createTime, entry.createTime);
    m_logManager->SaveAuditLogInMemory(entry);
}

void CoreService::Logout(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    VLOG_INFO(kPrefix, "Logout to CoreService Login ID={}", request ? request->userID : std::string());
    // Dispatched: from a body on the strand it completes before that body goes on.
    dispatchRequest<LogoutRequest, ResponseBase>(
        "Logout", request, callback, Access::Anyone,
        [this](const std::shared_ptr<LogoutRequest>& logout, const ResponseHandler& completion) {
            auto response = std::make_shared<ResponseBase>();
            if (logout->userID != m_session->UserName()) {
                // Only the session's own user ends it.
                VLOG_WARN(kPrefix, "Logout() refused: userID={} is not the logged-in user", logout->userID);
                response->errorCode = PermissionDenied;
            } else {
                m_ptzLogManager->EndSession(m_session->SessionID());
                m_session = std::make_shared<UserSession>(*m_databaseManager, *m_logManager, std::string());
            }
            safeResponseHandler(response, completion);
        },
        true);
}

void CoreService::StartEventService(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    VLOG_DEBUG(kPrefix, "StartEventService");
    dispatchRequest<StartEventServiceRequest, ResponseBase>(
        "StartEventService", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<StartEventServiceRequest>& start, const ResponseHandler& completion) {
            m_session->SetUserEventHandler(start->eventHandler);
            safeResponseHandler(std::make_shared<ResponseBase>(), completion);
            // Behind everything queued now: the answer always comes first.
            postToStrand([this] { m_session->ProcessFullInfoEvent(); });
        });
}

} // namespace Vantora::Core
