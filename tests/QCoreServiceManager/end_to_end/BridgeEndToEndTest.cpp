// The process-wide bridge over the real service, with the recorder simulator as the device:
// first-run set-up, login, the event stream on the GUI thread, a recorder registered through
// the bridge. Its own executable: once released, the instance does not come back.
#include "BridgeTestSupport.h"
#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"

#include "ServiceEvents.h"
#include "ServiceRequests.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantora::Test {
namespace {

using namespace Vantora::Core;

TEST(BridgeEndToEnd, RegistersASimulatedRecorderAndCachesItBeforeAnyReceiverSeesIt) {
    RecorderSimProcess recorder;
    TempDir dir;
    std::string error;
    RecorderSimSetup::Options options;
    options.rtsp = false;
    ASSERT_TRUE(RecorderSimSetup::StartRecorder(recorder, dir, options, error)) << error;

    // The program's start-up makes the data folder before the service starts.
    ASSERT_TRUE(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)));
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    ASSERT_NE(bridge, nullptr);
    // Stopped and released however the test ends, before the loggers go at exit.
    struct Released {
        ~Released() {
            if (QCoreServiceManager* left = QCoreServiceManager::Instance()) {
                left->Stop();
                QCoreServiceManager::Release();
            }
        }
    } released;
    EXPECT_EQ(QCoreServiceManager::Instance(), bridge);
    bridge->Start();
    Receiver receiver;

    // What each receiver call saw: "<event id>" plus, for the device's events, the cache then.
    std::vector<std::string> seen;
    bool onGuiThread = true;
    std::string deviceID;
    QObject::connect(bridge, &QCoreServiceManager::coreServiceEventTriggered, &receiver,
                     [&](const QCoreServiceEventPtr& event) {
                         onGuiThread &= QThread::currentThread() == qApp->thread();
                         const int id = event->eventData->EventTypeId();
                         std::string line = std::to_string(id);
                         if (id == AddDeviceEvent::TypeId) {
                             const auto& added = static_cast<const AddDeviceEvent&>(*event->eventData);
                             Device::Device device;
                             Device::DeviceStatus status;
                             const bool cached = bridge->DB()->FindDevice(added.device.deviceID, device) &&
                                                 bridge->DB()->FindDeviceStatus(added.device.deviceID, status);
                             line += cached ? " channels=" + std::to_string(device.channels.size()) +
                                                  " status=" + std::to_string(status.status)
                                            : " not cached";
                             line += " carried=" + std::to_string(added.deviceStatus.status);
                         }
                         seen.push_back(line);
                     },
                     Qt::QueuedConnection);

    std::vector<QCoreServiceReplyPtr> replies;
    const auto keep = [&](const QCoreServiceReplyPtr& reply) {
        onGuiThread &= QThread::currentThread() == qApp->thread();
        replies.push_back(reply);
    };
    bridge->RequestToCoreService(&ICoreService::SetupService, &receiver, RecorderSimSetup::SetupRequest(), keep);
    ASSERT_TRUE(WaitUntil([&] { return replies.size() == 1; }, std::chrono::seconds(30)));
    ASSERT_EQ(replies[0]->responseData->errorCode, NoError);

    bridge->Login(QString::fromStdString(RecorderSimSetup::kAdminID),
                  QString::fromStdString(RecorderSimSetup::kAdminPassword), &receiver, keep);
    ASSERT_TRUE(WaitUntil([&] { return seen.size() >= 2; }, std::chrono::seconds(30)));
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[1]->responseData->errorCode, NoError);
    EXPECT_EQ(seen[0], "10001");
    EXPECT_EQ(seen[1], "10037");
    User user;
    bridge->DB()->GetLoginUser(user);
    EXPECT_EQ(user.loginID, RecorderSimSetup::kAdminID);

    auto add = RecorderSimSetup::AddRecorderRequest(recorder);
    add->userID = "not-the-user"; // the bridge stamps the logged-in user over it
    bridge->RequestToCoreService(&ICoreService::AddDevice, &receiver, add, keep);
    ASSERT_TRUE(WaitUntil(
        [&] {
            for (const auto& line : seen) {
                if (line.rfind("10012", 0) == 0) {
                    return true;
                }
            }
            return false;
        },
        std::chrono::seconds(60)));
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(replies[2]->responseData->errorCode, NoError);
    bool added = false;
    for (const auto& line : seen) {
        if (line.rfind("10012", 0) == 0) {
            added = true;
            // Connected (4) in the event, and the cache held the same before the receiver ran.
            EXPECT_EQ(line, "10012 channels=4 status=4 carried=4");
        }
    }
    EXPECT_TRUE(added);
    EXPECT_TRUE(onGuiThread);
    Device::Device device;
    ASSERT_TRUE(bridge->DB()->FindDevice(add->deviceID, device));
    EXPECT_EQ(device.channels.size(), 4u);

    bridge->Stop();
    replies.clear();
    QCoreServiceManager::Release();
    EXPECT_EQ(QCoreServiceManager::Instance(), nullptr);
}

} // namespace
} // namespace Vantora::Test
