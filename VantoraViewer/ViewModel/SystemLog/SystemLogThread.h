#pragma once

// Turns the records of one system log search, off the GUI thread, into the table's display
// rows (date and time, device name, event type, one fixed description per type), its three
// orders, the devices and the event types of the result. Only the newest input waiting is
// converted; each result carries back the record list of its hand-over, so the receiver can
// tell which search it answers.
#include "LogRecords.h"
#include "ServiceRequests.h"
#include "ViewModel/EventLog/EventLogThread.h"

#include <QSet>
#include <QSharedPointer>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <map>
#include <memory>
#include <string>
#include <vector>

class SystemLogThread : public LogPassThread<Vantora::Core::EventLog> {
    Q_OBJECT
public:
    using EventLogs = EventLogThread::EventLogs;

    explicit SystemLogThread(QObject* parent = nullptr);
    // Waits for a pass under way; nothing is converted after it.
    ~SystemLogThread() override;

    static QString getEventName(const std::string& eventType);
    // The fixed text of the type filled from one source parameter; empty when that is missing.
    static QString getDescription(const std::string& eventType, const Vantora::Core::EventLog::Parameters& parameters);

signals:
    // Spelled out: a queued call finds each argument's meta type by the name written here.
    void processCompleted(std::shared_ptr<std::vector<Vantora::Core::EventLog>> eventLogs,
                          QSharedPointer<QVector<QVector<QVariant>>> data, QSharedPointer<QVector<int>> dateTimeDescIndex,
                          QSharedPointer<QVector<int>> cameraDescIndex, QSharedPointer<QVector<int>> eventDescIndex,
                          QVector<QStringList> cameraList, QSet<QString> eventList);

private:
    void convert(const EventLogs& logs) override;
};
