#pragma once

// Turns the records of one audit log search, off the GUI thread, into the table's display
// rows, its four orders, and the users, devices and channels, and log types of the result.
// Only the newest input waiting is converted; each result carries back the record list of
// its hand-over, so the receiver can tell which search it answers, and the record index of
// every row, since a record of a type this client does not know gives no row.
#include "LogRecords.h"
#include "ServiceRequests.h"
#include "ViewModel/Log/LogPassThread.h"
#include "ViewModel/Log/LogTableModel.h"

#include "QLocaleManager.h"

#include <QSet>
#include <QSharedPointer>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>
#include <string>
#include <vector>

class AuditLogThread : public LogPassThread<Vantora::Core::AuditLog> {
    Q_OBJECT
public:
    using AuditLogs = Records;

    explicit AuditLogThread(QObject* parent = nullptr);
    // Waits for a pass under way; nothing is converted after it.
    ~AuditLogThread() override;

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

signals:
    // Spelled out: a queued call finds each argument's meta type by the name written here.
    // `recordIndex` gives, for each row, the index of its record in `auditLogs`.
    void processCompleted(std::shared_ptr<std::vector<Vantora::Core::AuditLog>> auditLogs,
                          QSharedPointer<QVector<QVector<QVariant>>> data, QSharedPointer<QVector<int>> dateTimeDescIndex,
                          QSharedPointer<QVector<int>> userDescIndex, QSharedPointer<QVector<int>> cameraDescIndex,
                          QSharedPointer<QVector<int>> eventDescIndex, QSet<QString> userList,
                          QVector<QStringList> cameraList, QSet<QString> logTypeList,
                          QSharedPointer<QVector<int>> recordIndex);

private:
    enum class Scope { Service, Device, Channel };

    void convert(const AuditLogs& auditLogs) override;
    // Cells 0 to 3 and the collections; the caller adds the description.
    QVector<QVariant> beginRow(const Vantora::Core::AuditLog& log, Scope scope, QSet<QString>& userList,
                               QSet<QString>& logTypeList, QVector<QStringList>& cameraList, QSet<QString>& keySet);

    // The pass's own date snapshot.
    QLocaleManager::DateTimeSnapshot m_dates;
};

Q_DECLARE_METATYPE(AuditLogThread::AuditLogs)
