#pragma once

// Turns the records of one event log search, off the GUI thread, into the table's display
// rows, its three orders, the channels and the event types of the result. Only the newest
// input waiting is converted; each result belongs to one whole hand-over, whose record list
// it carries back, so the receiver can tell which hand-over it answers.
#include "LogRecords.h"
#include "ServiceRequests.h"
#include "ViewModel/Log/LogPassThread.h"
#include "ViewModel/Log/LogTableModel.h"

#include <QSet>
#include <QSharedPointer>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>
#include <string>
#include <vector>

class EventLogThread : public LogPassThread<Vantora::Core::EventLog> {
    Q_OBJECT
public:
    using EventLogs = Records;

    explicit EventLogThread(QObject* parent = nullptr);
    // Waits for a pass under way; nothing is converted after it.
    ~EventLogThread() override;

    // The meta types the result carries across threads; once, before the application object.
    static void registerQml();

    static QString getEventName(const std::string& type);
    static QString getDescription(const Vantora::Core::EventLog::Parameters& parameters);

signals:
    // Spelled out: a queued call finds each argument's meta type by the name written here.
    void processCompleted(std::shared_ptr<std::vector<Vantora::Core::EventLog>> eventLogs,
                          QSharedPointer<QVector<QVector<QVariant>>> data, QSharedPointer<QVector<int>> dateTimeDescIndex,
                          QSharedPointer<QVector<int>> cameraDescIndex, QSharedPointer<QVector<int>> eventDescIndex,
                          QVector<QStringList> cameraList, QSet<QString> eventList);

private:
    void convert(const EventLogs& eventLogs) override;
};

Q_DECLARE_METATYPE(EventLogThread::EventLogs)
