#include "AutoDiscoveryViewModel.h"

#include "DiscoveryAddress.h"
#include "IpConflicts.h"

#include "QCoreServiceDatabase.h"

#include "ErrorCode.h"
#include "ICoreService.h"
#include "Logging.h"

#include <QCoreApplication>
#include <QTimer>
#include <QtConcurrent>

#include <mutex>
#include <set>
#include <unordered_set>

namespace {
constexpr const char* kTag = "[AutoDiscoveryViewModel] ";
} // namespace

using namespace Vantora;
using namespace Vantora::Core;

// The model as the automatic registration's workers may name it: the destructor empties it
// under the mutex before anything of the model goes, and a worker names it only under the
// mutex, so no request is ever made with a receiver that is being destroyed.
struct AutoRegisterGuard {
    std::mutex mutex;
    AutoDiscoveryViewModel* model = nullptr;
};

namespace {

const QString kStatusInitPassword = QStringLiteral("InitDevicePassword");

ErrorCode codeOf(const QCoreServiceReplyPtr& reply) {
    return reply && reply->responseData ? reply->responseData->errorCode : NoResponse;
}

QString statusOf(ErrorCode code) {
    return code == NoError ? QStringLiteral("Success") : QString::fromStdString(responseErrorText(code));
}

// The devices of a scan answer; a failed answer carries none (and may be a bare ResponseBase).
const std::vector<DiscoveryDeviceInfo>& devicesOf(const QCoreServiceReplyPtr& reply) {
    static const std::vector<DiscoveryDeviceInfo> none;
    if (!reply || !reply->responseData || reply->responseData->isFailed()) {
        return none;
    }
    return std::static_pointer_cast<DiscoverDevicesResponse>(reply->responseData)->discoveredDevices;
}

bool isFinal(const QCoreServiceReplyPtr& reply) {
    return !reply || !reply->responseData || !reply->responseData->isContinue;
}

bool knownByMac(const std::string& mac) {
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    QPointer<QCoreServiceDatabase> db = bridge ? bridge->DB() : nullptr;
    return db && db->ContainsDeviceByMacAddress(mac);
}

// Runs on a thread of the global pool with nothing but its own copies; the answers go to the
// model on the GUI thread for as long as the model lives.
void autoRegisterWorker(std::shared_ptr<AutoRegisterGuard> guard,
                        std::unordered_map<std::string, DiscoveryDeviceInfo> candidates, QString id,
                        QString password) {
    VLOG_DEBUG(kTag, "AutoDiscoveryViewModel::onDeviceDiscoveryRegister() {} ", candidates.size());
    // Read and written only by the answers, on the GUI thread.
    auto connectFailed = std::make_shared<bool>(false);
    for (const auto& [mac, device] : candidates) {
        auto request = std::make_shared<AddDeviceRequest>();
        request->deviceID = QCoreServiceManager::CreateNewUUidString();
        Device::DeviceConnectInfo& info = request->connectionInfo;
        info.connectionType = Device::StaticIp;
        info.host = device.ipAddress;
        info.port = static_cast<std::uint16_t>(device.httpPort);
        info.user = id.toStdString();
        info.password = password.toStdString();
        info.isSSL = device.isHttps;
        info.sslPort = static_cast<std::uint16_t>(device.httpsPort);
        request->registerIfUnauthorized = true;
        request->modelName = device.model;
        request->macAddress = device.macAddress;
        request->deviceType = device.deviceType;
        VLOG_DEBUG(kTag, "AutoDiscoveryViewModel::onDeviceDiscoveryRegister() ip:{} ssl:{} http:{} https:{}",
                   device.ipAddress, device.isHttps, device.httpPort, device.httpsPort);
        std::lock_guard<std::mutex> lock(guard->mutex);
        AutoDiscoveryViewModel* model = guard->model;
        QCoreServiceManager* bridge = QCoreServiceManager::Instance();
        if (model == nullptr || bridge == nullptr) {
            break; // the window closed: nobody is left to hear the answers
        }
        // The callback runs only while its receiver, the model, lives.
        bridge->RequestToCoreService(
            &ICoreService::AddDevice, model, request, [model, connectFailed](const QCoreServiceReplyPtr& reply) {
                const ErrorCode code = codeOf(reply);
                if (code != NoError && code != AuthenticationFailed && code != AccountBlocked && !*connectFailed) {
                    *connectFailed = true;
                    emit model->connectFailDeviceFound();
                    VLOG_DEBUG(kTag, "autoRegisterWorker : connect Fail one time");
                }
            });
    }
    candidates.clear();
}

} // namespace

AutoDiscoveryViewModel::AutoDiscoveryViewModel(QObject* parent)
    : SetupTableModel({QStringLiteral("Check"), QStringLiteral("Model"), QStringLiteral("IsHttps"), QStringLiteral("Ip"),
                       QStringLiteral("Port"), QStringLiteral("Mac address"), QStringLiteral("Status")},
                      AutoDiscoveryCheck, parent),
      m_guard(std::make_shared<AutoRegisterGuard>()) {
    m_guard->model = this;
    VLOG_DEBUG(kTag, "AutoDiscoveryViewModel()");
}

AutoDiscoveryViewModel::~AutoDiscoveryViewModel() {
    {
        std::lock_guard<std::mutex> lock(m_guard->mutex);
        m_guard->model = nullptr;
    }
    VLOG_DEBUG(kTag, "qml: ~AutoDiscoveryViewModel()");
}

void AutoDiscoveryViewModel::after(int milliseconds, std::function<void()> run) {
    if (m_delay) {
        m_delay(milliseconds, std::move(run));
    } else {
        QTimer::singleShot(milliseconds, this, std::move(run));
    }
}

bool AutoDiscoveryViewModel::knownRegistered(const std::string& mac) const { return knownByMac(mac); }

void AutoDiscoveryViewModel::setScanningStatus(bool status) {
    if (m_scanning.exchange(status) != status) {
        emit scanningStatusChanged(status);
    }
}

void AutoDiscoveryViewModel::setDeviceCount(int count) {
    if (m_deviceCount != count) {
        m_deviceCount = count;
        emit deviceCountChanged(count);
    }
}

void AutoDiscoveryViewModel::setNeedPasswordCount(int count) {
    if (m_needPasswordCount != count) {
        m_needPasswordCount = count;
        emit needPasswordCountChanged(count);
    }
}

void AutoDiscoveryViewModel::setConflictIpCount(int count) {
    if (m_conflictIpCount != count) {
        m_conflictIpCount = count;
        emit conflictIpCountChanged(count);
    }
}

QString AutoDiscoveryViewModel::sortText(const QVariant& cell, int column) const {
    if (column != AutoDiscoveryIp) {
        return SetupTableModel::sortText(cell, column);
    }
    // Addresses compare as numbers and, unlike the text columns, higher first in ascending
    // order: the complement as fixed-width hex makes the text order do both.
    const std::uint32_t address = parseIpv4(cell.toString()).value_or(0);
    QString key(8, QLatin1Char('0'));
    std::uint32_t rest = 0xFFFFFFFFu - address;
    for (int i = 7; i >= 0; --i, rest >>= 4) {
        key[i] = QLatin1Char("0123456789abcdef"[rest & 0xF]);
    }
    return key;
}

void AutoDiscoveryViewModel::clearData(bool clear) {
    if (!clear) {
        return;
    }
    beginResetModel();
    m_discovered.clear();
    // The highlight goes with the rows it marked.
    clearRows();
    ++m_rowsGeneration;
    endResetModel();
    announceSelection();
    setConflictIpCount(0);
    setNeedPasswordCount(0);
}

void AutoDiscoveryViewModel::reset() {
    VLOG_DEBUG(kTag, "AutoDiscoveryViewModel::reset()");
    cancelDiscovery();
    beginResetModel();
    m_discovered.clear();
    clearRows();
    ++m_rowsGeneration;
    ++m_chainGeneration;
    ++m_refreshGeneration;
    m_chain.clear();
    m_chainBusy = false;
    m_conflictIpCount = 0;
    m_needPasswordCount = 0;
    endResetModel();
    setDeviceCount(0);
}

void AutoDiscoveryViewModel::startDiscovery(bool clear) {
    const int generation = ++m_scanGeneration;
    setScanningStatus(true);
    clearData(clear);
    VLOG_DEBUG(kTag, "AutoDiscoveryViewModel::startDiscovery() start:{}", clear);
    QCoreServiceManager::Instance()->RequestToCoreService(
        &ICoreService::DiscoverDevices, this, std::make_shared<DiscoverDevicesRequest>(),
        [this, generation](const QCoreServiceReplyPtr& reply) {
            if (generation == m_scanGeneration) {
                onScanAnswer(reply);
            }
        });
}

void AutoDiscoveryViewModel::cancelDiscovery() {
    VLOG_DEBUG(kTag, "Cancel to discovery");
    ++m_scanGeneration;
    m_scanning = false;
}

void AutoDiscoveryViewModel::onScanAnswer(const QCoreServiceReplyPtr& reply) {
    if (!scanningStatus()) {
        return;
    }
    VLOG_DEBUG(kTag, "AutoDiscoveryViewModel::startDiscovery() reply()");
    for (const DiscoveryDeviceInfo& device : devicesOf(reply)) {
        if (m_discovered.count(device.macAddress) != 0 || device.deviceType != 2 || knownRegistered(device.macAddress)) {
            continue;
        }
        QVector<QVariant> row(7);
        row[AutoDiscoveryIsHttps] = device.isHttps;
        row[AutoDiscoveryCheck] = false;
        row[AutoDiscoveryModel] = QString::fromStdString(device.model);
        row[AutoDiscoveryIp] = QString::fromStdString(device.ipAddress);
        row[AutoDiscoveryMac] = QString::fromStdString(device.macAddress);
        row[AutoDiscoveryPort] = static_cast<unsigned int>(portInUse(device));
        row[AutoDiscoveryStatus] = device.passwordReset ? kStatusInitPassword : QString();
        VLOG_DEBUG(kTag, "Discovery MAC:{} IP:{} Port:{} Https:{}", device.macAddress, device.ipAddress, device.httpPort,
                   device.isHttps);
        const int position = rows().size();
        beginInsertRows(QModelIndex(), position, position);
        appendRow(std::move(row));
        m_discovered.emplace(device.macAddress, device);
        endInsertRows();
    }
    if (!m_discovered.empty() && static_cast<int>(m_discovered.size()) != m_deviceCount) {
        setDeviceCount(static_cast<int>(m_discovered.size()));
    }
    if (isFinal(reply)) {
        finishScan();
    }
}

void AutoDiscoveryViewModel::finishScan() {
    const std::unordered_set<std::string> conflicts = ipConflicts(m_discovered);
    int needPassword = 0;
    for (int r = 0; r < rows().size(); ++r) {
        if (rows()[r][AutoDiscoveryStatus].toString() == kStatusInitPassword) {
            ++needPassword;
        } else if (conflicts.count(rows()[r][AutoDiscoveryMac].toString().toStdString()) != 0) {
            setCellValue(r, AutoDiscoveryStatus, QStringLiteral("IpConflict"));
        }
    }
    m_conflictIpCount = static_cast<int>(conflicts.size());
    m_needPasswordCount = needPassword;
    emit conflictIpCountChanged(m_conflictIpCount);
    emit needPasswordCountChanged(m_needPasswordCount);
    setScanningStatus(false);
}

void AutoDiscoveryViewModel::startDiscoveryAndRegister(const QString& type, const QString& id, const QString& password) {
    VLOG_DEBUG(kTag, "startDiscoveryAndRegister:{}", type.toStdString());
    const int generation = ++m_scanGeneration;
    setScanningStatus(true);
    m_discovered.clear();
    const int wantedType = type == QLatin1String("Nvr") ? 2 : 1;
    QCoreServiceManager::Instance()->RequestToCoreService(
        &ICoreService::DiscoverDevices, this, std::make_shared<DiscoverDevicesRequest>(),
        [this, generation, wantedType, id, password](const QCoreServiceReplyPtr& reply) {
            if (generation == m_scanGeneration) {
                onAutoRegisterScanAnswer(reply, wantedType, id, password);
            }
        });
}

void AutoDiscoveryViewModel::onAutoRegisterScanAnswer(const QCoreServiceReplyPtr& reply, int wantedType,
                                                      const QString& id, const QString& password) {
    if (!scanningStatus()) {
        return;
    }
    for (const DiscoveryDeviceInfo& device : devicesOf(reply)) {
        if (m_discovered.count(device.macAddress) != 0 || device.deviceType != wantedType || device.passwordReset ||
            knownRegistered(device.macAddress)) {
            continue;
        }
        m_discovered.emplace(device.macAddress, device);
    }
    if (!isFinal(reply)) {
        return;
    }
    setScanningStatus(false);
    if (m_discovered.empty()) {
        return;
    }
    VLOG_DEBUG(kTag, "DISCOVERY RESPONSE map count={}", m_discovered.size());
    QtConcurrent::run(QThreadPool::globalInstance(), autoRegisterWorker, m_guard, m_discovered, id, password);
}

QVector<int> AutoDiscoveryViewModel::checkedRows() const {
    QVector<int> checked;
    for (int r = 0; r < rows().size(); ++r) {
        if (rows()[r][AutoDiscoveryCheck].toBool()) {
            checked.append(r);
        }
    }
    return checked;
}

void AutoDiscoveryViewModel::writeStatus(int rowsGeneration, int row, const QString& status) {
    if (rowsGeneration == m_rowsGeneration) {
        setCellValue(row, AutoDiscoveryStatus, status);
    }
}

void AutoDiscoveryViewModel::startRegister(const QString& id, const QString& password) {
    VLOG_DEBUG(kTag, "Start to register selected devices");
    for (int r : checkedRows()) {
        setCellValue(r, AutoDiscoveryStatus, QStringLiteral("Registering"));
        const auto found = m_discovered.find(rows()[r][AutoDiscoveryMac].toString().toStdString());
        if (found == m_discovered.end()) {
            continue;
        }
        const DiscoveryDeviceInfo& device = found->second;
        if (knownRegistered(device.macAddress)) {
            setCellValue(r, AutoDiscoveryStatus, QStringLiteral("Registered"));
            continue;
        }
        auto request = std::make_shared<AddDeviceRequest>();
        request->deviceID = QCoreServiceManager::CreateNewUUidString();
        Device::DeviceConnectInfo& info = request->connectionInfo;
        info.connectionType = Device::StaticIp;
        info.host = device.ipAddress;
        info.port = static_cast<std::uint16_t>(device.httpPort);
        info.isSSL = device.isHttps;
        info.sslPort = static_cast<std::uint16_t>(device.httpsPort);
        info.user = id.toStdString();
        info.password = password.toStdString();
        QCoreServiceManager::Instance()->RequestToCoreService(
            &ICoreService::AddDevice, this, request, [this, generation = m_rowsGeneration, r](const QCoreServiceReplyPtr& reply) {
                writeStatus(generation, r, statusOf(codeOf(reply)));
            });
    }
}

void AutoDiscoveryViewModel::cancelRegister() { VLOG_DEBUG(kTag, "Cancel to register"); }

void AutoDiscoveryViewModel::startInitPasswordSetting(const QString& password) {
    VLOG_DEBUG(kTag, "Start to InitPasswordSetting selected devices");
    for (int r : checkedRows()) {
        setCellValue(r, AutoDiscoveryStatus, QStringLiteral("InitDevicePasswordChanging"));
        const auto found = m_discovered.find(rows()[r][AutoDiscoveryMac].toString().toStdString());
        if (found == m_discovered.end()) {
            continue;
        }
        auto request = std::make_shared<InitDevicePasswordRequest>();
        request->macAddress = found->second.macAddress;
        request->password = password.toStdString();
        // The service serves one first password at a time and drops an unanswered one when the
        // next comes, so each waits for the previous answer.
        enqueue({&ICoreService::InitDevicePassword, request,
                 [this, generation = m_rowsGeneration, r](const QCoreServiceReplyPtr& reply) {
                     writeStatus(generation, r, statusOf(codeOf(reply)));
                 }});
    }
}

QString AutoDiscoveryViewModel::initialPasswordRefusal(const QString& password, const QString& confirmation) const {
    return password.isEmpty() || password != confirmation ? QStringLiteral("Please check password.") : QString();
}

void AutoDiscoveryViewModel::startIpSetting(bool dhcp, const QString& id, const QString& password, const QString& port,
                                            const QString& startIp, const QString& subnet, const QString& gateway) {
    VLOG_DEBUG(kTag, "Start to startIpSetting selected devices");
    const QVector<int> checked = checkedRows();
    if (checked.isEmpty()) {
        return;
    }
    if (!dhcp) {
        const QString refusal = ipRangeRefusal(startIp, subnet, checked.size());
        if (!refusal.isEmpty()) {
            VLOG_DEBUG(kTag, "startIpSetting refused: {} from {} mask {} for {} devices", refusal.toStdString(),
                       startIp.toStdString(), subnet.toStdString(), checked.size());
            emit ipSettingRefused(QStringLiteral("Please check IP address."));
            return;
        }
    }
    // The rows and settings are taken now; the requests are built once the nonces are in.
    const int generation = m_rowsGeneration;
    refreshNonces(checked, [=] {
        if (generation != m_rowsGeneration) {
            return;
        }
        struct Run {
            int outstanding = 0;
            int succeeded = 0;
        };
        auto run = std::make_shared<Run>();
        bool ok = false;
        const int httpPort = port.toInt(&ok, 10);
        int k = 0;
        for (int r : checked) {
            const QString newIp = calculateIp(startIp, k++);
            const auto found = m_discovered.find(rows()[r][AutoDiscoveryMac].toString().toStdString());
            if (found == m_discovered.end()) {
                continue;
            }
            const DiscoveryDeviceInfo& device = found->second;
            auto request = std::make_shared<IpSettingDeviceRequest>();
            request->macAddress = device.macAddress;
            request->loginID = id.toStdString();
            request->password = password.toStdString();
            request->devicePort = static_cast<std::int32_t>(device.devicePort);
            request->httpPort = ok ? httpPort : 0;
            request->networkMode = dhcp ? 1 : 0;
            if (!dhcp) {
                request->ipAddress = newIp.toStdString();
                request->subnetMask = subnet.toStdString();
                request->gateway = gateway.toStdString();
            }
            if (device.supportPasswordEncryption) {
                request->supportPasswordEncryption = true;
                request->nonce = device.nonce;
                VLOG_DEBUG(kTag, "qml:startIpSetting() supportPasswordEncryption {} {}", true, device.nonce);
            }
            ++run->outstanding;
            const std::string mac = device.macAddress;
            enqueue({&ICoreService::IpSettingDevice, request,
                     [this, generation, r, mac, newIp, dhcp, run](const QCoreServiceReplyPtr& reply) {
                         const ErrorCode code = codeOf(reply);
                         writeStatus(generation, r, statusOf(code));
                         if (code == NoError) {
                             ++run->succeeded;
                             // After DHCP the new address is the device's to choose: the
                             // row keeps its address until a scan finds it again.
                             if (!dhcp && generation == m_rowsGeneration) {
                                 setCellValue(r, AutoDiscoveryIp, newIp);
                                 if (knownRegistered(mac)) {
                                     emit deviceIpChangeNeed(QString::fromStdString(mac), newIp);
                                 }
                             }
                         }
                         if (--run->outstanding == 0 && dhcp && run->succeeded > 0) {
                             startDiscovery(false);
                         }
                     }});
        }
    });
}

void AutoDiscoveryViewModel::refreshNonces(const QVector<int>& checked, std::function<void()> then) {
    auto pending = std::make_shared<std::set<std::string>>();
    for (int r : checked) {
        const auto found = m_discovered.find(rows()[r][AutoDiscoveryMac].toString().toStdString());
        if (found != m_discovered.end() && found->second.supportPasswordEncryption) {
            pending->insert(found->first);
        }
    }
    if (pending->empty()) {
        then();
        return;
    }
    const int refresh = ++m_refreshGeneration;
    setScanningStatus(true);
    auto finish = [this, refresh, then] {
        if (refresh != m_refreshGeneration) {
            return false;
        }
        ++m_refreshGeneration;
        setScanningStatus(false);
        then();
        return true;
    };
    QCoreServiceManager::Instance()->RequestToCoreService(
        &ICoreService::DiscoverDevices, this, std::make_shared<DiscoverDevicesRequest>(),
        [this, refresh, pending, finish](const QCoreServiceReplyPtr& reply) {
            if (refresh != m_refreshGeneration || !scanningStatus()) {
                return;
            }
            for (const DiscoveryDeviceInfo& device : devicesOf(reply)) {
                if (pending->erase(device.macAddress) == 0) {
                    continue;
                }
                VLOG_DEBUG(kTag, "update nonce mac={} ip={} nonce={}", device.macAddress, device.ipAddress, device.nonce);
                const auto found = m_discovered.find(device.macAddress);
                if (found != m_discovered.end()) {
                    found->second.nonce = device.nonce;
                }
            }
            if (pending->empty()) {
                finish();
            }
        });
    after(kNonceWaitMs, [finish] {
        if (finish()) {
            VLOG_DEBUG(kTag, "update nonce timed out; the IP change goes ahead with the nonces held");
        }
    });
}

void AutoDiscoveryViewModel::enqueue(ChainedRequest request) {
    m_chain.push_back(std::move(request));
    if (!m_chainBusy) {
        sendNextChained();
    }
}

void AutoDiscoveryViewModel::sendNextChained() {
    if (m_chain.empty()) {
        m_chainBusy = false;
        return;
    }
    m_chainBusy = true;
    const int generation = m_chainGeneration;
    after(kRequestPauseMs, [this, generation] {
        if (generation != m_chainGeneration || m_chain.empty()) {
            return;
        }
        ChainedRequest next = std::move(m_chain.front());
        m_chain.pop_front();
        QCoreServiceManager::Instance()->RequestToCoreService(
            next.operation, this, next.request,
            [this, generation, answered = std::move(next.answered)](const QCoreServiceReplyPtr& reply) {
                if (generation != m_chainGeneration) {
                    return;
                }
                answered(reply);
                sendNextChained();
            });
    });
}

bool AutoDiscoveryViewModel::checkInitDeviceSelect() const {
    for (int r : checkedRows()) {
        const auto found = m_discovered.find(rows()[r][AutoDiscoveryMac].toString().toStdString());
        if (found != m_discovered.end() && found->second.passwordReset) {
            return true;
        }
    }
    return false;
}

QString AutoDiscoveryViewModel::translate(const QVariant& text) const {
    return QCoreApplication::translate("VantoraLinguist", text.toString().toUtf8().constData());
}

QString AutoDiscoveryViewModel::getFirstItemIp() const {
    for (int v = 0; v < rowCount(); ++v) {
        const QVector<QVariant>& row = rows()[dataRow(v)];
        if (row[AutoDiscoveryCheck].toBool()) {
            return row[AutoDiscoveryIp].toString();
        }
    }
    return {};
}
