/*
 * Holds one scripted service and the process-wide bridge over it for the whole test run, through a
 * global gtest environment. Tests reach both by the free functions. Send emits an event and then
 * settles, which drains the service before it runs the Qt events, since draining can post more of
 * them.
 */
#include "LiveTestSupport.h"

#include <QCoreApplication>
#include <QObject>

#include <gtest/gtest.h>

namespace Vantora::Test::Live {
namespace {

std::shared_ptr<ScriptedCoreService> g_service;

class Environment : public ::testing::Environment {
public:
    void SetUp() override {
        g_service = std::make_shared<ScriptedCoreService>();
        QCoreServiceManager* bridge = QCoreServiceManager::CreateInstance(g_service);
        ASSERT_NE(bridge, nullptr);
        bridge->Start();
        bridge->Login("admin", "x", &m_receiver, nullptr);
        ASSERT_TRUE(g_service->WaitCalls("StartEventService", 1));
        Settle();
    }
    void TearDown() override {
        if (QCoreServiceManager* bridge = QCoreServiceManager::Instance()) {
            // Events posted up to Stop run while the bridge still exists; Release follows, and
            // this file's hold on the service goes last.
            bridge->Stop();
            RunPostedEvents();
            QCoreServiceManager::Release();
        }
        g_service.reset();
    }

private:
    QObject m_receiver;
};

[[maybe_unused]] ::testing::Environment* const g_environment = ::testing::AddGlobalTestEnvironment(new Environment);

} // namespace

ScriptedCoreService& Service() { return *g_service; }

QCoreServiceManager& Bridge() { return *QCoreServiceManager::Instance(); }

void Send(const std::shared_ptr<EventBase>& event) {
    ASSERT_TRUE(g_service->Emit(event));
    Settle();
}

void Settle() {
    ASSERT_TRUE(g_service->Drain());
    RunPostedEvents();
}

void RunPostedEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace Vantora::Test::Live
