#include "VideoProfileCgi.h"

#include <gtest/gtest.h>

// Reading the codec capabilities that size the low-resolution profile.
namespace {

using namespace Vantora;
using namespace Vantora::Device;

TEST(MediaVideoCodecInfoView, KeepsSizesOnlyUnderTheCodecNamedBeforeThem) {
    auto codec = std::make_shared<MediaVideoCodecInfoView>("[test] ", 0);
    const std::string reply =
        "H264.General.640x360.Width=640\r\n"          // before any codec: skipped
        "H264.General.640x360.Height=360\r\n"
        "Channel.0.EncodingType=H265\r\n"
        "Channel.0.ViewMode=Overview\r\n"
        "H265.General.640x360.Width=640\r\n"
        "H265.General.640x360.Height=360\r\n"
        "Channel.0.EncodingType=H264\r\n"
        "H264.General.1280x720.Width=1280\r\n"
        "H264.General.1280x720.Height=720\r\n"
        "H264.General.320x180.Width=abc\r\n"          // not a number: 0
        "H264.General.320x180.Height=180\r\n"
        "H264.Other.160x90.Width=160\r\n"             // not "General": skipped
        "H264.General.1x1.Width.Extra=1\r\n";         // five parts: skipped
    ASSERT_TRUE(codec->ParseContent("text/plain", reply).isSuccess);

    const auto* h264 = codec->codecResolutions.find("H264");
    ASSERT_TRUE(h264);
    const auto* overview = h264->find("Overview");
    ASSERT_TRUE(overview);
    std::vector<std::string> keys;
    for (const auto& [key, size] : *overview) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"1280x720", "320x180"}));
    EXPECT_EQ(overview->find("320x180")->width, 0);
    EXPECT_EQ(overview->find("320x180")->height, 180);
    ASSERT_TRUE(codec->codecResolutions.find("H265"));

    // 1280x720 does not fit 640x360, and a size with one side missing is no size.
    auto view = std::make_shared<MediaVideoProfileView>("[test] ", std::make_shared<ResponseBase>(), true, true);
    ASSERT_TRUE(view->ParseContent("text/plain", "Channel.0.Profile.1.Name=H.264\r\n"
                                                 "Channel.0.Profile.1.EncodingType=H264\r\n"
                                                 "Channel.0.Profile.1.Resolution=1920x1080\r\n")
                    .isSuccess);
    const VideoProfileParam param = createProfileParam(view, codec, 0);
    EXPECT_EQ(param.width, 0);
    EXPECT_EQ(param.height, 0);
    EXPECT_EQ(param.name, "Revi4ZAZ");
}

} // namespace
