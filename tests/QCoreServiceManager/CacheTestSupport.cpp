/*
 * Builds a fixed set of users, groups, layouts, webpages and devices as one FullInfoEvent, and
 * turns a cache's content into text that tests can compare. Snapshot() makes a new event on each
 * call, so a test may change its copy. Describe() asks the cache through its getters and writes
 * one string per aspect. The expected strings in the tests depend on both, on the ids and names
 * set here and on the punctuation written below.
 */
#include "CacheTestSupport.h"

#include <sstream>

namespace Vantora::Test {

using namespace Vantora::Core;

namespace {

// Items are keyed by their own id, so an id given twice keeps the later type. The type is a plain
// int to allow numbers such as the 7 of item odd, which the resource queries leave out.
Group group(const std::string& id, const std::string& parent, std::vector<std::pair<std::string, int>> items) {
    Group g;
    g.groupID = id;
    g.name = "group " + id;
    g.parentGroupID = parent;
    for (const auto& [itemID, type] : items) {
        g.mappingItems[itemID] = Group::MappingItem{itemID, static_cast<Group::MappingType>(type)};
    }
    return g;
}

Device::Device::Channel channel(const std::string& deviceID, const std::string& channelID, const std::string& name) {
    Device::Device::Channel c;
    c.deviceID = deviceID;
    c.channelID = channelID;
    c.name = name;
    return c;
}

// One digit per flag in the order listed: a role with only playback reads 1000000. Another flag in
// the list would lengthen every expected login text.
std::string bits(const UserGroup::Permission& p) {
    std::string text;
    for (bool b : {p.playback, p.exportVideo, p.ptzControl, p.deviceControl, p.localRecording, p.audio, p.mic}) {
        text += b ? '1' : '0';
    }
    return text;
}

} // namespace

std::shared_ptr<FullInfoEvent> Snapshot() {
    auto info = std::make_shared<FullInfoEvent>();
    UserGroup admins;
    admins.userGroupID = "ga";
    admins.name = "Administrators";
    // Filled by position, so a change to the fields of Permission has to be matched here.
    admins.permission = {true, true, true, true, true, true, true, true};
    UserGroup viewers;
    viewers.userGroupID = "gv";
    viewers.name = "Viewers";
    viewers.permission.playback = true;
    info->userGroups = {{"ga", admins}, {"gv", viewers}};
    // The second value is the login name and the fourth the group id. Tests log in as admin, not
    // as u1.
    info->users["u1"] = User{"u1", "admin", "", "ga", "Admin", 0, ""};
    info->users["u2"] = User{"u2", "viewer", "", "gv", "Viewer", 2, ""};

    // Item odd belongs to A but has no entry in channelGroupMappings below, so the two views of
    // the groups differ in this one item.
    info->groups["A"] = group("A", kRoot, {{"d1_1", Group::CameraChannel}, {"odd", 7}});
    info->groups["A1"] = group("A1", "A", {{"w1", Group::WebpageItem}});
    info->groups["A1a"] = group("A1a", "A1", {{"d1_2", Group::CameraChannel}});
    info->groups["B"] = group("B", kRoot, {{"d1_3", Group::CameraChannel}});
    // The same placement seen from the item: d1_2 points to A1a here and is listed in that group
    // above. Move an item in both places.
    info->channelGroupMappings = {{"d1_1", "A"}, {"w1", "A1"}, {"d1_2", "A1a"}, {"d1_3", "B"}};

    Layout mine;
    mine.layoutID = "l1";
    mine.userName = "admin";
    mine.name = "Mine";
    Layout theirs;
    theirs.layoutID = "l2";
    theirs.userName = "viewer";
    theirs.name = "Theirs";
    info->layouts = {{"l1", mine}, {"l2", theirs}};
    Webpage web;
    web.webpageID = "w1";
    web.name = "Web";
    info->webpages["w1"] = web;

    Device::Device d1;
    d1.deviceID = "d1";
    d1.name = "Recorder";
    d1.macAddress = "00:11:22:aa:bb:cc";
    d1.connectInfo.host = "10.0.0.5";
    d1.connectInfo.port = 8080;
    // Differs from port, so a lookup by host can show that it matches 8080 and not 8443.
    d1.connectInfo.sslPort = 8443;
    d1.deviceCapabilities.dynamicEventNames = {"Custom.Zeta", "Custom.Shared"};
    for (const char* id : {"1", "2", "3"}) {
        d1.channels[id] = channel("d1", id, std::string("Cam") + id);
    }
    Device::Device d2;
    d2.deviceID = "d2";
    d2.name = "Camera";
    d2.macAddress = "00:11:22:dd:ee:ff";
    // d1 reports this name too, which lets a test check that the combined list holds it once.
    d2.deviceCapabilities.dynamicEventNames = {"Custom.Shared"};
    info->devices = {{"d1", d1}, {"d2", d2}};

    Device::DeviceStatus status;
    status.deviceID = "d1";
    status.status = Device::Connected;
    // Channel 2 alone has status 0. No status carries a channel record, so Describe() adds no name
    // to a status until an event brings one.
    for (const auto& [id, value] : std::map<std::string, int>{{"1", 2}, {"2", 0}, {"3", 2}}) {
        status.channelStatuses[id] = Device::ChannelStatus{"d1", id, value, std::nullopt};
    }
    info->devicesStatus["d1"] = status;
    return info;
}

std::map<std::string, std::string> Describe(QCoreServiceDatabase& db) {
    std::map<std::string, std::ostringstream> out;
    for (const auto& [id, user] : db.GetUsers()) {
        out["users"] << id << ":" << user.loginID << "/" << user.userGroupID << " ";
    }
    // With nobody logged in the ids print empty, which gives //1, two spaces and seven zeros.
    User login;
    UserGroup loginGroup;
    db.GetLoginUser(login);
    db.GetLoginUserGroup(loginGroup);
    out["login"] << login.loginID << "/" << login.userGroupID << "/" << login.userType << " " << loginGroup.userGroupID
                 << " " << bits(db.GetLoginUserPermission());
    for (const auto& [id, g] : db.GetGroups()) {
        out["groups"] << id << "<" << g.parentGroupID << ">[";
        for (const auto& [item, mapping] : g.mappingItems) {
            out["groups"] << item << ",";
        }
        out["groups"] << "] ";
    }
    for (const auto& [id, relation] : db.GetGroupRelations()) {
        out["relations"] << relation.groupID << "<" << relation.parentGroupID << ">{";
        for (const auto& sub : relation.subGroups) {
            out["relations"] << sub << ",";
        }
        out["relations"] << "} ";
    }
    for (const auto& [item, groupID] : db.GetChannelGroupMappings()) {
        out["mappings"] << item << ">" << groupID << " ";
    }
    for (const auto& [id, device] : db.GetDevices()) {
        out["devices"] << id << "(" << device.name << "){";
        for (const auto& [channelID, c] : device.channels) {
            out["devices"] << channelID << ":" << c.name << ",";
        }
        out["devices"] << "} ";
    }
    for (const auto& [id, status] : db.GetDevicesStatus()) {
        out["statuses"] << id << "=" << status.status << "{";
        for (const auto& [channelID, c] : status.channelStatuses) {
            // Channel 2 with status 2 reads 2:2, or 2:2+Fresh when the status carries a channel
            // record named Fresh.
            out["statuses"] << channelID << ":" << c.status << (c.channel ? "+" + c.channel->name : "") << ",";
        }
        out["statuses"] << "} ";
    }
    for (const auto& [id, layout] : db.GetLayouts()) {
        out["layouts"] << id << ":" << layout.userName << ":" << layout.name << " ";
    }
    for (const auto& [id, webpage] : db.GetWebpages()) {
        out["webpages"] << id << ":" << webpage.name << " ";
    }
    std::map<std::string, std::string> text;
    // The fixed list gives each aspect an entry, if only an empty text. A comparison then notices
    // an aspect that has become empty, and at() finds each of these names even on a new cache.
    for (const char* aspect :
         {"users", "login", "groups", "relations", "mappings", "devices", "statuses", "layouts", "webpages"}) {
        text[aspect] = out[aspect].str();
    }
    return text;
}

} // namespace Vantora::Test
