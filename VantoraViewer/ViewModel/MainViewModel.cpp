#include "MainViewModel.h"

#include "Logging.h"

#include "QCoreServiceManager.h"
#include "QLocalSettings.h"

#include "ManagementRecords.h"
#include "ServiceRequests.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

namespace {
constexpr const char* kTag = "[MainViewModel] ";
} // namespace

MainViewModel::MainViewModel(QObject* parent) : QObject(parent) {
    qRegisterMetaType<MainViewModel::ViewerMode>("MainViewModel::ViewerMode");
}

MainViewModel::~MainViewModel() = default;

void MainViewModel::setLoginStatus(bool status) {
    m_loginStatus = status;
    emit LoginStatusChangedEvent(status);
}

void MainViewModel::setViewerMode(ViewerMode mode) {
    VLOG_DEBUG(kTag, "MainViewModel::setViewerMode() {} {}", static_cast<int>(m_viewerMode), static_cast<int>(mode));
    if (m_viewerMode == mode) {
        return;
    }
    m_viewerMode = mode;
    emit viewerModeChanged(mode);
}

void MainViewModel::getServiceInformation() {
    if (m_loginStatus) {
        emit showMonitoringView();
        return;
    }
    QCoreServiceManager::Instance()->RequestToCoreService(
        &Vantora::Core::ICoreService::GetServiceInformation, this,
        std::make_shared<Vantora::Core::GetServiceInformationRequest>(), [this](const QCoreServiceReplyPtr& reply) {
            const QLocalSettings* settings = QCoreServiceManager::Instance()->Settings();
            // Without the settings file the licence cannot have been agreed.
            if (settings == nullptr || !settings->licenseAgreed()) {
                emit showLicenseAgreementView();
                return;
            }
            // The operation answers with a GetServiceInformationResponse only.
            const auto response =
                std::static_pointer_cast<Vantora::Core::GetServiceInformationResponse>(reply->responseData);
            // "None" until the first-run setup has given the service its id.
            if (response && response->serviceID == "None") {
                emit showPasswordChangeView();
            } else {
                emit showLoginView();
            }
        });
}

void MainViewModel::setLicenseAgreed() {
    if (QLocalSettings* settings = QCoreServiceManager::Instance()->Settings()) {
        settings->setLicenseAgreed();
    }
    getServiceInformation();
}

void MainViewModel::setScreen(QStringList info) { m_screens = std::move(info); }

void MainViewModel::setWindowPosition(int x, int y, int viewerMode, int fullScreenReturnMode) {
    VLOG_DEBUG(kTag, "MainViewModel::setWindowPosition() {} {}", x, y);
    m_x = x;
    m_y = y;
    // The window manager only reads the mode here; the window already is in it.
    m_viewerMode = static_cast<ViewerMode>(viewerMode);
    // Full screen returns to a window's own mode, never to full screen or an icon.
    m_fullScreenReturnMode = fullScreenReturnMode == Maximized ? Maximized : Windowed;
}

void MainViewModel::openManual() {
    const QLocalSettings* settings = QCoreServiceManager::Instance()->Settings();
    QString language = settings ? settings->language() : QString();
    // Only these two manuals ship; every other language reads the English one.
    if (language != QLatin1String("Korean") && language != QLatin1String("English")) {
        language = QStringLiteral("English");
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QStringLiteral("/Manual/") +
                                                  language + QStringLiteral("/index.html")));
}
