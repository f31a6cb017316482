#pragma once

// Turns the records of one event log search, off the GUI thread, into the table's display
// rows, its three orders, the channels and the event types of the result. Only the newest
// input waiting is converted; each result belongs to one whole hand-over, whose record list
// it carries back, so the receiver can tell which hand-over it answers.
#include "LogRecords.h"
#include "ServiceRequests.h"
#include "ViewModel/Log/LogTableModel.h"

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

class EventLogThread : public QThread {
    Q_OBJECT
public:
    using EventLogs = std::shared_ptr<std::vector<Vantora::Core::EventLog>>;
    using DeletedDevices = std::shared_ptr<std::map<std::string, Vantora::Core::DeletedDevice>>;
    using Rows = QSharedPointer<QVector<QVector<QVariant>>>;
    using Order = QSharedPointer<QVector<int>>;

    explicit EventLogThread(QObject* parent = nullptr);
    // Waits for a pass under way; nothing is converted after it.
    ~EventLogThread() override;

    // Replaces any input not yet taken; called on the GUI thread.
    void process(DeletedDevices deletedDevices, EventLogs eventLogs);

    // The meta types the result carries across threads; once, before the application object.
    static void registerQml();

    QString GetDeletedDeviceName(const std::string& deviceID) const;
    QString GetDeletedChannelName(const std::string& deviceID, const std::string& channelID) const;
    static QString getEventName(const std::string& type);
    static QString getDescription(const Vantora::Core::EventLog::Parameters& parameters);

signals:
    // Spelled out: a queued call finds each argument's meta type by the name written here.
    void processCompleted(std::shared_ptr<std::vector<Vantora::Core::EventLog>> eventLogs,
                          QSharedPointer<QVector<QVector<QVariant>>> data, QSharedPointer<QVector<int>> dateTimeDescIndex,
                          QSharedPointer<QVector<int>> cameraDescIndex, QSharedPointer<QVector<int>> eventDescIndex,
                          QVector<QStringList> cameraList, QSet<QString> eventList);

protected:
    void run() override;

private:
    void convert(const EventLogs& eventLogs);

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

Q_DECLARE_METATYPE(EventLogThread::EventLogs)
