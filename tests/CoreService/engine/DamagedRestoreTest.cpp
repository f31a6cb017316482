// A staged restore damaged after its check, through the service: the next start keeps the
// live database, the first login tells of the failed restore once, and the service then
// works on the data it had.
#include "ServiceRequestsTestSupport.h"

#include "CoreTestSupport.h"
#include "database/StorageTestSupport.h"
#include "TestPaths.h"

#include "database/SecretCipher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Vantora;
using namespace Vantora::Core;
namespace VT = Vantora::Test;

class DamagedRestoreTest : public VT::ServiceRequestsTest {
protected:
    void SaveLayout(const std::string& id) {
        auto save = std::make_shared<SaveLayoutRequest>();
        save->layout.layoutID = id;
        save->layout.userName = "admin";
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

    ErrorCode Answer(void (ICoreService::*operation)(const std::shared_ptr<RequestBase>&, const ResponseHandler&),
                     const std::shared_ptr<RequestBase>& request) {
        VT::AnswerWaiter waiter;
        ((*m_service).*operation)(request, waiter.Handler());
        const auto answer = waiter.Wait();
        EXPECT_TRUE(answer) << "no answer";
        return answer ? answer->errorCode : UnrecognizedError;
    }
    ErrorCode Login() {
        auto login = std::make_shared<LoginRequest>();
        login->userID = "admin";
        login->password = kPassword;
        return Answer(&ICoreService::Login, login);
    }
    ErrorCode SetupAnswer() {
        auto setup = std::make_shared<SetupServiceRequest>();
        setup->password = kPassword;
        return Answer(&ICoreService::SetupService, setup);
    }
};

TEST_F(DamagedRestoreTest, LoginTellsOfTheFailedRestoreOnceAndTheLiveDataStays) {
    const QString staged = VT::DataFolder() + "/Restore/management.sqlite";
    struct Case {
        const char* name;
        std::function<void()> damage;
    };
    const Case cases[] = {
        {"truncated", [&] { ASSERT_TRUE(QFile::resize(staged, QFileInfo(staged).size() / 2)); }},
        {"a table missing", [&] { VT::Sqlite(staged, QStringLiteral("DROP TABLE T_LAYOUT")); }},
        {"a password under another key",
         [&] {
             SecretCipher other(NewSecretKey());
             const QString sealed = QString::fromLatin1(other.Seal("page-pass").toHex());
             VT::Sqlite(staged, QStringLiteral("UPDATE T_WEBPAGE SET PASSWORD=X'%1' WHERE WEBPAGE_ID='w1'").arg(sealed));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(VT::DataFolder()).removeRecursively();
        StartService();
        ASSERT_NO_FATAL_FAILURE(SetUpService());
        ASSERT_TRUE(LogIn());
        const ErrorCode setupWhenSetUp = SetupAnswer();
        auto page = std::make_shared<SaveWebpageRequest>();
        page->webpage = Webpage{"w1", "manual", "https://127.0.0.1/manual", true, "viewer", "page-pass"};
        Do(&ICoreService::SaveWebpage, page);

        VT::TempDir folder;
        auto backup = std::make_shared<BackupServiceRequest>();
        backup->backupFolder = folder.path();
        const auto backedUp =
            std::static_pointer_cast<BackupServiceResponse>(Call(&ICoreService::BackupService, backup));
        ASSERT_EQ(backedUp->errorCode, NoError);
        SaveLayout("l-live");
        auto restore = std::make_shared<RestoreServiceRequest>();
        restore->restoreFilePath = backedUp->backupFilePath;
        ASSERT_EQ(Call(&ICoreService::RestoreService, restore)->errorCode, NoError);
        StopService();

        ASSERT_TRUE(QFileInfo::exists(staged));
        c.damage();
        StartService();
        EXPECT_EQ(Login(), RestoreServiceError);
        EXPECT_EQ(Login(), NoError) << "told once";
        ASSERT_TRUE(LogIn());
        EXPECT_EQ(Layouts(), (std::vector<std::string>{"l-live"}));
        const auto info = FullInfo();
        ASSERT_TRUE(info);
        ASSERT_EQ(info->webpages.count("w1"), 1u);
        EXPECT_EQ(info->webpages.at("w1").password, "page-pass");
        EXPECT_EQ(SetupAnswer(), setupWhenSetUp);
        EXPECT_FALSE(QFileInfo::exists(VT::DataFolder() + "/Restore"));
        StopService();
    }
}

} // namespace
