#include "CoreServiceDispatch.h"

#include "EventRuleManager.h"
#include "UserSession.h"

#include "ServiceEvents.h"

// Bookmarks and event rules: stored through the session, answered, and on success announced
// with the request's own record; a changed rule also replaces the running one first.
namespace Vantora::Core {
namespace {

constexpr const char* kPrefix = kServicePrefix;

bool Succeeded(const std::shared_ptr<ResponseBase>& response) {
    return response && response->isSuccess();
}

} // namespace

void CoreService::SaveBookmark(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    dispatchRequest<SaveBookmarkRequest, ResponseBase>(
        "SaveBookmark", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<SaveBookmarkRequest>& save, const ResponseHandler& completion) {
            const std::shared_ptr<ResponseBase> response = m_session->SaveBookmark(*save);
            safeResponseHandler(response, completion);
            if (Succeeded(response)) {
                auto event = std::make_shared<SaveBookmarkEvent>();
                event->bookmark = save->bookmark;
                processEvent(event);
            }
        });
}

void CoreService::RemoveBookmarks(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    dispatchRequest<RemoveBookmarksRequest, ResponseBase>(
        "RemoveBookmarks", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<RemoveBookmarksRequest>& remove, const ResponseHandler& completion) {
            const std::shared_ptr<ResponseBase> response = m_session->RemoveBookmarks(*remove);
            safeResponseHandler(response, completion);
            if (Succeeded(response)) {
                auto event = std::make_shared<RemoveBookmarksEvent>();
                event->bookmarkIDs = remove->bookmarkIDs;
                processEvent(event);
            }
        });
}

void CoreService::GetEventRule(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    VLOG_INFO(kPrefix, "Start to get EventRule");
    dispatchRequest<RequestBase, GetEventRuleResponse>(
        "GetEventRule", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<RequestBase>&, const ResponseHandler& completion) {
            safeResponseHandler(m_session->GetEventRule(), completion);
        });
}

void CoreService::SaveEventRule(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    if (const auto* save = dynamic_cast<const SaveEventRuleRequest*>(request.get())) {
        const EventRule& rule = save->eventRule;
        VLOG_INFO(kPrefix, "Start to save EventRule id:{} name:{}", rule.eventRuleID, rule.name);
    }
    dispatchRequest<SaveEventRuleRequest, ResponseBase>(
        "SaveEventRule", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<SaveEventRuleRequest>& save, const ResponseHandler& completion) {
            const std::shared_ptr<ResponseBase> response = m_session->SaveEventRule(*save);
            safeResponseHandler(response, completion);
            if (!Succeeded(response)) {
                return;
            }
            m_eventRuleManager->SaveEventRule(save->eventRule);
            auto event = std::make_shared<SaveEventRuleEvent>();
            event->eventRule = save->eventRule;
            processEvent(event);
        });
}

void CoreService::RemoveEventRules(const std::shared_ptr<RequestBase>& request, const ResponseHandler& callback) {
    VLOG_INFO(kPrefix, "Start to remove EventRules");
    dispatchRequest<RemoveEventRulesRequest, ResponseBase>(
        "RemoveEventRules", request, callback, Access::SessionUser,
        [this](const std::shared_ptr<RemoveEventRulesRequest>& remove, const ResponseHandler& completion) {
            const std::shared_ptr<ResponseBase> response = m_session->RemoveEventRules(*remove);
            safeResponseHandler(response, completion);
            if (!Succeeded(response)) {
                return;
            }
            m_eventRuleManager->RemoveEventRule(remove->eventRuleIDs);
            auto event = std::make_shared<RemoveEventRulesEvent>();
            event->eventRuleIDs = remove->eventRuleIDs;
            processEvent(event);
        });
}

} // namespace Vantora::Core
