/*
 * Keeps the first-run entries and sends them as one set-up request. The outcome is handled later
 * in the reply callback, which stores the login if asked to and then announces the logged-out
 * state through SendRequest.
 */
#include "InitialPasswordSettingViewModel.h"

#include "Logging.h"

#include "QCoreServiceManager.h"
#include "QLocalSettings.h"
#include "ServiceRequests.h"

namespace {
constexpr const char* kTag = "[InitialPasswordSettingViewModel] ";

const QString kAdministrator = QStringLiteral("admin");

} // namespace

InitialPasswordSettingViewModel::InitialPasswordSettingViewModel(QObject* parent) : QObject(parent) {}

InitialPasswordSettingViewModel::~InitialPasswordSettingViewModel() = default;

void InitialPasswordSettingViewModel::setPassword(const QString& password) {
    m_password = password;
    // Emitted even when the value is unchanged. The signal takes a non-const reference, so a
    // directly connected slot gets the member itself.
    emit passwordChangedEvent(m_password);
}

void InitialPasswordSettingViewModel::setSavePasswordChecked(bool checked) {
    m_savePasswordChecked = checked;
    emit savePasswordCheckedChanged(checked);
}

void InitialPasswordSettingViewModel::initializePassword() {
    // The password never reaches a log line.
    VLOG_DEBUG(kTag, "InitialPasswordSettingViewModel::initializePassword() save {}", m_savePasswordChecked);
    auto request = std::make_shared<Vantora::Core::SetupServiceRequest>();
    request->userID = kAdministrator.toStdString();
    request->password = m_password.toUtf8().toStdString();
    // The callback works on these copies, so what gets saved is the password that was sent, even
    // if the fields change before the reply arrives.
    const QString password = m_password;
    const bool save = m_savePasswordChecked;
    QCoreServiceManager::Instance()->RequestToCoreService(
        &Vantora::Core::ICoreService::SetupService, this, request, [this, password, save](const QCoreServiceReplyPtr& reply) {
            // A missing reply or missing response data counts as a refusal.
            const auto& response = reply ? reply->responseData : nullptr;
            // A refused set-up (already set up, perhaps from another window) leaves the screen as it is.
            if (!response || response->errorCode != Vantora::ErrorCode::NoError) {
                VLOG_DEBUG(kTag, "InitialPasswordSettingViewModel: set-up refused");
                return;
            }
            // Reached only after success, so a refused password never replaces a stored login.
            // Without the option the stored settings stay untouched.
            if (save) {
                QLocalSettings* local = QCoreServiceManager::Instance()->Settings();
                local->setId(kAdministrator);
                local->setPassword(password);
                local->setSavePassword(true);
                local->saveSetting();
            }
            emit SendRequest(VantoraViewerDefine::makeViewerRequest(VantoraViewerDefine::ViewerRequest::LoggedOut));
        });
}
