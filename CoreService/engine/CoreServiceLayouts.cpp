/*
 * Carries the save and remove requests for layouts, sequence layouts and webpages to the current
 * user session, which does the actual work. Each handler passes through dispatchRequest with
 * session-user access, then reports the session's result to the caller before it builds an event.
 * Saves and the sequence layout removal raise a single event through processEvent, which only
 * queues it. Removing layouts or webpages can alter other records too, so those handlers collect
 * the altered records from the session and announce them as one ordered list.
 */
#include "CoreServiceCascade.h"
#include "CoreServiceDispatch.h"

#include "UserSession.h"

// Layouts, sequence layouts and webpages: answered with the session's result, then, on
// success, announced; the records that lost a removed layout or webpage are announced
// whole, before the removal, so that receivers replace their copies.
namespace Vantora::Core {
namespace {

// A null response counts as a failure, so a session call that returns nothing announces nothing.
bool Succeeded(const std::shared_ptr<ResponseBase>& response) {
    return response && response->isSuccess();
}

} // namespace

void CoreService::SaveLayout(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    dispatchRequest<SaveLayoutRequest, ResponseBase>(
        "SaveLayout", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<SaveLayoutRequest>& save, const ResponseHandler& completion) {
            const std::shared_ptr<ResponseBase> response = m_session->SaveLayout(*save);
            // The caller is answered first, and on failure this is all that happens. The event is
            // queued and handled later from the strand, by whichever session is current at that
            // time.
            safeResponseHandler(response, completion);
            if (Succeeded(response)) {
                auto event = std::make_shared<SaveLayoutEvent>();
                // Taken from the request only after the session reported success, so a refused
                // layout never reaches the event queue.
                event->layout = save->layout;
                processEvent(event);
            }
        });
}

void CoreService::RemoveLayouts(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    dispatchRequest<RemoveLayoutsRequest, ResponseBase>(
        "RemoveLayouts", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<RemoveLayoutsRequest>& remove, const ResponseHandler& completion) {
            // Both maps start empty and come back from the session with the records changed by the
            // removal; they are used only if it succeeded.
            std::map<std::string, SequenceLayout> sequences;
            std::map<std::string, UserGroup> userGroups;
            const std::shared_ptr<ResponseBase> response = m_session->RemoveLayouts(*remove, sequences, userGroups);
            safeResponseHandler(response, completion);
            if (!Succeeded(response)) {
                return;
            }
            EventList events;
            AddSavedUserGroups(events, userGroups);
            // One event per changed sequence layout, in key order. With two entries in the map,
            // two save events follow the user groups, and a single removal event closes the list;
            // with none, the loop adds nothing.
            for (const auto& entry : sequences) {
                AddEvent<SaveSequenceLayoutEvent>(events,
                                                  [&](SaveSequenceLayoutEvent& e) { e.sequenceLayout = entry.second; });
            }
            AddEvent<RemoveLayoutsEvent>(events, [&](RemoveLayoutsEvent& e) { e.layoutIDs = remove->layoutIDs; });
            Announce(*this, events);
        });
}

void CoreService::SaveSequenceLayout(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    dispatchRequest<SaveSequenceLayoutRequest, ResponseBase>(
        "SaveSequenceLayout", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<SaveSequenceLayoutRequest>& save, const ResponseHandler& completion) {
            const std::shared_ptr<ResponseBase> response = m_session->SaveSequenceLayout(*save);
            safeResponseHandler(response, completion);
            if (Succeeded(response)) {
                auto event = std::make_shared<SaveSequenceLayoutEvent>();
                event->sequenceLayout = save->sequenceLayout;
                processEvent(event);
            }
        });
}

void CoreService::RemoveSequenceLayouts(const std::shared_ptr<RequestBase>& request,
                                        const ResponseHandler& callback) {
    dispatchRequest<RemoveSequenceLayoutsRequest, ResponseBase>(
        "RemoveSequenceLayouts", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<RemoveSequenceLayoutsRequest>& remove, const ResponseHandler& completion) {
            // No maps are passed here, unlike in RemoveLayouts: the removal yields one event,
            // which carries all the requested IDs together.
            const std::shared_ptr<ResponseBase> response = m_session->RemoveSequenceLayouts(*remove);
            safeResponseHandler(response, completion);
            if (Succeeded(response)) {
                auto event = std::make_shared<RemoveSequenceLayoutsEvent>();
                event->sequenceLayoutIDs = remove->sequenceLayoutIDs;
                processEvent(event);
            }
        });
}

void CoreService::SaveWebpage(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    dispatchRequest<SaveWebpageRequest, ResponseBase>(
        "SaveWebpage", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<SaveWebpageRequest>& save, const ResponseHandler& completion) {
            const std::shared_ptr<ResponseBase> response = m_session->SaveWebpage(*save);
            safeResponseHandler(response, completion);
            if (Succeeded(response)) {
                auto event = std::make_shared<SaveWebpageEvent>();
                event->webpage = save->webpage;
                processEvent(event);
            }
        });
}

void CoreService::RemoveWebpages(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    dispatchRequest<RemoveWebpagesRequest, ResponseBase>(
        "RemoveWebpages", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<RemoveWebpagesRequest>& remove, const ResponseHandler& completion) {
            // Three kinds of dependent records can change with a webpage: user groups, layouts and
            // mappings. The session fills these maps, and each is turned into events below.
            std::map<std::string, UserGroup> userGroups;
            std::map<std::string, Layout> layouts;
            std::map<std::string, std::vector<std::string>> mappings;
            const std::shared_ptr<ResponseBase> response =
                m_session->RemoveWebpages(*remove, userGroups, layouts, mappings);
            safeResponseHandler(response, completion);
            if (!Succeeded(response)) {
                return;
            }
            EventList events;
            AddSavedUserGroups(events, userGroups);
            AddSavedLayouts(events, layouts);
            AddRemovedMappings(events, mappings, true);
            // Added last on purpose: a receiver working through the list in order has replaced its
            // groups and layouts before the webpages they referred to disappear.
            AddEvent<RemoveWebpagesEvent>(events, [&](RemoveWebpagesEvent& e) { e.webpageIDs = remove->webpageIDs; });
            Announce(*this, events);
        });
}

} // namespace Vantora::Core
