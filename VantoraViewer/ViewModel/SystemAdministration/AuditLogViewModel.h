#pragma once

// The audit log search table: one search asks the service for a time range, the conversion
// thread prepares the rows, and the table sorts by one of four columns, filters by users,
// devices and channels, log types and a description text, and exports what it shows. Only
// the latest search counts: an answer or a result of an earlier one is dropped.
#include "AuditLogThread.h"
#include "ViewModel/Log/LogTableModel.h"

#include "QCoreServiceReply.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

class AuditLogViewModel : public LogTableModel {
    Q_OBJECT
public:
    explicit AuditLogViewModel(QObject* parent = nullptr);
    ~AuditLogViewModel() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    Q_INVOKABLE void search(const QDateTime& from, const QDateTime& to);
    // Users are compared exactly, log types with the untranslated type names, the
    // description case-insensitively; a channel entry is "Service", a device id, or a
    // device id, "_" and a channel id.
    Q_INVOKABLE void filter(const QStringList& users, const QStringList& channels, const QStringList& logTypes,
                            const QString& description);
    // Writes the visible rows to `fileName` in `path`; `fileName` must be a bare name. Commas
    // inside a cell are written as blanks, the log's own format.
    Q_INVOKABLE bool exportCSV(QString path, QString fileName);

signals:
    void searchStarted();
    void searchFinished(QSet<QString> userList, QVector<QStringList> cameraList, QSet<QString> logList);

public slots:
    void processComplated(std::shared_ptr<std::vector<Vantora::Core::AuditLog>> auditLogs,
                          QSharedPointer<QVector<QVector<QVariant>>> data, QSharedPointer<QVector<int>> dateTimeDescIndex,
                          QSharedPointer<QVector<int>> userDescIndex, QSharedPointer<QVector<int>> cameraDescIndex,
                          QSharedPointer<QVector<int>> eventDescIndex, QSet<QString> userList,
                          QVector<QStringList> cameraList, QSet<QString> logTypeList,
                          QSharedPointer<QVector<int>> recordIndex);

protected:
    bool hasFilter() const override;
    void clearFilters() override;
    bool acceptsRow(int dataRowNumber) const override;
    bool hasRecords() const override;
    void clearRecords() override;
    Order orderOfColumn(int column) const override;

private:
    struct ChannelEntry {
        enum Kind { Service, Device, Channel } kind;
        std::string deviceID; // the device's id, or the channel's device for a channel
        std::string channelID;
    };

    void onReply(std::uint64_t search, const QCoreServiceReplyPtr& reply);
    const Vantora::Core::AuditLog& recordOf(int row) const;
    bool containsUserFilter(int row) const;
    bool containsChannelFilter(int row) const;
    bool containsEventFilter(int row) const;
    bool containsDescriptionFilter(int row) const;

    AuditLogThread m_thread;
    AuditLogThread::AuditLogs m_auditLogs;
    // The records of the latest search handed to the thread: its result alone is shown.
    AuditLogThread::AuditLogs m_handedOver;
    // For each row of `m_data`, the index of its record in `m_auditLogs`.
    Order m_recordIndex;
    Order m_eventDescIndex;
    QStringList m_userFilter;
    QVector<ChannelEntry> m_channelFilter;
    QStringList m_logTypeFilter;
    QString m_descriptionFilter;
    // Whether Qt's default debug output is on, taken once per filter step: the row tests
    // write a line per entry only then.
    bool m_debugRows = false;
};
