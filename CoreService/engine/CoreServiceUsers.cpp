/*
 * Carries out requests that edit user groups, users, resource groups and the items mapped to them.
 * Each method passes dispatchRequest its request type, a name, an access level and a lambda; the
 * lambda calls the m_session method of the same name, hands the response to safeResponseHandler
 * and then builds events. Edits described by one event go straight to processEvent, while the
 * cascading removals and the combined group save collect an EventList for Announce. The order
 * inside such a list matters, since a later event can refer to what an earlier one set up or
 * cleared away.
 */
#include "CoreServiceCascade.h"
#include "CoreServiceDispatch.h"

#include "UserSession.h"
#include "database/DatabaseManager.h"

// User groups, users, resource groups and their mappings: each body hands the request to the
// current session, answers with its result and then announces the change, the records that
// storage changed along with it first.
namespace Vantora::Core {
namespace {

// A null response counts as a failure, so the bodies below can test their result without a null
// check of their own.
bool Succeeded(const std::shared_ptr<ResponseBase>& response) {
    return response && response->isSuccess();
}

} // namespace

// The lambda holds a bare `this` and uses m_session unchecked, so the service must outlive it and
// a session must exist by the time it runs. The same holds for the other methods here.
void CoreService::SaveUserGroup(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    dispatchRequest<SaveUserGroupRequest, ResponseBase>(
        "SaveUserGroup", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<SaveUserGroupRequest>& save, const ResponseHandler& completion) {
            const std::shared_ptr<ResponseBase> response = m_session->SaveUserGroup(*save);
            safeResponseHandler(response, completion);
            if (Succeeded(response)) {
                auto event = std::make_shared<SaveUserGroupEvent>();
                // Taken from the request, not read back from storage as SaveUser does: the event
                // shows the group as `save` holds it after the session call.
                event->userGroup = save->userGroup;
                processEvent(event);
            }
        });
}

void CoreService::RemoveUserGroups(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    dispatchRequest<RemoveUserGroupsRequest, ResponseBase>(
        "RemoveUserGroups", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<RemoveUserGroupsRequest>& remove, const ResponseHandler& completion) {
            // Output lists for the session call. The request names just the groups, so these are
            // where the ids of the users, layouts and sequences that went with them come from.
            std::vector<std::string> users;
            std::vector<std::string> layouts;
            std::vector<std::string> sequences;
            const std::shared_ptr<ResponseBase> response =
                m_session->RemoveUserGroups(*remove, users, layouts, sequences);
            safeResponseHandler(response, completion);
            // Storage leaves the lists empty when it fails.
            EventList events;
            // Dependents go in before their owners. Example: removing g1, which held users u1 and
            // u2, adds the layout and sequence entries, then one RemoveUsersEvent with both ids,
            // and last a RemoveUserGroupsEvent with g1.
            AddRemovedLayouts(events, layouts);
            AddRemovedSequenceLayouts(events, sequences);
            if (!users.empty()) {
                // The lambda reads `users` by reference, so it has to run before this body
                // returns. The check above keeps an event without ids from being added.
                AddEvent<RemoveUsersEvent>(events, [&](RemoveUsersEvent& e) { e.userIDs = users; });
            }
            if (Succeeded(response)) {
                AddEvent<RemoveUserGroupsEvent>(
                    events, [&](RemoveUserGroupsEvent& e) { e.userGroupIDs = remove->userGroupIDs; });
            }
            Announce(*this, events);
        });
}

void CoreService::SaveUser(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    dispatchRequest<SaveUserRequest, ResponseBase>(
        "SaveUser", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<SaveUserRequest>& save, const ResponseHandler& completion) {
            const std::shared_ptr<ResponseBase> response = m_session->SaveUser(*save);
            safeResponseHandler(response, completion);
            if (Succeeded(response)) {
                auto event = std::make_shared<SaveUserEvent>();
                // The stored record: its user type is the one the service set.
                const auto stored = m_databaseManager->Users().find(save->user.userID);
                // Both Users() calls must reach the same container, or comparing the iterators has
                // no meaning. When the id is not found, the event falls back to the user as the
                // request holds it.
                event->user = stored != m_databaseManager->Users().end() ? stored->second : save->user;
                // Clears the event's own copy, so the stored record and the request keep theirs.
                // It has to stay ahead of processEvent, and it covers the fallback to the
                // request's user as well.
                event->user.password.clear(); // the clear password never leaves the service
                processEvent(event);
            }
        });
}

void CoreService::RemoveUsers(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    dispatchRequest<RemoveUsersRequest, ResponseBase>(
        "RemoveUsers", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<RemoveUsersRequest>& remove, const ResponseHandler& completion) {
            std::vector<std::string> layouts;
            std::vector<std::string> sequences;
            // Just two output lists here: the removed users are the ones the request names, so
            // their event is filled from `remove`.
            const std::shared_ptr<ResponseBase> response = m_session->RemoveUsers(*remove, layouts, sequences);
            safeResponseHandler(response, completion);
            EventList events;
            // Not guarded by Succeeded, so on a failed response these two calls depend on the
            // session having left both lists empty.
            AddRemovedLayouts(events, layouts);
            AddRemovedSequenceLayouts(events, sequences);
            if (Succeeded(response)) {
                AddEvent<RemoveUsersEvent>(events, [&](RemoveUsersEvent& e) { e.userIDs = remove->userIDs; });
            }
            Announce(*this, events);
        });
}

void CoreService::SaveGroup(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    dispatchRequest<SaveGroupRequest, ResponseBase>(
        "SaveGroup", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<SaveGroupRequest>& save, const ResponseHandler& completion) {
            const std::shared_ptr<ResponseBase> response = m_session->SaveGroup(*save);
            safeResponseHandler(response, completion);
            if (Succeeded(response)) {
                auto event = std::make_shared<SaveGroupEvent>();
                event->group = save->group;
                processEvent(event);
            }
        });
}

void CoreService::RemoveGroups(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    dispatchRequest<RemoveGroupsRequest, ResponseBase>(
        "RemoveGroups", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<RemoveGroupsRequest>& remove, const ResponseHandler& completion) {
            std::vector<std::string> groups;
            std::map<std::string, std::vector<std::string>> mappings;
            const std::shared_ptr<ResponseBase> response = m_session->RemoveGroups(*remove, groups, mappings);
            safeResponseHandler(response, completion);
            // Returns before any event is built, unlike the two user removals above, so nothing
            // here depends on what a failed call left in `mappings`.
            if (!Succeeded(response)) {
                return;
            }
            EventList events;
            // Mapping events precede the group event, so receivers can still find the group when
            // they handle the loss of its items.
            AddRemovedMappings(events, mappings, false);
            // The requested groups only: receivers drop the descendants with them.
            AddEvent<RemoveGroupsEvent>(events, [&](RemoveGroupsEvent& e) { e.groupIDs = remove->groupIDs; });
            Announce(*this, events);
        });
}

void CoreService::AddGroupMapping(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    dispatchRequest<AddGroupMappingRequest, ResponseBase>(
        "AddGroupMapping", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<AddGroupMappingRequest>& add, const ResponseHandler& completion) {
            const std::shared_ptr<ResponseBase> response = m_session->AddGroupMapping(*add);
            safeResponseHandler(response, completion);
            if (Succeeded(response)) {
                auto event = std::make_shared<AddGroupMappingEvent>();
                event->groupID = add->groupID;
                // Whole items, not just their ids, because a receiver may not have seen these
                // mappings before. Removing or moving a mapping needs the ids alone.
                event->items = add->items;
                processEvent(event);
            }
        });
}

void CoreService::RemoveGroupMapping(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    dispatchRequest<RemoveGroupMappingRequest, ResponseBase>(
        "RemoveGroupMapping", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<RemoveGroupMappingRequest>& remove, const ResponseHandler& completion) {
            const std::shared_ptr<ResponseBase> response = m_session->RemoveGroupMapping(*remove);
            safeResponseHandler(response, completion);
            if (Succeeded(response)) {
                auto event = std::make_shared<RemoveGroupMappingEvent>();
                event->groupID = remove->groupID;
                event->itemIDs = remove->itemIDs;
                processEvent(event);
            }
        });
}

void CoreService::UpdateGroupMapping(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    dispatchRequest<UpdateGroupMappingRequest, ResponseBase>(
        "UpdateGroupMapping", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<UpdateGroupMappingRequest>& update, const ResponseHandler& completion) {
            const std::shared_ptr<ResponseBase> response = m_session->UpdateGroupMapping(*update);
            safeResponseHandler(response, completion);
            if (Succeeded(response)) {
                auto event = std::make_shared<UpdateGroupMappingEvent>();
                // A move is one event that names both ends, so receivers can shift the items in a
                // single step instead of pairing a removal with an addition.
                event->fromGroupID = update->fromGroupID;
                event->toGroupID = update->toGroupID;
                event->itemIDs = update->itemIDs;
                processEvent(event);
            }
        });
}

// Saves a group and fills it with items from several sources in one request. On success that
// single request is announced as a series of the same events the separate methods above send.
void CoreService::AddGroupWithUpdateMapping(const std::shared_ptr<RequestBase>& request,
                                            const ResponseHandler& callback) {
    dispatchRequest<AddGroupWithUpdateMappingRequest, ResponseBase>(
        "AddGroupWithUpdateMapping", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<AddGroupWithUpdateMappingRequest>& add, const ResponseHandler& completion) {
            const std::shared_ptr<ResponseBase> response = m_session->AddGroupWithUpdateMapping(*add);
            safeResponseHandler(response, completion);
            if (!Succeeded(response)) {
                return;
            }
            // A reference into the request, valid for the whole body because `add` keeps the
            // request alive.
            const std::string& groupID = add->group.groupID;
            EventList events;
            // Comes first so that receivers know the group before a mapping event names it. With
            // no source items, this is the one event announced.
            AddEvent<SaveGroupEvent>(events, [&](SaveGroupEvent& e) { e.group = add->group; });
            // Example: NULL_GROUP with item a and g1 with items b and c, saved into g2, give an
            // AddGroupMappingEvent for g2 holding a, and an UpdateGroupMappingEvent from g1 to g2
            // with the ids b and c.
            for (const auto& [sourceGroupID, items] : add->sourceGroupItems) {
                // Items under this key have no group to be moved out of, so they are announced as
                // additions and carry their full records.
                if (sourceGroupID == UserSession::NULL_GROUP) {
                    AddEvent<AddGroupMappingEvent>(events, [&](AddGroupMappingEvent& e) {
                        e.groupID = groupID;
                        e.items = items;
                    });
                    continue;
                }
                // The lambda captures the structured bindings of the loop, which standard C++
                // allows from C++20 on.
                AddEvent<UpdateGroupMappingEvent>(events, [&](UpdateGroupMappingEvent& e) {
                    e.fromGroupID = sourceGroupID;
                    e.toGroupID = groupID;
                    for (const Group::MappingItem& item : items) {
                        e.itemIDs.push_back(item.id);
                    }
                });
            }
            Announce(*this, events);
        });
}

} // namespace Vantora::Core
