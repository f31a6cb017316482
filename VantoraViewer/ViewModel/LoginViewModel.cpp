/*
 * Keeps a login form between the local settings and the service. Construction fills the form from
 * the settings, and the setters change only the members until loginExecute() writes them back and
 * sends the login. The service's answer then becomes either an error-dialog signal or a LoggedIn
 * request. Logging out sends its requests without waiting for an answer.
 */
#include "LoginViewModel.h"

#include "Logging.h"

#include "VantoraViewerDefine.h"

#include "QCoreServiceManager.h"
#include "QLocalSettings.h"
#include "ServiceRequests.h"

namespace {
constexpr const char* kTag = "[LoginViewModel] ";
} // namespace

using VantoraViewerDefine::VantoraLoginErrorCode;

namespace {

QLocalSettings* settings() { return QCoreServiceManager::Instance()->Settings(); }

} // namespace

// Nothing can be connected to the object yet, so the change signals of this first load reach no
// receiver; the first values are read through the getters.
LoginViewModel::LoginViewModel(QObject* parent) : QObject(parent) { loadLocalSetting(); }

LoginViewModel::~LoginViewModel() = default;

// Emits even when the value stays the same, as do the other setters here.
void LoginViewModel::setId(const QString& id) {
    m_id = id;
    emit idChanged(m_id);
}

void LoginViewModel::setPassword(const QString& password) {
    m_password = password;
    emit passwordChanged(m_password);
}

void LoginViewModel::setSavePasswordChecked(bool checked) {
    m_savePasswordChecked = checked;
    emit savePasswordCheckedChanged(checked);
}

void LoginViewModel::setAutologinChecked(bool checked) {
    m_autologinChecked = checked;
    emit autologinCheckedChanged(checked);
}

void LoginViewModel::setLogout(bool logout) {
    m_logout = logout;
    emit logoutChanged(logout);
}

QString LoginViewModel::loginId() const { return settings()->loginId(); }

// Calling it again discards what was typed: with saving off, the id and password become empty. The
// auto-login box is read whether or not saving is on.
void LoginViewModel::loadLocalSetting() {
    const QLocalSettings* local = settings();
    m_savePasswordChecked = local->savePassword();
    emit savePasswordCheckedChanged(m_savePasswordChecked);
    m_id = m_savePasswordChecked ? local->id() : QString();
    m_password = m_savePasswordChecked ? local->password() : QString();
    emit idChanged(m_id);
    emit passwordChanged(m_password);
    m_autologinChecked = local->autoLogin();
    emit autologinCheckedChanged(m_autologinChecked);
}

void LoginViewModel::loginExecute() {
    // The password never reaches a log line.
    VLOG_DEBUG(kTag, "LoginViewModel::loginExecute() id {} save {}", m_id.toStdString(), m_savePasswordChecked);
    QLocalSettings* local = settings();
    // Stored even when saving is off, unlike the id entry below. loginId() reads it back from the
    // settings, so the signal has to follow this call.
    local->setLoginId(m_id);
    emit loginIdChanged();
    // The form as it stands is written now, before the service answers, and stays so when the
    // login fails; the settings object seals the password.
    local->setId(m_savePasswordChecked ? m_id : QString());
    local->setPassword(m_savePasswordChecked ? m_password : QString());
    local->setSavePassword(m_savePasswordChecked);
    local->setAutoLogin(m_autologinChecked);
    local->saveSetting();

    QCoreServiceManager::Instance()->Login(m_id, m_password, this, [this](const QCoreServiceReplyPtr& reply) {
        // The login operation answers with a LoginResponse only.
        const auto response = reply ? std::static_pointer_cast<Vantora::Core::LoginResponse>(reply->responseData) : nullptr;
        // A missing reply or response counts as a failed authentication, so the AccountBlocked
        // branch is reached only with a response to read the remaining seconds from.
        const Vantora::ErrorCode code = response ? response->errorCode : Vantora::ErrorCode::AuthenticationFailed;
        if (code == Vantora::ErrorCode::AccountBlocked) {
            emit openErrorMessageDialog(VantoraLoginErrorCode::AccountBlocked, response->remainingLockSeconds);
            return;
        }
        if (code == Vantora::ErrorCode::ManagementDatabaseError) {
            emit openErrorMessageDialog(VantoraLoginErrorCode::ManagementDatabaseError, 0);
            return;
        }
        // Any other error, the missing response included, is shown as a wrong id or password.
        if (code != Vantora::ErrorCode::NoError) {
            emit openErrorMessageDialog(VantoraLoginErrorCode::InvalidIdOrPassword, 0);
            return;
        }
        emit SendRequest(VantoraViewerDefine::makeViewerRequest(VantoraViewerDefine::ViewerRequest::LoggedIn));
    });
}

void LoginViewModel::logoutExecute() {
    m_logout = true;
    QCoreServiceManager::Instance()->Logout();
    emit SendRequest(VantoraViewerDefine::makeViewerRequest(VantoraViewerDefine::ViewerRequest::LoggedOut));
    emit SendRequest(VantoraViewerDefine::makeViewerRequest(VantoraViewerDefine::ViewerRequest::Logout));
}
