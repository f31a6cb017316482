// The event log search over the process-wide bridge on the real service: log.sqlite is
// seeded with a day of rows before the service starts, the recorder simulator is registered
// through the service, and the table, its filters and its CSV export are checked against
// texts made from the seeded rows and against sqlite3's own count. A motion event pushed from
// the simulator then shows under its channel's name. Its own executable: once released, the
// bridge's instance does not come back.
#include "BridgeSession.h"
#include "LogTestSupport.h"
#include "ModelTestSupport.h"
#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "QLocaleManager.h"
#include "ViewModel/EventLog/EventLogViewModel.h"

#include "ServiceRequests.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>

namespace Vantora::Test {
namespace {

using namespace Vantora::Core;
using namespace std::chrono_literals;

// Fixed in advance so that rows seeded before the recorder is registered can already carry its
// device ID; the test registers the recorder under this same ID.
const std::string kRecorderID = "5f0c1a2e-7a1b-4c3d-8e9f-0a1b2c3d4e5f";

// One event log row as the test knows it, with time in milliseconds since the epoch. The maps keep
// parameters sorted by name, the same order the seed script writes them in, so Expected() can join
// them in map order.
struct Seeded {
    std::string id;
    std::int64_t time;
    std::string type;
    std::string device, channel;
    std::map<std::string, std::string> source, data;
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
              'dataParameters': [{'name': k, 'value': v} for k, v in sorted(r['data'].items())]}
    db.execute('INSERT INTO T_EVENT_LOG VALUES (?,?,?,?,?,?,1,?)',
               (r['id'], r['time'], r['time'] - 3, r['type'], r['device'], r['channel'], json.dumps(params)))
db.execute("INSERT INTO T_DELETED_DEVICE VALUES ('gone', 1, 'M', '00:11', 'Lobby')")
db.execute("INSERT INTO T_DELETED_CHANNEL VALUES ('gone', '2', 1, 'Door')")
db.commit()
)PY";

// Both ends of the time range are inclusive. The optional fourth argument is joined to the WHERE
// clause as SQL text, so it must be a complete condition.
const char* const kCountScript = R"PY(
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
where = 'CREATE_TIME>=? AND CREATE_TIME<=?' + (' AND ' + sys.argv[4] if len(sys.argv) > 4 else '')
print(db.execute('SELECT COUNT(*) FROM T_EVENT_LOG WHERE ' + where, (int(sys.argv[2]), int(sys.argv[3]))).fetchone()[0])
)PY";

// Runs a script with its arguments after -c, so they start at sys.argv[1]. A failed run is
// recorded with EXPECT, because ASSERT cannot be used in a function that returns a value; the
// caller still gets whatever was printed.
QString RunPython(const char* script, const QStringList& arguments, const QByteArray& input = {}) {
    QProcess python;
    python.start("/usr/bin/python3", QStringList{"-c", script} + arguments);
    python.write(input);
    // The seed script reads stdin to its end. Without closing the channel it would wait for more
    // input until the 30 s limit.
    python.closeWriteChannel();
    EXPECT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

class EventLogEndToEnd : public ::testing::Test {
protected:
    // The order matters: the language before any text is compared, the database before the session
    // starts, the recorder before the session. If an ASSERT fails here, gtest skips the test body,
    // so the body can rely on m_bridge having been set.
    void SetUp() override {
        UseEnglish();
        EventLogThread::registerQml();
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        // sqlite3.connect creates a missing file but not a missing folder.
        ASSERT_TRUE(QDir().mkpath(data));
        m_logFile = QDir(data).filePath("log.sqlite");
        // Yesterday is over, so nothing logged during the test, such as the live motion event, can
        // fall into the seeded window and change its counts.
        m_from = QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0, 0));
        m_to = QDateTime(QDate::currentDate().addDays(-1), QTime(23, 59, 59));
        // Uses m_logFile, m_from and m_to, so it must come after them.
        Seed();

        std::string error;
        RecorderSimSetup::Options options;
        options.rtsp = false;
        ASSERT_TRUE(RecorderSimSetup::StartRecorder(m_recorder, m_dir, options, error)) << error;
        ASSERT_TRUE(m_session.Start(error)) << error;
        m_bridge = m_session.Bridge();
    }
    // gtest calls this after a failed SetUp as well, so Stop can be reached without a successful
    // Start.
    void TearDown() override { m_session.Stop(); }

    // Adds 40 rows in ascending time order, 38 of them inside the day, and keeps them in m_rows as
    // the reference for every later check. The IDs count up from seed-1 in the order of storing.
    void Seed() {
        const std::int64_t from = m_from.toMSecsSinceEpoch();
        const std::int64_t to = m_to.toMSecsSinceEpoch();
        int n = 0;
        const auto add = [&](std::int64_t time, const std::string& type, const std::string& device,
                             const std::string& channel, std::map<std::string, std::string> source,
                             std::map<std::string, std::string> data = {}) {
            m_rows.push_back({"seed-" + std::to_string(++n), time, type, device, channel, source, data});
        };
        // One millisecond before the window; together with the row at to + 1 it shows that the
        // range does not reach past its ends. The rows exactly at from and to must be found.
        add(from - 1, "MotionDetection", kRecorderID, "1", {{"Edge", "before"}});
        add(from, "MotionDetection", kRecorderID, "1", {{"Edge", "first"}});
        // The seed script lists device gone and its channel 2 as deleted, under the name Door. The
        // comma and the quotes in the note force quoting in the CSV file.
        add(from + 3600000, "AlarmInput", "gone", "2", {{"Port", "1"}}, {{"Note", "door, \"front\""}});
        // Equal times: the row stored later comes first.
        add(from + 7200000, "Tampering", "nowhere", "9", {{"Seq", "stored first"}});
        add(from + 7200000, "Tampering", "nowhere", "9", {{"Seq", "stored second"}});
        // The description starts with an equals sign, which the export has to defuse, and holds a
        // line break that must survive inside one CSV field.
        add(from + 9000000, "AlarmInput", kRecorderID, "2", {{"=cmd", "1"}}, {{"Text", "two\nlines"}});
        // The description reads -Zone=+3 , @x=Küche. Only its first character matters for the
        // export prefix, not the @ further in; the umlaut tests the encoding.
        add(from + 9100000, "MotionDetection", "gone", "2", {{"-Zone", "+3"}}, {{"@x", "Küche"}});
        // A type without an English text and no parameters: the table shows the type as stored and
        // an empty description.
        add(from + 9200000, "Vendor.Custom", kRecorderID, "3", {});
        // One row a minute. Every third is an alarm, 10 in all; odd ones belong to the deleted
        // channel and even ones to the recorder's channel 1, so the device and type filters cut
        // across each other.
        for (int i = 0; i < 30; ++i) {
            add(from + 10000000 + i * 60000, i % 3 == 0 ? "AlarmInput" : "MotionDetection", i % 2 ? "gone" : kRecorderID,
                i % 2 ? "2" : "1", {{"Index", std::to_string(i)}});
        }
        add(to, "AlarmInput", "gone", "2", {{"Edge", "last"}});
        add(to + 1, "AlarmInput", "gone", "2", {{"Edge", "after"}});

        QJsonArray rows;
        for (const Seeded& row : m_rows) {
            QJsonObject source, data;
            for (const auto& [k, v] : row.source) source.insert(QString::fromStdString(k), QString::fromStdString(v));
            for (const auto& [k, v] : row.data) data.insert(QString::fromStdString(k), QString::fromStdString(v));
            // JSON numbers may pass through a double, which holds millisecond times of this size
            // exactly.
            rows.append(QJsonObject{{"id", QString::fromStdString(row.id)}, {"time", qint64(row.time)},
                                    {"type", QString::fromStdString(row.type)},
                                    {"device", QString::fromStdString(row.device)},
                                    {"channel", QString::fromStdString(row.channel)}, {"source", source}, {"data", data}});
        }
        RunPython(kSeedScript, {m_logFile}, QJsonDocument(QJsonObject{{"rows", rows}}).toJson());
    }

    // Counts in the database file itself, past the service and the model, over the same window as
    // the test's searches.
    int SqliteCount(const QString& where = QString()) {
        QStringList arguments{m_logFile, QString::number(m_from.toMSecsSinceEpoch()),
                              QString::number(m_to.toMSecsSinceEpoch())};
        // The argument is left out, not passed empty: the script goes by the number of arguments
        // and would otherwise build a condition ending in a bare AND.
        if (!where.isEmpty()) {
            arguments << where;
        }
        return RunPython(kCountScript, arguments).toInt();
    }

    // An empty list means no restriction, passed on as the flag for all channels or all events.
    // Returns false if no result arrives within 30 s.
    bool Search(EventLogViewModel& model, const QDateTime& from, const QDateTime& to, const QStringList& channels = {},
                const QStringList& events = {}) {
        QSignalSpy finished(&model, &EventLogViewModel::searchFinished);
        model.search(from, to, channels.isEmpty(), channels, events.isEmpty(), events);
        // wait counts only signals that arrive while it runs the event loop, so this relies on the
        // search finishing after search() has returned.
        return finished.wait(30000);
    }

    // Takes the name from the bridge's database and not from a constant, so the expected text
    // follows whatever the recorder reported. A miss gives a marker text in place of an empty
    // name.
    std::string ChannelName(const std::string& device, const std::string& channel) const {
        Device::Device::Channel found;
        return m_bridge->DB()->FindChannel(device, channel, found) ? found.name : std::string("<not cached>");
    }

    // The texts of a seeded row as the table shows them in English.
    std::vector<std::string> Expected(const Seeded& row) const {
        // Three cases: a registered device shows its channel's name, a deleted one its stored name
        // with a suffix, and nowhere, which is in no table, just the word Deleted.
        std::string camera = row.device == kRecorderID ? ChannelName(row.device, row.channel)
                             : row.device == "gone"    ? "Door [Deleted]"
                                                       : "Deleted";
        static const std::map<std::string, std::string> english{
            {"MotionDetection", "Motion detection"}, {"AlarmInput", "Alarm input"}, {"Tampering", "Tampering detection"}};
        // A type that is not in the map, such as Vendor.Custom, is expected unchanged.
        const auto type = english.find(row.type);
        std::string description;
        // Source parameters come before data parameters, each group sorted by name. The alarm with
        // the quoted note gives Port=1 , Note=door, "front".
        for (const auto* part : {&row.source, &row.data}) {
            for (const auto& [k, v] : *part) {
                description += (description.empty() ? "" : " , ") + k + "=" + v;
            }
        }
        return {QLocaleManager::Instance()->getDateTimeFromMsec(row.time).toStdString(), camera,
                type == english.end() ? row.type : type->second, description};
    }

    // The seeded rows of the day, newest first, later stored first among equal times.
    std::vector<Seeded> Day() const {
        std::vector<Seeded> day;
        for (const Seeded& row : m_rows) {
            if (row.time >= m_from.toMSecsSinceEpoch() && row.time <= m_to.toMSecsSinceEpoch()) {
                day.push_back(row);
            }
        }
        // Reversing puts the row stored later in front, and the stable sort keeps that order among
        // equal times: seed-5 comes before seed-4. A plain std::sort would not guarantee it.
        std::reverse(day.begin(), day.end());
        std::stable_sort(day.begin(), day.end(), [](const Seeded& a, const Seeded& b) { return a.time > b.time; });
        return day;
    }

    // Members are destroyed in reverse order, so the session goes before the folder and the
    // recorder it was started with.
    RecorderSimProcess m_recorder;
    TempDir m_dir;
    BridgeSession m_session;
    QCoreServiceManager* m_bridge = nullptr;
    QString m_logFile;
    QDateTime m_from, m_to;
    std::vector<Seeded> m_rows;
};

// Mirrors the export's protection against spreadsheets running a field as a formula: a quote goes
// in front if the first character is one of those listed. =cmd=1 becomes '=cmd=1, while a text
// with = further in stays as it is.
std::string FormulaSafe(const std::string& text) {
    return !text.empty() && std::string("=+-@\t\r").find(text[0]) != std::string::npos ? "'" + text : text;
}

// All steps sit in one test because the bridge cannot be had a second time in this process;
// another TEST_F here would run SetUp again. The searches share one model, and each replaces the
// result of the one before.
TEST_F(EventLogEndToEnd, ASeededDayIsListedFilteredExportedAndALiveMotionEventJoins) {
    auto add = RecorderSimSetup::AddRecorderRequest(m_recorder);
    // Must be set before the request is sent, or the seeded rows would not belong to this
    // recorder.
    add->deviceID = kRecorderID;
    std::string error;
    ASSERT_TRUE(m_session.SetUpWithRecorder(add, error, false)) << error;
    // Expected() would otherwise put the marker text in place of the recorder's channel names.
    ASSERT_NE(ChannelName(kRecorderID, "1"), "<not cached>");

    EventLogViewModel model;
    // Checks the model's signals and indexes at every change and aborts on the first violation. It
    // is declared after the model so that it is destroyed first.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_TRUE(Search(model, m_from, m_to));
    const std::vector<Seeded> day = Day();
    // The model is checked against the database file and the database file against the seeded
    // list, so a row lost while seeding is noticed too. Equal sizes also keep the index into day
    // in range below.
    ASSERT_EQ(model.totalCount(), SqliteCount());
    ASSERT_EQ(static_cast<std::size_t>(model.totalCount()), day.size());
    ASSERT_EQ(model.rowCount(), model.totalCount());
    for (int row = 0; row < model.rowCount(); ++row) {
        SCOPED_TRACE(day[static_cast<std::size_t>(row)].id);
        const std::vector<std::string> expected = Expected(day[static_cast<std::size_t>(row)]);
        for (int column = 0; column < 4; ++column) {
            EXPECT_EQ(model.data(model.index(row, column)).toString().toStdString(), expected[column]) << column;
        }
        // The first column holds formatted text; the role gives the time to the millisecond.
        EXPECT_EQ(model.data(model.index(row, 0), EventLogViewModel::serviceTimeRole).toLongLong(),
                  day[static_cast<std::size_t>(row)].time);
    }

    // The three filters, against the seeded rows.
    const auto countIf = [&](auto keep) { return static_cast<int>(std::count_if(day.begin(), day.end(), keep)); };
    // A channel is named by device ID and channel ID joined with an underscore. 18 rows match: 15
    // from the loop and three single ones.
    model.filter({"gone_2"}, {}, "");
    EXPECT_EQ(model.rowCount(), countIf([](const Seeded& r) { return r.device == "gone" && r.channel == "2"; }));
    model.filter({}, {"AlarmInput"}, "");
    EXPECT_EQ(model.rowCount(), countIf([](const Seeded& r) { return r.type == "AlarmInput"; }));
    // The text is lower case while the parameter is called Index, so case must not matter, and it
    // matches part of the description: 1 as well as 10 to 19. Even indexes belong to the recorder
    // and multiples of three are alarms, which leaves 10, 14 and 16.
    model.filter({QString::fromStdString(kRecorderID + "_1")}, {"MotionDetection"}, "index=1");
    EXPECT_EQ(model.rowCount(), countIf([](const Seeded& r) {
                  return r.device == kRecorderID && r.channel == "1" && r.type == "MotionDetection" &&
                         r.source.count("Index") && r.source.at("Index").rfind("1", 0) == 0;
              }));
    // Guards against both sides agreeing on zero, which would prove nothing.
    EXPECT_GT(model.rowCount(), 0);
    model.filter({}, {}, "");

    // The service's own channel and type restriction agrees with sqlite3.
    ASSERT_TRUE(Search(model, m_from, m_to, {"gone_2"}, {"AlarmInput"}));
    // Seven rows: indexes 3, 9, 15, 21 and 27 from the loop, the alarm one hour into the day and
    // the one at its last second.
    EXPECT_EQ(model.totalCount(), SqliteCount("DEVICE_ID='gone' AND CHANNEL_ID='2' AND TYPE='AlarmInput'"));

    // The export, read back field by field.
    ASSERT_TRUE(Search(model, m_from, m_to));
    QTemporaryDir out;
    ASSERT_TRUE(model.exportCSV(out.path(), "day.csv"));
    const auto csv = ReadCsv(QDir(out.path()).filePath("day.csv"));
    // One row more than the day for the heading. If the file could not be read, the message shows
    // the error marker from ReadCsv.
    ASSERT_EQ(csv.size(), day.size() + 1) << (csv.empty() ? "" : csv[0][0]);
    EXPECT_EQ(csv[0], (std::vector<std::string>{"Date&Time", "Device Name", "Event Type", "Decsription"}));
    for (std::size_t i = 0; i < day.size(); ++i) {
        std::vector<std::string> expected = Expected(day[i]);
        // The rule is applied to every field, but among the descriptions it changes only the two
        // starting with =cmd and -Zone.
        for (auto& field : expected) {
            field = FormulaSafe(field);
        }
        EXPECT_EQ(csv[i + 1], expected) << day[i].id;
    }

    // A motion event from the recorder: stored by the service, found by a later search.
    ASSERT_TRUE(m_recorder.WaitForEventStreams(1, 60s));
    // A minute of slack on both sides of now allows for differences in the recorded time. The
    // window cannot reach the seeded motion rows of this recorder, which lie in yesterday's early
    // hours.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-60);
    ASSERT_TRUE(m_recorder.PushEvent("MotionDetection", 1, true));
    int found = -1;
    // The service commits its log rows every 10 s: search again until the row is there.
    ASSERT_TRUE(WaitUntil(
        [&] {
            if (!Search(model, before, QDateTime::currentDateTime().addSecs(60))) {
                return false;
            }
            for (int row = 0; row < model.rowCount(); ++row) {
                // Other events may lie in the same window, so the row is picked by device and
                // type, not by position.
                if (model.data(model.index(row, 0), EventLogViewModel::deviceIdRole).toString().toStdString() ==
                        kRecorderID &&
                    model.data(model.index(row, 0), EventLogViewModel::EventImageRole).toString() == "MotionDetection") {
                    found = row;
                    return true;
                }
            }
            return false;
        },
        60s));
    // The channel is read from the found row and not assumed, then looked up for the name that the
    // second column should show. found is valid here, since the ASSERT above leaves the test
    // otherwise.
    const std::string channel =
        model.data(model.index(found, 0), EventLogViewModel::channelIdRole).toString().toStdString();
    EXPECT_EQ(model.data(model.index(found, 1)).toString().toStdString(), ChannelName(kRecorderID, channel));
    EXPECT_EQ(model.data(model.index(found, 2)).toString(), "Motion detection");
}

} // namespace
} // namespace Vantora::Test
