// The audit log search over the process-wide bridge on the real service. log.sqlite is
// seeded before the service starts with details no flow writes (broken, empty, null,
// negative, a type this client does not know); then the service writes its own rows: a
// login and logout, a user and a group saved and removed, the recorder simulator added,
// one of its channels watched live, the simulator stopped. The table, its filters and its
// CSV export are checked against what was done. Its own executable: once released, the
// bridge's instance does not come back.
#include "BridgeSession.h"
#include "LogTestSupport.h"
#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "QLocaleManager.h"
#include "ViewModel/EventLog/EventLogThread.h"
#include "ViewModel/SystemAdministration/AuditLogViewModel.h"

#include "DeviceRequests.h"
#include "ServiceRequests.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace Vantora::Test {
namespace {

using namespace Vantora::Core;
using namespace std::chrono_literals;

// Chosen by the test and put into the add request, so that the database queries and the channel
// filters can name the recorder.
const std::string kRecorderID = "6a1d2b3e-7a1b-4c3d-8e9f-0a1b2c3d4e5f";

// The service's schema of log.sqlite, as it creates it, with its version row, and the
// seeded audit rows: id, user, type, time offset (ms before now), item type, item, parent, detail.
const char* const kSeedScript = R"PY(
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
now = int(sys.argv[2])
db.executescript('''
CREATE TABLE [T_VER]([VER] INTEGER);
INSERT INTO [T_VER] VALUES(1);
CREATE TABLE [T_AUDIT_LOG]( [AUDIT_LOG_ID] VARCHAR(40) PRIMARY KEY,[SESSION_ID] VARCHAR(40) NOT NULL,[USERNAME] VARCHAR(40),[HOST] VARCHAR(128),[ACTION_TYPE] VARCHAR(128),[CREATE_TIME] INTEGER,[ITEM_TYPE] INTEGER NOT NULL DEFAULT 0,[ITEM_ID] VARCHAR(40),[PARENT_ID] VARCHAR(40),[ACTION] TEXT);
CREATE TABLE [T_EVENT_LOG]( [EVENT_LOG_ID] VARCHAR(40) PRIMARY KEY,[CREATE_TIME] INTEGER,[DEVICE_TIME] INTEGER,[TYPE] VARCHAR(128),[DEVICE_ID] VARCHAR(40),[CHANNEL_ID] VARCHAR(40),[IS_START] BOOLEAN NOT NULL DEFAULT 1,[PARAMETERS] TEXT);
CREATE TABLE [T_SYSTEM_LOG]( [SYSTEM_LOG_ID] VARCHAR(40) PRIMARY KEY,[CREATE_TIME] INTEGER,[DEVICE_TIME] INTEGER,[TYPE] VARCHAR(128),[IS_SERVICE] BOOLEAN NOT NULL DEFAULT 0, [DEVICE_ID] VARCHAR(40), [IS_START] BOOLEAN NOT NULL DEFAULT 1,[PARAMETERS] TEXT);
CREATE TABLE [T_DELETED_DEVICE]([DEVICE_ID] VARCHAR(40) NOT NULL UNIQUE PRIMARY KEY ,[CREATE_TIME] INTEGER ,[MODEL] VARCHAR(128),[MAC] VARCHAR(128),[NAME] VARCHAR(128));
CREATE TABLE [T_DELETED_CHANNEL]([DEVICE_ID] VARCHAR(40) NOT NULL,[CHANNEL_ID] VARCHAR(40) NOT NULL,[CREATE_TIME] INTEGER ,[NAME] VARCHAR(128),PRIMARY KEY(DEVICE_ID,CHANNEL_ID));
''')
rows = [
    ('s1', 'admin', 'Backup Settings', 5000, 0, '', '', '{"isSuccess": tr'),
    ('s2', 'ghost', 'User Login', 6000, 0, '', '', ''),
    ('s3', 'Service', 'Device Status', 7000, 1, 'gone', '', '{\n    "operationType": null\n}'),
    ('s4', 'viewer', 'Watching Playback', 8000, 2, '2', 'gone',
     '{\n    "startUtcTimeMsec": 1767222000000,\n    "endUtcTimeMsec": 1767225540000,\n    "trackID": -4\n}'),
    ('s5', 'admin', 'Firmware Flash', 9000, 1, 'gone', '', '{}'),
    ('s6', 'admin', 'Schedule Settings', 10000, 0, '', '',
     '{\n    "operationType": "Added",\n    "scheduleName": "a, b \\"q\\""\n}'),
]
for (i, user, kind, back, item_type, item, parent, detail) in rows:
    db.execute('INSERT INTO T_AUDIT_LOG VALUES (?,?,?,?,?,?,?,?,?,?)',
               (i, 'seed', user, '127.0.0.1', kind, now - back, item_type, item, parent, detail))
# Removed just now, so the retention keeps them.
db.execute("INSERT INTO T_DELETED_DEVICE VALUES ('gone', ?, 'M', '00:11', 'Lobby')", (now,))
db.execute("INSERT INTO T_DELETED_CHANNEL VALUES ('gone', '2', ?, 'Door')", (now,))
db.commit()
)PY";

class AuditLogEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        UseEnglish();
        EventLogThread::registerQml();
        AuditLogThread::registerQml();
        // The seed has to be in place before the session starts the service, which then finds
        // log.sqlite already there.
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        ASSERT_TRUE(QDir().mkpath(data));
        // Taken before seeding and passed to the script as "now". The seeded rows lie 5 to 10
        // seconds before it, and the searches count back from it.
        m_start = QDateTime::currentDateTime();
        QProcess python;
        python.start("/usr/bin/python3", {"-c", kSeedScript, QDir(data).filePath("log.sqlite"),
                                          QString::number(m_start.toMSecsSinceEpoch())});
        ASSERT_TRUE(python.waitForFinished(30000));
        // A failed script would leave rows missing and show up only much later, so its error
        // output is reported here.
        ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();

        std::string error;
        ASSERT_TRUE(RecorderSimSetup::StartRecorder(m_recorder, m_dir, {}, error)) << error;
        ASSERT_TRUE(m_session.Start(error)) << error;
        m_bridge = m_session.Bridge();
    }
    // GoogleTest calls this even when an assertion in SetUp has failed, so it may run with a
    // session that never started.
    void TearDown() override { m_session.Stop(); }

    // Searches from an hour before the start to an hour after now, which takes in the seeded rows
    // as well as those the service writes during the test. Returns false if no result comes within
    // 30 seconds.
    bool Search(AuditLogViewModel& model) {
        QSignalSpy finished(&model, &AuditLogViewModel::searchFinished);
        model.search(m_start.addSecs(-3600), QDateTime::currentDateTime().addSecs(3600));
        return finished.wait(30000);
    }

    // "user|device|type|description" of every visible row.
    static QStringList Rows(const AuditLogViewModel& model) {
        // The time in column 0 is left out, because it differs from run to run and the patterns
        // could not name it.
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            for (int column = 1; column < 5; ++column) {
                cells << model.data(model.index(row, column)).toString();
            }
            rows << cells.join('|');
        }
        return rows;
    }

    // Counts the rows that match as a whole, not in part. The anchors are simply put around the
    // pattern, so alternatives inside it need their own parentheses: "a|b" would become "^a|b$"
    // and match far more.
    static int Matching(const QStringList& rows, const QString& pattern) {
        const QRegularExpression expression("^" + pattern + "$");
        return static_cast<int>(std::count_if(rows.begin(), rows.end(),
                                              [&](const QString& row) { return expression.match(row).hasMatch(); }));
    }

    // Members are destroyed in reverse order, so the session goes before the folder and the
    // recorder it was used with.
    RecorderSimProcess m_recorder;
    TempDir m_dir;
    BridgeSession m_session;
    QCoreServiceManager* m_bridge = nullptr;
    QDateTime m_start;
};

TEST_F(AuditLogEndToEnd, TheServicesOwnRowsAndSeededDetailsAreListedFilteredAndExported) {
    ASSERT_EQ(m_session.Ask(&ICoreService::SetupService, RecorderSimSetup::SetupRequest()), NoError);
    // Login, logout and login again give two login entries for admin: one that has ended and one
    // that is still open, shown with "-" as its logout time.
    ASSERT_EQ(m_session.LogIn(), NoError);
    ASSERT_EQ(m_session.Ask(&ICoreService::Logout, std::make_shared<LogoutRequest>()), NoError);
    ASSERT_EQ(m_session.LogIn(), NoError);

    // The group is saved first, since the user names it by its id. The removal further down goes
    // the other way, user before group.
    auto group = std::make_shared<SaveUserGroupRequest>();
    group->userGroup.userGroupID = "ug-auditors";
    group->userGroup.name = "auditors";
    group->userGroup.resources = UserGroup::Resource{};
    ASSERT_EQ(m_session.Ask(&ICoreService::SaveUserGroup, group), NoError);
    auto user = std::make_shared<SaveUserRequest>();
    user->user.userID = "u-auditor";
    user->user.loginID = "auditor";
    user->user.password = "Aud1tor!pass";
    user->user.userGroupID = "ug-auditors";
    user->user.name = "Auditor";
    user->user.userType = 2;
    ASSERT_EQ(m_session.Ask(&ICoreService::SaveUser, user), NoError);
    auto removeUser = std::make_shared<RemoveUsersRequest>();
    removeUser->userIDs = {"u-auditor"};
    ASSERT_EQ(m_session.Ask(&ICoreService::RemoveUsers, removeUser), NoError);
    auto removeGroup = std::make_shared<RemoveUserGroupsRequest>();
    removeGroup->userGroupIDs = {"ug-auditors"};
    ASSERT_EQ(m_session.Ask(&ICoreService::RemoveUserGroups, removeGroup), NoError);

    auto add = RecorderSimSetup::AddRecorderRequest(m_recorder);
    add->deviceID = kRecorderID;
    ASSERT_EQ(m_session.Ask(&ICoreService::AddDevice, add), NoError);
    // Asks the database anew at each call, and gives the default status as long as the device is
    // not listed yet.
    const auto status = [&] {
        Device::DeviceStatus found;
        return m_bridge->DB()->FindDeviceStatus(kRecorderID, found) ? found.status : Device::DeviceStatusType{};
    };
    // The reply to AddDevice does not say that the connection stands. The live stream is opened
    // only after this wait, and the recorder is stopped later still, so that the disconnection is
    // a change of its own in the log.
    ASSERT_TRUE(WaitPumping([&] { return status() == Device::Connected; }, 60s));
    Device::Device device;
    Device::Device::Channel channel;
    ASSERT_TRUE(m_bridge->DB()->FindDevice(kRecorderID, device));
    ASSERT_TRUE(m_bridge->DB()->FindChannel(kRecorderID, "1", channel));
    // The names go into regular expressions, where a dot or a parenthesis in them would otherwise
    // have a meaning of its own.
    const QString deviceName = QRegularExpression::escape(QString::fromStdString(device.name));
    const QString channelName = QRegularExpression::escape(QString::fromStdString(channel.name));

    auto open = std::make_shared<Device::DeviceMediaOpenRequest>();
    open->deviceID = kRecorderID;
    open->channelID = "1";
    open->mediaID = "audit-live";
    open->mediaRequestInfo.streamType = Device::LiveHigh;
    // The frames are thrown away; only the opening and closing matter, for the viewing entry in
    // the log.
    open->mediaRequestInfo.mediaStreamHandler = [](const std::shared_ptr<Media::MediaSourceFrameBase>&) {};
    ASSERT_EQ(m_session.Ask(&ICoreService::DeviceMediaOpen, open), NoError);
    auto close = std::make_shared<Device::DeviceMediaCloseRequest>();
    close->deviceID = kRecorderID;
    close->channelID = "1";
    // The same media id as in the open request, so that this closes the stream opened above.
    close->mediaID = "audit-live";
    ASSERT_EQ(m_session.Ask(&ICoreService::DeviceMediaClose, close), NoError);

    m_recorder.Stop();
    // The service has to notice the loss by itself, hence the longer limit. Without the wait the
    // disconnection might not have been logged when the searches begin.
    ASSERT_TRUE(WaitPumping([&] { return status() != Device::Connected; }, 90s));

    // Any run of characters without a cell bar or a parenthesis. This ties the patterns to no date
    // format and keeps a match within its own cell and brackets.
    const QString time = "[^|()]+";
    // Ends just inside the opening bracket of the logout time, so that the first two patterns can
    // complete it in different ways.
    const QString login = "admin\\|Service\\|User login\\|User login\\. Login time: \\(" + time + "\\), Logout time: \\(";
    // What must be there, each at least once: the service commits its rows every 10 s.
    const std::vector<QString> expected = {
        login + time + "\\)",
        login + "-\\)",
        "admin\\|Service\\|User group settings\\|User group \\(auditors\\) is added\\.",
        "admin\\|Service\\|User settings\\|User \\(auditor\\) is added\\.",
        "admin\\|Service\\|User settings\\|User \\(auditor\\) is deleted\\.",
        "admin\\|Service\\|User group settings\\|User group \\(auditors\\) is deleted\\.",
        "admin\\|" + deviceName + "\\|Device settings\\|Device is added\\.",
        // The adding user's session writes the first connection; later changes come under the service.
        "admin\\|" + deviceName + "\\|Device status\\|Connected to device\\.",
        "admin\\|" + channelName + "\\|See live\\|User watched live video from " + time + " to " + time + "\\.",
        "Service\\|" + deviceName + "\\|Device status\\|Disconnected from device\\.",
        // The seeded details.
        "admin\\|Service\\|Exporting settings\\|System configuration failed to back up\\.",
        "ghost\\|Service\\|User login\\|User login failed\\.",
        "Service\\|Lobby \\[Deleted\\]\\|Device status\\|Disconnected from device\\.",
        "viewer\\|Door \\[Deleted\\]\\|See playback\\|User played video from " + time + " to " + time + "\\.",
        "admin\\|Service\\|Schedule settings\\|Schedule \\(a, b \"q\"\\) is added\\.",
    };
    AuditLogViewModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QStringList rows;
    // Each round makes a new search, because rows written since the last one appear only in a new
    // result. The rows of the last round are kept for the checks and messages that follow.
    const bool complete = WaitPumping(
        [&] {
            if (!Search(model)) {
                return false;
            }
            rows = Rows(model);
            return std::all_of(expected.begin(), expected.end(),
                               [&](const QString& pattern) { return Matching(rows, pattern) > 0; });
        },
        60s);
    // Names each missing pattern separately before the assertion below ends the test.
    for (const QString& pattern : expected) {
        EXPECT_GT(Matching(rows, pattern), 0) << pattern.toStdString();
    }
    ASSERT_TRUE(complete) << rows.join('\n').toStdString();
    EXPECT_EQ(Matching(rows, ".*Firmware Flash.*"), 0);
    // The seeded "Firmware Flash" record is found and counted but has no row, which makes the
    // difference of one.
    EXPECT_EQ(model.totalCount(), model.rowCount() + 1) << "the unknown type is a record without a row";
    // Exactly the two logins of this test; the seeded failed login belongs to "ghost" and does not
    // match.
    EXPECT_EQ(Matching(rows, "admin\\|Service\\|User login\\|.*"), 2);

    // Each filter keeps exactly the rows its cells name.
    struct FilterCase {
        const char* name;
        QStringList users, channels, types;
        QString description;
        QString pattern;
    };
    // The types that concern a channel. With the type in the pattern, channel rows and device rows
    // are told apart even if the recorder and its channel have the same name.
    const QString channelTypes = "(Channel settings|PTZ control|See live|See playback|Exporting video)";
    // The filters take ids and untranslated types, while the patterns describe the texts shown:
    // "Device Status" is filtered and "Device status" is matched. The "Description" pattern skips
    // the first three cells, so "[Deleted]" in a device name does not count. The words "DELETED"
    // and "disconnected" also check that case is ignored.
    const FilterCase filters[] = {
        {"User", {"admin"}, {}, {}, "", "admin\\|.*"},
        {"Service", {}, {"Service"}, {}, "", "[^|]*\\|Service\\|.*"},
        {"Device", {}, {QString::fromStdString(kRecorderID)}, {}, "",
         "[^|]*\\|" + deviceName + "\\|(Device settings|Device status)\\|.*"},
        {"Channel", {}, {QString::fromStdString(kRecorderID + "_1")}, {}, "",
         "[^|]*\\|" + channelName + "\\|" + channelTypes + "\\|.*"},
        {"RemovedChannel", {}, {"gone_2"}, {}, "", "[^|]*\\|Door \\[Deleted\\]\\|.*"},
        {"Type", {}, {}, {"Device Status"}, "", "[^|]*\\|[^|]*\\|Device status\\|.*"},
        {"Description", {}, {}, {}, "DELETED", "[^|]*\\|[^|]*\\|[^|]*\\|.*[Dd]eleted.*"},
        {"UserAndType", {"Service"}, {}, {"Device Status"}, "disconnected", "Service\\|[^|]*\\|Device status\\|Disc.*"},
    };
    for (const FilterCase& c : filters) {
        SCOPED_TRACE(c.name);
        model.filter(c.users, c.channels, c.types, c.description);
        const QStringList kept = Rows(model);
        // Without this, a filter and a pattern that both find nothing would pass.
        EXPECT_GT(kept.size(), 0);
        // The filters work on the last result without a new search, so the rows read before remain
        // the reference. As many rows must be kept as match the pattern there, and each kept row
        // must match it: together this rules out rows missing as well as rows too many.
        EXPECT_EQ(kept.size(), Matching(rows, c.pattern)) << kept.join('\n').toStdString();
        EXPECT_EQ(Matching(kept, c.pattern), kept.size());
    }
    // All filters are taken off, so that the export covers the whole table.
    model.filter({}, {}, {}, "");

    // The export: commas blanked, every other text as shown.
    QTemporaryDir out;
    ASSERT_TRUE(model.exportCSV(out.path(), "audit.csv"));
    const auto csv = ReadCsv(QDir(out.path()).filePath("audit.csv"));
    ASSERT_EQ(csv.size(), static_cast<std::size_t>(model.rowCount()) + 1) << (csv.empty() ? "" : csv[0][0]);
    EXPECT_EQ(csv[0], (std::vector<std::string>{"Date&Time", "User", "Device Name", "Log Type", "Decsription"}));
    for (int row = 0; row < model.rowCount(); ++row) {
        std::vector<std::string> shown;
        for (int column = 0; column < 5; ++column) {
            // The expected text is the shown one with each comma turned into a space, in all five
            // columns including the time.
            shown.push_back(model.data(model.index(row, column)).toString().replace(',', ' ').toStdString());
        }
        EXPECT_EQ(csv[static_cast<std::size_t>(row) + 1], shown);
    }
    // Column 3 is the log type, and the seeded schedule is the only such entry made here. Its name
    // "a, b "q"" tests both rules at once: the comma turns into a second space and the quotes
    // stay.
    const auto schedule = std::find_if(csv.begin(), csv.end(), [](const auto& r) { return r[3] == "Schedule settings"; });
    ASSERT_NE(schedule, csv.end());
    EXPECT_EQ((*schedule)[4], "Schedule (a  b \"q\") is added.");
}

} // namespace
} // namespace Vantora::Test
