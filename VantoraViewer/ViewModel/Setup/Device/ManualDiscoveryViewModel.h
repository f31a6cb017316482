#pragma once

#include "ViewModel/Setup/SetupTableModel.h"

#include "DeviceRecords.h"

#include <QString>
#include <QVector>

#include <string>

// The fourth number of a dotted address, read as number, separator, number, separator, ...;
// -1 when the text does not hold four numbers.
int GetLastOctet(const std::string& address);

// The manual tab of the Add-Device window and the P2P registration dialog: devices given by
// address, address range, URL, DDNS name or product P2P id, one AddDevice each, one row each
// whose status follows the reply. A run replaces the table; replies of a replaced run are
// dropped by their run number. No check column and no hover: only the highlight.
class ManualDiscoveryViewModel : public SetupTableModel {
    Q_OBJECT
public:
    enum ManualRegisterTitle { ManualRegisterIp, ManualRegisterPort, ManualRegisterStatus };
    Q_ENUM(ManualRegisterTitle)

    explicit ManualDiscoveryViewModel(QObject* parent = nullptr);
    ~ManualDiscoveryViewModel() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Q_INVOKABLE void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override {
        SetupTableModel::sort(column, order);
    }
    Q_INVOKABLE void setHoveredRow(int, bool) {}

    Q_INVOKABLE void reset() override;
    // The text the manual tab shows instead of registering, or empty when the run may start.
    Q_INVOKABLE QString registerRefusal(const QString& type, const QString& id, const QString& password,
                                        const QString& host, const QString& endIP, const QString& port) const;
    // The same for the P2P dialog.
    Q_INVOKABLE QString p2pRegisterRefusal(const QString& productId, const QString& id, const QString& password) const;
    Q_INVOKABLE void startRegister(const QString& type, const QString& id, const QString& password,
                                   const QString& host, const QString& endIP, const QString& port);
    Q_INVOKABLE void startP2pRegister(const QString& productId, const QString& id, const QString& password);
    Q_INVOKABLE void cancelRegister();
    Q_INVOKABLE QString translate(const QVariant& text) const;

    void staticDevice(bool ssl, const std::string& id, const std::string& password, const std::string& startIp,
                      const std::string& endIp, int port);
    void ddnsUrlDevice(bool ssl, Vantora::Device::ConnectionType type, const std::string& id,
                       const std::string& password, const std::string& host, int port);
    void registerDevice(const QVector<Vantora::Device::DeviceConnectInfo>& devices);

signals:
    void connectFailDevice(QString msg);
    // A run refused before anything was sent, with the text to show.
    void registerRefused(QString msg);

protected:
    void announceSelection() override { emit highlightRowChanged(); }
    bool highlightFollowsSort() const override { return true; }

private:
    int m_run = 0;
};
