#pragma once

// The right panel's event list, one for the whole process: every window's "Event" tab shows
// the same rows. Channel events the service logged and the priority alarms of event rules
// become rows; the unplayed alarms stay on top until the operator plays them.
#include "Model/EventListFilterProxyModel.h"
#include "Model/EventListModel.h"

#include "QCoreServiceEvent.h"

#include <QObject>
#include <QString>

namespace Vantora::Core {
class ShowEventPanelEvent;
class PriorityAlarmEvent;
class SaveChannelsEvent;
} // namespace Vantora::Core

class EventListViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(EventListModel* eventListModel READ eventListModel NOTIFY eventListModelChangedEvent)
    Q_PROPERTY(EventListFilterProxyModel* eventListFilterProxyModel READ eventListFilterProxyModel NOTIFY
                   eventListFilterProxyModelChangedEvent)
    Q_PROPERTY(bool eventTestVisible READ eventTestVisible NOTIFY eventTestVisibleChanged)
public:
    // The row limit when the local setting asks for none or a negative one.
    static constexpr int kDefaultMaxEventCount = 1000;

    // Made on first use (the first window), kept until the process ends.
    static EventListViewModel* getInstance();

    // Reads the local settings once: the row limit and the test flag hold until restart.
    explicit EventListViewModel(QObject* parent = nullptr);
    ~EventListViewModel() override;

    EventListModel* eventListModel() const { return m_eventListModel; }
    EventListFilterProxyModel* eventListFilterProxyModel() const { return m_eventListFilterProxyModel; }
    bool eventTestVisible() const { return m_eventTestVisible; }

    // Adds a priority alarm of the test channel named in the local settings, if it is cached.
    Q_INVOKABLE void testPriorityAlarm();
    // Empties the list; the window manager calls it on logout.
    Q_INVOKABLE void clear();

signals:
    void eventListModelChangedEvent(EventListModel* arg);
    void eventListFilterProxyModelChangedEvent(EventListFilterProxyModel* arg);
    void eventTestVisibleChanged(bool arg);

public slots:
    void coreServiceEventTriggered(QCoreServiceEventPtr event);

private:
    void Event_ShowEvent(const Vantora::Core::ShowEventPanelEvent& event);
    void Event_SaveChannels(const Vantora::Core::SaveChannelsEvent& event);
    void Event_PriorityAlarmEvent(const Vantora::Core::PriorityAlarmEvent& event);
    // Inserts a row for a cached channel; false (and nothing added) when it is not cached.
    bool insertRow(const std::string& deviceId, const std::string& channelId, const QString& alarmType,
                   qint64 utcTimeMsec, bool isPriorityAlarm);

    EventListModel* m_eventListModel;
    EventListFilterProxyModel* m_eventListFilterProxyModel;
    bool m_eventTestVisible = false;
};
