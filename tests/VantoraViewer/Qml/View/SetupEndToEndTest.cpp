// The maintenance view model over the real bridge and service on the run's own data folder:
// a backup lands as a ".zrk" file in the chosen folder, and restoring it resets the local
// settings. The bridge does not come back after Release, so this executable has one test.
#include "ViewModel/Setup/System/SystemMaintenanceViewModel.h"

#include "BridgeSession.h"
#include "QCoreServiceManager.h"
#include "QLocalSettings.h"
#include "RecorderSimSetup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;
using namespace Vantora;
using namespace Vantora::Core;
using Vantora::Test::BridgeSession;
using Vantora::Test::WaitPumping;

namespace {

class SetupEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(m_session.Start(error)) << error;
        m_bridge = m_session.Bridge();
    }
    void TearDown() override {
        SystemMaintenanceViewModel::setProcessStarter(nullptr);
        m_session.Stop();
    }

    BridgeSession m_session;
    QCoreServiceManager* m_bridge = nullptr;
};

TEST_F(SetupEndToEnd, ABackupLandsAsAZrkFileInTheChosenFolderAndItsRestoreResetsTheLocalSettings) {
    ASSERT_EQ(m_session.Ask(&ICoreService::SetupService, Vantora::Test::RecorderSimSetup::SetupRequest()), NoError);
    ASSERT_EQ(m_session.LogIn(), NoError);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    SystemMaintenanceViewModel model;
    QSignalSpy shown(&model, &SystemMaintenanceViewModel::showMessageBox);
    model.startBackup(folder.path());
    ASSERT_TRUE(WaitPumping([&] { return shown.count() == 1; }, 60s));
    const QList<QVariant> backup = shown.takeFirst();
    EXPECT_EQ(backup.at(0).toString(), QStringLiteral("Backup"));
    EXPECT_EQ(backup.at(1).toString(), QStringLiteral("Success"));
    EXPECT_FALSE(backup.at(2).toBool());
    const QFileInfo file(backup.at(3).toString());
    EXPECT_EQ(file.absolutePath(), QDir(folder.path()).absolutePath());
    EXPECT_TRUE(file.exists());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^VantoraViewer_\\d{8}_\\d{6}\\.zrk$")).match(file.fileName()).hasMatch())
        << file.fileName().toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{file.fileName()});

    // Restoring that file succeeds: the local settings go back to their defaults and the
    // closing message restarts the program.
    QLocalSettings* settings = m_bridge->Settings();
    settings->setLanguage(QStringLiteral("German"));
    settings->setId(QStringLiteral("operator"));
    settings->saveSetting();
    model.startRestore(file.absoluteFilePath());
    ASSERT_TRUE(WaitPumping([&] { return shown.count() == 1; }, 60s));
    const QList<QVariant> restore = shown.takeFirst();
    EXPECT_EQ(restore.at(0).toString(), QStringLiteral("Restore"));
    EXPECT_EQ(restore.at(1).toString(), QStringLiteral("Success"));
    EXPECT_TRUE(restore.at(2).toBool());
    EXPECT_EQ(settings->language(), QStringLiteral("English"));
    EXPECT_EQ(settings->id(), QString());
}

} // namespace
