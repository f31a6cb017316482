// Live view through the service against the recorder simulator: the service chooses the
// live profile, the frames pass the media session on their way to the caller, and the close
// ends the recorder's RTSP session.
#include "RecorderSimService.h"
#include "WaitUntil.h"

#include "CoreTestSupport.h"
#include "database/StorageTestSupport.h"

#include "MediaSourceFrame.h"

#include "DeviceRequests.h"
#include "ServiceRequests.h"

#include <QUuid>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

using namespace Vantora;
using namespace Vantora::Core;
using namespace Vantora::Test;

// The frames one stream delivered; shared with the handler, which may outlive the test's view.
class FrameLog {
public:
    std::function<void(const std::shared_ptr<Media::MediaSourceFrameBase>&)> Handler() {
        return [state = m_state](const std::shared_ptr<Media::MediaSourceFrameBase>& frame) {
            std::lock_guard<std::mutex> lock(state->mutex);
            if (frame && frame->getMediaType() == Media::MediaTypeVideo &&
                static_cast<const Media::VideoSourceFrame&>(*frame).frameType == Media::VideoFrameType::Key) {
                ++state->keyFrames;
            }
            ++state->frames;
            state->changed.notify_all();
        };
    }
    bool WaitForKeyFrames(int count, std::chrono::milliseconds bound = std::chrono::seconds(30)) {
        std::unique_lock<std::mutex> lock(m_state->mutex);
        return WaitUntil(m_state->changed, lock, [&] { return m_state->keyFrames >= count; }, bound);
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        int frames = 0;
        int keyFrames = 0;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

std::string NewMediaID() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower().toStdString();
}

class MediaLiveViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        VANTORA_REQUIRE_PROGRAM("ffmpeg", "ffmpeg");
        VANTORA_REQUIRE_PROGRAM("sqlite3", "sqlite3");
        ASSERT_TRUE(m_sim.Start()) << m_sim.error();
        m_deviceID = m_sim.AddRecorder();
        ASSERT_FALSE(m_deviceID.empty()) << m_sim.error();
    }

    RecorderSimService m_sim;
    std::string m_deviceID;
};

TEST_F(MediaLiveViewTest, LiveVideoOfAChannelReachesTheCallerAndItsCloseEndsTheRtspSession) {
    FrameLog frames;
    const std::string mediaID = NewMediaID();
    auto open = std::make_shared<Device::DeviceMediaOpenRequest>();
    open->deviceID = m_deviceID;
    open->channelID = "1";
    open->mediaID = mediaID;
    open->mediaRequestInfo.streamType = Device::LiveHigh; // no profile: the service picks it
    open->mediaRequestInfo.mediaStreamHandler = frames.Handler();
    const auto opened = m_sim.Call(&ICoreService::DeviceMediaOpen, open);
    ASSERT_TRUE(opened);
    ASSERT_EQ(opened->errorCode, NoError);
    EXPECT_FALSE(open->mediaRequestInfo.profileId.empty());
    EXPECT_TRUE(frames.WaitForKeyFrames(1));
    EXPECT_EQ(m_sim.RtspSessionCount(), 1);

    auto close = std::make_shared<Device::DeviceMediaCloseRequest>();
    close->deviceID = m_deviceID;
    close->channelID = "1";
    close->mediaID = mediaID;
    const auto closed = m_sim.Call(&ICoreService::DeviceMediaClose, close);
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->errorCode, NoError);
    EXPECT_TRUE(m_sim.WaitForRtspSessions(0)) << "RTSP sessions left open: " << m_sim.RtspSessionCount();

    // The entry holds the range of the video frames that came.
    m_sim.engine()->Stop();
    EXPECT_EQ(Sqlite(DataFolder() + "/log.sqlite",
                     "SELECT ITEM_ID,PARENT_ID,json_extract(ACTION,'$.startUtcTimeMsec')>0,"
                     "json_extract(ACTION,'$.endUtcTimeMsec')>=json_extract(ACTION,'$.startUtcTimeMsec')"
                     " FROM T_AUDIT_LOG WHERE ACTION_TYPE='Watching Live'"),
              "1|" + m_deviceID + "|1|1");
}

// After a restart on storage that refuses every write (as a full or read-only disk does),
// the connect's profiles still serve the live open, and the failed write is in the log.
TEST_F(MediaLiveViewTest, LiveVideoOpensAfterARestartOnStorageThatRefusesWrites) {
    LogCapture log;
    ASSERT_TRUE(m_sim.Restart([] {
        for (const char* table : {"T_DEVICE", "T_CHANNEL", "T_DEVICE_CERTIFICATE"}) {
            for (const char* change : {"INSERT", "UPDATE", "DELETE"}) {
                Sqlite(DataFolder() + "/management.sqlite",
                       QString("CREATE TRIGGER refuse_%1_%2 BEFORE %2 ON %1 BEGIN SELECT RAISE(ABORT, 'read-only'); END")
                           .arg(table, change));
            }
        }
    })) << m_sim.error();
    // The start's connect has brought the profiles when the service knows them.
    auto profiles = std::make_shared<GetDeviceProfileRequest>();
    profiles->deviceID = m_deviceID;
    ASSERT_TRUE(WaitUntil(
        [&] {
            const auto answer =
                std::static_pointer_cast<GetDeviceProfileResponse>(m_sim.Call(&ICoreService::GetDeviceProfile, profiles));
            return answer && answer->errorCode == NoError && answer->deviceProfileInfo.profiles.count("1") != 0;
        },
        std::chrono::seconds(60)));
    EXPECT_TRUE(log.Contains("could not be written to the management database"));
    EXPECT_TRUE(log.Contains(m_deviceID));

    FrameLog frames;
    auto open = std::make_shared<Device::DeviceMediaOpenRequest>();
    open->deviceID = m_deviceID;
    open->channelID = "1";
    open->mediaID = NewMediaID();
    open->mediaRequestInfo.streamType = Device::LiveHigh;
    open->mediaRequestInfo.mediaStreamHandler = frames.Handler();
    const auto opened = m_sim.Call(&ICoreService::DeviceMediaOpen, open);
    ASSERT_TRUE(opened);
    ASSERT_EQ(opened->errorCode, NoError);
    EXPECT_TRUE(frames.WaitForKeyFrames(1));
}

} // namespace
