// The maintenance view model over the real bridge and service on the run's own data folder:
// a backup lands as a ".zrk" file in the chosen folder, and restoring it resets the local
// settings. The bridge does not come back after Release, so this executable has one test.
#include "ViewModel/Setup/System/SystemMaintenanceViewModel.h"

#include "QCoreServiceManager.h"
#include "QLocalSettings.h"
#include "RecorderSimSetup.h"
#include "WaitUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;
using namespace Vantora;
using namespace Vantora::Core;
using Vantora::Test::RecorderSimSetup::kAdminID;
using Vantora::Test::RecorderSimSetup::kAdminPassword;

namespace {

template <typename Predicate>
bool WaitPumping(Predicate done, std::chrono::milliseconds bound) {
    return Vantora::Test::WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            return done();
        },
        bound);
}

class SetupEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)));
        m_bridge = QCoreServiceManager::Instance();
        ASSERT_NE(m_bridge, nullptr);
        m_bridge->Start();
    }
    void TearDown() override {
        SystemMaintenanceViewModel::setProcessStarter(nullptr);
        if (QCoreServiceManager* bridge = QCoreServiceManager::Instance()) {
            bridge->Stop();
            QCoreApplication::sendPostedEvents();
            QCoreServiceManager::Release();
        }
    }
    ErrorCode Ask(QCoreServiceManager::Operation operation, const std::shared_ptr<RequestBase>& request) {
        bool answered = false;
        ErrorCode code = NoResponse;
        m_bridge->RequestToCoreService(operation, &m_receiver, request, [&](const QCoreServiceReplyPtr& reply) {
            code = reply->responseData->errorCode;
            answered = true;
        });
        EXPECT_TRUE(WaitPumping([&] { return answered; }, 30s));
        return code;
    }
    ErrorCode LogIn() {
        bool answered = false;
        ErrorCode code = NoResponse;
        m_bridge->Login(QString::fromStdString(kAdminID), QString::fromStdString(kAdminPassword), &m_receiver,
                        [&](const QCoreServiceReplyPtr& reply) {
                            code = reply->responseData->errorCode;
                            answered = true;
                        });
        EXPECT_TRUE(WaitPumping([&] { return answered; }, 30s));
        return code;
    }

    QCoreServiceManager* m_bridge = nullptr;
    QObject m_receiver;
};

TEST_F(SetupEndToEnd, ABackupLandsAsAZrkFileInTheChosenFolderAndItsRestoreResetsTheLocalSettings) {
    ASSERT_EQ(Ask(&ICoreService::SetupService, Vantora::Test::RecorderSimSetup::SetupRequest()), NoError);
    ASSERT_EQ(LogIn(), NoError);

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
