/*
 * Goes over the service's records once and builds three things side by side: a display row per
 * record, the distinct device and channel pairs, and the set of event types. Display row n belongs
 * to record n of the input, and the three orders are lists of such row numbers, so the receiver
 * can get from any sorted position back to its record. The input list is only read and is passed
 * on with the result.
 */
#include "EventLogThread.h"

#include "ViewModel/EventLog/EventTypeNames.h"

#include "QCoreServiceDatabase.h"
#include "QLocaleManager.h"

#include "ChannelKey.h"
#include "Logging.h"

#include <QCoreApplication>
#include <QMetaType>

#include <numeric>

namespace {
constexpr const char* kTag = "[EventLogThread] ";

QString fromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

} // namespace

EventLogThread::EventLogThread(QObject* parent) : LogPassThread(parent) {}

// stop() has to run here, while the object is still an EventLogThread: a pass under way may be
// inside convert, which is a virtual method of this class.
EventLogThread::~EventLogThread() { stop(); }

void EventLogThread::registerQml() {
    qRegisterMetaType<EventLogs>("std::shared_ptr<std::vector<Vantora::Core::EventLog>>");
    qRegisterMetaType<Rows>("QSharedPointer<QVector<QVector<QVariant>>>");
    qRegisterMetaType<Order>("QSharedPointer<QVector<int>>");
    qRegisterMetaType<QVector<QStringList>>("QVector<QStringList>");
    qRegisterMetaType<QSet<QString>>("QSet<QString>");
}

void EventLogThread::convert(const EventLogs& eventLogs) {
    // One snapshot for the whole pass: a language switch meanwhile shows in the next one.
    const QLocaleManager::DateTimeSnapshot dates = QLocaleManager::Instance()->dateTimeSnapshot();
    Rows data(new QVector<QVector<QVariant>>());
    data->reserve(static_cast<int>(eventLogs->size()));
    QVector<QStringList> cameraList;
    QSet<QString> eventList;
    QSet<QString> keys;
    Vantora::Device::Device::Channel channel;
    for (const Vantora::Core::EventLog& record : *eventLogs) {
        const QString deviceID = fromUtf8(record.deviceID);
        const QString channelID = fromUtf8(record.channelID);
        const QString deletedDevice = GetDeletedDeviceName(record.deviceID);
        const QString deletedChannel = GetDeletedChannelName(record.deviceID, record.channelID);
        const QString key = Vantora::Library::ChannelKey::join(deviceID, channelID);
        // Three records of device d1, channel c1 leave one entry in cameraList, at the place where
        // the first of them came up.
        if (!keys.contains(key)) {
            keys.insert(key);
            cameraList.append(QStringList{deviceID, channelID, deletedDevice, deletedChannel});
        }
        eventList.insert(fromUtf8(record.type));
        // `channel` is one object reused for all records, so its name is read only when this
        // lookup succeeded; otherwise it could still hold the name of an earlier record.
        const bool cached = m_db && m_db->FindChannel(record.deviceID, record.channelID, channel);
        // The cell order is fixed: descendingBy below sorts cells 1 and 2, and the view model's
        // description filter reads cell 3.
        data->append(QVector<QVariant>{dates.dateTimeFromMsec(record.serviceUtcTimeMsec),
                                       cached ? fromUtf8(channel.name) : deletedChannel,
                                       getEventName(record.type), getDescription(record.parameters)});
    }
    // The records come newest first, so the service's order is the date-and-time order.
    Order dateTimeDescIndex(new QVector<int>(data->size()));
    // Three records give 0, 1, 2. No date text is compared, as its alphabetical order need not
    // follow time.
    std::iota(dateTimeDescIndex->begin(), dateTimeDescIndex->end(), 0);
    Order cameraDescIndex = descendingBy(*data, 1);
    Order eventDescIndex = descendingBy(*data, 2);
    VLOG_DEBUG(kTag, "Emit processCompleted");
    emit processCompleted(eventLogs, data, dateTimeDescIndex, cameraDescIndex, eventDescIndex, cameraList, eventList);
}

QString EventLogThread::getEventName(const std::string& type) { return EventTypeNames::displayName(type); }

// Source parameters come before data parameters, so a source Channel of 1 and a data State of true
// give "Channel=1 , State=true". Without parameters the text is empty.
QString EventLogThread::getDescription(const Vantora::Core::EventLog::Parameters& parameters) {
    QStringList parts;
    for (const auto& [name, value] : parameters.sourceParameters) {
        parts.append(fromUtf8(name) + "=" + fromUtf8(value));
    }
    for (const auto& [name, value] : parameters.dataParameters) {
        parts.append(fromUtf8(name) + "=" + fromUtf8(value));
    }
    return parts.join(QStringLiteral(" , "));
}
