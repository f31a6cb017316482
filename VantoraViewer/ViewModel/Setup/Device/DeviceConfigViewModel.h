#pragma once

#include "ViewModel/Setup/SetupTableModel.h"

#include "DeviceRecords.h"

#include <QString>
#include <QStringList>

#include <map>
#include <set>
#include <string>

// The file a device's configuration backup is written to inside `folder`: the model (without
// "/") and the host joined by "_", ".dat" for recorders and ".bin" otherwise. Only letters,
// digits, ".", "_" and "-" are kept (anything else becomes "_") and the name never starts
// with "."; empty when the result would not lie inside the folder.
QString BackupFilePath(const QString& folder, const std::string& model, const std::string& host,
                       Vantora::Device::DeviceType deviceType);
// `path` itself when nothing is there and no backup under way writes to it, else the first free
// of "<name> (2).<suffix>", "<name> (3).<suffix>", ...: a backup never replaces an earlier one.
QString FreeBackupPath(const QString& path, const std::set<QString>& taken);

// The maintenance page's table of registered devices, shared by its firmware, restore, backup
// and password tabs: one request per ticked device, its progress and outcome in the row's
// Status cell. Each tab rebuilds the table with its own columns.
class DeviceConfigViewModel : public SetupTableModel {
    Q_OBJECT
    Q_PROPERTY(bool isFirmwareUpdating READ isFirmwareUpdating NOTIFY isFirmwareUpdatingChanged)
public:
    enum DeviceConfigViewType {
        FirmwareUpdateViewType = 0,
        ConfigRestoreViewType = 1,
        ConfigBackupViewType = 2,
        PasswordChangeViewType = 3,
    };
    Q_ENUM(DeviceConfigViewType)
    enum DeviceConfigTitle {
        DeviceConfigDeviceId = 0,
        DeviceConfigCheck = 1,
        DeviceConfigModel = 2,
        DeviceConfigDeviceName = 3,
        DeviceConfigIp = 4,
        DeviceConfigVersion = 5,
        DeviceConfigPath = 6,
        DeviceConfigStatus = 7,
    };
    Q_ENUM(DeviceConfigTitle)

    explicit DeviceConfigViewModel(QObject* parent = nullptr);
    ~DeviceConfigViewModel() override;

    Q_INVOKABLE void reset(DeviceConfigViewType type);
    Q_INVOKABLE void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override {
        SetupTableModel::sort(column, order);
    }
    Q_INVOKABLE void startFirmwareUpdate();
    Q_INVOKABLE void cancelFirmwareUpdate();
    Q_INVOKABLE void startConfigBackup(QString path);
    Q_INVOKABLE void startConfigRestore(bool excludeNetworkSettings);
    Q_INVOKABLE void startChangePasswordSetting(QString currentPassword, QString newPassword);
    Q_INVOKABLE void setSameFile(bool bSameChecked, int row, QString path);
    Q_INVOKABLE void deletePath(int row);
    // Column 7 always means the Status column, the last one of the current view.
    Q_INVOKABLE bool setCellValue(int rowNum, int columnNum, const QVariant& data);
    Q_INVOKABLE QString translate(QVariant display) const;

    bool isFirmwareUpdating() const;
    DeviceConfigViewType viewType() const { return m_viewType; }

    void firmwareUpdate(std::string deviceID, std::string path, int row, bool cancel);
    void configBackup(std::string deviceID, std::string path, int row);
    void configRestore(std::string deviceID, std::string path, int row, bool excludeNetwork);

signals:
    void isFirmwareUpdatingChanged();

protected:
    int highlightRoleId() const override { return Qt::UserRole + 1; }
    int hoveredRoleId() const override { return Qt::UserRole + 2; }
    QString sortText(const QVariant& cell, int column) const override;

private:
    void reset() override { reset(m_viewType); }
    void setStatus(int row, const QString& text);
    // An answer's status: written only while the tab that sent the request is shown and the
    // row still holds that device, so no answer lands in another tab's table.
    void setAnswerStatus(DeviceConfigViewType sender, int row, const std::string& deviceID, const QString& text);
    void endFirmwareUpdate(const std::string& deviceID);
    void DisconnectDevice(Vantora::Device::Device& device);
    void SaveCredential(Vantora::Device::Device& device, int row, QString password);
    void ConnectDevice(Vantora::Device::Device& device, int row);

    DeviceConfigViewType m_viewType = FirmwareUpdateViewType;
    std::set<std::string> m_updatingDevices;
    // The run each updating device belongs to: answers of an earlier run change nothing.
    std::map<std::string, unsigned> m_firmwareRun;
    unsigned m_nextRun = 0;
    // The files of the backups sent and not answered yet.
    std::set<QString> m_pendingBackups;
};
