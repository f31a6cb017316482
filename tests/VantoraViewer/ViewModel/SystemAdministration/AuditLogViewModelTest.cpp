// The audit log table over the scripted service: the result newest first, the four sorts,
// the four filters read through each row's record (a record of an unknown type among them),
// the export, failed searches and the latest-search guard.
#include "LogCapture.h"
#include "LogTestSupport.h"
#include "ModelTestSupport.h"
#include "ScriptedBridge.h"
#include "WaitUntil.h"

#include "ViewModel/EventLog/EventLogThread.h"
#include "ViewModel/SystemAdministration/AuditLogViewModel.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <mutex>

namespace Vantora::Test {
namespace {

using Core::AuditLog;
using Core::DeletedDevice;
using Core::GetAuditLogRequest;
using Core::GetAuditLogResponse;

constexpr std::int64_t kTime = 1767225600000;

// Leaves createTime unset; Nine() fills it in from the record's position.
AuditLog Make(const std::string& type, const std::string& user, int itemType, const std::string& parent,
              const std::string& item, const std::string& detail) {
    AuditLog log;
    log.userName = user;
    log.actionType = type;
    log.itemType = itemType;
    log.parentID = parent;
    log.itemID = item;
    log.actionDetail = detail;
    return log;
}

// Newest first; record 2 is of a type this client does not know.
std::vector<AuditLog> Nine() {
    // An item type of 1 names a device in the item field, 2 names a channel there with its device
    // in the parent field, and 0 names neither. The odd values serve later tests: "Admin" beside
    // "admin" for exact user matching, and the comma, the quotes, the line break and "=cmd" for
    // the export.
    std::vector<AuditLog> records = {
        Make("Device Status", "Service", 1, "", "d1", R"({"operationType": "Disconnect"})"),
        Make("User Settings", "admin", 0, "", "", R"({"operationType": "Added", "userName": "bob, jr"})"),
        Make("Vendor Thing", "admin", 1, "", "d1", "{}"),
        Make("Watching Live", "bob", 2, "d1", "1", R"({"startUtcTimeMsec": 0, "endUtcTimeMsec": 0})"),
        Make("Channel Settings", "Admin", 2, "d1", "2", R"({"operationType": "Removed"})"),
        Make("Device Settings", "admin", 1, "", "gone", R"({"operationType": "Added"})"),
        Make("User Login", "=cmd", 0, "", "", R"({"isSuccess": false})"),
        Make("PTZ Control", "bob", 2, "gone", "2", R"({"startUtcTimeMsec": 0, "endUtcTimeMsec": 0})"),
        Make("User Group Settings", "admin", 0, "", "",
             R"({"operationType": "Added", "userGroupName": "say \"hi\"\nnow"})"),
    };
    // One second apart, so the order by time is strict: record 0 is at kTime and record 8 at kTime
    // - 8000.
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i].createTime = kTime - static_cast<std::int64_t>(i) * 1000;
    }
    return records;
}

// A good reply carries the records together with the removed devices they may refer to. Device
// "gone" and its channel "2" exist only in that map, and the table takes the names "Lobby" and
// "Door" from it.
std::shared_ptr<ResponseBase> Found(std::vector<AuditLog> records) {
    auto response = std::make_shared<GetAuditLogResponse>();
    response->auditLogs = std::make_shared<std::vector<AuditLog>>(std::move(records));
    response->deletedDevices = std::make_shared<Core::DeletedDeviceMap>();
    DeletedDevice gone;
    gone.name = "Lobby";
    gone.channels = {{"2", {"gone", "2", "Door"}}};
    (*response->deletedDevices)["gone"] = gone;
    return response;
}

// Only the error code is set; the record list and the device map stay as the response creates
// them.
std::shared_ptr<ResponseBase> Failed(ErrorCode code) {
    auto response = std::make_shared<GetAuditLogResponse>();
    response->errorCode = code;
    return response;
}

class AuditLogViewModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        EventLogThread::registerQml();
        AuditLogThread::registerQml();
        UseEnglish();
        // The one device that still exists, with the single channel "1". Channel "2" of d1 is
        // therefore known neither here nor among the removed ones, and its row shows plain
        // "Deleted".
        auto info = std::make_shared<Core::FullInfoEvent>();
        AddDevice(*info, "d1", "h", 1, {{"1", "Front"}});
        info->devices["d1"].name = "Lobby cam";
        ScriptedBridge::Send(info);
    }

    void SetUp() override {
        // Hands out the queued answers in the order they were queued, one to a request. A request
        // with nothing queued for it gets a NoResponse failure, so a surplus search shows up as a
        // failed one. The lock keeps Queue() from changing the list meanwhile.
        ScriptedBridge::Service().Answer("GetAuditLog", [this](const std::shared_ptr<RequestBase>&) {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto answer = m_answers.empty() ? Failed(NoResponse) : m_answers.front();
            if (!m_answers.empty()) {
                m_answers.erase(m_answers.begin());
            }
            return std::vector<std::shared_ptr<ResponseBase>>{answer};
        });
        // Checks the model's signals and indexes on every change in every test of this fixture,
        // and aborts the run at the first breach of the item model rules.
        m_tester = std::make_unique<QAbstractItemModelTester>(
            &m_model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    void Queue(std::shared_ptr<ResponseBase> answer) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answers.push_back(std::move(answer));
    }

    void Search() {
        m_model.search(QDateTime::fromMSecsSinceEpoch(kTime - 86400000), QDateTime::fromMSecsSinceEpoch(kTime));
    }

    // The answer is queued and the spy set up before the search starts, so neither can come too
    // late.
    void SearchAndWait(std::shared_ptr<ResponseBase> answer) {
        Queue(std::move(answer));
        QSignalSpy finished(&m_model, &AuditLogViewModel::searchFinished);
        Search();
        ASSERT_TRUE(finished.wait(30000));
    }

    // Reads the texts through data(), as a view would, so the current sort and filter show in the
    // result.
    QStringList Column(int column) const {
        QStringList texts;
        for (int row = 0; row < m_model.rowCount(); ++row) {
            texts << m_model.data(m_model.index(row, column)).toString();
        }
        return texts;
    }

    // "user|type" of every visible row.
    QStringList Rows() const {
        QStringList rows;
        for (int row = 0; row < m_model.rowCount(); ++row) {
            rows << m_model.data(m_model.index(row, 1)).toString() + "|" +
                        m_model.data(m_model.index(row, 3)).toString();
        }
        return rows;
    }

    std::mutex m_mutex;
    std::vector<std::shared_ptr<ResponseBase>> m_answers;
    AuditLogViewModel m_model;
    // Declared after the model it watches, so it is destroyed before the model is.
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

TEST_F(AuditLogViewModelTest, ResultShowsNewestFirstAndCountsRecords) {
    QSignalSpy finished(&m_model, &AuditLogViewModel::searchFinished);
    // The scripted service outlives the single test and keeps the calls of earlier ones. The count
    // taken here is thus the index of this search's own request.
    const std::size_t before = ScriptedBridge::Service().CallsOf("GetAuditLog").size();
    SearchAndWait(Found(Nine()));
    const auto request = std::static_pointer_cast<GetAuditLogRequest>(
        ScriptedBridge::Service().CallsOf("GetAuditLog").at(before).request);
    EXPECT_EQ(request->from, kTime - 86400000);
    EXPECT_EQ(request->to, kTime);
    EXPECT_EQ(m_model.columnCount(), 5);
    EXPECT_EQ(m_model.totalCount(), 9) << "every record found, the unknown one too";
    // Eight rows for nine records: "Vendor Thing" is counted but gets no row.
    EXPECT_EQ(Rows(), (QStringList{"Service|Device status", "admin|User settings", "bob|See live",
                                   "Admin|Channel settings", "admin|Device settings", "=cmd|User login",
                                   "bob|PTZ control", "admin|User group settings"}));
    // Each kind of place once: a known device, no item, a known channel, a channel known nowhere,
    // a removed device and a removed channel. Entries without an item show "Service".
    EXPECT_EQ(Column(2), (QStringList{"Lobby cam", "Service", "Front", "Deleted", "Lobby [Deleted]", "Service",
                                      "Door [Deleted]", "Service"}));
    EXPECT_EQ(Column(4)[0], "Disconnected from device.");
    // Column 5 is one past the last, so it has no data.
    EXPECT_FALSE(m_model.data(m_model.index(0, 5)).isValid());
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished[0][0].value<QSet<QString>>(), (QSet<QString>{"Service", "admin", "Admin", "bob", "=cmd"}));
    // The shown rows refer to six different places: the service, device d1, its channels 1 and 2,
    // device "gone" and its channel 2.
    EXPECT_EQ(finished[0][1].value<QVector<QStringList>>().size(), 6);
    EXPECT_FALSE(finished[0][2].value<QSet<QString>>().contains("Vendor Thing"));
}

// An empty list or text leaves that filter off. The expected rows stand newest first, as no test
// using this table sorts.
struct FilterCase {
    const char* name;
    QStringList users, channels, logTypes;
    QString description;
    QStringList rows;
};

TEST_F(AuditLogViewModelTest, FiltersReadEachRowsOwnRecord) {
    SearchAndWait(Found(Nine()));
    // The filters are combined, so a row must pass each one that is set. In "AllFour" the users,
    // places and types leave the user settings and the device settings rows, and "bob" then occurs
    // only in the description of the first. A channel is named as device, underscore, channel, and
    // a bare device id does not take in its channels' rows.
    const FilterCase cases[] = {
        {"UserExact", {"bob"}, {}, {}, "", {"bob|See live", "bob|PTZ control"}},
        {"UserCaseMatters", {"BOB"}, {}, {}, "", {}},
        {"TheServiceUser", {"Service"}, {}, {}, "", {"Service|Device status"}},
        {"ServiceEntries", {}, {"Service"}, {}, "",
         {"admin|User settings", "=cmd|User login", "admin|User group settings"}},
        {"ADeviceKeepsItsDeviceRowsOnly", {}, {"d1"}, {}, "", {"Service|Device status"}},
        {"OneChannel", {}, {"d1_1"}, {}, "", {"bob|See live"}},
        {"TwoChannels", {}, {"d1_2", "gone_2"}, {}, "", {"Admin|Channel settings", "bob|PTZ control"}},
        {"ARemovedDevice", {}, {"gone"}, {}, "", {"admin|Device settings"}},
        {"UntranslatedTypes", {}, {}, {"Watching Live", "PTZ Control"}, "", {"bob|See live", "bob|PTZ control"}},
        {"TranslatedTypeKeepsNothing", {}, {}, {"See live"}, "", {}},
        {"DescriptionIgnoresCase", {}, {}, {}, "ADDED",
         {"admin|User settings", "admin|Device settings", "admin|User group settings"}},
        {"AllFour", {"admin", "Admin"}, {"Service", "gone"}, {"User Settings", "Device Settings"}, "bob",
         {"admin|User settings"}},
        {"NoneAtAll", {}, {}, {}, "", {"Service|Device status", "admin|User settings", "bob|See live",
                                       "Admin|Channel settings", "admin|Device settings", "=cmd|User login",
                                       "bob|PTZ control", "admin|User group settings"}},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each call replaces the filter before it, so the cases don't build on one another. The
        // total counts records found and must not move with the filter.
        m_model.filter(c.users, c.channels, c.logTypes, c.description);
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(m_model.totalCount(), 9);
    }
}

TEST_F(AuditLogViewModelTest, FourColumnsSortAndFiltersKeepTheSort) {
    SearchAndWait(Found(Nine()));
    // Ascending by time puts the oldest first, which is record 8.
    m_model.sort(0, Qt::AscendingOrder);
    EXPECT_EQ(Rows().first(), "admin|User group settings");
    m_model.sort(1, Qt::DescendingOrder);
    // Case does not decide the order: by character code "Service" would come after "bob" in a
    // descending sort, as a capital S is lower than a small b.
    EXPECT_EQ(Column(1).mid(0, 3), (QStringList{"Service", "bob", "bob"}));
    EXPECT_EQ(Column(1).last(), "=cmd");
    m_model.sort(2, Qt::DescendingOrder);
    EXPECT_EQ(Column(2).first(), "Service");
    EXPECT_EQ(Column(2).last(), "Deleted");
    m_model.sort(3, Qt::AscendingOrder);
    EXPECT_EQ(Column(3), (QStringList{"Channel settings", "Device settings", "Device status", "PTZ control",
                                      "See live", "User group settings", "User login", "User settings"}));
    // The filter is set while the types are sorted ascending, so "PTZ control" precedes "See
    // live". By time, newest first, the two would stand the other way round.
    m_model.filter({"bob"}, {}, {}, "");
    EXPECT_EQ(Rows(), (QStringList{"bob|PTZ control", "bob|See live"}));
    m_model.sort(4, Qt::DescendingOrder);
    EXPECT_EQ(m_model.rowCount(), 0) << "the description column has no order";
    // Sorting by a column that has an order brings the rows back, with the filter for "bob" still
    // in force.
    m_model.sort(3, Qt::DescendingOrder);
    EXPECT_EQ(Rows(), (QStringList{"bob|See live", "bob|PTZ control"}));
}

TEST_F(AuditLogViewModelTest, HoverAnnouncesAllFiveColumns) {
    SearchAndWait(Found(Nine()));
    // Done before the spy exists, so that only the move from row 2 to row 5 is recorded.
    m_model.setHoveredRow(2, true);
    QSignalSpy changed(&m_model, &QAbstractItemModel::dataChanged);
    m_model.setHoveredRow(5, true);
    // One signal covers the row left and the row entered, from the first cell of row 2 to the last
    // cell of row 5.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex(), m_model.index(2, 0));
    EXPECT_EQ(changed[0][1].toModelIndex(), m_model.index(5, 4));
}

TEST_F(AuditLogViewModelTest, ExportBlanksCommasAndStillQuotesAndNeutralisesTheRest) {
    SearchAndWait(Found(Nine()));
    // Keeps the three rows without an item, so the file should have four lines of data with the
    // header.
    m_model.filter({}, {"Service"}, {}, "");
    QTemporaryDir out;
    ASSERT_TRUE(m_model.exportCSV(out.path(), "audit.csv"));
    const auto csv = ReadCsv(QDir(out.path()).filePath("audit.csv"));
    ASSERT_EQ(csv.size(), 4u) << (csv.empty() ? "" : csv[0][0]);
    EXPECT_EQ(csv[0], (std::vector<std::string>{"Date&Time", "User", "Device Name", "Log Type", "Decsription"}));
    // The comma became a space and the space after it stayed, hence two spaces in the name.
    EXPECT_EQ(csv[1][4], "User (bob  jr) is added.");
    // Spreadsheets read a cell that starts with "=" as a formula; the apostrophe in front makes it
    // text.
    EXPECT_EQ(csv[2][1], "'=cmd");
    // Quotes and line breaks are kept, so they have to come back from the CSV reader unchanged and
    // within one cell.
    EXPECT_EQ(csv[3][4], "User group (say \"hi\"\nnow) is added.");
    for (std::size_t row = 1; row < csv.size(); ++row) {
        ASSERT_EQ(csv[row].size(), 5u);
        EXPECT_EQ(csv[row][0], m_model.data(m_model.index(static_cast<int>(row) - 1, 0)).toString().toStdString());
    }
    // A name that leads out of the chosen folder is refused.
    EXPECT_FALSE(m_model.exportCSV(out.path(), "../escape.csv"));
}

TEST_F(AuditLogViewModelTest, FailedOrEmptySearchShowsNothingAndHandsNothingOver) {
    SearchAndWait(Found(Nine()));
    // Created after the first, successful search, so the start message of that conversion is not
    // in the capture and the check for its absence below holds.
    LogCapture log;
    QSignalSpy finished(&m_model, &AuditLogViewModel::searchFinished);
    SearchAndWait(Failed(NetworkError));
    EXPECT_TRUE(log.Contains("GetAuditLog, isFailed=true"));
    EXPECT_EQ(m_model.rowCount(), 0);
    EXPECT_EQ(m_model.totalCount(), 0);
    EXPECT_TRUE(m_model.lastSearchFailed());
    // Sorting and filtering after a failure must cope with an empty table and not bring back the
    // rows of the search before.
    m_model.sort(0, Qt::AscendingOrder);
    m_model.filter({"bob"}, {}, {}, "");
    EXPECT_EQ(m_model.rowCount(), 0);

    SearchAndWait(Found({}));
    EXPECT_TRUE(log.Contains("GetAuditLog, auditlog is empty"));
    EXPECT_FALSE(m_model.lastSearchFailed());
    // Neither the failed nor the empty search may start a conversion. Both still report their end,
    // with three empty lists.
    EXPECT_FALSE(log.Contains("Audit Log - start process"));
    ASSERT_EQ(finished.count(), 2);
    for (const QList<QVariant>& arguments : finished) {
        EXPECT_TRUE(arguments[0].value<QSet<QString>>().isEmpty());
        EXPECT_TRUE(arguments[1].value<QVector<QStringList>>().isEmpty());
        EXPECT_TRUE(arguments[2].value<QSet<QString>>().isEmpty());
    }
}

TEST_F(AuditLogViewModelTest, OnlyTheLatestSearchsReplyCounts) {
    LogCapture log;
    auto& service = ScriptedBridge::Service();
    const std::size_t before = service.CallsOf("GetAuditLog").size();
    // Both replies are held back until both searches have been made. The first one, with nine
    // records, is then out of date by the time it arrives.
    service.Hold("GetAuditLog");
    Queue(Found(Nine()));
    Queue(Failed(DeviceMismatch));
    QSignalSpy finished(&m_model, &AuditLogViewModel::searchFinished);
    Search();
    Search();
    // Both requests must have reached the service before the release, or only one reply would be
    // let go.
    ASSERT_TRUE(service.WaitCalls("GetAuditLog", before + 2));
    ASSERT_TRUE(service.Drain());
    ASSERT_EQ(service.ReleaseHeld("GetAuditLog"), 2u);
    ASSERT_TRUE(finished.wait(30000));
    // Gives a second searchFinished the time to arrive before the signals are counted.
    ScriptedBridge::Settle();
    EXPECT_EQ(log.Count("reply of an earlier search dropped"), 1);
    // The dropped reply had records and would have started a conversion, so it must have been
    // turned away before the hand-over.
    EXPECT_FALSE(log.Contains("start process"));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(m_model.rowCount(), 0);
    EXPECT_EQ(m_model.lastSearchError(), DeviceMismatch);
}

} // namespace
} // namespace Vantora::Test
