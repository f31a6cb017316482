// Configuration-change notices from the event stream: coalesced batches, the reloads they
// send to the recorder simulator in order, and what each batch ends with.
#include "ClientTestSupport.h"
#include "ConfigUriFlags.h"

#include <boost/asio/post.hpp>
#include <gtest/gtest.h>

#include <future>

namespace {

using namespace Vantora;
using namespace Vantora::Device;
using namespace Vantora::Test;
using RecorderSim::SimEvent;

// Pushes configuration-change notices to a connected client and checks both ends: the views the
// simulator is asked for and the events the client emits. Views() reduces the request log to short
// names and Events() turns the harness's event list into strings, so a case compares plain
// vectors. Connect() must run first, since it creates the simulator and empties the log.
// SettleCommandSession() comes before the comparison where no event marks the end of a batch, and
// it leaves one request of its own in the log.
SimEvent Notice(const std::string& uri) {
    SimEvent event;
    event.name = "ConfigChange";
    event.configUri = uri;
    return event;
}

// "cgi/submenu" (or "attributes") of each authorised view request after the connect.
std::vector<std::string> Views(const RecorderSim::Simulator& sim) {
    std::vector<std::string> out;
    for (const auto& r : sim.requests()) {
        // Skipping unauthorised requests drops the challenged first try, so a view is counted
        // once; monitordiff is the event stream itself, not a reload.
        if (!r.authorised || r.target.find("monitordiff") != std::string::npos) {
            continue;
        }
        const auto cgiEnd = r.target.find(".cgi");
        const auto submenu = r.target.find("msubmenu=");
        // Both offsets are 9: the length of "/qjx-cgi/" here and of "msubmenu=" below.
        // "/qjx-cgi/media.cgi?msubmenu=videoprofile&action=view" gives "media" and then
        // "media/videoprofile".
        std::string view = r.target.substr(9, cgiEnd - 9);
        if (submenu != std::string::npos) {
            // Without a following '&' the length wraps to a huge value, and substr cuts it at the
            // end of the target.
            view += "/" + r.target.substr(submenu + 9, r.target.find('&', submenu) - submenu - 9);
        }
        out.push_back(view);
    }
    return out;
}

std::string Describe(const DeviceEventBase& event) {
    if (const auto* status = dynamic_cast<const DeviceStatusEvent*>(&event)) {
        return "DeviceStatusEvent status=" + std::to_string(status->deviceStatus.status) +
               (status->device ? " device" : "");
    }
    return event.EventTypeName();
}

class ConfigChangeTest : public ::testing::Test {
protected:
    void Connect() {
        sim = StartRecorder();
        const auto answer = h.Connect(SimConnectInfo(*sim));
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->errorCode, NoError) << responseErrorText(answer->errorCode);
        ASSERT_TRUE(sim->waitForEventStreams(1, kBound));
        // Drops the connect's own views, which would otherwise be counted as reloads.
        sim->clearRequestLog();
    }

    bool WaitForViews(std::size_t count) {
        // The log also holds requests that Views() filters out, so its length can't stand for the
        // number of views. Each round waits for one more logged request and counts the views
        // again; a count of 0 returns at once.
        for (std::size_t records = 1; Views(*sim).size() < count; ++records) {
            if (!sim->waitForRequests(records, kBound)) {
                return false;
            }
        }
        return true;
    }

    // Replies on the command session are handled in order: once the keep-alive probe sent
    // after them has come back, every batch whose requests the device saw has ended.
    void SettleCommandSession() {
        // Read before the probe starts, so that its re-arm can't be missed.
        const auto arms = h.impl().keepAliveArms();
        // The probe is an authorised system/deviceinfo request, hence the extra last entry that
        // the tests take off Views().
        h.impl().RunKeepAliveCheck(0);
        ASSERT_TRUE(WaitUntil([&] { return h.impl().keepAliveArms() > arms; }, kBound));
    }

    std::vector<std::string> Events() {
        std::vector<std::string> out;
        for (const auto& e : h.events->Items()) {
            out.push_back(Describe(*e));
        }
        return out;
    }

    // Runs `f` on the client's strand and waits for it.
    template <typename F>
    void OnStrand(F f) {
        std::promise<void> done;
        // References are enough for the captures, because this function doesn't return before done
        // is set. Calling it from the strand itself would deadlock: the wait would block the task
        // it waits for.
        boost::asio::post(h.impl().executor(), [&] {
            f(h.impl());
            done.set_value();
        });
        done.get_future().wait();
    }

    ClientHarness h;
    std::unique_ptr<RecorderSim::Simulator> sim;
};

struct BatchCase {
    const char* name;
    // Set after the connect, so they hit the reloads and not the connect's own steps.
    std::vector<std::string> faults;
    std::vector<std::string> notices; // one event part
    std::vector<std::string> views;   // the reloads the device sees, in order
    std::vector<std::string> events;
};

// The first row sends storage, videoprofile, storage and expects two reloads, videoprofile first:
// duplicates merge and arrival order doesn't count. The last row shows that recording/storage
// reloaded alone yields no event, and that a URI is matched whole and by case: a capital M, a path
// prefix or an added "&action=view" makes it unknown.
const std::vector<BatchCase>& batchCases() {
    static const std::vector<BatchCase> cases = {
        {"NoticesOfOneBurstMakeOneBatchInDispatchOrder",
         {},
         {"recording.cgi?msubmenu=storage", "media.cgi?msubmenu=videoprofile", "recording.cgi?msubmenu=storage"},
         {"media/videoprofile", "recording/storage"},
         {"DeviceProfileInfoEvent"}},
        {"VideoSourceChangeReadsTheWholeDeviceAndSendsOnlyTheStatus",
         {},
         {"media.cgi?msubmenu=videosource"},
         {"attributes", "recording/general", "media/videoprofile", "media/videosource", "media/videoprofilepolicy"},
         {"DeviceStatusEvent status=4 device"}},
        {"RtspChangeReconnectsWhateverThePort",
         {},
         {"network.cgi?msubmenu=rtsp"},
         {"network/rtsp"},
         {"DeviceStatusEvent status=1"}},
        {"FailedRtspReloadEndsWithoutEvent", {"ng-step=network/rtsp:600"}, {"network.cgi?msubmenu=rtsp"}, {"network/rtsp"}, {}},
        {"BatchWhoseReloadsAllFailSendsNothing",
         {"status-step=attributes:500", "status-step=recording:500", "status-step=media:500"},
         {"security.cgi?msubmenu=users"},
         {"attributes", "recording/general", "media/videoprofile", "media/videosource", "media/videoprofilepolicy"},
         {}},
        {"DeviceErrorOnVideoProfilesCountsAsRead",
         {"ng-step=media/videoprofile:600"},
         {"media.cgi?msubmenu=videoprofile"},
         {"media/videoprofile"},
         {"DeviceProfileInfoEvent"}},
        {"DeviceErrorOnRecordingGeneralFailsAndTheBatchGoesOn",
         {"ng-step=recording/general:600"},
         {"recording.cgi?msubmenu=manualrecording", "media.cgi?msubmenu=videoprofilepolicy"},
         {"recording/general", "media/videoprofilepolicy"},
         {"DeviceProfileInfoEvent"}},
        {"UrisOutsideTheTableAreIgnored",
         {},
         {"Media.cgi?msubmenu=videoprofile", "/qjx-cgi/media.cgi?msubmenu=videoprofile",
          "media.cgi?msubmenu=videoprofile&action=view", "recording.cgi?msubmenu=storage"},
         {"recording/storage"},
         {}},
    };
    return cases;
}

class ConfigBatch : public ConfigChangeTest, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(ConfigBatch, NoticesBecomeReloadsAndTheirEnding) {
    const auto& c = GetParam();
    Connect();
    for (const auto& fault : c.faults) {
        ASSERT_TRUE(sim->setFault(fault)) << fault;
    }
    std::vector<SimEvent> notices;
    for (const auto& uri : c.notices) {
        notices.push_back(Notice(uri));
    }
    ASSERT_EQ(sim->pushEvents(notices), 1u);
    ASSERT_TRUE(WaitForViews(c.views.size()));
    // The batch ending in status=1 is awaited by its event. The others are settled by the probe,
    // which also shows that an empty event list stayed empty.
    if (c.events.empty() || c.events.back().find("status=1") == std::string::npos) {
        SettleCommandSession();
    } else {
        ASSERT_TRUE(h.events->WaitFor(c.events.size()));
    }
    auto views = Views(*sim);
    // Conditional, because the status=1 row sends no probe.
    if (!views.empty() && views.back() == "system/deviceinfo") {
        views.pop_back(); // the settling probe
    }
    EXPECT_EQ(views, c.views);
    EXPECT_EQ(Events(), c.events);
}

// The row names become test names, so they have to be unique and consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(ConfigChange, ConfigBatch, ::testing::ValuesIn(batchCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigChangeTest, NoticesDuringASlowReloadMakeTheNextBatch) {
    Connect();
    ASSERT_TRUE(sim->setFault("hold-step=media/videoprofile"));
    ASSERT_EQ(sim->pushEvent(Notice("media.cgi?msubmenu=videoprofile")), 1u);
    ASSERT_TRUE(WaitForViews(1));
    ASSERT_EQ(sim->heldReplyCount(), 1u);
    ASSERT_EQ(sim->pushEvent(Notice("recording.cgi?msubmenu=storage")), 1u);
    ASSERT_EQ(sim->pushEvent(Notice("media.cgi?msubmenu=videoprofile")), 1u);
    // Cleared first, so that the second batch's videoprofile reload isn't held too; the reply
    // already held stays held until the next call.
    sim->clearFaults();
    // The first batch waits for its slow reply; the notices behind it are a batch of their own.
    ASSERT_EQ(sim->releaseHeldReplies(), 1u);
    ASSERT_TRUE(WaitForViews(3));
    SettleCommandSession();
    auto views = Views(*sim);
    views.pop_back();
    // Storage was announced before videoprofile yet is reloaded after it: the two later notices
    // ran as one batch, in dispatch order.
    EXPECT_EQ(views, (std::vector<std::string>{"media/videoprofile", "media/videoprofile", "recording/storage"}));
    EXPECT_EQ(Events(), (std::vector<std::string>{"DeviceProfileInfoEvent", "DeviceProfileInfoEvent"}));
}

TEST_F(ConfigChangeTest, DispatchOrderIsNotTheBitOrderAndUnknownBitsAreDropped) {
    Connect();
    OnStrand([](VxapiDeviceClientImpl& impl) {
        // An empty mask must end without a request or an event; the expectations below hold just
        // those of the second call.
        impl.dispatchConfigUri(std::make_shared<ConfigUriComposer>(), 0);
        impl.dispatchConfigUri(std::make_shared<ConfigUriComposer>(),
                               CONFIG_URI_CHANGED_SYSTEM_DATE | CONFIG_URI_CHANGED_ATTRIBUTE | 0x100);
    });
    ASSERT_TRUE(WaitForViews(2));
    ASSERT_TRUE(h.events->WaitFor(1));
    SettleCommandSession();
    auto views = Views(*sim);
    views.pop_back();
    EXPECT_EQ(views, (std::vector<std::string>{"attributes", "system/date"}));
    EXPECT_EQ(Events(), std::vector<std::string>{"DeviceStatusEvent status=4 device"});
}

TEST_F(ConfigChangeTest, ReloadsOfADisconnectedClientFailAtOnceAndTheEndingKeepsWhatWasRead) {
    Connect();
    h.Disconnect();
    // The disconnect's own status=0 event has to be in before the dispatch, or the order of events
    // checked below would be open.
    ASSERT_TRUE(h.events->WaitFor(1));
    sim->clearRequestLog();
    OnStrand([](VxapiDeviceClientImpl& impl) {
        auto composer = std::make_shared<ConfigUriComposer>();
        // Stands for a batch that has already read the profiles. Both dispatched reloads then fail
        // without a request, yet the batch still reports the profiles, and the failed RTSP reload
        // brings no status=1.
        composer->updated = true;
        composer->videoProfileView = MediaVideoProfileViewResult{};
        impl.dispatchConfigUri(composer, CONFIG_URI_CHANGED_RECORDING_STORAGE | CONFIG_URI_NETWORK_RTSP);
    });
    ASSERT_TRUE(h.events->WaitFor(2));
    EXPECT_EQ(Events(), (std::vector<std::string>{"DeviceStatusEvent status=0", "DeviceProfileInfoEvent"}));
    EXPECT_TRUE(Views(*sim).empty());
}

} // namespace
