// Users, user groups, resource groups and group mappings.
#include "DatabaseManager.h"

#include "ManagementDatabase.h"

#include "Logging.h"

#include <set>

namespace Vantora::Core {
namespace {

constexpr const char* kPrefix = "[SERVICE_DB] ";

} // namespace

// Answers from memory alone, which works because SaveUserGroup and RemoveUserGroups change
// m_userGroups together with the tables.
bool DatabaseManager::IsExistUserGroup(const std::string& userGroupID) const {
    return m_userGroups.count(userGroupID) != 0;
}

// Taken by value because the lambda may fill in resources before the group is cached; the caller's
// object stays as it was.
ErrorCode DatabaseManager::SaveUserGroup(UserGroup userGroup) {
    return writeThrough(
        "SaveUserGroup is failed. Error={}",
        [&] {
            m_database->userGroupTable.Save(userGroup);
            if (userGroup.resources) {
                // Removing first makes the given set replace the old rows instead of being added
                // to them.
                m_database->userGroupResourceTable.Remove(userGroup.userGroupID);
                m_database->userGroupResourceTable.Add(userGroup.userGroupID, *userGroup.resources);
            } else {
                // No resource set given: the group keeps the resources it has (a new group
                // has none), in the file and in memory alike.
                const auto stored = m_userGroups.find(userGroup.userGroupID);
                // The lookup has to come before the assignment to m_userGroups below, which
                // overwrites the very entry it reads.
                userGroup.resources = stored != m_userGroups.end() && stored->second.resources
                                          ? stored->second.resources
                                          : UserGroup::Resource();
            }
            m_userGroups[userGroup.userGroupID] = userGroup;
        },
        m_userGroups);
}

// Works down from each group to its users, then to their layouts and sequences, and then to the
// items of those, because each step deletes by ids that the step before has collected. The three
// lists are therefore working data for the later steps as well as the report to the caller.
ErrorCode DatabaseManager::RemoveUserGroups(const IdList& ids, IdList& removedUsers, IdList& removedLayouts,
                                            IdList& removedSequences) {
    const ErrorCode result = writeThrough(
        "RemoveUserGroups is failed. Error={}",
        [&] {
            for (const std::string& id : ids) {
                m_database->userGroupTable.Remove(id);
                m_database->userGroupResourceTable.Remove(id);
                m_userGroups.erase(id);

                // Ids are appended to removedUsers, so this index marks where the current group's
                // users start. If the first group gave two users, the second starts at 2 and only
                // its own users are erased from m_users.
                const std::size_t firstUser = removedUsers.size();
                m_database->userTable.RemoveByUserGroupID(id, removedUsers);
                for (std::size_t i = firstUser; i < removedUsers.size(); ++i) {
                    m_users.erase(removedUsers[i]);
                }
                // The whole lists so far: ids of an earlier group find no rows any more.
                for (const std::string& userID : removedUsers) {
                    m_database->layoutTable.RemoveByUserName(userID, removedLayouts);
                }
                for (const std::string& layoutID : removedLayouts) {
                    m_database->layoutItemTable.Remove(layoutID);
                    m_layouts.erase(layoutID);
                }
                for (const std::string& userID : removedUsers) {
                    m_database->sequenceTable.RemoveByUserName(userID, removedSequences);
                }
                for (const std::string& sequenceID : removedSequences) {
                    m_database->sequenceItemTable.Remove(sequenceID);
                    m_sequenceLayouts.erase(sequenceID);
                }
            }
        },
        m_userGroups, m_users, m_layouts, m_sequenceLayouts);
    // After an error the lists may hold ids from steps that ran before it, so they are emptied and
    // report no removal. This also drops entries the caller had put in.
    if (result != NoError) {
        removedUsers.clear();
        removedLayouts.clear();
        removedSequences.clear();
    }
    return result;
}

// m_users is keyed by user id, so finding a login id takes a scan. The comparison is exact,
// including case.
bool DatabaseManager::IsExistUser(const std::string& loginID) const {
    for (const auto& entry : m_users) {
        if (entry.second.loginID == loginID) {
            return true;
        }
    }
    return false;
}

ErrorCode DatabaseManager::SaveUser(const User& user) {
    VLOG_DEBUG(kPrefix, "DatabaseManager::SaveUser={}", user.name);
    return writeThrough(
        "SaveUser is failed. Error={}",
        [&] {
            // The table gets the user with the password still in it; only the copy made for memory
            // is blanked.
            m_database->userTable.Save(user);
            User stored = user;
            stored.password.clear(); // only the hash in the file knows it
            // std::move is only a cast, so stored.userID is still intact when the key is read; the
            // content moves in the assignment afterwards.
            m_users[stored.userID] = std::move(stored);
        },
        m_users);
}

// The user ids are known from the start, so this goes table by table rather than group by group as
// RemoveUserGroups does. An id that is not in m_users is simply ignored by erase.
ErrorCode DatabaseManager::RemoveUsers(const IdList& ids, IdList& removedLayouts, IdList& removedSequences) {
    const ErrorCode result = writeThrough(
        "RemoveUsers is failed. Error={}",
        [&] {
            for (const std::string& id : ids) {
                m_database->userTable.Remove(id);
                m_users.erase(id);
            }
            for (const std::string& id : ids) {
                m_database->layoutTable.RemoveByUserName(id, removedLayouts);
            }
            for (const std::string& layoutID : removedLayouts) {
                m_database->layoutItemTable.Remove(layoutID);
                m_layouts.erase(layoutID);
            }
            for (const std::string& id : ids) {
                m_database->sequenceTable.RemoveByUserName(id, removedSequences);
            }
            for (const std::string& sequenceID : removedSequences) {
                m_database->sequenceItemTable.Remove(sequenceID);
                m_sequenceLayouts.erase(sequenceID);
            }
        },
        m_users, m_layouts, m_sequenceLayouts);
    if (result != NoError) {
        removedLayouts.clear();
        removedSequences.clear();
    }
    return result;
}

ErrorCode DatabaseManager::SaveGroup(const Group& group) {
    VLOG_DEBUG(kPrefix, "SaveGroup() start, id={}, name={}", group.groupID, group.name);
    return writeThrough(
        "SaveGroup is failed. Error={}",
        [&] {
            // The row holds id, name and parent; the items belong to the mapping operations.
            m_database->groupTable.Save(group);
            m_groups[group.groupID] = group;
        },
        m_groups);
}

// Runs in two passes: the first collects the groups to delete, the second deletes them. The
// subtrees are read in full before any row goes, since the child lookup depends on groupTable. Ids
// already in removedGroups on entry count as collected and are deleted too.
ErrorCode DatabaseManager::RemoveGroups(const IdList& ids, IdList& removedGroups,
                                        std::map<std::string, IdList>& removedMappings) {
    VLOG_DEBUG(kPrefix, "RemoveGroups() start");
    return writeThrough(
        "RemoveGroups is failed. Error={}",
        [&] {
            // A group named beside its parent (or twice) is collected once: visited again it
            // would find its mappings gone and report none.
            std::set<std::string> collected(removedGroups.begin(), removedGroups.end());
            for (const std::string& id : ids) {
                IdList subtree;
                m_database->groupTable.GetChildrenByBottomUpOrder(id, subtree);
                // The group itself goes after its descendants. For ids {P, C} with C the only
                // child of P, the turn of P collects C and P, and the turn of C adds nothing.
                subtree.push_back(id);
                for (std::string& groupID : subtree) {
                    if (collected.insert(groupID).second) {
                        // insert has copied the string, because groupID is an lvalue, so it can be
                        // moved from here.
                        removedGroups.push_back(std::move(groupID));
                    }
                }
            }
            for (const std::string& id : removedGroups) {
                m_database->groupTable.Remove(id);
                m_groups.erase(id);
                std::vector<Group::MappingItem> items;
                // Has to be read before RemoveAll below, or the item ids to report would be lost.
                m_database->groupMappingTable.Get(id, items);
                // operator[] creates the entry, so a group without mappings is reported with an
                // empty list.
                IdList& itemIDs = removedMappings[id];
                itemIDs.clear();
                for (const Group::MappingItem& item : items) {
                    itemIDs.push_back(item.id);
                }
                m_database->groupMappingTable.RemoveAll(id);
            }
            // The index must not keep pointing into removed groups.
            reloadGroupMappings();
        },
        m_groups, m_groupMappings);
}

// The group must be known in memory. The check runs before writeThrough, so an unknown id returns
// InvalidRequest without touching a table.
ErrorCode DatabaseManager::AddGroupMapping(const std::string& groupID, const std::vector<Group::MappingItem>& items) {
    if (m_groups.count(groupID) == 0) {
        return InvalidRequest;
    }
    VLOG_DEBUG(kPrefix, "AddGroupMapping() start, id={}", groupID);
    return writeThrough(
        "AddGroupMapping is failed. Error={}",
        [&] {
            for (const Group::MappingItem& item : items) {
                m_database->groupMappingTable.Add(groupID, item.id, item.mappingType);
            }
            reloadGroupMappings();
        },
        m_groups, m_groupMappings);
}

// Has the same precondition as AddGroupMapping. The log texts say DeleteGroupMapping, which is the
// name to search for in a log.
ErrorCode DatabaseManager::RemoveGroupMapping(const std::string& groupID, const IdList& itemIDs) {
    if (m_groups.count(groupID) == 0) {
        return InvalidRequest;
    }
    VLOG_DEBUG(kPrefix, "DeleteGroupMapping() start, id={}", groupID);
    return writeThrough(
        "DeleteGroupMapping is failed. Error={}",
        [&] {
            for (const std::string& itemID : itemIDs) {
                m_database->groupMappingTable.Remove(groupID, itemID);
            }
            reloadGroupMappings();
        },
        m_groups, m_groupMappings);
}

// Both groups must exist before anything is written, so that no mapping moves to an id without a
// group. The items are updated one at a time, but inside a single writeThrough call.
ErrorCode DatabaseManager::UpdateGroupMapping(const std::string& fromGroupID, const std::string& toGroupID,
                                              const IdList& itemIDs) {
    if (m_groups.count(fromGroupID) == 0 || m_groups.count(toGroupID) == 0) {
        return InvalidRequest;
    }
    VLOG_DEBUG(kPrefix, "UpdateGroupMapping() start, from={}, to={}", fromGroupID, toGroupID);
    return writeThrough(
        "UpdateGroupMapping is failed. Error={}",
        [&] {
            for (const std::string& itemID : itemIDs) {
                m_database->groupMappingTable.Update(fromGroupID, toGroupID, itemID);
            }
            reloadGroupMappings();
        },
        m_groups, m_groupMappings);
}

} // namespace Vantora::Core
