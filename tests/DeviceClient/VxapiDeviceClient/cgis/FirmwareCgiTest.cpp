#include "FirmwareCgi.h"

#include <gtest/gtest.h>

// How the firmware command turns each report of the upload into a progress answer.
namespace {

using namespace Vantora;
using namespace Vantora::Device;

struct Report {
    const char* text;     // key=value text of one report
    bool answers;         // false: the report gives no answer
    int progressStatus;
    int percent;
    ErrorCode code;
};

void Feed(SystemFirmwareUpdateControl& command, const Report& report) {
    SCOPED_TRACE(report.text);
    command.RenewResponse();
    command.SetContinue(true);
    const auto parsed = command.ParseContent("text/plain", report.text);
    ASSERT_TRUE(parsed.isSuccess);
    const auto answer = std::static_pointer_cast<DeviceFirmwareUpdateResponse>(command.ProcessPost());
    if (!report.answers) {
        EXPECT_FALSE(answer);
        return;
    }
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->progressStatus, report.progressStatus);
    EXPECT_EQ(answer->percent, report.percent);
    EXPECT_EQ(answer->errorCode, report.code);
    EXPECT_TRUE(answer->isContinue);
}

TEST(SystemFirmwareUpdateControl, StagesMapToOverallPercentThatNeverFallsBack) {
    const std::vector<Report> reports = {
        {"Status=Uploading\r\nProgress=abc\r\n", true, 0, 0, NoError},  // not a number, nothing yet
        {"Status=Uploading\r\nProgress=100\r\n", true, 0, 25, NoError},
        {"Status=DownloadAck\r\nProgress=50\r\n", true, 1, 37, NoError},
        {"Status=Alive\r\n", false, 0, 0, NoError},
        {"Status=Start\r\n", true, 2, 55, NoError},
        {"Status=OK\r\n", true, 2, 55, NoError},  // no module: the last percent stays
        {"Status=OK\r\nFirmwareModule=Web\r\n", true, 2, 70, NoError},
        {"Status=UpdatingISP\r\nProgress=40\r\n", true, 2, 80, NoError},
        {"Status=UpdatingISP\r\nProgress=100000\r\n", true, 2, 95, NoError},  // held inside 0..100
        {"Status=Skip\r\nFirmwareModule=ISP\r\n", true, 2, 95, NoError},
        {"Status=Uploading\r\nProgress=zz\r\n", true, 0, 95, NoError},
        {"Status=End\r\n", true, 2, 100, NoError},
        {"Status=EndResponse\r\n", true, 2, 100, NoError},
    };
    SystemFirmwareUpdateControl command("[test] ", std::make_shared<DeviceFirmwareUpdateRequest>());
    for (const auto& report : reports) {
        Feed(command, report);
    }
}

TEST(SystemFirmwareUpdateControl, EveryAnswerAfterAFailingStageCarriesTheFailure) {
    struct Case {
        const char* status;
        ErrorCode code;
    };
    for (const Case& c : {Case{"Status=DownloadFail\r\n", IncompatibleFile}, Case{"Status=Fail\r\n", UpdateFail}}) {
        SCOPED_TRACE(c.status);
        SystemFirmwareUpdateControl command("[test] ", std::make_shared<DeviceFirmwareUpdateRequest>());
        Feed(command, {"Status=DownloadAck\r\nProgress=0\r\n", true, 1, 25, NoError});
        Feed(command, {c.status, true, 2, 25, c.code});
        Feed(command, {"Status=End\r\n", true, 2, 100, c.code});
    }
}

TEST(SystemFirmwareUpdateControl, RequestTargetsTheNormalUpdate) {
    auto request = std::make_shared<DeviceFirmwareUpdateRequest>();
    request->filePath = "/tmp/fw.img";
    SystemFirmwareUpdateControl command("[test] ", request);
    EXPECT_EQ(command.RequestUri(), "/qjx-cgi/system.cgi?msubmenu=firmwareupdate&action=control&Type=Normal");
    EXPECT_EQ(command.FilePath(), "/tmp/fw.img");
}

} // namespace
