// Keep-alive, event session and disconnect of the device client against the recorder
// simulator. Cycles are driven by hand with an injected clock unless a test is about the
// timer itself.
#include "ClientTestSupport.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

namespace {

using namespace Vantora;
using namespace Vantora::Device;
using namespace Vantora::Test;
using RecorderSim::SimConfig;

// A steady clock that moves only when told.
class ManualClock {
public:
    void Advance(std::chrono::seconds by) { m_offset += by.count(); }
    // The returned functions hold a pointer to this clock, so it must outlive the client that uses
    // them. In the fixture it does: the clock is a member, while each ClientHarness is local to a
    // test body.
    VxapiDeviceClientImpl::SteadyClock steady() {
        return [this] { return m_base + std::chrono::seconds(m_offset.load()); };
    }
    // Shares its offset with the steady clock, so both move together: after Advance(60 s) this one
    // reads 1700000060.
    VxapiDeviceClientImpl::WallClock wall() {
        return [this] { return 1700000000 + m_offset.load(); };
    }

private:
    const std::chrono::steady_clock::time_point m_base = std::chrono::steady_clock::now();
    // Atomic because the test advances the clock while the client may be reading it from another
    // thread.
    std::atomic<long long> m_offset{0};
};

std::size_t Count(const std::vector<std::string>& wire, const std::string& what) {
    return static_cast<std::size_t>(std::count_if(
        wire.begin(), wire.end(), [&](const std::string& w) { return w.find(what) != std::string::npos; }));
}

// The trailing "auth" leaves out the first try that draws the challenge, so one probe counts once.
const std::string kDeviceInfoAuth = "GET " + Cgi("system", "deviceinfo") + " auth";

class KeepAliveTest : public ::testing::Test {
protected:
    // Returns void because the ASSERT macros need that. The clocks go in before the connect, so
    // that times noted during it come from the manual clock as well.
    void ConnectWithClock(ClientHarness& h, SimConfig config = {}) {
        sim = StartRecorder(std::move(config));
        h.impl().SetClocks(clock.steady(), clock.wall());
        const auto answer = h.Connect(SimConnectInfo(*sim));
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->errorCode, NoError) << responseErrorText(answer->errorCode);
        // The answer to the connect doesn't prove that the event stream is open. Without this wait
        // the stream's requests could fall into the counts a test takes next.
        ASSERT_TRUE(sim->waitForEventStreams(1, kBound));
    }

    // Runs one check and waits until it (or the probe or reconnect it started) re-armed.
    bool CheckAndWaitForRearm(ClientHarness& h, long long seconds) {
        // Read before the check starts: a quick re-arm could otherwise be missed, and the wait
        // would then run until kBound.
        const auto arms = h.impl().keepAliveArms();
        h.impl().RunKeepAliveCheck(seconds);
        return WaitUntil([&] { return h.impl().keepAliveArms() > arms; }, kBound);
    }

    ManualClock clock;
    std::unique_ptr<RecorderSim::Simulator> sim;
};

TEST_F(KeepAliveTest, ProbesOnlyAfterAWholePeriodOfSilence) {
    ClientHarness h;
    ConnectWithClock(h);
    const auto probesBefore = Count(sim->wireSequence(), kDeviceInfoAuth);

    // Silence adds up across checks. At 9 s the first check sends nothing and doesn't restart the
    // count, so one more second makes 10 and the second check probes. The period itself is already
    // long enough; it need not be exceeded.
    clock.Advance(std::chrono::seconds(9));
    ASSERT_TRUE(CheckAndWaitForRearm(h, 10));
    EXPECT_EQ(Count(sim->wireSequence(), kDeviceInfoAuth), probesBefore) << "9 s of silence is not a period";

    clock.Advance(std::chrono::seconds(1));
    ASSERT_TRUE(CheckAndWaitForRearm(h, 10));
    EXPECT_EQ(Count(sim->wireSequence(), kDeviceInfoAuth), probesBefore + 1);
    // The 10 handed to the check counts for that check alone. The next cycle is armed with the
    // client's own period again.
    EXPECT_EQ(h.impl().armedKeepAliveSeconds(), 3600);
    EXPECT_EQ(h.events->Size(), 0u);

    // The probe's reply counts as the device speaking.
    ASSERT_TRUE(CheckAndWaitForRearm(h, 10));
    EXPECT_EQ(Count(sim->wireSequence(), kDeviceInfoAuth), probesBefore + 1);
}

TEST_F(KeepAliveTest, RefusedCredentialsDisconnectOnceRetryEveryMinuteAndReconnect) {
    ClientHarness h;
    ConnectWithClock(h);
    ASSERT_TRUE(sim->setFault("wrong-credentials"));

    clock.Advance(std::chrono::seconds(10));
    ASSERT_TRUE(CheckAndWaitForRearm(h, 10));
    ASSERT_TRUE(h.events->WaitFor(1));
    auto event = AsStatusEvent(h.events->Items()[0]);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->deviceStatus.status, DisconnectedWithUnauthorized);
    // The disconnect event carries statuses alone; the device record and the profiles come again
    // with the reconnect below.
    EXPECT_FALSE(event->device.has_value());
    // After refused credentials the client changes from its normal period to the retry interval,
    // and it keeps that until a reconnect succeeds.
    EXPECT_EQ(h.impl().armedKeepAliveSeconds(), VxapiDeviceClientImpl::kAuthRetrySeconds);
    EXPECT_TRUE(sim->waitForNoEventStreams(kBound));

    // A reconnect refused the same way changes nothing.
    clock.Advance(std::chrono::seconds(60));
    ASSERT_TRUE(CheckAndWaitForRearm(h, 60));
    EXPECT_EQ(h.impl().armedKeepAliveSeconds(), VxapiDeviceClientImpl::kAuthRetrySeconds);
    // Checked after the re-arm, when the failed reconnect is over, so an extra event would be
    // expected to show by now.
    EXPECT_EQ(h.events->Size(), 1u);

    sim->clearFaults();
    clock.Advance(std::chrono::seconds(60));
    ASSERT_TRUE(CheckAndWaitForRearm(h, 60));
    ASSERT_TRUE(h.events->WaitFor(2));
    event = AsStatusEvent(h.events->Items()[1]);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->deviceStatus.status, Connected);
    // A reconnect reads the device anew, so its event brings the full record, and the client
    // returns to the normal period and reopens the event stream.
    ASSERT_TRUE(event->device.has_value());
    EXPECT_EQ(event->device->channels.size(), 16u);
    EXPECT_TRUE(event->profileInfo.has_value());
    EXPECT_EQ(h.impl().armedKeepAliveSeconds(), 3600);
    EXPECT_TRUE(sim->waitForEventStreams(1, kBound));
}

TEST_F(KeepAliveTest, DroppedOrEndedEventStreamIsRestarted) {
    for (const bool drop : {true, false}) {
        SCOPED_TRACE(drop ? "dropped" : "ended by the device");
        // A new client for each round. It is gone before the next round replaces the simulator it
        // is connected to.
        ClientHarness h;
        ConnectWithClock(h);
        const auto streamsBefore = Count(sim->wireSequence(), "monitordiff");
        if (drop) {
            sim->dropEventStreams();
        } else {
            sim->endEventStreams();
        }
        ASSERT_TRUE(sim->waitForNoEventStreams(kBound));
        // The client notices the end on its own; each check restarts a stream it knows ended.
        bool restarted = false;
        // One check may come too early, before the client has noticed that its stream ended, and
        // then restarts nothing. Hence up to 100 checks, each followed by a wait of at most 200
        // ms. The manual clock stands still, so no probe falls due meanwhile.
        for (int i = 0; i < 100 && !restarted; ++i) {
            ASSERT_TRUE(CheckAndWaitForRearm(h, 3600));
            restarted = sim->waitForEventStreams(1, std::chrono::milliseconds(200));
        }
        EXPECT_TRUE(restarted);
        EXPECT_GT(Count(sim->wireSequence(), "monitordiff"), streamsBefore);
        // Losing the stream alone is not a disconnect and must not be reported as one.
        EXPECT_EQ(h.events->Size(), 0u);
    }
}

TEST_F(KeepAliveTest, OperatorDisconnectDuringAProbeStands) {
    ClientHarness h;
    ConnectWithClock(h);
    // Leaves the probe without a reply, which holds it open long enough for the disconnect to
    // overtake it.
    ASSERT_TRUE(sim->setFault("silent=system/deviceinfo"));
    const auto requests = sim->requests().size();
    clock.Advance(std::chrono::seconds(10));
    // CheckAndWaitForRearm can't be used here: the probe doesn't finish, and so doesn't re-arm,
    // until the disconnect cancels it.
    const auto arms = h.impl().keepAliveArms();
    h.impl().RunKeepAliveCheck(10);
    ASSERT_TRUE(sim->waitForRequests(requests + 2, kBound)); // the challenge, then the unanswered probe
    h.Disconnect();
    // The cancelled probe answers and re-arms; the operator's disconnect stays the status.
    ASSERT_TRUE(WaitUntil([&] { return h.impl().keepAliveArms() > arms; }, kBound));
    ASSERT_TRUE(h.events->WaitFor(1));
    // Counted after the re-arm, so a second event from the cancelled probe, reporting an error,
    // would fail the test.
    EXPECT_EQ(h.events->Size(), 1u);
    EXPECT_EQ(AsStatusEvent(h.events->Items()[0])->deviceStatus.status, DisconnectedByService);
    EXPECT_EQ(h.impl().deviceStatus(), DisconnectedByService);
}

TEST(KeepAlive, TimerReconnectsADroppedDevice) {
    auto sim = StartRecorder();
    // This test runs on the real timer with a period of one second and no injected clock. The test
    // starts no check itself: both the failing probe and the later reconnect have to come from the
    // timer.
    ClientHarness h(1);
    const auto answer = h.Connect(SimConnectInfo(*sim));
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->errorCode, NoError);
    ASSERT_TRUE(sim->setFault("status-step=system/deviceinfo:500"));
    ASSERT_TRUE(h.events->WaitFor(1));
    EXPECT_EQ(AsStatusEvent(h.events->Items()[0])->deviceStatus.status, DisconnectedWithError);
    sim->clearFaults();
    ASSERT_TRUE(h.events->WaitFor(2));
    EXPECT_EQ(AsStatusEvent(h.events->Items()[1])->deviceStatus.status, Connected);
}

// A period of 0 turns the keep-alive off: nothing is armed at construction and no interval is
// recorded.
TEST(KeepAlive, ZeroPeriodNeverArms) {
    ClientHarness h(0);
    EXPECT_EQ(h.impl().keepAliveArms(), 0u);
    EXPECT_EQ(h.impl().armedKeepAliveSeconds(), 0);
}

// ---- disconnect and release ----

TEST(DeviceDisconnect, EachDisconnectSendsOneStatusEventAndClosesTheDevice) {
    auto sim = StartRecorder();
    ClientHarness h;
    EXPECT_FALSE(h.client->IsReleased());
    const auto answer = h.Connect(SimConnectInfo(*sim));
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->errorCode, NoError);
    ASSERT_TRUE(sim->waitForEventStreams(1, kBound));

    auto answers = std::make_shared<Answers>();
    // Called twice on purpose: the second call meets a device that is already disconnected and
    // must still send its own event. The handler is passed just to show that it is not used.
    h.client->DeviceDisconnect(std::make_shared<DeviceDisconnectRequest>(), Into(answers));
    h.client->DeviceDisconnect(std::make_shared<DeviceDisconnectRequest>(), Into(answers));
    ASSERT_TRUE(h.events->WaitFor(2));
    for (const auto& e : h.events->Items()) {
        const auto event = AsStatusEvent(e);
        ASSERT_TRUE(event);
        EXPECT_EQ(event->deviceID, kDeviceId);
        EXPECT_EQ(event->deviceStatus.status, DisconnectedByService);
        // The channels stay listed after the disconnect, each with status 0, so a receiver can
        // turn them dark one by one.
        EXPECT_EQ(event->deviceStatus.channelStatuses.size(), 16u);
        for (const auto& [id, status] : event->deviceStatus.channelStatuses) {
            EXPECT_EQ(status.status, 0) << id;
        }
        EXPECT_FALSE(event->device.has_value());
        EXPECT_FALSE(event->profileInfo.has_value());
    }
    EXPECT_TRUE(sim->waitForNoEventStreams(kBound));
    EXPECT_TRUE(h.client->IsReleased());
    EXPECT_EQ(answers->Size(), 0u) << "a disconnect is never answered";

    // Disconnected by the operator: the keep-alive leaves the device alone.
    const auto requests = sim->requests().size();
    // The check still re-arms although it sends nothing. Waiting for that shows the check is over
    // before the requests are compared.
    const auto arms = h.impl().keepAliveArms();
    h.impl().RunKeepAliveCheck(1);
    ASSERT_TRUE(WaitUntil([&] { return h.impl().keepAliveArms() > arms; }, kBound));
    EXPECT_EQ(sim->requests().size(), requests);

    // A non-forced request of a disconnected device answers at once, without traffic.
    auto refused = std::make_shared<Answers>();
    h.impl().asyncRequest(nullptr, std::make_shared<SystemDateView>("[test] "), Into(refused), {},
                          VxapiDeviceClientImpl::AsyncRequestType::Get, false, {});
    ASSERT_TRUE(refused->WaitFor(1));
    // The client makes up this error itself; the unchanged request count shows that the recorder
    // wasn't asked.
    EXPECT_EQ(refused->Items().front()->errorCode, NetworkError);
    EXPECT_EQ(sim->requests().size(), requests);
}

TEST(DeviceDisconnect, ReleaseRunsTheTeardownOnTheStrand) {
    ClientHarness h;
    EXPECT_FALSE(h.client->IsReleased());
    h.client->Release();
    // Release may return before the teardown has run, so the result is awaited instead of read at
    // once.
    EXPECT_TRUE(WaitUntil([&] { return h.client->IsReleased(); }, kBound));
    // After release no keep-alive cycle is armed any more.
    const auto arms = h.impl().keepAliveArms();
    h.impl().StartKeepAliveTimer(1);
    EXPECT_EQ(h.impl().keepAliveArms(), arms);
}

// ---- the event session ----

struct DispatchedParts {
    // Guards the three containers' worth of shared state below: the client's side fills it while
    // the test thread waits and reads.
    std::mutex mutex;
    std::vector<bool> schemaBased;
    std::vector<std::string> bodies;
    std::condition_variable changed;

    // The predicate searches the bodies stored so far, so a part that arrived before the call
    // counts too. It looks for a piece of text, which works for both event formats.
    bool WaitForBody(const std::string& part) {
        std::unique_lock<std::mutex> lock(mutex);
        return WaitUntil(changed, lock, [&] {
            return std::any_of(bodies.begin(), bodies.end(),
                               [&](const std::string& b) { return b.find(part) != std::string::npos; });
        }, kBound);
    }
};

// Builds a factory whose dispatchers store the raw bodies instead of parsing them. The record is
// held by shared pointer, so a dispatcher that the client keeps beyond the test's own reference
// still writes to a live object.
EventStatusDispatcherFactory Recording(const std::shared_ptr<DispatchedParts>& parts) {
    class Dispatcher : public IEventStatusDispatcher {
    public:
        explicit Dispatcher(std::shared_ptr<DispatchedParts> parts)
            : IEventStatusDispatcher("[test] "), m_parts(std::move(parts)) {}
        void ParseNewEvent(const std::string& body) override {
            std::lock_guard<std::mutex> lock(m_parts->mutex);
            m_parts->bodies.push_back(body);
            m_parts->changed.notify_all();
        }

    private:
        std::shared_ptr<DispatchedParts> m_parts;
    };
    return [parts](bool schemaBased, const std::string&) -> std::shared_ptr<IEventStatusDispatcher> {
        std::lock_guard<std::mutex> lock(parts->mutex);
        // Noted at creation, so the list shows both which format was chosen and how many
        // dispatchers were made.
        parts->schemaBased.push_back(schemaBased);
        return std::make_shared<Dispatcher>(parts);
    };
}

TEST(EventSession, StreamPartsReachTheDispatcherOfTheDevicesFormat) {
    for (const bool json : {false, true}) {
        SCOPED_TRACE(json ? "schema-based" : "text");
        SimConfig config;
        config.eventFormat = json ? RecorderSim::EventFormat::Json : RecorderSim::EventFormat::Text;
        auto sim = StartRecorder(config);
        ClientHarness h;
        auto parts = std::make_shared<DispatchedParts>();
        // Has to be in place before the connect, because the event session that follows from it
        // asks the factory for its dispatcher.
        h.impl().SetEventDispatcherFactory(Recording(parts));
        const auto answer = AsConnectResponse(h.Connect(SimConnectInfo(*sim)));
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->errorCode, NoError);
        ASSERT_TRUE(sim->waitForEventStreams(1, kBound));
        // The return value of 1 confirms that the event went out on one stream. Without a stream
        // the wait below would have nothing to wait for.
        ASSERT_EQ(sim->pushEvent({"MotionDetection", 0, true}), 1u);
        EXPECT_TRUE(parts->WaitForBody("MotionDetection"));
        {
            std::lock_guard<std::mutex> lock(parts->mutex);
            // Compares the whole list, so a second dispatcher fails the test just as a wrong
            // format does.
            EXPECT_EQ(parts->schemaBased, std::vector<bool>{json});
        }
        const auto wire = sim->wireSequence();
        // The schema is fetched once from a device with the schema-based format and not at all
        // from a text device, whose requests don't carry the SchemaBased flag either.
        EXPECT_EQ(Count(wire, "eventstatusschema"), json ? 1u : 0u);
        EXPECT_EQ(Count(wire, "&SchemaBased=True"), json ? 2u : 0u);
    }
}

} // namespace
