/*
 * Carries descriptive values of a device, written through plain setters and read by views as
 * properties. The properties are CONSTANT and the setters emit nothing, so a QML binding does not
 * follow a later write: fill the object before a view reads it.
 */
#pragma once

#include "BaseTreeItemInfo.h"

// Payload of device and camera rows: what the views show about the device behind a channel.
class DeviceTreeItemInfo : public BaseTreeItemInfo {
    Q_OBJECT
    Q_PROPERTY(QString modelName READ modelName CONSTANT)
    Q_PROPERTY(QString deviceName READ deviceName CONSTANT)
    Q_PROPERTY(QString deviceAddress READ deviceAddress CONSTANT)
    Q_PROPERTY(int channelNumber READ channelNumber CONSTANT)
    Q_PROPERTY(QString deviceUuid READ deviceUuid CONSTANT)
public:
    explicit DeviceTreeItemInfo(QObject* parent = nullptr);
    ~DeviceTreeItemInfo() override;

    QString modelName() const { return m_modelName; }
    QString deviceName() const { return m_deviceName; }
    QString deviceAddress() const { return m_deviceAddress; }
    int channelNumber() const { return m_channelNumber; }
    QString deviceUuid() const { return m_deviceUuid; }

    void setModelName(const QString& value) { m_modelName = value; }
    void setDeviceName(const QString& value) { m_deviceName = value; }
    // Writes the value that deviceAddress returns.
    void setAddress(const QString& value) { m_deviceAddress = value; }
    void setChannelNumber(int value) { m_channelNumber = value; }
    void setDeviceUuid(const QString& value) { m_deviceUuid = value; }

private:
    QString m_modelName;
    QString m_deviceName;
    QString m_deviceAddress;
    // Stays 0 until setChannelNumber is called, so 0 can also mean that no number was set.
    int m_channelNumber = 0;
    QString m_deviceUuid;
};
