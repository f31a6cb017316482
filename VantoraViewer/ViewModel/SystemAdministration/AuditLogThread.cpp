/*
 * Converts a list of audit records into table rows in one pass and emits the outcome as a single
 * signal. For each record, convert looks up a member function by action type; that function calls
 * beginRow for the first four cells and the filter collections, then decodes the JSON detail and
 * appends a translated description as the fifth cell. The date snapshot in m_dates is shared by
 * the converters and must be taken before the first of them runs. The sort orders are computed
 * after the last row is in place, since they hold row numbers.
 */
#include "AuditLogThread.h"

#include "AuditLogDetailReaders.h"

#include "QCoreServiceDatabase.h"

#include "ConstantTables.h"
#include "JsonArchiveReader.h"
#include "Logging.h"

#include <QCoreApplication>
#include <QMetaType>

#include <algorithm>
#include <numeric>
#include <utility>

namespace {
constexpr const char* kTag = "[AuditLogThread] ";
} // namespace

using Vantora::Core::AuditLog;
using Vantora::Library::JsonArchiveReader;
namespace AuditLogTypeNames = Vantora::Core::AuditLogTypeNames;

namespace {

// The length is passed explicitly, so the conversion does not stop at a zero byte inside the text.
QString fromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

// The key is the source text itself: when no translation is installed for it, Qt returns the key,
// so the user sees the English sentence. Changing a key's wording detaches it from its
// translation.
QString linguist(const char* key) { return QCoreApplication::translate("VantoraLinguist", key); }

// The three texts of a named operation, chosen by what was done to the item.
struct OperationTexts {
    // Callers fill these by position, so the order removed, added, updated must match each braced
    // list in the converters below.
    const char* removed;
    const char* added;
    const char* updated;
};

// Connect, Disconnect and Fail have no text of their own here and share the updated text with
// Updated.
QString operationText(Vantora::Core::AuditLogOperationType type, const OperationTexts& texts) {
    switch (type) {
    case Vantora::Core::Removed:
        return linguist(texts.removed);
    case Vantora::Core::Added:
        return linguist(texts.added);
    default:
        return linguist(texts.updated);
    }
}

// The detail is taken by value and doubles as the set of defaults: whatever `read` leaves
// untouched comes back as the caller passed it. convertDeviceStatus uses this to start from
// Connect instead of the struct's own Updated. `read` can be a plain reader function or a lambda,
// as long as it takes the reader and the detail.
template <typename Detail, typename Read>
Detail readDetail(const AuditLog& log, Detail detail, Read read) {
    JsonArchiveReader reader(log.actionDetail.c_str());
    read(reader, detail);
    return detail;
}

} // namespace

AuditLogThread::AuditLogThread(QObject* parent) : LogPassThread(parent) {}

// Stops the worker here and not in the base class, because by then m_dates and this class's
// convert override would already be gone while a pass could still be using them.
AuditLogThread::~AuditLogThread() { stop(); }

void AuditLogThread::registerQml() {
    // The string must match the signal's first parameter type letter for letter; Qt looks up the
    // argument of a queued call by that name, and the alias AuditLogs would not be found.
    qRegisterMetaType<AuditLogs>("std::shared_ptr<std::vector<Vantora::Core::AuditLog>>");
}

AuditLogThread::Converter AuditLogThread::converterOf(const std::string& actionType) {
    // Built once, on the first call. It holds the addresses of the name strings, not copies, so
    // those strings must outlive it. A new audit type needs an entry here as well as its
    // converter; without one its records give no row.
    static const std::pair<const std::string*, Converter> table[] = {
        {&AuditLogTypeNames::UserLogin, &AuditLogThread::convertLogIn},
        {&AuditLogTypeNames::BackupSettings, &AuditLogThread::convertBackupSettings},
        {&AuditLogTypeNames::RestoreSettings, &AuditLogThread::convertRestoreSettings},
        {&AuditLogTypeNames::InitializeSettings, &AuditLogThread::convertInitializeSettings},
        {&AuditLogTypeNames::LogSettings, &AuditLogThread::convertLogSettings},
        {&AuditLogTypeNames::UserSettings, &AuditLogThread::convertUserSettings},
        {&AuditLogTypeNames::UserGroupSettings, &AuditLogThread::convertUserGroupSettings},
        {&AuditLogTypeNames::EventRuleSettings, &AuditLogThread::convertEventRuleSettings},
        {&AuditLogTypeNames::ScheduleSettings, &AuditLogThread::convertScheduleSettings},
        {&AuditLogTypeNames::DeviceSettings, &AuditLogThread::convertDeviceSettings},
        {&AuditLogTypeNames::ChannelSettings, &AuditLogThread::convertChannelSettings},
        {&AuditLogTypeNames::DeviceStatus, &AuditLogThread::convertDeviceStatus},
        {&AuditLogTypeNames::PTZControl, &AuditLogThread::convertPTZControl},
        {&AuditLogTypeNames::WatchingLive, &AuditLogThread::convertWatchingLive},
        {&AuditLogTypeNames::WatchingPlayback, &AuditLogThread::convertWatchingPlayback},
        {&AuditLogTypeNames::ExportingVideo, &AuditLogThread::convertExportingVideo},
    };
    for (const auto& [name, converter] : table) {
        if (actionType == *name) {
            return converter;
        }
    }
    // Null is a normal answer, and convert tests for it before calling through the pointer.
    return nullptr;
}

// The list itself must not be null. An empty list still ends in the signal, with empty rows and
// orders, so the receiver gets an answer for that search too.
void AuditLogThread::convert(const AuditLogs& auditLogs) {
    // One snapshot for the whole pass: a language switch meanwhile shows in the next one.
    m_dates = QLocaleManager::Instance()->dateTimeSnapshot();
    Rows data(new QVector<QVector<QVariant>>());
    // The record count is an upper limit, as a known record gives one row and an unknown one gives
    // none.
    data->reserve(static_cast<int>(auditLogs->size()));
    Order recordIndex(new QVector<int>());
    recordIndex->reserve(static_cast<int>(auditLogs->size()));
    QSet<QString> userList;
    QSet<QString> logTypeList;
    QVector<QStringList> cameraList;
    // Lives for one pass only and keeps cameraList free of duplicates, which a vector cannot do by
    // itself.
    QSet<QString> keySet;
    QVector<QVector<QVariant>> row;
    for (std::size_t i = 0; i < auditLogs->size(); ++i) {
        const AuditLog& log = (*auditLogs)[i];
        const Converter converter = converterOf(log.actionType);
        if (!converter) {
            continue;
        }
        // The buffer is reused between records; without the clear, the cells moved out for the
        // previous record would be appended again as empty rows.
        row.clear();
        (this->*converter)(log, row, userList, logTypeList, cameraList, keySet);
        for (QVector<QVariant>& cells : row) {
            data->append(std::move(cells));
            // Added together with the row so that both lists stay the same length. With records of
            // types login, unknown and device status, the result is two rows and recordIndex holds
            // 0 and 2.
            recordIndex->append(static_cast<int>(i));
        }
    }
    // The records come newest first, so the service's order is the date-and-time order.
    Order dateTimeDescIndex(new QVector<int>(data->size()));
    // Fills in 0, 1, 2 and so on. These are row numbers, not record numbers: in the example of two
    // rows from three records, this order is 0, 1.
    std::iota(dateTimeDescIndex->begin(), dateTimeDescIndex->end(), 0);
    // Columns 1, 2 and 3 are the user, the item name and the translated type, as laid out at the
    // end of beginRow. Moving a cell there means changing these numbers.
    Order userDescIndex = descendingBy(*data, 1);
    Order cameraDescIndex = descendingBy(*data, 2);
    Order eventDescIndex = descendingBy(*data, 3);
    VLOG_DEBUG(kTag, "Emit processCompleted");
    emit processCompleted(auditLogs, data, dateTimeDescIndex, userDescIndex, cameraDescIndex, eventDescIndex, userList,
                          cameraList, logTypeList, recordIndex);
}

// Every converter calls this before adding its description, because the cells are positional. The
// scope decides how the record's IDs are understood: ignored for Service, itemID as the device for
// Device, and parentID as the device with itemID as the channel for Channel.
QVector<QVariant> AuditLogThread::beginRow(const AuditLog& log, Scope scope, QSet<QString>& userList,
                                           QSet<QString>& logTypeList, QVector<QStringList>& cameraList,
                                           QSet<QString>& keySet) {
    // Only the exact name "Service" is translated; other names are shown as stored. The translated
    // form also goes into userList, so the list and the user cell hold the same text.
    const QString user = log.userName == "Service" ? linguist("Service") : fromUtf8(log.userName);
    userList.insert(user);

    QString name;
    QString key;
    // Four fields: device ID, channel ID, device name, channel name. For devices and channels the
    // name fields are filled only when the database lookup fails; an item that was found is listed
    // by ID alone.
    QStringList entry;
    if (scope == Scope::Service) {
        name = linguist("Service");
        // The key is the untranslated word, so all records of this scope share one entry whatever
        // the language.
        key = QStringLiteral("Service");
        entry = QStringList{QStringLiteral("Service"), QString(), name, QString()};
    } else if (scope == Scope::Device) {
        const QString deviceID = fromUtf8(log.itemID);
        Vantora::Device::Device device;
        // With no database the lookup is skipped and the item is handled like a deleted one, its
        // name coming from GetDeletedDeviceName.
        if (m_db && m_db->FindDevice(log.itemID, device)) {
            name = fromUtf8(device.name);
            entry = QStringList{deviceID, QString(), QString(), QString()};
        } else {
            name = GetDeletedDeviceName(log.itemID);
            entry = QStringList{deviceID, QString(), name, QString()};
        }
        key = deviceID;
    } else {
        // A channel is identified by both IDs, so the lookup and the key need the device as well.
        const QString deviceID = fromUtf8(log.parentID);
        const QString channelID = fromUtf8(log.itemID);
        Vantora::Device::Device::Channel channel;
        if (m_db && m_db->FindChannel(log.parentID, log.itemID, channel)) {
            name = fromUtf8(channel.name);
            entry = QStringList{deviceID, channelID, QString(), QString()};
        } else {
            name = GetDeletedChannelName(log.parentID, log.itemID);
            entry = QStringList{deviceID, channelID, GetDeletedDeviceName(log.parentID), name};
        }
        // Joining the IDs keeps equal channel IDs on different devices apart: channel "1" on
        // devices "A" and "B" gives "A_1" and "B_1".
        key = deviceID + "_" + channelID;
    }
    // The first record of an item decides its entry, and cameraList keeps the order of first
    // appearance.
    if (!keySet.contains(key)) {
        keySet.insert(key);
        cameraList.append(entry);
    }

    const QString type = fromUtf8(log.actionType);
    // The collection gets the raw type name while the cell below gets its translation, so the two
    // must not be compared directly.
    logTypeList.insert(type);
    return QVector<QVariant>{m_dates.dateTimeFromMsec(log.createTime), user, name, linguist(log.actionType.c_str())};
}

namespace {

// Zero is the default of the detail structs, so a time that was never read shows as "-" and not as
// a date in 1970. Negative values show the same.
QString timeText(const QLocaleManager::DateTimeSnapshot& dates, std::int64_t msec) {
    return msec > 0 ? dates.dateTimeFromMsec(msec) : QStringLiteral("-");
}

} // namespace

// One parameter list for all converter definitions; it has to agree with the Converter pointer
// type and the declarations in the class. The converters rely on the parameter names given here.
#define AUDIT_CONVERTER_ARGS                                                                                          \
    const AuditLog &log, QVector<QVector<QVariant>> &rows, QSet<QString> &userList, QSet<QString> &logTypeList,      \
        QVector<QStringList> &cameraList, QSet<QString> &keySet

void AuditLogThread::convertLogIn(AUDIT_CONVERTER_ARGS) {
    QVector<QVariant> row = beginRow(log, Scope::Service, userList, logTypeList, cameraList, keySet);
    // The default is a failed login, so a detail without a readable result is shown as failed. The
    // failure text has no times. A success with a start but an end of 0 shows the date and then
    // "-".
    const auto detail = readDetail(log, LoginAuditDetail{}, readLoginDetail);
    row.append(detail.isSuccess ? linguist("User login. StartTime: %1 , EndTime: %2")
                                      .arg(timeText(m_dates, detail.startUtcTimeMsec),
                                           timeText(m_dates, detail.endUtcTimeMsec))
                                : linguist("User login failed."));
    rows.append(row);
}

void AuditLogThread::convertBackupSettings(AUDIT_CONVERTER_ARGS) {
    QVector<QVariant> row = beginRow(log, Scope::Service, userList, logTypeList, cameraList, keySet);
    // An unreadable detail counts as a failure, since isSuccess starts as false; the restore and
    // initialize converters follow the same rule.
    const auto detail = readDetail(log, ResultAuditDetail{}, readResultDetail);
    row.append(detail.isSuccess ? linguist("System configuration has been backed up.")
                                : linguist("System configuration failed to back up."));
    rows.append(row);
}

void AuditLogThread::convertRestoreSettings(AUDIT_CONVERTER_ARGS) {
    QVector<QVariant> row = beginRow(log, Scope::Service, userList, logTypeList, cameraList, keySet);
    const auto detail = readDetail(log, ResultAuditDetail{}, readResultDetail);
    row.append(detail.isSuccess ? linguist("System configuration has been restored.")
                                : linguist("System configuration failed to restore."));
    rows.append(row);
}

void AuditLogThread::convertInitializeSettings(AUDIT_CONVERTER_ARGS) {
    QVector<QVariant> row = beginRow(log, Scope::Service, userList, logTypeList, cameraList, keySet);
    const auto detail = readDetail(log, ResultAuditDetail{}, readResultDetail);
    row.append(detail.isSuccess ? linguist("System configuration has been reset.")
                                : linguist("System configuration failed to reset."));
    rows.append(row);
}

void AuditLogThread::convertLogSettings(AUDIT_CONVERTER_ARGS) {
    // Its detail has no layout and is never parsed.
    QVector<QVariant> row = beginRow(log, Scope::Service, userList, logTypeList, cameraList, keySet);
    // The empty description keeps the row at five cells like the others.
    row.append(QString());
    rows.append(row);
}

namespace {

// Shared by the four converters whose detail holds an operation and a name. For "userName" with
// "Removed" and the name "bob" the result is "User(bob) is deleted."; if neither member can be
// read, it is "User() is updated."
QString namedOperation(const AuditLog& log, const char* nameMember, const OperationTexts& texts) {
    const auto detail = readDetail(log, NamedOperationAuditDetail{},
                                   [nameMember](JsonArchiveReader& reader, NamedOperationAuditDetail& d) {
                                       // The lambda carries nameMember along, because readDetail
                                       // passes just the reader and the detail.
                                       readNamedOperationDetail(reader, d, nameMember);
                                   });
    // Translated first, then filled: a translation may move the placeholder.
    return operationText(detail.operationType, texts).arg(fromUtf8(detail.name));
}

} // namespace

void AuditLogThread::convertUserSettings(AUDIT_CONVERTER_ARGS) {
    QVector<QVariant> row = beginRow(log, Scope::Service, userList, logTypeList, cameraList, keySet);
    row.append(namedOperation(log, "userName", {"User(%1) is deleted.", "User(%1) is added.", "User(%1) is updated."}));
    rows.append(row);
}

void AuditLogThread::convertUserGroupSettings(AUDIT_CONVERTER_ARGS) {
    QVector<QVariant> row = beginRow(log, Scope::Service, userList, logTypeList, cameraList, keySet);
    // The member name must be the one stored for this type; with a wrong one the name stays empty
    // and the text still appears, so the mistake is easy to miss.
    row.append(namedOperation(log, "userGroupName",
                              {"User group(%1) is deleted.", "User group(%1) is added.", "User group(%1) is updated."}));
    rows.append(row);
}

void AuditLogThread::convertEventRuleSettings(AUDIT_CONVERTER_ARGS) {
    QVector<QVariant> row = beginRow(log, Scope::Service, userList, logTypeList, cameraList, keySet);
    row.append(namedOperation(log, "eventRuleName",
                              {"EventRule(%1) is deleted.", "EventRule(%1) is added.", "EventRule(%1) is updated."}));
    rows.append(row);
}

void AuditLogThread::convertScheduleSettings(AUDIT_CONVERTER_ARGS) {
    QVector<QVariant> row = beginRow(log, Scope::Service, userList, logTypeList, cameraList, keySet);
    row.append(namedOperation(log, "scheduleName",
                              {"Schedule(%1) is deleted.", "Schedule(%1) is added.", "Schedule(%1) is updated."}));
    rows.append(row);
}

void AuditLogThread::convertDeviceSettings(AUDIT_CONVERTER_ARGS) {
    QVector<QVariant> row = beginRow(log, Scope::Device, userList, logTypeList, cameraList, keySet);
    // Only the operation comes from the detail; the device's name is already in the row from
    // beginRow.
    const auto detail = readDetail(log, OperationAuditDetail{}, readOperationDetail);
    row.append(operationText(detail.operationType, {"Device is deleted.", "Device is added.", "Device is updated."}));
    rows.append(row);
}

void AuditLogThread::convertChannelSettings(AUDIT_CONVERTER_ARGS) {
    QVector<QVariant> row = beginRow(log, Scope::Channel, userList, logTypeList, cameraList, keySet);
    const auto detail = readDetail(log, OperationAuditDetail{}, readOperationDetail);
    row.append(operationText(detail.operationType, {"Channel is deleted.", "Channel is added.", "Channel is updated."}));
    rows.append(row);
}

void AuditLogThread::convertDeviceStatus(AUDIT_CONVERTER_ARGS) {
    QVector<QVariant> row = beginRow(log, Scope::Device, userList, logTypeList, cameraList, keySet);
    // Starting from Connect makes a detail without operationType show as a connection. A text that
    // is present but unknown becomes Updated and so takes the other branch, as does any value
    // other than Connect.
    const auto detail = readDetail(log, OperationAuditDetail{Vantora::Core::Connect}, readOperationDetail);
    row.append(detail.operationType == Vantora::Core::Connect ? linguist("Connect Device.") : linguist("Disconnect Device."));
    rows.append(row);
}

void AuditLogThread::convertPTZControl(AUDIT_CONVERTER_ARGS) {
    QVector<QVariant> row = beginRow(log, Scope::Channel, userList, logTypeList, cameraList, keySet);
    const auto detail = readDetail(log, TimeRangeAuditDetail{}, readPtzControlDetail);
    // The two-argument form of arg fills both placeholders in one step, so text inserted for %1 is
    // not searched for %2. A translation may also swap them.
    row.append(linguist("PTZcontrol occurred from %1 to %2.")
                   .arg(timeText(m_dates, detail.startUtcTimeMsec), timeText(m_dates, detail.endUtcTimeMsec)));
    rows.append(row);
}

void AuditLogThread::convertWatchingLive(AUDIT_CONVERTER_ARGS) {
    QVector<QVariant> row = beginRow(log, Scope::Channel, userList, logTypeList, cameraList, keySet);
    const auto detail = readDetail(log, TimeRangeAuditDetail{}, readTimeRangeDetail);
    row.append(linguist("User watched live video from %1 to %2.")
                   .arg(timeText(m_dates, detail.startUtcTimeMsec), timeText(m_dates, detail.endUtcTimeMsec)));
    rows.append(row);
}

void AuditLogThread::convertWatchingPlayback(AUDIT_CONVERTER_ARGS) {
    QVector<QVariant> row = beginRow(log, Scope::Channel, userList, logTypeList, cameraList, keySet);
    // The track ID is decoded with the times but has no place in the description.
    const auto detail = readDetail(log, TrackedTimeRangeAuditDetail{}, readTrackedTimeRangeDetail);
    row.append(linguist("User played video from %1 to %2.")
                   .arg(timeText(m_dates, detail.startUtcTimeMsec), timeText(m_dates, detail.endUtcTimeMsec)));
    rows.append(row);
}

void AuditLogThread::convertExportingVideo(AUDIT_CONVERTER_ARGS) {
    QVector<QVariant> row = beginRow(log, Scope::Channel, userList, logTypeList, cameraList, keySet);
    // ExportAuditDetail starts with isSuccess true, the opposite of the login and settings
    // results, so a detail without that member reads as "Exported from %1 to %2."
    const auto detail = readDetail(log, ExportAuditDetail{}, readExportDetail);
    // Only the chosen key is translated; both keys take the same two times in the same order, so
    // one arg call serves either.
    row.append(linguist(detail.isSuccess ? "Exported from %1 to %2." : "Export from %1 to %2 failed.")
                   .arg(timeText(m_dates, detail.startUtcTimeMsec), timeText(m_dates, detail.endUtcTimeMsec)));
    rows.append(row);
}

#undef AUDIT_CONVERTER_ARGS
