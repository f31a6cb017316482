// Layouts, sequence layouts, webpages, bookmarks, event rules and schedules.
#include "DatabaseManager.h"

#include "ManagementDatabase.h"

#include "Logging.h"

namespace Vantora::Core {
namespace {

constexpr const char* kPrefix = "[SERVICE_DB] ";

} // namespace

// Saves a layout with its complete set of tiles: the tiles passed in replace the earlier ones and
// are not merged with them.
ErrorCode DatabaseManager::SaveLayout(const Layout& layout) {
    VLOG_DEBUG(kPrefix, "SaveLayout() start, id={}, itemsCount={}", layout.layoutID, layout.layoutItems.size());
    return writeThrough(
        "SaveLayout is failed. Error={}",
        [&] {
            // Tiles are added row by row, so the old rows must go first. A layout that shrinks
            // from 4 tiles to 3 would otherwise have 7 rows and show the old tiles after a reload.
            if (m_layouts.count(layout.layoutID) != 0) {
                m_database->layoutItemTable.Remove(layout.layoutID);
            }
            m_database->layoutTable.Save(layout);
            for (const LayoutItem& item : layout.layoutItems) {
                m_database->layoutItemTable.Add(layout.layoutID, item);
            }
            m_layouts[layout.layoutID] = layout;
        },
        m_layouts);
}

// Counterpart of reloadUserGroupDevices for layout tiles, used when channels, devices or webpages
// disappear. The tile rows must already be deleted, and the caller's writeThrough must list
// m_layouts.
void DatabaseManager::reloadLayoutItems(const std::set<std::string>& layoutIDs,
                                        std::map<std::string, Layout>& changedLayouts) {
    for (const std::string& layoutID : layoutIDs) {
        auto layout = m_layouts.find(layoutID);
        if (layout == m_layouts.end()) {
            continue; // tiles without a layout row: nothing in memory shows them
        }
        layout->second.layoutItems.clear();
        m_database->layoutItemTable.Get(layoutID, layout->second.layoutItems);
        // Copied after the refill, so the caller gets the layout with its remaining tiles, which
        // may be none; the layout itself stays.
        changedLayouts.emplace(layoutID, layout->second);
    }
}

// Deletes the layouts and then repairs what pointed at them: user group grants and sequence steps.
// Groups and sequences survive with shorter lists and are returned so that the caller can pass on
// their new state.
ErrorCode DatabaseManager::RemoveLayouts(const IdList& ids, std::map<std::string, SequenceLayout>& changedSequences,
                                         std::map<std::string, UserGroup>& changedUserGroups) {
    const ErrorCode result = writeThrough(
        "RemoveLayouts is failed. Error={}",
        [&] {
            for (const std::string& id : ids) {
                m_database->layoutItemTable.Remove(id);
                m_database->layoutTable.Remove(id);
                m_layouts.erase(id);
            }
            std::set<std::string> userGroupIDs;
            for (const std::string& id : ids) {
                // Grants on layouts and webpages share one table, so the kind of resource is
                // passed along with the ID. The set gathers the groups, and a group that loses
                // several layouts is reloaded once below.
                m_database->userGroupResourceTable.RemoveByItemID(UserGroupResourceTable::LayoutResource, id,
                                                                  userGroupIDs);
            }
            for (const std::string& userGroupID : userGroupIDs) {
                auto userGroup = m_userGroups.find(userGroupID);
                if (userGroup == m_userGroups.end() || !userGroup->second.resources) {
                    continue;
                }
                // Just the layout grants are read again; the group's device and webpage grants are
                // not affected by this removal.
                userGroup->second.resources->layouts.clear();
                m_database->userGroupResourceTable.GetLayouts(userGroupID, userGroup->second.resources->layouts);
                changedUserGroups.emplace(userGroupID, userGroup->second);
            }
            std::set<std::string> sequenceIDs;
            for (const std::string& id : ids) {
                // A sequence with steps on layouts A, B and A keeps the B step when A is removed.
                // It stays in place even if no step remains.
                m_database->sequenceItemTable.RemoveByItemID(id, sequenceIDs);
            }
            for (const std::string& sequenceID : sequenceIDs) {
                auto sequence = m_sequenceLayouts.find(sequenceID);
                if (sequence == m_sequenceLayouts.end()) {
                    continue; // steps without a sequence row
                }
                sequence->second.sequenceLayoutItems.clear();
                m_database->sequenceItemTable.Get(sequenceID, sequence->second.sequenceLayoutItems);
                changedSequences.emplace(sequenceID, sequence->second);
            }
        },
        m_layouts, m_sequenceLayouts, m_userGroups);
    // The members have been restored by now, so changes already reported to the caller no longer
    // hold and are dropped.
    if (result != NoError) {
        changedSequences.clear();
        changedUserGroups.clear();
    }
    return result;
}

// Works like SaveLayout: the steps passed in replace the stored ones.
ErrorCode DatabaseManager::SaveSequenceLayout(const SequenceLayout& sequence) {
    return writeThrough(
        "SaveSequenceLayout is failed. Error={}",
        [&] {
            // Without this, saving a known sequence again would add its steps next to the old
            // rows. A sequence new to memory has no steps to clear.
            if (m_sequenceLayouts.count(sequence.sequenceLayoutID) != 0) {
                m_database->sequenceItemTable.Remove(sequence.sequenceLayoutID);
            }
            m_database->sequenceTable.Save(sequence);
            for (const SequenceLayoutItem& item : sequence.sequenceLayoutItems) {
                m_database->sequenceItemTable.Add(sequence.sequenceLayoutID, item);
            }
            m_sequenceLayouts[sequence.sequenceLayoutID] = sequence;
        },
        m_sequenceLayouts);
}

// Removes steps and sequence rows together. An ID that memory does not know changes nothing in the
// map and is not an error there.
ErrorCode DatabaseManager::RemoveSequenceLayouts(const IdList& ids) {
    return writeThrough(
        "RemoveSequenceLayouts is failed. Error={}",
        [&] {
            for (const std::string& id : ids) {
                m_database->sequenceItemTable.Remove(id);
                m_database->sequenceTable.Remove(id);
                m_sequenceLayouts.erase(id);
            }
        },
        m_sequenceLayouts);
}

// The row is written before the map, so an error from the table leaves the map untouched.
ErrorCode DatabaseManager::SaveWebpage(const Webpage& webpage) {
    return writeThrough(
        "SaveWebpage is failed. Error={}",
        [&] {
            m_database->webPageTable.Save(webpage);
            m_webpages[webpage.webpageID] = webpage;
        },
        m_webpages);
}

// Takes webpages out of layouts, groups and user group grants in one transaction. Tiles and grants
// are deleted while looping over the pages, and the maps that show them are read again afterwards.
ErrorCode DatabaseManager::RemoveWebpages(const IdList& ids, std::map<std::string, UserGroup>& changedUserGroups,
                                          std::map<std::string, Layout>& changedLayouts,
                                          std::map<std::string, IdList>& removedMappings) {
    // The groups and the mapping index are part of the snapshot too: a failure leaves every
    // map as the rolled-back file has it.
    const ErrorCode result = writeThrough(
        "RemoveWebpages is failed. Error={}",
        [&] {
            std::set<std::string> layoutIDs;
            for (const std::string& id : ids) {
                m_database->webPageTable.Remove(id);
                m_database->layoutItemTable.RemoveByItemID(id, layoutIDs);
                m_webpages.erase(id);
                // A webpage is filed in the mapping table under its own ID, without the joined key
                // used for channels.
                m_database->groupMappingTable.RemoveChannel(id);
                // The row is gone from the table, but the index in memory still has it until
                // reloadGroupMappings runs below, so the group must be looked up now. A page P
                // mapped to group G is reported as P in the list under G.
                const auto mapped = m_groupMappings.find(id);
                if (mapped != m_groupMappings.end()) {
                    removedMappings[mapped->second].push_back(id);
                }
            }
            // A page filed in several groups leaves all of them.
            reloadGroupMappings();
            std::set<std::string> userGroupIDs;
            for (const std::string& id : ids) {
                m_database->userGroupResourceTable.RemoveByItemID(UserGroupResourceTable::WebpageResource, id,
                                                                  userGroupIDs);
            }
            for (const std::string& userGroupID : userGroupIDs) {
                auto userGroup = m_userGroups.find(userGroupID);
                if (userGroup == m_userGroups.end() || !userGroup->second.resources) {
                    continue;
                }
                // Refills the webpage grants alone; device and layout grants keep their current
                // lists.
                userGroup->second.resources->webpages.clear();
                m_database->userGroupResourceTable.GetWebpages(userGroupID, userGroup->second.resources->webpages);
                changedUserGroups.emplace(userGroupID, userGroup->second);
            }
            // Waits until the loop has deleted the tiles of all the pages, so a layout showing two
            // of them is read once and is complete.
            reloadLayoutItems(layoutIDs, changedLayouts);
        },
        m_webpages, m_userGroups, m_layouts, m_groups, m_groupMappings);
    if (result != NoError) {
        changedUserGroups.clear();
        changedLayouts.clear();
    }
    return result;
}

// Adds a new bookmark or overwrites the one with the same ID, in the table and in memory.
ErrorCode DatabaseManager::SaveBookmark(const Bookmark& bookmark) {
    return writeThrough(
        "SaveBookmark is failed. Error={}",
        [&] {
            m_database->bookmarkTable.Save(bookmark);
            m_bookmarks[bookmark.bookmarkID] = bookmark;
        },
        m_bookmarks);
}

// All IDs go in one transaction, so a failure on one of them brings back those already removed.
ErrorCode DatabaseManager::RemoveBookmarks(const IdList& ids) {
    return writeThrough(
        "RemoveBookmarks is failed. Error={}",
        [&] {
            for (const std::string& id : ids) {
                m_database->bookmarkTable.Remove(id);
                m_bookmarks.erase(id);
            }
        },
        m_bookmarks);
}

// Answers from memory, which matches the database because the rule methods below change both
// together.
bool DatabaseManager::IsExistEventRule(const std::string& eventRuleID) const {
    return m_eventRules.count(eventRuleID) != 0;
}

// The rule is passed as non-const to the table, so the copy for memory is taken after Save and
// includes whatever the table may have set in it.
ErrorCode DatabaseManager::SaveEventRule(EventRule& rule) {
    return writeThrough(
        "SaveEventRule is failed. Error={}",
        [&] {
            m_database->eventRuleTable.Save(rule);
            m_eventRules[rule.eventRuleID] = rule;
        },
        m_eventRules);
}

ErrorCode DatabaseManager::RemoveEventRules(const IdList& ids) {
    return writeThrough(
        "RemoveEventRules is failed. Error={}",
        [&] {
            for (const std::string& id : ids) {
                m_database->eventRuleTable.Remove(id);
                m_eventRules.erase(id);
            }
        },
        m_eventRules);
}

// Same order as SaveEventRule, for the same reason: memory copies the schedule as it stands after
// the table has handled it.
ErrorCode DatabaseManager::SaveEventSchedule(EventSchedule& schedule) {
    return writeThrough(
        "SaveEventSchedule is failed. Error={}",
        [&] {
            m_database->eventScheduleTable.Save(schedule);
            m_eventSchedules[schedule.scheduleID] = schedule;
        },
        m_eventSchedules);
}

// Removes the schedules alone; event rules are neither checked nor changed here.
ErrorCode DatabaseManager::RemoveEventSchedules(const IdList& ids) {
    return writeThrough(
        "RemoveEventSchedules is failed. Error={}",
        [&] {
            for (const std::string& id : ids) {
                m_database->eventScheduleTable.Remove(id);
                m_eventSchedules.erase(id);
            }
        },
        m_eventSchedules);
}

} // namespace Vantora::Core
