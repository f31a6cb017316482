#include "DataModelTestSupport.h"

#include "StorageTestSupport.h"

#include "PeerProcess.h"

#include <QDir>
#include <QStandardPaths>

#include <sstream>

namespace Vantora::Test {

using namespace Vantora::Core;

namespace {

template <class List>
std::string Join(const List& list) {
    std::string text;
    for (const auto& item : list) {
        text += (text.empty() ? "" : ",") + std::string(item);
    }
    return text;
}

void WriteResource(std::ostringstream& out, const std::optional<UserGroup::Resource>& resource) {
    if (!resource) {
        out << " resources=absent";
        return;
    }
    out << " devices=";
    for (const auto& [deviceID, device] : resource->devices) {
        out << deviceID << "{" << Join(device.channels) << "}";
    }
    out << " webpages=" << Join(resource->webpages) << " layouts=" << Join(resource->layouts);
}

} // namespace

std::string ModelText(const DatabaseManager& manager) {
    std::ostringstream out;
    for (const auto& [id, user] : manager.Users()) {
        out << "user " << id << " " << user.userID << " " << user.loginID << " pw=" << user.password << " "
            << user.userGroupID << " " << user.name << " " << user.userType << " " << user.description << "\n";
    }
    for (const auto& [id, group] : manager.UserGroups()) {
        const auto& p = group.permission;
        out << "usergroup " << id << " " << group.userGroupID << " " << group.name << " " << p.isAdminGroup
            << p.playback << p.exportVideo << p.ptzControl << p.deviceControl << p.localRecording << p.audio << p.mic
            << group.accessAllResources;
        WriteResource(out, group.resources);
        out << "\n";
    }
    for (const auto& [id, group] : manager.Groups()) {
        out << "group " << id << " " << group.groupID << " " << group.name << " " << group.parentGroupID << " items=";
        for (const auto& [itemID, item] : group.mappingItems) {
            out << itemID << ":" << item.id << ":" << item.mappingType << ",";
        }
        out << "\n";
    }
    for (const auto& [itemID, groupID] : manager.GroupMappings()) {
        out << "mapping " << itemID << " -> " << groupID << "\n";
    }
    for (const auto& [id, layout] : manager.Layouts()) {
        out << "layout " << id << " " << layout.layoutID << " " << layout.userName << " " << layout.name << " "
            << layout.isLocked << " " << layout.cellWidth << "x" << layout.cellHeight << "+" << layout.cellSpacing
            << " " << layout.fillMode << " " << layout.profile << " tiles=";
        for (const LayoutItem& item : layout.layoutItems) {
            out << item.itemID << ":" << item.itemType << ":" << item.deviceID << "/" << item.channelID << "/"
                << item.webpageID << "@" << item.column << "," << item.row << ";";
        }
        out << "\n";
    }
    for (const auto& [id, sequence] : manager.SequenceLayouts()) {
        out << "sequence " << id << " " << sequence.sequenceLayoutID << " " << sequence.userName << " "
            << sequence.name << " " << sequence.settingsManual << " steps=";
        for (const SequenceLayoutItem& item : sequence.sequenceLayoutItems) {
            out << item.itemID << ":" << item.layoutID << ":" << item.delayMs << ":" << item.order << ";";
        }
        out << "\n";
    }
    for (const auto& [id, page] : manager.Webpages()) {
        out << "webpage " << id << " " << page.webpageID << " " << page.name << " " << page.url << " " << page.useAuth
            << " " << page.userName << " " << page.password << "\n";
    }
    for (const auto& [id, mark] : manager.Bookmarks()) {
        out << "bookmark " << id << " " << mark.bookmarkID << " " << mark.deviceID << "/" << mark.channelID << " "
            << mark.name << " " << mark.description << " " << mark.tag << " " << mark.startTime << "-" << mark.endTime
            << " " << mark.overlappedID << " image=" << mark.image.size() << "\n";
    }
    for (const auto& [id, rule] : manager.EventRules()) {
        out << "rule " << id << " " << rule.eventRuleID << " " << rule.name << " " << rule.isEnabled << " "
            << rule.scheduleID << " " << rule.waitingTime << " events=";
        for (const auto& event : rule.events) {
            out << event.type << ":" << event.isAllItem << ":" << event.items.size() << ";";
        }
        out << " alert=" << rule.alertAlarmAction.useAction << ":" << rule.alertAlarmAction.intervalSeconds
            << " output=" << rule.alarmOutputAction.useAction << ":" << rule.alarmOutputAction.intervalSeconds << "\n";
    }
    for (const auto& [id, schedule] : manager.EventSchedules()) {
        out << "schedule " << id << " " << schedule.scheduleID << " " << schedule.name << " ";
        for (bool hour : schedule.schedule) {
            out << (hour ? '1' : '0');
        }
        out << "\n";
    }
    for (const auto& [id, device] : manager.Devices()) {
        const auto& info = device.connectInfo;
        out << "device " << id << " " << device.deviceID << " " << info.host << ":" << info.port << " " << info.isSSL
            << " " << info.user << " " << info.password << " " << info.use << " " << info.connectionType << " "
            << info.productP2PID << " " << device.model << " " << device.macAddress << " " << device.name << " "
            << device.deviceType << " channels=";
        for (const auto& [channelID, channel] : device.channels) {
            out << channelID << ":" << channel.deviceID << "/" << channel.channelID << ":" << channel.name << ":"
                << channel.use << ":" << channel.highProfile << ":" << channel.lowProfile << ":"
                << channel.fisheyeDewarpEnable << channel.ptzEnable << channel.fisheyeLensLocation << ";";
        }
        out << "\n";
    }
    for (const auto& [id, status] : manager.DeviceStatuses()) {
        out << "status " << id << " " << status.deviceID << " " << status.status << " channels=";
        for (const auto& [channelID, channel] : status.channelStatuses) {
            out << channelID << ":" << channel.deviceID << "/" << channel.channelID << ":" << channel.status << ":"
                << channel.channel.has_value() << ";";
        }
        out << "\n";
    }
    for (const auto& [id, info] : manager.GetDeviceProfile()) {
        out << "profiles " << id << " " << info.deviceID << " ";
        for (const auto& [channelID, profiles] : info.profiles) {
            for (const auto& [key, profile] : profiles) {
                out << channelID << "/" << key << "=" << profile.profileID << ";";
            }
        }
        out << "\n";
    }
    const auto& service = manager.ServiceInformation();
    out << "service " << service.serviceID << " " << service.version << " " << service.type << " "
        << service.osPlatform << " " << service.osVersion << "\n";
    const auto& cloud = manager.CloudInformation();
    out << "cloud " << cloud.cloudID << " " << cloud.userName << " " << cloud.password << "\n";
    for (const auto& [key, value] : manager.ServiceSettings()) {
        out << "setting " << key << "=" << value << "\n";
    }
    out << "retention " << manager.LogRetentionTimeMsec() << "\n";
    return out.str();
}

std::string StoredPart(const std::string& modelText) {
    std::istringstream in(modelText);
    std::string line;
    std::string out;
    while (std::getline(in, line)) {
        if (line.rfind("status ", 0) != 0 && line.rfind("profiles ", 0) != 0) {
            out += line + "\n";
        }
    }
    return out;
}

std::string StoredModelText(const DatabaseManager& manager) {
    return StoredPart(ModelText(manager));
}

void DataModelTest::SetUp() {
    VANTORA_REQUIRE_PROGRAM("sqlite3", "sqlite3");
    m_dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    ASSERT_FALSE(m_dataFolder.isEmpty());
    QDir(m_dataFolder).removeRecursively();
}

void DataModelTest::TearDown() {
    if (m_manager) {
        m_manager->Close();
        m_manager.reset();
    }
    QDir(m_dataFolder).removeRecursively();
}

void DataModelTest::OpenManager() {
    m_manager = std::make_shared<DatabaseManager>(kStorageKey);
    ASSERT_TRUE(m_manager->Open());
}

void DataModelTest::Reopen() {
    m_manager->Close();
    m_manager.reset();
    OpenManager();
}

std::string DataModelTest::Dump() const {
    return Sqlite(ManagementFile(), QStringLiteral(".dump"));
}

std::string DataModelTest::Query(const std::string& sql) const {
    return Sqlite(ManagementFile(), QString::fromStdString(sql));
}

namespace {

LayoutItem CameraTile(const std::string& id, const std::string& device, const std::string& channel, int column) {
    LayoutItem tile;
    tile.itemID = id;
    tile.itemType = 0;
    tile.deviceID = device;
    tile.channelID = channel;
    tile.column = column;
    return tile;
}

LayoutItem WebpageTile(const std::string& id, const std::string& page, int column) {
    LayoutItem tile;
    tile.itemID = id;
    tile.itemType = 1;
    tile.webpageID = page;
    tile.column = column;
    return tile;
}

Device::Device MakeDevice(const std::string& id, const std::string& mac, int channels) {
    Device::Device device;
    device.deviceID = id;
    device.connectInfo.host = "127.0.0.1";
    device.connectInfo.port = 8080;
    device.connectInfo.user = "admin";
    device.connectInfo.password = "device-secret-" + id;
    device.model = "MQS-NVR16";
    device.macAddress = mac;
    device.name = "Recorder " + id;
    device.deviceType = Device::Recorder;
    for (int i = 1; i <= channels; ++i) {
        Device::Device::Channel channel;
        channel.deviceID = id;
        channel.channelID = std::to_string(i);
        channel.name = id + "-" + channel.channelID;
        channel.highProfile = "1";
        channel.lowProfile = "2";
        device.channels.emplace(channel.channelID, channel);
    }
    return device;
}

Bookmark MakeBookmark(const std::string& id, const std::string& device, const std::string& channel) {
    Bookmark mark;
    mark.bookmarkID = id;
    mark.deviceID = device;
    mark.channelID = channel;
    mark.name = "mark " + id;
    mark.startTime = 1000;
    mark.endTime = 2000;
    mark.image = {1, 2, 3};
    return mark;
}

} // namespace

void DataModelTest::Seed() {
    OpenManager();
    m_manager->Close();
    m_manager.reset();
    Query("INSERT INTO T_USER VALUES('u1','alice',X'00','ug1','Alice',1,''),('u2','bob',X'00','ug2','Bob',2,'');"
          "INSERT INTO T_SERVICE VALUES('svc-1',0,'v0.9.0_20210501','Debian_x86_64','6.1')");
    OpenManager();
    DatabaseManager& dm = *m_manager;

    ASSERT_EQ(dm.SaveDevice(MakeDevice("d1", "00:11:22:33:44:01", 3)), NoError);
    ASSERT_EQ(dm.SaveDevice(MakeDevice("d2", "00:11:22:33:44:02", 1)), NoError);

    UserGroup operators{"ug1", "operators", {}, false, UserGroup::Resource{}};
    operators.permission.playback = true;
    operators.resources->devices["d1"].channels = {"1", "2"};
    operators.resources->devices["d2"].channels = {"1"};
    operators.resources->webpages = {"w1"};
    operators.resources->layouts = {"l1", "l2"};
    ASSERT_EQ(dm.SaveUserGroup(operators), NoError);
    UserGroup viewers{"ug2", "viewers", {}, false, UserGroup::Resource{}};
    viewers.resources->devices["d1"].channels = {"1"};
    viewers.resources->webpages = {"w1", "w2"};
    viewers.resources->layouts = {"l1"};
    ASSERT_EQ(dm.SaveUserGroup(viewers), NoError);

    const std::string root = "00000000-0000-0000-0000-000000000000";
    ASSERT_EQ(dm.SaveGroup(Group{"g1", "site", root, {}}), NoError);
    ASSERT_EQ(dm.SaveGroup(Group{"g2", "floor", "g1", {}}), NoError);
    ASSERT_EQ(dm.SaveGroup(Group{"g3", "room", "g2", {}}), NoError);
    ASSERT_EQ(dm.SaveGroup(Group{"g4", "pages", root, {}}), NoError);
    ASSERT_EQ(dm.AddGroupMapping("g1", {{"d1_1", Group::CameraChannel}, {"d1_2", Group::CameraChannel}}), NoError);
    ASSERT_EQ(dm.AddGroupMapping("g2", {{"w1", Group::WebpageItem}}), NoError);
    ASSERT_EQ(dm.AddGroupMapping("g3", {{"d2_1", Group::CameraChannel}}), NoError);
    ASSERT_EQ(dm.AddGroupMapping("g4", {{"w2", Group::WebpageItem}}), NoError);

    Webpage first{"w1", "manual", "https://127.0.0.1/manual", false, "", ""};
    Webpage second{"w2", "status", "https://127.0.0.1/status", true, "viewer", "page-secret"};
    ASSERT_EQ(dm.SaveWebpage(first), NoError);
    ASSERT_EQ(dm.SaveWebpage(second), NoError);

    Layout l1;
    l1.layoutID = "l1";
    l1.userName = "u1";
    l1.name = "main";
    l1.layoutItems = {CameraTile("t1", "d1", "1", 0), WebpageTile("t2", "w1", 1), CameraTile("t3", "d2", "1", 2)};
    Layout l2;
    l2.layoutID = "l2";
    l2.userName = "u2";
    l2.name = "second";
    l2.layoutItems = {CameraTile("t4", "d1", "2", 0), WebpageTile("t5", "w2", 1)};
    Layout l3;
    l3.layoutID = "l3";
    l3.userName = "u1";
    l3.name = "empty";
    ASSERT_EQ(dm.SaveLayout(l1), NoError);
    ASSERT_EQ(dm.SaveLayout(l2), NoError);
    ASSERT_EQ(dm.SaveLayout(l3), NoError);

    SequenceLayout s1{"s1", "u1", "tour", false, {{"s1-1", "l1", 5000, 0}, {"s1-2", "l2", 5000, 1}}};
    SequenceLayout s2{"s2", "u2", "watch", true, {{"s2-1", "l1", 3000, 0}}};
    ASSERT_EQ(dm.SaveSequenceLayout(s1), NoError);
    ASSERT_EQ(dm.SaveSequenceLayout(s2), NoError);

    ASSERT_EQ(dm.SaveBookmark(MakeBookmark("b1", "d1", "1")), NoError);
    ASSERT_EQ(dm.SaveBookmark(MakeBookmark("b2", "d1", "2")), NoError);
    ASSERT_EQ(dm.SaveBookmark(MakeBookmark("b3", "d2", "1")), NoError);
    ASSERT_EQ(dm.SaveBookmark(MakeBookmark("b4", "d1", "1")), NoError);

    EventRule rule;
    rule.eventRuleID = "r1";
    rule.name = "motion";
    rule.isEnabled = true;
    rule.waitingTime = 10;
    rule.events.push_back({"MotionDetection", true, {}});
    ASSERT_EQ(dm.SaveEventRule(rule), NoError);
    EventSchedule nights;
    nights.scheduleID = "sc1";
    nights.name = "nights";
    nights.schedule[0] = nights.schedule[23] = true;
    ASSERT_EQ(dm.SaveEventSchedule(nights), NoError);

    GetCloudInformationResponse cloud;
    cloud.cloudID = "cloud-1";
    cloud.userName = "site@example.invalid";
    cloud.password = "cloud-secret";
    ASSERT_EQ(dm.SaveCloudInformation(cloud), NoError);

    Device::DeviceStatus status;
    status.deviceID = "d1";
    status.status = Device::Connected;
    for (const char* channel : {"1", "2", "3"}) {
        status.channelStatuses[channel] = Device::ChannelStatus{"d1", channel, 2, std::nullopt};
    }
    dm.SaveDeviceStatus(status);
    Device::DeviceProfileInfo profiles;
    profiles.deviceID = "d1";
    profiles.profiles["1"]["1"].profileID = "11";
    profiles.profiles["1"]["2"].profileID = "12";
    dm.SaveDeviceProfileInfo(profiles);
}

} // namespace Vantora::Test
