/*
 * Uploads firmware images to the simulator with curl and checks the stages listed in the multipart
 * reply as well as what the simulator recorded. Upload runs one complete request and returns the
 * reply text, while the test changes the image or the configured outcome between calls.
 */
#include "PeerProcess.h"
#include "TestHttpClient.h"
#include "SimTestSupport.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>

// The simulator's firmware update as curl, an independent HTTP client, sees it.
namespace {

using namespace SimTest;

std::string Upload(const RecorderSim::Simulator& sim, const std::string& imagePath) {
    std::string out;
    const std::string url = "http://127.0.0.1:" + std::to_string(sim.port()) +
                            "/qjx-cgi/system.cgi?msubmenu=firmwareupdate&action=control&Type=Normal";
    // The empty Expect header stops curl from asking for 100-continue before it sends the body.
    // curl exits with 0 for a rejected image too, so the verdict has to be read from the reply.
    EXPECT_EQ(RunProgram({"curl", "-s", "--digest", "-u", std::string(kUser) + ":" + kPassword, "-H", "Expect:", "-F",
                          "UploadedFile=@" + imagePath + ";type=application/octet-stream", url},
                         out),
              0);
    return WithoutCarriageReturns(out);
}

TEST(FirmwareEndpoint, AnswersTheStagesOfTheUpdateAsOneMultipartReply) {
    VANTORA_REQUIRE_PROGRAM("curl", "curl");
    Vantora::Test::TempDir dir;
    const std::string good = dir.file("good.img");
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // curl reads it.
    std::ofstream(good, std::ios::binary) << RecorderSim::FirmwareOperations::kFirmwareHeader << std::string(70000, 'x');
    const std::string bad = dir.file("bad.img");
    std::ofstream(bad, std::ios::binary) << "something else";

    auto sim = StartSimulator();
    const std::string reply = Upload(*sim, good);
    EXPECT_NE(reply.find("Status=DownloadAck\nProgress=0\n"), std::string::npos) << reply;
    // A status that is absent on the left gives npos, the largest value, so the comparison fails.
    EXPECT_LT(reply.find("Status=DownloadOK"), reply.find("FirmwareModule=Kernel"));
    EXPECT_LT(reply.find("Status=UpdatingISP\nProgress=100"), reply.find("Status=End"));
    EXPECT_NE(reply.find("--SimEventBoundary--"), std::string::npos);
    EXPECT_EQ(sim->firmware().UploadCount(), 1);
    EXPECT_EQ(sim->firmware().LastImage().size(), std::string(RecorderSim::FirmwareOperations::kFirmwareHeader).size() + 70000);
    EXPECT_EQ(sim->firmware().LastFileName(), "good.img");

    // This image lacks the header the good one starts with, so the update stops at the download
    // stage.
    const std::string rejected = Upload(*sim, bad);
    EXPECT_NE(rejected.find("Status=DownloadFail"), std::string::npos) << rejected;
    EXPECT_EQ(rejected.find("Status=DownloadOK"), std::string::npos);

    sim->firmware().SetOutcome(RecorderSim::FirmwareOutcome::UpdateFail);
    const std::string failed = Upload(*sim, good);
    EXPECT_NE(failed.find("Status=Fail"), std::string::npos) << failed;
}

} // namespace
