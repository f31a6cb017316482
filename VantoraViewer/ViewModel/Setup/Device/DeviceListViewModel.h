#pragma once

#include "QCoreServiceEvent.h"

#include "DeviceRecords.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVector>

#include <string>
#include <vector>

// Address kind index of the device pane ("IP", "IP+SSL", "URL", "URL+SSL", "DDNS/P2P") to
// the connection type; sets isSSL for the SSL kinds and never clears it.
Vantora::Device::ConnectionType convertIpType(int ipType, bool& isSSL);
// The inverse, spelled as the page's code knows it.
int converIpType(bool isSSL, Vantora::Device::ConnectionType connectionType);
Vantora::Device::MediaProtocolType convertMediaProtocolType(int streamingType);
QString convertConnectedType(Vantora::Device::ConnectedType connectedType);
// The address of a device's web pages; `setup` adds the recorder set-up suffix.
QString MakeUrl(Vantora::Device::ConnectedType connectedType, bool setup, std::string address, int port, bool isSSL,
                Vantora::Device::DeviceType deviceType);

// The device pane of the device list page: the fields of the selected devices read from the
// bridge's cache, and their settings, credentials and removal through the service. Changes
// are saved first and the devices torn down only after the save succeeded; every device
// change the service announces then reconnects the selected devices in use. The stored
// password reaches the page only for the credential dialog's masked field: it is never logged.
class DeviceListViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(int deviceCount READ deviceCount NOTIFY deviceCountChanged)
    Q_PROPERTY(QString deviceName READ deviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(QString deviceGuid READ deviceGuid NOTIFY deviceGuidChanged)
    Q_PROPERTY(QString model READ model NOTIFY modelChanged)
    Q_PROPERTY(QString version READ version NOTIFY versionChanged)
    Q_PROPERTY(QString macAddress READ macAddress NOTIFY macAddressChanged)
    Q_PROPERTY(QString deviceCertResult READ deviceCertResult NOTIFY deviceCertResultChanged)
    Q_PROPERTY(QString connectedType READ connectedType NOTIFY connectedTypeChanged)
    Q_PROPERTY(QString host READ host WRITE setHost NOTIFY hostChanged)
    Q_PROPERTY(QString id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString url READ url NOTIFY urlChanged)
    Q_PROPERTY(QString url2 READ url2 NOTIFY url2Changed)
    Q_PROPERTY(bool supportWebSocket READ supportWebSocket NOTIFY supportWebSocketChanged)
    Q_PROPERTY(int ipType READ ipType WRITE setIpType NOTIFY ipTypeChanged)
    Q_PROPERTY(int port READ port WRITE setPort NOTIFY portChanged)
    Q_PROPERTY(int streamingProtocol READ streamingProtocol WRITE setStreamingProtocol NOTIFY streamingProtocolChanged)
    Q_PROPERTY(bool connection READ connection WRITE setConnection NOTIFY connectionChanged)
    Q_PROPERTY(QStringList deviceGuidList READ deviceGuidList NOTIFY deviceGuidListChanged)
public:
    explicit DeviceListViewModel(QObject* parent = nullptr);
    ~DeviceListViewModel() override;

    Q_INVOKABLE void reset();
    Q_INVOKABLE void selectDevices(const QStringList& deviceIdList);
    Q_INVOKABLE void changeConnectInfo(bool connection, int ipType, int streamingType, int port, QString ip,
                                       QString deviceName);
    Q_INVOKABLE void changeCredential(QString id, QString password);
    Q_INVOKABLE void deleteDevices();
    Q_INVOKABLE QString translate(QVariant text) const;

    int deviceCount() const { return m_deviceGuidList.size(); }
    QString deviceName() const { return m_deviceName; }
    QString deviceGuid() const { return m_deviceGuid; }
    QString model() const { return m_model; }
    QString version() const { return m_version; }
    QString macAddress() const { return m_macAddress; }
    QString deviceCertResult() const;
    QString connectedType() const { return m_connectedType; }
    QString host() const { return m_host; }
    void setHost(const QString& value);
    QString id() const { return m_id; }
    void setId(const QString& value);
    QString password() const { return m_password; }
    void setPassword(const QString& value);
    QString url() const { return m_url; }
    QString url2() const { return m_url2; }
    bool supportWebSocket() const { return m_supportWebSocket; }
    int ipType() const { return m_ipType; }
    void setIpType(int value);
    int port() const { return m_port; }
    void setPort(int value);
    int streamingProtocol() const { return m_streamingProtocol; }
    void setStreamingProtocol(int value);
    bool connection() const { return m_connection; }
    void setConnection(bool value);
    QStringList deviceGuidList() const { return m_deviceGuidList; }

signals:
    void deviceCountChanged();
    void deviceNameChanged();
    void deviceGuidChanged();
    void modelChanged();
    void versionChanged();
    void macAddressChanged();
    void deviceCertResultChanged();
    void connectedTypeChanged();
    void hostChanged();
    void idChanged();
    void passwordChanged();
    void urlChanged();
    void url2Changed();
    void supportWebSocketChanged();
    void ipTypeChanged();
    void portChanged();
    void streamingProtocolChanged();
    void connectionChanged();
    void deviceGuidListChanged();
    void resultMessage(bool success, QString msg);
    void removedDevice();

private:
    void saveDevice(bool connection, int ipType, int streamingType, int port, QString ip, QString deviceName);
    void saveDeviceCredential(QString id, QString password);
    // Disconnects the saved devices that were connected, then waits for the service's
    // event to connect those in use with the saved settings.
    void afterSave(const std::vector<Vantora::Device::Device>& before);
    void connectDevice(const QStringList& ids);
    // Connected type, version and certificate result: "-" unless the device is connected.
    void readConnectedFields(const Vantora::Device::Device& device);
    void disconnectDevice(const std::vector<Vantora::Device::Device>& devices);
    void onCoreServiceEvent(const QCoreServiceEventPtr& event);

    void setText(QString& field, const QString& value, void (DeviceListViewModel::*signal)());

    QString m_deviceName;
    QString m_deviceGuid;
    QString m_model;
    QString m_version;
    QString m_macAddress;
    QString m_deviceCertResult;
    QString m_connectedType;
    QString m_host;
    QString m_id;
    QString m_password;
    QString m_url;
    QString m_url2;
    bool m_supportWebSocket = false;
    int m_ipType = 0;
    int m_port = 80;
    int m_streamingProtocol = 0;
    bool m_connection = false;
    QStringList m_deviceGuidList;
    // Devices this view model saved and disconnected, waiting for the service's event to be
    // connected again even when the selection has moved on meanwhile.
    QSet<QString> m_awaitingReconnect;
};
