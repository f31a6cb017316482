// Backup, restore and reset through the service: a restore or reset only prepares the stored
// data; the service keeps its loaded data until it is started again.
#include "ServiceRequestsTestSupport.h"

#include "TestPaths.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Vantora;
using namespace Vantora::Core;
namespace VT = Vantora::Test;

class ServiceBackupTest : public VT::ServiceRequestsTest {
protected:
    void SaveLayout(const std::string& id) {
        auto save = std::make_shared<SaveLayoutRequest>();
        save->layout.layoutID = id;
        save->layout.userName = "admin"; // the user sees its own layouts
        save->layout.name = id;
        Do(&ICoreService::SaveLayout, save);
    }

    std::vector<std::string> Layouts() {
        const auto info = FullInfo();
        std::vector<std::string> ids;
        if (info) {
            for (const auto& entry : info->layouts) {
                ids.push_back(entry.first);
            }
        }
        return ids;
    }
};

TEST_F(ServiceBackupTest, RestoreAndResetTakeEffectAtTheNextStart) {
    StartService();
    ASSERT_NO_FATAL_FAILURE(SetUpService());
    ASSERT_TRUE(LogIn());
    SaveLayout("l-kept");

    VT::TempDir folder;
    auto backup = std::make_shared<BackupServiceRequest>();
    backup->backupFolder = folder.path();
    const auto backedUp = std::static_pointer_cast<BackupServiceResponse>(Call(&ICoreService::BackupService, backup));
    ASSERT_EQ(backedUp->errorCode, NoError);
    EXPECT_EQ(QFileInfo(QString::fromStdString(backedUp->backupFilePath)).absolutePath().toStdString(), folder.path());
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(backedUp->backupFilePath)));
    EXPECT_TRUE(m_events.Take().empty());

    auto nowhere = std::make_shared<BackupServiceRequest>();
    nowhere->backupFolder = folder.file("missing/deeper");
    const auto failed = std::static_pointer_cast<BackupServiceResponse>(Call(&ICoreService::BackupService, nowhere));
    EXPECT_EQ(failed->errorCode, BackupServiceError);
    EXPECT_EQ(failed->backupFilePath, "");
    EXPECT_TRUE(m_events.Take().empty());

    SaveLayout("l-lost1");
    auto restore = std::make_shared<RestoreServiceRequest>();
    restore->restoreFilePath = backedUp->backupFilePath;
    EXPECT_EQ(Call(&ICoreService::RestoreService, restore)->errorCode, NoError);
    EXPECT_EQ(m_events.Take(), (std::vector<std::string>{"10022"}));
    SaveLayout("l-lost2");
    EXPECT_EQ(Layouts(), (std::vector<std::string>{"l-kept", "l-lost1", "l-lost2"}));

    StopService();
    StartService();
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(Layouts(), (std::vector<std::string>{"l-kept"}));

    EXPECT_EQ(Call(&ICoreService::ResetService, std::make_shared<ResetServiceRequest>())->errorCode, NoError);
    EXPECT_EQ(m_events.Take(), (std::vector<std::string>{"10023"}));
    EXPECT_EQ(Layouts(), (std::vector<std::string>{"l-kept"}));

    StopService();
    StartService();
    VT::AnswerWaiter waiter;
    m_service->GetServiceInformation(std::make_shared<GetServiceInformationRequest>(), waiter.Handler());
    const auto information = std::static_pointer_cast<GetServiceInformationResponse>(waiter.Wait());
    ASSERT_TRUE(information);
    EXPECT_EQ(information->serviceID, "None");
}

} // namespace
