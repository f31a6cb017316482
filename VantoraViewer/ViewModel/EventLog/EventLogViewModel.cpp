/*
 * A search passes through three stages: a numbered request to the service, a reply handed to the
 * conversion thread, and a slot that takes in the finished rows together with their records. Two
 * shared pointers keep the stages apart: m_handedOver is the list whose result is awaited,
 * m_eventLogs the list on display. Roles and filters look records up by row number, so the display
 * rows and m_eventLogs must come from the same hand-over. The filter criteria are held separately
 * and are tested one record at a time through acceptsRow.
 */
#include "EventLogViewModel.h"

#include "ViewModel/Log/LogCsvWriter.h"

#include "QCoreServiceManager.h"
#include "ServiceRequests.h"

#include "ChannelKey.h"
#include "Logging.h"

namespace {
constexpr const char* kTag = "[EventLogViewModel] ";

QString fromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

} // namespace

EventLogViewModel::EventLogViewModel(QObject* parent) : LogTableModel(4, parent) {
    connect(&m_thread, &EventLogThread::processCompleted, this, &EventLogViewModel::processComplated);
}

EventLogViewModel::~EventLogViewModel() {
    // The thread's destructor waits for a pass under way; its queued result then has no receiver.
    disconnect(&m_thread, nullptr, this, nullptr);
}

QHash<int, QByteArray> EventLogViewModel::roleNames() const {
    QHash<int, QByteArray> names = LogTableModel::roleNames();
    names.insert(EventImageRole, "EventImageRole");
    names.insert(deviceIdRole, "deviceIdRole");
    names.insert(channelIdRole, "channelIdRole");
    names.insert(serviceTimeRole, "serviceTimeRole");
    names.insert(deviceTimeRole, "deviceTimeRole");
    return names;
}

// The range test needs EventImageRole to deviceTimeRole to stay contiguous. A new role placed
// between them also needs its own case below, since the default branch answers with the device
// time.
QVariant EventLogViewModel::data(const QModelIndex& index, int role) const {
    if (role < EventImageRole || role > deviceTimeRole) {
        return baseData(index, role);
    }
    // The view's row is a position in the sorted and filtered table, while the records keep the
    // service's order. If position 0 shows record 7, the roles must read record 7.
    const int row = dataRow(index.row());
    const bool known = m_eventLogs && row >= 0 && static_cast<std::size_t>(row) < m_eventLogs->size();
    if (!known) {
        // Without a record, the time roles still give a qint64 and the others a string, so a
        // delegate gets the same type as for a known row.
        return role == serviceTimeRole || role == deviceTimeRole ? QVariant(qint64(0)) : QVariant(QString());
    }
    const Vantora::Core::EventLog& record = (*m_eventLogs)[static_cast<std::size_t>(row)];
    switch (role) {
    case EventImageRole:
        return fromUtf8(record.type);
    case deviceIdRole:
        return fromUtf8(record.deviceID);
    case channelIdRole:
        return fromUtf8(record.channelID);
    case serviceTimeRole:
        return qint64(record.serviceUtcTimeMsec);
    default:
        return qint64(record.deviceUtcTimeMsec);
    }
}

void EventLogViewModel::search(const QDateTime& from, const QDateTime& to, const bool& allChannel,
                               QStringList channels, const bool& allEvent, QStringList events) {
    emit searchStarted();
    // The number travels in the reply callback, so an answer can be matched to the search that
    // asked for it even when a newer one has begun.
    const std::uint64_t number = beginSearch();
    VLOG_DEBUG(kTag, "start Search");

    auto request = std::make_shared<Vantora::Core::GetEventLogRequest>();
    // Both limits are sent as milliseconds since the epoch in UTC, whatever time zone the given
    // QDateTime values use.
    request->from = from.toMSecsSinceEpoch();
    request->to = to.toMSecsSinceEpoch();
    request->allChannel = allChannel;
    for (const QString& entry : channels) {
        const Vantora::Library::ChannelKey channel = Vantora::Library::ChannelKey::parse(entry);
        if (channel.isValid()) {
            request->channels.emplace_back(channel.deviceID(), channel.channelID());
        } else {
            VLOG_INFO(kTag, "GetEventLog, channel entry without device and channel skipped: {}", entry.toStdString());
        }
    }
    request->allEvent = allEvent;
    for (const QString& event : events) {
        request->events.push_back(event.toStdString());
    }
    QCoreServiceManager::Instance()->RequestToCoreService(
        &Vantora::Core::ICoreService::GetEventLog, this, request,
        [this, number](const QCoreServiceReplyPtr& reply) { onReply(number, reply); });
}

// Only NoResult finishes the search here, with empty lists. For records that went to the thread,
// searchFinished is left to processComplated, once the rows are ready.
void EventLogViewModel::onReply(std::uint64_t search, const QCoreServiceReplyPtr& reply) {
    using Response = Vantora::Core::GetEventLogResponse;
    const ReplyStep step = handOverReply<Response>(search, reply, "GetEventLog", "eventlog", &Response::eventLogs,
                                                   m_thread, m_handedOver);
    if (step == ReplyStep::NoResult) {
        emit searchFinished({}, {});
    }
}

void EventLogViewModel::processComplated(EventLogThread::EventLogs eventLogs, EventLogThread::Rows data,
                                         EventLogThread::Order dateTimeDescIndex,
                                         EventLogThread::Order cameraDescIndex, EventLogThread::Order eventDescIndex,
                                         QVector<QStringList> cameraList, QSet<QString> eventList) {
    VLOG_DEBUG(kTag, "processComplated");
    // A result that is turned down changes nothing: the table stays as it is and no searchFinished
    // goes out for it.
    if (!takeLatestResult(eventLogs, m_handedOver)) {
        return;
    }
    // The records are replaced before the rows are shown. Roles and filters index m_eventLogs by
    // row number, so new rows over the former list would be paired with the wrong events or run
    // past its end.
    m_eventLogs = eventLogs;
    showResult(data, dateTimeDescIndex, cameraDescIndex, eventDescIndex, static_cast<int>(eventLogs->size()));
    // Sent last, so that a handler already finds the new rows in the table.
    emit searchFinished(cameraList, eventList);
}

// Replaces all three criteria together and then has the table worked out anew. An empty criterion
// restricts nothing, so calling this with two empty lists and an empty text shows every record
// again.
void EventLogViewModel::filter(const QStringList& channels, const QStringList& events, const QString& description) {
    m_channelFilter.clear();
    for (const QString& entry : channels) {
        const Vantora::Library::ChannelKey channel = Vantora::Library::ChannelKey::parse(entry);
        if (channel.isValid()) {
            m_channelFilter.append({channel.deviceId(), channel.channelId()});
        }
    }
    m_eventFilter = events;
    m_descriptionFilter = description;
    sortFilter();
}

bool EventLogViewModel::hasFilter() const {
    return !m_channelFilter.isEmpty() || !m_eventFilter.isEmpty() || !m_descriptionFilter.isEmpty();
}

void EventLogViewModel::clearFilters() {
    m_channelFilter.clear();
    m_eventFilter.clear();
    m_descriptionFilter.clear();
}

// Gives up only this table's share of the lists; a pass still under way keeps its own. With
// m_handedOver empty, that pass has no awaited list left to match.
void EventLogViewModel::clearRecords() {
    m_eventLogs.reset();
    m_handedOver.reset();
}

// The three criteria must all hold, while within the channels or the events one match is enough.
// With channels (d1, c1) and (d1, c2) and the event "MotionDetection", motion on either channel
// passes and "Tampering" on c1 does not. `row` is a record number, not a view position, and must
// lie within m_eventLogs, because the tests below index it unchecked.
bool EventLogViewModel::acceptsRow(int row) const {
    return containsChannelFilter(row) && containsEventFilter(row) && containsDescriptionFilter(row);
}

bool EventLogViewModel::containsChannelFilter(int row) const {
    if (m_channelFilter.isEmpty()) {
        return true;
    }
    const Vantora::Core::EventLog& record = (*m_eventLogs)[static_cast<std::size_t>(row)];
    const QString deviceID = fromUtf8(record.deviceID);
    const QString channelID = fromUtf8(record.channelID);
    for (const auto& entry : m_channelFilter) {
        if (entry.first == deviceID && entry.second == channelID) {
            return true;
        }
    }
    return false;
}

// Compares the service's type key, not the translated name on display, and only as a whole:
// "Videoloss" does not select records of type "Videoloss.Start".
bool EventLogViewModel::containsEventFilter(int row) const {
    if (m_eventFilter.isEmpty()) {
        return true;
    }
    return m_eventFilter.contains(fromUtf8((*m_eventLogs)[static_cast<std::size_t>(row)].type));
}

// Searches the text the table shows, anywhere in it and without regard to case: "state" finds
// "State=true".
bool EventLogViewModel::containsDescriptionFilter(int row) const {
    if (m_descriptionFilter.isEmpty()) {
        return true;
    }
    return cellText(row, 3).toString().contains(m_descriptionFilter, Qt::CaseInsensitive);
}

bool EventLogViewModel::exportCSV(QString path, QString fileName) {
    return LogCsvWriter::write(path, fileName, {"Date&Time", "Device Name", "Event Type", "Decsription"}, *this);
}
