/*
 * Runs log records through a worker thread and checks the rows, sort orders, camera entries and
 * event types that come back. A test hands deleted devices and records to process; the worker
 * emits processCompleted, QueuedResults carries it to the GUI thread, and Take unpacks the
 * arguments into a Result. The suite set-up switches to English and sends the live device d1 with
 * channel 1, "Front", once, and the expected texts rest on both. The locale manager is shared, so
 * the test that switches languages has to end in English.
 */
#include "LogHandOverCases.h"
#include "LogTestSupport.h"
#include "ModelTestSupport.h"
#include "ScriptedBridge.h"
#include "WaitUntil.h"

#include "LanguageManager.h"
#include "QmlRegistrations.h"
#include "QLocaleManager.h"
#include "ViewModel/EventLog/EventLogThread.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>

namespace Vantora::Test {
namespace {

using Core::DeletedDevice;
using Core::EventLog;
using Records = EventLogThread::EventLogs;
using Deleted = EventLogThread::DeletedDevices;

constexpr std::int64_t kTime = 1767225600000; // 2026-01-01 00:00 UTC

// A pass's emitted arguments.
struct Result {
    // The pointers are null in a default Result, which RunOne returns when no result came, so
    // callers assert them before use.
    Records records;
    EventLogThread::Rows rows;
    EventLogThread::Order dateTime, camera, event;
    QVector<QStringList> cameraList;
    QSet<QString> eventList;
};

// The positions follow the parameters of processCompleted. A QVariant of another type yields a
// default value and no error, so a mismatch would show up as a null pointer or an empty list.
Result Take(const QList<QVariant>& arguments) {
    return {arguments.at(0).value<Records>(),
            arguments.at(1).value<EventLogThread::Rows>(),
            arguments.at(2).value<EventLogThread::Order>(),
            arguments.at(3).value<EventLogThread::Order>(),
            arguments.at(4).value<EventLogThread::Order>(),
            arguments.at(5).value<QVector<QStringList>>(),
            arguments.at(6).value<QSet<QString>>()};
}

// The results as the view model gets them: queued to the GUI thread. A second thread object,
// never started, re-emits them there, so the spy is only ever touched by the GUI thread.
class QueuedResults {
public:
    explicit QueuedResults(EventLogThread& thread) : spy(&m_relay, &EventLogThread::processCompleted) {
        QObject::connect(&thread, &EventLogThread::processCompleted, &m_relay, &EventLogThread::processCompleted,
                         Qt::QueuedConnection);
    }

private:
    // Must stay declared before spy: members are built in declaration order, and the spy attaches
    // to the relay in the constructor.
    EventLogThread m_relay;

public:
    QSignalSpy spy;
};

// Record i is i seconds older than kTime, so the list runs newest first, and the channels cycle
// through "0" to "15". Record 17 has the time kTime - 17000, channel "1" and Source=17.
Records Many(int count, const std::string& device = "d1") {
    auto records = std::make_shared<std::vector<EventLog>>();
    records->reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        records->push_back(MakeEventLog(kTime - i * 1000, device, std::to_string(i % 16), "MotionDetection",
                                        {{{"Source", std::to_string(i)}}, {{"State", "true"}}}));
    }
    return records;
}

// "gone" exists only as a deleted device, while "d1" is listed here and also live in the cache
// under other names. That overlap shows which source each text is taken from.
Deleted LobbyDeleted() {
    DeletedDevice lobby;
    lobby.deviceID = "gone";
    lobby.name = "Lobby";
    lobby.channels["2"] = {"gone", "2", "Door"};
    DeletedDevice cached;
    cached.deviceID = "d1";
    cached.name = "Old d1";
    cached.channels["1"] = {"d1", "1", "Old Front"};
    return std::make_shared<std::map<std::string, DeletedDevice>>(
        std::map<std::string, DeletedDevice>{{"gone", lobby}, {"d1", cached}});
}

class EventLogThreadTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        EventLogThread::registerQml();
        UseEnglish();
        auto info = std::make_shared<Core::FullInfoEvent>();
        AddDevice(*info, "d1", "h", 1, {{"1", "Front"}});
        ScriptedBridge::Send(info);
    }

    // The spy is connected before process is called, so a quick result cannot be missed. The wait
    // runs an event loop, which the queued delivery needs. The results object is destroyed before
    // the thread it listens to.
    static Result RunOne(Records records, Deleted deleted) {
        EventLogThread thread;
        QueuedResults results(thread);
        QSignalSpy& done = results.spy;
        thread.process(std::move(deleted), std::move(records));
        EXPECT_TRUE(done.wait(30000));
        return done.isEmpty() ? Result{} : Take(done.takeFirst());
    }
};

// The camera text is the row's cell. The cameraEntry holds device ID, channel ID, device name and
// channel name, and its names may differ from the cell.
struct CellCase {
    const char* name;
    EventLog record;
    std::string camera, event, description;
    QStringList cameraEntry;
};

// The cell prefers the live name and the camera entry the deleted list: d1 channel 1 gives "Front"
// in the row but "Old Front [Deleted]" in the entry. Where the device is known and the channel is
// not, as with "gone" channel 3, the entry reads "Lobby [Deleted]" and plain "Deleted".
const CellCase kCells[] = {
    {"CachedChannelKeepsItsCurrentNameThoughItsDeviceIsListedDeleted",
     MakeEventLog(kTime, "d1", "1", "MotionDetection"), "Front", "Motion detection", "",
     {"d1", "1", "Old d1 [Deleted]", "Old Front [Deleted]"}},
    {"DeletedChannelShowsItsStoredName", MakeEventLog(kTime, "gone", "2", "AlarmInput"), "Door [Deleted]",
     "Alarm input", "", {"gone", "2", "Lobby [Deleted]", "Door [Deleted]"}},
    {"UnknownChannelShowsTheWordAlone", MakeEventLog(kTime, "nowhere", "9", "Tampering"), "Deleted",
     "Tampering detection", "", {"nowhere", "9", "Deleted", "Deleted"}},
    {"UntranslatedTypeShowsItsName", MakeEventLog(kTime, "gone", "3", "Vendor.Special"), "Deleted",
     "Vendor.Special", "", {"gone", "3", "Lobby [Deleted]", "Deleted"}},
    {"SourceThenDataParameters",
     MakeEventLog(kTime, "d1", "1", "MotionDetection", {{{"A", "1"}}, {{"C", "3"}, {"B", "2"}}}), "Front",
     "Motion detection", "A=1 , B=2 , C=3", {"d1", "1", "Old d1 [Deleted]", "Old Front [Deleted]"}},
    {"OnlyDataParametersHaveNoLeadingSeparator",
     MakeEventLog(kTime, "d1", "1", "MotionDetection", {{}, {{"B", "2"}, {"A", "1"}}}), "Front",
     "Motion detection", "A=1 , B=2", {"d1", "1", "Old d1 [Deleted]", "Old Front [Deleted]"}},
    {"TextsAreTakenAsUtf8", MakeEventLog(kTime, "d1", "1", "MotionDetection", {{{"Zone", "Küche, \"Süd\""}}, {}}),
     "Front", "Motion detection", "Zone=Küche, \"Süd\"", {"d1", "1", "Old d1 [Deleted]", "Old Front [Deleted]"}},
};

TEST_F(EventLogThreadTest, RecordsBecomeCellsAndCameraEntries) {
    for (const CellCase& c : kCells) {
        SCOPED_TRACE(c.name);
        const Result result = RunOne(std::make_shared<std::vector<EventLog>>(1, c.record), LobbyDeleted());
        ASSERT_TRUE(result.rows);
        ASSERT_EQ(result.rows->size(), 1);
        const QVector<QVariant>& row = result.rows->at(0);
        ASSERT_EQ(row.size(), 4);
        EXPECT_EQ(row[0].toString(), QLocaleManager::Instance()->getDateTimeFromMsec(kTime));
        // Without this, two empty strings would pass the comparison above.
        EXPECT_FALSE(row[0].toString().isEmpty());
        EXPECT_EQ(row[1].toString().toStdString(), c.camera);
        EXPECT_EQ(row[2].toString().toStdString(), c.event);
        // Source parameters come before data parameters, and the data ones show in key order:
        // source A=1 with data C=3, B=2 reads "A=1 , B=2 , C=3".
        EXPECT_EQ(row[3].toString().toStdString(), c.description);
        ASSERT_EQ(result.cameraList.size(), 1);
        EXPECT_EQ(result.cameraList[0], c.cameraEntry);
        // The event list holds the raw type, such as "AlarmInput", not the translated text "Alarm
        // input" of the cell.
        EXPECT_EQ(result.eventList, QSet<QString>{QString::fromStdString(c.record.type)});
    }
}

TEST_F(EventLogThreadTest, CameraListFollowsFirstOccurrenceAndTextOrdersDescendIgnoringCase) {
    auto deleted = std::make_shared<std::map<std::string, DeletedDevice>>();
    DeletedDevice device;
    device.name = "X";
    device.channels = {{"a", {"x", "a", "camera 2"}}, {"b", {"x", "b", "Camera 1"}}, {"c", {"x", "c", "CAMERA 3"}}};
    (*deleted)["x"] = device;
    auto records = std::make_shared<std::vector<EventLog>>(std::vector<EventLog>{
        MakeEventLog(kTime, "x", "a", "AlarmInput"), MakeEventLog(kTime - 1, "x", "b", "MotionDetection"),
        MakeEventLog(kTime - 2, "x", "a", "Tampering"), MakeEventLog(kTime - 3, "x", "c", "AlarmInput")});

    const Result result = RunOne(records, deleted);
    ASSERT_TRUE(result.rows && result.dateTime && result.camera && result.event);
    // Shared pointers compare by address, so the result must carry the very list that was handed
    // over, not an equal copy.
    EXPECT_EQ(result.records, records);
    QStringList keys;
    for (const QStringList& entry : result.cameraList) {
        keys << entry[0] + "_" + entry[1];
    }
    // Row 2 repeats channel a and adds no second entry.
    EXPECT_EQ(keys, (QStringList{"x_a", "x_b", "x_c"}));
    EXPECT_EQ(*result.dateTime, (QVector<int>{0, 1, 2, 3}));
    // camera 2 appears twice (rows 0 and 2); their relative order is not defined.
    ASSERT_EQ(result.camera->size(), 4);
    // Descending without case gives CAMERA 3 (row 3), camera 2 (rows 0 and 2), Camera 1 (row 1). A
    // case-sensitive order would put "camera 2" first, since lower case sorts after upper case.
    EXPECT_EQ(result.camera->at(0), 3);
    EXPECT_EQ(QSet<int>({result.camera->at(1), result.camera->at(2)}), QSet<int>({0, 2}));
    EXPECT_EQ(result.camera->at(3), 1);
    // "Tampering detection" > "Motion detection" > "Alarm input" x2.
    EXPECT_EQ(result.event->at(0), 2);
    EXPECT_EQ(result.event->at(1), 1);
    EXPECT_EQ(result.eventList, (QSet<QString>{"AlarmInput", "MotionDetection", "Tampering"}));
}

TEST_F(EventLogThreadTest, HandOversConvertOnlyTheNewestPendingInput) {
    for (const HandOverCase& c : kHandOvers) {
        SCOPED_TRACE(c.name);
        EventLogThread thread;
        QueuedResults results(thread);
        QSignalSpy& done = results.spy;
        // Keeps every list alive, so that each address stays unique and can identify the hand-over
        // a result belongs to.
        std::vector<Records> handed;
        for (int size : c.sizes) {
            handed.push_back(Many(size));
            thread.process(LobbyDeleted(), handed.back());
            if (c.settle) {
                // The count is checked first because wait sees only signals that come after it
                // starts.
                ASSERT_TRUE(done.count() >= static_cast<int>(handed.size()) || done.wait(30000));
            }
        }
        ASSERT_TRUE(WaitUntil(
            [&] {
                // Results are queued to this thread and arrive only while its events are
                // processed. Earlier passes may report first, so the loop goes on until the last
                // result is the newest hand-over.
                QCoreApplication::processEvents();
                return done.count() > 0 && Take(done.last()).records == handed.back();
            },
            std::chrono::seconds(60)));
        // A further result would already be queued behind the newest one's.
        QCoreApplication::processEvents();
        // Without settling, timing decides how many inputs are replaced before the worker takes
        // them, so only an upper bound holds.
        EXPECT_LE(done.count(), c.maxPasses);
        if (c.settle) {
            EXPECT_EQ(done.count(), c.maxPasses);
        }
        // Every result is one whole hand-over, in hand-over order, and never empty.
        std::size_t next = 0;
        for (const QList<QVariant>& arguments : done) {
            const Result result = Take(arguments);
            // The index only moves forward. For hand-overs A, B, C the results A, C pass by
            // skipping B, while A, A or C, A run off the end and fail the assertion.
            while (next < handed.size() && handed[next] != result.records) {
                ++next;
            }
            ASSERT_LT(next, handed.size()) << "a result of no hand-over, or out of order";
            ASSERT_TRUE(result.rows);
            EXPECT_EQ(static_cast<std::size_t>(result.rows->size()), handed[next]->size());
            EXPECT_EQ(static_cast<std::size_t>(result.camera->size()), handed[next]->size());
            ++next;
        }
    }
}

TEST_F(EventLogThreadTest, DestructionWaitsForThePassUnderWay) {
    auto records = Many(40000);
    std::atomic<int> emitted{0};
    std::atomic<bool> destroyed{false};
    std::atomic<bool> emittedAfterDestruction{false};
    {
        EventLogThread thread;
        // With no context object the lambda runs directly in the emitting thread, so the flags it
        // shares with the test are atomic. They are declared outside the block to outlive the
        // thread object.
        QObject::connect(&thread, &EventLogThread::processCompleted, [&](auto&&...) {
            emitted++;
            if (destroyed) {
                emittedAfterDestruction = true;
            }
        });
        thread.process(LobbyDeleted(), records);
    }
    destroyed = true;
    // The destructor returned only after the worker ended: nothing can come any more.
    EXPECT_LE(emitted.load(), 1);
    EXPECT_FALSE(emittedAfterDestruction.load());
}

TEST_F(EventLogThreadTest, APassFormatsEveryDateFromOneSnapshotThoughTheLanguageChanges) {
    // Five seconds before kTime is the time of record 5 in Many, so this text can be compared with
    // row 5 of the result.
    const QString english = QLocaleManager::Instance()->getDateTimeFromMsec(kTime - 5 * 1000);
    QLocaleManager::Instance()->setLocale("Korean");
    const QString korean = QLocaleManager::Instance()->getDateTimeFromMsec(kTime - 5 * 1000);
    QLocaleManager::Instance()->setLocale("English");
    // If both languages formatted the date alike, a mixed result could not be noticed.
    ASSERT_NE(english, korean);

    EventLogThread thread;
    QueuedResults results(thread);
    QSignalSpy& done = results.spy;
    auto records = Many(60000);
    thread.process(LobbyDeleted(), records);
    // Switch the locale back and forth while the pass runs; each switch races with the
    // worker's snapshot. (The translator's own switch is ordered inside Qt.)
    for (int i = 0; done.isEmpty() && i < 2000; ++i) {
        QLocaleManager::Instance()->setLocale(i % 2 == 0 ? "Korean" : "English");
        QCoreApplication::processEvents();
    }
    // Comes before the assertions, because a failed ASSERT leaves the function and would hand the
    // wrong locale to later tests.
    QLocaleManager::Instance()->setLocale("English");
    ASSERT_TRUE(done.count() > 0 || done.wait(60000));
    const Result result = Take(done.first());
    const QString first = result.rows->at(5)[0].toString();
    ASSERT_TRUE(first == english || first == korean) << first.toStdString();
    // Every row in the format the sixth row shows: the row's own time formatted by the same locale.
    QLocaleManager::Instance()->setLocale(first == english ? "English" : "Korean");
    // The snapshot keeps its format after the locale returns to English, so the loop below can
    // still use it.
    const QLocaleManager::DateTimeSnapshot snapshot = QLocaleManager::Instance()->dateTimeSnapshot();
    QLocaleManager::Instance()->setLocale("English");
    // Samples 61 of the 60000 rows, from 0 to 59820, so a change of format in mid-pass would show
    // across the whole list.
    for (int row = 0; row < result.rows->size(); row += 997) {
        ASSERT_EQ(result.rows->at(row)[0].toString(),
                  snapshot.dateTimeFromMsec((*records)[static_cast<std::size_t>(row)].serviceUtcTimeMsec))
            << row;
    }
}

TEST(EventLogRegistration, StartUpRegistersTheResultTypesByTheirNames) {
    registerQmlTypes();
    // Looked up by the full spelling of the type, not by the alias Records. An unregistered name
    // gives 0, which is no valid type ID.
    EXPECT_EQ(QMetaType::type("std::shared_ptr<std::vector<Vantora::Core::EventLog>>"), qMetaTypeId<Records>());
    EXPECT_EQ(QMetaType::type("QSharedPointer<QVector<QVector<QVariant>>>"), qMetaTypeId<EventLogThread::Rows>());
    EXPECT_EQ(QMetaType::type("QSharedPointer<QVector<int>>"), qMetaTypeId<EventLogThread::Order>());
    EXPECT_EQ(QMetaType::type("QVector<QStringList>"), qMetaTypeId<QVector<QStringList>>());
    EXPECT_EQ(QMetaType::type("QSet<QString>"), qMetaTypeId<QSet<QString>>());
}

} // namespace
} // namespace Vantora::Test
