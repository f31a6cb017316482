#pragma once

// Turns the records of one audit log search, off the GUI thread, into the table's display
// rows, its four orders, and the users, devices and channels, and log types of the result.
// Only the newest input waiting is converted; each result carries back the record list of
// its hand-over, so the receiver can tell which search it answers, and the record index of
// every row, since a record of a type this client does not know gives no row.
#include "LogRecords.h"
#include "ServiceRequests.h"
#include "ViewModel/Log/LogTableModel.h"

#include "QLocaleManager.h"

#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QStringList>
#include <QThread>
#include <QVariant>
#include <QVector>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class QCoreServiceDatabase;

class AuditLogThread : public QThread {
    Q_OBJECT
public:
    using AuditLogs = std::shared_ptr<std::vector<Vantora::Core::AuditLog>>;
    using DeletedDevices = std::shared_ptr<std::map<std::string, Vantora::Core::DeletedDevice>>;
    using Rows = QSharedPointer<QVector<QVector<QVariant>>>;
    using Order = QSharedPointer<QVector<int>>;

    explicit AuditLogThread(QObject* parent = nullptr);
    // Waits for a pass under way; nothing is converted after it.
    ~AuditLogThread() override;

    // Replaces any input not yet taken; called on the GUI thread.
    void process(DeletedDevices deletedDevices, AuditLogs auditLogs);

    // The record list's meta type, for the queued result; once, before the application object.
    static void registerQml();

    // The converters of one pass, one per audit type: each appends the record's one row to
    // `rows` and adds to the collections. They run on the worker, inside a pass.
    using Converter = void (AuditLogThread::*)(const Vantora::Core::AuditLog&, QVector<QVector<QVariant>>&,
                                               QSet<QString>&, QSet<QString>&, QVector<QStringList>&, QSet<QString>&);
    void convertLogIn(const Vantora::Core::AuditLog& log, QVector<QVector<QVariant>>& rows, QSet<QString>& userList,
                      QSet<QString>& logTypeList, QVector<QStringList>& cameraList, QSet<QString>& keySet);
    void convertBackupSettings(const Vantora::Core::AuditLog& log, QVector<QVector<QVariant>>& rows,
                               QSet<QString>& userList, QSet<QString>& logTypeList, QVector<QStringList>& cameraList,
                               QSet<QString>& keySet);
    void convertRestoreSettings(const Vantora::Core::AuditLog& log, QVector<QVector<QVariant>>& rows,
                                QSet<QString>& userList, QSet<QString>& logTypeList, QVector<QStringList>& cameraList,
                                QSet<QString>& keySet);
    void convertInitializeSettings(const Vantora::Core::AuditLog& log, QVector<QVector<QVariant>>& rows,
                                   QSet<QString>& userList, QSet<QString>& logTypeList,
                                   QVector<QStringList>& cameraList, QSet<QString>& keySet);
    void convertLogSettings(const Vantora::Core::AuditLog& log, QVector<QVector<QVariant>>& rows,
                            QSet<QString>& userList, QSet<QString>& logTypeList, QVector<QStringList>& cameraList,
                            QSet<QString>& keySet);
    void convertUserSettings(const Vantora::Core::AuditLog& log, QVector<QVector<QVariant>>& rows,
                             QSet<QString>& userList, QSet<QString>& logTypeList, QVector<QStringList>& cameraList,
                             QSet<QString>& keySet);
    void convertUserGroupSettings(const Vantora::Core::AuditLog& log, QVector<QVector<QVariant>>& rows,
                                  QSet<QString>& userList, QSet<QString>& logTypeList,
                                  QVector<QStringList>& cameraList, QSet<QString>& keySet);
    void convertEventRuleSettings(const Vantora::Core::AuditLog& log, QVector<QVector<QVariant>>& rows,
                                  QSet<QString>& userList, QSet<QString>& logTypeList,
                                  QVector<QStringList>& cameraList, QSet<QString>& keySet);
    void convertScheduleSettings(const Vantora::Core::AuditLog& log, QVector<QVector<QVariant>>& rows,
                                 QSet<QString>& userList, QSet<QString>& logTypeList,
                                 QVector<QStringList>& cameraList, QSet<QString>& keySet);
    void convertDeviceSettings(const Vantora::Core::AuditLog& log, QVector<QVector<QVariant>>& rows,
                               QSet<QString>& userList, QSet<QString>& logTypeList, QVector<QStringList>& cameraList,
                               QSet<QString>& keySet);
    void convertChannelSettings(const Vantora::Core::AuditLog& log, QVector<QVector<QVariant>>& rows,
                                QSet<QString>& userList, QSet<QString>& logTypeList, QVector<QStringList>& cameraList,
                                QSet<QString>& keySet);
    void convertDeviceStatus(const Vantora::Core::AuditLog& log, QVector<QVector<QVariant>>& rows,
                             QSet<QString>& userList, QSet<QString>& logTypeList, QVector<QStringList>& cameraList,
                             QSet<QString>& keySet);
    void convertPTZControl(const Vantora::Core::AuditLog& log, QVector<QVector<QVariant>>& rows,
                           QSet<QString>& userList, QSet<QString>& logTypeList, QVector<QStringList>& cameraList,
                           QSet<QString>& keySet);
    void convertWatchingLive(const Vantora::Core::AuditLog& log, QVector<QVector<QVariant>>& rows,
                             QSet<QString>& userList, QSet<QString>& logTypeList, QVector<QStringList>& cameraList,
                             QSet<QString>& keySet);
    void convertWatchingPlayback(const Vantora::Core::AuditLog& log, QVector<QVector<QVariant>>& rows,
                                 QSet<QString>& userList, QSet<QString>& logTypeList,
                                 QVector<QStringList>& cameraList, QSet<QString>& keySet);
    void convertExportingVideo(const Vantora::Core::AuditLog& log, QVector<QVector<QVariant>>& rows,
                               QSet<QString>& userList, QSet<QString>& logTypeList, QVector<QStringList>& cameraList,
                               QSet<QString>& keySet);

    // The converter of an audit type name (compared byte for byte), or null for a type this
    // client does not know.
    static Converter converterOf(const std::string& actionType);

    // Names of devices and channels the cache no longer holds, from the pass's deleted devices.
    QString GetDeletedDeviceName(const std::string& deviceID) const;
    QString GetDeletedChannelName(const std::string& deviceID, const std::string& channelID) const;

signals:
    // Spelled out: a queued call finds each argument's meta type by the name written here.
    // `recordIndex` gives, for each row, the index of its record in `auditLogs`.
    void processCompleted(std::shared_ptr<std::vector<Vantora::Core::AuditLog>> auditLogs,
                          QSharedPointer<QVector<QVector<QVariant>>> data, QSharedPointer<QVector<int>> dateTimeDescIndex,
                          QSharedPointer<QVector<int>> userDescIndex, QSharedPointer<QVector<int>> cameraDescIndex,
                          QSharedPointer<QVector<int>> eventDescIndex, QSet<QString> userList,
                          QVector<QStringList> cameraList, QSet<QString> logTypeList,
                          QSharedPointer<QVector<int>> recordIndex);

protected:
    void run() override;

private:
    enum class Scope { Service, Device, Channel };

    void convert(const AuditLogs& auditLogs);
    // Cells 0 to 3 and the collections; the caller adds the description.
    QVector<QVariant> beginRow(const Vantora::Core::AuditLog& log, Scope scope, QSet<QString>& userList,
                               QSet<QString>& logTypeList, QVector<QStringList>& cameraList, QSet<QString>& keySet);

    // Standard primitives rather than Qt's, so that ThreadSanitizer sees the hand-over.
    std::mutex m_mutex;
    std::condition_variable m_wakeUp;
    bool m_restart = false;
    bool m_abort = false;
    AuditLogs m_pending;
    DeletedDevices m_pendingDeletedDevices;
    QPointer<QCoreServiceDatabase> m_pendingDb;

    // The worker's own copies for the pass under way.
    DeletedDevices m_deletedDevices;
    QPointer<QCoreServiceDatabase> m_db;
    QLocaleManager::DateTimeSnapshot m_dates;
};

Q_DECLARE_METATYPE(AuditLogThread::AuditLogs)
