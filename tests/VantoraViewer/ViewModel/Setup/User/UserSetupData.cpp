/*
 * Builds the shared test records and turns models and group resources into plain text that a test
 * can compare in one line. Each call of FullInfo makes a new event, so a test may change or erase
 * records in its copy without affecting another. Sending that event through the bridge is what
 * fills the cache the view models read. Several expected texts in the tests depend on these ids,
 * names and their order, so a change here reaches them too.
 */
#include "UserSetupData.h"

#include <QStringList>

namespace Vantora::Test::UserSetup {

std::shared_ptr<FullInfoEvent> FullInfo() {
    auto info = std::make_shared<FullInfoEvent>();
    auto user = [&](const char* id, const char* login, const char* group, int type, const char* name) {
        User u;
        u.userID = id;
        u.loginID = login;
        u.userGroupID = group;
        u.userType = type;
        u.name = name;
        u.description = std::string("about ") + login;
        info->users[id] = u;
    };
    user("u0", "admin", "ugA", 0, "Owner");
    user("u1", "bob", "ug1", 2, "Bob");
    user("u2", "Alice", "ug-not-cached", 2, "alice");
    user("u3", "carol", "ug1", 2, "Carol");
    info->users["u1"].password = "stored-secret"; // what an editor must never pick up

    // Each group starts with an empty resource record because the lines below write through it.
    // Night resets its own afterwards and is the one group without a record.
    auto group = [&](const char* id, const char* name) -> UserGroup& {
        UserGroup& g = info->userGroups[id];
        g.userGroupID = id;
        g.name = name;
        g.resources = UserGroup::Resource{};
        return g;
    };
    UserGroup& admins = group("ugA", "administrator");
    admins.permission.isAdminGroup = true;
    admins.accessAllResources = true;
    admins.resources->layouts = {"l1"};
    UserGroup& operators = group("ug1", "operators");
    operators.permission.playback = true;
    operators.permission.ptzControl = true;
    operators.permission.mic = true;
    operators.resources->devices["d1"].channels = {"1"};
    group("ug2", "viewers").accessAllResources = true;
    group("ug3", "Night").resources.reset();
    UserGroup& patrol = group("ug4", "patrol");
    patrol.permission.deviceControl = true;
    patrol.permission.exportVideo = true;
    patrol.permission.localRecording = true;
    patrol.permission.audio = true;
    patrol.permission.mic = true;
    patrol.resources->webpages = {"w1"};
    patrol.resources->devices["d1"].channels = {"1", "2"};
    patrol.resources->devices["d2"].channels = {"1"};
    patrol.resources->layouts = {"l1", "l2"};
    group("ug5", "empty").resources->layouts = {"l-gone"};

    AddDevice(*info, "d1", "127.0.0.1", 1, {{"1", "Gate"}, {"2", "Yard"}});
    AddDevice(*info, "d2", "127.0.0.2", 1, {{"1", "Hall"}});
    for (const auto& [id, name] : {std::pair<const char*, const char*>{"l1", "Lobby"}, {"l2", "Dock"}}) {
        Layout layout;
        layout.layoutID = id;
        layout.name = name;
        layout.userName = "u0";
        info->layouts[id] = layout;
    }
    return info;
}

void SendFullInfo() {
    ScriptedBridge::Send(FullInfo());
}

QString Cell(const QAbstractItemModel& model, int row, int column) {
    const QVariant value = model.data(model.index(row, column));
    // QVariant turns a string list into text only when it holds a single entry, so a list cell is
    // joined by hand; otherwise several entries would read as an empty cell.
    return value.type() == QVariant::StringList ? value.toStringList().join('|') : value.toString();
}

QString Column(const QAbstractItemModel& model, int column) {
    QStringList cells;
    for (int row = 0; row < model.rowCount(); ++row) {
        cells << Cell(model, row, column);
    }
    return cells.join(',');
}

// Patrol gives "d1:[1][2];d2:[1];". A device without channels still shows as its name with ":;",
// and an empty channel id as "[]", so neither can be overlooked in a comparison.
std::string DevicesText(const UserGroup::Resource& resource) {
    std::string text;
    for (const auto& [device, entry] : resource.devices) {
        text += device + ":";
        for (const std::string& channel : entry.channels) {
            text += "[" + channel + "]";
        }
        text += ";";
    }
    return text;
}

} // namespace Vantora::Test::UserSetup
