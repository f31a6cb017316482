/*
 * Carries an audit log search from the request to the filtered table. search() takes a number from
 * beginSearch() and sends the time range; the reply callback brings that number to onReply(),
 * which passes the records to the conversion thread; the thread's signal ends in
 * processComplated(), which stores the result and announces the lists for the filters. The row
 * tests read the display cells or, through m_recordIndex, the raw records, so rows, records and
 * index must come from the same result.
 */
#include "AuditLogViewModel.h"

#include "ViewerLogging.h"

#include "ViewModel/Log/LogCsvWriter.h"

#include "QCoreServiceManager.h"
#include "ServiceRequests.h"

#include "ChannelKey.h"
#include "Logging.h"

#include <QDebug>
#include <QIdentityProxyModel>
#include <QLoggingCategory>

namespace {
constexpr const char* kTag = "[AuditLogViewModel] ";

QString fromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

bool defaultDebugOn() {
    const QLoggingCategory* category = QLoggingCategory::defaultCategory();
    return category && category->isDebugEnabled();
}

// The table as the audit log's CSV shows it: every comma of a cell a blank.
class CommaBlankedView : public QIdentityProxyModel {
public:
    // The view does not own its source, which must outlive it.
    explicit CommaBlankedView(QAbstractItemModel* source) { setSourceModel(source); }

    // Only the display text changes: "Door 1, Hall" becomes "Door 1  Hall", with two blanks, as
    // the one after the comma stays. Other roles pass through with their own type.
    QVariant data(const QModelIndex& index, int role) const override {
        const QVariant value = QIdentityProxyModel::data(index, role);
        return role == Qt::DisplayRole ? QVariant(value.toString().replace(',', ' ')) : value;
    }
};

} // namespace

// The five columns follow the CSV header in exportCSV(): 1 is the user, 3 the log type and 4 the
// description wherever a column number appears below.
AuditLogViewModel::AuditLogViewModel(QObject* parent) : LogTableModel(5, parent) {
    connect(&m_thread, &AuditLogThread::processCompleted, this, &AuditLogViewModel::processComplated);
}

AuditLogViewModel::~AuditLogViewModel() {
    // The thread's destructor waits for a pass under way; its queued result then has no receiver.
    disconnect(&m_thread, nullptr, this, nullptr);
}

QVariant AuditLogViewModel::data(const QModelIndex& index, int role) const {
    // An index kept from a longer table may point past the end: row 10 of a table now 10 rows long
    // gets an empty value and does not reach baseData().
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return QVariant();
    }
    return baseData(index, role);
}

void AuditLogViewModel::search(const QDateTime& from, const QDateTime& to) {
    emit searchStarted();
    // Captured by value in the callback, so a late reply still reports the number of its own
    // search and not that of a newer one.
    const std::uint64_t number = beginSearch();
    auto request = std::make_shared<Vantora::Core::GetAuditLogRequest>();
    // Milliseconds since the epoch count in UTC, whatever zone the QDateTime is in: 1970-01-01
    // 01:00 at UTC+1 is sent as 0.
    request->from = from.toMSecsSinceEpoch();
    request->to = to.toMSecsSinceEpoch();
    QCoreServiceManager::Instance()->RequestToCoreService(
        &Vantora::Core::ICoreService::GetAuditLog, this, request,
        [this, number](const QCoreServiceReplyPtr& reply) { onReply(number, reply); });
}

void AuditLogViewModel::onReply(std::uint64_t search, const QCoreServiceReplyPtr& reply) {
    using Response = Vantora::Core::GetAuditLogResponse;
    const ReplyStep step = handOverReply<Response>(search, reply, "GetAuditLog", "auditlog", &Response::auditLogs,
                                                   m_thread, m_handedOver);
    // In this case the end of the search is signalled here, with three empty lists. For any other
    // step the method stays silent, and processComplated() signals the end when it accepts a
    // result.
    if (step == ReplyStep::NoResult) {
        emit searchFinished({}, {}, {});
    }
}

void AuditLogViewModel::processComplated(AuditLogThread::AuditLogs auditLogs, AuditLogThread::Rows data,
                                         AuditLogThread::Order dateTimeDescIndex, AuditLogThread::Order userDescIndex,
                                         AuditLogThread::Order cameraDescIndex, AuditLogThread::Order eventDescIndex,
                                         QSet<QString> userList, QVector<QStringList> cameraList,
                                         QSet<QString> logTypeList, AuditLogThread::Order recordIndex) {
    VLOG_DEBUG(kTag, "Audit Log processComplated");
    // The record index counts as part of a usable result, because recordOf() reads every record
    // through it.
    if (!takeLatestResult(auditLogs, m_handedOver, static_cast<bool>(recordIndex))) {
        return;
    }
    // These members are set before showResult(), so that recordOf() and orderOfColumn() already
    // work on the new result when the rows change.
    m_auditLogs = auditLogs;
    m_recordIndex = recordIndex;
    m_eventDescIndex = eventDescIndex;
    showResult(data, dateTimeDescIndex, userDescIndex, cameraDescIndex, static_cast<int>(auditLogs->size()));
    emit searchFinished(userList, cameraList, logTypeList);
}

void AuditLogViewModel::filter(const QStringList& users, const QStringList& channels, const QStringList& logTypes,
                               const QString& description) {
    qCDebug(lcViewModel) << "AuditLogViewModel::filter - Users: " << users;
    qCDebug(lcViewModel) << "AuditLogViewModel::filter - channels: " << channels;
    qCDebug(lcViewModel) << "AuditLogViewModel::filter - logTypes: " << logTypes;
    qCDebug(lcViewModel) << "AuditLogViewModel::filter - Description: " << description;
    m_userFilter = users;
    m_channelFilter.clear();
    // Entries are sorted into kinds once here, so that the row tests only compare ids and need not
    // parse text for each row.
    for (const QString& entry : channels) {
        // Tested first, because the word would otherwise be taken for an id.
        if (entry == QLatin1String("Service")) {
            m_channelFilter.append({ChannelEntry::Service, {}, {}});
            continue;
        }
        const Vantora::Library::ChannelKey channel = Vantora::Library::ChannelKey::parse(entry);
        if (channel.isValid()) {
            m_channelFilter.append({ChannelEntry::Channel, channel.deviceID(), channel.channelID()});
        } else {
            // Text that is no channel key is taken whole as a device id: "dev1" gives {Device,
            // "dev1", ""}, while "dev1_2" gives {Channel, "dev1", "2"}. An unknown id is not
            // refused here; it simply matches no record.
            m_channelFilter.append({ChannelEntry::Device, entry.toStdString(), {}});
        }
    }
    m_logTypeFilter = logTypes;
    m_descriptionFilter = description;
    m_debugRows = defaultDebugOn();
    sortFilter();
}

bool AuditLogViewModel::hasFilter() const {
    return !m_userFilter.isEmpty() || !m_channelFilter.isEmpty() || !m_logTypeFilter.isEmpty() ||
           !m_descriptionFilter.isEmpty();
}

void AuditLogViewModel::clearFilters() {
    m_userFilter.clear();
    m_channelFilter.clear();
    m_logTypeFilter.clear();
    m_descriptionFilter.clear();
}

// The event order, the records and their index must all be present, since recordOf() dereferences
// the last two without a check of its own.
bool AuditLogViewModel::hasRecords() const {
    if (!m_eventDescIndex) {
        qCDebug(lcViewModel) << "m_eventDescIndex is null";
        return false;
    }
    if (!m_auditLogs || !m_recordIndex) {
        qCDebug(lcViewModel) << "m_auditLogs is null";
        return false;
    }
    return true;
}

// The index positions fit this one record list only, so they go together. Dropping m_handedOver
// too means that a pass still running no longer finds its record list there.
void AuditLogViewModel::clearRecords() {
    m_auditLogs.reset();
    m_handedOver.reset();
    m_recordIndex.reset();
    m_eventDescIndex.reset();
}

// The log type order is the one kept in this class; showResult() takes the other three. It is null
// while there is no result.
LogTableModel::Order AuditLogViewModel::orderOfColumn(int column) const {
    return column == 3 ? m_eventDescIndex : LogTableModel::orderOfColumn(column);
}

// `row` counts the unfiltered data rows, not the visible ones. With a record index of {2, 0, 1},
// row 0 belongs to record 2. The row must be in range and the pointers set.
const Vantora::Core::AuditLog& AuditLogViewModel::recordOf(int row) const {
    return (*m_auditLogs)[static_cast<std::size_t>(m_recordIndex->at(row))];
}

// The four criteria must all hold, while within one criterion a single matching entry is enough:
// users {"ann", "bob"} with one log type accept the rows of either user that have this type. An
// empty criterion accepts every row.
bool AuditLogViewModel::acceptsRow(int row) const {
    return containsUserFilter(row) && containsChannelFilter(row) && containsEventFilter(row) &&
           containsDescriptionFilter(row);
}

bool AuditLogViewModel::containsUserFilter(int row) const {
    if (m_userFilter.isEmpty()) {
        return true;
    }
    // The displayed name is compared, case included, so an entry must be spelled as the table
    // shows it; the service is found under its translated name.
    const QString user = cellText(row, 1).toString();
    for (const QString& entry : m_userFilter) {
        if (m_debugRows) {
            qCDebug(lcViewModel) << "m_auditLogs size : " << m_auditLogs->size() << ", index = " << row;
        }
        if (user == entry) {
            return true;
        }
    }
    return false;
}

bool AuditLogViewModel::containsChannelFilter(int row) const {
    if (m_channelFilter.isEmpty()) {
        return true;
    }
    // An item type of 0 matches the service entry and 1 a device entry. A device entry does not
    // take in the device's channels: a record with parent "dev1" and item "2" passes for the
    // channel entry {"dev1", "2"}, but not for the device entry "dev1".
    const Vantora::Core::AuditLog& record = recordOf(row);
    for (const ChannelEntry& entry : m_channelFilter) {
        switch (entry.kind) {
        case ChannelEntry::Service:
            if (record.itemType == 0) {
                return true;
            }
            break;
        case ChannelEntry::Device:
            if (record.itemType == 1 && record.itemID == entry.deviceID) {
                return true;
            }
            break;
        case ChannelEntry::Channel:
            if (record.parentID == entry.deviceID && record.itemID == entry.channelID) {
                return true;
            }
            break;
        }
    }
    return false;
}

bool AuditLogViewModel::containsEventFilter(int row) const {
    if (m_logTypeFilter.isEmpty()) {
        return true;
    }
    // The raw type of the record is compared, not the text of column 3, so the filter does not
    // depend on the display language.
    return m_logTypeFilter.contains(fromUtf8(recordOf(row).actionType));
}

bool AuditLogViewModel::containsDescriptionFilter(int row) const {
    if (m_descriptionFilter.isEmpty()) {
        return true;
    }
    // Any part of the text may match: "door" accepts "Front Door opened".
    return cellText(row, 4).toString().contains(m_descriptionFilter, Qt::CaseInsensitive);
}

bool AuditLogViewModel::exportCSV(QString path, QString fileName) {
    // The proxy sits on this model, so the file gets the rows the table exposes at this moment,
    // and the table's own cells keep their commas.
    const CommaBlankedView view(this);
    return LogCsvWriter::write(path, fileName, {"Date&Time", "User", "Device Name", "Log Type", "Decsription"}, view);
}
