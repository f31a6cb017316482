/*
 * Runs the maintenance actions of the setup window: backup, restore and reset through the core
 * service, restarting the program, and opening the log folder and the license text. Each service
 * action builds a request, hands it over with a callback, and the callback turns the reply into an
 * error code and ends in showMessageBox. Restore and reset share finishStagedChange(), which also
 * resets the local settings. The process starter is one static object shared by all instances.
 */
#include "SystemMaintenanceViewModel.h"

#include "QCoreServiceManager.h"
#include "QLocalSettings.h"

#include "ErrorCode.h"
#include "ICoreService.h"
#include "Logging.h"
#include "ServiceRequests.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <memory>

namespace {
constexpr const char* kTag = "[SystemMaintenanceViewModel] ";
} // namespace

using namespace Vantora;
using namespace Vantora::Core;

namespace {

SystemMaintenanceViewModel::ProcessStarter& processStarter() {
    // Built on first use and empty until setProcessStarter() fills it; restartApplication() takes
    // an empty one to mean a real restart.
    static SystemMaintenanceViewModel::ProcessStarter starter;
    return starter;
}

QString errorText(ErrorCode code) { return QString::fromStdString(responseErrorText(code)); }

QString translated(const QString& text) {
    // The text itself is the lookup key, and Qt returns it unchanged when no translation is found.
    // The UTF-8 buffer is a temporary that lives until the call has returned.
    return QCoreApplication::translate("VantoraLinguist", text.toUtf8().constData());
}

} // namespace

SystemMaintenanceViewModel::SystemMaintenanceViewModel(QObject* parent) : QObject(parent) {}

void SystemMaintenanceViewModel::setVersion(const QString& version) {
    // An equal value sends no signal, so bindings are not evaluated again for nothing.
    if (version == m_version) {
        return;
    }
    m_version = version;
    emit versionChanged(m_version);
}

void SystemMaintenanceViewModel::setProcessStarter(ProcessStarter starter) { processStarter() = std::move(starter); }

void SystemMaintenanceViewModel::startBackup(const QString& path) {
    VLOG_INFO(kTag, "SystemMaintenanceViewModel::startBackup() : {}", path.toStdString());
    auto request = std::make_shared<BackupServiceRequest>();
    request->backupFolder = path.toLocal8Bit().toStdString();
    QCoreServiceManager::Instance()->RequestToCoreService(
        &ICoreService::BackupService, this, request, [this](const QCoreServiceReplyPtr& reply) {
            const auto& response = reply->responseData;
            // A reply without response data is reported as NoResponse, so the operator gets a
            // message in that case too.
            const ErrorCode code = response ? response->errorCode : NoResponse;
            VLOG_INFO(kTag, "SystemMaintenanceViewModel::startBackup() response:{}", responseErrorText(code));
            QString fileName;
            // The service answers a backup with its own response type, failures included.
            if (auto backup = std::static_pointer_cast<BackupServiceResponse>(response)) {
                // The cast is unchecked and relies on the reply to this request being a
                // BackupServiceResponse. A null response stays null through it, and the file name
                // in the message is then empty.
                fileName = QString::fromUtf8(backup->backupFilePath.c_str());
            }
            // The third argument is false whatever the code: a backup does not replace the data in
            // use, unlike the two actions that go through finishStagedChange().
            emit showMessageBox(translated(QStringLiteral("Backup")), translated(errorText(code)), false, fileName);
        });
}

void SystemMaintenanceViewModel::startRestore(const QString& path) {
    VLOG_INFO(kTag, "SystemMaintenanceViewModel::startRestore() :{} ", path.toStdString());
    auto request = std::make_shared<RestoreServiceRequest>();
    request->restoreFilePath = path.toLocal8Bit().toStdString();
    QCoreServiceManager::Instance()->RequestToCoreService(
        &ICoreService::RestoreService, this, request, [this](const QCoreServiceReplyPtr& reply) {
            const ErrorCode code = reply->responseData ? reply->responseData->errorCode : NoResponse;
            VLOG_INFO(kTag, "SystemMaintenanceViewModel::startRestore() response:{}", responseErrorText(code));
            // The title is a translation key, so its spelling and case have to match the
            // translation entry.
            finishStagedChange("Restore", code);
        });
}

void SystemMaintenanceViewModel::startReset() {
    VLOG_INFO(kTag, "SystemMaintenanceViewModel::startReset()");
    QCoreServiceManager::Instance()->RequestToCoreService(
        &ICoreService::ResetService, this, std::make_shared<ResetServiceRequest>(),
        [this](const QCoreServiceReplyPtr& reply) {
            const ErrorCode code = reply->responseData ? reply->responseData->errorCode : NoResponse;
            VLOG_INFO(kTag, "SystemMaintenanceViewModel::startReset() response: {} ", responseErrorText(code));
            finishStagedChange("reset", code);
        });
}

void SystemMaintenanceViewModel::finishStagedChange(const char* title, int errorCode) {
    const auto code = static_cast<ErrorCode>(errorCode);
    // The settings are reset before the signal goes out, so its handlers already see them that
    // way. Without a settings object this step is skipped and the message is still sent.
    if (QLocalSettings* settings = QCoreServiceManager::Instance()->Settings()) {
        settings->reset();
    }
    // The flag is true only for NoError, and the file name is empty because neither action
    // produces a file to show.
    emit showMessageBox(translated(QString::fromLatin1(title)), translated(errorText(code)), code == NoError, QString());
}

void SystemMaintenanceViewModel::restartApplication() {
    VLOG_INFO(kTag, "SystemMaintenanceViewModel::restartApplication()");
    // The running program's own file, never argv[0]: that is whatever the caller wrote, and
    // a relative name or another working folder would start something else.
    const QString program = QCoreApplication::applicationFilePath();
    const QStringList arguments{QStringLiteral("--restart")};
    // A starter that has been set replaces the whole restart: it gets the program and its
    // arguments, and this process does not quit.
    if (processStarter()) {
        processStarter()(program, arguments);
        return;
    }
    // quit() only asks the event loop to end and then returns, so the next line still runs. The
    // new process is detached and therefore outlives this one.
    QCoreApplication::quit();
    QProcess::startDetached(program, arguments);
}

void SystemMaintenanceViewModel::openLogDir() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    VLOG_DEBUG(kTag, "SystemMaintenanceViewModel::openLogDir {} ", folder.toStdString());
    // fromLocalFile() is needed for a plain path: parsed as a URL, the drive letter in "C:/logs"
    // would be taken for the scheme.
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void SystemMaintenanceViewModel::openSourceLicense() {
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/OpenSourceLicense.txt");
    VLOG_DEBUG(kTag, "SystemMaintenanceViewModel::openSourceLicense(){}", path.toStdString());
    // Without the file nothing opens and no message is shown; the log then holds the first of the
    // two debug lines but not the second.
    if (!QFileInfo::exists(path)) {
        return;
    }
    VLOG_DEBUG(kTag, "SystemMaintenanceViewModel::openSourceLicense(){} exist", path.toStdString());
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
