/*
 * Checks SystemLogViewModel against a scripted bridge that answers GetSystemLog from a queue. A
 * test queues a reply built by Found() or Failed(), starts a search, waits for searchFinished and
 * then reads the table through the model's own calls. The queue is shared with the bridge's
 * handler under a mutex, and a reply has to be queued before its search. Where timing matters,
 * captured log lines show how far a search has come, so that a second search or the model's
 * destruction meets a pass that is still running.
 */
#include "LogCapture.h"
#include "LogTestSupport.h"
#include "ModelTestSupport.h"
#include "ScriptedBridge.h"
#include "WaitUntil.h"

#include "ViewModel/SystemLog/SystemLogViewModel.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <mutex>

namespace Vantora::Test {
namespace {

using Core::DeletedDevice;
using Core::EventLog;
using Core::GetSystemLogRequest;
using Core::GetSystemLogResponse;

// Milliseconds since the epoch, and the upper end of the range Search() asks for. Rows are made at
// kTime - i, so a larger i is an older row.
constexpr std::int64_t kTime = 1767225600000;

const char* const kByService = "SystemEvent.CoreService.DeviceDisconnectedByService";
const char* const kWithError = "SystemEvent.CoreService.DeviceDisconnectedWithError";
const char* const kWithRestriction = "SystemEvent.CoreService.DeviceDisconnectedWithRestriction";
const char* const kWithUnauthorized = "SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized";
const char* const kConnected = "SystemEvent.CoreService.DeviceConnected";

// A device row, not a channel row: the channel id is empty and isChannel is cleared. Just the
// first of the two parameter groups is filled, from source.
EventLog Record(std::int64_t time, const std::string& device, const std::string& type,
                std::map<std::string, std::string> source = {}) {
    EventLog record = MakeEventLog(time, device, "", type, {std::move(source), {}});
    record.isChannel = false;
    return record;
}

// A successful reply. The deleted-device map is the same whatever the records are, so a row on one
// of its five keys shows the name given here with " [Deleted]" behind it.
std::shared_ptr<ResponseBase> Found(std::vector<EventLog> records) {
    auto response = std::make_shared<GetSystemLogResponse>();
    response->systemLogs = std::make_shared<std::vector<EventLog>>(std::move(records));
    response->deletedDevices = std::make_shared<Core::DeletedDeviceMap>();
    for (const char* id : {"a", "b", "c"}) {
        DeletedDevice device;
        device.deviceID = id;
        device.name = std::string("Rec ") + id;
        (*response->deletedDevices)[id] = device;
    }
    // These two names are for the export test: one holds the CSV separator, the other starts like
    // a spreadsheet formula.
    DeletedDevice comma;
    comma.name = "North, Gate";
    (*response->deletedDevices)["comma"] = comma;
    DeletedDevice formula;
    formula.name = "=cmd()";
    (*response->deletedDevices)["formula"] = formula;
    return response;
}

// Sets the error code alone; no log list is attached to the reply.
std::shared_ptr<ResponseBase> Failed(ErrorCode code) {
    auto response = std::make_shared<GetSystemLogResponse>();
    response->errorCode = code;
    return response;
}

// Eight rows, newest first, on the removed recorders a, b and c.
std::vector<EventLog> Eight() {
    // The filter tests count on this mix: a and b have three rows each and c has two, all eight
    // types differ, four of them are disconnect reasons, and two rows give a description starting
    // with "HDD".
    return {Record(kTime - 0, "a", kConnected),
            Record(kTime - 1, "b", kWithError),
            Record(kTime - 2, "a", "SystemEvent.HDDFail", {{"SystemID", "2"}}),
            Record(kTime - 3, "c", kByService),
            Record(kTime - 4, "b", kWithRestriction),
            Record(kTime - 5, "c", kWithUnauthorized),
            Record(kTime - 6, "a", "SystemEvent.FanError"),
            Record(kTime - 7, "b", "SystemEvent.HDDFull", {{"SystemID", "1"}})};
}

// Rows one millisecond apart, newest first, alike but for the SystemID. Large counts keep the
// model's processing pass busy long enough for a test to interfere with it.
std::vector<EventLog> Many(int count) {
    std::vector<EventLog> records;
    for (int i = 0; i < count; ++i) {
        records.push_back(Record(kTime - i, "a", "SystemEvent.HDDFull", {{"SystemID", std::to_string(i)}}));
    }
    return records;
}

class SystemLogViewModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        EventLogThread::registerQml();
        UseEnglish();
    }

    void SetUp() override {
        ScriptedBridge::Send(std::make_shared<Core::FullInfoEvent>());
        // Each request takes the oldest queued reply. With an empty queue the answer is a
        // NoResponse failure, so a search without a Queue() call before it still finishes, but as
        // a failed one.
        ScriptedBridge::Service().Answer("GetSystemLog", [this](const std::shared_ptr<RequestBase>&) {
            std::lock_guard<std::mutex> lock(m_mutex);
            // The reply is copied out before its entry is erased below; a reference to the front
            // element would dangle.
            auto answer = m_answers.empty() ? Failed(NoResponse) : m_answers.front();
            if (!m_answers.empty()) {
                m_answers.erase(m_answers.begin());
            }
            return std::vector<std::shared_ptr<ResponseBase>>{answer};
        });
        // Fatal mode ends the process at the first wrong model signal or index, so the tests also
        // check that resets, filters and sorts keep to the item model's contract.
        m_tester = std::make_unique<QAbstractItemModelTester>(&m_model,
                                                              QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    void Queue(std::shared_ptr<ResponseBase> answer) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answers.push_back(std::move(answer));
    }

    // Asks for the 24 hours (86400000 ms) up to kTime. An empty list is sent as "all devices" or
    // "all events", not as "none".
    void Search(QStringList devices = {}, QStringList events = {}) {
        m_model.search(QDateTime::fromMSecsSinceEpoch(kTime - 86400000), QDateTime::fromMSecsSinceEpoch(kTime),
                       devices.isEmpty(), devices, events.isEmpty(), events);
    }

    void SearchAndWait(std::shared_ptr<ResponseBase> answer) {
        Queue(std::move(answer));
        // The spy is connected before the search starts. wait() counts only emissions that come
        // after it is entered, so this relies on the model finishing from the event loop and not
        // inside search().
        QSignalSpy finished(&m_model, &SystemLogViewModel::searchFinished);
        Search();
        // A failed ASSERT leaves this helper only; the calling test goes on with its next line.
        ASSERT_TRUE(finished.wait(30000));
    }

    // Display texts of one column, top to bottom, for the rows the current filter and order let
    // through.
    QStringList Column(int column) const {
        QStringList texts;
        for (int row = 0; row < m_model.rowCount(); ++row) {
            texts << m_model.data(m_model.index(row, column)).toString();
        }
        return texts;
    }

    // Held by both Queue() and the bridge's handler, because the handler may run on another thread
    // than the test.
    std::mutex m_mutex;
    std::vector<std::shared_ptr<ResponseBase>> m_answers;
    SystemLogViewModel m_model;
    // Declared after m_model, so it is destroyed first and does not outlive the model it watches.
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

TEST_F(SystemLogViewModelTest, OneRequestPerSearchWithDeviceIdsAndTypes) {
    Queue(Found({}));
    // The scripted service is shared between tests and may already hold calls, so the test looks
    // at the growth of the list.
    const std::size_t before = ScriptedBridge::Service().CallsOf("GetSystemLog").size();
    Search({"a", "Küche-1"}, {kByService, "SystemEvent.HDDFull"});
    ASSERT_TRUE(ScriptedBridge::Service().WaitCalls("GetSystemLog", before + 1));
    // Gives a surplus second request the time to show up before the calls are counted.
    ScriptedBridge::Settle();
    const auto calls = ScriptedBridge::Service().CallsOf("GetSystemLog");
    ASSERT_EQ(calls.size(), before + 1);
    const auto request = std::static_pointer_cast<GetSystemLogRequest>(calls.back().request);
    EXPECT_EQ(request->from, kTime - 86400000);
    EXPECT_EQ(request->to, kTime);
    EXPECT_FALSE(request->allDevice);
    EXPECT_EQ(request->deviceIDs, (std::vector<std::string>{"a", "Küche-1"}));
    EXPECT_FALSE(request->allEvent);
    // The request carries the disconnect type as it was chosen. Its widening to four reasons
    // belongs to filter(), not to the search.
    EXPECT_EQ(request->events, (std::vector<std::string>{kByService, "SystemEvent.HDDFull"}));
    EXPECT_FALSE(request->includeService);
}

TEST_F(SystemLogViewModelTest, ResultShowsNewestFirstWithOneDeviceEntryEach) {
    // All three spies exist before the search, since searchStarted may come while search() is
    // still running.
    QSignalSpy count(&m_model, &SystemLogViewModel::totalCountChanged);
    QSignalSpy started(&m_model, &SystemLogViewModel::searchStarted);
    QSignalSpy finished(&m_model, &SystemLogViewModel::searchFinished);
    SearchAndWait(Found(Eight()));
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(m_model.totalCount(), 8);
    EXPECT_EQ(m_model.property("totalCount").toInt(), 8);
    EXPECT_EQ(count.count(), 1);
    EXPECT_EQ(m_model.columnCount(), 4);
    EXPECT_EQ(Column(1).mid(0, 4), (QStringList{"Rec a [Deleted]", "Rec b [Deleted]", "Rec a [Deleted]", "Rec c [Deleted]"}));
    // Rows 6 and 7: the fan error has no SystemID and so no description, while the full disk has
    // SystemID 1 and gives "HDD (1)".
    EXPECT_EQ(Column(3).mid(6), (QStringList{"", "HDD (1)"}));
    EXPECT_EQ(m_model.roleNames(), (QHash<int, QByteArray>{{Qt::DisplayRole, "displayRole"}, {Qt::UserRole, "hoveredRole"}}));
    // One above the hovered role, so a role the model does not know has to give an invalid value.
    EXPECT_FALSE(m_model.data(m_model.index(0, 0), Qt::UserRole + 1).isValid());
    ASSERT_EQ(finished.count(), 1);
    // One entry for each device, not for each row: eight rows on three devices give three entries.
    const auto cameraList = finished[0][0].value<QVector<QStringList>>();
    EXPECT_EQ(cameraList, (QVector<QStringList>{{"a", "", "Rec a [Deleted]", "Deleted"},
                                                {"b", "", "Rec b [Deleted]", "Deleted"},
                                                {"c", "", "Rec c [Deleted]", "Deleted"}}));
    // Eight() uses eight different types, so the set is as large as the table.
    EXPECT_EQ(finished[0][1].value<QSet<QString>>().size(), 8);
}

TEST_F(SystemLogViewModelTest, TheServiceDisconnectEntryAdmitsAllFourReasons) {
    SearchAndWait(Found(Eight()));
    struct Case {
        QStringList devices, events;
        QString description;
        int rows;
    };
    // kByService stands for all four reasons (4 rows), but kWithError only for itself (1 row). On
    // b it finds the error and the restriction row, hence 2. Device ids are case-sensitive ("B"
    // finds nothing), descriptions are not ("hdd" finds both disks). Each call replaces the filter
    // before it, so the empty one at the end brings back all 8.
    const Case cases[] = {
        {{}, {kByService}, "", 4},
        {{}, {kWithError}, "", 1},
        {{}, {kByService, kConnected}, "", 5},
        {{"b"}, {kByService}, "", 2},
        {{"b", "c"}, {}, "", 5},
        {{"B"}, {}, "", 0},
        {{"nobody"}, {}, "", 0},
        {{}, {}, "hdd", 2},
        {{"a"}, {}, "HDD", 1},
        {{}, {}, "", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.devices + c.events + QStringList{c.description}).join('|').toStdString());
        m_model.filter(c.devices, c.events, c.description);
        EXPECT_EQ(m_model.rowCount(), c.rows);
        EXPECT_EQ(m_model.totalCount(), 8) << "filters hide, the count stays";
    }
    m_model.filter({}, {kByService}, "");
    // The filter reports the widened list in an order of its own, while the rows below stay newest
    // first.
    EXPECT_EQ(m_model.eventFilter(), (QStringList{kByService, kWithRestriction, kWithError, kWithUnauthorized}));
    EXPECT_EQ(Column(3), (QStringList{"There was a problem connecting to the device. Please check the network or device status.",
                                      "Disconnected by the user.",
                                      "Video monitoring has stopped due to network instability.",
                                      "There was a problem with your device credentials. Please check the device credentials."}));
}

TEST_F(SystemLogViewModelTest, SortCopiesAnOrderAndHoverAnnouncesTheSpan) {
    SearchAndWait(Found(Eight()));
    m_model.sort(0, Qt::AscendingOrder);
    // The oldest row, at kTime - 7, comes first.
    EXPECT_EQ(Column(3).first(), "HDD (1)");
    m_model.sort(1, Qt::DescendingOrder);
    EXPECT_EQ(Column(1).first(), "Rec c [Deleted]");
    EXPECT_EQ(Column(1).last(), "Rec a [Deleted]");
    // Without an order given, the sort is ascending.
    m_model.sort(1);
    EXPECT_EQ(Column(1).first(), "Rec a [Deleted]");
    m_model.sort(2, Qt::DescendingOrder);
    // The shown text decides, not the type name: by name, descending, SystemEvent.HDDFull would
    // come before SystemEvent.FanError.
    EXPECT_EQ(Column(2).first(), "Fan error");
    m_model.sort(3, Qt::DescendingOrder);
    EXPECT_EQ(m_model.rowCount(), 0) << "the description column has no order";
    // Sorting by a valid column again brings the rows back, so the empty table above lost no data.
    m_model.sort(0, Qt::DescendingOrder);
    ASSERT_EQ(m_model.rowCount(), 8);

    m_model.setHoveredRow(2, true);
    QSignalSpy changed(&m_model, &QAbstractItemModel::dataChanged);
    // Moving the hover from row 2 to row 5 gives a single dataChanged from (2, 0) to (5, 3). It
    // covers the row that loses the hover, the one that gains it and those between.
    m_model.setHoveredRow(5, true);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex(), m_model.index(2, 0));
    EXPECT_EQ(changed[0][1].toModelIndex(), m_model.index(5, 3));
    // Row 3 is not the hovered one, so leaving it changes nothing and row 5 keeps its hover. This
    // matters when a row's leave event comes after the next row's enter event.
    m_model.setHoveredRow(3, false);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(m_model.data(m_model.index(5, 1), LogTableModel::hoveredRole).toBool());
}

TEST_F(SystemLogViewModelTest, FailedEmptyAndStaleSearchesLeaveTheTableEmpty) {
    // Fills the table first, so that the failure below has 50 rows to clear.
    SearchAndWait(Found(Many(50)));
    ASSERT_EQ(m_model.rowCount(), 50);
    QSignalSpy count(&m_model, &SystemLogViewModel::totalCountChanged);
    QSignalSpy finished(&m_model, &SystemLogViewModel::searchFinished);
    SearchAndWait(Failed(NetworkError));
    EXPECT_EQ(m_model.rowCount(), 0);
    EXPECT_EQ(m_model.totalCount(), 0);
    EXPECT_EQ(count.count(), 1);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_TRUE(finished[0][0].value<QVector<QStringList>>().isEmpty());
    EXPECT_TRUE(m_model.lastSearchFailed());
    EXPECT_EQ(m_model.lastSearchError(), NetworkError);

    {
        LogCapture log;
        // No rows without an error is a success: the table is empty, and the failure left by the
        // search before is cleared.
        SearchAndWait(Found({}));
        EXPECT_TRUE(log.Contains("GetSystemLog, systemlog is empty"));
    }
    EXPECT_EQ(m_model.rowCount(), 0);
    EXPECT_FALSE(m_model.lastSearchFailed());

    // Two searches in flight: only the second's answer counts.
    LogCapture log;
    auto& service = ScriptedBridge::Service();
    const std::size_t before = service.CallsOf("GetSystemLog").size();
    // Holds the replies back so that both searches are pending at once. The first would bring 30
    // rows and the second an error, which shows whose reply was used.
    service.Hold("GetSystemLog");
    Queue(Found(Many(30)));
    Queue(Failed(DeviceMismatch));
    QSignalSpy last(&m_model, &SystemLogViewModel::searchFinished);
    Search();
    Search();
    ASSERT_TRUE(service.WaitCalls("GetSystemLog", before + 2));
    ASSERT_TRUE(service.Drain());
    ASSERT_EQ(service.ReleaseHeld("GetSystemLog"), 2u);
    ASSERT_TRUE(last.wait(30000));
    // Lets a late searchFinished arrive before the count is checked: two searches, but one finish.
    ScriptedBridge::Settle();
    EXPECT_EQ(log.Count("reply of an earlier search dropped"), 1);
    EXPECT_EQ(last.count(), 1);
    EXPECT_EQ(m_model.rowCount(), 0);
    EXPECT_EQ(m_model.lastSearchError(), DeviceMismatch);
}

TEST_F(SystemLogViewModelTest, AResultOfAnEarlierSearchIsDropped) {
    LogCapture log;
    // Here the first reply is accepted and its processing starts before the second search, so it
    // is the finished result that must be dropped, not the reply. 60000 rows keep that pass
    // running meanwhile.
    Queue(Found(Many(60000)));
    Search();
    ASSERT_TRUE(WaitUntil([&] {
        // Delivers the queued reply to the model, without which the pass would not start.
        QCoreApplication::sendPostedEvents();
        return log.Contains("start process");
    }));
    QSignalSpy finished(&m_model, &SystemLogViewModel::searchFinished);
    Queue(Found({}));
    Search();
    ASSERT_TRUE(finished.wait(30000));
    // The old pass can end after the new search has finished, so the counts are checked only once
    // its result is known to be dropped.
    ASSERT_TRUE(WaitUntil(
        [&] {
            ScriptedBridge::Settle();
            return log.Contains("result of an earlier search dropped");
        },
        std::chrono::seconds(60)));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(m_model.rowCount(), 0);
    EXPECT_EQ(m_model.totalCount(), 0);
}

TEST_F(SystemLogViewModelTest, ExportWritesTheVisibleRowsUnderTheEventLogsHeader) {
    // Compared text for text with the file's first line, spelling included.
    const std::vector<std::string> header{"Date&Time", "Device Name", "Event Type", "Decsription"};
    QTemporaryDir out;
    // Nothing searched yet: the header alone.
    ASSERT_TRUE(m_model.exportCSV(out.path(), "empty.csv"));
    EXPECT_EQ(ReadCsv(QDir(out.path()).filePath("empty.csv")), (std::vector<std::vector<std::string>>{header}));

    // Three rows of which the filter keeps two, so the file has to have three lines with the
    // header.
    SearchAndWait(Found({Record(kTime, "comma", "SystemEvent.HDDFull", {{"SystemID", "1"}}),
                         Record(kTime - 1, "formula", kWithError), Record(kTime - 2, "a", kConnected)}));
    m_model.filter({"comma", "formula"}, {}, "");
    ASSERT_TRUE(m_model.exportCSV(out.path(), "shown.csv"));
    const auto csv = ReadCsv(QDir(out.path()).filePath("shown.csv"));
    ASSERT_EQ(csv.size(), 3u) << (csv.empty() ? "" : csv[0][0]);
    EXPECT_EQ(csv[0], header);
    for (std::size_t row = 0; row < 2; ++row) {
        std::vector<std::string> expected;
        for (int column = 0; column < 4; ++column) {
            expected.push_back(m_model.data(m_model.index(static_cast<int>(row), column)).toString().toStdString());
        }
        // A comma stays inside its field; a formula start is disarmed.
        if (expected[1][0] == '=') {
            // "=cmd() [Deleted]" is expected as "'=cmd() [Deleted]"; a spreadsheet then takes it
            // as text.
            expected[1] = "'" + expected[1];
        }
        EXPECT_EQ(csv[row + 1], expected);
    }
    // Fixed texts besides the loop, whose expected values come from the model itself.
    EXPECT_EQ(csv[1][1], "North, Gate [Deleted]");
    EXPECT_EQ(csv[2][1], "'=cmd() [Deleted]");

    // Only a bare file name inside the folder is written.
    EXPECT_FALSE(m_model.exportCSV(out.path(), "../escape.csv"));
    EXPECT_FALSE(QFile::exists(QDir(out.path()).filePath("../escape.csv")));
    // A folder that does not exist makes the export return false.
    EXPECT_FALSE(m_model.exportCSV(QDir(out.path()).filePath("missing"), "x.csv"));
}

TEST_F(SystemLogViewModelTest, DestroyingTheModelDuringAPassDeliversNothing) {
    // Outlives the model below, so lines logged after its destruction are caught too.
    LogCapture log;
    {
        // A model of its own, since the fixture's lives until the end of the test. Leaving the
        // block destroys it while the 40000 rows are being processed.
        SystemLogViewModel model;
        Queue(Found(Many(40000)));
        model.search(QDateTime::fromMSecsSinceEpoch(0), QDateTime::fromMSecsSinceEpoch(kTime), true, {}, true, {});
        ASSERT_TRUE(WaitUntil([&] {
            QCoreApplication::sendPostedEvents();
            return log.Contains("start process");
        }));
    }
    // Events posted by the pass would be delivered here, after the model is gone.
    ScriptedBridge::Settle();
    EXPECT_FALSE(log.Contains("System Event processComplated"));
}

} // namespace
} // namespace Vantora::Test
