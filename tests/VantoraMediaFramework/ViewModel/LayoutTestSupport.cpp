/*
 * Builds one scripted core service with a fixed set of records and keeps the process-wide bridge
 * logged in to it during the test run. A global gtest environment creates both before the first
 * test and takes them down after the last one. Tests reach the service through Service and deliver
 * events with Send, which also settles the queues. The service and its recorded calls are shared,
 * so a test that counts calls or changes an answer has to allow for the tests around it.
 */
#include "LayoutTestSupport.h"

#include "OpenLayoutItem.h"
#include "ServiceEvents.h"

#include <QCoreApplication>
#include <QObject>

#include <gtest/gtest.h>

namespace Vantora::Test::Layout {
namespace {

// Set in SetUp and reset in TearDown; Service, Send and Settle dereference it unchecked, so they
// may be called only in between.
std::shared_ptr<ScriptedCoreService> g_service;

std::shared_ptr<Core::FullInfoEvent> fullInfo() {
    auto info = std::make_shared<Core::FullInfoEvent>();
    Core::User admin;
    admin.userID = "user-admin";
    admin.loginID = kLoginId;
    info->users[admin.userID] = admin;

    Device::Device device;
    device.deviceID = kDevice;
    for (const auto& [id, name] : {std::pair{"1", "Lobby"}, std::pair{"2", "Gate"}, std::pair{"3", "Atrium"}}) {
        Device::Device::Channel channel;
        channel.deviceID = kDevice;
        channel.channelID = id;
        channel.name = name;
        device.channels[id] = channel;
    }
    info->devices[kDevice] = device;

    for (const auto& [id, name] : {std::pair{kWebpageId, "Manual"}, std::pair{"wp2", "Bulletin"}}) {
        Core::Webpage page;
        page.webpageID = id;
        page.name = name;
        page.url = std::string("http://127.0.0.1/") + id;
        page.useAuth = true;
        page.userName = "viewer";
        page.password = "secret";
        info->webpages[id] = page;
    }

    auto mapping = [](const std::string& id, Core::Group::MappingType type) {
        Core::Group::MappingItem item;
        item.id = id;
        item.mappingType = type;
        return item;
    };
    Core::Group top;
    top.groupID = kTopGroup;
    top.name = "Top";
    top.parentGroupID = "00000000-0000-0000-0000-000000000000";
    top.mappingItems["dev1_1"] = mapping("dev1_1", Core::Group::CameraChannel);
    top.mappingItems[kWebpageId] = mapping(kWebpageId, Core::Group::WebpageItem);
    Core::Group sub;
    sub.groupID = kSubGroup;
    sub.name = "Sub";
    sub.parentGroupID = kTopGroup;
    sub.mappingItems["dev1_2"] = mapping("dev1_2", Core::Group::CameraChannel);
    // This key has no device and channel part, which gives the drop tests a camera mapping that
    // fails to parse.
    sub.mappingItems["abc"] = mapping("abc", Core::Group::CameraChannel);
    info->groups[top.groupID] = top;
    info->groups[sub.groupID] = sub;
    // Derives the reverse index from the groups, so the two cannot disagree: "dev1_2" leads to
    // "group-sub", for example.
    for (const auto& [key, group] : info->groups) {
        for (const auto& [itemId, item] : group.mappingItems) {
            info->channelGroupMappings[itemId] = key;
        }
    }

    Core::Layout stored;
    stored.layoutID = kStoredLayoutId;
    stored.name = kStoredLayoutName;
    stored.userName = kLoginId;
    info->layouts[stored.layoutID] = stored;
    return info;
}

class Environment : public ::testing::Environment {
public:
    void SetUp() override {
        OpenLayoutItem::Register();
        g_service = std::make_shared<ScriptedCoreService>();
        g_service->SetFullInfo(fullInfo());
        QCoreServiceManager* bridge = QCoreServiceManager::CreateInstance(g_service);
        ASSERT_NE(bridge, nullptr);
        bridge->Start();
        bridge->Login(kLoginId, "x", &m_receiver, nullptr);
        // The login goes on after the call returns. Once the service has seen StartEventService,
        // Settle delivers what is still queued for this thread, so the first test starts with idle
        // queues.
        ASSERT_TRUE(g_service->WaitCalls("StartEventService", 1));
        Settle();
    }
    void TearDown() override {
        if (QCoreServiceManager* bridge = QCoreServiceManager::Instance()) {
            bridge->Stop();
            // Events posted while stopping are delivered while the bridge still exists; only then
            // is it released, and the service goes last.
            QCoreApplication::sendPostedEvents();
            QCoreServiceManager::Release();
        }
        g_service.reset();
    }

private:
    QObject m_receiver;
};

// gtest takes ownership of the environment and deletes it, so nothing here does. The initializer
// registers it before the tests are run.
[[maybe_unused]] ::testing::Environment* const g_environment = ::testing::AddGlobalTestEnvironment(new Environment);

} // namespace

ScriptedCoreService& Service() { return *g_service; }

void Send(const std::shared_ptr<EventBase>& event) {
    ASSERT_TRUE(g_service->Emit(event));
    Settle();
}

// Drain comes first because the service's worker may post results to this thread, and those are
// handled afterwards. A failed ASSERT here leaves only this function; the calling test goes on.
void Settle() {
    ASSERT_TRUE(g_service->Drain());
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace Vantora::Test::Layout
