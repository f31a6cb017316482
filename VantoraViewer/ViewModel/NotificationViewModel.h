#pragma once

// The process's system-alarm notifications for the bell of every window's header: each
// device record the service puts on the system alarm panel becomes one row, announced so
// that the header can show a short tooltip. The list has no maximum: the oldest stays first.
#include "Model/EventListModel.h"

#include "QCoreServiceEvent.h"

#include <QObject>
#include <QString>

class NotificationViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(EventListModel* eventListModel READ eventListModel NOTIFY eventListModelChangedEvent)
public:
    // Made on first use (the first window), kept until the process ends.
    static NotificationViewModel* getInstance();

    explicit NotificationViewModel(QObject* parent = nullptr);
    ~NotificationViewModel() override;

    EventListModel* eventListModel() const { return m_eventListModel; }
    // Empties the list; the window manager calls it on logout.
    void clear();

    // What the pop-up shows for an event type name: its translation for the known system
    // events, the plain name for any other.
    Q_INVOKABLE QString alarmTitle(const QString& alarmType) const;
    Q_INVOKABLE QString alarmMessage(const QString& alarmType) const;

signals:
    void eventListModelChangedEvent(EventListModel* arg);
    void newSystemAlarmReceived(QString sourceName, QString alarmType);

private slots:
    void onCoreServiceEvent(QCoreServiceEventPtr event);

private:
    EventListModel* m_eventListModel;
};
