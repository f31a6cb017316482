// The device media control over the bridge and the scripted service: one table of calls,
// frames with chosen cSeq bytes, held and released replies and service events, to the
// requests the service saw, the frames left queued, the frame source's status, the open
// results and the pending reopen timer.
#include "LiveTestSupport.h"
#include "MediaClips.h"
#include "WaitUntil.h"

#include "MediaControl/CoreServiceMediaControl.h"
#include "MediaSource/CoreServiceFrameSource.h"
#include "MediaSource/SafeMediaSourceFrameHandler.h"
#include "MediaSourceFrameQueue.h"

#include "DeviceEvents.h"
#include "DeviceRequests.h"
#include "DeviceStatusEvents.h"
#include "QCoreServiceDatabase.h"
#include "QLocalSettings.h"
#include "ServiceEvents.h"

#include <QMetaObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace Vantora::Test::Live {
namespace {

using Media::CoreServiceMediaControl;
using Media::FrameSourceBase;
using Media::MediaControlBase;
using Media::VantoraMediaParam;

const std::string kDevice = "dev-1";
using FrameFunction = std::function<void(const std::shared_ptr<Media::MediaSourceFrameBase>&)>;

// The cache as the service's snapshot gives it: channel 1 (two profiles, playback), channel
// 2 without playback, both with good video; the user may play back.
std::shared_ptr<Core::FullInfoEvent> Snapshot() {
    // The ids have to agree across the maps: the user's group id leads to the permission, and
    // device and channel ids lead to the status. The tests refuse an open by breaking one of these
    // links or flags, for instance with channel "9", which is in no map.
    auto info = std::make_shared<Core::FullInfoEvent>();
    Core::UserGroup group;
    group.userGroupID = "g";
    group.permission.playback = true;
    info->userGroups["g"] = group;
    Core::User user;
    user.userID = "u";
    user.loginID = "admin";
    user.userGroupID = "g";
    info->users["u"] = user;
    Device::Device device;
    device.deviceID = kDevice;
    Device::DeviceStatus status;
    status.deviceID = kDevice;
    status.status = Device::Connected;
    for (const std::string id : {"1", "2"}) {
        Device::Device::Channel channel;
        channel.deviceID = kDevice;
        channel.channelID = id;
        channel.name = "Cam " + id;
        channel.highProfile = "1";
        channel.lowProfile = "2";
        channel.supportLive = true;
        // The one difference between the two channels; it lets a playback open fail on channel 2
        // while the user's permission stays good.
        channel.supportPlayback = id == "1";
        device.channels[id] = channel;
        Device::ChannelStatus channelStatus;
        channelStatus.deviceID = kDevice;
        channelStatus.channelID = id;
        channelStatus.status = 2;
        status.channelStatuses[id] = channelStatus;
    }
    info->devices[kDevice] = device;
    info->devicesStatus[kDevice] = status;
    return info;
}

// An event about a single channel. In these tests 2 stands for good video, as in the snapshot, and
// 0 for an abnormal channel.
std::shared_ptr<EventBase> ChannelStatus(const std::string& channel, int status) {
    auto event = std::make_shared<Device::ChannelStatusEvent>();
    event->deviceID = kDevice;
    Device::ChannelStatus entry;
    entry.deviceID = kDevice;
    entry.channelID = channel;
    entry.status = status;
    event->channelStatuses[channel] = entry;
    return event;
}

// One line per request the service saw.
std::string Describe(const ScriptedCoreService::Call& call) {
    // The casts are static, so they rest on the operation name alone telling the request's type.
    // An open of stream type 3 on channel 1 from 7000 at normal speed reads "open 3 ch1 t7000 x1";
    // a profile is added only when one is set, so an unexpected one shows up as a difference.
    std::ostringstream out;
    if (call.operation == "DeviceMediaOpen") {
        const auto& r = static_cast<const Device::DeviceMediaOpenRequest&>(*call.request);
        const auto& i = r.mediaRequestInfo;
        out << "open " << i.streamType << " ch" << r.channelID << " t" << i.startTime << " x" << i.speed;
        if (!i.profileId.empty()) {
            out << " p" << i.profileId;
        }
    } else if (call.operation == "DeviceMediaClose") {
        out << "close";
    } else if (call.operation == "DeviceMediaControl") {
        const auto& r = static_cast<const Device::DeviceMediaControlRequest&>(*call.request);
        // A pause reads "control 0 x1 t0", a speed change to 2 at 100 reads "control 1 x2 t100",
        // and a step at 300 while at that speed reads "control 2 x2 t300".
        out << "control " << static_cast<int>(r.controlType) << " x" << r.speed << " t" << r.time;
    } else {
        out << call.operation;
    }
    return out.str();
}

// What a case leaves behind after its last step. The requests and results are whole histories in
// order, while the queue, the status and the timer are only the final state.
struct Expected {
    std::vector<std::string> requests;
    std::vector<int> queued;   // cSeq bytes of the frames left in the queue
    FrameSourceBase::PlayStatus status;
    std::vector<int> results;  // openResult values
    int timerMsec;             // the pending reopen timer's interval; 0 none
};

// Declared ahead because the two types need each other: a step acts on the fixture, and the
// fixture's parameter holds the steps.
class ControlTest;
using Step = std::function<void(ControlTest&)>;

struct ControlCase {
    const char* name;
    VantoraMediaParam::StreamType type;
    std::vector<Step> steps;
    Expected expected;
};

// The members are public since the steps are free functions outside the class. The service answers
// opens from the scripted codes and, on the way, hands over the frame function the control passed
// in, so a test can act as the device's stream.
class ControlTest : public ::testing::TestWithParam<ControlCase> {
public:
    void SetUp() override {
        // The control looks the channel up in the cache, so the snapshot goes out before the
        // control exists.
        Send(Snapshot());
        Service().Answer("DeviceMediaOpen", [this](const std::shared_ptr<RequestBase>& request) {
            // The answer is worked out off the test's thread, so the handler and the codes, which
            // the test also touches, are used under the lock.
            std::lock_guard<std::mutex> lock(m_mutex);
            // Overwritten by each open, so after a reopen Frames feeds the newest stream.
            m_handler = static_cast<const Device::DeviceMediaOpenRequest&>(*request).mediaRequestInfo.mediaStreamHandler;
            auto answer = std::make_shared<ResponseBase>();
            if (!m_codes.empty()) {
                answer->errorCode = m_codes.front();
                m_codes.pop_front();
            }
            return std::vector<std::shared_ptr<ResponseBase>>{answer};
        });
        m_before = Service().Calls().size();
        m_control = std::make_unique<CoreServiceMediaControl>(m_clock, false);
        // The control is also the receiver, so the connection ends with it and nothing is added to
        // the results afterwards.
        QObject::connect(m_control.get(), &MediaControlBase::openResult, m_control.get(),
                         [this](MediaControlBase::Error error) { m_results.push_back(error); });
    }
    void TearDown() override {
        // The control goes before held replies are released, so a reply left over from a case
        // finds no control. The scripted answer captures this fixture and has to be taken out
        // before the fixture is gone.
        m_control.reset();
        Settle();
        Service().ReleaseHeld("DeviceMediaOpen");
        Service().Answer("DeviceMediaOpen", nullptr);
        Settle();
    }

    void Param(VantoraMediaParam::StreamType type, const std::string& channel = "1", qint64 start = 0) {
        m_control->mediaParam.streamType = type;
        m_control->mediaParam.deviceId = QString::fromStdString(kDevice);
        m_control->mediaParam.channelId = QString::fromStdString(channel);
        m_control->mediaParam.startTime = start;
        m_control->mediaParam.sessionId = "s";
    }

    // The answer codes of the next opens, in order; success when none is left.
    void Codes(std::vector<ErrorCode> codes) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_codes.assign(codes.begin(), codes.end());
    }

    // Video frames with these cSeq bytes through the function the last open gave the
    // service, from a stream thread of its own.
    void Frames(const std::vector<int>& cSeqs, int64_t pts = 0) {
        // Settling first makes sure the open has reached the service and left its handler.
        Settle();
        FrameFunction handler;
        {
            // Copied under the lock and called without it, so a delivery does not block an answer
            // that needs the same lock.
            std::lock_guard<std::mutex> lock(m_mutex);
            handler = m_handler;
        }
        ASSERT_TRUE(handler);
        std::thread stream([&] {
            for (const int cSeq : cSeqs) {
                const uint8_t byte = 0;
                auto frame = std::make_shared<Media::VideoSourceFrame>(&byte, 1);
                // The number is one byte wide, so the value after 255 is 0.
                frame->cSeq = static_cast<uint8_t>(cSeq);
                frame->ptsMsec = pts;
                handler(frame);
            }
        });
        // Joined before returning, so the frames are in, and in order, when the next step begins.
        stream.join();
    }

    // Cuts the 10 or 30 s wait short by starting the pending timer again with no delay. With no
    // timer pending the case fails here. The wait ends when the timer has run or the control has
    // put another in its place.
    void FireTimer() {
        QTimer* timer = m_control->reopenTimer();
        ASSERT_NE(timer, nullptr);
        ASSERT_TRUE(timer->isActive());
        timer->start(0);
        ASSERT_TRUE(Vantora::Test::WaitUntil([&] {
            RunPostedEvents();
            return !timer->isActive() || m_control->reopenTimer() != timer;
        }));
        Settle();
    }

    Expected Outcome() {
        Settle();
        Expected seen;
        const auto calls = Service().Calls();
        for (auto i = m_before; i < calls.size(); ++i) {
            // Keeps the media operations, by the start of their names, and passes over other
            // requests.
            if (calls[i].operation.rfind("DeviceMedia", 0) == 0) {
                seen.requests.push_back(Describe(calls[i]));
            }
        }
        std::shared_ptr<Media::MediaSourceFrameBase> frame;
        // Taking the frames out is the only way their numbers are read here, so this empties the
        // queue and belongs at the end of a case.
        while (m_control->frameQueue()->pop_front(frame)) {
            seen.queued.push_back(frame->cSeq);
        }
        seen.status = m_control->frameSource()->status.load();
        seen.results = m_results;
        QTimer* timer = m_control->reopenTimer();
        // The interval and not the remaining time, so the expected number is exact; a timer that
        // has fired is no longer active and counts as 0.
        seen.timerMsec = timer != nullptr && timer->isActive() ? timer->interval() : 0;
        return seen;
    }

    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>();
    std::unique_ptr<CoreServiceMediaControl> m_control;
    std::vector<int> m_results;
    std::size_t m_before = 0;
    std::mutex m_mutex;
    std::deque<ErrorCode> m_codes;
    FrameFunction m_handler;
};

// Settling after each step makes the next one start from a quiet state, so the order of requests
// is fixed. Cases where a reply must come late hold it back explicitly.
TEST_P(ControlTest, Outcome) {
    const ControlCase& c = GetParam();
    Param(c.type);
    for (const Step& step : c.steps) {
        step(*this);
        Settle();
    }
    const Expected seen = Outcome();
    EXPECT_EQ(seen.requests, c.expected.requests);
    EXPECT_EQ(seen.queued, c.expected.queued);
    EXPECT_EQ(seen.status, c.expected.status);
    EXPECT_EQ(seen.results, c.expected.results);
    EXPECT_EQ(seen.timerMsec, c.expected.timerMsec);
}

// ---- the steps of the table ----------------------------------------------------------------------

Step Open() { return [](ControlTest& t) { t.m_control->open(); }; }
Step Close() { return [](ControlTest& t) { t.m_control->close(); }; }
// For calls with no step of their own. Being run as a step, it can also change mediaParam before
// the open.
Step Call(std::function<void(CoreServiceMediaControl&)> call) {
    return [call](ControlTest& t) { call(*t.m_control); };
}
Step Codes(std::vector<ErrorCode> codes) { return [codes](ControlTest& t) { t.Codes(codes); }; }
// For playback, a control call empties the queue and then drops frames that still carry the number
// last seen, until another number arrives. After 7, 7 and a pause, the frames 7, 7, 8, 8, 7 leave
// 8, 8, 7: the last 7 gets in because the 8 ended the dropping. After 255 and a speed change, 255
// is dropped and 0 passes; after a step, 0 is dropped and 1 passes. Live streams keep 3, 3, 4 as
// they come.
Step Frames(std::vector<int> cSeqs, int64_t pts = 0) {
    return [cSeqs, pts](ControlTest& t) { t.Frames(cSeqs, pts); };
}
// Only the reply is held; the request itself is still recorded. This lets a case close, switch or
// reopen while the first open is unanswered, and the late reply must then leave no result and no
// timer.
Step HoldReplies() { return [](ControlTest&) { Service().Hold("DeviceMediaOpen"); }; }
Step ReleaseReplies() { return [](ControlTest&) { Service().ReleaseHeld("DeviceMediaOpen"); }; }
// The event is made when the step runs and not when the table is built, because it may need
// something known only by then, such as the media id of the open stream.
Step Event(std::function<std::shared_ptr<EventBase>(ControlTest&)> make) {
    return [make](ControlTest& t) { Send(make(t)); };
}
Step StatusOf(const std::string& channel, int status) {
    return Event([channel, status](ControlTest&) { return ChannelStatus(channel, status); });
}
Step Disconnected(bool sameMedia) {
    return Event([sameMedia](ControlTest& t) -> std::shared_ptr<EventBase> {
        auto event = std::make_shared<Device::MediaDisconnectedEvent>();
        event->deviceID = kDevice;
        event->channelID = "1";
        // The drop of another media on the same device and channel must be ignored, so the media
        // id is the only thing that differs.
        event->mediaID = sameMedia ? t.m_control->mediaId.toStdString() : "another";
        return event;
    });
}
// A reopen closes the old stream first if that has not been done: after a video loss the firing
// sends close and then open, while after a failed open the close has already gone out.
Step FireTimer() { return [](ControlTest& t) { t.FireTimer(); }; }
// Runs the frame source's loop for `msec` on its clock.
Step SourceRuns(int msec) {
    // The control's source runs on the test's clock, so 5010 ms pass at once. That is just over
    // the 5001 ms after which a stream without a first frame is reported lost. The posted events
    // then carry the report on to the control.
    return [msec](ControlTest& t) {
        const long long until = t.m_clock->elapsedMsec() + msec;
        while (t.m_clock->elapsedMsec() < until) {
            t.m_control->frameSource()->runPass();
        }
        RunPostedEvents();
    };
}
// Only the type and the start time change; device, channel and session stay those of the running
// stream.
Step SwitchTo(VantoraMediaParam::StreamType type, qint64 start) {
    return [type, start](ControlTest& t) {
        VantoraMediaParam param;
        param.data = t.m_control->mediaParam;
        param.data.streamType = type;
        param.data.startTime = start;
        t.m_control->switchingOpen(&param);
    };
}

using S = FrameSourceBase::PlayStatus;
constexpr auto LiveAuto = VantoraMediaParam::LiveAuto;
constexpr auto PlaybackHigh = VantoraMediaParam::PlaybackHigh;

// The status often stays NoMedia after a good open, since the source's loop does not run unless a
// case runs it, and for the same reason an old failure is still there after a reopen. In the sleep
// case the frame stamped 4000 sets the place to wake at: the frame delivered while asleep, the
// second sleep and the drop change nothing, so the second open starts at 4000. In the abnormal
// case no request is sent, and the return of good video starts the 10000 ms timer.
const std::vector<ControlCase> kCases = {
    {"LiveOpens", LiveAuto, {Open()}, {{"open 1 ch1 t0 x1"}, {}, S::NoMedia, {0}, 0}},
    {"SmallTileOpensTheLowStream", LiveAuto, {Call([](auto& c) { c.updateOutputParam(1.0, 640, 360); }), Open()},
     {{"open 2 ch1 t0 x1"}, {}, S::NoMedia, {0}, 0}},
    {"SecondOpenSendsNothing", LiveAuto, {Open(), Open()}, {{"open 1 ch1 t0 x1"}, {}, S::NoMedia, {0}, 0}},
    {"UnknownChannelIsClosed", LiveAuto, {Call([](auto& c) { c.mediaParam.channelId = "9"; }), Open()},
     {{}, {}, S::Failed_ChannelDisconnected, {MediaControlBase::ChannelClosedError}, 0}},
    {"AbnormalChannelRefusesLive", LiveAuto, {StatusOf("1", 0), Open(), StatusOf("1", 2)},
     {{}, {}, S::Failed_ChannelDisconnected, {MediaControlBase::ChannelClosedError}, 10000}},
    {"PlaybackNeedsSupport", PlaybackHigh, {Call([](auto& c) { c.mediaParam.channelId = "2"; }), Open()},
     {{}, {}, S::Failed_NoPermission, {MediaControlBase::PermissionError}, 0}},
    {"SessionFullDoesNotRetry", LiveAuto, {Codes({UserFull}), Open()},
     {{"open 1 ch1 t0 x1", "close"}, {}, S::Failed_SessionFull, {MediaControlBase::SessionFullError}, 0}},
    {"NetworkErrorRetriesAfterThePeriod", LiveAuto, {Codes({NetworkError}), Open()},
     {{"open 1 ch1 t0 x1", "close"}, {}, S::Failed_InvalidMedia, {MediaControlBase::ResourceError}, 10000}},
    {"RetryOpensAgain", LiveAuto, {Codes({NetworkError}), Open(), FireTimer()},
     {{"open 1 ch1 t0 x1", "close", "open 1 ch1 t0 x1"},
      {},
      S::Failed_InvalidMedia,
      {MediaControlBase::ResourceError, 0},
      0}},
    {"ReplyAfterCloseChangesNothing", LiveAuto, {HoldReplies(), Codes({NetworkError}), Open(), Close(), ReleaseReplies()},
     {{"open 1 ch1 t0 x1", "close"}, {}, S::NoMedia, {}, 0}},
    {"ReplyOfTheStreamBeforeASwitchIsIgnored", LiveAuto,
     {HoldReplies(), Codes({NetworkError, NoError}), Open(),
      Call([](auto& c) { c.changeStreamType(VantoraMediaParam::LiveLow); }), ReleaseReplies()},
     {{"open 1 ch1 t0 x1", "close", "open 2 ch1 t0 x1"}, {}, S::NoMedia, {0}, 0}},
    {"ReplyOfTheStreamBeforeASwitchingOpenIsIgnored", LiveAuto,
     {HoldReplies(), Codes({PermissionDenied, NoError}), Open(), SwitchTo(PlaybackHigh, 7000), ReleaseReplies()},
     {{"open 1 ch1 t0 x1", "close", "open 3 ch1 t7000 x1"}, {}, S::NoMedia, {0}, 0}},
    {"ReplyBeforeAReopenIsIgnored", LiveAuto,
     {HoldReplies(), Codes({UserFull, NoError}), Open(), Disconnected(true), FireTimer(), ReleaseReplies()},
     {{"open 1 ch1 t0 x1", "close", "open 1 ch1 t0 x1"}, {}, S::Failed_MediaDisconnected, {0}, 0}},
    {"LiveNeverFiltersByCseq", LiveAuto, {Open(), Frames({3}), Call([](auto& c) { c.pause(); }), Frames({3, 3, 4})},
     {{"open 1 ch1 t0 x1", "control 0 x1 t0"}, {3, 3, 4}, S::NoMedia, {0}, 0}},
    {"PauseDropsTheOldPlaysFrames", PlaybackHigh,
     {Open(), Frames({7, 7}), Call([](auto& c) { c.pause(); }), Frames({7, 7, 8, 8, 7})},
     {{"open 3 ch1 t0 x1", "control 0 x1 t0"}, {8, 8, 7}, S::NoMedia, {0}, 0}},
    {"ControlsWrapTheCseq", PlaybackHigh,
     {Open(), Frames({255}), Call([](auto& c) { c.setSpeed(2.0f, 100); }), Frames({255, 0}),
      Call([](auto& c) { c.step(true, 300); }), Frames({0, 1})},
     {{"open 3 ch1 t0 x1", "control 1 x2 t100", "control 2 x2 t300"}, {1}, S::NoMedia, {0}, 0}},
    {"SeekWhilePausedPlaysAtSpeedZero", PlaybackHigh,
     {Open(), Call([](auto& c) { c.pause(); }), Call([](auto& c) { c.seek(9000); }),
      Call([](auto& c) { c.play(9500); })},
     {{"open 3 ch1 t0 x1", "control 0 x1 t0", "control 1 x0 t9000", "control 1 x1 t9500"}, {}, S::NoMedia, {0}, 0}},
    {"DroppedStreamReopens", LiveAuto, {Open(), Frames({0}), Disconnected(true)},
     {{"open 1 ch1 t0 x1", "close"}, {}, S::Failed_MediaDisconnected, {0}, 10000}},
    {"OtherMediasDropIsNotOurs", LiveAuto, {Open(), Disconnected(false)},
     {{"open 1 ch1 t0 x1"}, {}, S::NoMedia, {0}, 0}},
    {"AbnormalLiveClosesAndGoodReopens", LiveAuto, {Open(), StatusOf("1", 0), StatusOf("1", 2), FireTimer()},
     {{"open 1 ch1 t0 x1", "close", "open 1 ch1 t0 x1"}, {}, S::Failed_ChannelDisconnected, {0, 0}, 0}},
    {"RecordedKeepsPlayingWhenAbnormal", PlaybackHigh, {Open(), StatusOf("1", 0)},
     {{"open 3 ch1 t0 x1"}, {}, S::NoMedia, {0}, 0}},
    {"VideoLossReopensAfterThirtySeconds", LiveAuto, {Open(), SourceRuns(5010)},
     {{"open 1 ch1 t0 x1"}, {}, S::Failed_Timedout, {0}, 30000}},
    {"VideoLossTimerReopens", LiveAuto, {Open(), SourceRuns(5010), FireTimer()},
     {{"open 1 ch1 t0 x1", "close", "open 1 ch1 t0 x1"}, {}, S::Failed_Timedout, {0, 0}, 0}},
    {"QueueOverflowClearsFirst", LiveAuto, {Open(), Frames(std::vector<int>(101, 1)), Frames({2, 3})},
     {{"open 1 ch1 t0 x1"}, {2, 3}, S::NoMedia, {0}, 0}},
    {"SleepClosesAndWakesAtTheLastFrame", PlaybackHigh,
     {Open(), Frames({1}, 4000), Call([](auto& c) { c.sleep(true); }), Call([](auto& c) { c.sleep(true); }),
      Frames({1}), Disconnected(true), Call([](auto& c) { c.sleep(false); })},
     {{"open 3 ch1 t0 x1", "close", "open 3 ch1 t4000 x1"}, {}, S::NoMedia, {0, 0}, 0}},
};

INSTANTIATE_TEST_SUITE_P(MediaControl, ControlTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The function given out can outlive its holder and does not keep it alive. It looks for the
// holder and the handler at each call, so it does nothing once either is gone.
TEST(SafeMediaSourceFrameHandler, NeedsASharedOwner) {
    auto holder = Media::SafeMediaSourceFrameHandler::Create();
    int calls = 0;
    holder->SetMediaHandler([&](const std::shared_ptr<Media::MediaSourceFrameBase>&) { ++calls; });
    auto safe = holder->GetSafeMediaHandler();
    safe(nullptr);
    holder->ClearMediaHandler();
    safe(nullptr);
    // Set again so that the last call is stopped by the missing holder and not by a cleared
    // handler.
    holder->SetMediaHandler([&](const std::shared_ptr<Media::MediaSourceFrameBase>&) { ++calls; });
    holder.reset();
    safe(nullptr);  // the holder is gone: nothing happens
    EXPECT_EQ(calls, 1);
}

// Frames pouring in from a stream thread while the control goes: the destructor waits for
// the delivery in progress and none reaches the control afterwards.
TEST(CoreServiceMediaControlLifetime, DestructionWaitsForTheDeliveryInProgress) {
    Send(Snapshot());
    FrameFunction handler;
    // The handler is a local captured by reference; it is read only after Settle, when the open
    // has been answered, and the answer is taken out before the test returns.
    Service().Answer("DeviceMediaOpen", [&](const std::shared_ptr<RequestBase>& request) {
        handler = static_cast<const Device::DeviceMediaOpenRequest&>(*request).mediaRequestInfo.mediaStreamHandler;
        return std::vector<std::shared_ptr<ResponseBase>>{std::make_shared<ResponseBase>()};
    });
    // Whether a delivery is in progress at the moment of destruction is a matter of timing, so the
    // attempt is repeated.
    for (int round = 0; round < 20; ++round) {
        auto control = std::make_unique<CoreServiceMediaControl>();
        control->mediaParam.deviceId = QString::fromStdString(kDevice);
        control->mediaParam.channelId = "1";
        control->open();
        Settle();
        ASSERT_TRUE(handler);
        std::atomic<bool> stop{false};
        std::atomic<int> delivered{0};
        // The thread calls its own copy of the function, which goes on being called after the
        // control that supplied it is gone.
        std::thread stream([&, deliver = handler] {
            const uint8_t byte = 0;
            while (!stop.load()) {
                deliver(std::make_shared<Media::VideoSourceFrame>(&byte, 1));
                ++delivered;
            }
        });
        // Some deliveries must have gone through first, or the control could be destroyed before
        // the stream thread is really running.
        ASSERT_TRUE(Vantora::Test::WaitUntil([&] { return delivered.load() > 10; }));
        // The control goes while the thread is still delivering; stopping the thread first would
        // leave nothing to test.
        control.reset();
        stop = true;
        stream.join();
        Settle();
    }
    Service().Answer("DeviceMediaOpen", nullptr);
}

// Real pictures flowing from a stream thread through the control, the frame source's loop
// decoding them on its media thread, while the control is opened, closed, opened again and
// destroyed: the thread sanitizer's case. The GUI thread takes in what the loop measured only
// while the loop is closed or gone, since Qt's event queue is hidden from the sanitizer.
TEST(CoreServiceMediaControlLifetime, OpenCloseAndDestroyWhileFramesFlow) {
    const auto clip = ClipFrames("h264-small.h264");
    ASSERT_FALSE(clip.empty()) << "ffmpeg could not make the clip";
    Send(Snapshot());
    // With no buffer, pictures come without the initial wait on the real clock.
    Bridge().Settings()->setLiveBufferLength(0);
    FrameFunction handler;
    Service().Answer("DeviceMediaOpen", [&](const std::shared_ptr<RequestBase>& request) {
        handler = static_cast<const Device::DeviceMediaOpenRequest&>(*request).mediaRequestInfo.mediaStreamHandler;
        return std::vector<std::shared_ptr<ResponseBase>>{std::make_shared<ResponseBase>()};
    });
    for (int round = 0; round < 3; ++round) {
        auto control = std::make_unique<CoreServiceMediaControl>();
        control->mediaParam.deviceId = QString::fromStdString(kDevice);
        control->mediaParam.channelId = "1";
        // Counted on the media thread through a direct connection and read on this one, hence
        // atomic.
        std::atomic<int> pictures{0};
        QObject::connect(control->source(), &FrameSourceBase::newVideoFrame, control.get(),
                         [&](const QVideoFrame&, qlonglong, bool) { ++pictures; }, Qt::DirectConnection);
        control->open();
        // Drain waits for the service only. Settle, which also takes in events on this thread, is
        // left for the moments when the loop is closed or gone.
        ASSERT_TRUE(Service().Drain());
        ASSERT_TRUE(handler);
        std::atomic<bool> stop{false};
        // The stream thread asks this queue for its size even after the control is destroyed, so
        // it is held separately.
        const auto queue = control->frameQueue();
        std::thread stream([&, deliver = handler] {
            for (uint32_t i = 0; !stop.load(); ++i) {
                // The ten frames of the clip repeat while the stamps go on: frame 10 is clip frame
                // 0 again, stamped 400.
                const auto& like = *clip[i % clip.size()];
                auto frame = CopyFrame(like, like.data, like.dataSize);
                frame->rtpTimeMsec = 40 * i;
                deliver(frame);
                // Keeps a few frames waiting, as a stream at its own pace would.
                while (!stop.load() && queue->videoSize() > 4) {
                    std::this_thread::yield();
                }
            }
        });
        // Relative to the current count, so the wait after the second open is not satisfied by
        // pictures from before the close.
        const auto morePictures = [&](int count) {
            const int target = pictures.load() + count;
            return Vantora::Test::WaitUntil([&] { return pictures.load() >= target; });
        };
        EXPECT_TRUE(morePictures(3));
        control->close();
        // A close is carried out by the loop and not by the call, so the size may be taken in and
        // checked only once the loop says it is closed.
        ASSERT_TRUE(Vantora::Test::WaitUntil([&] { return control->frameSource()->isClosed(); }));
        Settle();
        EXPECT_EQ(control->source()->videoSize, QSize(320, 240));
        control->open();
        ASSERT_TRUE(Service().Drain());
        EXPECT_TRUE(morePictures(3));
        // Destroyed while open and with frames still arriving. Stop is set only afterwards; the
        // stream thread also checks it while waiting for the queue to drain, since nothing takes
        // frames out any more.
        control.reset();
        stop = true;
        stream.join();
        Settle();
    }
    // The answer refers to a local of this test and the buffer setting is shared, so both are put
    // back before the next test.
    Service().Answer("DeviceMediaOpen", nullptr);
    Bridge().Settings()->setLiveBufferLength(100);
}

} // namespace
} // namespace Vantora::Test::Live
