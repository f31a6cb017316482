/*
 * Runs a system log search and filters its result. search() sends the time range, devices and
 * event types; onReply() passes the records to the conversion thread; processComplated() takes the
 * converted rows and announces the devices and event types found. Row n of the data is made from
 * record n, so the row tests index m_eventLogs directly, and rows and records must be replaced
 * together.
 */
#include "SystemLogViewModel.h"

#include "ViewModel/Log/LogCsvWriter.h"

#include "QCoreServiceManager.h"
#include "ServiceRequests.h"

#include "Logging.h"

namespace {
constexpr const char* kTag = "[SystemLogViewModel] ";

QString fromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

std::string toUtf8(const QString& text) {
    // The byte array needs a name of its own: the pointer is read while the string copies from it.
    // Passing the size keeps embedded null characters.
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

// The four columns are date and time, device name, event type and description; the description
// filter relies on the last being column 3.
SystemLogViewModel::SystemLogViewModel(QObject* parent) : LogTableModel(4, parent) {
    connect(&m_thread, &SystemLogThread::processCompleted, this, &SystemLogViewModel::processComplated);
}

SystemLogViewModel::~SystemLogViewModel() {
    // The thread's destructor waits for a pass under way; its queued result then has no receiver.
    disconnect(&m_thread, nullptr, this, nullptr);
}

QVariant SystemLogViewModel::data(const QModelIndex& index, int role) const { return baseData(index, role); }

void SystemLogViewModel::search(const QDateTime& from, const QDateTime& to, const bool& allChannel,
                                QStringList channels, const bool& allEvent, QStringList events) {
    emit searchStarted();
    // The callback keeps this number by value, so onReply() can tell which search a reply belongs
    // to, however late it comes.
    const std::uint64_t number = beginSearch();
    VLOG_DEBUG(kTag, "start SystemLog Search");

    auto request = std::make_shared<Vantora::Core::GetSystemLogRequest>();
    request->from = from.toMSecsSinceEpoch();
    request->to = to.toMSecsSinceEpoch();
    request->allDevice = allChannel;
    // `channels` holds device ids, not channel ids. Both lists are sent even when the matching
    // "all" flag is set.
    for (const QString& deviceID : channels) {
        request->deviceIDs.push_back(toUtf8(deviceID));
    }
    request->allEvent = allEvent;
    for (const QString& event : events) {
        request->events.push_back(toUtf8(event));
    }
    QCoreServiceManager::Instance()->RequestToCoreService(
        &Vantora::Core::ICoreService::GetSystemLog, this, request,
        [this, number](const QCoreServiceReplyPtr& reply) { onReply(number, reply); });
}

void SystemLogViewModel::onReply(std::uint64_t search, const QCoreServiceReplyPtr& reply) {
    using Response = Vantora::Core::GetSystemLogResponse;
    const ReplyStep step = handOverReply<Response>(search, reply, "GetSystemLog", "systemlog", &Response::systemLogs,
                                                   m_thread, m_handedOver);
    // No converted result is awaited in this case, so the end of the search is signalled here with
    // empty lists.
    if (step == ReplyStep::NoResult) {
        emit searchFinished({}, {});
    }
}

void SystemLogViewModel::processComplated(SystemLogThread::EventLogs eventLogs, SystemLogThread::Rows data,
                                          SystemLogThread::Order dateTimeDescIndex,
                                          SystemLogThread::Order cameraDescIndex, SystemLogThread::Order eventDescIndex,
                                          QVector<QStringList> cameraList, QSet<QString> eventList) {
    // This line runs before the result is checked, hence the null tests on both pointers.
    VLOG_DEBUG(kTag, "System Event processComplated, logs({}),data({})", eventLogs ? eventLogs->size() : 0,
               data ? data->size() : 0);
    // A refused result leaves the stored records alone and sends no searchFinished.
    if (!takeLatestResult(eventLogs, m_handedOver)) {
        return;
    }
    // The records are replaced before the rows are shown, because the row tests look up the record
    // under the row's number.
    m_eventLogs = eventLogs;
    showResult(data, dateTimeDescIndex, cameraDescIndex, eventDescIndex, static_cast<int>(eventLogs->size()));
    emit searchFinished(cameraList, eventList);
}

void SystemLogViewModel::filter(const QStringList& channels, const QStringList& events, const QString& description) {
    m_channelFilter = channels;
    m_eventFilter = events;
    m_descriptionFilter = description;
    // The filter tree shows the four disconnect reasons as the one service-disconnect leaf.
    for (const QString& event : events) {
        // The loop walks `events` and appends to m_eventFilter, so the list being walked does not
        // change. A choice of the service disconnect and "AlarmInput" grows from two entries to
        // five.
        if (event == QLatin1String("SystemEvent.CoreService.DeviceDisconnectedByService")) {
            m_eventFilter << QStringLiteral("SystemEvent.CoreService.DeviceDisconnectedWithRestriction")
                          << QStringLiteral("SystemEvent.CoreService.DeviceDisconnectedWithError")
                          << QStringLiteral("SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized");
        }
    }
    sortFilter();
}

bool SystemLogViewModel::hasFilter() const {
    return !m_channelFilter.isEmpty() || !m_eventFilter.isEmpty() || !m_descriptionFilter.isEmpty();
}

void SystemLogViewModel::clearFilters() {
    m_channelFilter.clear();
    m_eventFilter.clear();
    m_descriptionFilter.clear();
}

// With m_handedOver gone as well, a pass still running no longer finds its record list there.
void SystemLogViewModel::clearRecords() {
    m_eventLogs.reset();
    m_handedOver.reset();
}

// A row must pass all three tests, but one matching entry in a list is enough for its test; an
// empty criterion lets every row through.
bool SystemLogViewModel::acceptsRow(int row) const {
    return containsChannelFilter(row) && containsEventFilter(row) && containsDescriptionFilter(row);
}

bool SystemLogViewModel::containsChannelFilter(int row) const {
    if (m_channelFilter.isEmpty()) {
        return true;
    }
    // The id is compared and not the name shown in column 1, so two devices of the same name stay
    // apart. `row` is the number in the unfiltered data and must lie within m_eventLogs.
    return m_channelFilter.contains(fromUtf8((*m_eventLogs)[static_cast<std::size_t>(row)].deviceID));
}

bool SystemLogViewModel::containsEventFilter(int row) const {
    if (m_eventFilter.isEmpty()) {
        return true;
    }
    // The raw type is compared, so the filter works the same in every display language.
    return m_eventFilter.contains(fromUtf8((*m_eventLogs)[static_cast<std::size_t>(row)].type));
}

bool SystemLogViewModel::containsDescriptionFilter(int row) const {
    if (m_descriptionFilter.isEmpty()) {
        return true;
    }
    // Types without a description have an empty cell, so any filter text excludes their rows.
    return cellText(row, 3).toString().contains(m_descriptionFilter, Qt::CaseInsensitive);
}

bool SystemLogViewModel::exportCSV(QString path, QString fileName) {
    // The model itself is passed, so the writer gets the cells with their commas, unlike in the
    // audit log's export.
    return LogCsvWriter::write(path, fileName, {"Date&Time", "Device Name", "Event Type", "Decsription"}, *this);
}
