// The maintenance page's table over the process-wide bridge on the real service, with the
// recorder simulator registered: a backup lands in the chosen folder under its safe name and
// readable by its owner only, restoring that file passes the simulator's check, a slow
// firmware upload is cancelled and a firmware update shows its progress up to "Success".
// From the device pane, a new name is stored and the device reconnects.
// Its own executable: once released, the bridge's instance does not come back.
#include "BridgeSession.h"
#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"

#include "ViewModel/Setup/Device/DeviceConfigViewModel.h"
#include "ViewModel/Setup/Device/DeviceListViewModel.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"

#include "ErrorCode.h"
#include "ServiceRequests.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

namespace Vantora::Test {
namespace {

using namespace Vantora::Core;
using namespace std::chrono_literals;
using Model = DeviceConfigViewModel;

class DeviceMaintenanceEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        RecorderSimSetup::Options options;
        options.rtsp = false;
        options.simOptions = {"--model", "NV/R 8:x"};
        ASSERT_TRUE(RecorderSimSetup::StartRecorder(m_recorder, m_dir, options, error)) << error;
        ASSERT_TRUE(m_session.Start(error)) << error;
        m_bridge = m_session.Bridge();
    }
    void TearDown() override { m_session.Stop(); }

    bool connected() const {
        Device::DeviceStatus status;
        return m_bridge->DB()->FindDeviceStatus(m_deviceID, status) && status.status == Device::Connected;
    }
    QString statusCell(const Model& model) const {
        return model.data(model.index(0, model.columnCount() - 1)).toString();
    }

    RecorderSimProcess m_recorder;
    TempDir m_dir;
    TempDir m_backups;
    BridgeSession m_session;
    QCoreServiceManager* m_bridge = nullptr;
    std::string m_deviceID;
};

TEST_F(DeviceMaintenanceEndToEnd, BackupRestoreAndFirmwareRunAgainstTheSimulator) {
    ASSERT_EQ(m_session.Ask(&ICoreService::SetupService, RecorderSimSetup::SetupRequest()), NoError);
    ASSERT_EQ(m_session.LogIn(), NoError);
    auto add = RecorderSimSetup::AddRecorderRequest(m_recorder);
    ASSERT_EQ(m_session.Ask(&ICoreService::AddDevice, add), NoError);
    m_deviceID = add->deviceID;
    ASSERT_TRUE(WaitPumping([&] { return connected(); }, 60s));

    // The device pane: the name is saved, then the device is connected again.
    {
        auto attributeReads = [&] {
            std::size_t reads = 0;
            for (const std::string& line : m_recorder.RequestLog()) {
                reads += line.find("attributes") != std::string::npos ? 1 : 0;
            }
            return reads;
        };
        const std::size_t readsBefore = attributeReads();
        DeviceListViewModel pane;
        QSignalSpy result(&pane, &DeviceListViewModel::resultMessage);
        pane.selectDevices({QString::fromStdString(m_deviceID)});
        ASSERT_EQ(pane.deviceCount(), 1);
        pane.changeConnectInfo(true, pane.ipType(), pane.streamingProtocol(), pane.port(), pane.host(), "Lobby NVR");
        ASSERT_TRUE(WaitPumping([&] { return !result.isEmpty(); }, 60s));
        EXPECT_EQ(result[0][1].toString(), "Success");
        ASSERT_TRUE(WaitPumping(
            [&] {
                Device::Device device;
                return m_bridge->DB()->FindDevice(m_deviceID, device) && device.name == "Lobby NVR";
            },
            60s));
        ASSERT_TRUE(WaitPumping([&] { return attributeReads() > readsBefore && connected(); }, 60s));
    }

    Model model;
    // Backup: the model's "/" goes, its blank and ":" become "_".
    model.reset(Model::ConfigBackupViewType);
    ASSERT_EQ(model.rowCount(), 1);
    model.setCheckState(0, false);
    model.startConfigBackup(QString::fromStdString(m_backups.path()));
    ASSERT_TRUE(WaitPumping([&] { return statusCell(model) != " "; }, 60s));
    EXPECT_EQ(statusCell(model), "Success");
    const QStringList files = QDir(QString::fromStdString(m_backups.path())).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(files, QStringList{"NVR_8_x_127.0.0.1.dat"});
    const QString backup = QString::fromStdString(m_backups.file("NVR_8_x_127.0.0.1.dat"));
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    EXPECT_EQ(QFile::permissions(backup) & others, QFile::Permissions());

    // Restore of that file: the simulator takes only its own configuration format.
    model.reset(Model::ConfigRestoreViewType);
    model.setSameFile(true, 0, backup);
    model.startConfigRestore(true);
    ASSERT_TRUE(WaitPumping([&] { return statusCell(model) != "0"; }, 60s));
    EXPECT_EQ(statusCell(model), "Success");

    const std::string image = m_dir.file("fw.img");
    {
        std::ofstream out(image, std::ios::binary);
        out << "RECORDER-SIM-FIRMWARE 1\n" << std::string(256 * 1024, 'f');
    }
    model.reset(Model::FirmwareUpdateViewType);

    // A slow upload, cancelled: the stop reaches the device after the start it follows.
    ASSERT_EQ(m_recorder.Control("firmware-slow-read 1024 200").rfind("OK", 0), 0u);
    model.setSameFile(true, 0, QString::fromStdString(image));
    model.startFirmwareUpdate();
    EXPECT_TRUE(model.isFirmwareUpdating());
    model.cancelFirmwareUpdate();
    ASSERT_TRUE(WaitPumping([&] { return !model.isFirmwareUpdating(); }, 60s));
    EXPECT_EQ(statusCell(model).toStdString(), responseErrorText(FwupdateCanceled));
    ASSERT_EQ(m_recorder.Control("firmware-slow-read 0 0").rfind("OK", 0), 0u);
    ASSERT_TRUE(WaitPumping([&] { return connected(); }, 60s));

    // A full update: progress numbers, then "Success".
    ASSERT_EQ(m_recorder.Control("firmware-outcome success").rfind("OK", 0), 0u);
    QStringList seen;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, &model, [&](const QModelIndex& from) {
        if (from.row() == 0 && from.column() == model.columnCount() - 1) {
            seen << statusCell(model);
        }
    });
    model.startFirmwareUpdate();
    ASSERT_TRUE(WaitPumping([&] { return !model.isFirmwareUpdating(); }, 120s));
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.last(), "Success");
    bool progress = false;
    for (const QString& text : seen) {
        bool number = false;
        const int percent = text.toInt(&number);
        progress = progress || (number && percent > 0 && percent < 100);
    }
    EXPECT_TRUE(progress) << seen.join(',').toStdString();
}

} // namespace
} // namespace Vantora::Test
