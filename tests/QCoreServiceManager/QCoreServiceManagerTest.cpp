// The bridge over the scripted service: stamping, replies on the receiver's thread, receivers
// that go away, the login and its event stream.
#include "BridgeTestSupport.h"
#include "ScriptedCoreService.h"
#include "TestPaths.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"

#include "ServiceEvents.h"
#include "ServiceRequests.h"

#include <QCoreApplication>
#include <QMetaProperty>
#include <QMetaType>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <string>
#include <vector>

namespace Vantora::Test {
namespace {

using namespace Vantora::Core;

// Runs a QCoreServiceManager over a scripted service, with the test's own thread as the GUI
// thread. Replies and events come from the service's thread and wait in the GUI thread's queue, so
// a test first drains the service and then runs the posted events. Checking before both steps
// would see a half-finished exchange.
class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_bridge = std::make_unique<QCoreServiceManager>(m_service, QString::fromStdString(m_dir.file("viewer_settings.ini")));
        m_bridge->Start();
    }
    void TearDown() override {
        m_bridge->Stop();
        // What is still posted runs while the bridge and m_receiver both exist; the bridge is
        // destroyed after that.
        RunPostedEvents();
        m_bridge.reset();
    }

    // Logs in and records, on the GUI thread, the reply and every event that follows, as
    // "reply <code>" and "event <id>".
    void LogIn(const QString& id, const QString& password) {
        // Each call makes one more connection and none is removed, so after two calls in one test
        // a single event would be recorded twice in m_seen. The stamping test calls this twice,
        // but it does not read m_seen.
        QObject::connect(m_bridge.get(), &QCoreServiceManager::coreServiceEventTriggered, &m_receiver,
                         [this](const QCoreServiceEventPtr& event) {
                             m_seen.push_back("event " + std::to_string(event->eventData->EventTypeId()));
                             // With &= one call on a wrong thread clears the flag for good; a
                             // later call on the right thread cannot set it back.
                             m_onGuiThread &= QThread::currentThread() == qApp->thread();
                         },
                         Qt::QueuedConnection);
        m_bridge->Login(id, password, &m_receiver, [this](const QCoreServiceReplyPtr& reply) {
            m_seen.push_back("reply " + std::to_string(reply->responseData->errorCode));
            m_onGuiThread &= QThread::currentThread() == qApp->thread();
        });
        // A failed ASSERT in a helper returns from the helper, not from the test that called it,
        // so the test goes on to its own checks.
        ASSERT_TRUE(m_service->WaitCalls("Login", 1));
        // The drain has to come first: replies are posted from the service's side, and running the
        // queue earlier would leave the later ones undelivered.
        ASSERT_TRUE(m_service->Drain());
        RunPostedEvents();
    }

    // Runs the worker dry and the GUI thread's queue too.
    void Settle() {
        ASSERT_TRUE(m_service->Drain());
        RunPostedEvents();
    }

    TempDir m_dir;
    std::shared_ptr<ScriptedCoreService> m_service = std::make_shared<ScriptedCoreService>();
    // TearDown resets it before the members are destroyed, so the bridge goes before m_receiver
    // although it is declared above it.
    std::unique_ptr<QCoreServiceManager> m_bridge;
    Receiver m_receiver;
    // The order of the entries counts: the login cases compare the whole list, so a reply after an
    // event, or one event too many, fails.
    std::vector<std::string> m_seen;
    bool m_onGuiThread = true;
};

// Sends the same save in three states: before a login, after a refused one and after an accepted
// one. The id seen by the service must come from the bridge in each of them.
TEST_F(BridgeTest, StampsTheLoginIdOverWhatTheCallerWrote) {
    const auto request = [this] {
        auto bookmark = std::make_shared<SaveBookmarkRequest>();
        // An id that no login here uses: if the bridge passed it on unchanged, it would show up in
        // the stamped list.
        bookmark->userID = "someone-else";
        m_bridge->RequestToCoreService(&ICoreService::SaveBookmark, &m_receiver, bookmark, nullptr);
    };
    request(); // nobody logged in yet
    m_service->AcceptLogin("operator", "right");
    LogIn("operator", "wrong"); // a failed login keeps the id it tried
    request();
    LogIn("operator", "right");
    request();
    m_bridge->Logout();
    Settle();

    std::vector<std::string> stamped;
    for (const auto& call : m_service->CallsOf("SaveBookmark")) {
        stamped.push_back(call.request->userID);
    }
    // Without a login the foreign id is replaced by an empty one, not kept. The second entry comes
    // from the refused login and the third from the accepted one.
    EXPECT_EQ(stamped, (std::vector<std::string>{"", "operator", "operator"}));
    const auto logins = m_service->CallsOf("Login");
    ASSERT_EQ(logins.size(), 2u);
    // The request is stamped with the id but keeps its own password; index 1 is the second,
    // accepted login.
    EXPECT_EQ(static_cast<const LoginRequest&>(*logins[1].request).password, "right");
    // The event service too is asked for by the session's own user, or the service refuses it.
    const auto starts = m_service->CallsOf("StartEventService");
    // Two logins but one start: the refused login must not ask for events.
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].request->userID, "operator");
    const auto logouts = m_service->CallsOf("Logout");
    ASSERT_EQ(logouts.size(), 1u);
    // The logout must still carry the id of the session it ends, so the id may not be cleared
    // before the request is stamped.
    EXPECT_EQ(logouts[0].request->userID, "operator");
}

TEST_F(BridgeTest, EveryAnswerOfARequestReachesTheReceiverThreadInOrder) {
    // One request is answered three times. The answers hold 1, 2 and 3 devices, so the size of a
    // batch tells which answer arrived, and isContinue is true for the first two and false for the
    // last.
    m_service->Answer("DiscoverDevices", [](const std::shared_ptr<RequestBase>&) {
        std::vector<std::shared_ptr<ResponseBase>> answers;
        for (int i = 0; i < 3; ++i) {
            auto answer = std::make_shared<DiscoverDevicesResponse>();
            answer->isContinue = i < 2;
            answer->discoveredDevices.resize(static_cast<std::size_t>(i) + 1);
            answers.push_back(answer);
        }
        return answers;
    });
    std::vector<std::size_t> batches;
    std::vector<bool> continues;
    m_bridge->RequestToCoreService(&ICoreService::DiscoverDevices, &m_receiver,
                                   std::make_shared<DiscoverDevicesRequest>(), [&](const QCoreServiceReplyPtr& reply) {
                                       const auto& answer = static_cast<const DiscoverDevicesResponse&>(*reply->responseData);
                                       batches.push_back(answer.discoveredDevices.size());
                                       continues.push_back(answer.isContinue);
                                       m_onGuiThread &= QThread::currentThread() == qApp->thread();
                                   });
    // The callback writes to locals of this test by reference, so the test has to stay here until
    // the third answer has been delivered.
    ASSERT_TRUE(WaitUntil([&] { return batches.size() == 3; }));
    // A lost, doubled or swapped answer changes this list: swapping the first two would give 2, 1,
    // 3.
    EXPECT_EQ(batches, (std::vector<std::size_t>{1, 2, 3}));
    EXPECT_EQ(continues, (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(m_onGuiThread);
}

// One moment at which the receiver goes away, or none, with the number of callbacks that must then
// arrive.
struct ReceiverCase {
    const char* name;
    bool emptyCallback;
    bool deleteBeforeAnswer;  // while the service still holds the request
    bool deleteBeforeDelivery; // after the answer was emitted, before the queued call runs
    int callbacks;
};

// Test names and failure messages show the case by its name.
void PrintTo(const ReceiverCase& c, std::ostream* os) { *os << c.name; }

class BridgeReceiverTest : public BridgeTest, public ::testing::WithParamInterface<ReceiverCase> {};

TEST_P(BridgeReceiverTest, CallsBackOnlyALiveReceiver) {
    const ReceiverCase& c = GetParam();
    int called = 0;
    auto receiver = std::make_unique<Receiver>();
    // Holding the request gives the test a fixed point between the call and its answer; without it
    // the answer could be out before the receiver is deleted.
    m_service->Hold("SaveLayout");
    // Stays empty in the EmptyCallback case, where the bridge has to take the answer without
    // calling anything.
    QCoreServiceManager::ReplyCallback callback;
    if (!c.emptyCallback) {
        callback = [&called](const QCoreServiceReplyPtr&) { ++called; };
    }
    m_bridge->RequestToCoreService(&ICoreService::SaveLayout, receiver.get(), std::make_shared<SaveLayoutRequest>(),
                                   callback);
    ASSERT_TRUE(m_service->WaitCalls("SaveLayout", 1));
    if (c.deleteBeforeAnswer) {
        receiver.reset();
    }
    // The count is 1 in the deleted-receiver case too: the service still answers, and it is the
    // bridge that must drop the reply.
    ASSERT_EQ(m_service->ReleaseHeld("SaveLayout"), 1u);
    // After the drain the answer has been emitted, but the queued call has not run yet, since
    // nothing has run this thread's posted events. That gap is what the GoneBeforeTheDelivery case
    // needs.
    ASSERT_TRUE(m_service->Drain());
    if (c.deleteBeforeDelivery) {
        receiver.reset();
    }
    RunPostedEvents();
    EXPECT_EQ(called, c.callbacks);
    // Leaked replies or requestors show up in the sanitizer's leak report at exit.
}

INSTANTIATE_TEST_SUITE_P(Bridge, BridgeReceiverTest,
                         ::testing::Values(ReceiverCase{"LiveReceiver", false, false, false, 1},
                                           ReceiverCase{"EmptyCallback", true, false, false, 0},
                                           ReceiverCase{"GoneBeforeTheAnswer", false, true, false, 0},
                                           ReceiverCase{"GoneBeforeTheDelivery", false, false, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A password and the exact content of m_seen it must lead to.
struct LoginCase {
    const char* name;
    const char* password;
    std::vector<std::string> seen;
};

// Test names and failure messages show the case by its name.
void PrintTo(const LoginCase& c, std::ostream* os) { *os << c.name; }

class BridgeLoginTest : public BridgeTest, public ::testing::WithParamInterface<LoginCase> {};

// The order in m_seen shows that the reply is delivered before the first event, even though both
// are queued to the same receiver.
TEST_P(BridgeLoginTest, TheReplyComesFirstAndOnlyASuccessStartsTheEvents) {
    m_service->AcceptLogin("admin", "right");
    LogIn("admin", GetParam().password);
    // A later change event is not followed by a load-latest-settings event.
    if (m_service->HasEventHandler()) {
        auto layout = std::make_shared<SaveLayoutEvent>();
        layout->layout.layoutID = "l1";
        ASSERT_TRUE(m_service->Emit(layout));
        Settle();
    }
    EXPECT_EQ(m_seen, GetParam().seen);
    EXPECT_TRUE(m_onGuiThread);
}

// A refused login leaves the reply alone, and the test skips the emission because no event handler
// is set. An accepted one gives the reply, then 10001 and the load-latest-settings event 10037;
// the layout event emitted later adds 10006 and no second 10037.
INSTANTIATE_TEST_SUITE_P(Bridge, BridgeLoginTest,
                         ::testing::Values(LoginCase{"WrongPassword", "wrong", {"reply 4"}},
                                           LoginCase{"RightPassword", "right",
                                                     {"reply 0", "event 10001", "event 10037", "event 10006"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BridgeTest, TheLoadLatestSettingsEventCarriesItsNameAndNoPayload) {
    std::vector<QCoreServiceEventPtr> events;
    QObject::connect(m_bridge.get(), &QCoreServiceManager::coreServiceEventTriggered, &m_receiver,
                     [&](const QCoreServiceEventPtr& event) { events.push_back(event); }, Qt::QueuedConnection);
    // No AcceptLogin was scripted, and the login with this password still succeeds, or the two
    // events awaited next would not come.
    m_bridge->Login("admin", "x", &m_receiver, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return events.size() == 2; }));
    // The first event is the one that precedes the load-latest-settings event, so the second is
    // examined.
    const EventBase& settings = *events[1]->eventData;
    EXPECT_EQ(settings.EventTypeId(), 10037);
    EXPECT_EQ(settings.EventTypeName(), "LoadLatestSettingsEventType");
    EXPECT_EQ(settings.EventOrigin(), 0);
    EXPECT_TRUE(settings.serviceID.empty());
    EXPECT_EQ(settings.serviceUtcTimeMsec, 0);
}

TEST_F(BridgeTest, TheCacheHoldsAnEventBeforeAnyReceiverSeesIt) {
    m_bridge->Login("admin", "x", &m_receiver, nullptr);
    // The login's own events must be out before the probe is connected, or they would be recorded
    // ahead of the two events under test.
    ASSERT_TRUE(m_service->WaitCalls("StartEventService", 1));
    Settle();
    QPointer<QCoreServiceDatabase> db = m_bridge->DB();
    std::vector<std::string> cachedWhenSeen;
    QObject::connect(m_bridge.get(), &QCoreServiceManager::coreServiceEventTriggered, &m_receiver,
                     [&](const QCoreServiceEventPtr& event) {
                         Device::Device device;
                         cachedWhenSeen.push_back(std::to_string(event->eventData->EventTypeId()) + " " +
                                                  (db->FindDevice("d1", device) ? "cached" : "absent"));
                     },
                     // Direct: the probe runs at the emission itself, on the service's thread.
                     Qt::DirectConnection);
    auto add = std::make_shared<AddDeviceEvent>();
    add->device.deviceID = "d1";
    add->deviceStatus.deviceID = "d1";
    auto remove = std::make_shared<RemoveDevicesEvent>();
    remove->deviceIDs = {"d1"};
    ASSERT_TRUE(m_service->Emit(add));
    ASSERT_TRUE(m_service->Emit(remove));
    // The probe fills cachedWhenSeen on the service's thread; reading the list before the drain
    // would race with it.
    Settle();
    // At the emission of the add event the device can already be found, and at that of the remove
    // event it is already gone. An update made after the emission would give absent and cached
    // instead.
    EXPECT_EQ(cachedWhenSeen, (std::vector<std::string>{"10012 cached", "10013 absent"}));
}

TEST_F(BridgeTest, RegistersItsTypesUnderTheirNames) {
    // QMetaType::type gives 0 for a name that is not registered, while qMetaTypeId gives a real
    // id, so a missing or misspelt name fails here.
    EXPECT_EQ(QMetaType::type("QCoreServiceReplyPtr"), qMetaTypeId<QCoreServiceReplyPtr>());
    EXPECT_EQ(QMetaType::type("QCoreServiceEventPtr"), qMetaTypeId<QCoreServiceEventPtr>());
    EXPECT_EQ(QMetaType::type("OpenLayoutItem"), qMetaTypeId<OpenLayoutItem>());
    // QML reads the gadget's fields by name.
    OpenLayoutItem item;
    item.itemId = "d1";
    const QMetaObject& meta = OpenLayoutItem::staticMetaObject;
    // For an unknown name indexOfProperty gives -1 and the property is invalid; reading it yields
    // an empty text, which fails the comparison with d1.
    const QMetaProperty itemId = meta.property(meta.indexOfProperty("itemId"));
    EXPECT_EQ(itemId.readOnGadget(&item).toString(), "d1");
    EXPECT_GE(meta.indexOfProperty("itemTypeId"), 0);
    EXPECT_GE(meta.indexOfProperty("subId"), 0);
    EXPECT_GE(meta.indexOfProperty("name"), 0);
}

TEST(BridgeUuid, TwoNewIdsDifferAndAre36LowerCaseCharacters) {
    // 8, 4, 4, 4 and 12 hex digits make 32, and four hyphens bring it to 36. The anchors rule out
    // the braces that QUuid::toString adds by default.
    const QRegularExpression form("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");
    const QString first = QCoreServiceManager::CreateNewUUidQString();
    const std::string second = QCoreServiceManager::CreateNewUUidString();
    EXPECT_TRUE(form.match(first).hasMatch()) << first.toStdString();
    EXPECT_TRUE(form.match(QString::fromStdString(second)).hasMatch()) << second;
    EXPECT_NE(first.toStdString(), second);
}

} // namespace
} // namespace Vantora::Test
