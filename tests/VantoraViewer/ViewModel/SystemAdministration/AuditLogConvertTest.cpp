// The sixteen audit types through one conversion pass: the detail texts as the service
// writes them (pretty-printed objects, members in the service's order) and the broken,
// empty, missing, null, mistyped and negative ones, each giving its English description;
// then the scopes, the camera list and the user texts.
#include "LogTestSupport.h"
#include "ModelTestSupport.h"
#include "ScriptedBridge.h"

#include "QLocaleManager.h"
#include "ViewModel/SystemAdministration/AuditLogDetailReaders.h"
#include "ViewModel/EventLog/EventLogThread.h"
#include "ViewModel/SystemAdministration/AuditLogThread.h"

#include "JsonArchiveReader.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace Vantora::Test {
namespace {

using Core::AuditLog;
using Core::DeletedDevice;
using Records = AuditLogThread::AuditLogs;
using Deleted = AuditLogThread::DeletedDevices;

// Creation time of the records. The range used in the details ends before it: kStart is
// 1767222000000, one hour earlier, and kEnd is 1767225540000, one minute earlier. Three different
// values make a mix-up between them visible.
constexpr std::int64_t kTime = 1767225600000; // 2026-01-01 00:00 UTC
constexpr std::int64_t kStart = kTime - 3600000;
constexpr std::int64_t kEnd = kTime - 60000;

// A pass's emitted arguments.
struct Result {
    // The members stand in the order of the signal's arguments, because Take fills them by
    // position. Moving one means moving its line in Take as well.
    Records records;
    AuditLogThread::Rows rows;
    // Each order lists row positions sorted by one column. They take the arguments 2 to 5, in this
    // sequence.
    AuditLogThread::Order dateTime, user, camera, event;
    QSet<QString> userList;
    QVector<QStringList> cameraList;
    QSet<QString> logTypeList;
    // Maps a row to its position in records. The two differ as soon as a record of an unknown type
    // has been left out.
    AuditLogThread::Order recordIndex;
};

Result Take(const QList<QVariant>& a) {
    // value() gives a default-constructed object when an argument holds another type, so a changed
    // signal signature would show as empty or null members here and not as a crash.
    return {a.at(0).value<Records>(),
            a.at(1).value<AuditLogThread::Rows>(),
            a.at(2).value<AuditLogThread::Order>(),
            a.at(3).value<AuditLogThread::Order>(),
            a.at(4).value<AuditLogThread::Order>(),
            a.at(5).value<AuditLogThread::Order>(),
            a.at(6).value<QSet<QString>>(),
            a.at(7).value<QVector<QStringList>>(),
            a.at(8).value<QSet<QString>>(),
            a.at(9).value<AuditLogThread::Order>()};
}

// The results as the view model gets them: queued to the GUI thread. A second thread object,
// never started, re-emits them there, so the spy is only ever touched by the GUI thread.
class QueuedResults {
public:
    // The explicit queued connection puts the delivery into the event loop of the thread that owns
    // m_relay, which is the one that built this object. A direct connection would run the spy on
    // the worker thread.
    explicit QueuedResults(AuditLogThread& thread) : spy(&m_relay, &AuditLogThread::processCompleted) {
        QObject::connect(&thread, &AuditLogThread::processCompleted, &m_relay, &AuditLogThread::processCompleted,
                         Qt::QueuedConnection);
    }

private:
    // Must stay declared before spy: members are built in the order of declaration, and spy's
    // constructor needs a finished m_relay. Destruction runs the other way round, so the spy goes
    // before the object it watches.
    AuditLogThread m_relay;

public:
    QSignalSpy spy;
};

// The scope of each type as the service writes it: service entries carry no item, device
// entries the device id, channel entries the channel id under its device.
AuditLog Record(const std::string& type, const std::string& detail, const std::string& user = "admin") {
    // These two sets decide the scope. A type in neither of them, a misspelt or unknown one
    // included, keeps the default scope of AuditLog.
    static const std::set<std::string> device = {"Device Settings", "Device Status"};
    static const std::set<std::string> channel = {"Channel Settings", "PTZ Control", "Watching Live",
                                                  "Watching Playback", "Exporting Video"};
    AuditLog log;
    // Records with the same type and detail share this id, so it cannot tell them apart.
    log.auditLogID = type + detail;
    log.userName = user;
    log.actionType = type;
    log.createTime = kTime;
    log.actionDetail = detail;
    // Points at the device d1 and its channel 1, which the suite's setup puts into the cache.
    if (device.count(type)) {
        log.itemType = 1;
        log.itemID = "d1";
    } else if (channel.count(type)) {
        log.itemType = 2;
        log.parentID = "d1";
        log.itemID = "1";
    }
    return log;
}

// A detail in the service's pretty layout: {"a": 1, ...} with its line breaks and indent.
std::string Pretty(const std::vector<std::pair<std::string, std::string>>& members) {
    // Values are pasted in as they are, so a caller writes the quotes of a JSON string itself and
    // can also pass null, 1.5 or a wrong type. The member isSuccess with true becomes an opening
    // brace, a line with four spaces and "isSuccess": true, and a closing brace on its own line.
    // The order of the members is kept, which matters because the readers depend on it.
    std::string text = "{";
    for (std::size_t i = 0; i < members.size(); ++i) {
        text += (i ? ",\n    \"" : "\n    \"") + members[i].first + "\": " + members[i].second;
    }
    return text + "\n}";
}

// Digits without quotes, so that the value stands as a JSON number.
std::string Ms(std::int64_t value) { return std::to_string(value); }

// One deleted device, Lobby, with one deleted channel, Door, under key 2. Neither is in the cache,
// so their names can reach a row only through this map. The map's key repeats the device id, and
// the channel repeats both ids.
Deleted GoneDevices() {
    DeletedDevice gone;
    gone.deviceID = "gone";
    gone.name = "Lobby";
    gone.channels["2"] = {"gone", "2", "Door"};
    return std::make_shared<std::map<std::string, DeletedDevice>>(std::map<std::string, DeletedDevice>{{"gone", gone}});
}

class AuditLogConvertTest : public ::testing::Test {
protected:
    // Runs once for the suite. The language is set first because the expected texts are English.
    static void SetUpTestSuite() {
        AuditLogThread::registerQml();
        EventLogThread::registerQml();
        UseEnglish();
        auto info = std::make_shared<Core::FullInfoEvent>();
        AddDevice(*info, "d1", "h", 1, {{"1", "Front"}});
        // Lobby cam is the cached device and Lobby the deleted one, so a cell shows which source
        // its name came from.
        info->devices["d1"].name = "Lobby cam";
        ScriptedBridge::Send(info);
    }

    // Runs one conversion pass on a thread object of its own and returns what it emitted. A
    // timeout gives an empty Result with null pointers, which is why the tests check rows with a
    // fatal assertion before they use it.
    static Result RunOne(std::vector<AuditLog> records, Deleted deleted = GoneDevices()) {
        AuditLogThread thread;
        // Connected before the pass starts, so the result cannot be missed. Being declared after
        // the thread, it is also destroyed before it.
        QueuedResults results(thread);
        QSignalSpy& done = results.spy;
        thread.process(std::move(deleted), std::make_shared<std::vector<AuditLog>>(std::move(records)));
        // wait() returns true only for a signal that arrives during the call, so one already
        // recorded has to be checked first. It also runs the event loop that the queued delivery
        // needs.
        EXPECT_TRUE(done.count() > 0 || done.wait(30000));
        return done.isEmpty() ? Result{} : Take(done.takeFirst());
    }

    // Uses the formatter of the application's locale, so expected times do not depend on the time
    // zone or date format of the machine.
    static QString Time(std::int64_t msec) { return QLocaleManager::Instance()->getDateTimeFromMsec(msec); }
};

// One record and the text its last column must show.
struct DescriptionCase {
    const char* type;
    std::string detail;
    QString description;
};

// A reader takes the members in a fixed order and stops at the first one that is missing or has
// the wrong type; what it read before stays, the rest keep their defaults. A null does not stop it
// but reads as zero or false. So a start of 1.5 ends the reading and both times show "-", while a
// start of null gives "-" and still shows the end. Text that is not complete JSON yields nothing,
// not even the members before the break.
TEST_F(AuditLogConvertTest, EachTypeDescribesItsDetailAndKeepsDefaultsPastTheFirstMismatch) {
    const QString start = Time(kStart);
    const QString end = Time(kEnd);
    // The two-argument arg() replaces both places in one step, so a percent sign inside the first
    // text is not taken for a placeholder. A dash stands for a time that is zero, negative or was
    // not read.
    const auto login = [](const QString& a, const QString& b) {
        return QString("User login. Login time: (%1), Logout time: (%2)").arg(a, b);
    };
    const std::string times = Pretty({{"startUtcTimeMsec", Ms(kStart)}, {"endUtcTimeMsec", Ms(kEnd)}});
    // The defaults differ by type and decide what an empty detail shows. A login or a backup
    // counts as failed until true is read, whereas an export counts as done until false is read,
    // so an export without isSuccess still reads "Exported". An operation starts as Updated,
    // except for Device Status, which starts as Connect: an empty object there gives "Connected to
    // device.", but null reads as Updated and gives "Disconnected from device.".
    const DescriptionCase cases[] = {
        // User Login: written at login (end 0), rewritten at logout, and for a failed login.
        {"User Login", Pretty({{"isSuccess", "true"}, {"startUtcTimeMsec", Ms(kStart)}, {"endUtcTimeMsec", "0"}}),
         login(start, "-")},
        {"User Login", Pretty({{"isSuccess", "true"}, {"startUtcTimeMsec", Ms(kStart)}, {"endUtcTimeMsec", Ms(kEnd)}}),
         login(start, end)},
        {"User Login", Pretty({{"isSuccess", "false"}, {"startUtcTimeMsec", Ms(kStart)}, {"endUtcTimeMsec", "0"}}),
         "User login failed."},
        {"User Login", Pretty({{"isSuccess", "true"}, {"startUtcTimeMsec", "0"}, {"endUtcTimeMsec", Ms(kEnd)}}),
         login("-", end)},
        // The missing start stops the reader: the end stays 0 too.
        {"User Login", Pretty({{"isSuccess", "true"}, {"endUtcTimeMsec", Ms(kEnd)}}), login("-", "-")},
        {"User Login", Pretty({{"isSuccess", "true"}, {"startUtcTimeMsec", "null"}, {"endUtcTimeMsec", Ms(kEnd)}}),
         login("-", end)},
        {"User Login", Pretty({{"isSuccess", "true"}, {"startUtcTimeMsec", "-5"}, {"endUtcTimeMsec", Ms(kEnd)}}),
         login("-", end)},
        {"User Login", Pretty({{"isSuccess", "true"}, {"startUtcTimeMsec", "1.5"}, {"endUtcTimeMsec", Ms(kEnd)}}),
         login("-", "-")},
        {"User Login", Pretty({{"isSuccess", "1"}, {"startUtcTimeMsec", Ms(kStart)}}), "User login failed."},
        {"User Login", Pretty({{"isSuccess", "null"}}), "User login failed."},
        {"User Login", "", "User login failed."},
        {"User Login", "{\"isSuccess\": true,", "User login failed."},
        {"User Login", "[true]", "User login failed."},
        // The three results.
        {"Backup Settings", Pretty({{"isSuccess", "true"}}), "System configuration has been backed up."},
        {"Backup Settings", Pretty({{"isSuccess", "false"}}), "System configuration failed to back up."},
        {"Backup Settings", Pretty({{"isSuccess", "\"true\""}}), "System configuration failed to back up."},
        {"Restore Settings", Pretty({{"isSuccess", "true"}}), "System configuration has been restored."},
        {"Restore Settings", "{}", "System configuration failed to restore."},
        {"Initialize Settings", Pretty({{"isSuccess", "true"}}), "System configuration has been reset."},
        {"Initialize Settings", "not json", "System configuration failed to reset."},
        // Never parsed.
        {"Log Settings", "{ broken", ""},
        {"Log Settings", Pretty({{"isSuccess", "true"}}), ""},
        // The named operations: removed, added, anything else updated; texts compare exactly.
        {"User Settings", Pretty({{"operationType", "\"Added\""}, {"userName", "\"bob\""}}), "User (bob) is added."},
        {"User Settings", Pretty({{"operationType", "\"Removed\""}, {"userName", "\"bob\""}}), "User (bob) is deleted."},
        {"User Settings", Pretty({{"operationType", "\"Updated\""}, {"userName", "\"K\\u00fcche\""}}),
         QString::fromUtf8("User (Küche) is updated.")},
        {"User Settings", Pretty({{"operationType", "\"Fail\""}, {"userName", "\"bob\""}}), "User (bob) is updated."},
        {"User Settings", Pretty({{"operationType", "\"Connect\""}, {"userName", "\"bob\""}}), "User (bob) is updated."},
        {"User Settings", Pretty({{"operationType", "\"added\""}, {"userName", "\"bob\""}}), "User (bob) is updated."},
        {"User Settings", Pretty({{"operationType", "\"Removed\""}, {"userName", "null"}}), "User () is deleted."},
        {"User Settings", Pretty({{"operationType", "2"}, {"userName", "\"bob\""}}), "User () is updated."},
        {"User Settings", Pretty({{"userName", "\"bob\""}}), "User () is updated."},
        {"User Settings", "", "User () is updated."},
        {"User Group Settings", Pretty({{"operationType", "\"Added\""}, {"userGroupName", "\"ops\""}}),
         "User group (ops) is added."},
        {"User Group Settings", Pretty({{"operationType", "\"Removed\""}, {"userName", "\"ops\""}}),
         "User group () is deleted."},
        {"Event Rule Settings", Pretty({{"operationType", "\"Removed\""}, {"eventRuleName", "\"night\""}}),
         "Event rule (night) is deleted."},
        {"Event Rule Settings", Pretty({{"operationType", "\"Updated\""}, {"eventRuleName", "\"%2 day\""}}),
         "Event rule (%2 day) is updated."},
        {"Schedule Settings", Pretty({{"operationType", "\"Added\""}, {"scheduleName", "\"weekdays\""}}),
         "Schedule (weekdays) is added."},
        {"Schedule Settings", Pretty({{"operationType", "null"}, {"scheduleName", "\"weekdays\""}}),
         "Schedule (weekdays) is updated."},
        // The plain operations.
        {"Device Settings", Pretty({{"operationType", "\"Added\""}}), "Device is added."},
        {"Device Settings", Pretty({{"operationType", "\"Removed\""}}), "Device is deleted."},
        {"Device Settings", Pretty({{"operationType", "\"Disconnect\""}}), "Device is updated."},
        {"Channel Settings", Pretty({{"operationType", "\"Removed\""}}), "Channel is deleted."},
        {"Channel Settings", Pretty({{"operationType", "\"Added\""}}), "Channel is added."},
        {"Channel Settings", "{}", "Channel is updated."},
        // Device Status defaults to Connect; null reads as Updated.
        {"Device Status", Pretty({{"operationType", "\"Connect\""}}), "Connected to device."},
        {"Device Status", Pretty({{"operationType", "\"Disconnect\""}}), "Disconnected from device."},
        {"Device Status", Pretty({{"operationType", "\"Fail\""}}), "Disconnected from device."},
        {"Device Status", "{}", "Connected to device."},
        {"Device Status", "", "Connected to device."},
        {"Device Status", Pretty({{"operationType", "null"}}), "Disconnected from device."},
        {"Device Status", Pretty({{"operationType", "true"}}), "Connected to device."},
        // The time ranges.
        {"PTZ Control", times, QString("PTZ control occurred from %1 to %2.").arg(start, end)},
        {"PTZ Control", Pretty({{"startUtcTimeMsec", "\"1\""}, {"endUtcTimeMsec", Ms(kEnd)}}),
         "PTZ control occurred from - to -."},
        {"Watching Live", times, QString("User watched live video from %1 to %2.").arg(start, end)},
        {"Watching Live", Pretty({{"startUtcTimeMsec", Ms(kStart)}, {"endUtcTimeMsec", "0"}}),
         QString("User watched live video from %1 to -.").arg(start)},
        {"Watching Live", "", "User watched live video from - to -."},
        {"Watching Playback",
         Pretty({{"startUtcTimeMsec", Ms(kStart)}, {"endUtcTimeMsec", Ms(kEnd)}, {"trackID", "4294967295"}}),
         QString("User played video from %1 to %2.").arg(start, end)},
        // trackID is read last: a bad one changes nothing shown.
        {"Watching Playback", Pretty({{"startUtcTimeMsec", Ms(kStart)}, {"endUtcTimeMsec", Ms(kEnd)}, {"trackID", "-1"}}),
         QString("User played video from %1 to %2.").arg(start, end)},
        {"Exporting Video", Pretty({{"startUtcTimeMsec", Ms(kStart)}, {"endUtcTimeMsec", Ms(kEnd)}, {"trackID", "3"}}),
         QString("Exported from %1 to %2.").arg(start, end)},
        {"Exporting Video", Pretty({{"startUtcTimeMsec", Ms(kStart)}, {"endUtcTimeMsec", Ms(kEnd)}}),
         QString("Exported from %1 to %2.").arg(start, end)},
        {"Exporting Video", Pretty({{"startUtcTimeMsec", Ms(kStart)}, {"endUtcTimeMsec", "\"late\""}, {"trackID", "1"}}),
         QString("Exported from %1 to -.").arg(start)},
        {"Exporting Video",
         Pretty({{"startUtcTimeMsec", Ms(kStart)}, {"endUtcTimeMsec", Ms(kEnd)}, {"trackID", "3"}, {"isSuccess", "false"}}),
         QString("Export from %1 to %2 failed.").arg(start, end)},
        {"Exporting Video",
         Pretty({{"startUtcTimeMsec", Ms(kStart)}, {"endUtcTimeMsec", Ms(kEnd)}, {"trackID", "3"}, {"isSuccess", "true"}}),
         QString("Exported from %1 to %2.").arg(start, end)},
    };
    // One pass converts all cases together, so a broken detail must not disturb the rows after it.
    std::vector<AuditLog> records;
    for (const DescriptionCase& c : cases) {
        records.push_back(Record(c.type, c.detail));
    }
    const Result result = RunOne(records);
    ASSERT_TRUE(result.rows);
    // Fatal, because the loop below reads the rows by case number. It holds since each case has a
    // known type, even where the detail is unreadable.
    ASSERT_EQ(result.rows->size(), static_cast<int>(std::size(cases)));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(std::string(cases[i].type) + " " + cases[i].detail);
        const QVector<QVariant>& row = result.rows->at(static_cast<int>(i));
        // The columns are time, user, device or channel, event and description.
        ASSERT_EQ(row.size(), 5);
        // Converted to std::string so that a failed comparison prints readable text.
        EXPECT_EQ(row[0].toString().toStdString(), Time(kTime).toStdString());
        EXPECT_EQ(row[4].toString().toStdString(), cases[i].description.toStdString());
        // No record is dropped in this pass, so row and record numbers are the same here.
        EXPECT_EQ(result.recordIndex->at(static_cast<int>(i)), static_cast<int>(i));
    }
    // Collected from the table itself. The count below fails if the last case of one of the
    // sixteen types is deleted or a type is misspelt into a new one.
    QSet<QString> types;
    for (const DescriptionCase& c : cases) {
        types.insert(c.type);
    }
    EXPECT_EQ(types.size(), 16);
    // The list holds the stored type names, including those whose details could not be read.
    EXPECT_EQ(result.logTypeList, types);
}

// cell is the text of the row's third column. entry is the item's line in the camera list: device
// id, channel id, device name, channel name, with the word Service standing in for both id and
// name of the service.
struct ScopeCase {
    const char* name;
    AuditLog record;
    QString cell;
    QStringList entry;
};

// Like Record, but with the scope given by the caller. The detail is an empty object, as the tests
// using it do not look at the description.
AuditLog At(const std::string& type, int itemType, const std::string& parent, const std::string& item,
            const std::string& user = "admin") {
    AuditLog log = Record(type, "{}", user);
    // Set after Record has run, which fills in d1 for device and channel types. All three fields
    // are overwritten, so none of those values remains.
    log.itemType = itemType;
    log.parentID = parent;
    log.itemID = item;
    return log;
}

// A cached item shows its name in the row, but its camera entry keeps the names empty. An item
// found in the map of deleted devices gets its old name and "[Deleted]" in both places. For
// anything else the word Deleted stands alone: channel 7 is such a case, because its device d1 is
// cached and therefore not in the map, and so even the device name of its entry reads Deleted.
TEST_F(AuditLogConvertTest, ScopesNameTheRowAndEnterTheCameraListOnce) {
    const ScopeCase cases[] = {
        {"ServiceScope", At("Backup Settings", 0, "", ""), "Service", {"Service", "", "Service", ""}},
        {"CachedDeviceLeavesTheEntryNamesEmpty", At("Device Settings", 1, "", "d1"), "Lobby cam", {"d1", "", "", ""}},
        {"DeletedDevice", At("Device Status", 1, "", "gone"), "Lobby [Deleted]", {"gone", "", "Lobby [Deleted]", ""}},
        {"UnknownDevice", At("Device Settings", 1, "", "nowhere"), "Deleted", {"nowhere", "", "Deleted", ""}},
        {"CachedChannelShowsTheChannelName", At("Watching Live", 2, "d1", "1"), "Front", {"d1", "1", "", ""}},
        {"DeletedChannelOfADeletedDevice", At("PTZ Control", 2, "gone", "2"), "Door [Deleted]",
         {"gone", "2", "Lobby [Deleted]", "Door [Deleted]"}},
        {"RemovedChannelOfACachedDevice", At("Channel Settings", 2, "d1", "7"), "Deleted",
         {"d1", "7", "Deleted", "Deleted"}},
        {"UnknownChannel", At("Exporting Video", 2, "nowhere", "9"), "Deleted", {"nowhere", "9", "Deleted", "Deleted"}},
    };
    for (const ScopeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Twice: the second record of the same key adds no entry.
        const Result result = RunOne({c.record, c.record});
        // Both rows are kept; only the camera list drops the repetition.
        ASSERT_TRUE(result.rows);
        ASSERT_EQ(result.rows->size(), 2);
        EXPECT_EQ(result.rows->at(0)[2].toString().toStdString(), c.cell.toStdString());
        // Compares the whole list, so a second entry for the same key fails as well.
        EXPECT_EQ(result.cameraList, QVector<QStringList>{c.entry});
    }
    // Without a deleted-device map every removed item is the word alone.
    const Result bare = RunOne({At("PTZ Control", 2, "gone", "2")}, nullptr);
    ASSERT_TRUE(bare.rows);
    EXPECT_EQ(bare.rows->at(0)[2].toString(), "Deleted");
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas.
    EXPECT_EQ(bare.cameraList, (QVector<QStringList>{{"gone", "2", "Deleted", "Deleted"}}));
}

TEST_F(AuditLogConvertTest, KeysKeepDeviceChannelAndServiceApartAndUsersShowAsStored) {
    // Two of the users are called Service and service, to show that a user name does not get mixed
    // up with the service's own key. The five records hold three keys: channel d1_1 occurs twice,
    // the device d1_ once and the service twice.
    const Result result = RunOne({At("Watching Live", 2, "d1", "1", "Service"), At("Device Status", 1, "", "d1", "service"),
                                  At("Channel Settings", 2, "d1", "1", "bob"), At("User Login", 0, "", "", "Alice"),
                                  At("Log Settings", 0, "", "", "carol")});
    ASSERT_TRUE(result.rows);
    QStringList keys;
    for (const QStringList& entry : result.cameraList) {
        keys << entry[0] + "_" + entry[1];
    }
    // The entries stand in the order in which their keys first appear. The device without a
    // channel is a separate entry from the channel under it.
    EXPECT_EQ(keys, (QStringList{"d1_1", "d1_", "Service_"}));
    QStringList users;
    for (const QVector<QVariant>& row : *result.rows) {
        users << row[1].toString();
    }
    // The rows follow the records, and names keep their spelling. The set below holds all five, so
    // two names that differ only in case count as two users.
    EXPECT_EQ(users, (QStringList{"Service", "service", "bob", "Alice", "carol"}));
    EXPECT_EQ(result.userList, (QSet<QString>{"Service", "service", "bob", "Alice", "carol"}));
    // The row shows a display text for the event, while the type list keeps the stored name; code
    // that filters rows by type has to use the latter.
    EXPECT_EQ(result.rows->at(0)[3].toString(), "See live");
    EXPECT_TRUE(result.logTypeList.contains("Watching Live"));
    EXPECT_FALSE(result.logTypeList.contains("See live"));
}

TEST_F(AuditLogConvertTest, AnUnknownTypeLeavesNoRowAndTheRestKeepTheirRecordIndex) {
    // Records 2 and 4 have unknown types, the second merely because of its small letters: types
    // are matched exactly.
    const Result result = RunOne({At("User Login", 0, "", "", "bob"), At("Device Status", 1, "", "d1"),
                                  At("Firmware Update", 1, "", "other", "mallory"), At("User Login", 0, "", "", "Alice"),
                                  At("user login", 0, "", "", "eve"), At("User Login", 0, "", "", "carol")});
    ASSERT_TRUE(result.rows);
    ASSERT_EQ(result.rows->size(), 4);
    // Rows 2 and 3 come from records 3 and 5. Looking up a record by row number alone would hit
    // the wrong one from row 2 on.
    EXPECT_EQ(*result.recordIndex, (QVector<int>{0, 1, 3, 5}));
    // The dropped records stay in the list that is handed back, which is what keeps the positions
    // in recordIndex valid.
    EXPECT_EQ(result.records->size(), 6u);
    // Each order has one position per row, not per record, so 4 and not 6.
    for (const auto* order : {&result.dateTime, &result.user, &result.camera, &result.event}) {
        ASSERT_TRUE(*order);
        EXPECT_EQ((*order)->size(), 4);
    }
    // All records carry the same time, so this also shows that equal values stay in row order.
    EXPECT_EQ(*result.dateTime, (QVector<int>{0, 1, 2, 3}));
    // carol, bob, Alice, admin: descending, case ignored.
    EXPECT_EQ(*result.user, (QVector<int>{3, 0, 2, 1}));
    // A dropped record must not leave traces in the lists either: no user, no type, and no camera
    // entry for its device.
    EXPECT_FALSE(result.userList.contains("mallory"));
    EXPECT_FALSE(result.userList.contains("eve"));
    // One entry for the service and one for d1.
    EXPECT_EQ(result.cameraList.size(), 2);
    EXPECT_EQ(result.logTypeList, (QSet<QString>{"User Login", "Device Status"}));
}

TEST(AuditLogOperationType, TextsBothWays) {
    // The numbers are written out so that reordering the enumeration fails here, even if both
    // conversion functions were changed along with it.
    const std::pair<int, const char*> table[] = {{0, "Updated"}, {1, "Added"},      {2, "Removed"},
                                                 {3, "Connect"}, {4, "Disconnect"}, {5, "Fail"}};
    for (const auto& [value, text] : table) {
        const auto type = static_cast<Core::AuditLogOperationType>(value);
        EXPECT_EQ(operationTypeToString(type), text);
        EXPECT_EQ(operationTypeFromString(text), type);
        // Going to text and back must give the same value, so no two operations may share a text.
        EXPECT_EQ(operationTypeFromString(operationTypeToString(type)), type);
    }
    // One past the last value and one before the first: a number outside the table turns into
    // Updated and not into an empty text.
    EXPECT_EQ(operationTypeToString(static_cast<Core::AuditLogOperationType>(6)), "Updated");
    EXPECT_EQ(operationTypeToString(static_cast<Core::AuditLogOperationType>(-1)), "Updated");
    // The match is exact. Different case, a trailing space or an empty text all fall back to
    // Updated, so a misspelt operation cannot be told from a real update afterwards.
    for (const char* other : {"fail", "", "Disconnect ", "UPDATED"}) {
        EXPECT_EQ(operationTypeFromString(other), Core::Updated) << other;
    }
}

// The reader of the PTZ log's detail, directly: null reads 0, a mismatch stops it.
TEST(AuditLogDetailReaders, PtzControlDetail) {
    // Each case gives the text, the expected start and end, and whether the reader reports an
    // error. With true as the start, the end stays 0 although its 9 is valid, because nothing is
    // read past the mismatch.
    const std::tuple<const char*, std::int64_t, std::int64_t, bool> cases[] = {
        {R"({"startUtcTimeMsec": 5, "endUtcTimeMsec": 9})", 5, 9, false},
        {R"({"startUtcTimeMsec": null, "endUtcTimeMsec": 9})", 0, 9, false},
        {R"({"startUtcTimeMsec": true, "endUtcTimeMsec": 9})", 0, 0, true},
        {R"({"endUtcTimeMsec": 9})", 0, 0, true},
        {"", 0, 0, true},
    };
    for (const auto& [text, start, end, error] : cases) {
        // A new reader and a new detail for each case, so neither an error nor a value carries
        // over from the one before.
        Library::JsonArchiveReader reader(text);
        TimeRangeAuditDetail detail;
        readPtzControlDetail(reader, detail);
        EXPECT_EQ(detail.startUtcTimeMsec, start) << text;
        EXPECT_EQ(detail.endUtcTimeMsec, end) << text;
        // This tells apart two cases that both leave the start at 0: null is accepted without an
        // error, a missing or mistyped member is not.
        EXPECT_EQ(reader.HasError(), error) << text;
    }
}

} // namespace
} // namespace Vantora::Test
