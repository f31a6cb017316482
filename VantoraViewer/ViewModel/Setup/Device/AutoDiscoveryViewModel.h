#pragma once

#include "ViewModel/Setup/SetupTableModel.h"

#include "QCoreServiceManager.h"

#include "ServiceRequests.h"

#include <QString>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

// The automatic tab of the Add-Device window: a LAN scan lists the recorders that are not
// registered yet (each MAC once), marks address conflicts at the end of the scan, and
// registers the checked rows, gives them their first password or changes their network
// settings. Also the one-step automatic registration of the main window's menus. The service
// does the device work; every answer comes back on the GUI thread and writes its row's
// status. Nothing here blocks the GUI thread: the IP change waits for its nonces and paces its
// requests through the delay, which tests replace.
class AutoDiscoveryViewModel : public SetupTableModel {
    Q_OBJECT
    Q_PROPERTY(bool scanningStatus READ scanningStatus WRITE setScanningStatus NOTIFY scanningStatusChanged)
    Q_PROPERTY(int deviceCount READ deviceCount WRITE setDeviceCount NOTIFY deviceCountChanged)
    Q_PROPERTY(int needPasswordCount READ needPasswordCount WRITE setNeedPasswordCount NOTIFY needPasswordCountChanged)
    Q_PROPERTY(int conflictIpCount READ conflictIpCount WRITE setConflictIpCount NOTIFY conflictIpCountChanged)
public:
    enum RegisterDeviceStatus {
        Ready,
        Registering,
        Registered,
        ConnectionFailed,
        AuthFailed,
        AccountBlocked,
        InitDevicePassword,
        InitDevicePasswordChanging,
        InitDevicePasswordChanged,
        InitDevicePasswordChangeFailed,
        IpChanging,
        IpChanged,
        IpChangeFailed,
        IpConflict
    };
    Q_ENUM(RegisterDeviceStatus)
    enum AutoDiscoveryTitle {
        AutoDiscoveryIsHttps,
        AutoDiscoveryCheck,
        AutoDiscoveryModel,
        AutoDiscoveryIp,
        AutoDiscoveryMac,
        AutoDiscoveryPort,
        AutoDiscoveryStatus
    };
    Q_ENUM(AutoDiscoveryTitle)

    // Runs `run` on the GUI thread after `milliseconds`; never before the caller returns.
    using Delay = std::function<void(int milliseconds, std::function<void()> run)>;
    static constexpr int kNonceWaitMs = 5000;
    static constexpr int kRequestPauseMs = 500;

    explicit AutoDiscoveryViewModel(QObject* parent = nullptr);
    ~AutoDiscoveryViewModel() override;

    Q_INVOKABLE void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override {
        SetupTableModel::sort(column, order);
    }

    Q_INVOKABLE void reset() override;
    Q_INVOKABLE void startDiscoveryAndRegister(const QString& type, const QString& id, const QString& password);
    Q_INVOKABLE void startDiscovery(bool clear = true);
    Q_INVOKABLE void cancelDiscovery();
    Q_INVOKABLE void startRegister(const QString& id, const QString& password);
    Q_INVOKABLE void cancelRegister();
    Q_INVOKABLE void startInitPasswordSetting(const QString& password);
    Q_INVOKABLE void startIpSetting(bool dhcp, const QString& id, const QString& password, const QString& port,
                                    const QString& startIp, const QString& subnet, const QString& gateway);
    // The text the first-password dialog shows instead of sending, or empty: the password may
    // be neither empty nor differ from its confirmation.
    Q_INVOKABLE QString initialPasswordRefusal(const QString& password, const QString& confirmation) const;
    Q_INVOKABLE bool checkInitDeviceSelect() const;
    Q_INVOKABLE QString translate(const QVariant& text) const;
    Q_INVOKABLE QString getFirstItemIp() const;

    void clearData(bool clear);
    void setDelay(Delay delay) { m_delay = std::move(delay); }

    bool scanningStatus() const { return m_scanning.load(); }
    void setScanningStatus(bool status);
    int deviceCount() const { return m_deviceCount; }
    void setDeviceCount(int count);
    int needPasswordCount() const { return m_needPasswordCount; }
    void setNeedPasswordCount(int count);
    int conflictIpCount() const { return m_conflictIpCount; }
    void setConflictIpCount(int count);

signals:
    void scanningStatusChanged(bool status);
    void deviceCountChanged(int count);
    void needPasswordCountChanged(int count);
    void conflictIpCountChanged(int count);
    void connectFailDeviceFound();
    void deviceIpChangeNeed(QString mac, QString newIp);
    // An IP change that was refused before anything was sent, with the text to show.
    void ipSettingRefused(QString message);

protected:
    QString sortText(const QVariant& cell, int column) const override;
    bool highlightFollowsSort() const override { return true; }

private:
    using DiscoveredMap = std::unordered_map<std::string, Vantora::Core::DiscoveryDeviceInfo>;
    // One request of a chain: sent after the pause, the next one only after its answer.
    struct ChainedRequest {
        QCoreServiceManager::Operation operation;
        std::shared_ptr<Vantora::RequestBase> request;
        std::function<void(const QCoreServiceReplyPtr&)> answered;
    };

    void onScanAnswer(const QCoreServiceReplyPtr& reply);
    void onAutoRegisterScanAnswer(const QCoreServiceReplyPtr& reply, int wantedType, const QString& id,
                                  const QString& password);
    void finishScan();
    // Refreshes the nonces of the checked rows' encrypting devices, then runs `then`: when all
    // are in, or after kNonceWaitMs with whatever the map holds.
    void refreshNonces(const QVector<int>& checked, std::function<void()> then);
    void enqueue(ChainedRequest request);
    void sendNextChained();
    // Writes the status of a reply into the row it was sent for, unless the rows were replaced.
    void writeStatus(int rowsGeneration, int row, const QString& status);
    QVector<int> checkedRows() const;
    bool knownRegistered(const std::string& mac) const;
    void after(int milliseconds, std::function<void()> run);

    DiscoveredMap m_discovered;
    std::atomic<bool> m_scanning{false};
    int m_deviceCount = 0;
    int m_conflictIpCount = 0;
    int m_needPasswordCount = 0;
    // Every scan and nonce refresh gets a number; answers of an older one change nothing.
    int m_scanGeneration = 0;
    int m_refreshGeneration = 0;
    // Bumped whenever the rows are replaced, so late replies never write another device's row.
    int m_rowsGeneration = 0;
    std::deque<ChainedRequest> m_chain;
    bool m_chainBusy = false;
    int m_chainGeneration = 0;
    Delay m_delay;
    // The automatic registration's workers name the model as their answers' receiver only
    // through this guard, which the destructor empties first.
    std::shared_ptr<struct AutoRegisterGuard> m_guard;
};
