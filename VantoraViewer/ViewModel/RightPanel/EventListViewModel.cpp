/*
 * Turns service events into rows of a list shared by the whole process. Logged events and priority
 * alarms both end in insertRow(), which looks up the channel and drops the event if the channel is
 * not cached; the two differ in the text, the time and the priority flag they pass. Channel events
 * rename rows that exist already. The row limit and the test flag are read from the settings in
 * the constructor, before the first event can arrive.
 */
#include "EventListViewModel.h"

#include "ChannelKey.h"
#include "Logging.h"
#include "Model/EventModel.h"
#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "QLocalSettings.h"
#include "QLocaleManager.h"
#include "ServiceEvents.h"

#include <QDateTime>

namespace {

constexpr const char* kPrefix = "";

// Rows are stored and later found for renaming by this joined key, so both sides must build it
// here.
QString sourceIdOf(const std::string& deviceId, const std::string& channelId) {
    return QString::fromStdString(Vantora::Library::ChannelKey::join(deviceId, channelId));
}

} // namespace

// The first call decides two things for good: the settings are read then, and the object belongs
// to the calling thread, where its queued slot will run. That call must therefore come from the
// GUI thread, once the settings are available.
EventListViewModel* EventListViewModel::getInstance() {
    static EventListViewModel instance;
    return &instance;
}

EventListViewModel::EventListViewModel(QObject* parent)
    : QObject(parent),
      m_eventListModel(new EventListModel(this)),
      m_eventListFilterProxyModel(new EventListFilterProxyModel(this)) {
    int maxEventCount = kDefaultMaxEventCount;
    // Without settings the test flag stays false and the default row limit holds.
    if (QLocalSettings* settings = QCoreServiceManager::Instance()->Settings()) {
        m_eventTestVisible = settings->eventTestVisible();
        maxEventCount = settings->maxEventCount();
    }
    emit eventTestVisibleChanged(m_eventTestVisible);
    // At 0 the list would take priority alarms only, never an ordinary event: a setting of no
    // row count gets the default.
    if (maxEventCount < 1) {
        VLOG_INFO(kPrefix, "EventListViewModel MaxEventCount {} is not a row count, using {}", maxEventCount,
                  kDefaultMaxEventCount);
        maxEventCount = kDefaultMaxEventCount;
    }
    // Set before the event connection is made, so no row is inserted under another limit.
    m_eventListModel->setMaxEventCount(maxEventCount);
    m_eventListFilterProxyModel->setSourceModel(m_eventListModel);
    // Service events come on a service thread; the list changes on the GUI thread only.
    connect(QCoreServiceManager::Instance(), &QCoreServiceManager::coreServiceEventTriggered, this,
            &EventListViewModel::coreServiceEventTriggered, Qt::QueuedConnection);
}

EventListViewModel::~EventListViewModel() = default;

// The limit and the event connection stay, so new events fill the list again.
void EventListViewModel::clear() { m_eventListModel->removeAll(); }

void EventListViewModel::coreServiceEventTriggered(QCoreServiceEventPtr event) {
    if (!event || !event->eventData) {
        return;
    }
    using namespace Vantora::Core;
    // Other event types are ignored. The type ID vouches for the class each static_cast names.
    switch (event->eventData->EventTypeId()) {
    case ShowEventPanelEvent::TypeId:
        Event_ShowEvent(static_cast<const ShowEventPanelEvent&>(*event->eventData));
        break;
    case SaveChannelsEvent::TypeId:
        Event_SaveChannels(static_cast<const SaveChannelsEvent&>(*event->eventData));
        break;
    case PriorityAlarmEvent::TypeId:
        Event_PriorityAlarmEvent(static_cast<const PriorityAlarmEvent&>(*event->eventData));
        break;
    default: break;
    }
}

// The result of insertRow() is not used: an event of an unknown channel leaves no row and no log
// line here.
void EventListViewModel::Event_ShowEvent(const Vantora::Core::ShowEventPanelEvent& event) {
    const Vantora::Core::EventLog record = event.eventLog;
    // The service's time of receipt, not the device's stamp.
    insertRow(record.deviceID, record.channelID, QString::fromStdString(record.type), record.serviceUtcTimeMsec, false);
}

void EventListViewModel::Event_SaveChannels(const Vantora::Core::SaveChannelsEvent& event) {
    for (const auto& channel : event.channels) {
        m_eventListModel->applySaveChannels(sourceIdOf(channel.deviceID, channel.channelID),
                                            QString::fromStdString(channel.name));
    }
}

// The name of the event rule takes the place that an ordinary event gives to its type, and the
// time is that of the alarm.
void EventListViewModel::Event_PriorityAlarmEvent(const Vantora::Core::PriorityAlarmEvent& event) {
    insertRow(event.deviceID, event.channelID, QString::fromStdString(event.eventRuleName), event.alarmUtcTimeMsec,
              true);
}

void EventListViewModel::testPriorityAlarm() {
    QLocalSettings* settings = QCoreServiceManager::Instance()->Settings();
    if (settings == nullptr) {
        return;
    }
    const std::string deviceId = settings->eventTestDeviceId().toStdString();
    const std::string channelId = settings->eventTestChannelId().toStdString();
    // Takes the same path as a real alarm, stamped with the current time, so the test channel must
    // be cached too. If it isn't, the only sign is a debug line.
    if (!insertRow(deviceId, channelId, QStringLiteral("AlertAlarm"), QDateTime::currentMSecsSinceEpoch(), true)) {
        VLOG_DEBUG(kPrefix, "EventListViewModel::testPriorityAlarm() return - cannot find channel {} {}", deviceId,
                   channelId);
    }
}

bool EventListViewModel::insertRow(const std::string& deviceId, const std::string& channelId,
                                   const QString& alarmType, qint64 utcTimeMsec, bool isPriorityAlarm) {
    QCoreServiceDatabase* db = QCoreServiceManager::Instance()->DB();
    Vantora::Device::Device::Channel channel;
    // Checked before the row is created, so a false return leaves nothing to free.
    if (db == nullptr || !db->FindChannel(deviceId, channelId, channel)) {
        return false;
    }
    auto* item = new EventModel;
    item->setSourceId(sourceIdOf(deviceId, channelId));
    // The name is a snapshot; a later rename reaches the row through Event_SaveChannels().
    item->setSourceName(QString::fromStdString(channel.name));
    item->setAlarmType(alarmType);
    // The time is kept twice: as local text for display and, below, as the unchanged UTC
    // milliseconds.
    item->setOccurrenceTime(
        QLocaleManager::Instance()->getDateTime(QDateTime::fromMSecsSinceEpoch(utcTimeMsec).toLocalTime()));
    item->setUtcTime(utcTimeMsec);
    item->setIsPriorityAlarm(isPriorityAlarm);
    // The list owns the row from here on, also one it discards.
    m_eventListModel->insertFirst(item);
    // True means the row was handed over, not that it is still in the list. The item must not be
    // used after the hand-over, as the list may have discarded it.
    return true;
}
