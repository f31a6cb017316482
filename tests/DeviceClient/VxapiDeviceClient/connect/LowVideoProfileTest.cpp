#include "DeviceOperationHarness.h"

#include <gtest/gtest.h>

#include <algorithm>

// The client's own low-resolution profile, added while a camera or encoder is connected with
// the request's low-profile flag: sized from the channel's base profile and the sizes the
// device's H.264 encoder offers. A recorder's configuration is never changed by a connect.
namespace {

using namespace Vantora;
using namespace Vantora::Device;
using RecorderSim::SimResolution;
using RecorderSim::SimVideoProfile;
using Vantora::Test::OperationHarness;

const std::vector<SimVideoProfile> kDefaultProfiles = {{1, "H.264", "H264", 1920, 1080, 30, 4096},
                                                       {2, "H.264 Low", "H264", 640, 360, 15, 1024}};
const std::vector<SimResolution> kDefaultSizes = {{1920, 1080}, {1280, 720}, {640, 360}, {320, 180}};

struct ProfileCase {
    const char* name;
    RecorderSim::DeviceKind kind;
    bool lowProfile;
    std::vector<SimVideoProfile> profiles;
    std::vector<SimResolution> sizes;
    bool asksCodecInfo;
    const char* added; // the resolution of the added profile; empty: none added
};

std::size_t CountOf(const std::vector<std::string>& targets, const std::string& text) {
    return static_cast<std::size_t>(std::count_if(targets.begin(), targets.end(), [&](const std::string& t) {
        return t.find(text) != std::string::npos;
    }));
}

// A registration as the service makes it: a new device, with the low-profile flag as given.
std::shared_ptr<ResponseBase> Register(OperationHarness& h, bool lowProfile) {
    auto request = std::make_shared<DeviceConnectRequest>();
    request->deviceID = "dev-ops";
    request->addingDevice = true;
    request->createLowProfile = lowProfile;
    request->connectInfo.host = "127.0.0.1";
    request->connectInfo.port = h.sim->port();
    request->connectInfo.user = "admin";
    request->connectInfo.password = "sim-password";
    return h.Call(&IDeviceClient::DeviceConnect, request);
}

TEST(LowVideoProfile, AddedToACameraOrEncoderOnlyWhereAnOfferedSizeFitsAndNeverToARecorder) {
    using K = RecorderSim::DeviceKind;
    const ProfileCase cases[] = {
        {"exact 640x360 from a 1920x1080 base", K::Camera, true, kDefaultProfiles, kDefaultSizes, true, "640x360"},
        {"base 1280x1024: the first size inside 640x512",
         K::Camera,
         true,
         {{1, "H.264", "H264", 1280, 1024, 30, 4096}},
         {{1280, 1024}, {640, 480}, {320, 240}},
         true,
         "640x480"},
        {"base 704x480 gives 640x436",
         K::Encoder,
         true,
         {{1, "H.264", "H264", 704, 480, 30, 2048}},
         {{704, 480}, {640, 436}},
         true,
         "640x436"},
        {"only sizes larger than the box: no profile",
         K::Camera,
         true,
         kDefaultProfiles,
         {{1920, 1080}, {1280, 720}},
         true,
         ""},
        {"no H.264 size at all: no profile", K::Camera, true, kDefaultProfiles, {}, true, ""},
        {"MJPEG-only channel is sized from its first profile",
         K::Camera,
         true,
         {{1, "MJPEG", "MJPEG", 1920, 1080, 15, 8192}},
         kDefaultSizes,
         true,
         "640x360"},
        {"the H.264 profile named H.264 is the base",
         K::Camera,
         true,
         {{1, "H.264", "H264", 1920, 1080, 30, 4096}, {2, "Portrait", "H264", 1080, 1920, 30, 4096}},
         {{360, 640}, {640, 360}},
         true,
         "640x360"},
        {"else the last H.264 profile is the base",
         K::Camera,
         true,
         {{1, "Main", "H264", 1920, 1080, 30, 4096}, {2, "Portrait", "H264", 1080, 1920, 30, 4096}},
         {{640, 360}, {360, 640}},
         true,
         "360x640"},
        {"sizes near the int limit keep their aspect",
         K::Camera,
         true,
         {{1, "H.264", "H264", 2000000000, 1500000000, 30, 4096}},
         {{640, 480}},
         true,
         "640x480"},
        {"the client's profile exists already",
         K::Camera,
         true,
         {{1, "H.264", "H264", 1920, 1080, 30, 4096}, {2, "Revi4ZAZ", "H264", 640, 360, 15, 512}},
         kDefaultSizes,
         false,
         ""},
        {"the older software's profile exists already",
         K::Camera,
         true,
         {{1, "H.264", "H264", 1920, 1080, 30, 4096}, {2, "Low4QZF", "H264", 640, 360, 15, 512}},
         kDefaultSizes,
         false,
         ""},
        {"without the flag a camera gets nothing", K::Camera, false, kDefaultProfiles, kDefaultSizes, false, ""},
        {"a recorder gets nothing, flag or not", K::Recorder, true, kDefaultProfiles, kDefaultSizes, false, ""},
        {"a recorder without the flag gets nothing", K::Recorder, false, kDefaultProfiles, kDefaultSizes, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecorderSim::SimConfig config;
        config.deviceKind = c.kind;
        config.channels = 1;
        OperationHarness h(config);
        ASSERT_TRUE(h.started);
        h.sim->profiles().SetProfiles(0, c.profiles);
        h.sim->profiles().SetH264Resolutions(0, c.sizes);

        // The connect runs to its end; only recorders are accepted.
        const auto answer = Register(h, c.lowProfile);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->errorCode, c.kind == K::Recorder ? NoError : NotSupportedDevice);

        const auto targets = h.Targets();
        EXPECT_EQ(CountOf(targets, "msubmenu=videocodecinfo&action=view&Channel=0"), c.asksCodecInfo ? 1u : 0u);
        const auto adds = h.sim->profiles().Adds();
        if (*c.added) {
            ASSERT_EQ(adds.size(), 1u);
            EXPECT_EQ(std::to_string(adds[0].profile.width) + "x" + std::to_string(adds[0].profile.height), c.added);
            EXPECT_EQ(adds[0].profile.name, "Revi4ZAZ");
        } else {
            EXPECT_TRUE(adds.empty());
            EXPECT_EQ(CountOf(targets, "action=add"), 0u);
        }
        // The connect went on through the network-interface and date steps.
        EXPECT_EQ(CountOf(targets, "msubmenu=interface&action=view"), 1u);
        EXPECT_EQ(CountOf(targets, "msubmenu=date&action=view"), 1u);
    }
}

TEST(LowVideoProfile, EveryChannelIsAskedFirstThenAddedAndTheConnectWaitsForTheLastAdd) {
    RecorderSim::SimConfig config;
    config.deviceKind = RecorderSim::DeviceKind::Encoder;
    config.channels = 3;
    OperationHarness h(config);
    ASSERT_TRUE(h.started);

    // An encoder is refused once it has been read; the job runs before that.
    const auto answer = Register(h, true);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->errorCode, NotSupportedDevice);

    std::vector<std::string> job;
    std::size_t lastAddAt = 0;
    std::size_t dateAt = 0;
    const auto targets = h.Targets();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (targets[i].find("action=add") != std::string::npos) {
            lastAddAt = i;
        }
        if (targets[i].find("videocodecinfo") != std::string::npos || targets[i].find("action=add") != std::string::npos) {
            job.push_back(targets[i]);
        }
        if (targets[i].find("msubmenu=date") != std::string::npos) {
            dateAt = i;
        }
    }
    const std::string add = "&Name=Revi4ZAZ&Resolution=640x360&EncodingType=H264&H264.GOVLength=15&FrameRate=15"
                            "&Bitrate=512&H264.BitrateControlType=VBR";
    const std::vector<std::string> expected = {
        "/qjx-cgi/media.cgi?msubmenu=videocodecinfo&action=view&Channel=0",
        "/qjx-cgi/media.cgi?msubmenu=videocodecinfo&action=view&Channel=1",
        "/qjx-cgi/media.cgi?msubmenu=videocodecinfo&action=view&Channel=2",
        "/qjx-cgi/media.cgi?msubmenu=videoprofile&action=add&Channel=0" + add,
        "/qjx-cgi/media.cgi?msubmenu=videoprofile&action=add&Channel=1" + add,
        "/qjx-cgi/media.cgi?msubmenu=videoprofile&action=add&Channel=2" + add,
    };
    EXPECT_EQ(job, expected);
    EXPECT_GT(dateAt, lastAddAt);
    EXPECT_EQ(h.sim->profiles().Adds().size(), 3u);

    // The profiles are on the device now: registering it again adds none.
    h.sim->clearRequestLog();
    const auto again = Register(h, true);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->errorCode, NotSupportedDevice);
    EXPECT_EQ(h.sim->profiles().Adds().size(), 3u);
    EXPECT_EQ(CountOf(h.Targets(), "videocodecinfo"), 0u);
}

} // namespace
