/*
 * Tests drive an EventLogViewModel against a scripted GetEventLog service. A test queues replies,
 * starts a search, waits for searchFinished and then reads the table through the ordinary item
 * model interface. Replies are taken in the order they were queued, so a reply has to be queued
 * before its search. The service is shared between tests, which is why calls are counted from a
 * number taken beforehand. The later tests overlap two searches or destroy the model mid-pass, and
 * tell the stages apart by the lines the code logs.
 */
#include "LogCapture.h"
#include "LogTestSupport.h"
#include "ModelTestSupport.h"
#include "ScriptedBridge.h"
#include "WaitUntil.h"

#include "ViewModel/EventLog/EventLogViewModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <mutex>

namespace Vantora::Test {
namespace {

using Core::DeletedDevice;
using Core::EventLog;
using Core::GetEventLogRequest;
using Core::GetEventLogResponse;

// Milliseconds since the epoch. Records count back from here, so it is both the newest record and
// the end of the searched range.
constexpr std::int64_t kTime = 1767225600000;

// A successful reply. Device x is listed only among the deleted devices, so its channel names come
// from there and appear with " [Deleted]" appended. The names mix upper and lower case on purpose:
// a case-sensitive order would put "CAMERA 3" before "Camera 1".
std::shared_ptr<ResponseBase> Found(std::vector<EventLog> records) {
    auto response = std::make_shared<GetEventLogResponse>();
    response->eventLogs = std::make_shared<std::vector<EventLog>>(std::move(records));
    response->deletedDevices = std::make_shared<Core::DeletedDeviceMap>();
    DeletedDevice x;
    x.name = "X";
    x.channels = {{"a", {"x", "a", "camera 2"}}, {"b", {"x", "b", "Camera 1"}}, {"c", {"x", "c", "CAMERA 3"}}};
    (*response->deletedDevices)["x"] = x;
    return response;
}

std::shared_ptr<ResponseBase> Failed(ErrorCode code) {
    auto response = std::make_shared<GetEventLogResponse>();
    response->errorCode = code;
    return response;
}

// Each record is 1 ms older than the one before, so the list is already newest first. N carries
// the index, which keeps the descriptions distinct.
std::vector<EventLog> Many(int count) {
    std::vector<EventLog> records;
    for (int i = 0; i < count; ++i) {
        records.push_back(MakeEventLog(kTime - i, "x", "a", "MotionDetection", {{{"N", std::to_string(i)}}, {}}));
    }
    return records;
}

// Six rows, newest first: cameras a/b/c are "camera 2", "Camera 1", "CAMERA 3" [Deleted].
std::vector<EventLog> Six() {
    // Row i has the time kTime - i. Both lists of a record end up in the description column,
    // joined by " , ": the fifth row reads "Port=3 , note=LOBBY door". "Lobby" occurs in two
    // spellings so that the text filter can be checked for ignoring case.
    return {MakeEventLog(kTime - 0, "x", "a", "AlarmInput", {{{"Port", "1"}}, {}}),
            MakeEventLog(kTime - 1, "x", "b", "MotionDetection", {{}, {{"Zone", "Lobby"}}}),
            MakeEventLog(kTime - 2, "x", "c", "AlarmInput", {{{"Port", "2"}}, {}}),
            MakeEventLog(kTime - 3, "x", "a", "Tampering"),
            MakeEventLog(kTime - 4, "x", "b", "AlarmInput", {{{"Port", "3"}}, {{"note", "LOBBY door"}}}),
            MakeEventLog(kTime - 5, "x", "c", "MotionDetection")};
}

// Members are destroyed in reverse order, so m_tester goes before the model it watches, and the
// model before the queue and its mutex.
class EventLogViewModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        EventLogThread::registerQml();
        UseEnglish();
    }

    void SetUp() override {
        // Hands out one queued reply per request. An unexpected extra request gets a NoResponse
        // failure instead of blocking. The lock lets this handler run on a different thread than
        // the test that fills the queue.
        ScriptedBridge::Service().Answer("GetEventLog", [this](const std::shared_ptr<RequestBase>&) {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto answer = m_answers.empty() ? Failed(NoResponse) : m_answers.front();
            if (!m_answers.empty()) {
                m_answers.erase(m_answers.begin());
            }
            return std::vector<std::shared_ptr<ResponseBase>>{answer};
        });
        // Checks the model's signals and indexes during every later change and aborts the run on
        // the first broken rule, so the tests also cover the row bookkeeping they never assert
        // themselves.
        m_tester = std::make_unique<QAbstractItemModelTester>(
            &m_model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    void Queue(std::shared_ptr<ResponseBase> answer) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answers.push_back(std::move(answer));
    }

    void Search(QStringList channels = {}, QStringList events = {}) {
        // The range is the one day (86400000 ms) that ends at kTime. An empty list sets the
        // matching "all" flag, so Search() asks for every channel and every event.
        m_model.search(QDateTime::fromMSecsSinceEpoch(kTime - 86400000), QDateTime::fromMSecsSinceEpoch(kTime),
                       channels.isEmpty(), channels, events.isEmpty(), events);
    }

    // Searches and waits for its searchFinished.
    void SearchAndWait(std::shared_ptr<ResponseBase> answer) {
        Queue(std::move(answer));
        // The spy has to exist before the search starts. wait() runs the event loop, which is what
        // lets the reply and the finished rows reach the model.
        QSignalSpy finished(&m_model, &EventLogViewModel::searchFinished);
        Search();
        ASSERT_TRUE(finished.wait(30000));
    }

    QStringList Column(int column) const {
        QStringList texts;
        // Reads only the rows now shown, from top to bottom, so one comparison checks filter and
        // order together.
        for (int row = 0; row < m_model.rowCount(); ++row) {
            texts << m_model.data(m_model.index(row, column)).toString();
        }
        return texts;
    }

    std::mutex m_mutex;
    std::vector<std::shared_ptr<ResponseBase>> m_answers;
    EventLogViewModel m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

TEST_F(EventLogViewModelTest, SearchAsksForTheRangeSkippingEntriesThatNameNoChannel) {
    Queue(Found({}));
    // Earlier tests have already called the shared service, so the wait below is for one call more
    // than this count.
    const std::size_t before = ScriptedBridge::Service().CallsOf("GetEventLog").size();
    // An entry is split at its last underscore: "nvr_a_3" becomes device "nvr_a" and channel "3".
    // "broken" has no underscore and "x_a" does not end in a number; both are left out of the
    // request.
    Search({"x_a", "broken", "y_7", "nvr_a_3"}, {"AlarmInput"});
    ASSERT_TRUE(ScriptedBridge::Service().WaitCalls("GetEventLog", before + 1));
    const auto request = std::static_pointer_cast<GetEventLogRequest>(
        ScriptedBridge::Service().CallsOf("GetEventLog").back().request);
    EXPECT_EQ(request->from, kTime - 86400000);
    EXPECT_EQ(request->to, kTime);
    EXPECT_FALSE(request->allChannel);
    EXPECT_EQ(request->channels,
              (std::vector<std::pair<std::string, std::string>>{{"y", "7"}, {"nvr_a", "3"}}));
    EXPECT_FALSE(request->allEvent);
    EXPECT_EQ(request->events, std::vector<std::string>{"AlarmInput"});
    ScriptedBridge::Settle();
}

TEST_F(EventLogViewModelTest, ResultShowsNewestFirstWithTheRecordsRoles) {
    QSignalSpy count(&m_model, &EventLogViewModel::totalCountChanged);
    QSignalSpy finished(&m_model, &EventLogViewModel::searchFinished);
    SearchAndWait(Found(Six()));
    EXPECT_EQ(m_model.totalCount(), 6);
    EXPECT_EQ(m_model.property("totalCount").toInt(), 6);
    // The total is announced once for the whole result, not once per row.
    EXPECT_EQ(count.count(), 1);
    EXPECT_EQ(Column(3), (QStringList{"Port=1", "Zone=Lobby", "Port=2", "", "Port=3 , note=LOBBY door", ""}));
    EXPECT_EQ(Column(1)[0], "camera 2 [Deleted]");
    const QModelIndex second = m_model.index(1, 0);
    // Roles are written as numbers, counted from Qt::UserRole + 1 = 257, so inserting or
    // reordering a role fails here. 260 and 261 are two separate times, and 262 lies past the last
    // role.
    EXPECT_EQ(m_model.data(second, 257).toString(), "MotionDetection");
    EXPECT_EQ(m_model.data(second, 258).toString(), "x");
    EXPECT_EQ(m_model.data(second, 259).toString(), "b");
    EXPECT_EQ(m_model.data(second, 260).toLongLong(), kTime - 1);
    EXPECT_EQ(m_model.data(second, 261).toLongLong(), kTime - 8);
    EXPECT_FALSE(m_model.data(second, 262).isValid());
    EXPECT_EQ(m_model.roleNames().value(259), "channelIdRole");
    ASSERT_EQ(finished.count(), 1);
    // Six records on three channels give three channel entries, and repeated event types collapse
    // into a set. These are the values a filter can be built from.
    EXPECT_EQ(finished[0][0].value<QVector<QStringList>>().size(), 3);
    EXPECT_EQ(finished[0][1].value<QSet<QString>>(), (QSet<QString>{"AlarmInput", "MotionDetection", "Tampering"}));
}

TEST_F(EventLogViewModelTest, SortCopiesAnOrderAndFiltersKeepIt) {
    SearchAndWait(Found(Six()));
    m_model.sort(1, Qt::DescendingOrder);
    EXPECT_EQ(Column(1).mid(0, 2), (QStringList{"CAMERA 3 [Deleted]", "CAMERA 3 [Deleted]"}));
    EXPECT_EQ(Column(1).mid(4), (QStringList{"Camera 1 [Deleted]", "Camera 1 [Deleted]"}));
    m_model.sort(1, Qt::AscendingOrder);
    EXPECT_EQ(Column(1).first(), "Camera 1 [Deleted]");
    EXPECT_EQ(Column(1).last(), "CAMERA 3 [Deleted]");

    // The arguments are channels, event types and text, where an empty one sets no limit. The
    // three alarm rows come out by name although sort() is not called again: the filter works on
    // the order chosen last.
    m_model.filter({}, {"AlarmInput"}, "");
    EXPECT_EQ(Column(1), (QStringList{"Camera 1 [Deleted]", "camera 2 [Deleted]", "CAMERA 3 [Deleted]"}));
    EXPECT_EQ(Column(2), (QStringList{"Alarm input", "Alarm input", "Alarm input"}));

    // Oldest first from here on. Channels b and c leave four rows, "lobby" matches two of them in
    // either case, and the row at kTime - 4 comes before the one at kTime - 1.
    m_model.sort(0, Qt::AscendingOrder);
    m_model.filter({"x_b", "broken", "x_c"}, {}, "lobby");
    EXPECT_EQ(Column(3), (QStringList{"Port=3 , note=LOBBY door", "Zone=Lobby"}));
    m_model.filter({"broken"}, {}, "");
    EXPECT_EQ(m_model.rowCount(), 6) << "an entry naming no channel is no filter";

    m_model.filter({}, {"MotionDetection"}, "nothing like it");
    EXPECT_EQ(m_model.rowCount(), 0);
    // totalCount counts the records found, not the rows that pass the filter.
    EXPECT_EQ(m_model.totalCount(), 6);
    // Sorting by the description leaves no rows to show, even after the filter is cleared. The
    // records themselves are kept, so sorting by time brings them back.
    m_model.sort(3, Qt::DescendingOrder);
    m_model.filter({}, {}, "");
    EXPECT_EQ(m_model.rowCount(), 0) << "the description column has no order";
    m_model.sort(0, Qt::DescendingOrder);
    EXPECT_EQ(Column(3).first(), "Port=1");
}

TEST_F(EventLogViewModelTest, HoverAnnouncesTheRowsBetweenTheOldAndTheNewRow) {
    SearchAndWait(Found(Six()));
    m_model.setHoveredRow(5, true);
    QSignalSpy changed(&m_model, &QAbstractItemModel::dataChanged);
    m_model.setHoveredRow(2, true);
    ASSERT_EQ(changed.count(), 1);
    // The hover moves up from row 5 to row 2, yet the range must still run from the smaller row to
    // the larger. One signal then covers both the row left and the row entered.
    EXPECT_EQ(changed[0][0].toModelIndex(), m_model.index(2, 0));
    EXPECT_EQ(changed[0][1].toModelIndex(), m_model.index(5, 3));
    EXPECT_EQ(changed[0][2].value<QVector<int>>(), QVector<int>{LogTableModel::hoveredRole});
    EXPECT_TRUE(m_model.data(m_model.index(2, 0), LogTableModel::hoveredRole).toBool());
    EXPECT_FALSE(m_model.data(m_model.index(5, 0), LogTableModel::hoveredRole).toBool());
    // A leave for a row that is not hovered changes nothing, so one that arrives late cannot clear
    // the row entered since.
    m_model.setHoveredRow(4, false);
    EXPECT_EQ(changed.count(), 1);
    m_model.setHoveredRow(2, false);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed[1][0].toModelIndex(), m_model.index(2, 0));
    EXPECT_FALSE(m_model.data(m_model.index(2, 0), LogTableModel::hoveredRole).toBool());
}

TEST_F(EventLogViewModelTest, FailedOrEmptyNewerSearchLeavesTheTableEmptyAndKeepsTheError) {
    SearchAndWait(Found(Many(120)));
    ASSERT_EQ(m_model.rowCount(), 120);
    QSignalSpy count(&m_model, &EventLogViewModel::totalCountChanged);
    SearchAndWait(Failed(NetworkError));
    EXPECT_EQ(m_model.rowCount(), 0);
    EXPECT_EQ(m_model.totalCount(), 0);
    EXPECT_EQ(count.count(), 1);
    EXPECT_TRUE(m_model.lastSearchFailed());
    EXPECT_EQ(m_model.lastSearchError(), NetworkError);
    // Sorting after the failure must not bring back the 120 rows of the search before it.
    m_model.sort(0, Qt::AscendingOrder);
    EXPECT_EQ(m_model.rowCount(), 0);

    // An empty result is a success, so it also resets the error to 0.
    SearchAndWait(Found({}));
    EXPECT_EQ(m_model.rowCount(), 0);
    EXPECT_FALSE(m_model.lastSearchFailed());
    EXPECT_EQ(m_model.lastSearchError(), 0);
}

TEST_F(EventLogViewModelTest, OnlyTheLatestSearchsReplyCounts) {
    LogCapture log;
    auto& service = ScriptedBridge::Service();
    const std::size_t before = service.CallsOf("GetEventLog").size();
    // Holding the replies keeps both searches open until the second has started. Otherwise the
    // first could finish normally and nothing would be dropped.
    service.Hold("GetEventLog");
    Queue(Found(Many(50)));
    Queue(Failed(DeviceMismatch));
    QSignalSpy finished(&m_model, &EventLogViewModel::searchFinished);
    Search();
    Search();
    ASSERT_TRUE(service.WaitCalls("GetEventLog", before + 2));
    ASSERT_TRUE(service.Drain());
    ASSERT_EQ(service.ReleaseHeld("GetEventLog"), 2u);
    ASSERT_TRUE(finished.wait(30000));
    ScriptedBridge::Settle();
    // This drop happens when the reply arrives, before any conversion. The next test covers the
    // later one, where a finished conversion is thrown away.
    EXPECT_EQ(log.Count("reply of an earlier search dropped"), 1);
    EXPECT_FALSE(log.Contains("start process")) << "the first search's records were handed over";
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(m_model.rowCount(), 0);
    EXPECT_TRUE(m_model.lastSearchFailed());
    EXPECT_EQ(m_model.lastSearchError(), DeviceMismatch);
}

TEST_F(EventLogViewModelTest, AResultOfAnEarlierSearchIsDropped) {
    LogCapture log;
    // A long conversion, so that it is still under way when the next search starts.
    Queue(Found(Many(60000)));
    Search();
    ASSERT_TRUE(WaitUntil([&] {
        // Delivers the queued calls by hand, since this wait is for a log line and not for a
        // signal that would run the event loop.
        QCoreApplication::sendPostedEvents();
        return log.Contains("start process");
    }));
    QSignalSpy finished(&m_model, &EventLogViewModel::searchFinished);
    Queue(Found({}));
    Search();
    ASSERT_TRUE(finished.wait(30000));
    // The counts below prove something only once the outdated result has arrived and been refused,
    // so the test waits for that line first.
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

TEST_F(EventLogViewModelTest, DestroyingTheModelDuringAPassDeliversNothing) {
    LogCapture log;
    {
        // A model of its own, not the fixture's, so that the closing brace destroys it while the
        // conversion is running.
        EventLogViewModel model;
        Queue(Found(Many(40000)));
        model.search(QDateTime::fromMSecsSinceEpoch(0), QDateTime::fromMSecsSinceEpoch(kTime), true, {}, true, {});
        ASSERT_TRUE(WaitUntil([&] {
            QCoreApplication::sendPostedEvents();
            return log.Contains("start process");
        }));
    }
    ScriptedBridge::Settle();
    // The text must equal the logged one letter for letter: a mismatch would let this check pass
    // without testing anything.
    EXPECT_FALSE(log.Contains("processComplated"));
}

} // namespace
} // namespace Vantora::Test
