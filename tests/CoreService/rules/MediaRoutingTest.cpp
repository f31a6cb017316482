// Media open, close and control through the service, against device clients that record
// what reaches them and hand the test the frame handler the device would feed; the audit
// entries are read back with sqlite3 once the service has stopped.
#include "CoreService.h"
#include "DummyDevice.h"
#include "CoreServiceConfig.h"
#include "WaitUntil.h"
#include "database/DatabaseManager.h"

#include "MediaSourceFrame.h"

#include "CoreServiceTestSupport.h"
#include "CoreTestSupport.h"
#include "PeerProcess.h"
#include "database/StorageTestSupport.h"

#include "DeviceRequests.h"
#include "ServiceRequests.h"

#include <QDir>

#include <gtest/gtest.h>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using namespace Vantora;
using namespace Vantora::Core;
using namespace Vantora::Test;

using FrameHandler = std::function<void(const std::shared_ptr<Media::MediaSourceFrameBase>&)>;

// The frame carries no data, since these tests look only at whether it is passed on and at its
// time, which feeds the audited range.
std::shared_ptr<Media::MediaSourceFrameBase> Video(std::int64_t pts) {
    auto frame = std::make_shared<Media::VideoSourceFrame>(nullptr, 0);
    frame->ptsMsec = pts;
    return frame;
}

// Audio frames are passed on like video but must not move the audited range, so a test can give
// one a time far outside it.
std::shared_ptr<Media::MediaSourceFrameBase> Audio(std::int64_t pts) {
    auto frame = std::make_shared<Media::AudioSourceFrame>(nullptr, 0);
    frame->ptsMsec = pts;
    return frame;
}

// What reached the device clients, shared by them and the test.
struct DeviceLog {
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Device::DeviceConnectResponse> connects; // how each device answers
    std::vector<std::string> calls;                               // "<op> <device> <media id> <detail>"
    std::map<std::string, FrameHandler> handlers;                 // the last one given per media id
    // Applies to opens only; closes and controls are answered with NoError whatever is set here.
    ErrorCode openResult = NoError;
    bool hold = false;                     // answers wait for Release
    std::vector<ResponseHandler> held;     // in arrival order

    static std::shared_ptr<ResponseBase> Response(ErrorCode code) {
        auto response = std::make_shared<ResponseBase>();
        response->errorCode = code;
        return response;
    }
    // Either answers at once or, while hold is set, parks the callback. The code given here is
    // then dropped, and the one passed to Release decides the answer.
    void Answer(const ResponseHandler& callback, ErrorCode code) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (hold) {
                held.push_back(callback);
                changed.notify_all();
                return;
            }
        }
        // The callback runs after the lock is released, because it enters the service, and
        // anything there that came back to this log on the same thread would block on the
        // non-recursive mutex.
        callback(Response(code));
    }
    void Record(std::string call) {
        std::lock_guard<std::mutex> lock(mutex);
        calls.push_back(std::move(call));
        changed.notify_all();
    }
    // Returning only when the given number of calls is parked lets a test fix their arrival order:
    // waiting for one before sending the next makes the first index 0 and the second index 1.
    bool WaitHeld(std::size_t count) {
        std::unique_lock<std::mutex> lock(mutex);
        return WaitUntil(changed, lock, [&] { return held.size() >= count; }, std::chrono::seconds(10));
    }
    // Answers the held call with this code, on the test's thread.
    void Release(std::size_t index, ErrorCode code) {
        ResponseHandler callback;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // The entry is copied and stays in the list, so later indexes do not shift: after
            // Release(0) the second held call is still index 1. An index with no held call throws.
            callback = held.at(index);
        }
        callback(Response(code));
    }
    std::vector<std::string> Calls() {
        std::lock_guard<std::mutex> lock(mutex);
        return calls;
    }
    FrameHandler Handler(const std::string& mediaID) {
        std::lock_guard<std::mutex> lock(mutex);
        // An id that was never opened yields an empty handler, which a test has to check before it
        // calls it.
        return handlers[mediaID];
    }
};

// Stands in for the real device client. It keeps no state of its own beyond its id: all it sees
// goes to the shared log, so the test can read it and can go on feeding frames without holding the
// client.
class MediaDevice : public Device::DummyDevice {
public:
    MediaDevice(boost::asio::io_context& context, const std::string& deviceID, std::shared_ptr<DeviceLog> log)
        : DummyDevice(context, deviceID, Device::Vxapi), m_deviceID(deviceID), m_log(std::move(log)) {}

    void DeviceConnect(const std::shared_ptr<RequestBase>&, const ResponseHandler& callback) override {
        std::shared_ptr<Device::DeviceConnectResponse> answer;
        {
            std::lock_guard<std::mutex> lock(m_log->mutex);
            // The prepared answer is copied under the lock and delivered outside it. A device id
            // without an entry makes at() throw, so the entries must be in place before the
            // service connects.
            answer = std::make_shared<Device::DeviceConnectResponse>(m_log->connects.at(m_deviceID));
        }
        callback(answer);
    }
    void DeviceMediaOpen(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override {
        const auto& open = static_cast<const Device::DeviceMediaOpenRequest&>(*request);
        ErrorCode result;
        {
            std::lock_guard<std::mutex> lock(m_log->mutex);
            // The handler is stored before the open is recorded or answered. Once a test has the
            // answer, or WaitHeld has returned, Handler therefore finds it. A second open with the
            // same media id replaces it, so a test that needs the first handler has to fetch it
            // earlier.
            m_log->handlers[open.mediaID] = open.mediaRequestInfo.mediaStreamHandler;
            result = m_log->openResult;
        }
        // The profile is the one the service passed down, after its own choice, and it is empty
        // when none was set, as in "open nvr playback profile=".
        m_log->Record("open " + m_deviceID + " " + open.mediaID + " profile=" + open.mediaRequestInfo.profileId);
        m_log->Answer(callback, result);
    }
    void DeviceMediaClose(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override {
        m_log->Record("close " + m_deviceID + " " + static_cast<const Device::DeviceMediaCloseRequest&>(*request).mediaID);
        m_log->Answer(callback, NoError);
    }
    void DeviceMediaControl(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) override {
        const auto& control = static_cast<const Device::DeviceMediaControlRequest&>(*request);
        // The control type is logged as its number; in the expected calls Pause reads 0, Play 1
        // and StepForward 2.
        m_log->Record("control " + m_deviceID + " " + control.mediaID + " " +
                      std::to_string(static_cast<int>(control.controlType)));
        m_log->Answer(callback, NoError);
    }

private:
    std::string m_deviceID;
    std::shared_ptr<DeviceLog> m_log;
};

// For a camera, high and low are the profile ids themselves; for a recorder they are keys that
// still have to be looked up in its profile map.
Device::Device::Channel Channel(const std::string& deviceID, const std::string& channelID, const std::string& high,
                                const std::string& low) {
    Device::Device::Channel channel;
    channel.deviceID = deviceID;
    channel.channelID = channelID;
    channel.highProfile = high;
    channel.lowProfile = low;
    return channel;
}

// A camera "cam" (one channel, high "2", low "3") and a recorder "nvr" whose channels hold
// keys of its profile map (1 -> "11", 2 -> "12", 3 -> "13"): channel 1 keys 1 and 3,
// channel 2 the unknown key 9 for high.
Device::DeviceConnectResponse Connected(const std::string& deviceID) {
    Device::DeviceConnectResponse connected;
    Device::Device& device = connected.device;
    device = StoredDevice(deviceID, true);
    device.connectInfo.connectionType = Device::StaticIp;
    device.connectInfo.connectedType = Device::StaticIPv4;
    device.macAddress = deviceID == "cam" ? "00:16:6c:00:00:01" : "00:16:6c:00:00:02";
    connected.deviceStatus.deviceID = deviceID;
    connected.deviceStatus.status = Device::Connected;
    connected.deviceProfileInfo.deviceID = deviceID;
    // The camera returns without any entry in the profile map, so its channel values must reach
    // the device unchanged: low "3" opens profile 3, where the same "3" on the recorder opens
    // profile 13.
    if (deviceID == "cam") {
        device.deviceType = Device::Camera;
        device.channels["1"] = Channel(deviceID, "1", "2", "3");
        return connected;
    }
    device.channels["1"] = Channel(deviceID, "1", "1", "3");
    device.channels["2"] = Channel(deviceID, "2", "9", "3");
    for (const std::string channelID : {"1", "2"}) {
        // The profile id is ten more than the key, so the two can never be mistaken for each other
        // in the log. Keys end at 3, which makes the high key "9" of channel 2 one that cannot be
        // resolved.
        for (int key = 1; key <= 3; ++key) {
            Device::VideoProfile profile;
            profile.deviceID = deviceID;
            profile.channelID = channelID;
            profile.aliasID = std::to_string(key);
            profile.profileID = std::to_string(10 + key);
            connected.deviceProfileInfo.profiles[channelID][profile.aliasID] = profile;
        }
    }
    return connected;
}

// Each test runs a real service on fresh storage with two stored devices, already set up and
// logged in as admin. Reading the audit entries ends the service, so it has to be the last step of
// a test.
class MediaRoutingTest : public ::testing::Test {
protected:
    void SetUp() override {
        VANTORA_REQUIRE_PROGRAM("sqlite3", "sqlite3");
        // Whatever an earlier run left behind would add audit rows and a finished setup, and both
        // would break the expectations here.
        QDir(DataFolder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(DataFolder()));
        {
            // The devices are written straight to the database before the service exists, so it
            // finds them at its start. The manager is closed again first, so the two do not have
            // the database open together.
            DatabaseManager manager(CoreServiceConfig::ManagementDatabaseKey());
            ASSERT_TRUE(manager.Open());
            for (const char* id : {"cam", "nvr"}) {
                // The same device data goes into the connect answer and the database, so what the
                // service loads and what the device then reports agree.
                m_log->connects[id] = Connected(id);
                ASSERT_EQ(manager.SaveDevice(m_log->connects[id].device), NoError);
            }
            manager.Close();
        }
        CoreService::Options options;
        // The factory captures the log by shared pointer and not the fixture, so a client that is
        // still referenced after the test keeps a valid log.
        options.deviceClientFactory = [log = m_log](CoreService& service, const std::string& deviceID)
            -> std::shared_ptr<Device::BaseDeviceClient> {
            return std::make_shared<MediaDevice>(service.deviceIoContext(), deviceID, log);
        };
        m_service = std::make_shared<CoreService>(std::move(options));
        m_service->Start();
        // Setup has to come before login because it sets the password that the login uses. The
        // login is what lets requests in the name of admin pass; the routing table checks that
        // another user is refused.
        auto setup = std::make_shared<SetupServiceRequest>();
        setup->password = "Ad1min!pass";
        ASSERT_EQ(Code(Call(&ICoreService::SetupService, setup)), NoError);
        auto login = std::make_shared<LoginRequest>();
        login->password = "Ad1min!pass";
        ASSERT_EQ(Code(Call(&ICoreService::Login, login)), NoError);
    }

    void TearDown() override {
        // The service has to stop before its folder is removed, as it writes its databases there.
        StopService();
        QDir(DataFolder()).removeRecursively();
    }

    // Can be called more than once: MediaRows and some tests stop the service early, and TearDown
    // then finds the pointer empty.
    void StopService() {
        if (m_service) {
            m_service->Stop();
            m_service.reset();
        }
    }

    // No answer at all becomes -1, so a missing answer shows up as a failed comparison and not as
    // a null dereference.
    static int Code(const std::shared_ptr<ResponseBase>& answer) { return answer ? answer->errorCode : -1; }

    // Turns an asynchronous service operation into a blocking one and stamps the user on the
    // request. It needs a running service, so it cannot follow StopService or MediaRows, and it
    // does not suit an open whose answer is held, since it would wait for an answer the test has
    // yet to release.
    std::shared_ptr<ResponseBase> Call(void (ICoreService::*operation)(const std::shared_ptr<RequestBase>&,
                                                                       const ResponseHandler&),
                                       const std::shared_ptr<RequestBase>& request, const std::string& user = "admin") {
        request->userID = user;
        AnswerWaiter waiter;
        ((*m_service).*operation)(request, waiter.Handler());
        return waiter.Wait();
    }

    // With an empty profile a live open leaves the choice to the service. The track reaches the
    // audit entry: 2 is read back as 2 and 0 as 0, while the live opens here leave it at -1 and
    // their rows show no track.
    static std::shared_ptr<Device::DeviceMediaOpenRequest> OpenRequest(const std::string& deviceID,
                                                                       const std::string& channelID,
                                                                       Device::StreamType type,
                                                                       const std::string& mediaID,
                                                                       FrameHandler handler,
                                                                       const std::string& profile = {},
                                                                       std::int32_t track = -1) {
        auto open = std::make_shared<Device::DeviceMediaOpenRequest>();
        open->deviceID = deviceID;
        open->channelID = channelID;
        open->mediaID = mediaID;
        open->mediaRequestInfo.streamType = type;
        open->mediaRequestInfo.profileId = profile;
        open->mediaRequestInfo.trackId = track;
        open->mediaRequestInfo.mediaStreamHandler = std::move(handler);
        return open;
    }

    FrameHandler Counting() {
        // The lambda holds the counter and not the fixture, so a late frame can still be counted
        // after the test object is gone. One counter serves all streams of a test.
        return [count = m_received](const std::shared_ptr<Media::MediaSourceFrameBase>&) { ++*count; };
    }

    // The channel is always "1", even for a stream opened on channel 2, as in the export test;
    // there the entry is still written for the stream with that media id.
    int Close(const std::string& deviceID, const std::string& mediaID, bool exportFailed = false) {
        auto close = std::make_shared<Device::DeviceMediaCloseRequest>();
        close->deviceID = deviceID;
        close->channelID = "1";
        close->mediaID = mediaID;
        close->exportFailed = exportFailed;
        return Code(Call(&ICoreService::DeviceMediaClose, close));
    }

    // The time matters as the target of a Play; the tests also give one with other types to show
    // that it is not taken for a seek.
    int Control(const std::string& deviceID, const std::string& mediaID, Device::ControlType type,
                std::int64_t time) {
        auto control = std::make_shared<Device::DeviceMediaControlRequest>();
        control->deviceID = deviceID;
        control->channelID = "1";
        control->mediaID = mediaID;
        control->controlType = type;
        control->time = time;
        return Code(Call(&ICoreService::DeviceMediaControl, control));
    }

    // "user|type|item|parent|start|end|track" of every media entry, in queue order; stops the
    // service first so that every entry is committed.
    std::string MediaRows() {
        StopService();
        // A member missing from the JSON reads as '-', which keeps it apart from a stored 0.
        // Sorting by ROWID gives the order in which the entries were written, and that order is
        // part of what the tests check.
        return Sqlite(DataFolder() + "/log.sqlite",
                      "SELECT USERNAME,ACTION_TYPE,ITEM_ID,PARENT_ID,json_extract(ACTION,'$.startUtcTimeMsec'),"
                      "json_extract(ACTION,'$.endUtcTimeMsec'),ifnull(json_extract(ACTION,'$.trackID'),'-')"
                      " FROM T_AUDIT_LOG WHERE ACTION_TYPE IN ('Watching Live','Watching Playback','Exporting Video')"
                      " ORDER BY ROWID");
    }

    std::shared_ptr<DeviceLog> m_log = std::make_shared<DeviceLog>();
    std::shared_ptr<std::atomic<int>> m_received = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<CoreService> m_service;
};

TEST_F(MediaRoutingTest, AnOpenIsAnsweredByProfileChoiceAndAccess) {
    struct Case {
        const char* name;
        const char* user;
        const char* device;
        const char* channel;
        Device::StreamType type;
        const char* profile;  // in the request
        int answer;
        const char* reached;  // the device's view of the open; empty when it was not asked
        bool choiceLogged;
    };
    // The recorder rows show the lookup: channel 1 has low key 3, which becomes profile 13, while
    // key 9 of channel 2 finds nothing, so the open ends with NetworkError and the device is never
    // asked. A request that names its profile skips the choice, and playback and export go down
    // with an empty one.
    const Case cases[] = {
        {"camera high", "admin", "cam", "1", Device::LiveHigh, "", NoError, "open cam camera-high profile=2", true},
        {"camera low", "admin", "cam", "1", Device::LiveLow, "", NoError, "open cam camera-low profile=3", true},
        {"recorder key", "admin", "nvr", "1", Device::LiveLow, "", NoError, "open nvr recorder-key profile=13", true},
        {"recorder unknown key", "admin", "nvr", "2", Device::LiveHigh, "", NetworkError, "", true},
        {"missing channel", "admin", "cam", "7", Device::LiveHigh, "", NetworkError, "", true},
        {"missing device", "admin", "ghost", "1", Device::LiveHigh, "", NetworkError, "", true},
        {"named profile", "admin", "cam", "1", Device::LiveHigh, "5", NoError, "open cam named-profile profile=5",
         false},
        {"playback", "admin", "nvr", "1", Device::PlaybackHigh, "", NoError, "open nvr playback profile=", false},
        {"export", "admin", "nvr", "2", Device::BackupLow, "", NoError, "open nvr export profile=", false},
        // Refused before anything is made or asked.
        {"playback of a missing device", "admin", "ghost", "1", Device::PlaybackHigh, "", PermissionDenied, "",
         false},
        {"no stream type", "admin", "cam", "1", static_cast<Device::StreamType>(0), "1", InvalidRequest, "", false},
        {"not the logged-in user", "mallory", "cam", "1", Device::LiveHigh, "2", PermissionDenied, "", false},
    };
    for (const Case& c : cases) {
        std::string mediaID = c.name;
        // Blanks become dashes because the log separates its parts with blanks: "camera high" is
        // opened as "camera-high".
        for (char& ch : mediaID) {
            ch = ch == ' ' ? '-' : ch;
        }
        LogCapture logs;
        // The log grows over all cases, so each one compares against the count before its own
        // open.
        const std::size_t before = m_log->Calls().size();
        const auto answer =
            Call(&ICoreService::DeviceMediaOpen, OpenRequest(c.device, c.channel, c.type, mediaID, Counting(), c.profile),
                 c.user);
        EXPECT_EQ(Code(answer), c.answer) << c.name;
        const auto calls = m_log->Calls();
        if (*c.reached) {
            ASSERT_EQ(calls.size(), before + 1) << c.name;
            EXPECT_EQ(calls.back(), c.reached) << c.name;
        } else {
            EXPECT_EQ(calls.size(), before) << c.name;
        }
        // The choice is logged once for each live open without a profile that passes the access
        // check, also when it then fails. The failure message belongs to the NetworkError rows
        // alone.
        EXPECT_EQ(logs.Count("Set profile ID for Live streamming, deviceID="), c.choiceLogged ? 1 : 0) << c.name;
        EXPECT_EQ(logs.Count("find fail real profile"), c.answer == NetworkError ? 1 : 0) << c.name;
    }
}

TEST_F(MediaRoutingTest, ThePlaybackRangeIsAuditedWhenASeekLeavesItAndAtClose) {
    ASSERT_EQ(Code(Call(&ICoreService::DeviceMediaOpen,
                        OpenRequest("nvr", "1", Device::PlaybackHigh, "pb", Counting(), "", 2))),
              NoError);
    // Fetched once and kept, so that the same handler can be fed again after the close.
    const FrameHandler device = m_log->Handler("pb");
    ASSERT_TRUE(device);
    device(Video(100000));
    // The audio time 1 lies far before the video; if it counted, the first entry would start at 1
    // and not at 100000.
    device(Audio(1));
    device(Video(160000));
    EXPECT_EQ(*m_received, 3);

    EXPECT_EQ(Control("nvr", "pb", Device::ControlType::Pause, 900000), NoError);    // no seek
    // The range ends at 160000, so 220000 is exactly 60000 past it, which still does not count as
    // leaving it. The Pause before it is much farther away but is no seek.
    EXPECT_EQ(Control("nvr", "pb", Device::ControlType::Play, 220000), NoError);     // within a minute
    EXPECT_EQ(Control("nvr", "none", Device::ControlType::Play, 900000), NoError);   // no such stream
    // 500000 is 340000 past the end, so the entry 100000 to 160000 is written now, and a new range
    // starts at the seek target. The frame at 510000 then extends it, which gives 500000 to 510000
    // at the close.
    EXPECT_EQ(Control("nvr", "pb", Device::ControlType::Play, 500000), NoError);     // a seek: writes
    device(Video(510000));
    EXPECT_EQ(Control("nvr", "pb", Device::ControlType::StepForward, 1), NoError);   // no seek
    EXPECT_EQ(Close("nvr", "pb"), NoError);
    device(Video(1));  // the stream is over: nothing passes
    EXPECT_EQ(*m_received, 4);
    EXPECT_EQ(Close("nvr", "pb"), NoError);  // no stream left: only the device is asked

    // Controls and closes reach the device even when the service has no stream for the id: the
    // "none" control and the second close are both in the list, although neither adds an audit
    // entry.
    const std::vector<std::string> expectedCalls = {
        "open nvr pb profile=", "control nvr pb 0", "control nvr pb 1", "control nvr none 1",
        "control nvr pb 1",     "control nvr pb 2", "close nvr pb",     "close nvr pb"};
    EXPECT_EQ(m_log->Calls(), expectedCalls);
    EXPECT_EQ(MediaRows(),
              "admin|Watching Playback|1|nvr|100000|160000|2\n"
              "admin|Watching Playback|1|nvr|500000|510000|2");
}

TEST_F(MediaRoutingTest, AFailedOpenLeavesNoMediaSessionAndTheIdOpensAgain) {
    m_log->openResult = NetworkError;
    EXPECT_EQ(Code(Call(&ICoreService::DeviceMediaOpen,
                        OpenRequest("nvr", "1", Device::PlaybackLow, "m", Counting(), "", 0))),
              NetworkError);
    // The target is far from any range, so a stream left over from the failed open would be ended
    // by this seek or by the close, and its entry would appear before the live one.
    EXPECT_EQ(Control("nvr", "m", Device::ControlType::Play, 900000000), NoError); // no stream: no seek
    EXPECT_EQ(Close("nvr", "m"), NoError);                                       // and no entry

    m_log->openResult = NoError;
    EXPECT_EQ(Code(Call(&ICoreService::DeviceMediaOpen, OpenRequest("cam", "1", Device::LiveHigh, "m", Counting()))),
              NoError);
    // A single frame sets both ends of the range, hence 42 and 42 in the one entry expected.
    m_log->Handler("m")(Video(42));
    EXPECT_EQ(Close("cam", "m"), NoError);
    EXPECT_EQ(MediaRows(), "admin|Watching Live|1|cam|42|42|-");
}

TEST_F(MediaRoutingTest, ReplacedStreamsAndThoseStillOpenAtLogoutAreAudited) {
    ASSERT_EQ(Code(Call(&ICoreService::DeviceMediaOpen, OpenRequest("cam", "1", Device::LiveHigh, "a", Counting()))),
              NoError);
    const FrameHandler first = m_log->Handler("a");
    first(Video(1000));
    // The same id again: the first stream ends with its entry.
    ASSERT_EQ(Code(Call(&ICoreService::DeviceMediaOpen, OpenRequest("cam", "1", Device::LiveLow, "a", Counting()))),
              NoError);
    first(Video(1500)); // the replaced stream passes nothing on
    m_log->Handler("a")(Video(2000));
    // The frames at 1000 and 2000 were passed on; the one at 1500 came through the handler of the
    // replaced stream and was not.
    EXPECT_EQ(*m_received, 2);

    // An open answered with an error after a later open of the same id replaced it leaves
    // the later stream alone.
    m_log->hold = true;
    AnswerWaiter failed;
    auto one = OpenRequest("nvr", "1", Device::BackupHigh, "c", Counting(), "", 0);
    // The request goes to the service directly because Call would block on the held answer, so the
    // user has to be set by hand.
    one->userID = "admin";
    m_service->DeviceMediaOpen(one, failed.Handler());
    // Waiting here makes sure that the first open is held at index 0 before the second is sent;
    // otherwise the Release calls could answer the wrong one.
    ASSERT_TRUE(m_log->WaitHeld(1));
    AnswerWaiter replacing;
    auto two = OpenRequest("nvr", "1", Device::BackupHigh, "c", Counting(), "", 0);
    two->userID = "admin";
    m_service->DeviceMediaOpen(two, replacing.Handler());
    ASSERT_TRUE(m_log->WaitHeld(2));
    // The error answers the open that was already replaced. If its clean-up went by media id
    // alone, it would take away the second stream, and the frames 7 and 9 would not be audited.
    m_log->Release(0, NetworkError);
    EXPECT_EQ(Code(failed.Wait()), NetworkError);
    m_log->Release(1, NoError);
    EXPECT_EQ(Code(replacing.Wait()), NoError);
    m_log->Handler("c")(Video(7));
    m_log->Handler("c")(Video(9));

    auto logout = std::make_shared<LogoutRequest>();
    EXPECT_EQ(Code(Call(&ICoreService::Logout, logout)), NoError);
    // The order shows when each stream ended: "a" at its replacement, the first "c" at its own,
    // with 0 and 0 because no frame came, and then at logout the second "a" and the second "c",
    // which were still open.
    EXPECT_EQ(MediaRows(),
              "admin|Watching Live|1|cam|1000|1000|-\n"
              "admin|Exporting Video|1|nvr|0|0|0\n"
              "admin|Watching Live|1|cam|2000|2000|-\n"
              "admin|Exporting Video|1|nvr|7|9|0");
}

// The export's close says whether its file was made: the audit entry of a failed one says so,
// that of a good one keeps its three members.
TEST_F(MediaRoutingTest, AnExportClosedAsFailedIsAuditedAsAFailure) {
    for (const char* id : {"good", "failed"}) {
        ASSERT_EQ(Code(Call(&ICoreService::DeviceMediaOpen,
                            OpenRequest("nvr", "2", Device::BackupHigh, id, Counting(), "", 0))),
                  NoError);
        m_log->Handler(id)(Video(5000));
        m_log->Handler(id)(Video(8000));
        EXPECT_EQ(Close("nvr", id, std::string(id) == "failed"), NoError);
    }
    StopService();
    // A stored false is read back as 0, while the good export has no isSuccess member and shows
    // '-'. The range is the same for both, so the flag is the only difference.
    EXPECT_EQ(Sqlite(DataFolder() + "/log.sqlite",
                     "SELECT json_extract(ACTION,'$.startUtcTimeMsec'),json_extract(ACTION,'$.endUtcTimeMsec'),"
                     "ifnull(json_extract(ACTION,'$.isSuccess'),'-') FROM T_AUDIT_LOG"
                     " WHERE ACTION_TYPE='Exporting Video' ORDER BY ROWID"),
              "5000|8000|-\n5000|8000|0");
}

// The open is left unanswered until the service has been stopped and released, and only then does
// the device answer.
TEST_F(MediaRoutingTest, ADeviceAnswerAfterTheServiceIsGoneReachesNobody) {
    m_log->hold = true;
    AnswerWaiter waiter;
    auto open = OpenRequest("cam", "1", Device::LiveHigh, "late", Counting());
    open->userID = "admin";
    m_service->DeviceMediaOpen(open, waiter.Handler());
    ASSERT_TRUE(m_log->WaitHeld(1));
    // This also drops the fixture's reference to the service; the callback parked in the log is
    // what remains of the open.
    StopService();
    m_log->Release(0, NoError); // the completion finds no service and drops the answer at once
    // Release ran the callback on this thread, so there is nothing left to wait for: an answer
    // would already be here, and -1 means that none came.
    EXPECT_EQ(Code(waiter.Wait(std::chrono::milliseconds(0))), -1);
}

} // namespace
