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

LoginViewModel::LoginViewModel(QObject* parent) : QObject(parent) { loadLocalSetting(); }

LoginViewModel::~LoginViewModel() = default;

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
    if (!checked) {
        QLocalSettings* local = settings();
        local->setId(QString());
        local->setPassword(QString());
        local->setSavePassword(false);
        local->setAutoLogin(false);
        local->saveSetting();
    }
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
    local->setLoginId(m_id);
    emit loginIdChanged();
    // The ID and both boxes are written now; a password typed here is kept only once the
    // service has accepted it, so a mistyped one never replaces the saved one.
    local->setId(m_savePasswordChecked ? m_id : QString());
    if (!m_savePasswordChecked) {
        local->setPassword(QString());
    }
    local->setSavePassword(m_savePasswordChecked);
    local->setAutoLogin(m_autologinChecked);
    local->saveSetting();

    const QString id = m_id;
    const QString password = m_password;
    const bool save = m_savePasswordChecked;
    QCoreServiceManager::Instance()->Login(id, password, this, [this, id, password, save](const QCoreServiceReplyPtr& reply) {
        // The login operation answers with a LoginResponse only.
        const auto response = reply ? std::static_pointer_cast<Vantora::Core::LoginResponse>(reply->responseData) : nullptr;
        const Vantora::ErrorCode code = response ? response->errorCode : Vantora::ErrorCode::AuthenticationFailed;
        if (code == Vantora::ErrorCode::AccountBlocked) {
            emit openErrorMessageDialog(VantoraLoginErrorCode::AccountBlocked, response->remainingLockSeconds);
            return;
        }
        if (code == Vantora::ErrorCode::ManagementDatabaseError) {
            emit openErrorMessageDialog(VantoraLoginErrorCode::ManagementDatabaseError, 0);
            return;
        }
        if (code != Vantora::ErrorCode::NoError) {
            emit openErrorMessageDialog(VantoraLoginErrorCode::InvalidIdOrPassword, 0);
            return;
        }
        // Saved only if the box is still ticked and the saved ID is still this login's.
        QLocalSettings* local = settings();
        if (save && local->savePassword() && local->id() == id) {
            local->setPassword(password);
            local->saveSetting();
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
