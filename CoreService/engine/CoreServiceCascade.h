#pragma once

// The events that announce a change and what storage changed along with it, in the order
// receivers rely on: the changed records first (user groups, then sequences and layouts,
// then filings, then bookmarks) and the requested objects last, so that a receiver never
// holds a record that refers to an object it has already dropped.
#include "ServiceEvents.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vantora::Core {

using EventList = std::vector<std::shared_ptr<EventBase>>;

template <class Event, class Fill>
void AddEvent(EventList& events, Fill&& fill) {
    auto event = std::make_shared<Event>();
    fill(*event);
    events.push_back(std::move(event));
}

// One SaveUserGroupEvent per changed group, in id order.
inline void AddSavedUserGroups(EventList& events, const std::map<std::string, UserGroup>& userGroups) {
    for (const auto& entry : userGroups) {
        AddEvent<SaveUserGroupEvent>(events, [&](SaveUserGroupEvent& e) { e.userGroup = entry.second; });
    }
}

// All changed layouts in one SaveLayoutsEvent, when there are any.
inline void AddSavedLayouts(EventList& events, const std::map<std::string, Layout>& layouts) {
    if (!layouts.empty()) {
        AddEvent<SaveLayoutsEvent>(events, [&](SaveLayoutsEvent& e) { e.layouts = layouts; });
    }
}

// One RemoveGroupMappingEvent per group, in group-id order; empty lists only when asked.
inline void AddRemovedMappings(EventList& events, const std::map<std::string, std::vector<std::string>>& mappings,
                               bool withEmptyLists) {
    for (const auto& [groupID, itemIDs] : mappings) {
        if (itemIDs.empty() && !withEmptyLists) {
            continue;
        }
        AddEvent<RemoveGroupMappingEvent>(events, [&](RemoveGroupMappingEvent& e) {
            e.groupID = groupID;
            e.itemIDs = itemIDs;
        });
    }
}

inline void AddRemovedLayouts(EventList& events, const std::vector<std::string>& layoutIDs) {
    if (!layoutIDs.empty()) {
        AddEvent<RemoveLayoutsEvent>(events, [&](RemoveLayoutsEvent& e) { e.layoutIDs = layoutIDs; });
    }
}

inline void AddRemovedSequenceLayouts(EventList& events, const std::vector<std::string>& sequenceIDs) {
    if (!sequenceIDs.empty()) {
        AddEvent<RemoveSequenceLayoutsEvent>(events,
                                             [&](RemoveSequenceLayoutsEvent& e) { e.sequenceLayoutIDs = sequenceIDs; });
    }
}

inline void AddRemovedBookmarks(EventList& events, const std::vector<std::string>& bookmarkIDs) {
    if (!bookmarkIDs.empty()) {
        AddEvent<RemoveBookmarksEvent>(events, [&](RemoveBookmarksEvent& e) { e.bookmarkIDs = bookmarkIDs; });
    }
}

} // namespace Vantora::Core

namespace Vantora::Core {

// Hands the events on one after another, each queued behind the work that is running.
template <class Service>
void Announce(Service& service, const EventList& events) {
    for (const auto& event : events) {
        service.processEvent(event);
    }
}

} // namespace Vantora::Core
