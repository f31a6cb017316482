// The system log search and the event-type filter tree over the process-wide bridge on the
// real service: log.sqlite is seeded with one row per description family before the service
// starts; the recorder simulator, registered through the service, writes its own connect row,
// stopping it a disconnect row, and removing it through the service turns its name into a
// deleted one. The table, its filters and its CSV export are checked against texts made from
// the rows sqlite3 itself lists and against its counts. Its own executable: once released,
// the bridge's instance does not come back.
#include "BridgeSession.h"
#include "LogTestSupport.h"
#include "ModelTestSupport.h"
#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"

#include "Model/BaseTreeItemInfo.h"
#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "QLocaleManager.h"
#include "ViewModel/FilterTree/EventFilterTreeSourceModel.h"
#include "ViewModel/SystemLog/SystemLogViewModel.h"

#include "ServiceRequests.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace Vantora::Test {
namespace {

using namespace Vantora::Core;
using namespace std::chrono_literals;

// Fixed in advance because Seed() writes rows for this recorder before it is registered. The test
// registers it under the same id, so seeded and live rows belong to one device.
const std::string kRecorderID = "7d1e2f30-4a5b-4c6d-8e7f-9a0b1c2d3e4f";
const char* const kByService = "SystemEvent.CoreService.DeviceDisconnectedByService";

// English texts of the types, and the descriptions without a parameter.
const std::map<std::string, std::string> kEnglishType{
    {"SystemEvent.FanError", "Fan error"},
    {"SystemEvent.HDDFull", "Disk full"},
    {"SystemEvent.SDFail", "SD card recording error"},
    {"SystemEvent.SDFull", "SD card full"},
    {"SystemEvent.CoreService.DeviceConnected", "Connected"},
    {"SystemEvent.CoreService.DeviceDisconnectedByService", "Disconnected"},
    {"SystemEvent.CoreService.DeviceDisconnectedWithError", "Disconnected"},
    {"SystemEvent.CoreService.DeviceDisconnectedWithRestriction", "Connection finished"},
    {"SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized", "Disconnected"},
    {"SystemEvent.NASDisconnect", "NAS disconnected"},
    {"SystemEvent.RAIDDegrade", "RAID degraded"},
    {"AlarmInput", "Alarm input"},
    {"SystemEvent.ConfigChange", "SystemEvent.ConfigChange"}, // no translation: the name itself
};
// Serves both the seeded rows and, through Expected(), the rows the service writes itself. A live
// row of a type not listed here is expected to have an empty description.
const std::map<std::string, std::string> kMessages{
    {"SystemEvent.CoreService.DeviceDisconnectedByService", "Disconnected by the user."},
    {"SystemEvent.CoreService.DeviceDisconnectedWithError",
     "There was a problem connecting to the device. Please check the network or device status."},
    {"SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized",
     "There was a problem with your device credentials. Please check the device credentials."},
    {"SystemEvent.CoreService.DeviceDisconnectedWithRestriction",
     "Video monitoring has stopped due to network instability."},
};

// What was written for one row and what the table should show for it. Seed() leaves id empty; the
// row's id is the key in m_seeded.
struct Seeded {
    std::string id;
    // In milliseconds. It may be negative or go past the end of the day, for rows a search must
    // not find.
    std::int64_t offset; // from the start of the day
    std::string type, device;
    std::map<std::string, std::string> source;
    // "before the day" and "after the day" are markers instead of texts: the test reads them to
    // know which rows have to be absent.
    std::string description; // in English
};

// The service's schema of log.sqlite, as it creates it, with its version row.
const char* const kSeedScript = R"PY(
import json, sqlite3, sys
seed = json.load(sys.stdin)
db = sqlite3.connect(sys.argv[1])
db.executescript('''
CREATE TABLE [T_VER]([VER] INTEGER);
INSERT INTO [T_VER] VALUES(1);
CREATE TABLE [T_AUDIT_LOG]( [AUDIT_LOG_ID] VARCHAR(40) PRIMARY KEY,[SESSION_ID] VARCHAR(40) NOT NULL,[USERNAME] VARCHAR(40),[HOST] VARCHAR(128),[ACTION_TYPE] VARCHAR(128),[CREATE_TIME] INTEGER,[ITEM_TYPE] INTEGER NOT NULL DEFAULT 0,[ITEM_ID] VARCHAR(40),[PARENT_ID] VARCHAR(40),[ACTION] TEXT);
CREATE TABLE [T_EVENT_LOG]( [EVENT_LOG_ID] VARCHAR(40) PRIMARY KEY,[CREATE_TIME] INTEGER,[DEVICE_TIME] INTEGER,[TYPE] VARCHAR(128),[DEVICE_ID] VARCHAR(40),[CHANNEL_ID] VARCHAR(40),[IS_START] BOOLEAN NOT NULL DEFAULT 1,[PARAMETERS] TEXT);
CREATE TABLE [T_SYSTEM_LOG]( [SYSTEM_LOG_ID] VARCHAR(40) PRIMARY KEY,[CREATE_TIME] INTEGER,[DEVICE_TIME] INTEGER,[TYPE] VARCHAR(128),[IS_SERVICE] BOOLEAN NOT NULL DEFAULT 0, [DEVICE_ID] VARCHAR(40), [IS_START] BOOLEAN NOT NULL DEFAULT 1,[PARAMETERS] TEXT);
CREATE TABLE [T_DELETED_DEVICE]([DEVICE_ID] VARCHAR(40) NOT NULL UNIQUE PRIMARY KEY ,[CREATE_TIME] INTEGER ,[MODEL] VARCHAR(128),[MAC] VARCHAR(128),[NAME] VARCHAR(128));
CREATE TABLE [T_DELETED_CHANNEL]([DEVICE_ID] VARCHAR(40) NOT NULL,[CHANNEL_ID] VARCHAR(40) NOT NULL,[CREATE_TIME] INTEGER ,[NAME] VARCHAR(128),PRIMARY KEY(DEVICE_ID,CHANNEL_ID));
''')
for r in seed['rows']:
    params = {'sourceParameters': [{'name': k, 'value': v} for k, v in sorted(r['source'].items())],
              'dataParameters': []}
    db.execute('INSERT INTO T_SYSTEM_LOG VALUES (?,?,?,?,0,?,1,?)',
               (r['id'], r['time'], r['time'] - 3, r['type'], r['device'], json.dumps(params)))
db.execute("INSERT INTO T_DELETED_DEVICE VALUES ('gone', 1, 'M', '00:11', 'Lobby')")
db.commit()
)PY";

// The device rows of a time range as sqlite3 lists them, in the service's order.
const char* const kRowsScript = R"PY(
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
where = 'CREATE_TIME>=? AND CREATE_TIME<=?' + (' AND ' + sys.argv[4] if len(sys.argv) > 4 else '')
rows = db.execute('SELECT SYSTEM_LOG_ID, CREATE_TIME, TYPE, DEVICE_ID, PARAMETERS FROM T_SYSTEM_LOG WHERE ' + where +
                  ' ORDER BY CREATE_TIME DESC, ROWID DESC', (int(sys.argv[2]), int(sys.argv[3]))).fetchall()
print(json.dumps([{'id': r[0], 'time': r[1], 'type': r[2], 'device': r[3] or ''} for r in rows]))
)PY";

// Runs a script with python3 -c, so arguments start at sys.argv[1], and returns what it prints.
// Failures are reported with EXPECT, so the output is returned even then, and the JSON readers see
// an empty list.
QByteArray RunPython(const char* script, const QStringList& arguments, const QByteArray& input = {}) {
    QProcess python;
    python.start("/usr/bin/python3", QStringList{"-c", script} + arguments);
    python.write(input);
    // Ends the script's standard input. json.load reads to the end of it and would otherwise wait
    // until the timeout.
    python.closeWriteChannel();
    EXPECT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return python.readAllStandardOutput();
}

// A row as kRowsScript prints it. A NULL device id arrives here as an empty string.
struct Listed {
    std::string id;
    std::int64_t time;
    std::string type, device;
};

class SystemLogEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        UseEnglish();
        EventLogThread::registerQml();
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        // sqlite3 creates the file but not its folder, so the path has to exist before Seed().
        ASSERT_TRUE(QDir().mkpath(data));
        // The seed script creates its tables without IF NOT EXISTS, so there must be no log.sqlite
        // with these tables here yet.
        m_logFile = QDir(data).filePath("log.sqlite");
        m_from = QDateTime(QDate::currentDate(), QTime(0, 0, 0));
        // The range ends at 23:59:59.000, and both ends belong to it, as in the query of
        // kRowsScript.
        m_to = QDateTime(QDate::currentDate(), QTime(23, 59, 59));
        Seed();

        std::string error;
        RecorderSimSetup::Options options;
        options.rtsp = false;
        ASSERT_TRUE(RecorderSimSetup::StartRecorder(m_recorder, m_dir, options, error)) << error;
        // Comes after Seed(): a service started first would create the tables itself, and the
        // script's CREATE TABLE would fail.
        ASSERT_TRUE(m_session.Start(error)) << error;
        m_bridge = m_session.Bridge();
    }
    // GoogleTest calls this even when an assertion in SetUp() failed, so Stop() can meet a session
    // that was not started.
    void TearDown() override { m_session.Stop(); }

    void Seed() {
        // Numbers the rows seed-1, seed-2 and so on from the map's size. HasLiveRow() tells the
        // service's own rows from these by the "seed-" prefix.
        const auto add = [&](std::int64_t offset, const std::string& type, const std::string& device,
                             std::map<std::string, std::string> source, const std::string& description) {
            m_seeded["seed-" + std::to_string(m_seeded.size() + 1)] = {"", offset, type, device, source, description};
        };
        const std::int64_t hour = 3600000;
        // One millisecond before midnight, just outside the range; the next row sits exactly on
        // its lower edge and has to be found. Both are fan errors on the same device, so only the
        // time separates them.
        add(-1, "SystemEvent.FanError", "gone", {{"SystemID", "9"}}, "before the day");
        add(0, "SystemEvent.FanError", "gone", {{"SystemID", "1"}}, "Fan (1)");
        add(1 * hour, "SystemEvent.HDDFull", kRecorderID, {{"SystemID", "2"}}, "HDD (2)");
        // Has both parameters: for an SD card failure the channel is shown, not the SystemID. The
        // device "nowhere" is neither registered nor in the deleted list, so its name is plain
        // "Deleted".
        add(2 * hour, "SystemEvent.SDFail", "nowhere", {{"ChannelID", "3"}, {"SystemID", "1"}}, "Channel (3)");
        // Same time as the row above, which tests the order of equal times. seed-4 is inserted
        // before seed-5, so with ROWID descending seed-5 is listed first.
        add(2 * hour, "SystemEvent.SDFull", "gone", {{"SystemID", "1"}}, "SD card (1)");
        add(3 * hour, "SystemEvent.NASDisconnect", kRecorderID, {{"SystemID", "1"}}, "NAS (1)");
        add(3 * hour + 1, "SystemEvent.RAIDDegrade", "gone", {{"SystemID", "4"}}, "RAID array (4)");
        add(4 * hour, "AlarmInput", "gone", {{"SystemID", "5"}}, "Alarm input (5)");
        // A fan error is described by its SystemID; with a ChannelID alone the description stays
        // empty.
        add(4 * hour + 1, "SystemEvent.FanError", "nowhere", {{"ChannelID", "1"}}, "");
        add(5 * hour, kByService, kRecorderID, {}, kMessages.at(kByService));
        add(5 * hour + 1, "SystemEvent.CoreService.DeviceDisconnectedWithError", "gone", {},
            kMessages.at("SystemEvent.CoreService.DeviceDisconnectedWithError"));
        add(5 * hour + 2, "SystemEvent.CoreService.DeviceDisconnectedWithRestriction", kRecorderID, {},
            kMessages.at("SystemEvent.CoreService.DeviceDisconnectedWithRestriction"));
        add(5 * hour + 3, "SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized", "nowhere", {},
            kMessages.at("SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized"));
        // This type and the next have a SystemID too, but no description is made from it.
        add(5 * hour + 4, "SystemEvent.ConfigChange", "gone", {{"SystemID", "1"}}, "");
        add(5 * hour + 5, "SystemEvent.CoreService.DeviceConnected", kRecorderID, {{"SystemID", "1"}}, "");
        // One millisecond past m_to, the counterpart of the first row.
        add(m_to.toMSecsSinceEpoch() - m_from.toMSecsSinceEpoch() + 1, "SystemEvent.HDDFull", "gone",
            {{"SystemID", "9"}}, "after the day");

        // The keys of these objects are the ones kSeedScript reads, so both have to change
        // together. The rows go in by the map's text order (seed-1, seed-10, ..., seed-2), which
        // sets their ROWID but matters only where times are equal.
        QJsonArray rows;
        for (const auto& [id, row] : m_seeded) {
            QJsonObject source;
            for (const auto& [k, v] : row.source) source.insert(QString::fromStdString(k), QString::fromStdString(v));
            rows.append(QJsonObject{{"id", QString::fromStdString(id)},
                                    {"time", qint64(m_from.toMSecsSinceEpoch() + row.offset)},
                                    {"type", QString::fromStdString(row.type)},
                                    {"device", QString::fromStdString(row.device)}, {"source", source}});
        }
        // The database path goes in as an argument and the rows through standard input.
        RunPython(kSeedScript, {m_logFile}, QJsonDocument(QJsonObject{{"rows", rows}}).toJson());
    }

    // Reads the day's rows straight from the file, past the service and the model, newest first
    // and with the higher ROWID first at equal times. where is a bare SQL condition joined with
    // AND, so one that contains OR needs its own parentheses.
    std::vector<Listed> SqliteRows(const QString& where = QString()) {
        QStringList arguments{m_logFile, QString::number(m_from.toMSecsSinceEpoch()),
                              QString::number(m_to.toMSecsSinceEpoch())};
        // The script looks at whether a fourth argument is there, so an empty condition must not
        // be passed: it would leave "AND" with nothing behind it.
        if (!where.isEmpty()) {
            arguments << where;
        }
        std::vector<Listed> rows;
        for (const QJsonValue& row : QJsonDocument::fromJson(RunPython(kRowsScript, arguments)).array()) {
            const QJsonObject o = row.toObject();
            // The time is read as a 64-bit number; milliseconds since the epoch do not fit into an
            // int.
            rows.push_back({o["id"].toString().toStdString(), o["time"].toVariant().toLongLong(),
                            o["type"].toString().toStdString(), o["device"].toString().toStdString()});
        }
        return rows;
    }

    // Searches the whole day; an empty list means no restriction. True says only that the search
    // finished in time, and a failed search finishes too, so callers check the counts.
    bool Search(SystemLogViewModel& model, const QStringList& devices = {}, const QStringList& events = {}) {
        QSignalSpy finished(&model, &SystemLogViewModel::searchFinished);
        model.search(m_from, m_to, devices.isEmpty(), devices, events.isEmpty(), events);
        return finished.wait(30000);
    }

    // The texts of a listed row as the table shows them in English.
    std::vector<std::string> Expected(const Listed& row) const {
        // Three cases: the recorder, whose name is known from the service; "gone", which the seed
        // script lists as deleted under the name Lobby; and any other id, which has no name left.
        // The first holds only after the recorder has been removed.
        std::string device = row.device == kRecorderID ? m_recorderName + " [Deleted]"
                             : row.device == "gone"    ? "Lobby [Deleted]"
                                                       : "Deleted";
        const auto type = kEnglishType.find(row.type);
        std::string description;
        const auto seeded = m_seeded.find(row.id);
        // A seeded row brings its own description. For a live row the type decides, and without a
        // message the text stays empty.
        if (seeded != m_seeded.end()) {
            description = seeded->second.description;
        } else if (kMessages.count(row.type)) {
            description = kMessages.at(row.type);
        }
        // In the order of the table's columns, so the result can be compared with a CSV line as it
        // is. A type not in the map gives its name in angle brackets, which names it in the failed
        // comparison.
        return {QLocaleManager::Instance()->getDateTimeFromMsec(row.time).toStdString(), device,
                type == kEnglishType.end() ? "<" + row.type + ">" : type->second, description};
    }

    // types is a list of quoted names for SQL's IN. The seeded rows must be left out, as the
    // recorder has disconnect rows among them and the wait would end at once.
    bool HasLiveRow(const QString& types) {
        return !SqliteRows("SYSTEM_LOG_ID NOT LIKE 'seed-%' AND DEVICE_ID='" + QString::fromStdString(kRecorderID) +
                           "' AND TYPE IN (" + types + ")")
                    .empty();
    }

    RecorderSimProcess m_recorder;
    TempDir m_dir;
    BridgeSession m_session;
    QCoreServiceManager* m_bridge = nullptr;
    QString m_logFile;
    QDateTime m_from, m_to;
    // Ordered by id; the keys are the SYSTEM_LOG_ID values in the database.
    std::map<std::string, Seeded> m_seeded;
    // Empty until the test has registered the recorder; Expected() depends on it.
    std::string m_recorderName;
};

TEST_F(SystemLogEndToEnd, SeededAndLiveRowsAreListedFilteredAndExported) {
    auto add = RecorderSimSetup::AddRecorderRequest(m_recorder);
    // Replaces the request's id with the one the seeded rows already use.
    add->deviceID = kRecorderID;
    std::string error;
    ASSERT_TRUE(m_session.SetUpWithRecorder(add, error, false)) << error;
    Device::Device cached;
    ASSERT_TRUE(m_bridge->DB()->FindDevice(kRecorderID, cached));
    // Taken while the device is still registered, because the table has to show this name after
    // the removal.
    m_recorderName = cached.name;
    ASSERT_FALSE(m_recorderName.empty());

    // The event names the recorder announces land under "DynamicEvent".
    {
        const QSet<QString> announced = m_bridge->DB()->GetDynamicEventList();
        // Without this, an empty branch would equal an empty set and the comparison below would
        // prove nothing.
        ASSERT_FALSE(announced.isEmpty());
        EventFilterTreeSourceModel tree;
        QAbstractItemModelTester tester(&tree, QAbstractItemModelTester::FailureReportingMode::Fatal);
        tree.setAllEventData();
        const QModelIndex dynamic = tree.getIndexByValue("DynamicEvent");
        ASSERT_TRUE(dynamic.isValid());
        // Collected as a set, so the order of the leaves in the tree does not matter.
        QSet<QString> leaves;
        for (int row = 0; row < tree.rowCount(dynamic); ++row) {
            leaves << tree.data(tree.index(row, 0, dynamic), BaseTreeModel::kDisplayRole).value<BaseTreeItemInfo*>()->uuid();
        }
        EXPECT_EQ(leaves, announced);
    }

    // Stopping the recorder makes the service write a disconnect row of its own. (A device
    // added through the service is announced connected with the addition, without a row.)
    const QString disconnects = "'SystemEvent.CoreService.DeviceDisconnectedByService',"
                                "'SystemEvent.CoreService.DeviceDisconnectedWithError',"
                                "'SystemEvent.CoreService.DeviceDisconnectedWithRestriction',"
                                "'SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized'";
    m_recorder.Stop();
    // The row is waited for before the recorder is removed, so the service writes it while it
    // still knows the device.
    ASSERT_TRUE(WaitPumping([&] { return HasLiveRow(disconnects); }, 120s)) << "the service wrote no disconnect row";
    auto remove = std::make_shared<RemoveDevicesRequest>();
    remove->deviceIDs = {kRecorderID};
    // From here on the recorder's rows, seeded and live, are expected with " [Deleted]" behind the
    // name.
    ASSERT_EQ(m_session.Ask(&ICoreService::RemoveDevices, remove), NoError);

    SystemLogViewModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // A row the service commits meanwhile shows in the next search: search until both agree.
    std::vector<Listed> day;
    ASSERT_TRUE(WaitPumping(
        [&] {
            if (!Search(model)) {
                return false;
            }
            day = SqliteRows();
            return static_cast<std::size_t>(model.totalCount()) == day.size();
        },
        60s));
    // No filter is set yet, so each row found is visible and a table row number can serve as an
    // index into day.
    ASSERT_EQ(model.rowCount(), model.totalCount());
    for (int row = 0; row < model.rowCount(); ++row) {
        // Pairs the rows by position, so this also checks the order, including the two rows of
        // equal time.
        const Listed& listed = day[static_cast<std::size_t>(row)];
        SCOPED_TRACE(listed.id + " " + listed.type);
        const std::vector<std::string> expected = Expected(listed);
        EXPECT_EQ(model.data(model.index(row, 0)).toString().toStdString(), expected[0]);
        EXPECT_EQ(model.data(model.index(row, 1)).toString().toStdString(), expected[1]);
        EXPECT_EQ(model.data(model.index(row, 2)).toString().toStdString(), expected[2]);
        EXPECT_EQ(model.data(model.index(row, 3)).toString().toStdString(), expected[3]);
    }
    // Fourteen of the sixteen seeded rows must be there exactly once; the two just outside the day
    // must be missing.
    for (const auto& [id, seeded] : m_seeded) {
        const bool inDay = seeded.description != "before the day" && seeded.description != "after the day";
        EXPECT_EQ(std::count_if(day.begin(), day.end(), [&](const Listed& r) { return r.id == id; }), inDay ? 1 : 0)
            << id;
    }

    // The client's filters against sqlite3's counts.
    model.filter({QString::fromStdString(kRecorderID)}, {}, "");
    EXPECT_EQ(static_cast<std::size_t>(model.rowCount()),
              SqliteRows("DEVICE_ID='" + QString::fromStdString(kRecorderID) + "'").size());
    // Five seeded rows of the recorder lie in the day, and the live disconnect makes at least six.
    // The lower bound keeps two equally wrong counts from agreeing.
    EXPECT_GE(model.rowCount(), 6);
    model.filter({}, {kByService}, "");
    // The model gets one type and widens it to the four reasons, while sqlite3 has to be given all
    // four.
    EXPECT_EQ(static_cast<std::size_t>(model.rowCount()), SqliteRows("TYPE IN (" + disconnects + ")").size());
    // One seeded row for each of the four reasons, and at least one live row.
    EXPECT_GE(model.rowCount(), 5);
    model.filter({"gone"}, {}, "fan");
    // Only "Fan (1)" fits. The other fan error of this device lies before the day, and the one
    // inside the day on "nowhere" has no description.
    EXPECT_EQ(model.rowCount(), 1);

    // The service's own device and type restriction.
    ASSERT_TRUE(Search(model, {"gone"}, {"SystemEvent.FanError", "SystemEvent.SDFull"}));
    // totalCount() is compared because it counts what the service sent, whatever the filter hides.
    EXPECT_EQ(static_cast<std::size_t>(model.totalCount()),
              SqliteRows("DEVICE_ID='gone' AND TYPE IN ('SystemEvent.FanError','SystemEvent.SDFull')").size());
    // The fan error at midnight and the full SD card at two o'clock.
    EXPECT_EQ(model.totalCount(), 2);

    // The export, read back field by field.
    ASSERT_TRUE(WaitPumping(
        [&] {
            // Searches without restriction again, since the last search left two rows in the
            // model. The export below must hold the whole day, so the "gone" and "fan" filter set
            // earlier must no longer hide rows after a new search.
            if (!Search(model)) {
                return false;
            }
            day = SqliteRows();
            return static_cast<std::size_t>(model.totalCount()) == day.size();
        },
        60s));
    QTemporaryDir out;
    ASSERT_TRUE(model.exportCSV(out.path(), "system.csv"));
    const auto csv = ReadCsv(QDir(out.path()).filePath("system.csv"));
    // One line for each row and one for the header. This has to stop the test on a mismatch,
    // because the loop below indexes csv by the size of day.
    ASSERT_EQ(csv.size(), day.size() + 1) << (csv.empty() ? "" : csv[0][0]);
    EXPECT_EQ(csv[0], (std::vector<std::string>{"Date&Time", "Device Name", "Event Type", "Decsription"}));
    for (std::size_t i = 0; i < day.size(); ++i) {
        // All four fields at once, against texts made from the database and not from the model.
        EXPECT_EQ(csv[i + 1], Expected(day[i])) << day[i].id;
    }
}

} // namespace
} // namespace Vantora::Test
