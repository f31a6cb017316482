#pragma once

// Turns the records of one system log search, off the GUI thread, into the table's display
// rows (date and time, device name, event type, one fixed description per type), its three
// orders, the devices and the event types of the result. Only the newest input waiting is
// converted; each result carries back the record list of its hand-over, so the receiver can
// tell which search it answers.
#include "LogRecords.h"
#include "ServiceRequests.h"
#include "ViewModel/EventLog/EventLogThread.h"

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

class SystemLogThread : public QThread {
    Q_OBJECT
public:
    using EventLogs = EventLogThread::EventLogs;
    using DeletedDevices = EventLogThread::DeletedDevices;
    using Rows = EventLogThread::Rows;
    using Order = EventLogThread::Order;

    explicit SystemLogThread(QObject* parent = nullptr);
    // Waits for a pass under way; nothing is converted after it.
    ~SystemLogThread() override;

    // Replaces any input not yet taken; called on the GUI thread.
    void process(DeletedDevices deletedDevices, EventLogs logs);

    QString GetDeletedDeviceName(const std::string& deviceId) const;
    QString GetDeletedChannelName(const std::string& deviceId, const std::string& channelId) const;
    static QString getEventName(const std::string& eventType);
    // The fixed text of the type filled from one source parameter; empty when that is missing.
    static QString getDescription(const std::string& eventType, const Vantora::Core::EventLog::Parameters& parameters);

signals:
    // Spelled out: a queued call finds each argument's meta type by the name written here.
    void processCompleted(std::shared_ptr<std::vector<Vantora::Core::EventLog>> eventLogs,
                          QSharedPointer<QVector<QVector<QVariant>>> data, QSharedPointer<QVector<int>> dateTimeDescIndex,
                          QSharedPointer<QVector<int>> cameraDescIndex, QSharedPointer<QVector<int>> eventDescIndex,
                          QVector<QStringList> cameraList, QSet<QString> eventList);

protected:
    void run() override;

private:
    void convert(const EventLogs& logs);

    // Standard primitives rather than Qt's, so that ThreadSanitizer sees the hand-over.
    std::mutex m_mutex;
    std::condition_variable m_wakeUp;
    bool m_restart = false;
    bool m_abort = false;
    EventLogs m_pending;
    DeletedDevices m_pendingDeletedDevices;
    QPointer<QCoreServiceDatabase> m_pendingDb;

    // The worker's own copies for the pass under way.
    DeletedDevices m_deletedDevices;
    QPointer<QCoreServiceDatabase> m_db;
};
