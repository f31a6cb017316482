// The maintenance page's table over the real bridge on the scripted service: each tab's
// columns and rows, file choice, firmware answers (progress, errors, the last answer, late
// answers, another tab, cancel), backup file names inside the chosen folder, restore and the
// password change chain.
#include "DeviceListTestData.h"

#include "ViewModel/Setup/Device/DeviceConfigViewModel.h"

#include "DeviceRequests.h"
#include "ErrorCode.h"
#include "ServiceRequests.h"

#include "LogCapture.h"
#include "TestPaths.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Vantora::Test::DeviceList {
namespace {

using Model = DeviceConfigViewModel;
using Device::DeviceChangeUserPasswordRequest;
using Device::DeviceConfigBackupRequest;
using Device::DeviceConfigRestoreRequest;
using Device::DeviceFirmwareUpdateRequest;
using Device::DeviceFirmwareUpdateResponse;

// id, model, host, connected, device type
void Cache() {
    auto info = std::make_shared<Core::FullInfoEvent>();
    // The three differ where the tests need it: d1 and d2 share a model, so a file can spread from
    // one to the other, while d3 is a disconnected camera of another model. Their hosts end in 2,
    // 10 and 7, which sort differently as text and as numbers.
    const std::tuple<const char*, const char*, const char*, bool, Device::DeviceType> devices[] = {
        {"d1", "AB/12", "10.0.0.2", true, Device::Recorder},
        {"d2", "AB/12", "10.0.0.10", true, Device::Recorder},
        {"d3", "A/B/C", "10.0.0.7", false, Device::Camera},
    };
    for (const auto& [id, model, host, connected, type] : devices) {
        AddDevice(*info, id, host, connected ? 4 : 0, {});
        auto& device = info->devices[id];
        device.model = model;
        device.name = std::string("Name ") + id;
        device.firmwareVersion = std::string("1.") + id;
        device.deviceType = type;
        device.connectInfo.password = std::string("old-") + id;
    }
    ScriptedBridge::Send(info);
}

// One firmware answer. The percent and the more flag are given separately because the model's end
// of an update depends on both: 100 ends it even with more set, and a cleared flag ends it below
// 100.
std::shared_ptr<ResponseBase> Progress(int percent, bool more, ErrorCode code = NoError) {
    auto answer = std::make_shared<DeviceFirmwareUpdateResponse>();
    answer->percent = percent;
    answer->isContinue = more;
    answer->errorCode = code;
    return answer;
}

// Firmware starts of each device answer this list; stop requests are not answered.
void AnswerFirmware(std::map<std::string, std::vector<std::shared_ptr<ResponseBase>>> answers) {
    ScriptedBridge::Service().Answer("DeviceFirmwareUpdate", [answers](const std::shared_ptr<RequestBase>& request) {
        const auto update = std::static_pointer_cast<DeviceFirmwareUpdateRequest>(request);
        const auto found = answers.find(update->deviceID);
        // An empty list means no answer at all, so a stop request leaves the update running and a
        // device absent from the map stays unanswered.
        if (update->stop || found == answers.end()) {
            return std::vector<std::shared_ptr<ResponseBase>>{};
        }
        return found->second;
    });
}

std::string Text(ErrorCode code) { return responseErrorText(code); }

// The model is built before SetUp sends the devices, so each test calls reset with a tab once the
// cache is filled and reads rows after that. Answers are handled during Settle; between a start
// call and the next Settle a test sees the state with requests sent and nothing answered.
class Maintenance : public ::testing::Test {
protected:
    void SetUp() override {
        Cache();
        // Success is set again before each test, because some tests script a failure for these
        // operations.
        for (const char* operation : {"DeviceConfigBackup", "DeviceConfigRestore", "DeviceChangeUserPassword",
                                      "DeviceDisconnect", "SaveDevicesCredential", "DeviceConnect"}) {
            ScriptedBridge::Service().AnswerCode(operation, NoError);
        }
    }
    void TearDown() override { ScriptedBridge::Settle(); }

    // The column of every view row, joined by ",".
    std::string column(int c) const {
        QStringList cells;
        for (int row = 0; row < model.rowCount(); ++row) {
            cells << model.data(model.index(row, c)).toString();
        }
        return cells.join(',').toStdString();
    }
    // The status is the last column on each tab, but its number differs: 7 for firmware and
    // restore, 6 for backup, 5 for passwords. Counting from the end lets one helper serve them
    // all.
    std::string status() const { return column(model.columnCount() - 1); }
    // Ticks the view rows showing these devices.
    void tick(std::initializer_list<const char*> ids) {
        for (int row = 0; row < model.rowCount(); ++row) {
            for (const char* id : ids) {
                if (model.data(model.index(row, 0)).toString() == id) {
                    // Passing false leaves the row ticked; the requests the tests expect for these
                    // rows depend on it.
                    model.setCheckState(row, false);
                }
            }
        }
    }
    // Rows move with reset and sort, so callers look the row up right where they use it. An absent
    // device gives -1, which is no valid row.
    int viewRowOf(const char* id) const {
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.data(model.index(row, 0)).toString() == id) {
                return row;
            }
        }
        return -1;
    }

    Model model;
    // Declared after the model, so it is destroyed first. Fatal makes a broken model signal or
    // index end the test run at once instead of only logging it.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(Maintenance, EachTabBuildsItsColumnsAndSortsByModel) {
    struct Case {
        Model::DeviceConfigViewType type;
        int columns;
        const char* header; // the last two column cells of the first row
    };
    // The last two cells of d3's row tell the tabs apart. Firmware and restore show a dash for no
    // file and a blank status, backup shows the firmware version 1.d3 before the status, and
    // passwords show the address.
    const Case cases[] = {{Model::FirmwareUpdateViewType, 8, "-| "},
                          {Model::ConfigRestoreViewType, 8, "-| "},
                          {Model::ConfigBackupViewType, 7, "1.d3| "},
                          {Model::PasswordChangeViewType, 6, "10.0.0.7| "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        model.reset(c.type);
        EXPECT_EQ(model.columnCount(), c.columns);
        ASSERT_EQ(model.rowCount(), 3);
        EXPECT_EQ(column(Model::DeviceConfigModel), "A/B/C,AB/12,AB/12");
        EXPECT_EQ(column(Model::DeviceConfigCheck), "false,false,false");
        EXPECT_EQ(model.data(model.index(0, c.columns - 2)).toString() + "|" +
                      model.data(model.index(0, c.columns - 1)).toString(),
                  c.header);
    }
    EXPECT_EQ(model.roleNames().value(Qt::UserRole + 1), "highlightRole");
    EXPECT_EQ(model.roleNames().value(Qt::UserRole + 2), "hoveredRole");
    model.sort(Model::DeviceConfigIp, Qt::AscendingOrder); // the greater address first
    EXPECT_EQ(column(Model::DeviceConfigIp), "10.0.0.10,10.0.0.7,10.0.0.2");
    model.sort(Model::DeviceConfigIp, Qt::DescendingOrder);
    EXPECT_EQ(column(Model::DeviceConfigIp), "10.0.0.2,10.0.0.7,10.0.0.10");

    model.reset(Model::ConfigBackupViewType);
    EXPECT_TRUE(model.setCellValue(0, Model::DeviceConfigStatus, "Done"));
    EXPECT_EQ(model.data(model.index(viewRowOf("d1"), 6)).toString(), "Done"); // column 7 is the last one
}

TEST_F(Maintenance, AChosenFileGoesToTheSameModelOnlyWhenAsked) {
    model.reset(Model::FirmwareUpdateViewType);
    // With false the file goes to d1 alone, though d2 is the same model. Choosing a file also
    // ticks the row, which is why one row counts as selected.
    model.setSameFile(false, viewRowOf("d1"), "/tmp/fw.img");
    EXPECT_EQ(column(Model::DeviceConfigPath), "-,/tmp/fw.img,-");
    EXPECT_EQ(model.selectedRowCount(), 1);
    // With true each row of the model AB/12 takes the new file, and d1 loses the one it had. d3 is
    // another model and keeps its dash.
    model.setSameFile(true, viewRowOf("d2"), "/tmp/other.img");
    EXPECT_EQ(column(Model::DeviceConfigPath), "-,/tmp/other.img,/tmp/other.img");
    EXPECT_EQ(column(Model::DeviceConfigCheck), "false,true,true");
    EXPECT_EQ(status(), " ,0,0");
    model.deletePath(viewRowOf("d1"));
    EXPECT_EQ(model.data(model.index(viewRowOf("d1"), Model::DeviceConfigPath)).toString(), "-");
    EXPECT_EQ(model.selectedRowCount(), 1);
}

TEST_F(Maintenance, FirmwareAnswersDriveStatusUntilTheUpdateEnds) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<ResponseBase>> answers;
        std::string status; // of d1 after all answers
    };
    // An answer of 100 percent means success whether or not more is set, and what follows it is
    // dropped. A final answer below 100 ends the update without being written: after 40 and a
    // closing 50, the cell still shows 40.
    const Case cases[] = {
        {"progress to success", {Progress(30, true), Progress(60, true), Progress(100, true)}, "Success"},
        {"only a hundred", {Progress(100, false)}, "Success"},
        {"error", {Progress(20, true), Progress(0, false, UpdateFail)}, Text(UpdateFail)},
        {"last answer ends it", {Progress(40, true), Progress(50, false)}, "40"},
        {"late answers change nothing", {Progress(100, true), Progress(70, true), Progress(0, false, UpdateFail)},
         "Success"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnswerFirmware({{"d1", c.answers}});
        model.reset(Model::FirmwareUpdateViewType);
        model.setSameFile(false, viewRowOf("d1"), "/tmp/fw.img");
        QSignalSpy updating(&model, &Model::isFirmwareUpdatingChanged);
        CallMark mark;
        model.startFirmwareUpdate();
        // Checked before Settle: the updating state and the request are there as soon as the start
        // call returns, without waiting for an answer.
        EXPECT_TRUE(model.isFirmwareUpdating());
        const auto sent = mark.Requests<DeviceFirmwareUpdateRequest>("DeviceFirmwareUpdate");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]->filePath, "/tmp/fw.img");
        EXPECT_FALSE(sent[0]->stop);
        ScriptedBridge::Settle();
        EXPECT_EQ(model.data(model.index(viewRowOf("d1"), 7)).toString().toStdString(), c.status);
        EXPECT_FALSE(model.isFirmwareUpdating());
        EXPECT_EQ(updating.size(), 2); // started, ended
    }
}

TEST_F(Maintenance, RowsThatCannotUpdateSayWhyAndSendNothing) {
    AnswerFirmware({});
    model.reset(Model::FirmwareUpdateViewType);
    model.setSameFile(false, viewRowOf("d3"), "/tmp/fw.img"); // not connected
    tick({"d1"});                                             // no file chosen
    CallMark mark;
    model.startFirmwareUpdate();
    EXPECT_TRUE(mark.Operations().empty());
    // In view order these are d3, d1 and d2. The unticked d2 shows 0 too, because a firmware start
    // writes it even to rows that take no part.
    EXPECT_EQ(status(), "Disconnect Device,Please choose a file,0");
    EXPECT_FALSE(model.isFirmwareUpdating());

    model.reset(Model::ConfigRestoreViewType);
    tick({"d1"});
    model.setSameFile(false, viewRowOf("d3"), "/tmp/conf.bin");
    // This restore is sent to d3 although it is not connected, where the firmware start above
    // refused it. The argument is passed on in the request as excludeNetwork.
    model.startConfigRestore(true);
    const auto restores = mark.Requests<DeviceConfigRestoreRequest>("DeviceConfigRestore");
    ASSERT_EQ(restores.size(), 1u);
    EXPECT_EQ(restores[0]->deviceID, "d3");
    EXPECT_EQ(restores[0]->filePath, "/tmp/conf.bin");
    EXPECT_TRUE(restores[0]->excludeNetwork);
    ScriptedBridge::Settle();
    EXPECT_EQ(status(), "Success,Please choose a file, ");
}

TEST_F(Maintenance, CancelStopsOnlyRunningUpdates) {
    // d1 keeps running (its answers so far say more follows); d2 is done at once.
    AnswerFirmware({{"d1", {Progress(10, true)}}, {"d2", {Progress(100, false)}}});
    model.reset(Model::FirmwareUpdateViewType);
    model.setSameFile(true, viewRowOf("d1"), "/tmp/fw.img");
    model.startFirmwareUpdate();
    ScriptedBridge::Settle();
    EXPECT_TRUE(model.isFirmwareUpdating());
    // d3 takes no part and shows 0. d1 has answered 10 with more to come, and that alone keeps the
    // updating state on after d2 reached 100.
    EXPECT_EQ(status(), "0,10,Success");

    CallMark mark;
    model.cancelFirmwareUpdate();
    const auto stops = mark.Requests<DeviceFirmwareUpdateRequest>("DeviceFirmwareUpdate");
    ASSERT_EQ(stops.size(), 1u); // none for the finished device
    EXPECT_EQ(stops[0]->deviceID, "d1");
    EXPECT_TRUE(stops[0]->stop);
    EXPECT_EQ(stops[0]->filePath, "");
    ScriptedBridge::Settle();
    EXPECT_TRUE(model.isFirmwareUpdating()); // until the running update answers its end
}

TEST_F(Maintenance, AnswersWhileAnotherTabIsShownKeepTheSetRightButWriteNoStatus) {
    AnswerFirmware({{"d1", {Progress(50, true), Progress(100, false)}}, {"d2", {Progress(0, false, UpdateFail)}}});
    // Holding the answers keeps both updates open while the tab changes; without it Settle would
    // finish them on the firmware tab.
    ScriptedBridge::Service().Hold("DeviceFirmwareUpdate");
    model.reset(Model::FirmwareUpdateViewType);
    model.setSameFile(true, viewRowOf("d1"), "/tmp/fw.img");
    model.startFirmwareUpdate();
    ScriptedBridge::Settle();
    EXPECT_TRUE(model.isFirmwareUpdating());
    model.reset(Model::PasswordChangeViewType);
    EXPECT_TRUE(model.isFirmwareUpdating()); // the set outlives the table
    ASSERT_EQ(ScriptedBridge::Service().ReleaseHeld("DeviceFirmwareUpdate"), 2u);
    ScriptedBridge::Settle();
    EXPECT_EQ(status(), " , , ");
    EXPECT_FALSE(model.isFirmwareUpdating());
}

// Backup, restore and password answers that come after the operator chose another tab write
// nothing into that tab's table; the password chain still runs to its end.
TEST_F(Maintenance, OtherAnswersAfterATabChangeWriteNoStatusIntoTheNewTab) {
    struct Case {
        const char* held;
        Model::DeviceConfigViewType tab;
        std::size_t answers;
        const char* operations; // of the whole run
    };
    const Case cases[] = {
        {"DeviceConfigBackup", Model::ConfigBackupViewType, 2, "DeviceConfigBackup,DeviceConfigBackup"},
        {"DeviceConfigRestore", Model::ConfigRestoreViewType, 2, "DeviceConfigRestore,DeviceConfigRestore"},
        {"DeviceChangeUserPassword", Model::PasswordChangeViewType, 1,
         "DeviceChangeUserPassword,DeviceDisconnect,SaveDevicesCredential,DeviceConnect"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        model.reset(c.tab);
        CallMark mark;
        // Hold comes before the start call, so that no answer can arrive while the first tab is
        // still shown.
        ScriptedBridge::Service().Hold(c.held);
        if (c.tab == Model::ConfigBackupViewType) {
            tick({"d1", "d2"});
            model.startConfigBackup("/home/op/Documents");
        } else if (c.tab == Model::ConfigRestoreViewType) {
            model.setSameFile(true, viewRowOf("d1"), "/home/op/AB12.dat");
            model.startConfigRestore(true);
        } else {
            tick({"d1"});
            model.startChangePasswordSetting("old-d1", "New#Pass1");
        }
        ScriptedBridge::Settle();
        model.reset(Model::FirmwareUpdateViewType);
        ASSERT_EQ(ScriptedBridge::Service().ReleaseHeld(c.held), c.answers);
        for (int step = 0; step < 4; ++step) {
            ScriptedBridge::Settle(); // one step of the password chain each
        }
        EXPECT_EQ(status(), " , , ");
        QStringList operations;
        // For passwords the three later steps must appear though their table is gone, because each
        // is sent after the answer to the one before. Stopping halfway would leave the device
        // changed and its stored credential old.
        for (const std::string& operation : mark.Operations()) {
            operations << QString::fromStdString(operation);
        }
        EXPECT_EQ(operations.join(',').toStdString(), c.operations);
    }
}

TEST(BackupFileNames, KeepSafeCharactersAndStayInsideTheFolder) {
    struct Case {
        const char* model;
        const char* host;
        Device::DeviceType type;
        const char* path;
    };
    // In the model name slashes are dropped and dots, spaces and semicolons become underscores:
    // ../../etc/passwd turns into ____etcpasswd, one underscore for each of its four dots. The
    // host keeps its dots but has slashes, colons, brackets and question marks replaced. The two
    // bytes after Kamera are one character and give one underscore. A recorder's file ends in
    // .dat, the others' in .bin.
    const Case cases[] = {
        {"AB/12", "192.168.0.20", Device::Recorder, "/backups/AB12_192.168.0.20.dat"},
        {"A/B/C", "10.0.0.7", Device::Camera, "/backups/ABC_10.0.0.7.bin"},
        {"../../etc/passwd", "h", Device::Camera, "/backups/____etcpasswd_h.bin"},
        {"..", "..", Device::Recorder, "/backups/___...dat"},
        {".hidden", "x", Device::Camera, "/backups/_hidden_x.bin"},
        {"M 1;rm -rf", "https://cam.example.test:8443/a?b", Device::Recorder,
         "/backups/M_1_rm_-rf_https___cam.example.test_8443_a_b.dat"},
        {"Kamera\xc3\xa9", "[::1]", Device::Camera, "/backups/Kamera_____1_.bin"},
        {"", "", Device::Other, "/backups/_.bin"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BackupFilePath("/backups/", c.model, c.host, c.type).toStdString(), c.path) << c.model;
    }
}

// An earlier backup, another file of that name or a backup still under way keeps its name:
// the new one takes the next free number.
TEST(BackupFileNames, AFileAlreadyThereOrPromisedIsNeverReplaced) {
    TempDir dir;
    const QString folder = QString::fromStdString(dir.path());
    const auto make = [&folder](const char* name) {
        QFile file(folder + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    make("AB12_10.0.0.2.dat");
    make("AB12_10.0.0.2 (2).dat");
    make("NoSuffix");
    // QFile::exists reports false for a link whose target is missing, so a check by that alone
    // would take this name for free. The chosen name has to be Dangling_1 (2).bin.
    ASSERT_TRUE(QFile::link(folder + "/nowhere", folder + "/Dangling_1.bin"));
    struct Case {
        const char* name;
        std::set<QString> taken;
        const char* chosen;
    };
    // The taken set holds full paths of files that may not exist yet. A name is passed over if it
    // is on disk or in the set: with two files on disk and (3) promised, (4) is chosen. The number
    // goes before the last suffix, or at the end when there is none.
    const Case cases[] = {
        {"Free_10.0.0.3.dat", {}, "Free_10.0.0.3.dat"},
        {"Free_10.0.0.3.dat", {folder + "/Free_10.0.0.3.dat"}, "Free_10.0.0.3 (2).dat"},
        {"AB12_10.0.0.2.dat", {}, "AB12_10.0.0.2 (3).dat"},
        {"AB12_10.0.0.2.dat", {folder + "/AB12_10.0.0.2 (3).dat"}, "AB12_10.0.0.2 (4).dat"},
        {"NoSuffix", {}, "NoSuffix (2)"},
        {"Dangling_1.bin", {}, "Dangling_1 (2).bin"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FreeBackupPath(folder + "/" + c.name, c.taken), folder + "/" + c.chosen) << c.name;
    }
}

TEST_F(Maintenance, ASecondBackupOfADeviceKeepsTheFirst) {
    TempDir dir;
    const QString folder = QString::fromStdString(dir.path());
    model.reset(Model::ConfigBackupViewType);
    tick({"d1"});
    CallMark mark;
    // The second starts before the first is answered: its file does not exist yet.
    model.startConfigBackup(folder);
    // The disk shows nothing yet, so the name given to the first backup has to be remembered by
    // the model for this one to become (2).
    model.startConfigBackup(folder);
    ScriptedBridge::Settle();
    // The service wrote both; a third one later finds them there.
    for (const char* name : {"/AB12_10.0.0.2.dat", "/AB12_10.0.0.2 (2).dat"}) {
        QFile file(folder + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    model.startConfigBackup(folder);
    ScriptedBridge::Settle();
    QStringList paths;
    for (const auto& backup : mark.Requests<DeviceConfigBackupRequest>("DeviceConfigBackup")) {
        paths << QString::fromStdString(backup->filePath).mid(folder.size());
    }
    EXPECT_EQ(paths.join('|').toStdString(), "/AB12_10.0.0.2.dat|/AB12_10.0.0.2 (2).dat|/AB12_10.0.0.2 (3).dat");
    EXPECT_EQ(status(), " ,Success, ");
}

TEST_F(Maintenance, ABackupOfEachTickedDeviceGoesToItsFileInTheFolder) {
    model.reset(Model::ConfigBackupViewType);
    tick({"d1", "d3"});
    ScriptedBridge::Service().Answer("DeviceConfigBackup", [](const std::shared_ptr<RequestBase>& request) {
        auto answer = std::make_shared<ResponseBase>();
        answer->errorCode =
            std::static_pointer_cast<DeviceConfigBackupRequest>(request)->deviceID == "d3" ? NetworkError : NoError;
        return std::vector<std::shared_ptr<ResponseBase>>{answer};
    });
    CallMark mark;
    model.startConfigBackup("/home/op/Documents");
    const auto backups = mark.Requests<DeviceConfigBackupRequest>("DeviceConfigBackup");
    // Requests go out with d1 first although d3 stands above it in the view, so the status text
    // below has the two the other way round.
    ASSERT_EQ(backups.size(), 2u);
    EXPECT_EQ(backups[0]->filePath, "/home/op/Documents/AB12_10.0.0.2.dat");
    EXPECT_EQ(backups[1]->filePath, "/home/op/Documents/ABC_10.0.0.7.bin");
    ScriptedBridge::Settle();
    EXPECT_EQ(status(), Text(NetworkError) + ",Success, ");
}

TEST_F(Maintenance, APasswordChangeRunsItsChainAndStopsAtAFailingStep) {
    LogCapture log;
    struct Case {
        const char* failing; // the step that fails, or "" for none
        const char* operations;
        std::string status; // of d1; d2 is ticked with a wrong current password
    };
    // Each row lists the operations up to and including the failing step, because nothing may be
    // sent after a failure. The connect step is the last, so its list is as long as that of
    // success.
    const Case cases[] = {
        {"", "DeviceChangeUserPassword,DeviceDisconnect,SaveDevicesCredential,DeviceConnect", "Success"},
        {"DeviceChangeUserPassword", "DeviceChangeUserPassword", Text(AuthenticationFailed)},
        {"SaveDevicesCredential", "DeviceChangeUserPassword,DeviceDisconnect,SaveDevicesCredential",
         Text(AuthenticationFailed)},
        {"DeviceConnect", "DeviceChangeUserPassword,DeviceDisconnect,SaveDevicesCredential,DeviceConnect",
         Text(AuthenticationFailed)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operations);
        // Run again for each case: it sends the devices with their old passwords and sets back to
        // success the step that failed in the case before.
        SetUp();
        if (*c.failing) {
            ScriptedBridge::Service().AnswerCode(c.failing, AuthenticationFailed);
        }
        model.reset(Model::PasswordChangeViewType);
        tick({"d1", "d2"});
        CallMark mark;
        model.startChangePasswordSetting("old-d1", "New#Pass1");
        // d2's stored password is old-d2, so the current password given does not match. It is
        // refused before Settle, without a request, and does not keep d1 from going on.
        EXPECT_EQ(model.data(model.index(viewRowOf("d2"), 5)).toString(), "Please check password.");
        for (int step = 0; step < 4; ++step) {
            ScriptedBridge::Settle(); // one step of the chain each
        }
        QStringList operations;
        for (const std::string& operation : mark.Operations()) {
            operations << QString::fromStdString(operation);
        }
        EXPECT_EQ(operations.join(',').toStdString(), c.operations);
        EXPECT_EQ(model.data(model.index(viewRowOf("d1"), 5)).toString().toStdString(), c.status);
        const auto changes = mark.Requests<DeviceChangeUserPasswordRequest>("DeviceChangeUserPassword");
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0]->deviceID, "d1");
        EXPECT_EQ(changes[0]->password, "New#Pass1");
        // Runs zero times in the case that stops at the first step. Where it runs, the saved
        // credential must already be the new password, as must the one used by the connect step
        // after it.
        for (const auto& save : mark.Requests<Core::SaveDevicesCredentialRequest>("SaveDevicesCredential")) {
            EXPECT_EQ(save->devices.at(0).connectInfo.password, "New#Pass1");
        }
        for (const auto& connect : mark.Requests<Device::DeviceConnectRequest>("DeviceConnect")) {
            EXPECT_EQ(connect->connectInfo.password, "New#Pass1");
        }
    }
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("New#Pass1"), std::string::npos) << line;
        EXPECT_EQ(line.find("old-d1"), std::string::npos) << line;
    }
}

} // namespace
} // namespace Vantora::Test::DeviceList
