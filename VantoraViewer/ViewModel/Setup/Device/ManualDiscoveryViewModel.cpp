#include "ManualDiscoveryViewModel.h"

#include "ViewerLogging.h"

#include "DiscoveryAddress.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"

#include "ErrorCode.h"
#include "ICoreService.h"
#include "Logging.h"
#include "ServiceRequests.h"

#include <QCoreApplication>
#include <QDebug>

#include <sstream>

namespace {
constexpr const char* kTag = "[ManualDiscoveryViewModel] ";
} // namespace

using namespace Vantora;
using namespace Vantora::Core;

namespace {

const QString kIp = QStringLiteral("IP");
const QString kIpSsl = QStringLiteral("IP+SSL");
const QString kUrl = QStringLiteral("URL");
const QString kUrlSsl = QStringLiteral("URL+SSL");
const QString kDdnsP2p = QStringLiteral("DDNS/P2P");

struct Quad {
    int part[4] = {0, 0, 0, 0};
    char separator = '.';
    bool ok = false;
};

Quad readQuad(const std::string& address) {
    Quad quad;
    std::istringstream in(address);
    char separator = 0;
    in >> quad.part[0] >> separator >> quad.part[1] >> separator >> quad.part[2] >> separator >> quad.part[3];
    quad.separator = separator;
    quad.ok = !in.fail();
    return quad;
}

ErrorCode codeOf(const QCoreServiceReplyPtr& reply) {
    return reply && reply->responseData ? reply->responseData->errorCode : NoResponse;
}

} // namespace

int GetLastOctet(const std::string& address) {
    const Quad quad = readQuad(address);
    return quad.ok ? quad.part[3] : -1;
}

ManualDiscoveryViewModel::ManualDiscoveryViewModel(QObject* parent)
    : SetupTableModel({QStringLiteral("Ip"), QStringLiteral("Port"), QStringLiteral("Status")}, -1, parent) {
    VLOG_DEBUG(kTag, "ManualDiscoveryViewModel()");
}

ManualDiscoveryViewModel::~ManualDiscoveryViewModel() {
    VLOG_DEBUG(kTag, "qml: ~ManualDiscoveryViewModel()");
    qCDebug(lcViewModel) << "qml: ~ManualDiscoveryViewModel()";
}

QVariant ManualDiscoveryViewModel::data(const QModelIndex& index, int role) const {
    if (role == HoveredRole) {
        return {};
    }
    const QVariant value = SetupTableModel::data(index, role);
    if (role == Qt::DisplayRole && !value.isValid() && index.row() >= 0 && index.row() < rowCount() &&
        index.column() >= 0 && index.column() < columnCount()) {
        return QString(); // an empty cell shows as empty text
    }
    return value;
}

void ManualDiscoveryViewModel::reset() {
    VLOG_DEBUG(kTag, "ManualDiscoveryViewModel::reset()");
    ++m_run;
    SetupTableModel::reset();
    announceSelection();
}

QString ManualDiscoveryViewModel::registerRefusal(const QString& type, const QString& id, const QString& password,
                                                  const QString& host, const QString& endIP,
                                                  const QString& port) const {
    if (id.trimmed().isEmpty() || password.trimmed().isEmpty()) {
        return QStringLiteral("Please check Id and Password.");
    }
    if (type == kDdnsP2p && host.trimmed().isEmpty()) {
        return QStringLiteral("Please check product ID.");
    }
    bool ok = false;
    const uint portNumber = port.toUInt(&ok, 10);
    if (!ok || portNumber == 0 || portNumber > 65535) {
        return QStringLiteral("Please check port.");
    }
    if (type == kIp || type == kIpSsl) {
        // A run counts only in the last number: both ends are whole addresses of one /24.
        const std::optional<std::uint32_t> start = parseIpv4(host.trimmed());
        const std::optional<std::uint32_t> end = parseIpv4(endIP);
        if (!start || !end || (*start >> 8) != (*end >> 8)) {
            return QStringLiteral("Please check IP address.");
        }
    } else if ((type == kUrl || type == kUrlSsl) && host.trimmed().isEmpty()) {
        return QStringLiteral("Please check address.");
    }
    return {};
}

QString ManualDiscoveryViewModel::p2pRegisterRefusal(const QString& productId, const QString& id,
                                                     const QString& password) const {
    if (id.trimmed().isEmpty() || password.trimmed().isEmpty()) {
        return QStringLiteral("Please check Id and Password.");
    }
    if (productId.trimmed().isEmpty()) {
        return QStringLiteral("Please check product ID.");
    }
    return {};
}

void ManualDiscoveryViewModel::startRegister(const QString& type, const QString& id, const QString& password,
                                             const QString& host, const QString& endIP, const QString& port) {
    VLOG_DEBUG(kTag, "ManualDiscoveryViewModel::startRegister type:{} host:{} end:{} port:{}", type.toStdString(),
               host.trimmed().toStdString(), endIP.toStdString(), port.toStdString());
    const QString refusal = registerRefusal(type, id, password, host, endIP, port);
    if (!refusal.isEmpty()) {
        emit registerRefused(refusal);
        return;
    }
    const std::string user = id.trimmed().toUtf8().toStdString();
    const std::string secret = password.trimmed().toUtf8().toStdString();
    const std::string address = host.trimmed().toUtf8().toStdString();
    const int portNumber = static_cast<int>(port.toUInt());
    if (type == kIp || type == kIpSsl) {
        staticDevice(type == kIpSsl, user, secret, address, endIP.toUtf8().toStdString(), portNumber);
    } else {
        ddnsUrlDevice(type == kUrlSsl, type == kDdnsP2p ? Device::DdnsOrP2P : Device::Url, user, secret, address,
                      portNumber);
    }
}

void ManualDiscoveryViewModel::staticDevice(bool ssl, const std::string& id, const std::string& password,
                                            const std::string& startIp, const std::string& endIp, int port) {
    const int start = GetLastOctet(startIp);
    const Quad end = readQuad(endIp);
    VLOG_DEBUG(kTag, "start = {} end= {}", start, end.part[3]);
    QVector<Device::DeviceConnectInfo> devices;
    for (int i = start; end.ok && start >= 0 && i <= end.part[3]; ++i) {
        Device::DeviceConnectInfo info;
        info.connectionType = Device::StaticIp;
        info.host = std::to_string(end.part[0]) + end.separator + std::to_string(end.part[1]) + end.separator +
                    std::to_string(end.part[2]) + end.separator + std::to_string(i);
        info.port = static_cast<std::uint16_t>(port);
        info.isSSL = ssl;
        if (ssl) {
            info.sslPort = static_cast<std::uint16_t>(port);
        }
        info.user = id;
        info.password = password;
        devices.append(info);
    }
    registerDevice(devices);
}

void ManualDiscoveryViewModel::ddnsUrlDevice(bool ssl, Device::ConnectionType type, const std::string& id,
                                             const std::string& password, const std::string& host, int port) {
    Device::DeviceConnectInfo info;
    info.connectionType = type;
    info.host = host;
    info.port = static_cast<std::uint16_t>(port);
    info.isSSL = ssl;
    if (ssl) {
        info.sslPort = static_cast<std::uint16_t>(port);
    }
    info.user = id;
    info.password = password;
    VLOG_DEBUG(kTag, "ip = {}", host);
    registerDevice({info});
}

void ManualDiscoveryViewModel::registerDevice(const QVector<Device::DeviceConnectInfo>& devices) {
    const int run = ++m_run;
    beginResetModel();
    clearRows();
    for (const Device::DeviceConnectInfo& info : devices) {
        appendRow({QString::fromStdString(info.host),
                   info.connectionType == Device::DdnsOrP2P ? QVariant(QString()) : QVariant(int(info.port)),
                   QStringLiteral("Registering")});
    }
    endResetModel();
    announceSelection();
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    QPointer<QCoreServiceDatabase> db = bridge->DB();
    for (int i = 0; i < devices.size(); ++i) {
        const Device::DeviceConnectInfo& info = devices[i];
        if (info.connectionType == Device::StaticIp && db && db->ContainsDeviceByIp(info.host, info.port)) {
            setCellValue(i, ManualRegisterStatus, QStringLiteral("Already Registered"));
            VLOG_DEBUG(kTag, "Already Exist {} {}", i, info.host);
            continue;
        }
        auto request = std::make_shared<AddDeviceRequest>();
        request->deviceID = QCoreServiceManager::CreateNewUUidString();
        request->connectionInfo = info;
        bridge->RequestToCoreService(&ICoreService::AddDevice, this, request,
                                     [this, run, i](const QCoreServiceReplyPtr& reply) {
                                         if (run != m_run) {
                                             return; // a later run owns the table now
                                         }
                                         const ErrorCode code = codeOf(reply);
                                         setCellValue(i, ManualRegisterStatus,
                                                      code == NoError ? QStringLiteral("Success")
                                                                      : QString::fromStdString(responseErrorText(code)));
                                     });
    }
}

void ManualDiscoveryViewModel::startP2pRegister(const QString& productId, const QString& id, const QString& password) {
    VLOG_DEBUG(kTag, "ManualDiscoveryViewModel::startP2pRegister productId:{} id:{}", productId.toStdString(),
               id.toStdString());
    auto request = std::make_shared<AddDeviceRequest>();
    request->deviceID = QCoreServiceManager::CreateNewUUidString();
    Device::DeviceConnectInfo& info = request->connectionInfo;
    info.connectionType = Device::DdnsOrP2P;
    info.host = productId.trimmed().toUtf8().toStdString();
    info.user = id.trimmed().toUtf8().toStdString();
    info.password = password.trimmed().toUtf8().toStdString();
    QCoreServiceManager::Instance()->RequestToCoreService(
        &ICoreService::AddDevice, this, request, [this](const QCoreServiceReplyPtr& reply) {
            const ErrorCode code = codeOf(reply);
            if (code != NoError) {
                emit connectFailDevice(QString::fromStdString(responseErrorText(code)));
            }
        });
}

void ManualDiscoveryViewModel::cancelRegister() { VLOG_DEBUG(kTag, "Cancel to register"); }

QString ManualDiscoveryViewModel::translate(const QVariant& text) const {
    return QCoreApplication::translate("VantoraLinguist", text.toString().toUtf8().constData());
}
