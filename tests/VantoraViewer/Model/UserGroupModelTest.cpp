// The logged-in user's rights as the screens see them: read from the bridge's cache on every
// get, announced by seven signals in a fixed order on a full-information event and at login.
#include "ModelTestSupport.h"
#include "ScriptedBridge.h"

#include "Model/UserGroupModel.h"

#include "ServiceEvents.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantora::Test {
namespace {

using namespace Vantora::Core;

// The rights are reached in two steps: the user carries the bridge's login id and names group
// "ug1", and that group holds the permission. If either link differed, the getters would have no
// rights to read. The record id "u1" is distinct from the login id, which is what userId()
// returns.
std::shared_ptr<FullInfoEvent> LoggedIn(int userType, const UserGroup::Permission& permission) {
    auto info = std::make_shared<FullInfoEvent>();
    User user;
    user.userID = "u1";
    user.loginID = ScriptedBridge::kLoginID;
    user.userGroupID = "ug1";
    user.userType = userType;
    info->users[user.userID] = user;
    UserGroup group;
    group.userGroupID = "ug1";
    group.permission = permission;
    info->userGroups[group.userGroupID] = group;
    return info;
}

// Every signal of the model, by name, in the order they came.
std::vector<std::string> Record(UserGroupModel& model, std::vector<std::string>& seen) {
    const std::pair<const char*, void (UserGroupModel::*)()> announced[] = {
        {"userIdChanged", &UserGroupModel::userIdChanged},       {"isAdminChanged", &UserGroupModel::isAdminChanged},
        {"playbackChanged", &UserGroupModel::playbackChanged},   {"exportVideoChanged", &UserGroupModel::exportVideoChanged},
        {"ptzControlChanged", &UserGroupModel::ptzControlChanged}, {"audioChanged", &UserGroupModel::audioChanged},
        {"micChanged", &UserGroupModel::micChanged},
    };
    std::vector<std::string> names;
    for (const auto& [name, signal] : announced) {
        // The name is copied by an init-capture because a C++17 lambda cannot capture a structured
        // binding directly. Sender and receiver share a thread, so the slots run at once and seen
        // keeps the order of emission.
        QObject::connect(&model, signal, &model, [&seen, n = std::string(name)] { seen.push_back(n); });
        names.emplace_back(name);
    }
    return names;
}

TEST(UserGroupModel, AFullInformationEventAndTheLoginEmitTheSevenSignalsInOrder) {
    // Sent before the model is made, so that the identical event below changes nothing in the
    // cache.
    ScriptedBridge::Send(LoggedIn(1, {}));
    UserGroupModel model;
    std::vector<std::string> seen;
    const std::vector<std::string> order = Record(model, seen);
    QSignalSpy mic(&model, &UserGroupModel::micChanged);

    // Nothing changed, and still all seven.
    ScriptedBridge::Send(LoggedIn(1, {}));
    EXPECT_EQ(seen, order);
    seen.clear();
    model.loginCompleted();
    EXPECT_EQ(seen, order);
    seen.clear();
    // Other events, the save of the user's own group among them, say nothing.
    auto save = std::make_shared<SaveUserGroupEvent>();
    save->userGroup.userGroupID = "ug1";
    // This turns on a right the user's group did not have, so a model that reacted to the event
    // would have something to announce.
    save->userGroup.permission.mic = true;
    ScriptedBridge::Send(save);
    ScriptedBridge::Send(std::make_shared<SaveLayoutEvent>());
    EXPECT_TRUE(seen.empty());
    // The spy is not cleared along with seen: one signal from the event, one from the login, and
    // none from the two saves.
    EXPECT_EQ(mic.count(), 2);
}

struct RightsCase {
    const char* name;
    int userType;
    UserGroup::Permission permission;
    const char* expected; // isAdmin playback exportVideo ptzControl audio mic
};

// Types 0 and 1 count as administrator; 2, -1 and 7 do not. The owner case shows the two are
// separate: with only exportVideo and mic granted, the flags are "1 0 1 0 0 1", so playback stays
// off despite isAdmin.
TEST(UserGroupModel, EachGetterReadsTheCacheAndAdminGrantsNoRightOfItsOwn) {
    UserGroup::Permission all;
    all.playback = all.exportVideo = all.ptzControl = all.audio = all.mic = true;
    UserGroup::Permission adminGroupOnly;
    // None of these three has a getter in the model. In particular isAdminGroup does not make
    // isAdmin true, which follows the user's type.
    adminGroupOnly.isAdminGroup = adminGroupOnly.deviceControl = adminGroupOnly.localRecording = true;
    UserGroup::Permission some;
    some.exportVideo = some.mic = true;
    const RightsCase cases[] = {
        {"owner without playback", 0, some, "1 0 1 0 0 1"},
        {"administrator without playback", 1, {}, "1 0 0 0 0 0"},
        {"user with every right", 2, all, "0 1 1 1 1 1"},
        {"administrator group flags are not offered", 2, adminGroupOnly, "0 0 0 0 0 0"},
        {"negative type", -1, all, "0 1 1 1 1 1"},
        {"type 7", 7, {}, "0 0 0 0 0 0"},
    };
    // One model is kept for all cases, so a getter that remembered its first answer would fail
    // from the second case on.
    UserGroupModel model;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedBridge::Send(LoggedIn(c.userType, c.permission));
        EXPECT_EQ(model.userId().toStdString(), ScriptedBridge::kLoginID);
        std::string flags;
        for (bool flag : {model.isAdmin(), model.playback(), model.exportVideo(), model.ptzControl(), model.audio(),
                          model.mic()}) {
            flags += flags.empty() ? "" : " ";
            flags += flag ? "1" : "0";
        }
        EXPECT_EQ(flags, c.expected);
        // QML reads them by name.
        EXPECT_EQ(model.property("isAdmin").toBool(), model.isAdmin());
    }
}

} // namespace
} // namespace Vantora::Test
