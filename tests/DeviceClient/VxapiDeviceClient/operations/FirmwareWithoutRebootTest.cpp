// A firmware update that the device does not follow with a reboot: the updating state ends
// at the configured bound, so media opens and the event stream come back.
#include "DeviceEvents.h"
#include "DeviceOperationHarness.h"
#include "MediaTestSupport.h"
#include "PeerProcess.h"
#include "TestPaths.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace Vantora;
using namespace Vantora::Device;
using Vantora::Test::AnswerBox;
using Vantora::Test::OperationHarness;

constexpr auto kBound = Vantora::Test::kOperationBound;

struct FirmwareWithoutReboot : ::testing::Test {
    void SetUp() override {
        VANTORA_REQUIRE_PROGRAM("ffmpeg", "ffmpeg");
        const std::string clip = dir.file("clip.h264");
        ASSERT_TRUE(Vantora::Test::MakeH264Clip(clip, 4, true)) << Vantora::Test::ReadFile(clip + ".log");
        RecorderSim::SimConfig config;
        config.rtspPort = 0;
        config.rtsp.enabled = true;
        config.rtsp.clipFile = clip;
        h = std::make_unique<OperationHarness>(std::move(config));
        ASSERT_TRUE(h->started);
        ASSERT_TRUE(h->Connect());
    }

    std::shared_ptr<DeviceMediaOpenRequest> MediaRequest(const std::string& mediaID) {
        auto media = std::make_shared<DeviceMediaOpenRequest>();
        media->deviceID = "dev-ops";
        media->channelID = "1";
        media->mediaID = mediaID;
        media->mediaRequestInfo.streamType = StreamType::LiveHigh;
        media->mediaRequestInfo.profileId = "1";
        return media;
    }

    // Runs one whole update and returns its final answer.
    std::shared_ptr<ResponseBase> Update() {
        const std::string path = dir.file("fw.img");
        std::ofstream(path, std::ios::binary) << RecorderSim::FirmwareOperations::kFirmwareHeader << "image";
        auto request = std::make_shared<DeviceFirmwareUpdateRequest>();
        request->deviceID = "dev-ops";
        request->filePath = path;
        auto box = std::make_shared<AnswerBox>();
        boxes.push_back(box);
        h->client->DeviceFirmwareUpdate(request, [box](const std::shared_ptr<ResponseBase>& response) {
            if (!response->isContinue) {
                box->Handler()(response);
            }
        });
        return box->Wait(kBound);
    }

    bool MonitorAfterUpload() {
        bool uploaded = false;
        for (const auto& target : h->Targets()) {
            uploaded = uploaded || target.find("firmwareupdate") != std::string::npos;
            if (uploaded && target.find("monitordiff") != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    Vantora::Test::TempDir dir;
    std::unique_ptr<OperationHarness> h;
    std::vector<std::shared_ptr<AnswerBox>> boxes;
};

TEST_F(FirmwareWithoutReboot, UpdatingStateEndsAtTheBoundAndMediaAndEventsResume) {
    h->client->impl()->SetFirmwareSettleBound(std::chrono::milliseconds(200));
    const auto final = Update();
    ASSERT_TRUE(final);
    ASSERT_EQ(final->errorCode, NoError);

    // The device stays up and never drops the connection: only the bound ends the state,
    // and the event stream opens again after the upload.
    EXPECT_TRUE(Vantora::Test::WaitUntil([&] { return MonitorAfterUpload(); }, kBound));
    const auto opened = h->Call(&IDeviceClient::DeviceMediaOpen, MediaRequest("after"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->errorCode, NoError) << responseErrorText(opened->errorCode);
}

TEST_F(FirmwareWithoutReboot, AReconnectBeforeTheBoundEndsTheStateAtOnce) {
    // A bound far beyond the test's waits: only the reconnect can end the state.
    h->client->impl()->SetFirmwareSettleBound(std::chrono::hours(1));
    const auto final = Update();
    ASSERT_TRUE(final);
    ASSERT_EQ(final->errorCode, NoError);
    const auto refused = h->Call(&IDeviceClient::DeviceMediaOpen, MediaRequest("during"));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->errorCode, FwupdateMediaError);

    ASSERT_TRUE(h->Connect());
    const auto opened = h->Call(&IDeviceClient::DeviceMediaOpen, MediaRequest("after"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->errorCode, NoError) << responseErrorText(opened->errorCode);
}

} // namespace
