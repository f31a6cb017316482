// What the engine announces after a user save: the stored record with the user type the
// service set, never the request's own type or its password; a refused save announces nothing.
#include "ServiceRequestsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace Vantora;
using namespace Vantora::Core;
namespace VT = Vantora::Test;

class UserSaveAnnouncement : public VT::ServiceRequestsTest {};

TEST_F(UserSaveAnnouncement, TheSavedUserEventCarriesTheServicesTypeAndNoPassword) {
    StartService();
    SetUpService();
    LogIn();
    auto group = std::make_shared<SaveUserGroupRequest>();
    group->userGroup.userGroupID = "ug-plain";
    group->userGroup.name = "plain";
    group->userGroup.resources = UserGroup::Resource{};
    Do(&ICoreService::SaveUserGroup, group);
    m_events.Take();

    auto save = std::make_shared<SaveUserRequest>();
    save->user = User{"u-new", "newcomer", "New#Pass-123", "ug-plain", "New", 0, ""};
    ASSERT_EQ(Call(&ICoreService::SaveUser, save)->errorCode, NoError);
    const auto event = std::dynamic_pointer_cast<SaveUserEvent>(m_events.WaitFor(SaveUserEvent::TypeId));
    ASSERT_TRUE(event);
    EXPECT_EQ(event->user.userID, "u-new");
    EXPECT_EQ(event->user.userType, 2);
    EXPECT_TRUE(event->user.password.empty());
    EXPECT_EQ(Sql("SELECT USER_TYPE FROM T_USER WHERE USER_ID='u-new'"), "2");
    m_events.Take();

    auto taken = std::make_shared<SaveUserRequest>();
    taken->user = User{"u-other", "newcomer", "Oth#Pass-123", "ug-plain", "Other", 2, ""};
    EXPECT_EQ(Call(&ICoreService::SaveUser, taken)->errorCode, InvalidRequest);
    EXPECT_TRUE(m_events.Take().empty());
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM T_USER WHERE LOGIN_ID='newcomer'"), "1");
}

} // namespace
