#include "DeviceEvents.h"
#include "DeviceOperationHarness.h"
#include "HttpTestSupport.h"
#include "TestPaths.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

// The firmware update end to end against the recorder simulator: progress answers while
// the image goes out and the device works, one final answer, and the device's state around it.
namespace {

using namespace Vantora;
using namespace Vantora::Device;
using Vantora::Test::OperationHarness;
using FirmwareAnswer = std::shared_ptr<DeviceFirmwareUpdateResponse>;

constexpr auto kBound = Vantora::Test::kOperationBound;

// Every answer of one update request.
class FirmwareAnswers {
public:
    ResponseHandler Handler() {
        return [this](const std::shared_ptr<ResponseBase>& response) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_answers.push_back(std::static_pointer_cast<DeviceFirmwareUpdateResponse>(response));
            m_changed.notify_all();
        };
    }
    // All answers up to and including the first one that says nothing follows.
    std::vector<FirmwareAnswer> WaitForFinal() {
        std::unique_lock<std::mutex> lock(m_mutex);
        Vantora::Test::WaitUntil(
            m_changed, lock, [this] { return !m_answers.empty() && !m_answers.back()->isContinue; }, kBound);
        return m_answers;
    }
    std::size_t Count() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_answers.size();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<FirmwareAnswer> m_answers;
};

// The alarm events the client raised.
class Alarms {
public:
    void Add(const std::shared_ptr<DeviceAlarmEvent>& alarm) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_alarms.push_back(alarm);
    }
    std::vector<std::shared_ptr<DeviceAlarmEvent>> Items() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_alarms;
    }

private:
    std::mutex m_mutex;
    std::vector<std::shared_ptr<DeviceAlarmEvent>> m_alarms;
};

class DeviceFirmwareUpdate : public ::testing::Test {
protected:
    void SetUp() override {
        h = std::make_unique<OperationHarness>();
        ASSERT_TRUE(h->started);
        h->client->SetDeviceEventHandler([alarms = alarms](const std::shared_ptr<DeviceEventBase>& event) {
            if (auto alarm = std::dynamic_pointer_cast<DeviceAlarmEvent>(event)) {
                alarms->Add(alarm);
            }
        });
        ASSERT_TRUE(h->Connect());
        h->sim->clearRequestLog();
    }

    // An image the device accepts, `size` bytes long.
    std::string WriteImage(std::size_t size, bool valid = true) {
        std::string content = valid ? RecorderSim::FirmwareOperations::kFirmwareHeader : "not a firmware\n";
        for (std::size_t i = 0; content.size() < size; ++i) {
            content += static_cast<char>(i * 131 % 251);
        }
        const std::string path = dir.file("fw.img");
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    std::shared_ptr<FirmwareAnswers> Start(const std::string& path) {
        auto answers = std::make_shared<FirmwareAnswers>();
        keep.push_back(answers);
        auto request = std::make_shared<DeviceFirmwareUpdateRequest>();
        request->deviceID = "dev-ops";
        request->filePath = path;
        h->client->DeviceFirmwareUpdate(request, answers->Handler());
        return answers;
    }

    bool TargetSeen(const std::string& text) {
        const auto until = std::chrono::steady_clock::now() + kBound;
        while (std::chrono::steady_clock::now() < until) {
            for (const auto& target : h->Targets()) {
                if (target.find(text) != std::string::npos) {
                    return true;
                }
            }
            std::this_thread::yield();
        }
        return false;
    }

    Vantora::Test::TempDir dir;
    std::unique_ptr<OperationHarness> h;
    std::shared_ptr<Alarms> alarms = std::make_shared<Alarms>();
    std::vector<std::shared_ptr<FirmwareAnswers>> keep;
};

TEST_F(DeviceFirmwareUpdate, ReportsProgressFromZeroToHundredThenOneFinalAnswer) {
    Vantora::Test::LogCapture log;
    // Three pieces of the transport: 512000, 512000 and the rest.
    const std::string path = WriteImage(1200000);
    const auto answers = Start(path)->WaitForFinal();

    std::vector<int> percents;
    std::vector<int> stages;
    for (const auto& a : answers) {
        EXPECT_EQ(a->errorCode, NoError);
        percents.push_back(a->percent);
        stages.push_back(a->progressStatus);
    }
    // Uploading 42/85/100 %, the device's DownloadAck 0/50/100, DownloadOK, Start, the three
    // modules, UpdatingISP 0/50/100, ISP, End, and the end of the reply; "Alive" answers nothing.
    EXPECT_EQ(percents, (std::vector<int>{10, 21, 25, 25, 37, 50, 50, 55, 60, 65, 70, 70, 82, 95, 95, 100, 100}));
    EXPECT_EQ(stages, (std::vector<int>{0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}));
    ASSERT_FALSE(answers.empty());
    for (std::size_t i = 0; i + 1 < answers.size(); ++i) {
        EXPECT_TRUE(answers[i]->isContinue) << i;
    }
    EXPECT_FALSE(answers.back()->isContinue);

    EXPECT_EQ(h->sim->firmware().UploadCount(), 1);
    EXPECT_EQ(h->sim->firmware().LastImage(), Vantora::Test::ReadFile(path));
    EXPECT_EQ(h->sim->firmware().LastFileName(), "fw.img");
    EXPECT_TRUE(TargetSeen("/qjx-cgi/system.cgi?msubmenu=firmwareupdate&action=control&Type=Normal"));

    // The update is announced once, before its first answer, and the event stream stays stopped.
    const auto raised = alarms->Items();
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0]->type, "SystemEvent.CoreService.FirmwareUpgrade");
    EXPECT_EQ(raised[0]->deviceID, "dev-ops");
    EXPECT_TRUE(raised[0]->isDevice);
    EXPECT_FALSE(raised[0]->isChannel);
    EXPECT_TRUE(raised[0]->data);
    EXPECT_TRUE(h->sim->waitForNoEventStreams(kBound));
    for (const auto& line : h->sim->requestLines()) {
        EXPECT_EQ(line.find("sim-password"), std::string::npos) << line;
    }
    EXPECT_EQ(log.Text().find("sim-password"), std::string::npos);
}

TEST_F(DeviceFirmwareUpdate, FailureIsOneFinalAnswerAndTheEventStreamStartsAgain) {
    struct Case {
        const char* name;
        RecorderSim::FirmwareOutcome outcome;
        bool validImage;
        const char* fault;
        ErrorCode expected;
    };
    const Case cases[] = {
        {"device rejects the image", RecorderSim::FirmwareOutcome::Success, false, "", IncompatibleFile},
        {"writing a module fails", RecorderSim::FirmwareOutcome::UpdateFail, true, "", UpdateFail},
        {"device refuses with NG", RecorderSim::FirmwareOutcome::Success, true,
         "ng-step=system/firmwareupdate:604", InvalidRequest},
        {"HTTP error status", RecorderSim::FirmwareOutcome::Success, true, "status-step=system/firmwareupdate:500",
         NetworkError},
    };
    std::vector<std::pair<std::shared_ptr<FirmwareAnswers>, std::size_t>> finished;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        h->sim->clearFaults();
        if (*c.fault) {
            ASSERT_TRUE(h->sim->setFault(c.fault));
        }
        h->sim->firmware().SetOutcome(c.outcome);
        h->sim->clearRequestLog();
        auto box = Start(WriteImage(2000, c.validImage));
        const auto answers = box->WaitForFinal();
        ASSERT_FALSE(answers.empty());
        EXPECT_EQ(answers.back()->errorCode, c.expected);
        EXPECT_FALSE(answers.back()->isContinue);
        for (std::size_t i = 0; i + 1 < answers.size(); ++i) {
            EXPECT_EQ(answers[i]->errorCode, NoError) << i;
            EXPECT_TRUE(answers[i]->isContinue) << i;
        }
        EXPECT_TRUE(TargetSeen("monitordiff"));
        finished.emplace_back(box, answers.size());
    }

    // An update after the failures runs whole; the failed ones got nothing more.
    h->sim->clearFaults();
    h->sim->firmware().SetOutcome(RecorderSim::FirmwareOutcome::Success);
    const auto answers = Start(WriteImage(2000))->WaitForFinal();
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(answers.back()->errorCode, NoError);
    EXPECT_EQ(answers.back()->percent, 100);
    for (auto& [box, count] : finished) {
        EXPECT_EQ(box->Count(), count);
    }
}

TEST_F(DeviceFirmwareUpdate, MissingImageIsRefusedBeforeAnythingStops) {
    const auto answers = Start(dir.file("absent.img"))->WaitForFinal();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]->errorCode, NetworkError);
    EXPECT_FALSE(answers[0]->isContinue);
    EXPECT_TRUE(alarms->Items().empty());
    EXPECT_EQ(h->sim->eventStreamCount(), 1u);
    for (const auto& target : h->Targets()) {
        EXPECT_EQ(target.find("firmwareupdate"), std::string::npos) << target;
    }
}

TEST_F(DeviceFirmwareUpdate, StopDuringASlowUploadCancelsItAndRunningUpdateRefusesOthers) {
    h->sim->firmware().SetSlowRead({64 * 1024, std::chrono::seconds(20)});
    auto running = Start(WriteImage(3 * 1024 * 1024));
    ASSERT_TRUE(h->sim->firmware().WaitForBodyBytes(1, kBound));

    auto media = std::make_shared<DeviceMediaOpenRequest>();
    media->deviceID = "dev-ops";
    media->channelID = "1";
    media->mediaID = "m1";
    media->mediaRequestInfo.streamType = StreamType::LiveHigh;
    auto opened = h->Call(&IDeviceClient::DeviceMediaOpen, media);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->errorCode, FwupdateMediaError);

    auto backup = std::make_shared<DeviceConfigBackupRequest>();
    backup->deviceID = "dev-ops";
    backup->filePath = dir.file("backup.cfg");
    auto refusedBackup = h->Call(&IDeviceClient::DeviceConfigBackup, backup);
    ASSERT_TRUE(refusedBackup);
    EXPECT_EQ(refusedBackup->errorCode, InvalidRequest);

    const auto second = Start(WriteImage(2000))->WaitForFinal();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]->errorCode, InvalidRequest);

    auto stopAnswers = std::make_shared<FirmwareAnswers>();
    auto stop = std::make_shared<DeviceFirmwareUpdateRequest>();
    stop->deviceID = "dev-ops";
    stop->stop = true;
    h->client->DeviceFirmwareUpdate(stop, stopAnswers->Handler());

    const auto answers = running->WaitForFinal();
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(answers.back()->errorCode, FwupdateCanceled);
    EXPECT_FALSE(answers.back()->isContinue);
    EXPECT_EQ(stopAnswers->Count(), 0u);
    EXPECT_EQ(h->sim->firmware().UploadCount(), 0);
    EXPECT_TRUE(TargetSeen("monitordiff"));

    // Once the update is over, maintenance works again.
    auto backupAfter = h->Call(&IDeviceClient::DeviceConfigBackup, backup);
    ASSERT_TRUE(backupAfter);
    EXPECT_EQ(backupAfter->errorCode, NoError);
}

TEST_F(DeviceFirmwareUpdate, DisconnectDuringTheUploadStillEndsItWithOneFinalAnswer) {
    h->sim->firmware().SetSlowRead({64 * 1024, std::chrono::seconds(20)});
    auto running = Start(WriteImage(3 * 1024 * 1024));
    ASSERT_TRUE(h->sim->firmware().WaitForBodyBytes(1, kBound));
    h->client->DeviceDisconnect(std::make_shared<DeviceDisconnectRequest>(), nullptr);
    const auto answers = running->WaitForFinal();
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(answers.back()->errorCode, NetworkError);
    EXPECT_FALSE(answers.back()->isContinue);
}

TEST_F(DeviceFirmwareUpdate, StopWithoutARunningUpdateLeavesABackupAlone) {
    ASSERT_TRUE(h->sim->setFault("hold-step=system/configbackup"));
    auto backup = std::make_shared<DeviceConfigBackupRequest>();
    backup->deviceID = "dev-ops";
    backup->filePath = dir.file("backup.cfg");
    Vantora::Test::AnswerBox backupAnswer;
    h->client->DeviceConfigBackup(backup, backupAnswer.Handler());
    const auto until = std::chrono::steady_clock::now() + kBound;
    while (h->sim->heldReplyCount() == 0 && std::chrono::steady_clock::now() < until) {
        std::this_thread::yield();
    }
    ASSERT_EQ(h->sim->heldReplyCount(), 1u);

    auto stop = std::make_shared<DeviceFirmwareUpdateRequest>();
    stop->deviceID = "dev-ops";
    stop->stop = true;
    h->client->DeviceFirmwareUpdate(stop, nullptr);
    // Handled on the client's strand after the stop.
    ASSERT_EQ(Start(dir.file("absent.img"))->WaitForFinal().size(), 1u);

    h->sim->releaseHeldReplies();
    const auto answer = backupAnswer.Wait();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->errorCode, NoError);
}

} // namespace
