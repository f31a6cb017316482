#include "DeviceConfigViewModel.h"

#include "ViewerLogging.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "QCoreServiceReply.h"

#include "DeviceRequests.h"
#include "ErrorCode.h"
#include "ICoreService.h"
#include "Logging.h"
#include "ServiceRequests.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>

namespace {
constexpr const char* kTag = "[DeviceConfigViewModel] ";
} // namespace

using namespace Vantora;
using namespace Vantora::Core;
using DeviceRecord = Vantora::Device::Device;

namespace {

const QStringList kFileColumns{"Device Id", "Check", "Model", "Device", "IP", "Version", "Path", "Status"};
const QStringList kBackupColumns{"Device Id", "Check", "Model", "Device", "IP", "Version", "Status"};
const QStringList kPasswordColumns{"Device Id", "Check", "Model", "Device", "IP", "Status"};
const QString kNoPath = QStringLiteral("-");
const QString kChooseFile = QStringLiteral("Please choose a file");

QCoreServiceDatabase* database() {
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    return bridge ? bridge->DB().data() : nullptr;
}

std::map<std::string, DeviceRecord> cachedDevices() {
    QCoreServiceDatabase* db = database();
    return db ? db->GetDevices() : std::map<std::string, DeviceRecord>{};
}

ErrorCode codeOf(const QCoreServiceReplyPtr& reply) {
    return reply && reply->responseData ? reply->responseData->errorCode : NoResponse;
}

QString errorText(ErrorCode code) { return QString::fromStdString(responseErrorText(code)); }

// Letters, digits, ".", "_" and "-" stay; anything else becomes "_".
QString fileNamePart(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const ushort u = c.unicode();
        const bool keep = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '.' ||
                          u == '_' || u == '-';
        out += keep ? c : QChar('_');
    }
    return out;
}

} // namespace

QString BackupFilePath(const QString& folder, const std::string& model, const std::string& host,
                       Device::DeviceType deviceType) {
    QString name = fileNamePart(QString::fromStdString(model).remove('/')) + '_' +
                   fileNamePart(QString::fromStdString(host)) +
                   (deviceType == Device::Recorder ? QStringLiteral(".dat") : QStringLiteral(".bin"));
    for (int i = 0; i < name.size() && name[i] == '.'; ++i) {
        name[i] = '_'; // no hidden file
    }
    const QString base = QDir::cleanPath(folder);
    const QString path = QDir::cleanPath(base + '/' + name);
    if (QFileInfo(path).path() != base) {
        return {};
    }
    return path;
}

QString FreeBackupPath(const QString& path, const std::set<QString>& taken) {
    const auto free = [&taken](const QString& candidate) {
        // A link that leads nowhere is still a name in use.
        return taken.count(candidate) == 0 && !QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink();
    };
    if (free(path)) {
        return path;
    }
    const QFileInfo info(path);
    const QString stem = info.dir().filePath(info.completeBaseName());
    const QString suffix = info.suffix().isEmpty() ? QString() : '.' + info.suffix();
    for (int number = 2;; ++number) {
        const QString candidate = QStringLiteral("%1 (%2)%3").arg(stem).arg(number).arg(suffix);
        if (free(candidate)) {
            return candidate;
        }
    }
}

DeviceConfigViewModel::DeviceConfigViewModel(QObject* parent) : SetupTableModel(kFileColumns, 1, parent) {}

DeviceConfigViewModel::~DeviceConfigViewModel() = default;

void DeviceConfigViewModel::reset(DeviceConfigViewType type) {
    beginResetModel();
    m_viewType = type;
    clearRows();
    setColumns(type == ConfigBackupViewType     ? kBackupColumns
               : type == PasswordChangeViewType ? kPasswordColumns
                                                : kFileColumns);
    for (const auto& [id, device] : cachedDevices()) {
        VLOG_DEBUG(kTag, "DeviceMaintenanceViewModel::reset model:{} ip:{}", device.model, device.connectInfo.host);
        QVector<QVariant> row{QString::fromStdString(id), false, QString::fromStdString(device.model),
                              QString::fromStdString(device.name), QString::fromStdString(device.connectInfo.host)};
        if (type != PasswordChangeViewType) {
            row.push_back(QString::fromStdString(device.firmwareVersion));
        }
        if (type == FirmwareUpdateViewType || type == ConfigRestoreViewType) {
            row.push_back(kNoPath);
        }
        row.push_back(QStringLiteral(" "));
        appendRow(row);
    }
    sortWithinReset(DeviceConfigModel, Qt::AscendingOrder);
    endResetModel();
    announceSelection();
}

bool DeviceConfigViewModel::setCellValue(int rowNum, int columnNum, const QVariant& data) {
    if (columnNum == DeviceConfigStatus) {
        columnNum = columnCount() - 1;
    }
    return SetupTableModel::setCellValue(rowNum, columnNum, data);
}

void DeviceConfigViewModel::setStatus(int row, const QString& text) { setCellValue(row, DeviceConfigStatus, text); }

void DeviceConfigViewModel::setAnswerStatus(DeviceConfigViewType sender, int row, const std::string& deviceID,
                                            const QString& text) {
    if (m_viewType != sender || row < 0 || row >= rows().size() ||
        rows()[row][DeviceConfigDeviceId].toString().toStdString() != deviceID) {
        return;
    }
    setStatus(row, text);
}

QString DeviceConfigViewModel::translate(QVariant display) const {
    return QCoreApplication::translate("VantoraLinguist", display.toString().toUtf8().constData());
}

bool DeviceConfigViewModel::isFirmwareUpdating() const {
    VLOG_DEBUG(kTag, "DeviceConfigViewModel::isFirmwareUpdating:{}", m_updatingDevices.size());
    return !m_updatingDevices.empty();
}

QString DeviceConfigViewModel::sortText(const QVariant& cell, int column) const {
    if (column != DeviceConfigIp) {
        return cell.toString();
    }
    // Numeric order through text: the complement puts the greater address first in an
    // ascending sort, as the IP column sorts.
    QHostAddress address;
    quint32 value = 0;
    if (address.setAddress(cell.toString()) && address.protocol() == QAbstractSocket::IPv4Protocol) {
        value = address.toIPv4Address();
    }
    return QString("%1").arg(0xFFFFFFFFu - value, 10, 10, QChar('0'));
}

void DeviceConfigViewModel::startFirmwareUpdate() {
    const auto devices = cachedDevices();
    QCoreServiceDatabase* db = database();
    const auto statuses = db ? db->GetDevicesStatus() : std::map<std::string, Device::DeviceStatus>{};
    m_updatingDevices.clear();
    for (int row = 0; row < rows().size(); ++row) {
        const QVector<QVariant>& cells = rows()[row];
        if (!cells[DeviceConfigCheck].toBool()) {
            setStatus(row, QStringLiteral("0"));
            continue;
        }
        const std::string id = cells[DeviceConfigDeviceId].toString().toStdString();
        const QString path = cells[DeviceConfigPath].toString();
        const auto status = statuses.find(id);
        if (devices.count(id) == 0 || status == statuses.end()) {
            continue;
        }
        if (status->second.status != Device::Connected) {
            setStatus(row, QStringLiteral("Disconnect Device"));
            continue;
        }
        if (path == kNoPath || path.isEmpty()) {
            setStatus(row, kChooseFile);
            continue;
        }
        m_updatingDevices.insert(id);
        emit isFirmwareUpdatingChanged();
        firmwareUpdate(id, path.toLocal8Bit().toStdString(), row, false);
    }
}

void DeviceConfigViewModel::firmwareUpdate(std::string deviceID, std::string path, int row, bool cancel) {
    auto request = std::make_shared<Device::DeviceFirmwareUpdateRequest>();
    request->deviceID = deviceID;
    request->filePath = path;
    request->stop = cancel;
    if (cancel) {
        // The stop itself is not answered; the running update's answers end it.
        QCoreServiceManager::Instance()->RequestToCoreService(&ICoreService::DeviceFirmwareUpdate, this, request, {});
        return;
    }
    const unsigned run = ++m_nextRun;
    m_firmwareRun[deviceID] = run;
    QCoreServiceManager::Instance()->RequestToCoreService(
        &ICoreService::DeviceFirmwareUpdate, this, request,
        [this, deviceID, row, run](const QCoreServiceReplyPtr& reply) {
            const ErrorCode code = codeOf(reply);
            const bool typed = code == NoError && reply && reply->responseData;
            using Response = Device::DeviceFirmwareUpdateResponse;
            const int percent = typed ? std::static_pointer_cast<Response>(reply->responseData)->percent : 0;
            const bool more = reply && reply->responseData && reply->responseData->isContinue;
            VLOG_DEBUG(kTag, " DeviceConfigViewModel::firmwareUpdate id:{} -- success:{} -- errorCode:{} -- percent:{}",
                       deviceID, code == NoError, responseErrorText(code), percent);
            const auto current = m_firmwareRun.find(deviceID);
            if (m_updatingDevices.count(deviceID) == 0 || current == m_firmwareRun.end() || current->second != run) {
                return; // this update has ended: a late answer changes nothing
            }
            const bool shown = m_viewType == FirmwareUpdateViewType;
            if (code != NoError) {
                if (shown) {
                    setStatus(row, errorText(code));
                }
                endFirmwareUpdate(deviceID);
            } else if (percent == 100) {
                if (shown) {
                    setStatus(row, QStringLiteral("Success"));
                }
                endFirmwareUpdate(deviceID);
            } else if (more) {
                if (shown) {
                    setStatus(row, QString::number(percent));
                }
            } else {
                endFirmwareUpdate(deviceID); // the last answer: nothing follows
            }
        });
}

void DeviceConfigViewModel::endFirmwareUpdate(const std::string& deviceID) {
    m_updatingDevices.erase(deviceID);
    m_firmwareRun.erase(deviceID);
    emit isFirmwareUpdatingChanged();
}

void DeviceConfigViewModel::cancelFirmwareUpdate() {
    VLOG_DEBUG(kTag, "deviceConfigViewModel::cancelFirmwareUpdate");
    for (int row = 0; row < rows().size(); ++row) {
        VLOG_DEBUG(kTag, "cancelFirmwareUpdate:{}", row);
        const std::string id = rows()[row][DeviceConfigDeviceId].toString().toStdString();
        if (m_updatingDevices.count(id) != 0) {
            VLOG_DEBUG(kTag, " deviceConfigViewModel::cancelFirmwareUpdate id:{}", id);
            firmwareUpdate(id, std::string(), row, true);
        }
    }
}

void DeviceConfigViewModel::startConfigBackup(QString path) {
    const auto devices = cachedDevices();
    for (int row = 0; row < rows().size(); ++row) {
        const QVector<QVariant>& cells = rows()[row];
        const std::string id = cells[DeviceConfigDeviceId].toString().toStdString();
        const auto device = devices.find(id);
        if (!cells[DeviceConfigCheck].toBool() || device == devices.end()) {
            continue;
        }
        const QString file =
            BackupFilePath(path, device->second.model, device->second.connectInfo.host, device->second.deviceType);
        if (file.isEmpty()) {
            setStatus(row, errorText(InvalidRequest));
            continue;
        }
        configBackup(id, FreeBackupPath(file, m_pendingBackups).toLocal8Bit().toStdString(), row);
    }
}

void DeviceConfigViewModel::configBackup(std::string deviceID, std::string path, int row) {
    auto request = std::make_shared<Device::DeviceConfigBackupRequest>();
    request->deviceID = deviceID;
    request->filePath = path;
    const QString file = QString::fromLocal8Bit(path.c_str());
    m_pendingBackups.insert(file);
    QCoreServiceManager::Instance()->RequestToCoreService(
        &ICoreService::DeviceConfigBackup, this, request,
        [this, row, deviceID, file](const QCoreServiceReplyPtr& reply) {
            m_pendingBackups.erase(file);
            const ErrorCode code = codeOf(reply);
            setAnswerStatus(ConfigBackupViewType, row, deviceID,
                            code == NoError ? QStringLiteral("Success") : errorText(code));
        });
}

void DeviceConfigViewModel::startConfigRestore(bool excludeNetworkSettings) {
    const auto devices = cachedDevices();
    for (int row = 0; row < rows().size(); ++row) {
        const QVector<QVariant>& cells = rows()[row];
        const std::string id = cells[DeviceConfigDeviceId].toString().toStdString();
        if (!cells[DeviceConfigCheck].toBool() || devices.count(id) == 0) {
            continue;
        }
        const QString path = cells[DeviceConfigPath].toString();
        if (path == kNoPath || path.isEmpty()) {
            setStatus(row, kChooseFile);
            continue;
        }
        VLOG_DEBUG(kTag, "DeviceConfigViewModel::configRestore path:{} exclude:{}", path.toStdString(),
                   excludeNetworkSettings);
        configRestore(id, path.toLocal8Bit().toStdString(), row, excludeNetworkSettings);
    }
}

void DeviceConfigViewModel::configRestore(std::string deviceID, std::string path, int row, bool excludeNetwork) {
    auto request = std::make_shared<Device::DeviceConfigRestoreRequest>();
    request->deviceID = deviceID;
    request->excludeNetwork = excludeNetwork;
    request->filePath = path;
    QCoreServiceManager::Instance()->RequestToCoreService(
        &ICoreService::DeviceConfigRestore, this, request, [this, row, deviceID](const QCoreServiceReplyPtr& reply) {
            const ErrorCode code = codeOf(reply);
            setAnswerStatus(ConfigRestoreViewType, row, deviceID,
                            code == NoError ? QStringLiteral("Success") : errorText(code));
        });
}

void DeviceConfigViewModel::startChangePasswordSetting(QString currentPassword, QString newPassword) {
    VLOG_DEBUG(kTag, "DeviceConfigViewModel::startChangePasswordSetting");
    const auto devices = cachedDevices();
    const std::string current = currentPassword.toUtf8().toStdString();
    for (int row = 0; row < rows().size(); ++row) {
        const QVector<QVariant>& cells = rows()[row];
        const std::string id = cells[DeviceConfigDeviceId].toString().toStdString();
        const auto found = devices.find(id);
        if (!cells[DeviceConfigCheck].toBool() || found == devices.end()) {
            continue;
        }
        if (found->second.connectInfo.password != current) {
            setStatus(row, QStringLiteral("Please check password."));
            continue;
        }
        auto request = std::make_shared<Device::DeviceChangeUserPasswordRequest>();
        request->deviceID = id;
        request->password = newPassword.toStdString();
        DeviceRecord device = found->second;
        QCoreServiceManager::Instance()->RequestToCoreService(
            &ICoreService::DeviceChangeUserPassword, this, request,
            [this, row, device, newPassword](const QCoreServiceReplyPtr& reply) mutable {
                const ErrorCode code = codeOf(reply);
                if (code != NoError) {
                    setAnswerStatus(PasswordChangeViewType, row, device.deviceID, errorText(code));
                    return;
                }
                setAnswerStatus(PasswordChangeViewType, row, device.deviceID, QStringLiteral("Success"));
                DisconnectDevice(device);
                SaveCredential(device, row, newPassword);
            });
    }
}

void DeviceConfigViewModel::DisconnectDevice(DeviceRecord& device) {
    auto request = std::make_shared<Device::DeviceDisconnectRequest>();
    request->deviceID = device.deviceID;
    QCoreServiceManager::Instance()->RequestToCoreService(
        &ICoreService::DeviceDisconnect, this, request, [](const QCoreServiceReplyPtr& reply) {
            qCDebug(lcViewModel) << (codeOf(reply) == NoError ? "DeviceMaintenanceViewModel::DisconnectDevice success"
                                                  : "DeviceMaintenanceViewModel::DisconnectDevice fail");
        });
}

void DeviceConfigViewModel::SaveCredential(DeviceRecord& device, int row, QString password) {
    DeviceRecord copy = device;
    copy.connectInfo.password = password.toStdString();
    auto request = std::make_shared<SaveDevicesCredentialRequest>();
    request->devices.push_back(copy);
    QCoreServiceManager::Instance()->RequestToCoreService(
        &ICoreService::SaveDevicesCredential, this, request,
        [this, row, copy](const QCoreServiceReplyPtr& reply) mutable {
            const ErrorCode code = codeOf(reply);
            if (code != NoError) {
                setAnswerStatus(PasswordChangeViewType, row, copy.deviceID, errorText(code));
                return;
            }
            ConnectDevice(copy, row);
        });
}

void DeviceConfigViewModel::ConnectDevice(DeviceRecord& device, int row) {
    auto request = std::make_shared<Device::DeviceConnectRequest>();
    request->deviceID = device.deviceID;
    request->connectInfo = device.connectInfo;
    QCoreServiceManager::Instance()->RequestToCoreService(
        &ICoreService::DeviceConnect, this, request,
        [this, row, deviceID = device.deviceID](const QCoreServiceReplyPtr& reply) {
            const ErrorCode code = codeOf(reply);
            setAnswerStatus(PasswordChangeViewType, row, deviceID,
                            code == NoError ? QStringLiteral("Success") : errorText(code));
        });
}

void DeviceConfigViewModel::setSameFile(bool bSameChecked, int row, QString path) {
    if (row < 0 || row >= rowCount()) {
        return;
    }
    const int chosen = dataRow(row);
    const QString model = rows()[chosen][DeviceConfigModel].toString();
    for (int r = 0; r < rows().size(); ++r) {
        if (r == chosen || (bSameChecked && rows()[r][DeviceConfigModel].toString() == model)) {
            setCellValue(r, DeviceConfigPath, path);
            setCellValue(r, DeviceConfigCheck, true);
            setStatus(r, QStringLiteral("0"));
        }
    }
    emit selectedRowCountChanged();
}

void DeviceConfigViewModel::deletePath(int row) {
    if (row < 0 || row >= rowCount()) {
        return;
    }
    const int chosen = dataRow(row);
    setCellValue(chosen, DeviceConfigPath, kNoPath);
    setCellValue(chosen, DeviceConfigCheck, false);
    emit selectedRowCountChanged();
}
