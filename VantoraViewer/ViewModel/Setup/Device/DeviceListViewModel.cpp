#include "DeviceListViewModel.h"

#include "ViewerLogging.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "QCoreServiceReply.h"

#include "DeviceRequests.h"
#include "DeviceStatusEvents.h"
#include "ErrorCode.h"
#include "ICoreService.h"
#include "Logging.h"
#include "ServiceEvents.h"
#include "ServiceRequests.h"

#include <QCoreApplication>
#include <QDebug>

namespace {
constexpr const char* kTag = "[DeviceListViewModel] ";
} // namespace

using namespace Vantora;
using namespace Vantora::Core;

namespace {

QString linguist(const char* text) { return QCoreApplication::translate("VantoraLinguist", text); }

QCoreServiceDatabase* database() {
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    return bridge ? bridge->DB().data() : nullptr;
}

bool findDevice(const QString& id, Device::Device& device) {
    QCoreServiceDatabase* db = database();
    return db && db->FindDevice(id.toStdString(), device);
}

ErrorCode codeOf(const QCoreServiceReplyPtr& reply) {
    return reply && reply->responseData ? reply->responseData->errorCode : NoResponse;
}

const QString kNone = QStringLiteral("-");

} // namespace

Device::ConnectionType convertIpType(int ipType, bool& isSSL) {
    switch (ipType) {
    case 0:
        return Device::StaticIp;
    case 1:
        isSSL = true;
        return Device::StaticIp;
    case 2:
        return Device::Url;
    case 3:
        isSSL = true;
        return Device::Url;
    default:
        return Device::DdnsOrP2P;
    }
}

int converIpType(bool isSSL, Device::ConnectionType connectionType) {
    if (connectionType == Device::StaticIp) {
        return isSSL ? 1 : 0;
    }
    if (connectionType == Device::Url) {
        return isSSL ? 3 : 2;
    }
    return 4;
}

Device::MediaProtocolType convertMediaProtocolType(int streamingType) {
    switch (streamingType) {
    case 0:
        return Device::RTP_RTSP;
    case 1:
        return Device::RTP_UDP;
    default:
        return Device::RTSP_HTTP;
    }
}

QString convertConnectedType(Device::ConnectedType connectedType) {
    switch (connectedType) {
    case Device::VantoraDDNS:
        return QStringLiteral("VantoraDDNS");
    case Device::HttpUrl:
        return QStringLiteral("HttpUrl");
    case Device::P2P:
        return QStringLiteral("P2P");
    case Device::P2PRelay:
        return QStringLiteral("P2P(RELAY)");
    default:
        return QStringLiteral("StaticIPv4");
    }
}

QString MakeUrl(Device::ConnectedType connectedType, bool setup, std::string address, int port, bool isSSL,
                Device::DeviceType deviceType) {
    const QString scheme = isSSL ? QStringLiteral("https://") : QStringLiteral("http://");
    QString url = scheme + QString::fromStdString(address);
    if (connectedType == Device::P2P || connectedType == Device::P2PRelay) {
        url = scheme + QStringLiteral("localhost");
    }
    if (port != (isSSL ? 443 : 80)) {
        url += ':' + QString::number(port);
    }
    if (deviceType == Device::Recorder && setup) {
        url += QStringLiteral("/uwa/#/setup");
    }
    VLOG_DEBUG(kTag, "MakeUrl:{}", url.toStdString());
    return url;
}

DeviceListViewModel::DeviceListViewModel(QObject* parent) : QObject(parent) {
    reset();
    if (QCoreServiceManager* bridge = QCoreServiceManager::Instance()) {
        connect(bridge, &QCoreServiceManager::coreServiceEventTriggered, this, &DeviceListViewModel::onCoreServiceEvent,
                Qt::QueuedConnection);
    }
}

DeviceListViewModel::~DeviceListViewModel() = default;

void DeviceListViewModel::setText(QString& field, const QString& value, void (DeviceListViewModel::*signal)()) {
    if (field != value) {
        field = value;
        emit(this->*signal)();
    }
}

void DeviceListViewModel::reset() {
    setText(m_deviceName, QString(), &DeviceListViewModel::deviceNameChanged);
    setText(m_deviceGuid, kNone, &DeviceListViewModel::deviceGuidChanged);
    setText(m_model, kNone, &DeviceListViewModel::modelChanged);
    setText(m_version, kNone, &DeviceListViewModel::versionChanged);
    setText(m_macAddress, kNone, &DeviceListViewModel::macAddressChanged);
    setHost(QString());
    setText(m_deviceCertResult, kNone, &DeviceListViewModel::deviceCertResultChanged);
    setText(m_connectedType, kNone, &DeviceListViewModel::connectedTypeChanged);
    setId(QString());
    setPassword(QString());
    setIpType(0);
    setStreamingProtocol(0);
    setPort(80);
    setConnection(false);
    m_deviceGuidList.clear();
}

void DeviceListViewModel::selectDevices(const QStringList& deviceIdList) {
    reset();
    for (const QString& id : deviceIdList) {
        VLOG_DEBUG(kTag, "DeviceListViewModel::selectDevices id={}", id.toStdString());
        Device::Device device;
        if (findDevice(id, device) && !m_deviceGuidList.contains(id)) {
            m_deviceGuidList.push_back(id);
        }
    }
    VLOG_DEBUG(kTag, "DeviceListViewModel::selectDevices device:{}", m_deviceGuidList.size());
    if (!m_deviceGuidList.isEmpty()) {
        setText(m_deviceGuid, m_deviceGuidList.front(), &DeviceListViewModel::deviceGuidChanged);
        Device::Device device;
        if (m_deviceGuidList.size() == 1 && findDevice(m_deviceGuidList.front(), device)) {
            const Device::DeviceConnectInfo& info = device.connectInfo;
            setText(m_deviceName, QString::fromStdString(device.name), &DeviceListViewModel::deviceNameChanged);
            setText(m_model, QString::fromStdString(device.model), &DeviceListViewModel::modelChanged);
            setText(m_macAddress, QString::fromStdString(device.macAddress), &DeviceListViewModel::macAddressChanged);
            VLOG_DEBUG(kTag, "DeviceListViewModel::selectDevices(+) ip:{} -- {}", info.host, info.ip);
            readConnectedFields(device);
            setHost(QString::fromStdString(info.host));
            VLOG_DEBUG(kTag, "DeviceListViewModel::selectDevices ip:{}", info.host);
            setId(QString::fromStdString(info.user));
            setPassword(QString::fromStdString(info.password));
            setIpType(converIpType(info.isSSL, info.connectionType));
            setStreamingProtocol(static_cast<int>(info.mediaProtocolType));
            const int port = info.isSSL ? info.sslPort : info.port;
            setPort(port);
            VLOG_DEBUG(kTag, "DeviceListViewModel::selectDevices ssl:{} sslPort:{} port:{}", info.isSSL, info.sslPort,
                       info.port);
            setConnection(info.use);
            if (m_supportWebSocket != device.supportWebSocket) {
                m_supportWebSocket = device.supportWebSocket;
                emit supportWebSocketChanged();
            }
            const std::string address = info.ip.empty() ? info.host : info.ip;
            const QString url =
                MakeUrl(info.connectedType, m_supportWebSocket, address, port, info.isSSL, device.deviceType);
            setText(m_url, url, &DeviceListViewModel::urlChanged);
            setText(m_url2, MakeUrl(info.connectedType, false, address, port, info.isSSL, device.deviceType),
                    &DeviceListViewModel::url2Changed);
        } else if (m_deviceGuidList.size() > 1) {
            setText(m_deviceName, QString::number(m_deviceGuidList.size()) + " devices",
                    &DeviceListViewModel::deviceNameChanged);
        }
        emit deviceGuidListChanged();
    }
    emit deviceCountChanged();
}

void DeviceListViewModel::readConnectedFields(const Device::Device& device) {
    Device::DeviceStatus status;
    QCoreServiceDatabase* db = database();
    if (db && db->FindDeviceStatus(device.deviceID, status) && status.status == Device::Connected) {
        setText(m_connectedType, convertConnectedType(device.connectInfo.connectedType),
                &DeviceListViewModel::connectedTypeChanged);
        setText(m_version, QString::fromStdString(device.firmwareVersion), &DeviceListViewModel::versionChanged);
        setText(m_deviceCertResult, QString::fromStdString(device.certificateResult),
                &DeviceListViewModel::deviceCertResultChanged);
    } else {
        setText(m_connectedType, kNone, &DeviceListViewModel::connectedTypeChanged);
        setText(m_version, kNone, &DeviceListViewModel::versionChanged);
        setText(m_deviceCertResult, kNone, &DeviceListViewModel::deviceCertResultChanged);
    }
}

void DeviceListViewModel::changeConnectInfo(bool connection, int ipType, int streamingType, int port, QString ip,
                                            QString deviceName) {
    VLOG_DEBUG(kTag, "DeviceListViewModel::changeNetwork connection={} type={}, streaming={}, port={}, ip={}", connection,
               ipType, streamingType, port, ip.toStdString());
    saveDevice(connection, ipType, streamingType, port, ip, deviceName);
}

void DeviceListViewModel::saveDevice(bool connection, int ipType, int streamingType, int port, QString ip,
                                     QString deviceName) {
    VLOG_DEBUG(kTag, "DeviceListViewModel::SaveDevice device:{}", m_deviceGuidList.size());
    VLOG_DEBUG(kTag, "DeviceListViewModel::SaveDevice connection={} type={}, streaming={}, port={}, ip={}", connection,
               ipType, streamingType, port, ip.toStdString());
    const Device::MediaProtocolType mediaType = convertMediaProtocolType(streamingType);
    bool isSSL = false;
    const Device::ConnectionType connectionType = convertIpType(ipType, isSSL);
    const bool single = m_deviceGuidList.size() == 1;
    auto request = std::make_shared<UpdateDevicesRequest>();
    std::vector<Device::Device> before;
    for (const QString& id : m_deviceGuidList) {
        Device::Device device;
        if (!findDevice(id, device)) {
            continue;
        }
        before.push_back(device);
        Device::DeviceConnectInfo& info = device.connectInfo;
        info.use = connection;
        info.mediaProtocolType = mediaType;
        if (single) {
            info.connectionType = connectionType;
            info.isSSL = isSSL;
            info.host = ip.toStdString();
            if (connectionType != Device::DdnsOrP2P) {
                (isSSL ? info.sslPort : info.port) = static_cast<std::uint16_t>(port);
            }
            device.name = deviceName.toStdString();
        }
        request->devices.push_back(device);
    }
    if (request->devices.empty()) {
        return;
    }
    QCoreServiceManager::Instance()->RequestToCoreService(
        &ICoreService::UpdateDevices, this, request, [this, before](const QCoreServiceReplyPtr& reply) {
            const ErrorCode code = codeOf(reply);
            if (code != NoError) {
                qCDebug(lcViewModel) << "DeviceListViewModel::SaveDevice fail" << code;
                // A store that refused the save is named, not only "Failed".
                emit resultMessage(false, linguist(code == ManagementDatabaseError ? "Management database Error" : "Failed"));
                return;
            }
            qCDebug(lcViewModel) << "DeviceListViewModel::SaveDevice success";
            afterSave(before);
            emit resultMessage(true, linguist("Success"));
        });
}

void DeviceListViewModel::changeCredential(QString id, QString password) {
    VLOG_DEBUG(kTag, "DeviceListViewModel::changeCredential id={}", id.toStdString());
    saveDeviceCredential(id, password);
}

void DeviceListViewModel::saveDeviceCredential(QString id, QString password) {
    VLOG_DEBUG(kTag, "DeviceListViewModel::saveDeviceCredential device:{}", m_deviceGuidList.size());
    VLOG_DEBUG(kTag, "DeviceListViewModel::saveDeviceCredential id:{}", id.toStdString());
    auto request = std::make_shared<SaveDevicesCredentialRequest>();
    std::vector<Device::Device> before;
    for (const QString& deviceID : m_deviceGuidList) {
        Device::Device device;
        if (!findDevice(deviceID, device)) {
            continue;
        }
        before.push_back(device);
        device.connectInfo.user = id.toStdString();
        device.connectInfo.password = password.toStdString();
        request->devices.push_back(device);
    }
    if (request->devices.empty()) {
        return;
    }
    QCoreServiceManager::Instance()->RequestToCoreService(
        &ICoreService::SaveDevicesCredential, this, request,
        [this, before, id, password](const QCoreServiceReplyPtr& reply) {
            qCDebug(lcViewModel) << "DeviceListViewModel::saveDeviceCredential 5";
            if (codeOf(reply) != NoError) {
                qCDebug(lcViewModel) << "DeviceListViewModel::saveDeviceCredential fail";
                emit resultMessage(false, linguist("Failed"));
                return;
            }
            qCDebug(lcViewModel) << "DeviceListViewModel::saveDeviceCredential success";
            // No notify: the pane already shows what it sent.
            m_id = id;
            m_password = password;
            afterSave(before);
            emit resultMessage(true, linguist("Success"));
        });
}

void DeviceListViewModel::afterSave(const std::vector<Device::Device>& before) {
    disconnectDevice(before);
    for (const Device::Device& device : before) {
        m_awaitingReconnect.insert(QString::fromStdString(device.deviceID));
    }
}

void DeviceListViewModel::disconnectDevice(const std::vector<Device::Device>& devices) {
    VLOG_DEBUG(kTag, "DeviceListViewModel::DisconnectDevice device:{}", devices.size());
    for (const Device::Device& device : devices) {
        if (!device.connectInfo.use) {
            continue; // not in use, so not connected
        }
        auto request = std::make_shared<Device::DeviceDisconnectRequest>();
        request->deviceID = device.deviceID;
        QCoreServiceManager::Instance()->RequestToCoreService(
            &ICoreService::DeviceDisconnect, this, request, [](const QCoreServiceReplyPtr& reply) {
                qCDebug(lcViewModel) << (codeOf(reply) == NoError ? "DeviceListViewModel::DisconnectDevice success"
                                                      : "DeviceListViewModel::DisconnectDevice fail");
            });
    }
}

void DeviceListViewModel::connectDevice(const QStringList& ids) {
    VLOG_DEBUG(kTag, "DeviceListViewModel::ConnectDevice device:{}", ids.size());
    for (const QString& id : ids) {
        Device::Device device;
        if (!findDevice(id, device) || !device.connectInfo.use) {
            continue;
        }
        auto request = std::make_shared<Device::DeviceConnectRequest>();
        request->deviceID = device.deviceID;
        request->connectInfo = device.connectInfo;
        request->addingDevice = false;
        request->resetConnectedType = true;
        QCoreServiceManager::Instance()->RequestToCoreService(
            &ICoreService::DeviceConnect, this, request, [](const QCoreServiceReplyPtr& reply) {
                qCDebug(lcViewModel) << (codeOf(reply) == NoError ? "DeviceListViewModel::ConnectDevice success"
                                                      : "DeviceListViewModel::ConnectDevice fail");
            });
    }
}

void DeviceListViewModel::deleteDevices() {
    if (m_deviceGuidList.isEmpty()) {
        emit resultMessage(false, linguist("Please select device."));
        return;
    }
    auto request = std::make_shared<RemoveDevicesRequest>();
    for (const QString& id : m_deviceGuidList) {
        request->deviceIDs.push_back(id.toUtf8().toStdString());
    }
    QCoreServiceManager::Instance()->RequestToCoreService(
        &ICoreService::RemoveDevices, this, request, [this](const QCoreServiceReplyPtr& reply) {
            const ErrorCode code = codeOf(reply);
            qCDebug(lcViewModel) << "DeviceListViewModel::deleteDevice() response:" << responseErrorText(code).c_str();
            if (code == NoError) {
                emit resultMessage(true, linguist("Success"));
            } else {
                emit resultMessage(false, linguist("Failed"));
            }
            emit removedDevice();
        });
}

QString DeviceListViewModel::translate(QVariant text) const {
    return QCoreApplication::translate("VantoraLinguist", text.toString().toUtf8().constData());
}

void DeviceListViewModel::onCoreServiceEvent(const QCoreServiceEventPtr& event) {
    if (!event || !event->eventData) {
        return;
    }
    const int type = event->eventData->EventTypeId();
    const std::vector<Device::Device>* devices = nullptr;
    if (type == UpdateDevicesEvent::TypeId) {
        devices = &std::static_pointer_cast<UpdateDevicesEvent>(event->eventData)->devices;
    } else if (type == SaveDevicesCredentialEvent::TypeId) {
        devices = &std::static_pointer_cast<SaveDevicesCredentialEvent>(event->eventData)->devices;
    } else if (type == Device::DeviceStatusEvent::TypeId) {
        // A save tears the device down and the page reads it back meanwhile: what only a
        // connected device tells follows its status, or the pane would keep "-" once it is back.
        Device::Device device;
        const std::string& id = std::static_pointer_cast<Device::DeviceStatusEvent>(event->eventData)->deviceID;
        if (m_deviceGuidList.size() == 1 && m_deviceGuidList.front().toStdString() == id &&
            findDevice(m_deviceGuidList.front(), device)) {
            readConnectedFields(device);
        }
        return;
    } else {
        return;
    }
    // The selected devices in use, whoever made the change; and those this view model
    // disconnected for its own save, should the selection have moved on meanwhile.
    QStringList ids = m_deviceGuidList;
    for (const Device::Device& device : *devices) {
        const QString id = QString::fromStdString(device.deviceID);
        if (m_awaitingReconnect.remove(id) && !ids.contains(id)) {
            ids.push_back(id);
        }
    }
    if (!ids.isEmpty()) {
        connectDevice(ids);
    }
}

QString DeviceListViewModel::deviceCertResult() const {
    return m_deviceCertResult.isEmpty() ? kNone : m_deviceCertResult;
}

void DeviceListViewModel::setHost(const QString& value) { setText(m_host, value, &DeviceListViewModel::hostChanged); }

void DeviceListViewModel::setId(const QString& value) { setText(m_id, value, &DeviceListViewModel::idChanged); }

void DeviceListViewModel::setPassword(const QString& value) {
    setText(m_password, value, &DeviceListViewModel::passwordChanged);
}

void DeviceListViewModel::setIpType(int value) {
    if (m_ipType != value) {
        m_ipType = value;
        emit ipTypeChanged();
    }
}

void DeviceListViewModel::setPort(int value) {
    if (m_port != value) {
        m_port = value;
        emit portChanged();
    }
}

void DeviceListViewModel::setStreamingProtocol(int value) {
    if (m_streamingProtocol != value) {
        m_streamingProtocol = value;
        emit streamingProtocolChanged();
    }
}

void DeviceListViewModel::setConnection(bool value) {
    if (m_connection != value) {
        m_connection = value;
        emit connectionChanged();
    }
}
