/*
 * Declares a mutex-guarded cache of service records, each kind in a map keyed by id. Update feeds
 * the private writers, while the public readers hand out copies, so a result stays valid but may
 * be outdated once the lock is released. The group tree and the login user with its group are
 * derived from the other maps on a full snapshot. Each call locks anew, so a caller that combines
 * several reads may see different states between them.
 */
#pragma once

#include "OpenLayoutItem.h"

#include "DeviceRecords.h"
#include "ManagementRecords.h"
#include "ServiceRecords.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace Vantora::Core {
// A forward declaration is enough, because the class is only taken by reference here.
class FullInfoEvent;
}

// The user interface's copy of the service data the logged-in user may see. Only the
// bridge writes it, from the service's event stream (Update, on a service thread), before
// the event reaches any receiver; readers on the GUI thread copy their answers out under
// the mutex, so none sees an update half done.
class QCoreServiceDatabase : public QObject {
    Q_OBJECT
public:
    // One node of the group tree, linked by ids instead of pointers so that a copy handed out by
    // GetGroupRelations stands on its own. A node may exist for a parent id that has no record in
    // m_groups.
    struct GroupRelation {
        std::string groupID;
        std::string parentGroupID;
        // Direct children only; deeper levels are reached through their own nodes.
        std::set<std::string> subGroups;
    };

    // AllResourcesInGroup inserts into these sets without clearing them, so one object can collect
    // several groups.
    struct GroupResource {
        std::set<std::string> channels; // device id "_" channel id
        std::set<std::string> webpages;
    };

    explicit QCoreServiceDatabase(QObject* parent);
    ~QCoreServiceDatabase() override;

    // ---- written by the bridge ---------------------------------------------------------
    void SetLoginUserID(std::string& loginId);
    // Does nothing on a null event or an event type it has no case for.
    void Update(const std::shared_ptr<Vantora::EventBase>& event);

    // ---- copies of whole maps ------------------------------------------------------------
    std::map<std::string, Vantora::Core::UserGroup> GetUserGroups();
    std::map<std::string, Vantora::Core::User> GetUsers();
    std::map<std::string, Vantora::Core::Group> GetGroups();
    std::map<std::string, std::string> GetChannelGroupMappings();
    std::map<std::string, Vantora::Core::Layout> GetLayouts();
    std::map<std::string, Vantora::Core::SequenceLayout> GetSequenceLayouts();
    std::map<std::string, Vantora::Core::Webpage> GetWebpages();
    std::map<std::string, Vantora::Core::Bookmark> GetBookmarks();
    std::map<std::string, Vantora::Core::EventRule> GetEventRules();
    std::map<std::string, Vantora::Core::EventSchedule> GetEventSchedules();
    std::map<std::string, Vantora::Device::Device> GetDevices();
    std::map<std::string, Vantora::Device::DeviceStatus> GetDevicesStatus();
    std::map<std::string, GroupRelation> GetGroupRelations();

    // ---- single records: true and a copy, or false and the out-parameter untouched -------
    bool FindUserRole(const std::string& userGroupID, Vantora::Core::UserGroup& userGroup);
    bool FindUser(const std::string& userID, Vantora::Core::User& user);
    bool FindGroup(const std::string& groupID, Vantora::Core::Group& group);
    bool FindLayout(const std::string& layoutID, Vantora::Core::Layout& layout);
    bool FindSequenceLayout(const std::string& id, Vantora::Core::SequenceLayout& sequenceLayout);
    bool FindWebpage(const std::string& id, Vantora::Core::Webpage& webpage);
    bool FindBookmark(const std::string& id, Vantora::Core::Bookmark& bookmark);
    bool FindEventRule(const std::string& id, Vantora::Core::EventRule& eventRule);
    bool FindEventSchedule(const std::string& id, Vantora::Core::EventSchedule& eventSchedule);
    bool FindDevice(const std::string& deviceID, Vantora::Device::Device& device);
    bool FindDeviceStatus(const std::string& deviceID, Vantora::Device::DeviceStatus& status);
    // Needs both the device's status entry and the channel's entry in it; either one missing gives
    // false.
    bool FindChannelStatus(const std::string& deviceID, const std::string& channelID,
                           Vantora::Device::ChannelStatus& status);
    bool FindChannel(const std::string& deviceID, const std::string& channelID,
                     Vantora::Device::Device::Channel& channel);

    // ---- the logged-in user ----------------------------------------------------------------
    void GetLoginUser(Vantora::Core::User& user);
    void GetLoginUserGroup(Vantora::Core::UserGroup& userGroup);
    // The permission of the group found by the last full snapshot, or that of a default UserGroup
    // when no user matched.
    Vantora::Core::UserGroup::Permission GetLoginUserPermission();

    // ---- questions over the whole cache ----------------------------------------------------
    // Adds the channels and web pages filed under the group and all its sub-groups.
    void AllResourcesInGroup(const QString& groupID, GroupResource& resource);
    // Looks up each item by its itemTypeId and leaves the name as it was when no record matches or
    // the type has no lookup.
    void FillResourceNameFromOpenLayoutItems(QList<OpenLayoutItem>& items);
    // True when the layout is cached and belongs to another login id.
    bool IsSharedLayout(QString& layoutID);
    bool IsSharedLayout(std::string layoutID);
    // Event group names from EventTypeGroups, followed by the names the cached devices report.
    QStringList GetTotalEventList();
    QSet<QString> GetDynamicEventList();
    bool ContainsDeviceByMacAddress(const std::string& mac);
    bool ContainsDeviceByIp(const std::string& host, int port);

private:
    void SetFullInfo(const Vantora::Core::FullInfoEvent& event);
    void SaveGroup(const Vantora::Core::Group& group);
    void RemoveGroups(const std::vector<std::string>& groupIDs);
    // Also runs with m_mutex held, because RemoveGroups calls it while holding the lock.
    void cleanupSubGroupRelation(std::set<std::string>& subGroups);
    void AddGroupMapping(const std::string& groupID, const std::vector<Vantora::Core::Group::MappingItem>& items);
    void RemoveGroupMapping(const std::string& groupID, const std::vector<std::string>& itemIDs);
    void UpdateGroupMapping(const std::string& fromGroupID, const std::string& toGroupID,
                            const std::vector<std::string>& itemIDs);
    void SaveLayouts(const std::map<std::string, Vantora::Core::Layout>& layouts);
    void SaveChannels(const std::vector<Vantora::Device::Device::Channel>& channels);
    void UpdateDevices(const std::vector<Vantora::Device::Device>& devices);
    void UpdateDeviceStatus(const std::string& deviceID, const Vantora::Device::DeviceStatus& status,
                            const std::optional<Vantora::Device::Device>& device);
    void UpdateChannelsStatus(const std::string& deviceID,
                              const std::map<std::string, Vantora::Device::ChannelStatus>& statuses);

    // With m_mutex held.
    void fileUnderParent(const std::string& groupID, const std::string& parentGroupID);
    void dumpRelations(const char* start, const char* line, const char* end) const;
    // Leaves locking to GetTotalEventList and GetDynamicEventList, which already hold the mutex
    // when they call it.
    QSet<QString> dynamicEventsLocked() const;

    // Guards every member below. It is not recursive, so a method that holds it must not call
    // another that locks.
    std::mutex m_mutex;
    std::map<std::string, Vantora::Core::UserGroup> m_userGroups;
    std::map<std::string, Vantora::Core::User> m_users;
    std::map<std::string, Vantora::Core::Group> m_groups;
    // Item id to group id: the reverse of each group's mappingItems, updated by the mapping
    // methods.
    std::map<std::string, std::string> m_channelGroupMappings;
    std::map<std::string, Vantora::Core::Layout> m_layouts;
    std::map<std::string, Vantora::Core::SequenceLayout> m_sequenceLayouts;
    std::map<std::string, Vantora::Core::Webpage> m_webpages;
    std::map<std::string, Vantora::Core::Bookmark> m_bookmarks;
    std::map<std::string, Vantora::Core::EventRule> m_eventRules;
    std::map<std::string, Vantora::Core::EventSchedule> m_eventSchedules;
    std::map<std::string, Vantora::Device::Device> m_devices;
    std::map<std::string, Vantora::Device::DeviceStatus> m_devicesStatus;
    // Built by SetFullInfo from the parentGroupID of each group, then adjusted by SaveGroup and
    // RemoveGroups.
    std::map<std::string, GroupRelation> m_groupRelations;
    // A copy of the entry in m_users whose loginID equals m_loginUserID, taken by SetFullInfo.
    Vantora::Core::User m_loginUser;
    Vantora::Core::UserGroup m_loginUserGroup;
    std::string m_loginUserID;
};
