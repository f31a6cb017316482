/*
 * Converts one list of system log records into display rows in a single pass. convert() walks the
 * records in the order given, so row n is made from record n, and gathers the devices and event
 * types on the way. It then builds three lists of row numbers, one for each sortable column, which
 * leave the rows themselves in place, and emits everything together with the input list. The
 * static getEventName() and getDescription() supply the last two cells of a row.
 */
#include "SystemLogThread.h"

#include "ViewModel/EventLog/EventTypeNames.h"

#include "QCoreServiceDatabase.h"
#include "QLocaleManager.h"

#include "Logging.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <numeric>

namespace {
constexpr const char* kTag = "[SystemLogThread] ";

QString fromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

QString translated(const char* key) { return QCoreApplication::translate("VantoraLinguist", key); }

bool isOneOf(const std::string& type, std::initializer_list<const char*> names) {
    // Comparing a std::string with a C string compares the characters, so only a full,
    // case-sensitive match counts.
    return std::any_of(names.begin(), names.end(), [&type](const char* name) { return type == name; });
}

// The translated text with the named source parameter in place of %1; empty without it.
QString filled(const char* key, const std::map<std::string, std::string>& source, const char* parameter) {
    const auto found = source.find(parameter);
    // With SystemID "3", the key "HDD %1" gives "HDD 3" if its translation is the same text.
    return found == source.end() ? QString() : translated(key).arg(fromUtf8(found->second));
}

} // namespace

SystemLogThread::SystemLogThread(QObject* parent) : LogPassThread(parent) {}

// The thread must stop here and not in a base destructor: a pass runs convert(), and this class's
// override is gone once this destructor has finished.
SystemLogThread::~SystemLogThread() { stop(); }

void SystemLogThread::convert(const EventLogs& logs) {
    // One snapshot for the whole pass: a language switch meanwhile shows in the next one.
    const QLocaleManager::DateTimeSnapshot dates = QLocaleManager::Instance()->dateTimeSnapshot();
    Rows data(new QVector<QVector<QVariant>>());
    data->reserve(static_cast<int>(logs->size()));
    QVector<QStringList> cameraList;
    QSet<QString> seenDevices;
    QSet<QString> eventList;
    // A cache look-up copies the whole recorder with its channels: each device's name is
    // looked up once per pass.
    QHash<QString, QString> deviceNames;
    // Reused for every look-up. Its name is read only after FindDevice() succeeded, so the name of
    // an earlier device cannot slip into a later row.
    Vantora::Device::Device device;
    for (const Vantora::Core::EventLog& record : *logs) {
        const QString deviceID = fromUtf8(record.deviceID);
        const QString channelID = fromUtf8(record.channelID);
        const QString deletedDevice = GetDeletedDeviceName(record.deviceID);
        const QString deletedChannel = GetDeletedChannelName(record.deviceID, record.channelID);
        // Only the first record of a device adds an entry, with the channel of that record: after
        // "dev1" with channel "1", a record of "dev1" with channel "2" adds nothing.
        if (!seenDevices.contains(deviceID)) {
            seenDevices.insert(deviceID);
            cameraList.append(QStringList{deviceID, channelID, deletedDevice, deletedChannel});
        }
        eventList.insert(fromUtf8(record.type));
        auto name = deviceNames.find(deviceID);
        if (name == deviceNames.end()) {
            // Without a database, or for a device it no longer knows, the row falls back on the
            // deleted device's name. That result is remembered too, so a failed look-up is not
            // repeated in this pass.
            const bool cached = m_db && m_db->FindDevice(record.deviceID, device);
            name = deviceNames.insert(deviceID, cached ? fromUtf8(device.name) : deletedDevice);
        }
        // The order of the cells is the column order: descendingBy() below refers to the device
        // name as 1 and the event name as 2.
        data->append(QVector<QVariant>{dates.dateTimeFromMsec(record.serviceUtcTimeMsec), *name,
                                       getEventName(record.type), getDescription(record.type, record.parameters)});
    }
    // The records come newest first, so the service's order is the date-and-time order.
    Order dateTimeDescIndex(new QVector<int>(data->size()));
    // Three rows give 0, 1, 2.
    std::iota(dateTimeDescIndex->begin(), dateTimeDescIndex->end(), 0);
    // Device names "A", "C", "B" in rows 0 to 2 give the order 1, 2, 0. Sorting uses the displayed
    // texts, so the event order can differ between languages.
    Order cameraDescIndex = descendingBy(*data, 1);
    Order eventDescIndex = descendingBy(*data, 2);
    VLOG_DEBUG(kTag, "Emit processCompleted");
    // The rows and orders travel as shared pointers, so they must not be changed once the signal
    // is out: the receiver reads the same objects.
    emit processCompleted(logs, data, dateTimeDescIndex, cameraDescIndex, eventDescIndex, cameraList, eventList);
}

QString SystemLogThread::getEventName(const std::string& eventType) { return EventTypeNames::displayName(eventType); }

// Picks the text by the exact type name. A type not listed here has no description and gets an
// empty cell.
QString SystemLogThread::getDescription(const std::string& eventType,
                                        const Vantora::Core::EventLog::Parameters& parameters) {
    const std::map<std::string, std::string>& source = parameters.sourceParameters;
    if (eventType == "SystemEvent.FanError") {
        return filled("Fan %1", source, "SystemID");
    }
    if (isOneOf(eventType, {"SystemEvent.HDDFull", "SystemEvent.HDDNone", "SystemEvent.HDDFail", "SystemEvent.HDDError"})) {
        return filled("HDD %1", source, "SystemID");
    }
    if (isOneOf(eventType, {"SystemEvent.SDFull", "SystemEvent.SDFail"})) {
        // The first of the two in name order decides: a channel's card before the system's.
        for (const auto& [name, value] : source) {
            // A std::map runs through its keys in ascending order, so "ChannelID" comes before
            // "SystemID": with channel "2" and system "1" the result is "Channel 2".
            if (name == "ChannelID") {
                return translated("Channel %1").arg(fromUtf8(value));
            }
            if (name == "SystemID") {
                return translated("SD card %1").arg(fromUtf8(value));
            }
        }
        return QString();
    }
    if (isOneOf(eventType, {"SystemEvent.NASFull", "SystemEvent.NASFail", "SystemEvent.NASDisconnect"})) {
        return filled("NAS %1", source, "SystemID");
    }
    if (isOneOf(eventType, {"SystemEvent.RAIDDegrade", "SystemEvent.RAIDRebuildStart", "SystemEvent.RAIDFail"})) {
        return filled("RAID Array %1", source, "SystemID");
    }
    if (eventType == "AlarmInput") {
        return filled("Alarm input %1", source, "SystemID");
    }
    if (isOneOf(eventType, {"SystemEvent.CoreService.DeviceDisconnectedByService",
                            "SystemEvent.CoreService.DeviceDisconnectedWithError",
                            "SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized",
                            "SystemEvent.CoreService.DeviceDisconnectedWithRestriction"})) {
        // The key is the type name with ".Message" added, and no parameter is filled in. The
        // temporary string lives until the end of the statement, so its pointer is valid during
        // the translation. A key without a translation comes back as it is.
        return translated((eventType + ".Message").c_str());
    }
    return QString();
}
