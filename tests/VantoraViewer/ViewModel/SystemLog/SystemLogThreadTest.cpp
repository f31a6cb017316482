/*
 * Runs the thread that turns system log records into table rows, three sort orders, a camera list
 * and a set of event types, and checks each of these outputs. A test hands over records and a
 * table of deleted devices with process; the answer arrives as the processCompleted signal, is
 * relayed to the test's thread, and is unpacked into a Result. Device names come from two sources:
 * the cache, which the fixture fills with the single device d1, and the deleted table passed in
 * with the records.
 */
#include "LogTestSupport.h"
#include "ModelTestSupport.h"
#include "ScriptedBridge.h"
#include "WaitUntil.h"

#include "QLocaleManager.h"
#include "ViewModel/SystemLog/SystemLogThread.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Vantora::Test {
namespace {

using Core::DeletedDevice;
using Core::EventLog;
using Records = SystemLogThread::EventLogs;
using Deleted = SystemLogThread::DeletedDevices;

constexpr std::int64_t kTime = 1767225600000; // 2026-01-01 00:00 UTC

// The fields stand in the order of the signal's arguments, because Take fills them by position.
// Records, rows and orders can be null here, so a test checks them before use.
struct Result {
    Records records;
    SystemLogThread::Rows rows;
    SystemLogThread::Order dateTime, camera, event;
    QVector<QStringList> cameraList;
    QSet<QString> eventList;
};

// A QVariant holding another type gives a default value instead of an error, so a changed signal
// signature shows up as null pointers or empty lists.
Result Take(const QList<QVariant>& arguments) {
    return {arguments.at(0).value<Records>(),
            arguments.at(1).value<SystemLogThread::Rows>(),
            arguments.at(2).value<SystemLogThread::Order>(),
            arguments.at(3).value<SystemLogThread::Order>(),
            arguments.at(4).value<SystemLogThread::Order>(),
            arguments.at(5).value<QVector<QStringList>>(),
            arguments.at(6).value<QSet<QString>>()};
}

// The results queued to the GUI thread, as the view model gets them: a second thread object,
// never started, re-emits them there, so the spy is only touched by the GUI thread.
class QueuedResults {
public:
    // The connection is queued, so a result reaches the spy when this thread runs its event loop,
    // not at the moment the worker emits it.
    explicit QueuedResults(SystemLogThread& thread) : spy(&m_relay, &SystemLogThread::processCompleted) {
        QObject::connect(&thread, &SystemLogThread::processCompleted, &m_relay, &SystemLogThread::processCompleted,
                         Qt::QueuedConnection);
    }

private:
    // Must stay above spy: members are built in the order of declaration, and the spy needs the
    // finished relay.
    SystemLogThread m_relay;

public:
    QSignalSpy spy;
};

// A system log record: a device's, without a channel.
EventLog Record(std::int64_t time, const std::string& device, const std::string& type,
                std::map<std::string, std::string> source = {}) {
    // The caller's map is the first of the two and the one descriptions are read from; the second
    // holds a filler entry that must not show in any row.
    EventLog record = MakeEventLog(time, device, "", type, {std::move(source), {{"Ignored", "1"}}});
    record.isChannel = false;
    return record;
}

// "gone" is known here but not to the cache. "d1" is in both under different names, which shows
// which source an output uses: rows say "Recorder One", the camera list says "Old d1 [Deleted]".
// The channel "Door" must appear nowhere, as the records belong to devices.
Deleted LobbyDeleted() {
    DeletedDevice lobby;
    lobby.deviceID = "gone";
    lobby.name = "Lobby";
    lobby.channels["2"] = {"gone", "2", "Door"};
    DeletedDevice cached;
    cached.deviceID = "d1";
    cached.name = "Old d1";
    return std::make_shared<std::map<std::string, DeletedDevice>>(
        std::map<std::string, DeletedDevice>{{"gone", lobby}, {"d1", cached}});
}

class SystemLogThreadTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        EventLogThread::registerQml();
        UseEnglish();
    }

    // The full information event leaves d1 as the one cached device, so every other id in these
    // tests is deleted or unknown.
    void SetUp() override {
        auto info = std::make_shared<Core::FullInfoEvent>();
        Device::Device device;
        device.deviceID = "d1";
        device.name = "Recorder One";
        info->devices["d1"] = device;
        ScriptedBridge::Send(info);
    }

    // Runs one hand-over to its end. The result cannot slip in before the wait begins, since its
    // queued delivery needs the event loop that wait runs. On a timeout the check fails and an
    // empty Result comes back, so callers test the pointers before they read them.
    static Result RunOne(Records records, Deleted deleted) {
        SystemLogThread thread;
        QueuedResults results(thread);
        thread.process(std::move(deleted), std::move(records));
        EXPECT_TRUE(results.spy.wait(30000));
        return results.spy.isEmpty() ? Result{} : Take(results.spy.takeFirst());
    }
};

// The source map is the first map of the record's data; an empty english text means the type has
// no description for it.
struct DescriptionCase {
    const char* type;
    std::map<std::string, std::string> source;
    const char* english;
};

// The number shown depends on the type and the key. "SystemEvent.SDFail" prefers the channel, so
// ChannelID 3 with SystemID 1 gives "Channel (3)", and SystemID alone gives "SD card (1)". A fan
// ignores ChannelID and gets no text. The disconnect reasons have fixed sentences and need no
// source. Values are inserted as they are, not read as numbers, as "Küche" shows.
const DescriptionCase kDescriptions[] = {
    {"SystemEvent.FanError", {{"SystemID", "2"}}, "Fan (2)"},
    {"SystemEvent.FanError", {{"ChannelID", "2"}}, ""},
    {"SystemEvent.HDDFull", {{"SystemID", "1"}}, "HDD (1)"},
    {"SystemEvent.HDDNone", {{"SystemID", "3"}}, "HDD (3)"},
    {"SystemEvent.HDDFail", {{"SystemID", "4"}}, "HDD (4)"},
    {"SystemEvent.HDDError", {}, ""},
    {"SystemEvent.SDFail", {{"ChannelID", "3"}, {"SystemID", "1"}}, "Channel (3)"},
    {"SystemEvent.SDFail", {{"SystemID", "1"}}, "SD card (1)"},
    {"SystemEvent.SDFull", {{"ChannelID", "5"}}, "Channel (5)"},
    {"SystemEvent.SDFull", {{"Other", "5"}}, ""},
    {"SystemEvent.NASFull", {{"SystemID", "1"}}, "NAS (1)"},
    {"SystemEvent.NASFail", {{"SystemID", "2"}}, "NAS (2)"},
    {"SystemEvent.NASDisconnect", {{"SystemID", "3"}}, "NAS (3)"},
    {"SystemEvent.RAIDDegrade", {{"SystemID", "1"}}, "RAID array (1)"},
    {"SystemEvent.RAIDRebuildStart", {{"SystemID", "2"}}, "RAID array (2)"},
    {"SystemEvent.RAIDFail", {{"SystemID", "3"}}, "RAID array (3)"},
    {"AlarmInput", {{"SystemID", "7"}}, "Alarm input (7)"},
    {"AlarmInput", {}, ""},
    {"SystemEvent.CoreService.DeviceDisconnectedByService", {}, "Disconnected by the user."},
    {"SystemEvent.CoreService.DeviceDisconnectedWithError", {},
     "There was a problem connecting to the device. Please check the network or device status."},
    {"SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized", {},
     "There was a problem with your device credentials. Please check the device credentials."},
    {"SystemEvent.CoreService.DeviceDisconnectedWithRestriction", {},
     "Video monitoring has stopped due to network instability."},
    {"SystemEvent.CoreService.DeviceConnected", {{"SystemID", "1"}}, ""},
    {"SystemEvent.ConfigChange", {{"SystemID", "1"}}, ""},
    {"SystemEvent.RAIDFail", {{"SystemID", "Küche"}}, "RAID array (Küche)"},
};

TEST_F(SystemLogThreadTest, EachTypeHasItsFixedDescription) {
    for (const DescriptionCase& c : kDescriptions) {
        // The first key tells apart cases that share a type. An empty map is handled separately
        // because its begin() must not be read.
        SCOPED_TRACE(std::string(c.type) + " " + (c.source.empty() ? "" : c.source.begin()->first));
        // The second map carries SystemID 9 in every case. If it were used, "SystemEvent.HDDError"
        // with an empty source would read "HDD (9)" instead of nothing.
        EXPECT_EQ(SystemLogThread::getDescription(c.type, {c.source, {{"SystemID", "9"}}}).toStdString(), c.english);
    }
}

TEST_F(SystemLogThreadTest, RowsNameCachedDeletedAndUnknownDevicesWithOneEntryPerDevice) {
    // The times fall by one millisecond per record, so the input is already newest first. The ids
    // cover a cached, a deleted, an unknown and an empty device, and two of them come twice.
    auto records = std::make_shared<std::vector<EventLog>>(std::vector<EventLog>{
        Record(kTime, "d1", "SystemEvent.HDDFull", {{"SystemID", "1"}}),
        Record(kTime - 1, "gone", "SystemEvent.CoreService.DeviceConnected"),
        Record(kTime - 2, "nowhere", "Vendor.Thing"),
        Record(kTime - 3, "d1", "SystemEvent.FanError", {{"SystemID", "2"}}),
        Record(kTime - 4, "", "SystemEvent.CoreService.DeviceDisconnectedWithError"),
        Record(kTime - 5, "gone", "SystemEvent.HDDFull", {{"SystemID", "2"}})});
    (*records)[3].channelID = "later";

    // The fourth record has a channel id, but its device already has an entry from the first
    // record, so "later" must not appear in the camera list.
    const Result result = RunOne(records, LobbyDeleted());
    ASSERT_TRUE(result.rows);
    // Both sides are shared pointers, so this asks for the very same object, not an equal copy.
    EXPECT_EQ(result.records, records);
    const std::vector<std::vector<std::string>> expected{
        {"Recorder One", "Disk full", "HDD (1)"},
        {"Lobby [Deleted]", "Connected", ""},
        {"Deleted", "Vendor.Thing", ""},
        {"Recorder One", "Fan error", "Fan (2)"},
        {"Deleted", "Disconnected",
         "There was a problem connecting to the device. Please check the network or device status."},
        {"Lobby [Deleted]", "Disk full", "HDD (2)"}};
    ASSERT_EQ(result.rows->size(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const QVector<QVariant>& row = result.rows->at(static_cast<int>(i));
        ASSERT_EQ(row.size(), 4);
        // The expected time goes through the same formatter, so the check holds in any time zone
        // or date format.
        EXPECT_EQ(row[0].toString(), QLocaleManager::Instance()->getDateTimeFromMsec((*records)[i].serviceUtcTimeMsec));
        EXPECT_EQ(row[1].toString().toStdString(), expected[i][0]);
        EXPECT_EQ(row[2].toString().toStdString(), expected[i][1]) << "an untranslated name shows as itself";
        EXPECT_EQ(row[3].toString().toStdString(), expected[i][2]);
    }
    // One entry per device id, from its first record; the empty id is an id of its own.
    EXPECT_EQ(result.cameraList,
              (QVector<QStringList>{{"d1", "", "Old d1 [Deleted]", "Deleted"},
                                    {"gone", "", "Lobby [Deleted]", "Deleted"},
                                    {"nowhere", "", "Deleted", "Deleted"},
                                    {"", "", "Deleted", "Deleted"}}));
    // Six records give five types, as "SystemEvent.HDDFull" comes twice. The set keeps the raw
    // names: the disconnect reason stays apart here although its row reads "Disconnected".
    EXPECT_EQ(result.eventList,
              (QSet<QString>{"SystemEvent.HDDFull", "SystemEvent.CoreService.DeviceConnected", "Vendor.Thing",
                             "SystemEvent.FanError", "SystemEvent.CoreService.DeviceDisconnectedWithError"}));
    // The newest record comes first, so the order is simply the row numbers as given.
    EXPECT_EQ(*result.dateTime, (QVector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(SystemLogThreadTest, DeviceAndTypeOrdersDescendIgnoringCase) {
    auto deleted = std::make_shared<std::map<std::string, DeletedDevice>>();
    // The name is also the key, so a record's device id leads straight to its display name.
    for (const char* name : {"beta", "Alpha", "gamma"}) {
        DeletedDevice device;
        device.name = name;
        (*deleted)[name] = device;
    }
    auto records = std::make_shared<std::vector<EventLog>>(
        std::vector<EventLog>{Record(kTime, "beta", "b.Type"), Record(kTime - 1, "Alpha", "C.Type"),
                              Record(kTime - 2, "gamma", "a.Type")});
    const Result result = RunOne(records, deleted);
    ASSERT_TRUE(result.camera && result.event);
    // Orders hold row numbers: gamma is row 2, beta row 0 and Alpha row 1.
    EXPECT_EQ(*result.camera, (QVector<int>{2, 0, 1}));
    // C, b, a gives rows 1, 0, 2. With case taken into account, the capital C would sort below
    // both small letters and the order would be 0, 2, 1.
    EXPECT_EQ(*result.event, (QVector<int>{1, 0, 2}));
}

TEST_F(SystemLogThreadTest, WithoutADeletedTableEveryUnknownDeviceIsTheBareWord) {
    auto records = std::make_shared<std::vector<EventLog>>(std::vector<EventLog>{Record(kTime, "gone", "AlarmInput")});
    // A null table is valid input. With no name to find, the row and the list fall back to the
    // plain word without a name in front.
    const Result result = RunOne(records, nullptr);
    ASSERT_TRUE(result.rows);
    EXPECT_EQ(result.rows->at(0)[1].toString(), "Deleted");
    EXPECT_EQ(result.cameraList.at(0), (QStringList{"gone", "", "Deleted", "Deleted"}));
}

TEST_F(SystemLogThreadTest, BackToBackHandOversEndWithTheNewestAndNoEmptyResult) {
    SystemLogThread thread;
    QueuedResults results(thread);
    // The large batch gives the worker enough to do that the second hand-over is likely to arrive
    // while it is still busy.
    auto big = std::make_shared<std::vector<EventLog>>(40000, Record(kTime, "d1", "SystemEvent.HDDFull"));
    auto small = std::make_shared<std::vector<EventLog>>(3, Record(kTime, "gone", "AlarmInput"));
    thread.process(LobbyDeleted(), big);
    thread.process(LobbyDeleted(), small);
    ASSERT_TRUE(WaitUntil(
        [&] {
            // Queued results wait for this thread, so the condition has to process events itself
            // before it looks at the spy.
            QCoreApplication::processEvents();
            // The pointers are compared, so the wait ends when the newest result is the one for
            // the second batch.
            return !results.spy.isEmpty() && Take(results.spy.last()).records == small;
        },
        std::chrono::seconds(60)));
    // One more round lets a result that came after the expected last one reach the spy and be
    // counted.
    QCoreApplication::processEvents();
    // The first batch may finish or be overtaken, so one result or two are both right; more would
    // mean a batch was reported twice.
    ASSERT_LE(results.spy.count(), 2);
    for (const QList<QVariant>& arguments : results.spy) {
        const Result result = Take(arguments);
        ASSERT_TRUE(result.records == big || result.records == small);
        // Each result must fit its own records, 40000 rows or 3. A run that was cut short must not
        // report a partial or empty table.
        EXPECT_EQ(static_cast<std::size_t>(result.rows->size()), result.records->size());
    }
}

} // namespace
} // namespace Vantora::Test
